#!/usr/bin/env bash
# The Windows installer under Wine: a silent install, the programs run from where they went, a
# Start-menu shortcut and an entry in the installed programs; then a silent uninstall that leaves
# none of them behind. Run in the tests' Wine prefix (WINEPREFIX).
#   check_installer.sh INSTALLER WINDOW_DRIVER_TEST
set -uo pipefail
installer=$1
driver=$2
target='C:\TolmiraCheck'
folder="$WINEPREFIX/drive_c/TolmiraCheck"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tolmira/Tolmira.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolmira'
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$folder"
status=0
wine "$installer" /S "/D=$target" || status=$?
[ "$status" -eq 0 ] || fail "the silent install failed (status $status)"
wineserver --wait
for file in Tolmira.exe tolmira-cli.exe Tolmira.chm Uninstall.exe; do
  [ -f "$folder/$file" ] || fail "no $file in the install folder"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
wine reg query "$key" /v DisplayName /reg:64 2>/dev/null | grep -q Tolmira \
  || fail "no entry in the installed programs"
wine reg query "$key" /v UninstallString /reg:64 2>/dev/null | grep -q 'Uninstall.exe' \
  || fail "the entry names no uninstaller"

# The installed programs run: the window opens and Enter ends it with status 0.
version=$(wine "$folder/tolmira-cli.exe" --version 2>/dev/null)
[[ "$version" =~ ^tolmira-cli\ [0-9.]+$ ]] || fail "the installed tolmira-cli.exe says '$version'"
TOLMIRA_EXE="$target\\Tolmira.exe" bash "$(dirname "${BASH_SOURCE[0]}")/run_with_display.sh" \
  "$driver" --gtest_filter=Window.EnterAtOnceEndsTheProgramWithStatusZero >/dev/null 2>&1 \
  || fail "the installed Tolmira.exe did not open and end"
TOLMIRA_EXE="$target\\Tolmira.exe" bash "$(dirname "${BASH_SOURCE[0]}")/run_with_display.sh" \
  "$driver" --gtest_filter='Help.*' >/dev/null 2>&1 \
  || fail "F1 in the installed Tolmira.exe did not open its help book"

# Started from its folder, the uninstaller copies itself away, starts the copy over the folder
# (NSIS's _?= argument) and returns at once, with a status of its own and nothing to wait on. The
# check makes that copy itself and runs it so, as NSIS documents for waiting on an uninstall: it
# then has the uninstall's own status, and the copy, outside the folder, removes every file in it.
away="$WINEPREFIX/drive_c/TolmiraUninstall"
rm -rf "$away"
mkdir -p "$away"
cp "$folder/Uninstall.exe" "$away/"
status=0
wine 'C:\TolmiraUninstall\Uninstall.exe' /S "_?=$target" || status=$?
[ "$status" -eq 0 ] || fail "the silent uninstall failed (status $status)"
wineserver --wait
rm -rf "$away"
[ ! -e "$folder" ] || fail "the uninstaller left $(find "$folder" -mindepth 1 -printf "%f ") behind"
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut"
[ ! -e "$(dirname "$shortcut")" ] || fail "the uninstaller left the Start-menu folder"
if wine reg query "$key" /reg:64 >/dev/null 2>&1; then fail "the uninstaller left its entry"; fi

[ "$failures" -eq 0 ] || { echo "$failures installer check(s) failed"; exit 1; }
echo "installer: installed silently, run from where it went, uninstalled leaving nothing"
