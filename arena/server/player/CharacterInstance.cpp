/*
 * Derives a fighter's class, spells, stats and client payloads from its stored record, and writes
 * hunger, experience, tier and attribute changes back to that record. RefreshClassType and
 * RefreshSpells come first, because RefreshStats adds up the class entries and passive spells they
 * leave behind. GetCombinedData then turns those sums into totals and packs them for the client.
 * Worn items and learned spells are read from the owner; a fighter without one has its own
 * equipment list and native spells only.
 */
#include "arena/server/player/CharacterInstance.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/ClassInfo.h"
#include "arena/rules/EffectEnums.h"
#include "arena/rules/ItemCatalog.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/StatBuilder.h"
#include "arena/rules/TitleDataSource.h"
#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Random.h"

namespace arena::server {

namespace {

// Injuries count up from this effect number: three injuries add effects 1400, 1401 and 1402.
constexpr int32_t kInjuryEffectBase = 1400;

// The attributes a new record starts with, and the only keys OnStatsAllocated accepts points for.
const std::string kAttributeKeys[] = {"0", "1", "2"};

// Makes the value table first when there is none, since the next line dereferences it.
StatFloat& Entry(::Stats& stats, const std::string& key) {
  if (!stats.StatValues) stats.StatValues.emplace();
  return (*stats.StatValues)[key];
}

// Null without a catalogue, for an empty id or when nothing is found, so callers must check. The
// raw pointer keeps nothing alive; use it at once.
const CatalogItemExpanded* SpellEntry(const std::string& itemId) {
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (!catalog || itemId.empty()) return nullptr;
  return catalog->Get(itemId).get();
}

}  // namespace

// ---- hunger

void HungerCalculator::AddHunger(float amount) {
  ::CharacterData& record = *_character->CharacterData;
  // Only losses are halved: a cost of 6 becomes 3, while food keeps its full value.
  if (amount < 0 && ClientReplies::Instance().HasHungerReduction()) amount *= 0.5f;
  const float value = std::clamp(record.Hunger + amount, GameSpecs::HUNGER_MIN, GameSpecs::HUNGER_MAX);
  // The flag takes the answer of TryAddCinematic, so after a false one the tutorial is tried again
  // at the next change that leaves hunger below half.
  if (!hungerTutorialChecked && value < GameSpecs::HUNGER_MAX / 2) {
    PlayerInstance* owner = _character->Owner();
    if (owner && owner->PlayerProgressManager)
      hungerTutorialChecked = owner->PlayerProgressManager->TryAddCinematic(CinematicName::Tutorial_Hunger);
  }
  // Stored hunger is whole, so 7.8 is kept as 7. The injury count below still sees the fraction.
  record.Hunger = std::trunc(value);
  record.Injuries = GetInjuryCount(value);
}

// The first threshold exceeded decides, so the order of the tests matters. The comparison is
// strict: hunger exactly at HUNGER_LV_0 does not count as free of injuries.
int32_t HungerCalculator::GetInjuryCount(float hunger) {
  if (hunger > GameSpecs::HUNGER_LV_0) return 0;
  if (hunger > GameSpecs::HUNGER_LV_1) return 1;
  if (hunger > GameSpecs::HUNGER_LV_2) return 2;
  return 3;
}

void HungerCalculator::UpdateHunger(const InventoryItem& food) { AddHunger(GameSpecs::CalculateHunger(food.Level())); }

void HungerCalculator::UpdateHunger(GameResult result, GameType gameType) {
  const int32_t type = static_cast<int32_t>(gameType);
  const float current = _character->CharacterData->Hunger;
  float cost = 0;
  switch (result) {
    case GameResult::Win: cost = static_cast<float>(platform::Random::Range(2, 4)); break;
    case GameResult::Draw: cost = static_cast<float>(platform::Random::Range(3, 6)); break;
    case GameResult::Quit:
      cost = type >= 1 && type <= 9 ? current * 0.7f : static_cast<float>(platform::Random::Range(2, 8));
      break;
    // Every result not named above lands here, and only story mode takes the share of current
    // hunger.
    default:
      cost = gameType == GameType::StoryMode ? current * 0.7f : static_cast<float>(platform::Random::Range(3, 8));
      break;
  }
  AddHunger(-cost);
}

// ---- the fighter

CharacterInstance::CharacterInstance(std::shared_ptr<::CharacterData> record, server::PlayerInstance* owner)
    : CharacterData(record ? std::move(record) : std::make_shared<::CharacterData>()), _owner(owner) {
  // A record without attribute values counts as new and gets zeroed attributes and full hunger. A
  // record that has them keeps its saved hunger, even when that is 0.
  if (!CharacterData->Stats.StatValues || CharacterData->Stats.StatValues->empty()) {
    CharacterData->Stats.StatValues.emplace();
    CharacterData->Stats.StatValues->Reserve(std::size(kAttributeKeys));
    for (const std::string& key : kAttributeKeys) CharacterData->Stats.StatValues->Set(key, StatFloat{});
    CharacterData->Hunger = GameSpecs::HUNGER_MAX;
  }
  if (CharacterData->Lvl == 0) CharacterData->Lvl = 1;
  RefreshClassType();
  RefreshSpells();
}

// Rebuilds from nothing, so it can be repeated freely. With two classes CharacterItems holds both,
// and RefreshStats adds the stats of both, but ClassType ends as the second.
void CharacterInstance::RefreshClassType() {
  CharacterItems.clear();
  ClassType = ::ClassType::Unassigned;
  const ItemCatalog* catalog = ItemCatalog::Instance();
  auto find = [&](int32_t classNumber) -> CatalogEntryPtr {
    // Number 0 is never looked up, so an unset second class leaves the first one in force.
    if (!catalog || classNumber == 0) return nullptr;
    for (const auto& entry : catalog->Characters())
      if (entry->CustomCatalogCharacterData && entry->CustomCatalogCharacterData->class_name == classNumber)
        return entry;
    return nullptr;
  };
  if (CatalogEntryPtr first = find(CharacterData->ClassType_1)) {
    CharacterItems.push_back(first);
    ClassType = static_cast<::ClassType>(CharacterData->ClassType_1);
  }
  if (CatalogEntryPtr second = find(CharacterData->ClassType_2)) {
    CharacterItems.push_back(second);
    ClassType = static_cast<::ClassType>(CharacterData->ClassType_2);
  }
}

// The order is base abilities, first class, second class, and a spell's position in that list
// becomes its slot.
std::vector<SpellData> CharacterInstance::GetNativeSpells() const {
  std::vector<ActionEventName> actions = ClassInfo::Get_Base_Abilities();
  const std::vector<ActionEventName> first = ClassInfo::Get_Class_Abilities(static_cast<::ClassType>(CharacterData->ClassType_1));
  const std::vector<ActionEventName> second = ClassInfo::Get_Class_Abilities(static_cast<::ClassType>(CharacterData->ClassType_2));
  actions.reserve(actions.size() + first.size() + second.size());
  actions.insert(actions.end(), first.begin(), first.end());
  actions.insert(actions.end(), second.begin(), second.end());
  std::vector<SpellData> spells;
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (!catalog) return spells;
  spells.reserve(actions.size());
  for (size_t i = 0; i < actions.size(); ++i) {
    const auto& entry = catalog->SpellByAction(static_cast<int32_t>(actions[i]));
    if (!entry) continue;
    SpellData& spell = spells.emplace_back();
    spell.ItemId = entry->ItemId();
    spell.IsNative = true;
    spell.Location = SpellLocation::Native;
    // The slot is the action's index, not the count of spells made. If the action at index 2 has
    // no catalogue entry, the slots run 0, 1, 3.
    spell.SlotId = static_cast<int32_t>(i);
    spell.ActionName = static_cast<ActionEventName>(entry->CustomCatalogSpellData->actionName);
    spell.Qty = 1;
  }
  return spells;
}

// Book entries marked native are passed over because the native spells have just been rebuilt. The
// result is also copied into the record, so run this again after the book changes for this
// fighter.
void CharacterInstance::RefreshSpells() {
  KnownSpells = GetNativeSpells();
  if (_owner)
    for (const SpellData& spell : *_owner->SpellBook())
      if (spell.CharacterId == CharacterData->ID && !spell.IsNative) KnownSpells.push_back(spell);
  CharacterData->CharacterSpells = KnownSpells;
}

// Locations below 20 count as worn, and the id test leaves out gear of the owner's other fighters.
// An owner without an inventory manager gives an empty list, not the fighter's own one.
std::vector<std::shared_ptr<InventoryItem>> CharacterInstance::Equipment() const {
  if (!_owner) return _equipment;
  std::vector<std::shared_ptr<InventoryItem>> worn;
  if (!_owner->InventoryManager) return worn;
  for (const auto& item : _owner->InventoryManager->Inventory())
    if (item->Location() < 20 && item->CharacterId() == CharacterData->ID) worn.push_back(item);
  return worn;
}

// Gathers pointers to all stat sets and sums them into Stats. NativeStats is rewritten only when
// includeNatives is set; otherwise it keeps the values of an earlier call.
void CharacterInstance::RefreshStats(bool includeNatives) {
  // The sets are summed where they lie; only the worn items' stats are made here, and they are
  // kept until the sums are done.
  static const ::Stats kKnightDamage = StatBuilder::GetKnightDamageBonus();
  static const ::Stats kKnightArmor = StatBuilder::GetKnightArmorBonus();
  std::vector<const ::Stats*> full;
  // Room for the usual sets at once: the base and own stats, the classes, a few worn items and
  // their bonuses, the spells and the injuries.
  full.reserve(2 + CharacterItems.size() + 12 + KnownSpells.size() + 4);
  if (const GameUnitData* base = TitleData::GetGameUnitData(0)) full.push_back(&base->Stats);
  full.push_back(&CharacterData->Stats);
  for (const auto& entry : CharacterItems)
    if (entry->CustomCatalogCharacterData) full.push_back(&entry->CustomCatalogCharacterData->Stats);
  // Everything pushed so far is native: base, own and class stats. The second sum cuts the list
  // back to this mark, so a new native set must be pushed above this line and any other below it.
  const size_t nativeCount = full.size();

  const std::vector<std::shared_ptr<InventoryItem>> worn = Equipment();
  std::vector<::Stats> itemStats;
  // The list holds pointers into this vector, so there must be room for every worn item now.
  // Growing later would move the sets and leave those pointers dangling.
  itemStats.reserve(worn.size());
  bool swordBonus = false;
  bool shieldBonus = false;
  for (const auto& item : worn) {
    // An item skipped here also earns no Knight bonus.
    if (item->IsBroken() || item->Status() == static_cast<int32_t>(ItemStatus::Unknown)) continue;
    ::Stats& copy = itemStats.emplace_back(item->GenerateStats());
    const bool shield = item->ItemType() == ItemType::Shield;
    // The penalty goes on the generated copy and is summed with the item's other stats.
    if (shield && ClassInfo::HasShieldPenalty(ClassType))
      Entry(copy, StatBuilder::Key(StatName::SP_Regen)).M += static_cast<float>(CharacterSpecs::SHIELD_PENALTY_PERCENT);
    // Each bonus is added once, however many swords or shields are worn.
    if (ClassType == ::ClassType::Knight) {
      if (!swordBonus && item->ItemSubType() == ItemSubType::Sword) {
        full.push_back(&kKnightDamage);
        swordBonus = true;
      }
      if (!shieldBonus && shield) {
        full.push_back(&kKnightArmor);
        shieldBonus = true;
      }
    }
    full.push_back(&copy);
  }
  for (const SpellData& spell : KnownSpells) {
    const CatalogItemExpanded* entry = SpellEntry(spell.ItemId);
    if (!entry || !entry->CustomCatalogSpellData) continue;
    const auto type = static_cast<SpellType>(entry->CustomCatalogSpellData->type);
    // Other spell types add nothing to the standing stats, even when the fighter knows them.
    if (type == SpellType::Impact_Passive || type == SpellType::Passive)
      full.push_back(&entry->CustomCatalogSpellData->Stats);
  }
  for (int32_t i = 0; i < CharacterData->Injuries; ++i)
    if (const EffectData* injury = TitleData::GetEffectData(kInjuryEffectBase + i)) full.push_back(&injury->Stats);

  Stats = StatBuilder::Combine(full);
  if (includeNatives) {
    full.resize(nativeCount);
    NativeStats = StatBuilder::Combine(full);
  }
}

// The reference is to the Stats member, so the next refresh changes what it shows; copy it to keep
// a snapshot.
const ::Stats& CharacterInstance::GetCombinedStats() {
  RefreshStats(false);
  return Stats;
}

// Native stats are refreshed too, because the totals need both sums and the spell slot count is
// taken from the native one, which equipment does not affect.
CharacterCombinedData CharacterInstance::GetCombinedData() {
  RefreshStats(true);
  const ::Stats fullTotals = StatBuilder::CalculateStatsTotal(Stats, ClassType);
  const ::Stats nativeTotals = StatBuilder::CalculateStatsTotal(NativeStats, ClassType);
  StatTotals = StatBuilder::CombineTotals(nativeTotals, fullTotals);

  const ::CharacterData& record = *CharacterData;
  CharacterCombinedData data;
  data.CharacterId = record.ID;
  data.CharacterName = CharacterSpecs::GetVarrinName(record.Name, record.CreationData.Sex);
  data.HPRatio = record.HP_Ratio;
  data.MPRatio = record.MP_Ratio;
  data.SPRatio = record.SP_Ratio;
  data.Hunger = record.Hunger;
  data.Injuries = record.Injuries;
  data.Lvl = record.Lvl;
  // The record's count is unsigned and the payload's is signed, so the cap keeps a huge count from
  // turning negative.
  data.Pts = static_cast<int32_t>(std::min<uint32_t>(record.StatPoints, INT32_MAX));
  data.ClassId = static_cast<int32_t>(ClassType);
  // At the top level both numbers are the same requirement, so the experience reads as complete.
  // Below it the requirement is the next level's: a level 4 fighter is shown the one for level 5.
  if (record.Lvl >= CharacterSpecs::MAX_LEVEL) {
    const int32_t full = ItemInfo::TruncateToInt(CharacterSpecs::GetRequired_EXP(CharacterSpecs::MAX_LEVEL));
    data.Exp = full;
    data.ExpReq = full;
  } else {
    data.Exp = record.Exp;
    data.ExpReq = ItemInfo::TruncateToInt(CharacterSpecs::GetRequired_EXP(static_cast<float>(record.Lvl + 1)));
  }
  data.SpellSlotCount = CharacterSpecs::GetSpellSlotCount(&NativeStats);
  data.TotalStats = StatTotals;
  return data;
}

::CharacterDataExpanded CharacterInstance::CharacterDataExpanded() {
  ::CharacterDataExpanded expanded;
  expanded.CombinedData = GetCombinedData();
  // Only the payload is raised to 0.01; the record keeps its own ratio.
  if (expanded.CombinedData.HPRatio <= 0) expanded.CombinedData.HPRatio = 0.01f;
  expanded.Spells = KnownSpells;
  expanded.AppearanceData = GetAppearanceData();
  return expanded;
}

CharacterAppearanceData CharacterInstance::GetAppearanceData() {
  CharacterAppearanceData look;
  look.CreationData = CharacterData->CreationData;
  look.EquipmentData = GetCharacterEquipmentData();
  return look;
}

// Covers the four visible places only; worn items elsewhere and broken ones are left out.
CharacterEquipmentData CharacterInstance::GetCharacterEquipmentData() const {
  CharacterEquipmentData shown;
  for (const auto& item : Equipment()) {
    if (item->IsBroken()) continue;
    switch (static_cast<ItemLocation>(item->Location())) {
      case ItemLocation::Weapon:
        shown.SwordId = item->ItemId();
        shown.PrimWeapEnch = item->WeaponEnchantments().value_or(std::vector<int32_t>{});
        break;
      case ItemLocation::Shield:
        shown.ShieldId = item->ItemId();
        shown.SecWeapEnch = item->WeaponEnchantments().value_or(std::vector<int32_t>{});
        break;
      case ItemLocation::Armor: shown.ArmorId = item->ItemId(); break;
      case ItemLocation::Helmet:
        // Hiding the helmet changes only the look, as RefreshStats still counts its stats. Without
        // an owner there is no such setting and it is shown.
        if (!_owner || _owner->UserDefaultData.HelmetVisible) shown.HelmetId = item->ItemId();
        break;
      default: break;
    }
  }
  return shown;
}

// ---- progression

void CharacterInstance::UpdateExp(int32_t gained) {
  if (gained == 0) return;
  // The running total takes the raw gain, while the level and the remainder within it are worked
  // out from the values before the gain.
  CharacterData->Exp_Tot += gained;
  int32_t level = 0;
  int32_t remainder = 0;
  CharacterSpecs::Adjust_Level_Exp(static_cast<float>(CharacterData->Lvl), static_cast<float>(CharacterData->Exp),
                                   static_cast<float>(gained), level, remainder);
  UpdateLevel(level, remainder);
}

void CharacterInstance::UpdateLevel(int32_t level, int32_t experience) {
  if (level == 0) level = 1;
  ::CharacterData& record = *CharacterData;
  // Points are recomputed only on a level change, so a plain experience gain leaves the unspent
  // ones alone. They are derived from the total, not added up: a total of 20 with 17 allocated
  // leaves 3, and with 22 allocated leaves 0.
  if (level != record.Lvl) {
    record.TotalStatPoints = static_cast<uint32_t>(level * CharacterSpecs::CHARACTER_POITNS_TO_ALLOCATE);
    int64_t allocated = 0;
    if (record.Stats.StatValues)
      for (const auto& [key, value] : *record.Stats.StatValues) allocated += ItemInfo::TruncateToInt(value.A);
    // Attribute books can push the allocated points past the level's total: no points left then,
    // never a wrapped-around count.
    const int64_t unspent = static_cast<int64_t>(record.TotalStatPoints) - allocated;
    record.StatPoints = static_cast<uint32_t>(std::max<int64_t>(unspent, 0));
  }
  // Written last, because the test above needs the old level.
  record.Lvl = level;
  record.Exp = experience;
}

// Every check comes before the first change, so a result of 2 leaves the fighter as it was. A
// class outside the second tier fails without setting a message.
int32_t CharacterInstance::TryAddNextTier(const std::string& characterId, ::ClassType classType, std::string& message) {
  if (characterId != CharacterData->ID) {
    message = "CharacterID mismatch";
    return 2;
  }
  if (CharacterData->Lvl < CharacterSpecs::SECOND_TIER_LEVEL) {
    message = "Second Tier Level NOT Achieved";
    return 2;
  }
  const std::vector<::ClassType> tier = ClassInfo::Get_Second_Tier(static_cast<::ClassType>(CharacterData->ClassType_1));
  if (std::find(tier.begin(), tier.end(), classType) == tier.end()) return 2;
  // The record must change first, since the refreshes read the class number from it, and the stats
  // come last because they use the new class entries and spells.
  CharacterData->ClassType_2 = static_cast<int32_t>(classType);
  RefreshClassType();
  RefreshSpells();
  RefreshStats(true);
  return 0;
}

bool CharacterInstance::OnStatsAllocated(const CharacterCombinedData& request) {
  // The client's numbers are checked before anything changes: whole, non-negative points on the
  // three attributes, adding up to exactly the unspent points.
  int64_t sum = 0;
  // Additions wait here until the whole request has passed, so a bad entry late in it cannot leave
  // earlier ones applied.
  std::vector<std::pair<std::string, int32_t>> adds;
  if (request.TotalStats.StatValues) {
    for (const auto& [key, value] : *request.TotalStats.StatValues) {
      const bool attribute = std::find(std::begin(kAttributeKeys), std::end(kAttributeKeys), key) != std::end(kAttributeKeys);
      // Applies to every key, not just attributes. The upper limit keeps the cast to a 32-bit
      // integer in range.
      if (!std::isfinite(value.A) || value.A < 0 || value.A != std::trunc(value.A) || value.A > 1e6f) return false;
      if (!attribute) {
        // Other stats may be listed with zero points; anything more rejects the whole request.
        if (value.A != 0) return false;
        continue;
      }
      sum += static_cast<int64_t>(value.A);
      adds.emplace_back(key, static_cast<int32_t>(value.A));
    }
  }
  // With 5 points unspent, 2 + 2 + 1 passes and 2 + 2 fails, so points cannot be spent in part.
  if (sum != static_cast<int64_t>(CharacterData->StatPoints)) return false;
  for (const auto& [key, amount] : adds) Entry(CharacterData->Stats, key).A += static_cast<float>(amount);
  CharacterData->StatPoints = 0;
  OnCharacterStatsUpdated();
  return true;
}

// Leaves StatPoints alone; the added points count as allocated when UpdateLevel next recomputes.
// An attribute missing from the record gains nothing, but the client is still updated.
void CharacterInstance::AddStat(StatName stat, int32_t amount) {
  if (CharacterData->Stats.StatValues)
    if (StatFloat* value = CharacterData->Stats.StatValues->Find(StatBuilder::Key(stat)))
      value->A += static_cast<float>(amount);
  OnCharacterStatsUpdated();
}

// Sends the owner's selected fighter, whichever one changed, and nothing when there is no owner or
// no selection.
void CharacterInstance::OnCharacterStatsUpdated() {
  if (!_owner) return;
  CharacterInstance* selected = _owner->SelectedCharacter();
  if (!selected) return;
  ClientReplies::Instance().ReceiveCharacterUpdate({selected->CharacterDataExpanded()});
}

void CharacterInstance::UpdateRatios(float hp, float mp, float sp) {
  CharacterData->HP_Ratio = hp;
  CharacterData->MP_Ratio = mp;
  CharacterData->SP_Ratio = sp;
}

// Picks up catalogue and spell-book changes made since the last refresh; the stats follow when
// they are next asked for.
void CharacterInstance::OnCharacterSelected() {
  RefreshClassType();
  RefreshSpells();
}

}  // namespace arena::server
