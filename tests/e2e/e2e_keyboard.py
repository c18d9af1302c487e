"""Keyboard scenarios: focus, picks and the clipboard through real X key events."""

import subprocess

from e2e_refused_keys import scenario_refused_keys
from e2e_session import say, start_up
from e2e_window import (
    BLACK, Failure, RESULT_BOX, START_SLOTS, WHITE, all_colour, differs, every,
    frame_intact, hint_over, same_area, slots_are, strip_blank, count_colour, RED, STRIP,
)

# The focus bars beside a swatch: 2 pixels wide, one white pixel from the
# column, the row's full height.
def focus_bars(column_x, row):
    top = 80 + 15 * row
    return ((column_x - 3, top, 2, 15), (column_x + 16, top, 2, 15))


def bars_shown(img, column_x, row):
    problems = [all_colour(img, bar, BLACK, f"the focus bar at {bar}")
                for bar in focus_bars(column_x, row)]
    return "; ".join(p for p in problems if p) or None


def keys(s, *names):
    """Real key presses (XTEST) into the focused window."""
    s.check_alive("before a key press")
    s.xdotool("key", "--clearmodifiers", *names)


def focus_window(s):
    # No window manager: the window takes the keyboard focus when asked.
    s.xdotool("windowfocus", "--sync", s.window)


def clipboard(s):
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=10)
    if done.returncode != 0:
        raise Failure(f"xclip could not read the clipboard: {done.stderr.decode(errors='replace')}")
    return done.stdout.decode("utf-8")


def scenario_keys(s):
    """Tab, Down, Enter picks red for band 1 (262K); Ctrl+C copies the line; a click hides the focus."""
    start = start_up(s)
    focus_window(s)

    keys(s, "Tab")
    s.wait_for("Tab: the first column focused on its brown swatch",
               every(lambda img: bars_shown(img, 71, 1), lambda img: hint_over(img, 1, 10)))
    say("Tab shows the focus bars beside the first column's brown swatch and the hint '1'")
    keys(s, "Down")
    s.wait_for("Down: the red swatch focused", lambda img: bars_shown(img, 71, 2))
    problem = all_colour(s.last, focus_bars(71, 1)[0][:2] + (2, 1), WHITE, "the old focus bar")
    if problem:
        raise Failure(problem)
    keys(s, "Return")
    picked = s.wait_for("Enter: band 1 picked red",
                        every(lambda img: slots_are(img, {**START_SLOTS, 1: "red"}),
                              lambda img: differs(img, start, RESULT_BOX, "the result box"),
                              frame_intact))
    s.save(picked, "keys-pick.png")
    say("Enter painted slot 1 red and changed the result box")

    keys(s, "ctrl+c")
    line = clipboard(s)
    if line != "262K Ohm   \u00b1 1%":
        raise Failure(f"after Ctrl+C the clipboard holds {line!r}, expected '262K Ohm   \u00b1 1%'")
    say(f"Ctrl+C: the clipboard holds {line!r}")

    # A pointer press hides the focus indicator: a click on the bare window.
    s.click((360, 20))
    img = s.wait_for("a click after keys: no focus bars",
                     every(lambda img: all_colour(img, focus_bars(71, 2)[0], WHITE, "the left bar's place"),
                           lambda img: all_colour(img, focus_bars(71, 2)[1], WHITE, "the right bar's place"),
                           # the pointer did not move: the strip keeps the hint
                           lambda img: same_area(img, picked, STRIP, "the hint strip"),
                           lambda img: slots_are(img, {**START_SLOTS, 1: "red"}),
                           lambda img: same_area(img, picked, RESULT_BOX, "the result box")))
    s.save(img, "keys-clicked.png")
    say("a pointer press wiped the focus bars")


def scenario_typed(s):
    """Typing 4k7 and Enter sets the resistor to 4.7K: yellow, violet, black, brown, brown."""
    start = start_up(s)
    focus_window(s)
    keys(s, "4", "k", "7")
    typing = s.wait_for("typing 4k7: the entry shows in the strip",
                        lambda img: None if count_colour(img, STRIP, RED) > 10
                        else "the hint strip shows no red entry")
    s.save(typing, "typed-entry.png")
    keys(s, "Return")
    done = s.wait_for("Enter applies 4k7",
                      every(lambda img: slots_are(img, {1: "yellow", 2: "violet", 3: "black",
                                                        4: "brown", 5: "brown"}),
                            lambda img: differs(img, start, RESULT_BOX, "the result box"),
                            strip_blank, frame_intact))
    s.save(done, "typed.png")
    keys(s, "ctrl+c")
    line = clipboard(s)
    if line != "4.7K Ohm   \u00b1 1%":
        raise Failure(f"after 4k7 Enter and Ctrl+C the clipboard holds {line!r}")
    say(f"4k7 Enter painted yellow, violet, black, brown; the result line is {line!r}")


def result_after(s, what, *steps):
    """Runs xdotool steps as given (no modifier is cleared: a held Shift
    stays held), waits for the new result, then copies the result line and
    returns it. Every value here changes the result."""
    before = s.shot()
    for step in steps:
        s.check_alive(f"while typing {what}")
        s.xdotool(*step)
    s.wait_for(f"{what}: a new result and a blank strip",
               every(lambda img: differs(img, before, RESULT_BOX, "the result box"), strip_blank))
    keys(s, "ctrl+c")
    return clipboard(s)


def scenario_typed_keys(s):
    """Values typed as people press the keys: a real Shift held down before the
    letter, the keypad with Num Lock on, Ctrl+C in the middle of an entry."""
    start_up(s)
    focus_window(s)
    pm = "\u00b1"
    cases = [
        ("4, Shift+K, 7", "4.7K Ohm   " + pm + " 1%",
         [("key", "4"), ("keydown", "Shift_L"), ("key", "k"), ("keyup", "Shift_L"),
          ("key", "7"), ("key", "Return")]),
        ("1, Shift+M, 5", "1.5M Ohm   " + pm + " 1%",
         [("key", "1"), ("keydown", "Shift_R"), ("key", "m"), ("keyup", "Shift_R"),
          ("key", "5"), ("key", "Return")]),
        ("470, Shift+R", "470 Ohm   " + pm + " 1%",
         [("key", "4", "7", "0"), ("keydown", "Shift_L"), ("key", "r"), ("keyup", "Shift_L"),
          ("key", "Return")]),
        # Ctrl goes down alone first; the copy keeps the entry: 47 ohms.
        ("4, 7, Ctrl+C, Enter", "47 Ohm   " + pm + " 1%",
         [("key", "4", "7"), ("keydown", "Control_L"), ("key", "c"), ("keyup", "Control_L"),
          ("key", "Return")]),
        ("keypad 2 . 2 k, keypad Enter", "2.2K Ohm   " + pm + " 1%",
         [("key", "Num_Lock"), ("key", "KP_2", "KP_Decimal", "KP_2", "k", "KP_Enter"),
          ("key", "Num_Lock")]),
    ]
    for what, expected, steps in cases:
        line = result_after(s, what, *steps)
        if line != expected:
            s.save(s.shot(), "typed-keys-failure.png")
            raise Failure(f"typing {what} then Enter gives {line!r}, expected {expected!r}")
        say(f"typing {what} gives {line!r}")


def scenario_strip_messages(s):
    """Refused values: each message lies whole inside the hint strip (red ink,
    none in the strip's last columns, where a cut text would run out)."""
    start_up(s)
    focus_window(s)
    right_edge = (STRIP[0] + STRIP[2] - 3, STRIP[1], 3, STRIP[3])
    for entry in ("1234567890123456", "0.00000000000001", "4.7.7", "4k7k", "0", "1G"):
        keys(s, "Escape")
        s.xdotool("type", "--delay", "20", entry)
        keys(s, "Return")
        img = s.wait_for(f"{entry} refused: a message in the strip",
                         lambda img: None if count_colour(img, STRIP, RED) > 30
                         else "no message in the hint strip")
        img = s.settle(f"{entry}: the message ends inside the strip",
                       lambda img: None if count_colour(img, right_edge, RED) == 0
                       else "red ink at the strip's right edge: the message is cut")
        s.save(img, f"strip-message-{entry.replace('.', '_')}.png")
        say(f"{entry}: the message lies inside the strip")


SCENARIOS = {
    "strip-messages": (scenario_strip_messages, []),
    "keys": (scenario_keys, []),
    "typed": (scenario_typed, []),
    "typed-keys": (scenario_typed_keys, []),
    "refused-keys": (scenario_refused_keys, []),
}
