# Shared by the tile puzzle's stories. The caller has set `driver` and `folder`.
export DBUS_SESSION_BUS_ADDRESS=disabled:
saved=$folder/_SAVE/TileContinue/1.json

# Plays standard input from the level list, which it reaches through the carousel.
play_tiles() {
    {
        cat <<SCRIPT
login cat@example.com tuna
wait 1
tap hud/battle
wait 0.6
tap modes/next
wait 0.8
tap enter
until TileMonster
wait 0.3
SCRIPT
        cat
    } | "$driver" --data-dir "$folder" --store tests/play/saves/tile_puzzle.json /dev/stdin
}

# Leaves level 1 in progress: SECONDS on the clock and the given TYPES in a row, as "pile/0/0", "pile/0/1"...
leave_level() {
    local seconds=$1 tiles='' id=0
    shift
    for type; do
        tiles+="${tiles:+,}{\"id\":$id,\"type\":$type,\"layer\":0,\"x\":$((id * 100 - 400)),\"y\":0}"
        id=$((id + 1))
    done
    mkdir -p "$(dirname "$saved")"
    cat >"$saved" <<JSON
{"remainTime":$seconds,"complete":1,"rewarded":false,"listAllTile":[$tiles],"listTrash":[],"tileMoves":[],
 "items":[{"type":25,"isDone":false}]}
JSON
}

continue_level() { printf 'tap level1/play\nwait 0.5\ntap continue\nwait 0.6\n'; }
pick() { printf 'tap pile/0/%s\nwait 0.5\n' "$@"; }
# From a completed level's panel to the puzzle that its piece fills, and a tap on it.
open_full_puzzle() { printf 'tap next\nwait 2\nexpect pieces 9/9\ntap puzzle\n'; }
pause_and_quit() { printf 'tap pause\nwait 0.5\ntap quit\nwait 0.5\n'; }
