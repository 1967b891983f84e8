#!/usr/bin/env python3
"""Generates the placeholder sounds under resources/Audio/ (mono, 22050 Hz, 16-bit WAV).

Every clip name the code plays gets a file: one-shots in Sounds/, music in InGame/, ambience in
Loops/, the Zorv sound board in Zorv/. The names are read from the code itself (the name lists of
GameSounds, the scene clips of SoundPlayer, the board's table in ZorvSounds), so a new name needs no
edit here. Each sound is drawn from its name: the family decides the shape (a voice, a hit, a coin,
a spell, a crowd...), a hash of the name its pitch and details, so no two sound alike and a run of
the script always writes the same bytes.

Usage: scripts/gen-audio.py [--check]   (--check lists missing files and writes nothing)
"""
import math
import os
import random
import re
import struct
import sys
import wave
import zlib

RATE = 22050
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
AUDIO = os.path.join(ROOT, "resources", "Audio")


# Names ----------------------------------------------------------------------------------------

def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def macro_names(text, macro):
    block = re.search(r"#define " + macro + r"\(X\)(.*?)(?:\n\n|\n#|\nclass )", text, re.S).group(1)
    return re.findall(r'X\(\w+, "([^"]+)"\)', block)


def all_names():
    """(folder, name) for every clip the code plays."""
    sounds = read("foundation/GameSounds.h")
    player = read("foundation/SoundPlayer.h")
    board_h = read("zorv/arcade/ZorvSounds.h")
    board_cpp = read("zorv/arcade/ZorvSounds.cpp")
    names = []
    names += [("Loops", n) for n in macro_names(sounds, "GAME_SOUNDS_LOOPS")]
    names += [("InGame", n) for n in macro_names(sounds, "GAME_SOUNDS_MUSIC")]
    names += [("InGame", n) for n in re.findall(r'static constexpr const char\* \w+MusicName = "([^"]+)"', player)]
    names += [("Sounds", n) for n in macro_names(sounds, "GAME_SOUNDS_ONE_SHOTS")]
    names += [("Zorv", n) for n in re.findall(r'LoadClip\("([^"]+)"\)', board_cpp)]
    announcer = re.search(r"#define ANNOUNCER_SOUND_TYPE_MEMBERS\(X\)(.*?)\nNAMED_ENUM", board_h, re.S).group(1)
    names += [("Zorv", "announcer_" + n.lower()) for n in re.findall(r"X\((\w+), \d+\)", announcer)]
    for kind, count in re.findall(r"\{Kind::(\w+), (\d+)\}", board_cpp):
        names += [("Zorv", "voice_%s_%d" % (kind.lower(), i)) for i in range(int(count))]
    # The arcade screens' own clips, named where they are loaded.
    games = os.path.join(ROOT, "zorv", "arcade", "games")
    for f in sorted(os.listdir(games)) if os.path.isdir(games) else []:
        if f.endswith(".cpp") and not f.endswith("_test.cpp"):
            names += [("Sounds", n) for n in re.findall(r'GetClip\("([^"]+)"\)', read("zorv/arcade/games/" + f))]
    # The shop vendor's greeting and sale lines.
    shop = os.path.join(ROOT, "zorv", "shopscreen")
    for f in sorted(os.listdir(shop)) if os.path.isdir(shop) else []:
        if f.endswith(".cpp") and not f.endswith("_test.cpp"):
            names += [("Sounds", n) for n in re.findall(r'AudioClip::Load\("Audio/Sounds/([^"]+)"\)', read("zorv/shopscreen/" + f))]
    # The fight's own clips, named by their paths in the fight's code.
    fight = os.path.join(ROOT, "zorv", "fight")
    for f in sorted(os.listdir(fight)) if os.path.isdir(fight) else []:
        if f.endswith((".cpp", ".h")) and not f.endswith("_test.cpp"):
            names += [("Sounds", n) for n in re.findall(r'"Audio/Sounds/([a-z0-9_]+)"', read("zorv/fight/" + f))]
    # The arena hub's scenery clips (a scroll list's gears), named by their paths.
    menu = os.path.join(ROOT, "arena", "client", "hub", "menu")
    for f in sorted(os.listdir(menu)) if os.path.isdir(menu) else []:
        if f.endswith(".cpp") and not f.endswith("_test.cpp"):
            names += [("Sounds", n) for n in re.findall(r'"Audio/Sounds/([a-z0-9_]+)"', read("arena/client/hub/menu/" + f))]
    # The arena intro's music pieces and the clips its scene holds.
    names += [("Music", "intro_part_%d" % n) for n in range(4)]
    names += [("Cinematics", "earthquake"), ("Cinematics", "boss_laugh")]
    seen, out = set(), []
    for entry in names:
        if entry not in seen:
            seen.add(entry)
            out.append(entry)
    return out


# Synthesis ------------------------------------------------------------------------------------

def rng_for(name):
    return random.Random(zlib.crc32(name.encode("utf-8")))


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at=0.0, gain=1.0):
    start = int(at * RATE)
    if len(into) < start + len(sound):
        into.extend([0.0] * (start + len(sound) - len(into)))
    for i, v in enumerate(sound):
        into[start + i] += v * gain
    return into


def envelope(n, attack=0.005, release=None, curve=3.0):
    """Fast attack, then a decay to silence by the end (no click at either end)."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            t = (i - a) / max(1, n - a)
            out.append((1 - t) ** curve if release is None else max(0.0, 1 - t))
    return out


def tone(freq, seconds, shape="sine", glide=1.0, vibrato=0.0, rng=None):
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        f = freq * (glide ** t) * (1 + vibrato * math.sin(2 * math.pi * 5.5 * i / RATE))
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * p)
        elif shape == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif shape == "saw":
            v = 2 * p - 1
        else:  # triangle
            v = 4 * abs(p - 0.5) - 1
        out.append(v)
    return out


def noise(seconds, rng, smooth=0.0):
    """White noise, low-passed by `smooth` (0 = bright, 0.95 = dull rumble)."""
    out, last = [], 0.0
    for _ in range(int(seconds * RATE)):
        last = last * smooth + rng.uniform(-1, 1) * (1 - smooth)
        out.append(last)
    peak = max(1e-9, max(abs(v) for v in out))
    return [v / peak for v in out]


def shaped(samples, env):
    return [s * e for s, e in zip(samples, env)]


def chord(freqs, seconds, shape="sine", curve=2.5):
    out = silence(seconds)
    for f in freqs:
        mix(out, tone(f, seconds, shape), 0, 1.0 / len(freqs))
    return shaped(out, envelope(len(out), curve=curve))


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def voice(name, rng, base, syllables, growl=0.0):
    """A vowel-like buzz with a pitch contour per syllable: tells a voice line from an effect."""
    out = []
    for s in range(syllables):
        length = rng.uniform(0.08, 0.14)
        f = base * rng.uniform(0.85, 1.25)
        body = tone(f, length, "saw", glide=rng.choice([0.8, 1.15, 1.3]), vibrato=0.02)
        bright = tone(f * 2, length, "sine")
        syl = [0.6 * a + 0.3 * b for a, b in zip(body, bright)]
        if growl:
            rough = noise(length, rng, 0.6)
            syl = [a + growl * r for a, r in zip(syl, rough)]
        syl = shaped(syl, envelope(len(syl), attack=0.02, curve=1.2))
        out.extend(syl)
        out.extend(silence(0.02))
    return out


def hit(rng, pitch, crack, length):
    thump = shaped(tone(pitch, length, "sine", glide=0.4), envelope(int(length * RATE), curve=4))
    burst = shaped(noise(length, rng, 0.3), envelope(int(length * RATE), attack=0.001, curve=8))
    return [0.7 * a + crack * b for a, b in zip(thump, burst)]


def metal(rng, base, length):
    partials = [1, 2.76, 5.4, 8.93]
    out = silence(length)
    for p in partials:
        mix(out, tone(base * p * rng.uniform(0.98, 1.02), length), 0, 0.25)
    return shaped(out, envelope(len(out), attack=0.001, curve=3))


def sweep(rng, start, ratio, length, shape="sine", sparkle=True):
    out = shaped(tone(start, length, shape, glide=ratio, vibrato=0.01), envelope(int(length * RATE), attack=0.03, curve=1.5))
    if sparkle:
        for _ in range(6):
            mix(out, shaped(tone(start * rng.uniform(3, 6), 0.05), envelope(int(0.05 * RATE))), rng.uniform(0, length * 0.8), 0.25)
    return out


def whoosh(rng, length, rise=True):
    body = noise(length, rng, 0.85)
    n = len(body)
    env = [math.sin(math.pi * (i / n) ** (0.6 if rise else 1.6)) for i in range(n)]
    return shaped(body, env)


def steps(rng, count, gap, pitch):
    out = []
    for i in range(count):
        mix(out, hit(rng, pitch * rng.uniform(0.9, 1.1), 0.8, 0.09), i * gap)
    return out


def arpeggio(rng, root, intervals, gap, length):
    out = []
    for i, semis in enumerate(intervals):
        mix(out, chord([root * 2 ** (semis / 12)], length), i * gap, 0.8)
    return out


def one_shot(name, rng):
    """The shape of a one-shot, from what its name says it is."""
    h = rng.uniform(0, 1)
    if re.match(r"(male|female|boss|monster|yowlet|goblin)_|.*(laugh|scream)", name) or name in ("chicken", "snore"):
        if name.startswith("female"):
            base = 230 + 60 * h
        elif name.startswith("boss"):
            base = 85 + 25 * h
        elif name.startswith("monster") or name.startswith("goblin"):
            base = 100 + 80 * h
        elif name == "yowlet_scream" or name == "chicken":
            base = 500 + 200 * h
        else:
            base = 120 + 40 * h
        if "laugh" in name:
            return voice(name, rng, base * 1.2, 4)
        if "speak" in name or "say" in name:
            return voice(name, rng, base, 3)
        if name == "snore":
            return shaped(noise(0.9, rng, 0.9), [math.sin(math.pi * i / (0.9 * RATE)) for i in range(int(0.9 * RATE))])
        growl = 0.5 if name.startswith(("monster", "boss", "goblin")) else 0.0
        return voice(name, rng, base, 1 if ("hit" in name or "attack" in name) else 2, growl)
    if name.startswith("robot_"):
        # A buzzing metal voice: a long greeting, a short sale line.
        out = voice(name, rng, 180 + 60 * h, 12 if "_hi_" in name else 4, growl=0.2)
        mix(out, metal(rng, 900 + 300 * h, 0.25), 0, 0.3)
        return out
    if name.startswith("hit_") or name in ("small_hit", "strong_hit", "smash"):
        pitch = {"hit_sword": 300, "hit_dagger": 420, "hit_hammer": 90, "hit_wood": 200, "hit_fist": 130,
                 "small_hit": 240, "strong_hit": 70, "smash": 60}.get(name, 150)
        crack = 0.9 if name in ("hit_sword", "hit_dagger") else 0.5
        out = hit(rng, pitch, crack, 0.35 if pitch < 100 else 0.2)
        if name == "hit_sword":
            mix(out, metal(rng, 1200, 0.3), 0, 0.4)
        return out
    if name.startswith("glass_crack"):
        # A sharp high crack and a shower of tinkles.
        out = shaped(noise(0.08, rng, 0.1), envelope(int(0.08 * RATE), attack=0.0005, curve=10))
        for _ in range(10):
            mix(out, shaped(tone(rng.uniform(2500, 5200), 0.07), envelope(int(0.07 * RATE), curve=4)), rng.uniform(0.01, 0.4), 0.3)
        return out
    if name.startswith("metal_hit"):
        out = metal(rng, 500 + 260 * h, 0.4)
        mix(out, hit(rng, 160, 0.6, 0.12), 0, 0.6)
        return out
    if name == "armor_break":
        out = hit(rng, 80, 0.9, 0.4)
        for i in range(3):
            mix(out, metal(rng, 700 + 300 * i, 0.25), 0.05 + i * 0.07, 0.35)
        return out
    if name == "arrow_pop":
        return shaped(tone(700, 0.12, "square", glide=2.2), envelope(int(0.12 * RATE), attack=0.002, curve=2))
    if name in ("anvil", "shield", "equip"):
        return metal(rng, {"anvil": 440, "shield": 320, "equip": 660}[name], 0.5)
    if name.startswith("bomb_explosion"):
        length = 0.7 + 0.2 * h
        return [0.8 * a + 0.6 * b for a, b in zip(shaped(noise(length, rng, 0.93), envelope(int(length * RATE), attack=0.002, curve=2)),
                                                  hit(rng, 50, 0.0, length))]
    if name in ("coin", "buy", "item_bought", "attribute", "success_sound", "chest_open", "spell_learned", "equip_spell"):
        root = note(3 + int(h * 12))
        pattern = {"coin": [0, 7], "buy": [0, 4, 7], "item_bought": [0, 4, 7, 12], "attribute": [12],
                   "success_sound": [0, 4, 7, 12], "chest_open": [0, 3, 7, 10], "spell_learned": [0, 5, 9, 14],
                   "equip_spell": [0, 7, 14]}[name]
        return arpeggio(rng, root, pattern, 0.07, 0.35)
    if name in ("error_sound", "warning_sound"):
        out = []
        for i, f in enumerate([220, 165] if name == "error_sound" else [440, 440]):
            mix(out, shaped(tone(f, 0.14, "square"), envelope(int(0.14 * RATE), curve=1)), i * 0.17, 0.4)
        return out
    if name in ("click", "keystroke_0"):
        length = 0.03 if name == "click" else 0.05
        return shaped([0.6 * a + 0.4 * b for a, b in zip(tone(2000 if name == "click" else 900, length, "square"), noise(length, rng))],
                      envelope(int(length * RATE), attack=0.0005, curve=6))
    if name.startswith("spell") or name in ("self_spell", "cure", "cure_1", "transform_0", "teleport", "buff_applied", "music_burst"):
        start = 200 + 400 * h
        ratio = {"teleport": 4.0, "cure": 2.0, "cure_1": 2.5, "self_spell": 1.8, "transform_0": 0.5,
                 "buff_applied": 1.5, "music_burst": 3.0}.get(name, 0.6 if "collision" in name else 2.2)
        length = 0.6 if "collision" not in name else 0.4
        out = sweep(rng, start, ratio, length, "triangle")
        if "collision" in name:
            mix(out, hit(rng, 120, 0.7, 0.3), 0, 0.8)
        return out
    if name in ("woosh", "arrow", "miss", "evade_sound", "fire_breath", "long_burn", "charging", "dust", "bubble"):
        if name == "bubble":
            out = []
            for i in range(4):
                mix(out, shaped(tone(300 + 150 * i, 0.08, glide=2.0), envelope(int(0.08 * RATE))), i * 0.06, 0.6)
            return out
        if name == "charging":
            return sweep(rng, 110, 3.0, 1.0, "saw", sparkle=False)
        length = {"fire_breath": 0.7, "long_burn": 1.0, "dust": 0.4, "arrow": 0.3}.get(name, 0.35)
        out = whoosh(rng, length, rise=name != "dust")
        if name == "arrow":
            mix(out, shaped(tone(1500, 0.3, glide=0.6), envelope(int(0.3 * RATE))), 0, 0.2)
        return out
    if name.startswith("crowd_"):
        length = 1.0
        out = shaped(noise(length, rng, 0.75), [math.sin(math.pi * i / (length * RATE)) for i in range(int(length * RATE))])
        tone_line = tone(180, length, "saw", glide=1.5 if name == "crowd_victory" else 0.6, vibrato=0.05)
        return [0.7 * a + 0.25 * b * e for a, b, e in zip(out, tone_line, envelope(len(out), attack=0.2, curve=1))]
    if name.startswith("Drumhits"):
        count = 3 if name.endswith("1") else 5
        out = []
        for i in range(count):
            mix(out, hit(rng, 70 if i % 2 == 0 else 110, 0.4, 0.3), i * 0.18)
        return out
    if name.startswith("stepdirt") or name in ("boss_footstep", "door", "page_flip", "eat", "heart_beat"):
        if name == "heart_beat":
            out = []
            mix(out, hit(rng, 60, 0.1, 0.15), 0)
            mix(out, hit(rng, 55, 0.1, 0.15), 0.22)
            return out
        if name == "boss_footstep":
            return hit(rng, 45, 0.6, 0.5)
        if name == "door":
            out = shaped(tone(90, 0.5, "saw", glide=1.3, vibrato=0.08), envelope(int(0.5 * RATE), attack=0.05, curve=1))
            mix(out, hit(rng, 80, 0.6, 0.25), 0.45)
            return out
        if name == "page_flip":
            return whoosh(rng, 0.25)
        if name == "eat":
            return steps(rng, 3, 0.12, 300)
        return hit(rng, 110 + 30 * h, 0.9, 0.12)
    # Anything else: a short chord of its own.
    root = note(-12 + int(h * 24))
    return chord([root, root * 1.25, root * 1.5], 0.4)


# Music and ambience ---------------------------------------------------------------------------

SCALES = {"major": [0, 2, 4, 7, 9], "minor": [0, 3, 5, 7, 10]}


def music(name, rng, seconds):
    """A few bars: a chord progression, a bass and a pentatonic melody, shaped by the name."""
    minor = any(w in name for w in ("boss", "dungeon", "battle", "waiting"))
    bpm = 150 if "battle" in name or "boss" in name else 96 if "title" in name or "victory" in name else 120
    scale = SCALES["minor" if minor else "major"]
    root = -21 + int(rng.uniform(0, 7))  # around A2..E3
    progression = [0, 5, 3, 4] if not minor else [0, 3, 5, 4]
    beat = 60.0 / bpm
    bars = max(1, int(seconds / (beat * 4)))
    out = silence(bars * beat * 4)
    lead_shape = "square" if "battle" in name or "boss" in name else "triangle"
    for bar in range(bars):
        degree = progression[bar % len(progression)]
        chord_root = root + scale[degree % 5] + 12 * (degree // 5)
        third = 3 if minor else 4
        freqs = [note(chord_root + 12), note(chord_root + 12 + third), note(chord_root + 19)]
        start = bar * beat * 4
        mix(out, chord(freqs, beat * 4, "sine", curve=1.2), start, 0.35)
        for b in range(4):  # bass on every beat
            mix(out, chord([note(chord_root)], beat * 0.9, "triangle", curve=2), start + b * beat, 0.45)
        for eighth in range(8):  # melody in eighths, some rests
            if rng.uniform(0, 1) < 0.25:
                continue
            step = scale[int(rng.uniform(0, 5))] + 12 * int(rng.uniform(1, 3))
            length = beat / 2
            lead = shaped(tone(note(root + 12 + step), length, lead_shape), envelope(int(length * RATE), attack=0.01, curve=2))
            mix(out, lead, start + eighth * length, 0.18)
        if "boss" in name or "battle" in name:  # drums
            for b in range(4):
                mix(out, hit(rng, 60, 0.2, 0.15), start + b * beat, 0.35)
                mix(out, shaped(noise(0.05, rng), envelope(int(0.05 * RATE), attack=0.001, curve=6)), start + b * beat + beat / 2, 0.15)
    return out


def ambience(name, rng, seconds):
    n = int(seconds * RATE)
    if name == "wind_blowing":
        body = noise(seconds, rng, 0.97)
        return [v * (0.55 + 0.45 * math.sin(2 * math.pi * i / n * 2) ** 2) for i, v in enumerate(body)]
    if name == "roman_city_loop":
        out = [0.5 * v for v in noise(seconds, rng, 0.9)]
        for _ in range(10):  # distant clinks and calls
            mix(out, metal(rng, rng.uniform(800, 1600), 0.2), rng.uniform(0, seconds - 0.3), 0.15)
        for _ in range(3):
            mix(out, voice(name, rng, rng.uniform(120, 260), 2), rng.uniform(0, seconds - 0.6), 0.12)
        return out[:n]
    # crowd_scream: bands of noise that swell and fall
    body = noise(seconds, rng, 0.7)
    return [v * (0.6 + 0.4 * math.sin(2 * math.pi * i / n * 3)) for i, v in enumerate(body)]


def resample(samples, factor):
    """Plays the samples `factor` times faster (higher and shorter), by linear interpolation."""
    out, pos = [], 0.0
    while pos < len(samples) - 1:
        i = int(pos)
        frac = pos - i
        out.append(samples[i] * (1 - frac) + samples[i + 1] * frac)
        pos += factor
    return out


def seamless(samples, fade=0.05):
    """Crossfades the end into the start so a loop does not click where it wraps."""
    k = int(fade * RATE)
    if len(samples) <= 2 * k:
        return samples
    head, body = samples[:k], samples[k:]
    for i in range(k):
        w = i / k
        body[len(body) - k + i] = body[len(body) - k + i] * (1 - w) + head[i] * w
    return body


# Output ---------------------------------------------------------------------------------------

def normalise(samples, peak=0.7):
    top = max(1e-9, max(abs(v) for v in samples))
    return [v * peak / top for v in samples]


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def render(folder, name):
    rng = rng_for(folder + "/" + name)
    if folder in ("InGame", "Music"):
        return seamless(music(name, rng, 3.2))
    if folder == "Loops":
        return seamless(ambience(name, rng, 3.0))
    if folder == "Zorv":
        return zorv(name, rng)
    return one_shot(name, rng)


def zorv(name, rng):
    if name.startswith("voice_"):
        return voice(name, rng, 150 + 60 * rng.uniform(0, 1), 1 + int(rng.uniform(0, 3)))
    if name.startswith("announcer_"):
        return voice(name, rng, 95, 1 + int(rng.uniform(0, 2)), growl=0.2)
    if name.startswith("gold_"):
        return arpeggio(rng, note(int(name.split("_")[1]) % 12), [0, 4, 7, 12, 16], 0.06, 0.3)
    if name.startswith("punch_"):
        return hit(rng, 90 + 40 * rng.uniform(0, 1), 0.7, 0.2)
    table = {"click": "click", "error": "error_sound", "confirm": "success_sound", "confirm_2": "coin",
             "combo": "attribute", "combo_miss": "warning_sound", "ration": "eat", "item_caught": "item_bought",
             "i_read_it": "page_flip"}
    if name in table:  # a cousin of the shared sound, three semitones up so the two stay apart
        return resample(one_shot(table[name], random.Random(zlib.crc32(("zorv/" + name).encode()))), 2 ** (3 / 12))
    return one_shot(name, rng)


def main():
    check = "--check" in sys.argv
    missing = 0
    for folder, name in all_names():
        path = os.path.join(AUDIO, folder, name + ".wav")
        if check:
            if not os.path.exists(path):
                print("missing:", path)
                missing += 1
            continue
        write_wav(path, normalise(render(folder, name)))
    if check:
        sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
