#!/usr/bin/env python3
"""Pictures of the Zorv screens' common parts: the icon, item and trophy sheets of the sprite pool
(64-pixel cells, row-major from the top, in the order of the code's index tables), one picture per
catalogue item, the item-slot backgrounds and the player's arm frames with their asset file.

Run from anywhere; only changed files are rewritten.  --check exits 1 when a picture is stale."""
import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []


def save(canvas, relative):
    if not artlib.save(canvas, relative, check=CHECK):
        stale.append(relative)


# The icon sheet, by index: (name, shape, colour, initials).
ICONS = [
    ("Dice", "square", "paper", "D"), ("Fists", "round", "skin", "F"), ("Boss_Crown", "shield", "yellow", "BC"),
    ("Check_Mark", "round", "green", "OK"), ("Inventory", "square", "brown", "INV"), ("Pedestal", "square", "grey", "PD"),
    ("Option_Gear", "round", "grey", "OPT"), ("Lock", "square", "dark", "L"), ("Speech_Bubble", "round", "paper", "SB"),
    ("Coin", "round", "yellow", "G"), ("Heart", "round", "red", "HP"), ("Sleep_Heart", "round", "pink", "Z"),
    ("Stamina", "diamond", "green", "SP"), ("Experience", "round", "purple", "XP"), ("Trophy", "shield", "yellow", "T"),
    ("Crown", "shield", "orange", "C"), ("Shield", "shield", "blue", "S"), ("Swords", "diamond", "red", "X"),
    ("Cross", "round", "dark", "RIP"), ("Single_Sword", "diamond", "grey", "I"), ("Armor", "shield", "teal", "AR"),
    ("Stamina_Regen", "diamond", "teal", "SR"), ("Hourglass", "diamond", "orange", "H"), ("Exclamation", "round", "orange", "!"),
    ("Purchase", "square", "yellow", "BUY"), ("Stamina_Regen_Up", "diamond", "green", "SR+"),
    ("Double_Damage_Up", "diamond", "red", "2X"), ("Armor_Up", "shield", "blue", "AR+"), ("UnkownNode", "round", "grey", "?"),
    ("Castle", "square", "grey", "CA"), ("Chest", "square", "brown", "CH"), ("ArmWrestler", "round", "skin", "AW"),
    ("Spellbook", "square", "purple", "SB"), ("Tinhelm_Face", "shield", "grey", "TH"), ("Dummy", "round", "brown", "DU"),
    ("Piggy", "round", "pink", "PG"), ("Gate", "square", "dark", "GT"), ("Cutscene", "square", "blue", "CS"),
    ("Gem", "diamond", "teal", "GEM"), ("Piano", "square", "paper", "PI"), ("Cherry", "round", "red", "CR"),
    ("QuestIcon", "round", "yellow", "Q"), ("Swords_Elite", "shield", "red", "XX"), ("Map", "square", "orange", "M"),
]

# Trophy cells by index; unnamed cells show a plain cup.
TROPHIES = {
    43: "First_Battle", 12: "First_10", 13: "First_25", 14: "First_50", 15: "First_100", 16: "First_250",
    17: "First_500", 38: "First_750", 6: "Defeat_Zorv_0", 7: "Defeat_Zorv_1", 8: "Defeat_Zorv_2", 20: "Finish_Game",
    18: "Finish_Game_No_Damage", 10: "Finish_Game_No_Items", 32: "Flitterwing_0", 33: "Flitterwing_1",
    34: "Flitterwing_2", 0: "MemoryPuzzle_0", 1: "MemoryPuzzle_1", 2: "MemoryPuzzle_2", 40: "Puzzle_0",
    41: "Puzzle_1", 42: "Puzzle_2", 39: "Finish_Game_No_Spells", 35: "Piano_0", 36: "Piano_1", 37: "Piano_2",
    29: "TapTap_0", 30: "TapTap_1", 31: "TapTap_2", 26: "ArmWrestler_0", 27: "ArmWrestler_1", 28: "ArmWrestler_2",
    3: "Combo_0", 4: "Combo_1", 5: "Combo_2",
}
TIER = ["orange", "grey", "yellow"]  # bronze, silver, gold


def trophy_cell(index):
    name = TROPHIES.get(index)
    if not name:
        return artlib.icon("Trophy", shape="shield", fill="grey", initials="T")
    head, _, tail = name.rpartition("_")
    if tail.isdigit() and head:
        words = head.split("_")
        letters = "".join(w[0] for w in words[:2]) + str(int(tail) + 1) if int(tail) < 3 else head[:2]
        fill = TIER[int(tail)] if int(tail) < 3 else "yellow"
        if head == "First":  # "First_10" and friends: the count itself
            letters, fill = tail[:3], "yellow"
    else:
        letters = "".join(w[0] for w in name.split("_")[:3])
        fill = "purple"
    return artlib.icon(name, shape="round", fill=fill, initials=letters)


def item_names():
    """Every catalogue item with its picture path."""
    out = []
    for path in sorted(glob.glob(os.path.join(artlib.RESOURCES, "ZorvItems", "*.json"))):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        out.append((data.get("_itemName") or os.path.basename(path)[:-5], data.get("_sprite", "")))
    return out


def item_icon(name):
    lower = name.lower()
    if lower.startswith("potion"):
        shape = "round"
    elif lower.startswith("scroll") or lower.startswith("tome"):
        shape = "square"
    elif "shield" in lower or "vest" in lower:
        shape = "shield"
    elif lower.startswith("purchase") or lower.startswith("gem"):
        shape = "diamond"
    else:
        shape = "round" if artlib.name_hash(name) % 2 else "square"
    words = [w for w in name.replace("Artif_", "").split("_") if w]
    letters = "".join(w[0] for w in words[:2])
    colour = words[-1].lower() if words and words[-1].lower() in artlib.PALETTE else None
    return artlib.icon(name, shape=shape, fill=colour, initials=letters)


def slot(kind):
    c = artlib.Canvas(128, 128)
    rim = {"Selected": "yellow", "Unselected": "dark", "Permanent": "teal"}[kind]
    c.rect(0, 0, 128, 128, artlib.colour(rim))
    c.rect(8, 8, 120, 120, artlib.shade(artlib.colour("brown"), 0.6))
    c.frame(14, 14, 114, 114, artlib.shade(artlib.colour(rim), 0.8), width=3)
    return c


def padlock():
    """A padlock: shackle and body, no letter; the map shows it beside a locked node's own icon."""
    c = artlib.Canvas(64, 64)
    dark, steel = artlib.colour("dark"), artlib.colour("grey")
    for x0, y0, x1, y1 in ((16, 8, 27, 32), (37, 8, 48, 32), (16, 6, 48, 17)):
        c.rect(x0, y0, x1, y1, dark)
    for x0, y0, x1, y1 in ((19, 10, 24, 32), (40, 10, 45, 32), (19, 9, 45, 14)):
        c.rect(x0, y0, x1, y1, steel)
    c.rect(13, 26, 51, 60, dark)
    c.rect(17, 30, 47, 56, artlib.colour("yellow"))
    c.circle(32, 40, 5, dark)
    c.rect(30, 42, 34, 50, dark)
    return c


def arm(frame, padded, right):
    """Frame i of one arm seen from behind: a forearm rising from the bottom, the fist further up
    each frame, its thumb on the inner side (the left hand's on its right), the knuckles on top."""
    c = artlib.Canvas(64, 64)
    top = 40 - frame * 8
    c.rect(24, top + 14, 40, 64, artlib.colour("skin"))
    c.frame(24, top + 14, 40, 64, artlib.shade(artlib.colour("skin"), 0.6), width=2)
    fist = artlib.colour("red" if padded else "skin")
    r = 14 if padded else 11
    c.circle(32, top + 8, r + 2, artlib.shade(fist, 0.55))
    c.circle(32, top + 8, r, fist)
    inner = -1 if right else 1
    tx = 32 + inner * (r - 2)
    c.circle(tx, top + 12, 6, artlib.shade(fist, 0.55))
    c.circle(tx, top + 12, 4, artlib.shade(fist, 1.15))
    for k in range(3):
        kx = 32 - inner * 6 + inner * k * 5
        c.line(kx, top + 1, kx, top + 6, artlib.shade(fist, 0.6), width=2)
    return c


def main():
    cells = [padlock() if n == "Lock" else artlib.icon(n, shape=s, fill=f, initials=i) for n, s, f, i in ICONS]
    save(artlib.sheet(cells, 8), "Sprites/Zorv/ZorvIcons")
    save(artlib.sheet([trophy_cell(i) for i in range(48)], 8), "Sprites/Zorv/ZorvTrophies")
    items = item_names()
    save(artlib.sheet([item_icon(n) for n, _ in items], 8), "Sprites/Zorv/ZorvItems")
    for name, sprite in items:
        if sprite:
            save(item_icon(name), sprite)
    for kind in ("Selected", "Unselected", "Permanent"):
        save(slot(kind), "Sprites/Zorv/Slot" + kind)
    # Four frames of the left arm, then four of the right.
    for padded, name in ((False, "ArmsDefault"), (True, "ArmsPadded")):
        save(artlib.sheet([arm(i % 4, padded, i >= 4) for i in range(8)], 4), "Sprites/Zorv/" + name)
    asset = json.dumps({"Default_Arms": "Sprites/Zorv/ArmsDefault", "Padded_Gloves": "Sprites/Zorv/ArmsPadded"}, indent=1) + "\n"
    path = os.path.join(artlib.RESOURCES, "Setup", "PlayerSprites.json")
    try:
        with open(path, encoding="utf-8") as f:
            same = f.read() == asset
    except OSError:
        same = False
    if not same:
        if CHECK:
            stale.append("Setup/PlayerSprites")
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(asset)
    if CHECK and stale:
        print("stale: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
