#!/bin/bash
# From the board, by touch alone, through the battle mode's lessons and two won battles.
set -euo pipefail
driver=$1 folder=$2

launch() { "$driver" --data-dir "$folder" "$@" /dev/stdin; }
# Taps what the lesson points at, that many times.
follow() { for _ in $(seq "$1"); do printf 'until focus_tap\ntap focus_tap\n'; done; }
win() { printf 'until InGame\nuntil buttons/ok 130\nwait 0.6\ntap buttons/ok\n'; }

launch --store tests/play/saves/before_battle_mode.json --date 2030-05-01T08:00:00 <<SCRIPT
login cat@example.com secret1
drag merge0 merge1
until new_cat/yay
wait 1
tap new_cat/yay
until bubble/line
wait 1
tap next_text
# The HUD's button and Enter, then the shop and its free chest.
$(follow 4)
wait 1
tap 540,1700
# Out of the shop, the first region, stage 1 and the battle.
$(follow 4)
$(win)
# Stage 2 and the team; ten levels for the first beast and five for the second; back, and the battle.
$(follow 25)
$(win)
until stage3/battle
quit
SCRIPT

launch --date 2030-05-01T08:01:00 <<SCRIPT
login cat@example.com secret1
expect-key Crush_TutMain 1
expect-key Crush_TutMap 2
expect-key Crush_MaxStage 3
expect-key Crush_PlayStageAmount 8
tap hud/battle
wait 0.4
tap enter
until region0
tap region0
wait 1
tap stage3/battle
wait 0.5
expect mine/slots/slot0/beast/level Lv.10
expect mine/slots/slot1/beast/level Lv.5
SCRIPT
