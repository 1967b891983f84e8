/*
 * Runs a battle in three lanes where two sides send out blobs that walk towards the far base and
 * fight what they meet. The game's Tick advances one spawn timer per side; when one is due,
 * RefreshList fills the waiting rows and the TrySpawn methods move the front blob into a lane.
 * From there the blob's own Step drives it through Action, and animation events call back into it.
 * A dead blob is only deactivated and stays in Targets until GenerateNewBlob takes it again. The
 * registration at the end builds the scene, and the lane indices rely on its spawn point order.
 */
#include "zorv/arcade/games/BlobWarsMiniGame.h"

#include <cmath>

#include "foundation/SpriteAlternator.h"
#include "foundation/core/Updater.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "zorv/play/SceneHelpers.h"
#include "zorv/run/MiniGameManager.h"

using namespace platform;
using Kind = BlobWars_Target::BlobWarsTargetType;
using Facing = BlobWars_Target::BlobDirection;
using Action = BlobWars_Target::TargetAction;
using TargetState = BlobWars_Target::TargetState;

namespace {
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }
const char* KindName(Kind k) {
  switch (k) {
    case Kind::Blob_0_Blue: return "Blue";
    case Kind::Blow_1_Green: return "Green";
    case Kind::Blob_2_Red: return "Red";
    case Kind::Player: return "Player";
    default: return "Last";
  }
}
// Counts up on every Init and is not reset, so a reused blob gets a fresh name and its log lines
// can be told apart from those of its earlier life.
int s_blobCounter = 0;
const char* StateName(TargetState state) {
  switch (state) {
    case TargetState::Idle: return "Idle";
    case TargetState::Walk: return "Walk";
    case TargetState::Attack: return "Attack";
    default: return "Null";
  }
}
using SpawnState = MiniGameSpawnPoint::SpawnPointState;
}  // namespace

void UnitSelector_MiniGame::Place(Vector2 position) {
  Object()->SetPosition({position.x, position.y, 0});
  SetVisible(true);
}

void SpawnTimerMiniGame::Place(Vector2 position) {
  Object()->SetPosition({position.x, position.y, 0});
  SetVisible(true);
}

// Shows the fraction as the bar's width, clamped to 1: at a full width of 1, 0.25 gives 0.25 and
// 1.4 gives 1. Zero or less hides the bar.
void SpawnTimerMiniGame::UpdateValue(float fraction) {
  if (!_bar) return;
  SceneObject* bar = _bar->Object();
  // A negative _fullWidth means it has not been measured yet. This must come before any scaling,
  // or a shortened bar would be taken as the full width.
  if (_fullWidth < 0) _fullWidth = bar->LocalScale().x;
  if (fraction <= 0) {
    bar->SetActive(false);
    return;
  }
  bar->SetActive(true);
  bar->SetLocalScale({_fullWidth * std::min(fraction, 1.f), bar->LocalScale().y});
}

// Keeps the blob found on the first call and looks it up again once its lifetime token has
// expired, so the raw pointer is used only while that token lives.
void BlobWarsTargetReturnToIdle::Tell(Animator& animator) {
  if (!_target || _targetLife.expired()) {
    _target = animator.Object()->GetComponent<BlobWars_Target>();
    if (_target) _targetLife = _target->GetLifetime();
  }
  if (_target) _target->OnReturnToIdle();
}

void BlobWarsTargetReturnToIdle::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
  if (location == State::OnEnter) Tell(animator);
}

void BlobWarsTargetReturnToIdle::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
  if (location == State::OnExit) Tell(animator);
}

// Built once and shared by all blobs. The strings Idle, Walk and Attack serve as parameter names,
// clip names and StateName results at once, so a rename has to be made in all of them together.
std::shared_ptr<const AnimatorController> BlobWars_Target::Controller() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Blob";
    for (const char* name : {"Idle", "Walk", "Attack"})
      c->parameters.push_back({name, AnimatorParameterType::Bool, 0});
    c->parameters.push_back({"OnStateChanged", AnimatorParameterType::Trigger, 0});
    AnimatorState idle{"Idle", 1, true, 1, {}};
    AnimatorState walk{"Walk", 0.6f, true, 1, {}};
    walk.events.push_back({.functionName = "SetMovingValue", .time = 0.01f, .intParameter = 1});
    // The blow lands part-way through the swing.
    AnimatorState attack{"Attack", 0.5f, false, 1, {}};
    attack.events.push_back({.functionName = "HitTarget", .time = 0.3f});
    c->states = {idle, walk, attack};
    c->defaultState = "Idle";
    // The transition needs both the trigger and the matching bool. SetState fires the trigger only
    // on a real change, so a clip is not restarted every frame while its bool stays true.
    for (const char* name : {"Idle", "Walk", "Attack"})
      c->transitions.push_back({"Any", name, {{"OnStateChanged", ConditionMode::If, 0}, {name, ConditionMode::If, 0}}, {}});
    // With no condition, the swing leaves for Idle when it has played to its end. The behaviour
    // attached to Attack then calls OnReturnToIdle, which lets Step begin the next swing.
    c->transitions.push_back({"Attack", "Idle", {}, 1.f});
    return c;
  }();
  return controller;
}

void BlobWars_Target::Initialise() {
  OnAnimationEvent("HitTarget", &BlobWars_Target::HitTarget);
  OnAnimationEvent("SetMovingValue", [this](const AnimationEvent& e) { SetMovingValue(e.intParameter); });
}

void BlobWars_Target::SetPause(bool on) {
  isPaused = on;
  // A paused blob lands no more blows.
  if (Animation) Animation->speed = on ? 0.f : 1.f;
}

// The first check makes the result fire once: a base already at zero ignores later arrivals. Team
// 1 is the opponent's base, so its fall is a win for the player, and the fall of the other base is
// a loss.
void BlobWarsPlayer::ReceiveDamage() {
  if (HP <= 0) return;
  if (--HP > 0 || !MiniGame) return;
  if (TeamId == 1) MiniGame->OnWin();
  else MiniGame->OnLoss();
}

// Gives the damage multiplier in a circle of strengths: kind 1 hits kind 0 for double, 2 hits 1
// for double and 0 hits 2 for double, with half damage the other way round. Any value outside 0 to
// 2 is neutral and gives 1.
float BlobWars_Target::Factor(Kind defender, Kind attacker) {
  const int d = static_cast<int>(defender), a = static_cast<int>(attacker);
  if (d < 0 || d > 2 || a < 0 || a > 2) return 1;
  static constexpr float table[3][3] = {{1, 2, 0.5f}, {0.5f, 1, 2}, {2, 0.5f, 1}};  // [defender][attacker]
  return table[d][a];
}

int32_t BlobWars_Target::PoisonDamage(Kind victim) {
  switch (victim) {
    case Kind::Blob_0_Blue: return 2;
    case Kind::Blob_2_Red: return 0;
    default: return 1;
  }
}

// Restarts the duration and sets the strength by type. It leaves timer alone, so renewing a
// running effect does not delay its next damage tick.
void BlobWars_Target::BlobEffect::ResetEffect() {
  if (BlobEffectType == BlobWars_MiniGame::Burn) {
    effectTime = 3;
    DMG = 5;
    Visual = MiniGameEffectType::Fire;
  } else {
    effectTime = 5;
    Visual = MiniGameEffectType::Poison;
    // Poison strength depends on the victim's kind, so Target has to be set before this runs, as
    // AddEffect does. Without a target it falls back to 1.
    DMG = Target ? PoisonDamage(Target->Type()) : 1;
  }
}

void BlobWars_Target::SetState(TargetState state) {
  if (state == _state) return;
  _state = state;
  OnStateChanged();
}

// Sets the bool named after the new state and clears the other bools, and only then fires the
// trigger, since the controller's transitions test both together.
void BlobWars_Target::OnStateChanged() {
  Log::Debug(Object()->Name() + " OnStateChanged: " + StateName(_state));
  if (!Animation) return;
  for (const AnimatorParameter& p : Animation->Controller().parameters)
    if (p.type == AnimatorParameterType::Bool) Animation->SetBool(p.name, p.name == StateName(_state));
  Animation->SetTrigger("OnStateChanged");
}

// Resets a blob for a new life, whether it is a fresh copy, comes from the pool or leaves the
// waiting row. It takes LatestPosition from the object, so place the object first or call SpawnAt
// afterwards.
void BlobWars_Target::Init(Facing direction, BlobWars_MiniGame* game, Kind type, int32_t team) {
  MiniGame = game;
  TeamId = team;
  // A reused blob must not carry burn or poison over from its last life.
  Effects.clear();
  RowId = -1;
  HP = HPMax = 30;
  DMG = 10;
  IsMoving = false;
  attackCouldown = 0;
  if (_hpBar && _hpBar->Object()->Parent()) _hpBar->Object()->Parent()->SetActive(false);
  _type = type;
  Object()->SetName("blob_" + std::to_string(++s_blobCounter));
  // Speed by kind: blue walks at the full _speed, green at half of it and red at a quarter.
  Speed = _speed * (type == Kind::Blob_2_Red ? 0.25f : (type == Kind::Blow_1_Green ? 0.5f : 1.f));
  Log::Debug(std::string("Creating BLob: ") + KindName(type));
  if (!debugText) debugText = Object()->GetComponentInChildren<WorldText>(true);
  if (debugText && hasDebugText) debugText->Object()->SetActive(false);
  if (!Animation) Animation = GetComponent<Animator>();
  if (!Collider) Collider = GetComponent<Collider2D>();
  if (!Body) Body = GetComponent<Rigidbody2D>();
  LatestPosition = Flat(Object()->Position());
  Direction = direction;
  Log::Debug(std::string("Init blob type: ") + KindName(type));
  if (!Alternator) Alternator = Object()->GetComponentInChildren<SpriteAlternator>(true);
  if (Alternator) {
    // The body is drawn in its default (blue) look again; the alternator re-skins it.
    if (Picture && !Alternator->_defaults.empty()) Picture->SetSprite(Alternator->_defaults.front());
    // The index follows the order of the alternator's _alternates: 0 is green, 1 is red, and -1
    // keeps the default blue.
    Alternator->SetAlternateIndex(type == Kind::Blow_1_Green ? 0 : (type == Kind::Blob_2_Red ? 1 : -1));
  }
  isOnDisplay = false;
  // Deferred so that the caller can still run SpawnAt or SetForDisplay in the same frame. By the
  // time TryToWalk runs, the lane and position are final, and a blob put on display stays where it
  // is.
  Updater::InvokeAtEndOfFrame([this] { TryToWalk(); }, this);
}

// Puts the blob at a lane start and shows it. The position is set before activation, so that a
// pooled blob does not appear with its collider at the place where it died.
void BlobWars_Target::SpawnAt(Vector2 position, int32_t lane) {
  if (lane >= 0 && MiniGame) MiniGame->UpdateDebugText();
  UpdateFacingDirection(TeamId == 0 ? Facing::Right : Facing::Left);
  RowId = lane;
  Object()->SetPosition({position.x, position.y, 0});
  LatestPosition = position;
  Object()->SetActive(true);
  if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Hit, UnitCenter().x, UnitCenter().y);
}

// Turns a placed blob into a waiting one. RowId -1 keeps it from damaging a base, isOnDisplay
// hides it from target searches, and IsSelectable lets OnPointerDown pick it.
void BlobWars_Target::SetForDisplay() {
  isOnDisplay = true;
  Direction = Direction == Facing::Right ? Facing::Left : Facing::Right;
  UpdateFacingDirection(TeamId == 1 ? Facing::Right : Facing::Left);
  Action = Action::Waiting;
  RowId = -1;
  IsSelectable = true;
}

// Sizes the body by kind and mirrors it through a negative x scale when it faces right. This
// changes only the look; Direction, which steers walking and targeting, is left as it is.
void BlobWars_Target::UpdateFacingDirection(Facing direction) {
  scaleRatio = _type == Kind::Blob_0_Blue ? 0.85f : (_type == Kind::Blob_2_Red ? 1.15f : 1.f);
  const float s = direction == Facing::Right ? -std::fabs(_unitScale) : std::fabs(_unitScale);
  Object()->SetLocalScale({scaleRatio * s, _unitScale * scaleRatio});
  // The mirrored body keeps its kind's letter readable.
  if (Picture) Picture->SetFlipX(s < 0);
  // Cancels the parent's scale: scaleRatio * s times s / scaleRatio leaves s * s, which is
  // positive, so the text is not mirrored and has the same size for each kind.
  if (Log::IsDebugBuild() && hasDebugText && debugText)
    debugText->Object()->SetLocalScale({s / scaleRatio, _unitScale / scaleRatio});
}

// Decides what to do next after spawning, a finished wait, a lost target or a blow with nobody
// left to hit. With a living target of another kind it waits 0.1 s, which also drops that target,
// so the following call searches afresh.
void BlobWars_Target::TryToWalk() {
  if (isOnDisplay) return;
  if (SceneObject* first = Object()->GetChild(0)) first->SetLocalPosition({0, 0, 0});
  if (CurrentTarget && CurrentTarget->IsAlive() && CurrentTarget->Type() != _type) WaitFor(0.1f);
  else TryToFindNewTarget();
}

// Takes the first acceptable blob within 1 unit and walks on if there is none. The search itself
// can end this blob, because TryGetTarget lets it strike a base; in that case Walk must not run on
// the deactivated blob.
void BlobWars_Target::TryToFindNewTarget() {
  CurrentTarget = nullptr;
  for (Collider2D* c : Physics2D::OverlapCircleAll(LatestPosition, 1)) {
    Log::Debug(Object()->Name() + " Looking at: " + c->Object()->Name());
    if (TryGetTarget(c->Object())) {
      Log::Debug(Object()->Name() + " Found target: " + c->Object()->Name());
      return;
    }
    if (!Object()->ActiveSelf()) return;  // it reached a base
  }
  Walk();
}

// Returns true when the blob has found something to stop for: an enemy to attack or a teammate to
// wait behind. Touching a base returns false, but costs the base one hit and uses up this blob.
bool BlobWars_Target::TryGetTarget(SceneObject* other) {
  if (!other) return false;
  auto* blob = other->GetComponent<BlobWars_Target>();
  if (!blob || blob == this) {
    // RowId is -1 until SpawnAt gives a lane, so a blob that has not been sent out cannot damage a
    // base.
    if (auto* base = other->GetComponent<BlobWarsPlayer>(); base && !isOnDisplay && RowId >= 0) {
      base->ReceiveDamage();
      Kill();
    }
    return false;
  }
  // Only blobs in the same lane count. The lanes are 1.5 apart, so 0.05 leaves room for rounding
  // without reaching a neighbouring lane.
  if (std::fabs(blob->LatestPosition.y - LatestPosition.y) > 0.05f) return false;
  Log::Debug(Object()->Name() + " Looking at target: " + other->Name());
  if (blob->isOnDisplay) return false;
  // Only blobs strictly ahead count, so one that is behind or at the same x does not stop this
  // one.
  if (Direction == Facing::Left && blob->LatestPosition.x >= LatestPosition.x) return false;
  if (Direction == Facing::Right && blob->LatestPosition.x <= LatestPosition.x) return false;
  if (blob->Type() == Kind::Player && blob->TeamId == TeamId) return false;
  CurrentTarget = blob;
  if (blob->TeamId == TeamId) {
    WaitFor(0.5f);
    // WaitFor clears CurrentTarget, so the teammate is stored again. OnTriggerExit2D compares
    // against it and lets this blob walk on as soon as the one in front leaves.
    CurrentTarget = blob;
  } else {
    Action = Action::Attacking;
  }
  return true;
}

// Ignores new contacts while a living target is held, so passing colliders cannot pull the blob
// out of a fight.
void BlobWars_Target::OnTriggerEnter2D(Collider2D* other) {
  if (isOnDisplay || !other || (CurrentTarget && CurrentTarget->IsAlive())) return;
  TryGetTarget(other->Object());
}

// Reacts only when the current target itself leaves; other colliders going away must not interrupt
// the action.
void BlobWars_Target::OnTriggerExit2D(Collider2D* other) {
  if (isOnDisplay || !other || !CurrentTarget || other->Object() != CurrentTarget->Object()) return;
  CurrentTarget = nullptr;
  TryToWalk();
}

// Drops the target and idles; Step counts waitTimer down and calls TryToWalk at zero. A caller
// that wants to keep its target has to set it again afterwards.
void BlobWars_Target::WaitFor(float seconds) {
  CurrentTarget = nullptr;
  Action = Action::Waiting;
  IsMoving = false;
  SetState(TargetState::Idle);
  waitTimer = seconds;
}

// Sets only the intent. Step switches to the walk state on its next run, and the blob stays in
// place until IsMoving is set again, so it does not slide before the walk clip plays.
void BlobWars_Target::Walk() {
  Log::Debug(Object()->Name() + " Walking!");
  IsMoving = false;
  Action = Action::Walking;
}

void BlobWars_Target::WalkLeft() {
  IsMoving = false;
  Log::Debug("Walkt to left");
  Action = Action::WalkingToTarget;
  // One place in the waiting row is 1.5 units, the same spacing RefreshList uses. The target is
  // measured from the present position, so the blob lands on its place only if its previous
  // shuffle has finished.
  target = LatestPosition - Vector2{1.5f, 0};
}

void BlobWars_Target::WalkRight() {
  IsMoving = false;
  Log::Debug("Walkt to right");
  Action = Action::WalkingToTarget;
  target = LatestPosition + Vector2{1.5f, 0};
}

// Called by the event in the attack clip, so the target may have died since the swing began; the
// blob then looks for something else to do. Blue strikes once, green also poisons, and red hits
// along a line.
void BlobWars_Target::HitTarget() {
  if (!CurrentTarget || !CurrentTarget->IsAlive()) return TryToWalk();
  switch (_type) {
    case Kind::Blob_0_Blue: CurrentTarget->GetHitBy(this, DMG, MiniGameEffectType::Hit); break;
    case Kind::Blow_1_Green:
      CurrentTarget->GetHitBy(this, DMG, MiniGameEffectType::Hit);
      CurrentTarget->AddEffect(BlobWars_MiniGame::Poison);
      break;
    case Kind::Blob_2_Red: {
      // Starts half a unit up, at the height of the blob's collider centre, because the blob's
      // origin is at its feet. The ray is 2 units long and strikes every living blob in play along
      // it, not just CurrentTarget.
      const Vector2 from = LatestPosition + Vector2{0, 0.5f};
      const Vector2 dir = Direction == Facing::Right ? Vector2{1, 0} : Vector2{-1, 0};
      for (const RaycastHit2D& hit : Physics2D::RaycastAll(from, dir, 2)) {
        auto* blob = hit.collider->Object()->GetComponent<BlobWars_Target>();
        if (blob && blob != this && blob->Type() != Kind::Player && blob->IsAlive() && !blob->isOnDisplay)
          blob->GetHitBy(this, DMG, MiniGameEffectType::Fire);
      }
      break;
    }
    default: break;
  }
}

void BlobWars_Target::OnReturnToIdle() {
  if (_state != TargetState::Idle) SetState(TargetState::Idle);
}

// Scales the damage by the two kinds before applying it: a base damage of 10 becomes 20, 10 or 5.
// Without an attacker, Kind::Last is used.
void BlobWars_Target::GetHitBy(BlobWars_Target* attacker, int32_t damage, MiniGameEffectType visual) {
  CurrentAttacker = attacker;
  const float scaled = static_cast<float>(damage) * Factor(_type, attacker ? attacker->Type() : Kind::Last);
  ApplyDamage(static_cast<int32_t>(std::nearbyint(scaled)), visual);
}

// The common path for blows and effect ticks. It may call Kill, which deactivates the blob and
// empties Effects, so callers that are looping over Effects must allow for that.
void BlobWars_Target::ApplyDamage(int32_t damage, MiniGameEffectType visual) {
  HP -= damage;
  if (MiniGame) {
    MiniGame->PlayEffect(visual, UnitCenter().x, UnitCenter().y);
    MiniGame->PlayEffect(MiniGameEffectType::DmgText, UnitCenter().x, UnitCenter().y);
  }
  DamageTexts.push_back((damage <= 0 ? "+" : "") + std::to_string(damage));
  if (HP <= 0) Kill();
  else RefreshHPBar();
}

// Keeps at most one effect per type: a second poisoning renews the first instead of stacking. The
// visual is played here only for a new effect.
void BlobWars_Target::AddEffect(int32_t effectType) {
  for (auto& e : Effects)
    if (e->BlobEffectType == effectType) return e->ResetEffect();
  auto e = std::make_shared<BlobEffect>();
  e->Target = this;
  e->BlobEffectType = effectType;
  e->ResetEffect();
  if (MiniGame) MiniGame->PlayEffect(e->Visual, UnitCenter().x, UnitCenter().y);
  Effects.push_back(std::move(e));
}

void BlobWars_Target::Kill() {
  if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Hit, UnitCenter().x, UnitCenter().y);
  // Deactivating is what makes the blob available again, since GenerateNewBlob looks for inactive
  // entries in Targets. It comes before UpdateDebugText so that the lane counts leave this blob
  // out.
  Object()->SetActive(false);
  if (MiniGame) MiniGame->UpdateDebugText();
  Effects.clear();
}

// Hidden at full health, otherwise as wide as the share of HP left. With 30 HP, 15 is still green,
// 14 is yellow and 5 is red.
void BlobWars_Target::RefreshHPBar() {
  if (!_hpBar) return;
  SceneObject* bar = _hpBar->Object()->Parent();
  if (HP >= HPMax) {
    if (bar) bar->SetActive(false);
    return;
  }
  const float f = static_cast<float>(HP) / static_cast<float>(HPMax);
  if (bar) {
    bar->SetActive(true);
    // Dividing by scaleRatio cancels the size of the kind, so the bars of small and large blobs
    // are equally big at the same health.
    bar->SetLocalScale({f / scaleRatio, 1 / scaleRatio});
  }
  _hpBar->SetColor(f < 0.2f ? Color{1, 0, 0, 1} : (f < 0.5f ? Color{1, 0.92156863f, 0.015686275f, 1} : Color{0, 1, 0, 1}));
}

// One frame of the blob, in a fixed order: effects, attack cooldown, the decision by Action, then
// movement. While paused none of these advance, so effects and cooldowns also stand still.
void BlobWars_Target::Step(float dt) {
  if (isPaused || _type == Kind::Player) return;
  if (debugText && hasDebugText)
    debugText->SetText(Object()->Name() + "_" + std::to_string(RowId) + "\n" + KindName(_type));
  for (size_t i = 0; i < Effects.size(); ++i) {
    auto e = Effects[i];  // a tick may kill the blob and clear the list
    // Both clocks move before the tick is tested, so an effect can still deal damage in the frame
    // in which it runs out; it is removed only after the loop.
    e->effectTime -= dt;
    e->timer += dt;
    if (!IsAlive()) break;
    if (e->timer >= BlobEffect::effect_interval) {
      e->timer = 0;
      ApplyDamage(e->DMG, e->Visual);
    }
    if (Effects.empty()) break;
  }
  std::erase_if(Effects, [](const std::shared_ptr<BlobEffect>& e) { return e->effectTime <= 0; });
  if (attackCouldown > 0) attackCouldown -= dt;
  switch (Action) {
    case Action::Attacking:
      if (!CurrentTarget || !CurrentTarget->IsAlive()) {
        WaitFor(0.1f);
        return;
      }
      if (_state != TargetState::Attack) {
        if (attackCouldown <= 0) {
          // Despite its name, _attackSpeed is the time between the starts of two swings. After a
          // swing ends, the state stays Idle until this has run down, and then the next one
          // begins.
          attackCouldown = _attackSpeed;
          SetState(TargetState::Attack);
        } else {
          SetState(TargetState::Idle);
        }
      }
      break;
    case Action::Waiting:
      // A blob on display has no timeout. It idles until WalkLeft or WalkRight changes its Action.
      if (!isOnDisplay) {
        waitTimer -= dt;
        if (waitTimer <= 0) {
          TryToWalk();
          break;
        }
      }
      SetState(TargetState::Idle);
      return;
    default: SetState(TargetState::Walk); break;
  }
  // Moving needs both the walk state and IsMoving. Walk, WalkLeft and WalkRight clear the flag, so
  // a change of Action alone does not shift the blob.
  if (_state != TargetState::Walk || !IsMoving) return;
  if (Action == Action::Walking) {
    // LatestPosition is the position of record and the object is set from it; target searches and
    // lane checks read LatestPosition as well.
    LatestPosition.x += (Direction == Facing::Right ? 1.f : -1.f) * Speed * dt;
    Object()->SetPosition({LatestPosition.x, LatestPosition.y, 0});
  } else if (Action == Action::WalkingToTarget) {
    const Vector2 d = target - LatestPosition;
    // The field is laid out in world units, so the queue shuffles at the blue walking pace.
    const float step = _speed * dt;
    // Snaps to the target when the rest is shorter than one step, so the blob cannot overshoot.
    // The 0.01 test also covers a distance of zero, which the division below could not handle.
    if (d.Magnitude() <= 0.01f || d.Magnitude() <= step) {
      LatestPosition = target;
      Action = Action::Waiting;
    } else {
      LatestPosition += d / d.Magnitude() * step;
    }
    Object()->SetPosition({LatestPosition.x, LatestPosition.y, 0});
  }
  // The blob is moved by setting its position, not by velocity, so the body is kept awake for its
  // trigger contacts to go on being detected.
  if (Body) Body->WakeUp();
}

void BlobWars_Target::Tick() { Step(Time::DeltaTime()); }

Kind BlobWars_MiniGame::GetRandomUnit() {
  const auto kind = static_cast<Kind>(Random::Range(0, 3));
  Log::Debug(std::string("Generated random blob: ") + KindName(kind));
  return kind;
}

void BlobWars_MiniGame::Initialise() {
  MiniGame::Initialise();
  SpawnPoints = Object()->GetComponentsInChildren<MiniGameSpawnPoint>(true);
  for (MiniGameSpawnPoint* point : SpawnPoints) point->Init();
  UnitSelector = Object()->GetComponentInChildren<UnitSelector_MiniGame>(true);
  SpawnTimer = Object()->GetComponentInChildren<SpawnTimerMiniGame>(true);
  if (UnitSelector) UnitSelector->SetVisible(false);
  if (SpawnTimer) SpawnTimer->SetVisible(false);
  // The flag starts at the middle lane, and through PlaceFlagAtPos this also sets
  // CurrentPlayerRowId to 1.
  if (SpawnPoints.size() > 1) PlaceFlagAtPos(Flat(SpawnPoints[1]->Object()->Position()));
  // Blobs already in the scene become the first entries of the pool. The last one found also
  // serves as the model for the parent and scale of later copies.
  for (BlobWars_Target* blob : Object()->GetComponentsInChildren<BlobWars_Target>(true)) {
    Targets.push_back(blob);
    blob->Init(Facing::Left, this, Kind::Blob_0_Blue, -1);
    existingBlobTemplate = blob;
    blob->Object()->SetActive(false);
  }
  Bases = Object()->GetComponentsInChildren<BlobWarsPlayer>(true);
  // Bases get their team from their order in the scene: the first is 0, the player's, and the
  // second is 1, the opponent's. ReceiveDamage relies on this to tell a win from a loss.
  for (size_t i = 0; i < Bases.size() && i < 2; ++i) {
    Bases[i]->TeamId = static_cast<int32_t>(i);
    Bases[i]->MiniGame = this;
  }
  UpdateDebugText();
}

void BlobWars_MiniGame::UpdateDebugText() {
  if (!Log::IsDebugBuild()) return;
  int lanes[3] = {0, 0, 0};
  for (BlobWars_Target* b : Targets)
    if (b->Object()->ActiveSelf() && b->RowId >= 0 && b->RowId < 3) ++lanes[b->RowId];
  MiniGameManager::UpdateDebutText(FormatText("lane_0: {0}\nlane_1: {1}\nlane_2: {2}",
                                             {std::to_string(lanes[0]), std::to_string(lanes[1]), std::to_string(lanes[2])}));
  Log::Debug("Listing blobs in lane_1");
  for (BlobWars_Target* b : Targets)
    if (b->Object()->ActiveSelf() && b->RowId == 1) Log::Debug("   -> " + b->Object()->Name());
}

// Picks the first of the player's lane starts within 1 unit of the position. Those circles
// overlap, so the lower index wins: a tap at y 0.75, halfway between lanes at 1.5 and 0, selects
// lane 0. Away from all starts, the flag and row keep their values.
void BlobWars_MiniGame::PlaceFlagAtPos(Vector2 position) {
  const size_t lanes = std::min<size_t>(3, SpawnPoints.size());
  int32_t chosen = -1;
  for (size_t i = 0; i < lanes && chosen < 0; ++i) {
    const Vector2 at = Flat(SpawnPoints[i]->Object()->Position());
    if ((at - position).Magnitude() <= 1) {
      chosen = static_cast<int32_t>(i);
      CurrentPlayerRowId = chosen;
      if (_flag) _flag->SetPosition({at.x, at.y, 0});
    }
  }
  for (size_t i = 0; i < lanes; ++i)
    SpawnPoints[i]->SetStateEndFrame(static_cast<int32_t>(i) == chosen ? SpawnState::Selected : SpawnState::Default);
}

// Only blobs marked selectable, those in the waiting rows, can be picked. The loop does not stop
// at the first hit, so with several under the pointer the last one is selected.
void BlobWars_MiniGame::OnPointerDown(Vector2 p) {
  for (Collider2D* c : Physics2D::OverlapCircleAll(p, 0.5f))
    if (auto* blob = c->Object()->GetComponent<BlobWars_Target>(); blob && c->Object()->ActiveInHierarchy() && blob->IsSelectable) {
      PlayerSelected = blob;
      const Vector2 at = Flat(blob->Object()->Position());
      if (UnitSelector) UnitSelector->Place(at);
      if (SpawnTimer) SpawnTimer->Place(at);
    }
}

void BlobWars_MiniGame::OnPointerUp(Vector2 p) {
  MiniGame::OnPointerUp(p);
  PlaceFlagAtPos(p);
}

void BlobWars_MiniGame::FinishGame() {
  for (BlobWars_Target* b : Targets) b->SetPause(true);
  MiniGame::FinishGame();
}

// Reuses a dead blob before making a new one. The blob is taken out of Targets, and the TrySpawn
// methods put it back when it enters a lane, so a waiting blob is held by its queue alone. Returns
// null if no copy can be made.
BlobWars_Target* BlobWars_MiniGame::GenerateNewBlob() {
  for (size_t i = Targets.size(); i-- > 0;)
    if (!Targets[i]->Object()->ActiveSelf()) {
      BlobWars_Target* blob = Targets[i];
      Targets.erase(Targets.begin() + static_cast<std::ptrdiff_t>(i));
      return blob;
    }
  // A copy of the scene's last blob, beside it and at its size.
  SceneObject* parent = existingBlobTemplate ? existingBlobTemplate->Object()->Parent() : Object();
  SceneObject* copy = Templates::Instantiate(BlobTemplate, parent);
  if (!copy) return nullptr;
  if (existingBlobTemplate) copy->SetLocalScale(existingBlobTemplate->Object()->LocalScale());
  return copy->GetComponent<BlobWars_Target>();
}

// Tops both waiting rows up to maxCount, keeping the list of kinds and the queue of blobs in step.
// It needs four spawn points, because the rows are anchored at the player's last and the
// opponent's first.
void BlobWars_MiniGame::RefreshList() {
  if (SpawnPoints.size() < 4) return;
  auto fill = [&](bool player) {
    auto& kinds = player ? NextPlayers : NextOpponents;
    auto& queue = player ? PlayerQueue : OpponentQueue;
    while (kinds.size() < static_cast<size_t>(maxCount)) {
      const Kind kind = GetRandomUnit();
      BlobWars_Target* blob = GenerateNewBlob();
      if (!blob) return;
      const auto n = static_cast<float>(kinds.size());
      const Vector2 anchor = Flat(SpawnPoints[player ? 2 : 3]->Object()->Position());
      // The index n is the place in the row: the player's blobs stand at 0, 1.5 and 3 units to the
      // right of the anchor and so on, the opponent's the same distances to the left. Each row
      // moves up towards its anchor.
      const Vector2 at = player ? anchor + Vector2{n * 1.5f, -2} : anchor + Vector2{-n * 1.5f, 1.5f};
      blob->Object()->SetPosition({at.x, at.y, 0});
      // The order matters: Init reads the position set above and resets the display flag, SpawnAt
      // shows the blob, and SetForDisplay comes last to take back the lane and mark the blob as
      // waiting.
      blob->Init(player ? Facing::Left : Facing::Right, this, kind, player ? 0 : 1);
      blob->SpawnAt(at, 0);
      blob->SetForDisplay();
      queue.push_back(blob);
      PlayEffect(MiniGameEffectType::Hit, at.x, at.y + 0.5f);
      kinds.push_back(kind);
    }
  };
  fill(true);
  fill(false);
}

// Returns null while a teammate in play is still within 1 unit of the start. That test comes
// before anything is removed, so a blocked spawn leaves the queue intact for another try.
BlobWars_Target* BlobWars_MiniGame::GetBlobFromQueue(bool player, Vector2 spawnAt) {
  const int32_t team = player ? 0 : 1;
  for (Collider2D* c : Physics2D::OverlapCircleAll(spawnAt, 1))
    if (auto* b = c->Object()->GetComponent<BlobWars_Target>(); b && b->TeamId == team && !b->isOnDisplay) return nullptr;
  auto& kinds = player ? NextPlayers : NextOpponents;
  auto& queue = player ? PlayerQueue : OpponentQueue;
  if (!kinds.empty()) kinds.erase(kinds.begin());
  BlobWars_Target* blob = nullptr;
  if (!queue.empty()) {
    blob = queue.front();
    queue.erase(queue.begin());
  }
  // The front blob has left, so the others each move up one place and free the last one for
  // RefreshList to fill.
  for (BlobWars_Target* waiting : queue) player ? waiting->WalkLeft() : waiting->WalkRight();
  return blob ? blob : GenerateNewBlob();
}

bool BlobWars_MiniGame::TrySpawnPlayerBlob() {
  if (!_flag) return false;
  const Vector2 at = Flat(_flag->Position());
  BlobWars_Target* blob = GetBlobFromQueue(true, at);
  if (!blob) return false;
  PlayEffect(MiniGameEffectType::Hit, blob->UnitCenter().x, blob->UnitCenter().y);
  // Init restores health and clears effects while keeping the kind the blob showed in the row. It
  // does not touch IsSelectable, so that is cleared separately below.
  blob->Init(Facing::Right, this, blob->Type(), 0);
  blob->isOnDisplay = false;
  blob->IsSelectable = false;
  blob->SpawnAt(at, CurrentPlayerRowId);
  Targets.push_back(blob);
  // Reset only after a successful spawn. If the start is blocked, the timer stays due and Tick
  // tries again on the next frame.
  timerPlayer = 0;
  return true;
}

bool BlobWars_MiniGame::TrySpawnOpponentBlob() {
  // The first spawn has no lane chosen yet, so one is picked on demand; later ones are chosen by
  // the delayed call below.
  if (!OpponentSpawnPoint) UpdateNextOpponentSpawnLocation();
  if (!OpponentSpawnPoint) return false;
  const Vector2 at = Flat(OpponentSpawnPoint->Object()->Position());
  BlobWars_Target* blob = GetBlobFromQueue(false, at);
  if (!blob) return false;
  PlayEffect(MiniGameEffectType::Hit, blob->UnitCenter().x, blob->UnitCenter().y);
  blob->Init(Facing::Left, this, blob->Type(), 1);
  blob->isOnDisplay = false;
  blob->IsSelectable = false;
  int32_t lane = 0;
  for (size_t i = 3; i < SpawnPoints.size(); ++i)
    if (SpawnPoints[i] == OpponentSpawnPoint) lane = static_cast<int32_t>(i) - 3;
  blob->SpawnAt(at, lane);
  Targets.push_back(blob);
  timerOpponent = 0;
  // The next lane is picked and highlighted 2 s after this spawn, so the mark of the lane just
  // used stays for that time.
  Updater::InvokeOnDelay([this] { UpdateNextOpponentSpawnLocation(); }, 2.f, this);
  return true;
}

void BlobWars_MiniGame::UpdateNextOpponentSpawnLocation() {
  if (SpawnPoints.size() < 6) return;
  OpponentSpawnPoint = SpawnPoints[3 + static_cast<size_t>(Random::Range(0, 3))];
  for (size_t i = 3; i < SpawnPoints.size(); ++i)
    SpawnPoints[i]->SetStateEndFrame(SpawnPoints[i] == OpponentSpawnPoint ? SpawnState::Selected : SpawnState::Default);
}

// The first RefreshList makes sure there is a blob to take, the second fills the gap it leaves.
// The sides run on separate timers, so a blocked start on one does not hold up the other.
void BlobWars_MiniGame::Tick() {
  MiniGame::Tick();
  if (!IsActive()) return;
  const float dt = Time::DeltaTime();
  timerPlayer += dt;
  timerOpponent += dt;
  if (timerPlayer < spawn_timer && timerOpponent < spawn_timer) return;
  RefreshList();
  if (timerOpponent >= spawn_timer) TrySpawnOpponentBlob();
  if (timerPlayer >= spawn_timer) TrySpawnPlayerBlob();
  RefreshList();
}

namespace {
class BlobWars_UI : public ArcadeUI {};
}  // namespace

void RegisterBlobWarsScreen() {
  Templates::Register(BlobWars_MiniGame::BlobTemplate, [](SceneObject& o) {
    auto* blob = o.AddComponent<BlobWars_Target>();
    SceneObject* look = SceneObject::Create("Look", &o);
    look->SetLocalPosition({0, 0.5f, 0});
    const SpritePtr blue = arcade::Picture("Blobs/Blob_Blue");
    blob->Picture = arcade::AddSprite(look, "Picture", blue, {0, 0}, {1, 1}, 5);
    // Drawn blue; green and red are the alternate sets 0 and 1.
    auto* alternator = look->AddComponent<SpriteAlternator>();
    alternator->SpriteBody = blob->Picture;
    alternator->_defaults = {blue};
    alternator->_alternates = {{{arcade::Picture("Blobs/Blob_Green")}}, {{arcade::Picture("Blobs/Blob_Red")}}};
    blob->Alternator = alternator;
    SceneObject* bar = SceneObject::Create("HpBar", &o);
    bar->SetLocalPosition({0, 1.15f, 0});
    blob->_hpBar = arcade::AddSprite(bar, "Fill", arcade::Picture("White"), {0, 0}, {1, 0.12f}, 6, {0, 1, 0, 1});
    bar->SetActive(false);
    SceneObject* label = SceneObject::Create("DebugText", &o);
    label->SetLocalPosition({0, 1.5f, 0});
    auto* text = label->AddComponent<WorldText>();
    text->SetFontSize(0.25f);
    label->SetActive(false);
    auto* animator = o.AddComponent<Animator>();
    animator->SetController(BlobWars_Target::Controller());
    // Tells the blob when the swing is over. Without this its state would stay Attack and Step
    // would not begin another swing.
    animator->AddBehaviour("Attack", std::make_shared<BlobWarsTargetReturnToIdle>(BlobWarsTargetReturnToIdle::State::OnExit));
    auto* rb = o.AddComponent<Rigidbody2D>();
    // Step moves the blob by position, so gravity and rotation are switched off to keep it upright
    // in its lane.
    rb->gravityScale = 0;
    rb->freezeRotation = true;
    auto* c = o.AddComponent<CircleCollider2D>();
    c->radius = 0.5f;
    c->offset = {0, 0.5f};
    // As a trigger it reports contacts without pushing, so stopping and queuing are decided by
    // TryGetTarget alone.
    c->isTrigger = true;
  });
  RegisterArcadeTemplate(
      MiniGameType::BlobWars,
      [](SceneObject& root) {
        auto* game = root.AddComponent<BlobWars_MiniGame>();
        game->_type = MiniGameType::BlobWars;
        arcade::AddSprite(&root, "Field", arcade::Picture("White"), {0, 0}, {20, 11}, -30, {0.3f, 0.5f, 0.3f, 1});
        const float lanes[3] = {1.5f, 0, -1.5f};
        MiniGamePath* paths[3] = {};
        for (int i = 0; i < 3; ++i) {
          SpriteRenderer* lane = arcade::AddSprite(&root, "Lane", arcade::Picture("White"), {0, lanes[i] + 0.3f},
                                                   {14, 1.1f}, -20, {0.45f, 0.36f, 0.24f, 1});
          paths[i] = lane->Object()->AddComponent<MiniGamePath>();
          paths[i]->_default = {0.45f, 0.36f, 0.24f, 1};
          paths[i]->_selected = {0.62f, 0.5f, 0.32f, 1};
        }
        auto looks = [](const char* selected) {
          auto look = std::make_shared<SpawnPointScriptable>();
          look->_unSelectedSprite = arcade::Picture("Blobs/Lane_Start");
          look->_selectedSprite = arcade::Picture(selected);
          look->_locked = look->_unSelectedSprite;
          return look;
        };
        const auto playerLook = looks("Blobs/Lane_Start_Player"), opponentLook = looks("Blobs/Lane_Start_Opponent");
        SceneObject* points = SceneObject::Create("SpawnPoints", &root);
        // The player's lane starts 0 to 2, then the opponent's 3 to 5.
        for (int side = 0; side < 2; ++side)
          for (int i = 0; i < 3; ++i) {
            SpriteRenderer* mark = arcade::AddSprite(points, "Spawn", arcade::Picture("Blobs/Lane_Start"),
                                                     {side == 0 ? -6.2f : 6.2f, lanes[i]}, {0.7f, 0.7f}, -10);
            auto* point = mark->Object()->AddComponent<MiniGameSpawnPoint>();
            point->_spawnPoint = side == 0 ? playerLook : opponentLook;
            if (side == 0) point->_path = paths[i];
          }
        game->_flag = SceneObject::Create("Flag", &root);
        arcade::AddSprite(game->_flag, "Picture", arcade::Picture("Blobs/Flag"), {0.15f, 0.75f}, {0, 1}, -5);
        for (int side = 0; side < 2; ++side) {
          SceneObject* base = SceneObject::Create(side == 0 ? "PlayerBase" : "OpponentBase", &root);
          // The base's inner edge lies at 7.7, 1.5 units beyond the lane starts at 6.2. That is
          // more than the 1 unit a new blob searches, so it does not touch the base behind it.
          base->SetLocalPosition({side == 0 ? -8.3f : 8.3f, 0.3f, 0});
          base->AddComponent<BlobWarsPlayer>();
          arcade::AddSprite(base, "Picture", arcade::Picture("Blobs/Base"), {side == 0 ? 0.3f : -0.3f, 0}, {1.5f, 1.5f}, 1,
                            side == 0 ? Color{0.7f, 0.8f, 1, 1} : Color{1, 0.7f, 0.7f, 1});
          auto* c = base->AddComponent<BoxCollider2D>();
          c->size = {1.2f, 5};
          c->isTrigger = true;
        }
        // Gives Initialise one blob to find, from which later copies take their parent and scale.
        Templates::Instantiate(BlobWars_MiniGame::BlobTemplate, &root);
        // The markers of the last blob tapped: a ring at its feet and a bar above it.
        SceneObject* selector = SceneObject::Create("UnitSelector", &root);
        selector->AddComponent<UnitSelector_MiniGame>();
        arcade::AddSprite(selector, "Ring", arcade::Picture("Blobs/Selector"), {0, 0.05f}, {1.3f, 0.65f}, 4);
        SceneObject* timer = SceneObject::Create("SpawnTimer", &root);
        auto* spawnTimer = timer->AddComponent<SpawnTimerMiniGame>();
        spawnTimer->_bar = arcade::AddSprite(timer, "Bar", arcade::Picture("White"), {0, 1.35f}, {1, 0.1f}, 7,
                                             {1, 0.85f, 0.3f, 1});
        // Hides the bar at first and also records its full width while it is still unscaled.
        spawnTimer->UpdateValue(0);
      },
      [](SceneObject& root) {
        auto* ui = root.AddComponent<BlobWars_UI>();
        ui->_type = MiniGameType::BlobWars;
        ui->Build(arcade::Text("ARCADE_BLOBS_TITLE"), arcade::Text("ARCADE_BLOBS_HINT"), false);
        // The heads-up display shows on this screen and takes the top left corner.
        if (ui->Title) {
          ui->Title->SetAlignment(platform::TextAnchor::MiddleCenter);
          platform::RectTransform::Get(ui->Title->Object())->SetAnchoredPosition({0, 0});
        }
      });
}
