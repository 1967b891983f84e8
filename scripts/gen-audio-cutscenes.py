#!/usr/bin/env python3
"""Generates the story scenes' placeholder sounds under resources/Audio/Cutscenes/.

Voice lines are speech-like: syllables of a buzzing voice at the speaker's pitch, shaped by two
moving vowel resonances and separated by short gaps and longer word breaks, so the talking heads'
lip sync has loud and quiet stretches to follow. The rest are the scenes' effects, the video
sounds, the narration of the poem and the credits theme. Each clip is drawn from its name, so a run
always writes the same bytes. Shares the synthesis of gen-audio.py.

Usage: scripts/gen-audio-cutscenes.py [--check]   (--check lists missing files and writes nothing)
"""
import types
from importlib.machinery import SourceFileLoader
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
GEN_AUDIO = os.path.join(HERE, "gen-audio.py")
ga = types.ModuleType("gen_audio")
ga.__file__ = GEN_AUDIO
SourceFileLoader("gen_audio", GEN_AUDIO).exec_module(ga)
RATE = ga.RATE
OUT = os.path.join(ga.AUDIO, "Cutscenes")

# Speaker: base pitch in Hz and a rough voice colour (growl adds noise).
SPEAKERS = {"king": (105, 0.10), "hero": (140, 0.03), "lady": (230, 0.0), "monkey": (320, 0.15),
            "bulkhart": (82, 0.18), "narration": (118, 0.02), "speech": (150, 0.02), "gallery": (140, 0.03)}
# Voice lines: name -> seconds.
VOICES = {
    "bulkhart_0": 3.0, "bulkhart_1": 2.6,
    "king_banned": 2.5, "king_laugh": 1.8, "king_payup": 2.7, "king_mandatory": 2.2, "king_rations": 2.6,
    "king_oops": 1.0, "king_eating": 3.2, "king_timetofight": 2.6, "king_drop_0": 2.4, "king_drop_2": 2.4,
    "king_final": 3.2,
    "hero_no": 1.6, "hero_timetofight": 2.6, "hero_cameraon": 1.6, "hero_whatwasthat": 1.4,
    "lady_oops": 1.3, "lady_haha": 1.2, "lady_rations": 2.0, "lady_takecare": 3.0, "lady_takecare2": 3.0,
    "monkey_throw": 1.6, "monkey_just": 2.2, "monkey_fall": 1.4, "monkey_drop_1": 2.4,
    "hero_trailer": 2.8, "lady_warning": 3.0, "monkey_trailer_2": 2.8,
    "narration": 12.0, "speech": 11.0, "gallery_enter": 1.6,
}
VOWELS = [(730, 1090), (530, 1840), (270, 2290), (570, 840), (300, 870), (660, 1720)]


def resonate(samples, freq, bandwidth):
    r = math.exp(-math.pi * bandwidth / RATE)
    c1, c2 = 2 * r * math.cos(2 * math.pi * freq / RATE), -r * r
    out, y1, y2 = [], 0.0, 0.0
    for x in samples:
        y = x * (1 - r) + c1 * y1 + c2 * y2
        out.append(y)
        y1, y2 = y, y1
    return out


def syllable(rng, f0, growl, seconds):
    n = int(seconds * RATE)
    buzz = ga.tone(f0 * rng.uniform(0.92, 1.1), seconds, "saw", glide=rng.uniform(0.85, 1.12), vibrato=0.012)
    if growl:
        rough = ga.noise(seconds, rng, 0.6)
        buzz = [b + growl * r for b, r in zip(buzz, rough)]
    v1, v2 = rng.choice(VOWELS), rng.choice(VOWELS)
    a = resonate(buzz, v1[0], 90)
    b = resonate(buzz, v1[1] if rng.random() < 0.5 else v2[1], 140)
    env = [math.sin(math.pi * i / n) ** 0.7 for i in range(n)]
    return [(x + 0.6 * y) * e for x, y, e in zip(a, b, env)]


def voice_line(name, seconds):
    rng = ga.rng_for("Cutscenes/" + name)
    who = name.split("_")[0]
    f0, growl = SPEAKERS.get(who, SPEAKERS["hero"])
    out, t = [], 0.05
    laugh = "laugh" in name or "haha" in name
    while t < seconds - 0.25:
        if laugh:
            length, gap = rng.uniform(0.09, 0.13), rng.uniform(0.05, 0.08)
        else:
            length = rng.uniform(0.11, 0.26)
            gap = rng.uniform(0.18, 0.3) if rng.random() < 0.25 else rng.uniform(0.02, 0.07)
        ga.mix(out, syllable(rng, f0 * (1.15 if laugh else 1), growl, length), t, rng.uniform(0.6, 1.0))
        t += length + gap
    out.extend([0.0] * max(0, int(seconds * RATE) - len(out)))
    return ga.normalise(out, 0.75)


def effect(name):
    rng = ga.rng_for("Cutscenes/" + name)
    if name == "step":
        return ga.normalise(ga.steps(rng, 2, 0.25, 70))
    if name == "metal":
        return ga.normalise(ga.metal(rng, 520, 0.6))
    if name == "stop":
        return ga.normalise(ga.shaped(ga.tone(330, 0.5, "square", glide=0.3), ga.envelope(int(0.5 * RATE))), 0.6)
    if name == "noise":
        return ga.normalise(ga.noise(2.4, rng, 0.2), 0.35)
    if name.startswith("drop_"):
        out = ga.sweep(rng, 900, 0.35, 1.2)
        ga.mix(out, ga.metal(rng, 700 + 150 * int(name[-1]), 0.5), 1.1)
        return ga.normalise(out, 0.6)
    if name.startswith("trailer_"):
        # A rising whoosh and two hits, the second higher for the second trailer.
        out = ga.sweep(rng, 300, 0.4, 1.0)
        ga.mix(out, ga.metal(rng, 420 + 260 * int(name[-1]), 0.4), 0.9)
        ga.mix(out, ga.metal(rng, 620 + 260 * int(name[-1]), 0.4), 1.5)
        return ga.normalise(out, 0.6)
    if name == "credits_theme":
        return ga.seamless(ga.music("credits_theme", rng, 24.0))
    raise ValueError(name)


EFFECTS = ["step", "metal", "stop", "noise", "drop_0", "drop_1", "drop_2", "trailer_0", "trailer_2", "credits_theme"]


def main():
    check = "--check" in sys.argv
    missing = []
    for name in list(VOICES) + EFFECTS:
        path = os.path.join(OUT, name + ".wav")
        if os.path.exists(path):
            continue
        missing.append(name)
        if not check:
            ga.write_wav(path, voice_line(name, VOICES[name]) if name in VOICES else effect(name))
    if check and missing:
        print("missing: " + ", ".join(missing))
        sys.exit(1)


if __name__ == "__main__":
    main()
