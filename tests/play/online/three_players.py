#!/usr/bin/env python3
"""Three copies of the game and a relay on loopback, each copy played through zarvo-play in real time.

three_players.py PLAYER RELAY WORK_DIR [--lossy]

Each copy buys its own car and paints it and fits its wheels in the garage first. The first copy opens a room, the
second joins it from the list, the third filters the list by location first. Each must then see the others' cars,
each car with its own model (and in the pictures its paint and wheels), and a car driven on one copy must move on the
others. The copy that opened the room
(the session's master) is killed: the other two go on without it, and a copy that joins late sees both. With
--lossy each copy reaches the relay through its own proxy that delays every datagram by 100 ms and drops 5 % of them,
and nobody may be dropped from the room meanwhile.
"""
import heapq
import random
import json
import os
import socket
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import loopback_http  # noqa: E402
from online_play import Game, controls, free_port, open_browser, print_logs, start_game  # noqa: E402


def serve_balance(content):
    """A remote configuration on loopback that starts every new player with enough credits to buy a few cars."""
    with open(os.path.join(content, "TempGameBalanceSettings.json")) as f:
        balance = json.load(f)
    balance["firstStartWalletAmount"] = 400000
    body = json.dumps({"temp-game-balance-settings": balance}).encode()

    return loopback_http.serve(lambda path: body)


# Each player's own car: which one, its body and rim paints and its wheel model on both axles.
LOOKS = {
    "alpha": ("Pipit", "Red", "White", "wheel-mesh"),
    "bravo": ("Kestrel", "Blue", "Yellow", "wheel-deep-dish"),
    "charlie": ("Tessera", "Green", "Black", "wheel-turbine"),
}
CAR_IDS = {"Pipit": "Cars/pipit", "Kestrel": "Cars/kestrel", "Tessera": "Cars/tessera"}


def dress(game):
    """Buys the player's car in the garage, drives it and paints it and fits its wheels."""
    car, body, rims, wheel = LOOKS[game.name]
    game.send("tap cars")
    game.send(f"until {car} 10")
    game.send(f"tap {car}")
    if car != "Pipit":
        game.send("until buy 10")
        game.send("tap buy")
        game.send("until select 10")
        game.send("tap select")
    game.send("until selected 10")
    game.send("tap back")
    game.send("until paint 10")
    game.send("tap paint")
    game.send(f"until paint-{body} 10")
    game.send(f"tap paint-{body}")
    game.send("tap paint-rims")
    game.send(f"tap paint-{rims}")
    game.send("tap back")
    game.send("until wheels 10")
    game.send("tap wheels")
    game.send(f"until {wheel} 10")
    for axle in ("axle-front", "axle-rear"):
        game.send(f"tap {axle}")
        game.send(f"tap {wheel}")
    game.send("tap back")
    game.send("until online 10")
    state = game.dump()
    assert [c["id"] for c in state["cars"]] == [CAR_IDS[car]], f"{game.name} shows {state['cars']} in the garage"


def in_room(cars_seen):
    return lambda s: s["scene"] == "Harbour" and len(s["cars"]) >= cars_seen


def remote_cars(state):
    return [c for c in state["cars"] if not c["driven"]]


def drive(game, seconds, pedal="Up"):
    """Holds a pedal for a while: Up drives forward, Down brakes and then reverses."""
    game.send(f"key down {pedal}")
    game.send(f"wait {seconds}")
    game.send(f"key up {pedal}")


def moved(before, after):
    """How far the car that moved most went between two dumps, m."""
    def dist(a, b):
        return sum((x - y) ** 2 for x, y in zip(a["position"], b["position"])) ** 0.5
    return max((dist(a, b) for a, b in zip(before, after)), default=0)


class LossyProxy:
    """A UDP proxy between one game and the relay: each datagram, either way, waits 100 ms or is lost (5 %)."""

    DELAY = 0.100
    LOSS = 0.05

    def __init__(self, relay_port, seed):
        self.relay = ("127.0.0.1", relay_port)
        self.front = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.front.bind(("127.0.0.1", 0))
        self.back = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.back.bind(("127.0.0.1", 0))
        self.port = self.front.getsockname()[1]
        self.game = None
        self.random = random.Random(seed)
        self.queue = []
        self.lock = threading.Condition()
        self.running = True
        for target in (self._from_game, self._from_relay, self._deliver):
            threading.Thread(target=target, daemon=True).start()

    def _later(self, sock, data, to):
        with self.lock:
            if self.random.random() < self.LOSS:
                return
            heapq.heappush(self.queue, (time.monotonic() + self.DELAY, id(data), sock, data, to))
            self.lock.notify()

    def _from_game(self):
        while self.running:
            data, sender = self.front.recvfrom(65536)
            self.game = sender
            self._later(self.back, data, self.relay)

    def _from_relay(self):
        while self.running:
            data, _ = self.back.recvfrom(65536)
            if self.game:
                self._later(self.front, data, self.game)

    def _deliver(self):
        while self.running:
            with self.lock:
                while not self.queue or self.queue[0][0] > time.monotonic():
                    self.lock.wait(0.005)
                _, _, sock, data, to = heapq.heappop(self.queue)
            sock.sendto(data, to)


def main():
    player, relay_binary, work = sys.argv[1], sys.argv[2], sys.argv[3]
    lossy = "--lossy" in sys.argv[4:]
    os.makedirs(work, exist_ok=True)
    port = free_port()
    address = f"127.0.0.1:{port}"
    proxies = []

    def route(name):
        """Where a game finds the relay: at the relay itself, or at a lossy proxy of its own."""
        if not lossy:
            return address
        proxies.append(LossyProxy(port, len(proxies) + 1))
        return f"127.0.0.1:{proxies[-1].port}"

    relay = subprocess.Popen([relay_binary, "--listen", address], stdout=subprocess.DEVNULL,
                             stderr=open(os.path.join(work, "relay.log"), "w"))
    config = serve_balance(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content"))
    options = ("--set", f"remoteConfigUrl=http://127.0.0.1:{config.server_address[1]}/config")
    games = []
    try:
        time.sleep(0.5)
        a, b, c = (Game(player, work, n, route(n), options) for n in ("alpha", "bravo", "charlie"))
        games += [a, b, c]
        for game, nickname in ((a, "Alpha"), (b, "Bravo"), (c, "Charlie")):
            start_game(game, nickname)
            dress(game)

        # Alpha opens a room on the first location.
        open_browser(a)
        a.send("tap new-room")
        a.send("until create-room 10")
        a.send("tap create-room")
        a.poll("in its own room", in_room(1))
        a.poll("the free-drift screen", lambda s: "pause" in controls(s), 30)

        # Bravo joins it from the list.
        open_browser(b)
        b.send("until room-0 60")
        b.send("tap room-0")
        b.poll("in Alpha's room with Alpha's car", in_room(2))
        b.poll("the free-drift screen", lambda s: "pause" in controls(s), 30)

        # Charlie filters: the room shows on its location and not on the other one.
        open_browser(c)
        c.send("until room-0 60")
        c.send("tap rooms-filter-next")
        c.send("wait 0.5")
        assert "room-0" in controls(c.dump()), "the room is on the first online location"
        c.send("tap rooms-filter-next")
        c.send('until "NO ROOMS YET. OPEN ONE WITH NEW ROOM." 10')
        assert "room-0" not in controls(c.dump()), "no room on the second location"
        c.send("tap rooms-filter-previous")
        c.send("until room-0 10")
        c.send("tap room-0")
        for game in (a, b, c):
            state = game.poll("all three cars", in_room(3))
            ids = sorted(car["id"] for car in state["cars"])
            assert ids == sorted(CAR_IDS.values()), f"{game.name} sees the cars {ids}"
        c.send("wait 3")
        c.send("shot " + os.path.join(work, "charlie-sees-alpha-and-bravo.png"))
        if lossy:
            # Over the bad link for a while: everyone stays in the room.
            time.sleep(15)
            for game in (a, b, c):
                game.poll("all three cars after 15 s over the lossy link", lambda s: len(s["cars"]) == 3, 5)

        # Everyone is on everyone's players list, by nickname. Alpha drives: its car moves on the other two.
        for game in (a, b, c):
            game.poll("the three nicknames on the players list",
                      lambda s: {"Alpha", "Bravo", "Charlie"} <= set(s["texts"]), 30)
        before = {g.name: remote_cars(g.dump()) for g in (b, c)}
        drive(a, 3)
        for g in (b, c):
            g.poll("Alpha's car moving", lambda s, g=g: moved(before[g.name], remote_cars(s)) > 3, 20)
        b.send("shot " + os.path.join(work, "bravo-sees-alpha.png"))
        # Bravo drives on past Alpha, for Alpha to see it.
        drive(b, 5)
        a.send("shot " + os.path.join(work, "alpha-sees-bravo.png"))
        # Another camera, to see the cars from outside.
        b.send("key down C")
        b.send("key up C")
        b.send("wait 1")
        b.send("shot " + os.path.join(work, "bravo-sees-alpha-outside.png"))

        # The master goes away without a word: the others go on, and its car leaves with it.
        a.kill()
        for g in (b, c):
            g.poll("Alpha's car gone", lambda s: len(s["cars"]) == 2, 60)
        before = remote_cars(c.dump())
        # Back the way it came: ahead of it may be the yard's end by now.
        drive(b, 3, "Down")
        c.poll("Bravo's car moving after the master left", lambda s: moved(before, remote_cars(s)) > 3, 20)

        # A late joiner sees everyone who is there.
        d = Game(player, work, "delta", route("delta"), options)
        games.append(d)
        start_game(d, "Delta")
        open_browser(d)
        d.send("until room-0 60")
        d.send("tap room-0")
        d.poll("Bravo's and Charlie's cars", in_room(3))
        for g in (b, c):
            g.poll("Delta's car", in_room(3), 60)
        d.poll("Bravo and Charlie on the players list", lambda s: {"Bravo", "Charlie", "Delta"} <= set(s["texts"]), 30)
        d.send("wait 3")
        d.send("shot " + os.path.join(work, "delta-late.png"))

        # A second ride in the same run: Charlie leaves for the garage and comes back into the room.
        c.send("tap pause")
        c.send("until to-garage 10")
        c.send("tap to-garage")
        c.send("until online 60")
        open_browser(c)
        c.send("until room-0 60")
        c.send("tap room-0")
        c.poll("the room again, with Bravo's and Delta's cars", in_room(3))
        print("three players: ok")
        return 0
    except (RuntimeError, AssertionError) as e:
        print(f"three players: {e}")
        print_logs(work, ("alpha", "bravo", "charlie", "delta", "relay"))
        return 1
    finally:
        for g in games:
            if g.proc.poll() is None:
                g.kill()
        relay.kill()
        relay.wait()
        config.shutdown()


if __name__ == "__main__":
    sys.exit(main())
