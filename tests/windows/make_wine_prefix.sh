#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in, afresh: Wine's own first start, "宋体" mapped to
# AR PL UMing so that the dialogs' Chinese has glyphs, and the menus' font AR PL UMing too, so that
# the system menu's entries have them (Wine's default, Tahoma, has none).
#   make_wine_prefix.sh PREFIX
set -euo pipefail
export WINEPREFIX=$1
rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v '宋体' /t REG_SZ /d 'AR PL UMing CN' /f \
  >/dev/null 2>&1
# A LOGFONTW: height -12, width, escapement and orientation 0, weight 400, not italic, underlined
# or struck out, GB2312's character set (134), default precision, clipping, quality and pitch,
# then the face name in UTF-16, padded with zeros to 32 characters.
menu_font=f4ffffff000000000000000000000000900100000000008600000000
menu_font+=$(printf 'AR PL UMing CN' | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v | tr -d ' \n')
while [ ${#menu_font} -lt 184 ]; do menu_font+=00; done
wine reg add 'HKCU\Control Panel\Desktop\WindowMetrics' /v MenuFont /t REG_BINARY /d "$menu_font" /f \
  >/dev/null 2>&1
wineserver --wait
[ -d "$WINEPREFIX/drive_c/windows" ] || { echo "no Wine prefix at $WINEPREFIX"; exit 1; }
echo "Wine prefix ready: $WINEPREFIX"
