#!/bin/bash
# Without a keyring the password is typed at each launch, but the account window fills in the e-mail.
set -euo pipefail
driver=$1 folder=$2
export DBUS_SESSION_BUS_ADDRESS=disabled:

launch() { "$driver" --data-dir "$folder" /dev/stdin; }

launch <<SCRIPT >/dev/null
login cat@example.com tuna
quit
SCRIPT
jq -e '.email == "cat@example.com"' "$folder/preferences.json" >/dev/null

launch <<SCRIPT >/dev/null
until Start 30
expect header/id No User
tap start
wait 0.5
expect email cat@example.com
expect password Password
tap password
type tuna
tap Toggle_Link
tap log_in
until Main 1
SCRIPT
