#!/usr/bin/env python3
"""The hint strip and the colour-names view in another language, on a real X display.

    LANGUAGE=de LANG=C.UTF-8 xvfb-run -a -s "-screen 0 800x600x24 -noreset" \\
        e2e_strip_language_test.py --program build/dev/app/vantorel --scenario strip-de --out DIR

A refused key (4, then x) makes the strip say why in the catalogue's words,
German's with its quotes: „x“ ist nicht R, K, M oder G. Every letter and
quote must be drawn with its own glyph: no missing glyph (the hollow box a
face draws for a character it lacks) in the strip or in the names view
(Ctrl+N), and in German the message's first mark, „, lies low on the line.
Screenshots: <scenario>-refusal.png, <scenario>-names.png.
"""

import os
import sys
import tempfile

from e2e_session import run_scenario, say, scenario_arguments, start_up
from e2e_window import BLACK, RED, STRIP, Failure, count_colour

NAMES = (228, 126, 140, 78)  # the names' picture, beside the result box, in black


def inked(img, rect, colour):
    """The set of (x, y) in `rect` of the given colour."""
    return {(x, y) for x, y, c in img.points(rect) if c == colour}


def hollow_box(ink):
    """A missing glyph: a closed rectangle of ink at least 5 x 8 with nothing
    inside it, as the window face draws a character it lacks at 1x (5 x 9).
    No letter of the alphabetic scripts at this size is one: the bowls of o,
    p or О that close with square corners are lower or narrower. Returns its
    corner and size, or None."""
    for (x0, y0) in sorted(ink):
        for x1 in range(x0 + 4, x0 + 12):
            if not all((x, y0) in ink for x in range(x0, x1 + 1)):
                break
            for y1 in range(y0 + 7, y0 + 16):
                if (x0, y1) not in ink or (x1, y1) not in ink:
                    continue
                closed = (all((x0, y) in ink and (x1, y) in ink for y in range(y0, y1 + 1))
                          and all((x, y1) in ink for x in range(x0, x1 + 1)))
                empty = not any((x, y) in ink for x in range(x0 + 1, x1)
                                for y in range(y0 + 1, y1))
                if closed and empty:
                    return (x0, y0, x1 - x0 + 1, y1 - y0 + 1)
    return None


def no_missing_glyph(ink, where):
    box = hollow_box(ink)
    if box:
        return f"{where} shows a missing glyph (a hollow box at {box[0]},{box[1]}, {box[2]} x {box[3]})"
    return None


def opening_mark_is_low(ink):
    """German opens a quotation with „, two commas on the baseline: the
    message's first inked columns up to the first blank one hold ink only in
    the lower third of the message's height."""
    xs = sorted({x for x, _ in ink})
    top = min(y for _, y in ink)
    bottom = max(y for _, y in ink)
    first = []
    for x in range(xs[0], xs[-1] + 1):
        column = [y for cx, y in ink if cx == x]
        if not column and first:
            break
        first += column
    if min(first) < bottom - (bottom - top) // 3:
        return (f"the message's first mark reaches up to row {min(first)} of rows {top} to "
                f"{bottom}: not „")
    return None


def scenario_strip(s, german):
    start_up(s)
    s.xdotool("windowfocus", "--sync", s.window)
    s.xdotool("key", "--clearmodifiers", "--delay", "20", "4", "x")
    refusal = s.wait_for("4, x: the refusal in the strip",
                         lambda img: None if count_colour(img, STRIP, RED) > 30
                         else "no message in the hint strip")
    refusal = s.settle("the refusal drawn", lambda img: None)
    s.save(refusal, f"{s.scenario}-refusal.png")
    ink = inked(refusal, STRIP, RED)
    problem = no_missing_glyph(ink, "the strip") or (german and opening_mark_is_low(ink))
    if problem:
        raise Failure(problem)
    say("the strip's refusal has no missing glyph" + (", and opens with „" if german else ""))

    s.xdotool("key", "--clearmodifiers", "Escape", "ctrl+n")
    names = s.wait_for("Ctrl+N: the colour names",
                       lambda img: None if count_colour(img, NAMES, BLACK) > 50
                       else "no names beside the result box")
    names = s.settle("the names drawn", lambda img: None)
    s.save(names, f"{s.scenario}-names.png")
    problem = no_missing_glyph(inked(names, NAMES, BLACK), "the names view")
    if problem:
        raise Failure(problem)
    say("the names view has no missing glyph")


SCENARIOS = {
    "strip-de": lambda s: scenario_strip(s, german=True),
    "strip-ru": lambda s: scenario_strip(s, german=False),
}


def main():
    args = scenario_arguments(__doc__.split("\n")[0], SCENARIOS)
    run = SCENARIOS[args.scenario]
    run.__doc__ = "the strip and the names view without a missing glyph"
    # Ctrl+N writes the program's settings: into a folder of this run's.
    with tempfile.TemporaryDirectory(prefix="vantorel-strip-") as config:
        os.environ["XDG_CONFIG_HOME"] = config
        return run_scenario(args, run)


if __name__ == "__main__":
    sys.exit(main())
