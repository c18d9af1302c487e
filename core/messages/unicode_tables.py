"""Writes the tables the messages read from Unicode's own data, as C++, for
core/messages/escaped_characters.h and core/messages/display_width.h:

- the characters every echo escapes: Unicode's control and format
  characters and its line and paragraph separators (the general categories
  Cc, Cf, Zl and Zp of UnicodeData.txt), as sorted ranges of code points;
- the characters a terminal gives other than one column, as wcwidth counts
  them: none for the combining marks (Mn, Me) and the format characters
  (Cf) but the soft hyphen, which shows as a hyphen where a line breaks;
  two for the wide and full-width ones (W and F of EastAsianWidth.txt). A
  wide combining mark (the kana voiced mark U+3099) combines: none.

    unicode_tables.py UnicodeData.txt EastAsianWidth.txt OUTPUT.cpp
"""

import sys

ESCAPED = {"Cc", "Cf", "Zl", "Zp"}
COMBINING = {"Mn", "Me"}
SOFT_HYPHEN = 0xAD


def categories(data):
    """(code point, general category) of every character UnicodeData.txt
    lists, in order; a <..., First> line and its <..., Last> line stand for
    every code point between them."""
    first = None
    for line in data.splitlines():
        fields = line.split(";")
        if len(fields) < 3:
            continue
        point, name, category = int(fields[0], 16), fields[1], fields[2]
        if name.endswith(", First>"):
            first = point
            continue
        start = first if name.endswith(", Last>") else point
        first = None
        for each in range(start, point + 1):
            yield each, category


def code_range(text):
    first, _, last = text.strip().partition("..")
    return range(int(first, 16), int(last or first, 16) + 1)


def wide_points(data):
    """The code points of East_Asian_Width W or F: the defaults of the
    "# @missing:" lines (newer files give the unassigned ideographs W there),
    then the lines that name a width."""
    wide = set()
    for line in data.splitlines():
        if line.startswith("# @missing:"):
            line = line[len("# @missing:"):]
        line = line.split("#", 1)[0]
        if ";" not in line:
            continue
        points, width = line.split(";", 1)
        if width.strip() in ("W", "F"):
            wide.update(code_range(points))
        else:
            wide.difference_update(code_range(points))
    return wide


def ranges(points):
    """Sorted code points merged into [first, last] runs."""
    merged = []
    for point in points:
        if merged and merged[-1][1] + 1 == point:
            merged[-1][1] = point
        else:
            merged.append([point, point])
    return merged


def width_ranges(category_of, wide):
    """[first, last, columns] runs of the characters of 0 or 2 columns."""
    merged = []
    for point in sorted(set(category_of) | wide):
        category = category_of.get(point)
        if category in COMBINING or (category == "Cf" and point != SOFT_HYPHEN):
            columns = 0
        elif point in wide:
            columns = 2
        else:
            continue
        if merged and merged[-1][1] + 1 == point and merged[-1][2] == columns:
            merged[-1][1] = point
        else:
            merged.append([point, point, columns])
    return merged


def main():
    data_path, width_path, output_path = sys.argv[1:4]
    with open(data_path, encoding="utf-8") as data:
        category_of = dict(categories(data.read()))
    with open(width_path, encoding="utf-8") as data:
        wide = wide_points(data.read())
    escaped = ranges(p for p, category in category_of.items() if category in ESCAPED)
    widths = width_ranges(category_of, wide)
    if not escaped:
        sys.exit(f"unicode_tables.py: no Cc, Cf, Zl or Zp character in {data_path}")
    if not any(columns == 2 for _, _, columns in widths):
        sys.exit(f"unicode_tables.py: no wide character (W or F) in {width_path}")
    escaped_rows = "".join(f"    {{0x{first:04X}, 0x{last:04X}}},\n" for first, last in escaped)
    width_rows = "".join(f"    {{0x{first:04X}, 0x{last:04X}, {columns}}},\n"
                         for first, last, columns in widths)
    with open(output_path, "w", encoding="utf-8") as output:
        output.write(
            f"// Made by core/messages/unicode_tables.py from {data_path} and {width_path}.\n"
            '#include "core/messages/display_width.h"\n'
            '#include "core/messages/escaped_characters.h"\n\n'
            "namespace vantorel {\n\n"
            "std::span<const TCodeRange> EscapedCharacters() {\n"
            "  static constexpr TCodeRange kRanges[] = {\n"
            f"{escaped_rows}"
            "  };\n"
            "  return kRanges;\n"
            "}\n\n"
            "std::span<const TWidthRange> WidthRanges() {\n"
            "  static constexpr TWidthRange kRanges[] = {\n"
            f"{width_rows}"
            "  };\n"
            "  return kRanges;\n"
            "}\n\n"
            "}  // namespace vantorel\n")


if __name__ == "__main__":
    main()
