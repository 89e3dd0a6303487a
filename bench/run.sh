#!/usr/bin/env bash
# Runs the countdown benchmark in a private X server, its cues going to the
# null sink of a private sound server. That they really sound is shown next
# to its report: the streams the sink was given and the sounds in a recording
# of its monitor. It prints figures and judges none.
# Usage: bench/run.sh [build dir] [busy threads]
build=$(realpath "${1:-build}")
export DESKTOP_ARTIFACTS=${DESKTOP_ARTIFACTS:-$build/bench-artifacts}
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/../tests/desktop/lib.sh"
bench=$build/bench/countdown_bench
[ -x "$bench" ] || fail "no $bench: build first"

# Sounds parted by at least a quarter of a second of silence.
count_sounds() { # FILE
  sox "$1" -t dat - | awk '!/^;/ {
      if ($2 > 0.02 || $2 < -0.02) { if (!heard || $1 - last > 0.25) n++; heard = 1; last = $1 }
    } END { print n + 0 }'
}

# Whether the server's events are being written: a client's coming shows.
events_watched() {
  pactl info >/dev/null && grep -q "'new' on client" "$WORK/events.log"
}

start_x
start_sound
spawn "$WORK/events.log" pactl subscribe
wait_until 5 events_watched || fail "no events from the sound server"
start_recording countdown
(cd "$WORK" && QT_QPA_PLATFORM=xcb timeout 300 "$bench" ${2:+"$2"}) ||
  fail "the benchmark ended with status $?"
stop_recording
echo "On the null sink: $(grep -c "'new' on sink-input" "$WORK/events.log") streams opened," \
  "$(count_sounds "$RECORDING") sounds recorded, peak $(peak_amplitude "$RECORDING")"
