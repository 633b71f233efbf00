#!/usr/bin/env python3
"""Start and quit of Tempelo_PRO with a large settings file.

Runs the program (offscreen) in a private home whose defaults.json holds the
usual keys and one large list, a few times per size, and prints for each
size the median of:
  start  wall time from exec until the interface thread first rests (its CPU
         time grows less than 5 ms in 300 ms): the launch is over then;
  quit   wall time from SIGTERM, given --settle seconds after the start
         (a user quits later than the launch's own writes), until the
         process has ended, the settings written.
The difference between a size and the small file is what the larger file
costs; reading and writing it once each is the floor.

Usage: bench/large-settings.py [--sizes 0,30] [--runs 3] [--settle 5] [--bin build/bin]
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import tempfile
import time


def main_thread_ns(pid):
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        return int(f.read().split()[0])


def seed(home, megabytes):
    config = os.path.join(home, "config", "Tempelo", "Tempelo_PRO")
    os.makedirs(config, exist_ok=True)
    values = {"LastAppVersion": "2.4", "DisplayInfoTipsInApplication": False}
    if megabytes:
        item = "x" * 1000
        values["largeList"] = [item] * (megabytes * 1024 * 1024 // 1004)
    with open(os.path.join(config, "defaults.json"), "w") as f:
        json.dump(values, f, indent=4)


def one_run(program, megabytes, settle):
    home = tempfile.mkdtemp(prefix="tempelo-large-settings-")
    try:
        seed(home, megabytes)
        env = dict(os.environ)
        env.update({"HOME": home, "XDG_CONFIG_HOME": home + "/config", "XDG_DATA_HOME": home + "/data",
                    "XDG_CACHE_HOME": home + "/cache", "XDG_RUNTIME_DIR": home + "/runtime",
                    "QT_QPA_PLATFORM": "offscreen", "TEMPELO_URL_BASE": "file://" + home + "/site"})
        os.makedirs(home + "/runtime", mode=0o700)
        began = time.monotonic()
        process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = []
        started = None
        while started is None:
            if process.poll() is not None:
                raise RuntimeError("the program ended during its start")
            now = time.monotonic()
            window.append((now, main_thread_ns(process.pid)))
            while window and now - window[0][0] > 0.3:
                window.pop(0)
            if now - began > 0.5 and len(window) > 10 and now - window[0][0] > 0.25 \
                    and window[-1][1] - window[0][1] < 5_000_000:
                started = window[0][0] - began
            time.sleep(0.01)
        time.sleep(settle)
        asked = time.monotonic()
        process.send_signal(signal.SIGTERM)
        process.wait(timeout=600)
        quit_time = time.monotonic() - asked
        with open(os.path.join(home, "config", "Tempelo", "Tempelo_PRO", "defaults.json")) as f:
            stored = json.load(f)
        if megabytes and len(stored.get("largeList", [])) == 0:
            raise RuntimeError("the large list did not survive the run")
        return started, quit_time
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sizes", default="0,30")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--settle", type=float, default=5.0)
    parser.add_argument("--bin", default=os.environ.get("TEMPELO_BIN", "build/bin"))
    args = parser.parse_args()
    program = os.path.abspath(os.path.join(args.bin, "Tempelo_PRO"))
    print(f"{'size MB':>8} {'start s':>8} {'quit s':>8}")
    for megabytes in (int(s) for s in args.sizes.split(",")):
        runs = [one_run(program, megabytes, args.settle) for _ in range(args.runs)]
        print(f"{megabytes:>8} {statistics.median(r[0] for r in runs):>8.2f} "
              f"{statistics.median(r[1] for r in runs):>8.2f}", flush=True)


if __name__ == "__main__":
    main()
