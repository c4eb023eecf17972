#!/usr/bin/env bash
# The calculator as a person meets it on a desktop: a real X server (Xvfb) with a window manager
# that honours the standard hints (jwm, or TOLMIRA_WINDOW_MANAGER: openbox), real keys through
# xdotool. Checks that the calculator,
# its About box and its messages are centred with their decoration, offer no minimise or maximise,
# and that the keyboard reaches the window menu. Every wait is on what the screen shows, with a
# deadline, so a busy machine makes it slower, not wrong. Run on a display of its own
# (scripts/lib/on-display.sh).
#   check_window.sh PROGRAM
set -euo pipefail
program=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# shellcheck source=../../scripts/lib/desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/desktop.sh"

tolmira_start_window_manager
# What the program says is kept, to be shown if it does not come up.
said=$(mktemp)
# The desktop's opener as a desktop with a browser has it, writing down what it was asked to
# open: F1 hands it the help book's page.
tools=$(mktemp -d)
# shellcheck disable=SC2016  # expanded by the tools when they run, not here
printf '#!/bin/sh\necho "$1" >>"%s/opened"\n' "$tools" >"$tools/xdg-open"
# shellcheck disable=SC2016
printf '#!/bin/sh\n[ "$2" = filetype ] && echo text/html || echo browser.desktop\n' >"$tools/xdg-mime"
chmod +x "$tools/xdg-open" "$tools/xdg-mime"
PATH="$tools:$PATH" QT_QPA_PLATFORM=xcb "$program" >"$said" 2>&1 &
app=$!
cleanup() { kill "$app" 2>/dev/null || true; tolmira_stop_window_manager; rm -rf "$said" "$tools"; }
trap cleanup EXIT

# Whether the frame `inner` is centred in `outer` (both "x y w h"), within two pixels; prints both.
centred_now() {
  local ix iy iw ih ox oy ow oh
  read -r ix iy iw ih <<<"$1"
  read -r ox oy ow oh <<<"$2"
  echo "$1 in $2"
  local dx=$(((2 * ix + iw) - (2 * ox + ow))) dy=$(((2 * iy + ih) - (2 * oy + oh)))
  [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ]
}
centred_in() { centred_now "$(tolmira_frame_of "$1")" "$($2)"; }

# Whether window `id` comes to be centred in the frame that `outer_cmd` prints: the program
# centres again once it knows its decoration, however late that comes.
centred() { tolmira_wait_until 30 centred_in "$1" "$2"; }

# No minimise or maximise button: the window manager allows neither, or (openbox, which allows
# minimising any window from its own menu) the decorations the window asks for have neither.
no_minimise_or_maximise() {
  local actions decorations
  actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  grep -q "MAXIMIZE" <<<"$actions" && return 1
  if [ "${TOLMIRA_WINDOW_MANAGER:-jwm}" = openbox ]; then
    # _MOTIF_WM_HINTS: flags, functions, decorations; 0x1 all, 0x20 minimise, 0x40 maximise.
    decorations=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | cut -d, -f3 | tr -d ' ')
    [ -n "$decorations" ] && [ $((decorations & 0x61)) -eq 0 ]
  elif grep -q "MINIMIZE" <<<"$actions"; then
    return 1
  fi
}

calculator=$(tolmira_window_named '^Tolmira$') || {
  echo "FAIL: no calculator window; the program said:"
  tail -n 20 "$said"
  exit 1
}
# The work area of the first desktop.
area=$(xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d ',' | cut -d' ' -f1-4)
work_area() { echo "$area"; }
calculator_frame() { tolmira_frame_of "$calculator"; }
centred "$calculator" work_area \
  || fail "the calculator is not centred on the work area after 30 s: $tolmira_seen"
no_minimise_or_maximise "$calculator" || fail "the calculator offers minimise or maximise"

# F10 opens the window menu from anywhere, its first entry highlighted: Enter opens About.
xdotool windowactivate --sync "$calculator" key Tab key F10
if tolmira_wait_until 30 tolmira_more_windows_than "$app" 1; then
  xdotool key Return
else
  fail "F10 opened no menu within 30 s: $tolmira_seen window(s) shown"
fi
if about=$(tolmira_window_named '^关于 Tolmira$'); then
  centred "$about" calculator_frame \
    || fail "the About box is not centred over the calculator after 30 s: $tolmira_seen"
  no_minimise_or_maximise "$about" || fail "the About box offers minimise or maximise"
  tolmira_wait_active "$about" || fail "the About box did not get the keyboard"
  xdotool key Escape
  tolmira_wait_gone "$about" || fail "Esc did not close the About box"
else
  fail "F10 and Enter did not open the About box"
fi

# A rejected text: the message box over the calculator.
xdotool windowactivate --sync "$calculator" key ctrl+a type x
xdotool key Return
if message=$(tolmira_window_named '^tolmira$'); then
  centred "$message" calculator_frame \
    || fail "the message is not centred over the calculator after 30 s: $tolmira_seen"
  no_minimise_or_maximise "$message" || fail "the message box offers minimise or maximise"
  tolmira_wait_active "$message" || fail "the message did not get the keyboard"
  xdotool key Return
  tolmira_wait_gone "$message" || fail "Enter did not close the message"
else
  fail "a rejected text showed no message"
fi

# F1 in the calculator: its page of the help book, where the program finds it (a build tree's
# copy beside its folder, else the one installed with it).
page=
for book in help/html share/doc/tolmira/html; do
  folder="$(dirname "$program")/../$book"
  [ -f "$folder/calculator.html" ] && { page="$(cd "$folder" && pwd)/calculator.html"; break; }
done
[ -n "$page" ] || fail "no help book beside the program $program"
xdotool windowactivate --sync "$calculator" key F1
# Read only once written: the opener writes its one line at once.
opened() { [ -s "$tools/opened" ] && cat "$tools/opened"; }
if tolmira_wait_until 30 opened; then
  [ "$tolmira_seen" = "file://$page" ] || fail "F1 opened $tolmira_seen, not file://$page"
else
  fail "F1 opened nothing within 30 s"
fi

xdotool windowactivate --sync "$calculator" key Escape
app_ended() { ! kill -0 "$app" 2>/dev/null; }
tolmira_wait_until 30 app_ended || fail "Esc did not close the calculator within 30 s"

[ "$failures" -eq 0 ] || { echo "$failures window check(s) failed"; exit 1; }
echo "window on a desktop: centred with its decoration, no minimise or maximise, menu from the keyboard, F1 to the help book"
