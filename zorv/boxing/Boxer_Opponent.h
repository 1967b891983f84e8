#pragma once
// The opponent of a boxing fight: its set-up from the map node (level, health, damage, armour, speed,
// armour pieces, size), its state machine and the actions it takes on its own (rest, evade, guard,
// punch, feint, charge, grab, slow motion before a punch lands, the contact on the player), the hits
// it takes (zones, armour, the damage pipeline, interrupts), its buffs through the display's effect
// slots, and its death with a knockout look by overkill. Punches land only at the clip's contact
// event, and a punch ends only through its clip.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/SceneObject.h"
#include "zorv/boxing/BoxerAi.h"
#include "zorv/boxing/BoxingFight.h"
#include "zorv/boxing/BoxingTypes.h"
#include "zorv/map/BoxerData.h"
#include "zorv/map/NodeData.h"

namespace platform {
class Collider2D;
class SpriteRenderer;
}  // namespace platform

class BoxerBody;
class BoxerHead;
class ZorvArmor;

// An animated object told when its animation has played back to idle.
class IReturnToIdle {
 public:
  virtual ~IReturnToIdle() = default;
  virtual void OnReturnToIdle() = 0;
};

// A state hook that tells the animated object's IReturnToIdle on entering or leaving its state.
class OnReturnToIdleBehaviour : public platform::StateBehaviour {
 public:
#define RETURN_TO_IDLE_STATE_MEMBERS(X) X(OnExit, 0) X(OnEnter, 1)
  NAMED_MEMBER_ENUM(State, int32_t, RETURN_TO_IDLE_STATE_MEMBERS)
  State location = State::OnExit;

  explicit OnReturnToIdleBehaviour(State where = State::OnExit) : location(where) {}
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override;
  void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&) override;

 private:
  void Tell(platform::Animator& animator);
  IReturnToIdle* _target = nullptr;
  platform::Lifetime _targetLife;
};

class Boxer_Opponent : public platform::Component, public IReturnToIdle, public platform::AnimationEventReceiver {
 public:
#define BOXER_STATE_MEMBERS(X)                                                                              \
  X(Null, 0) X(Idle, 1) X(Punch, 2) X(UpPunch, 3) X(Hook, 4) X(Evading, 5) X(Blocking, 6) X(Die, 7) X(Stunned, 8) \
  X(ChargingPunch, 9) X(ChargePunch, 10) X(Grabbing, 11) X(Sleep, 12)
  NAMED_MEMBER_ENUM(BoxerState, int32_t, BOXER_STATE_MEMBERS)

  static constexpr float GrabStep = 0.35f;
  static constexpr float PunchCounterWindow = 3;
  static constexpr const char* IDLE_INT = "IdleInt";
  static constexpr const char* BLOCK = "Block";
  static constexpr const char* ON_HIT_UP = "OnHitUp";
  static constexpr const char* ON_HIT_DOWN = "OnHitDown";
  static constexpr const char* BOXER_DIRECTION = "BoxerDirection";
  // The rig's own scale inside the opponent (its parts are laid out in rig units).
  static constexpr float RigScale = 0.8f;

  // Fight and record.
  BoxingFight* MiniGame = nullptr;
  IBoxingHud* BoxingUI = nullptr;
  std::shared_ptr<::NodeData> NodeData;
  std::unique_ptr<::BoxerAi> BoxerAi;
  ::BoxerHead* BoxerHead = nullptr;
  ::BoxerBody* BoxerBody = nullptr;
  platform::Animator* Animator = nullptr;
  platform::AudioSource* AudioSource = nullptr;
  BoxerUnitType _typeOfUnit = BoxerUnitType::Default;

  // State.
  Direction BoxerDirection = Direction::Up;
  Direction blockDirection = Direction::Up;
  bool IsStunned = false, IsSleep = false;
  bool isFrozen = false;
  bool isFinished = false;
  float actionTimer = 0;
  float grabbingTimer = 0;
  float timeGrabbed = 0;
  int32_t HP = 100, HP_Max = 100;
  int32_t trueHP = 0;
  float dmg = 0;
  int32_t ARM = 0;
  int32_t boxerLevel = 1;
  float SlowMotionTime = 0;
  float BoxerSpeed = 0;
  int32_t headPunchCount = 0, stomachPunchCount = 0;
  float punchResetTimer = 0;
  int32_t fakeHitFlag = 0;
  platform::Vector2 localScale{1, 1};
  bool coinCaughtOnHit = false;
  bool armorInitilized = false;

  // Template parts.
  platform::SceneObject* _leftArm = nullptr;
  platform::SceneObject* _rightArm = nullptr;
  platform::Collider2D* LeftArmCol = nullptr;
  platform::Collider2D* RightArmCol = nullptr;
  platform::SpriteRenderer* leftArmSr = nullptr;
  platform::SpriteRenderer* rightArmSr = nullptr;
  platform::Collider2D* _headCol = nullptr;
  platform::Collider2D* _stomachCol = nullptr;
  platform::Collider2D* _chestCol = nullptr;
  platform::Collider2D* _beltCol = nullptr;
  ZorvArmor* _maskArmor = nullptr;
  ZorvArmor* _bodyArmor = nullptr;
  // The charge glow and the buff visuals, when the fight's effect pool gives them.
  platform::SceneObject* ChargeEffect = nullptr;
  std::vector<std::pair<MiniGameEffectType, platform::SceneObject*>> Buffs;
  using ClipPtr = std::shared_ptr<platform::AudioClip>;
  std::vector<ClipPtr> _hurtSound, _deathSound, _attackSound, _laughSound;
  ClipPtr _fistSound, _missSound, _blockSound;

  // Read-only views.
  BoxerUnitType TypeOfUnit() const { return _typeOfUnit; }
  BoxerState State() const { return _state; }
  void SetState(BoxerState value);
  int32_t Level() const { return boxerLevel; }
  bool IsAlive() const { return HP > 0; }
  bool IsIdling() const { return _state == BoxerState::Idle; }
  float HP_Ratio() const { return HP_Max != 0 ? static_cast<float>(HP) / static_cast<float>(HP_Max) : 0.f; }
  ::BoxerData* BoxerData() const { return NodeData ? NodeData->BoxerData.get() : nullptr; }
  const BoxingRecord* ActionLog() const { return MiniGame ? &MiniGame->Record : nullptr; }
  bool InSlowMotion() const { return _slowMotion; }

  // Set-up.
  void SetBoxerLevel(std::shared_ptr<::NodeData> node);
  void Init(BoxingFight* miniGame);
  void OnGameStart();
  void InitArmor();
  void RefreshSpeed(int32_t level, bool isBoss);
  // The same figures for a level, boss flag and platform.
  static std::pair<float, float> SlowMotionFor(int32_t level, bool isBoss, bool isMobile);
  void CheckArmor(::BoxerData& record);
  void RefreshArmor(::BoxerData& record);
  void RefreshBoxerSize();
  void UpdateBoxerName();

  // From the fight screen.
  void SetPaused(bool paused);
  void OnPlayerDie();
  void OnReturnToIdle() override;
  void RunAway();

  // Read by the player.
  int32_t DMG();
  int32_t BLOCK_DMG() { return static_cast<int32_t>(static_cast<float>(DMG()) * 0.3f); }
  void MakeLaughSound();
  void MakeFistSound();
  void MakeWooshSound();
  void MakeBlockSound();
  void MakeAttackSound();
  void MakeChargeSound();
  void MakeHurtSound();

  // Clip events.
  void StartSlowMotion();
  void StopSlowMotion();
  void OnContact();
  void Block();
  void FakeHit(int32_t fakeCount);
  void MakeFistFleshSound();
  void DropSound();

  // Actions.
  void DecideNextAction();
  void Rest(float time);
  void Evade();
  void Block(Direction direction, float time);
  void Hit(Direction direction);
  void Hit();
  void ChargePunch(Direction direction);
  void ThrowChargePunch();
  void GrabPlayer();
  void ChangeDirection(Direction direction);
  void RefreshIdleState();
  void SetIdleInt(int32_t value);

  // Hits, damage and buffs.
  void Hit(float x, float y, bool isLeft, bool coinCaught);
  void UpdateHp(int32_t amountToRemove);
  void ApplyDamageText(const std::string& text, float x, float y, float scale = 1);
  platform::Vector2 GetBodyCenter() const;
  // Places a weak spot on the body, under the rig so it follows the opponent's sway and turns:
  // inside the head, chest or stomach zone (the stomach twice as likely). True when that zone's
  // armour stands in front of it (a punch there is soaked before it reaches the spot).
  bool AddWeakSpot(platform::SceneObject* spot);
  // The spots placed on the rig (only compared with its children, never followed on their own).
  std::vector<const platform::SceneObject*> _weakSpots;
  void Interrupt(float time);
  void Explode(int32_t damage, int32_t lvl);
  void Kill();
  void AddEffect(MiniGameEffectType type) { AddBuff(type); }
  void AddEffectAtPosition(MiniGameEffectType type, float x, float y);
  void SetBurn();
  void SetPoision();
  void SetStunned();
  void SetSleep();
  void RemovingBuff(MiniGameEffectType type);
  void RemoveAllBuffs();
  void UnStun();
  bool HasBuff(MiniGameEffectType type) const;
  void LoadBuffs();
  void BreakArmor();
  // The damage of one punch that reached the pipeline; the number shown.
  int32_t OnGetPunched(float x, float y, bool headHit, bool weakSpot);
  // Text and scale of a plain hit's number.
  static std::string PlainHitText(int32_t n);
  static float PlainHitScale(int32_t n);
  platform::SceneObject* AddBuff(MiniGameEffectType type);
  platform::SceneObject* AddBuff(const ZorvEffectInformation& record);
  void RemoveBuff(MiniGameEffectType type);
  void SetFrozen(bool frozen);
  void SetSpriteMaterial(bool frozen);
  // The knockout variant ("IdleInt" at death) for an overkill ratio.
  static int32_t KnockoutVariant(float overkillRatio);

 protected:
  void Tick() override;
  void LateTick() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  void Initialise() override;
  void OnStateChanged();
  void RefreshCharge();
  void GetPunchedLeft(float x, float y);
  void GetPunchedRight(float x, float y);
  void HeadPunch(float x, float y);
  void GetPunchedStomach(float x, float y);
  void GetPunchedChest(float x, float y);
  bool TryHitMask(float x, float y);
  bool TryHitArmor(float x, float y);
  void MakeHitEffect(float x, float y, bool hurt);
  void OnBuffRemoved(MiniGameEffectType type);
  void RefreshOpponentBuffs();
  void SayVictory();
  void PlayRandom(const std::vector<ClipPtr>& clips);
  void BlockedByArm(float x, float y, bool left);
  void ResetTimeScale();
  // Where the arms and body stand for the clip playing now.
  void Pose();

  BoxerState _state = BoxerState::Null;
  bool _slowMotion = false;
  // Game seconds the running slow motion has left, counted by the opponent's own frames.
  float _slowMotionLeft = 0;
  // Set only while the sleep buff turns a stunned opponent's state into Sleep.
  bool _allowSleepOverStun = false;
  bool _hookAttached = false;
  // Whether the fight screen is still there when this one goes.
  platform::Lifetime _fightLife;
  platform::Vector2 _chargeBaseScale{1, 1};
};
