"""The game's driver run as a child: each line it is sent is one command, answered by one line of JSON."""
import html
import json
import os
import pathlib
import re
import subprocess
import urllib.parse
import urllib.request


def _tcp_sockets(pid):
    """The fields of each line of the kernel's IPv4 TCP table that is a socket the process holds."""
    sockets = set()
    for link in pathlib.Path(f"/proc/{pid}/fd").iterdir():
        try:
            sockets.add(os.readlink(link).removeprefix("socket:[").removesuffix("]"))
        except OSError:
            pass  # Closed meanwhile.
    for line in pathlib.Path("/proc/net/tcp").read_text().splitlines()[1:]:
        fields = line.split()
        if fields[9] in sockets:
            yield fields


def listening_port(pid):
    """The loopback port that the process listens on, or None while it listens on none."""
    for fields in _tcp_sockets(pid):
        if fields[3] == "0A":
            return int(fields[1].split(":")[1], 16)
    return None


def holds_connection(pid, client):
    """Whether the process holds the other end of the connected socket `client`."""
    port = client.getsockname()[1]
    return any(int(fields[2].split(":")[1], 16) == port for fields in _tcp_sockets(pid))


class Game:
    def __init__(self, driver, folder, *options):
        self.process = subprocess.Popen([driver, "--data-dir", folder, *options], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.process.__exit__(*error)

    def play(self, *lines):
        """Sends each line in turn, asserts that each was carried out, and returns the last answer."""
        for line in lines:
            print(line, file=self.process.stdin, flush=True)
            answer = json.loads(self.process.stdout.readline())
            assert answer["ok"], f"{line}: {answer}"
        return answer

    def close(self):
        """Ends the game as the player would, and asserts that it ended well."""
        self.process.stdin.close()
        assert self.process.wait(30) == 0

    def buy_gems_on_the_web(self, confirmations=1):
        """Logs in to the shopper's game, buys the first gem pack on the local payment page, and confirms the
        payment that many times."""
        self.play("login a@b.cc secret1", "tap gems/add", "until ToggleCoin", "tap ToggleCoin",
                  "until ShopItem_1/buy", "tap ShopItem_1/buy", "wait 0.4", "tap adult", "tap method1")
        address = self.play("look")["opened"][-1]
        browser = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        page = browser.open(address).read().decode()
        fields = re.findall(r'<input type="hidden" name="(.*?)" value="(.*?)">', page)
        form = urllib.parse.urlencode([(name, html.unescape(value)) for name, value in fields]).encode()
        for _ in range(confirmations):
            browser.open(address.split("?")[0], form).read()
