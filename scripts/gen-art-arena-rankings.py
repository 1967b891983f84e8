#!/usr/bin/env python3
"""The trophy icons of the arena's trophy room, one per trophy of the title data's table, drawn with
the shared kit: a star in the trophy's colour with the initials of its English name; and the face
of the leaderboards' statistic buttons.

Usage: scripts/gen-art-arena-rankings.py [--check]
(--check writes nothing and fails when a picture is missing or stale.)
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []


def put(canvas, relative):
    if not artlib.save(canvas, relative, check=CHECK) and CHECK:
        stale.append(relative)


def initials(name):
    words = [w for w in name.replace(":", " ").replace("-", " ").split() if w]
    if len(words) >= 2:
        return (words[0][0] + words[-1][:2]).upper()[:3]
    return words[0][:2].upper() if words else "?"


title = json.load(open(os.path.join(artlib.RESOURCES, "Setup", "TitleInternalData.json"), encoding="utf-8"))
table = title["TrophiesData"]
table = json.loads(table) if isinstance(table, str) else table
for key, trophy in sorted(table["Data"].items(), key=lambda kv: int(kv[0])):
    sprite_id = trophy.get("SpriteId", "")
    if not sprite_id or 800 <= int(key) <= 956:
        continue
    name = trophy.get("DisplayNames", {}).get("ENG", sprite_id)
    put(artlib.icon(sprite_id, 96, "star", None, initials(name)), "Sprites/Spells/" + sprite_id)

# The statistic buttons' face: tinted lighter or darker by the page, so it is drawn mid-blue.
face = artlib.Canvas(64, 64)
face.rect(0, 0, 64, 64, artlib.shade(artlib.colour("blue"), 0.55))
face.rect(3, 3, 61, 61, artlib.shade(artlib.colour("blue"), 0.8))
put(face, "Sprites/Arena/Rankings/StatisticButton")

if stale:
    print("stale or missing: " + ", ".join(stale))
    sys.exit(1)
