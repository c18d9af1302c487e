"""A catalogue's words as the language tests expect them: the translation of
a text (in its context), read from po/<lang>.po rather than from the
program, with {1}, {2} filled as the program fills them."""

from pathlib import Path

import po_file


class Words:
    def __init__(self, po_dir, language):
        self.language = language
        self.path = Path(po_dir) / f"{language}.po"
        self._forms = {entry.key: entry.forms for entry in po_file.read(self.path)[2]}

    def tr(self, msgid, *words, context=None):
        forms = self._forms.get((context, msgid))
        if not forms or not forms[0]:
            raise KeyError(f"{self.path.name} has no translation of {msgid[:60]!r}")
        return fill(forms[0], *words)


def fill(pattern, *words):
    for i, word in enumerate(words, 1):
        pattern = pattern.replace("{%d}" % i, word)
    return pattern


def languages(po_dir):
    """The languages of po/LINGUAS."""
    return (Path(po_dir) / "LINGUAS").read_text(encoding="utf-8").split()
