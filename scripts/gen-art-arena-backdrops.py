#!/usr/bin/env python3
"""Generates the stand-in pictures of the arena world's hub backdrops and battle backdrops.

The lobby backdrop has three layers (sky, mountains, the base with its buildings, whose boards
stay blank for the hub to write on), the chapter map a road with a plate per arena, each arena a
picture with its number; each battle map type a backdrop of its own colours, and one shared
foreground strip. One palette. No picture carries words: what a player reads comes from the texts.

Usage: scripts/gen-art-arena-backdrops.py [--check]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []
OUT = "Sprites/Arena/World/"


def put(canvas, path):
    if not artlib.save(canvas, OUT + path, check=CHECK) and CHECK:
        stale.append(path)


def c(name):
    return artlib.colour(name)


# Lobby: the sky, drawn in bands from the top.
sky = artlib.Canvas(320, 180, "blue")
for i, factor in enumerate([0.55, 0.65, 0.75, 0.85, 0.95, 1.05, 1.15]):
    sky.rect(0, i * 26, 320, (i + 1) * 26, artlib.shade(c("blue"), factor))
put(sky, "LobbySky")

# Clouds on their own, scrolled across the sky: none crosses an edge, so the picture wraps cleanly.
clouds = artlib.Canvas(320, 180)
for x, y, w in [(40, 30, 26), (150, 55, 30), (250, 25, 22), (90, 110, 24), (210, 120, 28), (290, 80, 18)]:
    clouds.ellipse(x, y, w, 9, "white")
    clouds.ellipse(x - w // 2, y + 3, w // 2, 6, "white")
put(clouds, "LobbyClouds")

mountains = artlib.Canvas(480, 120)
for i in range(8):
    x = i * 64
    mountains.polygon([(x - 40, 120), (x + 30, 18 + (i % 3) * 14), (x + 100, 120)], artlib.shade(c("purple"), 0.7 + 0.05 * (i % 3)))
put(mountains, "LobbyMountains")

base = artlib.Canvas(960, 200)
base.rect(0, 150, 960, 200, "green")
base.rect(0, 142, 960, 150, artlib.shade(c("green"), 0.7))
BUILDINGS = [("LEADERS", 60, "yellow"), ("FORGE", 200, "red"), ("HEROES", 340, "teal"), ("BASE", 480, "brown"),
             ("SPELLS", 620, "purple"), ("SHOP", 760, "orange"), ("ONLINE", 900, "blue")]
for label, cx, fill in BUILDINGS:
    base.rect(cx - 48, 70, cx + 48, 146, fill)
    base.polygon([(cx - 58, 72), (cx, 30), (cx + 58, 72)], artlib.shade(c(fill), 0.6))
    base.rect(cx - 12, 116, cx + 12, 146, "dark")
    # A blank board: the hub writes the building's name on it in the player's language.
    base.rect(cx - 44, 84, cx + 44, 104, "paper")
    base.frame(cx - 44, 84, cx + 44, 104, "ink", 2)
put(base, "LobbyBase")

# A transparent picture stretched over the area the hub camera may show.
put(artlib.Canvas(4, 4), "Bounds")

# Chapter map: parchment, a road, the arenas' plates along it.
chapter = artlib.Canvas(960, 240, "paper")
chapter.rect(0, 0, 960, 12, "brown")
chapter.rect(0, 228, 960, 240, "brown")
chapter.rect(0, 128, 960, 140, artlib.shade(c("brown"), 1.2))
for x in range(0, 960, 40):
    chapter.rect(x, 132, x + 20, 136, "yellow")
put(chapter, "ChapterMap")

for n in range(11):
    fill = artlib.HUES[n % len(artlib.HUES)]
    picture = artlib.Canvas(200, 150, artlib.shade(c(fill), 0.8))
    picture.frame(0, 0, 200, 150, "ink", 6)
    picture.polygon([(20, 130), (100, 30), (180, 130)], artlib.shade(c(fill), 1.25))
    picture.text_centered(100, 100, str(n + 1), "ink", 6)
    put(picture, "Arena%d" % n)
put(artlib.icon("Locked", 120, "round", "grey", "X"), "ArenaLock")
put(artlib.icon("Light", 120, "round", (255, 240, 160, 120), ""), "ArenaLight")

# Battle backdrops, one per map type.
MAPS = ["Capital_City", "Enchanted_Jungle", "Desert_Slum", "Winters_Peak", "No_Man_Land", "Depths_Of_Hades",
        "Flying_Arena", "New_Arena_0", "New_Arena_1", "New_Arena_2", "New_Arena_3"]
SKIES = ["blue", "green", "orange", "white", "brown", "red", "teal", "purple", "pink", "yellow", "grey"]
for n, name in enumerate(MAPS):
    back = artlib.Canvas(480, 270, artlib.shade(c(SKIES[n]), 0.9))
    for i in range(6):
        x = i * 90
        back.polygon([(x - 50, 200), (x + 40, 90 + (i % 2) * 30), (x + 130, 200)], artlib.shade(c(SKIES[n]), 0.6))
    back.rect(0, 200, 480, 270, artlib.shade(c("brown"), 0.9))
    put(back, "Battle" + name)
front = artlib.Canvas(480, 60)
front.rect(0, 20, 480, 60, artlib.shade(c("brown"), 0.6))
for x in range(0, 480, 30):
    front.polygon([(x, 22), (x + 15, 4), (x + 30, 22)], artlib.shade(c("green"), 0.6))
put(front, "BattleForeground")

if CHECK and stale:
    print("stale pictures: " + ", ".join(stale))
    sys.exit(1)
