#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in, afresh: Wine's own first start, and "宋体" mapped
# to AR PL UMing so that the dialogs' Chinese has glyphs.
#   make_wine_prefix.sh PREFIX
set -euo pipefail
export WINEPREFIX=$1
rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v '宋体' /t REG_SZ /d 'AR PL UMing CN' /f \
  >/dev/null 2>&1
wineserver --wait
[ -d "$WINEPREFIX/drive_c/windows" ] || { echo "no Wine prefix at $WINEPREFIX"; exit 1; }
echo "Wine prefix ready: $WINEPREFIX"
