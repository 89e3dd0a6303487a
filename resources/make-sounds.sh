#!/usr/bin/env bash
# Synthesises the four cues with sox: PCM mono 11,025 Hz, 8-bit for the push
# and low-time cues, 16-bit for the win. The results are committed; run this
# again only to change them.
set -euo pipefail
cd "$(dirname "$0")/sounds"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Lengths are counted in samples at 11,025 Hz. Notes are drawn at four times
# that rate (sox plucks only at 44.1 kHz or more) and brought down at the end,
# which keeps every sample count exact.
note() { # NAME SAMPLES FADE-SHAPE FADE-IN FADE-OUT synth-arguments...
  local name=$1 samples=$(($2 * 4)) shape=$3 in=$(($4 * 4)) out=$(($5 * 4))
  shift 5
  sox -R -r 44100 -c 1 -n -e floating-point -b 32 "$work/$name.wav" \
    synth "${samples}s" "$@" fade "$shape" "${in}s" "${samples}s" "${out}s"
}
cue() { # OUT BITS PEAK-DB NOTES...: joins the notes into one cue
  local out=$1 bits=$2 peak=$3 encoding=signed-integer
  shift 3
  [ "$bits" = 8 ] && encoding=unsigned-integer
  # -D: no dither, whose hiss would be audible at 8 bits.
  sox -R -D "${@/#/$work/}" -r 11025 -c 1 -e "$encoding" -b "$bits" "$out" \
    norm -3 rate 11025 norm "$peak"
}

# Push cues: a plucked string, the right one a fourth below the left one, so
# that the players tell them apart.
note left 1849 q 0 400 pluck A5 0 0 75
note right 1601 q 0 400 pluck E5 0 0 75
cue LEFT.wav 8 -4 left.wav
cue RIGHT.wav 8 -4 right.wav

# Low-time tick: a bright square click that dies away, louder than a push.
note zeitnot 1793 t 0 1793 square G6
cue ZEITNOT.wav 8 -3 zeitnot.wav

# Win: a rising C major arpeggio whose last note rings out.
note win1 1200 q 40 300 triangle C5 sine mix C6
note win2 1200 q 40 300 triangle E5 sine mix E6
note win3 1200 q 40 300 triangle G5 sine mix G6
note win4 2156 q 40 1800 triangle C6 sine mix C7
cue WINS.wav 16 -4 win1.wav win2.wav win3.wav win4.wav
