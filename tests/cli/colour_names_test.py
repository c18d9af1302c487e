"""vantorel-code reads the colour names of every shipped language whatever
the user's language (with or without accents, in any case, full-width, and
the synonyms of core/code/colour_synonyms.txt) and suggests a near miss from
the names of the user's language. The language comes from LANGUAGE under
C.UTF-8; the plain C locale ignores LANGUAGE and speaks English. Every
expected answer is worked out by hand from the catalogues and the code.

    colour_names_test.py --program PATH
"""

import argparse
import os
import sys

from cli_test import PLUS_MINUS, Checker, run

PM = PLUS_MINUS
DE = {"LANG": "C.UTF-8", "LANGUAGE": "de"}
FR = {"LANG": "C.UTF-8", "LANGUAGE": "fr"}
ES = {"LANG": "C.UTF-8", "LANGUAGE": "es"}
C = {"LANG": "C"}
ERROR = {
    "de": "vantorel-code: unbekannte Farbe \u201e{}\u201c im Ring {}; meinten Sie \u201e{}\u201c?\n",
    "fr": "vantorel-code: couleur inconnue \u00ab\u00a0{}\u00a0\u00bb dans l'anneau {}\u00a0; "
          "vouliez-vous dire \u00ab\u00a0{}\u00a0\u00bb\u00a0?\n",
    "es": "vantorel-code: color desconocido \u00ab{}\u00bb en la banda {}; \u00bfquer\u00eda decir \u00ab{}\u00bb?\n",
    "en": "vantorel-code: unknown colour '{}' in band {}; did you mean '{}'?\n",
}

# (environment, arguments, exit status, standard output)
READ = [
    (DE, "decode GR\u00dcN blau ROT gold", 0, f"5.6K Ohm   {PM} 5%\n"),
    (DE, "decode gruen Blau rot Gold", 0, f"5.6K Ohm   {PM} 5%\n"),
    (DE, "decode lila gr\u00fcn schwarz silber", 0, f"75 Ohm   {PM} 10%\n"),
    (C, "decode LILA weiss Wei\u00df braun braun", 0, f"7.99K Ohm   {PM} 1%\n"),
    (FR, "decode MARRON noir rouge DOR\u00c9", 0, f"1K Ohm   {PM} 5%\n"),
    (FR, "decode brun noir rouge dore", 0, f"1K Ohm   {PM} 5%\n"),
    (ES, "decode caf\u00e9 negro NARANJA plata", 0, f"10K Ohm   {PM} 10%\n"),
    (ES, "decode MARR\u00d3N negro rojo oro", 0, f"1K Ohm   {PM} 5%\n"),
    (C, "decode morado gris rojo dorado", 0, f"7.8K Ohm   {PM} 5%\n"),
    (C, "decode purple GRAY red gold", 0, f"7.8K Ohm   {PM} 5%\n"),
    # The newer catalogues' names, whatever the language: Russian (any case,
    # ё as е), Ukrainian, Polish without its marks, Turkish dotless i, Czech, Dutch,
    # Japanese and Chinese with the synonyms people type (赤色, 红色).
    (C, "decode КРАСНЫЙ красный черный золотой", 0, f"22 Ohm   {PM} 5%\n"),
    (C, "decode червоний червоний чорний золотий", 0, f"22 Ohm   {PM} 5%\n"),
    (C, "decode zolty fioletowy czerwony zloty", 0, f"4.7K Ohm   {PM} 5%\n"),
    (C, "decode rood rood zwart goud", 0, f"22 Ohm   {PM} 5%\n"),
    (C, "decode sarı mor kırmızı altın", 0, f"4.7K Ohm   {PM} 5%\n"),
    (C, "decode červená červená černá zlatá", 0, f"22 Ohm   {PM} 5%\n"),
    (C, "decode 赤色 赤 黒 金色", 0, f"22 Ohm   {PM} 5%\n"),
    (C, "decode 红色 红 黑色 金", 0, f"22 Ohm   {PM} 5%\n"),
    # Full-width letters, as a Japanese or Chinese keyboard may write them.
    (C, "decode \uff52\uff45\uff44 \uff32\uff25\uff24 \uff42\uff4c\uff41\uff43\uff4b", 0,
     f"22 Ohm   {PM} 20%\n"),
]

# (environment, arguments, language of the refusal, typed word, band, suggestion)
SUGGESTED = [
    (DE, "decode silbern rot rot", "de", "silbern", 1, "silber"),
    (DE, "decode braun lial rot", "de", "lial", 2, "lila"),
    (DE, "decode braun weis rot", "de", "weis", 2, "wei\u00df"),
    (DE, "decode braun blauu rot", "de", "blauu", 2, "blau"),
    ({"LANG": "C.UTF-8", "LANGUAGE": "de:fr"}, "decode braun GRUN rot gruhn", "de", "gruhn", 4,
     "gr\u00fcn"),
    (FR, "decode rouje rouge rouge", "fr", "rouje", 1, "rouge"),
    (FR, "decode rouge rouge bleue", "fr", "bleue", 3, "bleu"),
    ({"LANG": "C.UTF-8", "LANGUAGE": "sv:fr"}, "decode rouje rouge rouge", "fr", "rouje", 1,
     "rouge"),
    (ES, "decode rojo rojo azull", "es", "azull", 3, "azul"),
    (ES, "decode morada rojo rojo", "es", "morada", 1, "morado"),
    # English as before: without a catalogue, and under the plain C locale,
    # which ignores LANGUAGE.
    (C, "decode silbern red red", "en", "silbern", 1, "silver"),
    ({"LANG": "C", "LANGUAGE": "de"}, "decode braun bluu rot", "en", "bluu", 2, "blue"),
    ({"LANG": "C.UTF-8", "LANGUAGE": "sv"}, "decode purpel red red", "en", "purpel", 1, "purple"),
]


def environment(names):
    env = {k: v for k, v in os.environ.items()
           if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG")}
    env.update(names)
    return env


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    options = parser.parse_args()
    check = Checker()
    for names, args, status, out in READ:
        got = run(options.program, args.split(), environment(names))
        check.expect(got == (status, out, ""), f"{names} {args}: {got!r}")
    # A name of another language is read, but only the user's are suggested:
    # a German "silbern" in French has no French name near it.
    for names, args, language, word, band, suggestion in SUGGESTED:
        got = run(options.program, args.split(), environment(names))
        expected = (2, "", ERROR[language].format(word, band, suggestion))
        check.expect(got == expected, f"{names} {args}: {got!r}, expected {expected!r}")
    got = run(options.program, "decode silbern rot rot".split(), environment(FR))
    check.expect(got[0] == 2 and "vouliez-vous" not in got[2] and "noir, marron" in got[2],
                 f"French silbern: {got!r}")
    return check.done()


if __name__ == "__main__":
    sys.exit(main())
