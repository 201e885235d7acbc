#!/usr/bin/env python3
"""Runs the loop of bench_script_loop in its peers and prints ns per pass and
our time over theirs (below 1 means we are faster).

Usage: script_loop_peers.py BUILD_DIR [--rounds N]

The loop: s = s + k for k = 1 .. 100000. Ours is the three-block script
FOR("k",1,1,N) / s=s+k / END run through "Run from here" (the benchmark
program). python3 runs `for k in range(1, N + 1): s = s + k` inside a
function (local variables: python's fast form of a loop); octave, when
installed, `for k=1:N s=s+k; end`. All run on one core in alternating
rounds; each reports the median of its rounds of CPU time (see rounds.py).
"""
import os
import shutil
import subprocess
import sys

import rounds

N = 100000

# Prints seconds per pass of one timing of about 0.2 s.
PYTHON_TIMER = r"""
import json, sys, time
N = int(sys.argv[1])
def run():
    s = 0
    for k in range(1, N + 1):
        s = s + k
    return s
run()
reps = 0
t = time.process_time()
while True:
    run()
    reps += 1
    elapsed = time.process_time() - t
    if elapsed >= 0.2:
        break
print(json.dumps({"loop": elapsed / reps / N}))
"""

OCTAVE_TIMER = r"""
N = %d; reps = 0; t = cputime;
do
  s = 0;
  for k = 1:N
    s = s + k;
  end
  reps = reps + 1;
until cputime - t >= 0.2
printf("%%.9g\n", (cputime - t) / reps / N);
""" % N


def ours(program):
    run = rounds.benchmark_runs(program)["BM_ScriptLoop"]
    ours.allocations = run.get("allocs_per_pass", 0.0)
    return {"loop": run["seconds"] / run["passes"]}


def python3():
    return rounds.python_seconds(sys.executable, PYTHON_TIMER, str(N))


def octave():
    out = subprocess.run(["octave", "--no-gui", "--quiet", "--eval", OCTAVE_TIMER], capture_output=True,
                         text=True, env=rounds.one_thread_env(), check=True)
    return {"loop": float(out.stdout.strip().splitlines()[-1])}


def main():
    args = sys.argv[1:]
    count = rounds.rounds_from_args(args)
    if not args:
        print(__doc__)
        return 2
    program = os.path.join(args[0], "bench_script_loop")
    if not os.access(program, os.X_OK):
        print("script_loop_peers: %s is not built (is Google Benchmark installed?)" % program)
        return 1
    cpu = rounds.pin_to_one_core()
    sides = {"ours": lambda: ours(program), "python3": python3}
    if shutil.which("octave"):
        sides["octave"] = octave
    medians = rounds.alternate(count, sides)
    mine = medians["ours"]["loop"]
    print("loop of %d passes, one core (%d), ns per pass, median of %d alternating rounds" % (N, cpu, count))
    print("  ours     %8.1f   (allocations per pass: %.6f)" % (mine * 1e9, ours.allocations))
    for peer in ("python3", "octave"):
        if peer not in medians:
            print("  %-8s      n/a   (not installed)" % peer)
            continue
        theirs = medians[peer]["loop"]
        print("  %-8s %8.1f   ours/%s = %.2f" % (peer, theirs * 1e9, peer, mine / theirs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
