#!/usr/bin/env bash
# The About window under openbox keeps no image of its dots: the part of it
# that the help window (F1, centred) covered comes back without the dots it
# had, and the rest of it keeps them.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

open_clock "$1" --wm
main=$MAIN_WINDOW

send_keys "$main" ctrl+a
about=$(wait_window "About Tempovar")
# Its look without dots: the first shot that two in a row agree on, taken
# about the first dot, which comes half a second after the opening. A dot
# already in it only goes unchecked.
wait_until 5 settled plain "$about" || fail "the About window keeps changing"
plain=$SHOT

# The About window's client area on the screen, and its scale: 5820 twips across.
client_geometry "$about"
about_x=$CLIENT_X about_y=$CLIENT_Y about_w=$CLIENT_W about_h=$CLIENT_H
about_px() { # TWIPS
  awk -v t="$1" -v w="$about_w" 'BEGIN { printf "%d", t * w / 5820 + 0.5 }'
}
# The controls (left, top, width, height in twips), whose dots every tenth
# tick clears: their pixels are left out of what must keep its dots.
controls=()
for control in "840 120 3015 855" "120 240 540 540" "4200 240 1125 585" "720 1080 4725 1275" \
  "105 2385 5549 30" "5040 2640 660 825" "240 3360 2175 255" "2520 3360 2535 255"; do
  read -r l t w h <<<"$control"
  controls+=(-draw "rectangle $(($(about_px "$l") - 1)),$(($(about_px "$t") - 1)) \
$(($(about_px $((l + w))) + 1)),$(($(about_px $((t + h))) + 1))")
done

# Some sixteen dots.
sleep 8
before=$(screenshot before "$about")

send_keys "$main" F1
help=$(wait_window " General Help")
frame_geometry "$help"
# The part of the About window under the help window's frame.
left=$((FRAME_X > about_x ? FRAME_X - about_x : 0))
top=$((FRAME_Y > about_y ? FRAME_Y - about_y : 0))
right=$((FRAME_X + FRAME_W < about_x + about_w ? FRAME_X + FRAME_W - about_x : about_w))
bottom=$((FRAME_Y + FRAME_H < about_y + about_h ? FRAME_Y + FRAME_H - about_y : about_h))
if [ "$left" -ge "$right" ] || [ "$top" -ge "$bottom" ]; then
  fail "the help window covers no part of the About window"
fi
covered="$((right - left))x$((bottom - top))+$left+$top"
log "the help window covers $covered of the About window"

help_closed() { ! shown " General Help"; }
send_keys "$help" Return
wait_until 5 help_closed || fail "Enter did not close the help window"

# Masks of the About window: white where a pixel is so, black elsewhere.
differ() { # A B OUT: where the two shots differ
  convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 0 "$3"
}
both() { # A B OUT: white in both
  convert "$1" "$2" -compose multiply -composite "$3"
}
white_in() { # MASK REGION
  convert "$1" -crop "$2" +repage -format '%[fx:int(mean * w * h + 0.5)]' info:
}
white_off_controls() { # MASK OPERATOR...: after the operators (a crop, a shape drawn black)
  local mask=$1
  shift
  convert "$mask" -fill black "${controls[@]}" "$@" -format '%[fx:int(mean * w * h + 0.5)]' info:
}
white_elsewhere() { # MASK: outside the covered part, off the controls
  white_off_controls "$1" -draw "rectangle $left,$top $((right - 1)),$((bottom - 1))"
}

dots=$ARTIFACTS/dots.png
differ "$plain" "$before" "$dots"
# Off the controls, which the tenth ticks draw afresh anyway.
under=$(white_off_controls "$dots" -crop "$covered" +repage)
elsewhere=$(white_elsewhere "$dots")
log "dot pixels off the controls: $under on the covered part, $elsewhere elsewhere"
[ "$under" -ge 10 ] || fail "no dot on the part that the help window covered"
[ "$elsewhere" -ge 10 ] || fail "no dot on the rest of the About window"

# The covered part is drawn afresh once it is exposed again: none of its
# dots stays. (New dots may come meanwhile.)
lost() {
  after=$(screenshot after "$about")
  differ "$before" "$after" "$ARTIFACTS/changed.png"
  convert "$ARTIFACTS/changed.png" -negate "$ARTIFACTS/unchanged.png"
  both "$dots" "$ARTIFACTS/unchanged.png" "$ARTIFACTS/stayed.png"
  STAYED=$(white_in "$ARTIFACTS/stayed.png" "$covered")
  [ "$STAYED" -eq 0 ]
}
wait_until 5 lost || fail "$STAYED pixels of dots stayed where the help window was"

# Elsewhere every dot is still there, in its colour.
both "$dots" "$ARTIFACTS/changed.png" "$ARTIFACTS/gone.png"
gone=$(white_elsewhere "$ARTIFACTS/gone.png")
[ "$gone" -eq 0 ] || fail "$gone pixels of dots went where the help window was not"
log "pass"
