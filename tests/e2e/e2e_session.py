"""Driving the real program on an X display: start it, find its window,
point and click with xdotool, take screenshots with ImageMagick's import."""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time

from e2e_window import (
    BARE_POINT, Failure, Image, PAINT_TIMEOUT, SETTLE, START_SLOTS, WINDOW_SIZE,
    WINDOW_TIMEOUT, WINDOW_TITLE, every, frame_intact, slots_are, strip_blank,
    swatch_point,
)

# ---------------------------------------------------------------------------
# Driving the program
# ---------------------------------------------------------------------------


class Session:
    def __init__(self, args, scenario, program_args=()):
        self.args = args
        self.scenario = scenario
        self.last = None
        self.window = None
        self.origin = (0, 0)
        os.makedirs(args.out, exist_ok=True)

        env = dict(os.environ)
        env["QT_QPA_PLATFORM"] = "xcb"
        runtime = env.get("XDG_RUNTIME_DIR")
        if not runtime:
            runtime = tempfile.mkdtemp(prefix="vantorel-e2e-")
        os.makedirs(runtime, exist_ok=True)
        os.chmod(runtime, 0o700)  # Qt insists on a private folder
        env["XDG_RUNTIME_DIR"] = runtime

        self.log_path = os.path.join(args.out, f"{scenario}-program.log")
        self.log = open(self.log_path, "wb")
        self.process = None
        self.env = env
        self.program_args = program_args

    def launch(self):
        # The display must work before the program is blamed for anything.
        try:
            subprocess.run([self.args.xdotool, "getdisplaygeometry"], check=True,
                           capture_output=True, timeout=10)
        except (subprocess.SubprocessError, OSError) as error:
            raise Failure(f"the X display {os.environ.get('DISPLAY')!r} does not answer ({error})")
        self.started = time.monotonic()
        try:
            self.process = subprocess.Popen([self.args.program, *self.program_args], env=self.env,
                                            stdout=self.log, stderr=subprocess.STDOUT)
        except OSError as error:
            raise Failure(f"cannot start {self.args.program}: {error}")

    # -- tools --------------------------------------------------------------

    def run(self, *command, timeout=10.0):
        try:
            done = subprocess.run(command, capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"`{' '.join(command)}` did not finish within {timeout} s")
        if done.returncode != 0:
            raise Failure(f"`{' '.join(command)}` failed ({done.returncode}): "
                          f"{done.stderr.decode(errors='replace').strip()}")
        return done.stdout

    def xdotool(self, *words):
        return self.run(self.args.xdotool, *words).decode(errors="replace")

    # -- the window ---------------------------------------------------------

    def find_window(self):
        deadline = self.started + WINDOW_TIMEOUT
        while True:
            self.check_alive("while starting")
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure(f"no visible window titled {WINDOW_TITLE!r} appeared within {WINDOW_TIMEOUT:.0f} s")
            try:
                found = subprocess.run(
                    [self.args.xdotool, "search", "--onlyvisible", "--name", f"^{WINDOW_TITLE}$"],
                    capture_output=True, timeout=max(left, 0.5))
            except subprocess.TimeoutExpired:
                continue
            ids = found.stdout.split()
            if ids:
                break
            time.sleep(0.1)
        if len(ids) > 1:
            raise Failure(f"{len(ids)} visible windows are titled {WINDOW_TITLE!r}; expected one")
        self.window = ids[0].decode()
        appeared = time.monotonic() - self.started
        title = self.xdotool("getwindowname", self.window).rstrip("\n")
        if title != WINDOW_TITLE:
            raise Failure(f"window title is {title!r}, expected {WINDOW_TITLE!r}")
        geometry = dict(line.split("=", 1) for line in
                        self.xdotool("getwindowgeometry", "--shell", self.window).split())
        self.origin = (int(geometry["X"]), int(geometry["Y"]))
        size = (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))
        if size != WINDOW_SIZE:
            raise Failure(f"window client size is {size[0]}x{size[1]}, expected "
                          f"{WINDOW_SIZE[0]}x{WINDOW_SIZE[1]}")
        say(f"window {self.window} titled {title!r} appeared after {appeared:.1f} s "
            f"at {self.origin[0]},{self.origin[1]}, {size[0]}x{size[1]}")
        return appeared

    def check_alive(self, when):
        code = self.process.poll()
        if code is not None:
            raise Failure(f"the program exited with status {code} {when}")

    def screen(self):
        blob = self.run(self.args.import_tool, "-window", "root", "-depth", "8", "ppm:-")
        return Image.from_ppm(blob)

    def shot(self):
        """The window's client area, as it is on the screen now."""
        self.last = self.screen().crop((*self.origin, *WINDOW_SIZE))
        return self.last

    def wait_for(self, what, fact, timeout=PAINT_TIMEOUT):
        """Takes screenshots until fact(picture) holds; fails naming it if it never does."""
        deadline = time.monotonic() + timeout
        while True:
            img = self.shot()
            problem = fact(img)
            if problem is None:
                return img
            if time.monotonic() > deadline:
                self.check_alive(f"before {what}")
                raise Failure(f"{what}: {problem} (still so after {timeout:.0f} s)")
            time.sleep(0.05)

    def settle(self, what, fact):
        """Waits a moment, then the fact must hold on the picture as it is."""
        time.sleep(SETTLE)
        img = self.shot()
        problem = fact(img)
        if problem:
            raise Failure(f"{what}: {problem}")
        return img

    def move(self, point):
        self.check_alive("before a pointer move")
        # No --sync: it waits forever when the pointer is already there. The
        # callers poll the screen for the effect instead.
        self.xdotool("mousemove", "--window", self.window, str(point[0]), str(point[1]))

    def point_at(self, column, row):
        """Points at a swatch, coming from the bare window with the strip blank.

        The pointer jumps; it does not cross the gaps between the columns as a
        hand-moved mouse would, so go through the bare window first."""
        self.move(BARE_POINT)
        self.wait_for("moving onto the bare window", strip_blank)
        self.move(swatch_point(column, row))

    def click(self, point, button=1):
        self.move(point)
        self.xdotool("click", str(button))

    def save(self, img, name):
        path = os.path.join(self.args.out, name)
        img.save_png(path)
        say(f"saved {path}")

    def close(self):
        if self.process is not None and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()

    def program_output(self):
        try:
            with open(self.log_path, "rb") as f:
                return f.read().decode(errors="replace")[-2000:]
        except OSError:
            return ""


def say(text):
    print(f"  {text}", flush=True)


def centre_of(rect):
    x, y, w, h = rect
    return (x + w // 2, y + h // 2)


def start_up(s):
    """Waits for the window and for the start-up picture; returns it with the strip blank."""
    s.find_window()
    s.move(BARE_POINT)
    return s.wait_for("the start-up picture",
                      every(lambda img: slots_are(img, START_SLOTS), frame_intact, strip_blank))


def scenario_arguments(description, scenarios):
    """The drivers' common command line: --program, --scenario (one of
    `scenarios`), --out, --xdotool and --import-tool."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True)
    parser.add_argument("--scenario", required=True, choices=sorted(scenarios))
    parser.add_argument("--out", required=True, help="folder for screenshots and the program's output")
    parser.add_argument("--xdotool", default="xdotool")
    parser.add_argument("--import-tool", default="/usr/bin/import")
    return parser.parse_args()


def run_own_scenario(args, scenarios):
    """Runs a scenario that starts the program itself (as often as it needs)
    and says PASS or FAIL; returns the exit status."""
    os.makedirs(args.out, exist_ok=True)
    run = scenarios[args.scenario]
    print(f"{args.scenario}: {run.__doc__}", flush=True)
    try:
        run(args)
    except Failure as failure:
        print(f"FAIL {args.scenario}: {failure}", file=sys.stderr, flush=True)
        return 1
    print(f"PASS {args.scenario}", flush=True)
    return 0


def run_scenario(args, run, program_args=()):
    """Starts the program, runs one scenario on it and says PASS or FAIL;
    on failure the window as last seen is saved as <scenario>-failure.png.
    Returns the exit status."""
    if not os.environ.get("DISPLAY"):
        print("FAIL: no X display (run under xvfb-run)", file=sys.stderr)
        return 1
    failure_png = os.path.join(args.out, f"{args.scenario}-failure.png")
    if os.path.exists(failure_png):
        os.remove(failure_png)  # from an earlier run
    print(f"{args.scenario}: {run.__doc__}", flush=True)
    session = Session(args, args.scenario, program_args)
    try:
        session.launch()
        run(session)
        session.check_alive("during the scenario")
    except Failure as failure:
        print(f"FAIL {args.scenario}: {failure}", file=sys.stderr, flush=True)
        if session.last is not None:
            session.last.save_png(failure_png)
            print(f"  the window as last seen: {failure_png}", file=sys.stderr)
        output = session.program_output()
        if output.strip():
            print(f"  the program's output:\n{output}", file=sys.stderr)
        return 1
    finally:
        session.close()
    print(f"PASS {args.scenario}", flush=True)
    return 0
