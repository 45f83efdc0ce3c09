#!/bin/bash
# A goal is paid into the merge game once; the finished level's piece completes a puzzle, which pays too.
set -euo pipefail
driver=$1 folder=$2
source tests/play/support/tile.sh

leave_level 200 25 25 25 0 0 0
play_tiles <<SCRIPT
$(continue_level)
$(pick 0 1)
expect goal0 2/3
expect-key MoneyGems 30
$(pick 2)
expect toast Received Gem x5
expect-key MoneyGems 35
SCRIPT

# That launch ended with no save, so its gems are gone, and so the goal is open again and the same tiles
# are on the board. Each launch begins with 30 gems.
play_tiles <<SCRIPT
$(continue_level)
$(pick 0 1 2 3 4 5)
wait 1
expect level_complete/panel/ribbon Complete Level 1
expect-key MoneyGems 35
$(open_full_puzzle)
until prize 3
wait 0.6
expect prize Gem x50
tap ok
expect pieces 0/9
expect gems 85
tap back
until Main
expect-key MoneyGems 85
SCRIPT
