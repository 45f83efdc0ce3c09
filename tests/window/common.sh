# Sourced by the window tests, whose argument is the build folder. It installs the game into a temporary
# folder, starts a screen with no window manager, and clears both away at the end.
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
game=$work/prefix/bin/pawlind
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ ! -e $work/log ]] || cat "$work/log" >&2
    exit 1
}

# Waits up to a minute for a command to succeed: await DESCRIPTION COMMAND...
await() {
    local deadline=$((SECONDS + 60))
    until "${@:2}" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "gave up waiting for $1"
        sleep 0.1
    done
}

# Whether the screen shows more than a few flat colours.
shows_a_picture() {
    python3 -c 'import sys; sys.exit(len(set(memoryview(sys.stdin.buffer.read()[4096:]).cast("I"))) < 200)' \
        <"$work/Xvfb_screen0"
}

# Starts the game on $work/data, and sets $pid and $window.
launch() {
    "$game" --data-dir "$work/data" "$@" 2>"$work/log" &
    pid=$!
    await "the first picture" shows_a_picture
    window=$(xdotool search --onlyvisible --name '^Pawlind$')
}

# Clicks a control by the end of its path, where the driver's looks in $work/controls found it; the canvas
# is shown at half size, $left pixels from the window's left. Then waits a second, or $2.
left=0
click() {
    local place
    place=$(jq -rs --arg name "$1" --argjson left "$left" '[.[].controls[]? | select(.path | endswith($name))][0]
        | "\($left + .x / 2 | floor) \(.y / 2 | floor)"' "$work/controls") || fail "there is no $1"
    xdotool mousemove --window "$window" $place click 1 sleep "${2:-1}"
}

# Whether the game takes at most TICKS hundredths of a second of processor time in SECONDS: rests SECONDS TICKS
rests() {
    local before
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep "$1"
    (($(awk '{print $14 + $15}' "/proc/$pid/stat") - before <= $2))
}

# With no window manager there is no close button; this signal arrives as the same event.
close() {
    kill -TERM "$pid"
    wait "$pid" || fail "the game ended with status $?"
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
cd /
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -fbdir "$work" 3>"$work/display" 2>/dev/null &
await "the screen" test -s "$work/display"
export DISPLAY=:$(<"$work/display") DBUS_SESSION_BUS_ADDRESS=disabled: SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY SDL_VIDEODRIVER PAWLIND_BACKEND
