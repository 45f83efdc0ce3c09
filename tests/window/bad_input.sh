#!/bin/bash
# Whatever stops the game from starting gives one clear line and a failing status, and changes nothing.
source "$(dirname "$0")/common.sh"

snapshot() { find "$work/data" -type f -exec cksum {} + 2>/dev/null | sort || true; }

# A game that cannot start says why in a box too, for a player who started it from the desktop's menu. Where the
# screen has fonts the window system draws a box of its own; elsewhere the library asks zenity, which is stood
# in for here so that its words can be read. A box of either kind is found by its title and closed as a player
# would. The window system's box types its WM_NAME by the locale's character set, which xdotool cannot decode,
# so the title is read by xwininfo, which takes _NET_WM_NAME first.
mkdir "$work/bin"
cat >"$work/bin/zenity" <<'ZENITY'
#!/bin/sh
[ -n "$DISPLAY" ] || exit 1
printf '%s\n' "$*" >>"$BOXES"
ZENITY
chmod +x "$work/bin/zenity"
export PATH=$work/bin:$PATH BOXES=$work/boxes

boxes_on_screen() {
    xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Pawlind cannot start": .*/\1/p'
}

close_boxes() {
    while kill -0 "$1" 2>/dev/null; do
        for box in $(boxes_on_screen); do
            xdotool key --window "$box" Return 2>/dev/null && echo closed >>"$BOXES"
        done
        sleep 0.2
    done
}

# refuses WORDS COMMAND...
refuses() {
    local status=0 before running
    before=$(snapshot)
    : >"$BOXES"
    timeout 20 "${@:2}" >"$work/said" 2>&1 &
    running=$!
    close_boxes "$running"
    wait "$running" || status=$?
    [[ $status == [12] && $(wc -l <"$work/said") == 1 ]] && grep -q "^pawlind\(-drive\)\?: .*$1" "$work/said" ||
        fail "${*:2} ended with status $status and said: $(<"$work/said")"
    [[ $(snapshot) == "$before" ]] || fail "${*:2} changed the data folder"
    [[ $status == 1 || ! -s $BOXES ]] || fail "${*:2} showed a box for a wrong option"
}

# boxed WORDS: the last refusal was shown in a box as well.
boxed() {
    grep -qi "title Pawlind cannot start --text .*$1" "$BOXES" || grep -qx closed "$BOXES" ||
        fail "no box said $1: $(<"$BOXES")"
}

play=("$game" --data-dir "$work/data")
refuses --fly "${play[@]}" --fly
refuses --size "${play[@]}" --size 0x960
refuses https env PAWLIND_BACKEND=http://example.org/ "${play[@]}"
refuses "feedback server.*https" env PAWLIND_FEEDBACK=http://example.org:82/ "${play[@]}"
refuses "no display" env -u DISPLAY XDG_RUNTIME_DIR= "${play[@]}"
refuses OpenGL env SDL_OPENGL_LIBRARY=/nowhere "${play[@]}"
refuses "cannot write" "$game" --data-dir /proc
boxed "cannot write to the data folder /proc"
# An empty folder name is not taken for the option left out, in the game or in the driver.
refuses "data-dir.*empty" env XDG_DATA_HOME="$work/home" "$game" --data-dir ""
refuses "data-dir.*empty" "$build/pawlind-drive" --data-dir "" /dev/null
[[ ! -e $work/data && ! -e $work/home ]] || fail "a refused launch made a data folder"

launch
kill -STOP "$pid"
refuses "another copy" "${play[@]}"
boxed "another copy of the game is using the data folder"
kill -CONT "$pid"
close

# Each fault here is found earlier than the one before, and so hides it.
assets=$work/prefix/share/pawlind/assets
sed -i 's/"battle_theme"/"silence"/' "$assets/config/battle/sounds.json"
refuses 'battle/sounds.json.*clip' "${play[@]}"
sed -i 's/"crumb_snatcher"/"nobody"/' "$assets/config/monsters.json"
refuses 'monsters.json.*nobody' "${play[@]}"
rm "$assets/../built/sound/main_theme.ogg"
refuses main_theme.ogg "${play[@]}"
truncate -s 40 "$assets/config/boosts.json"
refuses boosts.json "${play[@]}"
truncate -s 40 "$assets/art/scenes/app_icon.svg"
refuses app_icon.svg "${play[@]}"
