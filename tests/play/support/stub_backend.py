#!/usr/bin/env python3
"""A misbehaving backend: stub_backend.py FOLDER [PEM]

It writes its port to FOLDER/port, and each upload to FOLDER/uploads.MODE. The first step of a request's
path is the mode. A mode ending in "-later" lets the login through and misbehaves from then on.
With PEM, a key and its certificate, it speaks https.
"""
import json
import pathlib
import ssl
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs

FOLDER = pathlib.Path(sys.argv[1])


def login(saved_game):
    return json.dumps({"code": 200, "userid": 7, "token": "stub-token", "config": saved_game})


GOOD_LOGIN = login('{"kept":"yes"}')
BODIES = {
    "slow": GOOD_LOGIN,
    "refusing": '{"code":403,"msg":"Not today."}',
    "rubbish": '<html>"token":"stub-token"\x00[[[{',
    "damaged": login('{"kept":"ye'),
}


class Handler(BaseHTTPRequestHandler):
    def answer(self):
        mode = self.path.split("/")[1]
        form = parse_qs(self.rfile.read(int(self.headers.get("Content-Length", 0))).decode())
        if self.path.endswith("/putconfig"):
            with open(FOLDER / f"uploads.{mode}", "a") as uploads:
                print(form.get("config", [""])[0], file=uploads)

        if mode.endswith("-later") and self.path.endswith(("/login", "/getconfig")):
            body = GOOD_LOGIN
        else:
            fault = mode.removesuffix("-later")
            # The driver awaits a reply for as long as the game's client waits for one that has hung.
            time.sleep(20 if fault == "slow" else 0)
            body = BODIES[fault]
        try:
            self.send_response(200)
            self.end_headers()
            self.wfile.write(body.encode())
        except ConnectionError:
            pass  # The game has stopped waiting.

    do_GET = do_POST = answer

    def log_message(self, *_):
        pass


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.socket.listen(64)
if len(sys.argv) > 2:
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(sys.argv[2])
    server.socket = tls.wrap_socket(server.socket, server_side=True)
(FOLDER / "port").write_text(str(server.server_port))
server.serve_forever()
