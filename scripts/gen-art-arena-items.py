#!/usr/bin/env python3
"""Generates the item slots' and description windows' stand-in pictures: the slot backgrounds, the
status icons (broken, locked), the battle markers, the four enchantment marks and the currency
icons of the buy buttons, under Sprites/Arena/Items/; one palette.

Usage: scripts/gen-art-arena-items.py [--check]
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


def slot_background(name, fill, rim):
    size = 128
    c = artlib.Canvas(size, size)
    c.rect(0, 0, size, size, artlib.colour(rim))
    c.rect(6, 6, size - 6, size - 6, artlib.colour(fill))
    return c


put(slot_background("SlotInventory", "dark", "grey"), "Sprites/Arena/Items/SlotInventory")
put(slot_background("SlotEquipment", "ink", "brown"), "Sprites/Arena/Items/SlotEquipment")

for name, shape, fill, initials in [("Broken", "diamond", "red", "X"), ("Locked", "square", "yellow", "L"),
                                    ("InBattle", "shield", "green", "B"), ("CanCarry", "shield", "yellow", "B"),
                                    ("Mark_Red", "round", "red", "F"), ("Mark_Blue", "round", "blue", "S"),
                                    ("Mark_Dark", "round", "purple", "D"), ("Mark_Green", "round", "green", "P"),
                                    ("Coin", "round", "yellow", "G"), ("Gem", "diamond", "purple", ""),
                                    ("Money", "square", "green", "M")]:
    put(artlib.icon(name, 96, shape, fill, initials), "Sprites/Arena/Items/" + name)

if CHECK and stale:
    print("stale or missing:", " ".join(stale))
    sys.exit(1)
