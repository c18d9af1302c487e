"""The workbench's scenarios beyond its answers (workbench_test.py runs
them): Ctrl+C, Escape on a long search, and --workbench on the command line."""

import os
import random
import subprocess
import time

import pyatspi

from a11y_test import expect, pump, say, stop, wait_for
from e2e_window import Failure
from workbench_a11y import (TITLE, choose, control, find, find_named_frame, focus_window,
                            set_text, showing, start_workbench, table_headers, table_rows)


def click(xdotool, node, *modifiers):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run([xdotool, "mousemove", str(x + w // 2), str(y + h // 2)], check=True)
    for key in modifiers:
        subprocess.run([xdotool, "keydown", key], check=True)
    subprocess.run([xdotool, "click", "1"], check=True)
    for key in modifiers:
        subprocess.run([xdotool, "keyup", key], check=True)
    pump(0.2)


def clipboard(xclip):
    return subprocess.run([xclip, "-o", "-selection", "clipboard"], capture_output=True,
                          text=True, timeout=10).stdout


def scenario_copy(args, frame, folder):
    window = focus_window(args.xdotool)
    page = control(frame, "filler", "Combination")
    set_text(page, "Target", "162K")
    table = control(page, "table", "Combinations")
    # E24 from 1 to 10M, worked by hand: 160K is 1/81 below 162K, 100K + 62K hits.
    # Within E24's 5%: 0.95 to 1.05 times each value.
    rows = [["1", "160K", "160K", "-1.23%", "152K..168K"],
            ["2", "100K + 62K", "162K", "0%", "153.9K..170.1K"]]
    wait_for("the two answers for 162K", lambda: table_rows(table) == rows)
    headers = ["Parts", "Network", "Value", "Deviation", "Range"]
    expect("the headers", table_headers(table), headers)
    cells = table.queryTable()
    click(args.xdotool, cells.getAccessibleAt(1, 1))
    subprocess.run([args.xdotool, "key", "--window", window, "ctrl+c"], check=True)
    wait_for("the second row on the clipboard",
             lambda: clipboard(args.xclip) == "\t".join(headers) + "\n" + "\t".join(rows[1]) + "\n",
             timeout=5)
    say("Ctrl+C on the second row: the headers and that row")
    click(args.xdotool, cells.getAccessibleAt(0, 0), "shift")
    subprocess.run([args.xdotool, "key", "ctrl+c"], check=True)
    both = "".join("\t".join(row) + "\n" for row in [headers, *rows])
    wait_for("both rows on the clipboard", lambda: clipboard(args.xclip) == both, timeout=5)
    say("Shift+click and Ctrl+C: the headers and both rows, tab-separated")


# The impedance and the percent the long search is near: the widest the
# page allows, where the default total would be searched in a second.
LONG_LOAD = ("10K", "99")


def long_stock(code, folder):
    """A stock list whose divider search for the ratio 0.123457 near an
    impedance of 10K within 99% (LONG_LOAD) takes the command at least 1.5 s
    in this build (a sanitizer build is many times slower), and that time."""
    generator = random.Random(7)
    values = [str(generator.randint(10000, 9999999) / 1000) for _ in range(5000)]
    for count in (500, 1000, 2000, 5000):
        path = os.path.join(folder, f"long-{count}.txt")
        with open(path, "w") as out:
            out.write("\n".join(values[:count]) + "\n")
        started = time.monotonic()
        subprocess.run([code, "divider", "--ratio", "0.123457", "--stock", path,
                        "--impedance", LONG_LOAD[0], "--within", LONG_LOAD[1]],
                       capture_output=True, check=True, timeout=600)
        seconds = time.monotonic() - started
        if seconds >= 1.5:
            say(f"a stock list of {count} parts: the command searches it in {seconds:.1f} s")
            return "\n".join(values[:count]) + "\n", seconds
    raise Failure(f"no stock list of up to 5000 parts takes 1.5 s ({seconds:.2f} s)")


def scenario_escape(args, frame, folder):
    focus_window(args.xdotool)
    control(frame, "page tab", "Divider").queryAction().doAction(0)
    page = control(frame, "filler", "Divider")
    choose(page, args.xdotool, "Parts from", 1)
    stock, seconds = long_stock(args.code, folder)
    set_text(page, "Stock list", stock)
    choose(page, args.xdotool, "Near", 2)
    set_text(page, "Value", LONG_LOAD[0])
    set_text(page, "Within, %", LONG_LOAD[1])
    bar = control(page, "progress bar", "Searching")
    table = control(page, "table", "Dividers")
    expect("the bar before any search", showing(bar), False)
    subprocess.run([args.xdotool, "key", "alt+a"], check=True)
    subprocess.run([args.xdotool, "type", "--delay", "40", "0.123457"], check=True)
    typed = time.monotonic()
    wait_for("the progress bar of the long search", lambda: showing(bar), timeout=5)
    waited = time.monotonic() - typed
    if waited < 0.8:
        raise Failure(f"the progress bar showed {waited:.2f} s after the last key, before a second")
    say(f"the progress bar shows {waited:.1f} s after the last key")
    subprocess.run([args.xdotool, "key", "Escape"], check=True)
    wait_for("the bar gone after Escape", lambda: not showing(bar), timeout=3)
    wait_for("the line 'Stopped.'", lambda: find(page, "label", "Stopped."), timeout=3)
    pump(4)  # the stopped search ends meanwhile: its answer must not show
    expect("rows after the stopped search ended", len(table_rows(table)), 0)
    # A new input searches again: a search of its own length, the stopped
    # one cancelled (under the sanitizers that is long).
    subprocess.run([args.xdotool, "key", "BackSpace"], check=True)
    wait_for("the answers of the next search", lambda: len(table_rows(table)) > 0,
             timeout=4 * seconds + 20)
    outputs = [row[2] for row in table_rows(table)]
    if any(output.lstrip("~") == "0.12346" for output in outputs):
        raise Failure(f"the stopped search's answer (0.123457) showed: {outputs}")
    say(f"Escape stopped the search, its answer never showed; the next input's: {outputs}")


def scenario_command_line(args):
    done = subprocess.run([args.program, "--workbench=nonsense"], capture_output=True, text=True,
                          env={k: v for k, v in os.environ.items() if k != "DISPLAY"}, timeout=20)
    expect("status of --workbench=nonsense", done.returncode, 2)
    expect("its line", done.stderr,
           "vantorel: --workbench: 'nonsense' is no page; the pages are combination, divider, "
           "bands, smd and series\n")
    expect("its standard output", done.stdout, "")
    for arguments, tab in ((["--workbench"], "Combination"), (["--workbench=divider"], "Divider"),
                           (["--workbench=smd"], "SMD")):
        program = start_workbench(args.program, *arguments)
        try:
            frame = wait_for(f"the workbench's frame for {arguments}", lambda: find_named_frame(TITLE))
            tabs = wait_for("the page tabs", lambda: find(frame, "page tab list", tab))
            expect(f"the page {' '.join(arguments)} opens on", tabs.name, tab)
        finally:
            stop(program)
    # A page is built when first shown: the value still reaches the Bands
    # page, and Alt and a tab's letter still lands in a page not yet built.
    program = start_workbench(args.program, "--workbench=bands", "162K")
    try:
        frame = wait_for("the workbench's frame for --workbench=bands 162K",
                         lambda: find_named_frame(TITLE))
        value = control(control(frame, "filler", "Bands"), "text", "Value")
        expect("the Bands page's value", value.queryText().getText(0, -1), "162K")
        focus_window(args.xdotool)
        subprocess.run([args.xdotool, "key", "alt+s"], check=True)
        marking = control(control(frame, "filler", "SMD"), "text", "Marking")
        wait_for("the keys in the SMD page's Marking after Alt+S",
                 lambda: marking.getState().contains(pyatspi.STATE_FOCUSED), timeout=5)
        say("--workbench=bands 162K shows the value; Alt+S opens the SMD page at its Marking")
    finally:
        stop(program)
    program = start_workbench(args.program, "--workbenchx")
    try:
        wait_for("the calculator for --workbenchx", lambda: find_named_frame("Vantorel"))
        if find_named_frame(TITLE) is not None:
            raise Failure("--workbenchx opened the workbench")
        say("--workbenchx is another argument: the calculator")
    finally:
        stop(program)
    print("PASS command-line")
    return 0


def window_size(xdotool):
    found = subprocess.run([xdotool, "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                           capture_output=True, text=True, timeout=10).stdout.split()
    geometry = subprocess.run([xdotool, "getwindowgeometry", "--shell", found[0]],
                              capture_output=True, text=True, timeout=10).stdout
    values = dict(line.split("=") for line in geometry.split())
    return found[0], int(values["WIDTH"]), int(values["HEIGHT"])


def scenario_screenshots(args):
    """The Combination page with answers at scale 1, 1.5 and 2, saved for a
    person to look at (workbench-1x.png, -1.5x.png, -2x.png); at each the
    window is that many times as large in pixels, its layout the same."""
    sizes = {}
    for scale in ("1", "1.5", "2"):
        program = start_workbench(args.program, "--workbench", env_changes={"QT_SCALE_FACTOR": scale})
        try:
            frame = wait_for(f"the workbench at scale {scale}", lambda: find_named_frame(TITLE))
            page = control(frame, "filler", "Combination")
            set_text(page, "Target", "162K")
            table = control(page, "table", "Combinations")
            wait_for("the answers for 162K", lambda: len(table_rows(table)) == 2)
            pump(0.5)
            window, width, height = window_size(args.xdotool)
            os.makedirs(args.out, exist_ok=True)
            path = os.path.join(args.out, f"workbench-{scale}x.png")
            subprocess.run([args.import_tool, "-window", window, path], check=True, timeout=30)
            say(f"scale {scale}: the window is {width} x {height}; saved {path}")
            sizes[scale] = (width, height)
        finally:
            stop(program)
    for scale in ("1.5", "2"):
        for one, scaled in zip(sizes["1"], sizes[scale]):
            if abs(scaled - float(scale) * one) > 2:
                raise Failure(f"at scale {scale} the window is {sizes[scale]}, at 1 {sizes['1']}")
    print("PASS screenshots")
    return 0


SCENARIOS = {"copy": scenario_copy, "escape": scenario_escape}
