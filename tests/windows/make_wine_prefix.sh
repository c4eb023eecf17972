#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in, afresh: Wine's own first start, "宋体" mapped to
# AR PL UMing so that the dialogs' Chinese has glyphs, and UMing linked behind Tahoma, the menus'
# font, so that the system menu's entries have them too.
#   make_wine_prefix.sh PREFIX
set -euo pipefail
export WINEPREFIX=$1
rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v '宋体' /t REG_SZ /d 'AR PL UMing CN' /f \
  >/dev/null 2>&1
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v 'Tahoma' \
  /t REG_MULTI_SZ /d 'uming.ttc,AR PL UMing CN' /f >/dev/null 2>&1
wineserver --wait
[ -d "$WINEPREFIX/drive_c/windows" ] || { echo "no Wine prefix at $WINEPREFIX"; exit 1; }
echo "Wine prefix ready: $WINEPREFIX"
