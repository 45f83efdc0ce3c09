#!/bin/bash
# With a real keyring the next launch logs in by itself, and stops doing so after a log-out.
set -euo pipefail
driver=$1 folder=$2
[[ -n ${PAWLIND_TEST_KEYRING:-} ]] || exec tools/scripts/with_keyring.sh bash "$0" "$@"

launch() { "$driver" --data-dir "$folder" /dev/stdin; }

launch <<SCRIPT
login cat@example.com hunter2
wait 20
quit
SCRIPT
if grep -r hunter2 "$folder"; then exit 1; fi
saved=$(jq -S . "$folder/Cat_PlayerPrefs.json")

restored=$(launch <<SCRIPT | jq -S '.store // empty'
until Start 30
expect header/id ID:cat@example.com
store
tap start
until Main 1
quit
SCRIPT
)
diff <(echo "$saved") <(echo "$restored")

launch <<SCRIPT
until Start 30
tap head
wait 0.5
tap log_out_now
until start
quit
SCRIPT
launch <<SCRIPT
until Start 30
expect header/id No User
SCRIPT
