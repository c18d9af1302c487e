#!/usr/bin/env python3
"""End-to-end checks of the Vantorel window on a high-resolution screen.

The program runs with a Qt scale factor (QT_SCALE_FACTOR in its environment)
on a real X display; the screen, the screenshots and xdotool speak device
pixels, so every window coordinate of e2e_window is multiplied by the scale.

    QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \\
        e2e_scale_test.py --program build/dev/app/vantorel --scenario scale2 --out DIR

Screenshots of the window land in DIR as <scenario>-*.png.
"""

import re
import shutil
import subprocess
import sys

import e2e_session
from e2e_session import run_scenario, say, scenario_arguments
from e2e_window import (
    BANNER, BARE_POINT, BLACK, COLOUR, DIGIT_HINT_HALF_WIDTH, Failure, HINT_CENTRE, RESULT_BOX,
    ROW, SLOTS_IN_PICTURE, PICTURE, START_SLOTS, STRIP, WHITE, WINDOW_SIZE, all_colour,
    swatch_point,
)

# The designed place of the window (its outer top-left corner) and its
# designed outer size, in logical pixels.
DESIGNED_PLACE = (200, 108)
OUTER_SIZE = (382, 307)


def scaled(rect, scale):
    return tuple(round(v * scale) for v in rect)


def inner(rect, scale):
    """The device pixels wholly inside a logical rectangle: at a fractional
    scale the edge pixels blend with the neighbours."""
    x, y, w, h = rect
    x0, y0 = int(x * scale) + 1, int(y * scale) + 1
    x1, y1 = int((x + w) * scale) - 1, int((y + h) * scale) - 1
    return (x0, y0, x1 - x0, y1 - y0)


def slot_rect(slot, scale):
    x0, x1, y0, y1 = SLOTS_IN_PICTURE[slot]
    return inner((PICTURE[0] + x0, PICTURE[1] + y0, x1 - x0 + 1, y1 - y0 + 1), scale)


def slots_are(img, expected, scale):
    problems = [all_colour(img, slot_rect(slot, scale), COLOUR[name], f"slot {slot} ({name})")
                for slot, name in sorted(expected.items())]
    return "; ".join(p for p in problems if p) or None


def point(p, scale):
    return (int((p[0] + 0.5) * scale), int((p[1] + 0.5) * scale))


def greys(img, rect):
    """Pixels that are neither white nor black: blended text edges."""
    return sum(1 for _, _, c in img.points(rect) if c not in (WHITE, BLACK))


def mixed_blocks(img, rect, n):
    """n x n blocks holding more than one colour: none in a picture that is
    a scale-1 picture made bigger."""
    x, y, w, h = rect
    mixed = 0
    for by in range(y, y + h - n + 1, n):
        for bx in range(x, x + w - n + 1, n):
            first = img.pixel(bx, by)
            if any(img.pixel(bx + dx, by + dy) != first for dy in range(n) for dx in range(n)):
                mixed += 1
    return mixed


def reddish(c):
    return c[0] > 150 and c[1] < c[0] - 60 and c[2] < c[0] - 60


def hint_centred(img, band, scale):
    sx, sy, sw, sh = scaled(STRIP, scale)
    xs = [x - sx for x, _, c in img.points((sx, sy, sw, sh)) if reddish(c)]
    if len(xs) < 10:
        return f"no red hint in the strip over band {band}"
    middle = (min(xs) + max(xs) + 1) / 2 / scale
    if abs(middle - HINT_CENTRE[band]) > 1.5:
        return f"the hint's middle is at strip x {middle:.1f}, expected {HINT_CENTRE[band]}"
    if (max(xs) - min(xs) + 1) / scale > 2 * DIGIT_HINT_HALF_WIDTH:
        return f"a one-digit hint {max(xs) - min(xs) + 1} device pixels wide"
    return None


def start(s, scale, place):
    """Waits for the window at its device size and place; returns its picture."""
    size = tuple(round(v * scale) for v in WINDOW_SIZE)
    # The session checks the window's size and crops screenshots by it.
    e2e_session.WINDOW_SIZE = size
    s.find_window()
    if place is not None and s.origin != place:
        raise Failure(f"the window is at {s.origin}, expected {place}")
    s.move(point(BARE_POINT, scale))
    return s.wait_for("the start-up picture", lambda img: slots_are(img, START_SLOTS, scale))


def check_text(img, scale, blocks):
    box = inner(RESULT_BOX, scale)
    smooth = greys(img, box)
    if smooth < 40:
        raise Failure(f"the result line has {smooth} blended pixels: not smooth text")
    banner = greys(img, scaled(BANNER, scale))
    if banner < 100:
        raise Failure(f"the banner has {banner} blended pixels: not smooth text")
    if blocks:
        mixed = mixed_blocks(img, scaled(RESULT_BOX, scale), scale)
        if mixed < 40:
            raise Failure(f"only {mixed} mixed {scale}x{scale} blocks in the result box: "
                          "the text is pixel-doubled")
        say(f"result line: {smooth} blended pixels, {mixed} mixed {scale}x{scale} blocks")
    else:
        say(f"result line: {smooth} blended pixels; banner: {banner}")


def scenario_scale2(s):
    """At scale 2: the window at twice its size, crisp; pointing and clicking at 2."""
    scale = 2
    img = start(s, scale, scaled(DESIGNED_PLACE, scale))
    s.save(img, "scale2-startup.png")
    say("the window is 748x560 at its designed place, the bands in 2x2 blocks")
    x, y, w, h = scaled(RESULT_BOX, scale)
    for rect in ((x, y, w, 2), (x, y + h - 2, w, 2), (x, y, 2, h), (x + w - 2, y, 2, h)):
        problem = all_colour(img, rect, BLACK, "the result box's frame, two device pixels wide")
        if problem:
            raise Failure(problem)
    check_text(img, scale, blocks=True)

    s.move(point(BARE_POINT, scale))
    s.move(point(swatch_point("second", ROW["blue"]), scale))
    hover = s.wait_for("pointing at the second column's blue swatch",
                       lambda img: hint_centred(img, 2, scale))
    s.save(hover, "scale2-hover.png")
    say("the hint is centred over band 2")
    s.click(point(swatch_point("second", ROW["white"]), scale))
    click = s.wait_for("a click on the second column's white swatch",
                       lambda img: slots_are(img, {**START_SLOTS, 2: "white"}, scale))
    s.save(click, "scale2-click.png")
    say("clicking the white swatch at 2 painted slot 2 white")


def scenario_scale2_small_screen(s):
    """At scale 2 on a 1024x768 screen: the window moves just enough to fit."""
    scale = 2
    # 512 x 384 logical pixels: the window goes to 512 - 382, 384 - 307.
    img = start(s, scale, (2 * (512 - OUTER_SIZE[0]), 2 * (384 - OUTER_SIZE[1])))
    s.save(img, "scale2-small-screen.png")
    problem = all_colour(img, scaled((RESULT_BOX[0], RESULT_BOX[1], RESULT_BOX[2], 1), scale),
                         BLACK, "the result box's top frame line")
    if problem:
        raise Failure(problem)
    say(f"the window is at {s.origin}, wholly on the screen with its result box")


def scenario_scale1_5(s):
    """At scale 1.5: smooth text, the bands in their colours, a click picks."""
    scale = 1.5
    img = start(s, scale, scaled(DESIGNED_PLACE, scale))
    s.save(img, "scale1.5-startup.png")
    check_text(img, scale, blocks=False)
    s.click(point(swatch_point("second", ROW["green"]), scale))
    s.wait_for("a click on the second column's green swatch",
               lambda img: slots_are(img, {**START_SLOTS, 2: "green"}, scale))
    say("clicking the green swatch at 1.5 painted slot 2 green")


def scenario_window_icon(s):
    """The window's icon, as the X server holds it, in 16, 32, 48, 64 and 128 pixels."""
    start(s, 1, None)
    xprop = shutil.which("xprop")
    if xprop is None:
        raise Failure("xprop is missing (Debian package x11-utils)")
    out = subprocess.run([xprop, "-id", s.window, "_NET_WM_ICON"], capture_output=True,
                         text=True, timeout=10).stdout
    sizes = [(int(w), int(h)) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", out)]
    expected = [(n, n) for n in (16, 32, 48, 64, 128)]
    if sorted(sizes) != expected:
        raise Failure(f"the window icon has the sizes {sizes}, expected {expected}")
    say(f"the window icon carries {', '.join(f'{w}x{h}' for w, h in sizes)}")


SCENARIOS = {
    "scale2": scenario_scale2,
    "scale2-small-screen": scenario_scale2_small_screen,
    "scale1.5": scenario_scale1_5,
    "window-icon": scenario_window_icon,
}


def main():
    args = scenario_arguments(__doc__.split("\n")[0], SCENARIOS)
    return run_scenario(args, SCENARIOS[args.scenario])


if __name__ == "__main__":
    sys.exit(main())
