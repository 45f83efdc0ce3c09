#!/bin/bash
# The installed game in a real window: a player signs up with the mouse and the keyboard, hides the
# window, comes back and closes it.
source "$(dirname "$0")/common.sh"

# The driver tells where the controls are, so the layout may change.
printf '%s\n' 'until Start 8' 'wait 1' look 'tap gate/start' 'wait 1' look |
    "$build/pawlind-drive" >"$work/controls" 2>"$work/log"

# The canvas is shown 180 pixels from the left of the widened window.
left=180

launch --size 540x960
xdotool windowfocus "$window" windowmove "$window" 0 0 windowsize "$window" 900 960
sleep 12 # The loading screen.
click gate/start
click to_sign_up
click Toggle_Link
click bg/email
xdotool type 'tabby@example.orgg'
xdotool key BackSpace Tab
xdotool type 'whiskers99'
xdotool key Return
await "the new account" grep -q '"tabby@example.org"' "$work/data/preferences.json"
! grep -rq whiskers99 "$work/data" "$work/log" || fail "the password was written down"

xdotool windowunmap --sync "$window"
await "the hidden game to rest" rests 1 2
xdotool windowmap --sync "$window"
await "the restored picture" shows_a_picture
close
