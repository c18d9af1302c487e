#!/usr/bin/env python3
"""The real program started in hostile ways: display platforms that cannot
show its window, address-space limits at which Qt cannot make its threads,
scale factors that are no scale, an 8-bit screen, a display name with control
characters in it, no fonts with standard error closed. Each start ends within
a time limit either with the window shown and drawn (at 1x) or with status 1
and one line on standard error; never a signal, a core file or a hang.

    hostile_starts_test.py --program build/dev/app/vantorel --scenario hostile --out DIR
        (under xvfb-run; the 8-bit screen is a private X server of its own)
"""

import os
import re
import resource
import socket
import subprocess
import sys
import tempfile
import threading
import time

from e2e_session import run_own_scenario, say, scenario_arguments
from e2e_window import WINDOW_SIZE, Failure, Image, START_SLOTS, every, frame_intact, slots_are
from start_edges_test import EMPTY_FONTCONFIG, OUT_OF_MEMORY, describe_status, window_shows

# The program gives up on a window that has not shown after 12 seconds; a
# start is given that and a margin before it counts as a hang.
START_LIMIT = 35
# A start that cannot go on says so at once, not at the program's own deadline.
SOON = 6
NEEDED = "; a graphical display is needed"
SCALE_LINE = 'vantorel: QT_SCALE_FACTOR "{}" is no scale from 0.5 to 16; the window is drawn at 1'

DPI_LINE = 'vantorel: QT_FONT_DPI "{}" is no DPI from 48 to 1536; it is left out'
SCREENS_LINE = 'vantorel: QT_SCREEN_SCALE_FACTORS "{}" holds no scale from 0.5 to 16; it is left out'
STACK_LINE = "vantorel: the stack limit (ulimit -s) of {} KiB is below the 256 KiB the start needs"

# The program's 0, 1, 2, the held standard error and the user's take 5 below the limit.
FILES_LINE = "vantorel: only {} file descriptors are free under ulimit -n {}; the start needs 15"

WINDOW, LINE, EITHER = "window", "line", "window or the memory line"

# ulimit's letters: the resource and the unit it counts in.
ULIMITS = {"v": (resource.RLIMIT_AS, 1024), "f": (resource.RLIMIT_FSIZE, 1024),
           "s": (resource.RLIMIT_STACK, 1024), "n": (resource.RLIMIT_NOFILE, 1)}

# (what, environment changes (None unsets), ulimits ({"v": KiB}, or {"s": (soft, hard)}) or
#  None, expected outcome,
#  the line on standard error: exact text, a compiled pattern, or None for none).
CASES = [
    ("linuxfb", {"QT_QPA_PLATFORM": "linuxfb"}, None, LINE,
     re.compile(r'vantorel: the display platform "linuxfb" has no screen \(Qt: [^\n]+\)')),
    ("vkkhrdisplay", {"QT_QPA_PLATFORM": "vkkhrdisplay"}, None, LINE,
     'vantorel: the display platform "vkkhrdisplay" shows Vulkan surfaces only, '
     "and the window is no Vulkan surface"),
    ("eglfs", {"QT_QPA_PLATFORM": "eglfs"}, None, LINE,
     re.compile(r'vantorel: cannot start the display platform "eglfs" \(Qt: [^\n]+\)' + NEEDED)),
    ("a display name with a newline", {"DISPLAY": ":168\nsecond line"}, None, LINE,
     'vantorel: cannot open the graphical display ":168\\nsecond line"' + NEEDED),
    *[(f"QT_SCALE_FACTOR={value}", {"QT_SCALE_FACTOR": value}, None, WINDOW, SCALE_LINE.format(value))
      for value in ["0", "nan", "inf", "1e308", "0.0001", "-2"]],
    # Every setting that scales the window is checked as QT_SCALE_FACTOR is
    # (QT_FONT_DPI=100000 made a window of 32767 x 32767 pixels).
    *[(f"QT_FONT_DPI={value}", {"QT_FONT_DPI": value}, None, WINDOW, DPI_LINE.format(value))
      for value in ["100000", "1537", "47", "-96", "96.5", "abc"]],
    *[(f"QT_SCREEN_SCALE_FACTORS={value}", {"QT_SCREEN_SCALE_FACTORS": value}, None, WINDOW,
       SCREENS_LINE.format(value)) for value in ["60", "0", "1;nan", "screen=17"]],
    ("QT_SCALE_FACTOR=16 and QT_SCREEN_SCALE_FACTORS=16",
     {"QT_SCALE_FACTOR": "16", "QT_SCREEN_SCALE_FACTORS": "16"}, None, LINE,
     "vantorel: the window would be drawn at 256 times its size, beyond 16 (QT_SCALE_FACTOR, "
     "QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI and Xft.dpi taken together)"),
    # What was held during the start is passed on escaped: fontconfig echoes
    # the locale's name.
    *[(f"a locale named with ESC and U+202E (start {attempt})", {"LC_ALL": "\x1b[31mX\u202e"},
       None, WINDOW, "Fontconfig warning: ignoring \\x1b[31mX\\u202e: not a valid language tag")
      for attempt in (1, 2, 3)],
    # A start that fails says its one line alone, not the scale's before it.
    *[(f"QT_SCALE_FACTOR={value} and no display (start {attempt})",
       {"QT_SCALE_FACTOR": value, "DISPLAY": None, "WAYLAND_DISPLAY": None}, None, LINE,
       "vantorel: cannot open a graphical display: DISPLAY is not set"
       + NEEDED)
      for value in ["nan", "0"] for attempt in (1, 2, 3)],
    # No file may grow (the held messages' file in memory neither): a write
    # beyond the limit fails and is dropped, but ends nothing.
    *[(f"ulimit -f 0 (start {attempt})", {}, {"f": 0}, WINDOW, None) for attempt in (1, 2, 3)],
    # Qt's word about the missing runtime folder is held, which the limit
    # leaves no room for: it is dropped.
    *[(f"ulimit -f 0 and Qt has its say (start {attempt})", {"XDG_RUNTIME_DIR": None}, {"f": 0},
       WINDOW, None) for attempt in (1, 2, 3)],
    ("ulimit -f 0 and QT_SCALE_FACTOR=0", {"QT_SCALE_FACTOR": "0"}, {"f": 0}, WINDOW,
     SCALE_LINE.format("0")),
    *[(f"ulimit -f 0 and a display that is not there (start {attempt})", {"DISPLAY": ":167"},
       {"f": 0}, LINE, 'vantorel: cannot open the graphical display ":167"' + NEEDED)
      for attempt in (1, 2, 3)],
    # A main thread's stack too small for the start is said at once; other
    # threads' stacks are the program's own, whatever the limit.
    *[(f"ulimit -s {kib} (start {attempt})", {}, {"s": kib}, LINE, STACK_LINE.format(kib))
      for kib in (32, 64, 80, 255) for attempt in (1, 2, 3)],
    *[(f"ulimit -s 256 (start {attempt})", {}, {"s": 256}, WINDOW, None) for attempt in (1, 2, 3)],
    ("ulimit -S -s 64 (the hard limit higher)", {}, {"s": (64, 8192)}, WINDOW, None),
    # Too few descriptors for the start (GLib aborted or waited for a pipe it
    # could not make) are said at once.
    *[(f"ulimit -n {files} (start {attempt})", {}, {"n": files}, LINE, FILES_LINE.format(files - 5, files))
      for files in (7, 8, 9, 19) for attempt in (1, 2, 3)],
    ("ulimit -S -n 9 (the hard limit higher)", {}, {"n": (9, 1024)}, WINDOW, None),
    # No room for the window's pixels at its scale: the memory line, not a
    # window shown black and never drawn.
    *[(f"ulimit -v {limit}, QT_SCALE_FACTOR=8 (start {attempt})", {"QT_SCALE_FACTOR": "8"},
       {"v": limit}, LINE, OUT_OF_MEMORY) for limit in (150000, 160000) for attempt in (1, 2, 3)],
    *[(f"ulimit -v {limit} (start {attempt})", {}, {"v": limit}, EITHER, OUT_OF_MEMORY)
      for limit in (125000, 130000) for attempt in (1, 2, 3)],
]


def drawn_window(args, env):
    """The window's id once it shows drawn at 1x: the start-up bands and the
    result box's frame. None if it does not within a few seconds."""
    found = subprocess.run([args.xdotool, "search", "--onlyvisible", "--name", "^Vantorel$"],
                           capture_output=True, env=env, timeout=10).stdout.split()
    deadline = time.monotonic() + 10
    problem = "no window"
    while found and time.monotonic() < deadline:
        blob = subprocess.run([args.import_tool, "-window", found[0], "-depth", "8", "ppm:-"],
                              capture_output=True, env=env, timeout=10).stdout
        img = Image.from_ppm(blob) if blob else None
        if img is not None and (img.width, img.height) == WINDOW_SIZE:
            problem = every(lambda i: slots_are(i, START_SLOTS), frame_intact)(img)
            if problem is None:
                return found[0]
        elif img is not None:
            problem = f"the window is {img.width}x{img.height}, not {WINDOW_SIZE}"
        time.sleep(0.2)
    raise Failure(f"the window shows but is not drawn at 1x: {problem}")


def start(args, env, limits=None, close_stderr=False, watch=None):
    """Starts the program; returns (outcome, standard error, core files), the
    outcome being "window", an exit status, or None for a hang. The window is
    looked for on the display of `watch` (an environment), else of `env`."""
    def prepare():
        resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
        for letter, value in (limits or {}).items():
            which, unit = ULIMITS[letter]
            soft, hard = value if isinstance(value, tuple) else (value, value)
            resource.setrlimit(which, (soft * unit, hard * unit))
        if close_stderr:
            os.close(2)

    with tempfile.TemporaryDirectory(prefix="vantorel-hostile-") as cwd:
        process = subprocess.Popen([args.program], env=env, cwd=cwd, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, preexec_fn=prepare)
        deadline = time.monotonic() + START_LIMIT
        outcome = None
        while outcome is None and time.monotonic() < deadline:
            if process.poll() is not None:
                outcome = process.returncode
            elif window_shows(args.xdotool, watch or env):
                outcome = WINDOW
                drawn_window(args, watch or env)
            else:
                time.sleep(0.1)
        if process.poll() is None:
            process.kill()
        _, stderr = process.communicate(timeout=10)
        cores = [f for f in os.listdir(cwd) if f.startswith("core")]
    return outcome, stderr.decode("utf-8", "replace"), cores


def said_line(stderr, expected):
    if expected is None:
        return stderr == ""
    if isinstance(expected, re.Pattern):
        return stderr.endswith("\n") and stderr.count("\n") == 1 and expected.fullmatch(stderr[:-1])
    return stderr == expected + "\n"


def judge(what, outcome, stderr, cores, expected_outcome, expected_line):
    if cores:
        raise Failure(f"{what}: core files left behind: {cores}; it said {stderr!r}")
    if outcome is None:
        raise Failure(f"{what}: neither a window nor an end within {START_LIMIT} s; it said {stderr!r}")
    if outcome == WINDOW and expected_outcome in (WINDOW, EITHER):
        if expected_outcome == WINDOW and not said_line(stderr, expected_line):
            raise Failure(f"{what}: the window shows, but it said {stderr!r}, not {expected_line!r}")
        return "window"
    if outcome == 1 and expected_outcome in (LINE, EITHER) and said_line(stderr, expected_line):
        return stderr.strip()
    raise Failure(f"{what}: {describe_status(outcome)}, it said {stderr!r}; "
                  f"expected {expected_outcome} with {expected_line!r}")


def start_deep_x_server(depth):
    """A private Xvfb whose one screen has `depth` bits per pixel; (process, display)."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"1024x768x{depth}",
                               "-nolisten", "tcp", "-noreset"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        raise Failure("Xvfb did not start")
    return server, f":{number}"


# X servers that take the connection and then (what each sends, whether it
# closes the connection after): the start's line, within SOON.
SILENT = "(it did not answer within 3 seconds)"
NOT_X = "(it did not answer as an X server)"
FAKE_SERVERS = [
    ("stays silent", b"", False, SILENT),
    ("sends part of a reply, then nothing", b"\x01\x00\x0b", False, SILENT),
    ("sends an HTTP line", b"HTTP/1.1 400 Bad Request\r\n\r\n", False, NOT_X),
    ("replies with protocol 12", b"\x01\x00\x0c\x00\x00\x00\x00\x00", False, NOT_X),
    ("sends garbage and closes", b"\xff" * 64, True, NOT_X),
]


def fake_x_server(sends, closes):
    """A socket in /tmp/.X11-unix that takes every connection and answers
    with `sends`; returns (display, stop)."""
    number = next(n for n in range(170, 300) if not os.path.exists(f"/tmp/.X11-unix/X{n}"))
    path = f"/tmp/.X11-unix/X{number}"
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(8)
    server.settimeout(0.1)
    held, running = [], [True]

    def serve():
        while running[0]:
            try:
                connection, _ = server.accept()
            except OSError:
                continue
            if sends:
                connection.sendall(sends)
            if closes:
                connection.close()
            else:
                held.append(connection)

    thread = threading.Thread(target=serve, daemon=True)
    thread.start()

    def stop():
        running[0] = False
        thread.join(5)
        for connection in held:
            connection.close()
        server.close()
        os.unlink(path)
    return f":{number}", stop


def scenario_fake_servers(args, base):
    for what, sends, closes, why in FAKE_SERVERS:
        for attempt in (1, 2, 3):
            display, stop = fake_x_server(sends, closes)
            try:
                began = time.monotonic()
                outcome, stderr, cores = start(args, dict(base, DISPLAY=display), watch=base)
                took = time.monotonic() - began
            finally:
                stop()
            label = f"an X server that {what} (start {attempt})"
            expected = f'vantorel: cannot open the graphical display "{display}" {why}' + NEEDED
            said = judge(label, outcome, stderr, cores, LINE, expected)
            if took > SOON:
                raise Failure(f"{label}: its line came after {took:.1f} s")
            say(f"{label}: {said} ({took:.1f} s)")


def scenario_hostile(args):
    """A table of hostile starts: a drawn window or one line and status 1."""
    base = dict(os.environ, QT_QPA_PLATFORM="xcb")
    # Qt complains of a runtime folder that is missing or not private: the
    # driver runs no session that would have made it.
    os.makedirs(base["XDG_RUNTIME_DIR"], exist_ok=True)
    os.chmod(base["XDG_RUNTIME_DIR"], 0o700)
    for what, changes, limit, expected_outcome, expected_line in CASES:
        if limit and ("v" in limit or "s" in limit) and os.environ.get("HOSTILE_STARTS_WITHOUT_LIMITS"):
            continue  # a sanitizer's shadow memory alone is above any limit, its frames larger
        env = {name: value for name, value in dict(base, **changes).items() if value is not None}
        began = time.monotonic()
        outcome, stderr, cores = start(args, env, limit)
        took = time.monotonic() - began
        if expected_outcome == LINE and outcome == 1 and took > SOON:
            raise Failure(f"{what}: its line came after {took:.1f} s: {stderr!r}")
        say(f"{what}: {judge(what, outcome, stderr, cores, expected_outcome, expected_line)}")

    # Control characters in the name of a display that exists: Qt's own
    # words about it are echoed escaped too.
    display = base["DISPLAY"] + "\x1b]0;title\x07"
    shown = base["DISPLAY"] + "\\x1b]0;title\\x07"
    expected = (f'vantorel: cannot open the graphical display "{shown}" '
                f"(Qt: could not connect to display {shown})" + NEEDED)
    outcome, stderr, cores = start(args, dict(base, DISPLAY=display))
    say(f"a display name with an escape: {judge('ESC in DISPLAY', outcome, stderr, cores, LINE, expected)}")

    # No fonts and standard error closed: the word about the fonts must not
    # go into the X connection, which would take its number.
    with tempfile.TemporaryDirectory(prefix="vantorel-nofonts-") as folder:
        config = os.path.join(folder, "fonts.conf")
        with open(config, "w") as f:
            f.write(EMPTY_FONTCONFIG.format(cache=os.path.join(folder, "cache")))
        outcome, stderr, cores = start(args, dict(base, FONTCONFIG_FILE=config), close_stderr=True)
        say(f"no fonts, stderr closed: {judge('no fonts, 2>&-', outcome, stderr, cores, WINDOW, None)}")

    scenario_fake_servers(args, base)

    server, deep_display = start_deep_x_server(8)
    try:
        outcome, stderr, cores = start(args, dict(base, DISPLAY=deep_display))
    finally:
        server.kill()
        server.wait(10)
    expected = "vantorel: the screen has 8 bits per pixel; the window needs at least 16"
    say(f"an 8-bit screen: {judge('8-bit screen', outcome, stderr, cores, LINE, expected)}")


SCENARIOS = {"hostile": scenario_hostile}


def main():
    return run_own_scenario(scenario_arguments(__doc__.split("\n")[0], SCENARIOS), SCENARIOS)


if __name__ == "__main__":
    sys.exit(main())
