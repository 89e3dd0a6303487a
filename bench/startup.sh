#!/usr/bin/env bash
# Start-up and memory of the real clock in a private X server with a private
# sound server, as medians over several starts on an otherwise idle machine,
# then the countdown benchmark (run.sh) for accuracy and push latency. It
# prints figures and judges none.
#
# The first paint is watched from outside: from just before the process is
# started, the screen is polled until the main window is mapped (xwininfo,
# every 10 ms: a tighter loop slows the X server and so the start) and then
# until every digit label shows its light grey (ImageMagick reads the pixels
# off the window, some 20 ms a look). The paint falls between the start of
# the last look without it and the end of the first look with it; both are
# reported. The peak memory is VmHWM of /proc/PID/status after a few seconds
# of a running countdown.
# Usage: bench/startup.sh [build dir] [starts]
build=$(realpath "${1:-build}")
starts=${2:-7}
export DESKTOP_ARTIFACTS=${DESKTOP_ARTIFACTS:-$build/bench-artifacts}
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/../tests/desktop/lib.sh"
binary=$build/tempovar
[ -x "$binary" ] || fail "no $binary: build first"

now_us() { echo "${EPOCHREALTIME//[.,]/}"; }

median() { # reads numbers, one a line
  sort -n | awk '{ v[NR] = $1 } END { print (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'
}

# Sets WINDOW once the main window is mapped.
mapped() {
  local info
  info=$(xwininfo -name " Tempovar" 2>/dev/null) && grep -q IsViewable <<<"$info" || return 1
  WINDOW=$(awk '/Window id:/ { print $4 }' <<<"$info")
}

digits_painted() {
  [ "$(pixels "x:$WINDOW" "${corners[@]}" 2>/dev/null | sort -u)" = E0E0E0 ]
}

# Starts the clock and watches it come up. Sets MAPPED_MS, when the window
# was first seen mapped, and PAINT_LOW_MS and PAINT_MS, the start of the last
# look that did not show the digit labels painted and the end of the first
# that did, all in ms from just before the start.
watch_start() {
  local start look without deadline=$((SECONDS + 15))
  WINDOW=
  start=$(now_us)
  without=$start
  start_clock "$binary"
  while sleep 0.01 && look=$(now_us) && ! mapped; do
    without=$look
    [ "$SECONDS" -lt "$deadline" ] || fail "the main window did not appear"
  done
  MAPPED_MS=$((($(now_us) - start) / 1000))
  [ ${#corners[@]} -gt 0 ] || return 0
  while look=$(now_us) && ! digits_painted; do
    without=$look
    [ "$SECONDS" -lt "$deadline" ] || fail "the digit labels were never painted light grey"
  done
  PAINT_MS=$((($(now_us) - start) / 1000))
  PAINT_LOW_MS=$(((without - start) / 1000))
}

# The peak memory after a few seconds of the left countdown, which Ctrl+L starts.
peak_memory_kb() {
  local seconds before
  seconds=$(region 2640 2220 1515 1455)
  before=$(signature "$(screenshot started "$WINDOW")" "$seconds")
  send_keys "$WINDOW" ctrl+l
  sleep 3
  [ "$(signature "$(screenshot countdown "$WINDOW")" "$seconds")" != "$before" ] ||
    fail "Ctrl+L did not start the countdown"
  awk '/^VmHWM:/ { print $2 }' "/proc/$CLOCK_PID/status"
}

end_clock() {
  send_keys "$WINDOW" ctrl+x
  wait_exit "$CLOCK_PID" 5 || fail "Ctrl+X did not end the clock"
}

start_x
start_sound

# A first start, not counted, finds where the digit labels are.
corners=()
watch_start
measure_window "$WINDOW"
mapfile -t corners < <(digit_corners)
wait_until 10 settled first-start "$WINDOW" || fail "the main window keeps changing"
end_clock

rows=()
for ((i = 1; i <= starts; i++)); do
  watch_start
  rows+=("$MAPPED_MS $PAINT_LOW_MS $PAINT_MS $(peak_memory_kb)")
  end_clock
done

field() { printf '%s\n' "${rows[@]}" | awk -v c="$1" '{ print $c }'; }
echo "Start-up of $binary, $starts starts (medians; each start's figures in brackets):"
echo "  window mapped after $(field 1 | median) ms [$(field 1 | xargs)]"
echo "  first paint, digit labels light grey: between $(field 2 | median) and" \
  "$(field 3 | median) ms [$(field 3 | xargs)]"
echo "  (polled from outside: after the start of the last look without it, before the end of"
echo "  the first look with it)"
echo "  peak memory (VmHWM) after 3 s of countdown: $(field 4 | median) kB [$(field 4 | xargs)]"
echo
bash "$(dirname "$0")/run.sh" "$build"
