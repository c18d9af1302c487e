#!/usr/bin/python3
"""The calculator's way into the workbench, through AT-SPI on a private
session bus under Xvfb, as ctest runs it:

    xvfb-run -a dbus-run-session -- /usr/bin/python3 workbench_door_test.py \\
        --program build/dev/app/vantorel --xdotool /usr/bin/xdotool

A value typed into the calculator, then each workbench key of its menu:
the workbench shows the page the key names, with the value shown in the
calculator in the page's field; the menu lists the same entries with the
value in their names. Exits 1 at the first wrong fact.
"""

import subprocess
import sys

import pyatspi

from a11y_test import children, expect, find_frame, pump, run_window_check, wait_for
from workbench_a11y import TITLE, find_named_frame, showing

# (key, the page's tab, the menu entry's name) for the value typed, 162K.
DOORS = [
    ("ctrl+f", "Combination", "Find a combination for 162K..."),
    ("ctrl+m", "SMD", "SMD markings for 162K..."),
    ("ctrl+e", "E-series", "Standard values near 162K..."),
]


def descendants(node, depth=0):
    if depth > 30:
        return
    for child in children(node):
        if child is None:
            continue
        yield child
        if child.getRoleName() != "table":
            yield from descendants(child, depth + 1)


def selected_tab(frame):
    """The page tab list, which is named after the page it shows."""
    for node in descendants(frame):
        if node.getRoleName() == "page tab list":
            return node.name
    return None


def shown_texts(frame):
    """The texts of the text fields showing in the workbench."""
    texts = []
    for node in descendants(frame):
        if node.getRoleName() == "text" and showing(node):
            field = node.queryText()
            texts.append(field.getText(0, field.characterCount))
    return texts


def menu_names(xdotool):
    """The names of the calculator's menu entries, opened with Shift+F10."""
    opened = []

    def heard(event):
        if event.source.getRoleName() == "popup menu" and event.detail1:
            opened.append(event.source)

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")
    subprocess.run([xdotool, "key", "shift+F10"], check=True, timeout=10)
    menu = wait_for("the calculator's menu", lambda: opened and opened[0])
    names = [item.name for item in descendants(menu)]
    subprocess.run([xdotool, "key", "Escape"], check=True, timeout=10)
    pyatspi.Registry.deregisterEventListener(heard, "object:state-changed:showing")
    pump(0.3)
    return names


def check(xdotool):
    calculator = wait_for("the calculator's frame", find_frame)
    window = subprocess.run([xdotool, "search", "--onlyvisible", "--name", "^Vantorel$"],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run([xdotool, "windowfocus", "--sync", window], check=True, timeout=10)
    subprocess.run([xdotool, "type", "162k"], check=True, timeout=10)
    subprocess.run([xdotool, "key", "Return"], check=True, timeout=10)
    wait_for("the typed value's result",
             lambda: any("162K" in (node.name or "") for node in descendants(calculator)))
    names = menu_names(xdotool)
    for _, _, entry in DOORS:
        expect(f"the menu lists {entry!r}", entry in names, True)
    for key, tab, _ in DOORS:
        subprocess.run([xdotool, "windowfocus", "--sync", window], check=True, timeout=10)
        subprocess.run([xdotool, "key", key], check=True, timeout=10)
        bench = wait_for("the workbench's frame", lambda: find_named_frame(TITLE))
        wait_for(f"{key}: the page {tab!r}", lambda: selected_tab(bench) == tab)
        wait_for(f"{key}: 162K in a field of the page {tab!r}",
                 lambda: "162K" in shown_texts(bench))


def main():
    return run_window_check("door", "vantorel-door-", lambda args: check(args.xdotool))


if __name__ == "__main__":
    sys.exit(main())
