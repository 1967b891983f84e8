#pragma once
// Everything a battle unit can do: weapon attacks, abilities, spells and the consumable items the
// player brought into battle. Wraps the spell's catalogue data for one unit and adds what changes
// during the battle: the cooldown, whether an item is used up, and the item's slot.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/ActionEventName.h"
#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/EffectEnums.h"
#include "arena/rules/InventoryItem.h"
#include "foundation/records/CatalogRecords.h"
#include "foundation/records/LobbyRecords.h"

namespace arena::server {

class UnitInstance;

class BattleSpell {
 public:
  // Cooldown of a spell castable once per battle.
  static constexpr int32_t kOncePerBattle = 2147483647;

  BattleSpell(const CatalogItemExpanded& entry, server::UnitInstance* unit);
  BattleSpell(std::shared_ptr<::InventoryItem> item, server::UnitInstance* unit);

  static std::vector<std::shared_ptr<BattleSpell>> GetSpells(const std::vector<CatalogEntryPtr>& entries, server::UnitInstance* unit);
  void MakeSpellsAndEffectsNoneNull();
  // The actions every battle relies on (Attack, Defend, Recover) that the installed catalogue has
  // no spell for, each logged as an error: a forced end of turn needs Recover.
  static std::vector<ActionEventName> MissingBaseSpells();

  ::SpellDamageType SpellDamageType() const { return static_cast<::SpellDamageType>(SpellData.damage_type); }
  ::SpellType SpellType() const { return static_cast<::SpellType>(SpellData.type); }
  ActionEventName ActionName() const { return static_cast<ActionEventName>(SpellData.actionName); }
  SpellTarget TargetType() const { return static_cast<SpellTarget>(SpellData.target); }
  bool IsWeaponDamage() const { return IsWeaponAttack(ActionName()); }
  static bool IsWeaponAttack(ActionEventName action);
  int32_t HPCost() const;
  int32_t MPCost() const;
  int32_t SPCost() const;
  // A fresh roll at every read.
  float Damage() const;
  float Splash();
  const ItemEffects& Effects() const { return SpellData.Effects; }
  bool HasEffect() const { return !SpellData.Effects.Effects.empty(); }
  bool CanBeCast_ThisTurn() const;
  // What the castability test reads of its unit, read once for all of the unit's spells when
  // nothing changes between the tests.
  struct Caster {
    explicit Caster(const server::UnitInstance& unit);
    const server::UnitInstance* Unit;
    bool Boss, Berserk;
    float HP, MP, SP, MPReduction, SPReduction;
  };
  // The same as CanBeCast_ThisTurn for a spell of that unit.
  bool CanBeCast_ThisTurn(const Caster& caster) const;
  void UpdateCooldown();
  void StartCooldown();
  void RefreshCooldown();
  void ConsumeItem();
  std::vector<server::UnitInstance*> GetPossibleTargets(bool& mustIncludeAll) const;
  // The same into the caller's list (emptied first).
  void CollectPossibleTargets(bool& mustIncludeAll, std::vector<server::UnitInstance*>& targets) const;
  BattleSpellData GetData() const;

  CustomCatalogSpellData SpellData;
  server::UnitInstance* UnitInstance = nullptr;
  std::string SpellID;
  bool IsItem = false;
  int32_t Cooldown = 0;
  bool IsConsumed = false;
  std::shared_ptr<::InventoryItem> InventoryItem;
  int32_t ItemSlotId = 0;
  float splash = -1;

 private:
  // The costs of a unit that is not a boss.
  int32_t UnitMPCost() const { return UnitMPCost(TryGetUnitStat(StatName::MP_CostReduction)); }
  int32_t UnitSPCost() const { return UnitSPCost(TryGetUnitStat(StatName::SP_CostReduction)); }
  int32_t UnitMPCost(float reduction) const;
  int32_t UnitSPCost(float reduction) const;
  float TryGetUnitStat(StatName stat) const;
};

}  // namespace arena::server
