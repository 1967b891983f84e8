/*
 * Turns catalogue data or an inventory item into something one unit can use in battle, and answers
 * what it costs, whether it can be cast now, what it hits for and whom it can reach. The
 * constructors copy the data into SpellData, and later calls combine that copy with the unit's
 * live stats and effects. Both cost paths and the castability test share the same two cost
 * helpers, so the price shown and the price tested agree. Cooldown, IsConsumed and the cached
 * splash are the state that changes here; casting does not start the cooldown by itself, so the
 * caller has to call StartCooldown.
 */
#include "arena/server/battle/BattleSpell.h"

#include <fmt/format.h>

#include "arena/rules/ItemCatalog.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/StatBuilder.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/UnitInstance.h"
#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Saturate.h"

namespace arena::server {

namespace {

// The costs of a unit that is not a boss; in line, as the castability test reads them for every
// spell at every choice.
[[gnu::always_inline]] inline int32_t MpCostAt(const BattleSpell& spell, float reduction) {
  // The fraction is dropped: a cost of 10 with a reduction of 25 gives 7.5, charged as 7.
  return platform::SaturateCast<int32_t>((100 - reduction) * 0.01f * static_cast<float>(spell.SpellData.mp_cost));
}

// The weapon's handicap is added before the reduction, so the reduction lowers it too: 10 plus a
// handicap of 5, reduced by 20, is 12. Items skip the handicap whatever their action. The unit is
// dereferenced for a weapon attack, so callers must have ruled out a null unit.
[[gnu::always_inline]] inline int32_t SpCostAt(const BattleSpell& spell, float reduction) {
  float cost = static_cast<float>(spell.SpellData.sp_cost);
  if (!spell.IsItem && spell.IsWeaponDamage()) {
    const server::UnitInstance& unit = *spell.UnitInstance;
    cost += static_cast<float>(
        ItemInfo::GetItemStaminaHandicap(unit.Weapon_ItemType, unit.Weapon_SubItemType, unit.ClassType, unit.Weapon_Secondary_SubItemType));
  }
  return platform::SaturateCast<int32_t>(cost * (100 - reduction) * 0.01f);
}

}  // namespace

// An entry without spell data still makes a spell, with default data and a debug line, so the
// caller gets no failure to handle.
BattleSpell::BattleSpell(const CatalogItemExpanded& entry, server::UnitInstance* unit) : UnitInstance(unit) {
  SpellID = entry.ItemId();
  if (entry.CustomCatalogSpellData) SpellData = *entry.CustomCatalogSpellData;
  else platform::Log::Debug("NULL SPELL DATA");
  MakeSpellsAndEffectsNoneNull();
}

// The item is shared, not copied, so later changes to its quantity show through here. The unit's
// level goes into the conversion, and without a unit a null level is passed instead.
BattleSpell::BattleSpell(std::shared_ptr<::InventoryItem> item, server::UnitInstance* unit)
    : UnitInstance(unit), IsItem(true), InventoryItem(std::move(item)) {
  if (InventoryItem) {
    SpellID = InventoryItem->ItemId();
    const int32_t level = unit ? unit->Level() : 0;
    SpellData = ItemInfo::ConvertItemToSpell(*InventoryItem, unit ? &level : nullptr);
    if (SpellData.actionName == 0) platform::Log::Debug("Error NONe Battle Item - " + InventoryItem->ItemId());
  }
  MakeSpellsAndEffectsNoneNull();
}

std::vector<std::shared_ptr<BattleSpell>> BattleSpell::GetSpells(const std::vector<CatalogEntryPtr>& entries,
                                                                 server::UnitInstance* unit) {
  std::vector<std::shared_ptr<BattleSpell>> spells;
  for (const CatalogEntryPtr& entry : entries)
    if (entry) spells.push_back(std::make_shared<BattleSpell>(*entry, unit));
  return spells;
}

// Both constructors end with this, so stat lookups find a map, if an empty one. SpellData is
// public and can be replaced later, which is why Splash still checks for a missing map.
void BattleSpell::MakeSpellsAndEffectsNoneNull() {
  if (!SpellData.Stats.StatValues) SpellData.Stats.StatValues.emplace();
}

// Without an installed catalogue all three actions count as missing. Entries without spell data
// are passed over.
std::vector<ActionEventName> BattleSpell::MissingBaseSpells() {
  std::vector<ActionEventName> missing;
  const ItemCatalog* catalog = ItemCatalog::Instance();
  for (ActionEventName action : {ActionEventName::Attack, ActionEventName::Defend, ActionEventName::Recover}) {
    bool found = false;
    if (catalog)
      for (const auto& entry : catalog->Spells())
        if (entry->CustomCatalogSpellData && entry->CustomCatalogSpellData->actionName == static_cast<int32_t>(action)) {
          found = true;
          break;
        }
    if (found) continue;
    platform::Log::Error(fmt::format("The catalogue has no spell for the battle action {}", static_cast<int32_t>(action)));
    missing.push_back(action);
  }
  return missing;
}

// 252 lies inside the range but is excluded, so it carries no weapon handicap and a berserk unit
// cannot use it.
bool BattleSpell::IsWeaponAttack(ActionEventName action) {
  const int32_t n = static_cast<int32_t>(action);
  return n >= 250 && n <= 255 && n != 252;
}

int32_t BattleSpell::HPCost() const { return SpellData.hp_cost; }

// Without a unit the catalogue cost is returned unreduced, and a boss pays 0.
int32_t BattleSpell::MPCost() const {
  if (!UnitInstance || UnitInstance->IsBoss()) return UnitInstance ? 0 : SpellData.mp_cost;
  return UnitMPCost();
}

float BattleSpell::TryGetUnitStat(StatName stat) const { return UnitInstance->TryGetStat(stat); }

int32_t BattleSpell::UnitMPCost(float reduction) const { return MpCostAt(*this, reduction); }

int32_t BattleSpell::SPCost() const {
  if (!UnitInstance) return SpellData.sp_cost;
  if (UnitInstance->IsBoss()) return 0;
  return UnitSPCost();
}

int32_t BattleSpell::UnitSPCost(float reduction) const { return SpCostAt(*this, reduction); }

// The roll runs from 90 to 105 percent of the base. With damage 20, 3 per attribute point and an
// attribute of 10, the base is 50 and the roll lies between 45 and 52.5; Illusion then multiplies
// it by 1.25. Two reads differ, so a caller that needs one value must keep it.
float BattleSpell::Damage() const {
  const float attribute = UnitInstance ? UnitInstance->TryGetStat(static_cast<StatName>(SpellData.governingAttribute)) : 0;
  const float base = SpellData.damage + SpellData.damagePerAttribute * attribute;
  float roll = platform::Random::Range(0.0f, base * 0.15f) + base * 0.9f;
  if (UnitInstance && UnitInstance->HasEffect(EffectName::Illusion)) roll *= 1.25f;
  return server::UnitInstance::Finite(roll);
}

// A negative splash means not read yet. The first call stores the stat, or 0 when there is none,
// and later changes to SpellData are not seen.
float BattleSpell::Splash() {
  if (splash < 0) {
    const StatFloat* value = SpellData.Stats.StatValues ? SpellData.Stats.StatValues->Find(StatBuilder::Key(StatName::Splash)) : nullptr;
    splash = value ? server::UnitInstance::Finite(value->A) : 0;
  }
  return splash;
}

namespace {

// Out of line: the castability test runs at every choice and logs only in a debug build.
[[gnu::cold]] [[gnu::noinline]] void LogCooldown(ActionEventName action, int32_t cooldown) {
  platform::Log::Debug(fmt::format("{0} - CountDown: {1}", static_cast<int32_t>(action), cooldown));
}

}  // namespace

// A copy of the values at this moment: it goes stale once the unit's points, reductions or berserk
// state change. Silence, totems and paying mana with hit points are not held here and are still
// read from the unit at each test.
BattleSpell::Caster::Caster(const server::UnitInstance& unit)
    : Unit(&unit),
      Boss(unit.IsBoss()),
      Berserk(unit.IsBerserk()),
      HP(unit.HP()),
      MP(unit.MP()),
      SP(unit.SP()),
      MPReduction(unit.TryGetStat(StatName::MP_CostReduction)),
      SPReduction(unit.TryGetStat(StatName::SP_CostReduction)) {}

bool BattleSpell::CanBeCast_ThisTurn() const {
  if (ActionName() == ActionEventName::Recover) return true;
  if (!UnitInstance) return false;
  return CanBeCast_ThisTurn(Caster(*UnitInstance));
}

// The order of the checks is the rule. Recover comes first, so it passes even without a unit, and
// the totem check stands before the boss shortcut, so it binds bosses as well.
bool BattleSpell::CanBeCast_ThisTurn(const Caster& caster) const {
  const ActionEventName action = ActionName();
  if (action == ActionEventName::Recover) return true;
  if (!UnitInstance) return false;
  // A snapshot of another unit is replaced by one of this spell's own unit. The second call then
  // matches, so the recursion goes one level deep.
  if (caster.Unit != UnitInstance) return CanBeCast_ThisTurn(Caster(*UnitInstance));
  if (action == ActionEventName::Totem && UnitInstance->UnitEffectManager &&
      UnitInstance->UnitEffectManager->PossibleTotems().empty())
    return false;
  if (caster.Boss) return true;
  if (caster.Berserk && !IsWeaponDamage()) return false;
  switch (SpellType()) {
    case ::SpellType::Impact:
    case ::SpellType::Impact_Passive:
    case ::SpellType::Impact_Aura_Friendly:
    case ::SpellType::Impact_Aura_Enemy:
      break;
    default:
      return false;
  }
  if (Cooldown > 0) {
    if (platform::Log::IsDebugBuild()) LogCooldown(action, Cooldown);
    return false;
  }
  // Not a boss from here on: the costs are the unit's own.
  const float hp = caster.HP, mp = caster.MP, sp = caster.SP;
  // Hit points must exceed the cost, so paying it leaves the unit alive: 100 points cannot pay 100
  // but can pay 99.
  if (hp <= static_cast<float>(HPCost())) return false;
  const int32_t mpCost = MpCostAt(*this, caster.MPReduction);
  // Silence blocks by the reduced cost, so a spell whose mana cost falls to 0 can still be cast.
  if (mpCost != 0 && UnitInstance->IsSilenced()) return false;
  if (sp < static_cast<float>(SpCostAt(*this, caster.SPReduction))) return false;
  if (mp >= static_cast<float>(mpCost)) return true;
  // Missing mana is taken from hit points, which must stay above 0. With 40 mana and 100 hit
  // points, a cost of 50 leaves 90 and passes, while 140 leaves 0 and fails.
  if (UnitInstance->HasHpForMp()) return hp + static_cast<float>(platform::SaturateCast<int32_t>(mp - static_cast<float>(mpCost))) > 0;
  return false;
}

void BattleSpell::UpdateCooldown() {
  if (Cooldown > 0) --Cooldown;
}

// Bosses never start a cooldown. A negative catalogue value becomes kOncePerBattle, which the
// countdown by one cannot bring to 0 in any real battle, though RefreshCooldown can clear it.
void BattleSpell::StartCooldown() {
  if (UnitInstance && UnitInstance->IsBoss()) return;
  Cooldown = SpellData.cooldown < 0 ? kOncePerBattle : SpellData.cooldown;
}

void BattleSpell::RefreshCooldown() {
  if (ActionName() != ActionEventName::Refresh) Cooldown = 0;
}

// Uses up one piece through the player's inventory. A spell that is not an item, or a unit without
// a player, changes nothing. Failures are caught here, shown to the client as a generic error and
// logged, so the caller sees no exception and IsConsumed stays as it was.
void BattleSpell::ConsumeItem() {
  if (!IsItem) return;
  server::PlayerInstance* player = UnitInstance ? UnitInstance->PlayerInstance : nullptr;
  if (!player) {
    platform::Log::Debug("PlayerInstance is null");
    return;
  }
  try {
    if (!player->InventoryManager || !InventoryItem) throw std::runtime_error("no inventory or item");
    InventoryManager::ItemPtr left = player->InventoryManager->DeleteItemById(InventoryItem->Id, 1);
    if (!left) throw std::runtime_error("item not in the inventory: " + InventoryItem->ItemId());
    if (left->Quantity() <= 0) IsConsumed = true;
    left->TryIdentifyPotion();
  } catch (const std::exception& e) {
    ClientReplies::Instance().ShowErrorCode(static_cast<int32_t>(StringValueType::ERROR_GENERIC));
    platform::Log::Error(std::string("ExceptionCaught ") + e.what());
  }
}

std::vector<server::UnitInstance*> BattleSpell::GetPossibleTargets(bool& mustIncludeAll) const {
  std::vector<server::UnitInstance*> targets;
  CollectPossibleTargets(mustIncludeAll, targets);
  return targets;
}

void BattleSpell::CollectPossibleTargets(bool& mustIncludeAll, std::vector<server::UnitInstance*>& targets) const {
  mustIncludeAll = false;
  targets.clear();
  if (!UnitInstance || !UnitInstance->BattleInstance) return;
  // The chance is drawn only for a confused unit, and anew at each call, so two calls in one turn
  // can return different sides.
  const bool flipped = UnitInstance->IsConfused() && GameSpecs::IsSuccess(70);
  UnitInstance->BattleInstance->CollectPossibleTargets(UnitInstance, TargetType(), flipped, mustIncludeAll, targets);
}

// H and M change meaning for an item: the slot instead of the hit point cost, and the quantity
// left instead of the mana cost.
BattleSpellData BattleSpell::GetData() const {
  BattleSpellData data;
  data.ID = SpellID;
  data.C = Cooldown;
  data.H = IsItem ? static_cast<float>(ItemSlotId) : static_cast<float>(HPCost());
  data.M = IsItem ? static_cast<float>(InventoryItem ? InventoryItem->Quantity() : 0) : static_cast<float>(MPCost());
  data.S = static_cast<float>(SPCost());
  data.A = CanBeCast_ThisTurn();
  return data;
}

}  // namespace arena::server
