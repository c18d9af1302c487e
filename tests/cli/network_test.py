"""combine and divider as a user runs them: the real executable against an
exhaustive search written here on its own (every network of up to four
parts, in Python's exact fractions), hand-worked cases and the refusals.

    network_test.py --program PATH --group brute|complete|hand|errors|docs|limits
                    [--source-dir DIR]

limits runs searches and endless stock lists in 40 MB of address space.
complete runs combine over part sets where networks of equal parts win
(A + A + A + A, (A | A | A) + B and the like), against the same search.

docs runs the examples of the man page and the README and compares the
verbs and options the help names with what bash completion offers.
"""

import argparse
import bisect
import decimal
import itertools
import json
import math
import os
import random
import re
import shlex
import subprocess
import sys
import tempfile
from fractions import Fraction


def run(program, args, stdin=None):
    result = subprocess.run([program, *args], capture_output=True, timeout=60, input=stdin)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


class Checker:
    def __init__(self):
        self.failures = []

    def expect(self, ok, what):
        if not ok:
            self.failures.append(what)
        return ok

    def done(self):
        for failure in self.failures:
            print("FAIL:", failure)
        return 1 if self.failures else 0


def run_group(groups):
    """The test's main: runs the checks of the group named by --group on
    the command named by --program; `groups` maps each name to its checks."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--group", required=True, choices=list(groups))
    options = parser.parse_args()
    check = Checker()
    for checks in groups[options.group]:
        checks(options.program, check)
    return check.done()


E6 = [10, 15, 22, 33, 47, 68]
E12 = [10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82]
E3 = [10, 22, 47]
E24 = [10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91]


def decade_parts(table, low, high):
    """Every value of the series table (two digits) from low to high ohms."""
    parts = set()
    scale = Fraction(1, 10)
    while scale <= high:
        for v in table:
            value = v * scale
            if low <= value <= high:
                parts.add(value)
        scale *= 10
    return sorted(parts)


def series(a, b):
    return a + b


def parallel(a, b):
    return a * b / (a + b)


def networks(parts):
    """{count: {value: largest part}} for every series-parallel network of
    1 to 4 parts: a network of n parts is two of fewer joined in series or
    in parallel, split 1+1, 1+2, 1+3 or 2+2."""
    found = {1: {p: p for p in parts}}
    for n in range(2, 5):
        values = {}
        for k in range(1, n // 2 + 1):
            for (x, lx), (y, ly) in itertools.product(found[k].items(), found[n - k].items()):
                largest = max(lx, ly)
                for v in (x + y, x * y / (x + y)):
                    if v not in values or largest < values[v]:
                        values[v] = largest
        found[n] = values
    return found


def best_per_count(found, target, counts):
    """The smallest |value - target| per count, each kept only when smaller
    than every count before it (ties go to fewer parts)."""
    best = []
    for n in counts:
        error = min(abs(v - target) for v in found[n])
        if not best or error < best[-1][1]:
            best.append((n, error))
    return best


def exact(text):
    return Fraction(text)


def tree_value(node):
    if "ohms" in node:
        return Fraction(node["ohms"]), 1
    members = [tree_value(m) for m in node.get("series", node.get("parallel", []))]
    count = sum(c for _, c in members)
    if "series" in node:
        return sum(v for v, _ in members), count
    return 1 / sum(1 / v for v, _ in members), count


def order_of(q):
    """The power of ten of a positive fraction's leading digit."""
    order = math.floor(math.log10(q)) if q > 0 else 0
    while Fraction(10) ** order > q:
        order -= 1
    while Fraction(10) ** (order + 1) <= q:
        order += 1
    return order


def rounded(q, step):
    """q to a whole multiple of step, half away from zero (q positive)."""
    return math.floor(q / step + Fraction(1, 2)) * step


def plain(q):
    """A fraction with a terminating decimal, in plain notation, no trailing zeros."""
    with decimal.localcontext() as context:
        context.prec = 200
        text = format((decimal.Decimal(q.numerator) / q.denominator).normalize(), "f")
    return text


def shown_number(q, digits):
    """The rule of the help: rounded once to `digits` significant digits, "~" if not exact."""
    value = rounded(q, Fraction(10) ** (order_of(q) - digits + 1))
    return ("" if value == q else "~") + plain(value)


def shown_ohms(q):
    """Four significant digits, then the unit letter of the rounded value."""
    value = rounded(q, Fraction(10) ** (order_of(q) - 3))
    power = next(p for p in (9, 6, 3, 0) if order_of(value) >= p or p == 0)
    letter = {9: "G", 6: "M", 3: "K", 0: ""}[power]
    return ("" if value == q else "~") + plain(value / 10 ** power) + letter


def deviation_text(percent):
    """Hundredths of a percent, or below 0.01% two significant digits."""
    if percent == 0:
        return "0%"
    magnitude = abs(percent)
    step = Fraction(1, 100) if magnitude >= Fraction(1, 100) else Fraction(10) ** (order_of(magnitude) - 1)
    return ("+" if percent > 0 else "-") + plain(rounded(magnitude, step)) + "%"


def columns(text):
    """The answers' cells under the line of headings, without the last column
    (the range at the parts' tolerance, which network_build_test.py checks)."""
    lines = text.splitlines()
    # divider says first where it takes its default total.
    if lines and lines[0].startswith("R1 + R2 within 10% of 10K, the default"):
        lines = lines[1:]
    if not lines or not lines[0].startswith("parts   "):
        return [["no line of headings"]] + [re.split(" {3,}", line) for line in lines]
    # The range's column, and with --vin the current and the powers after it.
    heading = re.split(" {3,}", lines[0])
    keep = next((i for i, h in enumerate(heading) if h.startswith("at \u00b1")), len(heading))
    return [re.split(" {3,}", line)[:keep] for line in lines[1:]]


def check_shown(program, args, check):
    """The text answers of args against their JSON: every shown value the
    exact one rounded once by the help's rule."""
    status, out, _ = run(program, args + ["--json"])
    answers = [json.loads(line) for line in out.splitlines()]
    status, text, _ = run(program, args)
    rows = columns(text)
    check.expect(len(rows) == len(answers), f"{args}: {len(rows)} lines of text, {len(answers)} of JSON")
    for row, answer in zip(rows, answers):
        deviation = deviation_text(exact(answer["deviation_percent"]))
        check.expect(answer["deviation"] == deviation, f"{args}: JSON deviation {answer['deviation']}, "
                     f"the rule gives {deviation}")
        if "ohms" in answer:
            expected = [str(answer["resistors"]), answer["formula"], shown_ohms(exact(answer["ohms"])),
                        deviation]
        else:
            ratio = exact(answer["ratio"])
            shown = shown_number(exact(answer["vout"]), 5) + " V" if "vout" in answer \
                else shown_number(ratio, 5)
            expected = [str(answer["resistors"]), answer["top"], answer["bottom"], shown,
                        deviation, shown_ohms(exact(answer["total_ohms"])),
                        shown_ohms(exact(answer["impedance_ohms"]))]
        check.expect(row == expected, f"{args}: printed {row}, the rule gives {expected}")


def check_combine_brute(program, check):
    parts = decade_parts(E6, 10, 1000)  # three decades, 19 parts
    found = networks(parts)
    # A spread of targets, and for each of the ten shapes of four parts one
    # whose nearest four-part value only that shape makes (found by a
    # search like this one, by shape): 2090 A+B+C+D, 6.91 A|B|C|D, 331.71
    # (A|B)+C+D, 7.35 (A+B)|C|D, 232.08 (A|B)+(C|D), 50.95 (A+B)|(C+D),
    # 1031.71 (A|B|C)+D, 59.96 (A+B+C)|D, 422.21 ((A|B)+C)|D, 90.07
    # ((A+B)|C)+D.
    targets = ["3141.6", "1234", "77", "456.7", "15", "27.18", "9999.9", "0.5", "560",
               "2090", "6.91", "331.71", "7.35", "232.08", "50.95", "1031.71", "59.96",
               "422.21", "90.07"]
    for text in targets:
        target = Fraction(text)
        status, out, err = run(program, ["combine", "--json", "--series", "E6", "--range", "10..1K",
                                         text])
        check.expect(status == 0 and err == "", f"combine {text}: exit {status} {err!r}")
        answers = [json.loads(line) for line in out.splitlines()]
        expected = best_per_count(found, target, [1, 2, 3, 4])
        check.expect([a["resistors"] for a in answers] == [n for n, _ in expected],
                     f"combine {text}: counts {[a['resistors'] for a in answers]}, "
                     f"expected {[n for n, _ in expected]}")
        for answer, (n, error) in zip(answers, expected):
            value = exact(answer["ohms"])
            check.expect(abs(value - target) == error,
                         f"combine {text} with {n}: off by {abs(value - target)}, best is {error}")
            check.expect(exact(answer["deviation_percent"]) == (value - target) / target * 100,
                         f"combine {text} with {n}: deviation {answer['deviation_percent']}")
            tree, count = tree_value(answer["network"])
            check.expect(tree == value and count == n, f"combine {text}: tree {answer['network']}")
            check.expect(all(Fraction(p) in parts for p in leaf_values(answer["network"])),
                         f"combine {text}: a part outside the series {answer['network']}")
        check_shown(program, ["combine", "--series", "E6", "--range", "10..1K", text], check)


class Nearest:
    """Every value of 1 to 4 parts, per count, sorted, for the nearest to a target."""

    def __init__(self, parts):
        self.parts = set(parts)
        self.found = {n: sorted(v, key=float) for n, v in networks(parts).items()}
        self.floats = {n: [float(v) for v in values] for n, values in self.found.items()}

    def error(self, n, target):
        """The smallest |value - target| of n parts: the float order finds the
        place, exact arithmetic decides among the values around it."""
        values, floats = self.found[n], self.floats[n]
        i = bisect.bisect_left(floats, float(target))
        low, high = max(0, i - 2), min(len(values), i + 2)
        while low > 0 and floats[low - 1] >= floats[low] * (1 - 1e-9):
            low -= 1
        while high < len(values) and floats[high] <= floats[high - 1] * (1 + 1e-9):
            high += 1
        return min(abs(v - target) for v in values[low:high])

    def expected(self, target, most=4):
        """(count, error) of each count nearer than every smaller count."""
        best = []
        for n in range(1, most + 1):
            error = self.error(n, target)
            if not best or error < best[-1][1]:
                best.append((n, error))
            if error == 0:
                break
        return best


def check_combine_case(program, check, nearest, target, args, stdin=None):
    """One run of combine against the exhaustive search: the counts shown,
    each count's error, the network's value and its parts."""
    status, out, err = run(program, ["combine", "--json", *args, plain(target)], stdin)
    what = f"combine {plain(target)} {' '.join(args)}"
    if not check.expect(status == 0 and err == "", f"{what}: exit {status} {err!r}"):
        return
    answers = [json.loads(line) for line in out.splitlines()]
    expected = nearest.expected(target)
    got = [(a["resistors"], abs(exact(a["ohms"]) - target)) for a in answers]
    check.expect(got == expected, f"{what}: (count, error) {got}, the exhaustive search {expected}")
    for answer in answers:
        value, count = tree_value(answer["network"])
        check.expect(value == exact(answer["ohms"]) and count == answer["resistors"] and
                     all(Fraction(p) in nearest.parts for p in leaf_values(answer["network"])),
                     f"{what}: network {answer['network']} is not its value of its parts")


def as_target(q):
    """A positive fraction to ten significant digits, as a target can be written."""
    step = Fraction(10) ** (order_of(q) - 9)
    return rounded(q, step)


def beside(values, count=None):
    """Targets just beside each value (a millionth off), and halfway to the
    next one, each to ten significant digits."""
    values = sorted(set(values))
    if count is not None and len(values) > count:
        values = [values[i * (len(values) - 1) // (count - 1)] for i in range(count)]
    targets = []
    for v, w in zip(values, values[1:] + [values[-1] * 2]):
        targets += [v * Fraction(999999, 1000000), v * Fraction(1000001, 1000000), (v + w) / 2]
    return [as_target(t) for t in targets]


def equal_part_values(a, b):
    """The networks of equal parts and their kin: A + A + A + A, A | A | A | A,
    (A + A + A) | B, (A | A | A) + B, (A + A) | A | B and so on."""
    three_s, three_p, two_s, two_p = 3 * a, a / 3, 2 * a, a / 2
    return [4 * a, a / 4, parallel(three_s, b), three_p + b, parallel(two_s, parallel(a, b)),
            two_p + a + b, parallel(two_s, b) + a, parallel(two_p + a, b), 3 * a, a / 3,
            parallel(two_s, a), two_p + a, two_s + b, parallel(two_p, b)]


def small_sets():
    """Part sets of one value and of two, over several decades."""
    return [[Fraction(1000)], [Fraction(47, 10)], [Fraction(22, 100)], [Fraction(330000)],
            [Fraction(1000), Fraction(2200)], [Fraction(100), Fraction(4700)],
            [Fraction(10), Fraction(1000000)], [Fraction(33, 10), Fraction(39, 10)],
            [Fraction(150), Fraction(680)]]


def stock_text(parts):
    return "".join(plain(p) + "\n" for p in parts).encode()


def check_combine_complete(program, check):
    """Part sets where networks of equal parts win: one and two values,
    random stock lists and series over several decades, targets beside
    every network of equal parts and beside the extremes."""
    for parts in small_sets():
        nearest = Nearest(parts)
        targets = beside(nearest.found[4]) + beside(nearest.found[3])
        for a, b in itertools.product(parts, repeat=2):
            targets += beside(equal_part_values(a, b))
        for target in sorted(set(targets)):
            check_combine_case(program, check, nearest, target, ["--stock", "-"], stock_text(parts))
    draw = random.Random(29)
    for _ in range(12):
        parts = sorted({Fraction(draw.choice(E24) * 10 ** draw.randint(0, 5), 10)
                        for _ in range(draw.randint(3, 9))})
        nearest = Nearest(parts)
        targets = beside(nearest.found[4], 30)
        for a, b in itertools.product(parts[:2] + parts[-2:], repeat=2):
            targets += beside(equal_part_values(a, b))
        for target in sorted(set(targets)):
            check_combine_case(program, check, nearest, target, ["--stock", "-"], stock_text(parts))
    for name, table, low, high in [("E3", E3, 1, 100000), ("E12", E12, 10, 100),
                                   ("E24", E24, 10, 100), ("E6", E6, 10, 1000)]:
        parts = decade_parts(table, low, high)
        nearest = Nearest(parts)
        targets = beside(nearest.found[4], 40) + [Fraction(1, 100), Fraction(10 ** 9)]
        for a, b in itertools.product([parts[0], parts[1], parts[-2], parts[-1]], repeat=2):
            targets += beside(equal_part_values(a, b))
        for target in sorted(set(targets)):
            check_combine_case(program, check, nearest, target,
                               ["--series", name, "--range", f"{plain(Fraction(low))}..{plain(Fraction(high))}"])


def leaf_values(node):
    if "ohms" in node:
        return [node["ohms"]]
    return [v for m in node.get("series", node.get("parallel", [])) for v in leaf_values(m)]


def sides(parts):
    """(value, parts) of every side of a divider: one part, or two in series or parallel."""
    values = [(p, 1) for p in parts]
    for a, b in itertools.combinations_with_replacement(parts, 2):
        values += [(a + b, 2), (a * b / (a + b), 2)]
    return values


def check_divider_brute(program, check):
    parts = decade_parts(E12, 10, 100)  # two decades, 13 parts
    every = sides(parts)
    cases = [(Fraction(66, 100), "--total", Fraction(100), Fraction(10, 100)),
             (Fraction(1, 3), "--impedance", Fraction(20), Fraction(5, 100)),
             # Nearly any total: without one divider takes a total near 10K,
             # which none of these parts reach.
             (Fraction(3141, 10000), "--total", Fraction(200), Fraction(90, 100)),
             (Fraction(9, 10), "--total", Fraction(150), Fraction(2, 100))]
    for ratio, load, ohms, within in cases:
        args = ["divider", "--json", "--series", "E12", "--range", "10..100",
                "--ratio", str(float(ratio))]
        if load:
            args += [load, str(ohms), "--within", f"{float(within * 100)}%"]
        status, out, err = run(program, args)
        check.expect(status == 0 and err == "", f"{args}: exit {status} {err!r}")
        best = {}
        for (top, nt), (bottom, nb) in itertools.product(every, every):
            total = top + bottom
            if load == "--total" and abs(total - ohms) > ohms * within:
                continue
            if load == "--impedance" and abs(top * bottom / total - ohms) > ohms * within:
                continue
            error = abs(bottom / total - ratio)
            if nt + nb not in best or error < best[nt + nb]:
                best[nt + nb] = error
        expected = []
        for n in (2, 3, 4):
            if n in best and (not expected or best[n] < expected[-1][1]):
                expected.append((n, best[n]))
        answers = [json.loads(line) for line in out.splitlines()]
        check.expect([a["resistors"] for a in answers] == [n for n, _ in expected],
                     f"{args}: counts {[a['resistors'] for a in answers]}, expected {expected}")
        for answer, (n, error) in zip(answers, expected):
            got = exact(answer["ratio"])
            check.expect(abs(got - ratio) == error, f"{args} with {n}: {got}, best error {error}")
        check_shown(program, [a for a in args if a != "--json"], check)
    for vin, vout in [("5", "3.3"), ("12", "5"), ("3.3", "0.8"), ("230", "1.2")]:
        check_shown(program, ["divider", "--series", "E12", "--vin", vin, "--vout", vout], check)


def check_hand(program, check):
    # 4.7K is in E24: one part, exactly.
    status, out, err = run(program, ["combine", "4k7"])
    # At E24's 5%: 4465 to 4935.
    check.expect((status, out, err) == (0, "parts   network   value   deviation   at \u00b15%\n"
                                           "1       4.7K      4.7K    0%          4.465K..4.935K\n", ""),
                 f"combine 4k7: {out!r} {err!r}")
    # A drawer of 1K (and 2.2K, left out): the networks of 1K alone are 1K;
    # 2K and 500; 3K, 333, 1.5K and 667; and of four, 1K + (1K | (1K + 1K))
    # = 1K + 2K/3 = 5K/3 is nearest 1.6K (+1/24 = +4.17%), nearer than 1.5K
    # (-6.25%) of three, 2K (+25%) of two and 1K (-37.5%) of one. 5K/3 is
    # 1666.67: 1.667K to four significant digits, marked as rounded. A stock
    # list's parts are taken at 5%: 5K/3 from 4750/3 = 1583.3 to 1750.
    stock = b"# drawer\n1K\n\n2.2K   # the one to keep\n"
    status, out, err = run(program, ["combine", "1.6K", "--stock", "-", "--exclude", "2k2"], stock)
    expected = ("parts   network                 value     deviation   at \u00b15%\n"
                "1       1K                      1K        -37.5%      950..1.05K\n"
                "2       1K + 1K                 2K        +25%        1.9K..2.1K\n"
                "3       (1K | 1K) + 1K          1.5K      -6.25%      1.425K..1.575K\n"
                "4       ((1K + 1K) | 1K) + 1K   ~1.667K   +4.17%      ~1.583K..1.75K\n")
    check.expect((status, out, err) == (0, expected, ""), f"combine 1.6K from stock: {out!r} {err!r}")
    # The same from a file, as JSON: the nested network as a tree, exactly.
    with tempfile.NamedTemporaryFile("wb", suffix=".txt", delete=False) as f:
        f.write(stock)
    try:
        status, out, err = run(program, ["--json", "combine", "1.6K", "--stock", f.name,
                                         "--exclude", "2.2K", "--max", "4"])
    finally:
        os.unlink(f.name)
    last = json.loads(out.splitlines()[-1])
    check.expect(last == {"resistors": 4, "formula": "((1K + 1K) | 1K) + 1K",
                          "network": {"series": [{"parallel": [{"series": [{"ohms": "1000"},
                                                                            {"ohms": "1000"}]},
                                                               {"ohms": "1000"}]},
                                                 {"ohms": "1000"}]},
                          "ohms": "5000/3", "target_ohms": "1600", "deviation_percent": "25/6",
                          "deviation": "+4.17%", "tolerance_percent": "5", "low_ohms": "4750/3",
                          "high_ohms": "1750"}, f"combine --json nested: {last}")
    # --max 2 stops at two parts.
    status, out, err = run(program, ["combine", "1.6K", "--stock", "-", "--max", "2"], b"1K\n")
    check.expect(out == "parts   network   value   deviation   at \u00b15%\n"
                        "1       1K        1K      -37.5%      950..1.05K\n"
                        "2       1K + 1K   2K      +25%        1.9K..2.1K\n", f"--max 2: {out!r}")

    # 5 V to 3.3 V near 10K (9K to 11K) from E24: the ratio is 0.66, so
    # R2 lies near 0.66 x 10K, 5.94K to 7.26K: 6.2K or 6.8K. For 6.8K the top
    # should be 3.5K: 3.6K gives 6.8/10.4 = 0.65385, 5 x that = 85/26 V =
    # 3.2692 V (-0.93%); 3.3K gives 0.67327 (+2.0%). 6.2K wants 3.194K: 3.3K
    # gives 0.65263 (-1.1%). So one part a side is 3.6K over 6.8K.
    status, out, err = run(program, ["divider", "--vin", "5", "--vout", "3.3V", "--total", "10K",
                                     "--json"])
    answers = [json.loads(line) for line in out.splitlines()]
    check.expect(status == 0 and err == "" and answers, f"divider 5 V to 3.3 V: {status} {err!r}")
    if answers:
        first = answers[0]
        check.expect((first["resistors"], first["top"], first["bottom"], first["vout"]) ==
                     (2, "3.6K", "6.8K", "85/26"), f"divider 5 to 3.3 with two: {first}")
        check.expect(exact(first["deviation_percent"]) == (Fraction(85, 26) / Fraction(33, 10) - 1) * 100,
                     f"divider deviation {first['deviation_percent']}")
        check.expect(exact(first["total_ohms"]) == 10400 and
                     exact(first["impedance_ohms"]) == Fraction(3600 * 6800, 10400),
                     f"divider total and impedance {first}")
        # 1.8K + 1.6K over 3.3K + 3.3K is 6.6 / 10 = 0.66 exactly, 10K in all:
        # four parts reach the ratio exactly, so the last answer is exact.
        last = answers[-1]
        check.expect(last["resistors"] <= 4 and last["deviation"] == "0%" and
                     exact(last["vout"]) == Fraction(33, 10) and
                     abs(exact(last["total_ohms"]) - 10000) <= 1000, f"divider exact: {last}")
    status, out, err = run(program, ["divider", "--vin", "5", "--vout", "3.3", "--total", "10K"])
    first = out.splitlines()[1].split() if out.count("\n") > 1 else []
    check.expect(first[:6] == ["2", "3.6K", "6.8K", "~3.2692", "V", "-0.93%"],
                 f"divider text: {out!r}")


# Values at every magnitude, printed from the exact value, each worked by hand.
MAGNITUDES = [
    # 10^15 for 10^-6: (10^15 - 10^-6) / 10^-6 x 100 = 10^23 - 100 percent.
    (["combine", "0.000001", "--max", "1"], b"1000000G\n",
     [["1", "1000000G", "1000000G", "+99999999999999999999900%"]]),
    # 4.7 x 10^14 twice is 9.4 x 10^14, every digit shown.
    (["combine", "940000G"], b"470000G\n",
     [["1", "470000G", "470000G", "-50%"], ["2", "470000G + 470000G", "940000G", "0%"]]),
    # Below one ohm: 0.0047 is half of 0.0094, and two make it.
    (["combine", "0.0094"], b"0.0047\n0.001\n",
     [["1", "0.0047", "0.0047", "-50%"], ["2", "0.0047 + 0.0047", "0.0094", "0%"]]),
    # 1K for 999.96 is 0.04/999.96 = +0.0040002%: two digits below 0.01%.
    # 1K | 25M = 25M/25001 = 999.9600016, four digits 1000.0: ~1K, not 1000;
    # its deviation is 625M/(625M - 1) - 1 = 1.6000000026 x 10^-7 percent.
    (["combine", "999.96", "--max", "2"], b"1K\n25M\n",
     [["1", "1K", "1K", "+0.004%"], ["2", "1K | 25M", "~1K", "+0.00000016%"]]),
    # 10000.83 for 10K is +0.0083% exactly: two digits, not +0.01%; the
    # value 10000.83 to four digits is ~10K.
    (["combine", "10K", "--max", "1"], b"10000.83\n",
     [["1", "10.00083K", "~10K", "+0.0083%"]]),
    # A milliohm over a milliohm: a total of 0.002 and 0.0005 between them.
    (["divider", "--ratio", "0.5", "--total", "0.002"], b"0.001\n",
     [["2", "0.001", "0.001", "0.5", "0%", "0.002", "0.0005"]]),
]


# Networks of equal parts, from a drawer of 1K alone. Its networks: 1K; 2K
# and 500; 3K, 1.5K, 667 and 333; of four 4K, 2.5K, 1.667K, 1.333K, 1K, 750,
# 600, 400 and 250. For 3.6K, 4K is 400 off and 3K 600 (-16.67%): four in
# series, +11.11%. For 260, 250 is 10 off (-3.85%) and 333.3 73.3 (+28.21%):
# four in parallel. Both were missed while the search bounded the pairs by
# the target alone.
EQUAL_PARTS = [
    (["combine", "3.6K"], b"1K\n",
     [["1", "1K", "1K", "-72.22%"], ["2", "1K + 1K", "2K", "-44.44%"],
      ["3", "1K + 1K + 1K", "3K", "-16.67%"], ["4", "1K + 1K + 1K + 1K", "4K", "+11.11%"]]),
    (["combine", "260"], b"1K\n",
     [["1", "1K", "1K", "+284.62%"], ["2", "1K | 1K", "500", "+92.31%"],
      ["3", "1K | 1K | 1K", "~333.3", "+28.21%"], ["4", "1K | 1K | 1K | 1K", "250", "-3.85%"]]),
]


def check_magnitudes(program, check):
    for args, stock, expected in MAGNITUDES + EQUAL_PARTS:
        status, out, err = run(program, args + ["--stock", "-"], stock)
        check.expect((status, err) == (0, "") and columns(out) == expected,
                     f"{args} of {stock!r}: {status} {out!r} {err!r}, expected {expected}")


# Refusals: one line on standard error, exit 2, nothing on standard output.
ERRORS = [
    (["combine", "-4k7"], None, "cannot read"),
    (["combine", "0"], None, "no resistance"),
    (["combine"], None, "combine needs a target value"),
    (["combine", "1K", "--stock", "-"], b"# nothing but a comment\n\n", "holds no value"),
    (["combine", "1K", "--stock", "-"], b"1K\n4k7k\n", "stock line 2: cannot read '4k7k'"),
    (["combine", "1K", "--stock", "-"], b"1K\n0\n", "stock line 2"),
    (["combine", "1K", "--stock", "/nonexistent/drawer.txt"], None, "--stock: cannot open"),
    (["combine", "1K", "--stock", "-", "--exclude", "1K"], b"1K\n", "no parts are left"),
    (["combine", "1K", "--series", "E5"], None, "--series: 'E5' is not"),
    (["combine", "1K", "--max", "5"], None, "--max: '5' is not 1, 2, 3 or 4"),
    (["combine", "1K", "--range", "1K..10"], None, "--range: 1K is above 10"),
    (["combine", "1K", "--ratio", "0.5"], None, "--ratio is an option of divider, not of combine"),
    (["combine", "1K", "--max", "2", "--max", "3"], None, "--max is given twice"),
    (["divider", "--vin", "3.3", "--vout", "5"], None, "--vout 5 is not below --vin 3.3"),
    (["divider", "--vin", "5", "--vout", "5"], None, "--vout 5 is not below --vin 5"),
    (["divider", "--vin", "0", "--vout", "0"], None, "above 0"),
    (["divider", "--vin", "-5", "--vout", "3.3"], None, "--vin: '-5' is not a number"),
    (["divider", "--ratio", "1.5"], None, "--ratio: 1.5 is not between 0 and 1"),
    (["divider", "--ratio", "0"], None, "--ratio: 0 is not between 0 and 1"),
    (["divider"], None, "divider needs --ratio"),
    (["divider", "--ratio", "0.5", "--total", "-10K"], None, "--total: cannot read"),
    (["divider", "--ratio", "0.5", "--total", "10K", "--stock", "-"], b"1M\n",
     "no divider of these parts has a total within 10% of 10K"),
    (["encode", "4k7", "--series", "E12"], None, "--series is an option of combine and divider"),
    # The limits of a stock list: 200 characters a line (the 200 of line 2
    # are kept, the 201 of line 3 are not), 100,000 lines, 5,000 values.
    (["combine", "1K", "--stock", "-"], b"1K\n" + b"2K" + b" " * 198 + b"\n" + b"3" * 201 + b"\n",
     "stock line 3 is longer than 200 characters"),
    (["combine", "1K", "--stock", "/dev/zero"], None, "stock line 1 is longer than 200 characters"),
    (["combine", "1K", "--stock", "-"], b"1K\n" * 100001, "the stock list is longer than 100000 lines"),
    (["combine", "1K", "--stock", "-"], "".join(f"{n}\n" for n in range(1, 5002)).encode(),
     "the stock list holds 5001 different values; at most 5000 are searched"),
]


def check_errors(program, check):
    for args, stdin, part in ERRORS:
        status, out, err = run(program, args, stdin)
        check.expect(status == 2, f"{args}: exit {status}")
        check.expect(out == "", f"{args}: stdout {out!r}")
        check.expect(err.startswith("vantorel-code: ") and err.count("\n") == 1 and
                     err.endswith("\n") and part in err, f"{args}: stderr {err!r}, expected {part!r}")


def limited(command, kib=40000):
    """A shell command run with its address space limited to kib KiB."""
    result = subprocess.run(["bash", "-c", f"ulimit -v {kib}; {command}"], capture_output=True,
                            timeout=120)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


def check_limits(program, check):
    """Bounded in memory: what does not fit is one line and status 1, what
    needs no table of pairs fits, and an endless stock list ends at a limit."""
    quoted = shlex.quote(program)
    for args in ["combine 3141.5927 --series E192", "divider --ratio 0.5 --series E192"]:
        got = limited(f"{quoted} {args}")
        check.expect(got == (1, "", "vantorel-code: out of memory\n"), f"{args} in 40 MB: {got}")
    # One part: the E192 values beside 3141.5927 are 3.12K (21.59 off) and
    # 3.16K (18.41 off, +0.586%); at E192's 0.5% from 3144.2 to 3175.8.
    got = limited(f"{quoted} combine 3141.5927 --series E192 --max 1")
    check.expect(got == (0, "parts   network   value   deviation   at \u00b10.5%\n"
                            "1       3.16K     3.16K   +0.59%      ~3.144K..~3.176K\n", ""),
                 f"--max 1 in 40 MB: {got}")
    # Two parts need no table either: the same answer as without the limit.
    args = ["combine", "3141.5927", "--series", "E192", "--max", "2"]
    free = run(program, args)
    got = limited(" ".join([quoted] + args))
    check.expect(got == free and free[0] == 0 and free[1].count("\n") == 3,
                 f"--max 2 in 40 MB: {got}, without the limit {free}")
    # A line of a gigabyte, endless lines, endless zeros: a refusal, in 40 MB.
    for feed, line in [("head -c 1000000000 /dev/zero | tr '\\0' 7", "stock line 1 is longer than"),
                       ("yes 1K", "the stock list is longer than 100000 lines"),
                       ("cat /dev/zero", "stock line 1 is longer than 200 characters")]:
        got = limited(f"{feed} | {quoted} combine 1K --stock -")
        check.expect(got[0] == 2 and got[1] == "" and got[2].count("\n") == 1 and line in got[2],
                     f"{feed} as the stock in 40 MB: {got}")


def man_examples(path):
    """(arguments, output) of each example in the man page's EXAMPLES."""
    text = open(path, encoding="utf-8").read()
    block = text.split(".SH EXAMPLES\n", 1)[1].split(".nf\n", 1)[1].split(".fi\n", 1)[0]
    block = block.replace("\\-", "-").replace("\\(+-", "\u00b1")
    return console_examples(block.splitlines())


def console_examples(lines):
    """Commands after "$ " (a "# comment" after them dropped) and what follows them."""
    examples = []
    for line in lines:
        if line.startswith("$ vantorel-code"):
            command = line[2:].split("  #", 1)[0]
            examples.append((shlex.split(command)[1:], ""))
        elif line.startswith("$ "):
            examples.append((None, ""))
        elif examples:
            examples[-1] = (examples[-1][0], examples[-1][1] + line + "\n")
    return [e for e in examples if e[0] is not None]


def readme_examples(path):
    lines = []
    blocks = open(path, encoding="utf-8").read().split("```console\n")[1:]
    for block in blocks:
        lines += block.split("```", 1)[0].splitlines()
    return console_examples(lines)


def same_output(printed, expected):
    # The man page wraps a long JSON line; the text itself must be the same.
    if expected.startswith("{"):
        return printed.replace("\n", "") == expected.replace("\n", "")
    return printed == expected


def check_docs(program, source, check):
    man = os.path.join(source, "cli", "vantorel-code.1")
    examples = {"man page": man_examples(man),
                "README": readme_examples(os.path.join(source, "README.md"))}
    for where, found in examples.items():
        verbs = {args[0].lower() for args in (a for a, _ in found) if args and args[0][0] != "-"}
        check.expect({"combine", "divider"} <= verbs, f"{where}: no combine or divider example")
        for args, expected in found:
            status, out, err = run(program, args)
            check.expect(same_output(out + err, expected),
                         f"{where} example {args}: {out + err!r}, it says {expected!r}")
    # One list of verbs: what the program's help lists is what completion offers.
    help_text = run(program, ["--help"])[1]
    listed = help_text.split("Verbs (in any case):\n", 1)[1].split("\n\n", 1)[0]
    verbs = [line.split()[0] for line in listed.splitlines() if line.startswith("  ") and
             not line.startswith("    ")]
    completion = os.path.join(source, "cli", "vantorel-code.bash-completion")

    def complete(*words):
        script = (f"source {completion}; COMP_WORDS=({' '.join(words)}); "
                  f"COMP_CWORD={len(words) - 1}; _vantorel_code; echo \"${{COMPREPLY[@]}}\"")
        return subprocess.run(["bash", "-c", script], capture_output=True, text=True,
                              timeout=20).stdout.split()

    check.expect(complete("vantorel-code", "''") == verbs,
                 f"completion offers {complete('vantorel-code', chr(39) * 2)}, help lists {verbs}")
    # Every option a verb's help names is offered after that verb.
    for verb in verbs:
        page = run(program, [verb, "--help"])[1]
        options = page.split("\nOptions:\n", 1)[1].split("\n\n", 1)[0]
        named = {w.strip(",.;:()") for line in options.splitlines() for w in line.split()
                 if w.startswith("--")}
        offered = set(complete("vantorel-code", verb, "--"))
        check.expect(named <= offered, f"completion after {verb} lacks {named - offered}")
    check.expect("pink" in complete("vantorel-code", "decode", "p"), "completion: no pink")
    check.expect("0.02" in complete("vantorel-code", "encode", "--tolerance", "''"),
                 "completion: no 0.02 tolerance")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--group", required=True, choices=["brute", "complete", "hand", "errors", "docs", "limits"])
    parser.add_argument("--source-dir")
    options = parser.parse_args()
    check = Checker()
    if options.group == "brute":
        check_combine_brute(options.program, check)
        check_divider_brute(options.program, check)
    elif options.group == "limits":
        check_limits(options.program, check)
    elif options.group == "complete":
        check_combine_complete(options.program, check)
    elif options.group == "hand":
        check_hand(options.program, check)
        check_magnitudes(options.program, check)
    elif options.group == "docs":
        check_docs(options.program, options.source_dir, check)
    else:
        check_errors(options.program, check)
    return check.done()


if __name__ == "__main__":
    sys.exit(main())
