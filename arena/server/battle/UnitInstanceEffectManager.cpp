#include "arena/server/battle/UnitInstanceEffectManager.h"

#include "arena/rules/StatBuilder.h"
#include "arena/server/battle/UnitInstance.h"

namespace arena::server {

bool UnitInstanceEffectManager::TryGetEffect(EffectName name, EffectPtr& effect) const {
  return UnitEffects.TryGetValue(static_cast<int32_t>(name), effect);
}

void UnitInstanceEffectManager::AddEffect(EffectPtr effect) {
  if (!effect) return;
  const int32_t key = static_cast<int32_t>(effect->EffectName);
  UnitEffects.Set(key, std::move(effect));
  _changed = true;
  if (_unit) _unit->UpdateUnitInstanceStats();
}

bool UnitInstanceEffectManager::RemoveEffect(EffectName name) {
  if (!UnitEffects.Remove(static_cast<int32_t>(name))) return false;
  _changed = true;
  if (_unit) _unit->UpdateUnitInstanceStats();
  return true;
}

::Stats UnitInstanceEffectManager::GetEffectStats() const {
  std::vector<const ::Stats*> sets;
  for (const auto& [name, effect] : UnitEffects) sets.push_back(&effect->Stats);
  return StatBuilder::Combine(sets);
}

std::optional<std::vector<GameEffectData>> UnitInstanceEffectManager::GetEffects(bool includeAll) {
  if (!includeAll && !_changed) return std::nullopt;
  _changed = false;
  std::vector<GameEffectData> list;
  for (const auto& [name, effect] : UnitEffects) {
    GameEffectData data;
    data.Name = name;
    data.Len = effect->Length;
    data.Qty = effect->Quantity;
    data.IsNew = effect->IsNew;
    data.SubType = static_cast<uint8_t>(effect->SubType);
    data.IsVis = effect->IsVisible;
    list.push_back(data);
  }
  return list;
}

std::vector<EffectName> UnitInstanceEffectManager::PossibleTotems() const {
  std::vector<EffectName> free;
  for (EffectName totem : {EffectName::Totem_Fire, EffectName::Totem_Water, EffectName::Totem_Earth, EffectName::Totem_Air})
    if (!HasEffect(totem)) free.push_back(totem);
  return free;
}

}  // namespace arena::server
