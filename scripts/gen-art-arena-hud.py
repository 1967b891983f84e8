#!/usr/bin/env python3
"""Generates the stand-in pictures of the arena battle's heads-up display under resources/Sprites/Arena/Hud/.

One palette, clear shapes and initials: the timer dial and shield, the wave icons (fighters, creatures,
boss) and their cross, the wave banner, the end-screen panel and reward icons, the game-over mark and
the waiting picture, and the item pouch's button.

Usage: scripts/gen-art-arena-hud.py [--check]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

OUT = "Sprites/Arena/Hud/"
CHECK = "--check" in sys.argv
stale = []


def put(canvas, name):
    if not artlib.save(canvas, OUT + name, check=CHECK) and CHECK:
        stale.append(name)


ICONS = [
    ("TimerDial", 128, "round", "dark", " "),
    ("TimerShield", 64, "shield", "blue", "S"),
    ("WaveFighters", 96, "shield", "blue", "F"),
    ("WaveCreatures", 96, "round", "green", "C"),
    ("WaveBoss", 96, "star", "red", "B"),
    ("WaveBanner", 128, "square", "purple", " "),
    ("Ability", 128, "square", "purple", "A"),
    ("Pouch", 128, "round", "orange", "I"),
    ("RewardGold", 96, "round", "yellow", "G"),
    ("RewardBonus", 96, "star", "orange", "+"),
    ("RewardGem", 96, "diamond", "teal", "Ge"),
    ("DailyBonus", 96, "star", "pink", "D"),
    ("GameOver", 160, "shield", "red", "GO"),
    ("Waiting", 160, "round", "grey", "..."),
]
for name, size, shape, fill, initials in ICONS:
    put(artlib.icon(name, size, shape, fill, initials), name)

# The cross over a passed wave: two red strokes on a clear ground, so the icon shows through.
cross = artlib.Canvas(96, 96)
for width, fill in ((14, "ink"), (9, "red")):
    cross.line(14, 14, 82, 82, fill, width)
    cross.line(82, 14, 14, 82, fill, width)
put(cross, "WaveCross")

if CHECK and stale:
    print("stale or missing:", " ".join(stale))
    sys.exit(1)
