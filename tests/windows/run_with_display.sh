#!/usr/bin/env bash
# Runs a Windows program under Wine on a virtual X display of its own. Wine keeps one desktop per
# prefix, made by the first program that needs one, on that program's display; so any Wine left
# running from a test without a display is waited for first.
#   run_with_display.sh PROGRAM [ARGUMENT...]
set -euo pipefail
wineserver --wait
status=0
"$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/on-display.sh" wine "$@" || status=$?
wineserver --wait
exit "$status"
