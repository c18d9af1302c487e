"""vantorel-code when things go wrong around it: an answer that cannot be
written (a full disk, a closed standard output, a pipe whose reader has gone
while SIGPIPE is ignored) is told in one line with exit status 1; and outside
text echoed in an error line is escaped by one rule, however it is spelt.
Every expected line is worked out by hand.

    cli_failures_test.py --program PATH --group writes|echoes
"""

import argparse
import os
import signal
import subprocess
import sys

from cli_test import COLOURS, Checker

# Every kind of answer: each verb, --json, the help pages and the version.
ANSWERS = [
    ["decode", "yellow", "violet", "red", "gold"],
    ["encode", "4k7"],
    ["encode", "--smd", "4k7"],
    ["series", "4.75k"],
    ["smd", "472"],
    ["--json", "decode", "red", "red", "red"],
    ["encode", "4k7", "--json"],
    ["--help"],
    ["encode", "--help"],
    ["--version"],
]


def to_full_disk(args):
    with open("/dev/full", "wb") as full:
        return subprocess.run(args, stdout=full, stderr=subprocess.PIPE, timeout=20)


def to_closed_output(args):
    # The child closes its standard output before the program starts (`>&-`).
    return subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=20,
                          preexec_fn=lambda: os.close(1))


def to_closed_pipe(args):
    # A pipe whose reading end is closed before the program writes, SIGPIPE
    # ignored as a shell script or a service manager may leave it.
    read_end, write_end = os.pipe()
    os.close(read_end)
    try:
        return subprocess.run(args, stdout=write_end, stderr=subprocess.PIPE, timeout=20,
                              preexec_fn=lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN))
    finally:
        os.close(write_end)


SINKS = [
    ("/dev/full", to_full_disk, "No space left on device"),
    ("closed stdout", to_closed_output, "standard output is closed"),
    ("closed pipe", to_closed_pipe, "Broken pipe"),
]


def check_writes(program, check):
    for args in ANSWERS:
        # The same command line, written where it can be, succeeds: the sink is the only trouble.
        good = subprocess.run([program, *args], capture_output=True, timeout=20)
        check.expect(good.returncode == 0 and good.stdout and not good.stderr,
                     f"{args}: {good.returncode} {good.stderr!r}")
        for name, sink, reason in SINKS:
            result = sink([program, *args])
            err = result.stderr.decode("utf-8", "replace")
            check.expect(result.returncode == 1, f"{args} to {name}: exit {result.returncode}, {err!r}")
            check.expect(err == f"vantorel-code: cannot write the answer: {reason}\n",
                         f"{args} to {name}: {err!r}")
    # A refusal keeps its own status and line when the answer's output is full.
    result = to_full_disk([program, "decode", "bluu"])
    check.expect(result.returncode == 2 and result.stderr.count(b"\n") == 1
                 and b"did you mean 'blue'" in result.stderr, f"refusal to /dev/full: {result}")


# (arguments as bytes, the exact line after "vantorel-code: ").
ECHOES = [
    # Bidirectional and invisible format characters, in the echoed word and
    # in the reader's own clause alike.
    ([b"encode", "4k7\u202eevil".encode()],
     "cannot read '4k7\\u202eevil': \"\\u202e\" is not R, K, M or G"),
    ([b"encode", "4k7\u2066".encode()], "cannot read '4k7\\u2066': \"\\u2066\" is not R, K, M or G"),
    ([b"encode", "4\u200bk7".encode()], "cannot read '4\\u200bk7': \"\\u200b\" is not R, K, M or G"),
    ([b"encode", "\ufeff4k7".encode()], "cannot read '\\ufeff4k7': \"\\ufeff\" is not R, K, M or G"),
    ([b"series", "4k7\u2028x".encode()], "cannot read '4k7\\u2028x': \"\\u2028\" is not R, K, M or G"),
    ([b"smd", "47\u202e2".encode()],
     "cannot read marking '47\\u202e2': a marking holds digits and letters only"),
    # Not UTF-8: an overlong "/", an overlong 3-byte form, a surrogate, beyond U+10FFFF.
    ([b"encode", b"4k7\xc0\xaf"], "cannot read '4k7\\xc0\\xaf': not a character of a value"),
    ([b"encode", b"4k7\xe0\x80\xaf"], "cannot read '4k7\\xe0\\x80\\xaf': not a character of a value"),
    ([b"encode", b"4k7\xed\xa0\x80"], "cannot read '4k7\\xed\\xa0\\x80': not a character of a value"),
    ([b"encode", b"4k7\xf4\x90\x80\x80"],
     "cannot read '4k7\\xf4\\x90\\x80\\x80': not a character of a value"),
    # Format characters of Unicode's data that once went through raw: Arabic
    # number signs, beyond U+FFFF in eight digits (Kaithi, Egyptian
    # hieroglyph joiners, shorthand controls, musical beams).
    ([b"encode", "4k7\u0600".encode()], "cannot read '4k7\\u0600': \"\\u0600\" is not R, K, M or G"),
    ([b"series", "4k7\u08e2".encode()], "cannot read '4k7\\u08e2': \"\\u08e2\" is not R, K, M or G"),
    ([b"encode", "4k7\U000110bd".encode()],
     "cannot read '4k7\\U000110bd': \"\\U000110bd\" is not R, K, M or G"),
    ([b"encode", "4\U00013430k7".encode()],
     "cannot read '4\\U00013430k7': \"\\U00013430\" is not R, K, M or G"),
    ([b"decode", "re\U0001bca0d".encode(), b"red", b"red"],
     f"unknown colour 're\\U0001bca0d' in band 1; the colours are {COLOURS}"),
    ([b"smd", "47\U0001d173".encode()],
     "cannot read marking '47\\U0001d173': a marking holds digits and letters only"),
    # A typed backslash is no escape: "\x1b" as typed and a real ESC differ.
    ([b"encode", b"\\x1b"], "cannot read '\\\\x1b': \"\\\\\" is not R, K, M or G"),
    ([b"encode", b"\x1b"], "cannot read '\\x1b': no control characters in a value"),
    # The quote an echo stands in is escaped, so it cannot end the echo early.
    ([b"decode", b"x' in band 9; did you mean 'red", b"red", b"red"],
     f"unknown colour 'x\\' in band 9; did you mean \\'red' in band 1; the colours are {COLOURS}"),
    ([b"decode", b're"d', b"red", b"red"], "unknown colour 're\"d' in band 1; did you mean 'red'?"),
    # Words the command line itself names.
    ([b"dec\xe2\x80\xaeode", b"red"],
     "unknown verb 'dec\\u202eode'; the verbs are decode, encode, series, smd, combine and divider "
     "(see vantorel-code --help)"),
    ([b"--js\xe2\x81\xa6on", b"encode", b"4k7"],
     "unknown option '--js\\u2066on' (see vantorel-code encode --help)"),
    ([b"decode", "re\u2028d".encode(), b"red", b"red"],
     f"unknown colour 're\\u2028d' in band 1; the colours are {COLOURS}"),
    ([b"encode", b"4k7", b"1\xef\xbb\xbf", b"2"],
     "encode takes one value; these are too many: '1\\ufeff', '2'"),
    # Many extra words are named by the first five and a count, not all of them.
    ([b"encode", b"4k7", *[str(i).encode() for i in range(1, 20001)]],
     "encode takes one value; these are too many: '1', '2', '3', '4', '5' and 19995 more"),
]


def check_echoes(program, check):
    for args, expected in ECHOES:
        result = subprocess.run([program.encode(), *args], capture_output=True, timeout=20)
        err = result.stderr.decode("utf-8", "replace")
        where = repr(args[:3])[:120]
        check.expect(result.returncode == 2 and not result.stdout, f"{where}: exit {result.returncode}")
        check.expect(err == f"vantorel-code: {expected}\n", f"{where}: {err[:300]!r}, expected {expected!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--group", required=True, choices=["writes", "echoes"])
    options = parser.parse_args()
    check = Checker()
    {"writes": check_writes, "echoes": check_echoes}[options.group](options.program, check)
    return check.done()


if __name__ == "__main__":
    sys.exit(main())
