#!/usr/bin/env bash
# Under a window manager, an access key takes the focus to its button before
# it clicks it, as a click of the mouse does: after Alt+R in a running game
# the next Enter presses Reset again rather than the arrow button that had
# the focus, so the day's log holds a second reset and no new start.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

open_clock "$1" --wm
window=$MAIN_WINDOW

log_lines() { [ -f "$(day_log)" ] && [ "$(wc -l <"$(day_log)")" -eq "$1" ]; }

# Logging on; the new game that Close starts writes the log's two header lines.
window=$(set_options "$window" alt+l)
wait_until 10 log_lines 2 || fail "closing the options wrote no log header"

# Ctrl+L, the right player's starting push: the focus is on the left player's arrow.
send_keys "$window" ctrl+l
wait_until 10 log_lines 3 || fail "Ctrl+L did not start the game"
send_keys "$window" alt+r
wait_until 10 log_lines 4 || fail "Alt+R did not reset the game"
send_keys "$window" Return
wait_until 10 log_lines 5 || fail "Enter after Alt+R pressed nothing"

T='[0-9]{2}:[0-9]{2}:[0-9]{2}'
expect_log "$(day_log)" \
  'Welcome to Tempovar by Brenwick!' \
  "It is .+ $T now" \
  "$T Move 0 Game started  " \
  "$T Move 0 Game reset   " \
  "$T Move 0 Game reset   "
log "pass"
