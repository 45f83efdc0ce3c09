#!/bin/bash
# A backend that is down, slow, refusing or talking rubbish never hangs the game or damages a save.
set -euo pipefail
driver=$1 folder=$2
export DBUS_SESSION_BUS_ADDRESS=disabled:

python3 tests/play/support/stub_backend.py "$folder" &
stub=$!
trap 'kill $stub' EXIT
until [[ -s $folder/port ]]; do kill -0 $stub; sleep 0.05; done

# launch NAME MODE: plays the commands on standard input, and stops at the first that fails.
launch() {
    local url="http://127.0.0.1:$(<"$folder/port")/$2/"
    [[ $2 != down ]] || url=http://127.0.0.1:1/
    timeout 90 "$driver" --data-dir "$folder/$1" --backend "$url" /dev/stdin 2>>"$folder/log"
}

typed_login() {
    local reply
    reply=$(launch "typed-$1" "$1" <<<"login cat@example.com hunter2" || true)
    [[ $reply == *"Main was not reached: $2"* ]] || { echo "$1: $reply"; return 1; }
}

remembered_login() {
    mkdir "$folder/remembered-$1"
    echo '{"userID":"7","userToken":"old","email":"cat@example.com","passwd":"hunter2"}' \
        >"$folder/remembered-$1/preferences.json"
    launch "remembered-$1" "$1" <<SCRIPT
until Start 30
expect header/id No User
tap start
until account_window
quit
SCRIPT
    [[ ! -e $folder/uploads.$1 ]]
}

fails_while_playing() {
    launch "playing-$1" "$1-later" <<SCRIPT
login cat@example.com hunter2
away 1
until tips/panel/tip 1
expect tips/panel/tip Your game could not be saved just now.
wait 1
expect-key kept yes
quit
SCRIPT
    jq -se 'length > 0 and all(.kept == "yes")' "$folder/uploads.$1-later"
    jq -e '.kept == "yes"' "$folder/playing-$1/Cat_PlayerPrefs.json"
}

# The slow cases take true seconds, so all run side by side.
cases=()
start() { "$@" & cases+=($!); }
for mode in down slow rubbish; do start typed_login $mode "Could not reach the account server."; done
start typed_login refusing "Not today."
start typed_login damaged "Your saved game could not be read."
for mode in down slow rubbish refusing damaged; do start remembered_login $mode; done
for mode in slow rubbish refusing; do start fails_while_playing $mode; done
for case in "${cases[@]}"; do wait "$case" || { tail -n 40 "$folder/log"; exit 1; }; done

if grep -r 'hunter2' "$folder" || grep 'stub-token' "$folder/log"; then exit 1; fi
