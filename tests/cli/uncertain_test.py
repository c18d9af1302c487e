"""decode with bands that are not certain, through the real command: a
reversed resistor, a band that cannot be read, colour sets, a meter
reading, the exact numbers of --json, every refusal, a German session and
the time a decode takes. Every expected answer is worked out by hand from
the ranking rules (core/code/uncertain_reading.h).

    uncertain_test.py --program PATH
"""

import argparse
import json
import os
import subprocess
import sys
import time
from decimal import Decimal

from cli_test import Checker

PM = "\u00b1"
ENV = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_MESSAGES", "LANG")}
ENV["LC_ALL"] = "C.UTF-8"


def run(program, args, env=ENV):
    result = subprocess.run([program, *args], capture_output=True, timeout=60, env=env)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


# (arguments, exact standard output)
TEXTS = [
    # Read from the wrong end: gold cannot be a first digit, so only the
    # other end can be the first band.
    (["--either-end", "gold", "red", "violet", "yellow"],
     f"1   4.7K Ohm   {PM} 5%   yellow violet red gold   in E24, the series of {PM} 5%, "
     "read from the other end\n"
     "read from the end given, band 1 (first digit) cannot be gold\n"),
    # Both ends read: 220 x 10 at 1% is no E96 value (221 is), 110 x 100 at
    # 2% is an E48 one, so the other end comes first; their ranges, 2178 to
    # 2222 and 10780 to 11220, do not meet.
    (["--either-end", "red", "red", "black", "brown", "brown"],
     f"1   11K Ohm   {PM} 2%    brown brown black red red   in E48, the series of {PM} 2%, "
     "read from the other end\n"
     f"2   2.2K Ohm   {PM} 1%   red red black brown brown   not in E96, the series of {PM} 1%, "
     "read from the end given\n"
     "Meter readings that tell the first ones apart:\n"
     "  2.178K to 2.222K: only reading 2\n"
     "  10.78K to 11.22K: only reading 1\n"),
    # The same code from both ends is one reading: 102 x 1 at 1%.
    (["--either-end", "brown", "black", "red", "black", "brown"],
     f"1   102 Ohm   {PM} 1%   brown black red black brown   in E96, the series of {PM} 1%, "
     "read from the end given\n"),
    # 100 x 10 and, from the other end, 110 x 1: both E96 values at 1%, so
    # the end given comes first; 990 to 1010 and 108.9 to 111.1.
    (["--either-end", "brown", "black", "black", "brown", "brown"],
     f"1   1K Ohm   {PM} 1%    brown black black brown brown   in E96, the series of {PM} 1%, "
     "read from the end given\n"
     f"2   110 Ohm   {PM} 1%   brown brown black black brown   in E96, the series of {PM} 1%, "
     "read from the other end\n"
     "Meter readings that tell the first ones apart:\n"
     "  108.9 to 111.1: only reading 2\n"
     "  990 to 1.01K: only reading 1\n"),
    # Plain colours with --measured: one reading, its range holds 4.69K.
    (["yellow", "violet", "red", "gold", "--measured", "4k69"],
     f"1   4.7K Ohm   {PM} 5%   yellow violet red gold   4.465K to 4.935K holds 4.69K, "
     f"in E24, the series of {PM} 5%\n"),
    # Blue or violet: 46 is no E24 value; 4370 to 4830 and 4465 to 4935 overlap.
    (["yellow", "violet|blue", "red", "gold"],
     f"1   4.7K Ohm   {PM} 5%   yellow violet red gold   in E24, the series of {PM} 5%\n"
     f"2   4.6K Ohm   {PM} 5%   yellow blue red gold     not in E24, the series of {PM} 5%\n"
     "Meter readings that tell the first ones apart:\n"
     "  4.37K to 4.465K: only reading 2\n"
     "  4.83K to 4.935K: only reading 1\n"),
]

# (arguments, [(ohms, holds_measured)] in rank order, tell_apart, measured_ohms)
RANKS = [
    # A second band that cannot be read: 43 and 47 are the E24 values of 40
    # to 49, then the others in row order. 4.3K (4085 to 4515) and 4.7K
    # (4465 to 4935) share 4465 to 4515.
    (["yellow", "?", "red", "gold"],
     [(4300, None), (4700, None)] + [(v, None) for v in (4000, 4100, 4200, 4400, 4500, 4600,
                                                          4800, 4900)],
     [(4085, 4465, 1), (4515, 4935, 2)], None),
    # With 4.6K measured: 4.4K to 4.8K hold it (4.3K reaches 4515 only);
    # of these 4.7K alone is in E24, then the nearest: 4.6K, 4.5K, then 4.4K
    # and 4.8K at 200 ohms, yellow before grey; then 4.3K, in E24, then the
    # others nearest first.
    (["yellow", "?", "red", "gold", "--measured", "4.6K"],
     [(4700, True), (4600, True), (4500, True), (4400, True), (4800, True), (4300, False),
      (4900, False), (4200, False), (4100, False), (4000, False)], [], 4600),
    # Gold or green: both values in their series (470 is in E192), gold named
    # first; green's 4676.5 to 4723.5 lies inside gold's 4465 to 4935, so only
    # gold has readings of its own, either side of green's.
    (["yellow", "violet", "red", "gold|green"], [(4700, None), (4700, None)],
     [(4465, Decimal("4676.5"), 1), (Decimal("4723.5"), 4935, 1)], None),
    # At 4.7K exactly both hold it at no distance: the narrower, green, first.
    (["yellow", "violet", "red", "gold|green", "--measured", "4700"],
     [(4700, True), (4700, True)], [], 4700),
]

# (arguments, the one line on standard error after "vantorel-code: ")
REFUSALS = [
    (["red|", "red", "red"],
     "band 1 has an empty colour in 'red|'; a set is colours joined by |, such as red|brown"),
    (["red", "|red", "red"], "band 2 has an empty colour in '|red'; a set is colours joined by |, "
                             "such as red|brown"),
    (["red", "red|bluu", "red"], "unknown colour 'bluu' in band 2; did you mean 'blue'?"),
    (["--json", "gold|silver", "red", "red", "gold"], "band 1 (first digit) cannot be gold|silver"),
    (["--either-end", "gold", "red", "red", "gold"],
     "read from the end given, band 1 (first digit) cannot be gold; "
     "read from the other end, band 1 (first digit) cannot be gold"),
    # 9 first digits, 10 and 10 digits, 13 multipliers, 10 tolerances.
    (["?", "?", "?", "?", "?"],
     "these bands allow 117000 readings, more than 20000; name more of their colours"),
    (["red|brown", "red"], "a colour code has 3 to 6 bands, not 2"),
    (["red", "red", "red", "--measured", "0"], "--measured: a meter reading is above 0 ohms, not 0"),
    (["red", "red", "red", "--measured", "4m7"],
     "--measured: cannot read '4m7': m is milli: write M for mega"),
]


def check_texts(program, check):
    for args, expected in TEXTS:
        got = run(program, ["decode", *args])
        check.expect(got == (0, expected, ""), f"decode {args}: {got!r}\nexpected {expected!r}")


def check_ranks(program, check):
    for args, ranked, apart, measured in RANKS:
        status, out, err = run(program, ["decode", "--json", *args])
        check.expect(status == 0 and err == "", f"{args}: {status} {err!r}")
        if status != 0:
            continue
        answer = json.loads(out, parse_float=Decimal)
        got = [(c["ohms"], c["holds_measured"]) for c in answer["candidates"]]
        check.expect(got == ranked, f"{args}: ranks {got}")
        check.expect([c["rank"] for c in answer["candidates"]] == list(range(1, len(ranked) + 1)),
                     f"{args}: rank numbers")
        got_apart = [(r["from_ohms"], r["to_ohms"], r["rank"]) for r in answer["tell_apart"]]
        check.expect(got_apart == apart, f"{args}: tell_apart {got_apart}")
        check.expect(answer["measured_ohms"] == measured, f"{args}: measured {answer['measured_ohms']}")
    # Every number exact: a code's range at 0.5% and at 5% of 0.01 ohm.
    status, out, _ = run(program, ["decode", "--json", "brown", "black", "pink", "gold|green"])
    first, second = json.loads(out, parse_float=Decimal)["candidates"]
    check.expect((first["bands"], first["ohms"], first["tolerance_percent"], first["low_ohms"],
                  first["high_ohms"], first["series"], first["in_series"], first["reversed"]) ==
                 (["brown", "black", "pink", "gold"], Decimal("0.01"), 5, Decimal("0.0095"),
                  Decimal("0.0105"), "E24", True, False), f"0.01 ohm at 5%: {first}")
    check.expect((second["tolerance_percent"], second["low_ohms"], second["high_ohms"],
                  second["text"]) == (Decimal("0.5"), Decimal("0.00995"), Decimal("0.01005"),
                                      f"0.01 Ohm   {PM} 0.5%"), f"0.01 ohm at 0.5%: {second}")
    # A plain decode keeps its shape; --either-end asks for the list.
    plain = json.loads(run(program, ["decode", "--json", "red", "red", "red", "gold"])[1])
    check.expect(list(plain) == ["bands", "ohms", "tolerance_percent", "tempco_ppm_per_k", "text"],
                 f"plain decode's keys: {list(plain)}")
    listed = json.loads(run(program, ["decode", "--json", "--either-end", "red", "red", "red",
                                      "gold"])[1])
    check.expect(list(listed) == ["measured_ohms", "candidates", "notes", "tell_apart"] and
                 listed["notes"] == ["read from the other end, band 1 (first digit) cannot be gold"],
                 f"--either-end's object: {listed}")


def check_refusals(program, check):
    for args, line in REFUSALS:
        got = run(program, ["decode", *args])
        check.expect(got == (2, "", f"vantorel-code: {line}\n"), f"decode {args}: {got!r}")


def check_german(program, check):
    env = dict(ENV, LANGUAGE="de", LANG="C.UTF-8")
    del env["LC_ALL"]
    got = run(program, ["decode", "yellow", "violet|blue", "red", "gold"], env)
    expected = (f"1   4.7K Ohm   {PM} 5%   yellow violet red gold   in E24, der Reihe f\u00fcr {PM} 5%\n"
                f"2   4.6K Ohm   {PM} 5%   yellow blue red gold     nicht in E24, der Reihe f\u00fcr "
                f"{PM} 5%\n"
                "Messwerte, die die ersten unterscheiden:\n"
                "  4.37K bis 4.465K: nur Lesart 2\n"
                "  4.83K bis 4.935K: nur Lesart 1\n")
    check.expect(got == (0, expected, ""), f"German: {got!r}")
    got = run(program, ["decode", "red|", "red", "red"], env)
    check.expect(got[0] == 2 and got[2].startswith("vantorel-code: Ring 1 hat eine leere Farbe"),
                 f"German refusal: {got!r}")


def check_speed(program, check):
    args = ["decode", "--either-end", "red|brown", "?", "red", "gold|yellow"]
    check.expect(run(program, args)[0] == 0, f"{args}: refused")
    best = min(timed(program, args) for _ in range(5))
    check.expect(best < 0.05, f"{args}: {best:.3f} s")
    print(f"decode with two sets, a ? and --either-end: {best * 1000:.1f} ms at best of 5")


def timed(program, args):
    start = time.perf_counter()
    run(program, args)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    program, check = parser.parse_args().program, Checker()
    check_texts(program, check)
    check_ranks(program, check)
    check_refusals(program, check)
    check_german(program, check)
    check_speed(program, check)
    return check.done()


if __name__ == "__main__":
    sys.exit(main())
