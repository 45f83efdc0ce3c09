#!/bin/bash
# When the clock runs out a video buys a minute; giving up then pays the tiles taken and drops the level.
set -euo pipefail
driver=$1 folder=$2
source tests/play/support/tile.sh

leave_level 3 0 1 2 25
play_tiles <<SCRIPT
$(continue_level)
$(pick 0 1)
until time_up 3
wait 0.5
tap video
wait 58
$(pick 2)
until time_up 3
wait 0.5
tap close
expect-key MCOIN 3
expect level1/progress 0%
SCRIPT
[[ ! -e $saved ]]
