#!/usr/bin/env bash
# Runs the countdown benchmark on the offscreen platform, its cues going to
# the null sink of a private PulseAudio daemon that this script starts and
# stops. It prints its report and judges nothing.
# Usage: bench/run.sh [build dir] [busy threads]
set -euo pipefail
build=${1:-build}
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime PULSE_RUNTIME_PATH=$runtime/pulse
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=stderr \
    -L "module-null-sink sink_name=bench" -L "module-native-protocol-unix" 2>"$runtime/pulse.log" &
pulse=$!
trap 'kill $pulse 2>/dev/null; wait $pulse 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl set-default-sink bench
QT_QPA_PLATFORM=offscreen "$build/bench/countdown_bench" ${2:+"$2"}
