"""vantorel-code as a user runs it: the real executable, its exit status, its
standard output and standard error, its --json parsed, its installed man page
and completion. Every expected text is worked out by hand.

    cli_test.py --program PATH --group NAME [--build-dir DIR]
"""

import argparse
import decimal
import json
import os
import shlex
import subprocess
import sys
import tempfile

PLUS_MINUS = "\u00b1"


def run(program, args, env=None):
    result = subprocess.run([program, *args], capture_output=True, timeout=20, env=env)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


class Checker:
    def __init__(self):
        self.failures = []

    def expect(self, ok, what):
        if not ok:
            self.failures.append(what)

    def done(self):
        for failure in self.failures:
            print("FAIL:", failure)
        return 1 if self.failures else 0


# (arguments, exact standard output); exit status 0 and nothing on stderr.
SUCCESSES = [
    # decode, every band count
    ("decode yellow violet red", f"4.7K Ohm   {PLUS_MINUS} 20%\n"),
    ("decode yellow violet red gold", f"4.7K Ohm   {PLUS_MINUS} 5%\n"),
    ("decode brown blue red orange brown", f"162K Ohm   {PLUS_MINUS} 1%\n"),
    ("decode brown black black red brown brown", f"10K Ohm   {PLUS_MINUS} 1%   100 ppm/K\n"),
    ("decode red red black brown red black", f"2.2K Ohm   {PLUS_MINUS} 2%   250 ppm/K\n"),
    ("decode brown black silver silver", f"0.1 Ohm   {PLUS_MINUS} 10%\n"),
    ("decode white white white white violet", f"999G Ohm   {PLUS_MINUS} 0.1%\n"),
    ("decode Yellow PURPLE Red GOLD", f"4.7K Ohm   {PLUS_MINUS} 5%\n"),
    ("decode gray gray gray gray gray gray", f"88.8G Ohm   {PLUS_MINUS} 0.05%   1 ppm/K\n"),
    ("decode green blue gold blue", f"5.6 Ohm   {PLUS_MINUS} 0.25%\n"),
    # encode: fewest bands, defaults, options
    # IEC 60062:2016: pink is x 0.001; orange 0.05 and yellow 0.02 percent
    # (grey keeps 0.05 and is what encode writes for it).
    ("decode brown black pink gold", f"0.01 Ohm   {PLUS_MINUS} 5%\n"),
    ("decode blue green yellow orange", f"650K Ohm   {PLUS_MINUS} 0.05%\n"),
    ("decode blue green black yellow yellow", f"6.5M Ohm   {PLUS_MINUS} 0.02%\n"),
    ("decode red red pink", f"0.022 Ohm   {PLUS_MINUS} 20%\n"),
    ("encode 0.01", "brown black pink gold\n"),
    ("encode 0.47 --bands 5", "yellow violet black pink brown\n"),
    ("encode 6.5M --tolerance 0.02", "blue green green yellow\n"),
    ("encode 650K --tolerance 0.05", "blue green yellow grey\n"),
    ("encode 0.047 --tolerance 0.02", "yellow violet pink yellow\n"),
    ("encode 4k7", "yellow violet red gold\n"),
    ("encode 4700", "yellow violet red gold\n"),
    ("encode 4.7K", "yellow violet red gold\n"),
    ("encode 4K7ohm", "yellow violet red gold\n"),
    ("encode 0R22", "red red silver gold\n"),
    ("encode R47", "yellow violet silver gold\n"),
    ("encode 1M5", "brown green green gold\n"),
    ("encode 2G2", "red red grey gold\n"),
    ("encode 470R", "yellow violet brown gold\n"),
    ("encode 4.75K", "yellow violet green brown brown\n"),
    ("encode 162K", "brown blue red orange brown\n"),
    ("encode 999G", "white white white white brown\n"),
    ("encode 4K7 --bands 3", "yellow violet red\n"),
    ("encode 4K7 --bands 5", "yellow violet black brown brown\n"),
    ("encode 4K7 --bands 6", "yellow violet black brown brown brown\n"),
    ("encode 4.75K --bands 6 --tempco 50", "yellow violet green brown brown red\n"),
    ("encode 4K7 --tempco 250", "yellow violet black brown brown black\n"),
    ("encode 4K7 --tolerance 0.25", "yellow violet red blue\n"),
    ("encode 4K7 --tolerance 10%", "yellow violet red silver\n"),
    ("encode 4K7 --tolerance 20", "yellow violet red\n"),
    ("encode 47 --bands 5 --tolerance 0.05", "yellow violet black gold grey\n"),
    # Zero ohms: a zero-ohm link is one black band, both ways.
    ("decode black", "0 Ohm   zero-ohm link\n"),
    ("decode BLACK", "0 Ohm   zero-ohm link\n"),
    ("encode 0", "black\n"),
    ("encode 0R", "black\n"),
    ("encode 0Ω", "black\n"),
    ("encode -0", "black\n"),
    ("encode 0 --bands 1", "black\n"),
    # A value written with a space and not quoted arrives as two words.
    ("encode 4.7 kΩ", "yellow violet red gold\n"),
    ("encode 2.2 Mohm", "red red green gold\n"),
    ("encode 1 MΩ", "brown black green gold\n"),
    ("encode 470 R", "yellow violet brown gold\n"),
    ("encode 10 OHM", "brown black black gold\n"),
    # Three characters ending in R read as EIA-96 and, with R for the point, as a value:
    # 47 is the 47th E96 value, 301, and R is x 0.01; 10 is 124.
    ("smd 47R", "3.01 Ohm   EIA-96: 47 is 301, R is x 0.01; with R for the point, 47R is 47 Ohm\n"),
    ("smd 10r", "1.24 Ohm   EIA-96: 10 is 124, R is x 0.01; with R for the point, 10R is 10 Ohm\n"),
    # Another multiplier letter has one reading only.
    ("smd 47S", "30.1 Ohm   EIA-96: 47 is 301, S is x 0.1\n"),
    ("encode 4,7k", "yellow violet red gold\n"),
    # Verbs in any case, options before or after the verb.
    ("DECODE yellow violet red gold", f"4.7K Ohm   {PLUS_MINUS} 5%\n"),
    ("Encode 4K7", "yellow violet red gold\n"),
    ("--bands 5 encode 4K7", "yellow violet black brown brown\n"),
    ("encode --bands=5 4K7", "yellow violet black brown brown\n"),
    ("encode -- -0", "black\n"),
    # After `--` every word is an operand, wherever it stands.
    ("encode 1 -- k", "brown black red gold\n"),
    ("-- encode 4k7", "yellow violet red gold\n"),
    ("decode yellow violet -- red gold", f"4.7K Ohm   {PLUS_MINUS} 5%\n"),
]

COLOURS = "black, brown, red, orange, yellow, green, blue, violet, grey, white, gold, silver and pink"

# (arguments, exact standard error line); exit status 2 and nothing on stdout.
ERRORS = [
    ("", "a verb is required: decode, encode, series, smd, combine or divider (see vantorel-code --help)"),
    ("decod red red red", "unknown verb 'decod'; did you mean 'decode'? (verbs: decode, encode, series, smd, combine, divider)"),
    ("serie 4k7", "unknown verb 'serie'; did you mean 'series'? (verbs: decode, encode, series, smd, combine, divider)"),
    ("decode bluu violet red", "unknown colour 'bluu' in band 1; did you mean 'blue'?"),
    ("decode yellow violet red goold", "unknown colour 'goold' in band 4; did you mean 'gold'?"),
    ("decode yellow purpel red", "unknown colour 'purpel' in band 2; did you mean 'purple'?"),
    ("decode black violet red gold", "band 1 (first digit) cannot be black"),
    ("decode yellow gold red gold", "band 2 (digit) cannot be gold"),
    ("decode yellow violet red black", "band 4 (tolerance) cannot be black"),
    ("decode yellow violet black red brown gold", "band 6 (temperature coefficient) cannot be gold"),
    ("decode yellow violet", "a colour code has 3 to 6 bands, not 2"),
    ("decode", "decode needs colours, first band first, such as: vantorel-code decode yellow violet red gold"),
    ("decode red red red red red red red", "a colour code has 3 to 6 bands, not 7"),
    ("encode 4m7", "cannot read '4m7': m is milli: write M for mega"),
    ("encode 1 mΩ", "cannot read '1 mΩ': m is milli: write M for mega"),
    ("encode 10 OHMZ", "cannot read '10 OHMZ': \"Z\" is not R, K, M or G"),
    ("encode -4k7", "cannot read '-4k7': a resistance is never negative"),
    ("encode 4x7", "cannot read '4x7': \"x\" is not R, K, M or G"),
    ("encode ohm", "cannot read 'ohm': type a value such as 4K7"),
    ("encode 1.234K", "1.234K has 4 significant digits; no colour code shows more than 3"),
    ("encode 4.75K --bands 4",
     "4.75K has 3 significant digits and a 4-band code shows 2; it needs 5 or 6 bands"),
    ("encode 100G --bands 4", "100G is above the largest 4-band value, 99G; it needs 5 or 6 bands"),
    ("encode 1000G", "1000G is above the largest value of any colour code, 999G"),
    # 100 x 0.001 (pink) is the smallest of five bands, 10 x 0.001 of four.
    ("encode 0.047 --bands 5", "0.047 is below the smallest 5-band value, 0.1; it needs 3 or 4 bands"),
    ("encode 0.001", "0.001 is below the smallest value of any colour code, 0.01"),
    ("encode 0 --bands 4", "0 ohms is a zero-ohm link, one black band; no 4-band code shows it"),
    ("encode 0 --tolerance 5", "a zero-ohm link is one black band, without tolerance or coefficient"),
    ("decode red", "one band alone marks a zero-ohm link and is black, not red"),
    ("encode 4k7 --bands 7", "a colour code has 3 to 6 bands, not 7"),
    ("encode 4k7 --bands four", "--bands: 'four' is not 3, 4, 5 or 6"),
    ("encode 4k7 --tolerance 3",
     "no tolerance band shows 3 percent; the bands show 0.02, 0.05, 0.1, 0.25, 0.5, 1, 2, 5, 10 percent,"
     " or 20 with 3 bands"),
    ("encode 4k7 --tolerance five", "--tolerance: 'five' is not a percentage such as 5 or 0.25"),
    ("encode 4k7 --bands 3 --tolerance 5",
     "a 3-band code has no tolerance band and always stands for 20 percent"),
    ("encode 4k7 --bands 4 --tempco 100", "only a 6-band code shows a temperature coefficient"),
    ("encode 4k7 --tempco 30",
     "no band shows 30 ppm/K; the bands show 1, 5, 10, 15, 20, 25, 50, 100, 250 ppm/K"),
    ("encode 4k7 --tempco hot", "--tempco: 'hot' is not a whole number of ppm/K such as 100"),
    ("series 0", "the E-series hold no value of 0"),
    ("series 4,700",
     "cannot read '4,700': a thousands separator? Write 4700"),
    ("decode --json bluu red red", "unknown colour 'bluu' in band 1; did you mean 'blue'?"),
    ("encode --json 4m7", "cannot read '4m7': m is milli: write M for mega"),
]

# The command line's own errors, worded like the rest.
USAGE_ERRORS = [
    ("encode", "encode needs a value, such as: vantorel-code encode 4k7"),
    ("series", "series needs a value, such as: vantorel-code series 4.75K"),
    ("smd", "smd needs a marking, such as: vantorel-code smd 472"),
    ("encode 4k7 5k", "encode takes one value; this is one too many: '5k'"),
    ("encode 4k7 5k 6k 7k", "encode takes one value; these are too many: '5k', '6k', '7k'"),
    ("smd 472 473", "smd takes one marking; this is one too many: '473'"),
    ("decode --bands 4 red red red", "--bands is an option of encode, not of decode"),
    ("series --smd 4k7", "--smd is an option of encode, not of series"),
    ("--frobnicate", "unknown option '--frobnicate' (see vantorel-code --help)"),
    ("encode --frobnicate 4k7", "unknown option '--frobnicate' (see vantorel-code encode --help)"),
    ("encode --jsn 4k7", "unknown option '--jsn'; did you mean '--json'?"),
    ("encode 4k7 --bands", "--bands needs a value, such as --bands 5"),
    ("encode 4k7 --bands 4 --bands 5", "--bands is given twice"),
    ("decode --json=yes red red red", "--json takes no value"),
    ("encode 4k7 --smd --bands 4", "--smd gives markings, which have no --bands, --tolerance or --tempco"),
    ("encode 4k7 -- --bands 5", "encode takes one value; these are too many: '--bands', '5'"),
    ("-- --json", "unknown verb '--json'; the verbs are decode, encode, series, smd, combine and divider (see vantorel-code --help)"),
    # Suggestions only for near misses.
    ("help bogus", "unknown verb 'bogus'; the verbs are decode, encode, series, smd, combine and divider (see vantorel-code --help)"),
    ("help decode encode", "help takes one verb; this is one too many: 'encode'"),
    # A word after the value that is no unit is named as extra.
    ("encode 4k7 extra", "encode takes one value; this is one too many: 'extra'"),
    ("series 4k7 extra words", "series takes one value; these are too many: 'extra', 'words'"),
    ("version",
     "unknown verb 'version'; the verbs are decode, encode, series, smd, combine and divider (see vantorel-code --help)"),
    ("decode 4 red red", f"unknown colour '4' in band 1; the colours are {COLOURS}"),
    ("decode pink red red", "band 1 (first digit) cannot be pink"),
    ("decode none", f"unknown colour 'none' in band 1; the colours are {COLOURS}"),
    ("decode re red red", "unknown colour 're' in band 1; did you mean 'red'?"),
]


def check_successes(program, check):
    for args, stdout in SUCCESSES:
        status, out, err = run(program, args.split())
        check.expect(status == 0, f"{args}: exit {status}, stderr {err!r}")
        check.expect(out == stdout, f"{args}: stdout {out!r}, expected {stdout!r}")
        check.expect(err == "", f"{args}: stderr {err!r}")


def check_errors(program, check):
    for args, line in ERRORS:
        status, out, err = run(program, args.split())
        check.expect(status == 2, f"{args}: exit {status}")
        check.expect(out == "", f"{args}: stdout {out!r}")
        check.expect(err == f"vantorel-code: {line}\n", f"{args}: stderr {err!r}, expected {line!r}")
    for args, line in USAGE_ERRORS:
        status, out, err = run(program, args.split())
        check.expect(status == 2, f"{args}: exit {status}")
        check.expect(out == "", f"{args}: stdout {out!r}")
        check.expect(err == f"vantorel-code: {line}\n", f"{args}: stderr {err!r}, expected {line!r}")


def check_series(program, check):
    status, out, err = run(program, ["series", "4.75K"])
    check.expect(status == 0 and err == "", f"series 4.75K: exit {status}, stderr {err!r}")
    # 4.7K is 0.05K below (-1.0526%); E48: 4.64K is 0.11K below (-2.3158%), 4.87K 0.12K above.
    expected = ("E3    nearest 4.7K (-1.05%)\n"
                "E6    nearest 4.7K (-1.05%)\n"
                "E12   nearest 4.7K (-1.05%)\n"
                "E24   nearest 4.7K (-1.05%)\n"
                "E48   nearest 4.64K (-2.32%)\n"
                "E96   contains 4.75K\n"
                "E192  contains 4.75K\n")
    check.expect(out == expected, f"series 4.75K: {out!r}")
    # 1.6 lies halfway between E3's 1 and 2.2; E96's 1.58 and 1.62 are 0.02 either side.
    status, out, err = run(program, ["series", "1R6"])
    lines = out.splitlines()
    check.expect(status == 0 and len(lines) == 7, f"series 1R6: {status} {out!r}")
    check.expect(lines[0] == "E3    nearest 1 (-37.5%) or 2.2 (+37.5%)", f"series 1R6 E3: {lines[:1]}")
    check.expect(lines[3] == "E24   contains 1.6", f"series 1R6 E24: {lines[3:4]}")
    check.expect(lines[5] == "E96   nearest 1.58 (-1.25%) or 1.62 (+1.25%)", f"E96: {lines[5:6]}")
    # 9.6 goes up into the next decade: 10 is 0.4 above (+4.1667%).
    status, out, err = run(program, ["series", "9.6"])
    check.expect(out.splitlines()[3] == "E24   nearest 10 (+4.17%)", f"series 9.6: {out!r}")
    # Below a hundredth of a percent two significant digits, as combine
    # writes it and the help says: 10K from 10000.83 is -0.0082993%, not -0.01%.
    status, out, err = run(program, ["series", "10000.83"])
    check.expect(out.splitlines()[:1] == ["E3    nearest 10K (-0.0083%)"], f"series 10000.83: {out!r}")


def check_json(program, check):
    cases = [
        ("decode --json yellow violet red gold",
         {"bands": ["yellow", "violet", "red", "gold"], "ohms": 4700, "tolerance_percent": 5,
          "tempco_ppm_per_k": None, "text": f"4.7K Ohm   {PLUS_MINUS} 5%"}),
        ("decode yellow violet red --json",
         {"bands": ["yellow", "violet", "red"], "ohms": 4700, "tolerance_percent": 20,
          "tempco_ppm_per_k": None, "text": f"4.7K Ohm   {PLUS_MINUS} 20%"}),
        ("decode --json brown blue red orange brown blue",
         {"bands": ["brown", "blue", "red", "orange", "brown", "blue"], "ohms": 162000,
          "tolerance_percent": 1, "tempco_ppm_per_k": 10,
          "text": f"162K Ohm   {PLUS_MINUS} 1%   10 ppm/K"}),
        ("encode --json 0R22",
         {"bands": ["red", "red", "silver", "gold"], "ohms": 0.22, "tolerance_percent": 5,
          "tempco_ppm_per_k": None, "text": f"0.22 Ohm   {PLUS_MINUS} 5%"}),
        ("encode --json 4K7 --bands 6 --tolerance 0.25",
         {"bands": ["yellow", "violet", "black", "brown", "blue", "brown"], "ohms": 4700,
          "tolerance_percent": 0.25, "tempco_ppm_per_k": 100,
          "text": f"4.7K Ohm   {PLUS_MINUS} 0.25%   100 ppm/K"}),
        ("encode --json 4.7",
         {"bands": ["yellow", "violet", "gold", "gold"], "ohms": 4.7, "tolerance_percent": 5,
          "tempco_ppm_per_k": None, "text": f"4.7 Ohm   {PLUS_MINUS} 5%"}),
        # The other reading is a field of its own; a marking with one reading has none.
        ("smd --json 47R",
         {"marking": "47R", "kind": "EIA-96", "ohms": 3.01, "text": "3.01 Ohm",
          "other": {"kind": "three-digit", "ohms": 47, "text": "47 Ohm"}}),
        ("smd --json 47S", {"marking": "47S", "kind": "EIA-96", "ohms": 30.1, "text": "30.1 Ohm"}),
    ]
    for args, expected in cases:
        status, out, err = run(program, args.split())
        check.expect(status == 0 and err == "", f"{args}: exit {status}, stderr {err!r}")
        check.expect(out.endswith("\n") and out.count("\n") == 1, f"{args}: one line {out!r}")
        check.expect(json.loads(out) == expected, f"{args}: {out!r}")
        check.expect(list(json.loads(out).keys()) == list(expected.keys()), f"{args}: key order {out!r}")
    # ohms as the shortest number that names the value: exactly these characters.
    for args, ohms in [("encode --json 4.7", '"ohms":4.7,'), ("encode --json 0R22", '"ohms":0.22,'),
                       ("encode --json 4K7", '"ohms":4700,'),
                       ("encode --json 999G", '"ohms":999000000000,'),
                       ("encode --json 0.1", '"ohms":0.1,')]:
        status, out, err = run(program, args.split())
        check.expect(ohms in out, f"{args}: {out!r} lacks {ohms}")

    # Zero-ohm link and --json before the verb.
    for args in ["decode --json black", "--json encode 0", "encode 0 --json"]:
        status, out, err = run(program, args.split())
        check.expect(status == 0 and json.loads(out) == {
            "bands": ["black"], "ohms": 0, "tolerance_percent": None, "tempco_ppm_per_k": None,
            "text": "0 Ohm   zero-ohm link"}, f"{args}: {out!r} {err!r}")
    # The range's edges stay exact, never 0; beyond them the value is refused.
    for text, ohms in [("0.000001", "0.000001"), ("1000000000000000", "1000000000000000"),
                       ("0.00000123456789012345", "0.00000123456789012345"),
                       ("999999999999999", "999999999999999")]:
        status, out, err = run(program, ["series", "--json", text])
        answer = json.loads(out, parse_float=decimal.Decimal, parse_int=decimal.Decimal)
        check.expect(answer["ohms"] == decimal.Decimal(ohms), f"series --json {text}: {out!r}")
        for members in answer["nearest"].values():
            for member in members:
                check.expect(member["ohms"] != 0 and member["deviation_percent"] != 0 and
                             (member["deviation_percent"] > 0) == (member["ohms"] > answer["ohms"]),
                             f"series --json {text}: {member}")
    for text in ["0.00000099", "1" + "0" * 309, "0." + "0" * 329 + "47", "1100000000000000"]:
        status, out, err = run(program, ["series", "--json", text])
        check.expect(status == 2 and out == "" and "far outside 10^-6 to 10^15 ohms" in err and len(err) < 200,
                     f"series --json {text[:20]}...: {status} {err!r}")

    status, out, err = run(program, ["series", "--json", "4.75K"])
    check.expect(status == 0, f"series --json: exit {status}")
    answer = json.loads(out)
    check.expect(answer["ohms"] == 4750, f"series ohms {answer.get('ohms')}")
    check.expect(answer["in"] == ["E96", "E192"], f"series in {answer.get('in')}")
    check.expect(sorted(answer["nearest"]) == sorted(["E3", "E6", "E12", "E24", "E48"]),
                 f"series nearest keys {list(answer['nearest'])}")
    check.expect(answer["nearest"]["E24"] == [{"ohms": 4700, "deviation_percent": -1.05}],
                 f"E24 {answer['nearest']['E24']}")
    check.expect(answer["nearest"]["E48"] == [{"ohms": 4640, "deviation_percent": -2.32}],
                 f"E48 {answer['nearest']['E48']}")
    status, out, err = run(program, ["series", "--json", "1R6"])
    answer = json.loads(out)
    check.expect(answer["nearest"]["E3"] == [{"ohms": 1, "deviation_percent": -37.5},
                                             {"ohms": 2.2, "deviation_percent": 37.5}],
                 f"1R6 E3 {answer['nearest'].get('E3')}")
    check.expect(answer["in"] == ["E24", "E192"], f"1R6 in {answer['in']}")
    # A value in every series: nothing nearest, and the shape stays.
    status, out, err = run(program, ["series", "--json", "10K"])
    answer = json.loads(out)
    check.expect(answer == {"ohms": 10000, "in": ["E3", "E6", "E12", "E24", "E48", "E96", "E192"],
                            "nearest": {}}, f"10K {out!r}")
    # The help and the version are text for people: asked for as JSON, they
    # are refused in one line (status 2, nothing on standard output) rather
    # than given as text a JSON reader fails on after status 0.
    no_json = "vantorel-code: the help and the version are text only: ask without --json\n"
    for args in ["--json --help", "--help --json", "--json -h", "--json --version", "--version --json",
                 "--json help", "--json help encode", "help encode --json", "encode --json --help",
                 "combine --help --json"]:
        status, out, err = run(program, args.split())
        check.expect((status, out, err) == (2, "", no_json), f"{args}: {status} {out!r} {err!r}")


def help_examples(page):
    """(arguments, expected output) of each example after "Examples:"."""
    examples = []
    lines = page.split("Examples:\n", 1)[-1].splitlines()
    for line in lines:
        if line.startswith("  vantorel-code "):
            examples.append((shlex.split(line)[1:], ""))
        elif line.startswith("      ") and examples:
            examples[-1] = (examples[-1][0], examples[-1][1] + line[6:] + "\n")
        else:
            break
    return examples


def check_help(program, check):
    status, out, err = run(program, ["--help"])
    check.expect(status == 0 and err == "", f"--help: exit {status}, stderr {err!r}")
    for word in ["decode", "encode", "series", "Examples:", "vantorel-code encode 4k7", "--version"]:
        check.expect(word in out, f"--help lacks {word!r}")
    for verb, usage in [("decode", "Usage: vantorel-code decode [--json] COLOUR...\n"),
                        ("encode", "Usage: vantorel-code encode [--bands N] [--tolerance PERCENT] "
                                   "[--tempco PPM] [--json] VALUE\n"),
                        ("series", "Usage: vantorel-code series [--json] VALUE\n"),
                        ("smd", "Usage: vantorel-code smd [--json] MARKING\n"),
                        ("combine", "Usage: vantorel-code combine [--series E24 | --stock FILE] "),
                        ("divider", "Usage: vantorel-code divider (--ratio R | --vin V --vout V)\n")]:
        status, out, err = run(program, [verb, "--help"])
        check.expect(status == 0 and err == "", f"{verb} --help: exit {status}")
        check.expect(out.startswith(usage), f"{verb} --help usage: {out[:200]!r}")
        # Its own examples only: every one is of this verb.
        examples = help_examples(out)
        check.expect(len(examples) >= 2, f"{verb} --help has {len(examples)} examples")
        for args, _ in examples:
            check.expect(verb in [a.lower() for a in args], f"{verb} --help shows another verb: {args}")
        check.expect(run(program, [verb.upper(), "-h"])[1] == out, f"{verb.upper()} -h differs")
    # Every example of every help page prints what the page says.
    for page in [[], ["decode"], ["encode"], ["series"], ["smd"], ["combine"], ["divider"]]:
        out = run(program, page + ["--help"])[1]
        for args, expected in help_examples(out):
            status, printed, err = run(program, args)
            check.expect((status, printed, err) == (0, expected, ""),
                         f"example {args}: {status} {printed!r} {err!r}, page says {expected!r}")
    # The help verb prints the same pages, a verb named in any case.
    for page in [[], ["decode"], ["encode"], ["series"], ["smd"], ["combine"], ["divider"]]:
        expected = run(program, page + ["--help"])
        check.expect(run(program, ["help"] + page) == expected, f"help {page}: not {page} --help")
    check.expect(run(program, ["HELP", "Encode"]) == run(program, ["encode", "--help"]),
                 "HELP Encode: not the encode page")
    status, out, err = run(program, ["help", "--help"])
    check.expect(status == 0 and out.startswith("Usage: vantorel-code help [VERB]\n") and err == "",
                 f"help --help: {status} {out[:80]!r} {err!r}")
    check.expect(run(program, ["help", "help"])[1] == out, "help help: not the help verb's page")
    check.expect("help [VERB]" in run(program, ["--help"])[1], "--help does not list help [VERB]")
    # --help wins over --version and over the rest of the line.
    for args in [["--version", "--help"], ["encode", "--bands", "4", "--bands", "5", "-h"]]:
        expected = run(program, args[:1] + ["--help"])[1]
        check.expect(run(program, args) == (0, expected, ""), f"{args}: not the help")
    status, out, err = run(program, ["--version"])
    check.expect(status == 0 and out.startswith("vantorel-code ") and err == "", f"--version {out!r}")
    version = out.split()[1] if out.split()[1:] else ""
    check.expect(all(part.isdigit() for part in version.split(".")) and version.count(".") == 2,
                 f"--version: {out!r}")


def check_install(program, build_dir, check):
    with tempfile.TemporaryDirectory() as prefix:
        result = subprocess.run(["cmake", "--install", build_dir, "--prefix", prefix],
                                capture_output=True, text=True, timeout=120)
        check.expect(result.returncode == 0, f"cmake --install: {result.stderr}")
        installed = os.path.join(prefix, "bin", "vantorel-code")
        man = os.path.join(prefix, "share", "man", "man1", "vantorel-code.1.gz")
        completion = os.path.join(prefix, "share", "bash-completion", "completions", "vantorel-code")
        for path in [installed, man, completion]:
            check.expect(os.path.isfile(path), f"not installed: {path}")
        if check.failures:
            return
        status, out, err = run(installed, ["decode", "yellow", "violet", "red", "gold"])
        check.expect(out == f"4.7K Ohm   {PLUS_MINUS} 5%\n", f"installed program: {out!r} {err!r}")
        # man reads the page as a user's `man vantorel-code` would, with groff's warnings on.
        env = dict(os.environ, MANWIDTH="80", MANPAGER="cat", PAGER="cat", LC_ALL="C.UTF-8")
        page = subprocess.run(["man", "--warnings", "-M", os.path.join(prefix, "share", "man"),
                               "vantorel-code"], capture_output=True, text=True, env=env, timeout=60)
        check.expect(page.returncode == 0, f"man: {page.returncode} {page.stderr}")
        check.expect(page.stderr.strip() == "", f"man warnings: {page.stderr}")
        for word in ["NAME", "SYNOPSIS", "decode", "encode", "series", "smd", "--smd", "--json",
                     "EXIT STATUS", "EXAMPLES", "4.7K Ohm", "SMD MARKINGS", "EIA-96", "zero-ohm link",
                     "2.2 Mohm"]:
            check.expect(word in page.stdout, f"man page lacks {word!r}")
        # The completion offers colours after decode and the verbs first.
        script = (f"source {completion}; COMP_WORDS=(vantorel-code decode bl); COMP_CWORD=2; "
                  "_vantorel_code; echo \"${COMPREPLY[@]}\"; "
                  "COMP_WORDS=(vantorel-code e); COMP_CWORD=1; _vantorel_code; echo \"${COMPREPLY[@]}\"; "
                  "COMP_WORDS=(vantorel-code --json s); COMP_CWORD=2; _vantorel_code; echo \"${COMPREPLY[@]}\"; "
                  "COMP_WORDS=(vantorel-code --bands 5 ENCODE --s); COMP_CWORD=4; _vantorel_code; "
                  "echo \"${COMPREPLY[@]}\"; "
                  # --bands=<Tab> as bash splits it at '=', and as one word.
                  "COMP_WORDS=(vantorel-code encode --bands = ''); COMP_CWORD=4; _vantorel_code; "
                  "echo \"${COMPREPLY[@]}\"; "
                  "COMP_WORDS=(vantorel-code encode --bands=); COMP_CWORD=2; _vantorel_code; "
                  "echo \"${COMPREPLY[@]}\"; "
                  "COMP_WORDS=(vantorel-code --bands = 5 encode --s); COMP_CWORD=5; _vantorel_code; "
                  "echo \"${COMPREPLY[@]}\"; "
                  "COMP_WORDS=(vantorel-code --json -); COMP_CWORD=2; _vantorel_code; "
                  "echo \"${COMPREPLY[@]}\"; "
                  "COMP_WORDS=(vantorel-code help s); COMP_CWORD=2; _vantorel_code; "
                  "echo \"${COMPREPLY[@]}\"")
        words = subprocess.run(["bash", "-c", script], capture_output=True, text=True, timeout=20)
        lines = words.stdout.splitlines()
        check.expect(lines == ["black blue", "encode", "series smd", "--smd", "3 4 5 6",
                               "--bands=3 --bands=4 --bands=5 --bands=6", "--smd",
                               "--json --help --version", "series smd"],
                     f"completion: {words.stdout!r} {words.stderr!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--group", required=True,
                        choices=["successes", "errors", "series", "json", "help", "install"])
    parser.add_argument("--build-dir")
    options = parser.parse_args()
    check = Checker()
    if options.group == "successes":
        check_successes(options.program, check)
    elif options.group == "errors":
        check_errors(options.program, check)
    elif options.group == "series":
        check_series(options.program, check)
    elif options.group == "json":
        check_json(options.program, check)
    elif options.group == "help":
        check_help(options.program, check)

    else:
        check_install(options.program, options.build_dir, check)
    return check.done()


if __name__ == "__main__":
    sys.exit(main())
