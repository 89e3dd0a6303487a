#!/usr/bin/env bash
# On a Wayland desktop with XWayland, where Qt's Wayland plugin would take
# the clock to Wayland itself, the clock left to choose runs through XWayland,
# as an X client; where the X server named cannot be reached, it runs on
# Wayland.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

[ -x "${1:-}" ] || fail "usage: $0 BINARY"
start_wayland

start_clock "$1"
wait_window " Tempovar" >/dev/null
kill -TERM "$CLOCK_PID"
wait_exit "$CLOCK_PID" 5 || fail "the clock did not end on SIGTERM"

# An X display that no server has; the Wayland library then traces the
# clock's requests on stderr, a window's title among them.
display=4000
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
  display=$((display + 1))
done
export DISPLAY=:$display WAYLAND_DEBUG=client
start_clock "$1"
on_wayland() { grep -q 'xdg_toplevel@[0-9]*\.set_title(" Tempovar")' "$WORK/clock.log"; }
wait_until 15 on_wayland || fail "no Wayland window \" Tempovar\" with no X server at $DISPLAY"
running "$CLOCK_PID" || fail "the clock ended"
log "pass"
