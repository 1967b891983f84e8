#!/usr/bin/env python3
"""Generates the stand-in pictures of the hub's spells tab and spell choice window: the slot frames
(normal, native, on the fighter), the native mark, the lock, the book's pages and arrows, and the
choice window's panel and button frame; one palette.

Usage: scripts/gen-art-arena-spells.py [--check]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []
OUT = "Sprites/Arena/Hub/Spells/"


def put(canvas, name):
    if not artlib.save(canvas, OUT + name, check=CHECK) and CHECK:
        stale.append(name)


def slot(edge, inner):
    c = artlib.Canvas(128, 128)
    c.rect(0, 0, 128, 128, artlib.shade(artlib.colour(edge), 0.55))
    c.rect(6, 6, 122, 122, artlib.shade(artlib.colour(inner), 0.3))
    c.frame(6, 6, 122, 122, artlib.colour(edge), 4)
    return c


put(slot("purple", "ink"), "SlotFrame")
put(slot("teal", "teal"), "SlotNative")
put(slot("yellow", "orange"), "SlotSelected")

mark = artlib.Canvas(40, 40)
mark.star(20, 20, 18, artlib.colour("teal"))
put(mark, "NativeMark")

lock = artlib.Canvas(128, 128)
lock.rect(0, 0, 128, 128, (10, 12, 20, 170))
lock.rect(40, 58, 88, 96, artlib.colour("grey"))
lock.frame(48, 30, 80, 62, artlib.colour("grey"), 6)
lock.rect(60, 70, 68, 86, artlib.colour("ink"))
put(lock, "Lock")

pages = artlib.Canvas(390, 195)
pages.rect(0, 0, 390, 195, artlib.colour("brown"))
pages.rect(8, 8, 193, 187, artlib.colour("paper"))
pages.rect(197, 8, 382, 187, artlib.colour("paper"))
pages.rect(193, 8, 197, 187, artlib.shade(artlib.colour("brown"), 0.6))
put(pages, "BookPages")

for name, points in [("ArrowLeft", [(80, 16), (24, 55), (80, 94)]), ("ArrowRight", [(30, 16), (86, 55), (30, 94)])]:
    a = artlib.Canvas(110, 110)
    a.circle(55, 55, 52, artlib.colour("blue"))
    a.polygon(points, artlib.colour("paper"))
    put(a, name)

panel = artlib.Canvas(325, 155)
panel.rect(0, 0, 325, 155, artlib.shade(artlib.colour("purple"), 0.5))
panel.rect(5, 5, 320, 150, artlib.shade(artlib.colour("ink"), 1.2))
panel.frame(5, 5, 320, 150, artlib.colour("yellow"), 2)
put(panel, "ChoicePanel")

frame = artlib.Canvas(96, 96)
frame.rect(0, 0, 96, 96, artlib.colour("yellow"))
frame.rect(6, 6, 90, 90, artlib.shade(artlib.colour("purple"), 0.35))
put(frame, "ChoiceFrame")

if CHECK and stale:
    print("stale: " + ", ".join(stale))
    sys.exit(1)
