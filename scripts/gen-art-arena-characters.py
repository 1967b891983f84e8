#!/usr/bin/env python3
"""Generates the stand-in pictures of the fighter screens: the sex icons of the look selector, the
lock over a class that must be bought, and the allocator's plus and minus.

Usage: scripts/gen-art-arena-characters.py [--check]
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


C = "Sprites/Arena/Hub/Characters/"
for name, shape, fill, initials in [("Male", "round", "blue", "M"), ("Female", "round", "pink", "F"),
                                    ("ClassLock", "square", "grey", "L"), ("Plus", "round", "green", "+"),
                                    ("Minus", "round", "red", "-")]:
    put(artlib.icon(name, 96, shape, fill, initials), C + name)

if CHECK and stale:
    print("stale:", *stale, sep="\n  ")
    sys.exit(1)
