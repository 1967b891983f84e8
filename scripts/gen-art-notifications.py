#!/usr/bin/env python3
"""Pictures of the Zorv notification pop-ups and the gold store: a trophy cup, a level-up star and
a gold coin stack per store pack. Run it again after a change; unchanged files are left alone."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

SIZE = 128


def trophy():
    c = artlib.Canvas(SIZE, SIZE)
    gold, rim = artlib.colour("yellow"), artlib.shade(artlib.colour("yellow"), 0.6)
    # handles, cup, stem and base
    for cx in (30, 98):
        for i in range(48):
            a = 2 * math.pi * i / 48
            c.circle(cx + 16 * math.cos(a), 40 + 18 * math.sin(a), 4, rim)
    c.polygon([(28, 16), (100, 16), (90, 66), (38, 66)], rim)
    c.polygon([(33, 20), (95, 20), (86, 62), (42, 62)], gold)
    c.ellipse(64, 66, 26, 10, gold)
    c.rect(56, 72, 72, 94, rim)
    c.rect(40, 94, 88, 104, rim)
    c.rect(32, 104, 96, 116, artlib.colour("brown"))
    c.star(64, 40, 14, "white")
    return c


def level_up():
    c = artlib.Canvas(SIZE, SIZE)
    c.star(64, 66, 60, artlib.shade(artlib.colour("orange"), 0.6))
    c.star(64, 66, 50, "yellow")
    # an upward arrow in the middle
    c.polygon([(64, 36), (84, 62), (72, 62), (72, 88), (56, 88), (56, 62), (44, 62)], "green")
    return c


def coins(count):
    c = artlib.Canvas(SIZE, SIZE)
    rim = artlib.shade(artlib.colour("yellow"), 0.6)
    for i in range(count):
        x = 34 + (i % 3) * 30
        y = 100 - (i // 3) * 18 - (i % 3) * 4
        c.ellipse(x, y, 24, 12, rim)
        c.ellipse(x, y - 3, 21, 9, "yellow")
    return c


def main():
    check = "--check" in sys.argv
    artlib.save(trophy(), "Zorv/Sprites/Notifications/Trophy", check)
    artlib.save(level_up(), "Zorv/Sprites/Notifications/LevelUp", check)
    for n, count in enumerate((2, 4, 6, 9)):
        artlib.save(coins(count), "Zorv/Sprites/Store/Purchase_%d" % n, check)


if __name__ == "__main__":
    main()
