#!/usr/bin/env python3
"""Times the work of bench_matrix_decomposition, bench_matrix_product and
bench_linear_library (the Linear Library's eig, svd and solve) in numpy and
prints, for each case, our time / numpy's time (below 1 means we
are faster).

Usage: matrix_peers.py BUILD_DIR [--rounds N]

Both sides run on one BLAS thread on the same core, in alternating rounds;
each case reports the median of its rounds (see rounds.py). numpy is the
distribution's (/usr/bin/python3), on the same OpenBLAS as ours.
"""
import json
import os
import subprocess
import sys

import rounds

NUMPY_PYTHON = "/usr/bin/python3"
# (label, our program, our benchmark, numpy operation, n)
CASES = [("inverse", "bench_matrix_decomposition", "BM_Inverse", "inv", n) for n in (50, 200, 800)] + \
        [("determinant", "bench_matrix_decomposition", "BM_Determinant", "det", n) for n in (50, 200, 800)] + \
        [("product", "bench_matrix_product", "BM_Product", "matmul", n) for n in (50, 100, 200, 400, 800)] + \
        [("eig", "bench_linear_library", "BM_LinearEig", "eigvals", n) for n in (50, 200)] + \
        [("svd", "bench_linear_library", "BM_LinearSvd", "svdvals", n) for n in (50, 200)] + \
        [("solve", "bench_linear_library", "BM_LinearSolve", "solve", n) for n in (200, 800)]

# Runs in NUMPY_PYTHON: matrices like the benchmark programs' (uniform complex
# entries in [-1,1]+[-1,1]i; the determinant's scaled by 1.5/sqrt(n); for the
# Linear Library's cases the very elements of bench::hashedMatrix, seed 1 eig,
# 2 svd, 3 and 4 solve's matrix and right-side column); for
# each case the seconds per call of one timing of about 0.2 s, as JSON.
NUMPY_TIMER = r"""
import json, math, sys, time
import numpy as np
rng = np.random.default_rng(42)
def entries(n, scale):
    return scale * (rng.uniform(-1, 1, (n, n)) + 1j * rng.uniform(-1, 1, (n, n)))
def hashed(rows, cols, seed):
    # splitmix64 of seed * 2^32 + counter; wrapping uint64 arithmetic.
    with np.errstate(over="ignore"):
        k = np.arange(2 * rows * cols, dtype=np.uint64) + np.uint64(seed << 32)
        z = k + np.uint64(0x9E3779B97F4A7C15)
        z = (z ^ (z >> np.uint64(30))) * np.uint64(0xBF58476D1CE4E5B9)
        z = (z ^ (z >> np.uint64(27))) * np.uint64(0x94D049BB133111EB)
        z = z ^ (z >> np.uint64(31))
    u = (z >> np.uint64(11)).astype(np.float64) * 2.0 ** -52 - 1.0
    return (u[0::2] + 1j * u[1::2]).reshape(rows, cols)
LINEAR = {"eigvals": lambda n: (hashed(n, n, 1), None), "svdvals": lambda n: (hashed(n, n, 2), None),
          "solve": lambda n: (hashed(n, n, 3), hashed(n, 1, 4))}
out = {}
for key, op, n in json.loads(sys.argv[1]):
    if op in LINEAR:
        a, b = LINEAR[op](n)
    else:
        a = entries(n, 1.5 / math.sqrt(n) if op == "det" else 1.0)
        b = entries(n, 1.0)
    call = {"inv": lambda: np.linalg.inv(a), "det": lambda: np.linalg.det(a), "matmul": lambda: a @ b,
            "eigvals": lambda: np.linalg.eigvals(a), "svdvals": lambda: np.linalg.svd(a, compute_uv=False),
            "solve": lambda: np.linalg.solve(a, b)}[op]
    call()
    t = time.process_time()
    call()
    reps = max(1, int(0.2 / max(1e-7, time.process_time() - t)))
    t = time.process_time()
    for _ in range(reps):
        call()
    out[key] = (time.process_time() - t) / reps
print(json.dumps(out))
"""


def key(case):
    return "%s/%d" % (case[2], case[4])


def numpy_available():
    if not os.path.exists(NUMPY_PYTHON):
        return False
    return subprocess.run([NUMPY_PYTHON, "-c", "import numpy"], capture_output=True).returncode == 0


def main():
    args = sys.argv[1:]
    count = rounds.rounds_from_args(args)
    build = args[0] if args else "build"
    programs = sorted({os.path.join(build, c[1]) for c in CASES})
    if not numpy_available():
        print("matrix_peers: numpy is not installed for %s (scripts/install-deps --bench)" % NUMPY_PYTHON)
        return 1
    missing = [p for p in programs if not os.access(p, os.X_OK)]
    if missing:
        print("matrix_peers: %s not built (is Google Benchmark installed?)" % ", ".join(missing))
        return 1
    cpu = rounds.pin_to_one_core()

    def ours():
        times = {}
        for program in programs:
            times.update({name: b["seconds"] for name, b in rounds.benchmark_runs(program).items()})
        return times

    def numpy():
        return rounds.python_seconds(NUMPY_PYTHON, NUMPY_TIMER, json.dumps([(key(c), c[3], c[4]) for c in CASES]))

    medians = rounds.alternate(count, {"ours": ours, "numpy": numpy})
    print("complex n x n, one thread on core %d, median of %d alternating rounds" % (cpu, count))
    print("%-12s %5s %12s %12s %11s" % ("case", "n", "ours ms", "numpy ms", "ours/numpy"))
    for case in CASES:
        ours_t, numpy_t = medians["ours"].get(key(case)), medians["numpy"].get(key(case))
        if ours_t is None or numpy_t is None:
            print("%-12s %5d   (not measured)" % (case[0], case[4]))
            continue
        print("%-12s %5d %12.3f %12.3f %11.2f" % (case[0], case[4], ours_t * 1e3, numpy_t * 1e3, ours_t / numpy_t))
    return 0


if __name__ == "__main__":
    sys.exit(main())
