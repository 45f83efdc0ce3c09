#!/bin/bash
# Tries to break the game under the sanitizers: stress.sh [SCALE]
# At the default scale of 1 that is a million monkey actions, 200 kills while saving, every damage to a
# save, every jump of the clock, eight hours of play, both tours and 2,000 actions drawn over kept pictures,
# and five minutes of each fuzzer.
# JOBS limits how much runs at once.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
scale=${1:-1} jobs=${JOBS:-$(nproc)} status=0
export DBUS_SESSION_BUS_ADDRESS=disabled:

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target programs -j "$jobs"

for check in kill clock damage monkey soak kept; do
    echo "== $check (at ${SECONDS}s)"
    build/sanitize/pawlind-stress $check --scale "$scale" --jobs "$jobs" || status=1
done
seconds=$(awk "BEGIN { print int(300 * $scale) + 1 }")
for name in $(ls tests/fuzz/seeds); do
    echo "== fuzzing $name (at ${SECONDS}s)"
    tools/scripts/fuzz.sh build/sanitize "$name" -max_total_time="$seconds" || status=1
done
exit $status
