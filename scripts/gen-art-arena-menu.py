#!/usr/bin/env python3
"""Generates the stand-in pictures of the arena lobby's destination buttons: one icon per
destination (Sprites/Arena/Menu/<Kind>), a locked variant of each (<Kind>Locked, greyed), the lock
symbol and the badge; one palette.

Usage: scripts/gen-art-arena-menu.py [--check]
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


DESTINATIONS = [("Adventure", "shield", "orange", "A"), ("Character", "round", "blue", "C"),
                ("Blacksmiths", "square", "brown", "F"), ("Library", "square", "purple", "L"),
                ("World_Arena", "round", "teal", "W"), ("Online_Arena", "diamond", "green", "O"),
                ("Survival", "shield", "red", "S"), ("Sleep", "round", "grey", "Z"),
                ("Shop", "diamond", "yellow", "SH"), ("Rate", "star", "yellow", "5")]
for name, shape, fill, initials in DESTINATIONS:
    put(artlib.icon(name, 160, shape, fill, initials), "Sprites/Arena/Menu/" + name)
    put(artlib.icon(name, 160, shape, "grey", initials), "Sprites/Arena/Menu/" + name + "Locked")
put(artlib.icon("Lock", 96, "square", "ink", "X"), "Sprites/Arena/Menu/Lock")
put(artlib.icon("Badge", 64, "round", "red", "!"), "Sprites/Arena/Menu/Badge")

if CHECK and stale:
    print("stale: " + ", ".join(stale))
    sys.exit(1)
