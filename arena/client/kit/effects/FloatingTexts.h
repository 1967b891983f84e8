#pragma once
// Floating combat text: above a unit that takes damage, heals or earns a remark (evaded, missed,
// burn, immune...), a text shows the remark and number lines of one damage record in rich text,
// plays the matching sounds, follows the unit sideways and fades out. The manager pools the texts.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/records/LobbyRecords.h"
#include "foundation/records/SoundType.h"
#include "platform/anim/Animator.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class WorldText;
}  // namespace platform

namespace kit {

// What a floating text needs of the unit it stands over; the battle's unit fills it in.
struct FloatingTextTarget {
  platform::Vector3 Position;
  platform::Ref<platform::SceneObject> Movable;  // the unit's movable body, followed sideways
  bool IsBoss = false;
  bool IsDefending = false;
  std::function<void()> AddHitSplash;      // a Hit splash on the unit
  std::function<void()> AddDefendSplash;   // a Defend_Expl splash on the unit
  std::function<void()> PlayOnHit;         // the unit's hit voice
  std::function<void()> PlayOnEffect;      // the unit's effect voice
};

class FloatingText : public platform::Component, public platform::AnimationEventReceiver {
 public:
  #define KIT_FLOATING_TEXT_ANIMATION(X) X(On_Hit, 0) X(Heal, 1)
  NAMED_MEMBER_ENUM(FloatingTextAnimation, int32_t, KIT_FLOATING_TEXT_ANIMATION)

  float lifeTime = 0;
  float speed = 1;
  float TimeToDisappear = 1;
  std::string sb;
  platform::Ref<platform::WorldText> TextLabel;
  float InitialTextSize = 1.5f;
  platform::Ref<platform::SceneObject> movable, UnitMovable;
  bool DDOL = false;
  bool IsDisappearing = false;
  FloatingTextAnimation AnimationType = FloatingTextAnimation::On_Hit;

  void Init();
  void AddText(const std::vector<BattleDamageData>& damages, const FloatingTextTarget& unit);
  void StartHiding(float seconds);
  float Alpha() const { return _alpha; }
  void SetAlpha(float value);
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool value);
  static void PlaySound(SoundType soundType, const FloatingTextTarget& unit, float value);
  static std::string GetDamageColor(DamageType type);
  float GetFontSize(DamageType type) const;
  // Numbers from a damaged record stay readable: the shown value is clamped to this magnitude.
  static constexpr int32_t MaxShownValue = 9999999;

 protected:
  void Initialise() override;
  void Tick() override;
  void OnHidden() override { SetIsActive(false); }
  void OnDestroyed() override { OnRemoved(); }
  void OnRemoved() { _isActive = false; }

 private:
  float _alpha = 1;
  bool _isActive = false;
};

class FloatingTextManager : public platform::Component {
 public:
  static FloatingTextManager* Instance() { return s_instance.Get(); }
  int32_t initial_Floating_Text_Count = 6;
  platform::Ref<kit::FloatingText> FloatingText;
  // Copies are made from the template the first text was built by.
  static constexpr const char* TextTemplate = "Prefabs/BattleTexts/FloatingText";

  void Init();
  kit::FloatingText* InstantiateFloatingText();
  void ShowBattleText(const std::vector<BattleDamageData>& damages, const FloatingTextTarget& unit);

 protected:
  void OnDestroyed() override { OnRemoved(); }
  void OnRemoved();

 private:
  static inline platform::SingleInstance<FloatingTextManager> s_instance;
};

// One floating text object (label and state machine); the manager's template holds one.
void BuildFloatingText(platform::SceneObject& root);

}  // namespace kit
