#!/bin/bash
# Turns one ABC score into a normalised Ogg file: render_sound.sh SCORE SOUND_FONT OUTPUT
set -euo pipefail
score=$1 font=$2 output=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# abc2midi reports a faulty score only in what it prints.
if ! abc2midi "$score" -o "$work/clip.mid" >"$work/report" || grep -q '^Error' "$work/report"; then
    sed "s|^|$score: |" "$work/report" >&2
    exit 1
fi
fluidsynth -niq -o synth.dynamic-sample-loading=1 -r 44100 -O float -F "$work/clip.wav" "$font" "$work/clip.mid"
# Brings the peak to -3 dB and trims the silence at the end.
sox -R -V1 "$work/clip.wav" -C 4 "$work/clip.ogg" norm -3 reverse silence 1 0.005 0.2% reverse
mkdir -p "$(dirname "$output")"
mv "$work/clip.ogg" "$output"
