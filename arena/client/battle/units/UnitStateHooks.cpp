/*
 * Turns the entering, updating and leaving of animator states into calls on the unit, camera
 * shakes and time scale changes. MakeStateHook builds a hook from the name a clip carries, and the
 * animator then drives it, so the state a hook sits on decides when the unit hears of it.
 */
#include "arena/client/battle/units/UnitStateHooks.h"

#include <cmath>
#include <string>

#include "arena/client/battle/units/Unit.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/SoundType.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

using platform::Animator;
using platform::AnimatorStateInfo;

void ActionAnimationBegins::OnStateEnter(Animator&, const AnimatorStateInfo&) { _unit->SetIsAnimating(true); }
void ActionAnimationBegins::OnStateExit(Animator&, const AnimatorStateInfo&) { _unit->SetIsAnimating(false); }

// The animating flag is cleared first, so OnWait runs on a unit no longer marked as animating.
void ActionStartEnd::OnStateExit(Animator&, const AnimatorStateInfo&) {
  _unit->SetIsAnimating(false);
  _unit->OnWait();
}

void ActionCompleted::OnStateExit(Animator&, const AnimatorStateInfo&) { _unit->OnWait(); }
// Reports on entering its state, while OnSubEventCompleted reports on leaving; swapping the two
// hooks on a state shifts the report by that state's whole stay.
void AnimationCompleted::OnStateEnter(Animator&, const AnimatorStateInfo&) { _unit->OnSubEventCompleted(); }
void OnSubEventCompleted::OnStateExit(Animator&, const AnimatorStateInfo&) { _unit->OnSubEventCompleted(); }

void BossLanding::OnStateEnter(Animator&, const AnimatorStateInfo&) {
  Unit::Seams::SetShaking.Invoke(CameraShackable::CameraShakingMotions::Down_Jump);
}
void BossLanding::OnStateExit(Animator&, const AnimatorStateInfo&) {
  Unit::Seams::SetShaking.Invoke(CameraShackable::CameraShakingMotions::Vertical_Shake);
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(SoundType::Explosion);
}

void OnIdle::OnStateEnter(Animator&, const AnimatorStateInfo&) {
  updateCounter = 0;
  OnIdleUpdate = false;
  // Gives time back if a slow-motion clip was left before its own end event. The scale is global,
  // so any unit entering this state resets it for the whole scene.
  if (std::abs(platform::Time::TimeScale() - 1.f) > 1e-4f) platform::Time::SetTimeScale(1);
}

void OnIdle::OnStateUpdate(Animator& animator, const AnimatorStateInfo&) {
  if (OnIdleUpdate) return;
  // The first four updates only count; the fifth does the work, once per entry. An effect gained
  // after that is not picked up here until the state is entered again.
  if (++updateCounter < 5) return;
  OnIdleUpdate = true;
  if (!_unit->IsAlive) return;
  // Sleep wins when the unit is both asleep and stunned.
  if (_unit->HasEffect(EffectName::Sleep)) animator.SetBool("Sleeping", true);
  else if (_unit->HasEffect(EffectName::Stun)) animator.SetBool("IsStunned", true);
  _unit->SetIsAnimating(false);
}

void OnTriggerAnimation::OnStateEnter(Animator&, const AnimatorStateInfo&) { _unit->SetOnTriggerAnimation(true); }
void OnTriggerAnimation::OnStateExit(Animator&, const AnimatorStateInfo&) { _unit->SetOnTriggerAnimation(false); }

// Fires on leaving, so a boss with this hook on its landing still counts as appearing until the
// landing ends.
void OnUnitFinishAppearing::OnStateExit(Animator&, const AnimatorStateInfo&) { _unit->OnAppearingCompleted(); }

void PausedTransitionBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&) { _unit->SetTransitionState(true); }
void PausedTransitionBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&) { _unit->SetTransitionState(false); }

void PositionUpdater::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
  platform::SceneObject* object = animator.Object();
  if (platform::SceneObject* parent = object ? object->Parent() : nullptr) {
    const platform::Vector3 at = object->Position();
    parent->SetPosition(at);
    // Moving the parent carries this object along, so its world position is put back. With the
    // parent at x 2 and the object at 5, the parent goes to 5 and the object returns to 5, leaving
    // no offset between them.
    object->SetPosition(at);
  }
}

// Names must match exactly. Each call makes a new hook, so counters such as OnIdle's are not
// shared between hooks. An unknown name is logged and gives null.
std::shared_ptr<platform::StateBehaviour> MakeStateHook(std::string_view name, Unit& unit) {
  if (name == "PositionUpdater") return std::make_shared<PositionUpdater>();
  if (name == "OnDeathBehaviour") return std::make_shared<OnDeathBehaviour>();
  if (name == "CartWheelSpinCheck") return std::make_shared<CartWheelSpinCheck>();
  if (name == "HideOnFinish") return std::make_shared<HideOnFinish>();
  if (name == "LoadSceneAtEnd") return std::make_shared<LoadSceneAtEnd>();
  if (name == "OnBattleWaitingScreen") return std::make_shared<OnBattleWaitingScreen>();
  if (name == "PlayerIdleUI") return std::make_shared<PlayerIdleUI>();
  if (name == "ActionAnimationBegins") return std::make_shared<ActionAnimationBegins>(unit);
  if (name == "ActionStartEnd") return std::make_shared<ActionStartEnd>(unit);
  if (name == "ActionCompleted") return std::make_shared<ActionCompleted>(unit);
  if (name == "AnimationCompleted") return std::make_shared<AnimationCompleted>(unit);
  if (name == "OnSubEventCompleted") return std::make_shared<OnSubEventCompleted>(unit);
  if (name == "BossLanding") return std::make_shared<BossLanding>(unit);
  if (name == "OnIdle") return std::make_shared<OnIdle>(unit);
  if (name == "OnTriggerAnimation") return std::make_shared<OnTriggerAnimation>(unit);
  if (name == "OnUnitFinishAppearing") return std::make_shared<OnUnitFinishAppearing>(unit);
  if (name == "PausedTransitionBehaviour") return std::make_shared<PausedTransitionBehaviour>(unit);
  platform::Log::Warning("unit animator: no hook named " + std::string(name));
  return nullptr;
}
