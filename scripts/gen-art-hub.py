#!/usr/bin/env python3
"""Pictures of the Zorv hub screens: the die faces (one 64-pixel sheet of six pips), the chest, the
training dummy's head and body, the camp fire and sleeping hero, and the quest's three backdrops.

Run from anywhere; only changed files are rewritten.  --check exits 1 when a picture is stale."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []

PIPS = {1: [(1, 1)], 2: [(0, 0), (2, 2)], 3: [(0, 0), (1, 1), (2, 2)], 4: [(0, 0), (2, 0), (0, 2), (2, 2)],
        5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)], 6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)]}


def save(canvas, relative):
    if not artlib.save(canvas, relative, check=CHECK):
        stale.append(relative)


def die(value, size=64):
    c = artlib.Canvas(size, size)
    c.rect(3, 3, size - 3, size - 3, "ink")
    c.rect(6, 6, size - 6, size - 6, "paper")
    step = (size - 24) / 2
    for gx, gy in PIPS[value]:
        c.circle(12 + gx * step, 12 + gy * step, 5, "red" if value == 1 else "ink")
    return c


def chest(size=128):
    c = artlib.Canvas(size, size)
    c.rect(10, 40, size - 10, size - 12, artlib.shade(artlib.colour("brown"), 0.55))
    c.rect(14, 44, size - 14, size - 16, "brown")
    c.rect(10, 56, size - 10, 64, "yellow")
    c.rect(size / 2 - 8, 50, size / 2 + 8, 72, "yellow")
    c.rect(size / 2 - 3, 58, size / 2 + 3, 66, "ink")
    return c


def dummy_head(size=128):
    c = artlib.Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 6, artlib.shade(artlib.colour("brown"), 0.55))
    c.circle(size / 2, size / 2, size / 2 - 10, "skin")
    c.line(40, 44, 54, 54, "ink", 4)
    c.line(54, 44, 40, 54, "ink", 4)
    c.line(74, 44, 88, 54, "ink", 4)
    c.line(88, 44, 74, 54, "ink", 4)
    c.rect(44, 82, 84, 88, "ink")
    return c


def dummy_body(width=160, height=200):
    c = artlib.Canvas(width, height)
    c.rect(20, 0, width - 20, height - 40, artlib.shade(artlib.colour("brown"), 0.55))
    c.rect(26, 6, width - 26, height - 46, "brown")
    c.rect(width / 2 - 10, height - 40, width / 2 + 10, height, "dark")
    c.text_centered(width / 2, height / 2 - 20, "DU", "paper", 4)
    return c


def fire(size=128):
    c = artlib.Canvas(size, size)
    c.rect(20, size - 26, size - 20, size - 14, "brown")
    c.polygon([(size / 2, 10), (size - 28, size - 26), (28, size - 26)], "orange")
    c.polygon([(size / 2, 40), (size - 44, size - 26), (44, size - 26)], "yellow")
    return c


def sleeper(width=256, height=96):
    c = artlib.Canvas(width, height)
    c.rect(10, 46, width - 10, height - 10, "blue")
    c.circle(40, 44, 28, "skin")
    c.line(28, 44, 40, 44, "ink", 3)
    return c


def backdrop(sky, ground, width=320, height=180):
    c = artlib.Canvas(width, height, sky)
    c.rect(0, height * 0.62, width, height, ground)
    c.polygon([(40, height * 0.62), (110, 30), (180, height * 0.62)], artlib.shade(artlib.colour(ground), 0.7))
    c.polygon([(150, height * 0.62), (230, 50), (310, height * 0.62)], artlib.shade(artlib.colour(ground), 0.8))
    return c


def bar(width=256, height=24):
    c = artlib.Canvas(width, height, "ink")
    c.rect(2, 2, width - 2, height - 2, "white")
    return c


def main():
    save(bar(), "Sprites/Zorv/Hub/TimeBar")
    save(artlib.sheet([die(v) for v in range(1, 7)], 6), "Sprites/Zorv/Hub/Dice")
    save(chest(), "Sprites/Zorv/Hub/Chest")
    save(dummy_head(), "Sprites/Zorv/Hub/DummyHead")
    save(dummy_body(), "Sprites/Zorv/Hub/DummyBody")
    save(fire(), "Sprites/Zorv/Hub/CampFire")
    save(sleeper(), "Sprites/Zorv/Hub/Sleeper")
    for chapter, (sky, ground) in enumerate((("teal", "green"), ("grey", "white"), ("dark", "red"))):
        save(backdrop(sky, ground), "Sprites/Zorv/Hub/QuestBg" + str(chapter))
    if CHECK and stale:
        print("stale: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
