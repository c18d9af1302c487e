"""The translated man pages: every man-page catalogue (po/man/<lang>.po) is
complete (msgfmt --check --statistics names no untranslated or fuzzy
message) and has every paragraph of the template, the template is true to
the English pages (po4a run afresh gives the same paragraphs), and each page
the build wrote (share/man/<lang>/man1/<page>.gz) renders without warnings,
is in its language and keeps the English page's examples and quoted lines
(its no-fill blocks) exactly.

    man_pages_test.py --source-dir DIR --build-dir DIR
"""

import argparse
import gzip
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from po_file import by_msgid as entries

PAGES = {"vantorel.1": "app/vantorel.1", "vantorel-code.1": "cli/vantorel-code.1"}
# The SEE ALSO heading in each language, as its translator wrote it.
SEE_ALSO = {"de": "SIEHE AUCH", "fr": "VOIR AUSSI", "es": "VÉASE TAMBIÉN", "it": "VEDERE ANCHE",
            "pt_BR": "VEJA TAMBÉM", "ru": "СМ. ТАКЖЕ", "uk": "ДИВ. ТАКОЖ", "ja": "関連項目",
            "zh_CN": "参见", "pl": "ZOBACZ TAKŻE", "cs": "VIZ TAKÉ", "nl": "ZIE OOK",
            "tr": "AYRICA BAKINIZ"}


def render(path):
    """The page as man shows it at 80 columns, and what man and groff said."""
    env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80",
               MAN_KEEP_FORMATTING="")
    done = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", path],
                          capture_output=True, env=env)
    text = re.sub(".\b", "", done.stdout.decode("utf-8", "replace"))
    return text, done.returncode, done.stderr.decode("utf-8", "replace").strip()


def no_fill_blocks(source):
    """The lines between .nf and .fi, with \\- read as the - it prints."""
    blocks, current = [], None
    for line in source.splitlines():
        if line.startswith(".nf"):
            current = []
        elif line.startswith(".fi") and current is not None:
            blocks.append("\n".join(current).replace("\\-", "-"))
            current = None
        elif current is not None:
            current.append(line)
    return blocks


def check_template(source, failures):
    template = entries(source / "po/man/vantorel-man.pot")
    with tempfile.TemporaryDirectory() as folder:
        fresh = Path(folder) / "fresh.pot"
        command = ["po4a-updatepo", "-f", "man", "-M", "UTF-8", "-p", fresh]
        for page in PAGES.values():
            command += ["-m", source / page]
        subprocess.run(command, check=True, capture_output=True)
        paragraphs = entries(fresh)
    for msgid in paragraphs.keys() - template.keys():
        failures.append(f"po/man/vantorel-man.pot lacks {msgid[:60]!r}: run scripts/update-po")
    for msgid in template.keys() - paragraphs.keys():
        failures.append(f"po/man/vantorel-man.pot has {msgid[:60]!r}, in no page: "
                        "run scripts/update-po")
    return template


def check_catalogue(po, template, failures):
    result = subprocess.run(["msgfmt", "--check", "--statistics", "-o", "/dev/null", po],
                            capture_output=True, text=True)
    report = result.stderr.strip()
    if result.returncode != 0 or "untranslated" in report or "fuzzy" in report:
        failures.append(f"{po}: {report}")
    for msgid in template.keys() - entries(po).keys():
        failures.append(f"{po} lacks {msgid[:60]!r}: run scripts/update-po")


def check_page(lang, page, english, path, failures):
    if not path.is_file():
        failures.append(f"the build wrote no {path}")
        return
    text, status, said = render(path)
    if status != 0 or said:
        failures.append(f"man -l {path}: {said or status}")
    if SEE_ALSO[lang] not in text.splitlines():
        failures.append(f"{path} has no heading {SEE_ALSO[lang]!r}: not in its language?")
    if "\nSEE ALSO\n" in text or ("\nDESCRIPTION\n" in text and lang != "fr"):
        failures.append(f"{path} has English headings")
    translated = gzip.decompress(path.read_bytes()).decode("utf-8")
    wanted = no_fill_blocks(english)
    if not wanted or no_fill_blocks(translated) != wanted:
        failures.append(f"{path}: the examples or quoted lines differ from the English {page}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--build-dir", required=True)
    args = parser.parse_args()
    source, build = Path(args.source_dir), Path(args.build_dir)
    failures = []
    template = check_template(source, failures)
    languages = re.findall(r"^[a-zA-Z_@]+$", (source / "po/LINGUAS").read_text(), re.M)
    if sorted(languages) != sorted(SEE_ALSO):
        failures.append(f"po/LINGUAS names {languages}; this test knows {sorted(SEE_ALSO)}")
    for lang in languages:
        po = source / "po/man" / f"{lang}.po"
        if not po.is_file():
            failures.append(f"no man-page catalogue {po}")
            continue
        check_catalogue(po, template, failures)
        for page, english in PAGES.items():
            check_page(lang, page, (source / english).read_text(encoding="utf-8"),
                       build / "share/man" / lang / "man1" / f"{page}.gz", failures)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
