"""The window's start-up lines in German, French and Spanish: the real
program started where it cannot open a window (no display, a display that is
not there, a platform it cannot show on, a scale that is no scale) says why
in the user's language and exits 1; under the C locale it says it in English,
as the other start tests expect. The locales are compiled into a private
folder (gettext only follows the language of a real locale). Every expected
line is worked out by hand from the catalogues.

    start_language_test.py --program PATH
"""

import argparse
import os
import subprocess
import sys
import tempfile

LOCALES = ["de_DE", "fr_FR", "es_ES"]
UNSET = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY",
         "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "VANTOREL_START_MESSAGES")

# (LANG, environment, standard error)
CASES = [
    ("de_DE", {},
     "vantorel: keine grafische Anzeige zu \u00f6ffnen: weder DISPLAY noch WAYLAND_DISPLAY ist "
     "gesetzt; eine grafische Anzeige wird gebraucht\n"),
    # A failed start says its one line alone; with nothing held the scale's
    # line comes at once, before it.
    ("fr_FR", {"QT_SCALE_FACTOR": "x", "VANTOREL_START_MESSAGES": "1"},
     "vantorel: QT_SCALE_FACTOR \"x\" n'est pas une \u00e9chelle de 0.5 \u00e0 16\u00a0; la fen\u00eatre "
     "est dessin\u00e9e \u00e0 1\n"
     "vantorel: impossible d'ouvrir un affichage graphique\u00a0: ni DISPLAY ni WAYLAND_DISPLAY n'est "
     "d\u00e9fini\u00a0; un affichage graphique est n\u00e9cessaire\n"),
    ("es_ES", {"DISPLAY": ":93"},
     "vantorel: no se puede abrir la pantalla gr\u00e1fica \":93\"; hace falta una pantalla "
     "gr\u00e1fica\n"),
    ("de_DE", {"QT_QPA_PLATFORM": "vkkhrdisplay"},
     "vantorel: die Anzeigeplattform \"vkkhrdisplay\" zeigt nur Vulkan-Fl\u00e4chen, und das "
     "Fenster ist keine Vulkan-Fl\u00e4che\n"),
    ("C", {"DISPLAY": ":93"},
     "vantorel: cannot open the graphical display \":93\"; a graphical display is needed\n"),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    program = parser.parse_args().program
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for name in LOCALES:
            subprocess.run(["localedef", "-i", name, "-f", "UTF-8", f"{folder}/{name}.UTF-8"],
                           check=True, capture_output=True)
        base = {k: v for k, v in os.environ.items() if k not in UNSET}
        base["LOCPATH"] = folder
        for lang, names, said in CASES:
            env = dict(base, LANG=lang if lang == "C" else f"{lang}.UTF-8", **names)
            done = subprocess.run([program], env=env, capture_output=True, timeout=60)
            got = (done.returncode, done.stdout.decode(), done.stderr.decode("utf-8", "replace"))
            if got != (1, "", said):
                failures.append(f"{lang} {names}: {got!r}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
