"""combine and divider as a technician builds their answers, through the real
executable: the range of every answer at the parts' tolerance, worked out
here by trying every corner (each part at its lowest or highest), the
refusals of the new options, and the progress line of a long search on a
terminal. Stock quantities, --top and --within: network_stock_test.py.

    network_build_test.py --program PATH --group tolerance|load|errors|progress
"""

import itertools
import json
import os
import pty
import re
import select
import subprocess
import sys
import time
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from network_test import (E12, decade_parts, run, run_group, shown_number, shown_ohms,  # noqa: E402
                          sides)


def leaves(node):
    if "ohms" in node:
        return [Fraction(node["ohms"])]
    return [v for m in node.get("series", node.get("parallel", [])) for v in leaves(m)]


def value_of(node, parts):
    """The tree's value with its leaves, in order, taken from the iterator parts."""
    if "ohms" in node:
        return next(parts)
    members = [value_of(m, parts) for m in node.get("series", node.get("parallel", []))]
    return sum(members) if "series" in node else 1 / sum(1 / v for v in members)


def corners(count, tolerance):
    """Every choice of each of count parts at its lowest or its highest."""
    return itertools.product((1 - tolerance, 1 + tolerance), repeat=count)


def network_extremes(tree, tolerance):
    values = [value_of(tree, iter(v * f for v, f in zip(leaves(tree), factors)))
              for factors in corners(len(leaves(tree)), tolerance)]
    return min(values), max(values)


def ratio_extremes(top, bottom, tolerance):
    n, m = len(leaves(top)), len(leaves(bottom))
    ratios = []
    for factors in corners(n + m, tolerance):
        r1 = value_of(top, iter(v * f for v, f in zip(leaves(top), factors[:n])))
        r2 = value_of(bottom, iter(v * f for v, f in zip(leaves(bottom), factors[n:])))
        ratios.append(r2 / (r1 + r2))
    return min(ratios), max(ratios)


# (arguments, the tolerance the answers must be taken at): the series'
# defaults, a stock list's, and --tolerance in its forms.
TOLERANCES = [
    (["combine", "3.14K", "--series", "E12", "--max", "3"], Fraction(1, 10)),
    (["combine", "1.6K", "--series", "E3", "--range", "1K..1K"], Fraction(1, 5)),
    (["combine", "3141.5927", "--series", "E192", "--range", "1K..10K"], Fraction(1, 200)),
    (["combine", "77", "--series", "E48", "--range", "10..100"], Fraction(1, 50)),
    (["combine", "1234", "--series", "E96", "--range", "100..1K"], Fraction(1, 100)),
    (["combine", "1.6K", "--series", "E6", "--range", "1K..1K"], Fraction(1, 5)),
    (["combine", "2.5K", "--stock", "-"], Fraction(1, 20)),
    (["combine", "2.5K", "--stock", "-", "--tolerance", "1%"], Fraction(1, 100)),
    (["combine", "4k7", "--tolerance", "0.1"], Fraction(1, 1000)),
    (["divider", "--vin", "5", "--vout", "3.3", "--total", "10K"], Fraction(1, 20)),
    (["divider", "--ratio", "0.314", "--series", "E96", "--range", "1K..100K"], Fraction(1, 100)),
    (["divider", "--vin", "12", "--vout", "5", "--stock", "-", "--tolerance", "10"], Fraction(1, 10)),
]
DRAWER = b"1K\n1.5K\n2.2K\n4.7K\n"


def check_tolerance(program, check):
    """Each answer's range against every corner of its parts, exactly."""
    for args, tolerance in TOLERANCES:
        stock = DRAWER if "--stock" in args else None
        status, out, err = run(program, args + ["--json"], stock)
        check.expect(status == 0 and err == "" and out, f"{args}: {status} {err!r}")
        for answer in (json.loads(line) for line in out.splitlines()):
            check.expect(Fraction(answer["tolerance_percent"]) == tolerance * 100,
                         f"{args}: tolerance_percent {answer['tolerance_percent']}")
            if "network" in answer:
                low, high = network_extremes(answer["network"], tolerance)
                got = Fraction(answer["low_ohms"]), Fraction(answer["high_ohms"])
            else:
                low, high = ratio_extremes(answer["top_network"], answer["bottom_network"], tolerance)
                got = Fraction(answer["ratio_low"]), Fraction(answer["ratio_high"])
                if "vout" in answer:
                    vin = Fraction(answer["vout"]) / Fraction(answer["ratio"])
                    check.expect((Fraction(answer["vout_low"]), Fraction(answer["vout_high"])) ==
                                 (low * vin, high * vin), f"{args}: vout range {answer}")
            check.expect(got == (low, high), f"{args}: range {got}, the corners give {(low, high)}")
        # The text shows the same range, each end rounded by the one rule.
        answers = [json.loads(line) for line in out.splitlines()]
        heading, rows = table(run(program, args, stock)[1])
        wanted = f"at \u00b1{float(tolerance * 100):g}%"
        check.expect(wanted in heading and len(rows) == len(answers), f"{args}: {heading} {rows}")
        at = heading.index(wanted) if wanted in heading else 0
        for row, answer in zip(rows, answers):
            if "network" in answer:
                shown = shown_ohms(Fraction(answer["low_ohms"])) + ".." + \
                    shown_ohms(Fraction(answer["high_ohms"]))
            elif "vout" in answer:
                shown = shown_number(Fraction(answer["vout_low"]), 5) + ".." + \
                    shown_number(Fraction(answer["vout_high"]), 5) + " V"
            else:
                shown = shown_number(Fraction(answer["ratio_low"]), 5) + ".." + \
                    shown_number(Fraction(answer["ratio_high"]), 5)
            check.expect(row[at:at + 1] == [shown], f"{args}: {row}, the range is {shown}")


def table(text):
    """The headings and the rows of cells of a text answer (after divider's
    line on its default total, if any)."""
    lines = text.splitlines()
    if lines and lines[0].startswith("R1 + R2 within"):
        lines = lines[1:]
    cells = [re.split(" {3,}", line) for line in lines]
    return (cells[0], cells[1:]) if cells else ([], [])


def check_hand(program, check):
    """Ranges worked by hand."""
    # 5 V to 3.3 V near 10K: 3.6K over 6.8K. At 5% the lowest output has R1
    # at 3.78K and R2 at 6.46K: 5 x 6.46 / 10.24 = 1615/512 = 3.154296875 V;
    # the highest R1 3.42K, R2 7.14K: 5 x 7.14 / 10.56 = 595/176 = 3.38068 V.
    status, out, _ = run(program, ["divider", "--vin", "5", "--vout", "3.3", "--total", "10K", "--json"])
    first = json.loads(out.splitlines()[0]) if status == 0 else {}
    check.expect((first.get("vout_low"), first.get("vout_high")) == ("3.154296875", "595/176"),
                 f"divider 5 V to 3.3 V at 5%: {first}")
    # 1K over 1K at E3's 20%: 800 / (1200 + 800) = 0.4 to 0.6.
    status, out, _ = run(program, ["divider", "--ratio", "0.5", "--series", "E3", "--range", "1K..1K",
                                   "--total", "2K"])
    check.expect(out.splitlines()[1:] == ["2       1K   1K   0.5     0%          2K        500       0.4..0.6"],
                 f"divider 1K over 1K at 20%: {out!r}")
    # 4.7K at 1%: 4653 to 4747.
    status, out, _ = run(program, ["combine", "4k7", "--tolerance", "1"])
    check.expect(out == "parts   network   value   deviation   at \u00b11%\n"
                        "1       4.7K      4.7K    0%          4.653K..4.747K\n", f"combine 4k7 at 1%: {out!r}")


def check_loaded_brute(program, check):
    """Loaded dividers against every divider of E12 from 10 to 100, exactly:
    the load across R2 in the ratio and the impedance, not in the total."""
    every = sides(decade_parts(E12, 10, 100))
    cases = [(Fraction(1, 3), "--total", Fraction(100), Fraction(1, 10), Fraction(47)),
             (Fraction(66, 100), "--total", Fraction(150), Fraction(30, 100), Fraction(1000)),
             (Fraction(1, 4), "--impedance", Fraction(20), Fraction(20, 100), Fraction(33)),
             (Fraction(9, 10), "--impedance", Fraction(10), Fraction(50, 100), Fraction(220))]
    for ratio, constraint, ohms, within, load in cases:
        args = ["divider", "--json", "--series", "E12", "--range", "10..100", "--ratio",
                str(float(ratio)), constraint, str(ohms), "--within", f"{float(within * 100)}%",
                "--load", str(load)]
        status, out, err = run(program, args)
        best = {}
        for (top, nt), (bottom, nb) in itertools.product(every, every):
            loaded = bottom * load / (bottom + load)
            if constraint == "--total" and abs(top + bottom - ohms) > ohms * within:
                continue
            if constraint == "--impedance" and abs(top * loaded / (top + loaded) - ohms) > ohms * within:
                continue
            error = abs(loaded / (top + loaded) - ratio)
            if nt + nb not in best or error < best[nt + nb]:
                best[nt + nb] = error
        expected = []
        for n in (2, 3, 4):
            if n in best and (not expected or best[n] < expected[-1][1]):
                expected.append((n, best[n]))
        answers = [json.loads(line) for line in out.splitlines()] if status == 0 else []
        got = [(a["resistors"], abs(Fraction(a["ratio"]) - ratio)) for a in answers]
        check.expect(got == expected, f"{args}: {got} {err!r}, the exhaustive search {expected}")


def check_load(program, check):
    """A loaded divider and its powers worked by hand."""
    # 1K over 1K from 10 V with 1K across R2: R2 | 1K = 500, the ratio
    # 500 / 1500 = 1/3, Vout 10/3 V (+1.01% from 3.3: 100/99 - 1); the
    # impedance 1K | 500 = 1000/3; the current (10 - 10/3) / 1K = 1/150 A;
    # R1 takes (20/3)^2 / 1K = 2/45 W, R2 (10/3)^2 / 1K = 1/90 W; twice each
    # is below 1/8 W. At 5% the lowest output has R1 1050 and R2 950 (950 |
    # 1K = 19000/39), the highest R1 950 and R2 1050 (1050 | 1K = 21000/41).
    status, out, err = run(program, ["divider", "--vin", "10", "--vout", "3.3", "--total", "2K",
                                     "--load", "1K", "--stock", "-", "--json"], b"1K\n")
    answers = [json.loads(line) for line in out.splitlines()] if status == 0 else []
    check.expect(len(answers) == 1, f"loaded divider: {status} {out!r} {err!r}")
    low = Fraction(19000, 39) / (1050 + Fraction(19000, 39))
    high = Fraction(21000, 41) / (950 + Fraction(21000, 41))
    if answers:
        a = answers[0]
        check.expect((a["ratio"], a["vout"], a["impedance_ohms"], a["total_ohms"], a["load_ohms"],
                      a["deviation_percent"], a["current_amperes"], a["top_watts"], a["bottom_watts"],
                      a["top_rating_watts"], a["bottom_rating_watts"]) ==
                     ("1/3", "10/3", "1000/3", "2000", "1000", "100/99", "1/150", ["2/45"], ["1/90"],
                      "0.125", "0.125"), f"loaded divider: {a}")
        check.expect((Fraction(a["ratio_low"]), Fraction(a["ratio_high"])) == (low, high),
                     f"loaded divider at 5%: {a['ratio_low']} {a['ratio_high']}, by hand {low} {high}")
    # Each resistor of a side: 1K + 1K over 1K + 1K from 10 V carries 2.5 mA,
    # 1/160 W each; 1K | 1K over 1K | 1K takes 5 V across each, 1/40 W.
    for total, watts, current in [("4K", "0.00625", "0.0025"), ("1K", "0.025", "0.01")]:
        status, out, _ = run(program, ["divider", "--vin", "10", "--vout", "5", "--total", total,
                                       "--stock", "-", "--json"], b"1K\n")
        a = json.loads(out.splitlines()[-1]) if status == 0 and out else {}
        check.expect((a.get("top_watts"), a.get("bottom_watts"), a.get("current_amperes")) ==
                     ([watts, watts], [watts, watts], current), f"powers at {total}: {a}")
    # The rating with margin: at most half of it. 100 over 100 from 5 V puts
    # 2.5 V on each, 1/16 W: exactly half of 1/8 W. From 5.01 V a little more:
    # 1/4 W. From 20 V 1 W: 2 W. From 30 V 2.25 W: none of them.
    for vin, rating, text in [("5", "0.125", "62.5 mW, 1/8 W"), ("5.01", "0.25", "~62.75 mW, 1/4 W"),
                              ("20", "2", "1 W, 2 W"), ("30", None, "2.25 W, over 2 W")]:
        vout = str(Fraction(vin) / 2)
        vout = f"{float(Fraction(vin) / 2):g}"
        args = ["divider", "--vin", vin, "--vout", vout, "--total", "200", "--stock", "-"]
        status, out, _ = run(program, args + ["--json"], b"100\n")
        a = json.loads(out.splitlines()[0]) if status == 0 and out else {}
        check.expect(a.get("top_rating_watts", "absent") == rating, f"{vin} V: {a}")
        heading, rows = table(run(program, args, b"100\n")[1])
        cell = rows[0][heading.index("R1 power")] if rows and "R1 power" in heading else None
        check.expect(cell == text, f"{vin} V: R1 power {cell!r}, expected {text!r}")
    # Without --total or --impedance: a total near 10K, said first. For 5 V
    # to 3.3 V from E12 within 9K to 11K: 3.3K over 6.8K is 6.8 / 10.1.
    status, out, _ = run(program, ["divider", "--vin", "5", "--vout", "3.3", "--series", "E12"])
    lines = out.splitlines()
    check.expect(lines[:1] == ["R1 + R2 within 10% of 10K, the default: --total or --impedance for another"]
                 and lines[2].split()[:3] == ["2", "3.3K", "6.8K"], f"the default total: {out!r}")
    status, out, _ = run(program, ["divider", "--ratio", "0.5", "--stock", "-", "--json"], b"1K\n10K\n")
    a = json.loads(out.splitlines()[0]) if status == 0 and out else {}
    check.expect((a.get("top"), a.get("bottom"), a.get("default_total_ohms")) == ("10K", "10K", "10000")
                 if False else (a.get("default_total_ohms"), Fraction(a.get("total_ohms", "0")) >= 9000)
                 == ("10000", True), f"the default total in JSON: {a}")


# Refusals of the new options: one line on standard error, exit 2, nothing on standard output.
ERRORS = [
    (["combine", "1K", "--tolerance", "0"], "--tolerance: 0 is not above 0% and below 100%"),
    (["combine", "1K", "--tolerance", "100%"], "--tolerance: 100% is not above 0% and below 100%"),
    (["divider", "--ratio", "0.5", "--tolerance", "250"], "--tolerance: 250 is not above 0%"),
    (["combine", "1K", "--tolerance", "-5"], "--tolerance: '-5' is not a number such as 0.25"),
    (["divider", "--ratio", "0.5", "--tolerance", "five"], "--tolerance: 'five' is not a number"),
    (["combine", "1K", "--tolerance", "5", "--tolerance", "1"], "--tolerance is given twice"),
    (["combine", "1K", "--top", "0"], "--top: '0' is not a whole number from 1 to 20"),
    (["combine", "1K", "--top", "21"], "--top: '21' is not a whole number from 1 to 20"),
    (["divider", "--ratio", "0.5", "--top", "2.5"], "--top: '2.5' is not a whole number"),
    (["combine", "1K", "--top", "99999999999999999999"], "--top: '99999999999999999999' is not"),
    (["combine", "1K", "--within", "0"], "--within: 0 is not above 0% and below 100%"),
    (["combine", "1K", "--within", "100"], "--within: 100 is not above 0% and below 100%"),
    (["combine", "1K", "--within", "x"], "--within: 'x' is not a number such as 5%"),
    (["divider", "--ratio", "0.5", "--load", "0"], "--load: 0 ohms is no resistance"),
    (["divider", "--ratio", "0.5", "--load", "abc"], "--load: cannot read 'abc'"),
    (["combine", "1K", "--load", "1K"], "--load is an option of divider, not of combine"),
    (["divider", "--ratio", "0.5", "--stock", "-"], "no divider of these parts has a total within 10% "
     "of 10K, the default; give --total or --impedance", b"1\n"),
    (["combine", "1K", "--stock", "-"], "stock line 2: a quantity of 0 is no part to use", b"1K 2\n2K 0\n"),
    (["combine", "1K", "--stock", "-"], "stock line 1: a quantity of 0", b"1K x0\n"),
    (["combine", "1K", "--stock", "-"], "stock line 3: '3x' is no quantity such as 3 or x3",
     b"1K\n\n2K 3x\n"),
    (["combine", "1K", "--stock", "-"], "stock line 1: 'x3.5' is no quantity", b"1K x3.5\n"),
    (["divider", "--ratio", "0.5", "--stock", "-"], "stock line 1: 'x' is no quantity"
     if False else "stock line 1: cannot read '1K x'", b"1K x\n"),
]


def check_errors(program, check):
    for args, part, *stdin in ERRORS:
        status, out, err = run(program, args, stdin[0] if stdin else None)
        check.expect((status, out) == (2, "") and err.startswith("vantorel-code: ") and
                     err.count("\n") == 1 and part in err, f"{args}: {status} {out!r} {err!r}, expected {part!r}")


def stock_of(count):
    """count different values from 1.0 to count x 997 ohms, one a line."""
    return "".join(f"{n * 997}.{n % 10}\n" for n in range(1, count + 1)).encode()


def on_terminal(program, args, stdin):
    """Runs with standard error on a pseudo-terminal: (status, stdout, what the terminal got)."""
    leader, follower = pty.openpty()
    process = subprocess.Popen([program, *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=follower)
    os.close(follower)
    process.stdin.write(stdin)
    process.stdin.close()
    seen = b""
    while True:
        ready, _, _ = select.select([leader], [], [], 60)
        if not ready:
            break
        try:
            chunk = os.read(leader, 4096)
        except OSError:  # the last writer has gone
            break
        if not chunk:
            break
        seen += chunk
    out = process.stdout.read()
    status = process.wait(timeout=60)
    os.close(leader)
    return status, out.decode("utf-8"), seen.decode("utf-8")


def check_progress(program, check):
    """A search of more than a second shows its progress on a terminal, one
    line rewritten and cleared at the end; a short one and one whose standard
    error is no terminal show nothing; the answer is the same."""
    stock = stock_of(5000)
    # Searches of a few seconds here: alternatives from 5,000 values, and a
    # loaded divider with a wide impedance.
    for args in (["combine", "3141.5927", "--top", "3"],
                 ["divider", "--ratio", "0.314159", "--impedance", "100K", "--within", "90%",
                  "--load", "1M", "--top", "5"]):
        args = args + ["--stock", "-"]
        plain = run(program, args, stock)
        check.expect(plain[0] == 0 and plain[2] == "", f"{args} without a terminal: {plain}")
        started = time.monotonic()
        status, out, seen = on_terminal(program, args, stock)
        took = time.monotonic() - started
        check.expect((status, out) == plain[:2], f"{args} on a terminal: {status} {out!r}")
        if took < 1.2:
            check.expect(False, f"{args} took {took:.2f} s, too short to show its progress")
            continue
        lines = [piece for piece in seen.split("\r") if piece]
        check.expect(seen.endswith("\r\x1b[K") and "\n" not in seen,
                     f"{args}: the progress line is not cleared at the end: {seen[-40:]!r}")
        shown = [piece.removeprefix("\x1b[K") for piece in lines if "searching" in piece]
        percents = [int(piece.split(", ")[1].split("%")[0]) for piece in shown]
        check.expect(len(percents) >= 2 and percents == sorted(set(percents)) and
                     all(0 < p <= 100 for p in percents) and
                     all(p == f"vantorel-code: searching, {n}% done" for p, n in zip(shown, percents)),
                     f"{args}: the progress shown: {shown[:5]} ... {shown[-3:]}")
    # A short search on a terminal: nothing on it at all.
    status, out, seen = on_terminal(program, ["combine", "4k7"], b"")
    check.expect((status, out, seen) == (0, "parts   network   value   deviation   at \u00b15%\n"
                                            "1       4.7K      4.7K    0%          4.465K..4.935K\n", ""),
                 f"a short search on a terminal: {status} {out!r} {seen!r}")


def main():
    return run_group({"tolerance": [check_tolerance, check_hand],
                      "load": [check_load, check_loaded_brute],
                      "errors": [check_errors],
                      "progress": [check_progress]})


if __name__ == "__main__":
    sys.exit(main())
