"""What the Vantorel window looks like, and facts to check on a screenshot.

Window client coordinates throughout: without a window manager the window has
no frame, so the client area starts at its origin. Each fact returns None
when it holds, else what is wrong.
"""

import struct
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
