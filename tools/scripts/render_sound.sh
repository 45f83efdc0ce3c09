#!/bin/bash
# Renders one ABC score to Ogg: render_sound.sh SCORE SOUND_FONT OUTPUT
#
# Comment lines in the score say how it is finished:
#   % loop: S      a tune that repeats after exactly S seconds
#   % seconds: S   a clip, faded out to end after S seconds
#   % level: DB    its RMS level in decibels of full scale
set -euo pipefail
score=$1 font=$2 output=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

setting() { sed -n "s/^% $1: *//p" "$score"; }
measure() { sox "$work/cut.wav" -n stats 2>&1 | awk -v row="$1" '$1 == row && $2 == "lev" { print $4 }'; }
loop=$(setting loop) seconds=$(setting seconds) level=$(setting level)
if [ -z "$level" ] || [ -z "$loop$seconds" ]; then
    echo "$score: needs '% level:' and one of '% loop:' and '% seconds:'" >&2
    exit 1
fi

# abc2midi reports a faulty score but still exits with success.
abc2midi "$score" -o "$work/score.mid" >"$work/log"
if grep -E '^(Error|Warning)' "$work/log" >&2; then exit 1; fi
fluidsynth -niq -g 0.4 -r 44100 -O float -o synth.dynamic-sample-loading=1 -F "$work/raw.wav" "$font" "$work/score.mid"

if [ -n "$loop" ]; then
    # What still rings after the last bar is laid over the first, so the join cannot be heard.
    sox -V1 "$work/raw.wav" "$work/tail.wav" trim "$loop"
    sox -V1 -m -v 1 "$work/raw.wav" -v 1 "$work/tail.wav" -b 32 "$work/cut.wav" trim 0 "$loop"
else
    fade=$(awk "BEGIN { print $seconds * 0.6 }")
    sox -V1 "$work/raw.wav" -b 32 "$work/cut.wav" lowpass 7000 fade h 0.003 "$seconds" "$fade"
fi

# Peaks stay 6 dB under full scale, which leaves room for sounds played together.
gain=$(awk -v rms="$(measure RMS)" -v peak="$(measure Pk)" -v level="$level" \
    'BEGIN { wanted = level - rms; most = -6 - peak; print (wanted < most ? wanted : most) }')
sox -R "$work/cut.wav" -C 4 "$work/clip.ogg" gain "$gain"
mkdir -p "$(dirname "$output")"
mv "$work/clip.ogg" "$output"
