#!/usr/bin/env bash
# Renders the icon's images from its scalable source: the PNGs of the desktop's icon theme, and the
# raw RGBA pixels of the 32-pixel image that the program compiles in (no image decoder at start).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/deps.sh"
tolmira_install_missing librsvg2-bin imagemagick
cd "$root/res/icons"
for size in 16 32 48; do rsvg-convert -w $size -h $size tolmira.svg -o tolmira-$size.png; done
convert tolmira-32.png -depth 8 rgba:tolmira-32.rgba
