#!/usr/bin/env bash
# Under a window manager, whose title bar and borders Qt learns only once a
# window is shown, every window stands where it belongs as the user sees it:
# the main window's, the dialog's and the help window's frames centred on
# the screen, the dialog at one place from its creation on (also after the
# user has moved it), the options window's frame and the About window's
# client area at their own places. Xvfb's screen is 1024 x 768 at 96 dpi.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

SCREEN_W=1024
SCREEN_H=768
DIALOG=" Set initial time or leave default presets"

open_clock "$1" --wm
main=$MAIN_WINDOW

# The frame's place and size, as WINDOW's frame_geometry gives them.
frame_of() { # WINDOW
  frame_geometry "$1"
  echo "$FRAME_X,$FRAME_Y ${FRAME_W}x$FRAME_H"
}

# The frame's centre lies within a pixel of the screen's.
centred() { # WINDOW
  frame_geometry "$1"
  local dx=$((2 * FRAME_X + FRAME_W - SCREEN_W)) dy=$((2 * FRAME_Y + FRAME_H - SCREEN_H))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

framed_at() { # WINDOW X Y
  frame_geometry "$1"
  [ "$FRAME_X,$FRAME_Y" = "$2,$3" ]
}

client_at() { # WINDOW X Y
  client_geometry "$1"
  [ "$CLIENT_X,$CLIENT_Y" = "$2,$3" ]
}

# The window reaches its place once the window manager has framed it, and
# then stays there: it may move once, not on and on.
expect_place() { # WHAT CHECK WINDOW ARGS...
  local what=$1 check=$2 window=$3 before
  shift 2
  wait_until 5 "$check" "$@" || fail "$what: frame at $(frame_of "$window")"
  before=$(frame_of "$window")
  sleep 1
  [ "$(frame_of "$window")" = "$before" ] || fail "$what moved on from $before to $(frame_of "$window")"
  log "$what: frame at $before"
}

expect_place "the main window" centred "$main"

# The dialog: centred at its first showing, at the same place after Cancel.
send_keys "$main" ctrl+s
dialog=$(wait_window "$DIALOG")
expect_place "the dialog" centred "$dialog"
first=$(frame_of "$dialog")
send_keys "$dialog" Escape
main=$(wait_window " Tempovar")
send_keys "$main" ctrl+s
dialog=$(wait_window "$DIALOG")
expect_place "the dialog again" centred "$dialog"
[ "$(frame_of "$dialog")" = "$first" ] || fail "the dialog moved from $first to $(frame_of "$dialog")"

# Moved as the user drags it, it opens again where he left it.
xdotool windowmove "$dialog" 40 60
moved() { [ "$(frame_of "$dialog")" != "$first" ]; }
wait_until 5 moved || fail "the dialog did not move"
left_at=$(frame_of "$dialog")
send_keys "$dialog" Escape
main=$(wait_window " Tempovar")
send_keys "$main" ctrl+s
dialog=$(wait_window "$DIALOG")
sleep 1
[ "$(frame_of "$dialog")" = "$left_at" ] || fail "the dialog moved from $left_at to $(frame_of "$dialog")"
send_keys "$dialog" Escape
main=$(wait_window " Tempovar")

send_keys "$main" F1
help=$(wait_window " General Help")
expect_place "the help window" centred "$help"
send_keys "$help" Return

# 2340, 1935 twips: the About window's client area.
send_keys "$main" ctrl+a
about=$(wait_window "About Tempovar")
expect_place "the About window" client_at "$about" 156 129
send_keys "$about" Return

# 2760, 3750 twips: the options window's frame.
send_keys "$main" ctrl+o
options=$(wait_window "Game Options")
expect_place "the options window" framed_at "$options" 184 250
log "pass"
