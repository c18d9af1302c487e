"""Keyboard scenarios: focus, picks and the clipboard through real X key events."""

import subprocess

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


SCENARIOS = {
    "keys": (scenario_keys, []),
    "typed": (scenario_typed, []),
}
