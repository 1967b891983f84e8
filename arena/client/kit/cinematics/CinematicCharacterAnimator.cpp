/*
 * Takes a cutscene portrait through Appearing, Standing, Disappearing and Exited. A change made
 * through SetState sets a trigger on the outer controller, whose animation events come back as
 * OnAppeared and OnDisappeared to bring the next state. LateTick works out the horizontal position
 * from that controller's state and progress. The mood runs separately: SetSpeakerMode only records
 * it, and the picture's own controller has it applied through CheckSpeakerMode on entering a
 * hooked state.
 */
#include "arena/client/kit/cinematics/CinematicCharacterAnimator.h"

#include <cmath>

#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using platform::Log;

namespace {
// Where a portrait stands, and how far it slides from beyond its side of the screen.
constexpr float kHomeX = 600, kSlide = 1400;

void PlayMiss() {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot("miss", 1);
}
}  // namespace

void CinematicCharacterAnimator::Initialise() {
  OnAnimationEvent("OnAppeared", &CinematicCharacterAnimator::OnAppeared);
  OnAnimationEvent("OnDisappeared", &CinematicCharacterAnimator::OnDisappeared);
  OnAnimationEvent("CheckIfStateChanged", &CinematicCharacterAnimator::CheckIfStateChanged);
  OnAnimationEvent("OnFinishedAppearing", [this](const platform::AnimationEvent&) { OnFinishedAppearing(); });
  OnAnimationEvent("OnFinishedDisappearing", [this](const platform::AnimationEvent&) { OnFinishedDisappearing(); });
}

void CinematicCharacterAnimator::Init(::CinematicViewer* viewer) {
  _type = CinematicAnimatorType::Character;
  CinematicViewer = viewer;
  Animator = Object()->GetComponent<platform::Animator>();
  Object()->SetActive(false);
  // The picture's x scale is kept before anything mirrors it, because AdjustDirection derives both
  // facings from this value.
  if (platform::SceneObject* picture = Object()->GetChild(0)) direction = picture->LocalScale().x;
}

void CinematicCharacterAnimator::SetState(CinematicCharacterState value) {
  // A repeated event with the same state is ignored, so the sound and the trigger don't go off
  // twice.
  if (state == value) return;
  state = value;
  OnStateChanged();
}

void CinematicCharacterAnimator::Animate(int32_t location) {
  _location = static_cast<CinematicSpeakerLocation>(location);
  // On a hidden portrait this only records the state, as OnStateChanged returns for an inactive
  // object; the CheckIfStateChanged event sends the trigger once the portrait is showing. The
  // location is set first because OnStateChanged reads it.
  SetState(CinematicCharacterState::Appearing);
  Object()->SetActive(true);
}

void CinematicCharacterAnimator::SetSpeakerMode(int32_t mode) {
  Mode = static_cast<CinematicSpeakerMode>(mode);
  // Clearing the flag arms CheckMode for one more run, even when the mode is the same as before.
  modeUpdated = false;
}

void CinematicCharacterAnimator::OnFinishedAppearing() {
  if (::CinematicViewer* viewer = CinematicViewer.Get()) viewer->OnCharacterFinishedAppearing();
}

void CinematicCharacterAnimator::OnFinishedDisappearing() { Object()->SetActive(false); }

void CinematicCharacterAnimator::CheckIfStateChanged() {
  // Calls OnStateChanged directly, since SetState would ignore an unchanged value. Exited is left
  // out because handling it would hide the portrait that has just been shown.
  if (state != CinematicCharacterState::Exited) OnStateChanged();
}

void CinematicCharacterAnimator::OnShown() {
  // The controllers start from their entry state each time the portrait is shown.
  if (Animator) Animator->Play(Animator->Controller().defaultState);
  if (platform::SceneObject* picture = Object()->GetChild(0))
    if (auto* inner = picture->GetComponent<platform::Animator>()) inner->Play(inner->Controller().defaultState);
}

void CinematicCharacterAnimator::OnStateChanged() {
  if (!Object()->ActiveInHierarchy()) return;
  Log::Debug(FormatText("{0} State Set to: {1}", {std::to_string(speakerId), std::string(EnumToString(state))}));
  // The switch below uses both references, so a portrait lacking either one removes itself and
  // returns.
  if (!Animator || !CinematicViewer) {
    platform::SceneObject::Destroy(Object());
    return;
  }
  const bool right = _location == CinematicSpeakerLocation::Right;
  switch (state) {
    case CinematicCharacterState::Appearing:
      PlayMiss();
      Animator->SetTrigger(right ? "AppearRight" : "AppearLeft");
      AdjustDirection(_location);
      break;
    case CinematicCharacterState::Standing:
      CinematicViewer->OnCharacterFinishedAppearing();
      break;
    case CinematicCharacterState::Disappearing:
      PlayMiss();
      Animator->SetTrigger(right ? "ExitRight" : "ExitLeft");
      break;
    case CinematicCharacterState::Exited:
      Object()->SetActive(false);
      break;
  }
}

void CinematicCharacterAnimator::AdjustDirection(CinematicSpeakerLocation location) {
  if (speakerId < FirstMirroredSpeaker) return;
  platform::SceneObject* picture = Object()->GetChild(0);
  if (!picture) return;
  platform::Vector2 scale = picture->LocalScale();
  // With a direction of 1, speaker 70 gets an x scale of -1 on the right and 1 on the left. Both
  // come from the stored value, so repeated calls don't flip the picture back and forth.
  scale.x = location == CinematicSpeakerLocation::Right ? -direction : direction;
  picture->SetLocalScale(scale);
}

void CinematicCharacterAnimator::CheckMode(platform::Animator& inner) {
  if (modeUpdated) return;
  // Set before the bool, so that a further state entered because of IsHurting finds nothing left
  // to do.
  modeUpdated = true;
  inner.SetBool("IsHurting", Mode == CinematicSpeakerMode::Hurt);
  // White also clears the tint that an earlier ghostly entry left on the same portrait.
  const platform::Color tint = Mode == CinematicSpeakerMode::Etheral ? EtheralColor : platform::Color::White();
  for (platform::SceneObject* child : Object()->Children())
    if (auto* image = child->GetComponent<platform::Image>()) image->SetColor(tint);
}

// Gives null when the portrait holds no image.
platform::SpritePtr CinematicCharacterAnimator::GetSprite() const {
  if (const auto* image = Object()->GetComponentInChildren<platform::Image>(true)) return image->Sprite();
  return nullptr;
}

void CinematicCharacterAnimator::LateTick() {
  // The slide follows the controller's state; a hurt speaker shakes.
  if (!Animator) return;
  auto* rect = platform::RectTransform::Get(Object());
  if (!rect) return;
  const platform::AnimatorStateInfo info = Animator->CurrentState();
  const float t = platform::math::Clamp01(info.normalizedTime);
  // Fast at first, then slowing: half-way through the state t is 0.5 and ease is 0.75.
  const float ease = 1 - (1 - t) * (1 - t);
  const bool right = _location == CinematicSpeakerLocation::Right;
  // A state not named below, such as the entry state, keeps the portrait beyond the edge, so it
  // doesn't flash up at its place before the slide starts.
  float away = 1;  // 0 at its place, 1 beyond the edge
  if (info.IsName("AppearLeft") || info.IsName("AppearRight")) away = 1 - ease;
  else if (info.IsName("Standing")) away = 0;
  else if (info.IsName("ExitLeft") || info.IsName("ExitRight")) away = ease;
  // On the right this gives 600 when standing and 2000 when fully away; half-way through
  // AppearRight away is 0.25 and x is 950. The left side mirrors these values. The shake is added
  // on top, up to 10 either way, and the height stays as the template set it.
  float x = (right ? kHomeX : -kHomeX) + (right ? kSlide : -kSlide) * away;
  if (platform::SceneObject* picture = Object()->GetChild(0))
    if (auto* inner = picture->GetComponent<platform::Animator>(); inner && inner->GetBool("IsHurting"))
      x += std::sin(platform::Time::GameTime() * 40) * 10;
  platform::Vector2 at = rect->AnchoredPosition();
  rect->SetAnchoredPosition({x, at.y});
}

void CheckSpeakerMode::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) {
  // This animator sits on the picture, so the portrait component is looked up one level above it.
  platform::SceneObject* parent = animator.Object() ? animator.Object()->Parent() : nullptr;
  auto* portrait = parent ? parent->GetComponent<CinematicCharacterAnimator>() : nullptr;
  Log::Debug("<color=purple>SPEAKER MODE CHECK</color>");
  if (portrait) portrait->CheckMode(animator);
}
