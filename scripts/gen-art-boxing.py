#!/usr/bin/env python3
"""Stand-in pictures of the boxing opponent's rigs (resources/Zorv/Boxing/).

Drawn at 400 pixels per rig unit. Sheets (with a .json of their cell size beside each):
  head_<v>      ordinary faces, variant v (0 is the template the clips show): 6 columns (still, hit,
                punching, tired, stunned, knocked out) x 4 rows (damage levels 0..3)
  body_<v>      torso still, flinching, attacking, guarding, then the glove and the shoulder pad;
                v = 0 the ordinary body, 1..3 the three bosses
  boss_heads    per boss a row of 4 heads by damage level, then 4 mouths
  crowns        a crown per boss with its initial
  armor         the helmet and the chest piece; armor_shards their pieces; armor_bar the bar
  ring          the stand-in ring behind the fight
  fist_left, fist_right  the player's gloves seen from behind; weakspot the target on the opponent;
                glass_crack the screen crack after a hard hit
Run: scripts/gen-art-boxing.py (only changed files are rewritten).
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

P = artlib.PALETTE
OUT = "Zorv/Boxing/"
# Left edge of the ring's corner posts in its backdrops (480 pixels wide).
POST = 64


def rgb(r, g, b, a=255):
    return (r, g, b, a)


def save_sheet(cells, columns, w, h, name):
    rows = (len(cells) + columns - 1) // columns
    out = artlib.Canvas(columns * w, rows * h)
    for i, c in enumerate(cells):
        out.blit(c, (i % columns) * w, (i // columns) * h)
    artlib.save(out, OUT + name)
    path = os.path.join(artlib.RESOURCES, OUT + name + ".json")
    meta = json.dumps({"cellWidth": w, "cellHeight": h}) + "\n"
    try:
        with open(path) as f:
            if f.read() == meta:
                return
    except OSError:
        pass
    with open(path, "w") as f:
        f.write(meta)


# ---- Ordinary heads ------------------------------------------------------------------------------

SKINS = [P["skin"], rgb(214, 160, 118), rgb(160, 108, 72), rgb(246, 214, 190), rgb(196, 170, 110), rgb(112, 74, 52)]
HAIRS = [P["brown"], P["ink"], P["orange"], P["yellow"], P["grey"], P["red"]]
BANDS = ["blue", "green", "purple", "teal", "orange", "pink"]
LETTERS = "ABCDEF"
HW, HH = 168, 200


def eye_open(c, x, y, look=0):
    c.ellipse(x, y, 11, 9, "white")
    c.circle(x + look, y + 1, 5, "ink")


def face_cell(v, level, frame):
    c = artlib.Canvas(HW, HH)
    cx, cy = HW / 2, HH / 2 + 6
    skin = SKINS[v]
    if level >= 2:
        skin = artlib.shade(skin, 0.96)
    rim = artlib.shade(skin, 0.6)
    # Ears, head, neck shadow.
    for s in (-1, 1):
        c.ellipse(cx + s * 62, cy + 2, 12, 18, rim)
        c.ellipse(cx + s * 61, cy + 2, 9, 14, skin)
    c.ellipse(cx, cy, 64, 82, rim)
    c.ellipse(cx, cy, 60, 78, skin)
    # Hair by variant.
    hair = HAIRS[v]
    style = v % 6
    if style == 0:  # flat top
        c.rect(cx - 56, cy - 86, cx + 56, cy - 52, hair)
    elif style == 1:  # mohawk
        c.rect(cx - 12, cy - 100, cx + 12, cy - 40, hair)
    elif style == 2:  # bald, big beard
        c.ellipse(cx, cy + 52, 50, 34, hair)
    elif style == 3:  # curls
        for i in range(7):
            c.circle(cx - 48 + i * 16, cy - 66 - (i % 2) * 6, 14, hair)
    elif style == 4:  # side parting
        c.polygon([(cx - 60, cy - 40), (cx - 50, cy - 80), (cx + 40, cy - 86), (cx + 60, cy - 50), (cx + 10, cy - 62)], hair)
    else:  # spikes
        for i in range(5):
            x = cx - 48 + i * 24
            c.polygon([(x - 14, cy - 56), (x, cy - 100), (x + 14, cy - 56)], hair)
    # Headband with the variant's letter: tells the variants apart at a glance.
    c.rect(cx - 60, cy - 52, cx + 60, cy - 34, P[BANDS[v]])
    c.text_centered(cx, cy - 43, LETTERS[v], "white", 2)

    # Eyes and mouth by frame.
    ey, my = cy - 6, cy + 40
    if frame == 0:  # still
        eye_open(c, cx - 24, ey)
        eye_open(c, cx + 24, ey)
        c.line(cx - 16, my, cx + 16, my, "ink", 4)
    elif frame == 1:  # hit
        for s in (-1, 1):
            c.line(cx + s * 34, ey - 7, cx + s * 16, ey, "ink", 4)
            c.line(cx + s * 16, ey, cx + s * 34, ey + 7, "ink", 4)
        c.ellipse(cx, my, 9, 11, "ink")
        c.ellipse(cx + 52, cy - 30, 6, 10, P["teal"])  # sweat
    elif frame == 2:  # punching: angry, shouting
        for s in (-1, 1):
            eye_open(c, cx + s * 24, ey + 2)
            c.line(cx + s * 38, ey - 18, cx + s * 10, ey - 8, "ink", 5)
        c.ellipse(cx, my + 2, 22, 15, "ink")
        c.rect(cx - 14, my - 11, cx + 14, my - 5, "white")
    elif frame == 3:  # tired
        for s in (-1, 1):
            eye_open(c, cx + s * 24, ey + 2)
            c.rect(cx + s * 24 - 12, ey - 10, cx + s * 24 + 12, ey + 1, skin)
            c.line(cx + s * 24 - 12, ey + 1, cx + s * 24 + 12, ey + 1, "ink", 3)
        for i in range(4):
            c.line(cx - 18 + i * 9, my + (i % 2) * 5, cx - 9 + i * 9, my + ((i + 1) % 2) * 5, "ink", 3)
    elif frame == 4:  # stunned: rings for eyes, stars over the head
        for s in (-1, 1):
            c.circle(cx + s * 24, ey, 11, "ink")
            c.circle(cx + s * 24, ey, 8, "white")
            c.circle(cx + s * 24, ey, 4, "ink")
        c.ellipse(cx, my, 14, 6, "ink")
        for x in (cx - 40, cx, cx + 40):
            c.star(x, cy - 96 + (8 if x == cx else 0), 11, "yellow")
    else:  # knocked out
        for s in (-1, 1):
            c.line(cx + s * 24 - 9, ey - 9, cx + s * 24 + 9, ey + 9, "ink", 5)
            c.line(cx + s * 24 - 9, ey + 9, cx + s * 24 + 9, ey - 9, "ink", 5)
        c.line(cx - 18, my, cx + 18, my, "ink", 4)
        c.ellipse(cx + 6, my + 9, 7, 9, P["pink"])
    # Nose.
    c.ellipse(cx, cy + 16, 8, 10, artlib.shade(skin, 0.8))

    # Damage: a bruise, then a black eye and a plaster, then a swollen cheek and a bleeding nose.
    if level >= 1:
        c.ellipse(cx - 40, cy + 22, 14, 10, rgb(150, 90, 160, 170))
    if level >= 2:
        c.circle(cx + 24, ey, 15, rgb(70, 40, 90, 120))
        c.rect(cx + 18, cy - 32, cx + 52, cy - 22, rgb(236, 220, 180))
        c.line(cx + 26, cy - 32, cx + 26, cy - 22, "grey", 2)
        c.line(cx + 44, cy - 32, cx + 44, cy - 22, "grey", 2)
    if level >= 3:
        c.ellipse(cx + 44, cy + 24, 18, 16, rgb(200, 110, 120, 200))
        c.rect(cx - 3, cy + 24, cx + 3, cy + 36, P["red"])
        c.circle(cx - 32, ey, 15, rgb(70, 40, 90, 120))
    # Damage pips in the corner: 0..3 filled.
    for i in range(3):
        c.circle(12 + i * 14, HH - 12, 5, P["red"] if i < level else rgb(0, 0, 0, 60))
    return c


def heads():
    for v in range(6):
        cells = [face_cell(v, level, frame) for level in range(4) for frame in range(6)]
        save_sheet(cells, 6, HW, HH, "head_%d" % v)


# ---- Bodies ------------------------------------------------------------------------------------------

BW, BH = 360, 340
BODY_LOOKS = [
    # skin, shorts, gloves, trim
    (P["skin"], P["red"], P["red"], P["white"]),
    (rgb(150, 110, 190), P["ink"], P["purple"], P["yellow"]),    # Baron
    (rgb(110, 160, 100), rgb(200, 160, 40), P["green"], P["ink"]),  # Duke
    (rgb(170, 70, 70), rgb(220, 180, 50), rgb(120, 20, 30), P["yellow"]),  # King
]


def torso(v, frame):
    skin, shorts, gloves, trim = BODY_LOOKS[v]
    c = artlib.Canvas(BW, BH)
    cx = BW / 2 + (14 if frame == 2 else 0)
    tilt = 10 if frame == 1 else 0
    rim = artlib.shade(skin, 0.6)
    top, waist = 30, 250
    c.polygon([(cx - 150 + tilt, top), (cx + 150 + tilt, top), (cx + 100, waist), (cx - 100, waist)], rim)
    c.polygon([(cx - 144 + tilt, top + 5), (cx + 144 + tilt, top + 5), (cx + 96, waist), (cx - 96, waist)], skin)
    # Chest and belly lines.
    c.line(cx + tilt / 2, top + 30, cx, top + 110, rim, 3)
    c.ellipse(cx - 48 + tilt / 2, top + 70, 40, 22, artlib.shade(skin, 0.9))
    c.ellipse(cx + 48 + tilt / 2, top + 70, 40, 22, artlib.shade(skin, 0.9))
    for r in range(3):
        c.line(cx - 30, top + 130 + r * 28, cx + 30, top + 130 + r * 28, artlib.shade(skin, 0.85), 3)
    # Belt and shorts.
    c.rect(cx - 104, waist - 6, cx + 104, waist + 16, trim)
    c.rect(cx - 110, waist + 16, cx + 110, BH - 6, shorts)
    c.rect(cx - 4, waist + 30, cx + 4, BH - 6, artlib.shade(shorts, 0.7))
    if frame == 1:
        c.star(cx + 40, top + 150, 26, "yellow")
    if frame == 3:
        c.frame(cx - 150, top, cx + 150, waist, trim, 4)
    label = ["", "B", "D", "K"][v]
    if label:
        c.text_centered(cx, waist + 60, label, trim, 5)
    return c


def glove(v):
    _, _, gloves, trim = BODY_LOOKS[v]
    c = artlib.Canvas(BW, BH)
    cx, cy = BW / 2, BH / 2
    c.ellipse(cx, cy - 10, 60, 66, artlib.shade(gloves, 0.6))
    c.ellipse(cx, cy - 12, 55, 61, gloves)
    c.ellipse(cx - 34, cy + 6, 20, 26, artlib.shade(gloves, 0.85))
    c.ellipse(cx + 14, cy - 36, 22, 12, artlib.shade(gloves, 1.25))
    c.rect(cx - 44, cy + 40, cx + 44, cy + 72, artlib.shade(gloves, 0.5))
    c.rect(cx - 40, cy + 44, cx + 40, cy + 68, artlib.shade(trim, 0.85))
    return c


def shoulder(v):
    skin = BODY_LOOKS[v][0]
    c = artlib.Canvas(BW, BH)
    c.circle(BW / 2, BH / 2, 46, artlib.shade(skin, 0.6))
    c.circle(BW / 2, BH / 2, 42, artlib.shade(skin, 1.05))
    return c


def bodies():
    for v in range(4):
        save_sheet([torso(v, f) for f in range(4)] + [glove(v), shoulder(v)], 6, BW, BH, "body_%d" % v)


# ---- Bosses -------------------------------------------------------------------------------------------

ZW, ZH = 200, 220
BOSSES = [
    (rgb(150, 110, 190), P["purple"], "B"),
    (rgb(110, 160, 100), P["green"], "D"),
    (rgb(170, 70, 70), P["red"], "K"),
]


def boss_head(b, level):
    skin, jewel, _ = BOSSES[b]
    c = artlib.Canvas(ZW, ZH)
    cx, cy = ZW / 2, ZH / 2 + 10
    rim = artlib.shade(skin, 0.55)
    # Horns, bigger for the higher bosses.
    h = 30 + 12 * b
    for s in (-1, 1):
        c.polygon([(cx + s * 40, cy - 50), (cx + s * (66 + b * 6), cy - 50 - h), (cx + s * 64, cy - 30)], P["paper"])
    c.ellipse(cx, cy, 74, 88, rim)
    c.ellipse(cx, cy, 70, 84, skin)
    # Brows and eyes that glow the boss's colour.
    for s in (-1, 1):
        c.line(cx + s * 48, cy - 34, cx + s * 12, cy - 18, "ink", 7)
        c.ellipse(cx + s * 28, cy - 8, 14, 9, P["yellow"])
        c.circle(cx + s * 28, cy - 8, 5, jewel)
    c.ellipse(cx, cy + 18, 10, 8, rim)
    # Damage: cracks and bruises.
    if level >= 1:
        c.line(cx - 60, cy - 20, cx - 40, cy + 6, "ink", 3)
    if level >= 2:
        c.circle(cx + 30, cy - 8, 18, rgb(60, 30, 60, 120))
        c.line(cx + 50, cy - 60, cx + 30, cy - 36, "ink", 3)
    if level >= 3:
        c.line(cx - 20, cy - 70, cx, cy - 40, "ink", 4)
        c.rect(cx - 3, cy + 24, cx + 3, cy + 40, P["red"])
    for i in range(3):
        c.circle(14 + i * 14, ZH - 12, 5, P["red"] if i < level else rgb(0, 0, 0, 60))
    return c


def boss_mouth(b, level):
    c = artlib.Canvas(ZW, ZH)
    cx, my = ZW / 2, ZH / 2 + 10 + 46
    if level == 0:  # grin with fangs
        c.ellipse(cx, my, 34, 12, "ink")
        for s in (-1, 1):
            c.polygon([(cx + s * 22, my - 6), (cx + s * 16, my + 12), (cx + s * 10, my - 6)], "white")
    elif level == 1:  # grimace
        c.rect(cx - 32, my - 8, cx + 32, my + 8, "ink")
        for i in range(5):
            c.rect(cx - 28 + i * 12, my - 6, cx - 20 + i * 12, my + 6, "white")
    elif level == 2:  # roar
        c.ellipse(cx, my + 4, 30, 20, "ink")
        c.ellipse(cx, my + 14, 16, 8, P["red"])
    else:  # bleeding, gasping
        c.ellipse(cx, my + 4, 24, 16, "ink")
        c.rect(cx + 14, my + 12, cx + 20, my + 30, P["red"])
    return c


def crown(b):
    _, jewel, letter = BOSSES[b]
    c = artlib.Canvas(ZW, 120)
    gold, dark = P["yellow"], artlib.shade(P["yellow"], 0.6)
    pts = [(30, 100), (30, 40), (62, 70), (100, 20), (138, 70), (170, 40), (170, 100)]
    c.polygon(pts, dark)
    c.polygon([(x + (3 if x < 100 else -3 if x > 100 else 0), y + 4) for x, y in pts], gold)
    for x in (30, 100, 170):
        c.circle(x, 28 if x == 100 else 44, 9, jewel)
    c.text_centered(100, 84, letter, "ink", 3)
    return c


def bosses():
    cells = []
    for b in range(3):
        cells += [boss_head(b, l) for l in range(4)] + [boss_mouth(b, l) for l in range(4)]
    save_sheet(cells, 8, ZW, ZH, "boss_heads")
    save_sheet([crown(b) for b in range(3)], 3, ZW, 120, "crowns")


# ---- Armour --------------------------------------------------------------------------------------------

AW, AH = 360, 200


def armor():
    metal, dark, light = P["grey"], P["dark"], rgb(200, 204, 214)
    helmet = artlib.Canvas(AW, AH)
    cx = AW / 2
    helmet.ellipse(cx, 118, 98, 84, dark)
    helmet.ellipse(cx, 118, 94, 80, metal)
    # A cap: only the dome's upper part stays.
    for y in range(116, AH):
        helmet.px[y * AW * 4:(y + 1) * AW * 4] = bytes(AW * 4)
    helmet.rect(cx - 96, 104, cx + 96, 124, dark)
    helmet.rect(cx - 70, 110, cx + 70, 118, P["ink"])  # visor slit
    for x in range(int(cx - 80), int(cx + 81), 32):
        helmet.circle(x, 60 if abs(x - cx) < 50 else 80, 5, light)
    helmet.ellipse(cx - 40, 62, 22, 10, light)
    chest = artlib.Canvas(AW, AH)
    chest.polygon([(cx - 140, 20), (cx + 140, 20), (cx + 110, 170), (cx - 110, 170)], dark)
    chest.polygon([(cx - 132, 26), (cx + 132, 26), (cx + 104, 164), (cx - 104, 164)], metal)
    chest.line(cx, 30, cx, 160, dark, 4)
    for y in (60, 100, 140):
        chest.line(cx - 100, y, cx + 100, y, artlib.shade(metal, 0.8), 3)
    chest.ellipse(cx - 60, 50, 30, 12, light)
    save_sheet([helmet, chest], 2, AW, AH, "armor")
    shards = []
    for i in range(4):
        s = artlib.Canvas(64, 64)
        pts = [(8, 10 + i * 4), (54, 6), (58 - i * 6, 50), (14, 58 - i * 3)]
        s.polygon(pts, dark)
        s.polygon([(x + (3 if x < 32 else -3), y + (3 if y < 32 else -3)) for x, y in pts], metal)
        shards.append(s)
    save_sheet(shards, 4, 64, 64, "armor_shards")
    frame = artlib.Canvas(120, 16)
    frame.rect(0, 0, 120, 16, P["ink"])
    frame.rect(2, 2, 118, 14, P["dark"])
    fill = artlib.Canvas(120, 16)
    fill.rect(4, 4, 116, 12, P["teal"])
    save_sheet([frame, fill], 2, 120, 16, "armor_bar")


# ---- Ring ------------------------------------------------------------------------------------------------

def ring():
    w, h = 480, 270
    c = artlib.Canvas(w, h, rgb(40, 32, 52))
    # Crowd: rows of heads in the dark.
    for row in range(4):
        y = 40 + row * 22
        for i in range(26):
            x = (i * 19 + row * 9) % w
            hue = artlib.hue_of("fan%d%d" % (row, i))
            c.circle(x, y, 8, artlib.shade(hue, 0.35 + row * 0.07))
            c.rect(x - 9, y + 6, x + 9, y + 20, artlib.shade(hue, 0.3 + row * 0.07))
    # Lights.
    for x in (60, 180, 300, 420):
        c.circle(x, 12, 7, rgb(255, 240, 190))
    # Canvas floor and ropes.
    c.polygon([(0, 170), (w, 170), (w, h), (0, h)], rgb(86, 96, 140))
    c.polygon([(POST + 3, 170), (w - POST - 3, 170), (w, h), (0, h)], rgb(104, 116, 164))
    for i, y in enumerate((128, 146, 164)):
        c.rect(0, y, w, y + 3, [P["red"], P["white"], P["blue"]][i])
    # The corner posts stand where the ring's sideways sway never takes them past a screen edge.
    for x in (POST, w - POST - 6):
        c.rect(x, 110, x + 6, 200, P["paper"])
    artlib.save(c, OUT + "ring")


# ---- The player's side of the fight ----------------------------------------------------------------------

def player_fists():
    for name, flip in (("fist_left", False), ("fist_right", True)):
        w, h = 260, 300
        c = artlib.Canvas(w, h)
        glove_c, cuff = P["blue"], P["white"]
        k = -1 if flip else 1
        cx = w / 2
        c.ellipse(cx, 120, 104, 110, artlib.shade(glove_c, 0.55))
        c.ellipse(cx, 116, 98, 104, glove_c)
        c.ellipse(cx + k * 62, 150, 34, 46, artlib.shade(glove_c, 0.8))
        c.ellipse(cx - k * 30, 70, 40, 22, artlib.shade(glove_c, 1.35))
        c.rect(cx - 70, 212, cx + 70, 262, artlib.shade(cuff, 0.7))
        c.rect(cx - 64, 218, cx + 64, 256, cuff)
        c.rect(cx - 50, 262, cx + 50, h, artlib.shade(P["paper"], 0.8))
        artlib.save(c, OUT + name)


def weakspot():
    s = 120
    c = artlib.Canvas(s, s)
    c.circle(s / 2, s / 2, 56, artlib.shade(P["yellow"], 0.7))
    c.circle(s / 2, s / 2, 48, rgb(0, 0, 0, 0))
    c.circle(s / 2, s / 2, 40, P["yellow"])
    c.circle(s / 2, s / 2, 28, P["red"])
    c.circle(s / 2, s / 2, 14, P["white"])
    artlib.save(c, OUT + "weakspot")


def glass_crack():
    s = 420
    c = artlib.Canvas(s, s)
    cx = cy = s / 2
    import math
    for i in range(9):
        a = i * 2 * math.pi / 9 + 0.3
        x0, y0 = cx, cy
        for step in range(1, 5):
            r = step * 48
            x1 = cx + math.cos(a + 0.12 * ((step * 7 + i) % 3 - 1)) * r
            y1 = cy + math.sin(a + 0.12 * ((step * 5 + i) % 3 - 1)) * r
            c.polygon([(x0 - 3, y0), (x1 - 2, y1), (x1 + 2, y1), (x0 + 3, y0)], rgb(235, 245, 255, 220))
            x0, y0 = x1, y1
    c.circle(cx, cy, 14, rgb(235, 245, 255, 200))
    artlib.save(c, OUT + "glass_crack")


if __name__ == "__main__":
    heads()
    bodies()
    bosses()
    armor()
    ring()
    player_fists()
    weakspot()
    glass_crack()
