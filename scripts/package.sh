#!/usr/bin/env bash
# Installs what is missing, builds a release and makes the Debian package; prints its path.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing dpkg-dev file

cd "$root"
build="$root/build/release"
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" >/dev/null
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tolmira_*.deb
