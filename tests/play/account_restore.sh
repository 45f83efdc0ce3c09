#!/bin/bash
# A game outlives the program through the local backend, for the right password only.
set -euo pipefail
driver=$1 folder=$2
export DBUS_SESSION_BUS_ADDRESS=disabled:

launch() { "$driver" --data-dir "$folder" /dev/stdin; }
# The battle mode notes the time at each start.
stored() { jq -S '.store // empty | del(.Crush_LastOnLineDateTime, ."check-point-offline")'; }

played=$(launch <<SCRIPT | stored
login cat@example.com tuna
until message/box/continue
tap message
until message/box/continue
tap message
until tap_hand
tap hud/buy
wait 2
expect-key BeastTraningIndex0 0
store
quit
SCRIPT
)

if reply=$(launch <<<"login cat@example.com salmon"); then exit 1; fi
[[ $reply == *"Wrong e-mail or password."* ]]

# Closing noted when the player left; the game comes from the backend, not from the file.
jq -e '."check-point-offline"' "$folder/Cat_PlayerPrefs.json"
rm "$folder/Cat_PlayerPrefs.json"
restored=$(printf 'login cat@example.com tuna\nstore\n' | launch | stored)
diff <(echo "$played") <(echo "$restored")
