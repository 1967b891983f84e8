/*
 * Runs a cutscene scene between its controller and the viewer: animation events from the
 * controller arrive here and are mostly handed on to the viewer, while calls through the animator
 * interface become triggers on the controller. LateTick picks the visible picture from the
 * controller's current state. LockScene and GoToNext share lineCount, which lets one picture stay
 * for several lines. Init has to run before the scene is shown, since it fetches the controller
 * and the viewer.
 */
#include "arena/client/kit/cinematics/CinematicAnimator.h"

#include <string>

#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/ui/Canvas.h"
#include "platform/core/ResetList.h"

using platform::Log;

void CinematicAnimator::Initialise() {
  // LockScene is the one event here whose payload is used: its integer is the number of lines to
  // hold the picture for.
  OnAnimationEvent("LockScene", [this](const platform::AnimationEvent& e) { LockScene(e.intParameter); });
  OnAnimationEvent("ReadNextLine", &CinematicAnimator::ReadNextLine);
  OnAnimationEvent("Skip", &CinematicAnimator::Skip);
  OnAnimationEvent("DisableSkip", &CinematicAnimator::DisableSkip);
  OnAnimationEvent("EnableSkip", &CinematicAnimator::EnableSkip);
  OnAnimationEvent("HideBackgrounds", &CinematicAnimator::HideBackgrounds);
  OnAnimationEvent("RevealBackgrounds", &CinematicAnimator::RevealBackgrounds);
  OnAnimationEvent("OnFinishedAppearing", [this](const platform::AnimationEvent&) { OnFinishedAppearing(); });
  OnAnimationEvent("OnFinishedDisappearing", [this](const platform::AnimationEvent&) { OnFinishedDisappearing(); });
  OnAnimationEvent("OnMovieCompleted", &CinematicAnimator::OnMovieCompleted);
}

void CinematicAnimator::Init(::CinematicViewer* viewer) {
  _type = CinematicAnimatorType::Movie;
  CinematicViewer = viewer;
  Animator = Object()->GetComponent<platform::Animator>();
  Object()->SetActive(false);
  IsSkipEnabled = true;
}

void CinematicAnimator::Animate(int32_t location) {
  _location = static_cast<CinematicSpeakerLocation>(location);
  // An active object can't be shown again, so the request is only noted; OnFinishedDisappearing
  // then switches the object off and on to start over.
  if (Object()->ActiveSelf()) isReplay = true;
  else Object()->SetActive(true);
  Log::Debug("Playing Movie Intro");
}

void CinematicAnimator::OnShown() {
  // Each showing restarts from the controller's entry state, and the replay relies on this.
  if (Animator) Animator->Play(Animator->Controller().defaultState);
}

void CinematicAnimator::GoToNext() {
  if (!IsSkipEnabled) return;
  // After LockScene(3) three calls see 3, 2 and 1, and only the third sets the trigger. Without a
  // lock the count is already 0 or below, so each call does. Calls made while the skip is disabled
  // leave the count alone.
  const int32_t before = lineCount--;
  if (before <= 1 && Animator) Animator->SetTrigger("GoToNext");
}

void CinematicAnimator::MakeDisappear() {
  if (Animator) Animator->SetTrigger("Disappear");
}

void CinematicAnimator::OnFinishedAppearing() {
  if (::CinematicViewer* viewer = CinematicViewer.Get()) viewer->OnCharacterFinishedAppearing();
}

void CinematicAnimator::OnMovieCompleted() {
  if (::CinematicViewer* viewer = CinematicViewer.Get()) viewer->OnMovieCompleted();
}

void CinematicAnimator::ReadNextLine() {
  if (::CinematicViewer* viewer = CinematicViewer.Get()) viewer->Skip();
}

void CinematicAnimator::OnFinishedDisappearing() {
  Object()->SetActive(false);
  // The fade in LateTick has brought the alpha down, so it is restored while the object is hidden;
  // otherwise the next showing would start transparent.
  if (auto* group = Object()->GetComponent<platform::CanvasGroup>()) group->SetAlpha(1);
  if (isReplay) {
    Object()->SetActive(true);
    isReplay = false;
  }
}

void CinematicAnimator::DisableSkip() {
  // The hold has two halves, the viewer's and the local flag that stops GoToNext, so both are
  // changed together here and in EnableSkip.
  if (::CinematicViewer* viewer = CinematicViewer.Get()) viewer->DisableSkip();
  IsSkipEnabled = false;
}

void CinematicAnimator::EnableSkip() {
  if (::CinematicViewer* viewer = CinematicViewer.Get()) viewer->EnableSkip();
  IsSkipEnabled = true;
}

void CinematicAnimator::Skip() {
  // Enabled first, because GoToNext refuses to move on while the flag is false.
  EnableSkip();
  if (::CinematicViewer* viewer = CinematicViewer.Get()) viewer->Skip();
}

void CinematicAnimator::HideBackgrounds() {
  if (::CinematicViewer* viewer = CinematicViewer.Get()) viewer->HideBackgrounds();
}

void CinematicAnimator::RevealBackgrounds() {
  if (::CinematicViewer* viewer = CinematicViewer.Get()) viewer->RevealBackgrounds();
}

void CinematicAnimator::LateTick() {
  // The scene shows the picture named after its controller's state, and fades while it leaves.
  if (!Animator) return;
  const platform::AnimatorStateInfo info = Animator->CurrentState();
  // A state without its own picture keeps the one before.
  platform::SceneObject* shown = Object()->FindChild("Frame_" + info.name);
  // In state Shot_1 the child Frame_Shot_1 goes on and the other Frame_ children go off. Children
  // without that prefix are left alone, and SetActive is called only where the state really
  // changes.
  if (shown)
    for (platform::SceneObject* child : Object()->Children())
      if (child->Name().rfind("Frame_", 0) == 0 && child->ActiveSelf() != (child == shown)) child->SetActive(child == shown);
  // A quarter of the way through Disappear the alpha is 0.75; the clamp keeps it at 0 if the state
  // lasts past its end.
  if (auto* group = Object()->GetComponent<platform::CanvasGroup>())
    if (info.IsName("Disappear")) group->SetAlpha(1 - platform::math::Clamp01(info.normalizedTime));
}

void FinalSceneStart::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) {
  // The first entry sets Part_0 and the fifth Part_0 again. The counter is static, so a newly
  // built scene carries on where the last one stopped.
  animator.SetTrigger("Part_" + std::to_string(part_counter % 4));
  ++part_counter;
  if (auto* scene = animator.Object()->GetComponent<CinematicAnimator>()) scene->DisableSkip();
}

void FinalSceneFinished::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) {
  if (auto* scene = animator.Object()->GetComponent<CinematicAnimator>()) scene->Skip();
}

void BossFaceAppear::Initialise() { OnAnimationEvent("PlaySound", &BossFaceAppear::PlaySound); }

void BossFaceAppear::PlaySound() {
  Option* option = Option::Instance();
  SoundPlayer* player = SoundPlayer::Instance();
  if (!option || !option->HasSound() || !player) return;
  auto it = player->SoundDictionary.find("spell_collision_0");
  if (it == player->SoundDictionary.end() || !it->second) return;
  if (auto* source = Object()->GetComponent<platform::AudioSource>()) source->PlayOneShot(it->second, option->SoundVolume());
}

namespace {
// The constant exists so that its initialiser registers the reset; when that runs, the parts start
// from Part_0 again.
const bool kReset = platform::ResetList::Add("final scene part", [] { FinalSceneStart::part_counter = 0; });
}  // namespace
