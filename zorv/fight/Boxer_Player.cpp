/*
 * Runs the player's fighter in the boxing mini-game: pointer presses become punches, pushes and
 * charged punches, TryBlock raises the guard, and TryPunchPlayerInDirection settles a blow from
 * the opponent. Init must come first, since it supplies MiniGame and Animator, and OnGameStart
 * then fetches BoxingUI. HP, stamina, mana and armour are held by ZorvGameManager, not by the
 * fighter; UpdateHp, UpdateStamina and UpdateArmor change them and add the UI reports and the
 * defeat check. State changes pass through SetState, while Tick handles recovery and LateTick
 * brings the punching fist home.
 */
#include "zorv/fight/Boxer_Player.h"

#include <algorithm>
#include <cmath>

#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include <fmt/format.h>
#include "platform/services/Haptics.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/boxing/FightDice.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "zorv/fight/BoxingSpellSlot.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/fight/UI_Boxing.h"
#include "zorv/fight/WeakSpotManager.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/run/MiniGameEffects.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/screens/ZorvWindow.h"

using namespace platform;
using St = Boxer_Player::PlayerBoxerState;
using Pitch = SoundPitchLevels::PitchLevel;

namespace {
void OneShot(std::string_view name, float volume, Pitch pitch = Pitch::Normal) {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(name, volume, pitch);
}
void Pulse(HapticStrength s) { Haptics::Instance().Vibrate(s); }
// Gives Null when there is no screen or opponent, so callers can compare states without testing
// either pointer.
Boxer_Opponent::BoxerState OpponentState(Boxing_MiniGame* screen) {
  return screen && screen->Opponent ? screen->Opponent->State() : Boxer_Opponent::BoxerState::Null;
}
}  // namespace

platform::Vector2 Boxer_Player::Pos2() const {
  const Vector3 p = Object()->Position();
  return {p.x, p.y};
}

bool Boxer_Player::IsAlive() { return ZorvGameManager::HP() > 0; }

void Boxer_Player::Init(Boxing_MiniGame* screen) {
  MiniGame = screen;
  isActive = true;
  playerInitial = Pos2();
  Animator = Object()->GetComponentInChildren<platform::Animator>(true);
  Object()->SetActive(true);
  if (_visionEffect) {
    _visionEffect->SetLocalScale({visionScale, visionScale});
    _visionEffect->SetActive(false);
  }
  if (_visionEffect_2) {
    _visionEffect_2->SetLocalScale({visionScale * visionRatio, visionScale * visionRatio});
    _visionEffect_2->SetActive(false);
  }
  if (_rightHand) {
    RightHandSprite = _rightHand->GetComponent<SpriteRenderer>();
    const auto& children = _rightHand->Children();
    // The charging effect is taken to be the first child of the right hand; a hand without
    // children simply has none.
    _chargingObject = children.empty() ? nullptr : children.front();
    _chargingParticles = _chargingObject ? _chargingObject->GetComponent<ParticleSystem>() : nullptr;
  }
  Trails = Object()->GetComponentsInChildren<ZorvTrail>(true);
  if (!_audio) _audio = Object()->GetComponent<AudioSource>();
  // Comes after Animator is found, because ChangeDirection writes the direction into it even when
  // the direction is unchanged.
  ChangeDirection(Direction::Right);
  // Bound to this fighter: a later Init replaces them, and they go with the fighter.
  ZorvGameManager::OnEffectsRefreshed.Remove(_effectsListener);
  ZorvGameManager::OnBuffInterval.Remove(_intervalListener);
  _effectsListener = ZorvGameManager::OnEffectsRefreshed.Add(this, [this] { OnEffectsUpdated(); });
  _intervalListener =
      ZorvGameManager::OnBuffInterval.Add(this, [this](const ZorvEffectInformation& record) { OnBuffInterval(record); });
}

// Needs Init to have run. The state is forced so that the animator receives Idle even if the
// fighter was already idle, and OnReturnToIdle then homes the fists and moves on to Charging if
// the pointer is already held.
void Boxer_Player::OnGameStart() {
  BoxingUI = UI_Boxing::Current();
  ForceChangeState(St::Idle);
  OnReturnToIdle();
  if (BoxingUI) BoxingUI->UpdateArmorBar(false);
  MiniGameCamera::SetSwaying(ZorvGameManager::HPRatio() <= 0.2f);
  // Buffs still running from before the fight show their marks at once.
  OnEffectsUpdated();
}

void Boxer_Player::OnDestroyed() {
  ZorvGameManager::OnEffectsRefreshed.Remove(_effectsListener);
  ZorvGameManager::OnBuffInterval.Remove(_intervalListener);
}

// Leaves the channeling state first, so the fighter is idle again even when there is no spell or
// no effect to play. The effect starts at the vision object if there is one, and a missile flies
// to the opponent's body centre, or to (0, 2) without an opponent.
MiniGameEffect* Boxer_Player::FinishedChanneling(const ZorvSpellData* spell) {
  SetState(St::Idle);
  Trigger("Cast");
  Log::Debug("Finished casting: " + (spell ? spell->ToString() : std::string("none")));
  if (!spell || !MiniGame) return nullptr;
  const Vector3 from = _visionEffect ? _visionEffect->Position() : Object()->Position();
  MiniGameEffect* e = MiniGame->PlayEffect(spell->GetSpell(), from.x, from.y);
  if (!e) return nullptr;
  e->ZorvSpellData = *spell;
  const std::string picture = spell->GetSprite();
  if (!picture.empty()) e->SetMainSprite(Sprite::TryLoad(picture));
  if (auto* missile = e->Object()->GetComponent<SpellMissile>()) {
    const Vector2 to = MiniGame->Opponent ? MiniGame->Opponent->GetBodyCenter() : Vector2{0, 2};
    missile->Launch({from.x, from.y, -3}, {to.x, to.y, -3});
  }
  return e;
}

void Boxer_Player::Cast() {
  ZorvWindow::CloseAllWindows();
  Trigger("Cast");
}

// Brings the marks in Buffs into line with the player's buff list in three passes: clear IsFresh
// on each mark, ReInit or create one for each listed buff, then kill the marks whose IsFresh is
// still false.
void Boxer_Player::OnEffectsUpdated() {
  Log::Debug(" ON Player Effects Updated...");
  for (auto& [type, effect] : Buffs)
    if (MiniGameEffect* e = effect.Get()) e->IsFresh = false;
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  if (p && p->Buffs)
    for (const ZorvEffectInformation& record : *p->Buffs) {
      if (record._effect == MiniGameEffectType::Null) continue;
      Log::Debug("Looking at buff: " + EnumToString(record._effect));
      if (auto it = Buffs.find(record._effect); it != Buffs.end() && it->second) {
        it->second->ReInit();
        Log::Debug("ReInit: " + EnumToString(record._effect));
      } else if (MiniGameEffect* e = AddEffectToPlayer(record._effect)) {
        // The record is stored before ReInit, so a new mark already has its buff data when it is
        // initialised.
        e->Buff = record;
        e->ReInit();
        Buffs[record._effect] = e;
      }
    }
  // Stale marks are gathered first because killing one can call OnBuffKilled, which erases from
  // Buffs and would upset a loop still walking that map.
  std::vector<MiniGameEffect*> stale;
  for (auto& [type, effect] : Buffs)
    if (MiniGameEffect* e = effect.Get(); e && !e->IsFresh) stale.push_back(e);
  for (MiniGameEffect* e : stale) {
    e->AddOnKillMethod([this](MiniGameEffect* fx) { OnBuffKilled(fx); });
    e->Kill();
  }
  // Marks destroyed with their pool count as gone.
  std::erase_if(Buffs, [](const auto& entry) { return !entry.second; });
}

// Compares the effect itself rather than its type, so the late end of an old mark can't remove a
// newer mark of the same type.
void Boxer_Player::OnBuffKilled(MiniGameEffect* effect) {
  if (!effect) return;
  std::erase_if(Buffs, [effect](const auto& entry) { return entry.second.Get() == effect; });
}

MiniGameEffect* Boxer_Player::AddEffectToPlayer(MiniGameEffectType type) {
  MiniGameEffect* e = MiniGame ? MiniGame->PlayEffect(type, 0, 0) : nullptr;
  if (!e) {
    Log::Error("Effect not found: " + EnumToString(type));
    return nullptr;
  }
  // The effect was played at (0, 0) only as a placeholder; once it is a child of the fighter, the
  // local offset puts it 0.35 above the fighter's origin and it follows along.
  e->Object()->SetParent(Object(), false);
  e->Object()->SetLocalPosition({0, 0.35f, 0});
  Log::Debug("<color=orange>Effect found! </color>" + EnumToString(type));
  return e;
}

// Damage, damage type and target come from the effect's asset; the record only says which effect
// ticked. An effect without an asset does nothing.
void Boxer_Player::OnBuffInterval(const ZorvEffectInformation& record) {
  if (record._effect == MiniGameEffectType::Null) return;
  auto asset = ZorvGameManager::GetScriptableEffect(record._effect);
  if (!asset) return;
  const int32_t d = ZorvBoxingManager::GetPerIntervalDMG(*asset);
  Log::Debug("<color=aqua> On Buff Interval: </color> " + EnumToString(record._effect) + " dmg: " + std::to_string(d) +
             " dmgType: " + EnumToString(record._dmgType));
  if (MiniGame) MiniGame->ApplyDamage(static_cast<float>(d), asset->_dmgType, asset->_target);
}

void Boxer_Player::SetState(St v) {
  // Stands before the early return so that a change of direction during a block still reaches the
  // UI, although the state itself stays the same.
  if (v == St::Blocking && BoxingUI) BoxingUI->OnBlock(PlayerDirection);
  // Once Kill or OnWin has cleared isActive, no further state gets through, which is why those two
  // fire their animator triggers directly.
  if (v == _state || !isActive) return;
  if (v == St::Blocking) {
    blockStartTime = Time::GameTime();
    // Must precede the assignment of _state: when the fighter was charging, StopCharging goes
    // through OnReturnToIdle, which may set Idle, and Blocking has to be written over that.
    StopCharging();
    OneShot("miss", 1);
    if (const ZorvPlayerData* p = ZorvGameManager::GetPlayerData(); p && p->ARM() >= 1) OneShot("shield", 0.5f, Pitch::High);
    _state = St::Blocking;
    StopCharging();
  } else {
    if (BoxingUI) BoxingUI->OnBlock(Direction::Center);
    _state = v;
  }
  Log::Debug("<color=lime>BlockTest Player State: </color> " + EnumToString(_state));
  OnStateChanged();
}

// Passes through Null so that SetState doesn't drop the call as a repeat; asking for Idle while
// idle still runs OnStateChanged. It needs isActive to be set.
void Boxer_Player::ForceChangeState(St v) {
  _state = St::Null;
  SetState(v);
}

// Sets one animator bool per state, named after the enum value, so that only the current state's
// bool is true. The loop relies on the states being numbered without gaps from 0 and on Channeling
// being the last; a state added after it would be left out.
void Boxer_Player::OnStateChanged() {
  if (!Animator) return;
  for (int32_t i = 0; i <= static_cast<int32_t>(St::Channeling); ++i) {
    const std::string name = EnumToString(static_cast<St>(i));
    if (Animator->HasParameter(name)) Animator->SetBool(name, static_cast<St>(i) == _state);
  }
  Trigger("OnStateChanged");
}

void Boxer_Player::Trigger(const char* name) {
  if (Animator && Animator->HasParameter(name)) Animator->SetTrigger(name);
}

void Boxer_Player::ChangeDirection(Direction d) {
  const bool changed = d != PlayerDirection;
  PlayerDirection = d;
  if (changed) OnStateChanged();
  // Center is sent as 0 and the other directions as 3 minus their enum value, so renumbering
  // Direction changes what the animator receives.
  if (Animator && Animator->HasParameter(DIRECTION))
    Animator->SetInteger(DIRECTION, d == Direction::Center ? 0 : 3 - static_cast<int32_t>(d));
}

// A press first tries to catch thrown objects, then to strike a weak spot if the opponent is
// grabbing or charging, and otherwise becomes an ordinary punch. Missing the spot doesn't end the
// press: against a charging opponent it costs the 10 stamina and then the ordinary punch's price
// as well.
void Boxer_Player::OnPointerDown(Vector2 p) {
  isPointerDown = true;
  pointerDownTimer = 0;
  coinCaughtOnHit = false;
  if (MiniGame) coinCaughtOnHit = MiniGame->CatchThrownObjects(p);
  const float s = ZorvGameManager::SP();
  // Sides are judged from where the fighter stood at Init, not from where it is now; a press
  // exactly on that x counts as left.
  const Direction side = p.x > playerInitial.x ? Direction::Right : Direction::Left;
  bool refused = false;
  const auto opp = OpponentState(MiniGame);
  if (opp == Boxer_Opponent::BoxerState::Grabbing) {
    if (s >= 2) {
      UpdateStamina(-2);
      if (CheckChargeSpotPunch(p)) {
        SetState(St::Pushing);
        return;
      }
    } else {
      OnNotEnoughStamina();
      if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Click_Effect_Red, p.x, p.y);
    }
  } else if (opp == Boxer_Opponent::BoxerState::ChargingPunch) {
    if (s >= 10) {
      UpdateStamina(-10);
      if (CheckChargeSpotPunch(p)) {
        // Striking the spot shows a punch but skips Opponent->Hit, so the press isn't also counted
        // as an ordinary hit.
        MakePunchEffect(p, side);
        return;
      }
    } else {
      OnNotEnoughStamina();
      if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Click_Effect_Red, p.x, p.y);
    }
  }
  if (s >= ZorvBoxingManager::PunchCost()) {
    UpdateStamina(-ZorvBoxingManager::PunchCost());
    side == Direction::Right ? PunchRight(p) : PunchLeft(p);
  } else {
    OnNotEnoughStamina();
    refused = true;
  }
  // A caught object keeps the click mark from turning red, even if there was too little stamina
  // for the punch.
  if (MiniGame)
    MiniGame->PlayEffect(refused && !coinCaughtOnHit ? MiniGameEffectType::Click_Effect_Red : MiniGameEffectType::Click_Effect,
                         p.x, p.y);
}

// The spots are consulted only while the opponent is charging a punch or grabbing; at other times
// the answer is false whatever the position.
bool Boxer_Player::CheckChargeSpotPunch(Vector2 p) {
  const auto opp = OpponentState(MiniGame);
  if (opp != Boxer_Opponent::BoxerState::ChargingPunch && opp != Boxer_Opponent::BoxerState::Grabbing) return false;
  if (!MiniGame || !MiniGame->WeakSpots || !MiniGame->WeakSpots->CheckCollision(p.x, p.y)) return false;
  MiniGame->PlayEffect(MiniGameEffectType::Exp_Purple, p.x, p.y);
  return true;
}

// The fist, direction and Punching state are set before Hit, so whatever the opponent does in
// reply finds the punch already under way.
void Boxer_Player::PunchLeft(Vector2 p) {
  MakePunchEffect(p, Direction::Left);
  if (MiniGame && MiniGame->Opponent) MiniGame->Opponent->Hit(p.x, p.y, true, coinCaughtOnHit);
}

void Boxer_Player::PunchRight(Vector2 p) {
  MakePunchEffect(p, Direction::Right);
  if (MiniGame && MiniGame->Opponent) MiniGame->Opponent->Hit(p.x, p.y, false, coinCaughtOnHit);
}

void Boxer_Player::MakePunchEffect(Vector2 p, Direction d) {
  // The fist jumps straight to the pressed point in world space; LateTick then draws it back to
  // its local origin.
  if (SceneObject* fist = d == Direction::Left ? _leftHand : _rightHand) fist->SetPosition({p.x, p.y, 0});
  EmitTrail(d == Direction::Left ? 0 : 1, 0.5f);
  // LateTick chooses the fist to pull back by PlayerDirection, so the direction has to match the
  // fist that was just moved.
  ChangeDirection(d);
  EmitTrail(1, 0.5f);
  SetState(St::Punching);
  if (MiniGame && MiniGame->Opponent) MiniGame->Opponent->MakeWooshSound();
}

void Boxer_Player::EmitTrail(size_t index, float time) {
  if (index < Trails.size() && Trails[index]) Trails[index]->EmitFor(time);
}

void Boxer_Player::OnMiss(float, float) {
  Log::Debug("OnMiss!");
  // MissCost is added as it stands, while PunchCost is negated by its caller, so the sign of
  // MissCost decides whether stamina falls.
  UpdateStamina(ZorvBoxingManager::MissCost());
  OneShot("little_laugh", 1);
  ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Miss);
  if (MiniGame) {
    MiniGame->Record.RecordAction(Pos2(), Direction::Down, PlayerAction::Miss);
    MiniGame->SetCombo(0);
  }
}

// Common end of punches, pushes and charging. A pointer still held leads on to Charging: press,
// punch, fist home in LateTick, Idle, then Charging in the same call. A block in progress isn't
// replaced by Idle.
void Boxer_Player::OnReturnToIdle() {
  Log::Debug("Block TEst.. Return to Idle...");
  if (!MiniGame) return;
  if (!MiniGame->IsBlocking()) SetState(St::Idle);
  ReturnHandToOrigin();
  if (isPointerDown) SetState(St::Charging);
}

// The release must come first, as StopCharging clears the flags it tests. After a charged punch
// the state is Punching, so StopCharging leaves it alone; if nothing was released and the state is
// still Charging, it returns to idle.
void Boxer_Player::OnPointerUp(Vector2 p) {
  ReleaseChargePunch(p);
  StopCharging();
}

void Boxer_Player::StartCharging() {
  MiniGameCamera::SetShaking(true);
  isPointerDown = isCharging = true;
  SetRightHandCharging(true);
}

// Negative force is treated as 0. A force of 0.5 gives an emission rate of 25 and the hand colour
// at 0.5 on the gradient.
void Boxer_Player::UpdateCharging() {
  const float force = std::max(0.f, ChargeForce());
  if (_chargingParticles) _chargingParticles->SetEmissionRate(50 * force);
  if (RightHandSprite) RightHandSprite->SetColor(_chargingColor.Evaluate(force));
}

void Boxer_Player::ReleaseChargePunch(Vector2 p) {
  if (!isPointerDown || !isCharging) return;
  const float force = ChargeForce();
  if (force <= 0) return;
  // Handed over before the punch, so the force is in place by the time Opponent->Hit runs.
  ZorvBoxingManager::SetChargeForce(force);
  Log::Debug("Released Charge Punch " + std::to_string(force));
  PunchRight(p);
}

void Boxer_Player::SetRightHandCharging(bool on) {
  if (_chargingObject) _chargingObject->SetActive(on);
  if (!on) {
    if (_chargingParticles) _chargingParticles->SetEmissionRate(0);
    if (RightHandSprite) RightHandSprite->SetColor({1, 1, 1, 1});
  }
}

void Boxer_Player::StopCharging() {
  MiniGameCamera::SetShaking(false);
  Log::Debug("Charge POWER: " + std::to_string(ChargeForce()) + " State: " + EnumToString(_state));
  const St was = _state;
  // Cleared before OnReturnToIdle, which would otherwise see the pointer as held and go straight
  // back to Charging.
  isPointerDown = isCharging = false;
  if (was == St::Charging) OnReturnToIdle();
  pointerDownTimer = 0;
  SetRightHandCharging(false);
}

// Homes both fists, because LateTick moves only the one on the current side and a quick left and
// right can leave the other one out.
void Boxer_Player::ReturnHandToOrigin() {
  if (_leftHand) _leftHand->SetLocalPosition({0, 0, 0});
  if (_rightHand) _rightHand->SetLocalPosition({0, 0, 0});
}

// Raises the guard or turns it. Stamina is paid only on entering the block, so changing direction
// while blocking is free. A refusal turns the fighter back to the right, and during a drag it
// makes no complaint, since a drag may ask again and again.
bool Boxer_Player::TryBlock(Direction d, bool onDrag) {
  Log::Debug(d == Direction::Up     ? "BlockTest Block  TOP"
             : d == Direction::Down ? "BlockTest Block  FRONT"
             : d == Direction::Left ? "BlockTest Block  LEFT"
                                    : "BlockTest Block  RIGHT");
  // Set before SetState, which passes PlayerDirection on to the UI.
  ChangeDirection(d);
  if (_state != St::Blocking) {
    if (ZorvGameManager::SP() >= ZorvBoxingManager::BlockCost()) {
      UpdateStamina(-ZorvBoxingManager::BlockCost());
    } else {
      if (!onDrag) OnNotEnoughStamina();
      ChangeDirection(Direction::Right);
      return false;
    }
  }
  SetState(St::Blocking);
  // SetState may have refused, for instance after the fight has ended, so the real state is
  // reported.
  return _state == St::Blocking;
}

// Adds a signed amount, so costs come in negative. Reaching zero drops the guard and forgets the
// held pointer, which keeps a tired fighter from sliding into Charging when the punch is over.
void Boxer_Player::UpdateStamina(float amount) {
  if (!MiniGame) return;
  ZorvGameManager::AddSP(amount, true);
  StaminaRatio = ZorvGameManager::SPRatio();
  if (BoxingUI) BoxingUI->UpdateStamina(StaminaRatio);
  if (StaminaRatio <= 0) {
    MiniGame->UnBlock();
    OnNotEnoughStamina();
    isPointerDown = isCharging = false;
  }
}

void Boxer_Player::UpdateMana(float amount) {
  if (!MiniGame) return;
  ZorvGameManager::AddMP(amount, true, false);
}

void Boxer_Player::OnNotEnoughStamina() {
  Trigger(NO_STAMINA_TRIGGER);
  Pulse(HapticStrength::Light);
  if (BoxingUI) BoxingUI->NotEnoughStamina(NO_STAMINA);
  OneShot("error_sound", 0.3f, Pitch::High);
  if (MiniGame) MiniGame->OnOutOfStamina();
  // The spoken complaint is limited to one in more than five seconds of game time; the animation,
  // vibration and error sound come with each refusal.
  if (Time::GameTime() - lastStaminaVoice > 5) {
    lastStaminaVoice = Time::GameTime();
    ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::NoStamina);
  }
}

void Boxer_Player::OnPunshingComingFrom(Direction direction, float seconds) {
  if (MiniGame && MiniGame->Opponent && MiniGame->Opponent->IsAlive() && BoxingUI)
    BoxingUI->OnPunchComingFrom(direction, seconds);
}

void Boxer_Player::OnGrabbed() {
  OneShot(_grabbedSound, 1);
  MiniGameCamera::ShakeDown();
}

void Boxer_Player::OnGrabReleased() {
  // Only a push is ended here; a fighter in another state, such as Blocking, keeps it.
  if (_state == St::Pushing) OnReturnToIdle();
}

// Settles one blow. Channeling is interrupted first, whatever follows. A guard holds only if it
// faces the blow's direction and the opponent isn't delivering a charged punch; otherwise the blow
// lands in full.
void Boxer_Player::TryPunchPlayerInDirection(Direction d) {
  if (_state == St::Channeling) {
    SetState(St::Idle);
    if (BoxingUI) BoxingUI->InterruptSpells();
  }
  const bool charged = OpponentState(MiniGame) == Boxer_Opponent::BoxerState::ChargePunch;
  if (_state == St::Blocking && !charged && d == PlayerDirection) {
    BlockHit(d);
    MiniGameCamera::ShakeDown();
    Pulse(HapticStrength::Light);
    // Each blocked blow wears off one point of armour. With 2 points, 1 is left and no HP is lost;
    // with 1 point none is left, so chip damage applies to this same block.
    const bool armourLeft = UpdateArmor(-1);
    if (!armourLeft && MiniGame && MiniGame->Opponent) {
      const int32_t c = ChipDamage(MiniGame->Opponent->BLOCK_DMG(), ZorvBoxingManager::Truncate(ZorvGameManager::HP()));
      UpdateHp(-c, false);
    }
    CheckSpikeBuff();
    return;
  }
  Log::Debug(" BlockTest... Hit Received! Player Direction: " + EnumToString(PlayerDirection) + " State: " + EnumToString(_state));
  MiniGameCamera::OnPlayerPunched(static_cast<int32_t>(d));
  if (FightDice::Get().IsSuccess(50) && MiniGame && MiniGame->Opponent) MiniGame->Opponent->MakeLaughSound();
  Pulse(HapticStrength::Heavy);
  ReceiveHitFromBoxer(d, 1);
  CheckSpikeBuff();
}

// Keeps chip damage between 1 and BlockDmgMax, then below the HP left, so a block can't be fatal:
// 5 damage at 3 HP becomes 2, and at 1 HP it becomes 0. BlockDmgMax must be at least 1, because
// std::clamp needs ordered bounds.
int32_t Boxer_Player::ChipDamage(int32_t blockDmg, int32_t hp) {
  int32_t c = ZorvBoxingManager::Truncate(ZorvBoxingManager::ApplyPlayerArmor(static_cast<float>(blockDmg)));
  c = std::clamp(c, 1, ZorvBoxingManager::BlockDmgMax());
  if (c >= hp) c = std::max(0, hp - 1);
  return c;
}

void Boxer_Player::BlockHit(Direction d) {
  consecutiveHitCounter = 0;
  PlaceBlockEffect();
  UpdateStamina(ZorvBoxingManager::BlockPenalty());
  Trigger("Block");
  if (MiniGame && MiniGame->Opponent) MiniGame->Opponent->MakeBlockSound();
  if (MiniGame) MiniGame->Record.RecordAction(Pos2(), d, PlayerAction::Blocked_By_Player);
}

// Shows the block above the fist in use, moved 2 to the left for Up and Down. With the right fist
// at (1, 0) and direction Up, the effect appears at (-1, 3).
void Boxer_Player::PlaceBlockEffect() {
  if (!MiniGame) return;
  SceneObject* fist = PlayerDirection == Direction::Left ? _leftHand : _rightHand;
  if (!fist || PlayerDirection == Direction::Center) return;
  Vector3 at = fist->Position();
  const float dx = PlayerDirection == Direction::Up || PlayerDirection == Direction::Down ? -2.f : 0.f;
  MiniGame->PlayEffect(MiniGameEffectType::Explosion_Block, at.x + dx, at.y + 3);
}

// Carries out an unblocked blow. StopCharging discards a charge in progress, and the damage is
// negative from the start, so f = 1 and DMG 12 send -12 through the armour and on to UpdateHp.
void Boxer_Player::ReceiveHitFromBoxer(Direction d, float f) {
  ++consecutiveHitCounter;
  StopCharging();
  const float dmg = MiniGame && MiniGame->Opponent ? static_cast<float>(MiniGame->Opponent->DMG()) : 0.f;
  const float x = ZorvBoxingManager::ApplyPlayerArmor(-f * dmg);
  Log::Debug(fmt::format("Receive Hit: {0} reduction {1} oppstate: {2} ", -f * dmg, x, EnumToString(OpponentState(MiniGame))));
  if (MiniGame) {
    MiniGame->Record.RecordAction(Pos2(), d, PlayerAction::Hit_Received);
    MiniGame->MakeSpectatorsCheer(1);
  }
  UpdateHp(ZorvBoxingManager::Truncate(x), true);
  if (MiniGame) MiniGame->Flicker();
  PlayOnHitSound();
  // Read after UpdateHp, so the blow that takes HP below 60% already cracks the glass. A charged
  // punch leaves a crack twice the scale that lasts 4 instead of 3.
  const float r = ZorvGameManager::HPRatio();
  const bool charged = OpponentState(MiniGame) == Boxer_Opponent::BoxerState::ChargePunch;
  float crackTime = 3, crackScale = 1;
  if (charged) {
    OneShot("smash", 1);
    crackTime = 4;
    crackScale = 2;
  } else if (MiniGame && MiniGame->Opponent) {
    MiniGame->Opponent->MakeFistSound();
  }
  if (r < 0.6f && BoxingUI) BoxingUI->PlaceGlassEffect(d, crackTime, crackScale);
  if (MiniGame) MiniGame->SetCombo(0);
}

void Boxer_Player::PlayOnHitSound() {
  if (!_onHitSound.empty()) PlayVoice(_onHitSound.front());
  // The input-drop voice grows likelier with each punch taken in a row.
  static constexpr int32_t chances[] = {0, 30, 60, 70};
  // The first unblocked blow in a row gives 30%, the second 60%, the third 70% and later ones
  // 100%. BlockHit sets the count back to 0, and two seconds must pass between complaints.
  const int32_t chance = consecutiveHitCounter >= 4 ? 100 : chances[std::max(0, consecutiveHitCounter)];
  if (chance > 0 && FightDice::Get().IsSuccess(chance) && Time::GameTime() - lastComplainedSound >= 2) {
    lastComplainedSound = Time::GameTime();
    ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::InputDrop);
  }
}

// Uses the fighter's own audio source when it has one. A clip missing there is logged and not
// tried through SoundPlayer.
void Boxer_Player::PlayVoice(const std::string& clip) {
  if (_audio) {
    if (auto c = AudioClip::Load(clip)) _audio->PlayOneShot(c);
    else Log::Warning("Fighter voice clip missing: " + clip);
    return;
  }
  OneShot(clip, 1);
}

// Halves a change but keeps a non-zero one from vanishing: -8 becomes -4, while -1 stays -1 and 1
// stays 1.
int32_t Boxer_Player::ShieldedChange(int32_t v) {
  if (v == 0) return 0;
  const int32_t half = ZorvBoxingManager::Truncate(static_cast<float>(v) * 0.5f);
  if (half != 0) return half;
  return v < 0 ? -1 : 1;
}

// Single path for HP changes by blows, blocks and regeneration. The shield is applied first, so
// the reported figure is the reduced one. If HP runs out, potions are tried, then the cross, and
// only when both fail is the fight lost.
void Boxer_Player::UpdateHp(int32_t v, bool updateVision) {
  Log::Debug("Updating Player HP: " + std::to_string(v));
  if (const ZorvPlayerData* p = ZorvGameManager::GetPlayerData(); p && p->HasBuffOrPassive(MiniGameEffectType::Buff_MagicShield))
    v = ShieldedChange(v);
  ZorvGameManager::AddHP(v, true, true);
  if (BoxingUI) {
    if (v < 0) BoxingUI->ShowReport(SpectatoObjectType::DMG_TAKEN, -v);
    if (v > 0) BoxingUI->ShowReport(SpectatoObjectType::HP_HEALED, v);
  }
  if (updateVision) {
    // Damage sets the strength from the HP lost so far: at 30% HP it is 7. Healing leaves it
    // alone, so the effect continues to fade.
    if (v < 0) visionEffectSize = (1 - ZorvGameManager::HPRatio()) * 10;
    UpdateVisionEffect();
  }
  Log::Debug("Update HP: " + std::to_string(ZorvGameManager::HP()));
  RefreshSway();
  // The isActive test keeps a fighter who has already died or won from spending items or losing
  // again.
  if (ZorvGameManager::HP() <= 0 && isActive) {
    if (TryUsePotion()) Log::Debug("On Death - Potion FOund!");
    if (ZorvGameManager::HP() <= 0) {
      if (TryUseRessurection()) {
        Log::Debug("Ressurection!");
        RefreshSway();
      } else if (MiniGame) {
        MiniGame->Lose();
      }
    }
  }
}

// Returns whether armour remains after the change, not whether the change was made; armour falling
// to exactly 0 gives false and no report.
bool Boxer_Player::UpdateArmor(int32_t amount) {
  ZorvGameManager::AddARM(amount, true);
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  if (!p) return false;
  if (BoxingUI) BoxingUI->UpdateArmorBar(true);
  if (p->ARM() <= 0) return false;
  if (BoxingUI) BoxingUI->ShowReport(SpectatoObjectType::ARM_TAKEN, std::abs(amount));
  return true;
}

// Runs after blocked and unblocked blows alike. The amount comes from the opponent's own DMG after
// the player's armour, not from the HP the blow really cost.
void Boxer_Player::CheckSpikeBuff() {
  if (!ZorvGameManager::HasBuff(MiniGameEffectType::Buff_Spike) || !MiniGame || !MiniGame->Opponent) return;
  const int32_t n = std::abs(ZorvBoxingManager::Truncate(ZorvBoxingManager::ApplyPlayerArmor(static_cast<float>(MiniGame->Opponent->DMG()))));
  MiniGame->Opponent->UpdateHp(n);
  if (BoxingUI) BoxingUI->ShowReport(SpectatoObjectType::YOU_DEAL_DAMAGE, n);
}

bool Boxer_Player::TryUsePotion() { return UseItemsUntilAlive(ZorvItemName::Potion_Red); }
bool Boxer_Player::TryUseFood() { return UseItemsUntilAlive(ZorvItemName::Ration); }

// Uses the weakest matching items first and stops once HP is above 0: with levels 3, 1 and 2 in
// the bag, level 1 goes first. A player who is already alive spends nothing. Copies are gathered
// beforehand, so the loop doesn't walk the inventory while UseItem works on it.
bool Boxer_Player::UseItemsUntilAlive(ZorvItemName name) {
  std::vector<ZorvItemData> potions;
  for (const ZorvItemData& item : ZorvGameManager::GetInventory())
    if (item.Name == name) potions.push_back(item);
  std::stable_sort(potions.begin(), potions.end(), [](const ZorvItemData& a, const ZorvItemData& b) { return a.Level < b.Level; });
  for (const ZorvItemData& potion : potions) {
    if (ZorvGameManager::HP() > 0) break;
    ZorvGameManager::UseItem(potion);
  }
  return ZorvGameManager::HP() > 0;
}

bool Boxer_Player::TryUseRessurection() {
  const ZorvItemData* found = ZorvGameManager::FindItemInInventory(ZorvItemName::Artif_Cross);
  if (!found) return ZorvGameManager::HP() > 0;
  // Copied because the cross is still needed after the HP, stamina and mana changes and is then
  // passed to UseItem, by which time the found pointer might not hold.
  const ZorvItemData cross = *found;
  // -1 marks a missing attribute, so that a real value of 0 isn't mistaken for one.
  float percent = -1;
  for (const ZorvAttributeData& a : cross.GetRelevantAttributes())
    if (a.Attribute == ZorvAttribute::Ressurection_Percent) {
      percent = a.Val * 0.01f;
      break;
    }
  if (percent < 0) {
    // A data fault in the catalogue; the cross is still spent, as the rules say.
    Log::Warning("The resurrection cross has no Ressurection_Percent at level " + std::to_string(cross.Level) + "; it restores nothing");
  } else if (const ZorvPlayerData* p = ZorvGameManager::GetPlayerData()) {
    const float hp = ZorvGameManager::HP();
    const float recovery = percent * static_cast<float>(p->HPMax());
    // HP may be below zero here, so the shortfall is added on top. With 50 percent, a maximum of
    // 200 and HP at -30, recovery is 100 and the total 130, which brings HP to 100.
    const int32_t totalHP = ZorvBoxingManager::Truncate(recovery + std::fabs(hp));
    ZorvGameManager::AddHP(totalHP, true);
    ZorvGameManager::AddSP(static_cast<float>(ZorvBoxingManager::Truncate(p->SPMax() * percent)), true);
    ZorvGameManager::AddMP(static_cast<float>(ZorvBoxingManager::Truncate(static_cast<float>(p->MPMax()) * percent)), true);
    ZorvSounds::PlayRation();
    Log::Debug("Trying to use Cross! HpMax " + std::to_string(p->HPMax()) + " hp: " + std::to_string(hp) +
               " recovery: " + std::to_string(recovery) + " percent: " + std::to_string(percent) +
               " attribute: " + std::to_string(percent * 100) + " totalHP: " + std::to_string(totalHP) + " NEWHP: " + std::to_string(ZorvGameManager::HP()));
  }
  ZorvGameManager::UseItem(cross);
  return ZorvGameManager::HP() > 0;
}

void Boxer_Player::ClearVisionEffect() {
  // -10 is the point where Tick stops fading the effect, so this also keeps Tick from switching it
  // on again.
  visionEffectSize = -10;
  if (_visionEffect) _visionEffect->SetActive(false);
  if (_visionEffect_2) _visionEffect_2->SetActive(false);
}

// A larger visionEffectSize makes the objects smaller. After a blow to 30% HP the scale is
// visionScale - 7; Tick lowers the size by 2 per second, so the scale grows to about visionScale +
// 10 over 8.5 seconds. Both objects are needed, and the second keeps its ratio to the first.
void Boxer_Player::UpdateVisionEffect() {
  if (!_visionEffect || !_visionEffect_2) return;
  if (ZorvGameManager::HPRatio() <= 1) {
    _visionEffect->SetActive(true);
    _visionEffect_2->SetActive(true);
    const float s = visionScale - visionEffectSize;
    _visionEffect->SetLocalScale({s, s});
    _visionEffect_2->SetLocalScale({s * visionRatio, s * visionRatio});
  } else {
    _visionEffect->SetActive(false);
    _visionEffect_2->SetActive(false);
  }
}

void Boxer_Player::RefreshSway() { MiniGameCamera::SetSwaying(ZorvGameManager::HPRatio() <= 0.2f); }

void Boxer_Player::Kill() {
  MiniGameCamera::SetSwaying(false);
  Pulse(HapticStrength::Heavy);
  isActive = false;
  Trigger("Die");
  if (_visionEffect) _visionEffect->SetActive(false);
  if (_visionEffect_2) _visionEffect_2->SetActive(false);
  if (!_onDeathSound.empty())
    PlayVoice(_onDeathSound[static_cast<size_t>(FightDice::Get().Range(0, static_cast<int32_t>(_onDeathSound.size())))]);
  if (BoxingUI) BoxingUI->ShowReport(GameStringPool::GetString(StringValueType::ZORV_FIGHT_DIED, "<color=red>You died!</color>"));
}

void Boxer_Player::HideTrails() {
  for (ZorvTrail* t : Trails)
    if (t) t->Close();
}

// Clearing isActive also means that a late loss of HP can no longer lead to Lose.
void Boxer_Player::OnWin() {
  HideTrails();
  isActive = false;
  Trigger("Win");
  if (_visionEffect) _visionEffect->SetActive(false);
  if (_visionEffect_2) _visionEffect_2->SetActive(false);
  MiniGameCamera::SetSwaying(false);
  if (BoxingUI) BoxingUI->ShowReport(GameStringPool::GetString(StringValueType::ZORV_FIGHT_WIN, "You win!"));
}

// Recovery runs on unscaled time, so slow motion doesn't slow it down. Nothing recovers at 0 HP,
// so regeneration can't bring back a beaten fighter.
void Boxer_Player::Tick() {
  if (!Working || !MiniGame || ZorvGameManager::HP() <= 0) return;
  const float dt = Time::UnscaledDeltaTime();
  if (isCharging) UpdateCharging();
  // Blocking and charging pause stamina recovery but keep what has been gathered.
  if (_state != St::Blocking && _state != St::Charging) sp_recovery += dt * ZorvBoxingManager::RecoverySpeed();
  // Small gains are saved up to avoid a UI update each frame. The whole sum is handed over,
  // fraction included, so clearing it loses nothing; the absolute value lets a negative speed
  // drain stamina too.
  if (std::fabs(sp_recovery) >= 1) {
    UpdateStamina(sp_recovery);
    sp_recovery = 0;
  }
  if (_state != St::Channeling) {
    mana_Recovery += dt * ZorvBoxingManager::ManaRecoverySpeed();
    if (mana_Recovery >= 1) {
      UpdateMana(mana_Recovery);
      mana_Recovery -= 1;
    }
  }
  hp_recoveryTimer += dt;
  if (hp_recoveryTimer >= 3) {
    hp_recoveryTimer -= 3;
    // Added once every three seconds, with only whole points paid out: a Regen_HP of 0.4 gives
    // 0.4, 0.8, then 1.2, so 1 HP arrives after nine seconds and 0.2 is kept.
    hp_recovery += ZorvGameManager::GetPlayerAttributeValue(ZorvAttribute::Regen_HP);
    if (hp_recovery >= 1) {
      const int32_t n = static_cast<int32_t>(hp_recovery);
      hp_recovery -= static_cast<float>(n);
      UpdateHp(n, true);
    }
  }
  if (visionEffectSize > -10) {
    visionEffectSize -= 2 * dt;
    UpdateVisionEffect();
  }
  RotateVision();
}

// Angles are worked out from the game time rather than added up, so no angle has to be stored. The
// different factors make the two layers drift apart.
void Boxer_Player::RotateVision() {
  if (!_visionEffect || !_visionEffect->ActiveSelf()) return;
  _visionEffect->SetRotation(Time::GameTime() * 10);
  if (_visionEffect_2) _visionEffect_2->SetRotation(Time::GameTime() * 15);
}

// Pulls the punching fist towards its local origin in a straight line at returnSpeed.
void Boxer_Player::LateTick() {
  if (!Working || _state != St::Punching) return;
  SceneObject* fist = PlayerDirection == Direction::Left ? _leftHand : _rightHand;
  if (!fist) return;
  const Vector3 at = fist->LocalPosition();
  const float len = std::sqrt(at.x * at.x + at.y * at.y);
  const float step = returnSpeed * Time::DeltaTime();
  // Shortens the offset by one step without overshooting: at (3, 4) the length is 5, a step of 1
  // gives k = 0.8 and the fist moves to (2.4, 3.2). A length of 0 is caught to avoid dividing by
  // it.
  const float k = len > 0 ? std::max(0.f, len - step) / len : 0.f;
  if (len * k > 0.05f) {
    fist->SetLocalPosition({at.x * k, at.y * k, 0});
  } else {
    // The fist is home: the punch is over (a punch clip would report this at its end).
    ReturnHandToOrigin();
    OnReturnToIdle();
  }
}
