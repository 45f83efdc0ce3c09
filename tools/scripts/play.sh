#!/bin/bash
# Runs one story of tests/play/ in a fresh folder: play.sh DRIVER STORY
# A .play file is one launch of the driver; a line "# options: --store tests/play/saves/rich.json" in it
# adds to the command line. A .sh file is given the driver and the folder.
set -euo pipefail
driver=$1 story=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

case $story in
    *.play) "$driver" --data-dir "$folder" $(sed -n 's/^# options: //p' "$story") "$story" ;;
    *) bash "$story" "$driver" "$folder" ;;
esac
