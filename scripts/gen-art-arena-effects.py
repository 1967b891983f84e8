#!/usr/bin/env python3
"""Generates the stand-in pictures of the arena battle's effects under resources/Sprites/Arena/Effects/.

One picture per family of splash (hit, blood, explosion, aura, dust, breath), the ground splatter,
the particle dot and the question-mark icon; each a clear shape in its own colour with initials.

Usage: scripts/gen-art-arena-effects.py [--check]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

OUT = "Sprites/Arena/Effects/"
CHECK = "--check" in sys.argv
stale = []


def put(canvas, name):
    if not artlib.save(canvas, OUT + name, check=CHECK) and CHECK:
        stale.append(name)


for name, shape, fill, initials in [("Hit", "star", "yellow", "H"), ("Blood", "round", "red", "B"),
                                    ("Explosion", "star", "orange", "X"), ("Aura", "round", "purple", "A"),
                                    ("Dust", "round", "grey", "D"), ("Breath", "diamond", "blue", "F"),
                                    ("Icon", "square", "teal", "I"), ("QuestionMark", "round", "grey", "?")]:
    put(artlib.icon(name, 96, shape, fill, initials), name)

# The ground splatter: a dark blot with a lighter rim, wider than tall (it lies on the ground).
splat = artlib.Canvas(128, 64)
splat.ellipse(64, 32, 60, 28, artlib.shade(artlib.colour("orange"), 0.35))
splat.ellipse(64, 32, 50, 22, artlib.shade(artlib.colour("grey"), 0.25))
put(splat, "Splatter")

dot = artlib.Canvas(16, 16)
dot.circle(8, 8, 7, artlib.colour("white"))
put(dot, "Dot")

if CHECK and stale:
    print("stale or missing:", " ".join(stale))
    sys.exit(1)
