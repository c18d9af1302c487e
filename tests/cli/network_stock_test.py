"""combine and divider from a stock list with quantities ("4k7 3"), against an
exhaustive search of every network each drawer can build, and --top and
--within worked by hand, through the real executable.

    network_stock_test.py --program PATH --group quantities|top
"""

import itertools
import json
import os
import random
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from network_build_test import leaves, table  # noqa: E402
from network_test import as_target, plain, run, run_group  # noqa: E402


def sub_multisets(items):
    """Every split of a tuple of parts into two non-empty halves (each split once or twice)."""
    n = len(items)
    for mask in range(1, 2 ** n - 1):
        yield (tuple(items[i] for i in range(n) if mask >> i & 1),
               tuple(items[i] for i in range(n) if not mask >> i & 1))


def values_of(items, memo):
    """Every value of a series-parallel network of exactly these parts."""
    key = tuple(sorted(items))
    if key not in memo:
        if len(key) == 1:
            memo[key] = {key[0]}
        else:
            found = set()
            for a, b in sub_multisets(key):
                for x in values_of(a, memo):
                    for y in values_of(b, memo):
                        found.add(x + y)
                        found.add(x * y / (x + y))
            memo[key] = found
    return memo[key]


def drawer_networks(drawer):
    """{count: set of values} of every network of 1 to 4 parts the drawer
    {value: quantity} can build."""
    memo, found = {}, {}
    for n in range(1, 5):
        found[n] = set()
        for items in itertools.combinations_with_replacement(sorted(drawer), n):
            if all(items.count(v) <= q for v, q in drawer.items()):
                found[n] |= values_of(items, memo)
    return found


def uses(node):
    counts = {}
    for v in leaves(node):
        counts[v] = counts.get(v, 0) + 1
    return counts


def check_drawer(program, check, drawer, target, top):
    lines = "".join(f"{v} {q}\n" for v, q in drawer.items())
    target = as_target(target)
    args = ["combine", plain(target), "--stock", "-", "--json", "--top", str(top)]
    status, out, err = run(program, args, lines.encode())
    answers = [json.loads(line) for line in out.splitlines()] if status == 0 else []
    what = f"combine {target} --top {top} from {drawer}"
    check.expect(status == 0 and err == "" and answers, f"{what}: {status} {err!r}")
    counts = {Fraction(v): q for v, q in drawer.items()}
    found = drawer_networks(counts)
    fewer = None
    for n in range(1, 5):
        errors = sorted({abs(v - target) for v in found[n]})
        if fewer is not None:
            errors = [e for e in errors if e < fewer]
        got = [a for a in answers if a["resistors"] == n]
        for a in got:
            used = uses(a["network"])
            check.expect(all(used[v] <= counts[v] for v in used) and Fraction(a["ohms"]) in found[n],
                         f"{what}: {a['formula']} uses more than the drawer holds")
        got_errors = [abs(Fraction(a["ohms"]) - target) for a in got]
        check.expect(got_errors == sorted(got_errors) and
                     len({a["formula"] for a in got}) == len(got), f"{what}: {n} parts {got_errors}")
        if not errors:
            check.expect(not got, f"{what}: {n} parts, none should be nearer: {got_errors}")
            continue
        # The best is the drawer's best; the k-th of n parts no farther than
        # the k-th different value (different networks may share a value).
        check.expect(got_errors[:1] == errors[:1], f"{what}: {n} parts {got_errors[:1]}, best {errors[:1]}")
        check.expect(len(got) >= min(top, len(errors)) and len(got) <= top and
                     all(e <= errors[min(k, len(errors) - 1)] for k, e in enumerate(got_errors)),
                     f"{what}: {n} parts {got_errors}, the drawer's nearest {errors[:top]}")
        fewer = errors[0]
        if fewer == 0:
            break


def check_quantities(program, check):
    """Stock lists with quantities against every network their drawers can build."""
    # 1K three times: four in series (4K, +11.11% for 3.6K) is what a
    # drawer of any number of 1K would give; this one stops at 3K.
    status, out, _ = run(program, ["combine", "3.6K", "--stock", "-"], b"1K 3\n")
    check.expect(out.splitlines()[-1].split()[:4] == ["3", "1K", "+", "1K"] and out.count("\n") == 4,
                 f"combine 3.6K from three 1K: {out!r}")
    # Quantities on two lines of one value add up: two and two make four.
    status, out, _ = run(program, ["combine", "3.6K", "--stock", "-"], b"1K 2\n1k x2\n")
    check.expect(out.splitlines()[-1].startswith("4       1K + 1K + 1K + 1K   4K"),
                 f"combine 3.6K from 2 + 2 of 1K: {out!r}")
    random.seed(29)
    cases = [({"1000": 2, "2200": 1}, Fraction(3600), 1), ({"1000": 1, "4700": 3}, Fraction(1570), 3),
             ({"100": 3}, Fraction(260, 10), 1), ({"100": 2, "150": 2}, Fraction(61), 2)]
    for _ in range(6):
        values = random.sample(["10", "22", "33", "47", "68", "100", "150", "220"], random.randint(2, 4))
        drawer = {v: random.randint(1, 3) for v in values}
        parts = [Fraction(v) for v in values]
        a, b = random.choice(parts), random.choice(parts)
        target = random.choice([a + a + b, a * b / (a + b) + a, 3 * a, a / 3]) * Fraction(1000001, 1000000)
        cases.append((drawer, target, random.randint(1, 3)))
    for drawer, target, top in cases:
        check_drawer(program, check, drawer, target, top)
    # A divider never takes a part more often than the drawer holds: 1K
    # twice only, so 1K + 1K over 1K + 1K (exactly a half, 4K) is out, and
    # so is anything of three.
    status, out, err = run(program, ["divider", "--ratio", "0.5", "--total", "3K", "--within", "50%",
                                     "--stock", "-", "--json"], b"1K 2\n")
    answers = [json.loads(line) for line in out.splitlines()] if status == 0 else []
    check.expect([(a["top"], a["bottom"]) for a in answers] == [("1K", "1K")] if answers else False,
                 f"divider from two 1K: {status} {out!r} {err!r}")


def check_top_within(program, check):
    """--top and --within worked by hand."""
    # 1K and 2.2K for 1.6K: of one part both are 600 off (the smaller largest
    # part first); of two 1K + 1K (400 off) and 2.2K | 2.2K = 1.1K (500 off),
    # while 1K | 2.2K = 687.5 is farther than one part.
    status, out, _ = run(program, ["combine", "1.6K", "--stock", "-", "--top", "3", "--max", "2"],
                         b"1K\n2.2K\n")
    got = [(r[0], r[1]) for r in table(out)[1]]
    check.expect(got == [("1", "1K"), ("1", "2.2K"), ("2", "1K + 1K"), ("2", "2.2K | 2.2K")],
                 f"--top 3: {out!r}")
    # 3.14K from E12: one part is +5.1%, two +0.23%, three exact. --within 1%
    # stops at two, --within 10% at one, --within 0.1% goes on to three.
    for within, counts in [("1%", ["1", "2"]), ("10", ["1"]), ("0.1%", ["1", "2", "3"])]:
        status, out, _ = run(program, ["combine", "3.14K", "--series", "E12", "--within", within])
        got = [line.split()[0] for line in out.splitlines()[1:]]
        check.expect(got == counts, f"--within {within}: {out!r}")
    # Dividers from 1K and 2.2K for 0.4, totals within 50% of 3K: of two
    # parts 2.2K over 1K gives 0.3125 (0.0875 off), then 1K over 1K and
    # 2.2K over 2.2K both 0.5 (0.1 off): the smaller largest part first.
    status, out, _ = run(program, ["divider", "--ratio", "0.4", "--total", "3K", "--within", "50%",
                                   "--top", "2", "--stock", "-", "--json"], b"1K\n2.2K\n")
    pairs = [(a["resistors"], a["top"], a["bottom"]) for a in map(json.loads, out.splitlines())]
    check.expect(pairs[:2] == [(2, "2.2K", "1K"), (2, "1K", "1K")], f"divider --top 2: {pairs}")


def main():
    return run_group({"quantities": [check_quantities], "top": [check_top_within]})


if __name__ == "__main__":
    sys.exit(main())
