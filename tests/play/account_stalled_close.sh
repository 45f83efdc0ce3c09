#!/bin/bash
# Closing the window takes a few seconds at most, whatever the account server does with the last save.
set -euo pipefail
driver=$1 folder=$2
export DBUS_SESSION_BUS_ADDRESS=disabled:

"$driver" --data-dir "$folder/local" <<<"login a@b.cc secret1" >/dev/null

python3 - "$driver" "$folder" <<'END'
import json, os, pathlib, re, signal, socket, subprocess, sys, threading, time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, "tests/play/support")
from game import listening_port

driver, folder = sys.argv[1], pathlib.Path(sys.argv[2])
window = pathlib.Path(driver).with_name("pawlind")
logins = threading.Event()


class Stalling(BaseHTTPRequestHandler):
    """Lets the login through, then takes every save and never answers."""

    def answer(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.path.endswith("/putconfig"):
            time.sleep(3600)
        logins.set()
        self.send_response(200)
        self.end_headers()
        self.wfile.write(json.dumps({"code": 200, "userid": 7, "token": "t", "config": "{}"}).encode())

    do_GET = do_POST = answer

    def log_message(self, *_):
        pass


def trickle(port):
    """A client that sends its request a byte at a time, keeping a thread of the server busy."""
    with socket.create_connection(("127.0.0.1", port)) as connection:
        connection.sendall(b"POST /api/putconfig HTTP/1.1\r\nHost: x\r\n")
        while True:
            connection.sendall(b"X")
            time.sleep(0.5)


def close_after(name, data, options, ready):
    remembered = {"userID": "1", "userToken": "old", "email": "a@b.cc", "passwd": "secret1"}
    data.mkdir(exist_ok=True)
    (data / "preferences.json").write_text(json.dumps(remembered))
    game = subprocess.Popen([window, "--data-dir", data, *options], env=dict(os.environ, SDL_VIDEODRIVER="offscreen"),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        ready(game)
        game.send_signal(signal.SIGTERM)
        start = time.monotonic()
        game.wait(20)
    except subprocess.TimeoutExpired:
        pass
    finally:
        game.kill()
    seconds = time.monotonic() - start
    print(f"{name}: closed in {seconds:.1f} s")
    # The last save is given three seconds; the rest is the ordinary teardown.
    assert seconds < 5, name


stalling = ThreadingHTTPServer(("127.0.0.1", 0), Stalling)
stalling.daemon_threads = True
threading.Thread(target=stalling.serve_forever, daemon=True).start()


def after_login(game):
    assert logins.wait(20)
    time.sleep(1)


def behind_slow_clients(game):
    deadline = time.monotonic() + 20
    while not (port := listening_port(game.pid)) and time.monotonic() < deadline:
        time.sleep(0.05)
    time.sleep(1)
    for _ in range(12):
        threading.Thread(target=trickle, args=(port,), daemon=True).start()
    time.sleep(0.5)


close_after("a backend that never answers a save", folder / "remote",
            ["--backend", f"http://127.0.0.1:{stalling.server_port}/"], after_login)
close_after("the local backend behind slow clients", folder / "local", [], behind_slow_clients)
END
