#!/usr/bin/env python3
"""Draws the placeholder pictures of the story scenes under resources/Cutscenes/.

Talking heads (a face without its mouth, angry, side and two blink steps) with their mouths, the
gatekeeper's body, head and jaw, the scenes' backgrounds, the flip-book video sheets (four frames
in a row; the noise sheet's name marks it as noise), the watermark, the gallery's thumbnails and
its lock. Everything comes from artlib's palette and shapes, so a run always writes the same bytes.

Usage: scripts/gen-art-cutscenes.py [--check]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

OUT = "Cutscenes/"
CHECK = "--check" in sys.argv
stale = []


def save(canvas, name):
    if not artlib.save(canvas, OUT + name, check=CHECK):
        stale.append(name)


# Who speaks: face colour, hair or crown colour, initial.
PEOPLE = {
    "hero": ("skin", "orange", "S"),
    "king": ("skin", "purple", "Z"),
    "lady": ("skin", "pink", "L"),
    "monkey": ("brown", "brown", "M"),
}


def face(who, mood="calm", blink=0, side=False):
    skin, hair, letter = PEOPLE[who]
    c = artlib.Canvas(160, 160)
    cx = 72 if side else 80
    c.ellipse(cx, 84, 62, 70, artlib.shade(artlib.colour(skin), 0.6))
    c.ellipse(cx, 84, 58, 66, skin)
    if who == "king":
        c.polygon([(cx - 50, 30), (cx - 40, 4), (cx - 20, 24), (cx, 0), (cx + 20, 24), (cx + 40, 4), (cx + 50, 30)], "yellow")
        c.rect(cx - 50, 26, cx + 51, 36, "orange")
    elif who == "monkey":
        c.ellipse(cx, 100, 40, 34, "paper")
        c.circle(cx - 62, 80, 16, "brown")
        c.circle(cx + 62, 80, 16, "brown")
    else:
        c.ellipse(cx, 30, 56, 22, hair)
    eyes = [cx + 14] if side else [cx - 22, cx + 22]
    for ex in eyes:
        if blink == 2:
            c.rect(ex - 10, 70, ex + 10, 73, "ink")
        elif blink == 1:
            c.ellipse(ex, 70, 10, 4, "ink")
        else:
            c.ellipse(ex, 68, 9, 11, "white")
            c.circle(ex + (4 if side else 0), 70, 5, "ink")
        if mood == "angry":
            c.line(ex - 14, 50 + (0 if ex < cx else 8), ex + 14, 58 - (0 if ex < cx else 8), "ink", 5)
    if mood == "angry":
        c.ellipse(cx - 34, 96, 10, 6, artlib.shade(artlib.colour("red"), 1.0)[:3] + (120,))
        c.ellipse(cx + 34, 96, 10, 6, artlib.shade(artlib.colour("red"), 1.0)[:3] + (120,))
    # The initial sits on the forehead so each speaker stays easy to tell apart.
    c.text_centered(cx, 44 if who != "king" else 46, letter, "ink", 2)
    return c


def mouth(who, mood="calm", side=False):
    c = artlib.Canvas(64, 32)
    w = 20 if side else 28
    if mood == "angry":
        c.polygon([(32 - w, 6), (32 + w, 6), (32 + w - 6, 28), (32 - w + 6, 28)], "ink")
        c.rect(32 - w + 6, 6, 32 + w - 6, 11, "white")
    else:
        c.ellipse(32, 16, w, 14, "ink")
        c.ellipse(32, 22, w * 0.6, 6, "red")
    return c


for who in PEOPLE:
    save(face(who), "head_" + who)
    save(face(who, "angry"), "head_" + who + "_angry")
    save(face(who, side=True), "head_" + who + "_side")
    save(face(who, blink=1), "head_" + who + "_blink1")
    save(face(who, blink=2), "head_" + who + "_blink2")
    save(mouth(who), "mouth_" + who)
    save(mouth(who, "angry"), "mouth_" + who + "_angry")
    save(mouth(who, side=True), "mouth_" + who + "_side")

# The gatekeeper: armour body, helmet head, a jaw that drops as he speaks.
body = artlib.Canvas(200, 160)
body.rect(20, 20, 180, 160, artlib.shade(artlib.colour("teal"), 0.55))
body.rect(26, 26, 174, 160, "teal")
body.circle(100, 80, 26, "yellow")
body.text_centered(100, 80, "B", "ink", 4)
save(body, "bulkhart_body")
head = artlib.Canvas(160, 140)
head.ellipse(80, 70, 66, 62, "grey")
head.ellipse(80, 70, 60, 56, "dark")
head.rect(36, 50, 124, 64, "ink")
head.rect(48, 54, 70, 60, "yellow")
head.rect(90, 54, 112, 60, "yellow")
save(head, "bulkhart_head")
jaw = artlib.Canvas(100, 40)
jaw.rect(4, 4, 96, 36, "grey")
jaw.rect(10, 8, 90, 30, "dark")
save(jaw, "bulkhart_jaw")
king_body = artlib.Canvas(220, 140)
king_body.polygon([(20, 140), (60, 10), (160, 10), (200, 140)], "purple")
king_body.rect(96, 10, 124, 140, "yellow")
save(king_body, "body_king")
back = artlib.Canvas(160, 160)
back.ellipse(80, 60, 46, 50, "orange")
back.ellipse(80, 150, 76, 50, "dark")
save(back, "hero_back")

# Backgrounds, drawn small and shown large.
def background(name, sky, ground, props):
    c = artlib.Canvas(384, 216, sky)
    c.rect(0, 150, 384, 216, ground)
    for p in props:
        p(c)
    save(c, name)


background("bg_throne", "dark", "brown", [
    lambda c: c.rect(150, 40, 234, 150, "red"),
    lambda c: c.rect(164, 60, 220, 150, artlib.shade(artlib.colour("red"), 0.6)),
    lambda c: [c.rect(x, 20, x + 16, 150, "grey") for x in (40, 100, 268, 328)]])
background("bg_hall", "ink", "dark", [
    lambda c: c.rect(140, 30, 244, 150, "brown"),
    lambda c: c.rect(150, 40, 234, 150, artlib.shade(artlib.colour("brown"), 0.6)),
    lambda c: [c.circle(x, 60, 8, "orange") for x in (90, 294)]])
background("bg_street", "blue", "grey", [
    lambda c: [c.rect(x, 60 + (x % 3) * 12, x + 60, 150, h)
               for x, h in ((10, "yellow"), (90, "teal"), (240, "pink"), (316, "green"))],
    lambda c: c.circle(330, 34, 18, "yellow")])
background("bg_arena", "dark", "paper", [
    lambda c: c.rect(40, 120, 344, 128, "red"),
    lambda c: c.rect(40, 100, 344, 106, "red"),
    lambda c: [c.rect(x, 90, x + 8, 160, "grey") for x in (36, 340)]])

# Video: four frames of a coin (or crown) falling past the screen.
def video(name, prop, hue):
    cells = []
    for i in range(4):
        c = artlib.Canvas(160, 90, "ink")
        c.rect(0, 70, 160, 90, "dark")
        y = 12 + i * 16
        if prop == "glove":
            c.rect(64, y, 96, y + 22, hue)
            c.rect(58, y + 6, 66, y + 18, hue)
            c.text_centered(80, y + 11, "Z", "ink", 2)
        elif prop == "crown":
            c.polygon([(60, y + 20), (66, y), (74, y + 12), (80, y - 4), (86, y + 12), (94, y), (100, y + 20)], hue)
        else:
            c.circle(80, y + 10, 12, hue)
            c.text_centered(80, y + 10, "G", "ink", 2)
        c.text(6, 4, str(i + 1), "grey", 1)
        cells.append(c)
    out = artlib.Canvas(640, 90)
    for i, c in enumerate(cells):
        out.blit(c, i * 160, 0)
    save(out, name)


video("video_drop_0", "crown", "yellow")
video("video_drop_1", "coin", "orange")
video("video_drop_2", "crown", "red")
video("video_trailer_0", "glove", "red")
video("video_trailer_2", "glove", "teal")
noise = artlib.Canvas(320, 90)
for i in range(2):
    for y in range(0, 90, 3):
        for x in range(0, 160, 3):
            v = (artlib.name_hash("%d-%d-%d" % (i, x, y)) % 200) + 30
            noise.rect(i * 160 + x, y, i * 160 + x + 3, y + 3, (v, v, v, 255))
save(noise, "video_noise")
mast = artlib.Canvas(128, 32)
for i in range(4):
    c = artlib.icon("Z", size=32, fill=("teal", "blue", "purple", "blue")[i])
    mast.blit(c, i * 32, 0)
save(mast, "watermark")

# Gallery: one thumbnail per story moment, and the lock.
MOMENTS = ["Pre_Intro", "Intro", "First_Battle", "Boss_0", "Boss_0_Death", "Boss_1", "Boss_1_Death", "Boss_2",
           "Boss_2_Death"]
for n, m in enumerate(MOMENTS):
    c = artlib.Canvas(160, 90, "dark")
    c.rect(4, 4, 156, 86, artlib.hue_of(m))
    c.text_centered(80, 45, str(n + 1), "ink", 5)
    save(c, "thumb_" + m)
save(artlib.icon("lock", size=64, shape="shield", fill="grey", initials="X"), "lock")

if CHECK and stale:
    print("stale: " + ", ".join(stale))
    sys.exit(1)
