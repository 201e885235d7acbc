#!/usr/bin/env python3
"""Times the window program from start to the first painted frame and back
out: `sumora --replay '' --quit` on the off-screen platform, with the bundled
Libraries and a default.suw of 100 blocks, and reports the median wall time
of its rounds and the resident memory after start (the largest of any round).

Usage: window_startup.py BUILD_DIR [--rounds N]

The workspace is made once by the program itself (a replay typing 100 blocks).
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

import rounds

BLOCKS = 100
MATRIX_BLOCK = "{1+2i,2-3i,3|4,5+6i,6|7,8,9-1i}*(1+1i)<EXE><DOWN>"
LIMIT_MS = 250


def run(program, root, keys, env):
    """Runs one replay; returns its largest resident set in kB."""
    child = subprocess.Popen([program, "--root", root, "--replay", keys, "--quit"], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise SystemExit(f"window_startup: sumora exited with {child.returncode}")
    return usage.ru_maxrss


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    count = int(sys.argv[sys.argv.index("--rounds") + 1]) if "--rounds" in sys.argv else 11
    program = os.path.join(build, "sumora")
    if not os.access(program, os.X_OK):
        print("window_startup: no sumora in", build)
        return 0
    cpu = rounds.pin_to_one_core()
    env = dict(rounds.one_thread_env(), QT_QPA_PLATFORM="offscreen")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    with tempfile.TemporaryDirectory() as root:
        # 99 blocks of a 3 x 3 complex matrix each, and the empty last one.
        run(program, root, MATRIX_BLOCK * (BLOCKS - 1), env)
        run(program, root, "", env)  # warm the caches once
        times = []
        rss_kb = 0
        for _ in range(count):
            start = time.perf_counter()
            rss_kb = max(rss_kb, run(program, root, "", env))
            times.append((time.perf_counter() - start) * 1000)
    rss_mb = rss_kb / 1024
    median = statistics.median(times)
    verdict = "ok" if median <= LIMIT_MS else "OVER"
    print(f"start-up to first frame and exit (core {cpu}, {BLOCKS} blocks, median of {count}): "
          f"{median:.1f} ms (limit {LIMIT_MS} ms: {verdict}); min {min(times):.1f} ms; "
          f"resident {rss_mb:.1f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
