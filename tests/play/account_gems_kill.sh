#!/bin/bash
# Gems bought on the web arrive exactly once, however the game is ended while the login hands them over.
set -euo pipefail
driver=$1 folder=$2
export DBUS_SESSION_BUS_ADDRESS=disabled:

python3 - "$driver" "$folder" <<'END'
import json, os, pathlib, random, sqlite3, subprocess, sys, time

sys.path.insert(0, "tests/play/support")
from game import Game

driver, folder = sys.argv[1], sys.argv[2]
dice = random.Random(13)


# The shopper has 300 gems, and buys 550 that the game is not yet told of.
shop = Game(driver, folder, "--store", "tests/play/saves/shopper.json")
shop.buy_gems_on_the_web()
shop.play("quit")
shop.close()

# The window's game logs in by itself with the remembered account, and is killed at random after the backend
# has noted the login: first always before the game has saved the gems, then before or after.
account = json.load(open(f"{folder}/preferences.json"))["userID"]
accounts = sqlite3.connect(f"{folder}/accounts.db", isolation_level=None)
# A login ends the account's older tokens, so the one it made is told by its hash, not by a count.
logins = lambda: accounts.execute("SELECT group_concat(hash) FROM tokens").fetchone()[0]
window = pathlib.Path(driver).with_name("pawlind")
for trial in range(10):
    remembered = {"userID": account, "userToken": "old", "email": "a@b.cc", "passwd": "secret1"}
    pathlib.Path(folder, "preferences.json").write_text(json.dumps(remembered))
    before = logins()
    game = subprocess.Popen([window, "--data-dir", folder], env=dict(os.environ, SDL_VIDEODRIVER="offscreen"),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 30
    while logins() == before and time.monotonic() < deadline:
        time.sleep(0.001)
    time.sleep(dice.uniform(0, 0.4 if trial < 4 else 1.2))
    game.kill()
    game.wait()

for _ in range(2):
    game = Game(driver, folder)
    game.play("login a@b.cc secret1", "expect-key MoneyGems 850", "quit")
    game.close()
END
