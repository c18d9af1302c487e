#!/usr/bin/python3
"""The Bands, SMD and E-series pages through the real thing: `vantorel
--workbench=PAGE` shows the workbench's window on the page on an X server, real keys (xdotool) fill its fields,
the result tables are read back through AT-SPI (pyatspi) and compared with
what `vantorel-code ... --json` answers for the same input. Ctrl+C is read
back from the clipboard (xclip); the Bands page is shot at 1x and 2x and its
swatches checked for blurred edges; a German session's names are checked.

Run under an X server and a private session bus, as ctest does:

    xvfb-run -a -s "-screen 0 1920x1600x24 -noreset" dbus-run-session -- \\
        /usr/bin/python3 pages_e2e_test.py --vantorel build/dev/app/vantorel \\
        --code build/dev/cli/vantorel-code --e2e tests/e2e --out /tmp/shots

Exits 1 at the first wrong fact.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from decimal import Decimal

ARGS = None
PROGRAMS = []


def parse():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--vantorel", required=True)
    parser.add_argument("--code", required=True)
    parser.add_argument("--e2e", required=True, help="the folder of the end-to-end helpers")
    parser.add_argument("--out", required=True, help="folder for the screenshots")
    parser.add_argument("--xdotool", default="xdotool")
    return parser.parse_args()


ARGS = parse()
sys.path.insert(0, ARGS.e2e)
import pyatspi  # noqa: E402
from a11y_test import (Failure, children, display_and_bus_missing, expect, pump, say,  # noqa: E402
                       stop_and_show, wait_for)
from e2e_window import Image  # noqa: E402
from workbench_a11y import find, find_named_frame  # noqa: E402

from swatch_pixels import brown_swatch_pixels  # noqa: E402

PM = "\u00b1"


def xdotool(*words):
    subprocess.run([ARGS.xdotool, *words], check=True, timeout=20)


def start(page, value=None, scale=None, language=None):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="pages-run-"),
               XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="pages-config-"))
    if scale:
        env["QT_SCALE_FACTOR"] = str(scale)
    if language:
        env.update(LANGUAGE=language, LC_ALL="C.UTF-8")
    program = subprocess.Popen([ARGS.vantorel, f"--workbench={page}", *([value] if value else [])],
                               env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    PROGRAMS.append(program)
    title = TITLES.get(language, TITLES[None])
    frame = wait_for(f"the {page} page's window on the accessibility bus", lambda: find_named_frame(title))
    window = wait_for(f"the {page} page's X window", lambda: x_window(title))
    xdotool("windowfocus", "--sync", window)
    pump(0.5)
    # The page's own controls: the other pages have fields of the same names.
    return program, need_page(frame, PAGE_NAMES[page].get(language, PAGE_NAMES[page][None]))


# The window's title, and each page's accessible name, in English and German.
TITLES = {None: "Vantorel workbench", "de": "Vantorel-Werkbank"}
PAGE_NAMES = {"bands": {None: "Bands", "de": "Farbringe"}, "smd": {None: "SMD"},
              "series": {None: "E-series"}}


def need_page(frame, name):
    """The page of that name, below the window's tabs (which carry its name too)."""
    def look(node):
        for child in children(node):
            if child is None or child.getRoleName() in ("page tab", "table"):
                continue
            if child.name == name and child.getRoleName() != "label":
                return child
            found = look(child)
            if found is not None:
                return found
        return None
    page = look(frame)
    if page is None:
        raise Failure(f"no page named {name!r} in the workbench")
    return page


def stop(program):
    PROGRAMS.remove(program)
    stop_and_show(program)


def x_window(title):
    found = subprocess.run([ARGS.xdotool, "search", "--name", f"^{title}$"], capture_output=True,
                           text=True, timeout=10)
    return found.stdout.split()[0] if found.returncode == 0 and found.stdout.split() else None


def need(node, role, name):
    found = find(node, role, name)
    if found is None:
        raise Failure(f"no {role} named {name!r}; there are {named(node, role)!r}")
    return found


def named(node, role):
    """The names of every node of the role below `node`, for a failure's message."""
    found = []
    for child in children(node):
        if child is not None and child.getRoleName() == role:
            found.append(child.name)
        if child is not None and child.getRoleName() != "table":
            found += named(child, role)
    return found


def labels(node):
    return [relation.getTarget(i).name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def rows(table):
    cells = table.queryTable()
    return [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
            for r in range(cells.nRows)]


def enter(mnemonic, text):
    """Goes to a field by its mnemonic and types the text over what it holds."""
    xdotool("key", f"alt+{mnemonic}")
    xdotool("key", "ctrl+a")
    if text:
        xdotool("type", "--delay", "40", text)
    else:
        xdotool("key", "BackSpace")


def expect_rows(what, table, wanted, columns=None):
    def shown():
        got = rows(table)
        if columns is not None:
            got = [[row[c] for c in columns] for row in got]
        return got
    try:
        wait_for(what, lambda: shown() == wanted, timeout=5)
    except Failure:
        raise Failure(f"{what}: the table shows {shown()!r}, the command {wanted!r}")
    say(f"{what}: {len(wanted)} rows as the command's")


def command(*words):
    done = subprocess.run([ARGS.code, words[0], "--json", *words[1:]], capture_output=True, text=True, timeout=10)
    answer = json.loads(done.stdout, parse_float=Decimal, parse_int=Decimal) if done.returncode == 0 else None
    return answer, done.stderr.strip().removeprefix("vantorel-code: ")


def ohms(text):
    """A resistance as the pages write it ("4.7K") as an exact number."""
    scale = {"K": 3, "M": 6, "G": 9}.get(text[-1:], 0)
    return Decimal(text[:-1] if scale else text).scaleb(scale)


ENCODED = ["4k7", "162K", "0R22", "1M", "2G2", "4.7.1"]


def check_encode(frame):
    table = need(frame, "table", "Bands for the value")
    for value in ENCODED:
        enter("v", value)
        wanted = []
        for count in range(3, 7):
            answer, refusal = command("encode", "--bands", str(count), "--", value)
            if answer is None and "cannot read" in refusal:
                wanted = []  # the value itself is refused, under its field
                break
            bands = answer["bands"] if answer else []
            wanted.append([str(count), *bands, *[""] * (6 - len(bands)),
                           answer["text"] if answer else refusal])
        expect_rows(f"encode {value}", table, wanted)
    field = need(frame, "text", "Value")
    expect("the refused value's description", bool(field.description), True)


DECODED = [
    ["black"],  # a zero-ohm link
    ["brown", "black", "red"],
    ["yellow", "violet", "red", "gold"],
    ["brown", "blue", "red", "orange", "brown"],
    ["brown", "blue", "red", "orange", "brown", "red"],
    ["brown", "black", "black", "pink", "yellow"],
]


def choose_bands(colours):
    xdotool("key", "alt+n")
    xdotool("type", str(len(colours)))
    pump(0.3)
    for place, colour in enumerate(colours, start=1):
        xdotool("key", f"alt+{place}")
        xdotool("type", "--delay", "30", colour)


def check_decode(frame):
    table = need(frame, "table", "Readings of the bands")
    for colours in DECODED:
        choose_bands(colours)
        answer, _ = command("decode", *colours)
        expect_rows("decode " + " ".join(colours), table,
                    [["1", answer["candidates"][0]["text"] if "candidates" in answer
                      else answer["text"], " ".join(answer["bands"])]], columns=[0, 1, 2])
    # Unsure: band 1 red or brown (Ctrl+Up to brown, Ctrl+Space adds it), a meter reading.
    choose_bands(["red", "violet", "red", "gold"])
    xdotool("key", "alt+1", "ctrl+Up", "ctrl+space")
    enter("m", "2.6k")
    answer, _ = command("decode", "brown|red", "violet", "red", "gold", "--measured", "2.6k")
    expect_rows("decode 'brown|red' violet red gold --measured 2.6k", table,
                [[str(c["rank"]), c["text"], " ".join(c["bands"])] for c in answer["candidates"]],
                columns=[0, 1, 2])
    enter("m", "")


MARKINGS = ["472", "4r7", "4701", "R470", "01C", "47R", "000", "97C"]
MARKED = ["4k7", "162K", "1k", "1.234K"]


def check_smd(frame):
    readings = need(frame, "table", "Readings of the marking")
    for marking in MARKINGS:
        enter("m", marking)
        answer, _ = command("smd", marking)
        wanted = []
        if answer:
            wanted.append([answer["marking"], answer["kind"], answer["text"]])
            if "other" in answer:
                wanted.append([answer["marking"], answer["other"]["kind"], answer["other"]["text"]])
        expect_rows(f"smd {marking}", readings, wanted, columns=[0, 1, 2])
    markings = need(frame, "table", "Markings of the value")
    for value in MARKED:
        enter("v", value)
        answer, _ = command("encode", "--smd", "--", value)
        wanted = [[kind, m] for kind, found in (answer["markings"].items() if answer else [])
                  for m in found]
        expect_rows(f"encode --smd {value}", markings, wanted)


SERIES_VALUES = ["4k7", "4.75k", "2.7", "162K", "1"]
SERIES = ["E3", "E6", "E12", "E24", "E48", "E96", "E192"]


def check_series(frame):
    table = need(frame, "table", "The value in every series")
    for value in SERIES_VALUES:
        enter("v", value)
        answer, _ = command("series", "--", value)
        wanted = []
        for name in SERIES:
            if name in answer["in"]:
                wanted.append((name, "yes", answer["ohms"], Decimal(0)))
            for member in answer["nearest"].get(name, []):
                wanted.append((name, "no", member["ohms"], member["deviation_percent"]))

        def shown():
            return [(r[0], r[1], ohms(r[2]), Decimal(r[3].rstrip("%"))) for r in rows(table)]
        try:
            wait_for(f"series {value}", lambda: shown() == wanted, timeout=5)
        except Failure:
            raise Failure(f"series {value}: the table shows {shown()!r}, the command {wanted!r}")
        say(f"series {value}: {len(wanted)} rows as the command's")


def check_copy(frame):
    """Ctrl+C on a clicked row of the series table: the row with the headers."""
    table = need(frame, "table", "The value in every series")
    enter("v", "4.75k")
    wait_for("the 4.75k rows", lambda: len(rows(table)) == 7)
    cell = table.queryTable().getAccessibleAt(5, 0)
    box = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")
    pump(0.3)
    xdotool("key", "ctrl+c")
    pump(0.3)
    copied = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                            text=True, timeout=10).stdout
    expect("the copied row", copied, "Series\tHolds the value\tMember\tDeviation\nE96\tyes\t4.75K\t0%\n")


def swatch_pixels(path):
    """The swatch's brown pixels, and those blended with its black outline."""
    return brown_swatch_pixels(Image.from_ppm(open(path, "rb").read()))


def check_screenshots():
    counts = {}
    for scale in (1, 2, 1.5):
        program, frame = start("bands", "162K", scale=scale)
        need(frame, "table", "Bands for the value")
        pump(1.0)
        path = os.path.join(ARGS.out, f"bands-page-{scale}x.png")
        ppm = os.path.join(ARGS.out, f"bands-page-{scale}x.ppm")
        subprocess.run(["import", "-window", "root", "-depth", "8", ppm], check=True, timeout=20)
        subprocess.run(["convert", ppm, path], check=True, timeout=20)
        counts[scale] = swatch_pixels(ppm)
        os.remove(ppm)
        say(f"{path}: {counts[scale][0]} brown swatch pixels, {counts[scale][1]} blurred")
        stop(program)
    for scale, (exact, blended) in counts.items():
        expect(f"blurred swatch pixels at {scale}x", blended, 0)
    ratio = counts[2][0] / counts[1][0]
    if not 3.0 <= ratio <= 5.0:
        raise Failure(f"the brown swatches at 2x hold {ratio:.2f} times the pixels at 1x, not about 4")
    say(f"2x swatches: {ratio:.2f} times the 1x pixels")


def check_german():
    program, frame = start("bands", language="de")
    first = need(frame, "list", "Ring 1, erste Ziffer")
    expect("band 1's items in German", [c.name for c in children(first)],
           ["nicht lesbar", "braun", "rot", "orange", "gelb", "grün", "blau", "violett", "grau",
            "weiß"])
    # Qt names a combo box by its choice; its label names it through the
    # labelled-by relation, as Orca reads it.
    count = need(frame, "combo box", "4")
    # (Its group box, "Farben zum Wert", labels it too.)
    expect("the band count's label", labels(count)[0], "Anzahl der Ringe:")
    need(frame, "text", "Messwert")
    stop(program)


def main():
    missing = display_and_bus_missing()
    if missing:
        print(f"skipped: {missing}")
        return 77
    os.makedirs(ARGS.out, exist_ok=True)
    try:
        for page, checks in (("bands", (check_encode, check_decode)), ("smd", (check_smd,)),
                             ("series", (check_series, check_copy))):
            say(f"the {page} page")
            program, frame = start(page)
            for check in checks:
                check(frame)
            stop(program)
        check_german()
        check_screenshots()
    except Failure as failure:
        print(f"FAIL: {failure}")
        for program in list(PROGRAMS):
            stop(program)
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
