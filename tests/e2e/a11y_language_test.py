#!/usr/bin/python3
"""The window as a screen reader sees it in German, French and Spanish,
through AT-SPI with pyatspi: the bands' names, the colours, the band-count
buttons and the how-to sentence in the user's language; the result line, a
fixed text of the window, the same in every language.

Run under an X server and a private session bus, as ctest does:

    xvfb-run -a dbus-run-session -- /usr/bin/python3 a11y_language_test.py \
        --program build/dev/app/vantorel --po-dir po

The locales are compiled into a private folder (gettext only follows the
language under a real locale). Exits 1 at the first wrong fact.
"""

import argparse
import os
import subprocess
import sys
import tempfile

from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "po"))
import catalogue_words  # noqa: E402
from a11y_test import (PM, Failure, by_name, children, display_and_bus_missing, expect, find_frame,
                       label_text, say, stop, wait_for)

# What each language says, worked out from its catalogue: the window starts
# as a 5-band brown, blue, red, orange, brown resistor.
# The tolerances of band 5's swatches in their order, written with a
# decimal comma, as German, French and Spanish say them.
TOLERANCES = ["1", "2", "0,5", "0,25", "0,1", "0,05", "5", "10"]


def tolerance_items(pattern, colours):
    """Each swatch's name: its colour, a comma, its tolerance in words."""
    return [pattern.format(c + ",", t) for c, t in zip(colours, TOLERANCES)]


LANGUAGES = {
    "de_DE": {
        "resistor": "braun, blau, rot, orange, braun",
        "lists": ["Ring 1, erste Ziffer", "Ring 2, zweite Ziffer", "Ring 3, dritte Ziffer",
                  "Ring 4, Multiplikator", "Ring 5, Toleranz"],
        "buttons": ["4 Ringe", "5 Ringe"],
        "group": "Ringanzahl",
        "result": "Ergebnis",
        "first items": ["braun, 1", "rot, 2", "orange, 3", "gelb, 4", "gr\u00fcn, 5", "blau, 6",
                        "violett (Legende: Lila), 7", "grau, 8", "wei\u00df, 9"],
        "tolerance items": tolerance_items(
            "{} plus minus {} Prozent", ["braun", "rot", "gr\u00fcn", "blau",
                                         "violett (Legende: Lila)", "grau", "gold", "silber"]),
        "spoken": "162 Kiloohm, plus minus 1 Prozent",
        "how-to": "Mit Tab zu den Farbringen, mit den Pfeiltasten nach oben und unten eine Farbe "
                  "w\u00e4hlen, mit der Eingabetaste \u00fcbernehmen; oder einen Wert wie 4k7 tippen "
                  "und die Eingabetaste dr\u00fccken.",
        "pick": "rot, 2",
        "picked": "rot, blau, rot, orange, braun",
    },
    "fr_FR": {
        "resistor": "marron, bleu, rouge, orange, marron",
        "lists": ["anneau 1, premier chiffre", "anneau 2, deuxi\u00e8me chiffre",
                  "anneau 3, troisi\u00e8me chiffre", "anneau 4, multiplicateur",
                  "anneau 5, tol\u00e9rance"],
        "buttons": ["4 anneaux", "5 anneaux"],
        "group": "nombre d'anneaux",
        "result": "r\u00e9sultat",
        "first items": ["marron, 1", "rouge, 2", "orange, 3", "jaune, 4", "vert, 5", "bleu, 6",
                        "violet (l\u00e9gende\u00a0: Pourpre), 7", "gris, 8", "blanc, 9"],
        "tolerance items": tolerance_items(
            "{} plus ou moins {} pour cent", ["marron", "rouge", "vert", "bleu",
                                              "violet (l\u00e9gende\u00a0: Pourpre)", "gris", "or",
                                              "argent"]),
        "spoken": "162 kiloohms, plus ou moins 1 pour cent",
        "how-to": "Tab pour aller aux anneaux de couleur, fl\u00e8ches Haut et Bas pour choisir une "
                  "couleur, Entr\u00e9e pour la prendre\u00a0; ou tapez une valeur comme 4k7 puis "
                  "Entr\u00e9e.",
        "pick": "rouge, 2",
        "picked": "rouge, bleu, rouge, orange, marron",
    },
    "es_ES": {
        "resistor": "marr\u00f3n, azul, rojo, naranja, marr\u00f3n",
        "lists": ["banda 1, primera cifra", "banda 2, segunda cifra",
                  "banda 3, tercera cifra", "banda 4, multiplicador", "banda 5, tolerancia"],
        "buttons": ["4 bandas", "5 bandas"],
        "group": "n\u00famero de bandas",
        "result": "resultado",
        "first items": ["marr\u00f3n, 1", "rojo, 2", "naranja, 3", "amarillo, 4", "verde, 5",
                        "azul, 6", "violeta (leyenda: P\u00farpura), 7", "gris, 8", "blanco, 9"],
        "tolerance items": tolerance_items(
            "{} m\u00e1s o menos {} por ciento", ["marr\u00f3n", "rojo", "verde", "azul",
                                                  "violeta (leyenda: P\u00farpura)", "gris",
                                                  "dorado", "plateado"]),
        "spoken": "162 kiloohmios, m\u00e1s o menos 1 por ciento",
        "how-to": "Tab para ir a las bandas de color, flechas Arriba y Abajo para elegir un color, "
                  "Intro para tomarlo; o escriba un valor como 4k7 y pulse Intro.",
        "pick": "rojo, 2",
        "picked": "rojo, azul, rojo, naranja, marr\u00f3n",
    },
}


def check(words):
    frame = wait_for("the program's frame on the accessibility bus", find_frame)
    names = [(c.getRoleName(), c.name) for c in children(frame)]
    expect("the frame's children", names,
           [("image", words["resistor"])] + [("list", n) for n in words["lists"]] +
           [("panel", words["group"])] +
           [("status bar", words["result"]), ("label", "")])
    # The status bar's name is the language's; its text is the line, as in English.
    expect("the status bar's text", label_text(by_name(frame, words["result"])),
           f"162K Ohm   {PM} 1%")
    # The window says how to use it, then the result it shows, in words.
    expect("the how-to sentence", frame.description, f"{words['how-to']} {words['spoken']}")
    group = by_name(frame, words["group"])
    expect("the band-count group", [(c.getRoleName(), c.name) for c in children(group)],
           [("radio button", n) for n in words["buttons"]])
    first = by_name(frame, words["lists"][0])
    expect("band 1's items", [c.name for c in children(first)], words["first items"])
    tolerance = by_name(frame, words["lists"][4])
    expect("band 5's items", [c.name for c in children(tolerance)], words["tolerance items"])
    # A pick through the item's action: the resistor's colours in the
    # language, the result line as in English.
    by_name(first, words["pick"]).queryAction().doAction(0)
    resistor = children(frame)[0]
    wait_for(f"the resistor named {words['picked']!r}", lambda: resistor.name == words["picked"])
    status = by_name(frame, words["result"])
    wait_for("the result after the pick", lambda: label_text(status) == f"262K Ohm   {PM} 1%")


def check_catalogue(words):
    """A few names against the language's catalogue (po/<lang>.po): the
    swatch columns, the band-count group and its buttons, band 1's first
    swatch, and the result box, named in the language, whose line reads the
    same in every language."""
    frame = wait_for("the program's frame on the accessibility bus", find_frame)
    try:
        result = words.tr("result")
    except KeyError:  # a catalogue that lacks it yet: gettext gives the English
        result = "result"
    kinds = ["first digit", "second digit", "third digit", "multiplier", "tolerance"]
    lists = [words.tr("band {1}, {2}", str(band),
                      words.tr(kind, context="what a band stands for"))
             for band, kind in enumerate(kinds, 1)]
    names = [(c.getRoleName(), c.name) for c in children(frame)][1:]
    expect("the frame's children", names,
           [("list", n) for n in lists] + [("panel", words.tr("band count"))] +
           [("status bar", result), ("label", "")])
    expect("the status bar's text", label_text(by_name(frame, result)), f"162K Ohm   {PM} 1%")
    group = by_name(frame, words.tr("band count"))
    expect("the band-count buttons", [c.name for c in children(group)],
           [words.tr("4 bands"), words.tr("5 bands")])
    first = children(by_name(frame, lists[0]))[0]
    expect("band 1's first swatch", first.name, f"{words.tr('brown')}, 1")


def run_in(program, env_words, name, checked):
    env = {k: v for k, v in os.environ.items()
           if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "XDG_RUNTIME_DIR": tempfile.mkdtemp(prefix="vantorel-a11y-")})
    env.update(env_words)
    say(f"{name}:")
    process = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)
    try:
        checked()
    finally:
        stop(process)
    # The next program's frame must not be mistaken for this one's.
    wait_for("the frame gone", lambda: find_frame() is None)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--xdotool", default="xdotool")
    parser.add_argument("--po-dir", required=True)
    args = parser.parse_args()
    missing = display_and_bus_missing()
    if missing:
        print(f"FAIL: {missing}", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory() as locales:
        try:
            for name in LANGUAGES:
                subprocess.run(["localedef", "-i", name, "-f", "UTF-8",
                                f"{locales}/{name}.UTF-8"], check=True, capture_output=True)
                run_in(args.program, {"LOCPATH": locales, "LANG": f"{name}.UTF-8"}, name,
                       lambda: check(LANGUAGES[name]))
            # Every language of po/LINGUAS, chosen as LANGUAGE under C.UTF-8.
            for language in catalogue_words.languages(args.po_dir):
                words = catalogue_words.Words(args.po_dir, language)
                run_in(args.program, {"LANGUAGE": language, "LANG": "C.UTF-8"}, language,
                       lambda: check_catalogue(words))
        except (Failure, KeyError) as failure:
            print(f"FAIL a11y languages: {failure}", file=sys.stderr, flush=True)
            return 1
    print("PASS a11y languages", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
