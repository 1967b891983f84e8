#pragma once
// The player's side of the fight: two fists, stamina paid for punches and blocks, the test of an
// incoming punch against the held block, regeneration in real time, hits taken, the magic shield,
// potions and the cross at death, and the tunnel-vision rings. The player's numbers live in the
// run's player sheet; every change goes through the run manager with its fight flag.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/SceneObject.h"
#include "zorv/boxing/BoxingFight.h"
#include "zorv/boxing/BoxingTypes.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/run/records/ZorvEffectInformation.h"
#include "zorv/run/records/ZorvItemName.h"
#include "zorv/run/records/ZorvSpellData.h"

namespace platform {
class ParticleSystem;
class SpriteRenderer;
}  // namespace platform
class MiniGameEffect;
class UI_Boxing;
class ZorvTrail;

class Boxer_Player : public platform::Component, public IBoxingPlayer {
 public:
#define PLAYER_BOXER_STATE_MEMBERS(X)                                                                   \
  X(Null, 0) X(Idle, 1) X(Punching, 2) X(Blocking, 3) X(Scrolling, 4) X(ScrollReturning, 5) X(Charging, 6) \
  X(Openning, 7) X(Pushing, 8) X(Channeling, 9)
  NAMED_MEMBER_ENUM(PlayerBoxerState, int32_t, PLAYER_BOXER_STATE_MEMBERS)

  static constexpr const char* NO_STAMINA = "<color=red>NO STAMINA</color>";
  static constexpr const char* NO_STAMINA_TRIGGER = "NoSp";
  static constexpr const char* DIRECTION = "Direction";
  static constexpr float visionScale = 14;
  static constexpr float visionRatio = 0.8f;
  static constexpr float returnSpeed = 2;
  static constexpr float pointerDownOffset = 0.25f;

  Boxing_MiniGame* MiniGame = nullptr;
  UI_Boxing* BoxingUI = nullptr;
  platform::SceneObject* _leftHand = nullptr;
  platform::SceneObject* _rightHand = nullptr;
  platform::SceneObject* _visionEffect = nullptr;
  platform::SceneObject* _visionEffect_2 = nullptr;
  platform::Animator* Animator = nullptr;
  std::vector<ZorvTrail*> Trails;
  // The fighter's own voice: the first hit clip on every hit taken, a random death clip at death.
  platform::AudioSource* _audio = nullptr;
  std::vector<std::string> _onHitSound, _onDeathSound;
  // Played when the opponent grabs the fighter.
  std::string _grabbedSound = "male_on_hit_0";
  // The right fist's picture and its charging child (first child of the fist) with its sparks.
  platform::SpriteRenderer* RightHandSprite = nullptr;
  platform::SceneObject* _chargingObject = nullptr;
  platform::ParticleSystem* _chargingParticles = nullptr;
  // The right fist's colour as a charge builds, from none to full force.
  Boxing_MiniGame::ColorGradient _chargingColor{{1, 1, 1, 1}, {1, 0.35f, 0.1f, 1}};
  platform::Vector2 playerInitial{0, 0};
  Direction PlayerDirection = Direction::Right;
  float StaminaRatio = 1;
  float blockStartTime = 0;
  int32_t consecutiveHitCounter = 0;
  float visionEffectSize = 0;
  float lastStaminaVoice = -100;
  float lastComplainedSound = -100;
  bool isActive = true;
  float sp_recovery = 0, mana_Recovery = 0, hp_recovery = 0, hp_recoveryTimer = 0;
  bool isPointerDown = false, isCharging = false;
  float pointerDownTimer = 0;
  bool coinCaughtOnHit = false;
  // Whether the per-frame work (regeneration, fist motion) runs; the screen turns it off.
  bool Working = true;
  // The marks of the player's buffs shown on the fighter, by buff type.
  std::map<MiniGameEffectType, platform::Ref<MiniGameEffect>> Buffs;

  PlayerBoxerState State() const { return _state; }
  void SetState(PlayerBoxerState value);
  void ForceChangeState(PlayerBoxerState value);
  void ChangeDirection(Direction d);
  bool IsBlocking() const { return _state == PlayerBoxerState::Blocking; }
  bool CanBlock() const { return IsBlocking(); }
  static bool IsAlive();

  virtual void Init(Boxing_MiniGame* screen);
  void OnGameStart();
  virtual void OnPointerDown(platform::Vector2 p);
  virtual void OnPointerUp(platform::Vector2 p);
  virtual void OnReturnToIdle();
  bool TryBlockTop(platform::Vector2, bool onDrag) { return TryBlock(Direction::Up, onDrag); }
  bool TryBlockFront(platform::Vector2, bool onDrag) { return TryBlock(Direction::Down, onDrag); }
  bool TryBlockLeft(platform::Vector2, bool onDrag) { return TryBlock(Direction::Left, onDrag); }
  bool TryBlockRight(platform::Vector2, bool onDrag) { return TryBlock(Direction::Right, onDrag); }
  void UpdateStamina(float amount);
  void UpdateMana(float amount);
  void OnNotEnoughStamina();
  // The charged punch. Nothing in a fight advances the hold timer or starts a charge, so the force
  // stays at or below 0 and a release throws nothing; the members keep the charge's rules.
  float ChargeForce() const { return std::min((pointerDownTimer - pointerDownOffset) * 0.2f, 1.f); }
  void StartCharging();
  void UpdateCharging();
  void ReleaseChargePunch(platform::Vector2 p);
  void SetRightHandCharging(bool on);
  void StopCharging();
  void ReturnHandToOrigin();

  // IBoxingPlayer.
  void OnPunshingComingFrom(Direction direction, float seconds) override;
  void TryPunchPlayerFront() override { TryPunchPlayerInDirection(Direction::Down); }
  void TryPunchPlayerUp() override { TryPunchPlayerInDirection(Direction::Up); }
  void TryPunchPlayerLeft() override { TryPunchPlayerInDirection(Direction::Left); }
  void TryPunchPlayerRight() override { TryPunchPlayerInDirection(Direction::Right); }
  void UpdateHp(int32_t amount, bool updateVision) override;
  void OnGrabbed() override;
  void OnMiss(float x, float y) override;
  void OnGrabReleased();

  void TryPunchPlayerInDirection(Direction d);
  void ReceiveHitFromBoxer(Direction d, float factor);
  bool UpdateArmor(int32_t amount);
  // Spends an armour point on a block; false once none are left.
  bool CanBlockWithArmor() { return UpdateArmor(-1); }
  void PlayOnHitSound();
  void CheckSpikeBuff();
  bool TryUsePotion();
  bool TryUseRessurection();
  // Eats rations, lowest level first, until the HP is above 0.
  bool TryUseFood();
  void InstaKill() { UpdateHp(-10000, true); }
  void ClearVisionEffect();
  void UpdateVisionEffect();
  // The rings turn at absolute angles from the game clock.
  void RotateVision();
  void HideTrails();
  void RefreshSway();
  void Kill();
  void OnWin();
  void StartChanneling() { SetState(PlayerBoxerState::Channeling); }
  void InterruptChanneling() { SetState(PlayerBoxerState::Idle); }
  // Back to idle with the "Cast" trigger; the spell's missile, tagged with the spell, or null.
  MiniGameEffect* FinishedChanneling(const ZorvSpellData* spell);
  void Cast();
  // Open to animation events of the fighter's clips; nothing to do on them.
  void HitGlass() {}
  void HitLeft() {}
  void HitRight() {}
  // Keeps the buff marks in step with the player's buff list.
  void OnEffectsUpdated();
  void OnBuffInterval(const ZorvEffectInformation& record);
  MiniGameEffect* AddEffectToPlayer(MiniGameEffectType type);
  void OnBuffKilled(MiniGameEffect* effect);
  // The magic shield's halving of an HP change (a non-zero change stays at least one point).
  static int32_t ShieldedChange(int32_t v);
  // Chip damage of a blocked punch: reduced by armour, 1..cap, never the last HP point.
  static int32_t ChipDamage(int32_t blockDmg, int32_t hp);

 protected:
  void Tick() override;
  void LateTick() override;
  void OnDestroyed() override;

 private:
  platform::Vector2 Pos2() const;
  bool TryBlock(Direction d, bool onDrag);
  bool CheckChargeSpotPunch(platform::Vector2 p);
  void PunchLeft(platform::Vector2 p);
  void PunchRight(platform::Vector2 p);
  void MakePunchEffect(platform::Vector2 p, Direction d);
  void EmitTrail(size_t index, float time);
  void BlockHit(Direction d);
  void PlaceBlockEffect();
  void OnStateChanged();
  bool UseItemsUntilAlive(ZorvItemName name);
  void PlayVoice(const std::string& clip);
  void Trigger(const char* name);
  PlayerBoxerState _state = PlayerBoxerState::Null;
  uint64_t _effectsListener = 0, _intervalListener = 0;
};
