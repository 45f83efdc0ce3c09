#!/bin/bash
# Gems are bought on the local payment page, which is confirmed twice, and arrive once.
set -euo pipefail
driver=$1 folder=$2

python3 - "$driver" "$folder" <<'END'
import sys

sys.path.insert(0, "tests/play/support")
from game import Game

with Game(*sys.argv[1:], "--store", "tests/play/saves/shopper.json") as game:
    play = game.play
    game.buy_gems_on_the_web(confirmations=2)
    play("expect-key MoneyGems 300", "tap window/panel/close", "wait 1", "expect-key MoneyGems 850",
         "expect gem_shop/header/gems 850", "tap gem_shop/header/back", "tap shop", "wait 1",
         "expect-key MoneyGems 850", "quit")
END
