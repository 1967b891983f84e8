#!/usr/bin/env python3
"""Generates the stand-in pictures of the arena hub's small windows and quick animations.

Class pictures (Sprites/Arena/Hub/Class<n>) carry the class's initials, the window icons their own
shape, the medals (Sprites/Arena/Medals/Medal<n>) a star in a colour of their own; one palette.

Usage: scripts/gen-art-arena-hub.py [--check]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []


def put(canvas, path):
    if not artlib.save(canvas, path, check=CHECK) and CHECK:
        stale.append(path)


CLASSES = ["Unassigned", "Warrior", "Knight", "Paladin", "Barbarian", "Berserker", "WarLord", "Mage", "Wizard",
           "BloodMage", "Shaman", "Warlock", "Priest", "Summoner", "Rogue", "Assassin", "Ninja", "Hunter", "BeastMaster",
           "Ranger"]
for n, name in enumerate(CLASSES):
    initials = "".join(ch for ch in name if ch.isupper())[:2] or name[:2]
    put(artlib.icon(name, 160, "shield", None, initials), "Sprites/Arena/Hub/Class%d" % n)

for name, shape, fill, initials in [("Recruit", "round", "green", "R"), ("Rate", "star", "yellow", "5"),
                                    ("Stamina", "diamond", "red", "!"), ("Day", "round", "orange", "D"),
                                    ("Item", "square", "teal", "I"), ("Spell", "star", "purple", "S"),
                                    ("Ingredient", "round", "green", "In"), ("Trophy", "shield", "yellow", "T")]:
    put(artlib.icon(name, 160, shape, fill, initials), "Sprites/Arena/Hub/" + name)

MEDAL_FILLS = ["yellow", "grey", "brown", "blue", "red", "teal", "purple", "pink", "orange", "green"]
for n in range(25):
    put(artlib.icon("Medal%d" % n, 160, "star", MEDAL_FILLS[n % len(MEDAL_FILLS)], str(n)), "Sprites/Arena/Medals/Medal%d" % n)

# The shared hub widgets and scenery (Sprites/Arena/Hub/Widgets/...).
W = "Sprites/Arena/Hub/Widgets/"
for name, shape, fill, initials in [("Lock", "square", "grey", "L"), ("Gold", "round", "yellow", "G"),
                                    ("Gem", "diamond", "teal", "Gm"), ("Money", "square", "green", "RM"),
                                    ("Sparkle", "star", "yellow", ""), ("Gear", "star", "grey", ""),
                                    ("Decoration", "round", "brown", "D")]:
    put(artlib.icon(name, 96, shape, fill, initials), W + name)


def arrow(left):
    c = artlib.Canvas(96, 96)
    pts = [(70, 14), (22, 48), (70, 82)] if left else [(26, 14), (74, 48), (26, 82)]
    c.polygon(pts, artlib.shade(artlib.colour("paper"), 0.55))
    inner = [(64, 24), (32, 48), (64, 72)] if left else [(32, 24), (64, 48), (32, 72)]
    c.polygon(inner, "paper")
    return c


put(arrow(True), W + "ArrowLeft")
put(arrow(False), W + "ArrowRight")


def flat(width, height, fill, rim=None):
    c = artlib.Canvas(width, height)
    c.rect(0, 0, width, height, rim or artlib.shade(artlib.colour(fill), 0.55))
    c.rect(3, 3, width - 3, height - 3, fill)
    return c


put(flat(96, 96, "blue"), W + "PageSlot")
put(flat(96, 96, "yellow"), W + "PageSlotSelected")
put(flat(160, 24, "ink", artlib.colour("grey")), W + "BarBack")
put(flat(160, 24, "green", artlib.shade(artlib.colour("green"), 0.7)), W + "BarFill")


def spot_light():
    c = artlib.Canvas(128, 64)
    for r in range(30, 0, -3):
        c.ellipse(64, 32, r * 2, r, artlib.shade(artlib.colour("yellow"), 0.6 + r / 100))
    return c


put(spot_light(), W + "SpotLight")


def backdrop(sky, ground):
    c = artlib.Canvas(320, 180)
    c.rect(0, 0, 320, 120, sky)
    c.rect(0, 120, 320, 180, ground)
    for x in range(0, 320, 40):
        c.polygon([(x, 120), (x + 20, 90 + (x * 7) % 20), (x + 40, 120)], artlib.shade(artlib.colour(ground), 0.8))
    return c


put(backdrop("blue", "green"), W + "LobbyBackdrop")
put(backdrop("purple", "brown"), W + "ChapterBackdrop")

if CHECK and stale:
    print("stale or missing:", " ".join(stale))
    sys.exit(1)
