#!/usr/bin/env python3
"""Quits the game at many moments, as a player closes the window, and checks that each quit is clean.

quit_anywhere.py PLAYER DATA

Every run is one start of the game on the same data folder, played from standard input until its moment comes, then
sent SIGTERM, which reaches the game as the window's close request; one more start is ended by the game itself, its
country check answered from loopback. A clean quit ends with exit code 0 and no
sanitizer report. The saves must survive it: each start after the first goes through the start-up to a usable garage
with no alert, and the last shows the credits.
"""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

import loopback_http

FORM = ["until age", "tap age", "type 25", "tap nickname", "type Quitter", "tap consent", "tap confirm",
        "until ad-consent-yes", "tap ad-consent-yes"]
GARAGE = ["until play 60"]
OFFER = GARAGE + ["tap play", "until mode-drift", "tap mode-drift", "until location-0", "tap location-0",
                  "until skip-offer"]
TO_RIDE = OFFER + ["tap skip-offer"]
IN_RIDE = TO_RIDE + ["until pause 90"]

# (moment, commands answered before the quit, a command left running, seconds from the last answer to the quit).
# The game answers its first command once its window is up and it hears the close request; frames run only while a
# command runs, so a timed quit comes during a long one, whatever the game is doing by then.
STARTED = ["wait 0"]
RUNS = [
    ("the first start-up", STARTED, "wait 60", 3),
    ("the first start, the form just sent", FORM, None, 0),
    ("a start-up on a saved profile", STARTED, "wait 60", 6),
    ("the garage, just loaded", GARAGE, None, 0),
    ("the special offer before a ride", OFFER, None, 0),
    ("a ride's loading screen", TO_RIDE, None, 0.5),
    ("a ride, throttle held", IN_RIDE + ["key down W", "key down D", "wait 1.5"], None, 0),
    ("a ride's pause panel", IN_RIDE + ["tap pause", 'until "PAUSED"'], None, 0),
    ("a ride's results, credits just paid", IN_RIDE + ["tap pause", 'until "PAUSED"', "tap finish"], None, 0.2),
    ("the cars screen, a car being shown", GARAGE + ["tap cars", "wait 0.3", "tap Kestrel"], None, 0),
    ("a careless player's taps", GARAGE, "monkey 11 100000", 25),
]
SANITIZER = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:")


def game_environment():
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
    # The leak check's thread tracer crashes on the thread-local storage of a ride's scene; the heap and the
    # threads' stacks are still checked.
    if "LSAN_OPTIONS" in env:
        env["LSAN_OPTIONS"] += ":use_tls=0"
    return env


def quit_run(player, data, commands, running, delay):
    """Plays one start to its moment, quits it, and returns what went wrong (empty when it went well)."""
    env = game_environment()
    game = subprocess.Popen([player, "--data-dir", data, "--size", "640x360", "-"], env=env, stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)
    err = []
    reader = threading.Thread(target=lambda: err.extend(game.stderr), daemon=True)
    reader.start()
    answers = []
    try:
        for line in commands:
            game.stdin.write(line + "\n")
            answer = game.stdout.readline().strip()
            answers.append(f"{line} -> {answer}")
            if not answer.startswith(("ok", "{")):
                game.kill()
                game.wait()  # the next start needs the data folder's lock
                return f"{line!r} answered {answer!r}"
        if running:
            game.stdin.write(running + "\n")
            game.stdin.flush()
        time.sleep(delay)
        game.send_signal(signal.SIGTERM)
        # Frames must run for the close request to be seen: a few seconds of them. A game that heard it ends before
        # the dump; one that did not answers it.
        try:
            game.stdin.write("wait 5\ndump\n")
            game.stdin.close()
        except BrokenPipeError:
            pass
        rest = game.stdout.read()
        rc = game.wait(timeout=600)
    except subprocess.TimeoutExpired:
        game.kill()
        return "did not end within ten minutes of the quit"
    reader.join(timeout=30)
    stderr = "".join(err)
    report = SANITIZER.search(stderr)
    if report:
        return f"sanitizer report:\n{stderr[max(0, report.start() - 200):report.start() + 6000]}"
    if rc != 0:
        return f"ended with {rc}\n{'; '.join(answers[-5:])}\n{stderr[-3000:]}"
    if '"scene":' in rest:
        return "the close request went unheard: the game played on"
    return ""


def serve_country(code):
    """A loopback stand-in for the address echo and the geolocation service, answering with `code`."""

    def answer(path):
        return b"127.0.0.1" if path.startswith("/echo") else json.dumps({"country_code": code}).encode()

    return loopback_http.serve(answer)


def own_quit(player, data):
    """The game quits by itself when the country check says so: the same clean end as a closed window."""
    server = serve_country("RU")
    port = server.server_address[1]
    try:
        run = subprocess.run([player, "--data-dir", data, "--size", "640x360", "--set",
                              f"ipEchoUrl=http://127.0.0.1:{port}/echo", "--set", f"ipGeoUrl=http://127.0.0.1:{port}/geo/",
                              "-"], input="until play 60\nwait 30\n", env=game_environment(), capture_output=True,
                             text=True, timeout=600)
    finally:
        server.shutdown()
    report = SANITIZER.search(run.stderr)
    if report:
        return f"sanitizer report:\n{run.stderr[max(0, report.start() - 200):report.start() + 6000]}"
    if run.returncode != 0 or "the game quit" not in run.stdout:
        return f"did not quit cleanly ({run.returncode}): {run.stdout[-1000:]}{run.stderr[-2000:]}"
    return ""


def final_look(player, data):
    """A last start that must reach the garage with the credits read and no alert."""
    env = game_environment()
    run = subprocess.run([player, "--data-dir", data, "--size", "640x360", "-"], input="until play 60\ndump\n",
                         env=env, capture_output=True, text=True, timeout=600)
    lines = run.stdout.strip().splitlines()
    if run.returncode != 0 or len(lines) < 2 or lines[0] != "ok":
        return f"the last start did not reach the garage ({run.returncode}): {run.stdout[-2000:]}{run.stderr[-2000:]}"
    if not re.search(r'"credits":[0-9]+', lines[-1]) or "alert-button-" in lines[-1]:
        return f"the last start shows no credits or an alert: {lines[-1][:2000]}"
    return ""


def main():
    player, data = sys.argv[1], sys.argv[2]
    shutil.rmtree(data, ignore_errors=True)
    failed = False
    for moment, commands, running, delay in RUNS:
        started = time.monotonic()
        why = quit_run(player, data, commands, running, delay)
        print(f"quit in {moment}: {why or 'clean'} ({time.monotonic() - started:.0f} s)", flush=True)
        failed = failed or bool(why)
    why = own_quit(player, data)
    print(f"quit by the game itself: {why or 'clean'}", flush=True)
    failed = failed or bool(why)
    why = final_look(player, data)
    print(f"the next start: {why or 'reads every save'}")
    return 1 if failed or why else 0


if __name__ == "__main__":
    sys.exit(main())
