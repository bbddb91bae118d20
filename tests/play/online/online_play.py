"""Copies of the game played through zarvo-play in real time, for the online play tests."""
import json
import os
import shutil
import socket
import subprocess
import time


class Game:
    """One copy of the game on a data folder of its own. With --realtime it runs frames between commands too, so it
    keeps up with its session while the script thinks or sleeps, as a game on screen does."""

    def __init__(self, player, work, name, relay, options=()):
        self.name = name
        data = os.path.join(work, name)
        shutil.rmtree(data, ignore_errors=True)
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null",
                   LP_NUM_THREADS="2")
        self.log = open(os.path.join(work, name + ".log"), "w")
        self.proc = subprocess.Popen([player, "--data-dir", data, "--size", "640x360", "--realtime",
                                      "--set", f"relay={relay}", *options, "-"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True,
                                     bufsize=1)

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError(f"{self.name}: the game ended during '{command}'")
            line = line.strip()
            if line == "ok" or line.startswith("{"):
                return line
            if line.startswith("error"):
                raise RuntimeError(f"{self.name}: '{command}' gave {line}")

    def dump(self):
        return json.loads(self.send("dump"))

    def poll(self, what, predicate, seconds=90):
        deadline = time.time() + seconds
        while time.time() < deadline:
            state = self.dump()
            if predicate(state):
                return state
            time.sleep(0.5)
        raise RuntimeError(f"{self.name}: {what} within {seconds} s; last state {json.dumps(self.dump())[:1500]}")

    def kill(self):
        self.proc.kill()
        self.proc.wait()


def start_game(game, nickname):
    """The first start's forms, up to the garage."""
    for command in ["until age 90", "tap age", "type 25", "tap nickname", f"type {nickname}", "tap consent",
                    "tap confirm", "until ad-consent-yes 60", "tap ad-consent-yes", "until online 120"]:
        game.send(command)


def open_browser(game):
    # The ad gate may lock the button behind a video first.
    state = game.dump()
    if any(c["name"] == "get-access" for c in state["controls"]):
        game.send("tap get-access")
        game.send("wait 7")
        game.send("until online 30")
    game.send("tap online")
    game.send("until new-room 60")


def controls(state):
    return {c["name"] for c in state["controls"]}


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def print_logs(work, names):
    for name in names:
        path = os.path.join(work, name + ".log")
        if os.path.exists(path):
            with open(path) as f:
                print(f"--- {name}\n" + f.read()[-2500:])
