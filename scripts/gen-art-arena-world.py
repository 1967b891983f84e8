#!/usr/bin/env python3
"""Generates the stand-in pictures of the arena's tile world.

Under resources/TileSprites/: the 64-cell join-up sheets of trees and water (8 x 8 cells of 64 px, in
the sheet's index order: each cell leaves open the sides and corners its rule says border another
kind of tile), the grass and road tiles and the white fog tile (tinted on screen). Under
resources/Sprites/Arena/World/: the chests of levels 0 to 6, closed and open, the flag and its ground
mark, the walker and its shadow, and one creature per unit kind the world's enemies can be. Under
resources/Sprites/Background/Public/: the arena crowd's sheets (runs of three frames per look, 32 px
cells), ordinary and special. The hub's story characters and the programmer under
resources/Sprites/Arena/World/Story/, and under resources/Animators/ the controllers of the battle
camera's shakes, the spectators, the story characters and the programmer.

Usage: scripts/gen-art-arena-world.py [--check]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []


def put(canvas, name):
    if not artlib.save(canvas, name, check=CHECK) and CHECK:
        stale.append(name)


# The sheet's index table: tests in the order top-left, top, top-right, left, right, bottom-left,
# bottom, bottom-right (S the same tile, N another, - any), or the index whose rule it is a variant of.
TESTS = {
    0: "-N-NS-SS", 1: "-N-SSSSS", 4: "-N-SNSS-", 5: "SSSSSSSN", 6: "SSSSSNSS", 7: "NSNSSSSS", 8: "-SSNS-SS",
    9: "SSSSSSSS", 12: "SS-SNSS-", 13: "SSNSSSSS", 14: "NSSSSSSS", 15: "NSSSSNSS", 21: "NSNSSSSN", 22: "NSSSSNSN",
    23: "SSNSSSSN", 24: "-SSNS-N-", 25: "SSSSS-N-", 28: "SS-SN-N-", 29: "SSNSSNSN", 30: "NSNSSNSS", 31: "SSSSSNSN",
    32: "-N-NN-S-", 37: "-N-NS-SN", 38: "-N-SSNSN", 39: "-N-SNNS-", 40: "-S-NN-S-", 41: "-SSNS-SN", 42: "SS-SNNS-",
    43: "-N-SSSSN", 44: "-N-SSNSS", 45: "-SNNS-SN", 46: "NSNSSNSN", 47: "NS-SNNS-", 49: "-SNNS-SS", 50: "NS-SNSS-",
    51: "SSNSS-N-", 52: "NSSSS-N-", 53: "-SNNS-N-", 54: "NSNSS-N-", 55: "NS-SN-N-", 56: "-S-NN-N-", 57: "SSNSSNSS",
    58: "NSSSSSSN", 59: "-N-NN-N-", 60: "-N-NS-N-", 61: "-N-SS-N-", 63: "-N-SN-N-",
}
VARIANT = {2: 1, 3: 1, 10: 9, 11: 9, 16: 8, 17: 9, 18: 9, 19: 9, 20: 12, 26: 25, 27: 25, 33: 8, 34: 12, 35: 9,
           36: 9, 48: 40, 62: 61}
CELL, BAND = 64, 12


def join_cell(index, body, rim, decorate):
    tests = TESTS[VARIANT.get(index, index)]
    tl, t, tr, l, r, bl, b, br = tests
    c = artlib.Canvas(CELL, CELL)
    x0 = BAND if l == "N" else 0
    x1 = CELL - BAND if r == "N" else CELL
    y0 = BAND if t == "N" else 0
    y1 = CELL - BAND if b == "N" else CELL
    c.rect(x0, y0, x1, y1, rim)
    c.rect(x0 + (3 if l == "N" else 0), y0 + (3 if t == "N" else 0), x1 - (3 if r == "N" else 0),
           y1 - (3 if b == "N" else 0), body)
    # Inner corners: a notch where both sides join but the diagonal does not.
    clear = artlib.colour("clear")
    for corner, cx, cy in ((tl, 0, 0), (tr, CELL - BAND, 0), (bl, 0, CELL - BAND), (br, CELL - BAND, CELL - BAND)):
        if corner == "N":
            for y in range(cy, cy + BAND):
                for x in range(cx, cx + BAND):
                    i = (y * CELL + x) * 4
                    c.px[i:i + 4] = bytes(clear)
    decorate(c, index, (x0, y0, x1, y1))
    return c


def trees(c, index, box):
    x0, y0, x1, y1 = box
    leaf = artlib.shade(artlib.colour("green"), 0.75)
    dark = artlib.shade(artlib.colour("green"), 0.45)
    seed = index * 7 + 3
    for k in range(3):
        cx = x0 + 10 + (seed * (k + 3)) % max(1, (x1 - x0 - 20))
        cy = y0 + 10 + (seed * (k + 5)) % max(1, (y1 - y0 - 20))
        c.circle(cx, cy + 2, 10, dark)
        c.circle(cx, cy, 9, leaf)


def water(c, index, box):
    x0, y0, x1, y1 = box
    wave = artlib.shade(artlib.colour("white"), 0.85)
    off = (index * 5) % 12
    for y in range(y0 + 10 + off % 6, y1 - 6, 16):
        c.line(x0 + 6 + off, y, min(x1 - 6, x0 + 22 + off), y, wave, 2)


for name, body, rim, deco in (("Trees", artlib.shade(artlib.colour("green"), 0.55), artlib.colour("dark"), trees),
                              ("Water", artlib.colour("blue"), artlib.shade(artlib.colour("blue"), 0.6), water)):
    put(artlib.sheet([join_cell(i, body, rim, deco) for i in range(64)], 8, CELL), "TileSprites/" + name)

grass = artlib.Canvas(64, 64, artlib.shade(artlib.colour("green"), 0.9))
for x, y in ((9, 12), (40, 8), (22, 33), (52, 44), (12, 52), (34, 56)):
    grass.rect(x, y, x + 3, y + 5, artlib.shade(artlib.colour("green"), 0.7))
put(grass, "TileSprites/Grass")
road = artlib.Canvas(64, 64, artlib.shade(artlib.colour("brown"), 1.1))
put(road, "TileSprites/Road")
put(artlib.Canvas(16, 16, "white"), "TileSprites/Fog")

# Chests: one colour per level, its number on the front; open ones show the gold inside.
LEVEL_FILL = ["brown", "grey", "green", "blue", "purple", "orange", "yellow"]
for level, fill in enumerate(LEVEL_FILL):
    for opened in (False, True):
        c = artlib.Canvas(80, 80)
        body = artlib.colour(fill)
        rim = artlib.shade(body, 0.5)
        c.rect(8, 34, 72, 74, rim)
        c.rect(11, 37, 69, 71, body)
        if opened:
            c.rect(8, 6, 72, 22, rim)
            c.rect(11, 9, 69, 19, artlib.shade(body, 1.15))
            c.rect(12, 26, 68, 36, artlib.colour("yellow"))
            c.circle(28, 30, 5, artlib.shade(artlib.colour("yellow"), 1.1))
            c.circle(50, 29, 5, artlib.shade(artlib.colour("yellow"), 1.1))
        else:
            c.rect(8, 20, 72, 38, rim)
            c.rect(11, 23, 69, 35, artlib.shade(body, 1.15))
            c.rect(36, 30, 44, 44, artlib.colour("yellow"))
        c.text_centered(41, 57, str(level), "ink", 3)
        c.text_centered(40, 56, str(level), "white", 3)
        put(c, "Sprites/Arena/World/Chest_%d%s" % (level, "_Open" if opened else ""))

flag = artlib.Canvas(60, 90)
flag.rect(8, 4, 13, 90, artlib.colour("dark"))
flag.polygon([(13, 6), (56, 20), (13, 36)], artlib.colour("red"))
flag.polygon([(13, 10), (48, 20), (13, 31)], artlib.shade(artlib.colour("red"), 1.15))
put(flag, "Sprites/Arena/World/Flag")
mark = artlib.Canvas(64, 32)
mark.ellipse(32, 16, 30, 14, artlib.colour("yellow"))
mark.ellipse(32, 16, 22, 9, artlib.colour("clear"))
mark.ellipse(32, 16, 22, 9, (0, 0, 0, 0))
put(mark, "Sprites/Arena/World/FlagMark")
shadow = artlib.Canvas(70, 24)
shadow.ellipse(35, 12, 32, 10, (0, 0, 0, 110))
put(shadow, "Sprites/Arena/World/Shadow")

walker = artlib.Canvas(70, 96)
walker.rect(20, 40, 50, 84, artlib.shade(artlib.colour("blue"), 0.6))
walker.rect(23, 43, 47, 81, artlib.colour("blue"))
walker.rect(22, 82, 32, 96, artlib.colour("dark"))
walker.rect(38, 82, 48, 96, artlib.colour("dark"))
walker.circle(35, 24, 17, artlib.shade(artlib.colour("skin"), 0.6))
walker.circle(35, 24, 15, artlib.colour("skin"))
walker.text_centered(35, 62, "P", "white", 3)
put(walker, "Sprites/Arena/World/Walker")

# Creatures: every unit kind of the bands the chapters' worlds draw their enemies from.
CREATURES = ["Rat", "Bat", "Demonling", "DemonBird", "Thing", "Thing_Stronger", "Thing_3", "FireEli", "WaterEli",
             "Blob", "Alien_Blob", "Rock_Blob", "Rock_Blob_Small", "Blob_Medium", "Blob_Green", "Blob_Green_Giant",
             "Rock_Blob_Golden", "Alien_Blob_Golden", "FireEli_Green", "Skeleton_Knight", "Skeleton_Mage",
             "Skeleton_Knight_Golden", "Skeleton_Mage_Golden", "Goblin_Fighter", "Goblin_Mage", "Goblin_Mage_Dark",
             "Goblin_Bomber", "Goblin_Archer", "Goblin_Berserker", "Goblin_Figher_Golden", "Goblin_Mage_Golden",
             "Goblin_Archer_Golden", "Goblin_Berserker_Golden"]
for name in CREATURES:
    put(artlib.icon(name, 84, "diamond"), "Sprites/Arena/World/Creatures/" + name)


# The arena crowd: a figure per look in three bobbing frames (the third with arms raised).
SEAT = 32


def spectator(shirt, hair, frame, mark=None):
    c = artlib.Canvas(SEAT, SEAT)
    dy = (0, 1, -1)[frame]
    body = artlib.colour(shirt) if isinstance(shirt, str) else shirt
    c.rect(8, 17 + dy, 24, 32, artlib.shade(body, 0.6))
    c.rect(9, 18 + dy, 23, 32, body)
    if frame == 2:
        c.rect(4, 8 + dy, 8, 20 + dy, artlib.colour("skin"))
        c.rect(24, 8 + dy, 28, 20 + dy, artlib.colour("skin"))
    c.circle(16, 11 + dy, 7, artlib.shade(artlib.colour("skin"), 0.6))
    c.circle(16, 11 + dy, 6, artlib.colour("skin"))
    c.rect(10, 4 + dy, 22, 8 + dy, artlib.colour(hair) if isinstance(hair, str) else hair)
    if mark:
        c.text_centered(16, 25 + dy, mark, "white", 1)
    return c


SHIRTS = ["red", "blue", "green", "orange", "purple", "teal", "pink", "yellow", "grey", "brown"]
HAIRS = ["brown", "dark", "yellow", "orange", "ink"]
looks = []
for i, shirt in enumerate(SHIRTS):
    looks += [spectator(shirt, HAIRS[i % len(HAIRS)], f) for f in range(3)]
put(artlib.sheet(looks, 12, SEAT), "Sprites/Background/Public/public")
specials = []
for k in range(17):
    tone = artlib.shade(artlib.colour(SHIRTS[k % len(SHIRTS)]), 0.7 + 0.05 * (k % 5))
    specials += [spectator(tone, "yellow", f, chr(ord("A") + k)) for f in range(3)]
put(artlib.sheet(specials, 12, SEAT), "Sprites/Background/Public/public_special")

# The hub's story characters: the trainer, the mage and the blacksmith, and the programmer at his desk.
STORY = {"Morphus": ("red", "brown", "M"), "Granoldus": ("purple", "white", "G"), "Iglius": ("brown", "dark", "I")}
for name, (robe, hair, letter) in STORY.items():
    c = artlib.Canvas(80, 120)
    c.rect(18, 48, 62, 116, artlib.shade(artlib.colour(robe), 0.6))
    c.rect(21, 51, 59, 113, artlib.colour(robe))
    c.circle(40, 30, 19, artlib.shade(artlib.colour("skin"), 0.6))
    c.circle(40, 30, 17, artlib.colour("skin"))
    c.rect(24, 10, 56, 20, artlib.colour(hair))
    if name == "Granoldus":
        c.polygon([(22, 16), (40, -8), (58, 16)], artlib.shade(artlib.colour("purple"), 0.8))
    if name == "Iglius":
        c.rect(56, 60, 74, 70, artlib.colour("grey"))
        c.rect(62, 70, 66, 96, artlib.colour("brown"))
    c.text_centered(40, 84, letter, "white", 3)
    put(c, "Sprites/Arena/World/Story/" + name)
programmer = artlib.Canvas(96, 96)
programmer.rect(10, 60, 86, 68, artlib.colour("brown"))
programmer.rect(30, 34, 66, 58, artlib.colour("dark"))
programmer.rect(33, 37, 63, 55, artlib.colour("teal"))
programmer.circle(48, 22, 12, artlib.colour("skin"))
programmer.rect(16, 68, 20, 94, artlib.colour("brown"))
programmer.rect(76, 68, 80, 94, artlib.colour("brown"))
put(programmer, "Sprites/Arena/World/Story/Programmer")


def controller(triggers, floats=(), idle="Idle"):
    """An idle state and one state per (trigger, seconds) that returns to idle."""
    params = [{"name": f, "type": "Float"} for f in floats] + [{"name": t, "type": "Trigger"} for t, _ in triggers]
    states = [{"name": idle, "length": 1, "loop": True}]
    transitions = []
    for trigger, length in triggers:
        states.append({"name": trigger, "length": length, "loop": False})
        transitions.append({"from": "Any", "to": trigger, "conditions": [{"parameter": trigger, "mode": "If"}]})
        transitions.append({"from": trigger, "to": idle, "exitTime": 1})
    return {"parameters": params, "defaultState": idle, "states": states, "transitions": transitions}


def held(states):
    """States that each hold until another one's trigger (the programmer's moods)."""
    params = [{"name": s, "type": "Trigger"} for s in states]
    return {"parameters": params, "defaultState": states[0],
            "states": [{"name": s, "length": 1, "loop": True} for s in states],
            "transitions": [{"from": "Any", "to": s, "conditions": [{"parameter": s, "mode": "If"}]} for s in states]}


ANIMATORS = {
    # The six shakes; the camera's code moves the picture by the state's time.
    "BattleCameraShake": controller([("Up_Jump", 0.25), ("Down_Jump", 0.25), ("Left_Jump", 0.25),
                                     ("Right_Jump", 0.25), ("Horizontal_Shake", 0.45), ("Vertical_Shake", 0.45)]),
    "ArenaPublicUnit": controller([("Scream", 0.5), ("Boo", 0.6)], floats=("Offset",)),
    "ArenaStoryCharacter": controller([("OnTap", 0.4), ("OnSpeak", 0.5)]),
    "ArenaProgrammer": held(["Thinking", "Programming", "Angry"]),
}
for name, data in ANIMATORS.items():
    path = os.path.join(artlib.RESOURCES, "Animators", name + ".json")
    text = json.dumps(data, indent=1) + "\n"
    try:
        same = open(path).read() == text
    except OSError:
        same = False
    if CHECK and not same:
        stale.append("Animators/" + name)
    elif not same:
        with open(path, "w") as f:
            f.write(text)
for sheet_name in ("public", "public_special"):
    path = os.path.join(artlib.RESOURCES, "Sprites/Background/Public", sheet_name + ".json")
    text = json.dumps({"cellWidth": SEAT, "cellHeight": SEAT}) + "\n"
    if not CHECK:
        with open(path, "w") as f:
            f.write(text)

if CHECK and stale:
    print("stale or missing:", " ".join(stale))
    sys.exit(1)
