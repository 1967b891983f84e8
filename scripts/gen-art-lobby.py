#!/usr/bin/env python3
"""Pictures of the player's figure outside the fight: the body, vest and neckband (one cell per
animation variant, drawn on the same grid so the worn parts sit on the body), the head's faces and
its bandana, glasses and hat (one cell per HP band, fresh to battered), and the fists bare and in
padded gloves. Sheets of 256-pixel cells in one row (the fists: 128-pixel cells). And the avatar
screen's setting: two backdrops and a floor per chapter, and the dot of its snow and lava.

Run from anywhere; only changed files are rewritten.  --check exits 1 when a picture is stale."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
FOLDER = "Sprites/Zorv/Player/"
CELL = 256
stale = []


def save(canvas, name):
    if not artlib.save(canvas, FOLDER + name, check=CHECK) and CHECK:
        stale.append(name)


def cells(draw, count=4, cell=CELL):
    out = []
    for i in range(count):
        c = artlib.Canvas(cell, cell)
        draw(c, i)
        out.append(c)
    return artlib.sheet(out, count, cell)


def slump(i):
    """How far the figure sags in variant i (0 upright .. 3 beaten)."""
    return i * 6


def body(c, i):
    s = slump(i)
    skin = artlib.colour("skin")
    rim = artlib.shade(skin, 0.6)
    # Shoulders and chest, narrowing to the waist.
    c.polygon([(44, 40 + s), (212, 40 + s), (190, 200), (66, 200)], rim)
    c.polygon([(50, 46 + s), (206, 46 + s), (185, 196), (71, 196)], skin)
    # Shorts.
    c.rect(64, 196, 192, 256, artlib.shade(artlib.colour("blue"), 0.55))
    c.rect(68, 200, 188, 252, artlib.colour("blue"))
    c.rect(126, 210, 130, 252, artlib.shade(artlib.colour("blue"), 0.55))
    # Bruises grow with the variant.
    for k in range(i):
        c.circle(90 + k * 34, 120 + s, 9, artlib.colour("purple"))
    c.text_centered(128, 160 + s // 2, "B" + str(i), "ink", 3)


def vest(c, i):
    s = slump(i)
    green = artlib.colour("green")
    c.polygon([(44, 40 + s), (100, 40 + s), (92, 196), (66, 196)], artlib.shade(green, 0.6))
    c.polygon([(156, 40 + s), (212, 40 + s), (190, 196), (164, 196)], artlib.shade(green, 0.6))
    c.polygon([(50, 46 + s), (96, 46 + s), (88, 192), (71, 192)], green)
    c.polygon([(160, 46 + s), (206, 46 + s), (185, 192), (168, 192)], green)
    c.text_centered(78, 120 + s, "V", "white", 3)


def neckband(c, i):
    s = slump(i)
    yellow = artlib.colour("yellow")
    c.rect(92, 30 + s, 164, 54 + s, artlib.shade(yellow, 0.55))
    c.rect(96, 33 + s, 160, 51 + s, yellow)
    c.text_centered(128, 42 + s, "N", "ink", 2)


def head(c, band):
    skin = artlib.colour("skin")
    c.circle(128, 140, 92, artlib.shade(skin, 0.6))
    c.circle(128, 140, 86, skin)
    # Eyes shut more and the mouth turns down as the band worsens.
    eye = 14 - band * 3
    for x in (96, 160):
        c.ellipse(x, 124, 12, max(3, eye), artlib.colour("ink"))
    mouth_y = 184
    if band == 0:
        c.polygon([(98, mouth_y), (158, mouth_y), (128, mouth_y + 18)], artlib.colour("ink"))
    else:
        c.rect(100, mouth_y + 4 - band * 2, 156, mouth_y + 10 - band * 2, artlib.colour("ink"))
    for k in range(band):
        c.circle(70 + k * 50, 176, 10, artlib.colour("purple"))
    if band == 3:
        c.line(150, 70, 176, 110, artlib.colour("red"), width=6)
    c.text_centered(128, 226, "H" + str(band), "ink", 3)


def glasses(c, band):
    dark = artlib.colour("ink")
    for x in (96, 160):
        c.circle(x, 124, 24, dark)
        c.circle(x, 124, 18, artlib.colour("teal"))
    c.rect(118, 118, 138, 126, dark)
    if band >= 2:
        c.line(150, 108, 168, 140, artlib.colour("white"), width=3)


def hat(c, band):
    brown = artlib.colour("brown")
    tilt = band * 4
    c.rect(36, 64 + tilt, 220, 82 + tilt, artlib.shade(brown, 0.6))
    c.rect(70, 8 + tilt, 186, 70 + tilt, artlib.shade(brown, 0.6))
    c.rect(76, 14 + tilt, 180, 66 + tilt, brown)
    c.text_centered(128, 40 + tilt, "HAT", "white", 3)


def bandana(c, band):
    red = artlib.colour("red")
    c.rect(42, 72, 214, 100, artlib.shade(red, 0.6))
    c.rect(46, 76, 210, 96, red)
    c.polygon([(210, 80), (246, 66 + band * 4), (240, 104)], red)
    for x in range(60, 200, 28):
        c.circle(x, 86, 4, artlib.colour("white"))


def fist(c, padded):
    size = c.width
    skin = artlib.colour("skin")
    look = artlib.colour("red") if padded else skin
    r = 52 if padded else 44
    c.rect(size / 2 - 20, size / 2 + 20, size / 2 + 20, size, artlib.shade(skin, 0.6))
    c.rect(size / 2 - 16, size / 2 + 20, size / 2 + 16, size, skin)
    c.circle(size / 2, size / 2, r + 4, artlib.shade(look, 0.55))
    c.circle(size / 2, size / 2, r, look)
    c.text_centered(size / 2, size / 2, "P" if padded else "F", "white", 4)


AVATAR = "Sprites/Zorv/Avatar/"
# Sky, far hills and near hills of each chapter: the meadow, the snowfields, the lava caves.
SETTINGS = [
    (("blue", 1.1), ("green", 0.75), ("green", 0.55)),
    (("grey", 1.5), ("white", 0.85), ("teal", 0.7)),
    (("dark", 0.6), ("brown", 0.5), ("red", 0.55)),
]


def backdrop(chapter, variant):
    """480 x 270: a sky band, two rows of hills; the variant moves the hills and adds a moon or sun."""
    sky, far, near = SETTINGS[chapter]
    c = artlib.Canvas(480, 270, artlib.shade(artlib.colour(sky[0]), sky[1]))
    c.circle(380 - variant * 260, 60, 28, artlib.colour("yellow" if chapter != 2 else "orange"))
    for k in range(6):
        x = (k * 96 + variant * 48) % 576 - 48
        c.circle(x, 230, 90, artlib.shade(artlib.colour(far[0]), far[1]))
    for k in range(5):
        x = (k * 120 + 60 - variant * 30) % 600 - 60
        c.circle(x, 300, 100, artlib.shade(artlib.colour(near[0]), near[1]))
    return c


def floor(chapter):
    ground = [("brown", 0.8), ("white", 0.9), ("dark", 0.8)][chapter]
    c = artlib.Canvas(480, 80, artlib.shade(artlib.colour(ground[0]), ground[1]))
    for x in range(0, 480, 40):
        c.rect(x + 4, 10, x + 30, 18, artlib.shade(artlib.colour(ground[0]), ground[1] * 0.8))
    if chapter == 2:
        for x in range(20, 480, 90):
            c.rect(x, 40, x + 40, 46, artlib.colour("orange"))
    return c


def save_avatar(canvas, name):
    if not artlib.save(canvas, AVATAR + name, check=CHECK) and CHECK:
        stale.append(name)


def main():
    for chapter in range(3):
        for variant in range(2):
            save_avatar(backdrop(chapter, variant), "Background%d_%d" % (chapter, variant))
        save_avatar(floor(chapter), "Floor%d" % chapter)
    dot = artlib.Canvas(16, 16)
    dot.circle(8, 8, 6, artlib.colour("white"))
    save_avatar(dot, "Dot")
    save(cells(body), "Body")
    save(cells(vest), "Vest")
    save(cells(neckband), "Neckband")
    save(cells(head), "Head")
    save(cells(glasses), "Glasses")
    save(cells(hat), "Hat")
    save(cells(bandana), "Bandana")
    save(cells(lambda c, i: fist(c, i == 1), 2, 128), "Fists")
    if CHECK and stale:
        print("stale: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
