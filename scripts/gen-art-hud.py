#!/usr/bin/env python3
"""Pictures of the heads-up display: the player's head by damage stage (0 unhurt .. 3 beaten) with
the bandana, glasses and hat drawn as separate layers of the same size. The effect slots' pictures
come from gen-art-icons.py.

Run from anywhere; only changed files are rewritten.  --check exits 1 when a picture is stale."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []
SIZE = 128


def save(canvas, relative):
    if not artlib.save(canvas, relative, check=CHECK):
        stale.append(relative)


def head(stage):
    c = artlib.Canvas(SIZE, SIZE)
    skin = artlib.shade(artlib.colour("skin"), 1 - 0.08 * stage)
    c.ellipse(64, 70, 44, 50, artlib.shade(skin, 0.6))
    c.ellipse(64, 70, 41, 47, skin)
    # Eyes: open when unhurt, one swollen shut from stage 2.
    c.circle(48, 64, 5, "ink")
    if stage < 2:
        c.circle(80, 64, 5, "ink")
    else:
        c.ellipse(80, 64, 9, 7, "purple")
        c.line(73, 64, 87, 64, "ink", 2)
    # Mouth: a smile that flattens, then a frown.
    if stage == 0:
        c.line(50, 92, 64, 98, "ink", 3)
        c.line(64, 98, 78, 92, "ink", 3)
    elif stage == 1:
        c.line(50, 95, 78, 95, "ink", 3)
    else:
        c.line(50, 98, 64, 92, "ink", 3)
        c.line(64, 92, 78, 98, "ink", 3)
    # Bruises and plasters grow with the damage.
    if stage >= 1:
        c.ellipse(40, 80, 7, 5, artlib.shade(artlib.colour("red"), 0.9))
    if stage >= 2:
        c.rect(76, 36, 96, 44, "paper")
        c.rect(84, 32, 88, 48, "paper")
    if stage >= 3:
        c.ellipse(64, 48, 8, 6, "purple")
        c.line(30, 54, 38, 46, "red", 3)
    return c


def bandana(stage):
    c = artlib.Canvas(SIZE, SIZE)
    red = artlib.shade(artlib.colour("red"), 1 - 0.06 * stage)
    c.rect(22, 40, 106, 52, red)
    c.polygon([(104, 42), (122, 34 + stage * 3), (118, 56), (104, 50)], red)
    return c


def glasses(stage):
    c = artlib.Canvas(SIZE, SIZE)
    for x in (48, 80):
        c.circle(x, 64, 12, "ink")
        c.circle(x, 64, 9, "teal")
    c.line(60, 62, 68, 62, "ink", 3)
    if stage >= 2:
        c.line(74, 56, 86, 72, "white", 2)  # a cracked lens
    return c


def hat(stage):
    c = artlib.Canvas(SIZE, SIZE)
    brown = artlib.shade(artlib.colour("brown"), 1 - 0.06 * stage)
    tilt = stage * 2
    c.rect(14, 30 + tilt, 114, 38 + tilt, artlib.shade(brown, 0.7))
    c.rect(34, 6 + tilt, 94, 32 + tilt, brown)
    c.rect(34, 24 + tilt, 94, 30 + tilt, "yellow")
    return c


for stage in range(4):
    for layer, draw in (("Head", head), ("Bandana", bandana), ("Glasses", glasses), ("Hat", hat)):
        save(draw(stage), "Sprites/Zorv/Hud/%s_%d" % (layer, stage))

if CHECK and stale:
    print("stale pictures: " + ", ".join(stale))
    sys.exit(1)
