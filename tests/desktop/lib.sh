# shellcheck shell=bash
# Shared by the scripts that test the real binary in a real X server and,
# when asked, a real sound server. A script sources this file, calls the
# start_* functions it needs and leaves the stopping to the exit trap, which
# runs on success, failure and interruption alike.
#
#   start_x                 private Xvfb; exports DISPLAY
#   start_wm                private openbox on that display, for frames, placement and focus
#   start_sound             private PulseAudio with a null sink; exports PULSE_SERVER, sets SOUND_PID
#   kill_sound              kills that server outright, as a crash would; start_sound starts anew
#   clock_heard_by_server   succeeds while the clock is a client of the sound server
#   start_wayland           private weston with XWayland; exports WAYLAND_DISPLAY, DISPLAY, XDG_SESSION_TYPE
#   start_clock BINARY      runs the clock in a fresh working folder; sets CLOCK_PID, CLOCK_DIR
#   open_clock BINARY [--wm] [--sound]  all of the above as asked; sets MAIN_WINDOW, measured
#   wait_window TITLE       prints the id of the visible window of that exact title
#   shown TITLE             succeeds while a window of that exact title is visible; sets FOUND
#   focus_window WINDOW     gives the window the keyboard focus
#   send_keys WINDOW KEY... focuses the window and types xdotool key names into it
#   set_options WINDOW KEY... the options window's access keys, then Close; prints the main window
#   screenshot NAME [WIN]   saves NAME.png of the screen (or one window), prints its path
#   settled NAME WINDOW     screenshot into SHOT; succeeds when alike the one before
#   pixels FILE X,Y...      prints each pixel's colour as RRGGBB, one a line
#   signature FILE REGION   prints a digest of the pixels of WxH+X+Y
#   colour_count FILE REGION RRGGBB  prints how many pixels of WxH+X+Y have that colour
#   measure_window WINDOW   sets WIDTH, HEIGHT and MENU (the menu bar's height)
#   client_geometry WINDOW  sets CLIENT_X, CLIENT_Y, CLIENT_W, CLIENT_H: the client area on the screen
#   frame_geometry WINDOW   sets FRAME_X, FRAME_Y, FRAME_W, FRAME_H: the window with its frame
#   point X Y               the window's pixel X,Y at twips X,Y of its client area
#   region LEFT TOP W H     the same for a rectangle, as WxH+X+Y
#   digit_corners           the points just inside each digit label, one a line
#   start_recording NAME    records the null sink into RECORDING, NAME.wav
#   push_starts NAME KEY REGION  KEY pushes, and REGION (a face's seconds) starts to change
#   record_push NAME KEY REGION  push_starts while the null sink is recorded; sets PEAK, its peak
#   stop_recording          ends the recording
#   peak_amplitude FILE     prints the largest sample, 0 to 1
#   wait_exit PID SECONDS   succeeds when the process ends within the time
#   day_log                 prints the path of the day's game log in CLOCK_DIR
#   expect_log FILE PATTERN...  one CR LF line per pattern; sets LOG_LINES
#   span FROM TO            seconds from the stamp of log line FROM to that of TO
#   elapsed LINE            the seconds of log line LINE's "M:S elapsed"
#   fail MESSAGE            reports, shows the clock's output, exits 1
#
# Screenshots and recordings go to ARTIFACTS, inside WORK, which goes at the
# end. They are kept in desktop-artifacts/TEST_NAME under the current folder
# (or under DESKTOP_ARTIFACTS) when the test fails, and always when
# DESKTOP_ARTIFACTS is set.
set -euo pipefail

TEST_NAME=$(basename "$0" .sh)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tempovar-$TEST_NAME.XXXXXX")
ARTIFACTS=$WORK/artifacts
KEPT=${DESKTOP_ARTIFACTS:-$PWD/desktop-artifacts}/$TEST_NAME
rm -rf "$KEPT"
mkdir -p "$ARTIFACTS"

# Nothing here may reach the user's own servers or leave a daemon behind:
# a private runtime folder, no sound server unless start_sound makes one, and
# no autospawned PulseAudio.
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR=$WORK/runtime
echo "autospawn = no" >"$WORK/client.conf"
export PULSE_CLIENTCONFIG=$WORK/client.conf
export PULSE_SERVER=unix:$WORK/no-sound-server
# Nor the user's own display, Wayland's or X's; and the clock chooses its Qt
# platform as it does for a user who has not chosen one.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

STARTED=()
CLOCK_PID=
CLOCK_DIR=
RECORDER_PID=

log() { echo "[$TEST_NAME] $*"; }

fail() {
  log "FAIL: $*" >&2
  if [ -n "$CLOCK_PID" ] && ! running "$CLOCK_PID"; then
    log "the clock is no longer running" >&2
  fi
  if [ -n "$CLOCK_PID" ] && [ -s "$WORK/clock.log" ]; then
    log "clock output:" >&2
    sed 's/^/    /' "$WORK/clock.log" >&2
  fi
  exit 1
}

# Starts COMMAND in the background with its output in LOG. setpriv ties it to
# this shell, so it dies even when the shell is killed outright.
spawn() { # LOG COMMAND...
  local log=$1
  shift
  setpriv --pdeathsig KILL "$@" >"$log" 2>&1 &
  STARTED+=("$!")
}

running() { # PID: alive and not yet a zombie
  [ -r "/proc/$1/stat" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" != Z ]
}

# Polls COMMAND every 50 ms until it succeeds or SECONDS have passed.
wait_until() { # SECONDS COMMAND...
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

ended() { # PID
  ! running "$1"
}

wait_exit() { # PID SECONDS
  wait_until "$2" ended "$1"
}

stop_all() {
  local status=$? pid i
  for ((i = ${#STARTED[@]} - 1; i >= 0; i--)); do
    pid=${STARTED[i]}
    running "$pid" || continue
    kill -TERM "$pid" 2>/dev/null || true
    wait_exit "$pid" 3 || kill -KILL "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  if [ "$status" -ne 0 ] || [ -n "${DESKTOP_ARTIFACTS:-}" ]; then
    rm -rf "$KEPT"
    mkdir -p "$(dirname "$KEPT")"
    cp -r "$ARTIFACTS" "$KEPT"
    # The clock's working folder (its game log) and its output.
    [ -z "$CLOCK_PID" ] || cp -r "$CLOCK_DIR" "$WORK/clock.log" "$KEPT/"
    [ "$status" -eq 0 ] || log "screenshots and recordings kept in $KEPT" >&2
  fi
  rm -rf "$WORK"
}
trap stop_all EXIT
trap 'exit 130' INT TERM HUP

start_x() {
  # -noreset: otherwise the server resets whenever its last client leaves
  # (the first check below, a short xdotool), and refuses whoever comes then.
  spawn "$WORK/xvfb.log" Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset \
    3>"$WORK/display"
  wait_until 10 grep -q '^[0-9][0-9]*$' "$WORK/display" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
  DISPLAY=:$(cat "$WORK/display")
  export DISPLAY
  wait_until 5 xdpyinfo >/dev/null 2>&1 || fail "display $DISPLAY does not answer"
  # Out of every window, so that no button is drawn hovered.
  xdotool mousemove 0 0
  log "X display $DISPLAY"
}

# A window manager gives the windows title bars and frames, and places and
# focuses them as a desktop would. Its settings come from a private home.
start_wm() {
  local home=$WORK/openbox
  mkdir -p "$home"
  spawn "$WORK/openbox.log" env HOME="$home" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" openbox --sm-disable
  wait_until 10 wm_running || fail "openbox did not start: $(cat "$WORK/openbox.log")"
  log "window manager openbox"
}

wm_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

SINK=tempovar
SOUND_PID=
start_sound() {
  local dir=$WORK/pulse
  mkdir -p -m 700 "$dir"
  # norewinds: the monitor then records real time, idle silence included.
  spawn "$WORK/pulse.log" env HOME="$dir" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no --realtime=no --high-priority=no --log-target=stderr \
    -L "module-null-sink sink_name=$SINK norewinds=1" \
    -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1"
  SOUND_PID=$!
  export PULSE_SERVER=unix:$dir/native
  wait_until 10 pactl info >/dev/null 2>&1 || fail "PulseAudio did not start: $(cat "$WORK/pulse.log")"
  log "sound server $PULSE_SERVER"
}

kill_sound() {
  kill -KILL "$SOUND_PID"
  wait_exit "$SOUND_PID" 5 || fail "the sound server did not go"
}

clock_heard_by_server() {
  pactl list clients 2>/dev/null | grep -q 'application.name = "Tempovar"'
}

# A Wayland desktop, as most Debian 12 desktops are: weston drawing nowhere,
# with XWayland, which weston starts when the first X client comes.
start_wayland() {
  spawn "$WORK/weston.log" weston --backend=headless-backend.so --socket=wayland-tempovar \
    --xwayland --idle-time=0 --no-config
  wait_until 10 grep -q 'xserver listening on display :' "$WORK/weston.log" ||
    fail "weston did not start: $(cat "$WORK/weston.log")"
  DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log")
  export DISPLAY WAYLAND_DISPLAY=wayland-tempovar XDG_SESSION_TYPE=wayland
  log "Wayland display $WAYLAND_DISPLAY, XWayland $DISPLAY"
}

start_clock() { # BINARY
  CLOCK_DIR=$WORK/clock
  mkdir -p "$CLOCK_DIR"
  # Its game log lands in the working folder; the locale fixes the log's
  # time stamps.
  spawn "$WORK/clock.log" env -C "$CLOCK_DIR" LC_ALL=C.UTF-8 "$(realpath "$1")"
  CLOCK_PID=$!
}

window_id() { # TITLE
  # A search may fail outright when a window goes while it looks; that counts
  # as not found, and the caller asks again.
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

FOUND=
shown() { # TITLE: sets FOUND
  FOUND=$(window_id "$1")
  [ -n "$FOUND" ]
}

# Polls every 50 ms, where xdotool's own --sync waits half a second between looks.
wait_window() { # TITLE [SECONDS]
  wait_until "${2:-15}" shown "$1" || fail "no window \"$1\""
  echo "$FOUND"
}

focus_window() { # WINDOW
  # No window manager runs, so the test hands the focus over itself.
  timeout 5 xdotool windowfocus --sync "$1" || fail "window $1 takes no focus"
}

send_keys() { # WINDOW KEY...
  focus_window "$1"
  shift
  xdotool key --delay 40 "$@"
}

# Ctrl+O opens the options window, each access key flips its switch (alt+l
# "&Logging Enabled", alt+s "&Sound Disabled", alt+h "&Hide countdown"), and
# Alt+C ("&Close") goes back to the main window with a new game.
set_options() { # WINDOW KEY...
  local main=$1 options
  shift
  send_keys "$main" ctrl+o
  options=$(wait_window "Game Options")
  send_keys "$options" "$@" alt+c
  wait_window " Tempovar"
}

screenshot() { # NAME [WINDOW]
  local file=$ARTIFACTS/$1.png
  import -window "${2:-root}" "$file"
  echo "$file"
}

SHOT=
previous_shot=
settled() { # NAME WINDOW
  SHOT=$(screenshot "$1" "$2")
  local now
  now=$(convert "$SHOT" -format '%#' info:)
  [ "$now" = "$previous_shot" ] && return
  previous_shot=$now
  return 1
}

# FILE may also be x:WINDOW, read straight off the screen.
pixels() { # FILE X,Y...
  local file=$1 format='' point
  shift
  for point in "$@"; do format+="%[hex:p{$point}]\n"; done
  convert "$file" -depth 8 -format "$format" info:
}

signature() { # FILE REGION
  convert "$1" -crop "$2" +repage -format '%#' info:
}

colour_count() { # FILE REGION RRGGBB
  convert "$1" -crop "$2" +repage -fill black +opaque "#$3" -fill white -opaque "#$3" \
    -format '%[fx:int(mean * w * h + 0.5)]' info:
}

# The clock's places are in twips of the client area, which lies below the
# menu bar; the scale comes from the main window's width, 8505 twips.
measure_window() { # WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  MENU=$((HEIGHT - $(twips_to_px 4245)))
}

# The usual opening of a test: an X server (with --wm a window manager, with
# --sound a sound server), the clock from BINARY, and its main window in
# MAIN_WINDOW, measured.
open_clock() { # BINARY [--wm] [--sound]
  [ -x "${1:-}" ] || fail "usage: $0 BINARY"
  local binary=$1 option
  shift
  start_x
  for option; do
    case $option in
    --wm) start_wm ;;
    --sound) start_sound ;;
    *) fail "open_clock: unknown option $option" ;;
    esac
  done
  start_clock "$binary"
  MAIN_WINDOW=$(wait_window " Tempovar")
  measure_window "$MAIN_WINDOW"
}

# The client area's place on the screen and its size.
client_geometry() { # WINDOW
  eval "$(xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ { printf "CLIENT_X=%d\n", $2 }
    /Absolute upper-left Y/ { printf "CLIENT_Y=%d\n", $2 }
    /^ *Width/ { printf "CLIENT_W=%d\n", $2 }
    /^ *Height/ { printf "CLIENT_H=%d\n", $2 }')"
}

# The frame's place and size as the user sees them: the client area widened
# by the frame extents the window manager has set.
frame_geometry() { # WINDOW
  local extents left right top bottom
  client_geometry "$1"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
  IFS=', ' read -r left right top bottom <<<"${extents:-0, 0, 0, 0}"
  FRAME_X=$((CLIENT_X - left))
  FRAME_Y=$((CLIENT_Y - top))
  FRAME_W=$((CLIENT_W + left + right))
  FRAME_H=$((CLIENT_H + top + bottom))
}

twips_to_px() { # TWIPS
  awk -v t="$1" -v w="$WIDTH" 'BEGIN { printf "%d", t * w / 8505 + 0.5 }'
}

point() { # X Y
  echo "$(twips_to_px "$1"),$(($(twips_to_px "$2") + MENU))"
}

region() { # LEFT TOP WIDTH HEIGHT
  echo "$(twips_to_px "$3")x$(twips_to_px "$4")+$(twips_to_px "$1")+$(($(twips_to_px "$2") + MENU))"
}

# Just inside the top-left corner of each digit label (left and width in
# twips, 1455 high from 2220) a label shows its own colour.
digit_corners() {
  local left
  for left in 120 1020 2640 4440 5340 6900; do point $((left + 60)) 2280; done
}

start_recording() { # NAME
  RECORDING=$ARTIFACTS/$1.wav
  spawn "$WORK/parecord.log" parecord --device="$SINK.monitor" --latency-msec=20 \
    --file-format=wav --channels=1 --rate=11025 --format=s16le "$RECORDING"
  RECORDER_PID=$!
  wait_until 5 recorder_connected || fail "the recorder did not start: $(cat "$WORK/parecord.log")"
}

record_push() { # NAME KEY REGION
  start_recording "$1"
  push_starts "$@"
  # A cue lasts at most half a second; the rest is the sound server's latency.
  sleep 1
  stop_recording
  PEAK=$(peak_amplitude "$RECORDING")
  log "$1: peak $PEAK in $RECORDING"
}

push_starts() { # NAME KEY REGION
  local name=$1 key=$2 region=$3 before
  # The face that the push starts stands still before it, whatever the other does.
  previous_region=
  wait_until 5 region_settled "$name-before" "$region" || fail "the face to start keeps changing"
  before=$previous_region
  send_keys "$MAIN_WINDOW" "$key"
  wait_until 5 face_changed "$name" "$region" "$before" || fail "$key did not start a countdown"
}

previous_region=
region_settled() { # NAME REGION
  local now
  now=$(signature "$(screenshot "$1" "$MAIN_WINDOW")" "$2")
  [ "$now" = "$previous_region" ] && return
  previous_region=$now
  return 1
}

face_changed() { # NAME REGION SIGNATURE
  [ "$(signature "$(screenshot "$1-after" "$MAIN_WINDOW")" "$2")" != "$3" ]
}

recorder_connected() {
  [ -n "$(pactl list short source-outputs)" ]
}

stop_recording() {
  kill -INT "$RECORDER_PID"
  wait_exit "$RECORDER_PID" 5 || fail "the recorder did not stop"
}

day_log() {
  echo "$CLOCK_DIR/vemk$(date +%-m%-d).txt"
}

# Fails unless every line of FILE ends in CR LF and the lines, without it,
# match the extended regular expressions one by one, as many as there are.
expect_log() { # FILE PATTERN...
  local file=$1 i=0 pattern
  shift
  grep -qv $'\r$' "$file" && fail "a line of $(basename "$file") does not end in CR LF"
  mapfile -t LOG_LINES < <(sed 's/\r$//' "$file")
  [ "${#LOG_LINES[@]}" -eq $# ] ||
    fail "the log has ${#LOG_LINES[@]} lines, not $#:$(printf '\n    %q' "${LOG_LINES[@]}")"
  for pattern; do
    [[ ${LOG_LINES[i]} =~ ^$pattern$ ]] || fail "log line $((i + 1)) is $(printf %q "${LOG_LINES[i]}")"
    i=$((i + 1))
  done
}

stamp() { # LINE: its time stamp in seconds of the day
  local t=${LOG_LINES[$1 - 1]:0:8}
  echo $((10#${t:0:2} * 3600 + 10#${t:3:2} * 60 + 10#${t:6:2}))
}

span() { # FROM TO
  echo $((($(stamp "$2") - $(stamp "$1") + 86400) % 86400))
}

elapsed() { # LINE
  [[ ${LOG_LINES[$1 - 1]} =~ ([0-9]+):([0-9]+)\ elapsed$ ]]
  echo $((BASH_REMATCH[1] * 60 + BASH_REMATCH[2]))
}

peak_amplitude() { # FILE
  sox "$1" -n stat 2>&1 | awk '/^Maximum amplitude/ { print $3 }'
}
