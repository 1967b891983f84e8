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

if CHECK and stale:
    print("stale or missing:", " ".join(stale))
    sys.exit(1)
