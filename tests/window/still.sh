#!/bin/bash
# A screen that does not change is not drawn again, yet it comes back when the window is shown again, and a
# tap on it is answered: the tile puzzle's level list in a real window.
save=$(readlink -f "$(dirname "$0")/../play/saves/tile_puzzle.json")
source "$(dirname "$0")/common.sh"

# The driver makes the account on the local backend, and tells where the controls are on the way. With no
# keyring, each later launch has the e-mail filled in and asks for the password.
printf 'login cat@example.com tuna\nquit\n' |
    "$build/pawlind-drive" --data-dir "$work/data" --store "$save" >/dev/null 2>"$work/log"
cp -r "$work/data" "$work/seen"
"$build/pawlind-drive" --data-dir "$work/seen" >"$work/controls" 2>"$work/log" <<'SCRIPT'
until Start 8
look
tap gate/start
wait 1
look
tap Toggle_Link
tap bg/password
type tuna
tap log_in
until Main
away 3600
wait 2
look
tap panel/claim
wait 2
look
tap hud/battle
wait 0.6
look
tap modes/next
wait 0.8
tap enter
until TileMonster
wait 1
look
SCRIPT

launch --size 540x960
sleep 12 # The loading screen.
click gate/start
click Toggle_Link
click bg/password
xdotool type tuna
click log_in 5
click panel/claim 3
click hud/battle
click modes/next
click body/enter 2
# Under 5% of a core, software OpenGL's threads included; drawing every step took nearly two cores.
await "the level list to rest" rests 2 10
shows_a_picture || fail "the resting list is not shown"

xdotool windowunmap --sync "$window"
xdotool windowmap --sync "$window"
await "the list to be shown again" shows_a_picture
list=$(cksum <"$work/Xvfb_screen0")
changed() { [[ $(cksum <"$work/Xvfb_screen0") != "$list" ]]; }
click level1/play 0
await "the tap to be answered" changed
close
