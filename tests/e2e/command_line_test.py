#!/usr/bin/env python3
"""The real program's command line and start-up failures.

    xvfb-run -a -s "-screen 0 800x600x24 -noreset" \\
        command_line_test.py --program build/dev/app/vantorel --scenario qt-options --out DIR

qt-options: Qt's own option names, empty, non-UTF-8 and 10,000 arguments only
hide the banner (an empty one does not even do that): the window keeps its
title, place, size and every pixel of the window started with one plain word.

no-display: without a usable display the program says so in one line on
standard error and exits with status 1, without a core dump; Qt's environment
variables still choose the platform.
"""

import os
import resource
import signal
import subprocess
import sys
import tempfile
import time

from e2e_session import Session, run_own_scenario, say, scenario_arguments, start_up
from e2e_window import WINDOW_SIZE, Failure, same_area

# Started with these arguments, the window must look exactly as with `x`
# (banner hidden), or as with none (banner shown).
HIDES_BANNER = [
    ["-title", "Foo"],
    ["-qwindowtitle", "Foo"],
    ["-geometry", "100x100+10+10"],
    ["-qwindowgeometry", "100x100+10+10"],
    ["-platform", "bogus"],
    ["-display", ":79"],
    ["-style", "x"],
    ["-reverse"],
    [b"\xff\xfe caf\xe9"],  # not UTF-8
    ["a"] * 10000,
]
SHOWS_BANNER = [
    [""],  # an empty argument does not count
]


def describe(arguments):
    if len(arguments) > 3:
        return f"{len(arguments)} arguments"
    return " ".join(repr(a) for a in arguments)


def window_with(args, name, arguments):
    """Starts the program with the arguments; returns its origin and start-up picture."""
    session = Session(args, name, arguments)
    try:
        session.launch()
        img = start_up(session)
        session.check_alive("after start-up")
        return session.origin, img
    finally:
        session.close()


def scenario_qt_options(args):
    plain_origin, plain = window_with(args, "cl-none", [])
    word_origin, word = window_with(args, "cl-word", ["x"])
    if plain.data == word.data:
        raise Failure("the window looks the same with and without an argument: is the banner drawn?")
    for cases, reference, what in ((HIDES_BANNER, word, "one plain argument"),
                                   (SHOWS_BANNER, plain, "no argument")):
        for i, arguments in enumerate(cases):
            origin, img = window_with(args, f"cl-case{i}", arguments)
            if origin != word_origin:
                raise Failure(f"started with {describe(arguments)}, the window stands at {origin}, "
                              f"not at {word_origin}")
            problem = same_area(img, reference, (0, 0, *WINDOW_SIZE), f"the window ({describe(arguments)})")
            if problem:
                img.save_png(os.path.join(args.out, f"cl-case{i}-failure.png"))
                raise Failure(f"{problem}; it should look as with {what}")
            say(f"{describe(arguments)}: title, place, size and pixels as with {what}")


def no_core_dumps():
    # Allow a core file, so that an abort would leave one to find.
    resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


def run_without_display(program, env_changes, arguments=()):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update({k: v for k, v in env_changes.items() if v is not None})
    with tempfile.TemporaryDirectory(prefix="vantorel-nodisplay-") as cwd:
        env["XDG_RUNTIME_DIR"] = cwd
        done = subprocess.run([program, *arguments], env=env, cwd=cwd, capture_output=True,
                              timeout=20, preexec_fn=no_core_dumps)
        leftovers = [f for f in os.listdir(cwd) if f.startswith("core")]
    return done, leftovers


NEEDED = "; a graphical display is needed"
NO_DISPLAY_CASES = [
    # environment, arguments, the one line expected on standard error
    ({"DISPLAY": ":79"}, [], 'vantorel: cannot open the graphical display ":79"' + NEEDED),
    # Neither display system is named: the line names both variables.
    ({}, [], "vantorel: cannot open a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set"
     + NEEDED),
    ({"DISPLAY": "", "WAYLAND_DISPLAY": ""}, [],
     "vantorel: cannot open a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set" + NEEDED),
    # X named, without its display.
    ({"QT_QPA_PLATFORM": "xcb"}, [], "vantorel: cannot open a graphical display: DISPLAY is not set"
     + NEEDED),
    # Only WAYLAND_DISPLAY set: Qt tries Wayland by itself, and its plugin is installed
    # (qt6-wayland), so the compositor that is not there is named.
    ({"WAYLAND_DISPLAY": "nowhere-9"}, [], 'vantorel: cannot open the Wayland display "nowhere-9" '
     '(Qt: Failed to create wl_display (No such file or directory))' + NEEDED),
    ({"DISPLAY": ":79", "QT_QPA_PLATFORM": "xcb"}, ["x"],
     'vantorel: cannot open the graphical display ":79"' + NEEDED),
    # Qt's -platform option is not acted on: the display is still the one tried.
    ({"DISPLAY": ":79"}, ["-platform", "offscreen"],
     'vantorel: cannot open the graphical display ":79"' + NEEDED),
    # What Qt said of the cause follows the display it concerns.
    ({"QT_QPA_PLATFORM": "bogus"}, [], 'vantorel: cannot start the display platform "bogus" '
     '(Qt: Could not find the Qt platform plugin "bogus" in "")' + NEEDED),
    ({"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "nowhere-9"}, [],
     'vantorel: cannot open the Wayland display "nowhere-9" '
     '(Qt: Failed to create wl_display (No such file or directory))' + NEEDED),
]


def scenario_no_display(args):
    for env, arguments, line in NO_DISPLAY_CASES:
        done, leftovers = run_without_display(args.program, env, arguments)
        what = f"with {env or 'no DISPLAY'} and arguments {arguments}"
        if done.returncode != 1:
            status = (f"signal {-done.returncode} ({signal.Signals(-done.returncode).name})"
                      if done.returncode < 0 else f"status {done.returncode}")
            raise Failure(f"{what}: the program ended with {status}, expected exit status 1; "
                          f"it said {done.stderr.decode(errors='replace')!r}")
        if done.stderr.decode(errors="replace") != line + "\n":
            raise Failure(f"{what}: standard error is {done.stderr.decode(errors='replace')!r}, "
                          f"expected the one line {line!r}")
        if done.stdout:
            raise Failure(f"{what}: standard output should be empty, is {done.stdout!r}")
        if leftovers:
            raise Failure(f"{what}: core files left behind: {leftovers}")
        say(f"{what}: exit status 1, {line!r}, no core file")

    # Qt's environment variables still work: the offscreen platform needs no display.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["QT_QPA_PLATFORM"] = "offscreen"
    with tempfile.TemporaryDirectory(prefix="vantorel-offscreen-") as runtime:
        env["XDG_RUNTIME_DIR"] = runtime
        process = subprocess.Popen([args.program], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
        time.sleep(2)
        code = process.poll()
        process.terminate()
        _, stderr = process.communicate(timeout=10)
    if code is not None:
        raise Failure(f"with QT_QPA_PLATFORM=offscreen and no DISPLAY the program ended ({code}): "
                      f"{stderr.decode(errors='replace')!r}")
    say("QT_QPA_PLATFORM=offscreen without a display: the program runs")


SCENARIOS = {"qt-options": scenario_qt_options, "no-display": scenario_no_display}


def main():
    return run_own_scenario(scenario_arguments(__doc__.split("\n")[0], SCENARIOS), SCENARIOS)


if __name__ == "__main__":
    sys.exit(main())
