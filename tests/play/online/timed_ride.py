#!/usr/bin/env python3
"""An online ride of eight seconds, played in real time by one copy of the game in a room of its own.

timed_ride.py PLAYER RELAY WORK_DIR

The remote configuration makes an online ride 8 s long. The player opens a room named with twenty emoji, more bytes
than a room name may carry, so the name field must hold to what the session accepts. On the free-drift screen the
clock counts down while the script only sleeps: between commands the game goes on as on screen. The player drifts,
the ride ends by itself, shows its results and pays them into the wallet.
"""
import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import loopback_http  # noqa: E402
from online_play import Game, controls, free_port, open_browser, print_logs, start_game  # noqa: E402

RIDE_SECONDS = 8
CLOCK = re.compile(r"^0:0\d$")


def clock(state):
    """The seconds the ride's clock shows, or None when it is not on screen."""
    shown = [t for t in state["texts"] if CLOCK.match(t)]
    return int(shown[0][2:]) if shown else None


def main():
    player, relay_binary, work = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(work, exist_ok=True)
    address = f"127.0.0.1:{free_port()}"
    relay = subprocess.Popen([relay_binary, "--listen", address], stdout=subprocess.DEVNULL,
                             stderr=open(os.path.join(work, "relay.log"), "w"))
    body = json.dumps({"temp-game-balance-settings": {"multiplayerRodeZuzovDurationTime": RIDE_SECONDS}}).encode()
    config = loopback_http.serve(lambda path: body)
    game = None
    try:
        time.sleep(0.5)
        game = Game(player, work, "timer", address,
                    ("--set", f"remoteConfigUrl=http://127.0.0.1:{config.server_address[1]}/config"))
        start_game(game, "Timer")
        credits_before = game.dump()["credits"]

        open_browser(game)
        game.send("tap new-room")
        game.send("until create-room 10")
        game.send("tap room-name")
        for _ in range(len("Room_1")):
            game.send("key down Backspace")
            game.send("key up Backspace")
        game.send("type " + "\U0001F697" * 20)
        name = next(c["label"] for c in game.dump()["controls"] if c["name"] == "room-name")
        assert len(name.encode()) <= 64, f"the room name field holds {len(name.encode())} bytes"
        assert name == "\U0001F697" * 16, f"the field holds {name!r}: whole characters, as many as fit"
        game.send("tap create-room")

        state = game.poll("the free-drift screen with its clock",
                          lambda s: "pause" in controls(s) and clock(s) is not None, 60)
        first = clock(state)
        assert first <= RIDE_SECONDS, f"the clock starts at {first} s"
        # The script does nothing for a while: the game goes on meanwhile, and so does the ride's clock.
        time.sleep(2.2)
        later = clock(game.dump())
        assert later is not None and later <= first - 2, f"the clock went from {first} to {later} in 2.2 s"
        game.send("shot " + os.path.join(work, "counting-down.png"))

        # A slide: throttle and right, and a pull of the handbrake.
        game.send("key down W")
        game.send("key down D")
        game.send("wait 1.5")
        game.send("key down Space")
        game.send("wait 0.5")
        game.send("key up Space")
        game.send("shot " + os.path.join(work, "drifting.png"))

        state = game.poll("the results when the clock runs out", lambda s: "RIDE RESULTS" in s["texts"], 15)
        game.send("key up W")
        game.send("key up D")
        assert state["timeScale"] == 1, "an online ride never slows time"
        game.send("wait 3")
        game.send("shot " + os.path.join(work, "results.png"))
        state = game.dump()
        assert state["credits"] > credits_before, f"credits {credits_before} before the ride, {state['credits']} after"
        game.send("tap to-garage")
        game.send("until online 60")
        print(f"timed ride: ok, {state['credits'] - credits_before} credits paid")
        return 0
    except (RuntimeError, AssertionError, StopIteration) as e:
        print(f"timed ride: {e!r}")
        print_logs(work, ("timer", "relay"))
        return 1
    finally:
        if game and game.proc.poll() is None:
            game.kill()
        relay.kill()
        relay.wait()
        config.shutdown()


if __name__ == "__main__":
    sys.exit(main())
