#!/usr/bin/env bash
# The push cue in a real sound server: a starting push (Ctrl+L) is heard on
# the null sink's monitor; with "&Sound Disabled" ticked in the options
# window the same push is silent.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

open_clock "$1" --sound
window=$MAIN_WINDOW
left_seconds=$(region 2640 2220 1515 1455)

# Records the sink while Ctrl+L makes the starting push, and makes sure the
# push was made: the left countdown runs. Sets PEAK, the recording's peak.
countdown_runs() { # NAME
  [ "$(signature "$(screenshot "$1-after" "$window")" "$left_seconds")" != "$before" ]
}
push_and_record() { # NAME
  wait_until 5 settled "$1-before" "$window" || fail "the main window keeps changing"
  before=$(signature "$SHOT" "$left_seconds")
  start_recording "$1"
  send_keys "$window" ctrl+l
  wait_until 5 countdown_runs "$1" || fail "Ctrl+L did not start the left countdown"
  # The cue lasts 0.17 s; the rest is the sound server's latency.
  sleep 1
  stop_recording
  PEAK=$(peak_amplitude "$RECORDING")
  log "$1: peak $PEAK in $RECORDING"
}

push_and_record sound-on
awk -v p="$PEAK" 'BEGIN { exit !(p > 0.05) }' || fail "the push cue was not heard"

# "&Sound Disabled" ticked in the options.
window=$(set_options "$window" alt+s)

push_and_record sound-off
awk -v p="$PEAK" 'BEGIN { exit !(p == 0) }' || fail "a cue sounded with sound disabled"
log "pass"
