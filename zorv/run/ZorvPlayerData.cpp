/*
 * Works out the player's sheet in two layers: the Attributes list holds base values, and
 * AttributesDictionary holds the derived ones that the getters read. RefreshDictionary rebuilds
 * the second from the first plus equipment, buffs and passives, then sets current health, armour,
 * stamina and mana as ratio times maximum in both layers. A changed base value therefore shows
 * only after a refresh, and a changed current value must be turned into its ratio first or the
 * refresh overwrites it. Stat points being spent wait in Adder, which the getters already count,
 * until they are confirmed or given back.
 */
#include "zorv/run/ZorvPlayerData.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/base/RecordSerializer.h"
#include "platform/base/Log.h"
#include "zorv/run/ZorvGameData.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/records/ZorvCatalogue.h"

using A = ZorvAttribute;

void ZorvPlayerData::Reset() { Reset(nullptr); }

void ZorvPlayerData::Reset(std::vector<DiceData>* diceOut) {
  ItemsUsed = 0;
  Attributes.clear();
  AttributesDictionary = {};
  // Full ratios make the refreshes below fill each current value up to its maximum.
  HPRatio = MPRatio = SPRatio = ARMRatio = 1;
  Buffs.emplace();
  Passives.emplace();
  TotalHits = TotalHits_Received = TotalHits_Landed = 0;
  // The entries must exist even at 0: AddAttribute and SetAttribute ignore missing ones, and the
  // refresh gives a governed share only to attributes already in the dictionary.
  for (A a : {A::ExpTotal, A::Attribute_0_Strength, A::Attribute_1_Agility, A::Attribute_2_Intellect,
              A::Attribute_3_Resilience, A::Attribute_4_Vitality, A::HP_Max, A::SP_Max, A::ManaMax, A::HP, A::Damage,
              A::SP, A::Armor, A::SP_Regen, A::Speed, A::ARM, A::ARM_Max, A::Mana, A::ManaRegen, A::SpellDMG_Percent})
    CreateData(a, 0);
  CreateData(A::Level, 1);
  // The dice are handed out only when the caller passed a list for them; null is a normal argument
  // here.
  const int32_t points = diceOut ? ZorvGameManager::GenerateStatPoints(2, 3, diceOut)
                                 : ZorvGameManager::GenerateStatPoints(2, 3);
  CreateData(A::StatPoint, static_cast<float>(points));
  CreateData(A::MagicPower, 0);
  // The maxima read below come from the derived layer, so it has to be built first.
  RefreshDictionary();
  FindAttribute(A::SP)->Val = static_cast<float>(platform::SaturateCast<int32_t>(SPMax()));
  FindAttribute(A::HP)->Val = static_cast<float>(HPMax());
  FindAttribute(A::Mana)->Val = static_cast<float>(MPMax());
  FindAttribute(A::ARM)->Val = static_cast<float>(ARMMax());
  RefreshLevel();
}

// Brings stored numbers back into range without refreshing the derived layer; the caller has to do
// that. Attributes other than level, experience and stat points keep their Val and have only their
// Adder limited.
void ZorvPlayerData::ClampStoredValues() {
  // NaN is the one value that differs from itself, and it becomes a full ratio. The lower bound is
  // -1 and not 0 because health may be stored below zero.
  for (float* ratio : {&HPRatio, &MPRatio, &SPRatio, &ARMRatio})
    *ratio = *ratio != *ratio ? 1.0f : platform::ClampStored(*ratio, -1.0f, 1.0f, "Zorv sheet ratio");
  for (int32_t* count : {&ItemsUsed, &TotalHits_Landed, &TotalHits, &TotalHits_Received})
    *count = platform::ClampStored(*count, 0, std::numeric_limits<int32_t>::max(), "Zorv sheet count");
  for (ZorvAttributeData& entry : Attributes) {
    entry.Adder = platform::ClampStored(entry.Adder, 0.0f, ZorvAttributeData::MAX_VALUE, "Zorv pending stat points");
    if (entry.Attribute == A::Level)
      entry.Val = platform::ClampStored(entry.Val, 1.0f, static_cast<float>(MAX_LEVEL), "Zorv level");
    else if (entry.Attribute == A::ExpTotal || entry.Attribute == A::StatPoint)
      entry.Val = platform::ClampStored(entry.Val, 0.0f, ZorvAttributeData::MAX_VALUE, "Zorv experience or points");
  }
}

// Names the main attribute that another one grows with, the gain for each point of it and a fixed
// base. An attribute without a rule gets the empty result, which RefreshDictionary skips.
ZorvPlayerData::GovernedRule ZorvPlayerData::GetGovernedAttribute(ZorvAttribute attribute) {
  switch (attribute) {
    case A::Damage:
      return {A::Attribute_0_Strength, DMG_PER_LEVEL, DMG_INITIAL};
    case A::HP_Max:
      return {A::Attribute_4_Vitality, HP_PER_LEVEL, HP_INITIAL};
    case A::ARM_Max:
      return {A::Attribute_1_Agility, ARM_PER_LEVEL, ARM_INITIAL};
    case A::Armor:
      return {A::Attribute_1_Agility, ARMOR_PER_LEVEL, ARMOR_INITIAL};
    case A::Speed:
      return {A::Attribute_1_Agility, SPEED_PER_LEVEL, SPEED_INITIAL};
    case A::SP_Max:
      return {A::Attribute_1_Agility, STAMINA_PER_LEVEL, STAMINA_MAX};
    case A::SP_Regen:
      return {A::Attribute_1_Agility, STAMINA_REGEN_PER_LEVEL, STAMINA_REGEN};
    case A::ManaMax:
      return {A::Attribute_2_Intellect, MANA_PER_LEVEL, MANA_INITIAL};
    case A::ManaRegen:
      return {A::Attribute_2_Intellect, MANA_REGEN_PER_LEVEL, MANA_REGEN};
    case A::MagicPower:
      return {A::Attribute_2_Intellect, MAGIC_POWER_PER_LEVEL, MAGIC_POWER_INITIAL};
    case A::SpellDMG_Percent:
      // With 4 points of intellect this adds 5 * 4 + 0 = 20. The base of 0 also means that the
      // refresh leaves Modifier as the item and effect lines made it.
      return {A::Attribute_2_Intellect, 5, 0};
    default:
      return {};
  }
}

// Merges one line into the dictionary. Modifier collects only what comes from outside the base
// list: a base of 3 and an item line of 2 give Val 5 and Modifier 2.
void ZorvPlayerData::AddValueToDictionary(const ZorvAttributeData& entry,
                                          platform::Dictionary<ZorvAttribute, ZorvAttributeData>* dictionary,
                                          bool isInitial) {
  if (!dictionary || entry.Attribute == A::Null) return;
  if (ZorvAttributeData* value = dictionary->Find(entry.Attribute)) {
    value->Val += entry.Val;
    value->Adder += entry.Adder;
    if (!isInitial) value->Modifier += entry.Val;
  } else {
    ZorvAttributeData added;
    added.Attribute = entry.Attribute;
    added.Val = entry.Val;
    added.Adder = entry.Adder;
    added.Modifier = isInitial ? 0 : entry.Val;
    dictionary->Add(entry.Attribute, added);
  }
  platform::Log::Debug(fmt::format("Attribute: {} modifier: {}", EnumToString(entry.Attribute),
                                   dictionary->Find(entry.Attribute)->Modifier));
}

void ZorvPlayerData::RefreshDictionary(bool /*keepRatio*/) {
  // Built from nothing each time, so bonuses of removed items or ended effects vanish and repeated
  // refreshes do not add up.
  platform::Dictionary<ZorvAttribute, ZorvAttributeData> dict;
  for (const auto& entry : Attributes) AddValueToDictionary(entry, &dict, true);

  // Worn equipment and slotted artifacts of the current run.
  if (ZorvGameManager::GameData) {
    auto& inventory = ZorvGameManager::GameData->Inventory;
    // A refresh can change the run: a missing inventory is created here.
    if (!inventory) inventory.emplace();
    for (const ZorvItemData& item : *inventory) {
      const ZorvItemType type = item.GetItemType();
      // An artifact counts only with a slot number of 0 or more, so one with -1 adds nothing,
      // while an item of the Equippable type counts whatever its slot.
      if (type != ZorvItemType::Equippable && !(type == ZorvItemType::Artifact && item.ItemSlotId >= 0)) continue;
      for (const auto& line : item.GetRelevantAttributes()) AddValueToDictionary(line, &dict, false);
    }
  }

  for (const auto* list : {&Buffs, &Passives}) {
    if (!*list) continue;
    for (const ZorvEffectInformation& effect : **list) {
      auto asset = ZorvCatalogue::GetScriptableEffect(effect._effect);
      if (!asset) continue;
      for (const auto& line : asset->Attributes) AddValueToDictionary(line, &dict, false);
    }
  }

  // Runs after all the lines are merged, so items that raise a main attribute raise what depends
  // on it too. The order of entries does not matter, because no main attribute is itself governed.
  for (auto& [attribute, value] : dict) {
    const GovernedRule rule = GetGovernedAttribute(attribute);
    if (rule.governing == A::Null) continue;
    const ZorvAttributeData* governing = dict.Find(rule.governing);
    if (!governing) continue;
    // With 2 per point, a base of 10, and a governing Val of 3 and Adder of 1, Val gains 16 and
    // Adder gains 2. Points not yet confirmed thus show in the dependent values as well.
    const float share = rule.perPoint * governing->Val + rule.base;
    value.Val += share;
    value.Adder += rule.perPoint * governing->Adder;
    // This equals what Val held before the share was added, so the growth from the main attribute
    // does not appear as a modifier.
    if (rule.base != 0) value.Modifier = value.Val - share;
  }

  // Must follow the governed shares, so that the percentage covers them too. A bonus of 20 on a
  // Val of 50 gives 60 and adds 10 to Modifier; pending points in Adder are not scaled.
  auto percent = [&dict](A bonus, A target) {
    const ZorvAttributeData* p = dict.Find(bonus);
    ZorvAttributeData* t = dict.Find(target);
    if (!p || !t) return;
    const float before = t->Val;
    t->Val *= 1.0f + 0.01f * p->Val;
    t->Modifier += t->Val - before;
  };
  percent(A::Percent_Damage, A::Damage);
  percent(A::Percent_HP, A::HP_Max);

  // Has to happen before the current values are set, because HPMax and the other maxima read this
  // member.
  AttributesDictionary = std::move(dict);

  auto current = [this](A attribute, float value) {
    if (ZorvAttributeData* base = FindAttribute(attribute)) base->Val = value;
    if (ZorvAttributeData* derived = AttributesDictionary.Find(attribute)) derived->Val = value;
  };
  // A ratio of 0.5 and a maximum of 80 give 40. When equipment changes the maximum, the filled
  // share stays the same and the number moves with it.
  current(A::HP, HPRatio * static_cast<float>(HPMax()));
  current(A::ARM, ARMRatio * static_cast<float>(ARMMax()));
  current(A::SP, SPRatio * SPMax());
  current(A::Mana, MPRatio * static_cast<float>(MPMax()));
}

// An attribute missing from the dictionary counts as 0. Pending points are included before they
// are confirmed.
float ZorvPlayerData::GetValue(ZorvAttribute attribute) const {
  const ZorvAttributeData* value = AttributesDictionary.Find(attribute);
  return value ? value->Val + value->Adder : 0.0f;
}

// Returns a pointer into the vector, so it must not be kept across a call that may add an entry.
ZorvAttributeData* ZorvPlayerData::FindAttribute(ZorvAttribute attribute) {
  for (auto& entry : Attributes)
    if (entry.Attribute == attribute) return &entry;
  return nullptr;
}

const ZorvAttributeData* ZorvPlayerData::FindAttribute(ZorvAttribute attribute) const {
  return const_cast<ZorvPlayerData*>(this)->FindAttribute(attribute);
}

// Adds to an entry that exists instead of replacing it, so a second call with the same attribute
// raises the value.
void ZorvPlayerData::CreateData(ZorvAttribute attribute, float qty) {
  if (ZorvAttributeData* entry = FindAttribute(attribute)) {
    entry->Val += qty;
    return;
  }
  ZorvAttributeData entry;
  entry.Attribute = attribute;
  entry.Val = qty;
  Attributes.push_back(entry);
}

// Leaves the derived layer alone, so the caller has to refresh afterwards, as RefreshLevel does.
void ZorvPlayerData::SetAttribute(ZorvAttribute attribute, int32_t value) {
  ZorvAttributeData* entry = FindAttribute(attribute);
  if (!entry) return;
  platform::Log::Debug(fmt::format("Setting attribue: {} value: {}", EnumToString(attribute), value));
  entry->Val = static_cast<float>(value);
}

// Stores a current value as a share of its maximum as of the last refresh: 30 of 120 is 0.25. A
// maximum of 0 gives 0 instead of a division by zero, and attributes without a ratio are ignored.
void ZorvPlayerData::SetRatioFrom(ZorvAttribute attribute, float value) {
  auto ratio = [](float v, float max) { return max > 0 ? v / max : 0.0f; };
  switch (attribute) {
    case A::HP:
      HPRatio = ratio(value, static_cast<float>(HPMax()));
      break;
    case A::ARM:
      ARMRatio = ratio(value, static_cast<float>(ARMMax()));
      break;
    case A::SP:
      SPRatio = ratio(value, SPMax());
      break;
    case A::Mana:
      MPRatio = ratio(value, static_cast<float>(MPMax()));
      break;
    default:
      break;
  }
}

// Changes a base value for good. For the current values the ratio is stored as well, because the
// closing refresh works them out from it: 70 health plus 30 with a maximum of 80 becomes 80 and a
// ratio of 1.
void ZorvPlayerData::AddAttribute(ZorvAttribute attribute, float value, bool /*keepRatios*/) {
  ZorvAttributeData* entry = FindAttribute(attribute);
  if (!entry) return;
  entry->Val += value;
  if (attribute == A::HP) {
    // No lower bound: health below 0 is death, which the run manager decides on.
    entry->Val = std::min(entry->Val, static_cast<float>(HPMax()));
    SetRatioFrom(A::HP, entry->Val);
  } else {
    if (entry->Val < 0) entry->Val = 0;
    if (attribute == A::ExpTotal) {
      RefreshLevel();
      // RefreshLevel can reach LevelUp and with it listeners outside this class, so the entry is
      // looked up again instead of being held over that call.
      entry = FindAttribute(attribute);
    } else if (attribute == A::ARM) {
      entry->Val = std::min(entry->Val, static_cast<float>(ARMMax()));
      SetRatioFrom(A::ARM, entry->Val);
    } else if (attribute == A::SP) {
      entry->Val = std::min(entry->Val, SPMax());
      SetRatioFrom(A::SP, entry->Val);
    } else if (attribute == A::Mana) {
      entry->Val = std::min(entry->Val, static_cast<float>(MPMax()));
      SetRatioFrom(A::Mana, entry->Val);
    }
  }
  platform::Log::Debug(fmt::format("adding attribute: {} amound: {} newVal: {}", EnumToString(attribute), value,
                                   entry ? entry->Val : 0.0f));
  RefreshDictionary();
}

// Changes the derived layer only. Health, armour, stamina and mana outlast a later refresh through
// their ratio; a change to another attribute is gone with the next RefreshDictionary.
void ZorvPlayerData::AddTempAttribute(ZorvAttribute attribute, float value) {
  ZorvAttributeData* derived = AttributesDictionary.Find(attribute);
  if (!derived) return;
  derived->Val += value;
  switch (attribute) {
    case A::HP:
      // Capped only from above, as in AddAttribute, so health below zero stays visible; the other
      // values stop at 0.
      derived->Val = std::min(derived->Val, static_cast<float>(HPMax()));
      break;
    case A::ARM:
      derived->Val = std::clamp(derived->Val, 0.0f, static_cast<float>(ARMMax()));
      break;
    case A::SP:
      derived->Val = std::clamp(derived->Val, 0.0f, SPMax());
      break;
    case A::Mana:
      derived->Val = std::clamp(derived->Val, 0.0f, static_cast<float>(MPMax()));
      break;
    default:
      if (derived->Val <= 0) derived->Val = 0;
      break;
  }
  SetRatioFrom(attribute, derived->Val);
}

// Copies the derived current values into the base list, which AddTempAttribute leaves behind. The
// closing refresh then sets both layers again from the ratios.
void ZorvPlayerData::RefreshHealthStamina() {
  auto copy = [this](A attribute, float value) {
    if (ZorvAttributeData* base = FindAttribute(attribute)) base->Val = value;
  };
  copy(A::HP, static_cast<float>(HP()));
  copy(A::Mana, MP());
  copy(A::ARM, static_cast<float>(ARM()));
  copy(A::SP, SP());
  platform::Log::Debug("<color=lime> Stats Refreshed After Battle</color>");
  platform::Log::Debug(fmt::format("HP: {0} SP: {1} MP: {2} ARM: {3}", HP(), SP(), MP(), ARM()));
  RefreshDictionary();
}

void ZorvPlayerData::RefreshLevel(bool /*keepRatios*/) {
  const ZorvAttributeData* expEntry = FindAttribute(A::ExpTotal);
  const float total = expEntry ? expEntry->Val : 0.0f;
  const ZorvAttributeData* levelEntry = FindAttribute(A::Level);
  // A missing level entry or one below 1 counts as level 1.
  const int32_t old = std::max(1, levelEntry ? platform::SaturateCast<int32_t>(levelEntry->Val) : 1);
  int32_t level = old;
  float remaining = total;
  float required = static_cast<float>(ZorvGameManager::GetExpForLevel(2));
  // Below the price of level 2 nothing is recounted and the stored level stays. Otherwise the
  // level is counted up from 1, paying for each step out of the total.
  if (total >= required) {
    level = 1;
    for (int32_t next = 2; next < MAX_LEVEL; ++next) {
      // If levels 2 and 3 cost 100 and 200, a total of 250 pays for level 2 and leaves 150, which
      // is less than 200: the result is level 2 with 150 of 200.
      required = static_cast<float>(ZorvGameManager::GetExpForLevel(next));
      if (remaining < required) break;
      remaining -= required;
      level = next;
    }
  }
  // Stored before LevelUp runs, so a listener that asks for the level again finds no difference
  // and does not set off a second level-up.
  SetAttribute(A::Level, level);
  if (level != old) LevelUp();
  ExpRequired = required;
  Exp = remaining;
  RefreshDictionary();
}

void ZorvPlayerData::LevelUp() {
  // Stays set until the notification chain has dealt with it.
  HasLevelUp = true;
  platform::Log::Debug("LEVEL UP!");
  if (ZorvPlayerData* current = ZorvGameManager::GetPlayerData()) current->RefreshDictionary();
  // Listeners run before the new stat points are added; the AddAttribute call below refreshes this
  // sheet once more.
  ZorvGameManager::OnAttributesRefreshed.Invoke();
  AddAttribute(A::StatPoint, static_cast<float>(ZorvGameManager::GenerateStatPoints(2, 3)));
}

// Recounts first, because Exp and ExpRequired are brought up to date only by RefreshLevel. The
// call can therefore change the sheet and set off a level-up.
std::tuple<float, float, float> ZorvPlayerData::GetLevelExp() {
  RefreshLevel();
  return {static_cast<float>(Level()), Exp, ExpRequired};
}

void ZorvPlayerData::AddStatToAttribute(ZorvAttribute attribute, float amount) {
  ZorvAttributeData* pool = FindAttribute(A::StatPoint);
  ZorvAttributeData* target = FindAttribute(attribute);
  // Without the target entry the points would leave the pool and go nowhere.
  if (!pool || !target || attribute == A::StatPoint) return;
  // Asking for 5 with 3 in the pool gives -2: the pool ends at 0 and the target receives 5 - 2 =
  // 3, so no more is handed out than was there.
  const float left = pool->Val - amount;
  pool->Val = std::max(left, 0.0f);
  target->Adder += left < 0 ? amount + left : amount;
  if (target->Adder < 0) target->Adder = 0;
  RefreshDictionary();
}

// Makes pending points permanent. An attribute's own total stays the same, since the getters
// already counted Adder.
void ZorvPlayerData::OnConfirmStatChange() {
  for (auto& entry : Attributes) {
    entry.Val += entry.Adder;
    entry.Adder = 0;
  }
  platform::Log::Debug("Updating Stat Adder by OnConfirmStatChange");
  RefreshDictionary();
}

// Gives pending points back to the pool. Each amount is turned into a whole number, and the sum
// stops at the limit of the type instead of overflowing.
void ZorvPlayerData::OnClearStatChanges() {
  int32_t sum = 0;
  for (auto& entry : Attributes) {
    if (entry.Adder > 0) {
      sum = platform::SaturatingAdd(sum, platform::SaturateCast<int32_t>(entry.Adder));
      entry.Adder = 0;
    }
  }
  platform::Log::Debug("Clearing Stats");
  if (sum > 0)
    if (ZorvAttributeData* pool = FindAttribute(A::StatPoint)) pool->Val += static_cast<float>(sum);
  RefreshDictionary();
}

// More than a recalculation: it also takes pending points back. Unlike OnClearStatChanges it sums
// them as fractions and leaves the pool's own Adder alone.
void ZorvPlayerData::Refresh() {
  float sum = 0;
  for (auto& entry : Attributes) {
    if (entry.Attribute == A::StatPoint) continue;
    sum += entry.Adder;
    entry.Adder = 0;
  }
  if (ZorvAttributeData* pool = FindAttribute(A::StatPoint)) pool->Val += sum;
  RefreshDictionary();
}

// Keeps one entry for an effect: adding it again only sets the timer anew, so its bonuses do not
// stack.
void ZorvPlayerData::AddBuff(const std::optional<ZorvEffectInformation>& buff) {
  if (!buff) return;
  if (!Buffs) Buffs.emplace();
  auto same = std::find_if(Buffs->begin(), Buffs->end(), [&](const auto& b) { return b._effect == buff->_effect; });
  if (same != Buffs->end())
    same->timer = buff->timer;
  else
    Buffs->push_back(*buff);
  // Updates the lookup by effect, not the attributes; the bonuses show after the next
  // RefreshDictionary.
  RefreshBuffs();
}

void ZorvPlayerData::RemoveBuff(const std::optional<ZorvEffectInformation>& buff) {
  if (!buff) return;
  if (Buffs) {
    // Counts down with the test before the decrement, so the unsigned index ends at 0 without
    // wrapping round. The match nearest the end is removed, and the loop stops there because the
    // erase has moved the entries.
    for (size_t i = Buffs->size(); i-- > 0;) {
      if ((*Buffs)[i]._effect == buff->_effect) {
        Buffs->erase(Buffs->begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
  }
  RefreshBuffs();
}

void ZorvPlayerData::RefreshBuffs() {
  BuffDictionary = {};
  for (const auto* list : {&Buffs, &Passives}) {
    if (!*list) continue;
    for (const auto& effect : **list) BuffDictionary.Add(effect._effect, effect);
  }
}

// Searches the lists themselves, so the answer does not depend on RefreshBuffs having run.
bool ZorvPlayerData::HasBuffOrPassive(MiniGameEffectType effectType) const {
  for (const auto* list : {&Buffs, &Passives}) {
    if (!*list) continue;
    for (const auto& effect : **list)
      if (effect._effect == effectType) return true;
  }
  return false;
}

int32_t ZorvPlayerData::Level() const { return Whole(A::Level); }
int32_t ZorvPlayerData::ExpTotal() const { return Whole(A::ExpTotal); }
int32_t ZorvPlayerData::HP() const { return Whole(A::HP); }
int32_t ZorvPlayerData::HPMax() const { return Whole(A::HP_Max); }
int32_t ZorvPlayerData::MPMax() const { return Whole(A::ManaMax); }
int32_t ZorvPlayerData::ARM() const { return Whole(A::ARM); }
int32_t ZorvPlayerData::ARMMax() const { return Whole(A::ARM_Max); }
int32_t ZorvPlayerData::Speed() const { return Whole(A::Speed); }
int32_t ZorvPlayerData::Stats() const { return Whole(A::StatPoint); }
int32_t ZorvPlayerData::SpellSlotCount() const { return Whole(A::SpellSlot); }
int32_t ZorvPlayerData::ArtifactSlotCount() const { return Whole(A::Artifact_Slot); }
int32_t ZorvPlayerData::WeakSpotDropPercent() const { return Whole(A::WeakSpot_Drop_Percent); }
int32_t ZorvPlayerData::GoldBonus() const { return Whole(A::Gold_Bonus); }
float ZorvPlayerData::SP() const { return GetValue(A::SP); }
float ZorvPlayerData::SPMax() const { return GetValue(A::SP_Max); }
// Returned as a float but taken through a whole number, unlike stamina, which keeps its fraction.
float ZorvPlayerData::MP() const { return static_cast<float>(Whole(A::Mana)); }

int32_t ZorvPlayerData::DMG() const {
  const bool doubled = GetValue(A::DoubleDamage) > 0;
  if (doubled) platform::Log::Debug("Double Damage: " + std::to_string(GetValue(A::Damage) * 2));
  // Doubled before the conversion to a whole number, so 7.5 becomes 15 and the half is not lost
  // first.
  return platform::SaturateCast<int32_t>(GetValue(A::Damage) * (doubled ? 2.0f : 1.0f));
}

int32_t ZorvPlayerData::ARMOR() const {
  return platform::SaturateCast<int32_t>(GetValue(A::Armor) * (GetValue(A::DoubleArmor) > 0 ? 2.0f : 1.0f));
}

// Held between 0 and 50 whatever the bonuses add up to: 60 gives 50 and -5 gives 0.
int32_t ZorvPlayerData::CRITICAL() const { return std::clamp(Whole(A::Critical), 0, 50); }

float ZorvPlayerData::StaminaRegen() const {
  // Each percent point counts for 0.8 percent: 25 points and a regeneration of 5 give 1.2 * 5 = 6,
  // or 12 while StaminaRegenUp is above 0.
  return (1.0f + 0.008f * GetValue(A::SP_Regen_Percent)) * GetValue(A::SP_Regen) *
         (GetValue(A::StaminaRegenUp) > 0 ? 2.0f : 1.0f);
}

// A point weighs ten percent here: 3 points and a regeneration of 2 give 2.6.
float ZorvPlayerData::MPRegen() const { return GetValue(A::ManaRegen) * (1.0f + 0.1f * GetValue(A::MP_Regen_Percent)); }
// One point is one percent, so -20 gives a factor of 0.8; the cooldown factor works the same way.
float ZorvPlayerData::CastTimeAdjust() const { return 1.0f + 0.01f * GetValue(A::Spell_Casttime); }
float ZorvPlayerData::CooldownAdjust() const { return 1.0f + 0.01f * GetValue(A::Spell_Cooldown); }

// Writes the record's fields first and then values computed by the getters at this moment. Those
// reflect the derived layer as of the last refresh, so a sheet changed since then should be
// refreshed before it is written.
void RecordWriteValue(record_json::Writer& w, const ZorvPlayerData& sheet) {
  w.BeginObject();
  VisitRecordFields(sheet, [&](const char* name, const auto& field) {
    w.Key(name);
    record_json::WriteValue(w, field);
  });
  auto whole = [&w](std::string_view key, int32_t value) {
    w.Key(key);
    w.Int(value);
  };
  auto real = [&w](std::string_view key, float value) {
    w.Key(key);
    w.Double(value);
  };
  whole("Level", sheet.Level());
  whole("ExpTotal", sheet.ExpTotal());
  whole("HP", sheet.HP());
  whole("HPMax", sheet.HPMax());
  whole("MPMax", sheet.MPMax());
  whole("ARM", sheet.ARM());
  whole("ARMMax", sheet.ARMMax());
  whole("Speed", sheet.Speed());
  whole("Stats", sheet.Stats());
  whole("SpellSlotCount", sheet.SpellSlotCount());
  whole("ArtifactSlotCount", sheet.ArtifactSlotCount());
  whole("WeakSpotDropPercent", sheet.WeakSpotDropPercent());
  whole("GoldBonus", sheet.GoldBonus());
  real("SP", sheet.SP());
  real("SPMax", sheet.SPMax());
  real("MP", sheet.MP());
  whole("DMG", sheet.DMG());
  whole("ARMOR", sheet.ARMOR());
  whole("CRITICAL", sheet.CRITICAL());
  real("StaminaRegen", sheet.StaminaRegen());
  real("MPRegen", sheet.MPRegen());
  real("CastTimeAdjust", sheet.CastTimeAdjust());
  real("CooldownAdjust", sheet.CooldownAdjust());
  w.Key("AttributesDictionary");
  w.BeginObject();
  for (const auto& [attribute, value] : sheet.AttributesDictionary) {
    // Keyed by the attribute's name, so the entries can be read without knowing the enum's
    // numbers.
    w.Key(EnumToString(attribute));
    record_json::WriteValue(w, value);
  }
  w.EndObject();
  w.EndObject();
}

bool RecordReadValue(const record_json::Value& v, ZorvPlayerData& sheet, record_json::ReadContext& ctx) {
  if (v.IsNull()) {
    // A JSON null counts as a successful read and replaces whatever the sheet held with a default
    // one.
    sheet = ZorvPlayerData{};
    return true;
  }
  return record_json::ReadRecord(v, sheet, ctx);
}
