#!/usr/bin/env bash
# A one-minute game run to the flag fall, with sound and the game log on:
# the left minutes set in the dialog (Ctrl+S, "01", Enter), the starting push
# (Ctrl+L), the low-time look on the running face, then the black "Over"
# panel, the winner's message box and the log's last line. Though a low-time
# cue sounds every second, the flag falls 60 s after the push, within 0.5 s.
# Under openbox, so that the box's title is drawn by a window manager.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

open_clock "$1" --wm --sound
window=$MAIN_WINDOW

window=$(set_options "$window" alt+l)

# The dialog opens with the focus in the left minutes, "05". A valid second
# digit moves the focus on to the right minutes, where Enter chooses OK.
send_keys "$window" ctrl+s
dialog=$(wait_window " Set initial time or leave default presets")
send_keys "$dialog" ctrl+a 0 1 Return
window=$(wait_window " Tempovar")

# Top-left corners of the digit labels (as in the start-up test), and whole
# labels.
left_minutes=$(point 1080 2280)
left_seconds=$(point 2700 2280)
right_minutes=$(point 5400 2280)
right_seconds=$(point 6960 2280)
left_hours_label=$(region 120 2220 735 1455)
left_seconds_label=$(region 2640 2220 1515 1455)
left_overlay=$(region 75 2115 4140 1665)

wait_until 10 settled ready "$window" || fail "the main window keeps changing"
grey=$(colour_count "$SHOT" "$left_hours_label" E0E0E0)
[ "$grey" -gt 2000 ] || fail "the left hours are not shown at the start: $grey light-grey pixels"

start_recording game
focus_window "$window"
pushed_at=$EPOCHREALTIME
xdotool key ctrl+l

# Below one minute from the first second on: red on yellow, hours hidden.
low_time() {
  SHOT=$(screenshot low-time "$window")
  [ "$(pixels "$SHOT" "$left_minutes" "$left_seconds" | sort -u)" = FFFF00 ]
}
wait_until 10 low_time || fail "no low-time look on the left face"
shown "Tempovar - Congratulation!" && fail "the game ended at once"
grey=$(colour_count "$SHOT" "$left_hours_label" E0E0E0)
[ "$grey" -lt 100 ] || fail "the left hours are still shown in low time: $grey light-grey pixels"
red=$(colour_count "$SHOT" "$left_seconds_label" FF0000)
[ "$red" -gt 500 ] || fail "the left seconds are not red: $red red pixels"
[ "$(pixels "$SHOT" "$right_minutes" "$right_seconds" | sort -u)" = E0E0E0 ] ||
  fail "the waiting right face changed its look"

box=$(wait_window "Tempovar - Congratulation!" 75)
shown_at=$EPOCHREALTIME
screenshot game-over-box "$box" >/dev/null
took=$(awk -v a="$pushed_at" -v b="$shown_at" 'BEGIN { printf "%.3f", b - a }')
log "pushed at $(date -d "@$pushed_at" +%T.%3N), flag fall after ${took}s"
awk -v t="$took" 'BEGIN { exit !(t >= 59.5 && t <= 60.5) }' ||
  fail "the flag fell ${took}s after the push, not 60 s"

# The last line is written before the box opens. The counts are equal, so
# the left player's move is timed, under the name OK took from his name box,
# for the time between the stamps of its start and its end: the minute, or a
# second more or less as the readings fall against the turn of a second.
# Each new game, from the options and from the dialog, appended a header.
T='[0-9]{2}:[0-9]{2}:[0-9]{2}'
expect_log "$(day_log)" \
  'Welcome to Tempovar by Brenwick!' "It is .+ $T now" \
  'Welcome to Tempovar by Brenwick!' "It is .+ $T now" \
  "$T Move 0 Game started  " \
  "$T Move 1 Game over\\. Player Right player won\\."$'\r'"For the last Left player move (0:59|1:[01]) elapsed"
[ "$(elapsed 6)" -eq "$(span 5 6)" ] ||
  fail "the last line's time disagrees with the stamps: $(printf %q "${LOG_LINES[4]}" "${LOG_LINES[5]}")"

# openbox cuts a title too long for its frame in the middle and draws it up
# to 6 px short of the buttons; a whole one that fits with room to spare
# leaves more title-bar background than that before them.
title_room() {
  local top
  frame_geometry "$box"
  top=$(xprop -id "$box" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | cut -d, -f3)
  [ "${top:-0}" -gt 2 ] || return 1
  SHOT=$(screenshot title-bar)
  ROOM=$(background_before_buttons "$SHOT" "${FRAME_W}x$((top - 2))+$FRAME_X+$((FRAME_Y + 1))")
  [ "$ROOM" -ge 16 ]
}
# The title bar's background is the column of REGION seen most often. After
# the border, the icon and the space behind it (the first run of 8 or more
# background columns) come the title and the buttons: prints the widest run
# of background between them.
background_before_buttons() { # FILE REGION
  convert "$1" -crop "$2" +repage -depth 8 txt:- | awk -F'[,: ]+' '
    NR > 1 { column[$1] = column[$1] substr($0, index($0, "#"), 7) }
    END {
      for (x in column) seen[column[x]]++
      for (c in seen) if (seen[c] > best) { best = seen[c]; most = c }
      run = 0
      for (x = 0; x in column; x++) {
        if (column[x] == most) { run++; continue }
        if (started && run > widest) widest = run
        if (run >= 8) started = 1
        run = 0
      }
      print widest + 0
    }'
}
wait_until 5 title_room || fail "the box's title is cut short: ${ROOM:-no} px before the buttons"
log "the title leaves $ROOM px before the buttons"

box_closed() { ! shown "Tempovar - Congratulation!"; }
send_keys "$box" Return
wait_until 10 box_closed || fail "Enter did not close the message box"
stop_recording
peak=$(peak_amplitude "$RECORDING")
awk -v p="$peak" 'BEGIN { exit !(p > 0.05) }' || fail "no cue was heard (peak $peak)"

# The black "Over" panel, green letters, covers the left face; the right one
# keeps its look.
over=$(screenshot over "$window")
[ "$(pixels "$over" "$(point 135 2175)")" = 000000 ] || fail "no black panel over the left face"
green=$(colour_count "$over" "$left_overlay" 00FF00)
[ "$green" -gt 500 ] || fail "no green \"Over\" on the panel: $green green pixels"
[ "$(pixels "$over" "$right_minutes" "$right_seconds" | sort -u)" = E0E0E0 ] ||
  fail "the right face changed its look"

send_keys "$window" ctrl+x
wait_exit "$CLOCK_PID" 5 || fail "Ctrl+X did not end the clock"
wait "$CLOCK_PID" || fail "the clock ended with status $?"
log "pass"
