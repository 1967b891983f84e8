#!/usr/bin/env python3
"""Generates the stand-in pictures of the arena's cutscenes under resources/Sprites/Arena/Cinematics/.

Each portrait is a bust in its speaker's colour with its initials on the chest, so two speakers of
one cutscene never look alike; the scenes get one picture per shot on a dark sky, told apart by colour and shape; a shot
carries no words, since its lines come from the cutscene's texts in the player's language.

Usage: scripts/gen-art-arena-cinematics.py [--check]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

OUT = "Sprites/Arena/Cinematics/"
CHECK = "--check" in sys.argv
stale = []

# Speaker id -> name, as the cutscene data names them.
PORTRAITS = {1: "Trainer", 2: "Blacksmither", 3: "OldMageShop", 5: "Spectator_0", 6: "Spectator_1"}
PORTRAITS.update({20 + i: "Boss_%d" % i for i in range(17)})
PORTRAITS.update({60: "Dark_Champion", 61: "Dark_Angel"})
PORTRAITS.update({70: "Goblin_Warrior_R", 71: "Goblin_Archer_R", 72: "Goblin_Rogue_R", 73: "Goblin_Mage_R",
                  74: "Goblin_Mage_Dark_R"})
# Scene -> its shots.
SCENES = {"IntroMovie_0": 4, "Final_Scene": 4, "AddOn_Scene": 3, "AddOn_Final_Scene": 3}


def put(canvas, name):
    if not artlib.save(canvas, OUT + name, check=CHECK) and CHECK:
        stale.append(name)


def initials(name):
    parts = [p for p in name.replace("_R", "").split("_") if p]
    if parts and parts[-1].isdigit():
        return parts[0][0] + parts[-1]
    return "".join(p[0] for p in parts[:2]).upper()


def portrait(speaker, name):
    w, h = 240, 320
    c = artlib.Canvas(w, h)
    fill = artlib.colour(artlib.HUES[(artlib.name_hash(name) + speaker) % len(artlib.HUES)])
    creature = speaker >= 70
    # Shoulders and chest, then the head; creatures are green-skinned with ears, facing right.
    c.ellipse(w // 2, h - 40, 110, 90, artlib.shade(fill, 0.8))
    c.rect(20, h - 60, w - 20, h, artlib.shade(fill, 0.8))
    c.frame(20, h - 130, w - 20, h - 2, artlib.colour("ink"), 4)
    skin = artlib.colour("green") if creature else artlib.colour("skin")
    c.circle(w // 2, 110, 70, skin)
    if creature:
        c.polygon([(50, 90), (10, 40), (70, 70)], skin)
        c.polygon([(190, 90), (230, 40), (170, 70)], skin)
    c.circle(w // 2 + 25, 100, 9, artlib.colour("ink"))
    c.circle(w // 2 - 15, 100, 9, artlib.colour("ink"))
    c.rect(w // 2 - 10, 145, w // 2 + 40, 152, artlib.colour("ink"))
    if speaker >= 20 and speaker < 70:  # bosses wear a crown
        c.polygon([(70, 55), (85, 15), (105, 45), (120, 5), (135, 45), (155, 15), (170, 55)], artlib.colour("yellow"))
    c.text_centered(w // 2, h - 60, initials(name), artlib.colour("white"), scale=5)
    return c


def shot(scene, n):
    w, h = 480, 270
    c = artlib.Canvas(w, h, "ink")
    fill = artlib.colour(artlib.HUES[(artlib.name_hash(scene) + n) % len(artlib.HUES)])
    c.rect(0, h - 70, w, h, artlib.shade(fill, 0.5))
    c.circle(120 + 80 * n, 90, 40, artlib.colour("yellow"))
    c.polygon([(40, h - 70), (140 + 30 * n, 120), (260, h - 70)], artlib.shade(fill, 0.8))
    c.polygon([(220, h - 70), (330, 100 + 10 * n), (460, h - 70)], fill)
    return c


def backdrop():
    c = artlib.Canvas(192, 108, "dark")
    for i in range(0, 192, 12):
        c.line(i, 0, i + 60, 108, artlib.shade(artlib.colour("purple"), 0.6), 3)
    return c


def panel(fill, border):
    c = artlib.Canvas(96, 64, "clear")
    c.rect(4, 4, 92, 60, artlib.colour(fill))
    c.frame(4, 4, 92, 60, artlib.colour(border), 4)
    return c


for speaker, name in PORTRAITS.items():
    put(portrait(speaker, name), "Portrait_%d" % speaker)
for scene, shots in SCENES.items():
    for n in range(shots):
        put(shot(scene, n), "%s_%d" % (scene, n))
put(backdrop(), "SpecialBackdrop")
put(panel("paper", "ink"), "TextBubble")
put(panel("dark", "yellow"), "NarrationBox")



# Controllers of the viewer, the portraits and the scenes (resources/Animators/), with the events
# and triggers the cutscene code listens for.
def trig(name):
    return {"name": name, "type": "Trigger"}


def on(parameter, mode="If"):
    return [{"parameter": parameter, "mode": mode}]


def state(name, length, loop=False, events=()):
    return {"name": name, "length": length, "loop": loop, "speed": 1,
            "events": [dict({"time": t, "function": f}, **({"int": i} if i is not None else {})) for t, f, i in events]}


def controller(name, parameters, default, states, transitions):
    import json
    text = json.dumps({"parameters": parameters, "defaultState": default, "states": states,
                       "transitions": transitions}, indent=1) + "\n"
    path = os.path.join(artlib.RESOURCES, "Animators", name + ".json")
    old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
    if old == text:
        return
    if CHECK:
        stale.append(name)
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


controller("CinematicViewer", [{"name": "IsOff", "type": "Bool"}, trig("Play")], "Opening",
           [state("Opening", 0.3), state("Shown", 1, True), state("Closing", 0.3, events=[(0.3, "Hide", None)])],
           [{"from": "Opening", "to": "Shown", "exitTime": 1},
            {"from": "Opening", "to": "Closing", "conditions": on("IsOff")},
            {"from": "Shown", "to": "Closing", "conditions": on("IsOff")},
            {"from": "Closing", "to": "Opening", "conditions": on("Play")}])

SLIDE = 0.35
controller("CinematicPortrait", [trig(t) for t in ("AppearLeft", "AppearRight", "ExitLeft", "ExitRight")], "Entry",
           [state("Entry", 0.05, events=[(0, "CheckIfStateChanged", None)]),
            state("AppearLeft", SLIDE, events=[(SLIDE, "OnAppeared", None)]),
            state("AppearRight", SLIDE, events=[(SLIDE, "OnAppeared", None)]),
            state("Standing", 1, True),
            state("ExitLeft", SLIDE, events=[(SLIDE, "OnDisappeared", None)]),
            state("ExitRight", SLIDE, events=[(SLIDE, "OnDisappeared", None)]),
            state("Gone", 1, True)],
           [{"from": "Any", "to": "ExitLeft", "conditions": on("ExitLeft")},
            {"from": "Any", "to": "ExitRight", "conditions": on("ExitRight")},
            {"from": "Any", "to": "AppearLeft", "conditions": on("AppearLeft")},
            {"from": "Any", "to": "AppearRight", "conditions": on("AppearRight")},
            {"from": "AppearLeft", "to": "Standing", "exitTime": 1},
            {"from": "AppearRight", "to": "Standing", "exitTime": 1},
            {"from": "ExitLeft", "to": "Gone", "exitTime": 1},
            {"from": "ExitRight", "to": "Gone", "exitTime": 1}])

# The inner animator breathes in short states, so the mode check runs soon after each entry.
controller("CinematicPortraitMood", [{"name": "IsHurting", "type": "Bool"}], "Idle",
           [state("Idle", 0.5), state("Hurt", 0.3)],
           [{"from": "Idle", "to": "Hurt", "conditions": on("IsHurting")},
            {"from": "Hurt", "to": "Idle", "conditions": on("IsHurting", "IfNot")},
            {"from": "Idle", "to": "Idle", "exitTime": 1},
            {"from": "Hurt", "to": "Hurt", "exitTime": 1}])

SCENE_PARAMS = [trig("GoToNext"), trig("Disappear")]
LEAVE = [state("Disappear", 0.5, events=[(0.5, "OnFinishedDisappearing", None)])]


def shots_scene(name, shots, events_by_shot, lock):
    states = [state("Appear", 0.5, events=[(0, "LockScene", lock), (0.5, "OnFinishedAppearing", None)])]
    transitions = [{"from": "Any", "to": "Disappear", "conditions": on("Disappear")},
                   {"from": "Appear", "to": "Shot_0", "exitTime": 1}]
    for n in range(shots):
        last = n == shots - 1
        ev = list(events_by_shot.get(n, []))
        if last:
            ev.append((2.5, "OnMovieCompleted", None))
        states.append(state("Shot_%d" % n, 3, loop=not last, events=ev))
        if not last:
            transitions.append({"from": "Shot_%d" % n, "to": "Shot_%d" % (n + 1), "conditions": on("GoToNext")})
    controller(name, SCENE_PARAMS, "Appear", states + LEAVE, transitions)


shots_scene("CinematicScene_IntroMovie_0", 4,
            {0: [(0.2, "PlayEarthQuake", None)], 1: [(0.3, "PlayCharge", None), (1.2, "PlayHeroScream", None)],
             2: [(0.2, "PlaySwordHit", None), (0.8, "PlayBossScream", None), (1.5, "PlayExplosion", None)],
             3: [(0.2, "PlayBossLaugh", None), (1.0, "PlayHeroFall", None)]}, 1)
shots_scene("CinematicScene_AddOn_Scene", 3, {}, 1)
shots_scene("CinematicScene_AddOn_Final_Scene", 3, {0: [(0.4, "PlaySound", None)]}, 2)

# The final scene plays one of its four parts by itself, then gives the next line.
final_states = [state("Appear", 0.5, events=[(0.5, "OnFinishedAppearing", None)]), state("FinalStart", 0.1, True)]
final_transitions = [{"from": "Any", "to": "Disappear", "conditions": on("Disappear")},
                     {"from": "Appear", "to": "FinalStart", "exitTime": 1}]
for n in range(4):
    final_states.append(state("Part_%d" % n, 3))
    final_transitions.append({"from": "FinalStart", "to": "Part_%d" % n, "conditions": on("Part_%d" % n)})
    final_transitions.append({"from": "Part_%d" % n, "to": "FinalEnd", "exitTime": 1})
final_states.append(state("FinalEnd", 1, True))
controller("CinematicScene_Final_Scene", SCENE_PARAMS + [trig("Part_%d" % n) for n in range(4)], "Appear",
           final_states + LEAVE, final_transitions)

if CHECK and stale:
    print("stale or missing:", " ".join(stale))
    sys.exit(1)
