#!/usr/bin/env bash
# Bad input in the time and names dialog: a letter in the left minutes and
# 21 in the left hours are each answered by a " Wrong input" message box;
# Enter closes it and the dialog is still there, Esc goes back to the main
# window, and Ctrl+X ends the clock with success.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

DIALOG=" Set initial time or leave default presets"
BOX=" Wrong input"

open_clock "$1"
window=$MAIN_WINDOW
send_keys "$window" ctrl+s
dialog=$(wait_window "$DIALOG")

box_closed() { ! shown "$BOX"; }
dialog_closed() { ! shown "$DIALOG"; }
answered() { # NAME WHAT
  wait_until 10 shown "$BOX" || fail "$2 got no \"$BOX\" message box"
  local box=$FOUND
  screenshot "$1" "$box" >/dev/null
  send_keys "$box" Return
  wait_until 10 box_closed || fail "Enter did not close the message box for $2"
  shown "$DIALOG" || fail "the dialog went with the message box for $2"
}

# The focus starts in the left minutes, "05".
send_keys "$dialog" ctrl+a x
answered letter "a letter in the minutes"

# Tab, Tab: past the right minutes to the left hours, "0".
send_keys "$dialog" Tab Tab ctrl+a 2 1
answered hours "21 in the hours"

send_keys "$dialog" Escape
wait_window " Tempovar" >/dev/null
wait_until 10 dialog_closed || fail "Esc did not close the dialog"

send_keys "$window" ctrl+x
wait_exit "$CLOCK_PID" 5 || fail "Ctrl+X did not end the clock"
wait "$CLOCK_PID" || fail "the clock ended with status $?"
log "pass"
