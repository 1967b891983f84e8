/*
 * Holds the state of one unit in battle: its stat totals, its three bars, its life and death, and
 * what is next reported about it. Base stats and the changes from effects are summed into a stat
 * array, from which the bar maxima are taken; the bars then follow through their kept ratios.
 * Changes to a bar pass through a common check that compares hit points with the alive flag and
 * starts the death or revival path when they disagree. That path hands out rewards, records the
 * death and takes the unit off the field. News such as damage entries, splash effects and dialog
 * piles up between reports and is emptied by whichever call collects or drops it. Init should come
 * before work with effects, as it creates the effect manager and looks up the room's controller.
 */
#include "arena/server/battle/UnitInstance.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <fmt/format.h>

#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/ClassInfo.h"
#include "arena/rules/DropGenerator.h"
#include "arena/rules/GameInfo.h"
#include "arena/rules/ItemCatalog.h"
#include "arena/rules/StatBuilder.h"
#include "arena/rules/TitleDataSource.h"
#include "arena/rules/UnitInfo.h"
#include "arena/server/battle/BattleAI.h"
#include "arena/server/battle/BattleController.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/BattleSpell.h"
#include "arena/server/battle/PlayerUnitInstance.h"
#include "arena/server/battle/PositionTracker.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/SpellManager.h"
#include "arena/server/player/TrophyManager.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/core/ResetList.h"

namespace arena::server {

namespace {

constexpr int32_t kStatCount = static_cast<int32_t>(StatName::Size);

// Halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
float RoundHalfEven(float value) { return std::nearbyint(value); }

bool IsDebug() { return platform::Log::IsDebugBuild(); }

// Quote kinds the battle screen's dialog maker knows.
constexpr int32_t Generic = 0, Happy_Or_Taunting = 1, Angry_Or_Charging = 2;

}  // namespace

// The negated test also catches a maximum that is not a number, so zero, negative and NaN maxima
// give 0 instead of a division.
float UnitInstance::Ratio(float current, float maximum) {
  if (!(maximum > 0)) return 0;
  return Finite(current / maximum);
}

UnitInstance::UnitInstance() = default;
UnitInstance::~UnitInstance() = default;

void UnitInstance::RequestAction(const BattleActionData&) {
  platform::Log::Debug("Request Action: Method must be overwritten!");
}
// A unit without a player is played by its computer opponent.
void UnitInstance::OnTurnResumed() { AI().DoNextAction(); }
void UnitInstance::OnTurnFinish() { AI().OnTurnFinish(); }

// The opponent is given the room as it stands now, so the room has to be set first. A second call
// destroys the former opponent and leaves references to it dangling.
server::BattleAI& UnitInstance::MakeAI() {
  BattleAI = std::make_unique<server::BattleAI>(this, BattleInstance);
  return *BattleAI;
}

// Replaces the whole record, so a field the caller left unset is lost. The weapon data is worked
// out last because it reads both the new equipment and the new unit type.
void UnitInstance::SetDefaultData(const BattleCharacterDefaultData& data) {
  UnitNameType = static_cast<::UnitNameType>(data.Type);
  DefaultData = data;
  SetAsDirty();
  IsDefaultDataChanged = true;
  UpdateBattleWeaponData();
}

// The keyed form is built on demand from the stat array, since totals change far more cheaply as
// plain floats. The percentage part is written as 0 because it is already folded into the total;
// applying it again would count it twice.
const ::Stats& UnitInstance::TotalStats() const {
  if (_totalStatsStale) {
    _totalStats = ::Stats{};
    _totalStats.StatValues.emplace();
    for (size_t n = 0; n <= static_cast<size_t>(StatName::ClassSpecificAttribute); ++n)
      if (!EnumName(static_cast<StatName>(n)).empty())
        _totalStats.StatValues->Add(StatBuilder::Key(static_cast<int32_t>(n)), StatFloat{_statArray[n], 0});
    _totalStatsStale = false;
  }
  return _totalStats;
}

// One row serves all units. Asking for another table rewrites it in place, so a reference from an
// earlier call then shows the new table's growth; RefreshGrowth is therefore called before totals
// are computed. A null table gives a row without growth.
const UnitInstance::GrowthRow& UnitInstance::GrowthFor(const StatsData* table) {
  // Read again when the table is another, and after every test, as a new table may take the
  // address of one that has gone.
  struct Read {
    GrowthRow row{};
    const StatsData* table = nullptr;
    bool done = false;
  };
  static Read read;
  static const bool kReset = platform::ResetList::Add("unit growth table", [] { read.done = false; });
  (void)kReset;
  if (read.done && table == read.table) return read.row;
  read.done = true;
  read.table = table;
  read.row.fill(StatGrowth{});
  if (!table) return read.row;
  for (size_t n = 0; n < kStats; ++n)
    if (const ::StatData* entry = table->StatData.Find(StatBuilder::Key(static_cast<int32_t>(n))))
      read.row[n] = StatGrowth{entry->GoverningStat, entry->PerAttribute};
  return read.row;
}

void UnitInstance::RefreshGrowth() {
  _growthTable = TitleData::GetStatData();
  _growth = &GrowthFor(_growthTable);
}

namespace {

// The stats that have a name: only these have totals.
const std::array<bool, static_cast<size_t>(StatName::Size)>& NamedStats() {
  static const std::array<bool, static_cast<size_t>(StatName::Size)> named = [] {
    std::array<bool, static_cast<size_t>(StatName::Size)> out{};
    for (size_t n = 0; n <= static_cast<size_t>(StatName::ClassSpecificAttribute); ++n)
      out[n] = !EnumName(static_cast<StatName>(n)).empty();
    return out;
  }();
  return named;
}

// Unlike ==, this tells 0 from -0 and finds a NaN equal to itself when the bits agree, so an
// unchanged NaN sum is not taken for a change.
bool SameBits(float x, float y) { return std::memcmp(&x, &y, sizeof(float)) == 0; }

}  // namespace

// A stat's M is a percentage on its A: 20 with 50 % gives 1.5 * 20 = 30. These values are taken
// before the stat cap, which TotalOf applies. Classes that are based on neither agility nor
// intellect use strength as their class attribute.
UnitInstance::MainAttributes UnitInstance::MainsOf(const StatRow& a, const StatRow& m) const {
  const auto main = [&](StatName stat) {
    const size_t n = static_cast<size_t>(stat);
    return (1.0f + m[n] / 100.0f) * a[n];
  };
  MainAttributes out;
  out.strength = main(StatName::Strength);
  out.agility = main(StatName::Agility);
  out.intellect = main(StatName::Intellect);
  out.classAttribute = out.strength;
  switch (ClassInfo::GetClassCategory(ClassType)) {
    case ClassCategory::Agility_Base: out.classAttribute = out.agility; break;
    case ClassCategory::Intellect_Based: out.classAttribute = out.intellect; break;
    default: break;
  }
  return out;
}

// The percentage covers the growth as well as the stat's own amount. With a = 10, m = 50 and a
// strength of 30 growing it by 0.5 a point, the growth is 15 and the total 1.5 * 25 = 37.5 before
// the cap. An unknown governing stat adds no growth. The growth row must have been refreshed
// first.
float UnitInstance::TotalOf(size_t n, float a, float m, const MainAttributes& mains) const {
  float growth = 0.0f;
  const StatGrowth& g = (*_growth)[n];
  switch (g.governing) {
    case 0: growth = mains.strength * g.perAttribute; break;
    case 1: growth = mains.agility * g.perAttribute; break;
    case 2: growth = mains.intellect * g.perAttribute; break;
    case static_cast<int32_t>(StatName::ClassSpecificAttribute): growth = mains.classAttribute * g.perAttribute; break;
    default: break;
  }
  return Finite(CharacterSpecs::GetStatCap(static_cast<int32_t>(n), (1.0f + m / 100.0f) * (a + growth)));
}

void UnitInstance::ComputeTotals(const StatRow& a, const StatRow& m) {
  // The same sums, in the same order, as StatBuilder::CalculateStatsTotal over the maps.
  const auto& named = NamedStats();
  RefreshGrowth();
  const MainAttributes mains = MainsOf(a, m);
  // Numbers without a name are skipped below, so they must be cleared here to read as zero.
  _statArray.fill(0);
  for (size_t n = 0; n <= static_cast<size_t>(StatName::ClassSpecificAttribute); ++n)
    if (named[n]) _statArray[n] = TotalOf(n, a[n], m[n], mains);
  _totalStatsStale = true;
}

// Adds the rules that depend on the unit's present state, which is why they are not stored in the
// totals: a wound changes the result without any new computation. An index out of range reads as
// 0.
float UnitInstance::ReadRuledStat(StatName stat) const {
  if (stat == StatName::Level) return static_cast<float>(DefaultData.Level);
  const int32_t index = static_cast<int32_t>(stat);
  if (index < 0 || index >= kStatCount) return 0;
  float value = _statArray[static_cast<size_t>(index)];
  if ((stat == StatName::Damage && ClassType == ::ClassType::WarLord) ||
      (stat == StatName::Magic_Damage && ClassType == ::ClassType::BloodMage)) {
    const float bonus = stat == StatName::Damage ? CharacterSpecs::WARLORD_BONUS : CharacterSpecs::BLOODMAGE_BONUS;
    // The bonus grows with the missing hit points: at full health it is nothing, at a ratio of
    // 0.25 it is three quarters of value * bonus.
    value += (1 - HpRatio) * value * bonus;
  }
  if (stat == StatName::Stun_Chance && !IsPlayerUnit()) value /= 2;
  return value;
}

// Rounds to whole maxima, so 100.5 becomes 100 and 101.5 becomes 102. The bars themselves are not
// touched; the caller has to fill them or rescale them afterwards, or they may exceed a lowered
// maximum.
void UnitInstance::TakeMaxima() {
  HPBase = RoundHalfEven(Finite(TryGetStat(StatName::HP_Max)));
  MPBase = RoundHalfEven(Finite(TryGetStat(StatName::MP_Max)));
  SPBase = RoundHalfEven(Finite(TryGetStat(StatName::SP_Max)));
}

void UnitInstance::InitiateStats(const ::Stats& base) {
  InitialStats = base;
  TakeInitialStats();
}

void UnitInstance::InitiateStats(::Stats&& base) {
  InitialStats = std::move(base);
  TakeInitialStats();
}

// Starts the unit over with full bars and totals from the base stats alone. Effects already on the
// unit count again only after UpdateUnitInstanceStats.
void UnitInstance::TakeInitialStats() {
  const ::Stats& base = InitialStats;
  _initialA.fill(0);
  _initialM.fill(0);
  if (base.StatValues)
    for (const auto& [key, value] : *base.StatValues)
      if (const int32_t n = UnitInstanceEffectManager::StatNumberOrLog(key); n >= 0 && n < static_cast<int32_t>(kStats)) {
        _initialA[static_cast<size_t>(n)] = value.A;
        _initialM[static_cast<size_t>(n)] = value.M;
      }
  ComputeTotals(_initialA, _initialM);
  // The kept sums belong to totals that have just been replaced. Dropping them makes the next
  // update compute everything; a partial one would leave effects out of stats whose sums had not
  // changed.
  _totalsFrom.reset();
  if (UnitNameType == ::UnitNameType::Goblin_Bomber) {
    float& hp = _statArray[static_cast<size_t>(StatName::HP_Max)];
    if (hp >= 25) hp = 25;
  }
  TakeMaxima();
  _hp = HPBase;
  _mp = MPBase;
  _sp = SPBase;
  HpRatio = MpRatio = SpRatio = 1;
  if (HungerRatio <= GameSpecs::HUNGER_LV_0 / GameSpecs::HUNGER_MAX) {
    // A hungry unit starts hurt: a hunger ratio of 0 gives 0.75 of its hit points, 0.2 gives 0.9,
    // and from a third upwards the factor is capped at 1. The ratio is stored too, or the next
    // rescaling would fill the bar again.
    const float f = std::min(1.0f, (HungerRatio + 1) * 0.75f);
    _hp = Finite(_hp * f);
    HpRatio = f;
  }
}

// Keeps each bar's share when its maximum changes: 50 of 100 becomes 100 of 200. It neither marks
// the unit dirty nor checks for death.
void UnitInstance::ApplyRatiosToBars() {
  _hp = Finite(HPBase * HpRatio);
  _mp = Finite(MPBase * MpRatio);
  _sp = Finite(SPBase * SpRatio);
  // Rescaling must not kill. A living unit whose bar came out at zero keeps one hit point, or less
  // if its maximum is below one, because OnPropertyChanged would read zero as dead.
  if (_hp <= 0 && IsAlive) _hp = std::min(1.0f, std::max(HPBase, 0.0f));
}

// Brings totals, maxima and bars up to date with the present effects. It works either from scratch
// or on just the stats that effects touch, and both ways must give identical floats, hence the
// fixed order of the sums.
void UnitInstance::UpdateUnitInstanceStats() {
  RefreshGrowth();
  // A set of stat numbers.
  struct StatBits {
    std::array<uint64_t, (kStats + 63) / 64> words{};
    bool Insert(size_t n) {
      const uint64_t bit = uint64_t{1} << (n % 64);
      if (words[n / 64] & bit) return false;
      words[n / 64] |= bit;
      return true;
    }
  };
  // Totals rest on the class attribute and the growth table besides the sums, so a change of
  // either makes the kept values useless, as does having none yet.
  const bool whole = !_totalsFrom || _totalsFrom->classType != ClassType || _totalsFrom->growthTable != _growthTable;
  if (!_totalsFrom) _totalsFrom = std::make_unique<TotalsSource>();
  TotalsSource& from = *_totalsFrom;
  // Every effect's stat changes added into the kept sums, in the effects' order, noting the stats
  // they touch; before hears of each stat ahead of each change added to it.
  const auto sumEffects = [&](auto&& before) {
    StatBits now;
    if (UnitEffectManager)
      for (const auto& [name, effect] : UnitEffectManager->UnitEffects)
        for (const UnitEffect::StatChange& change : effect->StatChanges())
          if (const auto n = static_cast<size_t>(change.stat); n < kStats) {
            before(n);
            from.effectA[n] += change.A;
            from.effectM[n] += change.M;
            // A stat is noted once however many effects change it. The list stores single bytes,
            // so stat numbers must stay below 256.
            if (now.Insert(n)) from.touched.push_back(static_cast<uint8_t>(n));
          }
  };
  const auto computeAll = [&] {
    StatRow a, m;
    for (size_t n = 0; n < kStats; ++n) {
      a[n] = _initialA[n] + from.effectA[n];
      m[n] = _initialM[n] + from.effectM[n];
    }
    ComputeTotals(a, m);
    // The mains are kept so that a later partial update can remake one total without working them
    // out again.
    from.mains = MainsOf(a, m);
  };
  if (whole) {
    from.effectA.fill(0);
    from.effectM.fill(0);
    from.touched.clear();
    sumEffects([](size_t) {});
    computeAll();
    from.classType = ClassType;
    from.growthTable = _growthTable;
  } else {
    // Only the stats some effect changes, now or at the last computation, can have other sums:
    // those are summed again, effect by effect in the same order as a full computation, and a
    // total is made again only where its sums changed bit for bit. A change of a main attribute
    // grows other stats, so it makes every total again.
    struct Before {
      uint8_t n;
      float a, m;
    };
    std::array<Before, kStats> before;
    size_t count = 0;
    StatBits seen;
    const auto take = [&](size_t n) {
      if (!seen.Insert(n)) return;
      // The old sums must be saved before they are zeroed, as they decide below whether the total
      // changes. A stat is taken once, so the array cannot overflow, and a second change to the
      // same stat does not wipe the first.
      before[count++] = Before{static_cast<uint8_t>(n), from.effectA[n], from.effectM[n]};
      from.effectA[n] = 0;
      from.effectM[n] = 0;
    };
    // Stats touched last time are taken even if no effect changes them now. When a sole bonus of
    // 10 has ended, its sum goes from 10 to 0, and without this loop the bonus would remain in the
    // total. The list is cleared only after the walk and before the new effects refill it.
    for (uint8_t n : from.touched) take(n);
    from.touched.clear();
    sumEffects(take);
    const auto isMain = [](size_t n) {
      return n == static_cast<size_t>(StatName::Strength) || n == static_cast<size_t>(StatName::Agility) ||
             n == static_cast<size_t>(StatName::Intellect);
    };
    bool mainChanged = false;
    for (size_t k = 0; k < count; ++k) {
      const size_t n = before[k].n;
      if (isMain(n) && (!SameBits(before[k].a, from.effectA[n]) || !SameBits(before[k].m, from.effectM[n])))
        mainChanged = true;
    }
    if (mainChanged) {
      // More strength, for instance, also raises each stat that grows by strength, though no
      // effect names that stat.
      computeAll();
    } else {
      const auto& named = NamedStats();
      for (size_t k = 0; k < count; ++k) {
        const size_t n = before[k].n;
        if (!named[n] || (SameBits(before[k].a, from.effectA[n]) && SameBits(before[k].m, from.effectM[n]))) continue;
        // The kept mains still hold here, since this branch is reached only when no main
        // attribute's sums changed.
        _statArray[n] = TotalOf(n, _initialA[n] + from.effectA[n], _initialM[n] + from.effectM[n], from.mains);
        _totalStatsStale = true;
      }
    }
  }
  TakeMaxima();
  ApplyRatiosToBars();
}

// A saved ratio of 0 does not bring a living unit in dead: the rescaling leaves it a last bit of
// health.
void UnitInstance::AdjustInitiaLHpMpSp(float hpRatio, float mpRatio, float spRatio) {
  // Ratios come from saved records: a damaged one must not put a bar out of its range.
  HpRatio = std::clamp(Finite(hpRatio), 0.0f, 1.0f);
  MpRatio = std::clamp(Finite(mpRatio), 0.0f, 1.0f);
  SpRatio = std::clamp(Finite(spRatio), 0.0f, 1.0f);
  ApplyRatiosToBars();
}

// Builds the spell list anew, so pointers obtained from FindKnownSpell should not be kept across
// this call. The spells come from the given list, or from the base spells if that is null or
// empty, and battle items follow where the game type allows them.
void UnitInstance::InitSpells(const std::vector<SpellData>* spells) {
  KnownSpells.clear();
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (BattleInstance::HasAllAbilities() && UnitNameType == ::UnitNameType::Player) {
    if (catalog)
      for (const auto& entry : catalog->Spells())
        if (entry->CustomCatalogSpellData && entry->CustomCatalogSpellData->rarity != 6)
          KnownSpells.push_back(std::make_shared<BattleSpell>(*entry, this));
    // With all abilities on, the player's list ends here; neither the given spells nor battle
    // items are added.
    return;
  }
  if (spells && !spells->empty()) {
    for (const SpellData& spell : *spells) {
      ItemCatalog::Entry entry = catalog ? catalog->Get(spell.ItemId) : nullptr;
      // A saved spell that the catalog no longer knows, or that has no spell data, is left out
      // without failing the others.
      if (!entry || !entry->CustomCatalogSpellData) continue;
      if (entry->CustomCatalogSpellData->actionName == static_cast<int32_t>(ActionEventName::Insta_Kill_All) && !IsDebug())
        continue;
      KnownSpells.push_back(std::make_shared<BattleSpell>(*entry, this));
    }
  } else {
    for (const CatalogEntryPtr& entry : SpellManager::Get_BaseSpells())
      if (entry && entry->CustomCatalogSpellData) KnownSpells.push_back(std::make_shared<BattleSpell>(*entry, this));
  }
  if (BattleInstance::InstaKill_ON() && UnitNameType == ::UnitNameType::Player && catalog) {
    for (const auto& entry : catalog->Spells())
      if (entry->CustomCatalogSpellData &&
          entry->CustomCatalogSpellData->actionName == static_cast<int32_t>(ActionEventName::Insta_Kill_All)) {
        KnownSpells.push_back(std::make_shared<BattleSpell>(*entry, this));
        break;
      }
  }
  // A unit that has not been given its room yet falls back on the shared instance.
  const server::BattleInstance* room = BattleInstance ? BattleInstance : BattleInstance::Instance();
  if (room && GameInfo::AllowsUseOfItems(room->GameType) && IsPlayerUnit() && PlayerInstance &&
      PlayerInstance->InventoryManager) {
    std::vector<InventoryManager::ItemPtr> items;
    for (const auto& item : PlayerInstance->InventoryManager->Inventory())
      if (item && item->IsEquipedToBattle()) items.push_back(item);
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->SlotId() < b->SlotId(); });
    for (size_t i = 0; i < items.size(); ++i) {
      try {
        auto spell = std::make_shared<BattleSpell>(items[i], this);
        // This is the place among the equipped items, not the item's own slot: items in slots 2
        // and 5 get 0 and 1. An item that throws still uses up its number, so the ones after it do
        // not move up.
        spell->ItemSlotId = static_cast<int32_t>(i);
        KnownSpells.push_back(std::move(spell));
      } catch (const std::exception& e) {
        if (platform::Log::IsDebugBuild()) platform::Log::Debug(std::string("Battle item skipped: ") + e.what());
      }
    }
  }
}

// Readies the unit for a room; a null room keeps the one it had. The default data must be set
// beforehand, as the level and type read from it fix the experience and gold.
void UnitInstance::Init(server::BattleInstance* room) {
  HungerRatio = 1;
  if (room) BattleInstance = room;
  BattleController = BattleInstance ? BattleInstance->BattleController.get() : nullptr;
  if (!IsAlive) {
    IsAlive = true;
    OnAliveChanges();
  }
  if (!DefaultData.JoinedAtBeginning) SetNextSubEvent(ActionSubEvent::RunBack);
  SetAsDirty();
  IsDefaultDataChanged = true;
  // A new manager starts empty, so effects held by the former one are gone.
  UnitEffectManager = std::make_unique<server::UnitInstanceEffectManager>(this);
  UpdateBattleWeaponData();
  Exp = Finite(CharacterSpecs::GetUnit_EXP(static_cast<float>(Level()), UnitNameType));
  Gold = Finite(CharacterSpecs::GetUnit_GOLD(static_cast<float>(Level()), UnitNameType));
}

// The amounts are copied, not the shares, so the ratios are worked out against this unit's own
// maxima: 50 points on a maximum of 200 give 0.25.
void UnitInstance::SetBarsFrom(const UnitInstance& other) {
  _hp = other._hp;
  _sp = other._sp;
  _mp = other._mp;
  HpRatio = Ratio(_hp, HPBase);
  SpRatio = Ratio(_sp, SPBase);
  MpRatio = Ratio(_mp, MPBase);
}

// The position is not carried over, so whoever places the copy has to choose one.
BattleCharacterDefaultData UnitInstance::GetDefaultDataCopy() const {
  BattleCharacterDefaultData copy;
  copy.AppearanceData = DefaultData.AppearanceData;
  copy.JoinedAtBeginning = DefaultData.JoinedAtBeginning;
  copy.Level = DefaultData.Level;
  copy.Name = DefaultData.Name;
  copy.Offset = DefaultData.Offset;
  copy.Type = DefaultData.Type;
  copy.TeamId = DefaultData.TeamId;
  return copy;
}

// Derives the weapon kinds and the hit sound from the equipment, or from the unit's type number
// when it is no player's unit and wears nothing. It depends on the default data and has to run
// again whenever that changes.
void UnitInstance::UpdateBattleWeaponData() {
  Weapon_Secondary_SubItemType = ItemSubType::Size;
  const CharacterEquipmentData& equipment = DefaultData.AppearanceData.EquipmentData;
  const bool hasEquipment = !equipment.SwordId.empty() || !equipment.ShieldId.empty() || !equipment.HelmetId.empty() ||
                            !equipment.ArmorId.empty();
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (hasEquipment || IsPlayerUnit()) {
    if (!equipment.ShieldId.empty() && catalog) {
      if (ItemCatalog::Entry shield = catalog->Get(equipment.ShieldId); shield && shield->CustomCatalogItemData) {
        // The shield slot may hold a second weapon instead; in that case its subtype is remembered
        // and no shield is counted.
        if (shield->ItemType() == ItemType::Shield) WearingShield = true;
        else Weapon_Secondary_SubItemType = shield->ItemSubType();
      }
    }
    if (equipment.SwordId.empty()) {
      WeaponSoundType = SoundType::Fist;
      return;
    }
    ItemCatalog::Entry sword = catalog ? catalog->Get(equipment.SwordId) : nullptr;
    if (!sword || !sword->CustomCatalogItemData) {
      if (sword) platform::Log::Debug("Item data is null!");
      // An item missing from the catalog still sounds like some weapon, while an empty slot above
      // sounds like a fist.
      WeaponSoundType = SoundType::Weapon;
      return;
    }
    Weapon_ItemType = sword->ItemType();
    Weapon_SubItemType = sword->ItemSubType();
    switch (Weapon_SubItemType) {
      case ItemSubType::Sword: WeaponSoundType = SoundType::Sword; break;
      case ItemSubType::Dagger: WeaponSoundType = SoundType::Dagger; break;
      case ItemSubType::Axe: WeaponSoundType = SoundType::Axe; break;
      case ItemSubType::Mace: WeaponSoundType = SoundType::Hammer; break;
      case ItemSubType::Staff: WeaponSoundType = SoundType::Staff; break;
      default: WeaponSoundType = SoundType::Fist; break;
    }
    return;
  }
  const int32_t kind = static_cast<int32_t>(UnitNameType);
  if (kind == 104 || kind == 105) WeaponSoundType = SoundType::Dagger;
  else if (kind == 300 || kind == 400) WeaponSoundType = SoundType::Sword;
  else if (kind == 405) WeaponSoundType = SoundType::Hammer;
  else if (kind == 500 || (kind >= 502 && kind <= 506) || (kind >= 510 && kind <= 516)) WeaponSoundType = SoundType::Strong_Hit;
  else WeaponSoundType = SoundType::Small_Hit;
}

bool UnitInstance::IsBoss() const { return UnitInfo::IsBoss(UnitNameType); }

bool UnitInstance::IsTurn() const { return BattleController && BattleController->CurrentTurnCharacterId == CharacterId; }

std::vector<BattleSpellData> UnitInstance::GetBattleSpellData() const {
  std::vector<BattleSpellData> list;
  for (const auto& spell : KnownSpells) list.push_back(spell->GetData());
  return list;
}

// Gives the first match if several spells share the action, or null. The list owns the spell.
BattleSpell* UnitInstance::FindKnownSpell(ActionEventName action) const {
  for (const auto& spell : KnownSpells)
    if (spell->ActionName() == action) return spell.get();
  return nullptr;
}

// Returns the change the bar really made, while the damage entry and the running total use the
// full amount: a hit of 50 on 30 remaining points returns -30 but is shown as 50. The applicator
// is stored first because the hit may kill, and RecordDeath reads the killer from it.
float UnitInstance::ChangeHP(IDamageApplicator* applicator, float amount, DamageType type, bool addEntry, SoundType sound) {
  LastDamageApplicator = applicator;
  amount = Finite(amount);
  if (BattleInstance::IsPlayerInvinsible() && amount < 0 && UnitNameType == ::UnitNameType::Player) amount = 0;
  const float old = _hp;
  if (amount != 0) {
    _hp = std::clamp(Finite(_hp + amount), 0.0f, std::max(HPBase, 0.0f));
    HpRatio = Ratio(_hp, HPBase);
  }
  if (addEntry) AddBattleDamage(type, ItemInfo::TruncateToInt(amount), sound);
  OnPropertyChanged();
  if (amount < 0) {
    // Set after OnPropertyChanged on purpose of order: if the first hit kills, RecordDeath runs
    // inside that call, still finds the flag false and counts an instant kill. Setting it earlier
    // would end that.
    HasReceivedDamage = true;
    DMG_Received = Finite(DMG_Received + amount);
  }
  return _hp - old;
}

// Shared by mana and stamina. At 90 of 100, adding 30 stops at 100 and returns 10, though the
// entry shows 30. A zero amount leaves no trace, neither an entry nor a dirty mark.
float UnitInstance::ChangeBar(float& bar, float maximum, float& ratio, float amount, DamageType type, bool addEntry) {
  amount = Finite(amount);
  if (amount == 0) return 0;
  if (BattleInstance::HasInfiniteSP() && amount < 0 && UnitNameType == ::UnitNameType::Player) amount = 0;
  const float old = bar;
  bar = std::clamp(Finite(bar + amount), 0.0f, std::max(maximum, 0.0f));
  ratio = Ratio(bar, maximum);
  if (addEntry) AddBattleDamage(type, ItemInfo::TruncateToInt(amount), SoundType::None);
  OnPropertyChanged();
  return bar - old;
}

float UnitInstance::ChangeMP(float amount, DamageType type, bool addEntry) {
  return ChangeBar(_mp, MPBase, MpRatio, amount, type, addEntry);
}

float UnitInstance::ChangeSP(float amount, DamageType type, bool addEntry) {
  return ChangeBar(_sp, SPBase, SpRatio, amount, type, addEntry);
}

// The flag is set before OnAliveChanges runs, because a resurrection changes the bars and so comes
// back here. With the old flag still in place the death would be handled again and again.
void UnitInstance::OnPropertyChanged() {
  SetAsDirty();
  const bool alive = _hp > 0;
  if (IsAlive != alive) {
    IsAlive = alive;
    OnAliveChanges();
  }
}

void UnitInstance::SetIsAlive(bool alive) {
  if (IsAlive == alive) return;
  IsAlive = alive;
  OnAliveChanges();
}

// Goes round ChangeHP, so no damage entry is made and the last applicator stays whoever hit the
// unit before. A unit that can resurrect may still rise from this.
void UnitInstance::KillUnit() {
  _hp = 0;
  HpRatio = 0;
  SetAsDirty();
  SetIsAlive(false);
}


// Runs after the flag has changed. The order of the checks matters: an illusion vanishes before
// anything is earned or recorded, and a resurrection comes before the enemies' reward and the
// death record, so neither happens for a unit that gets up again.
void UnitInstance::OnAliveChanges() {
  if (IsAlive) {
    if (platform::Log::IsDebugBuild()) platform::Log::Debug("Unit revived: " + CharacterId);
    return;
  }
  if (IsIllusion) {
    SetNextSubEvent(ActionSubEvent::Die);
    RemoveUnitFromGame();
    return;
  }
  if (HasRessurection()) {
    SetNextSubEvent(ActionSubEvent::Ressurect);
    // The leftovers are emptied first so that the new amounts do not add to them. With maxima of
    // 200, 100 and 100 the unit returns with 150, 50 and 30. Raising the hit points is what turns
    // the alive flag back on.
    ChangeMP(-_mp, DamageType::Mana, false);
    ChangeSP(-_sp, DamageType::Stamina, false);
    ChangeHP(nullptr, 0.75f * HPBase, DamageType::Heal, false, SoundType::None);
    ChangeMP(0.5f * MPBase, DamageType::Mana, false);
    ChangeSP(0.3f * SPBase, DamageType::Stamina, false);
    return;
  }
  ApplyOnDeathSP();
  RecordDeath();
  switch (CurrentActionEventName) {
    case ActionEventName::SelfDestruct:
    case ActionEventName::SelfDestructAtTarget:
      // The blast's hits on the units close by are dealt by the hit rules.
      SetNextSubEvent(ActionSubEvent::Self_Explode);
      RemoveUnitFromGame();
      return;
    case ActionEventName::Dark_Champion_Transform:
      // Makes up for the two points that RecordDeath takes for a newly recorded death.
      BonusPointsCount += 2;
      SetNextSubEvent(ActionSubEvent::Dark_Champion_Transform);
      RemoveUnitFromGame();
      return;
    default:
      SetNextSubEvent(HasEndCutscene() ? ActionSubEvent::DieingAnimation : ActionSubEvent::Die);
      RemoveUnitFromGame();
      return;
  }
}

// Shared by deaths and escapes. A unit without a room gets its marks but has no list to be moved
// between.
void UnitInstance::RemoveUnitFromGame() {
  JustDied = true;
  ++s_dyingMarks;
  SetAsDirty();
  if (BattleController) BattleController->AuraNeedsToBeChecked = true;
  if (!BattleInstance) return;
  // A fallen protector or link partner would otherwise keep taking (and swallowing) the hits of
  // the unit it was tied to.
  for (UnitInstance* unit : BattleInstance->Units())
    if (unit != this && unit->UnitEffectManager) unit->UnitEffectManager->RemoveEffectsLinkedTo(this);
  BattleInstance->AddToDeadUnits(this);
}

void UnitInstance::ClearJustDied() {
  JustDied = false;
  SetAsDirty();
}

// Units of other teams gain stamina for the fall, about a third of it for a summon, and blood
// mages among them also heal by 15 % of the fallen unit's maximum: 30 for a maximum of 200.
void UnitInstance::ApplyOnDeathSP() {
  if (IsIllusion || !BattleInstance) return;
  const float stamina = IsSummon ? CharacterSpecs::SP_RECOVER_ON_KILL * 0.333f : CharacterSpecs::SP_RECOVER_ON_KILL;
  for (UnitInstance* other : BattleInstance->Units()) {
    if (other->TeamId() == TeamId()) continue;
    other->ChangeSP(stamina, DamageType::Stamina, true);
    if (other->ClassType == ::ClassType::BloodMage) {
      other->ChangeHP(nullptr, 0.15f * HPBase, DamageType::Heal, true, SoundType::None);
      other->SetNextSplashEffect(SplashEffectName::Large_Blood);
    }
  }
}

void UnitInstance::RecordDeath() {
  if (IsIllusion || IsSummon) return;
  if (BattleInstance && !GameInfo::IsOnline(BattleInstance->GameType))
    DegradeWeaponsAndArmorsAndHunger(InventoryItem::ItemDegradeType::High, GameResult::Loss);
  // The death path can run again for the same unit, as OnDieingAnimationSent does; the flag keeps
  // points and trophies from counting twice. The wear above has a guard of its own.
  if (deathRecorded) return;
  deathRecorded = true;
  BonusPointsCount -= 2;
  // A failure in the trophies is held here so that OnAliveChanges can go on and take the unit off
  // the field.
  try {
    UnitInstance* killer = LastDamageApplicator ? LastDamageApplicator->ApplicatorUnit() : nullptr;
    // A summon's kill is credited to its summoner.
    if (killer && killer->SummonerParent) killer = killer->SummonerParent;
    server::PlayerInstance* killerPlayer = killer && killer->IsPlayerUnit() ? killer->PlayerInstance : nullptr;
    server::PlayerInstance* victimPlayer = IsPlayerUnit() ? PlayerInstance : nullptr;
    const bool killerCounts = killer && killer->IsPlayerUnit();
    // Trophies need a known killer and a player on at least one side.
    if ((!killerCounts && !IsPlayerUnit()) || !killer) return;
    if (auto* effect = dynamic_cast<UnitEffect*>(LastDamageApplicator); effect && IsPlayerUnit() && victimPlayer &&
                                                                         victimPlayer->TrophyManager)
      victimPlayer->TrophyManager->Update_Death_By_Effect(effect->EffectName);
    if (!killerCounts || !killerPlayer || !killerPlayer->TrophyManager) return;
    TrophyManager& trophies = *killerPlayer->TrophyManager;
    if (killer->TeamId() == TeamId()) {
      if (killer == this) trophies.Update_Kill_Self();
      else trophies.Update_Friendly_Fire();
    }
    if (!HasReceivedDamage) trophies.Update_Insta_Kill();
    trophies.Update_Kill(UnitNameType, IsPlayerUnit());
    // The killer's own missile is looked at first; without one, the fallen unit's missile decides
    // whether this was a bounce.
    const server::UnitMissile* missile = killer->UnitMissile ? killer->UnitMissile.get() : UnitMissile.get();
    if (missile && missile->HasBounced) {
      trophies.Update_Bounce_Kill();
      if (IsPlayerUnit() && victimPlayer && victimPlayer->TrophyManager) victimPlayer->TrophyManager->Update_Die_By_Bounce();
    }
  } catch (const std::exception& e) {
    if (platform::Log::IsDebugBuild()) platform::Log::Debug(std::string("Exception in Death Record --> ") + e.what());
  }
}

void UnitInstance::OnDieingAnimationSent() {
  OnAliveChanges();
  // Written after the death path, which may ask for the dying animation once more.
  CurrentActionSubEvent = ActionSubEvent::Die;
  SetAsDirty();
}

// Puts a fallen unit back on its feet with a little health. A maximum of 100 gives 10 + 10 = 20,
// one of 1000 gives 25 + 100 = 125. The second part goes through ChangeHP, which notices the life
// and sets the flag.
void UnitInstance::OnGameEnd() {
  if (IsAlive) return;
  const float x = 0.1f * HPBase;
  _hp = std::min(x, 25.0f);
  ChangeHP(nullptr, x, DamageType::Normal, false, SoundType::None);
}

void UnitInstance::MakeCrowdBoo() { BonusPointsCount = std::max(0, BonusPointsCount - 1); }

BattleDamageData* UnitInstance::FindBattleDamage(uint8_t key) {
  for (auto& [type, entry] : BattleDamages)
    if (type == key) return &entry;
  return nullptr;
}

// Hits of one type between two reports merge into one entry: -10 and -5 show as -15, with the
// sound of the first.
void UnitInstance::AddBattleDamage(DamageType type, int32_t amount, SoundType sound) {
  const uint8_t key = static_cast<uint8_t>(type);
  BattleDamageData* entry = FindBattleDamage(key);
  if (!entry) {
    BattleDamageData fresh;
    fresh.Type = key;
    fresh.Sound = static_cast<uint8_t>(sound);
    entry = &BattleDamages.emplace_back(key, fresh).second;
  }
  entry->Value += amount;
}

// Shares its entry with amounts of the same type, so one entry can carry both a number and a text.
void UnitInstance::AddBattleDamage(DamageType type, int32_t textKey) {
  const uint8_t key = static_cast<uint8_t>(type);
  BattleDamageData* entry = FindBattleDamage(key);
  if (!entry) entry = &BattleDamages.emplace_back(key, BattleDamageData{}).second;
  entry->StringValueType = textKey;
  SetAsDirty();
}

// Reading consumes the effect, so it is reported once.
SplashEffectName UnitInstance::NextSplashEffect() {
  const SplashEffectName splash = _nextSplashEffect;
  _nextSplashEffect = SplashEffectName::Nothing;
  return splash;
}

void UnitInstance::SetNextSplashEffect(SplashEffectName splash) {
  _nextSplashEffect = splash;
  SetAsDirty();
}

std::optional<std::vector<BattleDamageData>> UnitInstance::GetBattleDamages() {
  if (BattleDamages.empty()) return std::nullopt;
  std::vector<BattleDamageData> entries;
  entries.reserve(BattleDamages.size());
  for (const auto& [type, entry] : BattleDamages) entries.push_back(entry);
  BattleDamages.clear();
  return entries;
}

BattleCharacterStats UnitInstance::GetStats(bool includeAll) {
  BattleCharacterStats stats;
  stats.H = Finite(_hp);
  stats.HM = Finite(HPBase);
  stats.M = Finite(_mp);
  stats.MM = Finite(MPBase);
  stats.S = Finite(_sp);
  stats.SM = Finite(SPBase);
  if (UnitEffectManager) stats.E = UnitEffectManager->GetEffects(includeAll);
  return stats;
}

std::optional<::UnitBattleDialog> UnitInstance::GetDialog() {
  std::optional<::UnitBattleDialog> dialog = std::move(UnitBattleDialog);
  // A moved-from optional still counts as holding a value; without the reset an emptied dialog
  // would be reported next time.
  UnitBattleDialog.reset();
  return dialog;
}

// Collects the news and uses it up, so a second call finds less; for several receivers, pass the
// result on instead of calling again. Stats and default data are included when they changed or
// when all is asked for, and the flags are cleared only after they have been read.
BattleCharacterData UnitInstance::GetBattleCharacterData(bool includeAll) {
  BattleCharacterData data;
  data.Action = GetBattleAction();
  data.DMG = GetBattleDamages();
  data.SplashEffect = static_cast<int32_t>(NextSplashEffect());
  if (includeAll || _dirty) data.STS = GetStats(includeAll);
  if (includeAll || IsDefaultDataChanged) data.Default = DefaultData;
  data.CutsceneID = CutsceneID;
  data.Dialog = GetDialog();
  CutsceneID = 0;
  _dirty = false;
  IsDefaultDataChanged = false;
  return data;
}

// Uses up the same news without building a report. It has to stay in step with
// GetBattleCharacterData: a one-time field cleared there but not here would turn up late in a
// later report.
void UnitInstance::DropBattleCharacterData(bool includeAll) {
  if (CurrentBattleActionData) {
    CurrentSpecialSubAction = SpecialSubAction::Null;
    CurrentBattleActionData.reset();
  }
  BattleDamages.clear();
  _nextSplashEffect = SplashEffectName::Nothing;
  if ((includeAll || _dirty) && UnitEffectManager) UnitEffectManager->DropEffects(includeAll);
  UnitBattleDialog.reset();
  CutsceneID = 0;
  _dirty = false;
  IsDefaultDataChanged = false;
}

void UnitInstance::PlayCutscene(bool start) {
  const int32_t cutscene = TakeCutscene(start);
  // No cutscene leaves one that is already waiting in place.
  if (cutscene != 0) CutsceneID = cutscene;
  SetAsDirty();
}

// The chance is drawn last, so units that cannot speak use up no random number. Taunts pass true
// and are thus spoken even while stunned or frozen.
void UnitInstance::Speak(int32_t quoteType, int32_t chance, bool evenIncapacitated) {
  if (UnitNameType == ::UnitNameType::Player) return;
  if (!evenIncapacitated && (IsStunned() || IsFrozen())) return;
  if (!GameSpecs::IsSuccess(chance)) return;
  if (const QuoteSource& source = UnitQuotes(); source) UnitBattleDialog = source(quoteType, UnitNameType);
}

void UnitInstance::TryMakeUnitSpeak_Generic(int32_t chance) { Speak(Generic, chance, false); }
void UnitInstance::TryMakeUnitSpeak_AngryOrCharge(int32_t chance) { Speak(Angry_Or_Charging, chance, false); }
void UnitInstance::TryMakeUnitSpeak_Taunt(int32_t chance) { Speak(Happy_Or_Taunting, chance, true); }

// One source serves all units. It is returned by reference so that it can be set, and until then
// units stay silent.
UnitInstance::QuoteSource& UnitInstance::UnitQuotes() {
  static QuoteSource source;
  return source;
}

// The first call decides the wear and the result: after a death has been charged as a loss,
// quitting adds nothing. The flag is set for units without a player too.
void UnitInstance::DegradeWeaponsAndArmorsAndHunger(InventoryItem::ItemDegradeType degradeType, GameResult result) {
  if (WeaponsAndArmorsDegraded) return;
  if (PlayerInstance) {
    if (PlayerInstance->InventoryManager)
      PlayerInstance->InventoryManager->DegradeEquipment(Hits_Given_Count, Hits_Received_Count, degradeType, CharacterId);
    if (PlayerInstance->CharacterManager)
      if (CharacterInstance* fighter = PlayerInstance->CharacterManager->FindCharacterById(CharacterId))
        fighter->UpdateHunger(result, BattleInstance ? BattleInstance->GameType : ::GameType{});
  }
  WeaponsAndArmorsDegraded = true;
}

void UnitInstance::DegradeOnQuit() {
  const bool online = BattleInstance && GameInfo::IsOnline(BattleInstance->GameType);
  DegradeWeaponsAndArmorsAndHunger(online ? InventoryItem::ItemDegradeType::High : InventoryItem::ItemDegradeType::Normal,
                                   GameResult::Quit);
}

std::vector<LootDropData> UnitInstance::GetUnitLoot() const {
  const GameUnitData* data = TitleData::GetGameUnitData(static_cast<int32_t>(UnitNameType));
  const std::vector<LootDropData>* own = data && data->LootDrop ? &*data->LootDrop : nullptr;
  static const std::vector<LootDropData> kNone;
  // A unit without loot of its own passes an empty list, not null; the list is static, so its
  // address stays valid.
  return DropGenerator::GetLootDrop(DefaultData.Level, ClassType, own ? own : &kNone);
}

// With a partner the unit takes that partner's team and a place near it; if there is none it stays
// as it was and false is returned. Without a partner a full team makes the unit leave the field,
// which counts as success.
bool UnitInstance::OnUnitSwitchedTeams(UnitInstance* partner, int32_t team) {
  std::vector<UnitInstance*> units = BattleInstance ? BattleInstance->Units() : std::vector<UnitInstance*>{};
  int32_t position = -1;
  if (partner) {
    team = partner->TeamId();
    position = PositionTracker::FindEmptySummonPosition(team, partner->PositionId(), &units);
    if (position < 0) {
      if (platform::Log::IsDebugBuild())
        platform::Log::Debug(fmt::format("Could not joing {0}'s team", partner->DisplayName));
      return false;
    }
  } else {
    position = PositionTracker::FindNextEmptyPositionID(team, &units, true);
    if (position < 0) {
      RunAwayFromScreen();
      if (BattleController) BattleController->AuraNeedsToBeChecked = true;
      return true;
    }
  }
  BattleCharacterDefaultData data;
  data.TeamId = team;
  data.PositionId = position;
  data.JoinedAtBeginning = DefaultData.JoinedAtBeginning;
  data.Offset = DefaultData.Offset;
  data.Type = DefaultData.Type;
  SetDefaultData(data);
  SetNextSubEvent(ActionSubEvent::RunBack);
  if (BattleController) BattleController->AuraNeedsToBeChecked = true;
  return true;
}

void UnitInstance::RunAwayFromScreen() {
  if (!IsAlive) return;
  // Set directly instead of through SetIsAlive, so the death path does not run: no stamina for the
  // enemies and no recorded death.
  IsAlive = false;
  SetNextSubEvent(ActionSubEvent::RunAwayFromScreen);
  if (BattleInstance && GameInfo::IsOnline(BattleInstance->GameType)) DegradeOnQuit();
  RemoveUnitFromGame();
}

bool UnitInstance::TryGetRidOfBeast() {
  if (!BattleInstance) return false;
  bool any = false;
  // Works on its own copy of the list, since an escaping unit is moved to the dead units during
  // the walk.
  std::vector<UnitInstance*> units = BattleInstance->Units();
  for (auto it = units.rbegin(); it != units.rend(); ++it) {
    UnitInstanceEffectManager::EffectPtr beast;
    if (!(*it)->UnitEffectManager || !(*it)->UnitEffectManager->TryGetEffect(EffectName::Beast_Call, beast)) continue;
    if (std::find(beast->LinkedUnits.begin(), beast->LinkedUnits.end(), this) == beast->LinkedUnits.end()) continue;
    (*it)->RunAwayFromScreen();
    any = true;
  }
  return any;
}

// Finds units whose Summon effect is linked to this one. Unlike beasts, which run away, they are
// killed and go through the whole death path, with its rewards to the other team.
bool UnitInstance::TryKillSummons() {
  if (!BattleInstance) return false;
  bool any = false;
  std::vector<UnitInstance*> units = BattleInstance->Units();
  for (auto it = units.rbegin(); it != units.rend(); ++it) {
    UnitInstance* unit = *it;
    UnitInstanceEffectManager::EffectPtr summon;
    if (!unit->UnitEffectManager || !unit->UnitEffectManager->TryGetEffect(EffectName::Summon, summon)) continue;
    if (std::find(summon->LinkedUnits.begin(), summon->LinkedUnits.end(), this) == summon->LinkedUnits.end()) continue;
    unit->KillUnit();
    any = true;
  }
  return any;
}

}  // namespace arena::server
