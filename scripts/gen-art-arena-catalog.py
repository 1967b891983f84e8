#!/usr/bin/env python3
"""Pictures of the arena's effect definitions and trophy tokens (Sprites/Spells/<sprite id>), which
the authoring tool's effect and trophy editors and browsers show. Run from anywhere; --check only
reports pictures that would change."""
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
    words = [w for w in name.replace("-", " ").replace("'", "").replace("_", " ").split() if w]
    if len(words) >= 2:
        return (words[0][0] + words[-1][0]).upper()
    return words[0][:2].upper() if words else "?"


with open(os.path.join(artlib.RESOURCES, "Setup", "TitleInternalData.json"), encoding="utf-8") as f:
    title = json.load(f)


def decoded(key):
    value = title.get(key, {})
    return json.loads(value) if isinstance(value, str) else value


for definition in decoded("TitleEffectCatalog").get("Effects", {}).values():
    sprite_id = definition.get("sprite_id")
    if sprite_id:
        name = definition.get("DisplayNames", {}).get("ENG") or sprite_id.replace("effect_", "")
        put(artlib.icon(sprite_id, 96, "round", None, initials(name)), "Sprites/Spells/" + sprite_id)
# The trophy room draws the others (gen-art-arena-rankings.py); the tokens 800 to 956 are drawn here.
for key, definition in decoded("TrophiesData").get("Data", {}).items():
    sprite_id = definition.get("SpriteId")
    if sprite_id and 800 <= int(key) <= 956:
        name = definition.get("DisplayNames", {}).get("ENG") or sprite_id.replace("trophy_", "")
        put(artlib.icon(sprite_id, 96, "shield", None, initials(name)), "Sprites/Spells/" + sprite_id)

if CHECK and stale:
    print("stale pictures:", *stale, sep="\n  ")
    sys.exit(1)
