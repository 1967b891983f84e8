#!/usr/bin/env python3
"""Writes the arena game's content: resources/Setup/Catalog.json (the item, spell and class
catalogue) and resources/Setup/TitleInternalData.json (looks, texts, effects, units, growth table,
names, story, cinematics, quotes, trophies, notices).

Enumeration numbers are read from the X-macro lists of arena/rules, so the data follows the code.
The output is deterministic: run it again and the files do not change unless this script did.

    scripts/gen-arena-data.py            # writes the two files
    scripts/gen-arena-data.py --check    # exit 1 when the files are not what the script writes
"""
import json
import math
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RULES = os.path.join(ROOT, "arena", "rules")
SETUP = os.path.join(ROOT, "resources", "Setup")
LANGS = ("ENG", "POR", "RUS", "SPA")


# ---------------------------------------------------------------- enumerations of the rules

RECORDS = os.path.join(ROOT, "foundation", "records")


def read_enum(header, macro):
    # The enums the shared records need sit with them; the rest are the rules' own.
    folder = RULES if os.path.exists(os.path.join(RULES, header)) else RECORDS
    text = open(os.path.join(folder, header), encoding="utf-8").read()
    start = text.index("#define " + macro)
    body = text[start:text.index("NAMED_ENUM", start)]
    return {name: int(value) for name, value in re.findall(r"X\((\w+),\s*(-?\d+)\)", body)}


ACT = read_enum("ActionEventName.h", "ACTION_EVENT_NAME_MEMBERS")
EFF = read_enum("EffectEnums.h", "EFFECT_NAME_MEMBERS")
EFT = read_enum("EffectEnums.h", "EFFECT_TYPE_MEMBERS")
DMG = read_enum("EffectEnums.h", "SPELL_DAMAGE_TYPE_MEMBERS")
SPT = read_enum("EffectEnums.h", "SPELL_TYPE_MEMBERS")
TGT = read_enum("EffectEnums.h", "SPELL_TARGET_MEMBERS")
UNIT = read_enum("UnitNameType.h", "UNIT_NAME_TYPE_MEMBERS")
CLS = read_enum("ClassType.h", "CLASS_TYPE_MEMBERS")
STAT = read_enum("StatName.h", "STAT_NAME_MEMBERS")
ITYPE = read_enum("ItemEnums.h", "ITEM_TYPE_MEMBERS")
ISUB = read_enum("ItemEnums.h", "ITEM_SUB_TYPE_MEMBERS")
RAR = read_enum("ItemEnums.h", "RARITY_TYPE_MEMBERS")
TROPHY = read_enum("TrophyName.h", "TROPHY_NAME_MEMBERS")


def T(eng, por, rus, spa):
    return {"ENG": eng, "POR": por, "RUS": rus, "SPA": spa}


def num(value):
    """Numbers as the authoring tool writes them: whole values without a fraction."""
    value = round(float(value), 2)
    return int(value) if value == int(value) else value


def stats(values):
    """{stat name: adder or (adder, multiplier)} -> a stats object keyed by stat number."""
    out = {}
    for name, value in values.items():
        a, m = value if isinstance(value, tuple) else (value, 0)
        out[str(STAT[name])] = {"A": num(a), "M": num(m)}
    return {"StatValues": out}


def effects(pairs):
    return {"Effects": [{"N": EFF[name], "C": num(c)} for name, c in pairs]}


def compact(record):
    return json.dumps(record, ensure_ascii=False, separators=(",", ":"))


# ---------------------------------------------------------------- prices (the rules' gold formula)

def stat_price(value, stat, multiplier, itype, sub):
    if stat == STAT["Level"]:
        step = math.trunc(value / 50 * 10)
        if itype in (ITYPE["Armor"], ITYPE["Shield"]):
            factor = 1 + step * 0.1 * 1.1
        elif itype in (ITYPE["Boots"], ITYPE["Gloves"]):
            factor = 1 + step * 0.1
        elif sub == ISUB["Dagger"]:
            factor = 1 + step * 0.1 * 0.5
        else:
            factor = 1
        unit = 25 * factor
    elif 0 <= stat <= 2:
        unit = 50
    elif 10 <= stat <= 39 or 60 <= stat <= 99:
        unit = 20
    elif 40 <= stat <= 59:
        unit = 5
    else:
        unit = 0
    price = unit * value
    return price * 1.6 if multiplier else price


def gold_price(stat_values, effect_list, itype, sub, rarity):
    total = 0.0
    for key, sv in stat_values["StatValues"].items():
        total += stat_price(sv["A"], int(key), False, itype, sub) + stat_price(sv["M"], int(key), True, itype, sub)
    total += sum(e["C"] * 10 for e in effect_list["Effects"])
    weapon = {ISUB["Sword"]: 200, ISUB["Dagger"]: 120, ISUB["Axe"]: 180, ISUB["Mace"]: 180, ISUB["Staff"]: 100}
    heavy = {ISUB["ArmorHeavy"]: 0, ISUB["ArmorMedium"]: 1, ISUB["ArmorLight"]: 2}
    factor_applies = True
    if itype in (ITYPE["Weapon"], ITYPE["Weapon_Two_Hand"]):
        total += weapon.get(sub, 0)
    elif itype == ITYPE["Armor"]:
        total += (300, 250, 200)[heavy[sub]] if sub in heavy else 0
    elif itype in (ITYPE["Boots"], ITYPE["Gloves"]):
        total += (100, 80, 50)[heavy[sub]] if sub in heavy else 0
    elif itype == ITYPE["Helmet"]:
        total += (150, 110, 80)[heavy[sub]] if sub in heavy else 0
    elif itype == ITYPE["Shield"]:
        pass
    elif itype == ITYPE["Necklace"]:
        total += 400
        factor_applies = False
    elif itype == ITYPE["Ring"]:
        total += 250
        factor_applies = False
    else:
        factor_applies = False
    factor = 1
    if factor_applies:
        factor = {RAR["Rare"]: 1.15, RAR["Very_Rare"]: 1.35, RAR["Extremly_Rare"]: 1.6,
                  RAR["Legendary"]: 2, RAR["EpicOrBoss"]: 2}.get(rarity, 1)
    return max(5, math.trunc(total * factor / 5) * 5)


# ---------------------------------------------------------------- the catalogue

catalog = []        # entries in file order
titles = {}         # item id -> title entry


def add_entry(item_id, item_class, names, descs, custom, prices, sprite):
    item_id = str(item_id)
    assert item_id not in titles, "item id used twice: " + item_id
    entry = {
        "ItemId": item_id,
        "ItemClass": item_class,
        "CatalogVersion": "Alpha",
        "DisplayName": names["ENG"],
        "Description": descs["ENG"],
        "CustomData": compact(custom) if custom is not None else "",
        "VirtualCurrencyPrices": prices,
        "RealCurrencyPrices": {},
        "Tags": [],
        "IsStackable": False,
        "IsTradable": False,
        "IsLimitedEdition": False,
        "InitialLimitedEditionCount": 0,
        "CanBecomeCharacter": False,
        "ItemImageUrl": None,
        "Consumable": None,
        "Container": None,
        "Bundle": None,
    }
    catalog.append(entry)
    titles[item_id] = {"ItemId": item_id, "SpriteId": sprite, "DisplayNames": names, "Descriptions": descs}


def item(item_id, names, descs, itype, sub, rarity, stat_values=None, effect_pairs=(), recipe=(), gold=None,
         gems=0, purchasable=1, sprite=None, money=0):
    st = stats(stat_values or {})
    ef = effects(effect_pairs)
    custom = {"version": 1, "type": ITYPE[itype], "sub_type": ISUB[sub], "rarity": RAR[rarity],
              "purchasable": purchasable, "purchExpire": "", "discount": 0, "discountExpire": "",
              "Stats": st, "Effects": ef, "ingredientIds": [str(i) for i in recipe]}
    prices = {}
    if gold is None:
        gold = gold_price(st, ef, ITYPE[itype], ISUB[sub], RAR[rarity])
    if gold:
        prices["GD"] = gold
    if gems:
        prices["GM"] = gems
    if money:
        # Sold at the store for real money (cents); the price text shown comes from the store.
        prices["RM"] = money
    add_entry(item_id, "Item", names, descs, custom, prices, sprite or "item_%s" % item_id)


def rarity_for_level(level):
    for top, name in ((4, "CommonOrDefault"), (9, "Uncommon"), (17, "Rare"), (29, "Very_Rare"),
                      (44, "Extremly_Rare"), (49, "Legendary")):
        if level <= top:
            return name
    return "EpicOrBoss"


# Equipment tiers: level and material. Russian adjectives by gender (masculine, feminine, neuter, plural).
TIERS = [
    (1, T("Copper", "de Cobre", ("Медный", "Медная", "Медное", "Медные"), "de Cobre")),
    (5, T("Bronze", "de Bronze", ("Бронзовый", "Бронзовая", "Бронзовое", "Бронзовые"), "de Bronce")),
    (10, T("Iron", "de Ferro", ("Железный", "Железная", "Железное", "Железные"), "de Hierro")),
    (15, T("Steel", "de Aço", ("Стальной", "Стальная", "Стальное", "Стальные"), "de Acero")),
    (20, T("Silver", "de Prata", ("Серебряный", "Серебряная", "Серебряное", "Серебряные"), "de Plata")),
    (27, T("Obsidian", "de Obsidiana", ("Обсидиановый", "Обсидиановая", "Обсидиановое", "Обсидиановые"), "de Obsidiana")),
    (34, T("Mithril", "de Mithril", ("Мифриловый", "Мифриловая", "Мифриловое", "Мифриловые"), "de Mithril")),
    (41, T("Runic", "Rúnico", ("Рунический", "Руническая", "Руническое", "Рунические"), "Rúnico")),
    (48, T("Adamant", "de Adamante", ("Адамантовый", "Адамантовая", "Адамантовое", "Адамантовые"), "de Adamante")),
    (56, T("Dragonbone", "de Osso de Dragão", ("Драконий", "Драконья", "Драконье", "Драконьи"), "de Hueso de Dragón")),
]
GENDER = {"m": 0, "f": 1, "n": 2, "p": 3}


# Cloth and leather take their own materials; metal is for heavy pieces and weapons.
def _forms(stem_m, stem_f, stem_n, stem_p):
    return (stem_m, stem_f, stem_n, stem_p)


CLOTH = [
    T("Linen", "de Linho", _forms("Льняной", "Льняная", "Льняное", "Льняные"), "de Lino"),
    T("Wool", "de Lã", _forms("Шерстяной", "Шерстяная", "Шерстяное", "Шерстяные"), "de Lana"),
    T("Velvet", "de Veludo", _forms("Бархатный", "Бархатная", "Бархатное", "Бархатные"), "de Terciopelo"),
    T("Silk", "de Seda", _forms("Шёлковый", "Шёлковая", "Шёлковое", "Шёлковые"), "de Seda"),
    T("Moonsilk", "de Seda Lunar", _forms("Лунный", "Лунная", "Лунное", "Лунные"), "de Seda Lunar"),
    T("Shadowsilk", "de Seda Sombria", _forms("Теневой", "Теневая", "Теневое", "Теневые"), "de Seda Sombría"),
    T("Spellwoven", "de Tecido Encantado", _forms("Заговорённый", "Заговорённая", "Заговорённое", "Заговорённые"),
      "de Tejido Encantado"),
    T("Runecloth", "de Pano Rúnico", _forms("Рунный", "Рунная", "Рунное", "Рунные"), "de Paño Rúnico"),
    T("Starwoven", "de Tecido Estelar", _forms("Звёздный", "Звёздная", "Звёздное", "Звёздные"), "de Tejido Estelar"),
    T("Dragonsilk", "de Seda de Dragão", _forms("Драконий", "Драконья", "Драконье", "Драконьи"), "de Seda de Dragón"),
]
LEATHER = [
    T("Hide", "de Pele Crua", _forms("Сыромятный", "Сыромятная", "Сыромятное", "Сыромятные"), "de Piel Cruda"),
    T("Leather", "de Couro", _forms("Кожаный", "Кожаная", "Кожаное", "Кожаные"), "de Cuero"),
    T("Studded", "de Couro Tachonado", _forms("Клёпаный", "Клёпаная", "Клёпаное", "Клёпаные"), "de Cuero Tachonado"),
    T("Wolfhide", "de Pele de Lobo", _forms("Волчий", "Волчья", "Волчье", "Волчьи"), "de Piel de Lobo"),
    T("Bearhide", "de Pele de Urso", _forms("Медвежий", "Медвежья", "Медвежье", "Медвежьи"), "de Piel de Oso"),
    T("Serpentskin", "de Pele de Serpente", _forms("Змеиный", "Змеиная", "Змеиное", "Змеиные"), "de Piel de Serpiente"),
    T("Shadowhide", "de Couro Sombrio", _forms("Теневой", "Теневая", "Теневое", "Теневые"), "de Cuero Sombrío"),
    T("Runed", "de Couro Rúnico", _forms("Рунный", "Рунная", "Рунное", "Рунные"), "de Cuero Rúnico"),
    T("Demonhide", "de Pele de Demônio", _forms("Демонический", "Демоническая", "Демоническое", "Демонические"),
      "de Piel de Demonio"),
    T("Dragonhide", "de Pele de Dragão", _forms("Драконий", "Драконья", "Драконье", "Драконьи"), "de Piel de Dragón"),
]
MATERIALS = {"heavy": [m for _, m in TIERS], "medium": LEATHER, "light": CLOTH}


def tier_name(material, noun):
    """noun: T-like dict whose RUS value is (word, gender)."""
    word, gender = noun["RUS"]
    return {
        "ENG": "%s %s" % (material["ENG"], noun["ENG"]),
        "POR": "%s %s" % (noun["POR"], material["POR"]),
        "RUS": "%s %s" % (material["RUS"][GENDER[gender]], word.lower() if word[0].isupper() else word),
        "SPA": "%s %s" % (noun["SPA"], material["SPA"]),
    }


# (key, item type, sub type, noun, stats at level L, description)
WEAPONS = [
    ("sword", "Weapon", "Sword", T("Sword", "Espada", ("меч", "m"), "Espada"),
     lambda L: {"Damage": 4 + 1.5 * L}),
    ("dagger", "Weapon", "Dagger", T("Dagger", "Adaga", ("кинжал", "m"), "Daga"),
     lambda L: {"Damage": 3 + 1.1 * L, "Critical_Chance": 2 + 0.05 * L}),
    ("axe", "Weapon", "Axe", T("Axe", "Machado", ("топор", "m"), "Hacha"),
     lambda L: {"Damage": 5 + 1.7 * L}),
    ("mace", "Weapon", "Mace", T("Mace", "Maça", ("булава", "f"), "Maza"),
     lambda L: {"Damage": 5 + 1.6 * L, "Stun_Chance": 2}),
    ("wand", "Weapon", "Staff", T("Wand", "Varinha", ("жезл", "m"), "Varita"),
     lambda L: {"Damage": 1 + 0.4 * L, "Magic_Damage": 3 + 1.4 * L}),
    ("greatsword", "Weapon_Two_Hand", "Sword", T("Greatsword", "Montante", ("двуручный меч", "m"), "Mandoble"),
     lambda L: {"Damage": 7 + 2.4 * L}),
    ("greataxe", "Weapon_Two_Hand", "Axe", T("Greataxe", "Machado de Guerra", ("секира", "f"), "Gran Hacha"),
     lambda L: {"Damage": 8 + 2.7 * L, "Critical_Chance": 2}),
    ("maul", "Weapon_Two_Hand", "Mace", T("Maul", "Marreta", ("молот", "m"), "Mazo"),
     lambda L: {"Damage": 8 + 2.6 * L, "Stun_Chance": 4}),
    ("staff", "Weapon_Two_Hand", "Staff", T("Staff", "Cajado", ("посох", "m"), "Báculo"),
     lambda L: {"Damage": 2 + 0.6 * L, "Magic_Damage": 6 + 2.4 * L, "MP_Max": 5 + L}),
]
WEAPON_DESC = T("A weapon for the arena. Its stats grow with its level.",
                "Uma arma para a arena. Seus atributos crescem com o nível.",
                "Оружие для арены. Его характеристики растут с уровнем.",
                "Un arma para la arena. Sus atributos crecen con su nivel.")

ARMOR_WEIGHTS = [
    ("heavy", "ArmorHeavy", lambda L: {"Armor": 4 + 1.6 * L, "Magic_Armor": 1 + 0.4 * L}),
    ("medium", "ArmorMedium", lambda L: {"Armor": 3 + 1.2 * L, "Magic_Armor": 2 + 0.6 * L, "Evasion_Chance": 1}),
    ("light", "ArmorLight", lambda L: {"Armor": 1 + 0.7 * L, "Magic_Armor": 3 + 1.0 * L, "MP_Max": 5 + 0.5 * L}),
]
ARMOR_PIECES = [
    ("Armor", 1.0, {"heavy": T("Plate", "Armadura", ("латы", "p"), "Armadura"),
                    "medium": T("Jerkin", "Gibão", ("куртка", "f"), "Jubón"),
                    "light": T("Robe", "Túnica", ("мантия", "f"), "Túnica")}),
    ("Helmet", 0.45, {"heavy": T("Helm", "Elmo", ("шлем", "m"), "Yelmo"),
                      "medium": T("Coif", "Coifa", ("капюшон", "m"), "Almófar"),
                      "light": T("Hood", "Capuz", ("клобук", "m"), "Capucha")}),
    ("Boots", 0.35, {"heavy": T("Greaves", "Grevas", ("поножи", "p"), "Grebas"),
                     "medium": T("Boots", "Botas", ("сапоги", "p"), "Botas"),
                     "light": T("Sandals", "Sandálias", ("сандалии", "p"), "Sandalias")}),
    ("Gloves", 0.3, {"heavy": T("Gauntlets", "Manoplas", ("рукавицы", "p"), "Guanteletes"),
                     "medium": T("Gloves", "Luvas", ("перчатки", "p"), "Guantes"),
                     "light": T("Wraps", "Faixas", ("обмотки", "p"), "Vendas")}),
]
ARMOR_DESC = T("Protection for the arena. Heavy pieces favour strength, light ones intellect.",
               "Proteção para a arena. Peças pesadas favorecem força; leves, intelecto.",
               "Защита для арены. Тяжёлые вещи для силы, лёгкие для интеллекта.",
               "Protección para la arena. Las piezas pesadas favorecen la fuerza; las ligeras, el intelecto.")


def equipment():
    next_id = 600
    for key, itype, sub, noun, stat_fn in WEAPONS:
        for level, material in TIERS:
            values = {"Level": level}
            values.update(stat_fn(level))
            fx = ()
            if level >= 48 and itype == "Weapon_Two_Hand":
                fx = (("WE_Red", 20),) if sub != "Staff" else (("WE_Blue", 20),)
            item(next_id, tier_name(material, noun), WEAPON_DESC, itype, sub, rarity_for_level(level), values, fx,
                 sprite="weapon_%s_%d" % (key, level))
            next_id += 1
    next_id = 800
    for piece, scale, nouns in ARMOR_PIECES:
        for weight, sub, stat_fn in ARMOR_WEIGHTS:
            for (level, _), material in zip(TIERS, MATERIALS[weight]):
                values = {"Level": level}
                values.update({k: v * scale for k, v in stat_fn(level).items()})
                item(next_id, tier_name(material, nouns[weight]), ARMOR_DESC, piece, sub, rarity_for_level(level),
                     values, sprite="%s_%s_%d" % (piece.lower(), weight, level))
                next_id += 1
    next_id = 960
    shield = T("Shield", "Escudo", ("щит", "m"), "Escudo")
    for level, material in TIERS:
        values = {"Level": level, "Armor": 3 + 1.0 * level, "Block_Attack_Chance": 5 + 0.15 * level}
        item(next_id, tier_name(material, shield), ARMOR_DESC, "Shield", "ArmorHeavy", rarity_for_level(level), values,
             sprite="shield_%d" % level)
        next_id += 1
    next_id = 1000
    ring = T("Ring", "Anel", ("перстень", "m"), "Anillo")
    necklace = T("Amulet", "Amuleto", ("амулет", "m"), "Amuleto")
    jewel_desc = T("Jewellery that strengthens its wearer.", "Uma joia que fortalece quem a usa.",
                   "Украшение, которое укрепляет владельца.", "Una joya que fortalece a quien la lleva.")
    attributes = ("Strength", "Agility", "Intellect")
    for index, (level, material) in enumerate(TIERS):
        attr = attributes[index % 3]
        item(next_id, tier_name(material, ring), jewel_desc, "Ring", "NoneConsumable", rarity_for_level(level),
             {"Level": level, attr: 1 + level // 8, "Critical_Chance": 1 + level * 0.05}, sprite="ring_%d" % level)
        item(next_id + 20, tier_name(material, necklace), jewel_desc, "Necklace", "NoneConsumable",
             rarity_for_level(level), {"Level": level, "HP_Max": 10 + 3 * level, "MP_Max": 5 + level},
             sprite="necklace_%d" % level)
        next_id += 1


# Ingredients by rarity: (id, names, rarity).
INGREDIENTS = [
    (1, T("Wood", "Madeira", "Древесина", "Madera"), "CommonOrDefault"),
    (2, T("Iron Ore", "Minério de Ferro", "Железная руда", "Mena de Hierro"), "CommonOrDefault"),
    (3, T("Leather", "Couro", "Кожа", "Cuero"), "CommonOrDefault"),
    (4, T("Herb", "Erva", "Трава", "Hierba"), "CommonOrDefault"),
    (5, T("Empty Flask", "Frasco Vazio", "Пустая склянка", "Frasco Vacío"), "CommonOrDefault"),
    (6, T("Rat Tail", "Rabo de Rato", "Крысиный хвост", "Cola de Rata"), "Uncommon"),
    (7, T("Bat Wing", "Asa de Morcego", "Крыло летучей мыши", "Ala de Murciélago"), "Uncommon"),
    (8, T("Copper Wire", "Fio de Cobre", "Медная проволока", "Alambre de Cobre"), "Uncommon"),
    (9, T("Blob Jelly", "Geleia de Gosma", "Слизь", "Gelatina de Babosa"), "Uncommon"),
    (10, T("Bone", "Osso", "Кость", "Hueso"), "Rare"),
    (12, T("Goblin Ear", "Orelha de Goblin", "Ухо гоблина", "Oreja de Goblin"), "Rare"),
    (13, T("Silver Dust", "Pó de Prata", "Серебряная пыль", "Polvo de Plata"), "Rare"),
    (14, T("Fire Salt", "Sal de Fogo", "Огненная соль", "Sal de Fuego"), "Very_Rare"),
    (15, T("Frost Crystal", "Cristal de Gelo", "Ледяной кристалл", "Cristal de Escarcha"), "Very_Rare"),
    (16, T("Demon Horn", "Chifre de Demônio", "Рог демона", "Cuerno de Demonio"), "Very_Rare"),
    (17, T("Mithril Ore", "Minério de Mithril", "Мифриловая руда", "Mena de Mithril"), "Extremly_Rare"),
    (18, T("Ectoplasm", "Ectoplasma", "Эктоплазма", "Ectoplasma"), "Extremly_Rare"),
    (19, T("Dragon Scale", "Escama de Dragão", "Чешуя дракона", "Escama de Dragón"), "Legendary"),
    (20, T("Phoenix Feather", "Pena de Fênix", "Перо феникса", "Pluma de Fénix"), "Legendary"),
    (21, T("Star Shard", "Fragmento Estelar", "Осколок звезды", "Fragmento Estelar"), "EpicOrBoss"),
    (22, T("Void Essence", "Essência do Vazio", "Эссенция пустоты", "Esencia del Vacío"), "EpicOrBoss"),
]
INGREDIENT_DESC = T("A crafting material. Combine it at the forge.", "Um material de criação. Combine-o na forja.",
                    "Материал для ремесла. Соединяйте его в кузнице.", "Un material de artesanía. Combínalo en la forja.")


def consumables():
    ingredient_gold = {"CommonOrDefault": 10, "Uncommon": 25, "Rare": 60, "Very_Rare": 150, "Extremly_Rare": 350,
                       "Legendary": 800, "EpicOrBoss": 1500}
    for item_id, names, rarity in INGREDIENTS:
        item(item_id, names, INGREDIENT_DESC, "Other", "NoneConsumable", rarity, gold=ingredient_gold[rarity])

    # Forge materials and tools.
    item(57, T("Storm Orb", "Orbe da Tempestade", "Сфера бури", "Orbe de Tormenta"),
         T("Enchants a weapon or armour with storm.", "Encanta uma arma ou armadura com tempestade.",
           "Зачаровывает оружие или доспех бурей.", "Encanta un arma o armadura con tormenta."),
         "Other", "Consumable", "Very_Rare", gold=1200, recipe=(13, 15, 8))
    item(58, T("Dark Orb", "Orbe Sombrio", "Сфера тьмы", "Orbe Oscuro"),
         T("Enchants a weapon or armour with darkness.", "Encanta uma arma ou armadura com escuridão.",
           "Зачаровывает оружие или доспех тьмой.", "Encanta un arma o armadura con oscuridad."),
         "Other", "Consumable", "Very_Rare", gold=1200, recipe=(16, 18, 10))
    item(59, T("Fire Orb", "Orbe de Fogo", "Сфера огня", "Orbe de Fuego"),
         T("Enchants a weapon or armour with fire.", "Encanta uma arma ou armadura com fogo.",
           "Зачаровывает оружие или доспех огнём.", "Encanta un arma o armadura con fuego."),
         "Other", "Consumable", "Very_Rare", gold=1200, recipe=(14, 14, 13))
    item(334, T("Sharpening Stone", "Pedra de Afiar", "Точильный камень", "Piedra de Afilar"),
         T("Sharpens a weapon at the forge.", "Afia uma arma na forja.", "Затачивает оружие в кузнице.",
           "Afila un arma en la forja."), "Other", "Consumable", "CommonOrDefault", gold=60, recipe=(2, 2))
    item(335, T("Repair Hammer", "Martelo de Reparo", "Ремонтный молот", "Martillo de Reparación"),
         T("Repairs worn equipment at the forge.", "Repara equipamento gasto na forja.",
           "Чинит изношенное снаряжение в кузнице.", "Repara el equipo desgastado en la forja."),
         "Other", "Consumable", "CommonOrDefault", gold=80, recipe=(1, 2))
    item(434, T("Weapon Upgrade Kit", "Kit de Melhoria de Arma", "Набор улучшения оружия", "Kit de Mejora de Arma"),
         T("Raises a weapon's level at the forge.", "Aumenta o nível de uma arma na forja.",
           "Повышает уровень оружия в кузнице.", "Sube el nivel de un arma en la forja."),
         "Other", "Consumable", "Rare", gold=900, recipe=(2, 13, 8))
    item(435, T("Armour Upgrade Kit", "Kit de Melhoria de Armadura", "Набор улучшения доспеха",
                "Kit de Mejora de Armadura"),
         T("Raises an armour's level at the forge.", "Aumenta o nível de uma armadura na forja.",
           "Повышает уровень доспеха в кузнице.", "Sube el nivel de una armadura en la forja."),
         "Other", "Consumable", "Rare", gold=900, recipe=(3, 13, 8))
    item(478, T("Dismantling Kit", "Kit de Desmonte", "Набор разборки", "Kit de Desmontaje"),
         T("Breaks equipment down into materials.", "Desmonta equipamento em materiais.",
           "Разбирает снаряжение на материалы.", "Desmonta el equipo en materiales."),
         "Other", "Consumable", "Uncommon", gold=150, recipe=(2, 1))
    item(526, T("Identification Lens", "Lente de Identificação", "Линза опознания", "Lente de Identificación"),
         T("Reveals an unidentified item.", "Revela um item não identificado.", "Раскрывает неопознанный предмет.",
           "Revela un objeto sin identificar."), "Other", "Consumable", "Uncommon", gold=120)
    gem_desc = T("Turns into gems when picked up.", "Vira gemas ao ser recolhido.",
                 "Превращается в самоцветы, когда его подбирают.", "Se convierte en gemas al recogerlo.")
    for item_id, names, rarity, cents in (
            (438, T("Gem Pouch", "Bolsa de Gemas", "Мешочек самоцветов", "Bolsa de Gemas"), "Very_Rare", 99),
            (439, T("Gem Sack", "Saco de Gemas", "Мешок самоцветов", "Saco de Gemas"), "Extremly_Rare", 499),
            (440, T("Gem Chest", "Baú de Gemas", "Сундучок самоцветов", "Cofre de Gemas"), "Legendary", 999),
            (441, T("Gem Hoard", "Tesouro de Gemas", "Клад самоцветов", "Tesoro de Gemas"), "EpicOrBoss", 1999)):
        item(item_id, names, gem_desc, "Other", "Consumable", rarity, gold=0, purchasable=0, money=cents)

    # Books and scrolls.
    item(11, T("Tome of Spells", "Tomo de Feitiços", "Фолиант заклинаний", "Tomo de Hechizos"),
         T("Read it to choose one of three new spells.", "Leia para escolher um de três novos feitiços.",
           "Прочтите, чтобы выбрать одно из трёх новых заклинаний.", "Léelo para elegir uno de tres hechizos nuevos."),
         "Book", "NoneConsumable", "Rare", gold=500, gems=5)
    item(462, T("Tome of Unlearning", "Tomo do Esquecimento", "Фолиант забвения", "Tomo del Olvido"),
         T("Forget every learned spell and reallocate your points.",
           "Esqueça todos os feitiços aprendidos e redistribua seus pontos.",
           "Забудьте все выученные заклинания и распределите очки заново.",
           "Olvida todos los hechizos aprendidos y reparte de nuevo tus puntos."),
         "Book", "NoneConsumable", "Very_Rare", gold=2500, gems=20)
    for item_id, attr, names in ((498, "Strength", T("Book of Strength", "Livro da Força", "Книга силы", "Libro de la Fuerza")),
                                 (499, "Agility", T("Book of Agility", "Livro da Agilidade", "Книга ловкости", "Libro de la Agilidad")),
                                 (500, "Intellect", T("Book of Intellect", "Livro do Intelecto", "Книга интеллекта", "Libro del Intelecto"))):
        item(item_id, names, T("Read it for a permanent attribute point.", "Leia para ganhar um ponto de atributo permanente.",
                               "Прочтите, чтобы навсегда получить очко характеристики.",
                               "Léelo para ganar un punto de atributo permanente."),
             "Book", "NoneConsumable", "Rare", {attr: 1}, gold=1500)
    scroll_desc = T("Read it to learn a random recipe.", "Leia para aprender uma receita aleatória.",
                    "Прочтите, чтобы выучить случайный рецепт.", "Léelo para aprender una receta al azar.")
    item(120, T("Recipe Scroll", "Pergaminho de Receita", "Свиток рецепта", "Pergamino de Receta"), scroll_desc,
         "Scroll", "Consumable", "Uncommon", gold=200)
    item(121, T("Ancient Recipe Scroll", "Pergaminho de Receita Antigo", "Древний свиток рецепта",
                "Pergamino de Receta Antiguo"), scroll_desc, "Scroll", "Consumable", "Very_Rare", gold=600)

    # Potions: battle items. Healing, mana and stamina amounts sit in HP_Max, MP_Max and SP_Max.
    potion_desc = T("Drink it or throw it in battle.", "Beba ou arremesse em batalha.",
                    "Выпейте или бросьте в бою.", "Bébela o lánzala en combate.")
    potions = [
        (95, T("Small Healing Potion", "Poção de Cura Pequena", "Малое зелье лечения", "Poción de Curación Pequeña"),
         "CommonOrDefault", {"HP_Max": 60}, (), 60, (4, 5)),
        (336, T("Healing Potion", "Poção de Cura", "Зелье лечения", "Poción de Curación"),
         "Rare", {"HP_Max": 180}, (), 220, (95, 4, 9)),
        (97, T("Small Mana Potion", "Poção de Mana Pequena", "Малое зелье маны", "Poción de Maná Pequeña"),
         "CommonOrDefault", {"MP_Max": 30}, (), 60, (7, 5)),
        (281, T("Mana Potion", "Poção de Mana", "Зелье маны", "Poción de Maná"),
         "Rare", {"MP_Max": 90}, (), 220, (97, 7, 13)),
        (96, T("Small Stamina Potion", "Poção de Vigor Pequena", "Малое зелье выносливости", "Poción de Vigor Pequeña"),
         "CommonOrDefault", {"SP_Max": 30}, (), 60, (6, 5)),
        (337, T("Stamina Potion", "Poção de Vigor", "Зелье выносливости", "Poción de Vigor"),
         "Rare", {"SP_Max": 90}, (), 220, (96, 6, 10)),
        (365, T("Potion of Power", "Poção do Poder", "Зелье мощи", "Poción de Poder"),
         "Rare", {}, (("Power", 100),), 300, (14, 4, 5)),
        (363, T("Potion of Weakness", "Poção da Fraqueza", "Зелье слабости", "Poción de Debilidad"),
         "Uncommon", {}, (("Weaken", 100),), 150, (6, 12, 5)),
        (364, T("Poison Flask", "Frasco de Veneno", "Склянка яда", "Frasco de Veneno"),
         "Uncommon", {"Damage": 10}, (("Poison", 100),), 150, (9, 4, 5)),
        (369, T("Frost Flask", "Frasco de Gelo", "Склянка мороза", "Frasco de Escarcha"),
         "Uncommon", {"Damage": 15}, (("Freeze", 60),), 160, (15, 5)),
        (370, T("Fire Flask", "Frasco de Fogo", "Склянка огня", "Frasco de Fuego"),
         "Uncommon", {"Damage": 20}, (("Burn", 80),), 160, (14, 5)),
        (494, T("Potion of Invisibility", "Poção da Invisibilidade", "Зелье невидимости", "Poción de Invisibilidad"),
         "Very_Rare", {}, (("Etheral", 100),), 800, (18, 7, 5)),
        (495, T("Potion of Darkness", "Poção da Escuridão", "Зелье тьмы", "Poción de Oscuridad"),
         "Very_Rare", {}, (("Blindness", 100),), 700, (16, 18, 5)),
    ]
    default_recipes = {95, 97, 96}
    for item_id, names, rarity, values, fx, gold, recipe in potions:
        item(item_id, names, potion_desc, "Potion", "Consumable", rarity, values, fx,
             recipe=recipe if item_id in default_recipes or rarity != "CommonOrDefault" else (), gold=gold)

    # Food: its level (1 to 4) decides how much hunger it eases.
    food_desc = T("Eat it to ease hunger.", "Coma para aliviar a fome.", "Съешьте, чтобы утолить голод.",
                  "Cómelo para calmar el hambre.")
    for item_id, names, rarity, level, gold in (
            (110, T("Raw Fish", "Peixe Cru", "Сырая рыба", "Pescado Crudo"), "CommonOrDefault", 1, 10),
            (111, T("Cooked Fish", "Peixe Assado", "Жареная рыба", "Pescado Asado"), "Uncommon", 2, 30),
            (344, T("Raw Meat", "Carne Crua", "Сырое мясо", "Carne Cruda"), "CommonOrDefault", 2, 15),
            (345, T("Roast Meat", "Carne Assada", "Жареное мясо", "Carne Asada"), "Rare", 3, 45),
            (112, T("Bread", "Pão", "Хлеб", "Pan"), "CommonOrDefault", 1, 12),
            (113, T("Hearty Stew", "Ensopado", "Сытное рагу", "Estofado"), "Very_Rare", 4, 90)):
        item(item_id, names, food_desc, "Food", "Consumable", rarity, {"Level": level}, gold=gold)

    # Throwables.
    throw_desc = T("Throw it at an enemy in battle.", "Arremesse contra um inimigo em batalha.",
                   "Бросьте во врага в бою.", "Lánzalo a un enemigo en combate.")
    for item_id, names, rarity, damage, gold, recipe in (
            (366, T("Throwing Spear", "Lança de Arremesso", "Метательное копьё", "Lanza Arrojadiza"), "CommonOrDefault", 20, 40, (1, 2)),
            (367, T("Barbed Spear", "Lança Farpada", "Зазубренное копьё", "Lanza Dentada"), "Rare", 45, 120, (366, 2, 10)),
            (368, T("Dragon Spear", "Lança do Dragão", "Драконье копьё", "Lanza de Dragón"), "Extremly_Rare", 90, 400, (367, 17, 19)),
            (98, T("Bomb", "Bomba", "Бомба", "Bomba"), "Uncommon", 35, 80, (14, 5)),
            (99, T("Dynamite", "Dinamite", "Динамит", "Dinamita"), "Very_Rare", 70, 250, (98, 14, 14))):
        item(item_id, names, throw_desc, "Throwable", "Consumable", rarity, {"Damage": damage}, recipe=recipe,
             gold=gold)

    # Chests.
    chest_desc = T("Open it to find items.", "Abra para encontrar itens.", "Откройте, чтобы найти предметы.",
                   "Ábrelo para encontrar objetos.")
    for item_id, names, rarity, gold in (
            (100, T("Wooden Chest", "Baú de Madeira", "Деревянный сундук", "Cofre de Madera"), "Rare", 300),
            (101, T("Iron Chest", "Baú de Ferro", "Железный сундук", "Cofre de Hierro"), "Very_Rare", 900),
            (102, T("Silver Chest", "Baú de Prata", "Серебряный сундук", "Cofre de Plata"), "Extremly_Rare", 2500),
            (103, T("Golden Chest", "Baú de Ouro", "Золотой сундук", "Cofre de Oro"), "Legendary", 6000),
            (525, T("Dragon Chest", "Baú do Dragão", "Драконий сундук", "Cofre del Dragón"), "EpicOrBoss", 12000)):
        item(item_id, names, chest_desc, "Chest", "Consumable", rarity, gold=gold)
    # Bundles bought with gems; they never drop (no drop draws this rarity for chests).
    item(406, T("Potion Bundle", "Pacote de Poções", "Набор зелий", "Lote de Pociones"),
         T("Three healing, three mana and three stamina potions.", "Três poções de cura, três de mana e três de vigor.",
           "Три зелья лечения, три маны и три выносливости.", "Tres pociones de curación, tres de maná y tres de vigor."),
         "Chest", "Consumable", "EpicOrBoss", gold=0, gems=30)
    item(407, T("Bomb Bundle", "Pacote de Bombas", "Набор бомб", "Lote de Bombas"),
         T("Two bombs and two sticks of dynamite.", "Duas bombas e duas dinamites.", "Две бомбы и две шашки динамита.",
           "Dos bombas y dos cartuchos de dinamita."), "Chest", "Consumable", "EpicOrBoss", gold=0, gems=25)


def starting_and_recipes():
    # The starting pair and the craftable basics every player knows.
    sword = T("Training Sword", "Espada de Treino", "Учебный меч", "Espada de Entrenamiento")
    item(133, sword, WEAPON_DESC, "Weapon", "Sword", "CommonOrDefault", {"Level": 1, "Damage": 5}, recipe=(1, 2))
    item(114, T("Padded Vest", "Colete Acolchoado", "Стёганый жилет", "Chaleco Acolchado"), ARMOR_DESC, "Armor",
         "ArmorLight", "CommonOrDefault", {"Level": 1, "Armor": 2, "Magic_Armor": 2})
    item(50, T("Skinning Knife", "Faca de Esfolar", "Разделочный нож", "Cuchillo de Desollar"), WEAPON_DESC, "Weapon",
         "Dagger", "CommonOrDefault", {"Level": 2, "Damage": 5, "Critical_Chance": 3}, recipe=(2, 3))
    item(53, T("Leather Cap", "Gorro de Couro", "Кожаная шапка", "Gorro de Cuero"), ARMOR_DESC, "Helmet", "ArmorLight",
         "CommonOrDefault", {"Level": 2, "Armor": 1, "Magic_Armor": 2}, recipe=(3, 3))
    item(55, T("Wooden Buckler", "Broquel de Madeira", "Деревянный баклер", "Rodela de Madera"), ARMOR_DESC, "Shield",
         "ArmorHeavy", "CommonOrDefault", {"Level": 2, "Armor": 4, "Block_Attack_Chance": 5}, recipe=(1, 1, 3))
    item(67, T("Worn Boots", "Botas Gastas", "Поношенные сапоги", "Botas Gastadas"), ARMOR_DESC, "Boots",
         "ArmorMedium", "CommonOrDefault", {"Level": 2, "Armor": 2, "Magic_Armor": 1}, recipe=(3, 3, 1))
    item(69, T("Worn Gloves", "Luvas Gastas", "Поношенные перчатки", "Guantes Gastados"), ARMOR_DESC, "Gloves",
         "ArmorMedium", "CommonOrDefault", {"Level": 2, "Armor": 1, "Magic_Armor": 1}, recipe=(3, 4))
    item(83, T("Herbal Charm", "Amuleto de Ervas", "Травяной оберег", "Amuleto de Hierbas"),
         T("Jewellery that strengthens its wearer.", "Uma joia que fortalece quem a usa.",
           "Украшение, которое укрепляет владельца.", "Una joya que fortalece a quien la lleva."),
         "Necklace", "NoneConsumable", "CommonOrDefault", {"Level": 2, "HP_Max": 15}, recipe=(4, 4, 8))


def special_purchases():
    desc = lambda e, p, r, s: T(e, p, r, s)
    entries = [
        (373, T("Helmet Toggle", "Alternar Elmo", "Скрытие шлема", "Alternar Yelmo"),
         desc("Lets you hide your helmet.", "Permite esconder o elmo.", "Позволяет скрыть шлем.", "Permite ocultar el yelmo."),
         "Purchasable_Unique", 50),
        (374, T("Forge Upgrade", "Melhoria da Forja", "Улучшение кузницы", "Mejora de la Forja"),
         desc("Crafting takes less time.", "A criação leva menos tempo.", "Ремесло занимает меньше времени.",
              "Fabricar lleva menos tiempo."), "Purchasable_Stackable", 150),
        (402, T("Inventory Upgrade", "Melhoria do Inventário", "Расширение инвентаря", "Mejora del Inventario"),
         desc("Six more inventory slots.", "Seis espaços a mais no inventário.", "Ещё шесть ячеек инвентаря.",
              "Seis huecos más en el inventario."), "Purchasable_Stackable", 100),
        (408, T("Extra Fighter Slot", "Vaga Extra de Lutador", "Дополнительный боец", "Hueco Extra de Luchador"),
         desc("Room for one more fighter.", "Espaço para mais um lutador.", "Место ещё для одного бойца.",
              "Espacio para un luchador más."), "Purchasable_Stackable", 200),
        (409, T("Hair Styles", "Penteados", "Причёски", "Peinados"),
         desc("Unlocks more hair styles.", "Libera mais penteados.", "Открывает новые причёски.",
              "Desbloquea más peinados."), "Purchasable_Unique", 40),
        (410, T("Craft Boost", "Acelerar Criação", "Ускорение ремесла", "Acelerar Fabricación"),
         desc("Finishes crafting faster for a while.", "Acelera a criação por um tempo.",
              "На время ускоряет ремесло.", "Acelera la fabricación durante un tiempo."), "Purchasable_Stackable", 30),
        (411, T("Hunger Reduction", "Redução da Fome", "Меньше голода", "Reducción del Hambre"),
         desc("Your fighters get hungry half as fast.", "Seus lutadores sentem fome na metade do ritmo.",
              "Ваши бойцы голодают вдвое медленнее.", "Tus luchadores tienen hambre la mitad de rápido."),
         "Purchasable_Unique", 250),
        (424, T("Barbarian Class", "Classe Bárbaro", "Класс варвара", "Clase Bárbaro"),
         desc("Unlocks the Barbarian.", "Libera o Bárbaro.", "Открывает варвара.", "Desbloquea al Bárbaro."),
         "Purchasable_Unique", 150),
        (425, T("Hunter Class", "Classe Caçador", "Класс охотника", "Clase Cazador"),
         desc("Unlocks the Hunter.", "Libera o Caçador.", "Открывает охотника.", "Desbloquea al Cazador."),
         "Purchasable_Unique", 150),
        (426, T("Shaman Class", "Classe Xamã", "Класс шамана", "Clase Chamán"),
         desc("Unlocks the Shaman.", "Libera o Xamã.", "Открывает шамана.", "Desbloquea al Chamán."),
         "Purchasable_Unique", 150),
        (427, T("Master Recipe Book", "Livro Mestre de Receitas", "Книга всех рецептов", "Libro Maestro de Recetas"),
         desc("Know every recipe.", "Conheça todas as receitas.", "Все рецепты известны.", "Conoce todas las recetas."),
         "Purchasable_Unique", 400),
    ]
    for item_id, names, descs, itype, gems in entries:
        item(item_id, names, descs, itype, "NoneConsumable", "CommonOrDefault", gold=0, gems=gems)
    token = T("A token of honour. It unlocks its trophy.", "Uma ficha de honra. Desbloqueia seu troféu.",
              "Знак почёта. Открывает свой трофей.", "Una ficha de honor. Desbloquea su trofeo.")
    for item_id, names in ((484, T("Developer Token", "Ficha do Desenvolvedor", "Знак разработчика", "Ficha del Desarrollador")),
                           (485, T("Champion Token", "Ficha do Campeão", "Знак чемпиона", "Ficha del Campeón")),
                           (486, T("Top 10 Token", "Ficha Top 10", "Знак десятки лучших", "Ficha Top 10")),
                           (487, T("Top 50 Token", "Ficha Top 50", "Знак полусотни лучших", "Ficha Top 50"))):
        item(item_id, names, token, "Purchasable_Unique", "NoneConsumable", "EpicOrBoss", gold=0, purchasable=0)
    # Shown in place of a potion nobody has identified yet; a display entry that never drops.
    add_entry(527, "Other", T("Unknown Potion", "Poção Desconhecida", "Неизвестное зелье", "Poción Desconocida"),
              T("Identify it with a lens to know what it does.", "Identifique com uma lente para saber o que faz.",
                "Опознайте его линзой, чтобы узнать, что оно делает.",
                "Identifícala con una lente para saber qué hace."), None, {}, "item_527")


# ---------------------------------------------------------------- spells

spells = []  # (action name, names, descs, custom)


def spell(action, names, descs, stype="Impact", target="Enemy", dtype="Normal", damage=0.0, per=0.0, govern="Strength",
          cooldown=0, rarity="CommonOrDefault", mp=0, sp=0, hp=0, fx=(), st=None):
    custom = {"version": 1, "actionName": ACT[action], "cooldown": cooldown, "type": SPT[stype], "damage": num(damage),
              "damagePerAttribute": num(per), "governingAttribute": STAT[govern], "damage_type": DMG[dtype],
              "target": TGT[target], "rarity": RAR[rarity], "hp_cost": hp, "mp_cost": mp, "sp_cost": sp,
              "Effects": effects(fx), "Stats": stats(st or {})}
    spells.append((action, names, descs, custom))


def define_spells():
    D = T  # a description is a four-language text as well
    # Every fighter.
    spell("Attack", T("Attack", "Atacar", "Атака", "Atacar"),
          D("Strike an enemy with your weapon.", "Golpeie um inimigo com sua arma.", "Удар оружием по врагу.",
            "Golpea a un enemigo con tu arma."), damage=0, per=1.0, govern="Damage", sp=4)
    spell("Defend", T("Defend", "Defender", "Защита", "Defender"),
          D("Raise your guard until your next turn.", "Erga a guarda até o próximo turno.",
            "Встаньте в защиту до следующего хода.", "Ponte en guardia hasta tu próximo turno."),
          target="Self", fx=(("Defend", 100),))
    spell("Recover", T("Recover", "Recuperar", "Отдых", "Recuperar"),
          D("Catch your breath and regain stamina.", "Recupere o fôlego e o vigor.",
            "Переведите дух и восстановите выносливость.", "Recupera el aliento y el vigor."),
          target="Self", dtype="SP", damage=20, per=0.5, govern="Agility")
    # Class abilities.
    cls = "CommonOrDefault"
    spell("Shout", T("Shout", "Grito", "Клич", "Grito"),
          D("A war cry that raises your allies' damage.", "Um grito de guerra que aumenta o dano dos aliados.",
            "Боевой клич усиливает урон союзников.", "Un grito de guerra que aumenta el daño de tus aliados."),
          target="Allies_All", cooldown=4, sp=12, fx=(("BattleRoar", 100),), rarity=cls)
    spell("Strong_Attack", T("Strong Attack", "Ataque Forte", "Сильный удар", "Ataque Fuerte"),
          D("A heavy blow that may stun.", "Um golpe pesado que pode atordoar.", "Тяжёлый удар, который может оглушить.",
            "Un golpe pesado que puede aturdir."), damage=10, per=1.4, govern="Strength", cooldown=2, sp=14,
          fx=(("Stun", 25),), rarity=cls)
    spell("Protect", T("Protect", "Proteger", "Прикрытие", "Proteger"),
          D("Take the hits meant for an ally.", "Receba os golpes destinados a um aliado.",
            "Принимайте удары, нацеленные на союзника.", "Recibe los golpes dirigidos a un aliado."),
          target="Ally_Exclude_Self", cooldown=3, sp=10, fx=(("Protect", 100),), rarity=cls)
    spell("Holy_Strength", T("Holy Strength", "Força Sagrada", "Святая сила", "Fuerza Sagrada"),
          D("Blessed might for you and your allies.", "Poder abençoado para você e seus aliados.",
            "Благословенная мощь для вас и союзников.", "Poder bendito para ti y tus aliados."),
          target="Allies_All", cooldown=5, mp=15, fx=(("Power", 100),), rarity=cls)
    spell("PowerScream", T("Power Scream", "Grito Poderoso", "Мощный рёв", "Grito Poderoso"),
          D("A scream that weakens every enemy.", "Um grito que enfraquece todos os inimigos.",
            "Рёв, ослабляющий всех врагов.", "Un grito que debilita a todos los enemigos."),
          target="Enemies_All", cooldown=4, sp=15, fx=(("Weaken", 70),), rarity=cls)
    spell("Berserk", T("Berserk", "Fúria", "Берсерк", "Furia"),
          D("Fight in a frenzy: more damage, less defence.", "Lute em frenesi: mais dano, menos defesa.",
            "Ярость: больше урона, меньше защиты.", "Lucha frenético: más daño, menos defensa."),
          target="Self", cooldown=5, sp=10, fx=(("Berserk", 100),), rarity=cls)
    spell("Taunt", T("Taunt", "Provocar", "Провокация", "Provocar"),
          D("Force an enemy to attack you.", "Force um inimigo a atacar você.", "Заставьте врага атаковать вас.",
            "Obliga a un enemigo a atacarte."), cooldown=3, sp=8, fx=(("Taunt", 100),), rarity=cls)
    spell("RechargeMana", T("Recharge Mana", "Recarregar Mana", "Восполнение маны", "Recargar Maná"),
          D("Draw mana from the air.", "Extraia mana do ar.", "Черпайте ману из воздуха.", "Extrae maná del aire."),
          target="Self", dtype="MP", damage=15, per=1.0, govern="Intellect", cooldown=2, rarity=cls)
    spell("MagicMissile", T("Magic Missile", "Míssil Mágico", "Магическая стрела", "Proyectil Mágico"),
          D("A bolt of pure magic.", "Um disparo de magia pura.", "Сгусток чистой магии.", "Un proyectil de magia pura."),
          dtype="Magic", damage=8, per=1.1, govern="Intellect", mp=6, rarity=cls)
    spell("Refresh", T("Refresh", "Renovar", "Обновление", "Renovar"),
          D("Restore an ally's stamina and mana.", "Restaure vigor e mana de um aliado.",
            "Восстанавливает выносливость и ману союзника.", "Restaura el vigor y el maná de un aliado."),
          target="Ally", dtype="MP_SP", damage=20, per=0.8, govern="Intellect", cooldown=3, mp=10, rarity=cls)
    spell("BloodPrice", T("Blood Price", "Preço de Sangue", "Цена крови", "Precio de Sangre"),
          D("Pay with health for a devastating spell.", "Pague com vida por um feitiço devastador.",
            "Заплатите здоровьем за сокрушительное заклинание.", "Paga con vida un hechizo devastador."),
          dtype="Magic", damage=25, per=1.8, govern="Intellect", cooldown=2, hp=20, rarity=cls)
    spell("Totem", T("Totem", "Totem", "Тотем", "Tótem"),
          D("Raise a totem that strengthens your side.", "Erga um totem que fortalece seu lado.",
            "Воздвигните тотем, усиливающий вашу сторону.", "Levanta un tótem que fortalece a tu bando."),
          stype="Aura_Friendly", target="Allies_All", cooldown=5, mp=20, fx=(("Totem", 100),), rarity=cls)
    spell("DemonForm", T("Demon Form", "Forma Demoníaca", "Облик демона", "Forma Demoníaca"),
          D("Become a demon for a few turns.", "Torne-se um demônio por alguns turnos.",
            "Превратитесь в демона на несколько ходов.", "Conviértete en demonio unos turnos."),
          target="Self", cooldown=-1, mp=30, fx=(("DemonForm", 100),), rarity=cls)
    spell("DevineProtection", T("Divine Protection", "Proteção Divina", "Божественная защита", "Protección Divina"),
          D("An ally will rise again once after falling.", "Um aliado se levantará uma vez após cair.",
            "Союзник однажды поднимется после падения.", "Un aliado se levantará una vez tras caer."),
          target="Ally", cooldown=-1, mp=35, fx=(("Resurrection", 100),), rarity=cls)
    spell("SmokeBomb", T("Smoke Bomb", "Bomba de Fumaça", "Дымовая шашка", "Bomba de Humo"),
          D("Blind every enemy with smoke.", "Cegue todos os inimigos com fumaça.", "Ослепите всех врагов дымом.",
            "Ciega a todos los enemigos con humo."), target="Enemies_All", cooldown=4, sp=12,
          fx=(("Blindness", 60),), rarity=cls)
    spell("Rogue", T("Shadow Step", "Passo Sombrio", "Шаг в тень", "Paso Sombrío"),
          D("Vanish and strike harder from the shadows.", "Desapareça e golpeie mais forte das sombras.",
            "Исчезните и бейте сильнее из тени.", "Desaparece y golpea más fuerte desde las sombras."),
          target="Self", cooldown=4, sp=12, fx=(("Rogue", 100),), rarity=cls)
    spell("Illusion", T("Illusion", "Ilusão", "Иллюзия", "Ilusión"),
          D("Create a copy of yourself.", "Crie uma cópia de si mesmo.", "Создайте свою копию.",
            "Crea una copia de ti mismo."), target="Self", cooldown=5, mp=15, fx=(("Illusion", 100),), rarity=cls)
    spell("Arrow", T("Arrow", "Flecha", "Стрела", "Flecha"),
          D("A well-aimed arrow.", "Uma flecha bem mirada.", "Меткая стрела.", "Una flecha bien apuntada."),
          damage=6, per=1.2, govern="Agility", sp=6, rarity=cls)
    spell("Beast_Call", T("Beast Call", "Chamado da Fera", "Зов зверя", "Llamada de la Bestia"),
          D("Call a beast to fight beside you.", "Chame uma fera para lutar ao seu lado.",
            "Призовите зверя сражаться рядом.", "Llama a una bestia para luchar a tu lado."),
          target="Self", cooldown=6, sp=20, fx=(("Beast_Call", 100),), rarity=cls)
    spell("Multi_Shot", T("Multi Shot", "Tiro Múltiplo", "Залп", "Disparo Múltiple"),
          D("Arrows rain on every enemy.", "Flechas chovem sobre todos os inimigos.", "Стрелы осыпают всех врагов.",
            "Llueven flechas sobre todos los enemigos."), target="Enemies_All", damage=4, per=0.7,
          govern="Agility", cooldown=3, sp=18, rarity=cls)

    # Learnable spells, rarity 1 to 5.
    spell("Heal", T("Heal", "Curar", "Исцеление", "Curar"),
          D("Restore an ally's health.", "Restaure a vida de um aliado.", "Восстанавливает здоровье союзника.",
            "Restaura la vida de un aliado."), target="Ally", dtype="HP", damage=20, per=1.2, govern="Intellect",
          cooldown=1, mp=10, rarity="Uncommon")
    spell("MegaHeal", T("Greater Heal", "Cura Maior", "Великое исцеление", "Curación Mayor"),
          D("Restore every ally's health.", "Restaure a vida de todos os aliados.", "Исцеляет всех союзников.",
            "Restaura la vida de todos los aliados."), target="Allies_All", dtype="HP", damage=25, per=1.0,
          govern="Intellect", cooldown=4, mp=30, rarity="Very_Rare")
    spell("Regenerate", T("Regenerate", "Regenerar", "Регенерация", "Regenerar"),
          D("Health returns over several turns.", "A vida volta ao longo de vários turnos.",
            "Здоровье восстанавливается несколько ходов.", "La vida vuelve durante varios turnos."),
          target="Ally", cooldown=3, mp=12, fx=(("Regain", 100),), rarity="Uncommon")
    spell("Cure", T("Cure", "Purificar", "Очищение", "Purificar"),
          D("Remove harmful effects from an ally.", "Remova efeitos nocivos de um aliado.",
            "Снимает вредные эффекты с союзника.", "Elimina efectos dañinos de un aliado."),
          target="Ally", cooldown=2, mp=10, fx=(("Cure", 100),), rarity="Uncommon")
    spell("Haste", T("Haste", "Pressa", "Ускорение", "Prisa"),
          D("An ally acts sooner.", "Um aliado age mais cedo.", "Союзник ходит раньше.", "Un aliado actúa antes."),
          target="Ally", cooldown=4, mp=12, fx=(("Haste", 100),), rarity="Rare")
    spell("MagicShield", T("Magic Shield", "Escudo Mágico", "Магический щит", "Escudo Mágico"),
          D("Mana absorbs part of the damage.", "A mana absorve parte do dano.", "Мана поглощает часть урона.",
            "El maná absorbe parte del daño."), target="Self", cooldown=4, mp=15, fx=(("MagicShield", 100),),
          rarity="Rare")
    spell("BounceShield", T("Bounce Shield", "Escudo Refletor", "Отражающий щит", "Escudo Rebote"),
          D("Missiles bounce off an ally.", "Projéteis ricocheteiam em um aliado.", "Снаряды отскакивают от союзника.",
            "Los proyectiles rebotan en un aliado."), target="Ally", cooldown=4, mp=14, fx=(("BounceShield", 100),),
          rarity="Very_Rare")
    spell("Fireball", T("Fireball", "Bola de Fogo", "Огненный шар", "Bola de Fuego"),
          D("A ball of fire that sets its target alight.", "Uma bola de fogo que incendeia o alvo.",
            "Огненный шар, поджигающий цель.", "Una bola de fuego que prende al objetivo."),
          dtype="Fire", damage=12, per=1.3, govern="Intellect", cooldown=1, mp=12, fx=(("Burn", 40),),
          rarity="Uncommon")
    spell("IceMissile", T("Ice Missile", "Míssil de Gelo", "Ледяная стрела", "Proyectil de Hielo"),
          D("A shard of ice that may freeze.", "Um estilhaço de gelo que pode congelar.",
            "Ледяной осколок, который может заморозить.", "Un fragmento de hielo que puede congelar."),
          dtype="Magic", damage=10, per=1.2, govern="Intellect", cooldown=1, mp=12, fx=(("Freeze", 25),),
          rarity="Uncommon")
    spell("Poison", T("Poison", "Veneno", "Яд", "Veneno"),
          D("Poison eats at the target every turn.", "O veneno corrói o alvo a cada turno.",
            "Яд разъедает цель каждый ход.", "El veneno corroe al objetivo cada turno."),
          dtype="Poison", damage=4, per=0.5, govern="Intellect", cooldown=2, mp=10, fx=(("Poison", 100),),
          rarity="Uncommon")
    spell("Thunder", T("Thunder", "Trovão", "Гром", "Trueno"),
          D("Thunder shakes every enemy.", "O trovão abala todos os inimigos.", "Гром потрясает всех врагов.",
            "El trueno sacude a todos los enemigos."), target="Enemies_All", dtype="Storm", damage=8, per=0.8,
          govern="Intellect", cooldown=3, mp=25, fx=(("Stun", 15),), rarity="Very_Rare")
    spell("Thunderbolt", T("Thunderbolt", "Raio", "Молния", "Rayo"),
          D("A bolt of lightning.", "Uma descarga de raio.", "Разряд молнии.", "Una descarga de rayo."),
          dtype="Storm", damage=18, per=1.6, govern="Intellect", cooldown=2, mp=20, rarity="Rare")
    spell("WindSlash", T("Wind Slash", "Corte de Vento", "Режущий ветер", "Corte de Viento"),
          D("A blade of wind cuts every enemy.", "Uma lâmina de vento corta todos os inimigos.",
            "Лезвие ветра режет всех врагов.", "Una hoja de viento corta a todos los enemigos."),
          target="Enemies_All", dtype="Magic", damage=6, per=0.7, govern="Intellect", cooldown=3, mp=20,
          fx=(("Bleed", 20),), rarity="Rare")
    spell("GreenFireball", T("Green Fireball", "Bola de Fogo Verde", "Зелёный огненный шар", "Bola de Fuego Verde"),
          D("Dark fire that keeps burning.", "Fogo sombrio que continua queimando.", "Тёмный огонь, что не гаснет.",
            "Fuego oscuro que sigue ardiendo."), dtype="Dark", damage=16, per=1.4, govern="Intellect",
          cooldown=2, mp=18, fx=(("Darkburn", 50),), rarity="Very_Rare")
    spell("ManaSteal", T("Mana Steal", "Roubo de Mana", "Кража маны", "Robo de Maná"),
          D("Drain an enemy's mana.", "Drene a mana de um inimigo.", "Высасывает ману врага.",
            "Drena el maná de un enemigo."), dtype="MP_Steal", damage=10, per=0.8, govern="Intellect",
          cooldown=2, mp=5, rarity="Rare")
    spell("StaminaSteal", T("Stamina Steal", "Roubo de Vigor", "Кража выносливости", "Robo de Vigor"),
          D("Drain an enemy's stamina.", "Drene o vigor de um inimigo.", "Высасывает выносливость врага.",
            "Drena el vigor de un enemigo."), dtype="SP_Steal", damage=10, per=0.8, govern="Intellect",
          cooldown=2, mp=8, rarity="Rare")
    spell("HealthSteal", T("Life Drain", "Dreno de Vida", "Похищение жизни", "Drenar Vida"),
          D("Drain an enemy's health into your own.", "Drene a vida de um inimigo para si.",
            "Забирает здоровье врага себе.", "Drena la vida de un enemigo hacia ti."),
          dtype="HP_Steal", damage=12, per=1.0, govern="Intellect", cooldown=3, mp=18, rarity="Extremly_Rare")
    spell("Weaken", T("Weaken", "Enfraquecer", "Ослабление", "Debilitar"),
          D("Lower an enemy's damage.", "Reduza o dano de um inimigo.", "Снижает урон врага.",
            "Reduce el daño de un enemigo."), cooldown=2, mp=10, fx=(("Weaken", 100),), rarity="Uncommon")
    spell("Slow", T("Slow", "Lentidão", "Замедление", "Ralentizar"),
          D("An enemy acts later.", "Um inimigo age mais tarde.", "Враг ходит позже.", "Un enemigo actúa más tarde."),
          cooldown=3, mp=12, fx=(("Slowed", 100),), rarity="Rare")
    spell("Silence", T("Silence", "Silêncio", "Безмолвие", "Silencio"),
          D("An enemy cannot cast spells.", "Um inimigo não pode lançar feitiços.", "Враг не может колдовать.",
            "Un enemigo no puede lanzar hechizos."), cooldown=4, mp=16, fx=(("Silence", 100),), rarity="Very_Rare")
    spell("Blindness", T("Blindness", "Cegueira", "Слепота", "Ceguera"),
          D("An enemy misses more often.", "Um inimigo erra com mais frequência.", "Враг чаще промахивается.",
            "Un enemigo falla más a menudo."), cooldown=3, mp=12, fx=(("Blindness", 100),), rarity="Rare")
    spell("Bullseye", T("Bullseye", "Na Mosca", "В яблочко", "En el Blanco"),
          D("An ally strikes critically more often.", "Um aliado acerta críticos com mais frequência.",
            "Союзник чаще наносит критические удары.", "Un aliado asesta críticos más a menudo."),
          target="Ally", cooldown=3, mp=12, fx=(("BullsEye", 100),), rarity="Rare")
    spell("Spectral", T("Spectral Form", "Forma Espectral", "Призрачный облик", "Forma Espectral"),
          D("Weapons pass through an ally.", "Armas atravessam um aliado.", "Оружие проходит сквозь союзника.",
            "Las armas atraviesan a un aliado."), target="Ally", cooldown=5, mp=20, fx=(("Spectral", 100),),
          rarity="Extremly_Rare")
    spell("Etheral", T("Ethereal", "Etéreo", "Эфирность", "Etéreo"),
          D("Become untouchable for a turn.", "Fique intocável por um turno.", "Станьте неуязвимым на ход.",
            "Vuélvete intocable durante un turno."), target="Self", cooldown=5, mp=20, fx=(("Etheral", 100),),
          rarity="Extremly_Rare")
    spell("SpiritualLink", T("Spirit Link", "Elo Espiritual", "Духовная связь", "Vínculo Espiritual"),
          D("Share the damage an ally takes.", "Divida o dano que um aliado recebe.",
            "Разделите урон, получаемый союзником.", "Comparte el daño que recibe un aliado."),
          target="Ally_Exclude_Self", cooldown=4, mp=15, fx=(("SpiritualLink", 100),), rarity="Very_Rare")
    spell("MindControl", T("Mind Control", "Controle Mental", "Контроль разума", "Control Mental"),
          D("An enemy fights for you for a while.", "Um inimigo luta por você por um tempo.",
            "Враг на время сражается за вас.", "Un enemigo lucha por ti un tiempo."),
          cooldown=-1, mp=40, fx=(("MindControl", 60),), rarity="Legendary")
    spell("Sing", T("Lullaby", "Canção de Ninar", "Колыбельная", "Canción de Cuna"),
          D("Every enemy may fall asleep.", "Todos os inimigos podem adormecer.", "Все враги могут уснуть.",
            "Todos los enemigos pueden dormirse."), target="Enemies_All", cooldown=5, mp=25, fx=(("Sleep", 40),),
          rarity="Very_Rare")
    spell("Jump_Attack", T("Jump Attack", "Ataque Saltado", "Удар в прыжке", "Ataque en Salto"),
          D("Leap at an enemy and knock it off balance.", "Salte sobre um inimigo e desequilibre-o.",
            "Прыжок на врага, сбивающий с ног.", "Salta sobre un enemigo y desequilíbralo."),
          damage=6, per=1.2, govern="ClassSpecificAttribute", cooldown=2, sp=12, fx=(("Destabilize", 40),),
          rarity="Uncommon")
    spell("BreakShield", T("Shield Breaker", "Quebra-Escudo", "Щитолом", "Rompeescudos"),
          D("Smash an enemy's shield.", "Esmague o escudo de um inimigo.", "Разбивает щит врага.",
            "Destroza el escudo de un enemigo."), damage=5, per=1.0, govern="Strength", cooldown=3, sp=12,
          fx=(("BrokenShield", 80),), rarity="Rare")
    spell("Pierce", T("Pierce", "Perfurar", "Пронзание", "Perforar"),
          D("A thrust that breaks armour.", "Uma estocada que rompe armaduras.", "Выпад, ломающий броню.",
            "Una estocada que rompe armaduras."), damage=6, per=1.1, govern="ClassSpecificAttribute",
          cooldown=2, sp=12, fx=(("Broken", 60),), rarity="Rare")
    spell("Backstab", T("Backstab", "Punhalada", "Удар в спину", "Puñalada"),
          D("A treacherous stab that makes the target bleed.", "Uma punhalada traiçoeira que faz sangrar.",
            "Коварный удар, вызывающий кровотечение.", "Una puñalada traicionera que hace sangrar."),
          damage=8, per=1.3, govern="Agility", cooldown=2, sp=14, fx=(("Bleed", 70),), rarity="Very_Rare")
    spell("Smash", T("Smash", "Esmagar", "Сокрушение", "Aplastar"),
          D("A crushing blow that stuns.", "Um golpe esmagador que atordoa.", "Сокрушительный оглушающий удар.",
            "Un golpe aplastante que aturde."), damage=12, per=1.5, govern="Strength", cooldown=3, sp=18,
          fx=(("Stun", 50),), rarity="Very_Rare")
    spell("BattleRoar", T("Battle Roar", "Rugido de Batalha", "Боевой рёв", "Rugido de Batalla"),
          D("Your allies hit harder.", "Seus aliados batem mais forte.", "Союзники бьют сильнее.",
            "Tus aliados golpean más fuerte."), target="Allies_All", cooldown=4, sp=15, fx=(("BattleRoar", 100),),
          rarity="Rare")
    spell("Anticipate", T("Anticipate", "Antecipar", "Предвидение", "Anticipar"),
          D("Read the enemy and evade more.", "Leia o inimigo e esquive mais.", "Предугадывайте и уклоняйтесь чаще.",
            "Anticipa al enemigo y esquiva más."), target="Self", cooldown=3, sp=8, fx=(("AggressiveStance", 100),),
          rarity="Uncommon")
    spell("Blink_Attack", T("Blink Strike", "Golpe Relâmpago", "Мгновенный удар", "Golpe Relámpago"),
          D("Appear beside an enemy and strike.", "Surja ao lado de um inimigo e golpeie.",
            "Возникните рядом с врагом и ударьте.", "Aparece junto a un enemigo y golpea."),
          damage=6, per=1.2, govern="ClassSpecificAttribute", cooldown=2, sp=12, rarity="Extremly_Rare")
    spell("Instant_Attack", T("Quick Strike", "Golpe Rápido", "Быстрый удар", "Golpe Rápido"),
          D("A fast blow that costs little.", "Um golpe rápido e barato.", "Быстрый и дешёвый удар.",
            "Un golpe rápido y barato."), damage=2, per=0.8, govern="ClassSpecificAttribute", cooldown=1, sp=6,
          rarity="Uncommon")
    spell("Aura_Power", T("Aura of Power", "Aura do Poder", "Аура мощи", "Aura de Poder"),
          D("Allies deal more damage while it lasts.", "Aliados causam mais dano enquanto dura.",
            "Пока действует, союзники наносят больше урона.", "Los aliados causan más daño mientras dura."),
          stype="Aura_Friendly", target="Allies_All", cooldown=6, mp=25, fx=(("Aura_Power", 100),),
          rarity="Extremly_Rare")
    spell("Aura_Def", T("Aura of Defence", "Aura da Defesa", "Аура защиты", "Aura de Defensa"),
          D("Allies gain armour while it lasts.", "Aliados ganham armadura enquanto dura.",
            "Пока действует, союзники получают броню.", "Los aliados ganan armadura mientras dura."),
          stype="Aura_Friendly", target="Allies_All", cooldown=6, mp=25, fx=(("Aura_Armor", 100),),
          rarity="Very_Rare")
    spell("Aura_Heal", T("Aura of Healing", "Aura da Cura", "Аура исцеления", "Aura de Curación"),
          D("Allies regain health while it lasts.", "Aliados recuperam vida enquanto dura.",
            "Пока действует, союзники восстанавливают здоровье.", "Los aliados recuperan vida mientras dura."),
          stype="Aura_Friendly", target="Allies_All", cooldown=6, mp=25, fx=(("Aura_Reg", 100),),
          rarity="Very_Rare")
    spell("Aura_Bullseye", T("Aura of Precision", "Aura da Precisão", "Аура точности", "Aura de Precisión"),
          D("Allies strike critically more often.", "Aliados acertam críticos com mais frequência.",
            "Союзники чаще наносят критические удары.", "Los aliados asestan más críticos."),
          stype="Aura_Friendly", target="Allies_All", cooldown=6, mp=25, fx=(("Aura_Bullseye", 100),),
          rarity="Legendary")
    # Passives of the spell book.
    spell("LifeSteal", T("Vampirism", "Vampirismo", "Вампиризм", "Vampirismo"),
          D("Your hits heal you a little.", "Seus golpes curam você um pouco.", "Ваши удары немного лечат вас.",
            "Tus golpes te curan un poco."), stype="Passive", target="Self", fx=(("LifeSteal", 100),),
          st={"Life_Steal": 5}, rarity="Legendary")
    spell("ManaBurn", T("Mana Burn", "Queima de Mana", "Выжигание маны", "Quema de Maná"),
          D("Your hits burn the enemy's mana.", "Seus golpes queimam a mana inimiga.", "Ваши удары жгут ману врага.",
            "Tus golpes queman el maná enemigo."), stype="Passive", target="Self", fx=(("ManaBurn", 100),),
          st={"Mana_Burn": 5}, rarity="Extremly_Rare")
    spell("ThornArmor", T("Thorn Armour", "Armadura de Espinhos", "Шипастая броня", "Armadura de Espinas"),
          D("Attackers take part of their damage back.", "Atacantes recebem parte do dano de volta.",
            "Нападающие получают часть урона обратно.", "Los atacantes reciben parte de su daño."),
          stype="Passive", target="Self", st={"Damage_Return": 8}, rarity="Very_Rare")

    # Creature and boss moves; never learned (EpicOrBoss).
    epic = "EpicOrBoss"
    monster = D("A move of the arena's creatures.", "Um golpe das criaturas da arena.", "Приём существ арены.",
                "Un golpe de las criaturas de la arena.")
    spell("Scratch", T("Scratch", "Arranhão", "Царапина", "Arañazo"), monster, damage=3, per=0.8, govern="Strength",
          fx=(("Bleed", 20),), rarity=epic)
    spell("BodySlam", T("Body Slam", "Pancada", "Таран", "Embestida"), monster, damage=8, per=1.1, govern="Strength",
          cooldown=2, fx=(("Stun", 20),), rarity=epic)
    spell("SelfDestruct", T("Self-Destruct", "Autodestruição", "Самоуничтожение", "Autodestrucción"), monster,
          target="Enemies_All", dtype="Fire", damage=30, per=1.5, govern="Strength", cooldown=-1, rarity=epic)
    spell("SelfDestructAtTarget", T("Kamikaze Bomb", "Bomba Kamikaze", "Бомба-камикадзе", "Bomba Kamikaze"),
          D("A goblin bomber runs at its target and explodes.", "Um goblin bombardeiro corre até o alvo e explode.",
            "Гоблин-подрывник бежит к цели и взрывается.", "Un goblin bombardero corre hacia su objetivo y explota."),
          dtype="Fire", damage=40, per=2.0, govern="Strength", cooldown=-1, rarity=epic)
    spell("BreathOfFire", T("Breath of Fire", "Sopro de Fogo", "Огненное дыхание", "Aliento de Fuego"), monster,
          target="Enemies_All", dtype="Fire", damage=14, per=1.0, govern="Intellect", cooldown=3,
          fx=(("Burn", 50),), rarity=epic)
    spell("BreathOfIce", T("Breath of Ice", "Sopro de Gelo", "Ледяное дыхание", "Aliento de Hielo"), monster,
          target="Enemies_All", dtype="Magic", damage=12, per=1.0, govern="Intellect", cooldown=3,
          fx=(("Freeze", 35),), rarity=epic)
    spell("BreathOfWildfire", T("Breath of Wildfire", "Sopro Selvagem", "Дыхание дикого огня", "Aliento Salvaje"),
          monster, target="Enemies_All", dtype="Fire", damage=16, per=1.1, govern="Intellect", cooldown=3,
          fx=(("Wildburn", 60),), rarity=epic)
    spell("Grow", T("Grow", "Crescer", "Рост", "Crecer"), monster, target="Self", cooldown=-1,
          fx=(("Grow", 100),), rarity=epic)
    spell("Summon", T("Summon", "Invocar", "Призыв", "Invocar"), monster, target="Self", cooldown=5,
          fx=(("Summon", 100),), rarity=epic)
    spell("Unit_Specific_Summon", T("Call Kin", "Chamar Parentes", "Зов сородичей", "Llamar Parientes"), monster,
          target="Self", cooldown=5, fx=(("Summon", 100),), rarity=epic)
    spell("Arrow2", T("Snare Arrow", "Flecha de Laço", "Стрела-силок", "Flecha de Lazo"), monster, damage=5,
          per=1.0, govern="Agility", cooldown=2, fx=(("Ensnare", 40),), rarity=epic)
    spell("Arrow3", T("Fire Arrow", "Flecha de Fogo", "Огненная стрела", "Flecha de Fuego"), monster, dtype="Fire",
          damage=7, per=1.1, govern="Agility", cooldown=2, fx=(("Burn", 40),), rarity=epic)
    spell("Arrow4", T("Poison Arrow", "Flecha Venenosa", "Отравленная стрела", "Flecha Envenenada"), monster,
          dtype="Poison", damage=7, per=1.1, govern="Agility", cooldown=2, fx=(("Poison", 60),), rarity=epic)
    spell("Rage", T("Rage", "Raiva", "Гнев", "Rabia"), monster, target="Self", cooldown=4,
          fx=(("Berserk", 100),), rarity=epic)
    spell("GoldenWarrior", T("Golden Skin", "Pele Dourada", "Золотая кожа", "Piel Dorada"), monster, target="Self",
          cooldown=-1, st={"Armor": (0, 50)}, fx=(("NatureProtection", 100),), rarity=epic)
    spell("RechargeStamina", T("Second Wind", "Segundo Fôlego", "Второе дыхание", "Segundo Aliento"), monster,
          target="Self", dtype="SP", damage=25, per=0.5, govern="Agility", cooldown=3, rarity=epic)
    spell("Neg_Aura_Dmg", T("Aura of Decay", "Aura da Decadência", "Аура тлена", "Aura de Decadencia"), monster,
          stype="Aura_Enemy", target="Enemies_All", cooldown=-1, fx=(("N_Aura_Weaken", 100), ("N_Aura_Loose_Hp", 100)),
          rarity=epic)
    boss = D("A signature move of an arena champion.", "Um golpe típico de um campeão da arena.",
             "Коронный приём чемпиона арены.", "Un golpe característico de un campeón de la arena.")
    spell("DrkAng_Drop", T("Falling Wrath", "Ira Descendente", "Падающий гнев", "Ira Descendente"), boss,
          target="Enemies_All", dtype="Dark", damage=22, per=1.3, govern="Strength", cooldown=3, rarity=epic)
    spell("Krustna_Smack", T("Crushing Smack", "Tapa Esmagador", "Сокрушительный шлепок", "Manotazo Aplastante"), boss,
          damage=25, per=1.6, govern="Strength", cooldown=2, fx=(("Stun", 60),), rarity=epic)
    spell("Krustna_Anticipate", T("Brace", "Preparar", "Изготовка", "Prepararse"), boss, target="Self", cooldown=2,
          fx=(("Defend", 100), ("AggressiveStance", 100)), rarity=epic)
    spell("Criximus_PowerAttack", T("Gladiator's Fury", "Fúria do Gladiador", "Ярость гладиатора",
                                    "Furia del Gladiador"), boss, damage=20, per=1.6, govern="Strength", cooldown=2,
          fx=(("Bleed", 50),), rarity=epic)
    spell("Oracus_PowerAttack", T("Lich's Grasp", "Garra do Lich", "Хватка лича", "Garra del Liche"), boss,
          dtype="Dark", damage=22, per=1.5, govern="Intellect", cooldown=2, fx=(("Weaken", 60),), rarity=epic)
    spell("Stoneus_PowerSlam", T("Stone Slam", "Golpe de Pedra", "Каменный удар", "Golpe de Piedra"), boss,
          target="Enemies_All", damage=16, per=1.2, govern="Strength", cooldown=3, fx=(("Destabilize", 50),),
          rarity=epic)
    spell("Saturnus_Pummel", T("Pummel", "Surra", "Избиение", "Paliza"), boss, damage=28, per=1.7,
          govern="Strength", cooldown=2, fx=(("Stun", 40),), rarity=epic)
    spell("LostKnight_Strike", T("Knight's Strike", "Golpe do Cavaleiro", "Удар рыцаря", "Golpe del Caballero"), boss,
          damage=14, per=1.4, govern="Strength", cooldown=2, fx=(("Broken", 40),), rarity=epic)
    spell("Dark_Champion_Transform", T("Dark Ascension", "Ascensão Sombria", "Тёмное вознесение",
                                       "Ascensión Oscura"), boss, target="Self", cooldown=-1,
          fx=(("DemonForm", 100),), rarity=epic)


# Catalogue spell ids: 5000 plus the action number, so an id says which action it is.
def spell_id(action):
    return 5000 + ACT[action]


def add_spells():
    for action, names, descs, custom in spells:
        add_entry(spell_id(action), "Spell", names, descs, custom, {}, "spell_%s" % action.lower())


# ---------------------------------------------------------------- classes

CLASS_TEXT = {
    "Warrior": (T("Warrior", "Guerreiro", "Воин", "Guerrero"),
                T("A sturdy fighter who shrugs off shields' weight.", "Um lutador robusto que não sofre com escudos.",
                  "Стойкий боец, которому щит не мешает.", "Un luchador robusto al que no le pesan los escudos.")),
    "Knight": (T("Knight", "Cavaleiro", "Рыцарь", "Caballero"),
               T("A warrior sworn to armour and steel.", "Um guerreiro devotado à armadura e ao aço.",
                 "Воин, верный броне и стали.", "Un guerrero fiel a la armadura y al acero.")),
    "Paladin": (T("Paladin", "Paladino", "Паладин", "Paladín"),
                T("A holy warrior who shields allies.", "Um guerreiro sagrado que protege aliados.",
                  "Святой воин, защищающий союзников.", "Un guerrero sagrado que protege a sus aliados.")),
    "Barbarian": (T("Barbarian", "Bárbaro", "Варвар", "Bárbaro"),
                  T("Wields two great weapons at once.", "Empunha duas armas grandes de uma vez.",
                    "Орудует двумя большими клинками сразу.", "Empuña dos armas grandes a la vez.")),
    "Berserker": (T("Berserker", "Berserker", "Берсерк", "Berserker"),
                  T("A barbarian lost in battle fury.", "Um bárbaro tomado pela fúria.", "Варвар во власти ярости.",
                    "Un bárbaro presa de la furia.")),
    "WarLord": (T("War Lord", "Senhor da Guerra", "Военачальник", "Señor de la Guerra"),
                T("A barbarian who commands the field.", "Um bárbaro que comanda o campo.",
                  "Варвар, что правит полем боя.", "Un bárbaro que domina el campo.")),
    "Mage": (T("Mage", "Mago", "Маг", "Mago"),
             T("A student of raw magic.", "Um estudioso da magia pura.", "Знаток чистой магии.",
               "Un estudioso de la magia pura.")),
    "Wizard": (T("Wizard", "Feiticeiro", "Волшебник", "Hechicero"),
               T("A mage who never runs dry.", "Um mago que nunca se esgota.", "Маг, которому не занимать маны.",
                 "Un mago que nunca se agota.")),
    "BloodMage": (T("Blood Mage", "Mago de Sangue", "Маг крови", "Mago de Sangre"),
                  T("A mage who pays in blood.", "Um mago que paga com sangue.", "Маг, платящий кровью.",
                    "Un mago que paga con sangre.")),
    "Shaman": (T("Shaman", "Xamã", "Шаман", "Chamán"),
               T("Calls on totems and spirits.", "Invoca totens e espíritos.", "Призывает тотемы и духов.",
                 "Invoca tótems y espíritus.")),
    "Warlock": (T("Warlock", "Bruxo", "Чернокнижник", "Brujo"),
                T("A shaman who bargains with demons.", "Um xamã que negocia com demônios.",
                  "Шаман, торгующийся с демонами.", "Un chamán que pacta con demonios.")),
    "Priest": (T("Priest", "Sacerdote", "Жрец", "Sacerdote"),
               T("A shaman of healing and protection.", "Um xamã de cura e proteção.", "Шаман исцеления и защиты.",
                 "Un chamán de curación y protección.")),
    "Summmoner": (T("Summoner", "Invocador", "Призыватель", "Invocador"),
                  T("Commands summoned creatures.", "Comanda criaturas invocadas.", "Повелевает призванными существами.",
                    "Dirige criaturas invocadas.")),
    "Rogue": (T("Rogue", "Ladino", "Разбойник", "Pícaro"),
              T("Quick, sly and hard to hit.", "Rápido, astuto e difícil de acertar.", "Быстр, хитёр и неуловим.",
                "Rápido, astuto y difícil de golpear.")),
    "Assassin": (T("Assassin", "Assassino", "Убийца", "Asesino"),
                 T("A rogue who strikes from the shadows.", "Um ladino que ataca das sombras.",
                   "Разбойник, бьющий из тени.", "Un pícaro que ataca desde las sombras.")),
    "Ninja": (T("Ninja", "Ninja", "Ниндзя", "Ninja"),
              T("A rogue of illusions.", "Um ladino das ilusões.", "Разбойник иллюзий.", "Un pícaro de ilusiones.")),
    "Hunter": (T("Hunter", "Caçador", "Охотник", "Cazador"),
               T("Fights from afar with the bow.", "Luta de longe com o arco.", "Сражается издали луком.",
                 "Lucha de lejos con el arco.")),
    "BeastMaster": (T("Beast Master", "Mestre das Feras", "Повелитель зверей", "Señor de las Bestias"),
                    T("A hunter with a loyal beast.", "Um caçador com uma fera leal.", "Охотник с верным зверем.",
                      "Un cazador con una bestia leal.")),
    "Ranger": (T("Ranger", "Patrulheiro", "Следопыт", "Explorador"),
               T("A hunter whose arrows fill the sky.", "Um caçador cujas flechas enchem o céu.",
                 "Охотник, чьи стрелы застилают небо.", "Un cazador cuyas flechas llenan el cielo.")),
}
CLASS_ABILITIES = {
    "Warrior": ["Shout"], "Knight": ["Strong_Attack"], "Paladin": ["Protect", "Holy_Strength"],
    "Barbarian": ["PowerScream"], "Berserker": ["Berserk"], "WarLord": ["Taunt"],
    "Mage": ["RechargeMana", "MagicMissile"], "Wizard": ["Refresh"], "BloodMage": ["BloodPrice"],
    "Shaman": ["Totem", "MagicMissile"], "Warlock": ["DemonForm"], "Priest": ["DevineProtection"], "Summmoner": [],
    "Rogue": ["SmokeBomb"], "Assassin": ["Rogue"], "Ninja": ["Illusion"], "Hunter": ["Arrow"],
    "BeastMaster": ["Beast_Call"], "Ranger": ["Multi_Shot"],
}
# Small class bonuses; the growth table and allocated points do the rest.
CLASS_STATS = {
    "Warrior": {"HP_Max": 20, "Armor": 2}, "Knight": {"Armor": 4, "HP_Max": 30}, "Paladin": {"HP_Max": 25, "MP_Max": 15},
    "Barbarian": {"HP_Max": 25, "Damage": 2}, "Berserker": {"Damage": 4, "Critical_Chance": 3},
    "WarLord": {"HP_Max": 35, "Armor": 2},
    "Mage": {"MP_Max": 25, "Magic_Damage": 2}, "Wizard": {"MP_Max": 40, "MP_Regen": 1},
    "BloodMage": {"HP_Max": 30, "Magic_Damage": 4},
    "Shaman": {"MP_Max": 20, "Magic_Armor": 2}, "Warlock": {"Magic_Damage": 4, "MP_Max": 20},
    "Priest": {"MP_Max": 30, "Magic_Armor": 3}, "Summmoner": {"MP_Max": 25},
    "Rogue": {"Evasion_Chance": 3, "Critical_Chance": 2}, "Assassin": {"Critical_Chance": 4, "Damage": 3},
    "Ninja": {"Evasion_Chance": 5, "SP_Max": 10},
    "Hunter": {"Critical_Chance": 3, "SP_Max": 10}, "BeastMaster": {"HP_Max": 20, "SP_Max": 10},
    "Ranger": {"Critical_Chance": 4, "Damage": 2},
}


def add_classes():
    for name, number in CLS.items():
        if name in ("Unassigned", "EnumLength"):
            continue
        names, descs = CLASS_TEXT[name]
        custom = {"version": 1, "class_name": number, "Stats": stats(CLASS_STATS[name]),
                  "Spells": [ACT[a] for a in CLASS_ABILITIES[name]]}
        add_entry(3000 + number, "Character", names, descs, custom, {}, "class_%s" % name.lower())


# ---------------------------------------------------------------- effects

EFFECT_TEXT = {
    "Defend": ("Defending", "Defendendo", "Защита", "Defendiendo", "Buff", 1, {"Dmg_Reduction": 30, "Magic_Dmg_Reduction": 20}),
    "Regain": ("Regaining", "Regenerando", "Восстановление", "Regenerando", "Heal_PerTurn", 3, {}),
    "Swiftness": ("Swiftness", "Agilidade", "Стремительность", "Presteza", "Buff", 3, {"Evasion_Chance": 10}),
    "SpiritualLink": ("Spirit Link", "Elo Espiritual", "Духовная связь", "Vínculo Espiritual", "Buff", 3, {}),
    "Protect": ("Protected", "Protegido", "Под защитой", "Protegido", "Buff", 2, {}),
    "MindControl": ("Mind Controlled", "Controlado", "Под контролем", "Controlado", "Buff_Negative", 2, {}),
    "MagicShield": ("Magic Shield", "Escudo Mágico", "Магический щит", "Escudo Mágico", "Buff", 3, {}),
    "BattleRoar": ("Battle Roar", "Rugido de Batalha", "Боевой рёв", "Rugido de Batalla", "Buff", 3, {"Damage": (0, 15)}),
    "Cure": ("Cured", "Purificado", "Очищен", "Purificado", "Buff", 1, {}),
    "Resurrection": ("Divine Protection", "Proteção Divina", "Божественная защита", "Protección Divina", "Buff", 99, {}),
    "Haste": ("Haste", "Pressa", "Ускорение", "Prisa", "Buff", 3, {}),
    "BullsEye": ("Bullseye", "Na Mosca", "В яблочко", "En el Blanco", "Buff", 3, {"Critical_Chance": 15}),
    "Taunt": ("Taunted", "Provocado", "Спровоцирован", "Provocado", "Buff_Negative", 2, {}),
    "AggressiveStance": ("Anticipation", "Antecipação", "Предвидение", "Anticipación", "Buff", 2, {"Evasion_Chance": 15}),
    "BounceShield": ("Bounce Shield", "Escudo Refletor", "Отражающий щит", "Escudo Rebote", "Buff", 3, {"Bounce_Missile_Chance": 50}),
    "Broken": ("Broken Armour", "Armadura Rompida", "Сломанная броня", "Armadura Rota", "Buff_Negative", 3, {"Armor": (0, -30)}),
    "Confusion": ("Confused", "Confuso", "Смятение", "Confundido", "Buff_Negative", 2, {}),
    "Ensnare": ("Ensnared", "Enlaçado", "Опутан", "Atrapado", "Buff_Negative", 2, {"Evasion_Chance": -20}),
    "Freeze": ("Frozen", "Congelado", "Заморожен", "Congelado", "Buff_Negative", 1, {}),
    "Sleep": ("Asleep", "Dormindo", "Спит", "Dormido", "Buff_Negative", 2, {}),
    "Slowed": ("Slowed", "Lento", "Замедлен", "Ralentizado", "Buff_Negative", 3, {}),
    "Stun": ("Stunned", "Atordoado", "Оглушён", "Aturdido", "Buff_Negative", 1, {}),
    "Weaken": ("Weakened", "Enfraquecido", "Ослаблен", "Debilitado", "Buff_Negative", 3, {"Damage": (0, -25)}),
    "Destabilize": ("Off Balance", "Desequilibrado", "Потерял равновесие", "Desequilibrado", "Buff_Negative", 1, {"Evasion_Chance": -30}),
    "BrokenShield": ("Broken Shield", "Escudo Quebrado", "Разбитый щит", "Escudo Roto", "Buff_Negative", 3, {"Block_Attack_Chance": -50}),
    "Blindness": ("Blinded", "Cego", "Ослеплён", "Cegado", "Buff_Negative", 2, {"Miss_Chance": 40}),
    "Silence": ("Silenced", "Silenciado", "Безмолвие", "Silenciado", "Buff_Negative", 2, {}),
    "ManaBurn": ("Mana Burn", "Queima de Mana", "Выжигание маны", "Quema de Maná", "Enchantment_Weapon", 0, {"Mana_Burn": 5}),
    "NatureProtection": ("Nature's Guard", "Guarda da Natureza", "Защита природы", "Guardia Natural", "Buff", 3, {"Magic_Dmg_Reduction": 20}),
    "LifeSteal": ("Life Steal", "Roubo de Vida", "Похищение жизни", "Robo de Vida", "Enchantment_Weapon", 0, {"Life_Steal": 5}),
    "Bleed": ("Bleeding", "Sangrando", "Кровотечение", "Sangrando", "Damage_PerTurn", 3, {}),
    "Burn": ("Burning", "Queimando", "Горение", "Ardiendo", "Damage_PerTurn", 3, {}),
    "Darkburn": ("Dark Flames", "Chamas Sombrias", "Тёмное пламя", "Llamas Oscuras", "Damage_PerTurn", 3, {}),
    "Poison": ("Poisoned", "Envenenado", "Отравлен", "Envenenado", "Damage_PerTurn", 4, {}),
    "Wildburn": ("Wildfire", "Fogo Selvagem", "Дикий огонь", "Fuego Salvaje", "Damage_PerTurn", 3, {}),
    "Berserk": ("Berserk", "Fúria", "Берсерк", "Furia", "Buff", 3, {"Damage": (0, 40), "Armor": (0, -20)}),
    "Power": ("Power", "Poder", "Мощь", "Poder", "Buff", 3, {"Damage": (0, 25)}),
    "Grow": ("Grown", "Crescido", "Вырос", "Crecido", "Transformation", 99, {"HP_Max": (0, 50), "Damage": (0, 20)}),
    "Etheral": ("Ethereal", "Etéreo", "Эфирность", "Etéreo", "Buff", 1, {}),
    "Rogue": ("Shadow Step", "Passo Sombrio", "Шаг в тень", "Paso Sombrío", "Buff", 2, {"Critical_Chance": 30}),
    "Summon": ("Summoning", "Invocação", "Призыв", "Invocación", "Buff", 4, {}),
    "Illusion": ("Illusion", "Ilusão", "Иллюзия", "Ilusión", "Buff", 3, {}),
    "Beast_Call": ("Beast Call", "Chamado da Fera", "Зов зверя", "Llamada de la Bestia", "Buff", 1, {}),
    "Spectral": ("Spectral", "Espectral", "Призрачность", "Espectral", "Buff", 2, {}),
    "DemonForm": ("Demon Form", "Forma Demoníaca", "Облик демона", "Forma Demoníaca", "Transformation", 4, {"Damage": (0, 30), "Magic_Damage": (0, 30)}),
    "Aura_Power": ("Aura of Power", "Aura do Poder", "Аура мощи", "Aura de Poder", "Positive_Aura", 0, {"Damage": (0, 10)}),
    "Aura_Armor": ("Aura of Defence", "Aura da Defesa", "Аура защиты", "Aura de Defensa", "Positive_Aura", 0, {"Armor": (0, 15)}),
    "Aura_Reg": ("Aura of Healing", "Aura da Cura", "Аура исцеления", "Aura de Curación", "Positive_Aura", 0, {"HP_Regen": 3}),
    "Aura_Bullseye": ("Aura of Precision", "Aura da Precisão", "Аура точности", "Aura de Precisión", "Positive_Aura", 0, {"Critical_Chance": 8}),
    "Totem": ("Totem", "Totem", "Тотем", "Tótem", "Positive_Aura", 4, {"HP_Regen": 2, "MP_Regen": 2}),
    "Totem_Fire": ("Fire Totem", "Totem de Fogo", "Тотем огня", "Tótem de Fuego", "Positive_Aura", 4, {"Damage": (0, 10)}),
    "Totem_Water": ("Water Totem", "Totem da Água", "Тотем воды", "Tótem de Agua", "Positive_Aura", 4, {"MP_Regen": 3}),
    "Totem_Earth": ("Earth Totem", "Totem da Terra", "Тотем земли", "Tótem de Tierra", "Positive_Aura", 4, {"Armor": (0, 10)}),
    "Totem_Air": ("Air Totem", "Totem do Ar", "Тотем воздуха", "Tótem de Aire", "Positive_Aura", 4, {"Evasion_Chance": 5}),
    "N_Aura_Weaken": ("Aura of Decay", "Aura da Decadência", "Аура тлена", "Aura de Decadencia", "Negative_Aura", 0, {"Damage": (0, -10)}),
    "N_Aura_Loose_Hp": ("Withering", "Definhamento", "Увядание", "Marchitamiento", "Negative_Aura", 0, {"HP_Regen": -3}),
    "Injury_Weakened": ("Injury: Weakened", "Lesão: Fraqueza", "Травма: слабость", "Lesión: Debilidad", "Buff_Negative", 0, {"Damage": (0, -10)}),
    "Injury_Broken": ("Injury: Broken Bones", "Lesão: Ossos Quebrados", "Травма: переломы", "Lesión: Huesos Rotos", "Buff_Negative", 0, {"Armor": (0, -15), "HP_Max": (0, -10)}),
    "Injury_Bleeding": ("Injury: Open Wound", "Lesão: Ferida Aberta", "Травма: открытая рана", "Lesión: Herida Abierta", "Buff_Negative", 0, {"HP_Regen": -2}),
    "WE_Red": ("Fire Enchantment", "Encanto de Fogo", "Чары огня", "Encanto de Fuego", "Enchantment_Weapon", 0, {"Damage": 5}),
    "WE_Blue": ("Storm Enchantment", "Encanto da Tempestade", "Чары бури", "Encanto de Tormenta", "Enchantment_Weapon", 0, {"Magic_Damage": 5}),
    "WE_Dark": ("Dark Enchantment", "Encanto Sombrio", "Чары тьмы", "Encanto Oscuro", "Enchantment_Weapon", 0, {"Life_Steal": 2}),
    "WE_Green": ("Venom Enchantment", "Encanto Venenoso", "Чары яда", "Encanto Venenoso", "Enchantment_Weapon", 0, {"Bleed_Chance": 5}),
    "AE_Red": ("Fire Ward", "Proteção contra Fogo", "Оберег от огня", "Guarda Ígnea", "Enchantment_Armor", 0, {"Armor": 5}),
    "AE_Blue": ("Storm Ward", "Proteção contra Tempestade", "Оберег от бури", "Guarda de Tormenta", "Enchantment_Armor", 0, {"Magic_Armor": 5}),
    "AE_Dark": ("Dark Ward", "Proteção Sombria", "Оберег тьмы", "Guarda Oscura", "Enchantment_Armor", 0, {"Damage_Return": 3}),
    "AE_Green": ("Venom Ward", "Proteção contra Veneno", "Оберег от яда", "Guarda Venenosa", "Enchantment_Armor", 0, {"Resist_Effect_Chance": 5}),
}
# Damage over time and heal over time: (damage kind, scaling attribute, value per point, flat value).
EFFECT_SCALING = {
    "Regain": ("HP", "Intellect", 0.5, 6), "Bleed": ("Normal", "Strength", 0.3, 4),
    "Burn": ("Fire", "Intellect", 0.4, 5), "Darkburn": ("Dark", "Intellect", 0.5, 6),
    "Poison": ("Poison", "Intellect", 0.3, 4), "Wildburn": ("Fire", "Intellect", 0.6, 8),
    "Aura_Reg": ("HP", "Intellect", 0.2, 3), "N_Aura_Loose_Hp": ("Normal", "Intellect", 0.2, 3),
    # A magic shield's amount is the damage it can absorb.
    "MagicShield": ("Normal", "Intellect", 1.0, 40),
}
EFFECT_DESC = T("A status effect of the arena.", "Um efeito de estado da arena.", "Эффект состояния арены.",
                "Un efecto de estado de la arena.")


def effect_catalog():
    out = {}
    for name, number in EFF.items():
        if name in ("Null", "Size"):
            continue
        eng, por, rus, spa, etype, length, st = EFFECT_TEXT[name]
        dtype, attr, per, flat = EFFECT_SCALING.get(name, ("Normal", "Strength", 0, 0))
        out[str(number)] = {
            "version": 1, "effectName": number, "sprite_id": "effect_%s" % name.lower(), "effectType": EFT[etype],
            "effectLength": length, "damageType": DMG[dtype], "effectAttribute": STAT[attr],
            "effectAttributeValue": num(per), "effectValue": flat, "Stats": stats(st),
            "DisplayNames": T(eng, por, rus, spa), "Descriptions": EFFECT_DESC,
        }
    return {"Effects": out}


# ---------------------------------------------------------------- units

def creature_base(st, land):
    """A creature's table holds what it adds to the battle's growth by level. The battle adds 5 damage
    and magic damage, 10 hit points and 1 armour per level, and spreads 3 attribute points per level
    over strength, agility and intellect (7 hit points per strength, 1 armour per agility, 1 damage
    per strength for a creature); the numbers written in the table are meant at the level the
    creature meets in its land, so that growth is taken off here."""
    per = land / 1.0
    out = dict(st)
    out["HP_Max"] = st["HP_Max"] - 10 * land - 7 * per
    out["Damage"] = st["Damage"] - 5 * land - per
    out["Magic_Damage"] = st["Magic_Damage"] - 5 * land
    out["Armor"] = st["Armor"] - land - per
    out["Magic_Armor"] = st["Magic_Armor"] - 0.4 * per
    return out


# kind: (names, level, hp, damage, armour, magic damage, spells, loot, gold, experience)
def unit_table():
    U = {}

    def unit(kind, names, level, hp, dmg, armour, spells_, loot=(), mdmg=0, mp=30, sp=40, extra=None):
        st = {"Level": level, "HP_Max": hp, "MP_Max": mp, "SP_Max": sp, "Damage": dmg, "Armor": armour,
              "Magic_Damage": mdmg, "Magic_Armor": armour * 0.6, "HP_Regen": 1 + level * 0.1, "SP_Regen": 4,
              "MP_Regen": 2, "Critical_Chance": 5, "Evasion_Chance": 3}
        st.update(extra or {})
        if kind in CREATURE_LAND_LEVEL:
            st = creature_base(st, CREATURE_LAND_LEVEL[kind])
        elif kind.startswith("Boss_"):
            # A boss always fights at its own level, so its table is written at that level too.
            st = creature_base(st, level)
        U[kind] = {
            "UnitName": UNIT[kind], "Name": kind, "SpriteID": "unit_%s" % kind.lower(), "Stats": stats(st),
            "GoldMin": 5 + level * 3, "GoldMax": 10 + level * 6, "Exp": 10 + level * 8,
            "Spells": [ACT[a] for a in ["Attack", "Defend", "Recover"] + list(spells_)],
            "LootDrop": [{"ItemID": str(i), "Percent": p} for i, p in loot],
            "DisplayNames": names,
            "Descriptions": T("A foe of the arena.", "Um adversário da arena.", "Противник арены.",
                              "Un adversario de la arena."),
        }

    # Every fighter's base: no level, the growth table and the points do the rest.
    U["Player"] = {
        "UnitName": 0, "Name": "Player", "SpriteID": "unit_player",
        # Ten in each attribute: with the first three points a new fighter holds its starting weapon (up to
        # level 6, the most a new item is raised) and wears its vest.
        "Stats": stats({"HP_Max": 60, "MP_Max": 20, "SP_Max": 40, "HP_Regen": 1, "MP_Regen": 1, "SP_Regen": 4,
                        "Damage": 3, "Magic_Damage": 2, "Armor": 1, "Magic_Armor": 1, "Critical_Chance": 5,
                        "Evasion_Chance": 2, "Strength": 10, "Agility": 10, "Intellect": 10}),
        "GoldMin": 0, "GoldMax": 0, "Exp": 0, "Spells": [ACT["Attack"], ACT["Defend"], ACT["Recover"]],
        "LootDrop": [], "DisplayNames": T("Fighter", "Lutador", "Боец", "Luchador"),
        "Descriptions": T("A fighter of the arena.", "Um lutador da arena.", "Боец арены.", "Un luchador de la arena."),
    }
    unit("Dummy", T("Training Dummy", "Boneco de Treino", "Манекен", "Muñeco de Entrenamiento"), 1, 80, 0, 0, [], sp=0)
    unit("VarrinAI", T("Gladiator", "Gladiador", "Гладиатор", "Gladiador"), 1, 60, 3, 1, [])
    unit("PlayerAI", T("Rival", "Rival", "Соперник", "Rival"), 1, 60, 3, 1, [])
    unit("Rat", T("Rat", "Rato", "Крыса", "Rata"), 2, 40, 4, 0, ["Scratch"], [(6, 40), (344, 15)])
    unit("Bat", T("Bat", "Morcego", "Летучая мышь", "Murciélago"), 3, 35, 5, 0, ["Scratch"], [(7, 40)],
         extra={"Evasion_Chance": 12})
    unit("Demonling", T("Demonling", "Demoninho", "Бесёнок", "Diablillo"), 14, 180, 16, 6, ["Fireball"],
         [(16, 25), (14, 15)], mdmg=14)
    unit("DemonBird", T("Demon Bird", "Ave Demoníaca", "Демоническая птица", "Ave Demoníaca"), 18, 220, 20, 6,
         ["Scratch", "BreathOfFire"], [(16, 30), (7, 30)], mdmg=16, extra={"Evasion_Chance": 10})
    unit("Thing", T("Thing", "Coisa", "Нечто", "Cosa"), 8, 120, 10, 4, ["BodySlam"], [(9, 30), (10, 20)])
    unit("Thing_Stronger", T("Greater Thing", "Coisa Maior", "Большое нечто", "Cosa Mayor"), 20, 300, 22, 10,
         ["BodySlam", "Poison"], [(9, 30), (18, 15)], mdmg=12)
    unit("Thing_3", T("Elder Thing", "Coisa Anciã", "Древнее нечто", "Cosa Anciana"), 34, 520, 34, 16,
         ["BodySlam", "Poison", "Grow"], [(18, 30), (17, 15)], mdmg=20)
    unit("FireEli", T("Fire Elemental", "Elemental de Fogo", "Огненный элементаль", "Elemental de Fuego"), 12, 160,
         8, 4, ["Fireball"], [(14, 35)], mdmg=16)
    unit("WaterEli", T("Water Elemental", "Elemental da Água", "Водный элементаль", "Elemental de Agua"), 12, 170, 8,
         4, ["IceMissile", "Heal"], [(15, 35)], mdmg=14)
    unit("Blob", T("Blob", "Gosma", "Слизень", "Babosa"), 4, 70, 5, 2, ["BodySlam"], [(9, 50)])
    unit("Alien_Blob", T("Alien Blob", "Gosma Alienígena", "Инопланетный слизень", "Babosa Alienígena"), 22, 320, 20,
         8, ["BodySlam", "ManaSteal"], [(9, 40), (18, 15)], mdmg=14)
    unit("Rock_Blob", T("Rock Blob", "Gosma de Pedra", "Каменный слизень", "Babosa de Roca"), 16, 260, 16, 14,
         ["BodySlam"], [(2, 40), (13, 20)])
    unit("Rock_Blob_Small", T("Pebble Blob", "Gosminha de Pedra", "Каменный слизнёнок", "Babosita de Roca"), 9, 130,
         10, 8, ["BodySlam"], [(2, 40)])
    unit("Blob_Medium", T("Big Blob", "Gosma Grande", "Большой слизень", "Babosa Grande"), 10, 150, 11, 4,
         ["BodySlam", "Unit_Specific_Summon"], [(9, 50)])
    unit("Blob_Green", T("Green Blob", "Gosma Verde", "Зелёный слизень", "Babosa Verde"), 7, 100, 8, 2,
         ["BodySlam", "Poison"], [(9, 50), (4, 25)], mdmg=6)
    unit("Blob_Green_Giant", T("Giant Green Blob", "Gosma Verde Gigante", "Гигантский зелёный слизень",
                               "Babosa Verde Gigante"), 26, 420, 26, 10, ["BodySlam", "Poison", "Unit_Specific_Summon"],
         [(9, 50), (18, 20)], mdmg=16)
    unit("Rock_Blob_Golden", T("Golden Rock Blob", "Gosma de Pedra Dourada", "Золотой каменный слизень",
                               "Babosa de Roca Dorada"), 40, 700, 40, 26, ["BodySlam", "GoldenWarrior"],
         [(17, 30), (438, 10)])
    unit("Alien_Blob_Golden", T("Golden Alien Blob", "Gosma Alienígena Dourada", "Золотой инопланетный слизень",
                                "Babosa Alienígena Dorada"), 46, 820, 44, 24, ["BodySlam", "ManaSteal", "GoldenWarrior"],
         [(19, 20), (439, 8)], mdmg=30)
    unit("FireEli_Green", T("Wildfire Elemental", "Elemental de Fogo Selvagem", "Элементаль дикого огня",
                            "Elemental de Fuego Salvaje"), 30, 440, 16, 10, ["GreenFireball", "BreathOfWildfire"],
         [(14, 40), (20, 10)], mdmg=32)
    unit("Skeleton_Knight", T("Skeleton Knight", "Cavaleiro Esqueleto", "Скелет-рыцарь", "Caballero Esqueleto"), 24,
         380, 26, 18, ["Strong_Attack"], [(10, 50), (13, 20)])
    unit("Skeleton_Mage", T("Skeleton Mage", "Mago Esqueleto", "Скелет-маг", "Mago Esqueleto"), 24, 300, 10, 8,
         ["MagicMissile", "IceMissile", "Weaken"], [(10, 50), (18, 20)], mdmg=28, mp=120)
    unit("Skeleton_Knight_Golden", T("Golden Skeleton Knight", "Cavaleiro Esqueleto Dourado", "Золотой скелет-рыцарь",
                                     "Caballero Esqueleto Dorado"), 44, 780, 46, 30, ["Strong_Attack", "GoldenWarrior"],
         [(19, 25), (17, 25)])
    unit("Skeleton_Mage_Golden", T("Golden Skeleton Mage", "Mago Esqueleto Dourado", "Золотой скелет-маг",
                                   "Mago Esqueleto Dorado"), 44, 620, 18, 16,
         ["MagicMissile", "Thunderbolt", "Silence", "GoldenWarrior"], [(20, 25), (18, 25)], mdmg=48, mp=200)
    unit("Goblin_Fighter", T("Goblin Fighter", "Goblin Lutador", "Гоблин-боец", "Goblin Luchador"), 6, 90, 8, 3,
         ["Jump_Attack"], [(12, 40), (3, 20)])
    unit("Goblin_Mage", T("Goblin Mage", "Goblin Mago", "Гоблин-маг", "Goblin Mago"), 7, 75, 4, 2,
         ["Fireball", "Heal"], [(12, 40), (4, 20)], mdmg=10, mp=80)
    unit("Goblin_Mage_Dark", T("Dark Goblin Mage", "Goblin Mago Sombrio", "Тёмный гоблин-маг", "Goblin Mago Oscuro"),
         16, 180, 6, 4, ["GreenFireball", "Weaken"], [(12, 40), (16, 20)], mdmg=20, mp=120)
    unit("Goblin_Bomber", T("Goblin Bomber", "Goblin Bombardeiro", "Гоблин-подрывник", "Goblin Bombardero"), 9, 80,
         6, 2, ["SelfDestructAtTarget"], [(98, 30), (14, 20)])
    unit("Goblin_Archer", T("Goblin Archer", "Goblin Arqueiro", "Гоблин-лучник", "Goblin Arquero"), 8, 85, 9, 2,
         ["Arrow2", "Arrow3"], [(12, 40), (366, 20)], extra={"Critical_Chance": 10})
    unit("Goblin_Berserker", T("Goblin Berserker", "Goblin Berserker", "Гоблин-берсерк", "Goblin Berserker"), 12,
         160, 15, 4, ["Rage", "Jump_Attack"], [(12, 40), (3, 20)])
    unit("Goblin_Figher_Golden", T("Golden Goblin Fighter", "Goblin Lutador Dourado", "Золотой гоблин-боец",
                                   "Goblin Luchador Dorado"), 36, 560, 36, 20, ["Jump_Attack", "GoldenWarrior"],
         [(12, 40), (438, 10)])
    unit("Goblin_Mage_Golden", T("Golden Goblin Mage", "Goblin Mago Dourado", "Золотой гоблин-маг",
                                 "Goblin Mago Dorado"), 36, 440, 14, 14, ["Fireball", "MegaHeal", "GoldenWarrior"],
         [(12, 40), (438, 10)], mdmg=36, mp=200)
    unit("Goblin_Archer_Golden", T("Golden Goblin Archer", "Goblin Arqueiro Dourado", "Золотой гоблин-лучник",
                                   "Goblin Arquero Dorado"), 36, 460, 32, 14, ["Arrow3", "Arrow4", "GoldenWarrior"],
         [(12, 40), (438, 10)], extra={"Critical_Chance": 15})
    unit("Goblin_Berserker_Golden", T("Golden Goblin Berserker", "Goblin Berserker Dourado", "Золотой гоблин-берсерк",
                                      "Goblin Berserker Dorado"), 40, 640, 42, 18, ["Rage", "Jump_Attack", "GoldenWarrior"],
         [(12, 40), (439, 8)])
    # Champions and fusions (kinds 475 to 478): they transform.
    for kind, names, level in (
            ("Dark_Champion", T("Dark Champion", "Campeão Sombrio", "Тёмный чемпион", "Campeón Oscuro"), 30),
            ("Amadeus_Normal", T("Amadeus", "Amadeus", "Амадей", "Amadeus"), 51),
            ("Saturnus_Fusion", T("Saturnus Fused", "Saturnus Fundido", "Слитый Сатурн", "Saturnus Fusionado"), 50),
            ("Demonus_Fusion", T("Demonus Fused", "Demonus Fundido", "Слитый Демонус", "Demonus Fusionado"), 55)):
        unit(kind, names, level, 400 + level * 16, 10 + level, 6 + level // 2, ["Dark_Champion_Transform"],
             [(21, 30), (441, 10)], mdmg=10 + level)
    # Bosses (500 and above): their signature moves.
    bosses = [
        ("Boss_Lost_Knight", T("The Lost Knight", "O Cavaleiro Perdido", "Потерянный рыцарь", "El Caballero Perdido"), 6, ["LostKnight_Strike"]),
        ("Boss_Dark_Angel", T("The Dark Angel", "O Anjo Sombrio", "Тёмный ангел", "El Ángel Oscuro"), 36, ["DrkAng_Drop", "BreathOfFire", "Berserk"]),
        ("Boss_Criximus", T("Criximus", "Criximus", "Криксим", "Criximus"), 12, ["Criximus_PowerAttack"]),
        ("Boss_Saturnus", T("Saturnus", "Saturnus", "Сатурн", "Saturnus"), 41, ["BreathOfWildfire", "Saturnus_Pummel"]),
        ("Boss_Lich", T("The Lich", "O Lich", "Лич", "El Liche"), 30, ["Oracus_PowerAttack", "Etheral", "Thunderbolt", "IceMissile", "GreenFireball", "MagicMissile", "Heal"]),
        ("Boss_Stonues", T("Stonues", "Stonues", "Стонуэс", "Stonues"), 24, ["Stoneus_PowerSlam"]),
        ("Boss_Kacacus", T("Kacacus", "Kacacus", "Какакус", "Kacacus"), 18, ["Krustna_Anticipate", "Krustna_Smack", "Blink_Attack"]),
        ("Boss_Rat_Giant", T("Giant Rat", "Rato Gigante", "Гигантская крыса", "Rata Gigante"), 10, ["Scratch", "Unit_Specific_Summon"]),
        ("Boss_Blob_Giant", T("Giant Blob", "Gosma Gigante", "Гигантский слизень", "Babosa Gigante"), 15, ["BodySlam", "Unit_Specific_Summon"]),
        ("Boss_Skeleton_King", T("Skeleton King", "Rei Esqueleto", "Король скелетов", "Rey Esqueleto"), 32, ["Strong_Attack", "Summon", "Neg_Aura_Dmg"]),
        ("Boss_Ricus", T("Ricus", "Ricus", "Рикус", "Ricus"), 46, ["Strong_Attack", "BattleRoar"]),
        ("Boss_Orcus", T("Orcus", "Orcus", "Оркус", "Orcus"), 46, ["Smash", "Rage"]),
        ("Boss_Crixus", T("Crixus", "Crixus", "Крикс", "Crixus"), 46, ["Backstab", "Blink_Attack"]),
        ("Boss_Amadeus", T("Amadeus the Great", "Amadeus, o Grande", "Амадей Великий", "Amadeus el Grande"), 51, ["Krustna_Anticipate", "Krustna_Smack", "Shout"]),
        ("Boss_Ultimate_Saturnus", T("Saturnus Unbound", "Saturnus Liberto", "Освобождённый Сатурн", "Saturnus Desatado"), 56, ["BreathOfFire", "Saturnus_Pummel", "Krustna_Anticipate"]),
        ("Boss_Collector_0", T("The Collector", "O Colecionador", "Коллекционер", "El Coleccionista"), 60, ["LifeSteal", "BreathOfIce", "Blink_Attack"]),
        ("Boss_Collector_1", T("The Collector Reborn", "O Colecionador Renascido", "Возрождённый коллекционер", "El Coleccionista Renacido"), 60, ["Neg_Aura_Dmg"]),
        ("Boss_Blob_King", T("Blob King", "Rei Gosma", "Король слизней", "Rey Babosa"), 28, ["BodySlam", "Unit_Specific_Summon", "Poison"]),
        ("Boss_Golden_Skeleton", T("Golden Skeleton", "Esqueleto Dourado", "Золотой скелет", "Esqueleto Dorado"), 48, ["Strong_Attack", "GoldenWarrior", "Summon"]),
        ("Boss_Rat_Giant_2", T("Rat Queen", "Rainha dos Ratos", "Крысиная королева", "Reina de las Ratas"), 38, ["Scratch", "Unit_Specific_Summon", "Poison"]),
    ]
    for kind, names, level, moves in bosses:
        unit(kind, names, level, 300 + level * 30, 8 + int(level * 1.4), 4 + level // 2, moves,
             [(101 if level < 30 else 102, 100), (21 if level >= 40 else 17, 40)], mdmg=8 + int(level * 1.2),
             mp=100 + level * 4, sp=100 + level * 2)
    return {"Data": {str(v["UnitName"]): v for _, v in sorted(U.items(), key=lambda kv: kv[1]["UnitName"])}}


# ---------------------------------------------------------------- growth table, names, trophies

def growth_table():
    rows = [("HP_Max", "Strength", 7), ("MP_Max", "Intellect", 1.5), ("SP_Max", "Strength", 1.8),
            ("HP_Regen", "Strength", 0.15), ("MP_Regen", "Intellect", 0.15), ("SP_Regen", "Agility", 0.85),
            ("Damage", "ClassSpecificAttribute", 1), ("Magic_Damage", "Intellect", 1), ("Armor", "Agility", 1),
            ("Magic_Armor", "Intellect", 0.4), ("Stun_Chance", "Strength", 0.05), ("Evasion_Chance", "Agility", 0.1),
            ("Critical_Chance", "Agility", 0.1)]
    return {"StatData": {str(STAT[s]): {"StatName": g, "GoverningStat": STAT[g], "PerAttribute": num(p)}
                         for s, g, p in rows}}


def varrin_names():
    male = {
        "ENG": ["Aldric", "Bram", "Cedric", "Dorian", "Edgar", "Finn", "Garrick", "Hugo", "Ivor", "Jasper", "Kael",
                "Leif", "Magnus", "Nolan", "Osric", "Percy", "Quinn", "Roland", "Silas", "Tobin"],
        "POR": ["Afonso", "Bento", "Caio", "Duarte", "Elias", "Fábio", "Gaspar", "Heitor", "Igor", "João", "Lauro",
                "Mateus", "Nuno", "Otávio", "Paulo", "Rui", "Sérgio", "Tiago", "Vasco", "Xavier"],
        "RUS": ["Алексей", "Борис", "Вадим", "Глеб", "Данила", "Егор", "Захар", "Игорь", "Кирилл", "Лев", "Максим",
                "Никита", "Олег", "Пётр", "Роман", "Святослав", "Тимур", "Фёдор", "Ярослав", "Мирон"],
        "SPA": ["Alonso", "Bruno", "César", "Diego", "Esteban", "Felipe", "Gonzalo", "Hernán", "Íñigo", "Jaime",
                "Lucas", "Martín", "Nicolás", "Óscar", "Pablo", "Rodrigo", "Santiago", "Tomás", "Víctor", "Rafael"],
    }
    female = {
        "ENG": ["Ada", "Brenna", "Cora", "Dalia", "Elin", "Freya", "Greta", "Helena", "Isla", "Juna", "Kira", "Lena",
                "Mira", "Nora", "Orla", "Piper", "Rhea", "Sable", "Tessa", "Vera"],
        "POR": ["Alice", "Beatriz", "Clara", "Diana", "Eva", "Flávia", "Gabriela", "Helena", "Inês", "Joana", "Lara",
                "Marta", "Nádia", "Olívia", "Paula", "Rita", "Sofia", "Teresa", "Vitória", "Yara"],
        "RUS": ["Алина", "Вера", "Галина", "Дарья", "Ева", "Жанна", "Зоя", "Ирина", "Ксения", "Лада", "Мария",
                "Надежда", "Ольга", "Полина", "Раиса", "Светлана", "Таисия", "Ульяна", "Юлия", "Яна"],
        "SPA": ["Alba", "Blanca", "Carmen", "Dolores", "Elena", "Fátima", "Gloria", "Inés", "Julia", "Lucía", "Marta",
                "Nerea", "Olga", "Paula", "Rocío", "Sara", "Teresa", "Valeria", "Ximena", "Zoe"],
    }
    title = {
        "ENG": ["the Bold", "the Swift", "the Grim", "the Wise", "Ironhand", "the Red", "Stormborn", "the Quiet",
                "Shieldbreaker", "the Lucky"],
        "POR": ["o Ousado", "o Veloz", "o Sombrio", "o Sábio", "Mão de Ferro", "o Ruivo", "Filho da Tempestade",
                "o Silencioso", "Quebra-Escudos", "o Sortudo"],
        "RUS": ["Смелый", "Быстрый", "Суровый", "Мудрый", "Железная Рука", "Рыжий", "Рождённый Бурей", "Тихий",
                "Щитолом", "Везучий"],
        "SPA": ["el Audaz", "el Veloz", "el Sombrío", "el Sabio", "Mano de Hierro", "el Rojo", "Hijo de la Tormenta",
                "el Callado", "Rompeescudos", "el Afortunado"],
    }
    wrap = lambda m: {k: {"Values": v} for k, v in m.items()}
    return {"Male": wrap(male), "Female": wrap(female), "Title": wrap(title)}


TROPHY_GROUPS = [
    # prefix, name pattern, description pattern ({n} the trophy's number within its group)
    ("First_", T("Veteran {n}", "Veterano {n}", "Ветеран {n}", "Veterano {n}"),
     T("Fight {n} battles.", "Lute {n} batalhas.", "Проведите боёв: {n}.", "Combate en {n} batallas.")),
    ("Token_", T("Token: {n}", "Ficha: {n}", "Знак: {n}", "Ficha: {n}"),
     T("Own the matching token.", "Possua a ficha correspondente.", "Владейте соответствующим знаком.",
       "Posee la ficha correspondiente.")),
    ("World_", T("Explorer {n}", "Explorador {n}", "Исследователь {n}", "Explorador {n}"),
     T("Reach world rank {n}.", "Alcance o nível mundial {n}.", "Достигните мирового ранга {n}.",
       "Alcanza el rango mundial {n}.")),
    ("Varrins_", T("Gladiator Slayer {n}", "Matador de Gladiadores {n}", "Истребитель гладиаторов {n}",
                   "Cazagladiadores {n}"),
     T("Defeat {n} gladiators.", "Derrote {n} gladiadores.", "Победите гладиаторов: {n}.", "Derrota a {n} gladiadores.")),
    ("Online_", T("Contender {n}", "Competidor {n}", "Претендент {n}", "Contendiente {n}"),
     T("Win online battles: {n}.", "Vença batalhas online: {n}.", "Побед в сетевых боях: {n}.",
       "Gana batallas en línea: {n}.")),
    ("Boss_", T("Champion Slayer {n}", "Matador de Campeões {n}", "Сокрушитель чемпионов {n}", "Matacampeones {n}"),
     T("Defeat champion number {n}.", "Derrote o campeão número {n}.", "Победите чемпиона номер {n}.",
       "Derrota al campeón número {n}.")),
    ("Death_", T("Grim End {n}", "Fim Sombrio {n}", "Мрачный конец {n}", "Final Sombrío {n}"),
     T("Fall to a lingering effect.", "Caia por um efeito persistente.", "Падите от длящегося эффекта.",
       "Cae por un efecto persistente.")),
    ("Craft_", T("Artisan {n}", "Artesão {n}", "Мастер {n}", "Artesano {n}"),
     T("Craft items: {n}.", "Crie itens: {n}.", "Создайте предметов: {n}.", "Fabrica objetos: {n}.")),
    ("Ads_", T("Patron {n}", "Patrono {n}", "Покровитель {n}", "Mecenas {n}"),
     T("Watch adverts: {n}.", "Assista anúncios: {n}.", "Посмотрите рекламы: {n}.", "Mira anuncios: {n}.")),
    ("Survival_", T("Survivor {n}", "Sobrevivente {n}", "Выживший {n}", "Superviviente {n}"),
     T("Reach survival stage {n}.", "Alcance a fase de sobrevivência {n}.", "Достигните этапа выживания {n}.",
       "Alcanza la fase de supervivencia {n}.")),
    ("Endless_", T("Endless {n}", "Sem Fim {n}", "Бесконечность {n}", "Sin Fin {n}"),
     T("Reach endless wave tier {n}.", "Alcance a faixa de ondas sem fim {n}.", "Достигните уровня волн {n}.",
       "Alcanza el nivel de oleadas {n}.")),
    ("Medal_", T("Medal {n}", "Medalha {n}", "Медаль {n}", "Medalla {n}"),
     T("Earn medal tier {n}.", "Conquiste a medalha de nível {n}.", "Получите медаль уровня {n}.",
       "Consigue la medalla de nivel {n}.")),
]
TROPHY_SPECIAL = {
    "Insta_Kill": T("One Blow", "Um Golpe", "Один удар", "Un Golpe"),
    "Kill_by_Bounce": T("Ricochet", "Ricochete", "Рикошет", "Rebote"),
    "Friendly_Fire": T("Friendly Fire", "Fogo Amigo", "Огонь по своим", "Fuego Amigo"),
    "Protect_Ally": T("Guardian", "Guardião", "Страж", "Guardián"),
    "Resurrect_Ally": T("Second Chance", "Segunda Chance", "Второй шанс", "Segunda Oportunidad"),
    "Kill_Self": T("Oops", "Ops", "Упс", "Ups"),
    "Die_Bounce": T("Own Goal", "Gol Contra", "Автогол", "Gol en Propia"),
    "Sacrifice": T("Sacrifice", "Sacrifício", "Жертва", "Sacrificio"),
    "Kill_Counterstrike": T("Riposte", "Contra-ataque", "Ответный удар", "Contraataque"),
    "Block": T("Wall", "Muralha", "Стена", "Muralla"),
    "Enchant_First": T("Enchanter", "Encantador", "Чародей", "Encantador"),
}
SPECIAL_DESC = T("A feat of the arena.", "Um feito da arena.", "Подвиг арены.", "Una hazaña de la arena.")


def trophies():
    out = {}
    for name, number in TROPHY.items():
        if name in ("Null", "Size"):
            continue
        if name in TROPHY_SPECIAL:
            names, descs = TROPHY_SPECIAL[name], SPECIAL_DESC
        else:
            prefix, pattern, desc = next(g for g in TROPHY_GROUPS if name.startswith(g[0]))
            tail = name[len(prefix):]
            n = re.sub(r"\D+", " ", tail).strip().split(" ")[-1] if re.search(r"\d", tail) else tail
            if name == "First_Battle":
                n = "1"
            names = {k: v.format(n=n) for k, v in pattern.items()}
            descs = {k: v.format(n=n) for k, v in desc.items()}
        out[str(number)] = {"TrophyName": number, "SpriteId": "trophy_%s" % name.lower(),
                            "Hidden": name.startswith("Death_") or name in ("Kill_Self", "Die_Bounce"),
                            "DisplayNames": names, "Descriptions": descs}
    return {"Data": out}


# ---------------------------------------------------------------- story

ARENA_LEVELS = [6, 12, 18, 24, 30, 36, 41, 46, 51, 56, 60]
# Per chapter: creatures, gladiator class pool, boss.
CHAPTERS = [
    (["Rat", "Bat", "Blob"], "Boss_Lost_Knight"),
    (["Goblin_Fighter", "Goblin_Archer", "Blob_Green"], "Boss_Criximus"),
    (["Goblin_Mage", "Goblin_Bomber", "Rock_Blob_Small", "Blob_Medium"], "Boss_Kacacus"),
    (["FireEli", "WaterEli", "Demonling", "Rock_Blob"], "Boss_Stonues"),
    (["Skeleton_Knight", "Skeleton_Mage", "Thing_Stronger"], "Boss_Lich"),
    (["DemonBird", "Goblin_Mage_Dark", "Alien_Blob", "Blob_Green_Giant"], "Boss_Dark_Angel"),
    (["FireEli_Green", "Thing_3", "Goblin_Figher_Golden"], "Boss_Saturnus"),
    (["Goblin_Mage_Golden", "Goblin_Archer_Golden", "Rock_Blob_Golden"], "Boss_Ricus"),
    (["Skeleton_Knight_Golden", "Skeleton_Mage_Golden", "Goblin_Berserker_Golden"], "Boss_Amadeus"),
    (["Alien_Blob_Golden", "Skeleton_Mage_Golden", "Thing_3"], "Boss_Ultimate_Saturnus"),
    (["Alien_Blob_Golden", "Skeleton_Knight_Golden", "Goblin_Berserker_Golden"], "Boss_Collector_0"),
]
# The level a chapter's creatures meet there: the first two lands share the first level, later
# lands the level the previous chapter ends at (the battle's creature rule).
CREATURE_LAND_LEVEL = {}
for _chapter, (_creatures, _boss) in enumerate(CHAPTERS):
    for _kind in _creatures:
        CREATURE_LAND_LEVEL.setdefault(_kind, ARENA_LEVELS[0] if _chapter <= 1 else ARENA_LEVELS[_chapter - 1])
LOCKED, UNLOCKED = 0, 1
FIRST_TIER = ["Warrior", "Barbarian", "Rogue", "Hunter", "Mage", "Shaman"]
STAGES_PER_CHAPTER = 6


def cut(chapter, which):
    """Cinematic numbers of a chapter: 110 + 10 c + (0 start, 1 finish, 2 boss enters, 3 boss falls)."""
    return 110 + chapter * 10 + which


def enemy(kind, lo, hi, chance=100, cls=0):
    hi = min(hi, 60)
    lo = max(1, min(lo, hi))
    return {"Chance": chance, "UnitType": UNIT[kind], "Class": cls, "UnitName": kind, "MinLevel": lo, "MaxLevel": hi}


def stage_loot(level):
    """Loot of a stage: ingredients, a potion and equipment near the stage's level."""
    rarity = rarity_for_level(level)
    by_rarity = [str(i) for i, _, r in INGREDIENTS if r == rarity] or ["1"]
    weapon = 600 + min(range(len(TIERS)), key=lambda t: abs(TIERS[t][0] - level))
    return [{"ItemID": by_rarity[0], "Percent": 100}, {"ItemID": "95" if level < 20 else "336", "Percent": 60},
            {"ItemID": str(weapon), "Percent": 15}, {"ItemID": "100" if level < 30 else "101", "Percent": 10}]


def story():
    arenas = {}
    for chapter, (creatures, boss) in enumerate(CHAPTERS):
        top = ARENA_LEVELS[chapter]
        base = ARENA_LEVELS[chapter - 1] if chapter >= 1 else 1
        stages = []
        for s in range(STAGES_PER_CHAPTER):
            level = max(1, base + (top - base) * s // STAGES_PER_CHAPTER)
            last = s == STAGES_PER_CHAPTER - 1
            # The very first battle sets two creatures against the new fighter, not three (a generated
            # stage fields every entry): won also by a player who has not spent the first points and
            # carries the wounds into the next stage.
            opening = chapter == 0 and s == 0
            kinds = creatures[:2] if opening else creatures
            # The first boss comes with one fighter at its side, so that a new player who wins the
            # chapter's stages also has a fair chance at its end.
            opening_boss = chapter == 0 and last
            groups = [{"ID": 0, "OnAppearCutscene": 0, "OnDeathCutscene": 0, "EnemyMinCount": 2,
                       "EnemyMaxCount": 2 if opening else 3 + s // 2,
                       "Enemies": [enemy(k, level, level + 2, 100 if i == 0 else 60) for i, k in enumerate(kinds)]}]
            if s % 2 == 1 or last:
                groups.append({"ID": 1, "OnAppearCutscene": 0, "OnDeathCutscene": 0, "EnemyMinCount": 1,
                               "EnemyMaxCount": 2,
                               "Enemies": [enemy("VarrinAI", level, level + 1, 70, CLS[FIRST_TIER[(chapter + s + i) % 6]])
                                           for i in range(1 if opening_boss else 2)]})
            if last:
                groups.append({"ID": 2, "OnAppearCutscene": cut(chapter, 2), "OnDeathCutscene": cut(chapter, 3),
                               "EnemyMinCount": 1, "EnemyMaxCount": 1, "Enemies": [enemy(boss, top, top)]})
            stages.append({"StageID": s, "StageLockType": UNLOCKED if s == 0 else LOCKED, "Chance": 100,
                           "OnStartCutscene": cut(chapter, 0) if s == 0 else 0,
                           "OnFinishCutscene": cut(chapter, 1) if last else 0, "Groups": groups,
                           "Loot": stage_loot(level)})
        arenas[str(chapter)] = {"ArenaID": chapter, "ArenaLockType": UNLOCKED if chapter == 0 else LOCKED,
                                "MapID": chapter,
                                "StageData": stages}
    # Survival: ever harder stages across every creature.
    survival = []
    for s in range(12):
        level = 4 + s * 5
        creatures = CHAPTERS[min(s, 10)][0]
        groups = [{"ID": 0, "OnAppearCutscene": 0, "OnDeathCutscene": 0, "EnemyMinCount": 2, "EnemyMaxCount": 4,
                   "Enemies": [enemy(k, level, level + 2) if i == 0 else enemy(k, level, level + 2, 70)
                               for i, k in enumerate(creatures)]}]
        if s % 4 == 3:
            groups.append({"ID": 1, "OnAppearCutscene": 0, "OnDeathCutscene": 0, "EnemyMinCount": 1,
                           "EnemyMaxCount": 1, "Enemies": [enemy(CHAPTERS[min(s, 10)][1], level + 3, level + 3)]})
        survival.append({"StageID": s, "StageLockType": UNLOCKED if s == 0 else LOCKED, "Chance": 100,
                         "OnStartCutscene": 0,
                         "OnFinishCutscene": 0, "Groups": groups, "Loot": stage_loot(level)})
    # Its stages choose the map themselves.
    arenas["50"] = {"ArenaID": 50, "ArenaLockType": LOCKED, "MapID": 0, "StageData": survival}
    # Roaming: weighted stages of wandering groups, one arena per chapter's land.
    for r in range(11):
        creatures, boss = CHAPTERS[r]
        level = ARENA_LEVELS[r]
        stages = []
        for s, chance in enumerate((50, 30, 15, 5)):
            groups = [{"ID": 0, "OnAppearCutscene": 0, "OnDeathCutscene": 0, "EnemyMinCount": 1 + s // 2,
                       "EnemyMaxCount": 2 + s,
                       "Enemies": [enemy(k, level - 2, level, 100 if i == 0 else 50) for i, k in enumerate(creatures)]}]
            if s == 2:
                groups.append({"ID": 1, "OnAppearCutscene": 0, "OnDeathCutscene": 0, "EnemyMinCount": 1,
                               "EnemyMaxCount": 2,
                               "Enemies": [enemy("VarrinAI", level - 1, level, 80, CLS[FIRST_TIER[(r + i) % 6]])
                                           for i in range(3)]})
            if s == 3:
                groups.append({"ID": 2, "OnAppearCutscene": 0, "OnDeathCutscene": 0, "EnemyMinCount": 1,
                               "EnemyMaxCount": 1, "Enemies": [enemy(boss, level, level)]})
            stages.append({"StageID": s, "StageLockType": UNLOCKED, "Chance": chance, "OnStartCutscene": 0,
                           "OnFinishCutscene": 0, "Groups": groups, "Loot": stage_loot(level)})
        arenas[str(100 + r)] = {"ArenaID": 100 + r, "ArenaLockType": UNLOCKED if r == 0 else LOCKED, "MapID": r,
                                "StageData": stages}
    return {"Arenas": arenas}


# ---------------------------------------------------------------- cinematics and quotes

def dialog(*lines):
    """lines: T texts -> language -> {"Lines": [...]}"""
    return {lang: {"Lines": [line[lang] for line in lines]} for lang in LANGS}


def speaker(who, position, *lines, mode=0):
    return {"SpeakerId": who, "Position": position, "Mode": mode, "Dialogs": dialog(*lines)}


NARRATOR, TRAINER, DARK_CHAMP = 0, 1, 4
# The chapters' lands, by map (the map of chapter c is c).
CHAPTER_PLACES = [
    T("The Capital's Arena", "A Arena da Capital", "Столичная арена", "La Arena de la Capital"),
    T("The Enchanted Jungle", "A Selva Encantada", "Зачарованные джунгли", "La Selva Encantada"),
    T("The Desert Slums", "As Favelas do Deserto", "Трущобы пустыни", "Los Barrios del Desierto"),
    T("Winter's Peak", "O Pico do Inverno", "Зимний пик", "El Pico del Invierno"),
    T("No Man's Land", "A Terra de Ninguém", "Ничейная земля", "La Tierra de Nadie"),
    T("The Depths of Hades", "As Profundezas do Hades", "Глубины Аида", "Las Profundidades del Hades"),
    T("The Flying Arena", "A Arena Voadora", "Летающая арена", "La Arena Voladora"),
    T("The Golden Halls", "Os Salões Dourados", "Золотые чертоги", "Los Salones Dorados"),
    T("The Sunken Abyss", "O Abismo Submerso", "Затонувшая бездна", "El Abismo Sumergido"),
    T("The Storm Citadel", "A Cidadela da Tempestade", "Штормовая цитадель", "La Ciudadela de la Tormenta"),
    T("The Collector's Vault", "O Cofre do Colecionador", "Хранилище Коллекционера", "La Cámara del Coleccionista"),
]


def fill(pattern, **values):
    return {lang: pattern[lang].format(**{k: v[lang] for k, v in values.items()}) for lang in LANGS}


def cinematics():
    data = {}
    data["100"] = {"CinematicNameId": "C1_Intro_Movie", "Speakers": [
        speaker(NARRATOR, 0, T("Long ago, the arena was built to settle every quarrel of the realm.",
                               "Há muito tempo, a arena foi erguida para resolver as disputas do reino.",
                               "Давным-давно арену построили, чтобы решать все споры королевства.",
                               "Hace mucho, la arena se construyó para zanjar las disputas del reino."),
                T("Now a new fighter steps onto the sand.", "Agora um novo lutador pisa na areia.",
                  "Теперь на песок выходит новый боец.", "Ahora un nuevo luchador pisa la arena.")),
        speaker(TRAINER, 1, T("Welcome, rookie. Show me what you can do.", "Bem-vindo, novato. Mostre do que é capaz.",
                              "Добро пожаловать, новичок. Покажи, на что способен.",
                              "Bienvenido, novato. Muéstrame de qué eres capaz."))]}
    for c, place in enumerate(CHAPTER_PLACES):
        boss_names = unit_table_cache["Data"][str(UNIT[CHAPTERS[c][1]])]["DisplayNames"]
        data[str(cut(c, 0))] = {"CinematicNameId": "Chapter_%d_Start" % c, "Speakers": [
            speaker(NARRATOR, 0, fill(T("Chapter {n}: {p}.", "Capítulo {n}: {p}.", "Глава {n}: {p}.",
                                        "Capítulo {n}: {p}."), n=T(*(str(c),) * 4), p=place),
                    T("New foes wait on the sand.", "Novos inimigos esperam na areia.", "На песке ждут новые враги.",
                      "Nuevos enemigos esperan en la arena."))]}
        data[str(cut(c, 1))] = {"CinematicNameId": "Chapter_%d_Finish" % c, "Speakers": [
            speaker(TRAINER, 1, T("Well fought. The crowd is chanting your name.", "Boa luta. A multidão grita seu nome.",
                                  "Отличный бой. Толпа скандирует твоё имя.", "Bien luchado. El público corea tu nombre."))]}
        data[str(cut(c, 2))] = {"CinematicNameId": "Chapter_%d_Boss" % c, "Speakers": [
            speaker(20 + c, 1, fill(T("I am {b}. You end here.", "Eu sou {b}. Você termina aqui.",
                                      "Я — {b}. Здесь твой конец.", "Soy {b}. Aquí terminas."), b=boss_names))]}
        data[str(cut(c, 3))] = {"CinematicNameId": "Chapter_%d_Boss_Falls" % c, "Speakers": [
            speaker(20 + c, 1, T("This... is not over.", "Isto... não acabou.", "Это... ещё не конец.",
                                 "Esto... no ha terminado."), mode=1)]}
    # One tip for each tutorial cinematic, in the order of their numbers from 2100; the unnamed
    # numbers (2105, 2115, 2116) give general battle tips.
    tutorials = [
        ("Tutorial_Character", T("This is your fighter. Spend stat points here and equip what you find.",
                                 "Este é o seu lutador. Gaste seus pontos aqui e equipe o que encontrar.",
                                 "Это ваш боец. Тратьте здесь очки характеристик и надевайте найденное.",
                                 "Este es tu luchador. Gasta aquí tus puntos y equipa lo que encuentres.")),
        ("Tutorial_Blacksmith", T("The blacksmith crafts and upgrades weapons and armour from your materials.",
                                  "O ferreiro fabrica e melhora armas e armaduras com seus materiais.",
                                  "Кузнец куёт и улучшает оружие и доспехи из ваших материалов.",
                                  "El herrero forja y mejora armas y armaduras con tus materiales.")),
        ("Tutorial_Library", T("Read tomes in the library to learn new spells.",
                               "Leia tomos na biblioteca para aprender novos feitiços.",
                               "Читайте фолианты в библиотеке, чтобы учить новые заклинания.",
                               "Lee tomos en la biblioteca para aprender hechizos nuevos.")),
        ("Tutorial_Online_Entered", T("In the world arena you face other fighters. Win to climb the ranks.",
                                      "Na arena mundial você enfrenta outros lutadores. Vença para subir.",
                                      "На мировой арене вас ждут другие бойцы. Побеждайте и растите в рейтинге.",
                                      "En la arena mundial te esperan otros luchadores. Gana para subir.")),
        ("Tutorial_Rate", T("Thank you for rating the game!", "Obrigado por avaliar o jogo!",
                            "Спасибо за оценку игры!", "¡Gracias por valorar el juego!")),
        ("Tutorial_5", T("Choose an action, then a target.", "Escolha uma ação e depois um alvo.",
                         "Выберите действие, затем цель.", "Elige una acción y luego un objetivo.")),
        ("Tutorial_No_Weapon", T("You fight bare-handed! Equip a weapon from your inventory.",
                                 "Você luta de mãos vazias! Equipe uma arma do seu inventário.",
                                 "Вы сражаетесь голыми руками! Возьмите оружие из инвентаря.",
                                 "¡Luchas con las manos vacías! Equipa un arma de tu inventario.")),
        ("Tutorial_Potion", T("A new potion! Put it in your battle pouch to drink it in a fight.",
                              "Uma poção nova! Coloque-a na bolsa de batalha para bebê-la na luta.",
                              "Новое зелье! Положите его в боевую сумку, чтобы выпить в бою.",
                              "¡Una poción nueva! Ponla en tu bolsa de batalla para beberla en combate.")),
        ("Tutorial_Throwable", T("Throwing items hit any enemy. Carry them in your battle pouch.",
                                 "Itens de arremesso atingem qualquer inimigo. Leve-os na bolsa de batalha.",
                                 "Метательные предметы поражают любого врага. Носите их в боевой сумке.",
                                 "Lo arrojadizo alcanza a cualquier enemigo. Llévalo en tu bolsa de batalla.")),
        ("Tutorial_Broken_Item", T("Your gear wears out in battle. The blacksmith can mend it.",
                                   "Seu equipamento se desgasta na batalha. O ferreiro pode consertá-lo.",
                                   "Снаряжение изнашивается в бою. Кузнец может его починить.",
                                   "Tu equipo se desgasta en combate. El herrero puede repararlo.")),
        ("Tutorial_Hunger", T("Your fighter is hungry. Eat food to keep your strength.",
                              "Seu lutador está com fome. Coma para manter a força.",
                              "Ваш боец голоден. Ешьте, чтобы не терять силы.",
                              "Tu luchador tiene hambre. Come para mantener las fuerzas.")),
        ("Tutorial_Shop", T("Buy and sell items in the shop. New wares arrive every day.",
                            "Compre e venda itens na loja. Novas mercadorias chegam todo dia.",
                            "Покупайте и продавайте в лавке. Новые товары привозят каждый день.",
                            "Compra y vende objetos en la tienda. Cada día llega mercancía nueva.")),
        ("Tutorial_FirstLevel", T("Level up! Spend your new stat points on your fighter's sheet.",
                                  "Subiu de nível! Gaste os pontos novos na ficha do lutador.",
                                  "Новый уровень! Распределите новые очки в листе бойца.",
                                  "¡Subes de nivel! Gasta los puntos nuevos en la ficha del luchador.")),
        ("Tutorial_Adventure", T("Adventures lead out into the world. Explore, fight and bring back loot.",
                                 "Aventuras levam ao mundo. Explore, lute e traga tesouros.",
                                 "Приключения ведут в мир. Исследуйте, сражайтесь и приносите добычу.",
                                 "Las aventuras llevan al mundo. Explora, lucha y trae botín.")),
        ("Tutorial_Fun_Gem", T("Gems are rare. Spend them wisely... or on a hat.",
                               "Gemas são raras. Gaste-as com sabedoria... ou num chapéu.",
                               "Самоцветы редки. Тратьте их с умом... или на шляпу.",
                               "Las gemas son raras. Gástalas con cabeza... o en un sombrero.")),
        ("Tutorial_15", T("Recover when you are out of stamina.", "Recupere-se quando ficar sem vigor.",
                          "Отдыхайте, когда кончилась выносливость.", "Recupérate cuando te quedes sin vigor.")),
        ("Tutorial_16", T("Combine materials at the forge.", "Combine materiais na forja.",
                          "Соединяйте материалы в кузнице.", "Combina materiales en la forja.")),
    ]
    for t, (name, line) in enumerate(tutorials):
        data[str(2100 + t)] = {"CinematicNameId": name, "Speakers": [speaker(TRAINER, 1, line)]}
    deaths = [
        T("You fall. The sand is cold.", "Você cai. A areia está fria.", "Вы падаете. Песок холоден.",
          "Caes. La arena está fría."),
        T("The crowd falls silent.", "A multidão se cala.", "Толпа умолкает.", "El público enmudece."),
        T("Darkness takes you.", "A escuridão o leva.", "Вас поглощает тьма.", "La oscuridad te lleva."),
        T("Your story ends here... for now.", "Sua história termina aqui... por enquanto.",
          "Ваша история окончена... пока.", "Tu historia termina aquí... por ahora."),
        T("The Collector adds you to his vault.", "O Colecionador o adiciona ao seu cofre.",
          "Коллекционер пополняет вами своё хранилище.", "El Coleccionista te añade a su cámara."),
    ]
    for d in range(5):
        data[str(2200 + d)] = {"CinematicNameId": "OnDeath_%d" % d, "Speakers": [speaker(NARRATOR, 0, deaths[d])]}
    hub_talks(data)
    return {"Data": data}


BLACKSMITHER, OLD_MAGE = 2, 3

SOLO_TALKS = [
    T("Stretch before you fight, rookie.", "Alongue-se antes de lutar, novato.", "Разомнись перед боем, новичок.",
      "Estira antes de luchar, novato."),
    T("The crowd loves a brave fighter.", "A multidão ama um lutador corajoso.", "Толпа любит храбрых бойцов.",
      "El público adora a un luchador valiente."),
    T("Eat well. A hungry fighter hits soft.", "Coma bem. Lutador faminto bate fraco.", "Ешь хорошо. Голодный боец бьёт слабо.",
      "Come bien. Un luchador hambriento golpea flojo."),
    T("I once won ten fights in a row.", "Certa vez venci dez lutas seguidas.", "Однажды я выиграл десять боёв подряд.",
      "Una vez gané diez combates seguidos."),
    T("Rest is part of training.", "Descansar faz parte do treino.", "Отдых — часть тренировки.",
      "Descansar es parte del entrenamiento."),
    T("Keep your guard up!", "Mantenha a guarda alta!", "Держи защиту!", "¡Mantén la guardia alta!"),
]
GENERAL_TALKS = [
    [(TRAINER, T("Is the new sword ready?", "A espada nova está pronta?", "Новый меч готов?", "¿Está lista la espada nueva?")),
     (BLACKSMITHER, T("Almost. Bring me more iron.", "Quase. Traga-me mais ferro.", "Почти. Принеси ещё железа.",
                      "Casi. Tráeme más hierro."))],
    [(OLD_MAGE, T("The stars are restless tonight.", "As estrelas estão inquietas hoje.", "Звёзды сегодня неспокойны.",
                  "Las estrellas están inquietas esta noche.")),
     (TRAINER, T("Stars don't win fights.", "Estrelas não vencem lutas.", "Звёзды боёв не выигрывают.",
                 "Las estrellas no ganan combates."))],
    [(BLACKSMITHER, T("My hammer needs a rest.", "Meu martelo precisa descansar.", "Моему молоту нужен отдых.",
                      "Mi martillo necesita descansar.")),
     (OLD_MAGE, T("Your hammer? Or your arm?", "Seu martelo? Ou seu braço?", "Молоту? Или руке?", "¿Tu martillo? ¿O tu brazo?"))],
    [(TRAINER, T("Who wants to spar?", "Quem quer treinar?", "Кто хочет размяться?", "¿Quién quiere entrenar?")),
     (BLACKSMITHER, T("Not me.", "Eu não.", "Не я.", "Yo no.")),
     (OLD_MAGE, T("Nor me.", "Nem eu.", "И не я.", "Ni yo."))],
    [(OLD_MAGE, T("I brewed a new potion.", "Preparei uma poção nova.", "Я сварил новое зелье.", "Preparé una poción nueva.")),
     (BLACKSMITHER, T("Does it taste of soot again?", "Tem gosto de fuligem de novo?", "Опять на вкус как сажа?",
                      "¿Sabe otra vez a hollín?")),
     (TRAINER, T("Give it to the rookie.", "Dê ao novato.", "Дай новичку.", "Dáselo al novato."))],
    [(TRAINER, T("The arena is loud today.", "A arena está barulhenta hoje.", "Сегодня на арене шумно.",
                 "La arena está ruidosa hoy.")),
     (OLD_MAGE, T("Loud crowds, deep pockets.", "Multidão barulhenta, bolsos cheios.", "Шумная толпа — полные карманы.",
                  "Público ruidoso, bolsillos llenos."))],
]
# Chapter talks: the chapter's land fills {p}.
CHAPTER_TALKS = [
    [(TRAINER, T("{p} will test you.", "{p} vai testar você.", "{p} испытает тебя.", "{p} te pondrá a prueba.")),
     (BLACKSMITHER, T("Bring me what you find there.", "Traga-me o que encontrar lá.", "Принеси мне, что найдёшь там.",
                      "Tráeme lo que encuentres allí."))],
    [(OLD_MAGE, T("I have read of {p}.", "Eu li sobre {p}.", "Я читал о месте «{p}».", "He leído sobre {p}.")),
     (TRAINER, T("Reading won't save you there.", "Ler não vai salvá-lo lá.", "Чтение там не спасёт.",
                 "Leer no te salvará allí."))],
    [(BLACKSMITHER, T("Armour for {p}? Thick, then.", "Armadura para {p}? Grossa, então.", "Доспех для «{p}»? Значит, толстый.",
                      "¿Armadura para {p}? Gruesa, entonces.")),
     (TRAINER, T("And light enough to run.", "E leve o bastante para correr.", "И лёгкий, чтобы бегать.",
                 "Y ligera para correr."))],
    [(TRAINER, T("The fighters of {p} are tough.", "Os lutadores de {p} são duros.", "Бойцы места «{p}» крепки.",
                 "Los luchadores de {p} son duros.")),
     (OLD_MAGE, T("Then be clever.", "Então seja esperto.", "Тогда будь хитрее.", "Entonces sé listo.")),
     (BLACKSMITHER, T("Or hit harder.", "Ou bata mais forte.", "Или бей сильнее.", "O golpea más fuerte."))],
    [(OLD_MAGE, T("Strange winds blow from {p}.", "Ventos estranhos sopram de {p}.", "Странные ветры дуют из места «{p}».",
                  "Vientos extraños soplan desde {p}.")),
     (BLACKSMITHER, T("Close the door, then.", "Feche a porta, então.", "Так закрой дверь.", "Cierra la puerta, entonces.")),
     (TRAINER, T("No. Go and see.", "Não. Vá e veja.", "Нет. Иди и посмотри.", "No. Ve y mira."))],
]
TAPS = {  # id: lines of Morphus (2700), the blacksmith (2701), the mage (2702)
    2700: [T("Yes, rookie?", "Sim, novato?", "Да, новичок?", "¿Sí, novato?"),
           T("Train harder!", "Treine mais!", "Тренируйся усерднее!", "¡Entrena más!"),
           T("Eyes on the arena.", "Olhos na arena.", "Смотри на арену.", "Ojos en la arena."),
           T("Don't poke me.", "Não me cutuque.", "Не тыкай в меня.", "No me toques."),
           T("Ready for a fight?", "Pronto para lutar?", "Готов к бою?", "¿Listo para luchar?"),
           T("Again?", "De novo?", "Опять?", "¿Otra vez?"),
           T("You have a strong finger.", "Você tem um dedo forte.", "Сильный у тебя палец.", "Tienes un dedo fuerte."),
           T("Use that strength in the arena.", "Use essa força na arena.", "Примени эту силу на арене.",
             "Usa esa fuerza en la arena."),
           T("I'm counting, you know.", "Estou contando, sabia?", "Я считаю, между прочим.", "Estoy contando, ¿sabes?"),
           T("Fine. Twenty push-ups.", "Certo. Vinte flexões.", "Ладно. Двадцать отжиманий.", "Vale. Veinte flexiones."),
           T("For you, not for me.", "Para você, não para mim.", "Тебе, а не мне.", "Para ti, no para mí."),
           T("Go. Fight. Win.", "Vá. Lute. Vença.", "Иди. Сражайся. Побеждай.", "Ve. Lucha. Gana.")],
    2701: [T("Mind the anvil.", "Cuidado com a bigorna.", "Осторожно, наковальня.", "Cuidado con el yunque."),
           T("Need a blade?", "Precisa de uma lâmina?", "Нужен клинок?", "¿Necesitas una hoja?"),
           T("Hot iron, careful!", "Ferro quente, cuidado!", "Горячее железо, осторожно!", "¡Hierro caliente, cuidado!"),
           T("Bring materials.", "Traga materiais.", "Принеси материалы.", "Trae materiales."),
           T("Hmm?", "Hum?", "Хм?", "¿Hmm?"),
           T("You again.", "Você de novo.", "Опять ты.", "Tú otra vez."),
           T("My hammer is busy.", "Meu martelo está ocupado.", "Мой молот занят.", "Mi martillo está ocupado."),
           T("Want to hold it?", "Quer segurá-lo?", "Хочешь подержать?", "¿Quieres sostenerlo?"),
           T("No, it's too heavy for you.", "Não, é pesado demais para você.", "Нет, он для тебя тяжёл.",
             "No, es demasiado pesado para ti."),
           T("Go and fight something.", "Vá lutar com alguma coisa.", "Иди сразись с кем-нибудь.", "Ve a luchar con algo."),
           T("Then bring me its scales.", "Depois me traga as escamas.", "А потом принеси мне его чешую.",
             "Luego tráeme sus escamas."),
           T("Good fighter. Good customer.", "Bom lutador. Bom cliente.", "Хороший боец. Хороший клиент.",
             "Buen luchador. Buen cliente.")],
    2702: [T("The stars say hello.", "As estrelas dizem olá.", "Звёзды передают привет.", "Las estrellas te saludan."),
           T("Careful with my robe.", "Cuidado com meu manto.", "Осторожно с мантией.", "Cuidado con mi túnica."),
           T("A spell, perhaps?", "Um feitiço, talvez?", "Может, заклинание?", "¿Un hechizo, quizás?"),
           T("Knowledge has a price.", "O saber tem um preço.", "У знаний есть цена.", "El saber tiene un precio."),
           T("Shh, I'm thinking.", "Shh, estou pensando.", "Тсс, я думаю.", "Shh, estoy pensando."),
           T("You are persistent.", "Você é persistente.", "Ты настойчив.", "Eres persistente."),
           T("That is a virtue.", "Isso é uma virtude.", "Это добродетель.", "Eso es una virtud."),
           T("And an annoyance.", "E um incômodo.", "И досада.", "Y una molestia."),
           T("Shall I turn you into a frog?", "Devo transformá-lo em sapo?", "Превратить тебя в лягушку?",
             "¿Te convierto en rana?"),
           T("Just joking.", "Só brincando.", "Шучу.", "Es broma."),
           T("Mostly.", "Em parte.", "В основном.", "Casi."),
           T("Now go and read a tome.", "Agora vá ler um tomo.", "А теперь иди почитай фолиант.",
             "Ahora ve a leer un tomo.")],
}


def hub_talks(data):
    """The hub's talks (2500-2699) and tap lines (2700-2702)."""
    def talk(cid, name, lines):
        speakers = []
        for who, line in lines:
            speakers.append(speaker(who, 0 if who == TRAINER else 1, line))
        data[str(cid)] = {"CinematicNameId": name, "Speakers": speakers}
    for i, line in enumerate(SOLO_TALKS):
        talk(2500 + i, "Talk_Solo_Gen_%d" % i, [(TRAINER, line)])
    for i, lines in enumerate(GENERAL_TALKS):
        talk(2550 + i, "Talk_Gen_%d" % i, lines)
    for cid in range(2600, 2700):
        chapter = min(6, (cid - 2600) // 15)
        place = CHAPTER_PLACES[chapter]
        k = (cid - 2600) % 15 if cid < 2690 else cid - 2690
        lines = [(who, fill(line, p=place)) for who, line in CHAPTER_TALKS[k % len(CHAPTER_TALKS)]]
        talk(cid, "Talk_Arena%d_%d" % (chapter, k), lines)
    for cid, who, name in ((2700, TRAINER, "Tap_Morph"), (2701, BLACKSMITHER, "Tap_Blacksmith"),
                           (2702, OLD_MAGE, "Tap_Mage")):
        data[str(cid)] = {"CinematicNameId": name, "Speakers": [speaker(who, 0, *TAPS[cid])]}


# The crowd's shouts by context: Generic, Happy_Or_Taunting, Angry_Or_Charging, Boss, then one per map 0-6.
CROWD = {
    0: [T("Fight! Fight!", "Luta! Luta!", "Бой! Бой!", "¡Pelea! ¡Pelea!"), T("Go on!", "Vai!", "Давай!", "¡Vamos!"),
        T("I paid for this?", "Paguei por isto?", "Я за это заплатил?", "¿Pagué por esto?")],
    1: [T("What a hit!", "Que golpe!", "Вот это удар!", "¡Qué golpe!"), T("Hooray!", "Viva!", "Ура!", "¡Hurra!"),
        T("Again! Again!", "De novo! De novo!", "Ещё! Ещё!", "¡Otra! ¡Otra!")],
    2: [T("Booo!", "Uuuh!", "Буу!", "¡Buuu!"), T("Get up!", "Levante!", "Вставай!", "¡Levántate!"),
        T("Terrible!", "Horrível!", "Ужасно!", "¡Terrible!")],
    3: [T("The boss is here!", "O chefe chegou!", "Босс здесь!", "¡Llegó el jefe!"),
        T("Run, rookie!", "Corre, novato!", "Беги, новичок!", "¡Corre, novato!")],
    4: [T("Long live the Capital!", "Viva a Capital!", "Да здравствует столица!", "¡Viva la Capital!")],
    5: [T("Mind the vines!", "Cuidado com os cipós!", "Осторожно, лианы!", "¡Cuidado con las lianas!")],
    6: [T("Sand in my eyes!", "Areia nos olhos!", "Песок в глазах!", "¡Arena en los ojos!")],
    7: [T("So cold up here!", "Que frio aqui!", "Как тут холодно!", "¡Qué frío aquí!")],
    8: [T("Nobody owns this land!", "Ninguém é dono desta terra!", "Эта земля ничья!", "¡Esta tierra no es de nadie!")],
    9: [T("It's hot down here!", "Que calor aqui embaixo!", "Тут внизу жарко!", "¡Qué calor aquí abajo!")],
    10: [T("Don't look down!", "Não olhe para baixo!", "Не смотри вниз!", "¡No mires abajo!")],
}
SPECIAL_FANS = [
    T("the baker", "o padeiro", "пекарь", "el panadero"), T("the old knight", "o velho cavaleiro", "старый рыцарь", "el viejo caballero"),
    T("the bard", "o bardo", "бард", "el bardo"), T("the fisherman", "o pescador", "рыбак", "el pescador"),
    T("the queen's cook", "o cozinheiro da rainha", "повар королевы", "el cocinero de la reina"),
    T("the gambler", "o apostador", "игрок", "el apostador"), T("the shepherd", "o pastor", "пастух", "el pastor"),
    T("the tax man", "o cobrador", "сборщик податей", "el recaudador"), T("the tailor", "o alfaiate", "портной", "el sastre"),
    T("the sailor", "o marinheiro", "моряк", "el marinero"), T("the monk", "o monge", "монах", "el monje"),
    T("the miner", "o mineiro", "шахтёр", "el minero"), T("the jester", "o bobo", "шут", "el bufón"),
    T("the hunter", "o caçador", "охотник", "el cazador"), T("the painter", "o pintor", "художник", "el pintor"),
    T("the mayor", "o prefeito", "мэр", "el alcalde"), T("the champion's mother", "a mãe do campeão", "мать чемпиона",
                                                         "la madre del campeón"),
]
SPECIAL_LINES = [
    T("Make way for {f}!", "Abram caminho para {f}!", "Дорогу — {f} идёт!", "¡Paso a {f}!"),
    T("Even {f} came to watch!", "Até {f} veio assistir!", "Даже {f} пришёл посмотреть!", "¡Hasta {f} vino a mirar!"),
]


def crowd_quotes(out):
    def entry(texts):
        return {"Quote": {lang: {"Quotes": [t[lang] for t in texts]} for lang in LANGS}}
    out[str(UNIT["Public"])] = {"Quotes": {str(q): entry(texts) for q, texts in CROWD.items()}}
    for k, fan in enumerate(SPECIAL_FANS):
        own = [fill(line, f=fan) for line in SPECIAL_LINES]
        out[str(1200 + k)] = {"Quotes": {"0": entry(own), "1": entry(CROWD[1]), "2": entry(CROWD[2])}}


QUOTE_TEXT = {
    0: [T("For glory!", "Pela glória!", "За славу!", "¡Por la gloria!"),
        T("Let's dance.", "Vamos dançar.", "Потанцуем.", "Bailemos."),
        T("Is that all?", "Só isso?", "И это всё?", "¿Eso es todo?")],
    1: [T("Too easy!", "Fácil demais!", "Слишком просто!", "¡Demasiado fácil!"),
        T("You call that a hit?", "Você chama isso de golpe?", "Это ты называешь ударом?", "¿A eso llamas golpe?")],
    2: [T("Now you've made me angry!", "Agora você me irritou!", "Теперь ты меня разозлил!", "¡Ahora me has enfadado!"),
        T("Feel my fury!", "Sinta minha fúria!", "Почувствуй мою ярость!", "¡Siente mi furia!")],
    3: [T("Kneel before me!", "Ajoelhe-se diante de mim!", "Склонись предо мной!", "¡Arrodíllate ante mí!"),
        T("None leave this arena alive.", "Ninguém sai vivo desta arena.", "Никто не покинет арену живым.",
          "Nadie sale vivo de esta arena.")],
}


def quotes(units):
    out = {}
    for key, unit in units["Data"].items():
        kind = unit["UnitName"]
        if kind == 0:
            continue
        kinds = (0, 1, 2, 3) if kind >= 475 else (0, 1, 2)
        out[key] = {"Quotes": {str(q): {"Quote": {lang: {"Quotes": [t[lang] for t in QUOTE_TEXT[q]]} for lang in LANGS}}
                               for q in kinds}}
    # The loading screen's quotes.
    out[str(UNIT["LoadScreen_Quote"])] = {"Quotes": {"0": {"Quote": {lang: {"Quotes": [t[lang] for t in (
        T("Rest before a big fight.", "Descanse antes de uma grande luta.", "Отдохните перед большим боем.",
          "Descansa antes de un gran combate."),
        T("Hungry fighters hit softer.", "Lutadores famintos batem mais fraco.", "Голодные бойцы бьют слабее.",
          "Los luchadores hambrientos golpean más flojo."),
        T("Identify potions before you drink them.", "Identifique poções antes de bebê-las.",
          "Опознайте зелья, прежде чем пить.", "Identifica las pociones antes de beberlas."))]} for lang in LANGS}}}}
    crowd_quotes(out)
    return {"BattleQuotes": out}


def notifications():
    return {"Notifications": [{"Region": -1, "ServerNotificationType": 0, "Message": "", "Params": [],
                               "StringValueType": 0, "DateTime": "", "FinishTime": "", "DisplayTime": 0,
                               "GameVersion": "1.0.0"}]}


# ---------------------------------------------------------------- output

unit_table_cache = None


def build():
    global unit_table_cache
    catalog.clear()
    titles.clear()
    spells.clear()
    starting_and_recipes()
    consumables()
    equipment()
    special_purchases()
    define_spells()
    add_spells()
    add_classes()
    unit_table_cache = unit_table()
    internal = {
        "TitleCatalog": compact({"ItemDefinitions": titles}),
        "TitleEffectCatalog": compact(effect_catalog()),
        "BattleCinematicData": compact(cinematics()),
        "BattleQuoteData": compact(quotes(unit_table_cache)),
        "GameUnitsData": compact(unit_table_cache),
        "TrophiesData": compact(trophies()),
        "VarrinNameData": compact(varrin_names()),
        "StatsData": compact(growth_table()),
        "StoryData": compact(story()),
        "ServerNotifications": compact(notifications()),
    }
    catalog_file = {"CatalogVersion": "Alpha", "Catalog": catalog}
    return {
        "Catalog.json": json.dumps(catalog_file, ensure_ascii=False, indent=1) + "\n",
        "TitleInternalData.json": json.dumps(internal, ensure_ascii=False, indent=1) + "\n",
    }


def main():
    outputs = build()
    check = "--check" in sys.argv[1:]
    stale = []
    for name, text in outputs.items():
        path = os.path.join(SETUP, name)
        current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if current == text:
            continue
        stale.append(name)
        if not check:
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
    if check and stale:
        print("out of date: " + ", ".join(stale) + " (run scripts/gen-arena-data.py)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
