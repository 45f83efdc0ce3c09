#!/bin/bash
# An accounts file that is not of the local backend's own kind is set aside, and the first title after that
# tells the player where the old accounts are kept; no later title does, in that game or the next.
set -euo pipefail
driver=$1 folder=$2
export DBUS_SESSION_BUS_ADDRESS=disabled:

launch() { "$driver" --data-dir "$folder" /dev/stdin; }
change() {
    python3 -c 'import sqlite3, sys; sqlite3.connect(sys.argv[1]).executescript(sys.argv[2]).connection.commit()' \
        "$folder/accounts.db" "$1"
}
# The notice's texts on the screen of the last look.
notice() { tail -n 1 | jq -r '[.texts[] | select(.path | contains("accounts_kept")) | .text] | join(" ")'; }

launch <<<"login cat@example.com tuna" >/dev/null
change "ALTER TABLE accounts ADD COLUMN nickname TEXT"
said=$(launch <<SCRIPT
until accounts_kept/panel/ok
look
tap accounts_kept/panel/ok
login cat@example.com salmon
tap top/menu
until entries/settings
tap entries/settings
until ways_out/log_out
tap ways_out/log_out
until log_out_now
tap log_out_now
until gate/start
look
SCRIPT
)
# The file's name stands on a line of its own, under its folder.
kept_as=$(sed -n 2p <<<"$said" | jq -r '.texts[] | select(.path | endswith("accounts_kept/panel/file/path")) | .text')
[[ $kept_as == "$folder/"$'\n'"accounts.db.damaged" ]]
seen=$(notice <<<"$said")
[[ -z $seen ]]
kept=$(python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT email FROM accounts").fetchall())' \
    "$folder/accounts.db.damaged")
[[ $kept == "[('cat@example.com',)]" ]]

seen=$(printf 'until gate/start\nlook\n' | launch | notice)
[[ -z $seen ]]
