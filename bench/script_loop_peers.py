#!/usr/bin/env python3
"""Runs the script work of bench_script_loop and bench_graph_resample in
their peers and prints our time over theirs (below 1 means we are faster).

Usage: script_loop_peers.py BUILD_DIR [--rounds N]

- loop: s = s + k for k = 1 .. 100000. Ours is the three-block script
  FOR("k",1,1,N) / s=s+k / END run through "Run from here". python3 runs
  `for k in range(1, N + 1): s = s + k` inside a function (local variables:
  python's fast form of a loop); octave, when installed, `for k=1:N s=s+k;
  end`. Per pass.
- call: a workspace function of 99 blocks x=x+1 and RETURN(x), called as
  F(0); python3 calls a function of the same 100 lines. Per call.
- resample: 20 curves of sin(x)*x over the 176 columns of the graph
  (goal: far under 2 ms); python3 computes the same 3520 samples with
  math.sin into a list per curve. Per resample.
All run on one core in alternating rounds; each reports the median of its
rounds of CPU time (see rounds.py).
"""
import os
import shutil
import subprocess
import sys

import rounds

N = 100000

# Prints seconds per loop pass, per call and per resample, each from a
# timing of about 0.2 s.
PYTHON_TIMER = r"""
import json, math, sys, time
N = int(sys.argv[1])
def loop():
    s = 0
    for k in range(1, N + 1):
        s = s + k
    return s
exec("def f(x):\n" + "    x = x + 1\n" * 99 + "    return x\n")
def call():
    for _ in range(1000):
        f(0)
def resample():
    for curve in range(20):
        ys = []
        for column in range(176):
            x = -5.0 + column * (10.0 / 175)
            ys.append(math.sin(x) * x)
def seconds(work):
    work()
    reps = 0
    t = time.process_time()
    while True:
        work()
        reps += 1
        elapsed = time.process_time() - t
        if elapsed >= 0.2:
            return elapsed / reps
print(json.dumps({"loop": seconds(loop) / N, "call": seconds(call) / 1000, "resample": seconds(resample)}))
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


def ours(build):
    runs = rounds.benchmark_runs(os.path.join(build, "bench_script_loop"))
    loop, call = runs["BM_ScriptLoop"], runs["BM_WorkspaceCall"]
    ours.allocations = loop.get("allocs_per_pass", 0.0)
    graph = rounds.benchmark_runs(os.path.join(build, "bench_graph_resample"),
                                  ["--benchmark_filter=BM_Resample20Curves/1$"])
    return {"loop": loop["seconds"] / loop["passes"], "call": call["seconds"],
            "resample": graph["BM_Resample20Curves/1"]["seconds"]}


def python3():
    return rounds.python_seconds(sys.executable, PYTHON_TIMER, str(N))


def octave():
    out = subprocess.run(["octave", "--no-gui", "--quiet", "--eval", OCTAVE_TIMER], capture_output=True,
                         text=True, env=rounds.one_thread_env(), check=True)
    return {"loop": float(out.stdout.strip().splitlines()[-1])}


# What each case prints: its caption and the unit of its figures.
CASES = (("loop", "loop of %d passes, ns per pass" % N, 1e9, "ns"),
         ("call", "100-block function call, us per call", 1e6, "us"),
         ("resample", "resample of 20 curves, us per resample (goal: far under 2000)", 1e6, "us"))


def main():
    args = sys.argv[1:]
    count = rounds.rounds_from_args(args)
    if not args:
        print(__doc__)
        return 2
    for program in ("bench_script_loop", "bench_graph_resample"):
        if not os.access(os.path.join(args[0], program), os.X_OK):
            print("script_loop_peers: %s is not built (is Google Benchmark installed?)" % program)
            return 1
    cpu = rounds.pin_to_one_core()
    sides = {"ours": lambda: ours(args[0]), "python3": python3}
    if shutil.which("octave"):
        sides["octave"] = octave
    medians = rounds.alternate(count, sides)
    print("script work on one core (%d), median of %d alternating rounds" % (cpu, count))
    for case, caption, scale, unit in CASES:
        mine = medians["ours"][case]
        extra = "   (allocations per pass: %.6f)" % ours.allocations if case == "loop" else ""
        print("%s\n  ours     %8.2f %s%s" % (caption, mine * scale, unit, extra))
        for peer in ("python3", "octave"):
            if case not in medians.get(peer, {}):
                if peer not in medians and case == "loop":
                    print("  %-8s      n/a   (not installed)" % peer)
                continue
            theirs = medians[peer][case]
            print("  %-8s %8.2f %s   ours/%s = %.2f" % (peer, theirs * scale, unit, peer, mine / theirs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
