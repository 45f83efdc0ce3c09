#!/bin/bash
# Whatever stops the game from starting gives one clear line and a failing status, and changes nothing.
source "$(dirname "$0")/common.sh"

snapshot() { find "$work/data" -type f -exec cksum {} + 2>/dev/null | sort || true; }

# refuses WORDS COMMAND...
refuses() {
    local status=0 before
    before=$(snapshot)
    timeout 20 "${@:2}" >"$work/said" 2>&1 || status=$?
    [[ $status == [12] && $(wc -l <"$work/said") == 1 ]] && grep -q "^pawlind\(-drive\)\?: .*$1" "$work/said" ||
        fail "${*:2} ended with status $status and said: $(<"$work/said")"
    [[ $(snapshot) == "$before" ]] || fail "${*:2} changed the data folder"
}

play=("$game" --data-dir "$work/data")
refuses --fly "${play[@]}" --fly
refuses --size "${play[@]}" --size 0x960
refuses https env PAWLIND_BACKEND=http://example.org/ "${play[@]}"
refuses "feedback server.*https" env PAWLIND_FEEDBACK=http://example.org:82/ "${play[@]}"
refuses "no display" env -u DISPLAY XDG_RUNTIME_DIR= "${play[@]}"
refuses OpenGL env SDL_OPENGL_LIBRARY=/nowhere "${play[@]}"
refuses "cannot write" "$game" --data-dir /proc
# An empty folder name is not taken for the option left out, in the game or in the driver.
refuses "data-dir.*empty" env XDG_DATA_HOME="$work/home" "$game" --data-dir ""
refuses "data-dir.*empty" "$build/pawlind-drive" --data-dir "" /dev/null
[[ ! -e $work/data && ! -e $work/home ]] || fail "a refused launch made a data folder"

launch
kill -STOP "$pid"
refuses "another copy" "${play[@]}"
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
