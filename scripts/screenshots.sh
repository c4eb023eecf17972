#!/usr/bin/env bash
# Takes the README's screenshots anew from the real program: the release build under Xvfb with a
# window manager (jwm), after 波特率 and 输出C程序, and the About box; writes docs/*.png.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing imagemagick
"$root/scripts/build.sh" >/dev/null
# The script runs inside xvfb-run and takes the project folder as its argument, so it is quoted whole.
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  jwm >/dev/null 2>&1 & wm=$!
  sleep 1
  QT_QPA_PLATFORM=xcb "$1/build/release/ui/tolmira" >/dev/null 2>&1 & app=$!
  calculator=$(timeout 20 xdotool search --sync --onlyvisible --name "^Tolmira\$" | head -n 1)
  sleep 1
  # Clicks on 波特率 and on 输出C程序, where the template puts them with this font (client
  # coordinates).
  xdotool windowactivate --sync "$calculator"
  for place in "62 86" "191 243"; do
    read -r x y <<<"$place"
    xdotool mousemove --sync --window "$calculator" "$x" "$y"
    sleep 0.3
    xdotool click 1
    sleep 0.3
  done
  sleep 0.5
  import -window "$calculator" -frame "$1/docs/screenshot.png"
  xdotool key F10 Return
  about=$(timeout 20 xdotool search --sync --onlyvisible --name "^关于 Tolmira\$" | head -n 1)
  sleep 0.5
  import -window "$about" -frame "$1/docs/about.png"
  xdotool key Escape
  sleep 0.3
  xdotool windowactivate --sync "$calculator" key Escape
  wait "$app" || true
  kill "$wm"' _ "$root"
echo "docs/screenshot.png and docs/about.png taken"
