#!/bin/bash
# A paid and a free boost outlast a restart, and a raised spawn level ends where it began.
set -euo pipefail
driver=$1 folder=$2

cat >"$folder/first.play" <<'END'
login a@b.cc secret1
wait 0.5
tap free_slot1/take
wait 0.5
tap free/ok
until free_dps 1
expect buy 8
quit
END
"$driver" --data-dir "$folder" --store tests/play/saves/boosts_running.json "$folder/first.play"

cat >"$folder/second.play" <<'END'
login a@b.cc secret1
until free_dps 1
until damage_boost_1 1
until level_higher_1 1
expect buy 8
wait 110
expect buy 5
expect-key LevelBeast 4
expect-key TimeBoost15 -99
until damage_boost_1 1
END
"$driver" --data-dir "$folder" --date 2025-03-10T12:00:15 "$folder/second.play"
