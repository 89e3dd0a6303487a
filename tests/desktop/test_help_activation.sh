#!/usr/bin/env bash
# The help window in a real X server: a new background colour when the user
# comes to it from another of the program's windows, none when coming from
# outside the program; Esc leaves it open, Enter closes it.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

HELP=" General Help"

open_clock "$1"
main=$MAIN_WINDOW
focus_window "$main"

focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
help_closed() { ! shown "$HELP"; }
# The colour of the help window's left margin, where no control stands.
background() {
  local HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$help")"
  pixels "$(screenshot help "$help")" "2,$((HEIGHT / 2))"
}
background_is_not() { [ "$(background)" != "$1" ]; }

send_keys "$main" F1
help=$(wait_window "$HELP" 5)
wait_until 5 focused "$help" || fail "the help window was not activated"
wait_until 5 background_is_not 0000FF || fail "no colour at the first activation"
first=$(background)

# Away to the root window (outside the program) and back: no new colour.
root=$(xwininfo -root | awk '/Window id/{print $4}')
xdotool windowfocus "$root"
sleep 1
focus_window "$help"
sleep 0.5
[ "$(background)" = "$first" ] || fail "coming back from outside changed the colour"

# From the main window: a new colour.
focus_window "$main"
focus_window "$help"
wait_until 5 background_is_not "$first" || fail "coming from the main window kept the colour"
second=$(background)

# F1 in the main window brings the same window to the front, recoloured.
send_keys "$main" F1
wait_until 5 focused "$help" || fail "F1 did not bring the help window to the front"
wait_until 5 background_is_not "$second" || fail "F1 kept the colour"
[ "$(xdotool search --onlyvisible --name "^$HELP\$" | wc -l)" -eq 1 ] || fail "a second help window"

xdotool key Escape
sleep 0.5
shown "$HELP" || fail "Esc closed the help window"
xdotool key Return
wait_until 5 help_closed || fail "Enter did not close the help window"
log "pass"
