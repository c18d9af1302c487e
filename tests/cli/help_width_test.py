"""vantorel-code's columns on a terminal, in the languages it ships.

- columns: in Japanese and Chinese, the help's usage lines and the answers'
  tables line up by the columns a terminal gives each character (an
  ideograph or a kana two, a combining mark none);
- lines: in every language of po/LINGUAS, no line of the program's help or
  of a verb's is wider than 80 columns but those the English pages let run
  over too (a verb's usage lines and the examples).

The columns are counted here from Python's own Unicode data, as wcwidth
counts them. The catalogues are found beside the program, as a build has
them; under LANG=C.UTF-8, LANGUAGE chooses the language.

    help_width_test.py --program PATH --linguas po/LINGUAS --group columns|lines
"""

import argparse
import os
import re
import sys
import unicodedata

from cli_test import Checker, run


def columns(text):
    """The columns a terminal gives the text: East Asian Wide and Fullwidth
    two, combining marks and format characters (not the soft hyphen) none."""
    total = 0
    for character in text:
        category = unicodedata.category(character)
        if category in ("Mn", "Me") or (category == "Cf" and character != "\u00ad"):
            continue
        total += 2 if unicodedata.east_asian_width(character) in ("W", "F") else 1
    return total


def environment(language):
    env = {k: v for k, v in os.environ.items()
           if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    env["LANG"] = "C.UTF-8"
    if language is not None:
        env["LANGUAGE"] = language
    return env


def page(program, language, args):
    status, out, err = run(program, args, environment(language))
    if status != 0 or err:
        raise SystemExit(f"FAIL: {language} {' '.join(args)}: status {status}, {err!r}")
    return out


# A verb's usage lines: (language, verb, the columns of the translated
# "Usage:", whether the page has a second form or a form's next line),
# worked out by hand: 使い方: is 2 + 2 + 2 + 1 = 7 columns, 用法： 3 x 2 = 6.
# A second form's "vantorel-code" stands under the first one's, one column
# after the word; a form's next line under the first option of its first.
USAGE = [
    ("ja", "combine", 7, "next"),
    ("ja", "divider", 7, "next"),
    ("ja", "decode", 7, "form"),
    ("zh_CN", "combine", 6, "next"),
    ("zh_CN", "divider", 6, "next"),
    ("zh_CN", "decode", 6, "form"),
]


def check_usage(check, program, language, verb, word, kind):
    lines = page(program, language, ["help", verb]).split("\n")
    usage = lines[:lines.index("")]
    what = f"{language} help {verb}"
    command = f"vantorel-code {verb} "
    check.expect(columns(usage[0][:usage[0].find(command)]) == word + 1,
                 f"{what}: the usage word is not {word} columns: {usage[0]!r}")
    kinds = set()
    for line in usage[1:]:
        indent = len(line) - len(line.lstrip(" "))
        if line[indent:].startswith(command):
            kinds.add("form")
            check.expect(indent == word + 1,
                         f"{what}: a second form at column {indent}, not {word + 1}: {line!r}")
        else:
            kinds.add("next")
            check.expect(indent == word + 1 + len(command),
                         f"{what}: a next line at column {indent}, not "
                         f"{word + 1 + len(command)}: {line!r}")
    check.expect(kind in kinds, f"{what}: no {kind} line: {usage!r}")


# Tables whose heading the catalogues translate: (language, arguments, the
# column the second cell starts at, worked out by hand: 部品数 and 元件数 are
# 6 columns, then three spaces).
TABLES = [
    ("ja", "combine 3.14K --series E12 --max 3", 9),
    ("ja", "divider --ratio 0.66 --total 10K --series E12", 9),
    ("ja", "divider --vin 5 --vout 3.3 --total 10K --series E12 --tolerance 1", 9),
    ("zh_CN", "combine 3.14K --series E12 --max 3", 9),
    ("zh_CN", "divider --ratio 0.66 --total 10K --series E12", 9),
]


def cell_columns(line):
    """The columns the cells of a table's line start at, but the first:
    cells are three or more spaces apart, and none holds two in a row."""
    return [columns(line[:m.end()]) for m in re.finditer(r" {3,}", line)]


def check_table(check, program, language, args, second):
    lines = page(program, language, args.split()).rstrip("\n").split("\n")
    what = f"{language} {args}"
    check.expect(len(lines) >= 3 and columns(lines[0]) > len(lines[0]),
                 f"{what}: no table with a translated heading: {lines!r}")
    starts = [cell_columns(line) for line in lines]
    check.expect(starts[0][:1] == [second],
                 f"{what}: the second column starts at {starts[0][:1]}, not {second}")
    for line, start in zip(lines[1:], starts[1:]):
        check.expect(start == starts[0],
                     f"{what}: cells at columns {start}, the heading's at {starts[0]}: {line!r}")


def verbs(program):
    """The verbs the English page lists, from "Verbs (in any case):" to the
    blank line: "  decode COLOUR...   3 to 6 colours..." names decode."""
    lines = page(program, None, ["--help"]).split("\n")
    start = lines.index("Verbs (in any case):") + 1
    return [m.group(1) for line in lines[start:lines.index("", start)]
            if (m := re.match(r"  ([a-z]+) ", line))]


def free_lines(text, verb_page):
    """The lines of a help page that the English pages hold to 80 columns,
    with their numbers: all but a verb's usage lines, which the program
    builds from its options (the block up to the first blank line), and the
    examples, the lines indented under a heading whose first is a command
    ("Examples:", then "  vantorel-code ...")."""
    lines = text.rstrip("\n").split("\n")
    held = set(range(lines.index(""))) if verb_page else set()
    for i in range(len(lines) - 1):
        if not lines[i].startswith(" ") and lines[i + 1].startswith("  vantorel-code "):
            j = i + 1
            while j < len(lines) and lines[j].startswith("  "):
                held.add(j)
                j += 1
    return [(i + 1, line) for i, line in enumerate(lines) if i not in held]


def group_columns(program, languages):
    check = Checker()
    for case in USAGE:
        check.expect(case[0] in languages, f"{case[0]} is not in po/LINGUAS")
        check_usage(check, program, *case)
    for case in TABLES:
        check_table(check, program, *case)
    return check.done()


def help_pages(program, language):
    """(name, text, whether a verb's page) of the program's page and each verb's."""
    yield "--help", page(program, language, ["--help"]), False
    for verb in verbs(program):
        yield f"help {verb}", page(program, language, ["help", verb]), True


def group_lines(program, languages):
    check = Checker()
    english = {name: text for name, text, _ in help_pages(program, None)}
    check.expect(len(english) >= 8, f"too few pages: {sorted(english)}")
    for language in ["en", *languages]:
        for name, text, verb_page in help_pages(program, None if language == "en" else language):
            if language != "en":
                check.expect(text != english[name], f"{language} {name}: not translated")
            for number, line in free_lines(text, verb_page):
                check.expect(columns(line) <= 80, f"{language} {name}, line {number}: "
                                                  f"{columns(line)} columns: {line!r}")
    return check.done()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--linguas", required=True)
    parser.add_argument("--group", required=True, choices=["columns", "lines"])
    args = parser.parse_args()
    with open(args.linguas, encoding="utf-8") as linguas:
        languages = [w for line in linguas for w in line.split("#")[0].split()]
    if args.group == "columns":
        return group_columns(args.program, languages)
    return group_lines(args.program, languages)


if __name__ == "__main__":
    sys.exit(main())
