"""core/code/colour_names.py on catalogues written here: a translation that
folds as another colour's name stops the build, naming both; fuzzy and
untranslated entries are no names.

    colour_names_generator_test.py --generator PATH --names PATH --synonyms PATH
"""

import argparse
import os
import subprocess
import sys
import tempfile

HEADER = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Language: xx\\n"\n\n'


def entry(english, written, fuzzy=False):
    flag = "#, fuzzy\n" if fuzzy else ""
    return f'#: core/code/colour_names.cpp:21\n{flag}msgid "{english}"\nmsgstr "{written}"\n\n'


# (entries of the catalogue xx, exit status, words the table holds, words it
# does not, words the refusal names)
CASES = [
    (entry("pink", "R\u00c9D"), 1, [], [], ["R\u00c9D", "pink", "'red'", "red)"]),
    (entry("pink", "P\u00dbRPLE"), 1, [], [], ["P\u00dbRPLE", "'purple' (en, violet)"]),
    (entry("black", "negru", fuzzy=True) + entry("brown", "") + entry("red", "ro\u015fu"), 0,
     ['"ro\\305\\237u", 2, "xx"', 'U"rosu"'], ["negru"], []),
]


def main():
    parser = argparse.ArgumentParser()
    for name in ("--generator", "--names", "--synonyms"):
        parser.add_argument(name, required=True)
    args = parser.parse_args()
    failures = 0
    for entries, status, held, absent, named in CASES:
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "LINGUAS"), "w", encoding="utf-8") as linguas:
                linguas.write("xx\n")
            with open(os.path.join(folder, "xx.po"), "w", encoding="utf-8") as po:
                po.write(HEADER + entries)
            output = os.path.join(folder, "names.cpp")
            run = subprocess.run([sys.executable, "-B", args.generator, args.names, args.synonyms,
                                  folder, output], capture_output=True, text=True, check=False)
            table = open(output, encoding="utf-8").read() if os.path.exists(output) else ""
        problems = []
        if run.returncode != status:
            problems.append(f"exit status {run.returncode}, expected {status}: {run.stderr}")
        problems += [f"no {w} in the table" for w in held if w not in table]
        problems += [f"{w} in the table" for w in absent if w in table]
        problems += [f"the refusal does not name {w}: {run.stderr}" for w in named
                     if w not in run.stderr]
        for problem in problems:
            print(f"FAIL: {entries!r}: {problem}")
        failures += len(problems)
    print(f"{len(CASES)} catalogues, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
