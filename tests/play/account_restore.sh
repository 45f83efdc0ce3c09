#!/bin/bash
# A game outlives the program through the local backend, for the right password and account only.
set -euo pipefail
driver=$1 folder=$2
export DBUS_SESSION_BUS_ADDRESS=disabled:

launch() { "$driver" --data-dir "$folder" "$@" /dev/stdin; }

echo '{"MoneyGems":"4321","note":"a \u0026quot; b"}' >"$folder/given.json"
launch --store "$folder/given.json" <<SCRIPT
login cat@example.com tuna
quit
SCRIPT

if reply=$(launch <<<"login cat@example.com salmon"); then exit 1; fi
[[ $reply == *"Wrong e-mail or password."* ]]

launch <<SCRIPT
login cat@example.com tuna
expect-key MoneyGems 4321
expect-key note a &quot; b
SCRIPT
