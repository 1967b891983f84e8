#!/usr/bin/env python3
"""Pictures of the Zorv notification pop-ups and the gold store: a trophy cup, a level-up star, a
gold coin stack per store pack, and the tutorials' presenter in her two looks. Run it again after a change; unchanged files are left alone."""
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


def presenter(hair, dress):
    """The tutorials' guide: a head and shoulders, her look told apart by hair and dress."""
    w, h = 96, 128
    c = artlib.Canvas(w, h)
    c.ellipse(48, 116, 40, 22, artlib.shade(artlib.colour(dress), 0.6))
    c.ellipse(48, 118, 36, 18, dress)
    c.rect(42, 78, 54, 98, "skin")
    c.ellipse(48, 46, 30, 34, artlib.shade(artlib.colour(hair), 0.6))
    c.ellipse(48, 52, 22, 26, "skin")
    c.rect(22, 26, 74, 38, hair)
    c.circle(40, 50, 3, "ink")
    c.circle(56, 50, 3, "ink")
    c.rect(42, 64, 54, 67, "red")
    return c


def main():
    check = "--check" in sys.argv
    artlib.save(trophy(), "Zorv/Sprites/Notifications/Trophy", check)
    artlib.save(level_up(), "Zorv/Sprites/Notifications/LevelUp", check)
    for n, count in enumerate((2, 4, 6, 9)):
        artlib.save(coins(count), "Zorv/Sprites/Store/Purchase_%d" % n, check)
    artlib.save(presenter("brown", "teal"), "Zorv/Sprites/Tutorial/Presenter", check)
    artlib.save(presenter("yellow", "purple"), "Zorv/Sprites/Tutorial/Presenter_Alt", check)


if __name__ == "__main__":
    main()
