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
# shellcheck source=lib/wine.sh
source "$root/scripts/lib/wine.sh"
tolmira_wine_environment "$root/build/windows/bench-prefix"
# Made as the tests' prefix is, so that the Chinese captions have their glyphs as on Windows.
bash "$root/tests/windows/make_wine_prefix.sh" "$WINEPREFIX" >/dev/null
runs=${1:-21}
# measure [COMMAND...]: the measurement, started through COMMAND when one is given.
measure() {
  "$@" "$root/scripts/lib/on-display.sh" bash "$root/bench/startup/startup_windows.sh" \
    "$root/build/windows" "$root/build/bench/bench/window_probe" "$runs"
}
# Under Wine every window call is a round trip to the Wine server and often to the X server.
# On a virtual machine whose idle processors halt, each trip to a process waiting on another
# processor pays that processor's wake-up, and those waits, not the work, make most of the time.
# So the goals are judged with Wine, X and the program on one processor (the first this script
# may use), where a trip is a switch on the same processor; the run across every processor
# follows for reference.
cpu=$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')
echo "On processor $cpu alone (the goals are judged here):"
measure taskset -c "$cpu"
echo
echo "On every processor, as the system schedules them (for reference):"
measure
