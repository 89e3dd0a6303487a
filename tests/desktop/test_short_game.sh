#!/usr/bin/env bash
# A short game as two players play it, with the game log switched on in the
# options window: Ctrl+L starts, Enter and Space push in turn, Ctrl+P pauses,
# Enter resumes, two more pushes, Ctrl+R resets. The window shows every step
# (move counts, which face runs, the Pause and Set buttons' state), and the
# day's log holds one line per event, in order, the pause kept out of the
# move it interrupted.
# With TEMPOVAR_UPDATE_SCREENSHOT=1 the window in play becomes docs/screenshot.png.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

open_clock "$1"
window=$MAIN_WINDOW

# Logging on; the new game that Close starts writes the log's header.
window=$(set_options "$window" alt+l)
wait_until 10 test -s "$(day_log)" || fail "closing the options wrote no log header"

left_face=$(region 75 2115 4140 1665)
right_face=$(region 4380 2115 4065 1665)
moves_left=$(region 1200 3840 855 345)
moves_right=$(region 5520 3840 855 345)
pause_button=$(region 3600 1560 1335 495)
set_button=$(region 240 1560 615 495)

is() { [ "$(signature "$SHOT" "$1")" = "$2" ]; } # REGION LOOK
differs() { ! is "$@"; }

# Screenshots the main window into SHOT until CHECK... holds on it.
look_until() { # NAME WHAT CHECK...
  local name=$1 what=$2
  shift 2
  wait_until 10 look_and "$name" "$@" || fail "$what"
}
look_and() { # NAME CHECK...
  SHOT=$(screenshot "$1" "$window")
  shift
  "$@"
}

# After a push: once CHECK shows it on the window, the RUNNING face ticks on
# to its next second while the STOPPED one stands still.
after_push() { # NAME WHAT CHECK RUNNING STOPPED
  local name=$1 what=$2 check=$3 running=$4 stopped=$5 was_running was_stopped
  look_until "$name" "$what" "$check"
  was_running=$(signature "$SHOT" "$running")
  was_stopped=$(signature "$SHOT" "$stopped")
  look_until "$name-runs" "$what: its countdown does not run" differs "$running" "$was_running"
  is "$stopped" "$was_stopped" || fail "$what: the other countdown still runs"
}

wait_until 10 settled ready "$window" || fail "the main window keeps changing"
ready_left=$(signature "$SHOT" "$left_face")
ready_right=$(signature "$SHOT" "$right_face")
zero=$(signature "$SHOT" "$moves_left")
pause_off=$(signature "$SHOT" "$pause_button")
is "$moves_right" "$zero" || fail "the move counts differ at the start"

# The right player's Ctrl+L starts the left countdown and counts no move.
started() { differs "$pause_button" "$pause_off"; }
send_keys "$window" ctrl+l
after_push started "Ctrl+L (the starting push)" started "$left_face" "$right_face"
{ is "$moves_left" "$zero" && is "$moves_right" "$zero"; } || fail "the starting push counted a move"
pause_on=$(signature "$SHOT" "$pause_button")
set_free=$(signature "$SHOT" "$set_button")

# The focus is on the left player's button: Enter pushes it, his first move.
left_counted_one() { differs "$moves_left" "$zero"; }
send_keys "$window" Return
after_push left-1 "Enter (the left player's push)" left_counted_one "$right_face" "$left_face"
one=$(signature "$SHOT" "$moves_left")
is "$moves_right" "$zero" || fail "the left player's push counted a move on the right"
differs "$set_button" "$set_free" || fail "Set is not locked after the first move"

# Space on the right player's button: his first move; both counts read 1.
right_counted_one() { is "$moves_right" "$one"; }
send_keys "$window" space
after_push right-1 "Space (the right player's push)" right_counted_one "$left_face" "$right_face"

# Ctrl+P while the left player thinks: both countdowns stand still.
paused() { is "$pause_button" "$pause_off"; }
send_keys "$window" ctrl+p
look_until paused "Ctrl+P did not disable Pause" paused
wait_until 10 settled paused "$window" || fail "a countdown runs on in the pause"
sleep 4 # the players talk
settled paused-later "$window" || fail "the window changed during the pause"

# Enter on the one button the pause left enabled goes on with the left countdown.
resumed() { is "$pause_button" "$pause_on"; }
send_keys "$window" Return
after_push resumed "Enter (the resuming push)" resumed "$left_face" "$right_face"
{ is "$moves_left" "$one" && is "$moves_right" "$one"; } || fail "the resuming push counted a move"
if [ "${TEMPOVAR_UPDATE_SCREENSHOT:-}" = 1 ]; then
  cp "$SHOT" "$(dirname "$0")/../../docs/screenshot.png"
  log "docs/screenshot.png updated"
fi

left_counted_two() { differs "$moves_left" "$one" && differs "$moves_left" "$zero"; }
send_keys "$window" Return
after_push left-2 "Enter (the left player's second push)" left_counted_two "$right_face" "$left_face"
two=$(signature "$SHOT" "$moves_left")

right_counted_two() { is "$moves_right" "$two"; }
send_keys "$window" space
after_push right-2 "Space (the right player's second push)" right_counted_two "$left_face" "$right_face"

# Ctrl+R: the same settings again, both faces and counts as at the start,
# Pause disabled and Set free.
reset_done() {
  is "$left_face" "$ready_left" && is "$right_face" "$ready_right" &&
    is "$moves_left" "$zero" && is "$moves_right" "$zero" &&
    is "$pause_button" "$pause_off" && is "$set_button" "$set_free"
}
send_keys "$window" ctrl+r
look_until reset "Ctrl+R did not bring back the starting faces and buttons" reset_done
wait_until 10 settled reset-still "$window" || fail "a countdown runs after the reset"

send_keys "$window" ctrl+x
wait_exit "$CLOCK_PID" 5 || fail "Ctrl+X did not end the clock"
wait "$CLOCK_PID" || fail "the clock ended with status $?"

# The log: the header, then one line per event with its move number.
T='[0-9]{2}:[0-9]{2}:[0-9]{2}'
expect_log "$(day_log)" \
  'Welcome to Tempovar by Brenwick!' \
  "It is .+ $T now" \
  "$T Move 0 Game started  " \
  "$T Move 1 Left moves 0:[0-9]+ elapsed" \
  "$T Move 1 Right moves 0:[0-9]+ elapsed" \
  "$T Move 1 Game paused  " \
  "$T Move 1 Game resumed  " \
  "$T Move 2 Left moves 0:[0-9]+ elapsed" \
  "$T Move 2 Right moves 0:[0-9]+ elapsed" \
  "$T Move 0 Game reset   "

# Every move lasted what the stamps around it say: from the stamp of the
# push that began it to its own, less the pause within it (lines 6 and 7,
# more than 4 s apart).
pause=$(span 6 7)
[ "$pause" -ge 4 ] || fail "the pause's lines are ${pause}s apart, not 4 s or more"
for move in "4 3 4 0" "5 4 5 0" "8 5 8 $pause" "9 8 9 0"; do
  read -r line from to paused <<<"$move"
  [ "$(elapsed "$line")" -eq $(($(span "$from" "$to") - paused)) ] ||
    fail "log line $line disagrees with the stamps of lines $from and $to: $(printf %q "${LOG_LINES[line - 1]}")"
done
log "pass"
