"""Each language's plural forms, written by hand from its grammar: how many
forms a counted noun has, and gettext's rule that picks the form for a count
n. A language in po/LINGUAS without a row here fails the tests."""

import gettext
import re

# language -> (nplurals, plural expression)
PLURAL_FORMS = {
    # one for 1, another for every other count (0 too)
    "de": (2, "n != 1"),
    "es": (2, "n != 1"),
    "it": (2, "n != 1"),
    "nl": (2, "n != 1"),
    "tr": (2, "n != 1"),
    # the singular for 0 and 1
    "fr": (2, "n > 1"),
    "pt_BR": (2, "n > 1"),
    # one for 1; a second for 2-4, 22-24, 32-34, ... (not 12-14); a third for the rest
    "pl": (3, "n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2"),
    # one for 1, 21, 31, ... (not 11); a second for 2-4, 22-24, ... (not 12-14); a third for the rest
    "ru": (3, "n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2"),
    "uk": (3, "n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2"),
    # one for 1; a second for 2-4; a third for the rest
    "cs": (3, "(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2"),
    # no plural: one form for every count
    "ja": (1, "0"),
    "zh_CN": (1, "0"),
}


def same_rule(header_value, rule):
    """Whether a catalogue's Plural-Forms header holds the rule: the same
    count of forms, and the same form for every count from 0 to 1000 (an
    expression may be written another way)."""
    match = re.fullmatch(r"\s*nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*(.+?)\s*;?\s*", header_value)
    if not match or int(match.group(1)) != rule[0]:
        return False
    try:
        theirs = gettext.c2py(match.group(2))
    except (ValueError, SyntaxError):
        return False
    ours = gettext.c2py(rule[1])
    return all(theirs(n) == ours(n) for n in range(1001))


def form_for(language, count):
    """The form the language's rule picks for a count."""
    return gettext.c2py(PLURAL_FORMS[language][1])(count)
