/*
 * Runs one opponent's side of the fight as a state machine fed by timers, animation events and
 * dice. Tick counts `actionTimer` down to OnReturnToIdle, which asks for a new decision at the end
 * of the frame; the chosen action then goes through SetState, which passes the state on to the
 * animator, head, body and charge glow. Events in the clips come back as calls such as OnContact,
 * where a blow reaches the player or a feint starts the next punch. Slow motion changes the global
 * time scale, so each way out of it has to restore that. Pose runs late in the frame and places
 * arms and rig from the clip being played.
 */
#include "zorv/boxing/Boxer_Opponent.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "foundation/GameSounds.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/core/Callbacks.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/boxing/BoxerRigs.h"
#include "zorv/boxing/FightDice.h"
#include "zorv/boxing/ZorvArmor.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/boxing/ZorvEffectManager.h"
#include "zorv/run/MiniGameEffects.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvPlayerData.h"

using platform::Log;
using platform::Time;
using St = Boxer_Opponent::BoxerState;
using AiAction = BoxerAi::BoxerAiAction;

namespace {
// The scheduler when the scene has one; the world's own owner-bound timers otherwise.
void AtEndOfFrame(const platform::Component* owner, std::function<void()> fn) {
  // Both routes take the owner along with the callback, which ties the pending call to that
  // component.
  if (Updater::Instance()) Updater::InvokeAtEndOfFrame(std::move(fn), owner);
  else platform::Callbacks::AtEndOfFrame(owner, std::move(fn));
}
void OneShot(std::string_view name) {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(name, 1, SoundPlayer::PitchLevel::Normal);
}
}  // namespace

// ---- The return-to-idle hook ------------------------------------------------------------------

void OnReturnToIdleBehaviour::Tell(platform::Animator& animator) {
  // The found component is cached together with its lifetime, because a bare pointer could not
  // show that the component has been destroyed. Once the lifetime has expired, the components are
  // searched again and the first that implements IReturnToIdle is taken.
  if (!_target || _targetLife.expired()) {
    _target = nullptr;
    for (auto& c : animator.Object()->Components())
      if (auto* t = dynamic_cast<IReturnToIdle*>(c.get())) {
        _target = t;
        _targetLife = c->GetLifetime();
        break;
      }
  }
  if (_target) _target->OnReturnToIdle();
}

void OnReturnToIdleBehaviour::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) {
  if (location == State::OnEnter) Tell(animator);
}

void OnReturnToIdleBehaviour::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&) {
  if (location == State::OnExit) Tell(animator);
}

// ---- Life ---------------------------------------------------------------------------------------

void Boxer_Opponent::Initialise() {
  // The names must match the event names in the clips exactly. Block and FakeHit go through
  // lambdas: Block has overloads to choose between, and FakeHit needs the event's integer.
  OnAnimationEvent("StartSlowMotion", &Boxer_Opponent::StartSlowMotion);
  OnAnimationEvent("StopSlowMotion", &Boxer_Opponent::StopSlowMotion);
  OnAnimationEvent("OnContact", &Boxer_Opponent::OnContact);
  OnAnimationEvent("Block", [this](const platform::AnimationEvent&) { Block(); });
  OnAnimationEvent("FakeHit", [this](const platform::AnimationEvent& e) { FakeHit(e.intParameter); });
  OnAnimationEvent("MakeFistFleshSound", &Boxer_Opponent::MakeFistFleshSound);
  OnAnimationEvent("DropSound", &Boxer_Opponent::DropSound);
  OnAnimationEvent("UnStun", &Boxer_Opponent::UnStun);
}

void Boxer_Opponent::ResetTimeScale() {
  Time::SetTimeScale(1);
  _slowMotion = false;
}

// The time scale is global and Tick does the counting, so an opponent hidden in mid slow motion
// would otherwise leave the whole game slowed.
void Boxer_Opponent::OnHidden() {
  if (_slowMotion) ResetTimeScale();
}

void Boxer_Opponent::OnDestroyed() {
  if (_slowMotion) ResetTimeScale();
  // `_fightLife` is checked before MiniGame is touched, as the fight may be destroyed first. The
  // pointer is cleared only if it still names this opponent, so a successor already in place is
  // kept.
  if (MiniGame && !_fightLife.expired() && MiniGame->Opponent == this) MiniGame->Opponent = nullptr;
}

// ---- State ----------------------------------------------------------------------------------------

void Boxer_Opponent::SetState(BoxerState value) {
  // Stun blocks every change except sleep, and that only while `_allowSleepOverStun` is set.
  // Death, a finished fight and sleep block all changes. Setting the current state again does
  // nothing, which is why Evade and Block put `_state` to Null first when they need a fresh start.
  const bool sleepOverStun = _allowSleepOverStun && value == St::Sleep;
  if (_state == St::Die || value == _state || isFinished || IsSleep || (IsStunned && !sleepOverStun)) return;
  if (BoxerBody) BoxerBody->OnBlocking(value == St::Blocking);
  // The head pictures are sorted at 0, so 1 brings the guarding gloves in front of the face and -1
  // puts them back behind it.
  const int order = value == St::Blocking ? 1 : -1;
  if (leftArmSr) leftArmSr->SetSortingOrder(order);
  if (rightArmSr) rightArmSr->SetSortingOrder(order);
  if (MiniGame) {
    MiniGame->IsDimmed(value == St::ChargingPunch || value == St::ChargePunch || value == St::Grabbing);
    MiniGame->SetShaking(value == St::ChargingPunch || value == St::Grabbing);
  }
  // The new state must be stored before the next calls, since RefreshCharge and OnStateChanged
  // read `_state` and take no argument.
  _state = value;
  RefreshCharge();
  if (BoxerHead) {
    BoxerHead->SetStunned(value == St::Stunned);
    BoxerHead->SetSleep(value == St::Sleep);
  }
  Log::Debug("Opponent State: " + EnumToString(value));
  OnStateChanged();
}

void Boxer_Opponent::OnStateChanged() {
  if (!Animator) return;
  const std::string name = EnumToString(_state);
  // Each bool parameter is written, so the one named like the state becomes true and those of
  // earlier states are cleared in the same pass. Renaming a state or a parameter alone breaks this
  // link. The trigger follows once the bools are right.
  for (const auto& p : Animator->Controller().parameters)
    if (p.type == platform::AnimatorParameterType::Bool) Animator->SetBool(p.name, p.name == name);
  Animator->SetTrigger("OnStateChanged");
}

void Boxer_Opponent::RefreshCharge() {
  const bool charging = _state == St::ChargingPunch || _state == St::ChargePunch;
  if (!charging) {
    if (ChargeEffect) ChargeEffect->SetActive(false);
    return;
  }
  // The effect is requested once and then only switched on and off. Its first scale is kept so
  // that factors do not pile up: going from charging to the throw gives 2.0 times the base, not
  // 1.2 × 2.0 = 2.4 times.
  if (!ChargeEffect && MiniGame) {
    MiniGameEffect* effect = MiniGame->PlayEffect(MiniGameEffectType::Punch_Charge, 0, 0);
    ChargeEffect = effect ? effect->Object() : nullptr;
    if (ChargeEffect) _chargeBaseScale = ChargeEffect->LocalScale();
  }
  if (!ChargeEffect) return;
  ChargeEffect->SetActive(true);
  // Child 1 is the arm's glow point; an arm without one uses its first child, the glove.
  if (_leftArm)
    if (platform::SceneObject* fist = _leftArm->GetChild(1) ? _leftArm->GetChild(1) : _leftArm->GetChild(0))
      ChargeEffect->SetParent(fist, false);
  const float f = _state == St::ChargingPunch ? 1.2f : 2.0f;
  ChargeEffect->SetLocalScale(_chargeBaseScale * f);
}

void Boxer_Opponent::ChangeDirection(Direction direction) {
  // Turning round mirrors the rig: its weak spots stay where they are on screen and only sway with it.
  std::vector<std::pair<platform::SceneObject*, platform::Vector3>> spots;
  // Only spots still found among the rig's children are kept, with their world positions. Old
  // entries in `_weakSpots` are merely compared and never dereferenced, so pointers to spots that
  // are gone do no harm and drop out here.
  if (platform::SceneObject* rig = Object()->GetChild(0))
    for (platform::SceneObject* child : rig->Children())
      if (std::find(_weakSpots.begin(), _weakSpots.end(), child) != _weakSpots.end()) spots.emplace_back(child, child->Position());
  _weakSpots.clear();
  for (const auto& [spot, at] : spots) _weakSpots.push_back(spot);
  const float before = Object()->LocalScale().x;
  if (direction == Direction::Left) Object()->SetLocalScale({-localScale.x, localScale.y});
  else Object()->SetLocalScale(localScale);
  // The spots are counter-mirrored only when the sign of x really changed. Facing the same way
  // twice would otherwise turn them over on the second call.
  const bool flipped = (before < 0) != (Object()->LocalScale().x < 0);
  for (const auto& [spot, at] : spots) {
    spot->SetPosition(at);
    if (flipped) spot->SetLocalScale({-spot->LocalScale().x, spot->LocalScale().y});
  }
  if (BoxerHead) BoxerHead->ChangeDirection(direction);
  if (BoxerBody) BoxerBody->ChangeDirection(direction);
}

// Also sets the tired look, from 30 % health downwards: 30 of 100 HP is tired, 31 is not. With no
// health left nothing happens, so a beaten opponent is not put back to idle.
void Boxer_Opponent::RefreshIdleState() {
  if (HP <= 0) return;
  SetState(St::Idle);
  const bool tired = HP_Ratio() <= 0.3f;
  if (BoxerHead) BoxerHead->SetTired(tired);
  SetIdleInt(tired ? 1 : 0);
}

void Boxer_Opponent::SetIdleInt(int32_t value) {
  if (Animator) Animator->SetInteger(IDLE_INT, value);
}

// ---- Frame ----------------------------------------------------------------------------------------

void Boxer_Opponent::SetPaused(bool paused) {
  // Both halves are needed: the animator's speed holds the clip and its events, while disabling
  // the component holds the timers in Tick.
  if (Animator) Animator->speed = paused ? 0.f : 1.f;
  SetEnabled(!paused);
}

void Boxer_Opponent::Tick() {
  if (BoxingFight::IsPaused) return;
  // Slow motion is counted before the stun and sleep return below, so a stunned opponent still
  // gives the time scale back. The count uses scaled time: at a scale of 0.5, 0.2 left lasts 0.4
  // real seconds.
  if (_slowMotion) {
    _slowMotionLeft -= Time::DeltaTime();
    if (_slowMotionLeft <= 0) StopSlowMotion();
  }
  if (BoxingUI)
    if (ZorvEffectManager* slots = BoxingUI->OpponentEffectManager()) slots->UpdateSlots(Time::UnscaledDeltaTime());
  if (IsStunned || IsSleep) return;
  const float dt = Time::DeltaTime();
  if (_state == St::Grabbing) {
    // Subtracting GrabStep instead of zeroing the timer keeps the overshoot, so the beat does not
    // drift with the frame rate. Nothing hurts in the first two seconds of a grab.
    grabbingTimer += dt;
    if (grabbingTimer >= GrabStep) {
      grabbingTimer -= GrabStep;
      if (Time::GameTime() - timeGrabbed >= 2) {
        // A squeeze costs a quarter of a blow, cut to a whole number but at least 1: a draw of 10
        // costs 2, and a draw of 3 gives 0.75, which is raised to 1.
        const int32_t hurt = std::max(1, static_cast<int32_t>(static_cast<float>(DMG()) * 0.25f));
        if (MiniGame && MiniGame->Player) MiniGame->Player->UpdateHp(-hurt, true);
        OneShot(GameSounds::Get_Male_OnEffect());
        if (MiniGame) MiniGame->MakeGrabSound(0.5f);
      }
    }
    // Leaving here holds all the timers below, so the `actionTimer` set by GrabPlayer does not run
    // down while the grab lasts.
    return;
  }
  if (actionTimer > 0) {
    if (_state == St::Stunned || _state == St::Sleep) return;
    // Frozen opponents wait longer: at 0.6 of the normal rate, a one-second wait takes about 1.67
    // seconds.
    actionTimer -= dt * (isFrozen ? 0.6f : 1.f);
    if (actionTimer <= 0) OnReturnToIdle();
  }
  if (BoxerAi && BoxerAi->stanceTimer > 0) {
    BoxerAi->stanceTimer -= dt;
    if (BoxerAi->stanceTimer <= 0) BoxerAi->ChangeStance();
  }
  punchResetTimer += dt;
  // These counts tell Block() where the player has been punching, so clearing them makes it forget
  // old habits.
  if (punchResetTimer >= PunchCounterWindow) {
    punchResetTimer = 0;
    headPunchCount = 0;
    stomachPunchCount = 0;
  }
}

void Boxer_Opponent::OnPlayerDie() {
  grabbingTimer = 0;
  actionTimer = 0;
  // SetState refuses every change from here on, so no later action can replace the winning pose.
  isFinished = true;
  if (Animator) Animator->SetTrigger("Win");
}

void Boxer_Opponent::RunAway() { ZorvGameManager::GoToMap(); }

// A finished charge does not go to idle but turns into the punch itself. Any other state is closed
// here and the opponent faces left again, its resting direction. The next decision is made only
// while the fight is active, and at the end of the frame, when the rest of this return has been
// carried out.
void Boxer_Opponent::OnReturnToIdle() {
  if (_state == St::ChargingPunch) {
    ThrowChargePunch();
    return;
  }
  SetState(St::Idle);
  if (BoxerHead) BoxerHead->SetScreaming(false);
  Log::Debug(Object()->Name() + " OnReturnToIdle");
  ChangeDirection(Direction::Left);
  if (MiniGame && MiniGame->IsActive()) {
    RefreshIdleState();
    AtEndOfFrame(this, [this] { DecideNextAction(); });
  }
}

// ---- Decisions and actions ------------------------------------------------------------------------

void Boxer_Opponent::DecideNextAction() {
  if (HP <= 0 || _state == St::Stunned || _state == St::Sleep) return;
  // Hit() sets no timer of its own. With 0 here Tick leaves a punch alone, and an old wait cannot
  // cut it short.
  actionTimer = 0;
  if (ZorvGameManager::Instance() && ZorvGameManager::Instance()->IsBoxerLocked()) {
    RefreshIdleState();
    // A long wait stands in for doing nothing; Tick still counts it down and then comes back to
    // ask again.
    actionTimer = 1000;
    return;
  }
  if (!BoxerAi) {
    Log::Error("NextAction NULL!!!");
    RefreshIdleState();
    actionTimer = 2;
    return;
  }
  const BoxerAi::BoxerAiActionData move = BoxerAi->DecideNextMove();
  Log::Debug(fmt::format("<color=aqua>Next Action: {0} for {1} second(s)</color>", EnumToString(move.Action), move.Time));
  switch (move.Action) {
    case AiAction::Evade: Evade(); break;
    case AiAction::Block_Up: Block(Direction::Up, 3); break;
    case AiAction::Block_Down: Block(Direction::Down, 3); break;
    case AiAction::Punch_Up: Hit(Direction::Up); break;
    case AiAction::Punch_Down: Hit(Direction::Down); break;
    case AiAction::Punch_Left: Hit(Direction::Left); break;
    case AiAction::Punch_Right: Hit(Direction::Right); break;
    case AiAction::FakeOut:
      // Each contact uses up one feint and throws another punch. With 2, the first two contacts
      // are false and the third punch is the one that can land.
      fakeHitFlag = 2;
      Hit();
      break;
    // The upper bound of the integer Range is excluded, so this is an even choice between 0 and 1.
    case AiAction::ChargingPunch: ChargePunch(FightDice::Get().Range(0, 2) == 0 ? Direction::Right : Direction::Left); break;
    case AiAction::Grabbing: GrabPlayer(); break;
    default: Rest(0); break;
  }
}

void Boxer_Opponent::Rest(float time) {
  RefreshIdleState();
  if (time <= 0) {
    if (boxerLevel < 10) time = FightDice::Get().Range(0.1f, 0.6f);
    else if (boxerLevel < 25) time = FightDice::Get().Range(0.35f, 0.8f);
    else time = FightDice::Get().Range(0.25f, 0.5f);
  }
  actionTimer = time;
}

void Boxer_Opponent::Evade() {
  actionTimer = 0.5f;
  MakeWooshSound();
  // Clearing the state lets SetState accept Evading twice in a row. Without it the second dodge
  // would be dropped as no change.
  _state = St::Null;
  SetState(St::Evading);
  // 0 leans to the rig's negative x and 1 to the positive; Pose reads the same integer.
  if (Animator) Animator->SetInteger(BOXER_DIRECTION, FightDice::Get().Range(0, 2));
}

void Boxer_Opponent::Block(Direction direction, float time) {
  blockDirection = direction;
  int32_t v = 0;
  if (boxerLevel > 10) v = FightDice::Get().Range(0, 3);
  actionTimer = time;
  _state = St::Null;
  SetState(St::Blocking);
  // One integer carries both height and variant: 0 to 2 are high guards and 3 to 5 low ones, so
  // variant 1 held low is sent as 4. Pose tells them apart by testing for less than 3.
  if (Animator) Animator->SetInteger(BOXER_DIRECTION, direction == Direction::Up ? v : v + 3);
  MakeWooshSound();
}

// Three times in four the guard goes to the zone punched more often, with a tie going up;
// otherwise the height is a coin toss. A low guard lasts half the drawn time: at level 12 a draw
// of 0.8 holds 0.8 seconds high but 0.4 low.
void Boxer_Opponent::Block() {
  Direction d;
  if (FightDice::Get().Range(0, 4) != 0) {
    d = headPunchCount < stomachPunchCount ? Direction::Down : Direction::Up;
    Log::Debug(fmt::format("Stomach Count: {} Headpunch Count: {} blockDir: {}", stomachPunchCount, headPunchCount,
                           EnumToString(d)));
  } else {
    d = FightDice::Get().Range(0, 2) == 0 ? Direction::Up : Direction::Down;
  }
  blockDirection = d;
  int32_t v = 0;
  float t;
  if (boxerLevel >= 10) {
    v = FightDice::Get().Range(0, 3);
    t = boxerLevel < 25 ? FightDice::Get().Range(0.6f, 1.2f) : FightDice::Get().Range(0.5f, 1.0f);
  } else {
    t = FightDice::Get().Range(0.7f, 1.5f);
  }
  actionTimer = d == Direction::Up ? t : t * 0.5f;
  _state = St::Null;
  SetState(St::Blocking);
  if (Animator) Animator->SetInteger(BOXER_DIRECTION, d == Direction::Up ? v : v + 3);
  MakeWooshSound();
}

// Maps a direction to a punch state, to the `BoxerDirection` that OnContact later reads, and to
// the side the rig faces. Only a left hook faces left; any direction not listed is a straight
// punch, stored as Down.
void Boxer_Opponent::Hit(Direction direction) {
  St s = St::Punch;
  Direction d = Direction::Down, face = Direction::Right;
  switch (direction) {
    case Direction::Up: s = St::UpPunch; d = Direction::Up; break;
    case Direction::Left: s = St::Hook; d = Direction::Left; face = Direction::Left; break;
    case Direction::Right: s = St::Hook; d = Direction::Right; break;
    default: break;
  }
  const St before = _state;
  SetState(s);
  // The same punch again (a feint's next blow) plays its clip from the start.
  if (before == s && _state == s && Animator) Animator->Play(EnumToString(s));
  BoxerDirection = d;
  ChangeDirection(face);
  if (BoxerHead) BoxerHead->OnPunch(BoxerDirection);
  if (BoxerBody) BoxerBody->OnPunch();
  MakeAttackSound();
  MakeWooshSound();
}

// Picks a punch at random, with the straight one twice as likely: two chances in five against one
// for each of the others.
void Boxer_Opponent::Hit() {
  switch (FightDice::Get().Range(0, 5)) {
    case 0:
    case 1: Hit(Direction::Down); break;
    case 2: Hit(Direction::Left); break;
    case 3: Hit(Direction::Up); break;
    default: Hit(Direction::Right); break;
  }
}

// The count comes from the clip event and must be set before Hit(), so that it is in place when
// that punch makes contact.
void Boxer_Opponent::FakeHit(int32_t fakeCount) {
  fakeHitFlag = fakeCount;
  Hit();
}

void Boxer_Opponent::ChargePunch(Direction direction) {
  MakeChargeSound();
  OneShot("charging");
  // The wind-up lasts as long as this timer. When Tick brings it to zero, OnReturnToIdle sees
  // ChargingPunch and calls ThrowChargePunch, which keeps the direction chosen here.
  actionTimer = 2;
  SetState(St::ChargingPunch);
  const Direction d = direction == Direction::Left ? Direction::Left : Direction::Right;
  BoxerDirection = d;
  if (MiniGame && MiniGame->WeakSpots) MiniGame->WeakSpots->CreateChargeWeakSpots(boxerLevel < 20 ? 3 : 4, 2);
  ChangeDirection(d);
  if (BoxerHead) {
    BoxerHead->OnPunch(BoxerDirection);
    BoxerHead->SetScreaming(true);
  }
}

void Boxer_Opponent::ThrowChargePunch() {
  SetState(St::ChargePunch);
  if (BoxerHead) BoxerHead->OnPunch(BoxerDirection);
}

void Boxer_Opponent::GrabPlayer() {
  // Tick measures the two harmless seconds from this moment.
  timeGrabbed = Time::GameTime();
  if (MiniGame) MiniGame->MakeGrabSound(1);
  MakeAttackSound();
  OneShot(GameSounds::Get_Male_OnHit());
  OneShot("equip");
  MakeLaughSound();
  actionTimer = 10;
  SetState(St::Grabbing);
  if (BoxerHead) BoxerHead->SetScreaming(true);
  if (MiniGame && MiniGame->Player) MiniGame->Player->OnGrabbed();
  if (MiniGame && MiniGame->WeakSpots) MiniGame->WeakSpots->AddWeakSpotGrabbing(5);
}

// ---- Slow motion and contact ------------------------------------------------------------------

void Boxer_Opponent::StartSlowMotion() {
  const ZorvPlayerData* player = ZorvGameManager::GetPlayerData();
  const float divisor = player ? static_cast<float>(player->Speed()) + 100.f : 100.f;
  // Time slows more for a faster player: with BoxerSpeed 5, a player speed of 0 gives a scale of
  // 0.5 and a speed of 100 gives 0.25. A divisor of zero or below is replaced by 100, so the scale
  // cannot divide by zero or turn negative through it.
  const float scale = (BoxerSpeed * 0.1f) * 100.f / (divisor > 0 ? divisor : 100.f);
  Time::SetTimeScale(scale);
  _slowMotion = true;
  Log::Debug(fmt::format("Slow motion time: {} TimeScale: {} Player SPEED: {} BoxerSpeed: {}", SlowMotionTime, scale,
                         divisor - 100, BoxerSpeed));
  if (MiniGame && MiniGame->Player) MiniGame->Player->OnPunshingComingFrom(BoxerDirection, SlowMotionTime);
  // Counted in Tick rather than by a scheduled call, which a new scene or a paused scheduler can
  // drop or hold while the time stays slowed.
  _slowMotionLeft = SlowMotionTime;
}

void Boxer_Opponent::StopSlowMotion() { ResetTimeScale(); }

// Normal time comes back first, before the feint and the missing-player returns, so none of them
// leaves the game slowed.
void Boxer_Opponent::OnContact() {
  ResetTimeScale();
  if (fakeHitFlag > 0) {
    --fakeHitFlag;
    Hit();
    MakeLaughSound();
    return;
  }
  IBoxingPlayer* player = MiniGame ? MiniGame->Player : nullptr;
  if (!player) return;
  // The state is read at the moment of contact. An opponent knocked out of the punch by then, into
  // Stunned for instance, lands nothing.
  switch (_state) {
    case St::Punch: player->TryPunchPlayerFront(); break;
    case St::UpPunch: player->TryPunchPlayerUp(); break;
    case St::Hook:
    case St::ChargePunch:
      // The fighters face each other, so a blow from the opponent's right arrives on the player's
      // left.
      if (BoxerDirection == Direction::Right) player->TryPunchPlayerLeft();
      else player->TryPunchPlayerRight();
      break;
    default: break;
  }
}

// Rolls anew on each call, within 10 % either side of `dmg`, so keep the result if one blow needs
// it twice. A draw of 95 while weakened gives 47.5, cut to 47; a weakened charge punch comes back
// to 95. With no effect manager the plain draw is returned.
int32_t Boxer_Opponent::DMG() {
  const int32_t draw = static_cast<int32_t>(FightDice::Get().Range(dmg * 0.9f, dmg * 1.1f));
  if (!BoxingUI || !BoxingUI->OpponentEffectManager()) return draw;
  float d = static_cast<float>(draw);
  if (HasBuff(MiniGameEffectType::Buff_Weaken)) d *= 0.5f;
  if (_state == St::ChargePunch) d *= 2.f;
  return static_cast<int32_t>(d);
}

// ---- Sounds -------------------------------------------------------------------------------------

void Boxer_Opponent::PlayRandom(const std::vector<ClipPtr>& clips) {
  if (clips.empty()) return;
  // The upper bound is excluded, so the size itself is a valid limit and the index stays in range.
  SoundPlayer::PlaySound(AudioSource, clips[static_cast<size_t>(FightDice::Get().Range(0, static_cast<int32_t>(clips.size())))]);
}
void Boxer_Opponent::MakeLaughSound() { PlayRandom(_laughSound); }
void Boxer_Opponent::MakeFistSound() { SoundPlayer::PlaySound(AudioSource, _fistSound); }
void Boxer_Opponent::MakeWooshSound() { SoundPlayer::PlaySound(AudioSource, _missSound); }
void Boxer_Opponent::MakeBlockSound() { SoundPlayer::PlaySound(AudioSource, _blockSound); }
void Boxer_Opponent::MakeAttackSound() { PlayRandom(_attackSound); }
void Boxer_Opponent::MakeHurtSound() { PlayRandom(_hurtSound); }
void Boxer_Opponent::MakeChargeSound() {
  SoundPlayer::PlayClipFromSource(AudioSource, SoundPlayer::GetClip("male_charge_0"), false, 1);
}
void Boxer_Opponent::MakeFistFleshSound() { ZorvSounds::PlayPunch(); }
void Boxer_Opponent::DropSound() {
  if (MiniGame) MiniGame->PlayDropSound();
}

// ---- Look ----------------------------------------------------------------------------------------

void Boxer_Opponent::LateTick() { Pose(); }

namespace {
// Smooth start and stop: 0.25 gives about 0.16, 0.5 gives 0.5, and anything outside 0 to 1 is held
// at the ends.
float Ease(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}
platform::Vector3 Lerp(platform::Vector3 a, platform::Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
}  // namespace

// The clips carry timing and events; where each arm and the body stand during a clip is worked out
// here from the clip playing and how far it has run.
void Boxer_Opponent::Pose() {
  if (!Animator || !_leftArm || !_rightArm) return;
  platform::SceneObject* rig = Object()->GetChild(0);
  const platform::AnimatorStateInfo clip = Animator->CurrentState();
  const std::string& s = clip.name;
  // A looping clip uses only the fraction of its current round, so 2.3 becomes 0.3. Other clips
  // stay at 1 when done, which holds their last pose.
  const float t = clip.loop ? clip.normalizedTime - std::floor(clip.normalizedTime) : std::min(clip.normalizedTime, 1.f);
  const float breathe = std::sin(platform::Time::GameTime() * 3.f) * 0.015f;
  platform::Vector3 left{-0.36f, 0.9f + breathe, 0}, right{0.36f, 0.9f + breathe, 0};
  float leftScale = 1, rightScale = 1, rigX = 0, rigY = 0, rigTurn = 0, rigScaleY = 1;
  // How far a punch has travelled: out to the contact at 55 % of the clip, then back.
  const float reach = t < 0.55f ? Ease(t / 0.55f) : 1 - Ease((t - 0.55f) / 0.45f);
  // Each branch changes only what its clip needs; everything else keeps the rest values above. For
  // the punches, `reach` is 1 at t = 0.55 and back to 0.5 at t = 0.775.
  if (s == "Punch") {
    right = Lerp(right, {0.05f, 0.62f, 0}, reach);
    rightScale = 1 + 0.9f * reach;
  } else if (s == "UpPunch") {
    right = Lerp(right, {0.02f, 1.02f, 0}, reach);
    rightScale = 1 + 0.9f * reach;
  } else if (s == "Hook") {
    // The glove first swings wide during the first third of the clip, then `reach` pulls it in to
    // the target. At the end `reach` is 0 again, which leaves it at the wide point.
    right = Lerp(right, {0.62f, 0.95f, 0}, Ease(std::min(1.f, t * 3)));
    right = Lerp(right, {0.1f, 0.85f, 0}, reach);
    rightScale = 1 + 0.7f * reach;
  } else if (s == "ChargingPunch") {
    left = {-0.58f + std::sin(platform::Time::GameTime() * 60) * 0.015f, 0.7f, 0};
    leftScale = 1.2f;
    rigTurn = -4;
  } else if (s == "ChargePunch") {
    // Starts from the place and the 1.2 scale that ChargingPunch holds, so the glove does not jump
    // when the charge is thrown.
    left = Lerp({-0.58f, 0.7f, 0}, {-0.02f, 0.75f, 0}, reach);
    leftScale = 1.2f + 1.2f * reach;
  } else if (s == "Blocking") {
    const bool high = Animator->GetInteger(BOXER_DIRECTION) < 3;
    left = high ? platform::Vector3{-0.11f, 1.1f, 0} : platform::Vector3{-0.13f, 0.45f, 0};
    right = high ? platform::Vector3{0.11f, 1.12f, 0} : platform::Vector3{0.13f, 0.47f, 0};
  } else if (s == "Evading") {
    const float side = Animator->GetInteger(BOXER_DIRECTION) == 0 ? -1.f : 1.f;
    // Half a sine wave: the body is furthest out in the middle of the clip and back in place at
    // its end.
    rigX = side * 0.35f * std::sin(t * 3.14159f);
    rigTurn = side * 8 * std::sin(t * 3.14159f);
  } else if (s == "Grabbing") {
    const float squeeze = std::sin(t * 6.2832f) * 0.03f;
    left = {-0.22f + squeeze, 0.62f, 0};
    right = {0.22f - squeeze, 0.62f, 0};
    leftScale = rightScale = 2.0f;
  } else if (s == "Stunned") {
    // A full sine wave begins and ends at zero, so the sway joins up when the clip loops.
    rigTurn = std::sin(t * 6.2832f) * 7;
    left.y = right.y = 0.6f;
  } else if (s == "Sleep") {
    rigTurn = 9;
    left.y = right.y = 0.5f;
  } else if (s == "HitUp" || s == "HitDown") {
    rigY = -0.03f * std::sin(t * 3.14159f);
    rigTurn = (s == "HitUp" ? 5.f : -3.f) * std::sin(t * 3.14159f);
  } else if (s.rfind("Die", 0) == 0) {
    // `fall` runs from 0 to 1 over the clip. Names starting with Die other than Die_0 and Die_1
    // share the last fall.
    const float fall = Ease(t);
    left.y = right.y = 0.6f - 0.3f * fall;
    if (s == "Die_0") {
      rigTurn = 12 * fall;
      rigScaleY = 1 - 0.25f * fall;
    } else if (s == "Die_1") {
      rigTurn = 80 * fall;
      rigY = -0.35f * fall;
    } else {
      rigTurn = -100 * fall;
      rigY = -0.6f * fall;
      rigX = 0.3f * fall;
    }
  } else if (s == "Win") {
    left = {-0.3f, 1.25f + breathe * 4, 0};
    right = {0.3f, 1.25f - breathe * 4, 0};
  }
  _leftArm->SetLocalPosition(left);
  _rightArm->SetLocalPosition(right);
  _leftArm->SetLocalScale({leftScale, leftScale});
  _rightArm->SetLocalScale({rightScale, rightScale});
  if (rig) {
    // The offsets above are in rig units, while the rig's position is in its parent's, hence the
    // factor. The facing is mirrored on the root by ChangeDirection, so writing the rig's scale
    // here does not undo it.
    rig->SetLocalPosition({rigX * RigScale, rigY * RigScale, 0});
    rig->GetTransform().localRotation = rigTurn;
    rig->SetLocalScale({RigScale, RigScale * rigScaleY});
  }
}
