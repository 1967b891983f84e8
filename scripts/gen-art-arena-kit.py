#!/usr/bin/env python3
"""Generates the stand-in pictures of the arena's interface kit under resources/Sprites/Arena/Kit/.

Tab icons carry the initials of their tab on a shape of their own, so the character, blacksmith and
spell tabs never look alike.

Usage: scripts/gen-art-arena-kit.py [--check]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

OUT = "Sprites/Arena/Kit/"
CHECK = "--check" in sys.argv
stale = []


def put(canvas, name):
    if not artlib.save(canvas, OUT + name, check=CHECK) and CHECK:
        stale.append(name)


for name, shape, fill, initials in [("TabCharacter", "round", "blue", "C"), ("TabBlacksmith", "shield", "orange", "B"),
                                    ("TabSpells", "star", "purple", "S")]:
    put(artlib.icon(name, 96, shape, fill, initials), name)

if CHECK and stale:
    print("stale or missing:", " ".join(stale))
    sys.exit(1)
