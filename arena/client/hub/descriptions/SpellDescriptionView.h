#pragma once
// The spell window: name, cooldown or aura, target, charge turns, the damage scaled by the current
// fighter, stat changes, the effects it applies and its costs; learn, forget or choose it.
#include <string>
#include <vector>

#include "arena/client/hub/descriptions/DescriptionView.h"

class SpellDescriptionView : public DescriptionView {
 public:
  platform::Ref<platform::Label> _SpellCostText;

  std::string GetItemDescription() override;
  void LearnSpell() override;
  void UnlearnSpell() override;
  void ChooseSpell() override;

  // The effect list with every totem replaced by the four element totems, once, at the end.
  static std::vector<ItemEffect> CheckForTotem(const std::vector<ItemEffect>& effects);
  // Empty when neither a base nor a multiplier is set, or without a current fighter to scale by.
  static std::string CreateDamageDealt(uint8_t damageType, float damage, float multiplier, int32_t stat);
  static std::string GetEffectsString(const std::vector<ItemEffect>& effects);
  // The cost lines; empty without a cost.
  static std::string CreateCost(int32_t hp, int32_t sp, int32_t mp);
};
