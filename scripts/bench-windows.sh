#!/usr/bin/env bash
# Builds the Windows programs and the start-up probe, and measures Tolmira.exe's start-up and
# peak memory under Wine against a bare Win32 dialog built beside it, and the executables' size.
#   scripts/bench-windows.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 nsis zip \
  libbenchmark-dev libx11-dev

cd "$root"
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "$(nproc)" >/dev/null
cmake --preset bench >/dev/null
cmake --build --preset bench --parallel "$(nproc)" --target window_probe >/dev/null
export WINEPREFIX="$root/build/windows/bench-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb-run -a -s "-screen 0 1280x900x24" bash "$root/bench/startup/startup_windows.sh" \
  "$root/build/windows" "$root/build/bench/bench/window_probe" "${1:-21}"
