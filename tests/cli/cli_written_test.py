"""vantorel-code as a user runs it, for what people write: the table of
written values (tests/core/written_values.txt, which the core reader's test
reads too) through the real executable, SMD markings both ways, and the
manners of an error line. Every expected text is worked out by hand.

    cli_written_test.py --program PATH --group values|manners|smd [--table FILE]
"""

import argparse
import decimal
import json
import sys

from cli_test import PLUS_MINUS, COLOURS, Checker, run


def read_table(path):
    """The written values: (line, text, expected Decimal or None, refusal word)."""
    rows = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            close = 1
            while line[close] != '"':
                close += 2 if line[close] == "\\" else 1
            # \t, \n, \xNN and \" as escapes; UTF-8 bytes pass through unicode_escape as latin-1.
            text = line[1:close].encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
            expected = line[close + 1:].strip()
            if expected.startswith("!"):
                rows.append((number, text, None, expected[2:]))
            else:
                rows.append((number, text, decimal.Decimal(expected), None))
    return rows


def check_values(program, table, check):
    """The core reader's table through the real command line."""
    rows = read_table(table)
    check.expect(len(rows) > 100, f"table has {len(rows)} rows")
    for number, text, value, word in rows:
        where = f"line {number} {text!r}"
        if value == 0:
            status, out, err = run(program, ["encode", "--", text])
            check.expect((status, out, err) == (0, "black\n", ""), f"{where}: {status} {out!r} {err!r}")
        elif value is not None:
            status, out, err = run(program, ["series", "--json", "--", text])
            check.expect(status == 0 and err == "", f"{where}: exit {status}, {err!r}")
            if status == 0:
                ohms = json.loads(out, parse_float=decimal.Decimal, parse_int=decimal.Decimal)["ohms"]
                check.expect(ohms == value, f"{where}: ohms {ohms}, expected {value}")
        else:
            status, out, err = run(program, ["series", "--", text])
            check.expect(status == 2 and out == "", f"{where}: exit {status}, stdout {out!r}")
            check.expect(err.startswith("vantorel-code: cannot read '") and err.count("\n") == 1
                         and err.endswith("\n") and "\x1b" not in err, f"{where}: {err!r}")
            reason = err.split("': ", 1)[-1]
            check.expect(word.lower() in reason.lower(), f"{where}: {err!r} lacks {word!r}")


def check_manners(program, check):
    def one_line(args, expected=None):
        status, out, err = run(program, args)
        check.expect(status == 2 and out == "", f"{args[:3]}: exit {status}, {out[:80]!r}")
        check.expect(err.count("\n") == 1 and err.endswith("\n") and len(err) < 400,
                     f"{args[:3]}: not one short line: {err[:200]!r}")
        check.expect(not any(ord(c) < 32 for c in err[:-1]), f"{args[:3]}: control character: {err!r}")
        if expected is not None:
            check.expect(err == f"vantorel-code: {expected}\n", f"{args[:3]}: {err!r}, expected {expected!r}")

    # Control characters are shown escaped, never passed to the terminal.
    one_line(["encode", "4k7\nx"],
             "cannot read '4k7\\nx': \"x\" is not R, K, M or G")
    one_line(["decode", "\x1b[31mred", "red", "red"],
             f"unknown colour '\\x1b[31mred' in band 1; the colours are {COLOURS}")
    one_line(["encode", "4k7\x1b]0;title\x07"], "cannot read '4k7\\x1b]0;title\\x07': no control characters in a value")
    one_line(["decod\ne", "red"])
    one_line(["encode", "--bands", "4\n5", "4k7"], "--bands: '4\\n5' is not 3, 4, 5 or 6")
    # A long input is cut after 32 characters, with the count of those left out.
    one_line(["encode", "1" * 100000],
             "cannot read '" + "1" * 32 + "... (99968 more)': at most 15 significant digits")
    one_line(["decode", "x" * 100000, "red", "red"],
             "unknown colour '" + "x" * 32 + f"... (99968 more)' in band 1; the colours are {COLOURS}")
    one_line(["series", "0." + "0" * 5000 + "1"])
    one_line(["smd", "\x1b" * 50], "cannot read marking '" + "\\x1b" * 32 + "... (18 more)': a marking holds digits and letters only")
    # Spaces around a value or a colour are no part of it.
    for args, expected in [(["decode", "yellow", "violet", "red ", "gold"], f"4.7K Ohm   {PLUS_MINUS} 5%\n"),
                           (["encode", " 4k7 "], "yellow violet red gold\n"),
                           (["encode", "4k7\t"], "yellow violet red gold\n"),
                           (["encode", "4k7\n"], "yellow violet red gold\n")]:
        check.expect(run(program, args) == (0, expected, ""), f"{args}: {run(program, args)}")
    # A near member is never 0% and keeps its sign: 3.3 is 0.0018485% above 3.299939.
    status, out, err = run(program, ["series", "3.299939"])
    check.expect(out.splitlines()[1:4] == ["E6    nearest 3.3 (+0.0018%)", "E12   nearest 3.3 (+0.0018%)",
                                           "E24   nearest 3.3 (+0.0018%)"], f"series 3.299939: {out!r}")
    status, out, err = run(program, ["series", "4.7001"])
    check.expect("E24   nearest 4.7 (-0.0021%)" in out.splitlines(), f"series 4.7001: {out!r}")


SMD_CASES = [
    # three-digit, four-digit, R for the point, in either case
    ("smd 472", "4.7K Ohm   three-digit: 47 x 10^2"),
    ("smd 100", "10 Ohm   three-digit: 10 x 10^0"),
    ("smd 4R7", "4.7 Ohm   three-digit: R marks the point"),
    ("smd r47", "0.47 Ohm   three-digit: R marks the point"),
    ("smd 4701", "4.7K Ohm   four-digit: 470 x 10^1"),
    ("smd 10R0", "10 Ohm   four-digit: R marks the point"),
    ("smd 9999", "999G Ohm   four-digit: 999 x 10^9"),
    ("smd 000", "0 Ohm   zero-ohm link"),
    ("smd 0", "0 Ohm   zero-ohm link"),
    # Zero digits are a link whatever the power of ten after them.
    ("smd 00", "0 Ohm   zero-ohm link"),
    ("smd 001", "0 Ohm   zero-ohm link"),
    ("smd 009", "0 Ohm   zero-ohm link"),
    ("smd 0001", "0 Ohm   zero-ohm link"),
    ("smd 0005", "0 Ohm   zero-ohm link"),
    # EIA-96 with every multiplier letter; 68 is 499.
    ("smd 68Z", "0.499 Ohm   EIA-96: 68 is 499, Z is x 0.001"),
    ("smd 68Y", "4.99 Ohm   EIA-96: 68 is 499, Y is x 0.01"),
    # R ends the code here, and would mark the point after two digits: both readings are told.
    ("smd 68R", "4.99 Ohm   EIA-96: 68 is 499, R is x 0.01; with R for the point, 68R is 68 Ohm"),
    ("smd 68X", "49.9 Ohm   EIA-96: 68 is 499, X is x 0.1"),
    ("smd 68S", "49.9 Ohm   EIA-96: 68 is 499, S is x 0.1"),
    ("smd 68A", "499 Ohm   EIA-96: 68 is 499, A is x 1"),
    ("smd 68B", "4.99K Ohm   EIA-96: 68 is 499, B is x 10"),
    ("smd 68H", "4.99K Ohm   EIA-96: 68 is 499, H is x 10"),
    ("smd 68C", "49.9K Ohm   EIA-96: 68 is 499, C is x 100"),
    ("smd 68D", "499K Ohm   EIA-96: 68 is 499, D is x 1000"),
    ("smd 68E", "4.99M Ohm   EIA-96: 68 is 499, E is x 10000"),
    ("smd 68F", "49.9M Ohm   EIA-96: 68 is 499, F is x 100000"),
    ("smd 01c", "10K Ohm   EIA-96: 01 is 100, C is x 100"),
    ("SMD 96A", "976 Ohm   EIA-96: 96 is 976, A is x 1"),
    # The other way: every marking a value can have.
    ("encode --smd 10K", "three-digit  103\nfour-digit   1002\nEIA-96       01C"),
    ("encode --smd 4.7K", "three-digit  472\nfour-digit   4701"),
    ("encode --smd 4.75K", "four-digit   4751\nEIA-96       66B or 66H"),
    ("encode --smd 1", "three-digit  1R0\nfour-digit   1R00\nEIA-96       01Y or 01R"),
    ("encode --smd 0", "zero-ohm     0, 000 or 0000"),
]

SMD_ERRORS = [
    ("smd 97A", "cannot read marking '97A': EIA-96 codes run from 01 to 96, not 97"),
    ("smd 01W", "cannot read marking '01W': 'W' is no EIA-96 multiplier letter; they are Z, Y, R, X, S, "
                "A, B, H, C, D, E and F"),
    ("smd 47", "cannot read marking '47': a marking has 3 or 4 characters (472, 4R7, 01C, 4701, 10R0), not 2"),
    ("smd 4K7", "cannot read marking '4K7': 'K' is out of place; only R marks the point, and an EIA-96 "
                "letter ends a code of two digits"),
    ("encode --smd 1.234K", "1.234K has 4 significant digits; a marking shows 3 at most"),
    ("encode --smd 0.00475", "0.00475 is finer than a marking shows; the finest is R001 (0.001)"),
]


def check_smd(program, check):
    for args, expected in SMD_CASES:
        status, out, err = run(program, args.split())
        check.expect((status, out, err) == (0, expected + "\n", ""), f"{args}: {status} {out!r} {err!r}")
    for args, line in SMD_ERRORS:
        status, out, err = run(program, args.split())
        check.expect((status, out, err) == (2, "", f"vantorel-code: {line}\n"), f"{args}: {status} {err!r}")
    for args, expected in [
            ("smd --json 01C", {"marking": "01C", "kind": "EIA-96", "ohms": 10000, "text": "10K Ohm"}),
            ("--json smd r47", {"marking": "R47", "kind": "three-digit", "ohms": 0.47, "text": "0.47 Ohm"}),
            ("smd 0000 --json", {"marking": "0000", "kind": "zero-ohm", "ohms": 0,
                                 "text": "0 Ohm   zero-ohm link"}),
            ("encode --smd --json 10K", {"ohms": 10000, "markings": {"three-digit": ["103"],
                                         "four-digit": ["1002"], "EIA-96": ["01C"]}}),
            ("encode --smd --json 0", {"ohms": 0, "markings": {"zero-ohm": ["0", "000", "0000"]}})]:
        status, out, err = run(program, args.split())
        check.expect(status == 0 and json.loads(out) == expected, f"{args}: {status} {out!r} {err!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--group", required=True, choices=["values", "manners", "smd"])
    parser.add_argument("--table")
    options = parser.parse_args()
    check = Checker()
    if options.group == "values":
        check_values(options.program, options.table, check)
    elif options.group == "manners":
        check_manners(options.program, check)
    else:
        check_smd(options.program, check)
    return check.done()


if __name__ == "__main__":
    sys.exit(main())
