"""The entries of a GNU gettext catalogue (.po) or template (.pot), as the
tests of tests/po read them: context, msgid, plural msgid, every msgstr form,
the translators' comments, where the text is used, and whether it is fuzzy.
Obsolete entries (#~) are left out."""

import re
from dataclasses import dataclass, field
from pathlib import Path


@dataclass
class Entry:
    context: str | None = None
    msgid: str = ""
    plural: str | None = None
    forms: list = field(default_factory=list)  # msgstr, or msgstr[0], [1], ...
    comments: str = ""  # the "#." lines, joined
    places: list = field(default_factory=list)  # "core/code/code_words.cpp:86", ...
    fuzzy: bool = False

    @property
    def key(self):
        return (self.context, self.msgid)

    @property
    def sources(self):
        return [place.rsplit(":", 1)[0] for place in self.places]


def unquote(text):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)),
                  text.strip()[1:-1])


def read(path):
    """(the header's fields as a dict, the header's leading comment lines, the entries)."""
    text = Path(path).read_text(encoding="utf-8")
    header, title, entries = {}, [], []
    for block in text.split("\n\n"):
        entry, current = Entry(), None
        lines = block.splitlines()
        if lines and all(line.startswith("#~") or not line.strip() for line in lines):
            continue
        for line in lines:
            if line.startswith("#."):
                entry.comments += line[2:].strip() + "\n"
            elif line.startswith("#:"):
                entry.places += line[2:].split()
            elif line.startswith("#,"):
                entry.fuzzy = "fuzzy" in line
            elif line.startswith("#"):
                continue
            elif line.startswith("msgctxt "):
                current, entry.context = "msgctxt", unquote(line[8:])
            elif line.startswith("msgid_plural "):
                current, entry.plural = "msgid_plural", unquote(line[13:])
            elif line.startswith("msgid "):
                current, entry.msgid = "msgid", unquote(line[6:])
            elif line.startswith("msgstr"):
                current = "msgstr"
                entry.forms.append(unquote(line.split(" ", 1)[1]))
            elif line.startswith('"') and current:
                more = unquote(line)
                if current == "msgctxt":
                    entry.context += more
                elif current == "msgid":
                    entry.msgid += more
                elif current == "msgid_plural":
                    entry.plural += more
                else:
                    entry.forms[-1] += more
        if current is None:
            continue
        if entry.msgid == "" and entry.context is None:
            title = [line for line in lines if line.startswith("#")]
            for line in entry.forms[0].splitlines():
                name, _, value = line.partition(":")
                header[name.strip()] = value.strip()
        else:
            entries.append(entry)
    return header, title, entries


def by_msgid(path):
    """msgid -> entry, for catalogues without contexts (the man pages')."""
    return {entry.msgid: entry for entry in read(path)[2]}
