/*
 * Runs a single screen cover through a cycle of hidden, covering, uncovering and hidden again.
 * Cover stores the handler, picks the look by index and starts the animation. The animation's
 * events then call OnDimCompleted, which runs the handler and starts the uncover, and
 * OnAnimationFinished, which hides the object. LateTick works out the colours from the animator's
 * state and calls the same two methods itself when an event is late. The handler and the index are
 * static, so a new cover replaces a handler that has not run yet.
 */
#include "zorv/screens/ZorvScreenDimmer.h"

#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

using namespace platform;

void ZorvScreenDimmer::Initialise() {
  OnAnimationEvent("OnDimCompleted", &ZorvScreenDimmer::OnDimCompleted);
  OnAnimationEvent("OnAnimationFinished", &ZorvScreenDimmer::OnAnimationFinished);
}

void ZorvScreenDimmer::Init() {
  Log::Debug(" DIM Init!!!");
  s_instance.Claim(this);
  _animator = GetComponent<Animator>();
  MiniGameManager::SetDimmer(this, this);
  // An inactive object is what IsAvailable reads as ready for the next cover.
  Object()->SetActive(false);
}

void ZorvScreenDimmer::OnDestroyed() {
  s_instance.Release(this);
}

void ZorvScreenDimmer::Cover(int index, std::function<void()> handler) {
  transitionIndex = index;
  if (_icon) _icon->Object()->SetActive(index == 1);
  Object()->SetActive(true);
  if (_animator) {
    _animator->Play("Hidden");
    // OnDimCompleted left the last cover's index in UNDIM, so it is reset to -1 before DIM names
    // the new look.
    _animator->SetInteger(UNDIM, -1);
    _animator->SetInteger(DIM, index);
  }
  Method = std::move(handler);
  Object()->SetAsLastSibling();
  _phase = Phase::Covering;
  _phaseStart = Time::UnscaledTime();
}

void ZorvScreenDimmer::Transition(std::function<void()> handler, const std::string& icon) {
  if (_icon) _icon->SetSprite(Sprite::Load("Sprites/Icons/" + icon));
  Cover(1, std::move(handler));
  SoundPlayer::StopMusic();
  if (_battleJinggle) SoundPlayer::PlayClip(_battleJinggle);
}

void ZorvScreenDimmer::OnDimCompleted() {
  if (_phase != Phase::Covering) return;
  Log::Debug(" OnDimCompleted !!!");
  _phase = Phase::Uncovering;
  _phaseStart = Time::UnscaledTime();
  if (Method) {
    // Moved out and cleared before the call, so a handler stored by a Cover started inside m() is
    // not wiped afterwards.
    OnFimCompletedMethod m = std::move(Method);
    Method = nullptr;
    m();
  }
  if (_animator) {
    _animator->SetInteger(UNDIM, transitionIndex);
    _animator->SetTrigger("OnStateChanged");
  }
  // The handler may have added siblings, such as a new screen, so the cover goes back on top of
  // them.
  Object()->SetAsLastSibling();
}

void ZorvScreenDimmer::OnAnimationFinished() {
  if (_phase != Phase::Uncovering) return;
  Log::Debug(" OnAnimationFinished !!!");
  _phase = Phase::Hidden;
  Object()->SetActive(false);
}

void ZorvScreenDimmer::LateTick() {
  // The cover's look follows its animation: it fades in while covering and out while uncovering.
  float alpha = 1;
  if (_animator) {
    AnimatorStateInfo state = _animator->CurrentState();
    // Without the clamp, a state reporting 1.3 would give an alpha of 1.3 while covering and -0.3
    // while uncovering.
    const float t = state.normalizedTime < 0 ? 0 : (state.normalizedTime > 1 ? 1 : state.normalizedTime);
    if (state.name.starts_with("Cover")) alpha = t;
    else if (state.name.starts_with("Uncover")) alpha = 1 - t;
    else if (state.name == "Hidden") alpha = 0;
  }
  if (_cover) {
    const float c = transitionIndex == 2 ? 1.f : 0.f;
    _cover->SetColor({c, c, c, alpha});
  }
  if (_icon) _icon->SetColor({1, 1, 1, alpha});
  // Unscaled time keeps this wait running while game time is stopped. OnDimCompleted restarts the
  // clock, so covering and uncovering get 3 seconds each.
  if (_phase != Phase::Hidden && Time::UnscaledTime() - _phaseStart >= Watchdog) {
    Log::Warning("The screen dimmer's animation sent no event; the cover completes on its own");
    if (_phase == Phase::Covering) OnDimCompleted();
    else OnAnimationFinished();
  }
}

#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"

void RegisterZorvScreenDimmerTemplate() {
  Templates::Register("ZorvWindows/ScreenDimmer", [](SceneObject& root) {
    root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    auto* dimmer = root.AddComponent<ZorvScreenDimmer>();
    dimmer->_cover = DefaultControls::CreatePanel(&root, "Cover", {0, 0, 0, 0});
    dimmer->_icon = DefaultControls::CreateImage(&root, "Icon", {320, 320});
    root.AddComponent<Animator>()->SetController("ZorvScreenDimmer");
  });
}
