#!/bin/bash
# The battle row earns while the game is closed, and while it is only put aside.
set -euo pipefail
driver=$1 folder=$2

launch() { "$driver" --data-dir "$folder" "$@" /dev/stdin; }

launch --store tests/play/saves/board.json --date 2030-05-01T08:00:00 <<SCRIPT
login cat@example.com secret1
wait 1
quit
SCRIPT

# The row's 28666 a second, for the twelve hours that count at most, and then for two.
launch --date 2030-05-01T21:00:00 >"$folder/replies" <<SCRIPT
login cat@example.com secret1
until offline/panel/claim
wait 0.4
expect offline/panel/time 12h 00min 00s
expect offline/panel/earned 123.83M
away 7200
wait 0.4
expect offline/panel/earned 144.47M
tap offline/panel/triple
wait 1
store
SCRIPT
grep -Eq '"MoneyCoins":"433[0-9]{6}"' "$folder/replies"
