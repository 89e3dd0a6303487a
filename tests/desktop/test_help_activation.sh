#!/usr/bin/env bash
# The help window in a real X server: a new background colour when the user
# comes to it from another of the program's windows, none when coming from
# outside the program; Esc leaves it open, Enter closes it.
# Usage: test_help_activation.sh PATH_TO_TEMPOVAR
set -euo pipefail
binary=$(realpath "$1")
workdir=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    cat "$workdir/app.log" >&2 2>/dev/null || true
    exit 1
}

# Polls a command for up to five seconds.
wait_for() {
    for _ in $(seq 50); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

exec 3>"$workdir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for test -s "$workdir/display" || fail "no X server"
export DISPLAY=":$(head -1 "$workdir/display")"

(cd "$workdir" && QT_QPA_PLATFORM=xcb "$binary" >"$workdir/app.log" 2>&1) &
app_pid=$!

window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
shown() { [ -n "$(window "$1")" ]; }
gone() { [ -z "$(window "$1")" ]; }
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
focus() { xdotool windowfocus --sync "$1" && wait_for focused "$1"; }
# The colour of the help window's left margin, where no control stands.
background() {
    local height
    height=$(xwininfo -id "$help" | awk '/Height:/{print $2}')
    import -window "$help" -crop "1x1+2+$((height / 2))" txt:- 2>/dev/null | tail -1 | awk '{print $3}'
}
background_is_not() { [ "$(background)" != "$1" ]; }

wait_for shown '^ Tempovar$' || fail "no main window"
main=$(window '^ Tempovar$')
focus "$main" || fail "main window takes no focus"

xdotool key F1
wait_for shown '^ General Help$' || fail "F1 opened no help window"
help=$(window '^ General Help$')
wait_for focused "$help" || fail "the help window was not activated"
wait_for background_is_not "#0000FF" || fail "no colour at the first activation"
first=$(background)

# Away to the root window (outside the program) and back: no new colour.
root=$(xwininfo -root | awk '/Window id/{print $4}')
xdotool windowfocus "$root"
sleep 1
focus "$help" || fail "help window takes no focus"
sleep 0.5
[ "$(background)" = "$first" ] || fail "coming back from outside changed the colour"

# From the main window: a new colour.
focus "$main"
focus "$help"
wait_for background_is_not "$first" || fail "coming from the main window kept the colour"
second=$(background)

# F1 in the main window brings the same window to the front, recoloured.
focus "$main"
xdotool key F1
wait_for focused "$help" || fail "F1 did not bring the help window to the front"
wait_for background_is_not "$second" || fail "F1 kept the colour"
[ "$(xdotool search --onlyvisible --name '^ General Help$' | wc -l)" -eq 1 ] || fail "a second help window"

xdotool key Escape
sleep 0.5
shown '^ General Help$' || fail "Esc closed the help window"
xdotool key Return
wait_for gone '^ General Help$' || fail "Enter did not close the help window"
echo "PASS"
