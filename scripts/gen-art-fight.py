#!/usr/bin/env python3
"""Stand-in pictures of the fight screen around the opponent (resources/Zorv/Boxing/).

  thrown_coin, thrown_hp, thrown_sp, thrown_gem, thrown_armor  what the crowd throws into the ring
                (the drinks are drawn small: the screen shows them five times larger)
  quick_target  the marker over something the player can tap
  ring_<chapter>_<v>  the ring backgrounds of chapters 0, 1 and 2 (two variants each)
  boss_room_<b>  the rooms of the three bosses, with the boss's initial on the banner
  overlay_<i>   the light and rope overlay in front of the ring: chapters 0..2, then boss rooms
  incoming_<side>  the heads-up arrow of a punch on its way (up, left, down, right)
  block_<side>  the heads-up shield of the held block (left, right, up, down)
  block_button, block_button_on  a touch block button, released and pressed
  grab_bar_icon  the grabbed hand beside the grab bar
  weakspot_ring, weakspot_core  a weak spot's two parts, white: the fight tints them by the spot's kind
Run: scripts/gen-art-fight.py (only changed files are rewritten).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

P = artlib.PALETTE
OUT = "Zorv/Boxing/"
# Left edge of the ring's corner posts in its backdrops (480 pixels wide).
POST = 64


def rgb(r, g, b, a=255):
    return (r, g, b, a)


def thrown():
    c = artlib.Canvas(100, 100)
    c.circle(50, 50, 46, artlib.shade(P["yellow"], 0.6))
    c.circle(50, 50, 40, P["yellow"])
    c.circle(50, 50, 28, artlib.shade(P["yellow"], 0.8))
    c.text_centered(50, 50, "G", P["ink"], 5)
    artlib.save(c, OUT + "thrown_coin")
    for name, body in (("thrown_hp", P["red"]), ("thrown_sp", P["green"])):
        c = artlib.Canvas(24, 24)
        c.rect(9, 1, 15, 6, P["brown"])
        c.rect(10, 5, 14, 9, P["paper"])
        c.circle(12, 15, 9, artlib.shade(body, 0.55))
        c.circle(12, 15, 7, body)
        c.circle(9, 12, 2, P["white"])
        artlib.save(c, OUT + name)
    c = artlib.Canvas(48, 48)
    c.polygon([(24, 3), (44, 18), (24, 45), (4, 18)], artlib.shade(P["purple"], 0.55))
    c.polygon([(24, 8), (39, 19), (24, 39), (9, 19)], P["purple"])
    c.polygon([(24, 8), (31, 19), (24, 25), (17, 19)], artlib.shade(P["purple"], 1.4))
    artlib.save(c, OUT + "thrown_gem")
    c = artlib.Canvas(52, 52)
    pts = [(4, 4), (48, 4), (48, 28), (26, 49), (4, 28)]
    c.polygon(pts, artlib.shade(P["grey"], 0.55))
    c.polygon([(8, 8), (44, 8), (44, 26), (26, 43), (8, 26)], P["grey"])
    c.text_centered(26, 22, "A", P["white"], 3)
    artlib.save(c, OUT + "thrown_armor")


def quick_target():
    s = 96
    c = artlib.Canvas(s, s)
    white = rgb(255, 255, 255, 230)
    for k in range(36):
        a = k * 2 * math.pi / 36
        if k % 9 in (3, 4, 5):
            continue
        c.circle(s / 2 + math.cos(a) * 40, s / 2 + math.sin(a) * 40, 3.5, white)
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        x0, y0 = s / 2 + dx * 30, s / 2 + dy * 30
        x1, y1 = s / 2 + dx * 46, s / 2 + dy * 46
        c.line(x0, y0, x1, y1, P["yellow"], 5)
    artlib.save(c, OUT + "quick_target")


def ring(name, floor, crowd_light, rope, letter=None):
    w, h = 480, 270
    c = artlib.Canvas(w, h, artlib.shade(floor, 0.35))
    for row in range(4):
        y = 40 + row * 22
        for i in range(26):
            x = (i * 19 + row * 9 + len(name) * 5) % w
            hue = artlib.hue_of(name + "fan%d%d" % (row, i))
            c.circle(x, y, 8, artlib.shade(hue, crowd_light + row * 0.07))
            c.rect(x - 9, y + 6, x + 9, y + 20, artlib.shade(hue, crowd_light - 0.05 + row * 0.07))
    if letter:
        c.rect(190, 4, 290, 60, artlib.shade(rope, 0.6))
        c.rect(194, 8, 286, 56, rope)
        c.text_centered(240, 32, letter, P["white"], 5)
    c.polygon([(0, 170), (w, 170), (w, h), (0, h)], artlib.shade(floor, 0.85))
    c.polygon([(POST + 3, 170), (w - POST - 3, 170), (w, h), (0, h)], floor)
    for i, y in enumerate((128, 146, 164)):
        c.rect(0, y, w, y + 3, rope if i != 1 else P["white"])
    # The corner posts stand where the ring's sideways sway never takes them past a screen edge.
    for x in (POST, w - POST - 6):
        c.rect(x, 110, x + 6, 200, P["paper"])
    artlib.save(c, OUT + name)


def overlay(i, tint):
    w, h = 480, 270
    c = artlib.Canvas(w, h)
    # Beams of light from the top and a dark rim at the bottom.
    for x in (80, 240, 400):
        c.polygon([(x - 10, 0), (x + 10, 0), (x + 60, 150), (x - 60, 150)], (tint[0], tint[1], tint[2], 26))
    c.rect(0, h - 14, w, h, (0, 0, 0, 90))
    artlib.save(c, OUT + "overlay_%d" % i)


def backgrounds():
    chapters = [
        [(rgb(104, 116, 164), 0.35, P["red"]), (rgb(96, 130, 150), 0.38, P["blue"])],
        [(rgb(150, 112, 84), 0.32, P["orange"]), (rgb(136, 120, 70), 0.34, P["yellow"])],
        [(rgb(92, 132, 104), 0.3, P["teal"]), (rgb(110, 96, 140), 0.3, P["purple"])],
    ]
    for ch, variants in enumerate(chapters):
        for v, (floor, light, rope) in enumerate(variants):
            ring("ring_%d_%d" % (ch, v), floor, light, rope)
    for b, (floor, rope, letter) in enumerate(((rgb(110, 80, 130), P["purple"], "B"), (rgb(70, 110, 80), P["green"], "D"),
                                              (rgb(120, 60, 60), P["red"], "K"))):
        ring("boss_room_%d" % b, floor, 0.22, rope, letter)
    for i, tint in enumerate((P["yellow"], P["orange"], P["teal"], P["red"])):
        overlay(i, tint)


ARROWS = {"up": (0, -1), "down": (0, 1), "left": (-1, 0), "right": (1, 0)}


def pointed(c, cx, cy, dx, dy, length, head, shaft, fill):
    """An arrow through (cx, cy) pointing along (dx, dy)."""
    px, py = -dy, dx  # across the arrow
    tip = (cx + dx * length / 2, cy + dy * length / 2)
    base = (cx - dx * length / 2, cy - dy * length / 2)
    neck = (tip[0] - dx * head, tip[1] - dy * head)
    c.polygon([(base[0] + px * shaft, base[1] + py * shaft), (neck[0] + px * shaft, neck[1] + py * shaft),
               (neck[0] + px * head, neck[1] + py * head), tip,
               (neck[0] - px * head, neck[1] - py * head), (neck[0] - px * shaft, neck[1] - py * shaft),
               (base[0] - px * shaft, base[1] - py * shaft)], fill)


def incoming_arrows():
    s = 160
    for side, (dx, dy) in ARROWS.items():
        c = artlib.Canvas(s, s)
        pointed(c, s / 2, s / 2, dx, dy, 140, 56, 24, artlib.shade(P["red"], 0.45))
        pointed(c, s / 2, s / 2, dx, dy, 116, 44, 15, P["red"])
        pointed(c, s / 2 - dx * 10, s / 2 - dy * 10, dx, dy, 60, 20, 5, P["orange"])
        artlib.save(c, OUT + "incoming_" + side)


def shield(c, cx, cy, w, h, fill):
    c.polygon([(cx - w / 2, cy - h / 2), (cx + w / 2, cy - h / 2), (cx + w / 2, cy), (cx, cy + h / 2),
               (cx - w / 2, cy)], fill)


def block_display():
    s = 140
    for side, (dx, dy) in ARROWS.items():
        c = artlib.Canvas(s, s)
        shield(c, s / 2, s / 2, 120, 130, artlib.shade(P["blue"], 0.5))
        shield(c, s / 2, s / 2 - 2, 104, 112, P["blue"])
        shield(c, s / 2, s / 2 - 2, 84, 92, artlib.shade(P["blue"], 1.25))
        pointed(c, s / 2, s / 2 - 8, dx, dy, 70, 26, 9, P["white"])
        artlib.save(c, OUT + "block_" + side)


def block_buttons():
    w, h = 120, 90
    for name, body, rim in (("block_button", artlib.shade(P["blue"], 0.55), P["grey"]),
                            ("block_button_on", P["blue"], P["white"])):
        c = artlib.Canvas(w, h)
        c.rect(4, 4, w - 4, h - 4, rim)
        c.rect(10, 10, w - 10, h - 10, body)
        c.rect(10, 10, w - 10, 24, artlib.shade(body, 1.3))
        artlib.save(c, OUT + name)


def grab_bar_icon():
    s = 72
    c = artlib.Canvas(s, s)
    c.circle(36, 36, 34, artlib.shade(P["orange"], 0.5))
    c.circle(36, 36, 29, P["orange"])
    # A hand closing: palm and four fingers.
    c.rect(20, 30, 52, 54, P["skin"])
    for i in range(4):
        c.rect(20 + i * 8, 16, 27 + i * 8, 34, P["skin"])
    c.rect(12, 34, 22, 46, P["skin"])
    c.frame(20, 30, 52, 54, artlib.shade(P["skin"], 0.6), 2)
    artlib.save(c, OUT + "grab_bar_icon")


def ring_shape(c, cx, cy, r_out, r_in, fill):
    for y in range(c.height):
        for x in range(c.width):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r_in <= d <= r_out:
                c.put(x, y, fill)


def weakspot_parts():
    s = 120
    c = artlib.Canvas(s, s)
    ring_shape(c, s / 2, s / 2, 56, 44, P["white"])
    for k in range(8):
        a = k * math.pi / 4
        c.line(s / 2 + math.cos(a) * 44, s / 2 + math.sin(a) * 44, s / 2 + math.cos(a) * 56, s / 2 + math.sin(a) * 56,
               (150, 150, 150, 255), 3)
    artlib.save(c, OUT + "weakspot_ring")
    c = artlib.Canvas(s, s)
    c.circle(s / 2, s / 2, 36, P["white"])
    ring_shape(c, s / 2, s / 2, 22, 16, (170, 170, 170, 255))
    c.circle(s / 2, s / 2, 8, (170, 170, 170, 255))
    artlib.save(c, OUT + "weakspot_core")


if __name__ == "__main__":
    thrown()
    quick_target()
    backgrounds()
    incoming_arrows()
    block_display()
    block_buttons()
    grab_bar_icon()
    weakspot_parts()
