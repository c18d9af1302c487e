#!/usr/bin/env python3
"""End-to-end checks of the Vantorel window on a real X display.

Runs the built program, points and clicks with xdotool, takes screenshots with
ImageMagick's `import` and checks pixels. Standard library only.

    xvfb-run -a -s "-screen 0 800x600x24 -noreset" \
        e2e_test.py --program build/dev/app/vantorel --scenario startup --out DIR

It uses the X display in $DISPLAY. Give the X server -noreset: by default it
resets whenever its last client leaves, and a program connecting during the
reset is refused.

It prints what it checked; at the first wrong fact it stops with a message
naming it, saves the window as DIR/<scenario>-failure.png and exits 1.

All coordinates below are window client coordinates: without a window
manager the window has no frame, so the client area starts at its origin.
"""

import argparse
import os
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

# ---------------------------------------------------------------------------
# What the window looks like
# ---------------------------------------------------------------------------

WINDOW_TITLE = "Vantorel"
WINDOW_SIZE = (374, 280)

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (255, 0, 0)
NAVY = (0, 0, 128)
BODY = (255, 255, 204)  # the resistor's body, where there is no band

# Paint colours, by swatch row.
PAINT = [
    ("black", (0, 0, 0)),
    ("brown", (153, 102, 51)),
    ("red", (255, 0, 0)),
    ("orange", (255, 102, 0)),
    ("yellow", (255, 255, 0)),
    ("green", (51, 204, 51)),
    ("blue", (0, 0, 255)),
    ("violet", (204, 0, 204)),
    ("grey", (191, 191, 191)),
    ("white", (255, 255, 255)),
    ("gold", (255, 204, 51)),
    ("silver", (204, 204, 204)),
]
ROW = {name: i for i, (name, _) in enumerate(PAINT)}
COLOUR = dict(PAINT)

PICTURE = (44, 30)  # the resistor picture's origin

# Band slots inside the picture, inclusive: (x0, x1, y0, y1).
SLOTS_IN_PICTURE = {
    1: (32, 36, 2, 47),
    2: (52, 56, 7, 42),
    3: (72, 76, 7, 42),
    4: (92, 96, 7, 42),
    5: (123, 128, 2, 47),
}


def slot_rect(slot):
    """The slot's interior in window coordinates, as (x, y, w, h)."""
    x0, x1, y0, y1 = SLOTS_IN_PICTURE[slot]
    return (PICTURE[0] + x0, PICTURE[1] + y0, x1 - x0 + 1, y1 - y0 + 1)


# The hint strip, and where a hint is centred inside it for each band.
STRIP = (44, 4, 180, 25)
HINT_ROWS = (10, 22)  # strip rows that hint text may use
HINT_CENTRE = {1: 34, 2: 54, 3: 74, 4: 94, 5: 126}
DIGIT_HINT_HALF_WIDTH = 10  # a one-digit hint stays within +-10 px of its band

# Swatch columns: left edge x; 15 wide, rows of 15 px from y 80.
COLUMN_X = {"first": 71, "second": 91, "third": 111, "multiplier": 131, "tolerance": 162}
COLUMN_BAND = {"first": 1, "second": 2, "third": 3, "multiplier": 4, "tolerance": 5}
SWATCH_TOP = 80
SWATCH_SIZE = 15
SWATCH_ROWS = 12


def swatch_point(column, row):
    """The middle of a swatch, in window coordinates."""
    return (COLUMN_X[column] + 7, SWATCH_TOP + SWATCH_SIZE * row + 7)


def column_rect(column):
    return (COLUMN_X[column], SWATCH_TOP, SWATCH_SIZE, SWATCH_SIZE * SWATCH_ROWS)


LEGEND_POINT = (39, 170)  # on the colour names left of the swatches
BARE_POINT = (360, 20)  # on nothing but the window's background
RESULT_BOX = (228, 100, 117, 21)
BUTTON_4_BANDS = (240, 30, 90, 25)
BUTTON_5_BANDS = (240, 62, 90, 25)
BANNER = (216, 208, 145, 61)

START_SLOTS = {1: "brown", 2: "blue", 3: "red", 4: "orange", 5: "brown"}
FOUR_BAND_SLOTS = {1: "brown", 2: "black", 3: "red", 5: "gold"}

WINDOW_TIMEOUT = 20.0  # the window must appear within this
PAINT_TIMEOUT = 5.0  # a repaint must reach the screen within this
SETTLE = 0.3  # extra wait before checking that something did NOT change


class Failure(Exception):
    pass


# ---------------------------------------------------------------------------
# Pictures
# ---------------------------------------------------------------------------


class Image:
    """An RGB picture, 8 bits a channel, rows top to bottom."""

    def __init__(self, width, height, data):
        self.width = width
        self.height = height
        self.data = data

    @staticmethod
    def from_ppm(blob):
        # P6 header: magic, width, height, maxval, each followed by whitespace;
        # comments start with '#'.
        fields = []
        pos = 0
        while len(fields) < 4:
            while blob[pos:pos + 1].isspace():
                pos += 1
            if blob[pos:pos + 1] == b"#":
                while blob[pos:pos + 1] not in (b"\n", b""):
                    pos += 1
                continue
            start = pos
            while not blob[pos:pos + 1].isspace():
                pos += 1
            fields.append(blob[start:pos])
        pos += 1  # the single whitespace byte before the pixels
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure(f"screenshot is not an 8-bit PPM (header {fields!r})")
        width, height = int(fields[1]), int(fields[2])
        data = blob[pos:pos + width * height * 3]
        if len(data) != width * height * 3:
            raise Failure(f"screenshot truncated: {len(data)} bytes for {width}x{height}")
        return Image(width, height, data)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def crop(self, rect):
        x, y, w, h = rect
        if x < 0 or y < 0 or x + w > self.width or y + h > self.height:
            raise Failure(f"area {rect} is outside the {self.width}x{self.height} screen")
        rows = []
        for row in range(y, y + h):
            i = (row * self.width + x) * 3
            rows.append(self.data[i:i + w * 3])
        return Image(w, h, b"".join(rows))

    def points(self, rect):
        x, y, w, h = rect
        for py in range(y, y + h):
            for px in range(x, x + w):
                yield px, py, self.pixel(px, py)

    def save_png(self, path):
        raw = b"".join(
            b"\x00" + self.data[r * self.width * 3:(r + 1) * self.width * 3]
            for r in range(self.height))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", header))
            out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            out.write(chunk(b"IEND", b""))


# ---------------------------------------------------------------------------
# Facts about a picture: each returns None when it holds, else what is wrong
# ---------------------------------------------------------------------------


def all_colour(img, rect, colour, what):
    wrong = [(x, y, c) for x, y, c in img.points(rect) if c != colour]
    if not wrong:
        return None
    x, y, c = wrong[0]
    return (f"{what} should be all {colour} but {len(wrong)} of "
            f"{rect[2] * rect[3]} pixels are not (first: {c} at {x},{y})")


def count_colour(img, rect, colour):
    return sum(1 for _, _, c in img.points(rect) if c == colour)


def slots_are(img, expected):
    """expected: {slot: colour name}."""
    problems = []
    for slot, name in sorted(expected.items()):
        problem = all_colour(img, slot_rect(slot), COLOUR[name], f"slot {slot} ({name})")
        if problem:
            problems.append(problem)
    return "; ".join(problems) or None


def frame_intact(img):
    x, y, w, h = RESULT_BOX
    lines = {
        "top": (x, y, w, 1),
        "bottom": (x, y + h - 1, w, 1),
        "left": (x, y, 1, h),
        "right": (x + w - 1, y, 1, h),
    }
    problems = [all_colour(img, rect, BLACK, f"the result box's {side} frame line")
                for side, rect in lines.items()]
    problems = [p for p in problems if p]
    return "; ".join(problems) or None


def strip_blank(img):
    return all_colour(img, STRIP, WHITE, "the hint strip")


def hint_over(img, band, half_width=None):
    """The strip shows a red hint centred over the band and nothing else.

    A digit's hint is narrow: give half_width to require that all of it lies
    within that distance of the band's middle. Other hints (a multiplier, a
    tolerance) may be wider, but must still be centred over the band."""
    sx, sy, sw, sh = STRIP
    centre = HINT_CENTRE[band]
    ink = [(x - sx, y - sy, c) for x, y, c in img.points(STRIP) if c != WHITE]
    if not ink:
        return f"the hint strip is blank; expected a hint over band {band}"
    not_red = [(x, y, c) for x, y, c in ink if c != RED]
    if not_red:
        x, y, c = not_red[0]
        return f"the hint strip has {len(not_red)} pixels that are neither white nor red (first: {c} at strip {x},{y})"
    xs = [x for x, _, _ in ink]
    ys = [y for _, y, _ in ink]
    if half_width is not None and (min(xs) < centre - half_width or max(xs) > centre + half_width):
        return (f"hint over band {band} should lie within strip x {centre - half_width}.."
                f"{centre + half_width}, but red pixels span x {min(xs)}..{max(xs)}")
    if min(ys) < HINT_ROWS[0] or max(ys) > HINT_ROWS[1]:
        return (f"hint text should lie within strip rows {HINT_ROWS[0]}..{HINT_ROWS[1]}, "
                f"but red pixels span rows {min(ys)}..{max(ys)}")
    middle = (min(xs) + max(xs)) / 2
    if abs(middle - centre) > 3:
        return f"hint over band {band} should be centred at strip x {centre}, but its middle is at {middle}"
    if len(ink) < 5:
        return f"hint over band {band} has only {len(ink)} red pixels; that is no readable text"
    return None


def inside(x, y, rect):
    return rect[0] <= x < rect[0] + rect[2] and rect[1] <= y < rect[1] + rect[3]


def same_area(img, ref, rect, what, exclude=None):
    """The area looks exactly as in the reference picture (except `exclude`)."""
    a, b = img.crop(rect), ref.crop(rect)
    if a.data == b.data:
        return None
    diff = [(x, y) for x, y, c in a.points((0, 0, a.width, a.height))
            if c != b.pixel(x, y)
            and not (exclude and inside(x + rect[0], y + rect[1], exclude))]
    if not diff:
        return None
    xs = [x + rect[0] for x, _ in diff]
    ys = [y + rect[1] for _, y in diff]
    return (f"{what} differs from the reference in {len(diff)} pixels, within "
            f"x {min(xs)}..{max(xs)}, y {min(ys)}..{max(ys)} "
            f"(first: {a.pixel(diff[0][0], diff[0][1])} instead of {b.pixel(diff[0][0], diff[0][1])} "
            f"at {xs[0]},{ys[0]})")


def differs(img, ref, rect, what):
    if img.crop(rect).data != ref.crop(rect).data:
        return None
    return f"{what} did not change"


def every(*facts):
    """Combines facts given as functions of the picture."""
    def check(img):
        problems = [p for p in (fact(img) for fact in facts) if p]
        return "; ".join(problems) or None
    return check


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


# ---------------------------------------------------------------------------
# Scenarios
# ---------------------------------------------------------------------------


def scenario_startup(s):
    """A plain start: title, band colours, the result box's frame, the banner."""
    img = start_up(s)
    say("slots are brown, blue, red, orange, brown; the result box's frame is intact")
    s.save(img, "startup.png")
    navy = count_colour(img, BANNER, NAVY)
    black = count_colour(img, BANNER, BLACK)
    if navy < 20:
        raise Failure(f"the banner's maker name should be drawn in navy {NAVY} at {BANNER}, "
                      f"but only {navy} navy pixels are there")
    if black < 20:
        raise Failure(f"the banner's two lines should be drawn in black at {BANNER}, "
                      f"but only {black} black pixels are there")
    say(f"the banner has {navy} navy and {black} black pixels")
    problem = all_colour(img, (*swatch_point("multiplier", ROW["gold"]), 1, 1),
                         COLOUR["gold"], "the multiplier column's gold swatch")
    if problem:
        raise Failure(problem)
    say("the multiplier column shows gold in row 10")


def scenario_argument(s):
    """Started with an argument, the program draws no banner."""
    img = start_up(s)  # the window is painted: its bands are there
    s.save(img, "argument.png")
    problem = all_colour(img, BANNER, WHITE, "the banner area (program started with an argument)")
    if problem:
        raise Failure(problem)
    say("the banner area is all white")


def scenario_hover_click(s):
    """Pointing shows hints over the right band; clicks paint the band and change the result."""
    start = start_up(s)

    s.point_at("second", ROW["blue"])
    hover = s.wait_for("pointing at the second-digit column's blue swatch",
                       lambda img: hint_over(img, 2, DIGIT_HINT_HALF_WIDTH))
    s.save(hover, "hover.png")
    say("pointing at second-digit row 6 shows a red hint centred over band 2, nothing else in the strip")
    problem = same_area(hover, start, (0, 0, *WINDOW_SIZE),
                        "the window outside the hint strip, after only pointing", exclude=STRIP)
    if problem:
        raise Failure(problem)
    say("pointing changed nothing outside the hint strip")

    s.move(LEGEND_POINT)
    s.wait_for("pointing at the legend while a hint shows", strip_blank)
    say("pointing at the legend clears the hint strip")

    # Each column's hint sits over its own band.
    for column, row, half_width in (("first", ROW["brown"], DIGIT_HINT_HALF_WIDTH),
                                    ("third", ROW["red"], DIGIT_HINT_HALF_WIDTH),
                                    ("multiplier", ROW["orange"], None),
                                    ("tolerance", ROW["brown"], None)):
        band = COLUMN_BAND[column]
        s.point_at(column, row)
        s.wait_for(f"pointing at the {column} column's row {row}",
                   lambda img, band=band, half_width=half_width: hint_over(img, band, half_width))
        say(f"pointing at the {column} column shows its hint centred over band {band}")

    # Within one column the hint follows the pointer from row to row.
    s.point_at("second", ROW["blue"])
    s.wait_for("pointing at the second-digit column's blue swatch again",
               lambda img: same_area(img, hover, STRIP, "the hint strip"))
    s.move(swatch_point("second", ROW["white"]))
    hover_white = s.wait_for(
        "moving down the second-digit column to its white swatch",
        every(lambda img: hint_over(img, 2, DIGIT_HINT_HALF_WIDTH),
              lambda img: differs(img, hover, STRIP, "the hint (row 6 to row 9)")))
    say("moving to second-digit row 9 replaces the hint with a different one over band 2")

    s.click(swatch_point("second", ROW["white"]))
    clicked = s.wait_for("clicking the second-digit column's white swatch",
                         every(lambda img: slots_are(img, {**START_SLOTS, 2: "white"}),
                               lambda img: differs(img, start, RESULT_BOX, "the result box"),
                               frame_intact))
    s.save(clicked, "click.png")
    say("slot 2 turned white all over, the other slots kept their colours, "
        "the result box changed, its frame is intact")
    problem = same_area(clicked, hover_white, STRIP, "the hint strip after the click")
    if problem:
        raise Failure(problem)
    # Only the strip, slot 2 and the result box may differ from start-up.
    diff_outside = [
        (x, y) for x, y, c in clicked.points((0, 0, *WINDOW_SIZE))
        if c != start.pixel(x, y)
        and not inside(x, y, STRIP) and not inside(x, y, slot_rect(2)) and not inside(x, y, RESULT_BOX)]
    if diff_outside:
        xs, ys = [x for x, _ in diff_outside], [y for _, y in diff_outside]
        raise Failure(f"the click changed {len(diff_outside)} pixels outside the strip, slot 2 and "
                      f"the result box, within x {min(xs)}..{max(xs)}, y {min(ys)}..{max(ys)}")
    say("nothing else in the window changed")

    s.click(swatch_point("second", ROW["blue"]))
    s.wait_for("clicking the second-digit column's blue swatch again",
               every(lambda img: slots_are(img, START_SLOTS),
                     lambda img: same_area(img, start, RESULT_BOX, "the result box"),
                     lambda img: same_area(img, hover, STRIP, "the hint strip")))
    say("slot 2 is blue again and the result box is pixel-identical to start-up")

    s.move(LEGEND_POINT)
    s.wait_for("pointing at the legend", strip_blank)
    s.move(BARE_POINT)
    s.wait_for("the whole window after restoring the start-up value",
               lambda img: same_area(img, start, (0, 0, *WINDOW_SIZE), "the window"))
    say("the whole window is pixel-identical to start-up")


def scenario_band_switch(s):
    """Switching to a 4-band resistor and back restores the start-up window."""
    start = start_up(s)

    s.click(swatch_point("first", ROW["white"]))
    s.wait_for("clicking the first-digit column's white swatch",
               lambda img: slots_are(img, {**START_SLOTS, 1: "white"}))
    s.click(swatch_point("tolerance", ROW["grey"]))
    painted = s.wait_for("clicking the tolerance column's grey swatch",
                         every(lambda img: slots_are(img, {**START_SLOTS, 1: "white", 5: "grey"}),
                               lambda img: differs(img, start, RESULT_BOX, "the result box")))
    say("painted slot 1 white and slot 5 grey")

    s.click(centre_of(BUTTON_4_BANDS))
    four = s.wait_for(
        "switching to a 4-band resistor",
        every(lambda img: all_colour(img, slot_rect(4), BODY, "the place of slot 4 (body colour)"),
              lambda img: slots_are(img, FOUR_BAND_SLOTS),
              lambda img: all_colour(img, column_rect("multiplier"), WHITE,
                                     "the multiplier column's place (gone in 4-band)"),
              lambda img: all_colour(img, (*swatch_point("third", ROW["gold"]), 1, 1),
                                     COLOUR["gold"], "the third column's row 10 (gold multiplier)"),
              lambda img: "; ".join(
                  p for p in (all_colour(img, (*swatch_point("third", r), 1, 1), WHITE,
                                         f"the third column's row {r} (no such multiplier)")
                              for r in (7, 8, 9)) if p) or None,
              frame_intact,
              lambda img: differs(img, painted, RESULT_BOX, "the result box")))
    s.save(four, "fourband.png")
    say("4-band: slot 4 gone, slots brown, black, red, gold; multiplier column gone; "
        "third column shows the multipliers")

    # In a 4-band resistor the third column paints the multiplier band, slot 3.
    s.point_at("third", ROW["gold"])
    s.wait_for("pointing at the third column's gold swatch (4-band)", lambda img: hint_over(img, 3))
    s.click(swatch_point("third", ROW["gold"]))
    s.wait_for("clicking the third column's gold swatch (4-band)",
               every(lambda img: slots_are(img, {**FOUR_BAND_SLOTS, 3: "gold"}),
                     lambda img: all_colour(img, slot_rect(4), BODY, "the place of slot 4 (body colour)"),
                     lambda img: differs(img, four, RESULT_BOX, "the result box")))
    say("4-band: the third column's gold swatch paints slot 3 gold")

    s.click(centre_of(BUTTON_5_BANDS))
    s.wait_for("switching back to a 5-band resistor", lambda img: slots_are(img, START_SLOTS))
    s.move(BARE_POINT)
    back = s.wait_for("the window after switching back to 5 bands",
                      lambda img: same_area(img, start, (0, 0, *WINDOW_SIZE), "the window"))
    s.save(back, "fivebandagain.png")
    say("back to 5 bands, the window is pixel-identical to start-up")


def scenario_right_click(s):
    """A right click on a swatch changes nothing."""
    start = start_up(s)
    start_screen = s.screen()

    for column, row, band in (("second", ROW["white"], 2), ("tolerance", ROW["grey"], 5)):
        s.point_at(column, row)
        s.wait_for(f"pointing at the {column} column's row {row}", lambda img, band=band: hint_over(img, band))
        s.xdotool("click", "3")
        # Events arrive in order: once the strip clears, the right click was handled.
        s.move(BARE_POINT)
        s.wait_for("moving off the swatches after a right click", strip_blank)
        img = s.settle(f"right click on the {column} column's row {row}",
                       every(lambda img: slots_are(img, START_SLOTS),
                             lambda img: same_area(img, start, RESULT_BOX, "the result box"),
                             lambda img: same_area(img, start, (0, 0, *WINDOW_SIZE), "the window")))
        say(f"a right click on the {column} column's row {row} changed nothing in the window")
    s.save(img, "rightclick.png")

    screen = s.screen()
    if screen.data != start_screen.data:
        problem = same_area(screen, start_screen, (0, 0, screen.width, screen.height), "the screen")
        raise Failure(f"after the right clicks {problem} (a popup?)")
    say("nothing else appeared on the screen")

    # The left button still works afterwards: the clicks above really reached the window.
    s.click(swatch_point("second", ROW["white"]))
    s.wait_for("a left click after the right clicks",
               lambda img: slots_are(img, {**START_SLOTS, 2: "white"}))
    say("a left click on the same swatch still paints slot 2 white")


SCENARIOS = {
    "startup": (scenario_startup, []),
    "argument": (scenario_argument, ["x"]),
    "hover-click": (scenario_hover_click, []),
    "band-switch": (scenario_band_switch, []),
    "right-click": (scenario_right_click, []),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--scenario", required=True, choices=sorted(SCENARIOS))
    parser.add_argument("--out", required=True, help="folder for screenshots and the program's output")
    parser.add_argument("--xdotool", default="xdotool")
    parser.add_argument("--import-tool", default="/usr/bin/import")
    args = parser.parse_args()

    if not os.environ.get("DISPLAY"):
        print("FAIL: no X display (run under xvfb-run)", file=sys.stderr)
        return 1

    run, program_args = SCENARIOS[args.scenario]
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


if __name__ == "__main__":
    sys.exit(main())
