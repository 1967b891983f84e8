#pragma once
// The pop-up of an ability slot: the ability's picture, its name and what it costs, or that it is
// passive. The ability bar opens it when a slot is pointed at or held.
#include <string>

#include "foundation/records/LobbyRecords.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

class BattleAbilitySlot;

class BattleAbilityDescription : public platform::Component {
 public:
  // Built hidden inside the bar, above its left half (it goes with the bar).
  static BattleAbilityDescription* Create(platform::SceneObject* parent);

  platform::Ref<platform::Image> _abilityImage;
  platform::Ref<platform::Label> _text;

  // The name in purple, then "passive" or the stamina, mana and health costs (yellow when above
  // zero, grey otherwise).
  static std::string Text(const std::string& displayName, bool passive, const BattleSpellData* costs);

  // No slot hides the pop-up.
  void Show(const BattleAbilitySlot* slot);
  void Hide();
  bool IsShown() const { return Object()->ActiveSelf(); }
  std::string Shows() const { return _text ? _text->Text() : std::string(); }
};
