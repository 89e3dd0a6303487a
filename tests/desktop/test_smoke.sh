#!/usr/bin/env bash
# The built clock in a real X server: its window comes up tiled, with the
# light-grey digit labels and the focus on Set, and Ctrl+X ends it at once.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

open_clock "$1"
window=$MAIN_WINDOW
focus_window "$window"
wait_until 10 settled start "$window" || fail "the window keeps changing"
shot=$SHOT
log "screenshot: $shot"

mapfile -t corners < <(digit_corners)
[ "$(pixels "$shot" "${corners[@]}" | sort -u)" = E0E0E0 ] ||
  fail "digit labels not light grey (E0E0E0): $(pixels "$shot" "${corners[@]}" | tr '\n' ' ')"

# Tiles: above the name labels (top 1080) the background is a picture in
# greys, not one flat colour.
tile_points=()
for y in 60 300 540 840; do
  for x in 150 1000 1850 2700 3550 4400 5250 6100 6950 7800; do tile_points+=("$(point "$x" "$y")"); done
done
tile_colours=$(pixels "$shot" "${tile_points[@]}")
grep -qvE '^(..)\1\1$' <<<"$tile_colours" && fail "tile area not grey: $(tr '\n' ' ' <<<"$tile_colours")"
distinct=$(sort -u <<<"$tile_colours" | wc -l)
[ "$distinct" -ge 8 ] || fail "tile area nearly flat: $distinct greys in ${#tile_points[@]} points"

# Focus on Set: its drawing changes when Tab takes the focus to the arrow
# button next in the tab order (which changes too) and comes back on
# Shift+Tab.
set_button=$(region 240 1560 615 495)
arrow_button=$(region 2220 1560 855 495)
set_focused=$(signature "$shot" "$set_button")
arrow_unfocused=$(signature "$shot" "$arrow_button")
focus_moved() {
  settled tab "$window" &&
    [ "$(signature "$SHOT" "$set_button")" != "$set_focused" ] &&
    [ "$(signature "$SHOT" "$arrow_button")" != "$arrow_unfocused" ]
}
focus_back() {
  settled shift-tab "$window" &&
    [ "$(signature "$SHOT" "$set_button")" = "$set_focused" ] &&
    [ "$(signature "$SHOT" "$arrow_button")" = "$arrow_unfocused" ]
}
send_keys "$window" Tab
wait_until 5 focus_moved || fail "Tab did not move the focus from Set to the left player's button"
send_keys "$window" shift+Tab
wait_until 5 focus_back || fail "Shift+Tab did not bring the focus back to Set"

# Ctrl+X ends the program at once, with success.
send_keys "$window" ctrl+x
wait_exit "$CLOCK_PID" 2 || fail "Ctrl+X did not end the clock within 2 s"
wait "$CLOCK_PID" || fail "the clock ended with status $?"
log "pass"
