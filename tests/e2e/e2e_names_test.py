#!/usr/bin/env python3
"""The colour-names view in the real window: Ctrl+N on and off, at scale 1 and 2.

The program runs on a real X display, with settings of its own (a fresh
XDG_CONFIG_HOME) and, for scale2-names, QT_SCALE_FACTOR=2; real keys and
pointer moves (xdotool), checked on screenshots:

    xvfb-run -a -s "-screen 0 800x600x24 -noreset" \\
        e2e_names_test.py --program build/dev/app/vantorel --scenario names-view --out DIR

Pointing at the bands with the view off shows nothing and writes no
settings; Ctrl+N shows the names, rings each column's current swatch and
writes the settings; pointing at each band shows its own text in the dark
red; Ctrl+N again writes them and gives back the window pixel for pixel.
Screenshots: <scenario>-on.png, <scenario>-band<n>.png.
"""

import os
import sys
import tempfile

from e2e_scale_test import inner, point, scaled, start
from e2e_session import run_scenario, say, scenario_arguments
from e2e_window import (BARE_POINT, BLACK, COLUMN_X, PICTURE, RED, STRIP, SWATCH_SIZE, SWATCH_TOP,
                        WHITE, WINDOW_SIZE, Failure, count_colour)

DARK_RED = (176, 0, 0)
NAMES = (228, 126, 140, 78)  # the names' picture, beside the result box
BAND_X = {1: 34, 2: 54, 3: 74, 4: 94, 5: 126}  # in the resistor picture
# 162K: the current row of each column.
CURRENT = {"first": 1, "second": 6, "third": 2, "multiplier": 3, "tolerance": 1}


def settings_file():
    return os.path.join(os.environ["XDG_CONFIG_HOME"], "vantorel", "vantorel.conf")


def settings():
    try:
        with open(settings_file(), encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return None


def expect_settings(wanted, when):
    got = settings()
    if got != wanted:
        raise Failure(f"the settings {when}: {got!r}, expected {wanted!r}")
    say(f"the settings {when}: {got!r}")


def keys(s, *names):
    s.xdotool("windowfocus", "--sync", s.window)
    s.xdotool("key", "--clearmodifiers", *names)


def pixel(img, p, scale):
    return img.pixel(*point(p, scale))


def rings(img, scale):
    """Why the current swatches are not ringed (white middle, black ring), or None."""
    for column, row in CURRENT.items():
        x, top = COLUMN_X[column], SWATCH_TOP + SWATCH_SIZE * row
        middle, ring = pixel(img, (x + 7, top + 6), scale), pixel(img, (x + 4, top + 3), scale)
        if (middle, ring) != (WHITE, BLACK):
            return f"the {column} column's row {row}: middle {middle}, ring {ring}"
    return None


def dark_text(img, scale):
    strip = scaled(STRIP, scale)
    if count_colour(img, strip, RED):
        return "pure red in the hint strip"
    if count_colour(img, strip, DARK_RED) < 10:
        return "no dark red text in the hint strip"
    return None


def run(s, scale):
    name = s.scenario
    start_img = start(s, scale, None)
    for band, x in BAND_X.items():
        s.move(point((PICTURE[0] + x, PICTURE[1] + 25), scale))
    s.move(point(BARE_POINT, scale))
    s.settle("the view off, after pointing at the bands",
             lambda img: None if img.data == start_img.data else "the window changed")
    expect_settings(None, "after starting and pointing at the bands")

    keys(s, "ctrl+n")
    on = s.wait_for("Ctrl+N: the names shown",
                    lambda img: None if count_colour(img, scaled(NAMES, scale), BLACK) > 50 * scale
                    else "no names beside the result box")
    problem = rings(on, scale)
    if problem:
        raise Failure(problem)
    s.save(on, f"{name}-on.png")
    say("the names show beside the result box and each column's current swatch is ringed")
    expect_settings("[view]\ncolour-names=true\n", "after Ctrl+N")

    strips = {}
    for band, x in BAND_X.items():
        s.move(point(BARE_POINT, scale))
        s.move(point((PICTURE[0] + x, PICTURE[1] + 25), scale))
        img = s.wait_for(f"pointing at band {band}", lambda img: dark_text(img, scale))
        strip = img.crop(inner(STRIP, scale)).data
        same = [other for other, seen in strips.items() if seen == strip]
        if same:
            raise Failure(f"pointing at band {band} shows what band {same[0]} showed")
        strips[band] = strip
        s.save(img, f"{name}-band{band}.png")
    say("each band pointed at shows a text of its own, in dark red")

    keys(s, "ctrl+n")
    s.move(point(BARE_POINT, scale))
    s.wait_for("Ctrl+N again: the window as it started",
               lambda img: None if img.data == start_img.data else "the window differs")
    say("with the view off again the window is the start's, pixel for pixel")
    expect_settings("[view]\ncolour-names=false\n", "after Ctrl+N again")


def scenario_names_view(s):
    """At scale 1: the view on, its names, rings and strip; off again, the window as before."""
    run(s, 1)


def scenario_scale2_names(s):
    """At scale 2: the same, every mark in 2x2 blocks."""
    run(s, 2)


SCENARIOS = {"names-view": scenario_names_view, "scale2-names": scenario_scale2_names}


def main():
    args = scenario_arguments(__doc__.split("\n")[0], SCENARIOS)
    os.environ["XDG_CONFIG_HOME"] = tempfile.mkdtemp(prefix="vantorel-names-")
    return run_scenario(args, SCENARIOS[args.scenario])


if __name__ == "__main__":
    sys.exit(main())
