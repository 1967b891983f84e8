"""Shared drawing kit for the generated placeholder pictures (PNG, RGBA, no third-party modules).

Every picture script draws with the same palette, shapes and block letters, so the stand-in art of
all screens looks like one game. A script imports it with:

    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import artlib

and writes through `artlib.save(canvas, "Zorv/Sprites/name")` (relative to resources/, ".png" added),
which only rewrites a file whose bytes changed, so runs are repeatable and cheap.
"""
import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")

# One palette for every generated picture.
PALETTE = {
    "ink": (24, 26, 38, 255),
    "paper": (242, 236, 222, 255),
    "red": (214, 64, 69, 255),
    "orange": (236, 140, 52, 255),
    "yellow": (246, 204, 72, 255),
    "green": (84, 178, 96, 255),
    "teal": (52, 166, 164, 255),
    "blue": (66, 118, 214, 255),
    "purple": (146, 92, 196, 255),
    "pink": (226, 120, 170, 255),
    "brown": (142, 96, 62, 255),
    "grey": (128, 132, 142, 255),
    "dark": (56, 60, 76, 255),
    "skin": (232, 186, 150, 255),
    "white": (255, 255, 255, 255),
    "clear": (0, 0, 0, 0),
}
# The order in which names pick a colour (stable: appending keeps older pictures as they were).
HUES = ["red", "orange", "yellow", "green", "teal", "blue", "purple", "pink", "brown"]


def colour(name):
    return PALETTE[name] if isinstance(name, str) else tuple(name)


def name_hash(text):
    return zlib.crc32(text.encode("utf-8"))


def hue_of(text):
    """The palette colour a name always gets."""
    return PALETTE[HUES[name_hash(text) % len(HUES)]]


def shade(rgba, factor):
    r, g, b, a = rgba
    return (max(0, min(255, int(r * factor))), max(0, min(255, int(g * factor))),
            max(0, min(255, int(b * factor))), a)


# Block letters, 5 x 7, for initials and short labels.
_FONT = {
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 10001 11001 10101 10011 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11110 00001 00001 01110 00001 00001 11110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "+": "00000 00100 00100 11111 00100 00100 00000", "-": "00000 00000 00000 11111 00000 00000 00000",
    "?": "01110 10001 00001 00010 00100 00000 00100", "!": "00100 00100 00100 00100 00100 00000 00100",
    ".": "00000 00000 00000 00000 00000 01100 01100", " ": "00000 00000 00000 00000 00000 00000 00000",
}


class Canvas:
    """An RGBA picture with the origin at the top-left."""

    def __init__(self, width, height, fill="clear"):
        self.width, self.height = width, height
        self.px = bytearray(bytes(colour(fill)) * (width * height))

    def put(self, x, y, rgba):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 4
            r, g, b, a = rgba
            if a == 255 or self.px[i + 3] == 0:
                self.px[i:i + 4] = bytes((r, g, b, a))
            elif a:
                # Over-blend, so soft shapes and shadows can sit on a filled cell.
                t = a / 255
                for k, c in enumerate((r, g, b)):
                    self.px[i + k] = int(c * t + self.px[i + k] * (1 - t))
                self.px[i + 3] = max(self.px[i + 3], a)

    def rect(self, x0, y0, x1, y1, fill):
        rgba = colour(fill)
        for y in range(max(0, int(y0)), min(self.height, int(y1))):
            for x in range(max(0, int(x0)), min(self.width, int(x1))):
                self.put(x, y, rgba)

    def frame(self, x0, y0, x1, y1, fill, width=2):
        self.rect(x0, y0, x1, y0 + width, fill)
        self.rect(x0, y1 - width, x1, y1, fill)
        self.rect(x0, y0, x0 + width, y1, fill)
        self.rect(x1 - width, y0, x1, y1, fill)

    def ellipse(self, cx, cy, rx, ry, fill):
        rgba = colour(fill)
        for y in range(max(0, int(cy - ry)), min(self.height, int(cy + ry) + 1)):
            for x in range(max(0, int(cx - rx)), min(self.width, int(cx + rx) + 1)):
                dx, dy = (x + 0.5 - cx) / max(rx, 0.5), (y + 0.5 - cy) / max(ry, 0.5)
                if dx * dx + dy * dy <= 1:
                    self.put(x, y, rgba)

    def circle(self, cx, cy, r, fill):
        self.ellipse(cx, cy, r, r, fill)

    def polygon(self, points, fill):
        rgba = colour(fill)
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            yc = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(max(0, int(round(a))), min(self.width, int(round(b)))):
                    self.put(x, y, rgba)

    def star(self, cx, cy, r, fill, points=5):
        pts = []
        for i in range(points * 2):
            ang = -math.pi / 2 + i * math.pi / points
            rr = r if i % 2 == 0 else r * 0.45
            pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
        self.polygon(pts, fill)

    def line(self, x0, y0, x1, y1, fill, width=2):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            self.circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, fill)

    def text(self, x, y, text, fill, scale=2):
        """Block letters with the top-left at (x, y); unknown characters draw as '?'."""
        rgba = colour(fill)
        for ch in text.upper():
            rows = _FONT.get(ch, _FONT["?"]).split()
            for j, row in enumerate(rows):
                for i, bit in enumerate(row):
                    if bit == "1":
                        self.rect(x + i * scale, y + j * scale, x + (i + 1) * scale, y + (j + 1) * scale, rgba)
            x += 6 * scale

    def text_centered(self, cx, cy, text, fill, scale=2):
        w = len(text) * 6 * scale - scale
        self.text(int(cx - w / 2), int(cy - 7 * scale / 2), text, fill, scale)

    def blit(self, other, ox, oy):
        for y in range(other.height):
            for x in range(other.width):
                i = (y * other.width + x) * 4
                a = other.px[i + 3]
                if a:
                    self.put(ox + x, oy + y, tuple(other.px[i:i + 4]))

    def png(self):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.width * 4:(y + 1) * self.width * 4])
                       for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        head = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def icon(label, size=64, shape="round", fill=None, initials=None):
    """A legible icon: a shape in the name's colour with a dark rim and its initials."""
    c = Canvas(size, size)
    body = colour(fill) if fill else hue_of(label)
    m = size * 0.08
    rim = shade(body, 0.55)
    if shape == "round":
        c.circle(size / 2, size / 2, size / 2 - m, rim)
        c.circle(size / 2, size / 2, size / 2 - m - 3, body)
    elif shape == "square":
        c.rect(m, m, size - m, size - m, rim)
        c.rect(m + 3, m + 3, size - m - 3, size - m - 3, body)
    elif shape == "diamond":
        h = size / 2
        c.polygon([(h, m), (size - m, h), (h, size - m), (m, h)], rim)
        c.polygon([(h, m + 4), (size - m - 4, h), (h, size - m - 4), (m + 4, h)], body)
    elif shape == "star":
        c.star(size / 2, size / 2, size / 2 - m, rim)
        c.star(size / 2, size / 2, size / 2 - m - 4, body)
    elif shape == "shield":
        pts = [(m, m), (size - m, m), (size - m, size * 0.55), (size / 2, size - m), (m, size * 0.55)]
        c.polygon(pts, rim)
        inner = [(m + 4, m + 4), (size - m - 4, m + 4), (size - m - 4, size * 0.53), (size / 2, size - m - 6),
                 (m + 4, size * 0.53)]
        c.polygon(inner, body)
    else:
        raise ValueError("unknown shape " + shape)
    letters = (initials if initials is not None else "".join(w[0] for w in label.replace("_", " ").split()[:2]))
    letters = letters.upper()[:3]
    if letters:
        scale = max(1, int(size * 0.42 / 7)) if len(letters) == 1 else max(1, int(size * 0.6 / (6 * len(letters))))
        c.text_centered(size / 2 + 1, size / 2 + 1, letters, "ink", scale)
        c.text_centered(size / 2, size / 2, letters, "white", scale)
    return c


def sheet(cells, columns, cell=64):
    """Cells (Canvas objects of cell x cell) laid out row-major from the top."""
    rows = max(1, (len(cells) + columns - 1) // columns)
    out = Canvas(columns * cell, rows * cell)
    for i, c in enumerate(cells):
        out.blit(c, (i % columns) * cell, (i // columns) * cell)
    return out


def save(canvas, relative, check=False):
    """Writes resources/<relative>.png when its bytes differ. With check=True writes nothing and
    returns False when the file is missing or stale."""
    path = os.path.join(RESOURCES, relative + ".png")
    data = canvas.png()
    try:
        with open(path, "rb") as f:
            same = f.read() == data
    except OSError:
        same = False
    if check or same:
        return same
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    return True
