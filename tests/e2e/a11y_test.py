#!/usr/bin/python3
"""The window as a screen reader sees it, through AT-SPI with pyatspi.

Run under an X server and a private session bus, as ctest does:

    xvfb-run -a dbus-run-session -- /usr/bin/python3 a11y_test.py --program build/dev/app/vantorel

Starts the program with Qt's accessibility bridge on, finds its frame on the
accessibility bus and checks names, roles, states and actions; invoking an
item's action must change the resistor's name and the result label, whose
text must be readable; a Tab key must raise a focus event for the focused
swatch. Prints what it checked; exits 1 at the first wrong fact.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from e2e_window import Failure

PM = "\u00b1"


def say(text):
    print(f"  {text}", flush=True)


def expect(what, got, wanted):
    if got != wanted:
        raise Failure(f"{what}: got {got!r}, expected {wanted!r}")
    say(f"{what}: {got!r}")


def wait_for(what, probe, timeout=15.0):
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"{what} (still not so after {timeout:.0f} s)")
        pump(0.1)


def pump(seconds):
    """Runs the event loop for a while, so AT-SPI events reach the listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def display_and_bus_missing():
    """Says why the test cannot run here, or None when it can."""
    if os.environ.get("DISPLAY") and os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        return None
    return "needs an X display and a session bus (xvfb-run, dbus-run-session)"


def stop(program, timeout=5):
    """Ends the program, killing it if it will not end; returns its output."""
    program.terminate()
    try:
        out, _ = program.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        program.kill()
        out, _ = program.communicate()
    return out or b""


def start_window(program, prefix, language=None):
    """The program on the X display with its accessibility on, a runtime
    folder and settings of its own, its output kept for stop_and_show; in
    `language` (LANGUAGE under C.UTF-8) when given."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix=prefix),
               XDG_CONFIG_HOME=tempfile.mkdtemp(prefix=prefix + "settings-"))
    if language:
        env.update(LANGUAGE=language, LANG="C.UTF-8")
        env.pop("LC_ALL", None)
        env.pop("LC_MESSAGES", None)
    return subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)


def stop_and_show(program):
    """Stops the program and shows the end of what it wrote, if anything."""
    out = stop(program)
    if out.strip():
        print(f"  the program's output:\n{out.decode(errors='replace')[-2000:]}")


def run_window_check(name, prefix, check, more_options=(), language=None):
    """The main of a test of the running window: parses --program, --xdotool
    and `more_options`, starts the window with its own settings (in
    `language`, when given), runs check(args) and says PASS or the first
    failure; 0 or 1."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--xdotool", default="xdotool")
    for option in more_options:
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    missing = display_and_bus_missing()
    if missing:
        print(f"FAIL: {missing}", file=sys.stderr)
        return 1
    program = start_window(args.program, prefix, language)
    try:
        check(args)
    except Failure as failure:
        print(f"FAIL {name}: {failure}", file=sys.stderr, flush=True)
        return 1
    finally:
        stop_and_show(program)
    print(f"PASS {name}", flush=True)
    return 0


def find_frame():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for child in app:
            if child is not None and child.name == "Vantorel":
                return child
    return None


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def by_name(node, name):
    for child in children(node):
        if child.name == name:
            return child
    raise Failure(f"{node.name!r} has no child named {name!r}; it has "
                  f"{[c.name for c in children(node)]}")


def states(node):
    return node.getState()


def label_text(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def check(program):
    frame = wait_for("the program's frame on the accessibility bus", find_frame)
    say(f"found the frame {frame.name!r} ({frame.getRoleName()})")

    names = [(c.getRoleName(), c.name) for c in children(frame)]
    expect("the frame's children", names, [
        ("image", "brown, blue, red, orange, brown"),
        ("list", "band 1, first digit"),
        ("list", "band 2, second digit"),
        ("list", "band 3, third digit"),
        ("list", "band 4, multiplier"),
        ("list", "band 5, tolerance"),
        ("panel", "band count"),
        ("status bar", "result"),
        ("label", ""),
    ])
    # The status bar's name says what it is; its text is the line it shows.
    expect("the status bar's text", label_text(by_name(frame, "result")), f"162K Ohm   {PM} 1%")
    how_to = ("Tab to the colour bands, Up and Down to choose a colour, Enter to pick it; "
              "or type a value such as 4k7 and press Enter.")
    expect("the application's description", frame.getApplication().description, how_to)
    expect("the frame's description", frame.description,
           f"{how_to} 162 kilohms, plus or minus 1 percent")

    first = by_name(frame, "band 1, first digit")
    expect("band 1's items", [c.name for c in children(first)],
           [f"{c}, {d}" for d, c in enumerate(
               ["black", "brown", "red", "orange", "yellow", "green", "blue", "violet (legend: Purple)",
                "grey", "white"]) if d > 0])
    multiplier = by_name(frame, "band 4, multiplier")
    expect("band 4's items", [c.name for c in children(multiplier)],
           ["black, times 1", "brown, times 10", "red, times 100", "orange, times 1000",
            "yellow, times 10000", "green, times 100000", "blue, times 1000000",
            "gold, times 0.1", "silver, times 0.01"])
    tolerance = by_name(frame, "band 5, tolerance")
    expect("band 5's items", [c.name for c in children(tolerance)],
           [f"{c}, plus or minus {t} percent" for c, t in (
               ("brown", 1), ("red", 2), ("green", 0.5), ("blue", 0.25),
               ("violet (legend: Purple)", 0.1), ("grey", 0.05), ("gold", 5), ("silver", 10))])

    brown = by_name(first, "brown, 1")
    red = by_name(first, "red, 2")
    for item, selected in ((brown, True), (red, False)):
        s = states(item)
        for state in (pyatspi.STATE_FOCUSABLE, pyatspi.STATE_SELECTABLE):
            if not s.contains(state):
                raise Failure(f"{item.name!r} is not {pyatspi.stateToString(state)}")
        expect(f"{item.name!r} selected", s.contains(pyatspi.STATE_SELECTED), selected)
    action = red.queryAction()
    expect("the red item's first (default) action", action.getName(0), "Press")

    # The two band-count buttons are one group, which Orca names as the
    # focus enters it.
    group = by_name(frame, "band count")
    expect("the band-count group", [(c.getRoleName(), c.name) for c in children(group)],
           [("radio button", "4 bands"), ("radio button", "5 bands")])
    five = by_name(group, "5 bands")
    four = by_name(group, "4 bands")
    expect("the 4-band button's parent", four.parent, group)
    expect("'5 bands' checked", states(five).contains(pyatspi.STATE_CHECKED), True)
    expect("'4 bands' checked", states(four).contains(pyatspi.STATE_CHECKED), False)

    # Picking red for band 1 through the item's action.
    result = by_name(frame, "result")
    heard = []
    heard_states = []

    def listen(e):
        heard.append((e.type, e.source.name))
        if e.type.startswith("object:state-changed:checked"):
            heard_states.append((str(e.type), e.source.name, e.detail1))
    pyatspi.Registry.registerEventListener(listen,
                                           "object:property-change:accessible-name",
                                           "object:text-changed", "object:state-changed:focused",
                                           "object:state-changed:checked")
    action.doAction(0)
    resistor = children(frame)[0]
    wait_for("the resistor's name after picking red",
             lambda: resistor.name == "red, blue, red, orange, brown")
    say("the resistor is now named 'red, blue, red, orange, brown'")
    wait_for("the result's text after picking red",
             lambda: label_text(result) == f"262K Ohm   {PM} 1%")
    expect("the result's name after the pick", result.name, "result")
    expect("'red, 2' selected after the pick", states(red).contains(pyatspi.STATE_SELECTED), True)
    wait_for("a name-change event from the result's line",
             lambda: any(t.startswith("object:property-change:accessible-name")
                         and n == f"262K Ohm   {PM} 1%" for t, n in heard))
    wait_for("a text-change event from the result label",
             lambda: any(t.startswith("object:text-changed") for t, n in heard))
    say("the result label announced its new name and text")
    # Qt 6.4's bridge passes on a checked state only (no selected state, no
    # selection change): the item left is unchecked, the item taken checked.
    for item, now in (("brown, 1", 0), ("red, 2", 1)):
        wait_for(f"a checked-state event from {item!r}", lambda: any(
            t == "object:state-changed:checked" and n == item and d == now
            for t, n, d in heard_states), timeout=5)
    say("the pick unchecked 'brown, 1' and checked 'red, 2'")

    # The 4-band button's press action switches the band count.
    four.queryAction().doAction(0)
    wait_for("the frame's lists after pressing '4 bands'",
             lambda: [c.name for c in children(frame) if c.getRoleName() == "list"] ==
             ["band 1, first digit", "band 2, second digit", "band 3, multiplier",
              "band 4, tolerance"])
    expect("'4 bands' checked", states(four).contains(pyatspi.STATE_CHECKED), True)
    expect("the resistor", children(frame)[0].name, "brown, black, red, gold")
    status = by_name(frame, "result")
    expect("the result", label_text(status), f"1K Ohm   {PM} 5%")
    # The answer shows as the status bar's news, of no size, until the next change.
    news = status.getChildAtIndex(0)
    expect("the news's role", news.getRoleName(), "notification")
    wait_for("the news saying the press's answer",
             lambda: news.name == "4 bands: 1 kilohm, plus or minus 5 percent"
             and states(news).contains(pyatspi.STATE_SHOWING))
    # No area on screen (a size of 0 x 0, or no component interface at all),
    # so a review of the screen passes it by.
    try:
        extents = news.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        size = (extents.width, extents.height)
    except NotImplementedError:
        size = (0, 0)
    expect("the news's size on screen", size, (0, 0))
    return heard, news


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--xdotool", default="xdotool")
    args = parser.parse_args()
    missing = display_and_bus_missing()
    if missing:
        print(f"FAIL: {missing}", file=sys.stderr)
        return 1
    program = start_window(args.program, "vantorel-a11y-")
    try:
        heard, news = check(args.program)
        # Keyboard focus: Tab focuses the first column's current swatch.
        window = subprocess.run([args.xdotool, "search", "--onlyvisible", "--name", "^Vantorel$"],
                                capture_output=True, text=True, check=True).stdout.split()[0]
        subprocess.run([args.xdotool, "windowfocus", "--sync", window], check=True)
        heard.clear()
        subprocess.run([args.xdotool, "key", "Tab"], check=True)
        wait_for("a focus event for the first column's brown swatch after Tab",
                 lambda: ("object:state-changed:focused", "brown, 1") in heard)
        say("Tab raised a focus event for 'brown, 1'")
        wait_for("the news hidden and empty after the move",
                 lambda: news.name == "" and not states(news).contains(pyatspi.STATE_SHOWING))
        say("the news hid, its text gone, at the next change")
    except Failure as failure:
        print(f"FAIL a11y: {failure}", file=sys.stderr, flush=True)
        return 1
    finally:
        stop_and_show(program)
    print("PASS a11y", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
