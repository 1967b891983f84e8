/*
 * Hands out pooled effects by kind and takes each back when its time is up. The manager's Init
 * collects the effects below it and hides them; GetEffect finds one whose object is inactive, and
 * Play moves it to a slot and activates it. Tick counts down only while isPlaying is set, then
 * Hide returns the effect to its first parent, inactive and so free again. GetEffect reserves
 * nothing: two requests for one kind without a Play between them get the same effect.
 */
#include "arena/client/kit/popups/UIAnimationManager.h"

#include <string>

#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Label.h"

using Kind = UIAnimationEffect::AnimationEffectType;

const char* ToString(Kind kind) {
  switch (kind) {
    case Kind::Sell: return "Sell";
    case Kind::Drop: return "Drop";
    case Kind::CreateNew: return "CreateNew";
    case Kind::Spell: return "Spell";
    case Kind::Burn: return "Burn";
  }
  return "?";
}

void UIAnimationEffect::Init() {
  platform::Log::Debug(std::string(" .... Initializing UIAnim: ") + ToString(_animationEffectType));
  // Remembered before any Play moves the effect, as this is where Hide puts it back.
  Parent = Object()->Parent();
  ParticleSystem = Object()->GetComponentInChildren<platform::ParticleSystem>(true);
  Text = Object()->GetComponentInChildren<platform::Label>(true);
  Object()->SetActive(false);
}

void UIAnimationEffect::Play(platform::SceneObject* location, std::optional<int32_t> amount) {
  // A debug line: effects play many times a minute.
  platform::Log::Debug(std::string("Playing: ") + ToString(_animationEffectType));
  timer = _animationEffectType == Kind::Sell ? 1.f : 0.8f;
  if (amount && Text) Text->SetText(FormatText("+{0}", {std::to_string(*amount)}));
  if (location) {
    Object()->SetParent(location, true);
    Object()->SetPosition(location->Position());
  }
  Object()->SetLocalScale({1, 1});
  Object()->SetActive(true);
  if (ParticleSystem) ParticleSystem->Play();
  _playOnAwake = false;
  // Under a slot that is not shown the countdown must wait, or the effect could run out unseen.
  // _playOnAwake then leaves it to OnShown to set isPlaying.
  if (location && location->ActiveInHierarchy()) {
    isPlaying = true;
  } else {
    _playOnAwake = true;
  }
}

void UIAnimationEffect::Hide() {
  isPlaying = false;
  Object()->SetParent(Parent, true);
  Object()->SetActive(false);
}

void UIAnimationEffect::OnShown() {
  if (_playOnAwake) isPlaying = true;
}

void UIAnimationEffect::Tick() {
  if (!isPlaying) return;
  timer -= platform::Time::DeltaTime();
  if (timer <= 0) Hide();
}

void UIAnimationManager::Init() {
  UiAnimationEffects.clear();
  for (UIAnimationEffect* effect : Object()->GetComponentsInChildren<UIAnimationEffect>(true)) {
    UiAnimationEffects.emplace_back(effect);
    platform::Log::Debug(std::string("Initializing UIAnimationManager: ") + ToString(effect->_animationEffectType));
    effect->Init();
  }
}

// Free means hidden itself: an effect waiting on a slot that is not shown yet is still borrowed, and
// a hidden inventory does not hand out the effects playing in it.
UIAnimationEffect* UIAnimationManager::GetEffect(Kind kind) const {
  platform::Log::Debug(std::string("Getting UIAnimation: ") + ToString(kind));
  // The Ref is tested first, because an effect destroyed along with its slot leaves an empty one
  // in the list.
  for (const platform::Ref<UIAnimationEffect>& effect : UiAnimationEffects)
    if (effect && effect->_animationEffectType == kind && !effect->Object()->ActiveSelf()) return effect.Get();
  return nullptr;
}
