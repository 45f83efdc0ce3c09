#!/bin/bash
# Gems are bought on the local payment page, which is confirmed twice, and arrive once.
set -euo pipefail
driver=$1 folder=$2

python3 - "$driver" "$folder" <<'END'
import html, re, sys, urllib.parse, urllib.request

sys.path.insert(0, "tests/play/support")
from game import Game

browser = urllib.request.build_opener(urllib.request.ProxyHandler({}))

with Game(*sys.argv[1:], "--store", "tests/play/saves/shopper.json") as game:
    play = game.play
    play("login a@b.cc secret1", "tap gems/add", "until ToggleCoin", "tap ToggleCoin", "until ShopItem_1/buy",
         "tap ShopItem_1/buy", "wait 0.4", "tap adult", "tap method1")
    address = play("look")["opened"][-1]
    page = browser.open(address).read().decode()
    fields = re.findall(r'<input type="hidden" name="(.*?)" value="(.*?)">', page)
    form = urllib.parse.urlencode([(name, html.unescape(value)) for name, value in fields]).encode()
    for _ in range(2):
        browser.open(address.split("?")[0], form).read()

    play("expect-key MoneyGems 300", "tap window/panel/close", "wait 1", "expect-key MoneyGems 850",
         "expect gem_shop/header/gems 850", "tap gem_shop/header/back", "tap shop", "wait 1",
         "expect-key MoneyGems 850", "quit")
END
