#!/usr/bin/python3
"""Typed values as a screen reader meets them, against vantorel-code on the
same texts: real keys (xdotool), the hint strip and the answers as the
AT-SPI tree tells them (pyatspi), and the command's own reading.

Run under an X server and a private session bus, as ctest does:

    xvfb-run -a dbus-run-session -- /usr/bin/python3 a11y_typed_test.py \
        --program build/dev/app/vantorel --code build/dev/cli/vantorel-code

For each text: a key the window refuses is answered in the command's words
for that text; the strip then shows the entry as kept; Enter sets the value
the command reads from that entry, or refuses it in the command's words.
An entry too long for the window is the one refusal of its own, and sets
nothing. Exits 1 at the first wrong fact.
"""

import subprocess
import sys

import pyatspi

from a11y_test import (PM, Failure, children, expect, find_frame, label_text, pump,
                       run_window_check, say, wait_for)

TOO_LONG = "At most 16 characters."


def not_a_letter(c):
    return f'"{c}" is not R, K, M or G.'


def ohms(value):
    return f"{value} Ohm   {PM} 1%"


# The text typed, the answers to its refused keys, what the strip shows
# before Enter, and after Enter the result line (a value set) or the
# strip's message (refused), worked out by hand for a 5-band resistor
# with a brown tolerance.
CASES = [
    ("4k7", [], "4k7", ohms("4.7K")),
    ("1e3", [not_a_letter("e")], "13", ohms("13")),
    ("4-7", [not_a_letter("-")], "47", ohms("47")),
    ("4/7", [not_a_letter("/")], "47", "unchanged, " + ohms("47")),
    ("1x5k", [not_a_letter("x")], "15k", ohms("15K")),
    ("-22", ["A resistance is never negative."], "22", ohms("22")),
    ("4mk7", ["m is milli: write M for mega."], "4k7", ohms("4.7K")),
    ("4.7.7", [], "4.7.7", "Only one decimal point."),
    ("1234567890123456", [], "1234567890123456", "At most 15 significant digits."),
    ("4.70000000000000k", [TOO_LONG], TOO_LONG, TOO_LONG),
    ("33.00000000000001M", [TOO_LONG], TOO_LONG, TOO_LONG),
]
NAMES = {"-": "minus", "/": "slash", ".": "period"}

# The news of a value set, as spoken: the result in words and the colours
# it set (three digits, a multiplier, brown for 1%), worked out by hand.
PLUS_1 = ", plus or minus 1 percent: "
SPOKEN = {
    ohms("4.7K"): "4.7 kilohms" + PLUS_1 + "yellow, violet, black, brown, brown",
    ohms("13"): "13 ohms" + PLUS_1 + "brown, orange, black, gold, brown",
    ohms("47"): "47 ohms" + PLUS_1 + "yellow, violet, black, gold, brown",
    "unchanged, " + ohms("47"): "unchanged, 47 ohms" + PLUS_1 + "yellow, violet, black, gold, brown",
    ohms("15K"): "15 kilohms" + PLUS_1 + "brown, green, black, red, brown",
    ohms("22"): "22 ohms" + PLUS_1 + "red, red, black, gold, brown",
}


def command(code, *words):
    done = subprocess.run([code, *words], capture_output=True, text=True, timeout=10)
    return done.returncode, done.stdout.strip(), done.stderr.strip()


def as_clause(sentence):
    """A sentence of the window as the command puts it after "cannot read '...': "."""
    return sentence[:1].lower() + sentence[1:].rstrip(".")


def command_value(code, text):
    """The resistance the command reads from text, in the result line's words."""
    status, colours, error = command(code, "encode", "--", text)
    if status != 0:
        raise Failure(f"vantorel-code encode {text!r}: status {status}, {error!r}")
    status, line, error = command(code, "decode", *colours.split())
    return line.split("   ")[0]


def collapsed(texts):
    """Consecutive repeats as one: answers given faster than the news shows come as one."""
    return [t for i, t in enumerate(texts) if i == 0 or texts[i - 1] != t]


def check_case(code, s, text, answers, shown, after):
    s["heard"].clear()
    for c in text:  # key by key, each answer heard before the next key hides it
        subprocess.run([s["xdotool"], "key", NAMES.get(c, c)], check=True)
        pump(0.2)
    wait_for(f"{text!r}: the strip showing {shown!r}", lambda: s["strip"].name == shown)
    pump(0.3)
    expect(f"{text!r}: the answers to its refused keys", collapsed(s["heard"]), collapsed(answers))
    status, _, error = command(code, "encode", "--", text)
    window_refusal = (answers or [after])[0]
    if window_refusal == TOO_LONG:
        # The window's own limit: refused whole whatever the command makes of it.
        say(f"{text!r}: too long for the window; vantorel-code: {error or 'read'}")
    elif status != 0:
        expect(f"{text!r}: the window's first refusal as the command's clause",
               as_clause(window_refusal), error.split("': ", 1)[1])
    else:
        expect(f"{text!r}: the command reads it and the window refused no key", answers, [])
    s["heard"].clear()
    result = label_text(s["status"])
    subprocess.run([s["xdotool"], "key", "Return"], check=True)
    if "Ohm" in after:
        news = SPOKEN[after]
        wait_for(f"{text!r} and Enter: the news {news!r}", lambda: news in s["heard"])
        expect(f"{text!r} and Enter: the window's value against the command's on {shown!r}",
               label_text(s["status"]).split("   ")[0], command_value(code, shown))
    else:
        wait_for(f"{text!r} and Enter: the strip saying {after!r}", lambda: s["strip"].name == after)
        wait_for(f"{text!r} and Enter: the news {after!r}", lambda: after in s["heard"])
        expect(f"{text!r} and Enter: the result", label_text(s["status"]), result)
        if after != TOO_LONG:
            _, _, error = command(code, "encode", "--", shown)
            expect(f"vantorel-code on {shown!r}", error.split("': ", 1)[1], as_clause(after))
    subprocess.run([s["xdotool"], "key", "Escape"], check=True)


def check(code, xdotool):
    frame = wait_for("the program's frame on the accessibility bus", find_frame)
    by_role = {c.getRoleName(): c for c in children(frame)}
    s = {"strip": by_role["label"], "status": by_role["status bar"], "heard": [],
         "xdotool": xdotool}

    def listen(e):
        if e.source.getRoleName() != "notification":
            return
        name = e.source.name  # asked at once: the next change hides the news
        if name:
            s["heard"].append(name)
    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name")
    window = subprocess.run([xdotool, "search", "--onlyvisible", "--name", "^Vantorel$"],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run([xdotool, "windowfocus", "--sync", window], check=True)
    for case in CASES:
        check_case(code, s, *case)


def main():
    return run_window_check("a11y-typed", "vantorel-a11y-typed-",
                            lambda args: check(args.code, args.xdotool), ["--code"])


if __name__ == "__main__":
    sys.exit(main())
