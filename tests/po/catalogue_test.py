"""The translation catalogues: the template holds every text the sources mark
(scripts/update-po run afresh adds nothing and drops nothing), and every
catalogue is complete (msgfmt --check --statistics names no untranslated or
fuzzy message), has every text of the template, and keeps in each
translation what a program fills in or a test runs: the {1} places, the
page's @VERBS@, and a help page's examples, which are the same in every
language.

    catalogue_test.py --source-dir DIR
"""

import argparse
import re
import subprocess
import sys
import tempfile
from pathlib import Path


def entries(path):
    """msgid -> msgstr of a .po file (the header left out), fuzzy ones marked."""
    result = {}
    text = Path(path).read_text(encoding="utf-8")
    for block in text.split("\n\n"):
        fields, current = {"msgid": "", "msgstr": ""}, None
        fuzzy = False
        for line in block.splitlines():
            if line.startswith("#,") and "fuzzy" in line:
                fuzzy = True
            elif line.startswith("msgid "):
                current = "msgid"
                fields[current] = unquote(line[6:])
            elif line.startswith("msgstr "):
                current = "msgstr"
                fields[current] = unquote(line[7:])
            elif line.startswith('"') and current:
                fields[current] += unquote(line)
        if current and fields["msgid"]:
            result[fields["msgid"]] = (fields["msgstr"], fuzzy)
    return result


def unquote(text):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)),
                  text.strip()[1:-1])


def kept_parts(msgid):
    """What a translation must keep: fill-in places, and a page's example lines."""
    parts = set(re.findall(r"\{[1-9]\}|@VERBS@", msgid))
    if "\n  vantorel-code " in msgid:
        examples = msgid[msgid.index("\n  vantorel-code "):]
        parts |= {line for line in examples.splitlines()
                  if line.startswith(("  vantorel-code ", "      "))}
    return parts


# French puts a no-break space (U+00A0) before : ; ? ! and between a number
# and %, so that no line breaks or starts there (po/glossary/fr.md). A ? alone
# before a word is the band that cannot be read, not a question.
FRENCH_PLAIN_SPACE = re.compile(r"\S [:;!]|\S \?(?! [a-z\u00e0-\u00ff])|\d %")


def french_plain_spaces(source):
    """Where the French catalogues have a plain space that must not break."""
    found = []
    for path in (source / "po" / "fr.po", source / "po" / "man" / "fr.po"):
        for msgid, (msgstr, _) in entries(path).items():
            prose = "\n".join(line for line in msgstr.splitlines()
                              if not line.startswith(("  vantorel-code ", "      ")))
            spot = FRENCH_PLAIN_SPACE.search(prose) if msgstr != msgid else None
            if spot:
                found.append(f"{path.relative_to(source)}: a plain space in {spot.group()!r}, "
                             f"{prose[max(0, spot.start() - 30):spot.end() + 10]!r}")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", required=True)
    source = Path(parser.parse_args().source_dir)
    failures = []
    template = entries(source / "po" / "vantorel.pot")
    with tempfile.TemporaryDirectory() as folder:
        fresh = Path(folder) / "fresh.pot"
        subprocess.run([source / "scripts" / "update-po", "--pot", fresh], check=True)
        marked = entries(fresh)
    for msgid in marked.keys() - template.keys():
        failures.append(f"po/vantorel.pot lacks {msgid[:60]!r}: run scripts/update-po")
    for msgid in template.keys() - marked.keys():
        failures.append(f"po/vantorel.pot has {msgid[:60]!r}, marked nowhere: run scripts/update-po")

    catalogues = sorted((source / "po").glob("*.po"))
    if not catalogues:
        failures.append("no catalogue in po/")
    for po in catalogues:
        result = subprocess.run(["msgfmt", "--check", "--statistics", "-o", "/dev/null", po],
                                capture_output=True, text=True)
        report = result.stderr.strip()
        if result.returncode != 0 or "untranslated" in report or "fuzzy" in report:
            failures.append(f"{po.name}: {report}")
        translated = entries(po)
        for msgid in template.keys() - translated.keys():
            failures.append(f"{po.name} lacks {msgid[:60]!r}: run scripts/update-po")
        for msgid, (msgstr, fuzzy) in translated.items():
            if msgid not in template:
                continue
            missing = [part for part in kept_parts(msgid) if part not in msgstr]
            if msgstr and missing:
                failures.append(f"{po.name}: {msgid[:40]!r} loses {missing[:3]}")
    failures += french_plain_spaces(source)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
