#!/usr/bin/env bash
# The calculator as a person meets it on a desktop: a real X server (Xvfb) with a window manager
# that honours the standard hints (jwm), real keys through xdotool. Checks that the calculator,
# its About box and its messages are centred with their decoration, offer no minimise or maximise,
# and that the keyboard reaches the window menu. Run inside xvfb-run.
#   check_window.sh PROGRAM
set -euo pipefail
program=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

jwm >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
app=$!
cleanup() { kill "$app" "$wm" 2>/dev/null || true; }
trap cleanup EXIT

# The frame of a window, title bar included, as "x y width height".
frame_of() {
  local id=$1 x y w h extents
  x=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')
  h=$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Waits for a visible window of that name and prints its id once the decoration has settled.
window_named() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | tail -n 1) || return 1
  for _ in $(seq 20); do xprop -id "$id" _NET_FRAME_EXTENTS | grep -q = && break; sleep 0.1; done
  echo "$id"
}

# Whether the frame `inner` is centred in `outer` (both "x y w h"), within two pixels.
centred_now() {
  read -r ix iy iw ih <<<"$1"
  read -r ox oy ow oh <<<"$2"
  local dx=$(((2 * ix + iw) - (2 * ox + ow))) dy=$(((2 * iy + ih) - (2 * oy + oh)))
  [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ]
}

# Whether window `id` comes to be centred in the frame that `outer_cmd` prints, within three
# seconds: the program centres again once it knows its decoration.
centred() {
  local id=$1 outer_cmd=$2
  for _ in $(seq 30); do
    centred_now "$(frame_of "$id")" "$($outer_cmd)" && return 0
    sleep 0.1
  done
  return 1
}

no_minimise_or_maximise() {
  local actions
  actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  ! grep -q "MINIMIZE\|MAXIMIZE" <<<"$actions"
}

calculator=$(window_named '^Tolmira$') || { echo "FAIL: no calculator window"; exit 1; }
# The work area of the first desktop.
area=$(xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d ',' | cut -d' ' -f1-4)
work_area() { echo "$area"; }
calculator_frame() { frame_of "$calculator"; }
centred "$calculator" work_area \
  || fail "the calculator's frame $(frame_of "$calculator") is not centred on the work area $area"
no_minimise_or_maximise "$calculator" || fail "the calculator offers minimise or maximise"

# F10 opens the window menu from anywhere, its first entry highlighted: Enter opens About.
xdotool windowactivate --sync "$calculator" key Tab key F10
sleep 0.5
xdotool key Return
if about=$(window_named '^关于 Tolmira$'); then
  centred "$about" calculator_frame \
    || fail "the About box $(frame_of "$about") is not centred over the calculator $(frame_of "$calculator")"
  no_minimise_or_maximise "$about" || fail "the About box offers minimise or maximise"
  xdotool key Escape
  sleep 0.5
else
  fail "F10 and Enter did not open the About box"
fi

# A rejected text: the message box over the calculator.
xdotool windowactivate --sync "$calculator" key ctrl+a type x
xdotool key Return
if message=$(window_named '^tolmira$'); then
  centred "$message" calculator_frame \
    || fail "the message $(frame_of "$message") is not centred over the calculator"
  no_minimise_or_maximise "$message" || fail "the message box offers minimise or maximise"
  xdotool key Return
  sleep 0.5
else
  fail "a rejected text showed no message"
fi

xdotool windowactivate --sync "$calculator" key Escape
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then fail "Esc did not close the calculator"; fi

[ "$failures" -eq 0 ] || { echo "$failures window check(s) failed"; exit 1; }
echo "window on a desktop: centred with its decoration, no minimise or maximise, menu from the keyboard"
