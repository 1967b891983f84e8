#!/usr/bin/env python3
"""Generates the stand-in pictures of the hub's about page and recipe book: the page's emblem, the
social and earlier-game buttons, the recipe book's held mark, its four filter toggles (on and off)
and the book's button; and the earlier-game button's pop animator, whose clip calls OnPopButton.
One palette.

Usage: scripts/gen-art-arena-hub-about.py [--check]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []


def put(canvas, path):
    if not artlib.save(canvas, path, check=CHECK) and CHECK:
        stale.append(path)


put(artlib.icon("Credits", 160, "round", "yellow", "C"), "Sprites/Arena/Hub/About/Emblem")
put(artlib.icon("Social", 128, "round", "blue", "S"), "Sprites/Arena/Hub/About/Social")
put(artlib.icon("Earlier Game", 200, "shield", "orange", "GO"), "Sprites/Arena/Hub/About/EarlierGame")

# The held mark: a green tick on a dark disc, at a picture's corner.
mark = artlib.Canvas(48, 48)
mark.circle(24, 24, 22, artlib.shade(artlib.colour("green"), 0.45))
mark.circle(24, 24, 19, artlib.colour("green"))
mark.line(12, 25, 21, 34, "white", 5)
mark.line(21, 34, 36, 14, "white", 5)
put(mark, "Sprites/Arena/Hub/Ingredients/Held")

for name, letters, hue in (("All", "ALL", "teal"), ("Weapons", "W", "red"), ("Armour", "A", "blue"),
                           ("Other", "O", "purple")):
    put(artlib.icon(name, 96, "round", hue, letters), "Sprites/Arena/Hub/Ingredients/Toggle" + name + "On")
    off = artlib.icon(name, 96, "round", "grey", letters)
    put(off, "Sprites/Arena/Hub/Ingredients/Toggle" + name + "Off")
put(artlib.icon("Recipe Book", 128, "square", "brown", "RB"), "Sprites/Arena/Hub/Ingredients/Book")

POP = {"parameters": [], "defaultState": "Pop",
       "states": [{"name": "Pop", "length": 0.4, "loop": False, "events": [{"time": 0.3, "function": "OnPopButton"}]},
                  {"name": "Shown", "length": 1, "loop": True}],
       "transitions": [{"from": "Pop", "to": "Shown", "exitTime": 1}]}
path = os.path.join(artlib.RESOURCES, "Animators", "HubAboutAdPop.json")
text = json.dumps(POP, indent=1) + "\n"
if CHECK:
    if not os.path.exists(path) or open(path).read() != text:
        stale.append("Animators/HubAboutAdPop")
else:
    with open(path, "w") as f:
        f.write(text)

if CHECK and stale:
    print("stale: " + ", ".join(stale))
    sys.exit(1)
