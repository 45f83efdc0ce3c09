#!/bin/bash
# The installed game in a real window, with a real mouse and keyboard.
source "$(dirname "$0")/common.sh"

processor_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }

rests() {
    local before
    before=$(processor_ticks)
    sleep 1
    (($(processor_ticks) - before <= 2))
}

launch --size 540x960
xdotool windowfocus "$window" windowsize "$window" 900 700
xdotool mousemove --window "$window" 450 350 mousedown 1 mousemove_relative 0 60 mouseup 1 click 4
xdotool key a Tab BackSpace ctrl+v Return

xdotool windowunmap --sync "$window"
await "the hidden game to rest" rests
xdotool windowmap --sync "$window"
await "the restored picture" shows_a_picture
close
