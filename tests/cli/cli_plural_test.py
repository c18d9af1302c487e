"""Counted messages through the real vantorel-code under every language of
po/LINGUAS: each count prints the plural form its language's grammar picks,
exactly as the catalogue writes that form. The forms expected for each count
are written here by hand from each language's grammar; a language in LINGUAS
with three forms and no row here fails.

The counts come from how many words follow `help VERB` (help takes one verb:
"these are too many: 'b', 'c', ... and 16 more"), which a user sets freely,
and 0 from `divider --total 0` ("--total: 0 ohms is no resistance").

    cli_plural_test.py --program PATH --source-dir DIR
"""

import argparse
import os
import sys
from pathlib import Path

from cli_test import Checker, run

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "po"))
import po_file  # noqa: E402
from plural_rules import PLURAL_FORMS, form_for  # noqa: E402

# language -> {count: the index of the msgstr[] form its grammar takes}
EXPECTED_FORMS = {
    "pl": {1: 0, 2: 1, 5: 2, 21: 2, 22: 1, 25: 2},
    "ru": {1: 0, 2: 1, 5: 2, 21: 0, 22: 1, 25: 2},
    "uk": {1: 0, 2: 1, 5: 2, 21: 0, 22: 1, 25: 2},
    "cs": {1: 0, 2: 1, 5: 2, 21: 2, 22: 2, 25: 2},
    # Two forms: French takes the singular for 0 too.
    "fr": {0: 0, 1: 0, 2: 1},
    "de": {0: 1, 1: 0, 2: 1},
    "es": {0: 1, 1: 0, 2: 1},
}

TOO_MANY = ("help takes one verb; this is one too many: {1}",
            "help takes one verb; these are too many: {1}")
AND_MORE = ("{1} and {2} more", "{1} and {2} more")
NO_TOTAL = ("{1}: {2} ohm is no resistance to aim at; give a value above 0",
            "{1}: {2} ohms is no resistance to aim at; give a value above 0")
NAMED_WORDS = 5  # the refusal names the first five extra words


def fill(pattern, *words):
    for i, word in enumerate(words, 1):
        pattern = pattern.replace("{%d}" % i, word)
    return pattern


class Catalogue:
    def __init__(self, path, language):
        self.language = language
        self.forms = {entry.msgid: entry.forms for entry in po_file.read(path)[2]
                      if entry.plural is not None}

    def form(self, pair, count, index=None):
        forms = self.forms[pair[0]]
        return forms[form_for(self.language, count) if index is None else index]


def case(catalogue, count, index):
    """(the arguments, the refusal the catalogue says) for a count."""
    if count == 0:
        args = ["divider", "--ratio", "0.5", "--total", "0"]
        return args, fill(catalogue.form(NO_TOTAL, 0, index), "--total", "0")
    extra = [f"w{i}" for i in range(1, count + 1)]
    listed = ", ".join(f"'{word}'" for word in extra[:NAMED_WORDS])
    if count > NAMED_WORDS:
        more = count - NAMED_WORDS
        listed = fill(catalogue.form(AND_MORE, more), listed, str(more))
    return ["help", "decode", *extra], fill(catalogue.form(TOO_MANY, count, index), listed)


def environment(language):
    env = {k: v for k, v in os.environ.items()
           if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    env.update(LANGUAGE=language, LANG="C.UTF-8")
    return env


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--source-dir", required=True)
    options = parser.parse_args()
    po = Path(options.source_dir) / "po"
    check = Checker()
    languages = (po / "LINGUAS").read_text(encoding="utf-8").split()
    for language in languages:
        rule = PLURAL_FORMS.get(language)
        if language not in EXPECTED_FORMS:
            check.expect(rule is not None and rule[0] < 3,
                         f"{language} has three plural forms and no row in EXPECTED_FORMS")
            continue
        catalogue = Catalogue(po / f"{language}.po", language)
        for count, index in EXPECTED_FORMS[language].items():
            args, refusal = case(catalogue, count, index)
            got = run(options.program, args, environment(language))
            check.expect(got == (2, "", f"vantorel-code: {refusal}\n"),
                         f"{language} at {count}: {got!r}, not form {index}: {refusal!r}")
    check.expect(any(language in EXPECTED_FORMS for language in languages),
                 "no language of po/LINGUAS is tested")
    return check.done()


if __name__ == "__main__":
    sys.exit(main())
