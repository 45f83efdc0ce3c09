#!/bin/bash
# An evolve, a team edit, a bought slot and team, and each chest are all still there after a restart.
set -euo pipefail
driver=$1 folder=$2

open_list='login a@b.cc secret1
wait 0.5
tap battle
wait 0.3
tap open_beasts
wait 0.3'

# Opens a chest that asks no question, and taps through its one reward.
ticket_chest() { printf 'tap %s/buy\nuntil reveal/next\ntap reveal/next\n' "$1"; }

cat >"$folder/first.play" <<END
$open_list
tap Chaos
wait 0.4
tap level_up
tap evolve
expect-key Crush_BeastData_0 3|4|10|13
tap beast_detail/panel/close

tap to_team
wait 0.3
tap slot1
tap bench/content/Pirato
tap slot5
wait 0.4
tap yes
tap buy_team
wait 0.4
tap yes
tap bench/content/Vlad
tap team1
tap footer/confirm
expect-key MoneyGems 550

tap to_shop
until Premium/buy
expect Premium/buy Open(1)
$(ticket_chest Premium)
tap Premium/buy
wait 0.4
tap yes
tap reveal/next
tap reveal/next
$(for chest in Silver MonsterWater MonsterGrass MonsterFire; do ticket_chest $chest; done)
tap Fortune/buy
wait 0.4
tap fortune/panel/buy
wait 0.4
tap yes
tap reveal/next
tap reveal/next
tap reveal/next
tap reveal/next
tap fortune/panel/close

tap items
until Atlantus/buy
tap Atlantus/buy
wait 0.4
expect beast_detail/panel/ribbon/title Atlantus
tap beast_detail/panel/close
tap SweepTicket/buy
wait 0.4
tap yes
quit
END
"$driver" --data-dir "$folder" --store tests/play/saves/beast_keeper.json "$folder/first.play"

cat >"$folder/second.play" <<END
$open_list
expect Chaos/stars/count 4
expect-key Crush_Team_Value_0 3|30|16
expect-key Crush_SweepAmount 10
tap to_team
wait 0.3
expect slot6/locked/price/amount 100
tap team3
expect slot0/member/stars/count 5
tap footer/confirm
tap to_shop
until Premium/buy
expect beast_shop/header/gems/amount 280
expect tickets/amount 110
expect Premium/stock Instock:9/10
expect MonsterFire/stock Instock:2/3

tap items
wait 0.3
expect Atlantus/stars/count 1

away 86400
tap chests
wait 0.3
expect MonsterFire/stock Instock:3/3
tap beast_shop/header/back
tap to_map
until Map
END
"$driver" --data-dir "$folder" "$folder/second.play"
