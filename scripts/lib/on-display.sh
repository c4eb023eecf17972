#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb on a free display number, 1280 x 900 in
# 24-bit colour), for every script and test that shows windows; the command gets DISPLAY and
# its exit status is this one's. A command that wants a window manager too starts one with
# tolmira_start_window_manager from desktop.sh beside this.
#   on-display.sh COMMAND [ARGUMENT...]
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1280x900x24" "$@"
