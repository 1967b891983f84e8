#!/usr/bin/env python3
"""Writes the authoring tool's text content from the shipped arena set:

- resources/Setup/Strings_RUS.csv, Strings_POR.csv, Strings_SPA.csv: the translated texts in the
  form the tool's text import reads (one "key,cell" line per text, keys and cells as its export
  writes them), so importing them gives back the shipped translations;
- resources/Setup/tovan.json: a title data holding only the English descriptions of the catalogue
  entries, which the tool's "merge tovan" command fills empty English descriptions from.

    scripts/gen-authoring-texts.py            # write the files
    scripts/gen-authoring-texts.py --check    # exit 1 when the files are not what the script writes
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SETUP = os.path.join(ROOT, "resources", "Setup")
LANGUAGES = ["RUS", "POR", "SPA"]
EPIC_OR_BOSS = 6


def load(name):
    with open(os.path.join(SETUP, name), encoding="utf-8") as f:
        return json.load(f)


def cell(text):
    """The tool's encoding of one text (LocalisationManager::Convert_To_CSV)."""
    c = text.replace('"', '""').replace("\\", "\\\\").replace("\n", "\\n").replace("+", "'+").replace("=", "'=")
    i = 0
    while i < len(c) and c[i] == "'":
        i += 1
    if i < len(c) and c[i] in "-@":
        c = "'" + c
    return '"' + c + '"'


def pairs(strings, catalog, title, language):
    """(key, text) in the order of the tool's export, with the language's texts."""
    out = []
    for key, entry in strings["GameStringSets"].items():
        out.append(("STRING_" + key, entry.get("Strings", {}).get(language, "")))
    definitions = json.loads(title["TitleCatalog"])["ItemDefinitions"]
    lists = {"ITEM": [], "SPELL": [], "CHAR": []}
    for item in catalog["Catalog"]:
        if item["ItemId"] not in definitions:
            continue
        try:
            data = json.loads(item["CustomData"])
        except ValueError:
            continue
        kind = {"Item": "ITEM", "Spell": "SPELL", "Character": "CHAR"}.get(item["ItemClass"])
        if kind is None:
            continue
        if kind == "SPELL" and data.get("rarity", 0) == EPIC_OR_BOSS:
            continue
        lists[kind].append(item["ItemId"])
    for kind in ("ITEM", "SPELL", "CHAR"):
        for item_id in lists[kind]:
            d = definitions[item_id]
            out.append((f"{kind}_NAME_{item_id}", d.get("DisplayNames", {}).get(language, "")))
            out.append((f"{kind}_DESC_{item_id}", d.get("Descriptions", {}).get(language, "")))
    for effect in json.loads(title["TitleEffectCatalog"])["Effects"].values():
        n = effect.get("effectName", 0)
        out.append((f"EFFECT_NAME_{n}", effect.get("DisplayNames", {}).get(language, "")))
        out.append((f"EFFECT_DESC_{n}", effect.get("Descriptions", {}).get(language, "")))
    for trophy in (json.loads(title["TrophiesData"]).get("Data") or {}).values():
        n = trophy.get("TrophyName", 0)
        out.append((f"TROPHY_NAME_{n}", trophy.get("DisplayNames", {}).get(language, "")))
        out.append((f"TROPHY_DESC_{n}", trophy.get("Descriptions", {}).get(language, "")))
    for unit, quotes in json.loads(title["BattleQuoteData"])["BattleQuotes"].items():
        for quote_key, quote in quotes["Quotes"].items():
            lines = quote["Quote"].get(language, {}).get("Quotes", [])
            if "ENG" not in quote["Quote"]:
                continue
            for i, line in enumerate(lines):
                out.append((f"QUOTE_{unit}_{quote_key}_{i}", line))
    for cinematic_id, cinematic in json.loads(title["BattleCinematicData"])["Data"].items():
        for s, speaker in enumerate(cinematic.get("Speakers", [])):
            if "ENG" not in speaker.get("Dialogs", {}):
                continue
            for i, line in enumerate(speaker["Dialogs"].get(language, {}).get("Lines", [])):
                out.append((f"CUTSCENE_{cinematic_id}_{s}_{i}", line))
    for key, unit in json.loads(title["GameUnitsData"])["Data"].items():
        out.append((f"UNIT_NAME_{key}", unit.get("DisplayNames", {}).get(language, "")))
        out.append((f"UNIT_DESC_{key}", unit.get("Descriptions", {}).get(language, "")))
    return out


def files():
    strings = load("StringData.json")
    catalog = load("Catalog.json")
    title = load("TitleInternalData.json")
    written = {}
    for language in LANGUAGES:
        lines = [f"{key},{cell(text)}\n" for key, text in pairs(strings, catalog, title, language) if text]
        written[f"Strings_{language}.csv"] = "".join(lines)
    definitions = json.loads(title["TitleCatalog"])["ItemDefinitions"]
    english = {}
    for item_id, d in definitions.items():
        english[item_id] = {"ItemId": item_id, "Descriptions": {"ENG": d.get("Descriptions", {}).get("ENG", "")}}
    tovan = {"TitleCatalog": json.dumps({"ItemDefinitions": english}, ensure_ascii=False, separators=(",", ":"))}
    written["tovan.json"] = json.dumps(tovan, ensure_ascii=False, indent=1) + "\n"
    return written


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, text in files().items():
        path = os.path.join(SETUP, name)
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(name)
            except FileNotFoundError:
                stale.append(name)
        else:
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(text)
    if stale:
        print("not what scripts/gen-authoring-texts.py writes: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
