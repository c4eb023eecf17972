#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb, 1280 x 900 in 24-bit colour, or the
# WIDTHxHEIGHTxDEPTH of TOLMIRA_SCREEN), for every script and test that shows windows; the command
# gets DISPLAY and its exit status is this one's.
# The server picks a free display number itself (-displayfd), and it is waited for until it has
# gone, so that a display run right after this one can neither share its number nor lose its
# socket to this one's clean-up. A command that wants a window manager too starts one with
# tolmira_start_window_manager from desktop.sh beside this.
#   on-display.sh COMMAND [ARGUMENT...]
set -euo pipefail
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${TOLMIRA_SCREEN:-1280x900x24}" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
server=$!
# shellcheck disable=SC2317  # run by the trap
stop() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -f "$number_file"
}
trap stop EXIT
# The number is written once the server takes connections.
for _ in $(seq 300); do
  [ -s "$number_file" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$number_file" ] || { echo "Xvfb gave no display within 30 s" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$number_file")"
export DISPLAY
status=0
"$@" || status=$?
exit "$status"
