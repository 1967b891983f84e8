#!/usr/bin/env python3
"""Generates the stand-in pictures of the arena's online screens: the choice button of the world
arena (tinted white when chosen, grey when not), the monster team, the survival lock and medal,
and a stage's unit. One palette.

Usage: scripts/gen-art-arena-online.py [--check]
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


button = artlib.Canvas(200, 56, "dark")
button.frame(0, 0, 199, 55, "blue", 4)
put(button, "Sprites/Arena/Online/ChoiceButton")

monsters = artlib.Canvas(280, 130, "clear")
for i, (fill, initials) in enumerate([("red", "M"), ("purple", "M"), ("brown", "M")]):
    monsters.blit(artlib.icon("Monster" + str(i), 80, "shield", fill, initials), 10 + i * 90, 25)
put(monsters, "Sprites/Arena/Online/MonsterTeam")

put(artlib.icon("Lock", 96, "square", "grey", "X"), "Sprites/Arena/Online/Lock")
put(artlib.icon("Medal", 64, "star", "yellow", ""), "Sprites/Arena/Online/Medal")
put(artlib.icon("Stage", 128, "round", "teal", "S"), "Sprites/Arena/Online/StageUnit")

if CHECK and stale:
    print("stale: " + ", ".join(stale))
    sys.exit(1)
