#!/usr/bin/env python3
"""One picture per spell of the catalogue (resources/ZorvSpells/<name>.png, as each asset's _sprite
names it): a diamond in the spell's colour with its initials.

Run from anywhere; only changed files are rewritten.  --check exits 1 when a picture is stale."""
import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
FILL = {"Poison": "green", "Fireball": "orange", "Energyball": "teal", "Thunderbolt": "yellow", "FrostBall": "blue",
        "Heal": "pink", "Regen": "pink", "LifeSteal": "red", "Deathcoil": "dark", "Powerball": "purple"}
stale = []
for path in sorted(glob.glob(os.path.join(artlib.RESOURCES, "ZorvSpells", "*.json"))):
    with open(path, encoding="utf-8") as f:
        asset = json.load(f)
    sprite = asset.get("_sprite")
    name = asset.get("_spellName") or os.path.splitext(os.path.basename(path))[0]
    if not sprite or not isinstance(name, str):
        continue
    letters = "".join(ch for ch in name if ch.isupper())[:2] or name[:2].upper()
    canvas = artlib.icon(name, size=128, shape="diamond", fill=FILL.get(name), initials=letters)
    if not artlib.save(canvas, sprite, check=CHECK):
        stale.append(sprite)
if CHECK and stale:
    print("stale:", ", ".join(stale))
    sys.exit(1)
