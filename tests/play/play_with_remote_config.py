#!/usr/bin/env python3
"""Plays scripts one after another on one data folder, the first start served a remote configuration from loopback.

play_with_remote_config.py PLAYER DATA CONFIG_JSON SCRIPT...

The configuration is served only while the first script plays; later scripts start the game again on the same data
folder, as a player who comes back would. Each script must run to its end (exit code 0).
"""
import os
import shutil
import subprocess
import sys
import loopback_http


def serve(body):
    return loopback_http.serve(lambda path: body)


def main():
    player, data, config, scripts = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    shutil.rmtree(data, ignore_errors=True)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
    with open(config, "rb") as f:
        server = serve(f.read())
    for i, script in enumerate(scripts):
        args = [player, "--data-dir", data, "--size", "1280x720"]
        if i == 0:
            args += ["--set", f"remoteConfigUrl=http://127.0.0.1:{server.server_address[1]}/config"]
        run = subprocess.run(args + [script], env=env, capture_output=True, text=True)
        if run.returncode != 0:
            print(f"{os.path.basename(script)} ended with {run.returncode}\n{run.stdout[-6000:]}\n{run.stderr[-4000:]}")
            return 1
        print(f"{os.path.basename(script)}: ok")
        if i == 0:
            server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
