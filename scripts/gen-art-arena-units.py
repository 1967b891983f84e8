#!/usr/bin/env python3
"""Generates the arena's fighter and creature pictures and the setup tables that name them.

Pictures (resources/Sprites/...): the body, hair, brows, eyes and beard sheets of the fighter figure,
the eight equipment sheets (the armour sheet's cell 48 is the demon armour), enemy portraits (one per
unit kind, named by its sprite id), the thrown potions, an icon per item, spell and class of the
catalogue, the medals, the map thumbnails and the yellow question mark every missing picture falls
back to. Each kind has its own shape and every picture carries initials, so kinds and items are told
apart at a glance. Sheets are written with a JSON cell list naming every sprite.

The layers of the figure (body, hair, face, beard) carry no letters, since they are drawn over each
other; their shapes and colours tell them apart.

Setup tables (resources/Setup/): EquipmentSpriteData (item sprite id -> worn sprite), ItemBodyParts
(boots and gloves worn on body parts), ClassData (class -> icon).

Usage: scripts/gen-art-arena-units.py [--check]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

CHECK = "--check" in sys.argv
stale = []
CELL = 64
TIERS = [1, 5, 10, 15, 20, 27, 34, 41, 48, 56]
METALS = ["brown", "orange", "grey", "dark", "white", "purple", "teal", "blue", "yellow", "red"]


def write_text(relative, text):
    path = os.path.join(artlib.RESOURCES, relative)
    try:
        with open(path, encoding="utf-8") as f:
            same = f.read() == text
    except OSError:
        same = False
    if CHECK:
        if not same:
            stale.append(relative)
        return
    if not same:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def put(canvas, relative):
    if not artlib.save(canvas, relative, check=CHECK) and CHECK:
        stale.append(relative)


def put_sheet(relative, named_cells, columns=8):
    """A sheet of 64-pixel cells with a cell list naming each sprite."""
    put(artlib.sheet([c for _, c in named_cells], columns, CELL), relative)
    sprites = [{"name": n, "x": (i % columns) * CELL, "y": (i // columns) * CELL, "width": CELL, "height": CELL}
               for i, (n, _) in enumerate(named_cells)]
    write_text(relative + ".json", json.dumps({"sprites": sprites}, indent=1) + "\n")


def label(c, text, fill="white", y=None, scale=1):
    y = CELL - 8 if y is None else y
    c.text_centered(CELL / 2 + 1, y + 1, text, "ink", scale)
    c.text_centered(CELL / 2, y, text, fill, scale)


# --- the fighter figure ---------------------------------------------------------------------------
SKINS = [1.0, 0.93, 0.86, 0.79, 0.72, 0.65, 0.58, 0.51, 0.44]


def body_cell(sex, skin, frame):
    c = artlib.Canvas(CELL, CELL)
    tone = artlib.shade(artlib.PALETTE["skin"], SKINS[skin])
    rim = artlib.shade(tone, 0.6)
    # One figure per frame; the frames are the faces the expressions pick: at rest, eyes shut and
    # shouting.
    c.rect(22, 28, 42, 54, rim)
    c.rect(24, 30, 40, 52, tone)
    c.circle(32, 18, 11, rim)
    c.circle(32, 18, 9, tone)
    if sex == "female":
        c.rect(28, 30, 36, 33, artlib.shade(tone, 0.8))
    if frame == 0:
        c.rect(29, 23, 35, 24, rim)
    elif frame == 1:
        c.rect(25, 18, 29, 19, rim)
        c.rect(35, 18, 39, 19, rim)
        c.rect(30, 23, 34, 24, rim)
    else:
        c.ellipse(32, 24, 3, 2.5, "ink")
    return c


for sex in ("male", "female"):
    cells = [(f"{sex}_body_{s}_{f}", body_cell(sex, s, f)) for s in range(len(SKINS)) for f in range(3)]
    put_sheet(f"Sprites/Characters/Rev1/Varrin_Body_Parts/{sex}_body", cells, columns=6)

HAIR_STYLES = {"male": 15, "female": 10}


def hair_cell(sex, style, back):
    c = artlib.Canvas(CELL, CELL)
    # Light grey: the hair colour of the look tints it.
    fill = artlib.shade((235, 235, 235, 255), 1.0 - (style % 4) * 0.04)
    rim = artlib.shade(fill, 0.6)
    if back:
        c.ellipse(32, 20, 14, 12 + (4 if sex == "female" else 0), artlib.shade(fill, 0.7))
    else:
        c.ellipse(32, 11, 12, 5 + style % 3, rim)
        c.ellipse(32, 11, 10, 3 + style % 3, fill)
        if style % 5 == 1:  # a crest
            c.rect(30, 0, 34, 8, fill)
        elif style % 5 == 2:  # a fringe
            c.rect(22, 8, 42, 12, fill)
        elif style % 5 == 3:  # side locks
            c.rect(20, 10, 23, 22, fill)
            c.rect(41, 10, 44, 22, fill)
        elif style % 5 == 4:  # a top knot
            c.circle(32, 3, 4, fill)
        if sex == "female":
            c.rect(19, 12, 23, 26 + style * 2, fill)
            c.rect(41, 12, 45, 26 + style * 2, fill)
    return c


for sex in ("male", "female"):
    cells = [(f"{sex}_hair_{s}_{'back' if b else 'front'}", hair_cell(sex, s, b)) for s in range(HAIR_STYLES[sex])
             for b in (0, 1)]
    put_sheet(f"Sprites/Characters/Rev1/Varrin_Body_Parts/{sex}_hair_body", cells, columns=6)


def face_cell(kind, sex):
    c = artlib.Canvas(CELL, CELL)
    if kind == "brows":
        w = 4 if sex == "male" else 2
        c.rect(24, 12, 30, 12 + w, "ink")
        c.rect(34, 12, 40, 12 + w, "ink")
    else:
        c.circle(27, 18, 2.5, "blue" if sex == "male" else "green")
        c.circle(37, 18, 2.5, "blue" if sex == "male" else "green")
    return c


for kind in ("brows", "eyes"):
    put_sheet(f"Sprites/Characters/Rev1/Varrin_Body_Parts/{kind}_body",
              [(f"{kind}_{s}", face_cell(kind, s)) for s in ("male", "female")], columns=2)

BEARDS = 12


def beard_cell(style):
    c = artlib.Canvas(CELL, CELL)
    # Light grey like the hair, which shares its colour.
    fill = (225, 225, 225, 255)
    if style == 0:
        return c  # clean-shaven
    c.ellipse(32, 26, 6 + style % 6, 2 + (style % 6) * 1.5, artlib.shade(fill, 0.6))
    c.ellipse(32, 26, 5 + style % 6, 1 + (style % 6) * 1.5, fill)
    if style >= 6:  # a moustache over it
        c.rect(26, 22, 38, 24, fill)
    return c


put_sheet("Sprites/Characters/Rev1/Varrin_Body_Parts/beard_body",
          [(f"beard_{s}", beard_cell(s)) for s in range(BEARDS)], columns=6)


# --- equipment worn on the figure -----------------------------------------------------------------
def weapon_cell(kind, tier, metal):
    c = artlib.Canvas(CELL, CELL)
    fill = artlib.colour(metal)
    rim = artlib.shade(fill, 0.5) if metal != "dark" else artlib.PALETTE["grey"]
    two = kind.startswith("great") or kind in ("maul", "staff")
    top = 4 if two else 14
    if kind in ("sword", "greatsword", "dagger"):
        length_top = 30 if kind == "dagger" else top
        c.polygon([(29, 46), (35, 46), (35, length_top + 4), (32, length_top), (29, length_top + 4)], rim)
        c.polygon([(30, 45), (34, 45), (34, length_top + 5), (32, length_top + 2), (30, length_top + 5)], fill)
        c.rect(24, 46, 40, 49, "brown")
    elif kind in ("axe", "greataxe"):
        c.rect(30, top, 33, 52, "brown")
        c.polygon([(33, top + 2), (46 if two else 42, top + 6), (46 if two else 42, top + 18), (33, top + 14)], rim)
        c.polygon([(34, top + 4), (44 if two else 40, top + 7), (44 if two else 40, top + 16), (34, top + 12)], fill)
    elif kind in ("mace", "maul"):
        c.rect(30, top + 8, 33, 52, "brown")
        if two:
            c.rect(22, top, 42, top + 12, rim)
            c.rect(24, top + 2, 40, top + 10, fill)
        else:
            c.circle(31.5, top + 6, 7, rim)
            c.circle(31.5, top + 6, 5, fill)
    else:  # wands and staves
        c.rect(30, top + 6, 33, 54, "brown")
        c.star(31.5, top + 5, 6 if two else 4, fill)
    label(c, str(tier), y=58)
    return c


WEAPON_SHEETS = {"swords_body": ["sword", "greatsword"], "daggers_body": ["dagger"], "axes_body": ["axe", "greataxe"],
                 "blunts_body": ["mace", "maul"], "staves_body": ["wand", "staff"]}
item_to_equipment = {}
equipment_data = {}
EQ = "Sprites/Characters/Rev1/Varrin_Body_Parts/Equipment/"
for sheet_name, kinds in WEAPON_SHEETS.items():
    cells = []
    for kind in kinds:
        for tier, metal in zip(TIERS, METALS):
            name = f"eq_{kind}_{tier}"
            cells.append((name, weapon_cell(kind, tier, metal)))
            item_to_equipment[f"weapon_{kind}_{tier}"] = name
            equipment_data[name] = {"SpriteID": name, "HidesHair": False}
    put_sheet(EQ + sheet_name, cells, columns=10)


def armour_cell(weight, tier, fill):
    c = artlib.Canvas(CELL, CELL)
    body = artlib.colour(fill)
    rim = artlib.shade(body, 0.5) if fill != "dark" else artlib.PALETTE["grey"]
    wide = {"heavy": 12, "medium": 10, "light": 9, "demon": 13}[weight]
    c.rect(32 - wide, 28, 32 + wide, 54 if weight != "light" else 58, rim)
    c.rect(34 - wide, 30, 30 + wide, 52 if weight != "light" else 56, body)
    if weight == "heavy":
        c.rect(32 - wide - 4, 27, 32 - wide + 3, 33, rim)
        c.rect(32 + wide - 3, 27, 32 + wide + 4, 33, rim)
    if weight == "demon":
        c.polygon([(18, 28), (12, 16), (24, 28)], "red")
        c.polygon([(46, 28), (52, 16), (40, 28)], "red")
    text = {"heavy": "H", "medium": "M", "light": "L", "demon": "DM"}[weight] + ("" if weight == "demon" else str(tier))
    c.text_centered(33, 42, text, "ink", 1)
    c.text_centered(32, 41, text, "white", 1)
    return c


# 48 looks (three weights by sixteen), the demon armour at cell 48.
ARMOUR_TIERS = TIERS + [60, 64, 68, 72, 76, 80]
ARMOUR_FILLS = METALS + ["green", "pink", "brown", "orange", "grey", "teal"]
cells = []
for weight in ("heavy", "medium", "light"):
    for tier, fill in zip(ARMOUR_TIERS, ARMOUR_FILLS):
        name = f"eq_armor_{weight}_{tier}"
        cells.append((name, armour_cell(weight, tier, fill)))
        equipment_data[name] = {"SpriteID": name, "HidesHair": False}
        if tier in TIERS:
            item_to_equipment[f"armor_{weight}_{tier}"] = name
cells.append(("eq_armor_demon", armour_cell("demon", 0, "dark")))
assert len(cells) == 49
put_sheet(EQ + "armors_body", cells, columns=10)


def helmet_cell(weight, tier, fill):
    c = artlib.Canvas(CELL, CELL)
    body = artlib.colour(fill)
    rim = artlib.shade(body, 0.5) if fill != "dark" else artlib.PALETTE["grey"]
    if weight == "heavy":
        c.rect(20, 4, 44, 26, rim)
        c.rect(22, 6, 42, 24, body)
        c.rect(24, 15, 40, 17, "ink")
    elif weight == "medium":
        c.ellipse(32, 12, 13, 9, rim)
        c.ellipse(32, 12, 11, 7, body)
    else:
        c.polygon([(18, 26), (32, 0), (46, 26)], rim)
        c.polygon([(21, 24), (32, 4), (43, 24)], body)
    label(c, weight[0].upper() + str(tier), y=40)
    return c


cells = []
for weight in ("heavy", "medium", "light"):
    for tier, fill in zip(TIERS, METALS):
        name = f"eq_helmet_{weight}_{tier}"
        cells.append((name, helmet_cell(weight, tier, fill)))
        item_to_equipment[f"helmet_{weight}_{tier}"] = name
        # A closed helm covers the hair; caps and hoods let it show.
        equipment_data[name] = {"SpriteID": name, "HidesHair": weight == "heavy"}
put_sheet(EQ + "helmets_body", cells, columns=10)

cells = []
for tier, fill in zip(TIERS, METALS):
    name = f"eq_shield_{tier}"
    cells.append((name, artlib.icon(name, CELL, "shield", fill, str(tier))))
    item_to_equipment[f"shield_{tier}"] = name
    equipment_data[name] = {"SpriteID": name, "HidesHair": False}
# The starter items wear the first look of their kind.
item_to_equipment.update({"item_133": "eq_sword_1", "item_50": "eq_dagger_1", "item_114": "eq_armor_light_1",
                          "item_53": "eq_helmet_medium_1", "item_55": "eq_shield_1"})
put_sheet(EQ + "shields_body", cells, columns=10)

write_text("Setup/EquipmentSpriteData.json",
           json.dumps({"ItemToEquipmentSprites": dict(sorted(item_to_equipment.items())),
                       "EquipmentData": dict(sorted(equipment_data.items()))}, indent=1) + "\n")

# --- catalogue icons, portraits, potions ----------------------------------------------------------
with open(os.path.join(artlib.RESOURCES, "Setup", "TitleInternalData.json"), encoding="utf-8") as f:
    title = json.load(f)
with open(os.path.join(artlib.RESOURCES, "Setup", "Catalog.json"), encoding="utf-8") as f:
    catalog = {e["ItemId"]: e for e in json.load(f)["Catalog"]}
definitions = json.loads(title["TitleCatalog"])["ItemDefinitions"]

ITEM_SHAPES = {0: "diamond", 1: "diamond", 2: "shield", 3: "square", 4: "square", 6: "shield", 9: "shield",
               10: "round", 11: "round", 12: "square", 13: "square", 14: "round", 15: "round", 16: "square",
               17: "round", 18: "diamond"}


def initials(name):
    words = [w for w in name.replace("-", " ").replace("'", "").split() if w]
    if len(words) >= 2:
        return (words[0][0] + words[-1][0]).upper()
    return words[0][:2].upper() if words else "?"


boots_and_gloves = []
for item_id, definition in sorted(definitions.items(), key=lambda kv: int(kv[0])):
    sprite_id = definition["SpriteId"]
    name = definition["DisplayNames"]["ENG"]
    entry = catalog.get(item_id, {})
    kind = entry.get("ItemClass")
    if kind in ("Spell", "Character"):
        shape = "star" if kind == "Spell" else "round"
        put(artlib.icon(sprite_id, 96, shape, None, initials(name)), "Sprites/Spells/" + sprite_id)
        continue
    data = json.loads(entry["CustomData"]) if entry.get("CustomData") else {}
    item_type = data.get("type", 17)
    put(artlib.icon(sprite_id, 96, ITEM_SHAPES.get(item_type, "round"), None, initials(name)),
        "Sprites/Items/" + sprite_id)
    if item_type in (3, 4):
        boots_and_gloves.append((sprite_id, 9 if item_type == 3 else 10))

write_text("Setup/ItemBodyParts.json", json.dumps(
    {"Sets": [{"sprite_id": s, "BodyParts": [{"body_part": part, "body_part_sprite_id": s, "hides_behind": False}]}
              for s, part in boots_and_gloves]}, indent=1) + "\n")

CLASSES = ["warrior", "knight", "paladin", "barbarian", "berserker", "warlord", "mage", "wizard", "bloodmage", "shaman",
           "warlock", "priest", "summmoner", "rogue", "assassin", "ninja", "hunter", "beastmaster", "ranger"]
write_text("Setup/ClassData.json", json.dumps(
    {"Sprites": [{"class_name": i + 1, "sprite_id": "class_" + c} for i, c in enumerate(CLASSES)]}, indent=1) + "\n")

units = title["GameUnitsData"]
units = json.loads(units) if isinstance(units, str) else units


def portrait_cell(unit_name, sprite_id):
    # Bosses (500 and up) get a star, champions a diamond, creatures a circle, fighters a square.
    shape = "star" if unit_name >= 500 else "diamond" if unit_name >= 475 else "round" if unit_name >= 100 else "square"
    words = sprite_id.replace("unit_", "").replace("boss_", "").split("_")
    letters = (words[0][0] + (words[1][0] if len(words) > 1 else words[0][1:2])).upper()
    return artlib.icon(sprite_id, CELL, shape, None, letters)


cells = [(u["SpriteID"], portrait_cell(u["UnitName"], u["SpriteID"]))
         for u in sorted(units["Data"].values(), key=lambda u: u["UnitName"])]
put_sheet("Sprites/Characters/Rev1/Enemy_Creatures/portraits", cells, columns=10)

POTIONS = [("power", "purple", "PW"), ("ice", "teal", "IC"), ("greenx2", "green", "G2"), ("green", "green", "G"),
           ("bluex2", "blue", "B2"), ("fire", "orange", "FI"), ("blue", "blue", "B"), ("red", "red", "R"),
           ("poison", "dark", "PO"), ("weak", "grey", "WK"), ("redx2", "red", "R2")]


def potion_cell(fill, text):
    c = artlib.Canvas(CELL, CELL)
    body = artlib.colour(fill)
    c.rect(28, 8, 36, 20, "paper")
    c.circle(32, 36, 17, artlib.shade(body, 0.5) if fill != "dark" else artlib.PALETTE["grey"])
    c.circle(32, 36, 15, body)
    c.text_centered(33, 37, text, "ink", 2)
    c.text_centered(32, 36, text, "white", 2)
    return c


put_sheet("Sprites/EffectsSprites/Throwable_Items", [("potion_" + n, potion_cell(f, t)) for n, f, t in POTIONS],
          columns=11)

# --- medals, map thumbnails, the question mark ----------------------------------------------------
MEDALS = ["copper", "bronze", "iron", "steel", "silver", "gold", "ruby", "diamond"]
MEDAL_FILLS = ["brown", "orange", "grey", "dark", "white", "yellow", "red", "teal"]
put_sheet("Sprites/Arena/Medals", [("medal_" + m, artlib.icon("medal_" + m, CELL, "star", f, str(i + 1)))
                                   for i, (m, f) in enumerate(zip(MEDALS, MEDAL_FILLS))], columns=8)
MAPS = ["none", "training yard", "sewer", "crypt", "goblin camp", "lava pit", "sky castle"]
put_sheet("Sprites/Arena/MapThumbnails", [("map_" + str(i - 1), artlib.icon(m, CELL, "square", None, initials(m)))
                                          for i, m in enumerate(MAPS)], columns=7)

# The rings on the ground under the acting unit (blue) and its enemy (red) and friendly (green) targets.
for name, fill in (("SelectorBlue", "blue"), ("SelectorRed", "red"), ("SelectorGreen", "green")):
    ring = artlib.Canvas(128, 48)
    ring.ellipse(64, 24, 60, 20, artlib.shade(artlib.colour(fill), 0.6))
    ring.ellipse(64, 24, 54, 16, fill)
    ring.ellipse(64, 24, 44, 11, "clear")
    put(ring, "Sprites/Arena/Battle/" + name)
# The shadow under every unit's feet.
shadow = artlib.Canvas(128, 48)
shadow.ellipse(64, 24, 60, 20, artlib.shade(artlib.PALETTE["ink"], 0.8))
put(shadow, "Sprites/Arena/Battle/Shadow")
# Over a chosen target: an arrow pointing down at it and a glow its ring colours.
arrow = artlib.Canvas(64, 64)
arrow.polygon([(8, 10), (56, 10), (32, 56)], "ink")
arrow.polygon([(15, 15), (49, 15), (32, 47)], "white")
put(arrow, "Sprites/Arena/Battle/TargetArrow")
glow = artlib.Canvas(128, 64)
glow.ellipse(64, 32, 62, 30, "white")
put(glow, "Sprites/Arena/Battle/TargetGlow")
dot = artlib.Canvas(16, 16)
dot.circle(8, 8, 7, "ink")
dot.circle(8, 8, 5, "white")
put(dot, "Sprites/Arena/Battle/ArcDot")

question = artlib.Canvas(128, 128)
question.circle(64, 64, 58, artlib.shade(artlib.PALETTE["yellow"], 0.55))
question.circle(64, 64, 54, "yellow")
question.text_centered(66, 66, "?", "ink", 11)
question.text_centered(64, 64, "?", "white", 11)
put(question, "Sprites/Vector_Icons/128px/UI_Icon_Question_yellow")

if CHECK and stale:
    print("stale or missing:", " ".join(stale))
    sys.exit(1)
