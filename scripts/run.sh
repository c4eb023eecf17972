#!/usr/bin/env bash
# Installs what is missing, builds the calculator and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing

cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target Tolmira
exec "$root/build/release/ui/Tolmira" "$@"
