#!/bin/bash
# Closing the window waits a few seconds at most, whatever the account server does with the last save: the
# game is gone before what it would otherwise wait for lets go of it.
set -euo pipefail
driver=$1 folder=$2
export DBUS_SESSION_BUS_ADDRESS=disabled:

"$driver" --data-dir "$folder/local" <<<"login a@b.cc secret1" >/dev/null

python3 - "$driver" "$folder" <<'END'
import json, os, pathlib, re, signal, socket, subprocess, sys, threading, time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, "tests/play/support")
from game import holds_connection, listening_port

driver, folder = sys.argv[1], pathlib.Path(sys.argv[2])
window = pathlib.Path(driver).with_name("pawlind")
# How long a save may take before the game gives it up, and how long the local server lets an upload that
# keeps its pace go on: what a game that waited for either would be held for.
HELD_AT_MOST = 10
saves = []


class Stalling(BaseHTTPRequestHandler):
    """Lets the login through, then takes every save and never answers."""

    def answer(self):
        if self.path.endswith("/putconfig"):
            saves.append(time.monotonic())
            time.sleep(3600)
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.send_response(200)
        self.end_headers()
        self.wfile.write(json.dumps({"code": 200, "userid": 7, "token": "t", "config": "{}"}).encode())

    do_GET = do_POST = answer

    def log_message(self, *_):
        pass


def keep_pace(port):
    """A connection that sends a long upload at a steady pace, which the server lets run over its deadline;
    it is given on once its request has begun."""
    connection = socket.create_connection(("127.0.0.1", port))
    head = f"POST /api/putconfig HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nContent-Length: 20000000\r\n\r\n"
    connection.sendall(head.encode())

    def send():
        try:
            while True:
                connection.sendall(b"x" * (64 << 10))
                time.sleep(0.05)
        except OSError:
            pass  # The game has closed.

    threading.Thread(target=send, daemon=True).start()
    return connection


def close_after(name, data, options, ready):
    """Closes the game once `ready` returns, which gives the moment from which a fault could hold it."""
    remembered = {"userID": "1", "userToken": "old", "email": "a@b.cc", "passwd": "secret1"}
    data.mkdir(exist_ok=True)
    (data / "preferences.json").write_text(json.dumps(remembered))
    game = subprocess.Popen([window, "--data-dir", data, *options], env=dict(os.environ, SDL_VIDEODRIVER="offscreen"),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        held_from = ready(game)
        game.send_signal(signal.SIGTERM)
        start = time.monotonic()
        game.wait(30)
    except subprocess.TimeoutExpired:
        pass
    finally:
        game.kill()
    ended = time.monotonic()
    print(f"{name}: closed in {ended - start:.1f} s, {ended - held_from:.1f} s after it could be held")
    # However slow a busy machine makes the rest of closing, a game that waited would still be open.
    assert ended < held_from + HELD_AT_MOST, name


stalling = ThreadingHTTPServer(("127.0.0.1", 0), Stalling)
stalling.daemon_threads = True
threading.Thread(target=stalling.serve_forever, daemon=True).start()


def logged_in(data):
    """Once the game has taken the stalling backend's login, it keeps that backend's token. The save that is
    left unanswered is the last, taken on closing."""
    deadline = time.monotonic() + 20
    while json.loads((data / "preferences.json").read_text()).get("userToken") != "t":
        assert time.monotonic() < deadline, "the game did not log in"
        time.sleep(0.05)
    return time.monotonic()


def behind_steady_uploads(game):
    deadline = time.monotonic() + 20
    while not (port := listening_port(game.pid)) and time.monotonic() < deadline:
        time.sleep(0.05)
    time.sleep(1)
    began = time.monotonic()
    # As many as the server lets run over, each taken by the server before it is told to stop.
    uploads = [keep_pace(port) for _ in range(2)]
    while not all(holds_connection(game.pid, each) for each in uploads):
        assert time.monotonic() < deadline, "the local backend took no upload"
        time.sleep(0.05)
    return began


close_after("a backend that never answers a save", folder / "remote",
            ["--backend", f"http://127.0.0.1:{stalling.server_port}/"],
            lambda game: logged_in(folder / "remote"))
assert saves, "the game sent no save on closing"
close_after("the local backend behind steady uploads", folder / "local", [], behind_steady_uploads)
END
