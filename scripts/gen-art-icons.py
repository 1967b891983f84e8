#!/usr/bin/env python3
"""Pictures the screen tour found missing: the screen dimmer's transition icons (Sprites/Icons/, one
per fight node and per arcade screen, each its own shape, colour and initials) and the fight's
effect icons (ZorvEffects/<name>.png, as each effect asset's _sprite names it: a round badge, the
colour of its kind, two letters of its name).

Run from anywhere; only changed files are rewritten.  --check exits 1 when a picture is stale."""
import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []


def save(canvas, relative):
    if not artlib.save(canvas, relative, check=CHECK):
        stale.append(relative)


# name -> (shape, colour, initials): fights are shields, bosses stars, arcade screens round.
TRANSITION_ICONS = {
    "Node_Varrin": ("shield", "red", "F"),
    "Node_Varrin_Elite": ("shield", "purple", "EF"),
    "Node_Boss": ("star", "orange", "B"),
    "MiniGame_Boxing": ("shield", "blue", "BX"),
    "MiniGame_TapTap": ("round", "yellow", "TT"),
    "MiniGame_ArmWrestling": ("square", "brown", "AW"),
    "MiniGame_GuessTheHand": ("diamond", "teal", "GH"),
    "MiniGame_Puzzle": ("square", "green", "PZ"),
    "MiniGame_MemoryGame": ("diamond", "pink", "MG"),
    "MiniGame_Piano": ("round", "grey", "PI"),
}

for name, (shape, fill, initials) in TRANSITION_ICONS.items():
    save(artlib.icon(name, size=256, shape=shape, fill=fill, initials=initials), "Sprites/Icons/" + name)

# Effects: harmful ones warm, helpful ones cool; the letters tell the rest apart.
EFFECT_FILL = {"Stun": "yellow", "Burn": "orange", "Poison": "green", "Haste": "teal", "Weaken": "grey",
               "Sleep": "purple", "Strengthen": "red", "Lifesteal": "pink", "Spike": "brown", "MagicShield": "blue",
               "Critical": "red", "Bash": "brown", "Freeze": "blue", "Deathcoil": "purple", "Breakarmor": "grey",
               "Regen": "green", "Bleed": "red", "Armor": "teal", "Interrupt": "yellow"}
EFFECT_LETTERS = {"Deathcoil": "DC", "Lifesteal": "LS", "MagicShield": "MS", "Breakarmor": "BA", "Bash": "BS",
                  "Strengthen": "SG", "Stun": "ST", "Spike": "SP", "Sleep": "SL", "Weaken": "WK", "Bleed": "BL",
                  "Burn": "BU"}

for path in sorted(glob.glob(os.path.join(artlib.RESOURCES, "ZorvSpells", "ZorvEffects", "*.json"))):
    with open(path, encoding="utf-8") as f:
        sprite = json.load(f).get("_sprite", "")
    if not sprite.startswith("ZorvEffects/"):
        continue
    name = sprite.split("/")[-1]
    kind = name[len("Buff_"):] if name.startswith("Buff_") else name
    letters = EFFECT_LETTERS.get(kind, kind[:2])
    save(artlib.icon(name, size=128, shape="round", fill=EFFECT_FILL.get(kind), initials=letters), sprite)

if CHECK and stale:
    print("stale pictures: " + ", ".join(stale))
    sys.exit(1)
