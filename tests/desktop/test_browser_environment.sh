#!/usr/bin/env bash
# The site link in the About window starts the desktop's opener of web
# addresses with the environment the clock was given: the Qt platform the
# clock chose for itself does not go with it to the browser.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# Qt opens addresses with xdg-open when it finds one; this one writes down
# its environment.
mkdir "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<OPENER
#!/bin/sh
env >"$WORK/browser.part" && mv "$WORK/browser.part" "$WORK/browser.env"
OPENER
chmod +x "$WORK/bin/xdg-open"
export PATH=$WORK/bin:$PATH

open_clock "$1"
send_keys "$MAIN_WINDOW" ctrl+a
about=$(wait_window "About Tempovar")
# The link's middle, in twips of the About window's client area (5820 across).
client_geometry "$about"
about_px() { # TWIPS
  awk -v t="$1" -v w="$CLIENT_W" 'BEGIN { printf "%d", t * w / 5820 + 0.5 }'
}
xdotool mousemove $((CLIENT_X + $(about_px 3787))) $((CLIENT_Y + $(about_px 3487))) click 1
wait_until 10 test -e "$WORK/browser.env" || fail "a click on the site link started no browser"

grep -qx "DISPLAY=$DISPLAY" "$WORK/browser.env" ||
  fail "the browser did not get the clock's environment: $(tr '\n' ' ' <"$WORK/browser.env")"
if grep '^QT_QPA_PLATFORM=' "$WORK/browser.env"; then
  fail "the browser was started with the clock's own Qt platform"
fi
log "pass"
