#!/usr/bin/env bash
# The clock never waits for its sound server. One that hangs (stopped, so it
# takes connections but never answers) from before the start holds up
# neither the window nor the game, and the cues come once it answers; a cue
# asked for while it hangs is not heard long after its push. One that is
# away for well over the few seconds a sound library may retry is found
# again when it comes back, without restarting the clock.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

start_x
start_sound
kill -STOP "$SOUND_PID"
start_clock "$1"
MAIN_WINDOW=$(wait_window " Tempovar" 5)
measure_window "$MAIN_WINDOW"
left_seconds=$(region 2640 2220 1515 1455)
right_seconds=$(region 6900 2220 1515 1455)

# The starting push works while the server hangs; no recorder can reach it.
push_starts hung ctrl+l "$left_seconds"

kill -CONT "$SOUND_PID"
wait_until 10 clock_heard_by_server || fail "the clock did not reach the server that answers again"
record_push resumed ctrl+i "$right_seconds"
awk -v p="$PEAK" 'BEGIN { exit !(p > 0.05) }' || fail "no cue once the server answered"

# A cue asked of a server that hangs mid-game is dropped, not played when
# the server comes back, long after its push.
start_recording late
kill -STOP "$SOUND_PID"
push_starts late ctrl+l "$left_seconds"
sleep 2
kill -CONT "$SOUND_PID"
sleep 1.5
stop_recording
PEAK=$(peak_amplitude "$RECORDING")
awk -v p="$PEAK" 'BEGIN { exit !(p == 0) }' || fail "a cue sounded 2 s after its push"

kill_sound
sleep 8
start_sound
wait_until 10 clock_heard_by_server || fail "the clock did not find the new sound server"
record_push restarted ctrl+i "$right_seconds"
awk -v p="$PEAK" 'BEGIN { exit !(p > 0.05) }' || fail "no cue from the new sound server"
log "pass"
