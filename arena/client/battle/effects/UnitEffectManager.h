#pragma once
// A battle unit's status effects as the offline server reports them: each shown on the unit's
// status bars, as an aura from the splash pool and a one-shot explosion when it begins, with the
// defend pose and the unit's changed look; ended effects play out and leave their closing splash.
#include <cstdint>
#include <vector>

#include "arena/client/battle/units/Unit.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "arena/rules/EffectEnums.h"
#include "foundation/records/LobbyRecords.h"
#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

// Markers the unit template places where ground effects and on-unit effects belong.
class GroundEffects : public platform::Component {};
class OnUnitEffects : public platform::Component {};

// An animated part that shows or hides itself; its clip ends it with HideEffect.
class EffectAnimation : public platform::Component, public platform::AnimationEventReceiver {
 public:
  EffectName _effectName = EffectName::Defend;
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool value);
  void HideEffect() { SetIsActive(false); }

 protected:
  void Initialise() override { OnAnimationEvent("HideEffect", &EffectAnimation::HideEffect); }

 private:
  bool _isActive = false;
};

class ItemDropAnimation : public platform::Component {};

class UnitEffectManager : public platform::Component {
 public:
  using UnitType = ::Unit;
  struct OnUnitEffect {
    ::EffectName EffectName = ::EffectName::Defend;
    int32_t TurnLength = 0;
    int32_t Stack = 0;
    ::EffectSubType EffectSubType = ::EffectSubType::Null;
    bool IsVisible = false;
    platform::Ref<kit::SplashEffect> SplashEffect;
    bool IsUpdated = false;
    bool IsNew = false;
  };

  // The unit's status bars (their owner installs it): the icon of an effect with its turns and
  // stack; length 0 takes it off.
  static inline platform::Event<::Unit&, EffectName, int32_t /*length*/, int32_t /*stack*/> OnStatusBarEffect;

  platform::Ref<::Unit> Unit;  // the owner
  platform::Ref<platform::SceneObject> OnGroundEffectsParent;
  platform::Ref<::OnUnitEffects> OnUnitEffects;
  platform::Ref<platform::SceneObject> OnUnitEffectParent;
  // In the order the effects were first reported.
  std::vector<OnUnitEffect> CurrentEffects;

  void Init(UnitType* unit);
  void AddEffects(const std::vector<GameEffectData>& records);
  kit::SplashEffect* AddEffect(EffectName effect, int32_t length, bool isVisible, int32_t stack);
  kit::SplashEffect* AddSplashEffect(SplashEffectName name, bool stickToUnit, bool followsUnit,
                                     kit::SplashEffect::SplashEffectStartLocation location);
  bool HasEffect(EffectName effect) const;
  void ClearAllEffects(bool clearInstantly);
  void RefreshStatusBars(EffectName effect, int32_t length, int32_t stack);
  void RemoveEffectFromStatusBar(EffectName effect) { RefreshStatusBars(effect, 0, 0); }
  void UpdateTransformations();

  // Connects the units' requests (splashes, missiles, texts, effects) to the pools and holders,
  // for as long as `owner` lives.
  static void InstallUnitSeams(const platform::Lifetimed* owner);

 private:
  OnUnitEffect* Find(EffectName effect);
  void OnEffectEffect(EffectName effect);
  void ClearRemainingSplashes();
  void Puff();
  bool _initialised = false;
};
