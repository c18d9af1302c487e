"""What makes a template's text translatable, beyond its words: a sentence
that counts something is marked with its plural (TrN), so that each
language's Plural-Forms picks the form; every text with a {1} place tells
the translator what fills it; and no text is a fragment glued to another
(" needs {1} digits", "; it needs", " and "), which no translator can
order. A separator that must stay one (a list's " and ") has a context and
a comment."""

import re

# A place, a few words, and a noun counted by it: "{1} bands", "{2} significant
# digits", "{1} file descriptors". A power of ten ("10^{1} ohms") counts nothing.
COUNTED = re.compile(
    r"(?<!\^)\{[1-9]\}(?:[ -][a-z]+){0,2}?[ -]"
    r"(digits|bands|parts|values|lines|characters|readings|ohms|kilohms|megohms|gigohms"
    r"|colours|words|rows|columns|seconds|bits|descriptors|verbs|markings|resistors|pages"
    r"|items|entries|more)\b")

# The start or end of a text that is glued to another.
FRAGMENT = re.compile(r"^[ \t]|[ \t]$|^[;,:]|^\.(?!\.\.)|^(and|or|but)\b|\b(and|or)$")

# A spoken number with a decimal fraction takes one form whatever its count.
UNCOUNTED_CONTEXTS = {"a number with a decimal fraction"}

def counted_fault(entry):
    if entry.plural is not None or entry.context in UNCOUNTED_CONTEXTS:
        return None
    match = COUNTED.search(entry.msgid)
    return f"{entry.msgid[:60]!r} counts {match.group(1)!r} without a plural: mark it with TrN" \
        if match else None


def comment_fault(entry):
    if re.search(r"\{[1-9]\}", entry.msgid) and "TRANSLATORS:" not in entry.comments:
        return f"{entry.msgid[:60]!r} has a place and no // TRANSLATORS: comment"
    return None


def fragment_fault(entry):
    for text in filter(None, (entry.msgid, entry.plural)):
        if FRAGMENT.search(text) and not (entry.context and entry.comments):
            return f"{text[:60]!r} is a fragment: make it a whole sentence with places"
    return None


# The checks' own cases: texts they must catch, and texts they must let pass.
# (text, plural, context, comment, caught by)
OWN_CASES = [
    ("{1} needs {2} digits ({3} at most)", None, None, "TRANSLATORS: x", "counted"),
    ("{1} has {2} significant digits", None, None, "TRANSLATORS: x", "counted"),
    ("it needs {1} bands", None, None, "TRANSLATORS: x", "counted"),
    ("it did not answer within {1} seconds", None, None, "TRANSLATORS: x", "counted"),
    ("{1} needs {2} digit", "{1} needs {2} digits", None, "TRANSLATORS: x", None),
    ("Far outside 10^{1} to 10^{2} ohms.", None, None, "TRANSLATORS: x", None),
    ("a {1}-band code has no such band", None, None, "TRANSLATORS: x", None),
    ("{1} ohms", None, "a number with a decimal fraction", "TRANSLATORS: x", None),
    ("band {1}: {2}", None, None, "", "comment"),
    (" needs a multiplier below {1}", None, None, "TRANSLATORS: x", "fragment"),
    ("; it needs {1} bands", None, None, "TRANSLATORS: x", "counted"),
    ("unchanged, ", None, None, "", "fragment"),
    (" and ", None, None, "", "fragment"),
    (" and ", None, "before the last word of a list", "TRANSLATORS: x", None),
    ("... from LOW to HIGH (default {1})", None, None, "TRANSLATORS: x", None),
]


def own_case_faults(entry_type):
    """The checks run on their own cases: each must be caught by the check named."""
    checks = {"counted": counted_fault, "comment": comment_fault, "fragment": fragment_fault}
    faults = []
    for msgid, plural, context, comments, caught_by in OWN_CASES:
        entry = entry_type(context=context, msgid=msgid, plural=plural, comments=comments)
        caught = [name for name, check in checks.items() if check(entry)]
        if caught_by not in caught and (caught_by or caught):
            faults.append(f"the checks let {msgid!r} pass as {caught or 'fine'}, not {caught_by}")
    return faults


def message_faults(entries):
    faults = []
    for entry in entries:
        for check in (counted_fault, comment_fault, fragment_fault):
            if fault := check(entry):
                faults.append(fault)
    return faults
