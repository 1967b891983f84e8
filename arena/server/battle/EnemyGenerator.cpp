/*
 * Fixes an enemy's level first and then builds the rest from it, because class choice, stats, item
 * requirements and spells depend on lvl or on values computed from it. Both constructors end in
 * Generate, which finds the kind's unit data and passes it to GenerateUnitData. From there a
 * VarrinAI gets drawn classes, equipment and spells, while other kinds take the spell list of
 * their record. The steps talk through members such as StatsCombined, EquipedItems and
 * MaxSpellsCount, so their order matters. A final check lifts too small a hit point maximum, and
 * GetEnemyData copies the result out.
 */
#include "arena/server/battle/EnemyGenerator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/ClassInfo.h"
#include "arena/rules/ItemCatalog.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/StatBuilder.h"
#include "arena/rules/TitleDataSource.h"
#include "arena/rules/UnitInfo.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/player/FighterGeneration.h"
#include "arena/server/player/SpellManager.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace arena::server {

namespace {

using U = ::UnitNameType;

// Raises the flat part A of a stat and leaves its percentage part M alone. A stat not yet in the
// set starts with the amount as A and an M of 0.
void AddToAdder(::Stats& stats, StatName stat, float amount) {
  if (!stats.StatValues) stats.StatValues.emplace();
  const std::string key = StatBuilder::Key(stat);
  if (StatFloat* entry = stats.StatValues->Find(key)) entry->A += amount;
  else stats.StatValues->Set(key, StatFloat{amount, 0});
}

// Unlike AddToAdder, this replaces A, so whatever was summed into the stat before is dropped; an
// existing M stays.
void SetAdder(::Stats& stats, StatName stat, float value) {
  if (!stats.StatValues) stats.StatValues.emplace();
  const std::string key = StatBuilder::Key(stat);
  if (StatFloat* entry = stats.StatValues->Find(key)) entry->A = value;
  else stats.StatValues->Set(key, StatFloat{value, 0});
}

// Null covers both a set without any values and a set that lacks this stat. The pointer leads into
// the set itself, so it must not be kept past a change to it.
const StatFloat* FindStat(const ::Stats& stats, StatName stat) {
  return stats.StatValues ? stats.StatValues->Find(StatBuilder::Key(stat)) : nullptr;
}

int32_t Clamp(int32_t level) { return std::clamp(level, 1, CharacterSpecs::MAX_LEVEL); }

// The hit-point entry of StatBuilder::CalculateStatsTotal, the same arithmetic without the other
// hundred stats (it runs several times for every enemy made).
float TotalHpMax(const ::Stats& stats, ::ClassType classType) {
  const int32_t n = static_cast<int32_t>(StatName::HP_Max);
  const float strength = StatBuilder::GetMainStatValue(StatName::Strength, &stats);
  const float agility = StatBuilder::GetMainStatValue(StatName::Agility, &stats);
  const float intellect = StatBuilder::GetMainStatValue(StatName::Intellect, &stats);
  // A missing entry counts as zero for both parts, which leaves just the per-level growth.
  const StatFloat* entry = FindStat(stats, StatName::HP_Max);
  const float a = entry ? entry->A : 0.0f, m = entry ? entry->M : 0.0f;
  const float growth = StatBuilder::GetPerLevelAdder(n, TitleData::GetStatData(), strength, agility, intellect, classType);
  // The percentage applies to the flat value and the growth together. With A 100, growth 50 and M
  // 20 this is 1.2 * 150 = 180, before the cap.
  return CharacterSpecs::GetStatCap(n, (1.0f + m / 100.0f) * (a + growth));
}

}  // namespace

// Several kinds can share one entry: Ricus, Orcus and Crixus all get kLevels[7], which is 46. An
// empty result tells callers to work out the level another way, so a new boss without a case here
// is levelled by its stage or by the lobby average.
std::optional<int32_t> EnemyGenerator::BossTableLevel(::UnitNameType kind) {
  switch (kind) {
    case U::Boss_Lost_Knight: return kLevels[0];
    case U::Boss_Criximus: return kLevels[1];
    case U::Boss_Kacacus: return kLevels[2];
    case U::Boss_Stonues: return kLevels[3];
    case U::Boss_Lich: return kLevels[4];
    case U::Boss_Dark_Angel: return kLevels[5];
    case U::Boss_Saturnus: return kLevels[6];
    case U::Boss_Ricus:
    case U::Boss_Orcus:
    case U::Boss_Crixus: return kLevels[7];
    case U::Amadeus_Normal:
    case U::Boss_Amadeus: return kLevels[8];
    case U::Boss_Ultimate_Saturnus: return kLevels[9];
    case U::Boss_Collector_0:
    case U::Boss_Collector_1: return kLevels[10];
    default: return std::nullopt;
  }
}

EnemyGenerator::EnemyGenerator(const ::StageEnemy& stageEnemy, const ::ArenaData* arenaData, std::optional<int32_t> stage)
    : StageEnemy(stageEnemy), UnitNameType(static_cast<U>(stageEnemy.UnitType)) {
  if (arenaData) ArenaId = arenaData->ArenaID;
  // A pre-generated chapter stage has no lobby yet, but its fighter opponents still belong to
  // their stage's level, as they would when generated in battle.
  if (arenaData && stage) {
    // GetStoryLevel answers -1 for a creature and can come to 0 at the start of an arena. Such
    // results leave lvl at its initial 0 for AdjustLevel to settle.
    const int32_t level = GetStoryLevel(arenaData->ArenaID, *stage, static_cast<int32_t>(arenaData->StageData.size()),
                                        ::GameType::StoryMode, UnitNameType);
    if (level > 0) lvl = level;
  }
  AdjustLevel();
  Generate();
}

EnemyGenerator::EnemyGenerator(server::BattleInstance* room, const ::StageEnemy& stageEnemy)
    : StageEnemy(stageEnemy), BattleInstance(room), UnitNameType(static_cast<U>(stageEnemy.UnitType)) {
  // Must run before AdjustLevel, which looks at ArenaId to choose between the arena's level band
  // and the lobby average. Outside story mode ArenaId stays empty.
  AdjustLevelStory(room && room->GameLobbyPreferenceData ? &*room->GameLobbyPreferenceData : nullptr);
  AdjustLevel();
  Generate();
}

void EnemyGenerator::Generate() {
  const GameUnitData* data = TitleData::GetGameUnitData(static_cast<int32_t>(UnitNameType));
  // A kind without unit data borrows the blob's stats, spells and names but keeps its own
  // UnitNameType. If the blob is missing too, nothing is generated and IsCreated stays false.
  if (!data) data = TitleData::GetGameUnitData(static_cast<int32_t>(U::Blob));
  if (!data) {
    platform::Log::Debug("Unit BLOB not found");
    return;
  }
  GenerateUnitData(*data);
}

Gen_EnemyData EnemyGenerator::GetEnemyData() const {
  Gen_EnemyData data;
  // A fighter opponent carries the run's name code; any other kind keeps its own name.
  data.DisplayName = DisplayName;
  data.Level = lvl;
  data.ClassType = static_cast<int32_t>(ClassType);
  data.UnitNameType = static_cast<int32_t>(UnitNameType);
  data.CharacterAppearanceData = CharacterAppearanceData;
  data.StatsCombined = StatsCombined;
  // Spells stays unset when GenerateUnitSpells had no actions or no catalog to work with; the
  // record then keeps its default.
  if (Spells) data.Spells = *Spells;
  return data;
}

void EnemyGenerator::AdjustLevelStory(const GameLobbyPreferenceData* p) {
  if (!p || p->GameType != static_cast<int32_t>(::GameType::StoryMode)) return;
  const ::ArenaData* arena = TitleData::GetArenaData(p->ArenaID);
  if (!arena) return;
  ArenaId = arena->ArenaID;
  const int32_t level = GetStoryLevel(p->ArenaID, p->StageID, static_cast<int32_t>(arena->StageData.size()),
                                      ::GameType::StoryMode, UnitNameType);
  // A creature gets -1 from GetStoryLevel and so 1 here, but that is temporary: AdjustLevel
  // replaces it with a level from the arena's band.
  lvl = level <= 0 ? 1 : level;
}

int32_t EnemyGenerator::GetStoryLevel(int32_t a, int32_t s, int32_t n, ::GameType g, ::UnitNameType kind) {
  if (UnitInfo::IsCreature(kind)) return -1;
  if (a < 0 || a > 10 || g != ::GameType::StoryMode) return -1;
  // Asked before the stage count is checked, so a boss with a table level gets it even in an arena
  // without stages.
  if (std::optional<int32_t> boss = BossTableLevel(kind)) return *boss;
  // An arena without stages has no share of the way through it.
  if (n < 1) return -1;
  const int32_t i = std::min(a, 10);
  const float top = static_cast<float>(kLevels[static_cast<size_t>(i)]);
  const float base = i - 1 >= 1 ? static_cast<float>(kLevels[static_cast<size_t>(i - 1)]) : 0.f;
  const float share = static_cast<float>(s) / static_cast<float>(n);
  // Moves in a straight line from the previous arena's level towards one below this arena's own.
  // For arena 2 base is 12 and top is 18, so stage 4 of 10 gives 12 + 5 * 0.4 = 14. The cast drops
  // the fraction, and any stage index below the count stays under top.
  return static_cast<int32_t>(base + (top - 1 - base) * share);
}

void EnemyGenerator::AdjustLevel() {
  // Endless, survival and their summons come without an arena record: they are measured against
  // the fighters they meet (the lobby's average level) and kept to the same band and clamp.
  std::optional<int32_t> noRecordBase;
  // An empty ArenaId means that no arena record was found or given. The base is then the lobby's
  // average level, or 1 without preferences, and is never below 1.
  if (!ArenaId) {
    const GameLobbyPreferenceData* prefs =
        BattleInstance && BattleInstance->GameLobbyPreferenceData ? &*BattleInstance->GameLobbyPreferenceData : nullptr;
    noRecordBase = std::max(1, prefs ? prefs->LevelAvg : 1);
  }
  if (UnitInfo::IsBoss(UnitNameType)) {
    // The table level overrides whatever the constructor worked out. A boss without one keeps a
    // level it already has, and takes the lobby average just when it has none and there is no
    // arena record.
    if (std::optional<int32_t> table = BossTableLevel(UnitNameType)) lvl = *table;
    else if (noRecordBase && lvl <= 0) lvl = *noRecordBase;
  } else if (UnitInfo::IsCreature(UnitNameType)) {
    int32_t base;
    if (noRecordBase) {
      base = *noRecordBase;
    } else {
      int32_t id = *ArenaId;
      if (id >= 100) id -= 100;
      // Taking the remainder twice keeps the index in 0 to 10 even for a negative id: -3 becomes
      // 8. An id of 103 first drops to 3 and gives kLevels[2], which is 18. Remainders 0 and 1
      // both give kLevels[0], so x - 1 never goes below the table.
      const int32_t x = ((id % 11) + 11) % 11;
      base = x == 0 ? kLevels[0] : kLevels[static_cast<size_t>(x - 1)];
    }
    // Spreads creatures up to two levels around the base, so a base of 18 gives 16 to 20. Low
    // rolls raise the level and high rolls lower it; 0 matches no branch and leaves it unchanged.
    const int32_t r = platform::Random::Range(0, 100);
    int32_t change = 0;
    if (r >= 96) change = -2;
    else if (r >= 86) change = -1;
    else if (r >= 51) change = 0;
    else if (r >= 26) change = 1;
    else if (r >= 1) change = 2;
    // A base of 1 with a change of -2 gives -1 and becomes 1 here. A sum of exactly 0 passes
    // through and is raised by the clamp at the end.
    lvl = base + change < 0 ? 1 : base + change;
  } else if (noRecordBase && lvl <= 0) {
    lvl = *noRecordBase;
  }
  lvl = Clamp(lvl);
}

void EnemyGenerator::GenerateUnitData(const GameUnitData& unitData) {
  // Set before the stats are built, since Generate_Stats_Items_Spells reads the kind's own stats
  // through this pointer and then clears it. The unit data has to stay alive until then.
  _unitStats = &unitData.Stats;
  GenerateDisplayName(unitData);
  if (UnitNameType == U::VarrinAI) {
    std::vector<ActionEventName> abilities;
    const std::vector<::ClassType> classes = ClassInfo::GetRandomClassType(lvl, abilities);
    // The first drawn class becomes ClassType, and the others still add their stats and abilities.
    // This call also fills the equipment slots, so the ids below have to be read after it; an
    // empty slot yields an empty id.
    Generate_Stats_Items_Spells(&classes);
    const CharacterCreationData look = FighterGeneration::RandomLook();
    CharacterAppearanceData.CreationData = look;
    CharacterEquipmentData& equipment = CharacterAppearanceData.EquipmentData;
    equipment.HelmetId = Helmet ? Helmet->ItemId() : std::string();
    equipment.ArmorId = Armor ? Armor->ItemId() : std::string();
    equipment.SwordId = Weapon ? Weapon->ItemId() : std::string();
    equipment.ShieldId = Shield ? Shield->ItemId() : std::string();
  } else {
    Generate_Stats_Items_Spells(nullptr);
    std::vector<ActionEventName> actions;
    // With room for Recover, which GenerateUnitSpells adds when it is missing.
    actions.reserve(unitData.Spells.size() + 1);
    for (int32_t n : unitData.Spells) actions.push_back(static_cast<ActionEventName>(n));
    // Comes after the stats because the passive and aura spells found here are folded into
    // StatsCombined.
    GenerateUnitSpells(actions);
  }
  // Runs last, when both the stats and the spells have had their effect, so that nothing later can
  // push the maximum down again.
  KeepHpMaxPositive(StatsCombined, ClassType, lvl, DisplayName);
  IsCreated = true;
}

void EnemyGenerator::GenerateDisplayName(const GameUnitData& unitData) {
  if (UnitNameType == U::VarrinAI) {
    DisplayName = FighterGeneration::VarrinDisplayName();
    return;
  }
  DisplayName = LocalName(unitData, UnitNameType);
}

std::string EnemyGenerator::LocalName(const GameUnitData& unitData, ::UnitNameType kind) {
  const std::string language = TitleData::LanguageCode();
  // An empty name counts as a missing one and falls through to the next choice.
  if (const std::string* name = unitData.DisplayNames.Find(language); name && !name->empty()) return *name;
  if (language != "ENG")
    if (const std::string* name = unitData.DisplayNames.Find("ENG"); name && !name->empty()) return *name;
  return std::string(EnumToString(kind));
}

std::optional<std::string> EnemyGenerator::LocalName(::UnitNameType kind) {
  if (kind == U::VarrinAI || kind == U::PlayerAI || kind == U::Player) return std::nullopt;
  const GameUnitData* data = TitleData::GetGameUnitData(static_cast<int32_t>(kind));
  if (!data) data = TitleData::GetGameUnitData(static_cast<int32_t>(U::Blob));
  if (!data) return std::nullopt;
  return LocalName(*data, kind);
}

std::optional<::Stats> EnemyGenerator::CreateAllocatedStats(::ClassType classType, int32_t level, int32_t handicap) {
  return FighterGeneration::CreateAllocatedStats(classType, level, handicap);
}

void EnemyGenerator::Generate_Stats_Items_Spells(const std::vector<::ClassType>* classes) {
  ClassType = classes && !classes->empty() ? classes->front() : ::ClassType::Unassigned;
  std::optional<::Stats> allocated = CreateAllocatedStats(ClassType, lvl, 0);
  // Without allocated stats the kind's own stats stand alone: no class stats, equipment or
  // per-level bonus are added. The caller still goes on to the spells and the hit point check.
  if (!allocated) {
    platform::Log::Debug("NULL STATS ERROR");
    if (_unitStats) StatsCombined = *_unitStats;
    _unitStats = nullptr;
    return;
  }
  // The list holds plain pointers, so the allocated set, the unit data and the catalog entries
  // must all outlive the Combine call below.
  std::vector<const ::Stats*> list{&*allocated, _unitStats ? _unitStats : &StatsCombined};
  _unitStats = nullptr;
  bool knight = false;
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (classes)
    for (::ClassType c : *classes) {
      if (c == ::ClassType::Knight) knight = true;
      // Skipped after the Knight test, so the class is noticed even when there is no catalog to
      // read stats from.
      if (!catalog) continue;
      for (const auto& entry : catalog->Characters())
        if (entry->CustomCatalogCharacterData && entry->CustomCatalogCharacterData->class_name == static_cast<uint8_t>(c)) {
          list.push_back(&entry->CustomCatalogCharacterData->Stats);
          // The first catalog character of a class supplies its stats; going on would add further
          // entries of the same class on top.
          break;
        }
    }
  ::Stats stats = StatBuilder::Combine(list);
  // Combining may bring in Level values from several sets, so the real level is written over the
  // result rather than added.
  SetAdder(stats, StatName::Level, static_cast<float>(lvl));

  if (UnitInfo::IsPlayerLike(UnitNameType)) {
    // These totals serve to measure the fighter against spell slots and item requirements. They
    // are not stored; stats stays the base for the combination below. MaxSpellsCount has to be
    // known before GenerateVarrinSpells, which fills up to it.
    const ::Stats totals = StatBuilder::CalculateStatsTotal(stats, ClassType, nullptr);
    MaxSpellsCount = CharacterSpecs::GetSpellSlotCount(&totals);
    Wearables wearables;
    if (catalog)
      for (const auto& item : catalog->Items()) {
        if (!item->CustomCatalogItemData || !FindStat(item->CustomCatalogItemData->Stats, StatName::Level)) continue;
        const auto [req, stat] = ItemInfo::GetItemRequirement(item->ItemType(), item->ItemSubType(), item->Level(), lvl);
        if (req < 0) continue;
        const StatFloat* have = FindStat(totals, stat);
        // The fighter's value is cut to a whole number before the comparison, so 29.9 does not
        // meet a requirement of 30. A stat absent from the totals fails as well.
        if (!have || static_cast<int32_t>(have->A) < req) continue;
        wearables[item->ItemType()].push_back(item);
      }
    TryToEquip(wearables);
    // Built on first use and then shared by every later generator, which is why both sets are
    // const.
    static const ::Stats kKnightDamage = StatBuilder::GetKnightDamageBonus();
    static const ::Stats kKnightArmor = StatBuilder::GetKnightArmorBonus();
    std::vector<const ::Stats*> list2{&stats};
    bool sword = false, shield = false;
    for (const Item& item : EquipedItems) {
      if (item->CustomCatalogItemData) list2.push_back(&item->CustomCatalogItemData->Stats);
      if (item->ItemSubType() == ItemSubType::Sword) sword = true;
      if (item->ItemType() == ItemType::Shield) shield = true;
    }
    // Each bonus needs its own piece of equipment, and Knight may be any of the drawn classes, not
    // just the first. A Knight with both a sword and a shield gets both.
    if (knight && sword) list2.push_back(&kKnightDamage);
    if (knight && shield) list2.push_back(&kKnightArmor);
    const std::vector<ActionEventName> spells = GenerateVarrinSpells(classes ? *classes : std::vector<::ClassType>{});
    if (catalog)
      for (ActionEventName action : spells) {
        const auto& entry = catalog->SpellByAction(static_cast<int32_t>(action));
        if (!entry) continue;
        const auto type = static_cast<SpellType>(entry->CustomCatalogSpellData->type);
        if (type == SpellType::Impact || type == SpellType::Aura_Friendly || type == SpellType::Aura_Enemy)
          list2.push_back(&entry->CustomCatalogSpellData->Stats);
      }
    stats = StatBuilder::Combine(list2);
  } else {
    // Other kinds have no equipment, so their strength grows with the level instead. At level 20
    // this adds 100 to both damage stats, 200 to maximum hit points and 20 to armor. The amounts
    // go into the flat part, so for hit points a percentage on the entry scales them too.
    AddToAdder(stats, StatName::Damage, 5.f * static_cast<float>(lvl));
    AddToAdder(stats, StatName::Magic_Damage, 5.f * static_cast<float>(lvl));
    AddToAdder(stats, StatName::HP_Max, 10.f * static_cast<float>(lvl));
    AddToAdder(stats, StatName::Armor, static_cast<float>(lvl));
  }
  StatsCombined = std::move(stats);
}

bool EnemyGenerator::KeepHpMaxPositive(::Stats& stats, ::ClassType classType, int32_t level, const std::string& who) {
  // A kind's own data may subtract hit points that the low end of its level band does not make up.
  const float floor = static_cast<float>(std::max(level, 1));
  const float before = TotalHpMax(stats, classType);
  if (before >= floor) return false;
  if (!stats.StatValues) stats.StatValues.emplace();
  const std::string key = StatBuilder::Key(StatName::HP_Max);
  // A copy, so each change has to be written back with Set before TotalHpMax can see it.
  StatFloat entry = stats.StatValues->Find(key) ? *stats.StatValues->Find(key) : StatFloat{0, 0};
  float now = before;
  if (1.f + entry.M / 100.f <= 0.f) {
    // A multiplier that wipes the stat out leaves nothing to raise.
    entry.M = 0;
    stats.StatValues->Set(key, entry);
    now = TotalHpMax(stats, classType);
  }
  // The shortfall is divided by the multiplier because the multiplier will be applied to it again.
  // At level 10 with a total of 4 and M 25, A grows by 6 / 1.25 = 4.8, which comes back as the
  // missing 6. The branch above guarantees a divisor greater than zero.
  if (now < floor) entry.A += (floor - now) / (1.f + entry.M / 100.f);
  stats.StatValues->Set(key, entry);
  // Catches a total that is still short, for instance through float rounding, by giving the entry
  // the whole floor as its flat value with no multiplier.
  if (TotalHpMax(stats, classType) < floor) {
    entry.M = 0;
    entry.A = floor;
    stats.StatValues->Set(key, entry);
  }
  platform::Log::Warning(fmt::format("{0} at level {1} came out with {2} maximum hit points; raised to {3}", who, level,
                                     before, TotalHpMax(stats, classType)));
  return true;
}

void EnemyGenerator::TryToEquip(const Wearables& wearables) {
  // Slots and list are emptied together, since the list is what the shield check and the stat sum
  // read. At level 1 the fighter stays without equipment.
  EquipedItems.clear();
  Helmet = Armor = Weapon = Shield = WeaponSecondary = nullptr;
  if (lvl <= 1) return;
  if (wearables.empty()) {
    platform::Log::Debug("<color=red>Cannot equip anything!</color>");
    return;
  }
  const float bonus = static_cast<float>((lvl / CharacterSpecs::MAX_LEVEL) * 25);
  Helmet = TryToEquip(50 + bonus, ItemType::Helmet, wearables);
  Armor = TryToEquip(75 + bonus, ItemType::Armor, wearables);
  Weapon = TryToEquip(100, ItemType::Weapon, wearables);
  int32_t twoWeapons = 0, offHand = 0;
  switch (ClassInfo::GetClassCategory(ClassType)) {
    case ClassCategory::Strength_Based: twoWeapons = 50, offHand = 50; break;
    case ClassCategory::Agility_Base: twoWeapons = 75, offHand = 5; break;
    case ClassCategory::Intellect_Based: twoWeapons = 15, offHand = 5; break;
    default: break;
  }
  // One roll decides which kind of off-hand item is tried, and offHand is the chance that the try
  // succeeds. Read as percentages, a strength class has 25 for a second weapon and 25 for a
  // shield, provided a suitable item exists. The main weapon has to be chosen first because both
  // tries depend on it.
  if (GameSpecs::IsSuccess(twoWeapons)) {
    Shield = nullptr;
    WeaponSecondary = TryToEquip(static_cast<float>(offHand), ItemType::Weapon, wearables);
  } else {
    WeaponSecondary = nullptr;
    Shield = TryToEquip(static_cast<float>(offHand), ItemType::Shield, wearables);
  }
}

EnemyGenerator::Item EnemyGenerator::TryToEquip(float chance, ItemType type, const Wearables& wearables) {
  // A two-handed weapon leaves no hand for a shield. The test reads EquipedItems, so it works
  // because the weapon was recorded there earlier.
  if (type == ItemType::Shield)
    for (const Item& item : EquipedItems)
      if (item->ItemType() == ItemType::Weapon_Two_Hand) return nullptr;
  if (!GameSpecs::IsSuccess(chance)) return nullptr;
  std::vector<Item> candidates;
  if (auto it = wearables.find(type); it != wearables.end()) candidates = it->second;
  // Two-handed weapons join the choice just while both hands are free, which holds for the main
  // weapon; once that is filled, the second weapon comes from the one-handed items.
  if (type == ItemType::Weapon && !Weapon && !Shield)
    if (auto it = wearables.find(ItemType::Weapon_Two_Hand); it != wearables.end())
      candidates.insert(candidates.end(), it->second.begin(), it->second.end());
  // Highest level first, so that band 0 below means the best items; items of equal level keep
  // their catalog order.
  std::stable_sort(candidates.begin(), candidates.end(), [](const Item& a, const Item& b) { return a->Level() > b->Level(); });
  const int32_t band = GameSpecs::GetRandomValueFromTuple<int32_t>({{0, 120}, {1, 40}, {2, 15}, {3, 5}});
  const int32_t count = static_cast<int32_t>(candidates.size());
  const int32_t q = count / 4;
  int32_t index;
  if (q > 0) {
    // Picks within one quarter of the sorted list. With 10 candidates q is 2, so band 1 starts at
    // index 2 and leads to index 2 or 3. This relies on Range leaving out its upper bound.
    index = q * band + platform::Random::Range(0, std::min(q * (band + 1), count) - q * band);
  } else {
    index = band;
    // With fewer than four candidates the band itself is the index. Two candidates are reached by
    // bands 0 and 1, while bands 2 and 3 equip nothing; an empty list ends here as well.
    if (band >= count) return nullptr;
  }
  Item picked = candidates[static_cast<size_t>(index)];
  EquipedItems.push_back(picked);
  return picked;
}

std::vector<ActionEventName> EnemyGenerator::GenerateVarrinSpells(const std::vector<::ClassType>& classes) {
  std::vector<ActionEventName> list = ClassInfo::Get_Base_Abilities();
  for (::ClassType c : classes)
    for (ActionEventName a : ClassInfo::Get_Class_Abilities(c)) list.push_back(a);
  // Base and class abilities are taken first, and random spells may use the slots that remain.
  // With 8 slots and 5 abilities the upper bound is 3; when the abilities already exceed the
  // slots, max keeps it at 0.
  const int32_t extra = platform::Random::Range(0, std::max(MaxSpellsCount - static_cast<int32_t>(list.size()), 0));
  for (ActionEventName a : SpellManager::GetRandomSpells(extra)) list.push_back(a);
  // Takes the list by reference and may append Recover, so the list returned to the caller
  // includes it.
  GenerateUnitSpells(list);
  return list;
}

void EnemyGenerator::GenerateUnitSpells(std::vector<ActionEventName>& actions) {
  if (actions.empty()) return;
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (!catalog || catalog->Spells().empty()) {
    platform::Log::Debug("Spell catalog is empty");
    return;
  }
  if (std::find(actions.begin(), actions.end(), ActionEventName::Recover) == actions.end())
    actions.push_back(ActionEventName::Recover);
  std::vector<SpellData> spells;
  std::vector<ActionEventName> taken;
  std::vector<const ::Stats*> passive;
  spells.reserve(actions.size());
  taken.reserve(actions.size());
  passive.reserve(actions.size() + 2);
  for (ActionEventName action : actions) {
    // The same ability can come from the base list, a class and the random draw; it is entered
    // once, at its first place. An action without a catalog entry is left out.
    if (std::find(taken.begin(), taken.end(), action) != taken.end()) continue;
    const auto& entry = catalog->SpellByAction(static_cast<int32_t>(action));
    if (!entry) continue;
    taken.push_back(action);
    SpellData& spell = spells.emplace_back();
    spell.ItemId = entry->ItemId();
    const auto type = static_cast<SpellType>(entry->CustomCatalogSpellData->type);
    if (type == SpellType::Passive || type == SpellType::Aura_Friendly || type == SpellType::Aura_Enemy)
      passive.push_back(&entry->CustomCatalogSpellData->Stats);
  }
  if (!passive.empty()) {
    passive.push_back(&StatsCombined);
    passive.push_back(&StatsCombined);
    StatsCombined = StatBuilder::Combine(passive);
  }
  Spells = std::move(spells);
}

void EnemyGenerator::DebugListAll(const std::vector<Item>& items) const {
  if (!platform::Log::IsDebugBuild()) return;
  // Empty slots are allowed in the list and are passed over.
  for (const Item& item : items)
    if (item)
      platform::Log::Debug(fmt::format("{0}: <color=lime>{1}</color> Lvl: {2}", EnumToString(item->ItemType()),
                                       item->DisplayName(), item->Level()));
}

void EnemyGenerator::DebugListStatsCombined(const ::Stats& stats) const {
  if (!platform::Log::IsDebugBuild() || !stats.StatValues) return;
  platform::Log::Debug("Stats of " + DisplayName);
  for (const auto& [key, value] : *stats.StatValues)
    if (value.A != 0) platform::Log::Debug(fmt::format("{0}: {1}", key, value.A));
}

}  // namespace arena::server
