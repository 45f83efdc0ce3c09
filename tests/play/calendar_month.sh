#!/bin/bash
# Thirty-one days of the login calendar: a whole cycle, and the first day of the next.
set -euo pipefail
driver=$1 folder=$2

claim() { printf 'until days/day%s\nwait 0.4\ntap days/day%s\nwait 0.1\ntap congrat/dismiss\n' "$1" "$1"; }
close() { printf 'tap calendar/panel/close\nwait 0.5\n'; }
open() { printf 'tap menu\nwait 0.4\ntap entries/daily\nwait 0.4\n'; }

{
    echo "login cat@example.com secret1"
    echo "wait 1"
    open
    for day in $(seq 30); do
        claim "$day"
        echo "expect-key total-day-reward $day"
        close
        [ "$day" = 30 ] || echo "away 86400"
    done

    # The next cycle waits for the next day.
    open
    echo "tap days/day1"
    echo "expect-key total-day-reward 30"
    close
    echo "away 86400"
    claim 1
    echo "expect-key total-day-reward 1"
    echo "expect-key daily-boost-1 6"
    echo "expect-key MoneyCoins 2600015000"
} >"$folder/month.play"

# With the battle row empty, all soul comes from the calendar.
empty_row=$(printf '"BeastBattleIndex%s": "-99", ' 0 1 2 3 4 5)
sed "s/{/{$empty_row/" tests/play/saves/past_tutorials.json >"$folder/save.json"
"$driver" --data-dir "$folder" --store "$folder/save.json" "$folder/month.play"
