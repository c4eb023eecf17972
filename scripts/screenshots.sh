#!/usr/bin/env bash
# Takes the README's screenshots anew from the real program: the release build under Xvfb with a
# window manager (jwm), after 波特率 and 输出C程序, the About box, the bit-rate table under a link
# budget, the crystal planner against a USB-serial bridge and the frame's timing; writes docs/*.png. Each step waits for what
# the screen shows.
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
  # 波特率 and 输出C程序 in the Qt window'"'"'s font.
  tolmira_picture_calculator "$calculator" "$1/docs/screenshot.png" "62 86" "191 243"
  xdotool key F10
  tolmira_wait_until 30 tolmira_more_windows_than "$app" 1
  xdotool key Return
  about=$(tolmira_window_named "^关于 Tolmira\$")
  tolmira_wait_active "$about"
  import -window "$about" -frame "$1/docs/about.png"
  xdotool key Escape
  tolmira_wait_gone "$about"
  # Each keystroke redraws the window; it is taken once two looks a moment apart agree.
  settled() { local before; before=$(tolmira_picture "$1"); sleep 0.5; [ "$(tolmira_picture "$1")" = "$before" ]; }
  # type_into WINDOW KEY TEXT: the input of that access key, all of it replaced by TEXT.
  type_into() {
    local before
    before=$(tolmira_picture "$1")
    xdotool key "alt+$2" ctrl+a
    xdotool type --delay 30 "$3"
    tolmira_wait_until 30 tolmira_changed_from "$1" "$before" || { echo "typing $3 changed nothing in 30 s" >&2; exit 1; }
    tolmira_wait_until 30 settled "$1"
  }
  # choose_in WINDOW KEY DOWNS: the drop-down of that access key at its first entry, then DOWNS
  # entries further.
  choose_in() {
    local before
    before=$(tolmira_picture "$1")
    xdotool key "alt+$2" Home
    for _ in $(seq "$3"); do xdotool key Down; done
    tolmira_wait_until 30 tolmira_changed_from "$1" "$before" || { echo "choosing changed nothing in 30 s" >&2; exit 1; }
    tolmira_wait_until 30 settled "$1"
  }
  # open_window LETTER CAPTION: a window of the window menu, by F10 and its letter.
  open_window() {
    xdotool windowactivate --sync "$calculator"
    tolmira_wait_active "$calculator"
    xdotool key F10
    tolmira_wait_until 30 tolmira_more_windows_than "$app" 1
    xdotool key "$1"
    opened=$(tolmira_window_named "^$2\$")
    tolmira_wait_active "$opened"
    tolmira_wait_until 30 settled "$opened"
  }
  # The bit-rate table of the calculator'"'"'s crystal under a link budget: 9E1, 100 ppm, 1.5 %.
  open_window t "波特率误差表"
  type_into "$opened" f 9E1
  type_into "$opened" p 100
  type_into "$opened" e 1.5
  import -window "$opened" -frame "$1/docs/table.png"
  xdotool key Escape
  tolmira_wait_gone "$opened"
  # The crystal planner for three rates, under the same budget, which the windows share, against
  # a CH340 at the far end (the sixth entry of 对端).
  open_window p "晶振选择"
  type_into "$opened" b "9600, 115200, 10400"
  choose_in "$opened" d 5
  import -window "$opened" -frame "$1/docs/planner.png"
  xdotool key Escape
  tolmira_wait_gone "$opened"
  # The frame'"'"'s timing of the calculator'"'"'s setting under that budget.
  open_window f "帧时序"
  import -window "$opened" -frame "$1/docs/frame.png"
  xdotool key Escape
  tolmira_wait_gone "$opened"
  xdotool windowactivate --sync "$calculator" key Escape
  wait "$app" || true' _ "$root"
echo "docs/screenshot.png, about.png, table.png, planner.png and frame.png taken"
