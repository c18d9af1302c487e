#!/usr/bin/python3
"""The workbench's Combination and Divider pages in the real window, through
AT-SPI (pyatspi) on a private session bus under Xvfb, as ctest runs it:

    xvfb-run -a dbus-run-session -- /usr/bin/python3 workbench_test.py \\
        --program build/dev/app/vantorel --code build/dev/cli/vantorel-code \\
        --xdotool /usr/bin/xdotool --scenario answers

Scenarios: `answers` fills the fields for a table of cases (E24 and E192,
stock lists, exclusions, loads) and reads the results table, which must say
what `vantorel-code combine` / `divider --json` says (with --within, --top and
stock lists that give quantities); `copy` copies rows with
Ctrl+C and reads the clipboard with xclip; `escape` stops a long search with
Escape while the window answers keys; `command-line` opens the pages with
--workbench and refuses a page that does not exist. Exits 1 at the first
wrong fact.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time
from fractions import Fraction

from a11y_test import display_and_bus_missing, expect, pump, say, stop, wait_for
from e2e_window import Failure
from workbench_a11y import (TITLE, choose, control, find, find_named_frame, focus_window,
                            set_text, showing, start_workbench, table_headers, table_rows)

UNITS = {"K": 1000, "M": 10**6, "G": 10**9}

# The best of each count and the tolerance typed ("" for the series' own) of a case.
OWN = ("1", "")

# (name, target, max, series or None, range, stock lines or None, excluded, (top, tolerance),
#  within or "")
COMBINATIONS = [
    ("E24 hit with two", "162K", 4, "E24", ("1", "10M"), None, "", OWN, ""),
    ("E12, three at most", "3.14K", 3, "E12", ("1", "10M"), None, "", OWN, ""),
    ("E192, a target of six digits", "1.23456K", 4, "E192", ("1", "10M"), None, "", OWN, ""),
    ("E192 over a range, its value left out", "47.5", 2, "E192", ("10", "1K"), None, "47.5", OWN,
     ""),
    ("a stock list with a comment", "3.3K", 4, None, None, ["1K", "2.2K", "4.7K", "10K  # drawer"],
     "", OWN, ""),
    ("a stock list less a part", "555", 2, None, None, ["100", "220", "330", "470", "680"], "470",
     OWN, ""),
    ("E12, the best 3 of each count at 2%", "3.14K", 3, "E12", ("1", "10M"), None, "", ("3", "2"),
     ""),
    ("E12 within 1%", "3.14K", 4, "E12", ("1", "10M"), None, "", OWN, "1"),
    ("E24 within 0.5%, the best 2 of each count", "7.77K", 4, "E24", ("1", "10M"), None, "",
     ("2", ""), "0.5"),
    ("a stock list with quantities", "14.1K", 3, None, None, ["4.7K x2", "10K 1", "2.2K"], "", OWN,
     ""),
    ("quantities on two lines add up, the best 2 of each count within 2%", "14.1K", 4, None, None,
     ["4k7 x2", "10K", "4.7K 1", "1K x1"], "", ("2", ""), "2"),
]

# (name, ratio or (vin, vout), load (kind index, value, within) or None, series, stock,
#  (top, tolerance), output load or "")
DIVIDERS = [
    ("a ratio, E24", "0.66", None, "E24", None, OWN, ""),
    ("5 V to 3.3 V, E192", ("5", "3.3"), None, "E192", None, OWN, ""),
    ("12 V to 5 V near 1K impedance, E12", ("12", "5"), (2, "1K", "10"), "E12", None, OWN, ""),
    ("12 V to 5 V near 1K impedance driving 10K, E12", ("12", "5"), (2, "1K", "10"), "E12", None,
     OWN, "10K"),
    ("a ratio near a total, a stock list", "0.25", (1, "10K", "5"), None,
     ["1K", "1.5K", "2.2K", "3.3K", "4.7K", "6.8K"], OWN, ""),
    ("no divider meets the load", "0.3", (1, "100K", "1"), None, ["1K"], OWN, ""),
    ("a ratio, E24, the best 4 of each count at 1%", "0.66", None, "E24", None, ("4", "1"), ""),
    ("a ratio near a total, a stock list with quantities", "0.5", (1, "2K", "10"), None,
     ["1K x1", "2.2K 2", "1.5K", "1K x1"], ("3", ""), ""),
    ("a ratio, a drawer of one of each, the best 2", "0.4", None, None,
     ["1K x1", "1.5K x1", "2.2K x1", "3.3K x1", "4.7K x1", "6.8K x1"], ("2", ""), ""),
]

SERIES = ["E3", "E6", "E12", "E24", "E48", "E96", "E192"]


def command(code, *words):
    done = subprocess.run([code, *words], capture_output=True, text=True, timeout=60)
    if done.returncode not in (0, 2):
        raise Failure(f"vantorel-code {' '.join(words)} failed: {done.stderr.strip()}")
    return [json.loads(line) for line in done.stdout.splitlines()] if done.returncode == 0 else []


def shown_number(text, unit=""):
    """A number a table shows ("~1.235K", "3.3 V") as a
    fraction, and whether it is marked rounded."""
    rounded = text.startswith("~")
    text = text.lstrip("~").removesuffix(unit).strip()
    scale = 1
    if text and text[-1] in UNITS:
        scale, text = UNITS[text[-1]], text[:-1]
    return Fraction(text) * scale, rounded


def near(what, shown_text, exact, digits, unit=""):
    """The shown text is the exact value rounded to `digits` significant
    digits, marked "~" exactly when rounding changed it."""
    shown, rounded = shown_number(shown_text, unit)
    if abs(shown - exact) > abs(exact) * Fraction(5, 10**digits):
        raise Failure(f"{what}: shows {shown_text!r}, the command's exact value is {exact}")
    if rounded != (shown != exact):
        raise Failure(f"{what}: {shown_text!r} is {'not ' if rounded == (shown != exact) else ''}"
                      f"marked rounded, the exact value being {exact}")


def near_range(what, shown_text, answer, low, high, digits, unit=""):
    """A range "low..high" (the unit after both) against the command's exact ends."""
    ends = shown_text.removesuffix(unit).split("..")
    if len(ends) != 2:
        raise Failure(f"{what}: {shown_text!r} is no range")
    near(f"{what}, low", ends[0], Fraction(answer[low]), digits)
    near(f"{what}, high", ends[1], Fraction(answer[high]), digits)


def same_deviation(what, shown_text, answer):
    """The deviation as the command writes it, and that text the exact one rounded."""
    expect(f"{what} deviation", shown_text, answer["deviation"])
    exact = Fraction(answer["deviation_percent"])
    shown = Fraction(shown_text.rstrip("%")) if exact != 0 else Fraction(0)
    if (shown > 0) != (exact > 0) or abs(shown - exact) > max(abs(exact) / 10, Fraction(1, 200)):
        raise Failure(f"{what}: deviation {shown_text!r}, the command's is {float(exact)}%")


def near_prefixed(what, shown_text, exact, unit):
    """A current or power such as "~6.667 mA" against the exact value, to 4 digits."""
    number = shown_text.removesuffix(unit).rstrip()
    scale = {"m": Fraction(1, 1000), "\u00b5": Fraction(1, 10**6)}.get(number[-1:], 1)
    if scale != 1:
        number = number[:-1].rstrip()
    near(what, number, exact / scale, 4)


def same_power(what, shown_text, watts, rating):
    """"~44.44 mW, 1/8 W": the side's largest power and the rating the command names."""
    power, _, needs = shown_text.partition(", ")
    near_prefixed(what, power, max(Fraction(w) for w in watts), "W")
    expect(f"{what} rating", needs, "over 2 W" if rating is None else f"{Fraction(rating)} W")


def check_combination_rows(name, rows, answers):
    if len(rows) != len(answers):
        raise Failure(f"{name}: {len(rows)} rows, the command answers {len(answers)}")
    for row, answer in zip(rows, answers):
        expect(f"{name}: parts", row[0], str(answer["resistors"]))
        expect(f"{name}: network", row[1], answer["formula"])
        near(f"{name}: value of {row[1]}", row[2], Fraction(answer["ohms"]), 4)
        same_deviation(f"{name}: {row[1]}", row[3], answer)
        near_range(f"{name}: range of {row[1]}", row[4], answer, "low_ohms", "high_ohms", 4)


def check_divider_rows(name, rows, answers):
    if len(rows) != len(answers):
        raise Failure(f"{name}: {len(rows)} rows, the command answers {len(answers)}")
    for row, answer in zip(rows, answers):
        expect(f"{name}: R1", row[0], answer["top"])
        expect(f"{name}: R2", row[1], answer["bottom"])
        if "vout" in answer:
            near(f"{name}: output", row[2], Fraction(answer["vout"]), 5, " V")
        else:
            near(f"{name}: output", row[2], Fraction(answer["ratio"]), 5)
        same_deviation(f"{name}: R1 {row[0]}", row[3], answer)
        near(f"{name}: total", row[4], Fraction(answer["total_ohms"]), 4)
        near(f"{name}: impedance", row[5], Fraction(answer["impedance_ohms"]), 4)
        if "vout" in answer:
            near_range(f"{name}: output range", row[6], answer, "vout_low", "vout_high", 5, " V")
        else:
            near_range(f"{name}: ratio range", row[6], answer, "ratio_low", "ratio_high", 5)
        if "current_amperes" in answer:
            near_prefixed(f"{name}: current", row[7], Fraction(answer["current_amperes"]), "A")
            same_power(f"{name}: R1 power", row[8], answer["top_watts"],
                       answer["top_rating_watts"])
            same_power(f"{name}: R2 power", row[9], answer["bottom_watts"],
                       answer["bottom_rating_watts"])
        elif len(row) != 7:
            raise Failure(f"{name}: {len(row)} columns without an input voltage")


def settled(what, table, check):
    """Waits until the table passes `check` (a search may still be running);
    the last failure is the one told."""
    last = [None]

    def passes():
        try:
            check(table_rows(table))
            return True
        except Failure as failure:
            last[0] = failure
            return False
    deadline = time.monotonic() + 15
    while not passes():
        if time.monotonic() > deadline:
            raise last[0]
        pump(0.1)
    say(f"{what}: the table says what the command says")


def parts_words(series, span, stock, excluded):
    words = ["--stock", stock] if stock else ["--series", series, "--range", f"{span[0]}..{span[1]}"]
    return words + [w for value in excluded.split() for w in ("--exclude", value)]


def fill_parts(frame, xdotool, series, span, stock, excluded, folder):
    choose(frame, xdotool, "Parts from", 0 if stock is None else 1)
    if stock is None:
        choose(frame, xdotool, "Series", SERIES.index(series))
        set_text(frame, "Lowest", span[0])
        set_text(frame, "Highest", span[1])
        path = None
    else:
        set_text(frame, "Stock list", "\n".join(stock) + "\n")
        path = os.path.join(folder, "stock.txt")
        with open(path, "w") as out:
            out.write("\n".join(stock) + "\n")
    set_text(frame, "Without", excluded)
    return path


def fill_options(frame, options):
    """Types the best of each count and the tolerance; the command's words for them."""
    top, tolerance = options
    set_text(frame, "Best of each count", top, role="spin button")
    set_text(frame, "Tolerance, %", tolerance)
    return ["--top", top] + (["--tolerance", tolerance] if tolerance else [])


def scenario_answers(args, frame, folder):
    focus_window(args.xdotool)
    page = control(frame, "filler", "Combination")
    table = control(page, "table", "Combinations")
    for name, target, most, series, span, stock, excluded, options, within in COMBINATIONS:
        stock_file = fill_parts(page, args.xdotool, series, span, stock, excluded, folder)
        set_text(page, "At most, parts", str(most), role="spin button")
        set_text(page, "Within, %", within)
        set_text(page, "Target", target)
        answers = command(args.code, "combine", target, "--max", str(most), "--json",
                          *parts_words(series, span, stock_file, excluded),
                          *fill_options(page, options),
                          *(["--within", within] if within else []))
        settled(name, table, lambda rows: check_combination_rows(name, rows, answers))

    tab = control(frame, "page tab", "Divider")
    tab.queryAction().doAction(0)
    page = control(frame, "filler", "Divider")
    table = control(page, "table", "Dividers")
    for name, asked, load, series, stock, options, output in DIVIDERS:
        stock_file = fill_parts(page, args.xdotool, series, None if stock else ("1", "10M"),
                                stock, "", folder)
        words = []
        if isinstance(asked, tuple):
            choose(page, args.xdotool, "Give", 1)
            set_text(page, "Input voltage", asked[0])
            set_text(page, "Output voltage", asked[1])
            words += ["--vin", asked[0], "--vout", asked[1]]
        else:
            choose(page, args.xdotool, "Give", 0)
            set_text(page, "Ratio R2 / (R1 + R2)", asked)
            words += ["--ratio", asked]
        choose(page, args.xdotool, "Near", load[0] if load else 0)
        if load:
            set_text(page, "Value", load[1])
            set_text(page, "Within, %", load[2])
            words += ["--total" if load[0] == 1 else "--impedance", load[1], "--within", load[2]]
        set_text(page, "Output load", output)
        if output:
            words += ["--load", output]
        answers = command(args.code, "divider", "--json", *words,
                          *parts_words(series, ("1", "10M"), stock_file, ""),
                          *fill_options(page, options))
        settled(name, table, lambda rows: check_divider_rows(name, rows, answers))
        if not answers:
            wait_for("the line that says no divider meets the load",
                     lambda: find(page, "label",
                                  f"No divider of these parts has a total near {load[1]}."))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--code", required=True)
    parser.add_argument("--xdotool", required=True)
    parser.add_argument("--xclip", default="xclip")
    parser.add_argument("--scenario", required=True)
    parser.add_argument("--out", default=".", help="folder for screenshots")
    parser.add_argument("--import-tool", default="import")
    args = parser.parse_args()
    missing = display_and_bus_missing()
    if missing:
        print(f"SKIP: {missing}")
        return 77
    scenarios = {"answers": scenario_answers}
    if args.scenario == "command-line":
        from workbench_more import scenario_command_line
        return scenario_command_line(args)
    if args.scenario == "screenshots":
        from workbench_more import scenario_screenshots
        return scenario_screenshots(args)
    if args.scenario not in scenarios:
        from workbench_more import SCENARIOS
        scenarios.update(SCENARIOS)
    program = start_workbench(args.program, "--workbench")
    try:
        frame = wait_for("the workbench's frame on the accessibility bus",
                         lambda: find_named_frame(TITLE))
        with tempfile.TemporaryDirectory() as folder:
            scenarios[args.scenario](args, frame, folder)
    except Failure as failure:
        print(f"FAIL {args.scenario}: {failure}")
        out = stop(program)
        print(out.decode(errors="replace")[-2000:])
        return 1
    stop(program)
    print(f"PASS {args.scenario}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
