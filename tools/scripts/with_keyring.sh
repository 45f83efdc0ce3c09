#!/bin/bash
# Runs a command with a private bus and a real, empty, unlocked keyring: with_keyring.sh COMMAND...
set -euo pipefail
if [[ -z ${PAWLIND_TEST_KEYRING:-} ]]; then
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    PAWLIND_TEST_KEYRING=1 HOME=$home XDG_DATA_HOME=$home XDG_RUNTIME_DIR=$home dbus-run-session -- "$0" "$@"
else
    # The daemon ends with the bus.
    printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    "$@"
fi
