#!/bin/bash
# A full bar ends the game. A revive takes three tiles back; giving up pays a coin for each tile taken.
set -euo pipefail
driver=$1 folder=$2
source tests/play/support/tile.sh

leave_level 200 0 1 2 3 4 5 6 7 25
play_tiles <<SCRIPT
$(continue_level)
$(pick 0 1 2 3 4 5 6)
wait 0.5
expect out_of_room/panel/progress 78%
expect out_of_room/panel/record Not record
expect-key LEVEL_UNLOCK 2
tap revive
expect-key REVIVE_AMOUNT 0
wait 1.5
$(pause_and_quit)
tap yes
expect level1/progress 44%
expect-key LEVEL_UNLOCK 2
SCRIPT

leave_level 200 0 1 2 3 4 5 6 7 25
play_tiles <<SCRIPT
$(continue_level)
$(pick 0 1 2 3 4 5 6)
wait 0.5
tap restart
expect-key MCOIN 7
wait 1
$(pause_and_quit)
tap no
expect level1/progress 0%
SCRIPT
