#!/usr/bin/python3
"""The window's menu as a screen reader meets it, through AT-SPI with pyatspi.

Run under an X server and a private session bus, as ctest does:

    xvfb-run -a dbus-run-session -- /usr/bin/python3 a11y_menu_test.py --program build/dev/app/vantorel

Opens the menu with the right button on a swatch, with Shift+F10 and with
the Menu key (real keys and clicks, xdotool), reads its entries and their
keys from the tree, walks it with the arrows and takes entries with Enter;
then types a value with command keys pressed in the middle of it. The
program is started without a workbench, so the menu has no workbench
entries. Exits 1 at the first wrong fact.
"""

import subprocess
import sys

import pyatspi

from a11y_test import (PM, by_name, children, expect, find_frame, label_text, pump,
                       run_window_check, say, states, wait_for)

# The entries and the keys shown beside them, as the window describes them;
# the program opens the workbench, so its pages follow, for the value shown.
MENU = [("Copy result", "Ctrl+C"), ("Colour names", "Ctrl+N"), ("Say the bands", "Ctrl+B"),
        ("Bands", ""), ("Find a combination for 162K...", "Ctrl+F"),
        ("Standard values near 162K...", "Ctrl+E"), ("SMD markings for 162K...", "Ctrl+M"),
        ("Decode bands...", "Ctrl+D")]
BANDS_FIVE = [("4 bands", "Ctrl+4"), ("5 bands", "Ctrl+5")] + [
    (f"Go to band {n}", f"Alt+{n}") for n in range(1, 6)]


def checked(menu, name):
    return states(by_name(menu, name)).contains(pyatspi.STATE_CHECKED)


def entries(menu):
    """The menu's entries (separators left out) with their keys."""
    shown = []
    for item in children(menu):
        if item.getRoleName() == "separator":
            continue
        action = item.queryAction()
        shown.append((item.name, action.getKeyBinding(0) if action.nActions else ""))
    return shown


class Session:
    def __init__(self, xdotool, frame):
        self.xdotool_path = xdotool
        self.frame = frame
        self.menus = []      # each popup menu as it showed
        self.focused = []    # the names of the menu items focused, in order
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:showing",
                                               "object:state-changed:focused")
        self.window = self.xdotool("search", "--onlyvisible", "--name", "^Vantorel$").split()[0]
        self.xdotool("windowfocus", "--sync", self.window)

    def heard(self, event):
        try:
            role = event.source.getRoleName()
            if event.type.endswith("showing") and role == "popup menu" and event.detail1:
                self.menus.append(event.source)
            elif event.type.endswith("focused") and role == "menu item" and event.detail1:
                self.focused.append(event.source.name)
        except Exception:  # an object gone with its menu
            pass

    def xdotool(self, *words):
        return subprocess.run([self.xdotool_path, *words], capture_output=True, text=True,
                              check=True).stdout

    def key(self, *keys):
        for key in keys:
            self.xdotool("key", key)
            pump(0.3)

    def opened(self, how):
        """The menu that the action `how` opened: exactly one."""
        self.menus.clear()
        how()
        menu = wait_for("a popup menu showing", lambda: self.menus and self.menus[0])
        pump(0.5)
        expect("menus opened", len(self.menus), 1)
        return menu

    def resistor(self):
        return children(self.frame)[0].name

    def news(self):
        status = [c for c in children(self.frame) if c.getRoleName() == "status bar"][0]
        return status.getChildAtIndex(0).name


def check(s):
    # The right button on the second column's white swatch: the menu, and no pick.
    s.xdotool("mousemove", "--window", s.window, "97", "222")
    pump(0.5)
    menu = s.opened(lambda: s.xdotool("click", "3"))
    expect("the right button's menu", entries(menu), MENU)
    # Qt's bridge passes on a checked state, not a checkable one.
    expect("'Colour names' checked", checked(menu, "Colour names"), False)
    s.key("Escape")
    expect("the resistor after the right click", s.resistor(), "brown, blue, red, orange, brown")

    # Shift+F10 opens it from the keys on its first entry; the Bands submenu
    # lists the counts and the columns with their keys.
    s.focused.clear()
    menu = s.opened(lambda: s.key("shift+F10"))
    wait_for("'Copy result' focused", lambda: s.focused[-1:] == ["Copy result"])
    s.key("Down", "Down", "Down", "Right")
    wait_for("'4 bands' focused in the submenu", lambda: s.focused[-1:] == ["4 bands"])
    bands = by_name(menu, "Bands").getChildAtIndex(0)
    expect("the Bands submenu", entries(bands), BANDS_FIVE)
    expect("'5 bands' checked", checked(bands, "5 bands"), True)
    s.key("Return")
    wait_for("4 bands after taking '4 bands'",
             lambda: s.resistor() == "brown, black, red, gold")
    say("'4 bands' from the menu switched to brown, black, red, gold")

    # The Menu key: one menu; "Say the bands" says the result and the colours.
    s.opened(lambda: s.key("Menu"))
    s.key("Down", "Down", "Return")
    wait_for("the bands said",
             lambda: s.news() == "1 kilohm, plus or minus 5 percent: brown, black, red, gold")
    say(f"'Say the bands' answered {s.news()!r}")

    # A value typed with command keys in the middle is read whole.
    s.key("4", "ctrl+b", "alt+2", "k", "7")
    hint = [c for c in children(s.frame) if c.getRoleName() == "label"][0]
    wait_for("the strip showing the entry 4k7", lambda: hint.name == "4k7")
    s.key("Return")
    result = by_name(s.frame, "result")
    expect("the result after typing 4k7 round Ctrl+B and Alt+2", label_text(result),
           f"4.7K Ohm   {PM} 5%")
    expect("the resistor", s.resistor(), "yellow, violet, red, gold")

    # Ctrl+N turns the colour names on: the menu shows the entry checked.
    s.key("ctrl+n")
    wait_for("the answer to Ctrl+N", lambda: s.news() == "colour names on")
    menu = s.opened(lambda: s.key("shift+F10"))
    expect("'Colour names' checked after Ctrl+N", checked(menu, "Colour names"), True)
    s.key("Escape")


def check_german(s):
    """The menu in German: the entries' names from the German catalogue, and
    their keys in the portable form the accessibility bus carries (Orca says
    them in its own words), though the menu shows them as German keyboards
    print them, Strg+C (Qt's catalogue: tests/startup/qt_translations_test)."""
    menu = s.opened(lambda: s.key("shift+F10"))
    expect("the German menu's first entries", entries(menu)[:3],
           [("Ergebnis kopieren", "Ctrl+C"), ("Farbnamen", "Ctrl+N"), ("Ringe ansagen", "Ctrl+B")])
    s.key("Escape")


def main():
    def check_menu(args):
        frame = wait_for("the program's frame on the accessibility bus", find_frame)
        check(Session(args.xdotool, frame))

    def check_menu_in_german(args):
        frame = wait_for("the program's frame on the accessibility bus", find_frame)
        check_german(Session(args.xdotool, frame))
    return (run_window_check("menu", "vantorel-menu-", check_menu) or
            run_window_check("menu in German", "vantorel-menu-de-", check_menu_in_german,
                             language="de"))


if __name__ == "__main__":
    sys.exit(main())
