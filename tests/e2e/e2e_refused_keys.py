"""Refused keys through real X key events: what the hint strip shows at each
refused key and after Enter, and the result line the clipboard then holds.

The strip's pictures are compared with each other: a refusal shows the same
picture whatever the entry before it (a message, not the entry), the entry
typed on after a refusal shows as the same keys typed without it do, and an
entry too long shows its message until Enter, which sets nothing."""

import subprocess

from e2e_session import say, start_up
from e2e_window import (
    BARE_POINT, Failure, RED, RESULT_BOX, STRIP, count_colour, differs, every, same_area,
    strip_blank, swatch_point,
)

PM = "\u00b1"
START = f"162K Ohm   {PM} 1%"
# xdotool's names for the keys typed below.
NAMES = {"-": "minus", "/": "slash", ".": "period", "\b": "BackSpace", "\n": "Return"}


def key_names(text):
    return [NAMES.get(c, c) for c in text]


def clipboard_line(s):
    s.xdotool("key", "--clearmodifiers", "ctrl+c")
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=10)
    if done.returncode != 0:
        raise Failure(f"xclip could not read the clipboard: {done.stderr.decode(errors='replace')}")
    return done.stdout.decode("utf-8")


def blank_strip(s):
    """Escape drops an entry; the pointer over a swatch and back blanks the strip."""
    s.xdotool("key", "--clearmodifiers", "Escape")
    s.move(swatch_point("first", 1))
    s.wait_for("pointing at a swatch", lambda img: None if count_colour(img, STRIP, RED) else "no hint")
    s.move(BARE_POINT)
    s.wait_for("back on the bare window", strip_blank)


def strip_after(s, text):
    """The window after typing `text` from a blank strip and no entry."""
    blank_strip(s)
    s.check_alive(f"before typing {text!r}")
    s.xdotool("key", "--clearmodifiers", "--delay", "20", *key_names(text))
    s.wait_for(f"{text!r}: red text in the strip",
               lambda img: None if count_colour(img, STRIP, RED) > 0 else "the strip is blank")
    return s.settle(f"{text!r} typed", lambda img: None)


def strips_alike(what, a, b, name_a, name_b):
    problem = same_area(a, b, STRIP, f"the strip after {name_a!r} against after {name_b!r}")
    if problem:
        raise Failure(f"{what}: {problem}")
    say(f"{what}: the strip after {name_a!r} is the strip after {name_b!r}")


def scenario_refused_keys(s):
    """The issue's texts typed key by key: each refused key shows its message
    and keeps the entry; an entry too long is refused whole at Enter."""
    start_up(s)
    s.xdotool("windowfocus", "--sync", s.window)
    # A refused key shows its message, the same after any entry.
    for refused, texts in (("e", ("1e", "4.7e")), ("-", ("4-", "22-")), ("/", ("4/", "1k/")),
                           ("x", ("1x", "10x"))):
        first, second = (strip_after(s, t) for t in texts)
        entry = strip_after(s, texts[0][:-1])
        problem = differs(first, entry, STRIP, f"the strip after {texts[0]!r}")
        if problem:
            raise Failure(f"{refused!r} refused: {problem}: it shows the entry, not why")
        strips_alike(f"{refused!r} refused", first, second, *texts)
        s.save(first, f"refused-key-{NAMES.get(refused, refused)}.png")
    # The entry kept: typed on, it shows as the same keys typed without the refused one.
    for text, kept in (("1e3", "13"), ("4-7", "47"), ("4/7", "47"), ("1x5k", "15k"),
                       ("4ke\b", "4")):
        strips_alike("the entry kept", strip_after(s, text), strip_after(s, kept), text, kept)
    # The longest entry shows; one key more shows why, as any longer entry does.
    longest = strip_after(s, "1234567890123456")
    too_long = strip_after(s, "12345678901234567")
    problem = differs(too_long, longest, STRIP, "the strip after a 17th key")
    if problem:
        raise Failure(problem)
    for text in ("4.70000000000000k", "33.00000000000001M"):
        strips_alike("too long", strip_after(s, text), too_long, text, "12345678901234567")
        before = s.last
        s.xdotool("key", "Return")
        after = s.settle(f"{text!r} and Enter", every(
            lambda img: same_area(img, before, RESULT_BOX, "the result box"),
            lambda img: same_area(img, too_long, STRIP, "the strip")))
        line = clipboard_line(s)
        if line != START:
            raise Failure(f"{text!r} and Enter: the clipboard holds {line!r}, expected {START!r}")
        say(f"{text!r} and Enter: refused whole, the result still {line!r}")
    s.save(after, "refused-too-long.png")
    # Enter after a refusal reads the entry as it stands in the strip.
    for text, expected in (("4-7\n", f"47 Ohm   {PM} 1%"), ("1x5k\n", f"15K Ohm   {PM} 1%"),
                           ("4.70000000000000k\b\bk\n", f"4.7K Ohm   {PM} 1%")):
        blank_strip(s)
        before = s.shot()
        s.xdotool("key", "--clearmodifiers", "--delay", "20", *key_names(text))
        s.wait_for(f"{text!r}: a new result and a blank strip",
                   every(lambda img: differs(img, before, RESULT_BOX, "the result box"), strip_blank))
        line = clipboard_line(s)
        if line != expected:
            raise Failure(f"typing {text!r} gives {line!r}, expected {expected!r}")
        say(f"typing {text!r} gives {line!r}")
