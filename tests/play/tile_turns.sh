#!/bin/bash
# Turns run out and are bought with gems, while those last.
set -euo pipefail
driver=$1 folder=$2
source tests/play/support/tile.sh

spend_turn() { printf 'tap level1/play\nwait 1\n%s\ntap no\n' "$(pause_and_quit)"; }

play_tiles <<SCRIPT
expect turns 1
$(spend_turn)
expect turns 0
tap level1/play
wait 0.5
tap ok
expect turns 5
expect gems 5
$(for _ in 1 2 3 4 5; do spend_turn; done)
tap level1/play
wait 0.5
tap ok
expect toast Not Enough Gem
expect-key COUNT_BUY_TURN 1
tap close
tap back
until Main
SCRIPT
