"""Signals the bench while one of its probes draws, as Ctrl-C does and as a SIGTERM to the bench
alone does, and checks that the bench and every program that it started are gone within moments,
with their scratch folders.

Usage: bench_signals.py BENCH
"""

import ctypes
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PR_SET_CHILD_SUBREAPER = 36
PATIENCE_SECONDS = 300
ENDING_SECONDS = 5


def children(pid):
    try:
        return [int(word) for word in Path(f"/proc/{pid}/task/{pid}/children").read_text().split()]
    except FileNotFoundError:
        return []


def is_probe(pid, name):
    try:
        return f"--probe\0{name}\0" in Path(f"/proc/{pid}/cmdline").read_text()
    except FileNotFoundError:
        return False


def wait_for_probe(bench, name):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while time.monotonic() < deadline and bench.poll() is None:
        if any(is_probe(child, name) for child in children(bench.pid)):
            return
        time.sleep(0.05)
    sys.exit(f"the bench never ran its probe {name}")


def wait_for_everyone(bench):
    """The bench's status, once it and every program that it started, which fall to us, have ended."""
    deadline = time.monotonic() + ENDING_SECONDS
    status = None
    while time.monotonic() < deadline:
        try:
            pid, ended = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return status
        if pid == bench.pid:
            status = ended
        if pid == 0:
            time.sleep(0.05)
    os.killpg(bench.pid, signal.SIGKILL)
    sys.exit(f"the bench or a probe still ran {ENDING_SECONDS} s after the signal")


def try_signal(program, sent, to_everyone):
    with tempfile.TemporaryDirectory() as scratch:
        environment = dict(os.environ, TMPDIR=scratch)
        environment.pop("DISPLAY", None)
        # A group of its own, as a terminal gives it, so that Ctrl-C reaches nothing else.
        bench = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, process_group=0)
        wait_for_probe(bench, "busiest")
        time.sleep(1)  # until it draws
        if to_everyone:
            os.killpg(bench.pid, sent)
        else:
            bench.send_signal(sent)
        status = wait_for_everyone(bench)
        if not os.WIFSIGNALED(status) or os.WTERMSIG(status) != sent:
            sys.exit(f"the bench ended with status {status}, not by signal {sent}")
        if left := os.listdir(scratch):
            sys.exit(f"the bench left {left}")


def main(program):
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1)
    # Else a SIGINT that this test was started to ignore would be ignored by the bench too.
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    for sent, to_everyone in [(signal.SIGINT, True), (signal.SIGTERM, False)]:
        try_signal(program, sent, to_everyone)


if __name__ == "__main__":
    main(*sys.argv[1:])
