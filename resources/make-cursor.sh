#!/usr/bin/env bash
# Draws the link cursor with ImageMagick: a white hand with a dark outline,
# index finger up, blue cuff. 32 x 32, at most 16 colours, transparent around.
# The fingertip (12, 1) is the hotspot; the code that loads it names that point.
# The result is committed; run this again only to change it.
set -euo pipefail
cd "$(dirname "$0")/pictures"

hand='M 10,4 Q 10,1 12,1 Q 14,1 14,4 L 14,11 Q 16,9 18,12 Q 20,10 22,13 Q 24,11 26,14
      L 26,22 Q 26,25 24,26 L 12,26 Q 10,25 9,23 L 4,17 Q 3,14 6,14 L 10,17 Z'

convert -size 32x32 xc:none +antialias \
  -fill white -stroke '#202020' -strokewidth 1 -draw "path '${hand}'" \
  -draw 'line 18,13 18,16' -draw 'line 22,14 22,17' \
  -fill '#1040d0' -draw 'rectangle 11,26 24,31' \
  -colors 16 -strip PNG8:link-cursor.png
