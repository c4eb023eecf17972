#!/usr/bin/env bash
# Installs what is missing and builds both programs as users run them, into build/release:
#   build/release/ui/tolmira and build/release/cli/tolmira-cli. A second run rebuilds only what
# changed; `cmake --install build/release --prefix DIR` then installs them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing

cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"
