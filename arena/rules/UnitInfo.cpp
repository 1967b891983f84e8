/*
 * Sorts unit kinds by their numbers, picks random kinds for waves, arenas and summons, builds
 * display names and decides effect immunity. The creature picks go through PickFrom, where
 * repeating an entry in the list raises its odds, and GetEnemyWave combines the weak, medium and
 * boss picks. GetArenaUnitType draws from the table that GetArenaSpawnTable builds. GeUnitName
 * reads the installed TitleData and has fallbacks for missing texts. The range tests depend on the
 * numeric values of UnitNameType, so renumbering that enum changes their answers.
 */
#include "arena/rules/UnitInfo.h"

#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/TitleDataSource.h"
#include "foundation/records/CharacterRecords.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

using U = UnitNameType;

namespace {

int32_t N(UnitNameType kind) { return static_cast<int32_t>(kind); }

// The list must not be empty, since the result is read straight from the chosen position. The
// index relies on Range leaving out its upper bound; a value equal to the size would point past
// the end.
UnitNameType PickFrom(std::initializer_list<UnitNameType> list) {
  const int32_t index = platform::Random::Range(0, static_cast<int32_t>(list.size()));
  return *(list.begin() + index);
}

}  // namespace

// This set and the one in IsGiantCreature overlap at 507 to 509, but neither contains the other:
// 503 is only here, 517 only there.
bool UnitInfo::IsGiant(UnitNameType k) {
  switch (N(k)) {
    case 503: case 505: case 506: case 507: case 508: case 509: case 513: case 514: case 515: case 516:
      return true;
    default:
      return false;
  }
}

bool UnitInfo::IsGiantCreature(UnitNameType k) {
  const int32_t n = N(k);
  return (n >= 507 && n <= 509) || (n >= 517 && n <= 519);
}

bool UnitInfo::IsTransformable(UnitNameType k) {
  const int32_t n = N(k);
  // Boss_Collector_0 is named separately from the number range. CanDropLoot is the exact opposite
  // of this test, so a kind added here also stops dropping loot.
  return (n >= 475 && n <= 478) || k == U::Boss_Collector_0;
}

bool UnitInfo::CanDropLoot(UnitNameType k) { return !IsTransformable(k); }

// Three entries of each kind give the same even odds as one of each.
UnitNameType UnitInfo::GetWeakCreature() { return PickFrom({U::Blob, U::Blob, U::Blob, U::Rat, U::Rat, U::Rat}); }

UnitNameType UnitInfo::GetMediumCreature() {
  // Goblin_Fighter fills two of the eight places, so it is twice as likely as each other kind.
  return PickFrom({U::Bat, U::Goblin_Archer, U::Goblin_Fighter, U::Goblin_Fighter, U::Goblin_Berserker,
                   U::Goblin_Mage, U::Skeleton_Knight, U::Rock_Blob_Small});
}

UnitNameType UnitInfo::GetMediumStrongCreature() {
  return PickFrom({U::Skeleton_Mage, U::Goblin_Berserker, U::Blob_Medium, U::Rock_Blob, U::Alien_Blob,
                   U::DemonBird, U::Thing, U::Skeleton_Mage});
}

UnitNameType UnitInfo::GetStrongCreature() {
  return PickFrom({U::Goblin_Mage_Dark, U::Blob_Medium, U::Thing_Stronger, U::DemonBird, U::Goblin_Archer_Golden});
}

UnitNameType UnitInfo::GetMage() {
  // The nine places hold Goblin_Mage four times and Skeleton_Mage twice; the other three kinds
  // have one place each.
  return PickFrom({U::Goblin_Mage, U::Goblin_Mage, U::Goblin_Mage, U::Goblin_Mage, U::Skeleton_Mage,
                   U::Skeleton_Mage, U::Goblin_Mage_Dark, U::Skeleton_Mage_Golden, U::Goblin_Mage_Golden});
}

UnitNameType UnitInfo::GetBossCreature() {
  return PickFrom({U::Boss_Skeleton_King, U::Boss_Rat_Giant, U::Boss_Blob_Giant, U::Boss_Blob_King,
                   U::Boss_Golden_Skeleton, U::Boss_Rat_Giant_2, U::Boss_Crixus, U::Boss_Orcus, U::Boss_Ricus});
}

std::vector<UnitNameType> UnitInfo::GetMages(int32_t count) {
  std::vector<UnitNameType> mages;
  // Every mage is a separate pick, so kinds can repeat. A count of zero or less gives an empty
  // list.
  for (int32_t i = 0; i < count; ++i) mages.push_back(GetMage());
  return mages;
}

std::vector<UnitNameType> UnitInfo::GetVarrins(int32_t count) {
  // The clamp comes before the cast because a negative count turned into size_t would ask for an
  // enormous vector.
  return std::vector<UnitNameType>(static_cast<size_t>(count > 0 ? count : 0), U::VarrinAI);
}

UnitNameType UnitInfo::GetBoss(int32_t bossNumber) {
  switch (bossNumber) {
    // Number 0 is the random choice, so two calls can return different bosses; the listed numbers
    // 1 to 9 are fixed.
    case 0: return GetBossCreature();
    case 1: return U::Boss_Lost_Knight;
    case 2: return U::Boss_Criximus;
    case 3: return U::Boss_Kacacus;
    case 4: return U::Boss_Stonues;
    case 5: return U::Boss_Lich;
    case 6: return U::Boss_Dark_Angel;
    case 7: return U::Boss_Amadeus;
    case 8: return U::Boss_Ultimate_Saturnus;
    case 9: return U::Boss_Collector_1;
    // Takes in negative numbers and everything from 10 up.
    default: return U::Boss_Saturnus;
  }
}

// Waves 0 to 4 have their own line-ups, and later waves repeat in a cycle of 11. Except on boss
// waves, the kinds come from a pattern of slots, so two calls for the same wave can differ in
// creatures but not in size.
std::vector<UnitNameType> UnitInfo::GetEnemyWave(int32_t w) {
  // Each W and M is a fresh pick, made in list order.
  enum Slot { W, M, V };
  auto build = [](std::initializer_list<Slot> slots) {
    std::vector<UnitNameType> wave;
    for (Slot s : slots)
      wave.push_back(s == W ? GetWeakCreature() : s == M ? GetMediumCreature() : U::VarrinAI);
    return wave;
  };
  switch (w) {
    case 0: return build({W});
    case 1: return build({W, W});
    case 2:
    case 3: return build({W, M});
    case 4: return build({W, W, M, V});
    default: break;
  }
  // Has to stand before the modulo, because the remainder of a negative number is zero or negative
  // in C++ and -11 would bring a boss.
  if (w < 0) return build({W});  // no wave before the first
  // Only waves from 5 up get here. Wave 11 leaves 0 and is a boss wave, wave 12 leaves 1 and takes
  // the default pair, and wave 13 leaves 2 and brings one VarrinAI.
  switch (w % 11) {
    case 0: return {GetBoss(0)};
    case 2:
    case 4: return build({V});
    case 5:
    case 8: return build({V, V});
    case 6: return build({V, V, V});
    case 7: return build({W, V, M});
    default: return build({W, M});
  }
}

// The common creatures are always in the table, and the map adds its own after them. Entries are
// not merged: map 1 lists Bat a second time, so it holds two Bat entries of 20.
std::vector<UnitDrop> UnitInfo::GetArenaSpawnTable(int32_t mapType) {
  std::vector<UnitDrop> table{{U::Rat, 40}, {U::Bat, 20}, {U::Blob, 40}, {U::Blob_Medium, 10}, {U::Goblin_Bomber, 5}};
  auto add = [&](std::initializer_list<UnitDrop> extra) { table.insert(table.end(), extra); };
  switch (mapType) {
    case 0:  // Capital_City
      break;
    case 1:  // Enchanted_Jungle
      add({{U::Goblin_Archer, 40}, {U::Goblin_Fighter, 30}, {U::Bat, 20}});
      break;
    case 2:  // Desert_Slum
      add({{U::Goblin_Archer, 30}, {U::Goblin_Mage, 30}, {U::Goblin_Berserker, 5}});
      break;
    case 3:  // Winters_Peak
      add({{U::Rock_Blob, 10}, {U::Rock_Blob_Small, 50}, {U::Goblin_Mage, 30}, {U::Goblin_Berserker, 50}});
      break;
    case 4:  // No_Man_Land
      add({{U::Skeleton_Knight, 10}, {U::Skeleton_Mage, 10}, {U::Thing, 50}, {U::Alien_Blob, 40},
           {U::Goblin_Mage, 30}, {U::Goblin_Berserker, 30}});
      break;
    case 5:  // Depths_Of_Hades
      add({{U::DemonBird, 30}, {U::Skeleton_Mage, 50}, {U::Thing, 30}, {U::Alien_Blob, 25}, {U::Goblin_Mage, 30},
           {U::Goblin_Berserker, 30}});
      break;
    case 6:  // Flying_Arena
      add({{U::DemonBird, 50}, {U::Alien_Blob, 25}, {U::Goblin_Mage_Dark, 25}, {U::Thing_Stronger, 25},
           {U::Goblin_Mage, 30}, {U::Goblin_Berserker, 30}});
      break;
    // Any number without a case of its own lands here, negative ones included, so a new map needs
    // a case to get different creatures.
    default:  // the new arenas and every dark map
      add({{U::Goblin_Archer_Golden, 50}, {U::Goblin_Berserker_Golden, 25}, {U::Goblin_Mage_Golden, 25},
           {U::Goblin_Figher_Golden, 25}, {U::Skeleton_Knight_Golden, 15}, {U::Skeleton_Mage_Golden, 10},
           {U::Thing_3, 10}});
      break;
  }
  return table;
}

UnitNameType UnitInfo::GetArenaUnitType(int32_t mapType) {
  // The table is kept in a local because the pick is a pointer, which may refer to one of its
  // entries.
  const std::vector<UnitDrop> table = GetArenaSpawnTable(mapType);
  const UnitDrop* picked = GameSpecs::GetRandomValue(table);
  // EnumLength stands for no pick, so callers must not treat it as a unit kind.
  return picked ? picked->UnitNameType : U::EnumLength;
}

UnitNameType UnitInfo::GetSummonedUnitType() {
  // The rare green kind is drawn first, and the second draw happens only when it fails. With even
  // draws that leave out the upper bound, the odds are 1 in 20 for it, 19 in 60 for WaterEli and
  // 38 in 60 for FireEli.
  if (platform::Random::Range(0, 20) == 1) return U::FireEli_Green;
  return platform::Random::Range(0, 3) == 0 ? U::WaterEli : U::FireEli;
}

namespace {

const char* BossNameKey(UnitNameType k) {
  switch (k) {
    case U::Boss_Lost_Knight: return "NAME_BOSS_0";
    case U::Boss_Criximus: return "NAME_BOSS_1";
    case U::Boss_Kacacus: return "NAME_BOSS_2";
    case U::Boss_Stonues: return "NAME_BOSS_3";
    case U::Boss_Lich: return "NAME_BOSS_4";
    case U::Boss_Dark_Angel: return "NAME_BOSS_5";
    case U::Boss_Saturnus: return "NAME_BOSS_6";
    // Null tells GeUnitName to find the name another way; bosses without a key here take that
    // path.
    default: return nullptr;
  }
}

// Cuts a UTF-8 text after `count` characters (never inside a character).
std::string FirstCharacters(const std::string& text, size_t count) {
  size_t chars = 0, i = 0;
  while (i < text.size() && chars < count) {
    // Takes the first byte of a character, then the loop below takes its continuation bytes, which
    // have the top bits 10. The two bytes C3 A9 therefore count as one character.
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    ++chars;
  }
  return text.substr(0, i);
}

size_t CharacterCount(const std::string& text) {
  size_t chars = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;
  return chars;
}

}  // namespace

std::string UnitInfo::LimitNameLength(const std::string& name) {
  // Counts characters rather than bytes, so accented names are not cut early. 31 characters stay
  // whole; 32 or more become 29 plus three dots, so the result never exceeds 32.
  if (CharacterCount(name) < 32) return name;
  return FirstCharacters(name, 29) + "...";
}

// Sources are tried in order: the boss text, then the fighter name or the unit's display name,
// then the given name, and last the enum name. Every result passes through LimitNameLength.
std::string UnitInfo::GeUnitName(UnitNameType kind, const std::optional<std::string>& name,
                                 const CharacterAppearanceData* look) {
  std::optional<std::string> n = name;
  // Bosses with a key leave here, so a name passed in for them is ignored.
  if (const char* key = BossNameKey(kind)) return LimitNameLength(TitleData::GetString(key));

  if (kind == U::Player || kind == U::PlayerAI || kind == U::VarrinAI) {
    if (!look) {
      // Without a look the sex is unknown, so the given name is kept unchanged; if there is none,
      // the enum name is used below.
      platform::Log::Debug("An exception occured: no look given for the fighter kind " + EnumToString(kind));
    } else if (kind == U::VarrinAI || n) {
      // A VarrinAI goes through GetVarrinName even without a given name, with an empty text in its
      // place. The two player kinds get here only when they have a name.
      n = CharacterSpecs::GetVarrinName(n.value_or(std::string()), look->CreationData.Sex);
    }
  } else if (kind != U::Dark_Champion) {
    // Dark_Champion skips this lookup and keeps the name it was given. For other kinds a display
    // name replaces the given one, first in the player's language and then in English.
    const GameUnitData* data = TitleData::GetGameUnitData(N(kind));
    if (data && !data->DisplayNames.empty()) {
      if (const std::string* local = data->DisplayNames.Find(TitleData::LanguageCode())) n = *local;
      else if (const std::string* english = data->DisplayNames.Find("ENG")) n = *english;
    }
  }
  // An empty name counts as missing, so a blank display name also ends as the enum name.
  if (!n || n->empty()) n = EnumToString(kind);
  return LimitNameLength(*n);
}

bool UnitInfo::IsImmuneToEffect(UnitNameType target, EffectName effect) {
  switch (effect) {
    case EffectName::MindControl:
      // Wider than the Confusion rule: a player-like kind numbered 474 or lower can be confused
      // but not mind-controlled.
      return IsPlayerLike(target) || N(target) > 474;
    case EffectName::Confusion:
      return N(target) > 474;
    case EffectName::Freeze:
      return target == U::FireEli || target == U::FireEli_Green || target == U::Boss_Stonues;
    case EffectName::Bleed:
      // The kinds are listed one by one, so a new kind can bleed until it is added here.
      switch (target) {
        case U::FireEli: case U::WaterEli: case U::Rock_Blob: case U::Rock_Blob_Small: case U::Rock_Blob_Golden:
        case U::FireEli_Green: case U::Skeleton_Knight: case U::Skeleton_Mage: case U::Skeleton_Knight_Golden:
        case U::Skeleton_Mage_Golden: case U::Boss_Saturnus: case U::Boss_Lich: case U::Boss_Stonues:
        case U::Boss_Skeleton_King: case U::Boss_Ultimate_Saturnus: case U::Boss_Collector_0:
        case U::Boss_Collector_1: case U::Boss_Golden_Skeleton:
          return true;
        default:
          return false;
      }
    case EffectName::Burn:
    case EffectName::Wildburn:
      return target == U::FireEli || target == U::WaterEli || target == U::FireEli_Green;
    default:
      // Effects without a case affect every kind.
      return false;
  }
}
