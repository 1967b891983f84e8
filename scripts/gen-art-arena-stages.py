#!/usr/bin/env python3
"""Generates the stand-in pictures of the story's stage page.

Under resources/Sprites/Arena/World/Stages/: the stage medallion (a round stone face, tinted on screen
by the stage's lock), the boss stage's mark (a horned skull on a red shield), the stepping stone of
the paths between stages, and the page's frame (a dark vignette laid over the chapter's art so the
stages read on any art).

Usage: scripts/gen-art-arena-stages.py [--check]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []


def put(canvas, name):
    if not artlib.save(canvas, "Sprites/Arena/World/Stages/" + name, check=CHECK) and CHECK:
        stale.append(name)


def medallion():
    c = artlib.Canvas(160, 160)
    c.circle(80, 80, 78, (40, 36, 44, 255))
    c.circle(80, 80, 70, (250, 250, 250, 255))
    c.circle(80, 80, 58, (220, 220, 220, 255))
    c.circle(80, 74, 50, (236, 236, 236, 255))
    return c


def boss():
    c = artlib.Canvas(96, 96)
    c.polygon([(8, 10), (88, 10), (88, 50), (48, 92), (8, 50)], (60, 10, 14, 255))
    c.polygon([(14, 16), (82, 16), (82, 48), (48, 84), (14, 48)], (196, 34, 40, 255))
    # Horns, then the skull, its eyes and teeth.
    c.polygon([(22, 18), (30, 40), (38, 32)], (250, 236, 200, 255))
    c.polygon([(74, 18), (66, 40), (58, 32)], (250, 236, 200, 255))
    c.ellipse(48, 44, 20, 18, (250, 246, 236, 255))
    c.rect(38, 56, 58, 66, (250, 246, 236, 255))
    c.circle(40, 44, 6, (30, 10, 12, 255))
    c.circle(56, 44, 6, (30, 10, 12, 255))
    for x in (41, 47, 53):
        c.rect(x, 58, x + 2, 66, (30, 10, 12, 255))
    return c


def stone():
    c = artlib.Canvas(28, 20)
    c.ellipse(14, 10, 13, 9, (60, 48, 36, 255))
    c.ellipse(14, 9, 11, 7, (214, 190, 150, 255))
    return c


def vignette():
    w, h = 192, 108
    c = artlib.Canvas(w, h)
    for y in range(h):
        for x in range(w):
            dx, dy = (x - w / 2) / (w / 2), (y - h / 2) / (h / 2)
            d = min(1.0, (dx * dx + dy * dy) ** 0.5)
            c.put(x, y, (6, 8, 14, int(90 + 140 * d * d)))
    return c


put(medallion(), "Medallion")
put(boss(), "Boss")
put(stone(), "PathStone")
put(vignette(), "Vignette")
if stale:
    print("stale or missing: " + ", ".join(stale), file=sys.stderr)
    sys.exit(1)
