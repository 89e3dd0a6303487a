#!/usr/bin/env bash
# Draws the window icon and the background tile with ImageMagick.
# The results are committed; run this again only to change them.
set -euo pipefail
cd "$(dirname "$0")/pictures"

# Icon: a two-faced game clock, 32 x 32, 256-colour palette, 1-bit mask.
convert -size 32x32 xc:none \
  -fill '#1e3a8a' -stroke '#0b1533' -strokewidth 1 -draw 'roundrectangle 1,8 30,28 4,4' \
  -fill '#e0e0e0' -stroke '#0b1533' -draw 'circle 9,18 9,12' -draw 'circle 22,18 22,12' \
  -stroke '#c00000' -strokewidth 2 -draw 'line 9,18 9,13' -draw 'line 22,18 25,16' \
  -fill '#f0c000' -stroke '#0b1533' -strokewidth 1 -draw 'rectangle 6,4 12,8' -draw 'rectangle 19,5 25,8' \
  -colors 255 -type PaletteMatte -define icon:auto-resize=32 tempovar.ico

# Tile: soft grey marble-like noise, greyscale progressive JPEG, 98 x 66.
convert -size 98x66 -seed 7 plasma:grey60-grey30 -blur 0x1 -colorspace Gray \
  -type Grayscale -interlace JPEG -quality 75 -strip tile.jpg

# The same icon as a PNG for the desktop's icon theme.
convert tempovar.ico -strip tempovar.png
