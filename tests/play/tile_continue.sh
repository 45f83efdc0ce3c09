#!/bin/bash
# A level that is quit and kept comes back in a later launch with the same board, bar and clock.
set -euo pipefail
driver=$1 folder=$2
source tests/play/support/tile.sh

play_tiles <<SCRIPT
tap level1/play
wait 20.1
tap pile/2/23
wait 0.5
tap pile/2/22
wait 0.5
tap pause
wait 5
tap quit
wait 0.5
tap yes
expect level1/progress 8%
tap back
until Main
SCRIPT
before=$(<"$saved")
[[ $before == *'"tileMoves":[{'*'},{'* ]]

# Keeping it again writes down what the scene has restored; only the two seconds played are gone.
play_tiles <<SCRIPT
tap level1/play
wait 0.5
expect well/progress Level progress 8%
expect well/time Time remaining 279 sec
tap continue
wait 1.8
$(pause_and_quit)
tap yes
SCRIPT
[[ $(<"$saved") == "${before/:279,/:277,}" ]]
