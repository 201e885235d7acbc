#!/usr/bin/env python3
"""Times sumora-cli's interactive session as a person meets it, through a
pseudo-terminal, against python3's: from process start to the prompt (with
the bundled Libraries, an empty history), and from Enter on a scalar line
to its answer and the next prompt. Both run pinned to the same core, in
alternating rounds; medians are reported with their ratio.

Usage: repl_peers.py BUILD_DIR [--rounds N]
"""
import os
import pty
import select
import statistics
import sys
import tempfile
import time

import rounds

START_LIMIT_MS = 20
LINE_LIMIT_MS = 1
LINES = 200


class Terminal:
    def __init__(self, argv, env):
        self.start = time.perf_counter()
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execve(argv[0], argv, env)
        self.seen = b""

    def wait_for(self, text, timeout=10):
        end = time.time() + timeout
        while not self.seen.endswith(text):
            if time.time() > end:
                raise SystemExit(f"repl_peers: never saw {text!r} (got {self.seen[-200:]!r})")
            ready, _, _ = select.select([self.fd], [], [], 0.5)
            if ready:
                self.seen += os.read(self.fd, 4096)
        return time.perf_counter()

    def close(self):
        os.close(self.fd)
        os.waitpid(self.pid, 0)


def session(argv, env, prompt, line, answer):
    """One round: ms to the first prompt, and the median ms of a line."""
    t = Terminal(argv, env)
    start_ms = (t.wait_for(prompt) - t.start) * 1000
    times = []
    for _ in range(LINES):
        t.seen = b""
        sent = time.perf_counter()
        os.write(t.fd, line)
        times.append((t.wait_for(answer + prompt) - sent) * 1000)
    os.write(t.fd, b"\x04")
    t.close()
    return start_ms, statistics.median(times)


def main():
    args = sys.argv[1:]
    count = rounds.rounds_from_args(args) * 2 + 1
    build = args[0] if args else "build"
    cli = os.path.abspath(os.path.join(build, "sumora-cli"))
    cpu = rounds.pin_to_one_core()
    with tempfile.TemporaryDirectory() as home:
        env = dict(rounds.one_thread_env(), HOME=home, XDG_STATE_HOME=os.path.join(home, "state"),
                   TERM="xterm", PYTHONSTARTUP="")
        ours, peer = [], []
        for _ in range(count):
            ours.append(session([cli, "--root", home], env, b"> ", b"1+2\r", b"3.0000\r\n"))
            peer.append(session(["/usr/bin/python3", "-q"], env, b">>> ", b"1+2\r", b"3\r\n"))
    start, line = statistics.median(s for s, _ in ours), statistics.median(l for _, l in ours)
    pstart, pline = statistics.median(s for s, _ in peer), statistics.median(l for _, l in peer)
    print(f"repl start to prompt (core {cpu}, median of {count}): sumora-cli {start:.1f} ms, "
          f"python3 -q {pstart:.1f} ms, ratio {start / pstart:.2f} "
          f"(limit {START_LIMIT_MS} ms: {'ok' if start <= START_LIMIT_MS else 'OVER'})")
    print(f"scalar line, Enter to answer and prompt (median of {LINES} lines a round): sumora-cli "
          f"{line * 1000:.0f} us, python3 {pline * 1000:.0f} us, ratio {line / pline:.2f} "
          f"(limit {LINE_LIMIT_MS} ms: {'ok' if line <= LINE_LIMIT_MS else 'OVER'})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
