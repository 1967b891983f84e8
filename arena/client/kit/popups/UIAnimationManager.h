#pragma once
// A pool of short particle effects (sell, drop, create, spell, burn) that item and spell slots
// borrow, play on themselves and give back after about a second. An effect is free while it is
// inactive; effects are re-parented, never created at run time.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Label;
class ParticleSystem;
}  // namespace platform

class UIAnimationEffect : public platform::Component {
 public:
  enum class AnimationEffectType : int32_t { Sell = 0, Drop = 1, CreateNew = 2, Spell = 3, Burn = 4 };

  AnimationEffectType _animationEffectType = AnimationEffectType::Sell;
  platform::ParticleSystem* ParticleSystem = nullptr;
  platform::SceneObject* Parent = nullptr;
  platform::Label* Text = nullptr;
  float timer = 0;
  bool _playOnAwake = false;
  bool isPlaying = false;

  void Init();
  // Plays at `location`; an amount shows as "+n".
  void Play(platform::SceneObject* location, std::optional<int32_t> amount = std::nullopt);
  void Hide();

 protected:
  void OnShown() override;
  void Tick() override;
};

class UIAnimationManager : public platform::Component {
 public:
  // An effect playing on a slot goes with the slot if that is destroyed first.
  std::vector<platform::Ref<UIAnimationEffect>> UiAnimationEffects;

  void Init();
  // A free effect of that kind, or none.
  UIAnimationEffect* GetEffect(UIAnimationEffect::AnimationEffectType kind) const;
};

const char* ToString(UIAnimationEffect::AnimationEffectType kind);
