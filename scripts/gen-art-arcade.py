#!/usr/bin/env python3
"""Generates the stand-in pictures of the arcade screens under resources/Zorv/Arcade/.

Card faces and puzzle pictures carry big initials and shapes so two of them never look alike; the
play pieces (keys, columns, arms, blobs, ship) are plain shapes in the shared palette.

Usage: scripts/gen-art-arcade.py [--check]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

OUT = "Zorv/Arcade/"
CHECK = "--check" in sys.argv
stale = []


def put(canvas, name):
    if not artlib.save(canvas, OUT + name, check=CHECK) and CHECK:
        stale.append(name)


def square(w, h, fill, rim="ink", border=4):
    c = artlib.Canvas(w, h)
    c.rect(0, 0, w, h, rim)
    c.rect(border, border, w - border, h - border, fill)
    return c


# Memory: twelve faces and one back.
FACES = [("Apple", "red", "round"), ("Bell", "yellow", "star"), ("Cat", "orange", "diamond"),
         ("Drum", "blue", "square"), ("Egg", "paper", "round"), ("Fish", "teal", "diamond"),
         ("Gem", "purple", "star"), ("Hat", "brown", "shield"), ("Ink", "dark", "square"),
         ("Jam", "pink", "round"), ("Key", "green", "shield"), ("Leaf", "green", "star")]
for name, fill, shape in FACES:
    card = square(128, 128, "paper")
    card.blit(artlib.icon(name, 112, shape, fill, name[:2]), 8, 8)
    put(card, "Memory/Face_" + name)
back = square(128, 128, "blue")
for i in range(0, 128, 16):
    back.line(i, 0, 0, i, artlib.shade(artlib.colour("blue"), 1.3), 3)
    back.line(128, i, i, 128, artlib.shade(artlib.colour("blue"), 1.3), 3)
back.text_centered(64, 64, "Z", "white", 8)
put(back, "Memory/Back")

# Puzzle: three pictures whose quarters are easy to tell apart.
for name, a, b in [("Sun", "yellow", "orange"), ("Sea", "blue", "teal"), ("Rose", "pink", "red")]:
    c = artlib.Canvas(256, 256)
    c.rect(0, 0, 256, 256, a)
    c.rect(128, 0, 256, 128, b)
    c.rect(0, 128, 128, 256, b)
    c.circle(128, 128, 70, "paper")
    c.text_centered(128, 128, name.upper(), "ink", 6)
    for x, y, t in [(40, 40, "1"), (216, 40, "2"), (40, 216, "3"), (216, 216, "4")]:
        c.text_centered(x, y, t, "ink", 5)
    c.frame(0, 0, 256, 256, "ink", 4)
    put(c, "Puzzle/Picture_" + name)
cell = square(128, 128, "paper", "grey", 3)
put(cell, "Puzzle/Cell")
wall = square(128, 128, "dark")
wall.line(0, 0, 128, 128, "grey", 6)
wall.line(128, 0, 0, 128, "grey", 6)
put(wall, "Puzzle/Wall")

# Piano keys, coin.
key = square(120, 420, "white", "ink", 5)
put(key, "Piano/Key")
pressed = square(120, 420, "yellow", "ink", 5)
put(pressed, "Piano/KeyPressed")
wrong = square(120, 420, "red", "ink", 5)
put(wrong, "Piano/KeyWrong")
put(artlib.icon("Coin", 96, "star", "yellow", "G"), "Coin")

# Flapping.
bat = artlib.Canvas(128, 128)
bat.polygon([(8, 40), (48, 64), (8, 96)], "purple")
bat.polygon([(120, 40), (80, 64), (120, 96)], "purple")
bat.circle(64, 64, 36, "pink")
bat.circle(52, 56, 7, "white")
bat.circle(76, 56, 7, "white")
bat.circle(52, 56, 3, "ink")
bat.circle(76, 56, 3, "ink")
bat.ellipse(64, 78, 12, 8, artlib.shade(artlib.colour("pink"), 0.7))
put(bat, "Flapping/Body")
put(square(64, 256, "green", "dark", 6), "Flapping/Column")
put(square(256, 64, "brown", "dark", 4), "Flapping/Ground")
sky = artlib.Canvas(64, 64)
sky.rect(0, 0, 64, 64, (120, 178, 230, 255))
put(sky, "Flapping/Sky")

# Arm wrestling.
put(square(420, 80, "skin", "brown", 5), "ArmWrestling/Arm")
put(square(900, 120, "brown", "dark", 6), "ArmWrestling/Table")
foe = artlib.Canvas(256, 256)
foe.ellipse(128, 200, 110, 60, "red")
foe.circle(128, 96, 70, "skin")
foe.rect(78, 70, 178, 90, "ink")
foe.circle(104, 100, 9, "ink")
foe.circle(152, 100, 9, "ink")
foe.rect(100, 130, 156, 140, "ink")
put(foe, "ArmWrestling/Opponent")

# Blob wars, castle, ship.
for name, fill, letter in [("Red", "red", "R"), ("Green", "green", "G"), ("Blue", "blue", "B")]:
    put(artlib.icon("Blob " + name, 96, "round", fill, letter), "Blobs/Blob_" + name)
put(artlib.icon("Base", 128, "shield", "grey", "B"), "Blobs/Base")


def lane_start(rim, fill):
    c = artlib.Canvas(64, 64)
    c.circle(32, 32, 30, rim)
    c.circle(32, 32, 22, fill)
    c.polygon([(24, 18), (46, 32), (24, 46)], rim)
    return c


put(lane_start("grey", "dark"), "Blobs/Lane_Start")
put(lane_start("yellow", "blue"), "Blobs/Lane_Start_Player")
put(lane_start("yellow", "red"), "Blobs/Lane_Start_Opponent")
flag = artlib.Canvas(64, 96)
flag.rect(8, 4, 14, 94, "brown")
flag.polygon([(14, 6), (60, 22), (14, 40)], "yellow")
flag.polygon([(14, 14), (40, 22), (14, 30)], "orange")
put(flag, "Blobs/Flag")
ring = artlib.Canvas(128, 64)
steps = 96
for i in range(steps):
    t0, t1 = 2 * math.pi * i / steps, 2 * math.pi * (i + 1) / steps
    ring.line(64 + 58 * math.cos(t0), 32 + 26 * math.sin(t0), 64 + 58 * math.cos(t1), 32 + 26 * math.sin(t1), "yellow", 5)
put(ring, "Blobs/Selector")
put(artlib.icon("Castle", 192, "shield", "brown", "C"), "Castle/Castle")
put(artlib.icon("Walker", 96, "round", "purple", "W"), "Castle/Walker")
put(artlib.icon("Archer", 96, "diamond", "orange", "A"), "Castle/Archer")
ship = artlib.Canvas(128, 160)
ship.polygon([(64, 4), (112, 120), (64, 96), (16, 120)], "teal")
ship.polygon([(64, 30), (88, 96), (64, 84), (40, 96)], "paper")
put(ship, "Ship/Ship")
flame = artlib.Canvas(32, 64)
flame.polygon([(4, 0), (28, 0), (16, 60)], "orange")
flame.polygon([(10, 0), (22, 0), (16, 36)], "yellow")
put(flame, "Ship/Flame")

put(square(16, 16, "white", "white", 0), "White")

if CHECK and stale:
    print("stale or missing:", " ".join(stale))
    sys.exit(1)
