#!/bin/bash
# A full puzzle pays its prize with the tap that spends its pieces: minimising while it shakes saves both,
# and a game that then ends with no chance to save has them both on the next launch.
set -euo pipefail
driver=$1 folder=$2
source tests/play/support/tile.sh

leave_level 200 25 25 25 0 0 0
play_tiles <<SCRIPT
$(continue_level)
$(pick 0 1 2 3 4 5)
wait 1
$(open_full_puzzle)
wait 0.5
away 5
SCRIPT

# The account keeps what the last launch saved: the goal's 5 gems and the prize's 50.
"$driver" --data-dir "$folder" /dev/stdin <<SCRIPT
login cat@example.com tuna
expect-key TOTAL_PIECE 0
expect-key PUZZLE_INDEX 1
expect-key MoneyGems 85
SCRIPT
