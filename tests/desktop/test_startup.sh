#!/usr/bin/env bash
# Starts the built clock in its own X server, waits for the main window and
# checks a screenshot: tiles behind the labels, the light-grey digit labels
# and the focus on the Set button.
set -euo pipefail
binary=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || ! command -v import >/dev/null; then
    bash "$here/../../scripts/install-deps.sh"
fi

work=$(mktemp -d)
xvfb_pid=
app_pid=
finish() {
    local status=$?
    set +e
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "screenshots kept in $work" >&2; fi
    exit "$status"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Xvfb picks a free display and tells us its number.
exec 3>"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

# Run in the scratch folder, so that nothing lands in the caller's directory.
(cd "$work" && exec env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 "$binary" >"$work/app.log" 2>&1) &
app_pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^ Tempovar$' | head -n1) ||
    fail "the main window did not appear"
# No window manager here: give the window the input focus by hand.
xdotool windowfocus --sync "$window"
sleep 1

eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
px() { echo $(((($1) * 96 + 720) / 1440)); }          # twips to pixels at 96 dpi
client_top=$((HEIGHT - $(px 4245)))                    # below the menu bar
[ "$WIDTH" -eq "$(px 8505)" ] || fail "client width $WIDTH, not $(px 8505)"

shot() { import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/$1"; }
pixel() { # colour of the window's pixel at client twips x, y as RRGGBB
    convert "$work/$1" -crop "1x1+$(px "$2")+$((client_top + $(px "$3")))" -depth 8 txt:- |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr -d '#' | tr a-f A-F
}
region_differs() { # file1 file2 left top width height, in client twips
    local geometry changed
    geometry="$(px "$5")x$(px "$6")+$(px "$3")+$((client_top + $(px "$4")))"
    convert "$work/$1" -crop "$geometry" +repage "$work/a.png"
    convert "$work/$2" -crop "$geometry" +repage "$work/b.png"
    changed=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)
    [ "${changed%% *}" != 0 ]
}

shot focused.png

# Tiles: the strip above the name labels is grey and not of one shade.
shades=()
for x in $(seq 150 600 8100); do
    colour=$(pixel focused.png "$x" 300)
    r=${colour:0:2} g=${colour:2:2} b=${colour:4:2}
    [ "$r" = "$g" ] && [ "$g" = "$b" ] || fail "tile pixel at $x,300 is #$colour, not grey"
    shades+=("$r")
done
[ "$(printf '%s\n' "${shades[@]}" | sort -u | wc -l)" -ge 4 ] || fail "no tiles: ${shades[*]}"
# ... and repeats every two tiles (3000 twips, five samples).
for i in $(seq 0 $((${#shades[@]} - 6))); do
    [ "${shades[$i]}" = "${shades[$((i + 5))]}" ] || fail "the strip does not repeat: ${shades[*]}"
done

# Digit labels: light grey inside their borders, beside the centred digits.
for place in "1065 2265" "2685 2265" "4485 2265" "6945 2265" "1065 3600" "6945 3600"; do
    colour=$(pixel focused.png $place)
    [ "$colour" = E0E0E0 ] || fail "digit label at $place is #$colour, not E0E0E0"
done

# Focus: Tab moves it from Set to the next button; Set and that button are
# drawn differently, Reset stays as it was.
xdotool key Tab
sleep 1
shot tabbed.png
region_differs focused.png tabbed.png 240 1560 615 495 || fail "Set did not show the focus"
region_differs focused.png tabbed.png 2220 1560 855 495 || fail "Tab did not reach the right arrow"
if region_differs focused.png tabbed.png 7680 1560 735 495; then fail "Reset changed"; fi

kill -0 "$app_pid" || fail "the clock ended by itself"
echo "main window: tiles, light-grey digits, focus on Set"
