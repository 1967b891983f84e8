#!/usr/bin/env python3
"""Pictures of the Zorv shop room: the backdrop, the counter, the vendor robot's torso frames (still,
flinch, selling, guard) and its faces (idle, talking shut and open, angry, ouch), and the item
table's shadow and highlight.

Run from anywhere; only changed files are rewritten.  --check exits 1 when a picture is stale."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []
OUT = "Sprites/Zorv/Shop/"


def save(canvas, name):
    if not artlib.save(canvas, OUT + name, check=CHECK):
        stale.append(name)


def room(width=320, height=180):
    c = artlib.Canvas(width, height, artlib.shade(artlib.colour("brown"), 0.45))
    # Shelves on the back wall.
    for row in range(3):
        y = 24 + row * 34
        c.rect(16, y + 22, width - 16, y + 26, artlib.shade(artlib.colour("brown"), 0.8))
        for i in range(9):
            hue = artlib.HUES[(row * 3 + i) % len(artlib.HUES)]
            x = 24 + i * 32
            c.rect(x, y + 6, x + 14, y + 22, artlib.shade(artlib.colour(hue), 0.7))
    c.rect(0, height * 0.72, width, height, artlib.shade(artlib.colour("grey"), 0.5))
    return c


def counter(width=320, height=60):
    c = artlib.Canvas(width, height)
    c.rect(0, 0, width, 10, artlib.shade(artlib.colour("brown"), 1.1))
    c.rect(0, 10, width, height, "brown")
    c.rect(0, 10, width, 14, artlib.shade(artlib.colour("brown"), 0.6))
    c.text_centered(width / 2, height / 2 + 6, "SHOP", "yellow", 3)
    return c


def torso(frame, size=200):
    """0 still, 1 flinch (leaning, sparks), 2 selling (arm raised), 3 guard."""
    c = artlib.Canvas(size, size)
    lean = 10 if frame == 1 else 0
    metal = artlib.colour("teal")
    c.rect(50 + lean, 40, 150 + lean, 190, artlib.shade(metal, 0.55))
    c.rect(56 + lean, 46, 144 + lean, 184, metal)
    c.circle(100 + lean, 100, 18, "yellow")
    c.text_centered(100 + lean, 150, "TH", "ink", 4)
    arm = artlib.shade(artlib.colour("grey"), 1.1)
    if frame == 2:
        c.rect(150 + lean, 10, 172 + lean, 90, arm)
        c.circle(161 + lean, 12, 14, arm)
    elif frame == 3:
        c.rect(70, 60, 130, 82, arm)
    else:
        c.rect(150 + lean, 60, 172 + lean, 170, arm)
    c.rect(28 + lean, 60, 50 + lean, 170, arm)
    if frame == 1:
        c.star(40, 40, 20, "yellow")
        c.star(170, 30, 14, "orange")
    return c


def face(kind, size=160):
    """idle, talk0, talk1, angry, ouch."""
    c = artlib.Canvas(size, size)
    c.rect(20, 20, size - 20, size - 10, artlib.shade(artlib.colour("grey"), 0.7))
    c.rect(26, 26, size - 26, size - 16, "grey")
    c.rect(size / 2 - 4, 2, size / 2 + 4, 22, "dark")
    c.circle(size / 2, 6, 8, "red")
    eye = "yellow" if kind != "angry" else "red"
    if kind == "ouch":
        for cx in (54, 106):
            c.line(cx - 12, 56, cx + 12, 76, "ink", 5)
            c.line(cx + 12, 56, cx - 12, 76, "ink", 5)
    else:
        c.circle(54, 66, 13, eye)
        c.circle(106, 66, 13, eye)
        if kind == "angry":
            c.line(38, 46, 66, 56, "ink", 5)
            c.line(122, 46, 94, 56, "ink", 5)
    if kind == "talk1":
        c.rect(52, 100, 108, 132, "ink")
    elif kind == "ouch":
        c.ellipse(80, 116, 20, 16, "ink")
    else:
        c.rect(52, 110, 108, 118, "ink")
    return c


def shadow(width=128, height=32):
    c = artlib.Canvas(width, height)
    c.ellipse(width / 2, height / 2, width / 2 - 2, height / 2 - 2, (0, 0, 0, 110))
    return c


def light(size=128):
    c = artlib.Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 2, (255, 240, 160, 90))
    return c


def main():
    save(room(), "Room")
    save(counter(), "Counter")
    for i in range(4):
        save(torso(i), "TinhelmBody" + str(i))
    for kind in ("idle", "talk0", "talk1", "angry", "ouch"):
        save(face(kind), "TinhelmFace_" + kind)
    save(shadow(), "ItemShadow")
    save(light(), "ItemLight")
    if CHECK and stale:
        print("stale: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
