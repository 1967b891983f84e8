#pragma once
// The status effects one unit carries, in the order they were added (a re-added effect takes the
// most recently freed place). This holds the store and the questions the unit model asks; how
// effects are applied, stacked, resisted and expire belongs with the effect rules.
#include <cstdint>
#include <memory>
#include <vector>

#include "arena/rules/EffectEnums.h"
#include "arena/server/battle/IDamageApplicator.h"
#include "foundation/records/CatalogRecords.h"
#include "foundation/records/LobbyRecords.h"
#include "platform/base/Dictionary.h"

namespace arena::server {

class UnitInstance;

class UnitEffect : public IDamageApplicator {
 public:
  UnitEffect(::EffectName name, UnitInstance* caster, int32_t length) : EffectName(name), Caster(caster), Length(length) {}

  UnitInstance* ApplicatorUnit() override { return Caster; }
  float MagicPenetration() override { return 0; }
  float ArmorPenetration() override { return 0; }

  ::EffectName EffectName;
  UnitInstance* Caster = nullptr;
  int32_t Length = 0;
  int32_t Quantity = 1;
  ::EffectSubType SubType = ::EffectSubType::Null;
  bool IsNew = true;
  bool IsVisible = true;
  ::Stats Stats;
  // Units this effect binds to its carrier (a summoner, a protector, an illusion's original).
  std::vector<UnitInstance*> LinkedUnits;
};

class UnitInstanceEffectManager {
 public:
  using EffectPtr = std::shared_ptr<UnitEffect>;

  explicit UnitInstanceEffectManager(UnitInstance* unit) : _unit(unit) {}

  bool HasEffect(EffectName name) const { return UnitEffects.ContainsKey(static_cast<int32_t>(name)); }
  bool TryGetEffect(EffectName name, EffectPtr& effect) const;
  // Stores the effect under its name (replacing one of the same name) and refreshes the unit's stats.
  void AddEffect(EffectPtr effect);
  bool RemoveEffect(EffectName name);
  // The stats of every carried effect, combined.
  ::Stats GetEffectStats() const;
  // The snapshot list: every effect with include-all, else only when something changed since the
  // last list (none then).
  std::optional<std::vector<GameEffectData>> GetEffects(bool includeAll);
  // The elemental totems the unit does not carry yet.
  std::vector<EffectName> PossibleTotems() const;

  platform::Dictionary<int32_t, EffectPtr> UnitEffects;

 private:
  UnitInstance* _unit;
  bool _changed = true;
};

}  // namespace arena::server
