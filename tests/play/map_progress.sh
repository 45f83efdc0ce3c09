#!/bin/bash
# A milestone, a sweep, a ticket refill and a bought team on the map are all there after a restart.
set -euo pipefail
driver=$1 folder=$2

launch() { "$driver" --data-dir "$folder" "$@" /dev/stdin; }

launch --store tests/play/saves/seven_stages.json --date 2030-05-01T08:00:00 <<SCRIPT
login cat@example.com secret1
tap hud/battle
wait 0.4
tap enter
until open_rewards/notice
tap open_rewards
wait 0.4
expect panel/stars 18/10
tap panel/claim
wait 0.6
tap 540,1700
wait 0.6
tap 540,1700
wait 0.6
tap 540,1700
wait 0.4
expect panel/stars 18/20
tap chapter_rewards/panel/close

tap region0
wait 0.4
expect sweep_tickets/amount 8
tap stage8/info
wait 0.4
expect stage_info/panel/ribbon Stage:8
expect reward0 2.56K
tap stage_info/panel/close
tap stage7/sweep
wait 0.6
tap buttons/ok
expect play_tickets/amount 0

tap stage8/battle
wait 0.4
tap refill_dialog/panel/yes
wait 0.5
expect mine/strength 2.47K
tap next_team
expect team_name Team 2
tap prepare/header/back
tap teams/team3
wait 0.4
tap buy_dialog/panel/yes
tap stage_panel/header/back
tap world/back
until Main
quit
SCRIPT

launch --date 2030-05-01T08:00:50 <<SCRIPT
login cat@example.com secret1
expect-key Crush_BuyPlayTicketAmount 1
expect-key Crush_CurrentTeam 2
expect-key MoneyCoins 1280
tap hud/battle
wait 0.4
tap enter
until open_rewards
tap open_rewards
wait 0.4
expect panel/stars 18/20
tap chapter_rewards/panel/close
tap region0
wait 0.4
expect gems/amount 195
expect play_tickets/amount 10
expect sweep_tickets/amount 7
expect teams/team3 Team 3
SCRIPT
