#!/usr/bin/env python3
"""Pictures of the run's map screen: the three chapter grounds, the idle frames of the node icons
(three per kind, in the order of the map's frame table), the glow behind a node, the markers of the
enterable node and of the node the player comes from, and the clouds.

Run from anywhere; only changed files are rewritten.  --check exits 1 when a picture is stale."""
import types
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []


def save(canvas, relative):
    if not artlib.save(canvas, "Sprites/Zorv/Map/" + relative, check=CHECK):
        stale.append(relative)


def play_icons():
    """The icon table of the common sheet, so a node's frames look like its icon."""
    path = os.path.join(HERE, "gen-art-play.py")
    module = types.ModuleType("gen_art_play")
    module.__file__ = path
    argv, sys.argv = sys.argv, [sys.argv[0], "--check"]
    try:
        source = open(path, encoding="utf-8").read()
        head = source.split("\nTROPHIES")[0]  # the table only; the script's drawing stays unrun
        exec(compile(head, path, "exec"), module.__dict__)
    finally:
        sys.argv = argv
    return {name: (shape, fill, initials) for name, shape, fill, initials in module.ICONS}


# Frame rows in the map's table order: node kind and its icon's name on the common sheet.
FRAME_KINDS = [
    ("ArmWrestling", "ArmWrestler"), ("Dummy", "Dummy"), ("Chest", "Chest"), ("Hogwhirl", "Piggy"),
    ("Varrin", "Swords"), ("TableGame", "Dice"), ("Fire", "Sleep_Heart"), ("Boss", "Boss_Crown"),
    ("Piano", "Piano"), ("Shop", "Tinhelm_Face"), ("Unknown", "UnkownNode"), ("Varrin_Elite", "Swords_Elite"),
    ("Quest", "Map"),
]


def frames():
    icons = play_icons()
    cells = []
    for _, icon_name in FRAME_KINDS:
        shape, fill, initials = icons[icon_name]
        for step in range(3):
            # The icon breathes: a little larger and brighter each frame.
            size = 60 + 2 * step
            art = artlib.icon(icon_name, size=size, shape=shape, fill=artlib.shade(artlib.colour(fill), 1 + 0.08 * step),
                              initials=initials)
            cell = artlib.Canvas(64, 64)
            cell.blit(art, (64 - size) // 2, (64 - size) // 2 - step)
            cells.append(cell)
    return artlib.sheet(cells, 3)


def glow():
    c = artlib.Canvas(64, 64)
    for r, a in ((31, 40), (27, 70), (23, 110)):
        c.circle(32, 32, r, (255, 236, 150, a))
    return c


def selectable():
    """A ring around the enterable node, wider than its icon, with a pointer above it."""
    c = artlib.Canvas(224, 224)
    rim, body = artlib.shade(artlib.colour("yellow"), 0.7), artlib.colour("yellow")
    for y in range(224):
        for x in range(224):
            d = ((x - 112) ** 2 + (y - 120) ** 2) ** 0.5
            if 84 <= d <= 101:
                c.put(x, y, body if 87 <= d <= 98 else rim)
    c.polygon([(84, 2), (140, 2), (112, 30)], artlib.shade(artlib.colour("orange"), 0.7))
    c.polygon([(90, 5), (134, 5), (112, 25)], artlib.colour("orange"))
    return c


def current():
    c = artlib.Canvas(64, 64)
    c.circle(32, 22, 20, artlib.shade(artlib.colour("green"), 0.6))
    c.circle(32, 22, 16, artlib.colour("green"))
    c.polygon([(16, 30), (48, 30), (32, 62)], artlib.colour("green"))
    c.circle(32, 22, 7, artlib.colour("white"))
    return c


CHAPTERS = [("green", "teal"), ("orange", "brown"), ("blue", "purple")]


def chapter(index):
    base, accent = CHAPTERS[index]
    w, h = 480, 1080
    ground = artlib.shade(artlib.colour(base), 0.55)
    c = artlib.Canvas(w, h, ground)
    rng = random.Random(100 + index)
    # Patches of lighter and darker ground, then small landmarks (trees, rocks), away from nothing in particular.
    for _ in range(60):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        c.ellipse(x, y, rng.uniform(20, 60), rng.uniform(10, 30), artlib.shade(ground, rng.choice((0.85, 1.15))))
    for _ in range(45):
        x, y = rng.uniform(10, w - 10), rng.uniform(10, h - 10)
        tone = artlib.shade(artlib.colour(accent), rng.uniform(0.5, 0.8))
        if rng.random() < 0.6:
            c.polygon([(x, y - 14), (x + 10, y + 8), (x - 10, y + 8)], tone)
        else:
            c.circle(x, y, rng.uniform(4, 8), artlib.shade(artlib.colour("grey"), 0.7))
    c.frame(0, 0, w - 1, h - 1, artlib.shade(ground, 0.6), 6)
    return c


def cloud(index):
    rng = random.Random(200 + index)
    c = artlib.Canvas(192, 96)
    for _ in range(6 + index):
        c.ellipse(rng.uniform(45, 147), rng.uniform(38, 58), rng.uniform(24, 40), rng.uniform(16, 26),
                  (250, 250, 255, 225))
    return c


save(frames(), "NodeFrames")
save(glow(), "Glow")
save(selectable(), "Selectable")
save(current(), "Current")
for i in range(3):
    save(chapter(i), "Chapter%d" % i)
    save(cloud(i), "Cloud%d" % i)

if CHECK and stale:
    print("stale: " + ", ".join(stale))
    sys.exit(1)
