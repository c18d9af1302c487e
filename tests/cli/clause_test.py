"""A sentence put into another as a clause, by one rule wherever it is
(core/messages/translation.h, AsClause): the value reader's refusal after
"cannot read '...': " of encode and series, of a value given to combine or
an option, and of a stock list's line. Its full stop goes; its first letter
is lowered in English, French and Spanish (after a Spanish opening ¿ too),
and kept in German, which writes its nouns with a capital; a quoted word
first keeps its case. The real command in the four languages, every line
worked out by hand from the catalogues and that rule.

    clause_test.py --program PATH
"""

import argparse
import subprocess
import sys
import tempfile

from cli_language_test import compile_locales, lang_env
from cli_test import Checker

# (LANG, arguments, standard input, the line on standard error after "vantorel-code: ")
CASES = [
    # English: "Only one decimal point." and "A thousands separator? Write 4700."
    ("C", "encode 4.7.1k", None, "cannot read '4.7.1k': only one decimal point"),
    ("C", "combine 4.7.1k", None, "combine: cannot read '4.7.1k': only one decimal point"),
    ("C", "combine 1K --stock -", b"4.7.1k\n",
     "stock line 1: cannot read '4.7.1k': only one decimal point"),
    ("C", "divider --ratio 0.5 --total 4,700", None,
     "--total: cannot read '4,700': a thousands separator? Write 4700"),
    ("C", "combine 10 OHMZ", None, "combine: cannot read '10 OHMZ': \"Z\" is not R, K, M or G"),
    # German: "Nur ein Dezimalpunkt." keeps its capital wherever it is put.
    ("de_DE", "encode 4.7.1k", None, "\u201e4.7.1k\u201c ist nicht lesbar: Nur ein Dezimalpunkt"),
    ("de_DE", "combine 4.7.1k", None,
     "combine: \u201e4.7.1k\u201c ist nicht lesbar: Nur ein Dezimalpunkt"),
    ("de_DE", "combine 1K --stock -", b"\n4.7.1k\n",
     "Bestandszeile 2: \u201e4.7.1k\u201c ist nicht lesbar: Nur ein Dezimalpunkt"),
    ("de_DE", "divider --ratio 0.5 --total -1K", None,
     "--total: \u201e-1K\u201c ist nicht lesbar: Ein Widerstand ist nie negativ"),
    # French: "Une résistance n'est jamais négative." is lowered everywhere.
    ("fr_FR", "encode -5", None,
     "impossible de lire \u00ab\u00a0-5\u00a0\u00bb\u00a0: "
     "une r\u00e9sistance n'est jamais n\u00e9gative"),
    ("fr_FR", "combine -5", None,
     "combine\u00a0: impossible de lire \u00ab\u00a0-5\u00a0\u00bb\u00a0: "
     "une r\u00e9sistance n'est jamais n\u00e9gative"),
    ("fr_FR", "combine 1K --stock -", b"-5\n",
     "ligne de stock 1\u00a0: impossible de lire \u00ab\u00a0-5\u00a0\u00bb\u00a0: "
     "une r\u00e9sistance n'est jamais n\u00e9gative"),
    ("fr_FR", "series 4x7", None,
     "impossible de lire \u00ab\u00a04x7\u00a0\u00bb\u00a0: "
     "\u00ab\u00a0x\u00a0\u00bb n'est pas R, K, M ou G"),
    # Spanish: "¿Separador de miles? Escriba 4700." lowered after its ¿; the
    # second sentence keeps its capital.
    ("es_ES", "series 4,700", None,
     "no se puede leer \u00ab4,700\u00bb: \u00bfseparador de miles? Escriba 4700"),
    ("es_ES", "combine 4,700", None,
     "combine: no se puede leer \u00ab4,700\u00bb: \u00bfseparador de miles? Escriba 4700"),
    ("es_ES", "combine 1K --stock -", b"1K\n4,700\n",
     "l\u00ednea de existencias 2: no se puede leer \u00ab4,700\u00bb: "
     "\u00bfseparador de miles? Escriba 4700"),
    ("es_ES", "encode 4.7.1k", None, "no se puede leer \u00ab4.7.1k\u00bb: solo un punto decimal"),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    options = parser.parse_args()
    check = Checker()
    with tempfile.TemporaryDirectory() as folder:
        compile_locales(folder)
        for lang, args, stdin, line in CASES:
            result = subprocess.run([options.program, *args.split()], input=stdin,
                                    capture_output=True, timeout=20, env=lang_env(folder, lang))
            got = (result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8"))
            check.expect(got == (2, "", f"vantorel-code: {line}\n"), f"{lang} {args}: {got!r}")
    return check.done()


if __name__ == "__main__":
    sys.exit(main())
