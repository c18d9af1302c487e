"""vantorel-code in German, French and Spanish: its refusals and help pages
in the user's language, colour names of those languages read whatever the
language, answers and numbers the same in every language. The locales are
compiled into a private folder (gettext only follows LANGUAGE under a real
locale). Every expected text is worked out by hand from the catalogues.

    cli_language_test.py --program PATH
"""

import argparse
import os
import subprocess
import sys
import tempfile

from pathlib import Path

from cli_test import PLUS_MINUS, Checker, run

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "po"))
import catalogue_words  # noqa: E402
import po_file  # noqa: E402

LOCALES = ["de_DE", "fr_FR", "es_ES"]


def environment(folder, **names):
    env = {k: v for k, v in os.environ.items()
           if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG")}
    env["LOCPATH"] = folder
    env.update(names)
    return env


# (LANG, arguments, exit status, standard output, standard error)
CASES = [
    # Colours of the language, and the answer as in English.
    ("de_DE", "decode braun schwarz rot gold", 0, f"1K Ohm   {PLUS_MINUS} 5%\n", ""),
    ("de_DE", "decode GELB violett Rot gold", 0, f"4.7K Ohm   {PLUS_MINUS} 5%\n", ""),
    ("de_DE", "decode wei\u00df grau gr\u00fcn blau braun", 0,
     f"985M Ohm   {PLUS_MINUS} 1%\n", ""),
    ("fr_FR", "decode marron noir rouge or", 0, f"1K Ohm   {PLUS_MINUS} 5%\n", ""),
    ("fr_FR", "decode jaune violet noir marron argent", 0, f"4.7K Ohm   {PLUS_MINUS} 10%\n", ""),
    ("es_ES", "decode marr\u00f3n negro rojo dorado", 0, f"1K Ohm   {PLUS_MINUS} 5%\n", ""),
    ("es_ES", "decode caf\u00e9 negro naranja plata", 0, f"10K Ohm   {PLUS_MINUS} 10%\n", ""),
    ("es_ES", "decode cafe negro naranja plateado", 0, f"10K Ohm   {PLUS_MINUS} 10%\n", ""),
    # Names of any language in any language, English ones too.
    ("es_ES", "decode braun noir red oro", 0, f"1K Ohm   {PLUS_MINUS} 5%\n", ""),
    ("C", "decode rouge rojo rot argent", 0, f"2.2K Ohm   {PLUS_MINUS} 10%\n", ""),
    # Refusals in the language; output words stay English.
    ("de_DE", "decode braun blauu rot", 2, "",
     "vantorel-code: unbekannte Farbe \u201eblauu\u201c im Ring 2; meinten Sie \u201eblau\u201c?\n"),
    ("de_DE", "decode rot rot", 2, "", "vantorel-code: ein Farbcode hat 3 bis 6 Ringe, nicht 2\n"),
    ("de_DE", "decode rot", 2, "",
     "vantorel-code: ein einzelner Ring kennzeichnet eine Null-Ohm-Br\u00fccke und ist schwarz, "
     "nicht rot\n"),
    ("fr_FR", "decode rouge rouge", 2, "",
     "vantorel-code: un code de couleurs a de 3 \u00e0 6 anneaux, pas 2\n"),
    ("fr_FR", "decode", 2, "",
     "vantorel-code: decode attend des couleurs, le premier anneau d'abord, par exemple\u00a0: "
     "vantorel-code decode jaune violet rouge or\n"),
    ("es_ES", "--frobnicate", 2, "",
     "vantorel-code: opci\u00f3n desconocida \u00ab--frobnicate\u00bb (v\u00e9ase vantorel-code --help)\n"),
    ("es_ES", "decode --jsn rojo", 2, "",
     "vantorel-code: opci\u00f3n desconocida \u00ab--jsn\u00bb; \u00bfquer\u00eda decir \u00ab--json\u00bb?\n"),
    ("de_DE", "divider --vin 3.3 --vout 5", 2, "",
     "vantorel-code: --vout 5 liegt nicht unter --vin 3.3; ein Spannungsteiler senkt eine Spannung nur\n"),
    ("fr_FR", "smd 97C", 2, "",
     "vantorel-code: impossible de lire le marquage \u00ab\u00a097C\u00a0\u00bb\u00a0: "
     "les codes EIA-96 vont de 01 \u00e0 96, pas 97\n"),
    ("es_ES", "encode 4k7 --bands 7", 2, "",
     "vantorel-code: un c\u00f3digo de colores tiene de 3 a 6 bandas, no 7\n"),
    ("de_DE", "encode 4.75K --bands 4", 2, "",
     "vantorel-code: 4.75K hat 3 signifikante Ziffern und ein Code mit 4 Ringen zeigt 2; "
     "daf\u00fcr braucht es 5 oder 6 Ringe\n"),
    ("fr_FR", "combine 1K --max 9", 2, "", "vantorel-code: --max\u00a0: \u00ab\u00a09\u00a0\u00bb n'est pas 1, 2, 3 ou 4\n"),
    # The value reader's sentences, as a clause.
    # The reader's sentence keeps its capital in a translation: German
    # writes its nouns so (Tausendertrennung).
    ("de_DE", "encode 4.7.7", 2, "",
     "vantorel-code: \u201e4.7.7\u201c ist nicht lesbar: Nur ein Dezimalpunkt\n"),
    ("de_DE", "encode 1,000", 2, "",
     "vantorel-code: \u201e1,000\u201c ist nicht lesbar: Tausendertrennung? 4700 schreiben\n"),
    ("es_ES", "series 4m7", 2, "",
     "vantorel-code: no se puede leer \u00ab4m7\u00bb: m es mili: escriba M para mega\n"),
    # A verb's one operand: missing, or more than one (the extra words named,
    # the first five of many).
    ("de_DE", "encode", 2, "",
     "vantorel-code: encode braucht einen Wert, etwa: vantorel-code encode 4k7\n"),
    ("fr_FR", "smd 472 4R7", 2, "",
     "vantorel-code: smd attend un seul marquage CMS\u202f; celui-ci est en trop\u00a0: '4R7'\n"),
    ("es_ES", "combine 1K 2K 3K 4K 5K 6K 7K 8K", 2, "",
     "vantorel-code: combine admite un solo valor objetivo; estos sobran: "
     "'2K', '3K', '4K', '5K', '6K' y 2 m\u00e1s\n"),
    ("de_DE", "series", 2, "",
     "vantorel-code: series braucht einen Wert, etwa: vantorel-code series 4.75K\n"),
    ("de_DE", "help decode encode smd", 2, "",
     "vantorel-code: help erwartet ein Verb; diese sind zu viel: 'encode', 'smd'\n"),
    ("fr_FR", "divider 5", 2, "",
     "vantorel-code: divider ne prend aucun op\u00e9rande, seulement des options\u00a0: \u00ab\u00a05\u00a0\u00bb est en "
     "trop (voir vantorel-code divider --help)\n"),
    # A band that does not take the colour, a stock list with no value, a
    # word cut short in the echo.
    ("es_ES", "decode rojo rojo rojo negro", 2, "",
     "vantorel-code: la banda 4 (tolerancia) no puede ser negro\n"),
    ("de_DE", "combine 1K --stock /dev/null", 2, "",
     "vantorel-code: die Bestandsliste enth\u00e4lt keinen Wert (ein Wert je Zeile, "
     "# f\u00fcr Kommentare)\n"),
    ("fr_FR", "encode " + "4" * 40 + "x", 2, "",
     "vantorel-code: impossible de lire \u00ab\u00a0" + "4" * 32 + "... (9 de plus)\u00a0\u00bb\u00a0: "
     "\u00ab\u00a0x\u00a0\u00bb n'est pas R, K, M ou G\n"),
    # A colour named in a refusal is the language's name.
    ("de_DE", "decode rot rot rot schwarz", 2, "",
     "vantorel-code: Ring 4 (Toleranz) kann nicht schwarz sein\n"),
    ("fr_FR", "decode rouge", 2, "",
     "vantorel-code: un anneau seul marque une r\u00e9sistance z\u00e9ro ohm et il est noir, "
     "pas rouge\n"),
    # The answers' words: SMD kinds and readings, E-series lines, the
    # zero-ohm link; JSON stays English.
    ("de_DE", "smd 4R7", 0, "4.7 Ohm   dreistellig: R markiert das Komma\n", ""),
    ("de_DE", "smd 472", 0, "4.7K Ohm   dreistellig: 47 x 10^2\n", ""),
    ("de_DE", "smd 01C", 0, "10K Ohm   EIA-96: 01 ist 100, C ist x 100\n", ""),
    ("de_DE", "smd 47R", 0,
     "3.01 Ohm   EIA-96: 47 ist 301, R ist x 0.01; mit R als Komma ist 47R 47 Ohm\n", ""),
    ("de_DE", "smd 000", 0, "0 Ohm   Null-Ohm-Br\u00fccke\n", ""),
    ("de_DE", "decode schwarz", 0, "0 Ohm   Null-Ohm-Br\u00fccke\n", ""),
    ("de_DE", "encode --smd 10K", 0, "dreistellig  103\nvierstellig  1002\nEIA-96       01C\n", ""),
    ("de_DE", "encode --smd 0", 0, "Null Ohm     0, 000 oder 0000\n", ""),
    ("de_DE", "series 4k7", 0,
     "E3    enth\u00e4lt 4.7K\nE6    enth\u00e4lt 4.7K\nE12   enth\u00e4lt 4.7K\n"
     "E24   enth\u00e4lt 4.7K\nE48   am n\u00e4chsten 4.64K (-1.28%)\n"
     "E96   am n\u00e4chsten 4.75K (+1.06%)\nE192  enth\u00e4lt 4.7K\n", ""),
    ("de_DE", "smd --json 000", 0,
     '{"marking":"000","kind":"zero-ohm","ohms":0,"text":"0 Ohm   zero-ohm link"}\n', ""),
    ("fr_FR", "smd 10R0", 0, "10 Ohm   quatre chiffres\u00a0: R marque la virgule\n", ""),
    ("fr_FR", "smd 47R", 0, "3.01 Ohm   EIA-96\u00a0: 47 est 301, R est x 0.01\u00a0; avec R pour "
     "la virgule, 47R est 47 Ohm\n", ""),
    ("fr_FR", "decode noir", 0, "0 Ohm   r\u00e9sistance z\u00e9ro ohm\n", ""),
    ("fr_FR", "encode --smd 10K", 0,
     "trois chiffres   103\nquatre chiffres  1002\nEIA-96           01C\n", ""),
    ("fr_FR", "series 4k7", 0,
     "E3    contient 4.7K\nE6    contient 4.7K\nE12   contient 4.7K\nE24   contient 4.7K\n"
     "E48   au plus pr\u00e8s 4.64K (-1.28%)\nE96   au plus pr\u00e8s 4.75K (+1.06%)\n"
     "E192  contient 4.7K\n", ""),
    # No catalogue for the language, or the C locale: English.
    ("C", "decode rot rot", 2, "", "vantorel-code: a colour code has 3 to 6 bands, not 2\n"),
    ("it_IT", "decode rot rot", 2, "", "vantorel-code: a colour code has 3 to 6 bands, not 2\n"),
]

# (LANG, arguments, how the page starts)
HELP_PAGES = [
    ("de_DE", "--help", "Aufruf: vantorel-code VERB [OPTIONEN] ARGUMENTE...\n\n"
                        "Der Widerstands-Farbcode auf der Kommandozeile"),
    ("de_DE", "decode --help", "Aufruf: vantorel-code decode [--json] FARBE...\n"),
    ("fr_FR", "--help", "Utilisation\u00a0: vantorel-code VERBE [OPTIONS] ARGUMENTS...\n"),
    ("fr_FR", "decode -h", "Utilisation\u00a0: vantorel-code decode [--json] COULEUR...\n"),
    ("es_ES", "--help", "Uso: vantorel-code VERBO [OPCIONES] ARGUMENTOS...\n"),
    ("es_ES", "help decode", "Uso: vantorel-code decode [--json] COLOR...\n"),
    ("de_DE", "encode --help", "Aufruf: vantorel-code encode [--bands N] [--tolerance PROZENT]"),
    ("fr_FR", "smd --help", "Utilisation\u00a0: vantorel-code smd [--json] MARQUAGE\n"),
    ("es_ES", "series --help", "Uso: vantorel-code series [--json] VALOR\n"),
    ("fr_FR", "combine --help",
     "Utilisation\u00a0: vantorel-code combine [--series E24 | --stock FICHIER] [--range BAS..HAUT]\n"),
    ("de_DE", "divider --help", "Aufruf: vantorel-code divider (--ratio R | --vin V --vout V)\n"),
    ("de_DE", "help help", "Aufruf: vantorel-code help [VERB]\n\nDie Hilfe des Programms"),
    ("fr_FR", "help --help", "Utilisation\u00a0: vantorel-code help [VERBE]\n"),
    ("C", "--help", "Usage: vantorel-code VERB [OPTIONS] ARGUMENTS...\n"),
]


def compile_locales(folder):
    """The languages' UTF-8 locales, compiled into `folder` (LOCPATH)."""
    for name in LOCALES:
        subprocess.run(["localedef", "-i", name, "-f", "UTF-8", f"{folder}/{name}.UTF-8"],
                       check=True, capture_output=True)


def lang_env(folder, lang):
    return environment(folder, LANG=lang if lang == "C" else f"{lang}.UTF-8")


def check_cases(program, folder, check):
    for lang, args, status, out, err in CASES:
        got = run(program, args.split(), lang_env(folder, lang))
        check.expect(got == (status, out, err), f"{lang} {args}: {got!r}")


def check_help(program, folder, check):
    for lang, args, start in HELP_PAGES:
        if args.startswith("help") and not run(program, ["help"])[0] == 0:
            continue  # no help verb in this build
        status, out, err = run(program, args.split(), lang_env(folder, lang))
        check.expect(status == 0 and err == "" and out.startswith(start),
                     f"{lang} {args}: exit {status}, {out[:120]!r}, {err!r}")
    # The verbs' lines in the program's page are translated too, and the
    # examples are the English ones: the answers are the same.
    out = run(program, ["--help"], lang_env(folder, "de_DE"))[1]
    check.expect("  decode FARBE...    Wert und Toleranz" in out, "German verb list")
    check.expect("  help [VERB]        diese Hilfe oder die eines Verbs: vantorel-code help "
                 "encode\n" in out, "German verb list's help line")
    check.expect("  vantorel-code decode yellow violet red gold\n"
                 f"      4.7K Ohm   {PLUS_MINUS} 5%\n" in out, "German page's example")


def check_choice(program, folder, check):
    # LANGUAGE picks the catalogue under a real locale, as gettext does, with
    # a list of fallbacks; LC_MESSAGES wins over LANG; LC_ALL over both.
    refusal = {
        "de": "vantorel-code: ein Farbcode hat 3 bis 6 Ringe, nicht 2\n",
        "fr": "vantorel-code: un code de couleurs a de 3 \u00e0 6 anneaux, pas 2\n",
        "es": "vantorel-code: un c\u00f3digo de colores tiene de 3 a 6 bandas, no 2\n",
        "en": "vantorel-code: a colour code has 3 to 6 bands, not 2\n",
    }
    choices = [
        ({"LANG": "de_DE.UTF-8", "LANGUAGE": "fr"}, "fr"),
        ({"LANG": "de_DE.UTF-8", "LANGUAGE": "sv:es"}, "es"),
        ({"LANG": "fr_FR.UTF-8", "LC_MESSAGES": "es_ES.UTF-8"}, "es"),
        ({"LANG": "es_ES.UTF-8", "LC_ALL": "de_DE.UTF-8"}, "de"),
        ({"LANG": "C", "LANGUAGE": "de"}, "en"),
        ({"LANG": "C.UTF-8", "LANGUAGE": "de"}, "de"),
    ]
    for names, language in choices:
        got = run(program, ["decode", "red", "red"], environment(folder, **names))
        check.expect(got == (2, "", refusal[language]), f"{names}: {got!r}")


def check_numbers(program, folder, check):
    # A decimal comma in the locale changes no number the program writes.
    def series(nearest, contains):
        return "".join(f"{name:6}{nearest} 4.7K (-1.05%)\n" for name in ("E3", "E6", "E12", "E24")) \
            + f"E48   {nearest} 4.64K (-2.32%)\nE96   {contains} 4.75K\nE192  {contains} 4.75K\n"
    for names, words in [({"LANG": "C", "LC_NUMERIC": "de_DE.UTF-8"}, ("nearest", "contains")),
                         ({"LC_ALL": "de_DE.UTF-8"}, ("am n\u00e4chsten", "enth\u00e4lt")),
                         ({"LANG": "fr_FR.UTF-8"}, ("au plus pr\u00e8s", "contient"))]:
        env = environment(folder, **names)
        check.expect(run(program, ["series", "4,75k"], env) == (0, series(*words), ""),
                     f"{names} series")
        check.expect(run(program, ["decode", "green", "blue", "gold", "blue"], env)
                     == (0, f"5.6 Ohm   {PLUS_MINUS} 0.25%\n", ""), f"{names} decode")
        check.expect(run(program, ["--json", "encode", "0R22"], env)[1].startswith(
            '{"bands":["red","red","silver","gold"],"ohms":0.22,'), f"{names} json")


def check_every_language(program, po_dir, check):
    """Under every language of po/LINGUAS, a few texts as its catalogue writes
    them: a refusal, the help page's first line, an unknown option's refusal
    and a colour name's suggestion. A new language is covered by adding it to
    LINGUAS."""
    # The program's help page, the text whose msgid starts so (cli/help.cpp).
    page = next(entry.msgid for entry in po_file.read(po_dir / "vantorel.pot")[2]
                if entry.msgid.startswith("Usage: vantorel-code VERB "))
    for language in catalogue_words.languages(po_dir):
        words = catalogue_words.Words(po_dir, language)
        env = environment("", LANGUAGE=language, LANG="C.UTF-8")
        env.pop("LOCPATH")
        refusal = words.tr("a colour code has 3 to 6 bands, not {1}", "2")
        got = run(program, ["decode", "red", "red"], env)
        check.expect(got == (2, "", f"vantorel-code: {refusal}\n"), f"{language} refusal: {got!r}")
        status, out, err = run(program, ["--help"], env)
        first = words.tr(page).split("\n")[0]
        check.expect(status == 0 and err == "" and out.split("\n")[0] == first,
                     f"{language} --help: {out[:80]!r}, not {first!r}")
        unknown = words.tr("unknown option '{1}' (see {2})", "--frobnicate",
                           "vantorel-code --help")
        got = run(program, ["--frobnicate"], env)
        check.expect(got == (2, "", f"vantorel-code: {unknown}\n"), f"{language} option: {got!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--source-dir", required=True)
    options = parser.parse_args()
    po_dir = Path(options.source_dir) / "po"
    check = Checker()
    with tempfile.TemporaryDirectory() as folder:
        compile_locales(folder)
        check_cases(options.program, folder, check)
        check_help(options.program, folder, check)
        check_choice(options.program, folder, check)
        check_numbers(options.program, folder, check)
    check_every_language(options.program, po_dir, check)
    return check.done()


if __name__ == "__main__":
    sys.exit(main())
