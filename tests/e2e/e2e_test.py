#!/usr/bin/env python3
"""End-to-end checks of the Vantorel window on a real X display.

Runs the built program, points and clicks with xdotool, takes screenshots with
ImageMagick's `import` and checks pixels. Standard library only.

    xvfb-run -a -s "-screen 0 800x600x24 -noreset" \
        e2e_test.py --program build/dev/app/vantorel --scenario startup --out DIR

It uses the X display in $DISPLAY. Give the X server -noreset: by default it
resets whenever its last client leaves, and a program connecting during the
reset is refused.

It prints what it checked; at the first wrong fact it stops with a message
naming it, saves the window as DIR/<scenario>-failure.png and exits 1.

All coordinates below are window client coordinates: without a window
manager the window has no frame, so the client area starts at its origin.
"""

import sys

from e2e_keyboard import SCENARIOS as KEYBOARD_SCENARIOS
from e2e_session import centre_of, run_scenario, say, scenario_arguments, start_up
from e2e_window import (
    BANNER, BARE_POINT, BLACK, BODY, BUTTON_4_BANDS, BUTTON_5_BANDS, COLOUR,
    COLUMN_BAND, DIGIT_HINT_HALF_WIDTH, FOUR_BAND_SLOTS, Failure, LEGEND_POINT,
    NAVY, RESULT_BOX, ROW, START_SLOTS, STRIP, WHITE, WINDOW_SIZE, all_colour,
    column_rect, count_colour, differs, every, frame_intact, hint_over, inside,
    same_area, slot_rect, slots_are, strip_blank, swatch_point,
)

# ---------------------------------------------------------------------------
# Scenarios
# ---------------------------------------------------------------------------


def scenario_startup(s):
    """A plain start: title, band colours, the result box's frame, the banner."""
    img = start_up(s)
    say("slots are brown, blue, red, orange, brown; the result box's frame is intact")
    s.save(img, "startup.png")
    navy = count_colour(img, BANNER, NAVY)
    black = count_colour(img, BANNER, BLACK)
    if navy < 20:
        raise Failure(f"the banner's maker name should be drawn in navy {NAVY} at {BANNER}, "
                      f"but only {navy} navy pixels are there")
    if black < 20:
        raise Failure(f"the banner's two lines should be drawn in black at {BANNER}, "
                      f"but only {black} black pixels are there")
    say(f"the banner has {navy} navy and {black} black pixels")
    problem = all_colour(img, (*swatch_point("multiplier", ROW["gold"]), 1, 1),
                         COLOUR["gold"], "the multiplier column's gold swatch")
    if problem:
        raise Failure(problem)
    say("the multiplier column shows gold in row 10")


def scenario_argument(s):
    """Started with an argument, the program draws no banner."""
    img = start_up(s)  # the window is painted: its bands are there
    s.save(img, "argument.png")
    problem = all_colour(img, BANNER, WHITE, "the banner area (program started with an argument)")
    if problem:
        raise Failure(problem)
    say("the banner area is all white")


def scenario_hover_click(s):
    """Pointing shows hints over the right band; clicks paint the band and change the result."""
    start = start_up(s)

    s.point_at("second", ROW["blue"])
    hover = s.wait_for("pointing at the second-digit column's blue swatch",
                       lambda img: hint_over(img, 2, DIGIT_HINT_HALF_WIDTH))
    s.save(hover, "hover.png")
    say("pointing at second-digit row 6 shows a red hint centred over band 2, nothing else in the strip")
    problem = same_area(hover, start, (0, 0, *WINDOW_SIZE),
                        "the window outside the hint strip, after only pointing", exclude=STRIP)
    if problem:
        raise Failure(problem)
    say("pointing changed nothing outside the hint strip")

    s.move(LEGEND_POINT)
    s.wait_for("pointing at the legend while a hint shows", strip_blank)
    say("pointing at the legend clears the hint strip")

    # Each column's hint sits over its own band.
    for column, row, half_width in (("first", ROW["brown"], DIGIT_HINT_HALF_WIDTH),
                                    ("third", ROW["red"], DIGIT_HINT_HALF_WIDTH),
                                    ("multiplier", ROW["orange"], None),
                                    ("tolerance", ROW["brown"], None)):
        band = COLUMN_BAND[column]
        s.point_at(column, row)
        s.wait_for(f"pointing at the {column} column's row {row}",
                   lambda img, band=band, half_width=half_width: hint_over(img, band, half_width))
        say(f"pointing at the {column} column shows its hint centred over band {band}")

    # Within one column the hint follows the pointer from row to row.
    s.point_at("second", ROW["blue"])
    s.wait_for("pointing at the second-digit column's blue swatch again",
               lambda img: same_area(img, hover, STRIP, "the hint strip"))
    s.move(swatch_point("second", ROW["white"]))
    hover_white = s.wait_for(
        "moving down the second-digit column to its white swatch",
        every(lambda img: hint_over(img, 2, DIGIT_HINT_HALF_WIDTH),
              lambda img: differs(img, hover, STRIP, "the hint (row 6 to row 9)")))
    say("moving to second-digit row 9 replaces the hint with a different one over band 2")

    s.click(swatch_point("second", ROW["white"]))
    clicked = s.wait_for("clicking the second-digit column's white swatch",
                         every(lambda img: slots_are(img, {**START_SLOTS, 2: "white"}),
                               lambda img: differs(img, start, RESULT_BOX, "the result box"),
                               frame_intact))
    s.save(clicked, "click.png")
    say("slot 2 turned white all over, the other slots kept their colours, "
        "the result box changed, its frame is intact")
    problem = same_area(clicked, hover_white, STRIP, "the hint strip after the click")
    if problem:
        raise Failure(problem)
    # Only the strip, slot 2 and the result box may differ from start-up.
    diff_outside = [
        (x, y) for x, y, c in clicked.points((0, 0, *WINDOW_SIZE))
        if c != start.pixel(x, y)
        and not inside(x, y, STRIP) and not inside(x, y, slot_rect(2)) and not inside(x, y, RESULT_BOX)]
    if diff_outside:
        xs, ys = [x for x, _ in diff_outside], [y for _, y in diff_outside]
        raise Failure(f"the click changed {len(diff_outside)} pixels outside the strip, slot 2 and "
                      f"the result box, within x {min(xs)}..{max(xs)}, y {min(ys)}..{max(ys)}")
    say("nothing else in the window changed")

    s.click(swatch_point("second", ROW["blue"]))
    s.wait_for("clicking the second-digit column's blue swatch again",
               every(lambda img: slots_are(img, START_SLOTS),
                     lambda img: same_area(img, start, RESULT_BOX, "the result box"),
                     lambda img: same_area(img, hover, STRIP, "the hint strip")))
    say("slot 2 is blue again and the result box is pixel-identical to start-up")

    s.move(LEGEND_POINT)
    s.wait_for("pointing at the legend", strip_blank)
    s.move(BARE_POINT)
    s.wait_for("the whole window after restoring the start-up value",
               lambda img: same_area(img, start, (0, 0, *WINDOW_SIZE), "the window"))
    say("the whole window is pixel-identical to start-up")


def scenario_band_switch(s):
    """Switching to a 4-band resistor and back restores the start-up window."""
    start = start_up(s)

    s.click(swatch_point("first", ROW["white"]))
    s.wait_for("clicking the first-digit column's white swatch",
               lambda img: slots_are(img, {**START_SLOTS, 1: "white"}))
    s.click(swatch_point("tolerance", ROW["grey"]))
    painted = s.wait_for("clicking the tolerance column's grey swatch",
                         every(lambda img: slots_are(img, {**START_SLOTS, 1: "white", 5: "grey"}),
                               lambda img: differs(img, start, RESULT_BOX, "the result box")))
    say("painted slot 1 white and slot 5 grey")

    s.click(centre_of(BUTTON_4_BANDS))
    four = s.wait_for(
        "switching to a 4-band resistor",
        every(lambda img: all_colour(img, slot_rect(4), BODY, "the place of slot 4 (body colour)"),
              lambda img: slots_are(img, FOUR_BAND_SLOTS),
              lambda img: all_colour(img, column_rect("multiplier"), WHITE,
                                     "the multiplier column's place (gone in 4-band)"),
              lambda img: all_colour(img, (*swatch_point("third", ROW["gold"]), 1, 1),
                                     COLOUR["gold"], "the third column's row 10 (gold multiplier)"),
              lambda img: "; ".join(
                  p for p in (all_colour(img, (*swatch_point("third", r), 1, 1), WHITE,
                                         f"the third column's row {r} (no such multiplier)")
                              for r in (7, 8, 9)) if p) or None,
              frame_intact,
              lambda img: differs(img, painted, RESULT_BOX, "the result box")))
    s.save(four, "fourband.png")
    say("4-band: slot 4 gone, slots brown, black, red, gold; multiplier column gone; "
        "third column shows the multipliers")

    # In a 4-band resistor the third column paints the multiplier band, slot 3.
    s.point_at("third", ROW["gold"])
    s.wait_for("pointing at the third column's gold swatch (4-band)", lambda img: hint_over(img, 3))
    s.click(swatch_point("third", ROW["gold"]))
    s.wait_for("clicking the third column's gold swatch (4-band)",
               every(lambda img: slots_are(img, {**FOUR_BAND_SLOTS, 3: "gold"}),
                     lambda img: all_colour(img, slot_rect(4), BODY, "the place of slot 4 (body colour)"),
                     lambda img: differs(img, four, RESULT_BOX, "the result box")))
    say("4-band: the third column's gold swatch paints slot 3 gold")

    s.click(centre_of(BUTTON_5_BANDS))
    s.wait_for("switching back to a 5-band resistor", lambda img: slots_are(img, START_SLOTS))
    s.move(BARE_POINT)
    back = s.wait_for("the window after switching back to 5 bands",
                      lambda img: same_area(img, start, (0, 0, *WINDOW_SIZE), "the window"))
    s.save(back, "fivebandagain.png")
    say("back to 5 bands, the window is pixel-identical to start-up")


def scenario_right_click(s):
    """A right click on a swatch opens the window's menu and changes nothing else."""
    start = start_up(s)
    start_screen = s.screen()

    for column, row, band in (("second", ROW["white"], 2), ("tolerance", ROW["grey"], 5)):
        s.point_at(column, row)
        pointed = s.wait_for(f"pointing at the {column} column's row {row}",
                             lambda img, band=band: hint_over(img, band))
        s.xdotool("click", "3")
        # The menu opens at the pointer, over the window; Escape closes it.
        s.wait_for(f"the menu over the window after a right click on the {column} column",
                   lambda img: None if same_area(img, pointed, (0, 0, *WINDOW_SIZE), "the window")
                   else "the window shows no menu")
        s.xdotool("key", "Escape")
        s.wait_for("the menu gone after Escape",
                   lambda img: same_area(img, pointed, (0, 0, *WINDOW_SIZE), "the window"))
        # Events arrive in order: once the strip clears, the right click was handled.
        s.move(BARE_POINT)
        s.wait_for("moving off the swatches after a right click", strip_blank)
        img = s.settle(f"right click on the {column} column's row {row}",
                       every(lambda img: slots_are(img, START_SLOTS),
                             lambda img: same_area(img, start, RESULT_BOX, "the result box"),
                             lambda img: same_area(img, start, (0, 0, *WINDOW_SIZE), "the window")))
        say(f"a right click on the {column} column's row {row} changed nothing in the window")
    s.save(img, "rightclick.png")

    screen = s.screen()
    if screen.data != start_screen.data:
        problem = same_area(screen, start_screen, (0, 0, screen.width, screen.height), "the screen")
        raise Failure(f"after the right clicks {problem} (a menu left open?)")
    say("nothing was left on the screen")

    # The left button still works afterwards: the clicks above really reached the window.
    s.click(swatch_point("second", ROW["white"]))
    s.wait_for("a left click after the right clicks",
               lambda img: slots_are(img, {**START_SLOTS, 2: "white"}))
    say("a left click on the same swatch still paints slot 2 white")


SCENARIOS = {
    "startup": (scenario_startup, []),
    "argument": (scenario_argument, ["x"]),
    "hover-click": (scenario_hover_click, []),
    "band-switch": (scenario_band_switch, []),
    "right-click": (scenario_right_click, []),
}
SCENARIOS.update(KEYBOARD_SCENARIOS)


def main():
    args = scenario_arguments(__doc__.split("\n")[0], SCENARIOS)
    run, program_args = SCENARIOS[args.scenario]
    return run_scenario(args, run, program_args)


if __name__ == "__main__":
    sys.exit(main())
