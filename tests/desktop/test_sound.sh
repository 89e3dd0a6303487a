#!/usr/bin/env bash
# The push cue in a real sound server: a starting push (Ctrl+L) is heard on
# the null sink's monitor; with "&Sound Disabled" ticked in the options
# window the same push is silent.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

open_clock "$1" --sound
left_seconds=$(region 2640 2220 1515 1455)

record_push sound-on ctrl+l "$left_seconds"
awk -v p="$PEAK" 'BEGIN { exit !(p > 0.05) }' || fail "the push cue was not heard"

# "&Sound Disabled" ticked in the options.
MAIN_WINDOW=$(set_options "$MAIN_WINDOW" alt+s)

record_push sound-off ctrl+l "$left_seconds"
awk -v p="$PEAK" 'BEGIN { exit !(p == 0) }' || fail "a cue sounded with sound disabled"
log "pass"
