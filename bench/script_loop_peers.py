#!/usr/bin/env python3
"""Runs the loop of bench_script_loop in its peers and prints, per pass, our
time over theirs (below 1 means we are faster).

Usage: script_loop_peers.py BUILD_DIR [--rounds N]

The loop: s = s + k for k = 1 .. 100000. Ours is the three-block script
FOR("k",1,1,N) / s=s+k / END run through "Run from here" (the benchmark
program's JSON output); python3 runs `for k in range(1,N+1): s=s+k`, octave
(when installed) `for k=1:N s=s+k; end`. Each side keeps its best of the
rounds, run alternately, so a busy machine disturbs both alike.
"""
import json
import os
import shutil
import subprocess
import sys

N = 100000

PYTHON_TIMER = r"""
import sys, time
N = int(sys.argv[1])
def run():
    s = 0
    for k in range(1, N + 1):
        s = s + k
    return s
run()
best = float("inf")
for _ in range(5):
    t = time.perf_counter()
    run()
    best = min(best, time.perf_counter() - t)
print(best / N * 1e9)
"""

OCTAVE_TIMER = r"""
N = %d; best = Inf;
for r = 1:5
  s = 0; t = tic;
  for k = 1:N
    s = s + k;
  end
  best = min(best, toc(t));
end
printf("%%.6f\n", best / N * 1e9);
""" % N


def ours(build_dir):
    # The best of five short repetitions, as the peers keep the best of five
    # runs: on a shared machine a mean over one long run mostly measures the
    # neighbours.
    exe = os.path.join(build_dir, "bench_script_loop")
    out = subprocess.run([exe, "--benchmark_format=json", "--benchmark_min_time=0.1",
                          "--benchmark_repetitions=5"],
                         capture_output=True, text=True, check=True,
                         env=dict(os.environ, OPENBLAS_NUM_THREADS="1"))
    runs = [b for b in json.loads(out.stdout)["benchmarks"] if b.get("run_type") != "aggregate"]
    best = min(runs, key=lambda b: b["real_time"])
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[best.get("time_unit", "ns")]
    return best["real_time"] * scale / best["passes"], best.get("allocs_per_pass", 0.0)


def python3():
    out = subprocess.run([sys.executable, "-c", PYTHON_TIMER, str(N)], capture_output=True, text=True,
                         check=True)
    return float(out.stdout.strip())


def octave():
    if not shutil.which("octave"):
        return None
    out = subprocess.run(["octave", "--no-gui", "--quiet", "--eval", OCTAVE_TIMER], capture_output=True,
                         text=True)
    try:
        return float(out.stdout.strip().splitlines()[-1])
    except (ValueError, IndexError):
        return None


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    build_dir = sys.argv[1]
    rounds = 3
    if "--rounds" in sys.argv:
        rounds = int(sys.argv[sys.argv.index("--rounds") + 1])
    best = {"ours": float("inf"), "python3": float("inf"), "octave": float("inf")}
    allocs = 0.0
    for _ in range(rounds):
        t, allocs = ours(build_dir)
        best["ours"] = min(best["ours"], t)
        best["python3"] = min(best["python3"], python3())
        o = octave()
        if o is not None:
            best["octave"] = min(best["octave"], o)
    print("loop of %d passes, ns per pass (best of %d rounds)" % (N, rounds))
    print("  ours     %8.1f   (allocations per pass: %.6f)" % (best["ours"], allocs))
    for peer in ("python3", "octave"):
        if best[peer] == float("inf"):
            print("  %-8s      n/a   (not installed)" % peer)
            continue
        print("  %-8s %8.1f   ours/%s = %.2f" % (peer, best[peer], peer, best["ours"] / best[peer]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
