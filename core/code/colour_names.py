"""Writes the colour names the command line reads as a C++ table: the English
names of the rows (the Marked texts of kNames in colour_names.cpp), their
translations in every catalogue of LINGUAS, and the synonyms no catalogue
holds (colour_synonyms.txt), each folded as a user may type it (case,
accents, full-width forms, katakana as hiragana), with the language it is
of; and the folding table the program applies to what was typed, for every
character whose folding is made of the characters those names use.

    colour_names.py NAMES.cpp SYNONYMS.txt PO_DIR OUTPUT.cpp

(the catalogues PO_DIR/<lang>.po of the languages in PO_DIR/LINGUAS)

Fails, naming both, when one folded name would stand for two rows.
"""

import os
import re
import sys
import unicodedata

import polib

# Letters with no decomposition that a user types as their plain letter.
PLAIN = {"\u0131": "i", "\u0142": "l", "\u0141": "l", "\u0111": "d", "\u0110": "d",
         "\u00f8": "o", "\u00d8": "o"}
# Letters kept whole: the Cyrillic short i is a letter of its own, not an i
# with an accent.
WHOLE = {"\u0439": "\u0439", "\u0419": "\u0439"}
KATAKANA = range(0x30A1, 0x30F7)


def fold_char(c):
    """One character as the program folds it, without a locale."""
    if c in WHOLE:
        return WHOLE[c]
    if c in PLAIN:
        return PLAIN[c]
    # Decomposed: Latin, Greek and Cyrillic accents go; kana keep their
    # voicing marks apart, so the half-width "ﾋﾟ" is the "ぴ" of a name.
    d = unicodedata.normalize("NFKD", c)
    d = "".join(x for x in d if not 0x300 <= ord(x) <= 0x36F).casefold()
    d = unicodedata.normalize("NFKD", "".join(PLAIN.get(x, x) for x in d))
    return "".join(chr(ord(x) - 0x60) if ord(x) in KATAKANA else x for x in d)


def folded(word):
    return "".join(fold_char(c) for c in word)


def row_names(source):
    """The English names in row order, as kNames marks them."""
    text = open(source, encoding="utf-8").read()
    block = re.search(r"kNames\{(.*?)\};", text, re.S)
    names = re.findall(r'Marked\("([^"]*)"\)', block.group(1)) if block else []
    if len(names) != 13:
        sys.exit(f"colour_names.py: found {len(names)} names in kNames of {source}, not 13")
    return names


def catalogue_names(po_file, english):
    """(row, written) of each translated colour entry of a catalogue."""
    entries = [e for e in polib.pofile(po_file) if e.translated() and not e.obsolete]
    for row, name in enumerate(english):
        mine = [e for e in entries if e.msgid == name]
        ours = [e for e in mine if any(f.endswith("colour_names.cpp") for f, _ in e.occurrences)]
        for entry in (ours or mine)[:1]:
            yield row, entry.msgstr


def synonyms(path, english):
    """(language, row, written) of each line "language english-name synonym"."""
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        fields = line.split("#")[0].split()
        if not fields:
            continue
        if len(fields) != 3 or fields[1] not in english:
            sys.exit(f"{path}:{number}: not 'language colour synonym'")
        yield fields[0], english.index(fields[1]), fields[2]


def known_names(english, languages, po_dir, synonym_file):
    """(folded, written, row, language) in the order suggestions consider them:
    per language its catalogue's names in row order, then its synonyms."""
    found = [("en", row, name) for row, name in enumerate(english)]
    for language in languages:
        po_file = os.path.join(po_dir, language + ".po")
        found += [(language, row, written) for row, written in catalogue_names(po_file, english)]
    found += list(synonyms(synonym_file, english))
    order = {language: i for i, language in enumerate(["en"] + languages)}
    found.sort(key=lambda f: order.get(f[0], len(order)))  # stable: rows, then file order
    rows, seen, names = {}, set(), []
    for language, row, written in found:
        key = folded(written)
        if rows.setdefault(key, (row, language, written))[0] != row:
            other = rows[key]
            sys.exit(f"colour_names.py: '{written}' ({language}, {english[row]}) folds as "
                     f"'{other[2]}' ({other[1]}, {english[other[0]]}) does")
        if (key, language) not in seen:
            seen.add((key, language))
            names.append((key, written, row, language))
    return names


def foldings(alphabet):
    """(code point, folded) for each character of the Basic Multilingual
    Plane beyond ASCII whose folding differs and uses only the alphabet."""
    for point in range(0x80, 0x10000):
        if 0xD800 <= point <= 0xDFFF:
            continue
        f = fold_char(chr(point))
        if f != chr(point) and all(c in alphabet for c in f):
            yield point, f


def u32(text):
    return 'U"' + "".join(c if " " <= c <= "~" and c not in '"\\' else f"\\U{ord(c):08X}"
                          for c in text) + '"'


def utf8(text):
    return '"' + "".join(chr(b) if 0x20 <= b < 0x7F and chr(b) not in '"\\' else f"\\{b:03o}"
                         for b in text.encode("utf-8")) + '"'


def main():
    names_cpp, synonym_file, po_dir, output = sys.argv[1:5]
    linguas = os.path.join(po_dir, "LINGUAS")
    english = row_names(names_cpp)
    languages = [w for w in open(linguas, encoding="utf-8").read().split()
                 if re.fullmatch(r"[a-zA-Z_@]+", w)]
    names = known_names(english, languages, po_dir, synonym_file)
    alphabet = {c for name in names for c in name[0]}
    folds = list(foldings(alphabet))
    lines = ["// Written by core/code/colour_names.py from the catalogues; do not edit.",
             '#include "core/code/known_colour_names.h"', "", "#include <array>", "",
             "namespace vantorel {", "namespace {",
             f"constexpr std::array<TKnownColourName, {len(names)}> kKnown{{{{"]
    lines += [f"    {{{u32(k)}, {utf8(w)}, {row}, {utf8(lang)}}}," for k, w, row, lang in names]
    lines += ["}};", f"constexpr std::array<TNameFolding, {len(folds)}> kFoldings{{{{"]
    lines += [f"    {{0x{p:04X}, {u32(f)}}}," for p, f in folds]
    lines += ["}};", "}  // namespace", "",
              "std::span<const TKnownColourName> KnownColourNames() { return kKnown; }",
              "std::span<const TNameFolding> NameFoldings() { return kFoldings; }", "",
              "}  // namespace vantorel", ""]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
