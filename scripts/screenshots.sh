#!/usr/bin/env bash
# Takes the README's screenshots anew from the real program: the release build under Xvfb with a
# window manager (jwm), after 波特率 and 输出C程序, and the About box; writes docs/*.png. Each step
# waits for what the screen shows, not for a fixed time.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing imagemagick
"$root/scripts/build.sh" >/dev/null
# The script runs on a display of its own and takes the project folder as its argument, so it is
# quoted whole.
# shellcheck disable=SC2016
"$root/scripts/lib/on-display.sh" bash -c '
  set -euo pipefail
  source "$1/scripts/lib/desktop.sh"
  tolmira_start_window_manager
  QT_QPA_PLATFORM=xcb "$1/build/release/ui/tolmira" >/dev/null 2>&1 & app=$!
  trap "kill $app 2>/dev/null || true; tolmira_stop_window_manager" EXIT
  calculator=$(tolmira_window_named "^Tolmira\$")
  xdotool windowactivate --sync "$calculator"
  tolmira_wait_active "$calculator"
  picture() { import -window "$1" rgb:- | md5sum; }
  changed_from() { [ "$(picture "$1")" != "$2" ]; }
  # Clicks on 波特率 and on 输出C程序, where the template puts them with this font (client
  # coordinates); each click shows once the window has drawn its result.
  for place in "62 86" "191 243"; do
    read -r x y <<<"$place"
    before=$(picture "$calculator")
    xdotool mousemove --sync --window "$calculator" "$x" "$y" click 1
    tolmira_wait_until 30 changed_from "$calculator" "$before" \
      || { echo "the click at $x $y changed nothing in 30 s" >&2; exit 1; }
  done
  import -window "$calculator" -frame "$1/docs/screenshot.png"
  xdotool key F10
  tolmira_wait_until 30 tolmira_more_windows_than "$app" 1
  xdotool key Return
  about=$(tolmira_window_named "^关于 Tolmira\$")
  tolmira_wait_active "$about"
  import -window "$about" -frame "$1/docs/about.png"
  xdotool key Escape
  tolmira_wait_gone "$about"
  xdotool windowactivate --sync "$calculator" key Escape
  wait "$app" || true' _ "$root"
echo "docs/screenshot.png and docs/about.png taken"
