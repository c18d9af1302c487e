#!/usr/bin/env python3
"""The real program at the edges of its start: memory running out, the X
server going away, a machine without fonts.

    start_edges_test.py --program build/dev/app/vantorel --scenario memory --out DIR
        (memory and no-fonts under xvfb-run; display-lost starts its own X servers)

memory: started under a table of address-space limits (ulimit -v), the program
either starts (its window shows) or says "vantorel: not enough memory to
start" and exits with status 1; never a signal, never a core file. Below
some limit the dynamic loader itself cannot map Qt's libraries and refuses
before any code of the program runs (status 127, its own message).

display-lost: the X server terminated or killed at a table of moments after
the launch: the program ends with status 1 and the one display line on
standard error, never with a signal.

no-fonts: with fontconfig given an empty configuration, the result line is
drawn in the face the program carries, pixel for pixel as on a machine with
fonts, and one line on standard error says which faces are missing.
"""

import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from e2e_session import Session, run_own_scenario, run_scenario, say, scenario_arguments, start_up
from e2e_window import Failure

OUT_OF_MEMORY = "vantorel: not enough memory to start"
DISPLAY_LINE = re.compile(
    r'vantorel: (cannot open|lost) the graphical display ":\d+"; a graphical display is needed')
NO_FONTS_LINE = re.compile(r"vantorel: no fonts are installed \(.*Arial.*\).*")
RESULT_BOX = (228, 100, 117, 21)

# KiB of address space, as ulimit -v takes them: from where the loader cannot
# map the libraries, through where Qt's start fails on either thread, to
# where the program starts.
MEMORY_LIMITS = [40000, 60000, 70000, 80000, 90000, 100000, 105000, 110000, 115000, 120000,
                 125000, 130000, 150000, 200000, 300000]
# Milliseconds after the launch at which the X server goes away.
DISPLAY_MOMENTS = [0, 5, 10, 20, 40, 60, 70, 80, 90, 100, 110, 120, 140, 160, 180, 200, 220, 250,
                   350, 700, 1500]


def describe_status(code):
    if code is None:
        return "still running"
    if code < 0:
        return f"signal {-code} ({signal.Signals(-code).name})"
    return f"status {code}"


def allow_core_files():
    # An abort or a crash would leave a core file in the working folder to find.
    resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


def window_shows(xdotool, env):
    found = subprocess.run([xdotool, "search", "--onlyvisible", "--name", "^Vantorel$"],
                           capture_output=True, env=env, timeout=10)
    return bool(found.stdout.split())


def start_limited(args, limit_kib, runtime):
    """Starts the program under the limit; returns (outcome, stderr, core files)."""
    def limited():
        allow_core_files()
        resource.setrlimit(resource.RLIMIT_AS, (limit_kib * 1024, limit_kib * 1024))

    env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
    with tempfile.TemporaryDirectory(prefix="vantorel-memory-") as cwd:
        process = subprocess.Popen([args.program], env=env, cwd=cwd, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, preexec_fn=limited)
        # Longer than the program's own deadline for a start (12 s), so a
        # start that hangs is seen ending itself, as it must.
        deadline = time.monotonic() + 30
        outcome = None
        while outcome is None and time.monotonic() < deadline:
            if process.poll() is not None:
                outcome = process.returncode
            elif window_shows(args.xdotool, env):
                outcome = "window"
            else:
                time.sleep(0.05)
        if process.poll() is None:
            process.kill()
        _, stderr = process.communicate(timeout=10)
        cores = [f for f in os.listdir(cwd) if f.startswith("core")]
    return outcome, stderr.decode(errors="replace"), cores


def scenario_memory(args):
    """A table of address-space limits: start, or one line and status 1."""
    runtime = tempfile.mkdtemp(prefix="vantorel-runtime-")
    os.chmod(runtime, 0o700)
    seen = {}
    for limit in MEMORY_LIMITS:
        for attempt in range(2):
            outcome, stderr, cores = start_limited(args, limit, runtime)
            what = f"ulimit -v {limit} (start {attempt + 1})"
            if cores:
                raise Failure(f"{what}: core files left behind: {cores}; it said {stderr!r}")
            lines = stderr.strip().splitlines()
            if outcome == "window":
                kind = "started"
            elif outcome == 1 and lines and lines[-1] == OUT_OF_MEMORY:
                if stderr.count(OUT_OF_MEMORY) != 1:
                    raise Failure(f"{what}: the memory line is said more than once: {stderr!r}")
                kind = "not enough memory"
            elif outcome == 127 and "error while loading shared libraries" in stderr:
                kind = "refused by the loader"
            else:
                raise Failure(f"{what}: the program ended with {describe_status(outcome)}; "
                              f"it said {stderr!r}")
            seen.setdefault(kind, []).append(limit)
    for kind, limits in seen.items():
        say(f"{kind}: at {sorted(set(limits))}")
    if "not enough memory" not in seen or "started" not in seen:
        raise Failure(f"the table must reach both a failed and a good start: {seen}")
    shutil.rmtree(runtime, ignore_errors=True)


def start_x_server():
    """A private Xvfb; returns (process, display)."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "800x600x24",
                               "-nolisten", "tcp", "-noreset"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        raise Failure("Xvfb did not start")
    return server, f":{number}"


def scenario_display_lost(args):
    """The X server terminated or killed at a table of moments during start."""
    runtime = tempfile.mkdtemp(prefix="vantorel-runtime-")
    os.chmod(runtime, 0o700)
    for how in (signal.SIGTERM, signal.SIGKILL):
        for moment in DISPLAY_MOMENTS:
            server, display = start_x_server()
            env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
            with tempfile.TemporaryDirectory(prefix="vantorel-display-") as cwd:
                program = subprocess.Popen([args.program], env=env, cwd=cwd, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.PIPE, preexec_fn=allow_core_files)
                time.sleep(moment / 1000)
                server.send_signal(how)
                server.wait(10)
                try:
                    _, stderr = program.communicate(timeout=15)
                except subprocess.TimeoutExpired:
                    program.kill()
                    _, stderr = program.communicate()
                    raise Failure(f"{how.name} at {moment} ms: the program still runs 15 s later")
                cores = [f for f in os.listdir(cwd) if f.startswith("core")]
            said = stderr.decode(errors="replace")
            what = f"X server {how.name} at {moment} ms"
            lines = said.strip().splitlines()
            if program.returncode != 1 or not lines or not DISPLAY_LINE.fullmatch(lines[-1]):
                raise Failure(f"{what}: the program ended with {describe_status(program.returncode)}; "
                              f"it said {said!r}")
            if cores:
                raise Failure(f"{what}: core files left behind: {cores}")
            say(f"{what}: status 1, {lines[-1]!r}")
    shutil.rmtree(runtime, ignore_errors=True)


EMPTY_FONTCONFIG = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>{cache}</cachedir></fontconfig>
"""


def result_box(args, name, env_changes):
    """The result box of the program started with the environment, and what it said."""
    saved = dict(os.environ)
    os.environ.update(env_changes)
    session = Session(args, name)
    try:
        session.launch()
        img = start_up(session)
        session.save(img, f"{name}.png")
        session.check_alive("after start-up")
    finally:
        session.close()
        os.environ.clear()
        os.environ.update(saved)
    return img.crop(RESULT_BOX), session.program_output()


def scenario_no_fonts(args):
    """No fonts installed: the result line in the carried face, one line on stderr."""
    with tempfile.TemporaryDirectory(prefix="vantorel-nofonts-") as folder:
        config = os.path.join(folder, "fonts.conf")
        with open(config, "w") as f:
            f.write(EMPTY_FONTCONFIG.format(cache=os.path.join(folder, "cache")))
        listed = subprocess.run(["fc-list"], env=dict(os.environ, FONTCONFIG_FILE=config),
                                capture_output=True).stdout.strip()
        if listed:
            raise Failure(f"the empty configuration still lists fonts: {listed[:200]!r}")
        bare, bare_said = result_box(args, "no-fonts", {"FONTCONFIG_FILE": config})
    usual, usual_said = result_box(args, "with-fonts", {})
    lines = [line for line in bare_said.splitlines() if line.strip()]
    if len(lines) != 1 or not NO_FONTS_LINE.fullmatch(lines[0]):
        raise Failure(f"without fonts the program should say one line naming the missing faces; "
                      f"it said {bare_said!r}")
    say(f"without fonts it says {lines[0]!r}")
    if NO_FONTS_LINE.search(usual_said):
        raise Failure(f"with fonts installed it still says {usual_said!r}")
    differing = [(x, y) for x, y, colour in bare.points((0, 0, RESULT_BOX[2], RESULT_BOX[3]))
                 if colour != usual.pixel(x, y)]
    if differing:
        raise Failure(f"the result box without fonts differs from the one with fonts at "
                      f"{len(differing)} pixels, first at {differing[0]}")
    ink = sum(1 for _, _, colour in bare.points((1, 1, RESULT_BOX[2] - 2, RESULT_BOX[3] - 2))
              if colour != (255, 255, 255))
    if ink < 100:
        raise Failure(f"the result box has only {ink} pixels of ink")
    say(f"the result box without fonts equals the one with fonts, pixel for pixel ({ink} ink pixels)")


SCENARIOS = {"memory": scenario_memory, "display-lost": scenario_display_lost,
             "no-fonts": scenario_no_fonts}


def main():
    return run_own_scenario(scenario_arguments(__doc__.split("\n")[0], SCENARIOS), SCENARIOS)


if __name__ == "__main__":
    sys.exit(main())
