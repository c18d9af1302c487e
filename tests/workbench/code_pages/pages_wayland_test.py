#!/usr/bin/python3
"""The Bands page on Wayland: weston's headless backend and no X server.
`vantorel --workbench=bands 162K` shows the Bands page with 162K passed on; its table is read through
AT-SPI and compared with vantorel-code's; then 4k7 is typed as real Wayland
key events (weston_keys.so, the calculator's Wayland test's weston module)
and the table follows; a weston screenshot shows the swatches without a
blurred pixel.

Run on a private session bus, as ctest does:

    dbus-run-session -- /usr/bin/python3 pages_wayland_test.py \\
        --vantorel build/dev/app/vantorel --code build/dev/cli/vantorel-code \\
        --e2e tests/e2e --weston-keys build/dev/tests/e2e/weston_keys.so --out /tmp/wayland
"""

import argparse
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--vantorel", required=True)
parser.add_argument("--code", required=True)
parser.add_argument("--e2e", required=True)
parser.add_argument("--weston-keys", required=True)
parser.add_argument("--out", required=True)
ARGS = parser.parse_args()
sys.path.insert(0, ARGS.e2e)
from a11y_test import say, stop, wait_for  # noqa: E402
from e2e_window import Failure  # noqa: E402
from wayland_test import Weston, session_environment  # noqa: E402

from swatch_pixels import brown_swatch_pixels  # noqa: E402

# Linux input key codes (linux/input-event-codes.h).
LEFT_ALT, LEFT_CTRL, KEY_A, KEY_V, KEY_K, KEY_4, KEY_7 = 56, 29, 30, 47, 37, 5, 8


# The workbench's AT-SPI helpers, imported once the session's bus is set.
def find(node, role, name):
    from workbench_a11y import find as find_below
    return find_below(node, role, name)


def frame_named(title):
    from workbench_a11y import find_named_frame
    return find_named_frame(title)


def rows(table):
    cells = table.queryTable()
    return [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
            for r in range(cells.nRows)]


def command_rows(value):
    wanted = []
    for count in range(3, 7):
        done = subprocess.run([ARGS.code, "encode", "--json", "--bands", str(count), "--", value],
                              capture_output=True, text=True, timeout=10)
        answer = json.loads(done.stdout) if done.returncode == 0 else None
        bands = answer["bands"] if answer else []
        wanted.append([str(count), *bands, *[""] * (6 - len(bands)),
                       answer["text"] if answer else done.stderr.strip().removeprefix("vantorel-code: ")])
    return wanted


def chord(weston, *codes):
    """Keys held down together, then let go in the other order."""
    with open(weston.keys, "w") as pipe:
        for code in codes:
            pipe.write(f"{code} 1\n")
        for code in reversed(codes):
            pipe.write(f"{code} 0\n")


def expect_table(what, table, value):
    wanted = command_rows(value)
    try:
        wait_for(what, lambda: rows(table) == wanted, timeout=10)
    except Failure:
        raise Failure(f"{what}: the table shows {rows(table)!r}, the command {wanted!r}")
    say(f"{what}: the table is the command's")


def check(env):
    weston = Weston(env, ARGS.out, ARGS.weston_keys)
    program = None
    shots = tempfile.mkdtemp(prefix="pages-wayland-shots-")
    try:
        program = subprocess.Popen(
            [ARGS.vantorel, "--workbench=bands", "162K"],
            env=dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                     XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="pages-config-")),
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        frame = wait_for("the page's window on the accessibility bus",
                         lambda: program.poll() is None and frame_named("Vantorel workbench"), timeout=30)
        table = find(frame, "table", "Bands for the value")
        if table is None:
            raise Failure("no table named 'Bands for the value'")
        expect_table("162K passed on", table, "162K")
        chord(weston, LEFT_ALT, KEY_V)
        chord(weston, LEFT_CTRL, KEY_A)
        weston.press([KEY_4, KEY_K, KEY_7])
        expect_table("4k7 typed on Wayland", table, "4k7")
        # weston fades a new window in: shots until the swatches' own brown shows.
        counts = wait_for("the swatches' brown on weston's output",
                          lambda: (lambda c: c if c[0] else None)(
                              brown_swatch_pixels(weston.screenshot(shots))), timeout=15)
        for shot in glob.glob(os.path.join(shots, "*.png")):
            shutil.copy(shot, os.path.join(ARGS.out, "pages-wayland.png"))
        say(f"the screenshot: {counts[0]} brown swatch pixels, {counts[1]} blurred")
        if counts[1] != 0:
            raise Failure(f"the swatches on weston: {counts[1]} blurred pixels")
    finally:
        if program is not None:
            output = stop(program, timeout=10)
            if output.strip():
                say(f"the program's output:\n{output.decode(errors='replace')[-2000:]}")
        weston.close()
        shutil.rmtree(shots, ignore_errors=True)


def main():
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("FAIL: needs a session bus (dbus-run-session)", file=sys.stderr)
        return 1
    os.makedirs(ARGS.out, exist_ok=True)
    runtime = tempfile.mkdtemp(prefix="pages-wayland-")
    os.chmod(runtime, 0o700)
    try:
        check(session_environment(runtime))
    except Failure as failure:
        print(f"FAIL: {failure}", flush=True)
        return 1
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    print("PASS", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
