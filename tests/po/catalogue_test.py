"""The translation catalogues: the template holds every text the sources mark
(scripts/update-po run afresh adds nothing and drops nothing) under a filled
header; every catalogue is complete (msgfmt --check --statistics names no
untranslated or fuzzy message), has every text of the template, has its
language's Plural-Forms and every form of each counted message, and keeps in
each translation (each plural form too) what a program fills in or a test
runs: the {1} places, the page's @VERBS@, and a help page's examples, which
are the same in every language. The template's texts are translatable: a
sentence that counts is marked with TrN, every text with a place carries a
translator's comment, and none is a fragment to be glued to another.

    catalogue_test.py --source-dir DIR
"""

import argparse
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import po_file  # noqa: E402
from plural_rules import PLURAL_FORMS, same_rule  # noqa: E402
from translatable import message_faults, own_case_faults  # noqa: E402


def kept_parts(msgid):
    """What a translation must keep: fill-in places, and a page's example lines."""
    parts = set(re.findall(r"\{[1-9]\}|@VERBS@", msgid))
    if "\n  vantorel-code " in msgid:
        examples = msgid[msgid.index("\n  vantorel-code "):]
        parts |= {line for line in examples.splitlines()
                  if line.startswith(("  vantorel-code ", "      "))}
    return parts


def project_version(source):
    text = (source / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"^project\(Vantorel VERSION ([0-9.]+)", text, re.M).group(1)


def template_faults(source, header, title, template):
    """The template against the sources and its header against the project."""
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        fresh = Path(folder) / "fresh.pot"
        subprocess.run([source / "scripts" / "update-po", "--pot", fresh], check=True)
        _, _, marked = po_file.read(fresh)
    marked_keys = {entry.key for entry in marked}
    template_keys = {entry.key for entry in template}
    for key in marked_keys - template_keys:
        failures.append(f"po/vantorel.pot lacks {key[1][:60]!r}: run scripts/update-po")
    for key in template_keys - marked_keys:
        failures.append(f"po/vantorel.pot has {key[1][:60]!r}, marked nowhere: run scripts/update-po")
    version = f"vantorel {project_version(source)}"
    if header.get("Project-Id-Version") != version:
        failures.append(f"po/vantorel.pot: Project-Id-Version is not {version!r}")
    if "@" not in header.get("Report-Msgid-Bugs-To", ""):
        failures.append("po/vantorel.pot: no Report-Msgid-Bugs-To address")
    for default in ("SOME DESCRIPTIVE TITLE", "THE PACKAGE'S COPYRIGHT HOLDER", "PACKAGE package"):
        if any(default in line for line in title):
            failures.append(f"po/vantorel.pot: the header's comment still says {default!r}")
    failures += [f"po/vantorel.pot: {fault}" for fault in message_faults(template)]
    return failures


def catalogue_faults(po, template, version):
    """One catalogue: complete, its plural forms its language's, places kept."""
    failures = []
    result = subprocess.run(["msgfmt", "--check", "--statistics", "-o", "/dev/null", po],
                            capture_output=True, text=True)
    report = result.stderr.strip()
    if result.returncode != 0 or "untranslated" in report or "fuzzy" in report:
        failures.append(f"{po.name}: {report}")
    header, _, translated = po_file.read(po)
    if header.get("Project-Id-Version") != version:
        failures.append(f"{po.name}: Project-Id-Version is not {version!r}: run scripts/update-po")
    language = po.stem
    rule = PLURAL_FORMS.get(language)
    nplurals = None
    if rule is None:
        failures.append(f"{po.name}: no row for {language!r} in tests/po/plural_rules.py")
    elif not same_rule(header.get("Plural-Forms", ""), rule):
        failures.append(f"{po.name}: Plural-Forms {header.get('Plural-Forms')!r}, "
                        f"where {language} has {rule!r}")
    else:
        nplurals = rule[0]
    by_key = {entry.key: entry for entry in translated}
    for entry in template:
        if entry.key not in by_key:
            failures.append(f"{po.name} lacks {entry.msgid[:60]!r}: run scripts/update-po")
    for entry in translated:
        if entry.plural is not None and nplurals is not None:
            if len(entry.forms) != nplurals or not all(entry.forms):
                failures.append(f"{po.name}: {entry.msgid[:40]!r} has {len(entry.forms)} "
                                f"forms, {sum(map(bool, entry.forms))} filled; {nplurals} needed")
        wanted = kept_parts(entry.msgid) | kept_parts(entry.plural or "")
        for form in entry.forms:
            missing = [part for part in wanted if part not in form]
            if form and missing:
                failures.append(f"{po.name}: {entry.msgid[:40]!r} loses {missing[:3]}")
    return failures


# French puts a no-break space (U+00A0) before : ; ? ! and between a number
# and %, so that no line breaks or starts there (po/glossary/fr.md). A ? alone
# before a word is the band that cannot be read, not a question.
FRENCH_PLAIN_SPACE = re.compile(r"\S [:;!]|\S \?(?! [a-z\u00e0-\u00ff])|\d %")


def french_plain_spaces(source):
    """Where the French catalogues have a plain space that must not break."""
    found = []
    for path in (source / "po" / "fr.po", source / "po" / "man" / "fr.po"):
        for entry in po_file.read(path)[2]:
            for msgstr in entry.forms:
                prose = "\n".join(line for line in msgstr.splitlines()
                                  if not line.startswith(("  vantorel-code ", "      ")))
                spot = FRENCH_PLAIN_SPACE.search(prose) if msgstr != entry.msgid else None
                if spot:
                    found.append(f"{path.relative_to(source)}: a plain space in {spot.group()!r}, "
                                 f"{prose[max(0, spot.start() - 30):spot.end() + 10]!r}")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", required=True)
    source = Path(parser.parse_args().source_dir)
    header, title, template = po_file.read(source / "po" / "vantorel.pot")
    failures = own_case_faults(po_file.Entry)
    failures += template_faults(source, header, title, template)
    languages = (source / "po" / "LINGUAS").read_text(encoding="utf-8").split()
    catalogues = sorted((source / "po").glob("*.po"))
    if not catalogues:
        failures.append("no catalogue in po/")
    for language in set(languages) - {po.stem for po in catalogues}:
        failures.append(f"po/LINGUAS lists {language}, which has no po/{language}.po")
    for po in catalogues:
        failures += catalogue_faults(po, template, f"vantorel {project_version(source)}")
    failures += french_plain_spaces(source)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
