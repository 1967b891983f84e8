#pragma once
// The full-screen cover of every faded screen switch: dark, white, or an icon with the battle
// jingle. Its animation's events drive it: the handler runs when the screen is covered, the cover
// hides when uncovered. A cover whose event never comes completes after a few seconds.
#include <functional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"
#include "zorv/run/MiniGameManager.h"

namespace platform {
class Image;
}

class ZorvScreenDimmer : public platform::Component, public platform::AnimationEventReceiver, public IScreenDimmer {
 public:
  using OnFimCompletedMethod = std::function<void()>;
  static constexpr const char* DIM = "Dim";
  static constexpr const char* UNDIM = "UnDim";
  // Seconds of real time a cover or an uncover may wait for its animation event.
  static constexpr float Watchdog = 3;

  static ZorvScreenDimmer* Instance() { return s_instance.Get(); }
  static inline platform::SingleInstance<ZorvScreenDimmer> s_instance;
  static inline OnFimCompletedMethod Method;
  static inline int transitionIndex = 0;

  platform::Ref<platform::Image> _cover;
  platform::Ref<platform::Image> _icon;
  std::shared_ptr<platform::AudioClip> _battleJinggle;

  void Init();
  static bool Available() { return !Instance() || !Instance()->Object()->ActiveSelf(); }
  bool IsAvailable() const override { return !Object()->ActiveSelf(); }
  void Dim(std::function<void()> handler) override { Cover(0, std::move(handler)); }
  void DimWhite(std::function<void()> handler) override { Cover(2, std::move(handler)); }
  void Transition(std::function<void()> handler, const std::string& icon) override;
  void OnDimCompleted();
  void OnAnimationFinished();

 protected:
  void Initialise() override;
  void LateTick() override;
  void OnDestroyed() override;

 private:
  platform::Ref<platform::Animator> _animator;
  enum class Phase { Hidden, Covering, Uncovering } _phase = Phase::Hidden;
  float _phaseStart = 0;
  void Cover(int index, std::function<void()> handler);
};

void RegisterZorvScreenDimmerTemplate();
