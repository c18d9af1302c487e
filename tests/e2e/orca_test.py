#!/usr/bin/python3
"""The calculator as a blind user hears it: Orca itself, reading the real
window, with real key presses.

Run under an X server and a private session bus, as ctest does:

    xvfb-run -a dbus-run-session -- /usr/bin/python3 orca_test.py \\
        --program build/dev/app/vantorel --out /tmp/orca

What a user would hear is each SPEECH OUTPUT line of Orca's debug file
(<out>/orca-debug.log). Each step presses keys (or acts as a screen reader
does, through AT-SPI), waits for the words it must bring and checks them:
the opening, the current colour, a pick by Enter, a typed value, a refused
value, the band-count buttons' state and switch, a screen reader's own pick
and focus moves, and a held key at a column's end. Prints Orca's words for
every step; exits 1 at the first wrong one.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

from orca_session import Failure, ScreenReaderSession, poll, run_session, say

PM = "\u00b1"
NEWS_DELAY = 1.0     # seconds from the key (as Orca heard it) to the spoken news
QUIET = 1.5          # seconds of listening for words that must not come
TIMEOUT = 30.0       # for words that must come, on a loaded machine


class Listener:
    def __init__(self, session, xdotool):
        self.s = session
        self.xdotool = xdotool
        self.window = None

    def focus_window(self):
        found = poll("the window titled 'Vantorel'", lambda: subprocess.run(
            [self.xdotool, "search", "--onlyvisible", "--name", "^Vantorel$"],
            capture_output=True, text=True, timeout=10).stdout.split(), TIMEOUT)
        self.window = found[0]
        subprocess.run([self.xdotool, "windowfocus", "--sync", self.window], check=True, timeout=10)

    def key(self, *names, delay=None):
        self.s.check_alive()
        extra = ["--delay", str(delay)] if delay is not None else []
        subprocess.run([self.xdotool, "key", *extra, *names], check=True, timeout=60)

    def type(self, text):
        self.s.check_alive()
        subprocess.run([self.xdotool, "type", "--delay", "60", text], check=True, timeout=30)

    def hear(self, what, act, wanted, unwanted=(), echo=None):
        """Does `act`, then waits until Orca has said every text of `wanted`
        (each a substring of one utterance, in this order) and listens a
        moment longer; no utterance may hold a text of `unwanted`. Returns
        the utterances since the act."""
        log = self.s.log
        log.set_mark()
        acted = time.time()
        act()

        def heard_all():
            spoken = log.speech()
            at = 0
            for text in wanted:
                at = next((i for i in range(at, len(spoken)) if text in spoken[i].text), None)
                if at is None:
                    return None
                at += 1
            return True
        try:
            poll(f"{what}: Orca saying {wanted}", heard_all, TIMEOUT)
        except Failure as failure:
            raise Failure(f"{failure}; it said {log.speech()}")
        time.sleep(QUIET)
        spoken = log.speech()
        say(f"{what}: Orca said {' | '.join(u.text for u in spoken)}")
        for text in unwanted:
            if any(text in u.text for u in spoken):
                raise Failure(f"{what}: Orca said {text!r}: {spoken}")
        self.spoken, self.acted = spoken, acted
        return spoken

    def status_bar(self):
        """Orca's status-bar command: its modifier and KP_Enter, twice."""
        self.key("Insert+KP_Enter", "Insert+KP_Enter", delay=150)

    def flat_review_all(self):
        """Orca's flat review of the whole window, read out (KP_Add twice)."""
        self.key("KP_Add", "KP_Add", delay=150)

    def once(self, text):
        """The last step said `text` in exactly one utterance."""
        count = sum(text in u.text for u in self.spoken)
        if count != 1:
            raise Failure(f"{text!r} was said {count} times: {self.spoken}")

    def soon(self, text, after):
        """The last step said `text` within NEWS_DELAY of the utterance
        holding `after` (the key's echo), or of the act when `after` is None."""
        start = self.acted
        if after is not None:
            start = next(u.when for u in self.spoken if after in u.text)
        when = next(u.when for u in self.spoken if text in u.text)
        if when - start > NEWS_DELAY:
            raise Failure(f"{text!r} came {when - start:.2f} s after {after or 'the act'!r}")
        say(f"  {text!r} {when - start:.2f} s after {after or 'the act'!r}")


HOW_TO = ("Tab to the colour bands, Up and Down to choose a colour, Enter to pick it; "
          "or type a value such as 4k7 and press Enter.")


def news(result):
    """The start of a result line as the window shows it."""
    return f"{result} Ohm   {PM} "


def spoken(value, tolerance):
    """A result as the window's answers say it, in words."""
    return f"{value}, plus or minus {tolerance} percent"


def steps(r):
    # The how-to sentence, then the starting resistor (5 bands: brown, blue,
    # red, orange, brown is 162 x 1000 ohm, 1%).
    r.hear("the window opens", r.focus_window,
           ["Vantorel frame", f"{HOW_TO} {spoken('162 kilohms', 1)}"])
    r.hear("where am I at the start", lambda: r.key("KP_Enter"),
           [f"Vantorel frame {HOW_TO} {spoken('162 kilohms', 1)}"])
    r.hear("the status bar at the start", lambda: r.status_bar(), [f"{news('162K')}1%"])
    # A typed value while nothing has the focus: 2, 2, 0 x 10; then back to
    # the start's bands (1, 6, 2 x 1000) by typing them.
    r.type("2k2")
    # The answer says the colours set, after the result in words.
    r.hear("Enter sets 2k2", lambda: r.key("Return"),
           ["return", spoken("2.2 kilohms", 1) + ": red, red, black, brown, brown"],
           unwanted=["Ohm"])
    r.once("2.2 kilohms")
    r.hear("where am I after a typed value", lambda: r.key("KP_Enter"),
           [news("2.2K") + "1%"], unwanted=["162K"])
    r.once("2.2K")
    r.type("162k")
    r.hear("Enter sets 162k", lambda: r.key("Return"), ["return", spoken("162 kilohms", 1)],
           unwanted=["unchanged"])

    r.hear("Tab", lambda: r.key("Tab"), ["band 1, first digit", "brown, 1 checked"])
    r.hear("Down", lambda: r.key("Down"), ["red, 2"], unwanted=["checked", "notification"])
    r.hear("Enter picks red", lambda: r.key("Return"), ["return", spoken("262 kilohms", 1)],
           unwanted=["red, 2", "notification"])
    r.once("262 kilohms")
    r.soon("262 kilohms", "return")

    r.hear("typing 4k7", lambda: r.type("4k7"), ["4", "k", "7"], unwanted=["notification"])
    r.hear("Enter sets 4k7", lambda: r.key("Return"),
           ["return", spoken("4.7 kilohms", 1) + ": yellow, violet, black, brown, brown"])
    r.once("4.7 kilohms")
    r.soon("4.7 kilohms", "return")

    r.hear("typing 1234", lambda: r.type("1234"), ["1", "2", "3", "4"], unwanted=["notification"])
    r.hear("Enter refuses 1234", lambda: r.key("Return"),
           ["return", "1234 needs 4 digits (3 at most)"], unwanted=["Ohm"])
    r.once("1234 needs")
    r.soon("1234 needs", "return")
    # A key no value holds: said why, once, soon after its echo; the entry
    # kept, so Backspace takes its last character and says the entry is empty.
    r.hear("typing 4e", lambda: r.type("4e"), ["4", "e", 'is not R, K, M or G'],
           unwanted=["Ohm"])
    r.once("is not R, K, M or G")
    r.hear("Backspace after the refusal", lambda: r.key("BackSpace"), ["entry empty"])

    # From band 1, four Tabs cross the other columns, the fifth lands on
    # the 4-band button.
    # The two buttons are one group: Orca names it as the focus enters it,
    # and not again between its buttons.
    r.hear("Tab to the 4-band button", lambda: r.key("Tab", "Tab", "Tab", "Tab", "Tab", delay=300),
           ["band count", "4 bands", "not selected radio button"])
    r.hear("Enter on the 4-band button", lambda: r.key("Return"),
           ["return", "4 bands: " + spoken("1 kilohm", 5)])
    r.once("1 kilohm,")
    r.soon("1 kilohm,", "return")
    r.hear("Tab to the 5-band button", lambda: r.key("Tab"), ["5 bands", "not selected radio button"],
           unwanted=["band count"])
    r.hear("where am I on the 5-band button", lambda: r.key("KP_Enter"),
           ["band count", "5 bands radio button"])
    r.hear("Space on the 5-band button", lambda: r.key("space"),
           ["space", "selected", spoken("162 kilohms", 1)], unwanted=["not selected"])
    r.once("162 kilohms")
    r.soon("162 kilohms", "space")

    r.hear("Tab round to band 1", lambda: r.key("Tab"), ["band 1, first digit", "brown, 1 checked"])
    r.hear("Down off the current colour", lambda: r.key("Down"), ["red, 2"], unwanted=["checked"])
    r.hear("Up onto it again", lambda: r.key("Up"), ["brown, 1 checked"])


def screen_reader_actions(r):
    """A screen reader's own pick and focus moves, through AT-SPI."""
    import pyatspi

    def find(node, *names):
        for name in names:
            node = next((c for c in node if c is not None and c.name == name), None)
            if node is None:
                raise Failure(f"no accessible named {name!r}")
        return node

    frame = next((w for a in pyatspi.Registry.getDesktop(0) if a is not None
                  for w in a if w is not None and w.name == "Vantorel"), None)
    if frame is None:
        raise Failure("no frame named 'Vantorel' on the accessibility bus")
    orange = find(frame, "band 2, second digit", "orange, 3")
    # brown orange red orange brown: 132 x 1000.
    r.hear("a screen reader picks orange for band 2", lambda: orange.queryAction().doAction(0),
           [spoken("132 kilohms", 1)])
    r.once("132 kilohms")
    r.soon("132 kilohms", None)
    four = find(frame, "band count", "4 bands")
    r.hear("grab-focus on the 4-band button", lambda: four.queryComponent().grabFocus(),
           ["4 bands", "not selected radio button"])
    yellow = find(frame, "band 1, first digit", "yellow, 4")
    r.hear("grab-focus on band 1's yellow swatch", lambda: yellow.queryComponent().grabFocus(),
           ["band 1, first digit", "yellow, 4"], unwanted=["checked"])


def held_key(r):
    """Down held at a column's end: 200 repeats 40 ms apart move nothing, say
    nothing, and the next key is spoken within a second."""
    r.hear("End", lambda: r.key("End"), ["white, 9"])
    r.hear("Down held at the end", lambda: r.key(*["Down"] * 200, delay=40), [],
           unwanted=["white", "grey"])
    focus_events = r.s.log.since_mark().count("object:state-changed:focused for")
    if focus_events:
        raise Failure(f"the held key raised {focus_events} focus events")
    say("  no focus event while the key was held")
    # Orca echoes no arrow key: the swatch's name is all it says.
    r.hear("Up after the held key", lambda: r.key("Up"), ["grey, 8"])
    r.soon("grey, 8", None)  # from the moment the key was sent


def answers(r):
    """Every action answered once, within a second, wherever the focus is;
    nothing said that the screen no longer shows. Starts on band 1's grey
    swatch, 5 bands, brown orange red orange brown (132K, 1%)."""
    r.hear("where am I on a swatch", lambda: r.key("KP_Enter"), ["grey, 8"])
    r.hear("the status bar on a swatch", lambda: r.status_bar(), [news("132K") + "1%"])
    r.once("132K")

    r.hear("typing 4k7 again", lambda: r.type("4k7"), ["4", "k", "7"])
    r.hear("BackSpace", lambda: r.key("BackSpace"), ["4k"], unwanted=["notification"])
    r.once("4k")
    r.soon("4k", None)
    r.hear("BackSpace twice more", lambda: r.key("BackSpace", "BackSpace", delay=400),
           ["entry empty"])
    r.once("entry empty")
    r.hear("typing 56", lambda: r.type("56"), ["5", "6"])
    r.hear("Escape", lambda: r.key("Escape"), ["entry cleared"])
    r.once("entry cleared")
    r.soon("entry cleared", None)
    r.hear("typing 56 once more", lambda: r.type("56"), ["5", "6"])
    r.hear("Tab away from the entry", lambda: r.key("Tab"),
           ["band 2, second digit", "entry 56 dropped"])
    r.once("entry 56 dropped")
    r.soon("entry 56 dropped", None)

    # Band 2 is orange already: the pick and the typed value change nothing.
    r.hear("Enter on the current colour", lambda: r.key("Return"),
           ["return", "unchanged, " + spoken("132 kilohms", 1)])
    r.once("132 kilohms")
    r.soon("132 kilohms", "return")
    r.hear("typing 132k", lambda: r.type("132k"), ["1", "3", "2", "k"])
    r.hear("Enter on the value shown", lambda: r.key("Return"),
           ["return", "unchanged, " + spoken("132 kilohms", 1)])
    r.once("132 kilohms")
    r.soon("132 kilohms", "return")

    # 0.1 ohm takes two digits and silver: only 4 bands show it, at their
    # starting 5%.
    r.hear("typing 0R1", lambda: r.type("0R1"), ["0", "R", "1"])
    r.hear("Enter on 0R1 in 5-band mode", lambda: r.key("Return"),
           ["return", "4 bands: " + spoken("0.1 ohms", 5) + ": brown, black, silver, gold"])
    r.once("0.1 ohms")
    r.soon("0.1 ohms", "return")

    # From band 2 of four: bands 3 and 4, the 4-band button, the 5-band one.
    r.hear("Tab to the 5-band button", lambda: r.key("Tab", "Tab", "Tab", "Tab", delay=300),
           ["5 bands", "not selected radio button"])
    r.hear("Enter on the 5-band button", lambda: r.key("Return"),
           ["return", "5 bands: " + spoken("162 kilohms", 1)])
    r.once("162 kilohms")
    r.soon("162 kilohms", "return")

    r.hear("Ctrl+C", lambda: r.key("ctrl+c"), ["copied " + spoken("162 kilohms", 1)])
    r.once("copied")
    r.soon("copied", None)
    # Say the bands, from the 5-band button: the result and every band.
    r.hear("Ctrl+B", lambda: r.key("ctrl+b"),
           [spoken("162 kilohms", 1) + ": brown, blue, red, orange, brown"])
    r.once("brown, blue, red, orange, brown")
    r.soon("brown, blue, red, orange, brown", None)

    # Flat review reads what the window shows, once: the refusal's message
    # while the strip shows it, and neither it nor an old answer after a move.
    r.type("1234")
    r.hear("Enter refuses 1234 again", lambda: r.key("Return"), ["1234 needs 4 digits"])
    r.hear("flat review after a refusal", r.flat_review_all,
           ["1234 needs 4 digits", news("162K")],
           unwanted=["copied", "dropped", "bands:", "notification"])
    r.once("1234 needs")
    r.once("162K")
    r.hear("a move", lambda: r.key("Tab"), ["band 1, first digit"])
    r.hear("flat review after a move", r.flat_review_all, [news("162K")],
           unwanted=["1234", "copied", "dropped", "bands:", "notification"])
    r.once("162K")


def german(r):
    """The window in German: every word Orca hears of it from the catalogue,
    numbers with the decimal comma, five bands heard as five."""
    r.hear("the window opens", r.focus_window, ["Vantorel frame"])
    r.type("4k7")
    bands = "4,7 Kiloohm, plus minus 1 Prozent: gelb, violett, schwarz, braun, braun"
    r.hear("Enter sets 4k7", lambda: r.key("Return"), ["return", bands],
           unwanted=["purple", "Ohm   ", "percent", "kilohm"])
    r.once(bands)
    r.hear("Ctrl+B", lambda: r.key("ctrl+b"), [bands], unwanted=["purple"])
    r.once(bands)
    # Band 2 is violet: its swatch is named with the legend's word beside it.
    r.hear("Tab, Tab to band 2", lambda: r.key("Tab", "Tab", delay=300),
           ["Ring 2, zweite Ziffer", "violett (Legende: Lila), 7"], unwanted=["purple"])
    r.hear("Ctrl+4", lambda: r.key("ctrl+4"), ["4 Ringe: 1 Kiloohm, plus minus 5 Prozent"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--language", help="a locale such as de_DE: the German steps, the "
                        "program alone in that language")
    parser.add_argument("--out", required=True, help="folder for Orca's debug file and output")
    parser.add_argument("--xdotool", default="xdotool")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("FAIL: needs an X display and a session bus (xvfb-run, dbus-run-session)",
              file=sys.stderr)
        return 1
    program_env = None
    if args.language:
        locales = tempfile.mkdtemp(prefix="vantorel-locales-")
        subprocess.run(["localedef", "-i", args.language, "-f", "UTF-8",
                        f"{locales}/{args.language}.UTF-8"], check=True, capture_output=True)
        program_env = {"LOCPATH": locales, "LANG": f"{args.language}.UTF-8"}
    session = ScreenReaderSession(args.program, args.out, program_env)
    listener = Listener(session, args.xdotool)

    def all_steps():
        if args.language:
            german(listener)
        else:
            steps(listener)
            screen_reader_actions(listener)
            held_key(listener)
            answers(listener)
    return run_session(session, "orca", all_steps)


if __name__ == "__main__":
    sys.exit(main())
