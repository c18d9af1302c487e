"""Writes the characters every echo escapes as a C++ table: Unicode's control
and format characters and its line and paragraph separators (the general
categories Cc, Cf, Zl and Zp), read from UnicodeData.txt, as sorted ranges
of code points for core/messages/escaped_characters.h.

    escaped_characters.py UnicodeData.txt OUTPUT.cpp
"""

import sys

CATEGORIES = {"Cc", "Cf", "Zl", "Zp"}


def code_points(data):
    """The code points of CATEGORIES, in order; a <..., First> line and its
    <..., Last> line stand for every code point between them."""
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
        if category in CATEGORIES:
            yield from range(start, point + 1)


def ranges(points):
    merged = []
    for point in points:
        if merged and merged[-1][1] + 1 == point:
            merged[-1][1] = point
        else:
            merged.append([point, point])
    return merged


def main():
    data_path, output_path = sys.argv[1:3]
    with open(data_path, encoding="utf-8") as data:
        table = ranges(code_points(data.read()))
    if not table:
        sys.exit(f"escaped_characters.py: no Cc, Cf, Zl or Zp character in {data_path}")
    rows = "".join(f"    {{0x{first:04X}, 0x{last:04X}}},\n" for first, last in table)
    with open(output_path, "w", encoding="utf-8") as output:
        output.write(
            f"// Made by core/messages/escaped_characters.py from {data_path}.\n"
            '#include "core/messages/escaped_characters.h"\n\n'
            "namespace vantorel {\n\n"
            "std::span<const TCodeRange> EscapedCharacters() {\n"
            "  static constexpr TCodeRange kRanges[] = {\n"
            f"{rows}"
            "  };\n"
            "  return kRanges;\n"
            "}\n\n"
            "}  // namespace vantorel\n")


if __name__ == "__main__":
    main()
