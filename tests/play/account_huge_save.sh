#!/bin/bash
# A saved game of a great many keys is restored at once and saved again, and one too large to read is refused,
# not played over.
set -euo pipefail
driver=$1 folder=$2
export DBUS_SESSION_BUS_ADDRESS=disabled:

# padded KEYS: the shopper's game, padded out to that many keys.
padded() {
    jq -c --argjson keys "$1" '. + ([range($keys - length)] | map({key: "pad\(.)", value: "x\(.)"}) | from_entries)' \
        tests/play/saves/shopper.json >"$folder/padded.json"
}

# How long a restore takes for its keys is the store's own test.
padded 150000
"$driver" --data-dir "$folder/large" --store "$folder/padded.json" /dev/stdin <<SCRIPT >/dev/null
login a@b.cc secret1
expect-key MoneyGems 300
expect-key pad149000 x149000
quit
SCRIPT

# One whose upload, as a form, is over 8,000,000 bytes goes up and comes back. A new name is chosen at the
# first launch, from the seed, and the next launch's seed would choose another. The driver takes its
# commands from standard input, as a terminal would give them, and must get them all.
padded 245000
"$driver" --data-dir "$folder/upload" --store "$folder/padded.json" /dev/stdin <<SCRIPT >"$folder/replies"
login a@b.cc secret1
expect-key pad244000 x244000
quit
SCRIPT
[[ $(grep -c '"ok":true' "$folder/replies") == 3 ]]
name=$(jq -r .key_player_name "$folder/upload/Cat_PlayerPrefs.json")
"$driver" --data-dir "$folder/upload" --seed 2 /dev/stdin <<SCRIPT >/dev/null
login a@b.cc secret1
expect-key key_player_name $name
expect-key pad244000 x244000
quit
SCRIPT

padded 400000
reply=$("$driver" --data-dir "$folder/absurd" --store "$folder/padded.json" <<<"login a@b.cc secret1" 2>"$folder/log" || true)
[[ $reply == *"Main was not reached: Your saved game could not be read."* ]] || { echo "$reply"; exit 1; }
grep -Eq "saved game: 8\.[0-9] MB is more than the 8 MB that can be read" "$folder/log"
[[ ! -e $folder/absurd/Cat_PlayerPrefs.json ]]
