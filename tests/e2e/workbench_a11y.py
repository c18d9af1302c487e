"""The workbench through AT-SPI: starting it, finding its controls by role
and name, filling fields, choosing in combo boxes with real keys, and
reading a results table. Shared by the workbench's end-to-end tests."""

import os
import subprocess
import tempfile

import pyatspi

from a11y_test import children, pump, wait_for
from e2e_window import Failure

TITLE = "Vantorel workbench"


def start_workbench(program, *arguments, env_changes=None):
    """`vantorel --workbench...` with accessibility on, a runtime folder and a
    configuration of its own (no settings of an earlier run)."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="vantorel-wb-"),
               XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="vantorel-wb-config-"))
    env.update(env_changes or {})
    return subprocess.Popen([program, *arguments], env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)


def find_named_frame(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for child in app:
            if child is not None and child.name == name:
                return child
    return None


def find(node, role, name, depth=0):
    """The first descendant of that role name ("text", "table", ...) and
    name, depth first; tables are not looked into."""
    if depth > 30:
        return None
    for child in children(node):
        if child is None:
            continue
        if child.getRoleName() == role and child.name == name:
            return child
        if child.getRoleName() != "table":
            found = find(child, role, name, depth + 1)
            if found is not None:
                return found
    return None


def label_of(node):
    """The name of the label a control is labelled by (its buddy), or None."""
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
            return relation.getTarget(0).name
    return None


def find_labelled(node, role, label, depth=0):
    """The first descendant of that role labelled `label`: a combo box's own
    name is its current item, its label says what it is."""
    if depth > 30:
        return None
    for child in children(node):
        if child is None or child.getRoleName() == "table":
            continue
        if child.getRoleName() == role and label_of(child) == label:
            return child
        found = find_labelled(child, role, label, depth + 1)
        if found is not None:
            return found
    return None


def control(frame, role, name):
    found = wait_for(f"the {role} {name!r}", lambda: find(frame, role, name), timeout=10)
    return found


def set_text(frame, name, text, role="text"):
    field = control(frame, role, name)
    if not field.queryEditableText().setTextContents(text):
        raise Failure(f"could not set the text of {name!r}")
    pump(0.05)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


# The mnemonics of the combo boxes' labels (Alt and the underlined letter).
MNEMONICS = {"Parts from": "alt+m", "Series": "alt+r", "Give": "alt+g", "Near": "alt+n"}


def choose(frame, xdotool, name, index):
    """Chooses the combo box's item `index` with real keys: its label's
    mnemonic, Home, then Down."""
    box = wait_for(f"the combo box labelled {name!r}",
                   lambda: find_labelled(frame, "combo box", name), timeout=10)
    subprocess.run([xdotool, "key", MNEMONICS[name]], check=True, timeout=10)
    wait_for(f"the focus on {name!r}",
             lambda: box.getState().contains(pyatspi.STATE_FOCUSED), timeout=5)
    subprocess.run([xdotool, "key", "Home"] + ["Down"] * index, check=True, timeout=10)
    pump(0.1)


def table_rows(table):
    cells = table.queryTable()
    return [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
            for r in range(cells.nRows)]


def table_headers(table):
    cells = table.queryTable()
    return [cells.getColumnHeader(c).name for c in range(cells.nColumns)]


def focus_window(xdotool):
    found = subprocess.run([xdotool, "search", "--name", TITLE], capture_output=True, text=True)
    window = found.stdout.split()[0] if found.stdout.split() else None
    if window is None:
        raise Failure("no X window titled the workbench")
    subprocess.run([xdotool, "windowfocus", "--sync", window], check=True, timeout=10)
    return window
