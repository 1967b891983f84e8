#pragma once
// The character page's hunger bar: the fighter's hunger out of 100 as text and fill, amber at 45 and
// below, red with a warning flicker at 15 and below, and the eat animation when a food reply comes.
#include <string>

#include "foundation/records/PlayerRecords.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class LobbyHungerManager : public platform::Component {
 public:
  static constexpr const char* kAmber = "#ffd200ff";
  static constexpr const char* kRed = "#ff0000ff";

  platform::Ref<platform::Image> _HungerBar;
  platform::Ref<platform::Animator> Animator;
  platform::Ref<platform::Label> ValueText;
  platform::Color InitialColor = platform::Color::White();
  bool isInit = false;
  float HungerValue = 0;

  // A stored hunger as the bar shows it: NaN and values outside 0..HUNGER_MAX are clamped (logged).
  static float SaneHunger(float hunger);
  // "{0}/100" with the percentage cut to a whole number.
  static std::string HungerText(float hunger);

  void Init();
  void OnCharacterUpdated(const CharacterDataExpanded* character);
  void UpdateFlicker();
  void SetAnimatorFlicker(bool on);
  void OnEatAnimation();

 protected:
  void Initialise() override;
  void OnShown() override;
};
