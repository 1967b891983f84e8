/*
 * Loads the text tables from the setup resources, answers lookups in the player's language, fills
 * the markers in story texts and writes tables back out when they are authored. RefreshStrings is
 * the hub: it compares the wanted language code with the recorded one and, when they differ,
 * reloads the tables and reduces the interface texts to one language. The lookups then read these
 * class-wide tables; names and descriptions choose their language at each call instead. The
 * Generate functions complete a table, install it in place of the loaded one and pass it on to be
 * written.
 */
#include "foundation/GameStringPool.h"

#include "foundation/records/AuthoredFiles.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/core/ResetList.h"
#include "platform/render/RichText.h"

void GameStringPool::Initialise() { s_instance.Claim(this); }

// Changes nothing when a GetString by key has already loaded the tables for this language.
void GameStringPool::OnFirstFrame() { RefreshStrings(); }

// Gives up only the instance; the tables are static and keep answering lookups after the scene
// object is gone.
void GameStringPool::OnDestroyed() {
  s_instance.Release(this);
}

std::string GameStringPool::GetString(StringValueType key) {
  // Tests the pointer, not the content: after a failed load the table exists but is empty, so
  // lookups give empty text instead of reading the resources again on every call.
  if (!GameStrings) RefreshStrings();
  std::string_view name = StringKeyName(key);
  if (name.empty() || !GameStrings) return {};
  const std::string* text = GameStrings->Find(std::string(name));
  return text ? *text : std::string();
}

std::string GameStringPool::GetString(StringValueType key, std::string_view english) {
  std::string text = GetString(key);
  // An entry with empty text counts as missing too; Populate stores one for a key that has neither
  // the language nor English.
  return text.empty() ? std::string(english) : text;
}

std::string GameStringPool::GetString(std::string_view code) {
  if (!GameStrings || code.empty()) return {};
  const std::string* text = GameStrings->Find(std::string(code));
  return text ? *text : std::string();
}

std::optional<StringValueType> GameStringPool::KeyNamed(std::string_view name) {
  // Size is one past the last key, hence the - 1. Going downwards, the highest value wins if two
  // keys share a name.
  for (int32_t n = static_cast<int32_t>(StringValueType::Size) - 1; n >= 0; --n) {
    auto key = static_cast<StringValueType>(n);
    if (StringKeyName(key) == name) return key;
  }
  return std::nullopt;
}

std::string GameStringPool::GetStatName(int32_t stat) {
  using S = StringValueType;
  // A number without a case keeps this key and goes through the same lookup at the end.
  S key = S::NULL_;
  switch (stat) {
    case 0: key = S::STRENGHT; break;
    case 1: key = S::AGILITY; break;
    case 2: key = S::INTELLECT; break;
    case 3: key = S::LEVEL; break;
    case 10: key = S::ATTACK; break;
    case 11: key = S::MAGIC_ATTACK; break;
    case 12: key = S::ARMOUR; break;
    case 13: key = S::MAGIC_ARMOUR; break;
    case 14: key = S::ARMOR_PEN; break;
    case 15: key = S::MAGIC_PEN; break;
    case 16: key = S::DMG_REDUCTION; break;
    case 17: key = S::MAGIC_DMG_REDUCTION; break;
    // Several stat numbers may share one text: 40 and 41 both give HP, 43 and 44 MP, 46 and 47 SP.
    case 40: case 41: key = S::HP; break;
    case 42: key = S::HEALTH_REG; break;
    case 43: case 44: key = S::MP; break;
    case 45: key = S::MANA_REG; break;
    case 46: case 47: key = S::SP; break;
    case 48: key = S::STAMINA_REG; break;
    case 60: key = S::DESTABILIZATION; break;
    case 61: key = S::CRITICAL; break;
    case 62: key = S::MISS; break;
    case 63: key = S::EVASION; break;
    case 64: key = S::COUNTERATTACK_CHANCE; break;
    case 65: key = S::RESIST_SPELL; break;
    case 66: key = S::RESIST_EFFECT; break;
    case 67: key = S::BLOCK_CHANCE; break;
    case 68: key = S::MISSILE_BOUNCE; break;
    case 69: key = S::DMG_RETURN; break;
    case 70: key = S::MAGIC_DMG_RETURN; break;
    case 71: key = S::LIFE_STEAL; break;
    case 72: key = S::MANA_BURN; break;
    case 73: key = S::SP_COST_REDUCTION; break;
    case 74: key = S::MP_COST_REDUCTION; break;
    case 75: key = S::STUN; break;
    case 76: key = S::BLEEDING; break;
    case 77: key = S::SPLASH; break;
    case 78: key = S::CRITICAL_BONUS; break;
    case 100: key = S::EXP; break;
    default: break;
  }
  return GetString(key);
}

std::string GameStringPool::GetZorvAttribute(int32_t attribute, std::string_view memberName) {
  using S = StringValueType;
  // Keys with an English argument fall back to it; those without one give empty text when the
  // table lacks them. Where a plain stat name also serves as a percentage, the "% " is added here:
  // 12 gives the STAMINA_REG text alone, 27 the same text after "% ".
  switch (attribute) {
    case 2: return GetString(S::ZORV_ATTR_XP, "XP");
    case 3: return GetString(S::ZORV_ATTR_DAMAGE, "Damage");
    case 4: case 5: return GetString(S::HP);
    case 6: case 7: return GetString(S::ZORV_ATTR_ARM, "ARM");
    case 8: return GetString(S::ARMOUR);
    case 9: return GetString(S::ZORV_ATTR_SPEED, "% Speed");
    case 10: case 11: return GetString(S::SP);
    case 12: return GetString(S::STAMINA_REG);
    case 13: return "% " + GetString(S::CRITICAL);
    case 14: return GetString(S::GOLD, "Gold");
    case 15: return GetString(S::LEVEL, "Level");
    case 16: return GetString(S::ZORV_ATTR_DOUBLE_DMG, "Double DMG");
    case 22: case 23: return GetString(S::MP);
    case 24: return GetString(S::MANA_REG);
    case 25: return GetString(S::MAGIC_ATTACK);
    case 26: {
      // The STUN text fills {0}: if it is "Stun", the English pattern reads "% Stun when hitting a
      // weakspot."
      return FormatText(GetString(S::ZORV_ATTR_STUN_WEAKSPOT, "% {0} when hitting a weakspot."), {GetString(S::STUN)});
    }
    case 27: return "% " + GetString(S::STAMINA_REG);
    case 28: return GetString(S::SPELL_SLOT);
    case 29: return GetString(S::ZORV_ATTR_GOLD_BONUS, "% Gold received");
    case 30: return GetString(S::ZORV_ATTR_PERCENT_DMG, "% DMG");
    case 31: return "% " + GetString(S::HP);
    case 32: return GetString(S::HEALTH_REG);
    case 33: return "% " + GetString(S::MANA_REG);
    case 34: return GetString(S::ZORV_ATTR_COOLDOWN, "% spell cooldown reduction");
    case 35: return GetString(S::ZORV_ATTR_CAST_TIME, "% faster cast time");
    case 36: return GetString(S::ZORV_ATTR_WEAKSPOT_DROP, "% extra chance of an item being thrown after hitting a Weakspot.");
    case 37: return GetString(S::ZORV_ATTR_GEM, "Gem");
    case 38: return GetString(S::ZORV_ATTR_COMBO_DMG, " extra DMG per combo point.");
    case 39: return GetString(S::ZORV_ATTR_BONUS_REGEN, "% bonus regen on HP and SP potions caught in battle.");
    case 40: return GetString(S::ZORV_ATTR_RECOVERY, "% recovery of HP, SP and MP after Battle.");
    case 41: return GetString(S::ZORV_ATTR_RESURRECTION, "% Recover HP, SP, MP when you die in battle.");
    case 42: return GetString(S::ZORV_ATTR_ARMOR_BREAK, "% Extra DMG dealt to opponent's armor.");
    case 43: return GetString(S::ZORV_ATTR_SPELL_DMG, "% Extra Spell DMG");
    case 44: return GetString(S::ZORV_ATTR_WEAKSPOT_DMG, "% Extra DMG when hitting a Weakspot.");
    case 47: return GetString(S::ZORV_ATTR_TRINKET_SLOT, "Trinket Slot");
    default: return std::string(memberName);
  }
}

namespace {
// Shared lookup behind GetName and GetDescription. An entry whose text is empty still yields a
// value, so a caller can tell a blank text from an absent one.
std::optional<std::string> PickEntry(const ItemStrings* table, std::string_view key, bool title) {
  Option* option = Option::Instance();
  if (!option || !table || !table->Sets) return std::nullopt;
  const DescriptionSet* set = table->Sets->Find(std::string(key));
  if (!set) return std::nullopt;
  const StringTable& texts = title ? set->Title : set->Description;
  // The language is asked for on each call, so these texts follow a change of language without a
  // refresh of the tables.
  const std::string* text = texts.Find(option->LanguageString());
  if (!text) return std::nullopt;
  return *text;
}

void ReplaceAll(std::string& text, const std::string& marker, const std::string& with) {
  // An empty marker is found at every position, so the loop below would never end.
  if (marker.empty()) return;
  size_t pos = 0;
  while ((pos = text.find(marker, pos)) != std::string::npos) {
    text.replace(pos, marker.size(), with);
    // Continues behind the inserted text, so a replacement that contains its own marker is not
    // expanded again. In "##HE## and ##HE##" with "he", the first pass leaves pos at 2 and the
    // next match is at 7.
    pos += with.size();
  }
}
}  // namespace

std::optional<std::string> GameStringPool::GetName(const ::ItemStrings* table, std::string_view key) {
  return PickEntry(table, key, true);
}

std::optional<std::string> GameStringPool::GetDescription(const ::ItemStrings* table, std::string_view key) {
  return PickEntry(table, key, false);
}

// Zero and NaN fail both comparisons and get no sign.
std::string GameStringPool::GetSign(float value) {
  if (value > 0) return "+";
  if (value < 0) return "-";
  return {};
}

std::string GameStringPool::ConvertNameString(std::string text) {
  using S = StringValueType;
  StoryCharacter character;
  // The source may be unset; the character then stays blank and the defaults below apply.
  if (CurrentStoryCharacter) character = CurrentStoryCharacter();
  // Only the value 1 selects the female forms; an absent or different value selects the male ones.
  const bool female = character.Sex && *character.Sex == 1;
  // The numeric order of the enum decides which markers work: a key outside this range is left in
  // the text as written. Each key searches the text as changed so far, so a table text put in for
  // one key may itself hold the marker of a later key.
  for (int32_t n = static_cast<int32_t>(S::NAME_ARENA_0); n <= static_cast<int32_t>(S::NAME_BOSS_6); ++n) {
    const auto key = static_cast<S>(n);
    const std::string marker = "##" + std::string(StringKeyName(key)) + "##";
    if (text.find(marker) == std::string::npos) continue;
    std::string with;
    switch (key) {
      case S::NAME_VARRIN:
        with = character.Name ? platform::RichText::Escape(*character.Name) : GetString(S::NAME_VARRIN);
        break;
      case S::HE:
      // Either marker of the pair gives the form that fits the character: for Sex 1, "##HE##" and
      // "##SHE##" both become the SHE text.
      case S::SHE: with = GetString(female ? S::SHE : S::HE); break;
      case S::HIM:
      case S::HER: with = GetString(female ? S::HER : S::HIM); break;
      case S::NAME_CURRENT_CLASS:
        // Without a class name the marker is removed, as there is no table text to stand in for
        // it.
        with = character.ClassName ? platform::RichText::Escape(*character.ClassName) : std::string();
        break;
      default: with = GetString(key); break;
    }
    ReplaceAll(text, marker, with);
  }
  return text;
}

void GameStringPool::RefreshStrings() {
  std::string code;
  if (Option* option = Option::Instance()) code = option->LanguageString();
  if (code.empty()) code = "ENG";
  // An unchanged language ends the call here, which makes repeated refreshes cheap. ResetStrings
  // gets past this test by clearing the recorded code.
  if (code == currentLanguage) return;

  auto table = std::make_shared<StringTable>();
  // The new table is published while still empty; Populate fills the same object through the local
  // pointer. Code that kept the old pointer keeps the old texts.
  GameStrings = table;
  // These are replaced before the interface texts are read, so they are already new if that load
  // fails. A table that fails to load becomes null, and its lookups then give no value.
  SpellStrings = LoadItemStrings(FILENAME_SPELLS);
  EffectStrings = LoadItemStrings(FILENAME_EFFECTS);
  ItemStrings = LoadItemStrings(FILENAME_ITEMS);
  TrophyStrings = LoadItemStrings(FILENAME_TROPHIES);

  std::optional<platform::Dictionary<std::string, GameStringSet>> sets = LoadStrings();
  if (!sets) {
    // The table stays empty and the language unrecorded, so the next refresh tries again.
    platform::Log::Error(std::string("Could not load the interface texts \"Setup/") + FILENAME_STRINGS + "\"");
    return;
  }
  // Must run before the language is recorded: Populate returns at once when its language equals
  // currentLanguage, which would leave the table empty.
  Populate(*table, *sets, code);
  currentLanguage = code;
}

namespace {
// The constant exists for its initialiser, which registers ResetStrings during static
// initialisation without anyone having to call it.
const bool kReset = platform::ResetList::Add("string pools", &GameStringPool::ResetStrings);
}

void GameStringPool::ResetStrings() {
  currentLanguage.clear();
  RefreshStrings();
}

std::optional<platform::Dictionary<std::string, GameStringSet>> GameStringPool::LoadStrings() {
  std::optional<::GameStrings> strings = LoadObjectFromSetup<::GameStrings>(FILENAME_STRINGS);
  if (!strings) return std::nullopt;
  // A record without texts is reported but still returned, so the refresh counts as done and
  // records the language; only a missing value makes the next refresh try again.
  if (strings->GameStringSets.size() == 0) ReportLoadFailure(FILENAME_STRINGS, "no \"GameStringSets\" texts in it");
  return std::move(strings->GameStringSets);
}

std::shared_ptr<ItemStrings> GameStringPool::LoadItemStrings(std::string_view fileName) {
  std::optional<::ItemStrings> table = LoadObjectFromSetup<::ItemStrings>(fileName);
  if (!table) return nullptr;
  // The table is kept even when this is reported, so Sets may be absent in a loaded table;
  // PickEntry tests for that.
  if (!table->Sets || table->Sets->size() == 0) ReportLoadFailure(fileName, "no \"Sets\" texts in it");
  return std::make_shared<::ItemStrings>(std::move(*table));
}

void GameStringPool::Populate(StringTable& target, const platform::Dictionary<std::string, GameStringSet>& sets,
                              const std::string& language) {
  if (language == currentLanguage) return;
  for (const auto& [name, set] : sets) {
    const std::string* text = set.Strings.Find(language);
    // English steps in only when the language has no entry at all. With "POR" wanted, a set
    // holding just "ENG" gives the English text, while an empty "POR" text stays empty.
    if (!text) text = set.Strings.Find("ENG");
    target.Add(name, text ? *text : std::string());  // the first entry of a name wins
  }
}

void GameStringPool::ReportLoadFailure(std::string_view fileName, std::string_view reason) {
  platform::Log::Warning(fmt::format("resource Setup/{} is damaged and not used: {}", fileName, reason));
}

// ---- Authoring ----

std::optional<std::string> GameStringPool::AuthoringPath(std::string_view fileName) {
  // The name must match one of these exactly, so it cannot carry a folder or another path into the
  // result. FILENAME_TROPHIES is not listed and gives nothing.
  for (const char* allowed : {FILENAME_STRINGS, FILENAME_ITEMS, FILENAME_SPELLS, FILENAME_EFFECTS})
    if (fileName == allowed) return "Setup/" + std::string(fileName) + ".json";
  return std::nullopt;
}

// Into the authored data, never the installed resources; the resources' overlay reads it back.
bool GameStringPool::WriteSetupFile(std::string_view fileName, const std::string& text) {
  // Returns false itself, so each failing step can log and leave in one statement.
  auto fail = [](const std::string& reason) {
    platform::Log::Error("<color=red>Could not create output file list </color>" + reason);
    return false;
  };
  std::optional<std::string> path = AuthoringPath(fileName);
  if (!path) return fail("\"" + std::string(fileName) + "\" is not a string table");
  AuthoredResult saved = AuthoredFiles::Commit({{*path, text}});
  if (!saved) return fail(saved.error);
  return true;
}

bool GameStringPool::UpdateStringFile(const ::ItemStrings& table, std::string_view fileName) {
  platform::Log::Debug("Creating String file ItemStrings ... " + std::string(fileName));
  std::optional<std::string> text = RecordSerializer::Serialize(table);
  if (!text) {
    platform::Log::Error("<color=red>Could not create output file list </color>the table could not be serialised");
    return false;
  }
  // Parsed again only to indent the output by two spaces; the ordered type keeps the keys in the
  // order they were serialised. With exceptions turned off, a failed parse gives a discarded
  // value, and the text is then written as it is.
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
  return WriteSetupFile(fileName, parsed.is_discarded() ? *text : parsed.dump(2));
}

bool GameStringPool::UpdateStringFile(const ::GameStrings& table, std::string_view fileName) {
  std::optional<std::string> text = RecordSerializer::Serialize(table);
  return WriteSetupFile(fileName, text ? *text : std::string());
}

bool GameStringPool::UpdateStringFile(const platform::Dictionary<std::string, GameStringSet>* sets,
                                      std::string_view fileName) {
  ::GameStrings table;
  // A null pointer leaves the table without entries, and that is what gets written.
  if (sets) table.GameStringSets = *sets;
  return UpdateStringFile(table, fileName);
}

namespace {
bool Generate(std::shared_ptr<ItemStrings> table, std::string_view fileName, const std::vector<std::string>& names,
              std::shared_ptr<ItemStrings>& installed) {
  // Starts from a blank table when none is given; otherwise the caller's own object is extended in
  // place and then shared with the pool.
  if (!table) table = std::make_shared<ItemStrings>();
  if (!table->Sets) table->Sets.emplace();
  GameStringPool::PopulateItemStrings(*table, names);
  // Installed before the write, so the new table is in use even when the result is false; the
  // result speaks only for the file.
  installed = table;
  return GameStringPool::UpdateStringFile(*table, fileName);
}
}  // namespace

bool GameStringPool::GenerateItems(std::shared_ptr<::ItemStrings> table, std::string_view fileName,
                                   const std::vector<std::string>& catalogueNames) {
  // Inside the class, plain ItemStrings is the static table pointer and ::ItemStrings the record
  // type. Generate receives the pointer by reference in order to replace it.
  return Generate(std::move(table), fileName, catalogueNames, ItemStrings);
}
bool GameStringPool::GenerateSpells(std::shared_ptr<::ItemStrings> table, std::string_view fileName,
                                    const std::vector<std::string>& catalogueNames) {
  return Generate(std::move(table), fileName, catalogueNames, SpellStrings);
}
bool GameStringPool::GenerateEffects(std::shared_ptr<::ItemStrings> table, std::string_view fileName,
                                     const std::vector<std::string>& catalogueNames) {
  return Generate(std::move(table), fileName, catalogueNames, EffectStrings);
}

void GameStringPool::PopulateItemStrings(::ItemStrings& table, const std::vector<std::string>& names) {
  if (!table.Sets) table.Sets.emplace();
  for (const std::string& name : names) {
    DescriptionSet* set = table.Sets->Find(name);
    // Decided before set is pointed at the local entry, since afterwards the pointer is no longer
    // null. A name listed twice is new only the first time.
    const bool isNew = set == nullptr;
    DescriptionSet fresh;
    if (isNew) set = &fresh;
    for (const char* code : {"ENG", "RUS", "SPA", "POR"}) {
      // Add keeps an existing text, so an entry with just an English title keeps it and gains
      // blank titles for the other three codes.
      set->Title.Add(code, "");
      set->Description.Add(code, "");
    }
    if (isNew) {
      platform::Log::Debug("Adding value: " + name);
      // Added only once filled, because set points at the local entry during the loop and the move
      // empties it.
      table.Sets->Add(name, std::move(fresh));
    }
  }
}

void GameStringPool::InsertValue(::ItemStrings& table, const std::string& key, const std::string& title,
                                 const std::string& description, const std::string& language) {
  if (!table.Sets) table.Sets.emplace();
  // The index operator creates a missing entry, and the assignments overwrite texts already there,
  // unlike PopulateItemStrings. Other languages of the entry are left alone.
  DescriptionSet& set = (*table.Sets)[key];
  set.Title[language] = title;
  set.Description[language] = description;
}
