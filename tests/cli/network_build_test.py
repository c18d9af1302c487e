"""combine and divider as a technician builds their answers, through the real
executable: the progress line of a long search on a terminal.

    network_build_test.py --program PATH --group progress
"""

import argparse
import os
import pty
import select
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from network_test import Checker, run  # noqa: E402


def stock_of(count):
    """count different values from 1.0 to count x 997 ohms, one a line."""
    return "".join(f"{n * 997}.{n % 10}\n" for n in range(1, count + 1)).encode()


def on_terminal(program, args, stdin):
    """Runs with standard error on a pseudo-terminal: (status, stdout, what the terminal got)."""
    leader, follower = pty.openpty()
    process = subprocess.Popen([program, *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=follower)
    os.close(follower)
    process.stdin.write(stdin)
    process.stdin.close()
    seen = b""
    while True:
        ready, _, _ = select.select([leader], [], [], 60)
        if not ready:
            break
        try:
            chunk = os.read(leader, 4096)
        except OSError:  # the last writer has gone
            break
        if not chunk:
            break
        seen += chunk
    out = process.stdout.read()
    status = process.wait(timeout=60)
    os.close(leader)
    return status, out.decode("utf-8"), seen.decode("utf-8")


def check_progress(program, check):
    """A search of more than a second shows its progress on a terminal, one
    line rewritten and cleared at the end; a short one and one whose standard
    error is no terminal show nothing; the answer is the same."""
    stock = stock_of(5000)
    for args in (["combine", "3141.5927"], ["divider", "--ratio", "0.314159"]):
        args = args + ["--stock", "-"]
        plain = run(program, args, stock)
        check.expect(plain[0] == 0 and plain[2] == "", f"{args} without a terminal: {plain}")
        started = time.monotonic()
        status, out, seen = on_terminal(program, args, stock)
        took = time.monotonic() - started
        check.expect((status, out) == plain[:2], f"{args} on a terminal: {status} {out!r}")
        if took < 1.5:
            check.expect(False, f"{args} took {took:.2f} s, too short to show its progress")
            continue
        lines = [piece for piece in seen.split("\r") if piece]
        check.expect(seen.endswith("\r\x1b[K") and "\n" not in seen,
                     f"{args}: the progress line is not cleared at the end: {seen[-40:]!r}")
        shown = [piece.removeprefix("\x1b[K") for piece in lines if "searching" in piece]
        percents = [int(piece.split(", ")[1].split("%")[0]) for piece in shown]
        check.expect(len(percents) >= 2 and percents == sorted(set(percents)) and
                     all(0 < p <= 100 for p in percents) and
                     all(p == f"vantorel-code: searching, {n}% done" for p, n in zip(shown, percents)),
                     f"{args}: the progress shown: {shown[:5]} ... {shown[-3:]}")
    # A short search on a terminal: nothing on it at all.
    status, out, seen = on_terminal(program, ["combine", "4k7"], b"")
    check.expect((status, out, seen) == (0, "1   4.7K   4.7K   0%\n", ""),
                 f"a short search on a terminal: {status} {out!r} {seen!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--group", required=True, choices=["progress"])
    options = parser.parse_args()
    check = Checker()
    check_progress(options.program, check)
    return check.done()


if __name__ == "__main__":
    sys.exit(main())
