#!/usr/bin/env python3
"""Generates the stand-in pictures and animator controllers of the hub's ambient life.

Under resources/Sprites/Arena/World/Ambient/: the chickens (a white one, the golden first one, the
giant), the bird's two wing frames, one picture per flyer kind (initials on a shape of its own), the
explosion, the daily chest and its dust. Under resources/Sprites/Background/PasserBy/: the street
figures' 8-frame sheets (walking 0-3, talking 4-5, looking 6-7), the Plumbo sheets and the carts;
under resources/Sprites/Background/Lobby/PasserBy/: the second crowd's sheets. Under
resources/Animators/: the controllers of the chickens, the giant, the birds and their paths, the
Plumbo cart and the daily chest, with the events that call their hooks.

Usage: scripts/gen-art-arena-ambient.py [--check]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []
ART = "Sprites/Arena/World/Ambient/"


def put(canvas, name):
    if not artlib.save(canvas, name, check=CHECK) and CHECK:
        stale.append(name)


def put_text(relative, data):
    path = os.path.join(artlib.RESOURCES, relative)
    text = json.dumps(data, indent=1) + "\n"
    try:
        same = open(path).read() == text
    except OSError:
        same = False
    if CHECK and not same:
        stale.append(relative)
    elif not same:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)


def chicken(w, h, body, scale=1):
    """A chicken facing left: body, head, red comb, yellow beak and legs."""
    c = artlib.Canvas(w, h)
    s = scale
    ink = artlib.colour("ink")
    rim = artlib.shade(artlib.colour(body), 0.7)
    c.ellipse(w * 0.56, h * 0.55, w * 0.36, h * 0.3, rim)
    c.ellipse(w * 0.56, h * 0.55, w * 0.33, h * 0.27, body)
    c.polygon([(w * 0.86, h * 0.3), (w * 0.98, h * 0.22), (w * 0.9, h * 0.5)], rim)
    c.circle(w * 0.28, h * 0.3, h * 0.18, rim)
    c.circle(w * 0.28, h * 0.3, h * 0.16, body)
    c.rect(w * 0.22, h * 0.06, w * 0.34, h * 0.16, "red")
    c.polygon([(w * 0.13, h * 0.3), (w * 0.02, h * 0.36), (w * 0.13, h * 0.4)], "orange")
    c.circle(w * 0.23, h * 0.27, max(1, 2 * s), ink)
    c.rect(w * 0.46, h * 0.82, w * 0.5, h, "orange")
    c.rect(w * 0.62, h * 0.82, w * 0.66, h, "orange")
    return c


put(chicken(40, 36, "white"), ART + "Chicken")
put(chicken(40, 36, "yellow"), ART + "ChickenGold")
giant = chicken(200, 180, "white", 4)
giant.text_centered(112, 100, "!", "red", 8)
put(giant, ART + "ChickenGiant")

for name, wing_y in (("BirdUp", 2), ("BirdDown", 14)):
    c = artlib.Canvas(30, 20)
    c.line(3, wing_y, 15, 10, "ink", 3)
    c.line(27, wing_y, 15, 10, "ink", 3)
    put(c, ART + name)

# Flyers 0 to 11, each a shape and colour of its own with its initials.
FLYERS = [("Bird", "round", "grey", "B"), ("Zip_0", "diamond", "teal", "Z0"), ("Zip_1", "diamond", "blue", "Z1"),
          ("Zip_2", "diamond", "purple", "Z2"), ("Ship_0", "square", "brown", "SH"), ("Balloon", "round", "red", "BA"),
          ("Dragon", "star", "green", "DR"), ("Airship", "square", "orange", "AS"), ("Kite", "diamond", "yellow", "K"),
          ("Wyvern", "star", "pink", "WY"), ("Bat", "round", "dark", "BT"), ("UFO", "round", "teal", "UFO")]
for name, shape, fill, letters in FLYERS:
    base = artlib.icon(name, 56, shape, fill, letters)
    c = artlib.Canvas(70, 46)
    # Wings or fins left and right, so it reads as something flying.
    wing = artlib.shade(artlib.colour(fill), 0.6)
    c.polygon([(2, 14), (18, 20), (18, 28)], wing)
    c.polygon([(68, 14), (52, 20), (52, 28)], wing)
    small = artlib.Canvas(46, 46)
    for y in range(46):
        for x in range(46):
            sx, sy = int(x * 56 / 46), int(y * 56 / 46)
            i = (sy * 56 + sx) * 4
            px = tuple(base.px[i:i + 4])
            if px[3]:
                small.put(x, y, px)
    c.blit(small, 12, 0)
    put(c, ART + "Flyer_" + name)

boom = artlib.Canvas(64, 64)
boom.star(32, 32, 30, "orange", 8)
boom.star(32, 32, 18, "yellow", 8)
put(boom, ART + "Explosion")

chest = artlib.Canvas(70, 60)
chest.rect(4, 22, 66, 58, artlib.shade(artlib.colour("purple"), 0.5))
chest.rect(7, 25, 63, 55, "purple")
chest.rect(4, 10, 66, 26, artlib.shade(artlib.colour("purple"), 0.5))
chest.rect(7, 13, 63, 23, artlib.shade(artlib.colour("purple"), 1.2))
chest.rect(31, 10, 39, 58, "yellow")
chest.text_centered(35, 42, "D", "white", 2)
put(chest, ART + "DailyChest")
dust = artlib.Canvas(90, 30)
for cx, r in ((18, 10), (45, 13), (72, 10)):
    dust.circle(cx, 18, r, artlib.shade(artlib.colour("paper"), 0.85))
put(dust, ART + "Dust")


def figure(cell_w, cell_h, shirt, frame, hat=None, letter=""):
    """A street figure facing left; frames 0-3 walk, 4-5 talk, 6-7 look out."""
    c = artlib.Canvas(cell_w, cell_h)
    cx = cell_w / 2
    head_r = cell_w * 0.17
    head_y = cell_h * 0.2
    leg = (frame % 4) if frame < 4 else 0
    stride = [0, 3, 0, -3][leg] * cell_w / 48
    c.rect(cx - 7 + stride, cell_h * 0.72, cx - 2 + stride, cell_h - 1, "dark")
    c.rect(cx + 2 - stride, cell_h * 0.72, cx + 7 - stride, cell_h - 1, "dark")
    c.rect(cx - cell_w * 0.22, cell_h * 0.36, cx + cell_w * 0.22, cell_h * 0.74, artlib.shade(artlib.colour(shirt), 0.6))
    c.rect(cx - cell_w * 0.2, cell_h * 0.38, cx + cell_w * 0.2, cell_h * 0.72, shirt)
    if letter:
        c.text_centered(cx, cell_h * 0.55, letter, "white", 2)
    c.circle(cx, head_y, head_r, "skin")
    if hat:
        c.rect(cx - head_r, head_y - head_r - 2, cx + head_r, head_y - head_r * 0.3, hat)
    if frame in (4, 5):
        # Talking: the mouth opens and closes.
        c.rect(cx - head_r * 0.7, head_y + 2, cx - head_r * 0.2, head_y + (5 if frame == 4 else 3), "ink")
    elif frame in (6, 7):
        # Looking out: eyes to one side, then the other.
        c.circle(cx - 2 + (frame - 6) * 4, head_y - 2, 2, "ink")
    else:
        c.circle(cx - head_r * 0.5, head_y - 2, 2, "ink")
    return c


def figure_sheet(path, cell_w, cell_h, shirt, hat=None, letter=""):
    cells = [figure(cell_w, cell_h, shirt, f, hat, letter) for f in range(8)]
    out = artlib.Canvas(cell_w * 8, cell_h)
    for i, c in enumerate(cells):
        out.blit(c, i * cell_w, 0)
    put(out, path)
    put_text(path + ".json", {"cellWidth": cell_w, "cellHeight": cell_h})


STREET = "Sprites/Background/PasserBy/"
figure_sheet(STREET + "Passer_A", 48, 80, "blue", "dark")
figure_sheet(STREET + "Passer_B", 48, 80, "orange")
figure_sheet(STREET + "Passer_C", 48, 80, "teal", "brown")
figure_sheet(STREET + "Passer_Special", 48, 80, "yellow", "purple", "S")
figure_sheet(STREET + "Plumbo_A", 48, 80, "red", "red", "P")
figure_sheet(STREET + "Plumbo_B", 48, 80, "green", "green", "P")
carts = artlib.Canvas(56 * 3, 40)
for i, fill in enumerate(("brown", "grey", "orange")):
    x = i * 56
    carts.rect(x + 4, 6, x + 52, 28, artlib.shade(artlib.colour(fill), 0.6))
    carts.rect(x + 7, 9, x + 49, 25, fill)
    carts.circle(x + 14, 32, 6, "ink")
    carts.circle(x + 42, 32, 6, "ink")
put(carts, STREET + "Cart")
put_text(STREET + "Cart.json", {"cellWidth": 56, "cellHeight": 40})
LOBBY = "Sprites/Background/Lobby/PasserBy/"
figure_sheet(LOBBY + "Walker_A", 40, 64, "pink")
figure_sheet(LOBBY + "Walker_B", 40, 64, "purple", "dark")
figure_sheet(LOBBY + "Walker_C", 40, 64, "yellow", "yellow", "R")


# Controllers.
ACTIONS = ["Walking", "Eating", "Standing", "Shaking", "Running"]
chicken_states = [{"name": "Idle", "length": 1, "loop": True},
                  {"name": "Walking", "length": 0.4, "loop": True},
                  {"name": "Running", "length": 0.25, "loop": True},
                  {"name": "Eating", "length": 1.6, "loop": False},
                  {"name": "Standing", "length": 1.4, "loop": False},
                  {"name": "Shaking", "length": 0.8, "loop": False}]
chicken_transitions = [{"from": "Any", "to": a, "conditions": [{"parameter": "OnStateChanged", "mode": "If"},
                                                                {"parameter": a, "mode": "If"}]} for a in ACTIONS]
# A finished action plays again; leaving it makes the chicken decide what comes next.
chicken_transitions += [{"from": a, "to": a, "exitTime": 1} for a in ("Eating", "Standing", "Shaking")]
ANIMATORS = {
    "ArenaChicken": {"parameters": [{"name": a, "type": "Bool"} for a in ACTIONS] +
                     [{"name": "OnStateChanged", "type": "Trigger"}],
                     "defaultState": "Idle", "states": chicken_states, "transitions": chicken_transitions},
    # The giant bursts in from the left, crosses the base and leaves on the right.
    "ArenaChickenGiant": {"parameters": [], "defaultState": "Burst",
                          "states": [{"name": "Burst", "length": 2.4, "loop": False,
                                      "events": [{"time": 0.2, "function": "MakeSound"},
                                                 {"time": 1.2, "function": "MakeSound"},
                                                 {"time": 2.4, "function": "Hide"}],
                                      "curves": [{"path": "", "property": "_x",
                                                  "keys": [[0, -10], [0.8, -1.5], [1.6, 1.5], [2.4, 10]]}]},
                                     {"name": "Gone", "length": 1, "loop": True}],
                          "transitions": [{"from": "Burst", "to": "Gone", "exitTime": 1}]},
    "ArenaBird": {"parameters": [{"name": "flip", "type": "Trigger"}], "defaultState": "Glide",
                  "states": [{"name": "Glide", "length": 1, "loop": True}, {"name": "Flap", "length": 0.15}],
                  "transitions": [{"from": "Any", "to": "Flap", "conditions": [{"parameter": "flip", "mode": "If"}]},
                                  {"from": "Flap", "to": "Glide", "exitTime": 1}]},
    "ArenaPlumboCart": {"parameters": [{"name": "isWalking", "type": "Bool"},
                                       {"name": "StateChanged", "type": "Trigger"}],
                        "defaultState": "Still",
                        "states": [{"name": "Still", "length": 1, "loop": True},
                                   {"name": "Rolling", "length": 0.5, "loop": True}],
                        "transitions": [{"from": "Still", "to": "Rolling",
                                         "conditions": [{"parameter": "isWalking", "mode": "If"}]},
                                        {"from": "Rolling", "to": "Still",
                                         "conditions": [{"parameter": "isWalking", "mode": "IfNot"}]}]},
    "ArenaDailyChest": {"parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Consume", "type": "Trigger"}],
                        "defaultState": "Idle",
                        "states": [{"name": "Idle", "length": 1, "loop": True},
                                   {"name": "Jump", "length": 0.5, "loop": False,
                                    "events": [{"time": 0.02, "function": "PlayQuietChestSound"},
                                               {"time": 0.45, "function": "ActivateDust"}],
                                    "curves": [{"path": "", "property": "_hop",
                                                "keys": [[0, 0], [0.2, 0.3], [0.45, 0], [0.5, 0]]}]},
                                   {"name": "Consume", "length": 0.6, "loop": False,
                                    "events": [{"time": 0.05, "function": "PlaySoundAddedToInventory"},
                                               {"time": 0.3, "function": "Consume"}],
                                    "curves": [{"path": "", "property": "_hop",
                                                "keys": [[0, 0], [0.3, 0.6], [0.6, 1.2]]}]},
                                   {"name": "Gone", "length": 1, "loop": True}],
                        "transitions": [{"from": "Idle", "to": "Jump",
                                         "conditions": [{"parameter": "Jump", "mode": "If"}]},
                                        {"from": "Jump", "to": "Idle", "exitTime": 1},
                                        {"from": "Any", "to": "Consume",
                                         "conditions": [{"parameter": "Consume", "mode": "If"}]},
                                        {"from": "Consume", "to": "Gone", "exitTime": 1}]},
}


def bird_path(pattern):
    """A loop across the sky: left to right with a wave, wings flapping every 0.3 s."""
    length = 14 + 4 * pattern
    keys_x = [[0, -11], [length, 11]]
    keys_y = [[t * length / 8, round(0.35 * math.sin(t * (1.5 + pattern)), 3)] for t in range(9)]
    events = [{"time": round(t * 0.3, 2), "function": "FlipWings"} for t in range(int(length / 0.3))]
    return {"name": "Path%d" % pattern, "length": length, "loop": True, "events": events,
            "curves": [{"path": "", "property": "_x", "keys": keys_x},
                       {"path": "", "property": "_y", "keys": keys_y}]}


ANIMATORS["ArenaBirdPath"] = {"parameters": [{"name": "pattern", "type": "Int"}, {"name": "Offset", "type": "Float"}],
                              "defaultState": "Path0", "states": [bird_path(0), bird_path(1)], "transitions": []}
for name, data in ANIMATORS.items():
    put_text("Animators/" + name + ".json", data)

if CHECK and stale:
    print("stale or missing:", " ".join(stale))
    sys.exit(1)
