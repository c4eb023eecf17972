#!/usr/bin/env bash
# Tolmira.exe at 150 % and 200 % scaling: the tests' Wine prefix set to 144 and then 192 DPI, and
# the window's DPI test run at each; the prefix's own setting is put back afterwards, whatever
# happened. Run in the tests' Wine prefix (WINEPREFIX), alone.
#   check_dpi.sh WINDOW_DRIVER_TEST
set -uo pipefail
driver=$1
key='HKCU\Control Panel\Desktop'
failures=0

before=$(wine reg query "$key" /v LogPixels 2>/dev/null | awk '$1 == "LogPixels" { print $3 }')
# shellcheck disable=SC2317  # run by the trap
restore() {
  if [ -n "$before" ]; then
    wine reg add "$key" /v LogPixels /t REG_DWORD /d "$((before))" /f >/dev/null 2>&1
  else
    wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1
  fi
  wineserver --wait
}
trap restore EXIT
trap 'exit 1' INT TERM  # a test timing out still gets the setting back

for dpi in 144 192; do
  wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  # The setting is read by the next Wine server and its desktop.
  wineserver --wait
  # A screen of the size that such scaling is for (4K), so that the table fits as it would.
  TOLMIRA_SCREEN=3840x2160x24 TOLMIRA_EXPECT_DPI=$dpi bash "$(dirname "${BASH_SOURCE[0]}")/run_with_display.sh" "$driver" \
    --gtest_filter='Dpi.*' || { echo "FAIL: the window at $dpi DPI"; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] && echo "The window follows 144 and 192 DPI."
exit "$((failures > 0))"
