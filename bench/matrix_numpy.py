#!/usr/bin/env python3
"""Times the work of bench_matrix_decomposition in numpy and prints, for each
case, our time / numpy's time (below 1 means we are faster).

Usage: matrix_numpy.py BUILD_DIR [--rounds N]

Both sides run on one BLAS thread. Our times come from the benchmark program
(JSON output); numpy runs in /usr/bin/python3 (the distribution's numpy) with
OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE unset, so it picks its own kernels.
The two are run in alternating rounds and each keeps its best time, so a
machine that is busy with other work disturbs both alike.
"""
import json
import os
import subprocess
import sys

NUMPY_PYTHON = "/usr/bin/python3"
CASES = [("BM_Inverse/200", "inv", 200), ("BM_Inverse/800", "inv", 800),
         ("BM_Determinant/200", "det", 200), ("BM_Determinant/800", "det", 800)]

# Runs in NUMPY_PYTHON: the same matrices as the benchmark program (uniform
# complex entries in [-1,1]+[-1,1]i; the determinant's scaled by 1.5/sqrt(n)),
# best seconds per call for each case, as JSON on stdout.
NUMPY_TIMER = r"""
import json, math, sys, time
import numpy as np
rng = np.random.default_rng(42)
out = {}
for name, op, n in json.loads(sys.argv[1]):
    scale = 1.0 if op == "inv" else 1.5 / math.sqrt(n)
    a = scale * (rng.uniform(-1, 1, (n, n)) + 1j * rng.uniform(-1, 1, (n, n)))
    f = np.linalg.inv if op == "inv" else np.linalg.det
    f(a)
    reps = max(1, int(0.3 / max(1e-6, (lambda t: (f(a), time.perf_counter() - t)[1])(time.perf_counter()))))
    best = float("inf")
    for _ in range(3):
        t = time.perf_counter()
        for _ in range(reps):
            f(a)
        best = min(best, (time.perf_counter() - t) / reps)
    out[name] = best
print(json.dumps(out))
"""


def numpy_available():
    if not os.path.exists(NUMPY_PYTHON):
        return False
    probe = subprocess.run([NUMPY_PYTHON, "-c", "import numpy"], capture_output=True)
    return probe.returncode == 0


def one_thread_env(for_numpy):
    env = dict(os.environ, OPENBLAS_NUM_THREADS="1")
    if for_numpy:
        env.pop("OPENBLAS_CORETYPE", None)
        env.pop("OPENBLAS_L2_SIZE", None)
    return env


def our_times(program):
    run = subprocess.run([program, "--benchmark_format=json", "--benchmark_min_time=0.3",
                          "--benchmark_repetitions=3"],
                         capture_output=True, text=True, env=one_thread_env(False), check=True)
    best = {}
    for b in json.loads(run.stdout)["benchmarks"]:
        if b.get("run_type", "iteration") != "iteration":
            continue
        unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b.get("time_unit", "ns")]
        name = b.get("run_name", b["name"])
        best[name] = min(best.get(name, float("inf")), b["real_time"] * unit)
    return best


def numpy_times():
    run = subprocess.run([NUMPY_PYTHON, "-c", NUMPY_TIMER, json.dumps(CASES)],
                         capture_output=True, text=True, env=one_thread_env(True), check=True)
    return json.loads(run.stdout)


def main():
    args = sys.argv[1:]
    rounds = 3
    if "--rounds" in args:
        i = args.index("--rounds")
        rounds = int(args[i + 1])
        del args[i:i + 2]
    build = args[0] if args else "build"
    program = os.path.join(build, "bench_matrix_decomposition")
    if not numpy_available():
        print("matrix_numpy: numpy is not installed for %s; nothing to compare" % NUMPY_PYTHON)
        return 0
    if not os.access(program, os.X_OK):
        print("matrix_numpy: %s is not built; nothing to compare" % program)
        return 0
    ours, theirs = {}, {}
    for _ in range(rounds):
        for side, times in ((ours, our_times(program)), (theirs, numpy_times())):
            for name, t in times.items():
                side[name] = min(side.get(name, float("inf")), t)
    print("%-20s %12s %12s %8s" % ("case", "ours ms", "numpy ms", "ratio"))
    for name, _, _ in CASES:
        if name in ours and name in theirs:
            print("%-20s %12.3f %12.3f %8.2f" % (name, ours[name] * 1e3, theirs[name] * 1e3,
                                                ours[name] / theirs[name]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
