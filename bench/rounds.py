"""What the peer scripts share: one core, one BLAS thread, alternating
rounds and their medians. Imported by the *_peers.py scripts; not run itself.

On a shared machine a single timing mostly measures the neighbours. So every
program runs on the same one core (SUMORA_BENCH_CPU, else the last core this
process may use), ours and the peer's take turns round by round, and each
case reports the median of its rounds, so that a busy spell disturbs both
sides alike and a lucky one does not decide the result.
"""
import json
import os
import statistics
import subprocess

DEFAULT_ROUNDS = 5


def pin_to_one_core():
    """Pins this process, and so every program it starts, to one core; returns it."""
    chosen = os.environ.get("SUMORA_BENCH_CPU")
    cpu = int(chosen) if chosen else max(os.sched_getaffinity(0))
    os.sched_setaffinity(0, {cpu})
    return cpu


def one_thread_env():
    """The environment for both sides: numerics on one thread."""
    return dict(os.environ, OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")


def rounds_from_args(args):
    """--rounds N (at least DEFAULT_ROUNDS unless asked), removed from args."""
    if "--rounds" in args:
        i = args.index("--rounds")
        n = int(args[i + 1])
        del args[i:i + 2]
        return max(1, n)
    return DEFAULT_ROUNDS


def benchmark_runs(program, extra_args=()):
    """One run of a Google Benchmark program: {run name: its JSON record},
    with "seconds" added (CPU time per iteration)."""
    run = subprocess.run([program, "--benchmark_format=json", "--benchmark_min_time=0.2", *extra_args],
                         capture_output=True, text=True, env=one_thread_env(), check=True)
    out = {}
    for b in json.loads(run.stdout)["benchmarks"]:
        if b.get("run_type", "iteration") != "iteration":
            continue
        unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b.get("time_unit", "ns")]
        b["seconds"] = b["cpu_time"] * unit
        out[b.get("run_name", b["name"])] = b
    return out


def python_seconds(python, script, *args):
    """Runs a timer script that prints {case: seconds} as JSON."""
    run = subprocess.run([python, "-c", script, *args], capture_output=True, text=True,
                         env=one_thread_env(), check=True)
    return json.loads(run.stdout)


def alternate(rounds, sides):
    """Runs each side once per round, in turn; sides maps a name to a function
    returning {case: seconds}. Returns {name: {case: median seconds}}."""
    samples = {name: {} for name in sides}
    for _ in range(rounds):
        for name, measure in sides.items():
            for case, t in measure().items():
                samples[name].setdefault(case, []).append(t)
    return {name: {case: statistics.median(ts) for case, ts in cases.items()}
            for name, cases in samples.items()}
