#!/bin/bash
# Another user of the computer attacks the game's own account server, and the game plays on: an accounts
# file of another kind is set aside, slow connections do not keep the game from logging in, a token taken
# before that login no longer works, and feedback is kept only as the game's form sends it.
set -euo pipefail
driver=$1 folder=$2

python3 - "$driver" "$folder" <<'END'
import json, os, socket, sqlite3, sys, threading, time, urllib.error, urllib.parse, urllib.request

sys.path.insert(0, "tests/play/support")
from game import Game, listening_port

driver, folder = sys.argv[1:]
foreign = sqlite3.connect(os.path.join(folder, "accounts.db"))
foreign.execute("CREATE TABLE accounts (id INTEGER PRIMARY KEY, mail TEXT)")
foreign.commit()
foreign.close()


def post(path, fields, headers={}):
    request = urllib.request.Request(f"{server}/{path}", urllib.parse.urlencode(fields).encode(), headers)
    try:
        return json.loads(browser.open(request, timeout=5).read())
    except urllib.error.HTTPError as refusal:
        return json.loads(refusal.read())


def dribble(stop):
    """One slow connection after another, each sending a byte every half second."""
    while not stop.is_set():
        with socket.create_connection(("127.0.0.1", port)) as slow:
            try:
                for byte in b"POST /api/login HTTP/1.1\r\nContent-Length: 9999\r\n\r\n":
                    slow.send(bytes([byte]))
                    if stop.wait(0.5):
                        return
            except OSError:
                pass


browser = urllib.request.build_opener(urllib.request.ProxyHandler({}))
with Game(driver, folder) as game:
    play = game.play
    play("look")
    port = listening_port(game.process.pid)
    server = f"http://127.0.0.1:{port}/"
    taken = post("/api/register", {"email": "a@b.cc", "passwd": "secret1"})
    assert taken["code"] == 200, taken

    stop = threading.Event()
    slow = [threading.Thread(target=dribble, args=(stop,)) for _ in range(16)]
    for each in slow:
        each.start()
    time.sleep(1)
    # A pause saves the game to the server, and waits until it is there.
    play("login a@b.cc secret1", "away 60")
    stop.set()
    for each in slow:
        each.join()

    overwrite = {"userid": taken["userid"], "token": taken["token"], "config": '{"MoneyGems":"999"}'}
    assert post("/api/putconfig", overwrite)["code"] == 401

    kept = [post("/rate_app", {"comment": "é" * 500})["code"] for _ in range(60)]
    assert kept == [200] * 50 + [429] * 10, kept
    assert post("/rate_app", {"comment": "é" * 501})["code"] == 413
    assert post("/rate_app", {"comment": "Hi"}, {"Origin": "http://example.com"})["code"] == 403
    saved = json.loads(post("/api/login", {"email": "a@b.cc", "passwd": "secret1"})["config"])
    assert saved.get("MoneyGems") == "5" and "check-point-offline" in saved, saved
    play("quit")

assert os.path.exists(os.path.join(folder, "accounts.db.damaged"))
END
