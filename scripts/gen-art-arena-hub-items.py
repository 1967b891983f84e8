#!/usr/bin/env python3
"""Generates the stand-in pictures of the hub's inventory screen: the slot and area glows (white,
tinted by the screen), the forge, its fire, the countdown ring, the boost icon and the helmet
toggle's two faces; one palette.

Usage: scripts/gen-art-arena-hub-items.py [--check]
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


def glow(size, width):
    c = artlib.Canvas(size, size)
    for i in range(width):
        alpha = int(255 * (1 - i / width))
        c.frame(i, i, size - 1 - i, size - 1 - i, (255, 255, 255, alpha), 1)
    return c


put(glow(96, 12), "Sprites/Arena/Items/SlotGlow")
put(glow(128, 4), "Sprites/Arena/Items/AreaGlow")

forge = artlib.Canvas(240, 104)
forge.rect(0, 0, 240, 104, artlib.shade(artlib.colour("brown"), 0.6))
forge.rect(6, 6, 234, 98, artlib.shade(artlib.colour("grey"), 0.5))
forge.rect(60, 60, 180, 90, artlib.shade(artlib.colour("grey"), 0.8))
forge.rect(90, 40, 150, 60, artlib.shade(artlib.colour("grey"), 0.9))
put(forge, "Sprites/Arena/Hub/Items/Forge")

fire = artlib.Canvas(120, 72)
for cx, h, fill in [(30, 50, "red"), (60, 66, "orange"), (90, 48, "red"), (60, 40, "yellow")]:
    fire.polygon([(cx - 22, 70), (cx, 70 - h), (cx + 22, 70)], artlib.colour(fill))
put(fire, "Sprites/Arena/Hub/Items/ForgeFire")

ring = artlib.Canvas(96, 96)
for y in range(96):
    for x in range(96):
        if 34 * 34 <= (x - 47.5) ** 2 + (y - 47.5) ** 2 <= 46 * 46:
            ring.put(x, y, (255, 255, 255, 255))
put(ring, "Sprites/Arena/Hub/Items/CountdownRing")

# Empty equipment slots show what they take: a faded shape with the kind's initials.
for name, shape, initials in [("Weapon", "diamond", "W"), ("Shield", "shield", "SH"), ("Armor", "shield", "AR"),
                              ("Belt", "square", "BE"), ("Glove", "round", "GL"), ("Bracer", "square", "BR"),
                              ("Helmet", "round", "HE"), ("Pants", "square", "PA"), ("Necklace", "round", "NE"),
                              ("Ring", "round", "RI"), ("Shoulders", "square", "SO"), ("Boots", "square", "BO")]:
    put(artlib.icon(name, 64, shape, "grey", initials), "Sprites/Arena/Hub/Items/Silhouette" + name)

put(artlib.icon("Boost", 64, "star", "yellow", "B"), "Sprites/Arena/Hub/Items/Boost")
put(artlib.icon("HelmetOn", 64, "shield", "green", "H"), "Sprites/Arena/Hub/Items/HelmetOn")
put(artlib.icon("HelmetOff", 64, "shield", "grey", "H"), "Sprites/Arena/Hub/Items/HelmetOff")

if CHECK and stale:
    print("stale pictures: " + ", ".join(stale))
    sys.exit(1)
