#!/usr/bin/env bash
# Renders the icon's images from its scalable source: the PNGs of the desktop's icon theme, and the
# raw RGBA pixels of each, which the Qt window (32 pixels) and the Windows icon compile in: no
# image decoder at start, none at build time.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/deps.sh"
tolmira_install_missing librsvg2-bin imagemagick
cd "$root/res/icons"
for size in 16 32 48; do rsvg-convert -w $size -h $size tolmira.svg -o tolmira-$size.png; done
for size in 16 32 48; do convert tolmira-$size.png -depth 8 rgba:tolmira-$size.rgba; done
