#!/usr/bin/env bash
# Runs a Windows program under Wine on a virtual X display of its own. Wine keeps one desktop per
# prefix, made by the first program that needs one, on that program's display; so any Wine left
# running from a test without a display is waited for first.
#   run_with_display.sh PROGRAM [ARGUMENT...]
set -euo pipefail
wineserver --wait
status=0
xvfb-run -a -s "-screen 0 1280x900x24" wine "$@" || status=$?
wineserver --wait
exit "$status"
