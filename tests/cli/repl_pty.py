"""Drives sumora-cli's interactive session through a pseudo-terminal, as a
person types: argv[1] is the sumora-cli binary. Prints "ok" or exits 1 with
what went wrong and the screen so far."""
import os
import pty
import re
import select
import shutil
import subprocess
import sys
import tempfile
import termios
import time

CLI = sys.argv[1]
ANSI = re.compile(r"\x1b\[[0-9;?]*[A-Za-z]|\x1b[()][A-Z0-9]|\x1b[=>]|[\x07\b]")
PROMPT = "> "


class Session:
    def __init__(self, root, env, *args):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execve(CLI, [CLI, *args, "--root", root], env)
        self.screen = ""  # everything shown, escapes removed, "\r" dropped
        self.seen = 0     # where the next expect starts looking

    def read(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return False
        try:
            data = os.read(self.fd, 4096)
        except OSError:
            return False
        if not data:
            return False
        self.screen += ANSI.sub("", data.decode("utf-8", "replace")).replace("\r", "")
        return True

    def expect(self, what, timeout=10):
        """Waits until `what` (a regex) shows after what was expected last."""
        end = time.time() + timeout
        pattern = re.compile(what, re.M)
        while True:
            m = pattern.search(self.screen, self.seen)
            if m:
                self.seen = m.end()
                return m
            remaining = end - time.time()
            if remaining <= 0:
                fail(f"never showed {what!r}")
            if not self.read(remaining):
                time.sleep(0.01)  # the program has ended: nothing more comes

    def type(self, text):
        os.write(self.fd, text.encode())

    def line(self, text):
        """Types a line and Enter; the answer comes after the echoed line."""
        self.type(text + "\r")
        self.expect(re.escape(text) + r"\n")

    def wait_for_signals(self, timeout=10):
        """Waits until the terminal turns Ctrl-C into SIGINT again: the line
        being edited has been handed over and runs."""
        end = time.time() + timeout
        while not termios.tcgetattr(self.fd)[3] & termios.ISIG:
            if time.time() > end:
                fail("the terminal never left the line editor's mode")
            time.sleep(0.01)

    def finish(self, after, timeout=10):
        """Waits for the program to end, with exit status 0, `after` a key."""
        end = time.time() + timeout
        while time.time() < end:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                if os.waitstatus_to_exitcode(status) != 0:
                    fail(f"exit status {os.waitstatus_to_exitcode(status)} after {after}")
                return
            self.read(0.1)
        fail(f"did not end after {after}")


session = None


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    if session:
        print("---- screen ----\n" + session.screen, file=sys.stderr)
    sys.exit(1)


tmp = tempfile.mkdtemp()
try:
    documents = os.path.join(tmp, "My Documents")
    os.makedirs(documents)
    # A workspace function that never returns.
    subprocess.run([CLI, "eval", "--root", tmp, "--save", os.path.join(documents, "Spin.suw")],
                   input=b"WHILE(1)\nx=x+1\nEND\n", stdout=subprocess.DEVNULL, check=True)
    # A clean environment but for the sanitizers' options of a checking build.
    env = {k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")}
    env.update({"PATH": "/usr/bin:/bin", "TERM": "xterm", "HOME": tmp, "LANG": "C.UTF-8",
                "XDG_STATE_HOME": os.path.join(tmp, "state")})

    session = Session(tmp, env)
    session.expect("^" + PROMPT)
    # A matrix is shown as a grid with its columns aligned.
    session.line("a={1,2|3,4}")
    session.expect(r"^    1\.0000   2\.0000\n    3\.0000   4\.0000\n" + PROMPT)
    session.line("inv(a)")
    session.expect(r"^   -2\.0000    1\.0000\n    1\.5000  -0\.50000\n" + PROMPT)
    # Up recalls the last line; Enter runs it again.
    session.type("\x1b[A\r")
    session.expect(r"inv\(a\)\n   -2\.0000    1\.0000\n")
    # Tab: a built-in, a variable, a Library's name, a workspace function and
    # a session command complete; several choices are listed.
    session.type("de\t(a)\r")
    session.expect(r"det\(a\)\n-2\.0000\n")
    session.line("total=7")
    session.type("tot\t*2\r")
    session.expect(r"total\*2\n14\.000\n")
    session.type("co\t")
    session.expect(r"^(\w+  )*conj  (\w+  )*cosh  ")
    session.type("\x15cos\t")  # the Library's names are listed: its cos and cosh
    session.expect(r"^cos  cosh  \n")
    session.type("\x15Sp\t")
    session.expect("Spin")
    session.type("\x15:fo\t 0x0502\r")  # Ctrl-U first: the line is dropped
    session.expect(r":format 0x0502\nformat 0x0502")
    session.line("1/3")
    session.expect(r"^0\.33\n")
    # Help of a Library function and of a built-in.
    session.line(":help sin")
    session.expect(r"sin\(x\) sine of x")
    session.line(":help")
    session.expect(r"101 blocks")
    # Ctrl-C must reach the line editor, not the help still being printed.
    session.expect("^" + PROMPT)
    # Ctrl-C while typing drops the line; while a line runs, it stops it and
    # the prompt comes back.
    session.type("12345\x03")
    session.expect(r"\^C\n" + PROMPT)
    session.line("Spin(1)")
    session.wait_for_signals()
    time.sleep(0.2)
    session.type("\x03")
    session.expect(r"interrupted\n" + PROMPT)
    session.line("2+3")
    session.expect(r"^5\.00\n")
    # Ctrl-D on an empty line ends the session.
    session.type("\x04")
    session.finish("Ctrl-D")

    # The history outlives the session: Up in a new one shows the last line.
    session = Session(tmp, env, "repl")
    session.expect("^" + PROMPT)
    session.type("\x1b[A")
    session.expect(r"2\+3")
    session.type("\x15:quit\r")
    session.finish(":quit")
    if not os.path.exists(os.path.join(tmp, "state", "sumora", "history")):
        fail("no history file in XDG_STATE_HOME")
    print("ok")
finally:
    shutil.rmtree(tmp, ignore_errors=True)
