#!/usr/bin/env bash
# Takes the README's screenshot of Tolmira.exe anew (docs/windows.png): the Windows build under Wine
# on Xvfb with a window manager (jwm), in a prefix made as the tests' is (宋体 mapped to AR PL
# UMing), after 波特率 and 输出C程序. Each step waits for what the screen shows.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 imagemagick

cd "$root"
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "$(nproc)" --target Tolmira >/dev/null
# shellcheck source=lib/wine.sh
source "$root/scripts/lib/wine.sh"
tolmira_wine_environment "$root/build/windows/screenshot-prefix"
bash "$root/tests/windows/make_wine_prefix.sh" "$WINEPREFIX" >/dev/null
# The script runs on a display of its own and takes the project folder as its argument, so it is
# quoted whole.
# shellcheck disable=SC2016
"$root/scripts/lib/on-display.sh" bash -c '
  set -euo pipefail
  source "$1/scripts/lib/desktop.sh"
  tolmira_start_window_manager
  wine "$1/build/windows/win32/Tolmira.exe" >/dev/null 2>&1 & app=$!
  trap "wineserver --kill 2>/dev/null || true; tolmira_stop_window_manager" EXIT
  calculator=$(tolmira_window_named "^Tolmira\$")
  # 波特率 and 输出C程序 in this prefix'"'"'s font.
  tolmira_picture_calculator "$calculator" "$1/docs/windows.png" "64 92" "191 262"
  kill "$app" 2>/dev/null || true' _ "$root"
echo "docs/windows.png taken"
