#pragma once
// A battle participant on the field: its animation state mirrored into the bools of its animator
// controller, its set-up from the battle's default data, the character records the mediator passes
// on, the playing of orders sub-event by sub-event, missiles, grabs, voices, death, revival and the
// celebration. A sub-event ends by one rule: the unit reports to the battle mediator when the
// animation brings it back to a state that does not animate, or at once where the table says so.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Missile.h"
#include "arena/client/battle/camera/CameraShackable.h"
#include "arena/client/battle/units/UnitSoundManager.h"
#include "arena/rules/EffectEnums.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/GameSounds.h"
#include "foundation/records/ActionEventName.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "foundation/records/UnitNameType.h"
#include "foundation/records/UnitState.h"
#include "platform/anim/Animator.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace Selector {
#define SELECTOR_TYPE_MEMBERS(X) X(None, 0) X(Actor, 1) X(Target, 2) X(TargetFriendly, 3)
NAMED_ENUM(SelectorType, int32_t, SELECTOR_TYPE_MEMBERS)
}  // namespace Selector

#define PLAYER_SEX_MEMBERS(X) X(Male, 0) X(Female, 1)
NAMED_ENUM(PlayerSex, int32_t, PLAYER_SEX_MEMBERS)

// How close a unit stands to its target.
#define UNIT_RANGE_MEMBERS(X) X(ZeroRange, 0) X(CloseRange, 1) X(MidRange, 2)
NAMED_ENUM(UnitRange, int32_t, UNIT_RANGE_MEMBERS)

// The two sides of the field.
#define TEAM_TYPE_MEMBERS(X) X(Left_Team, 0) X(Right_Team, 1)
NAMED_ENUM(TeamType, int32_t, TEAM_TYPE_MEMBERS)

#define DIRECTION_TYPE_MEMBERS(X) X(Random, 0) X(Left, 1) X(Right, 2) X(Top, 3) X(Center, 4) X(Bottom, 5)
NAMED_ENUM(DirectionType, int32_t, DIRECTION_TYPE_MEMBERS)

class InGameStatus;
class UnitFloatingUI;
class UnitTargetBox;
namespace kit {
class SplashEffect;
}
namespace battle {
class Selector;
}

class Unit : public platform::Component, public IBattleUnit {
 public:
  // Seams owned by the effects, pools, bodies and camera of the battle; each may be unset.
  struct Seams {
    // A missile ready to cast (the pool's copy); none: the unit makes a plain one.
    static inline platform::Provider<Missile*(Unit& caster, ::MissileType type)> CreateMissile;
    // A splash by name at a point, facing a direction; the pool or the effect holder shows it.
    static inline platform::Event<Unit&, SplashEffectName, platform::Vector3, DirectionType> OnSplash;
    // A splash that stays in the unit (an arrow, a spear), turned like the missile that brought it.
    static inline platform::Event<Unit&, SplashEffectName, platform::SceneObject* /*missile*/> OnStuckSplash;
    // The unit's effect holder: does the unit carry this effect now?
    static inline platform::Provider<bool(const Unit&, EffectName)> HasEffect;
    // The effect holder adds effects from a stats record; cleared at once (true) or faded (false).
    static inline platform::Event<Unit&, const std::vector<GameEffectData>&> OnAddEffects;
    static inline platform::Event<Unit&, bool> OnClearAllEffects;
    // Floating battle texts over the unit.
    static inline platform::Event<Unit&, const std::vector<BattleDamageData>&> OnShowBattleText;
    // The battle camera: close-ups for seconds, following, back to the origin, shakes by direction.
    static inline platform::Event<Unit&, float> ZoomInOnUnit;
    static inline platform::Event<Unit&, float> HardZoomInOnUnit;
    static inline platform::Event<Unit&> FollowUnit;
    static inline platform::Event<> ReturnToOrigin;
    // The camera shakes one of its motions; jumps straight back to its origin.
    static inline platform::Event<CameraShackable::CameraShakingMotions> SetShaking;
    static inline platform::Event<> JumpToOrigin;
    // A unit said its sub-event is over: the battle mediator counts it towards the pending event.
    static inline platform::Event<Unit&> OnSubEventReported;
  };

  Unit();

  // Configured on the template: the kind of figure it makes.
  ::UnitNameType UnitType = ::UnitNameType::Player;
  bool _isUI = false;
  DirectionType _defaultFacingDirection = DirectionType::Right;

  std::string CharacterId;
  int32_t TeamId = 0;
  int32_t PositionId = 0;
  bool IsAlive = true;
  bool WasUpdated = false;  // named since the last full snapshot
  bool IsDestroyed = false;
  bool IsPlayer = false;
  bool IsUI = false;
  bool IsTurnLifted = false;
  bool IsDefending = false;
  bool IsAppearing = false;
  bool IsEthereal = false;
  bool IsFreefalling = false;
  bool IsResurecting = false;
  bool IsGrounded = true;
  bool OnTriggerAnimation = false;
  bool previousIsGrounded = true;
  float Offset = 0;
  float SpeedHorizontal = 2.5f;
  // Kept beside the horizontal speed; nothing moves units vertically by speed.
  float SpeedVertical = 0;
  float InitialAnimatorSpeed = 1;
  float time_to_resurrect = 1.5f;
  float Z_TurnAdder = 0;
  float ZPosition = 0;
  platform::Vector3 InitialPosition;
  platform::Vector3 PositionZero;
  SoundPitchLevels::PitchLevel PitchLevel = SoundPitchLevels::PitchLevel::Normal;
  SoundPitchLevels::PitchLevel InitialPitchLevel = SoundPitchLevels::PitchLevel::Normal;
  Selector::SelectorType Mark = Selector::SelectorType::None;
  std::optional<BattleCharacterStats> Stats;
  std::optional<BattleActionData> CurrentBattleAction;
  std::optional<BattleActionData> NextBattleActionData;
  ActionEventName CurrentActionName = ActionEventName::Nothing;
  ActionSubEvent PreviousActionSubEvent = ActionSubEvent::Nothing;
  // The line the unit says now, in the player's language; empty when silent.
  std::string DialogLine;
  platform::Ref<Missile> LastMissile;
  platform::Ref<Unit> GrabbingUnit;
  std::unique_ptr<UnitSoundManager> SoundManager;
  // The invisible point the unit's runs, jumps and teleports follow (made at set-up when the
  // template has none).
  platform::Ref<::UnitTargetBox> TargetBox;
  // The animated body below the movable one: what the clips move.
  platform::Ref<platform::SceneObject> AnimatableTransform;
  // The charging aura while the unit charges.
  platform::Ref<kit::SplashEffect> ChargingSplashEffect;
  // The names of the animation states, by number: the bool parameters of the state machines.
  static const std::vector<std::string>& UNIT_STATES();

  static constexpr const char* OFFSET = "Offset";
  static constexpr const char* ONSTATECHANGE = "OnStateChanged";

  // Set-up (once until ForceInitialize).
  void InitUnit(const std::string& characterId, const BattleCharacterDefaultData& data, bool isUI);
  void ForceInitialize(const std::string& characterId, const BattleCharacterDefaultData& data, bool isUI);
  const BattleCharacterDefaultData& DefaultData() const { return defaultData; }
  // Stores new default data and passes it on to every status display.
  void SetDefaultData(const BattleCharacterDefaultData& data);
  void OnDefaultDataUpdated();
  void UpdateDefaultData(const BattleCharacterDefaultData& data);

  // Character records, applied in the record's order.
  void UpdateBattleCharacterData(const BattleCharacterData& data);
  void AddSplashEffect(SplashEffectName name);
  virtual void UpdateCharacterStats(const std::optional<BattleCharacterStats>& stats);
  void UpdateBattleDamages(const std::vector<BattleDamageData>& damages) override;
  virtual void UpdateDialog(const std::optional<UnitBattleDialog>& dialog);
  void SayText(const std::string& text);
  bool HasEffect(EffectName effect) const;
  void DeleteAllEffects();
  void SetDefendAnimation(bool on) { IsDefending = on; }

  // The rich-text name over the unit: colour by side and kind, level; the fighter's name escaped.
  const std::string& UnitDisplayName();
  int32_t Level() const { return defaultData.Level > 0 ? defaultData.Level : 1; }

  // State.
  UnitState State() const { return state; }
  void SetState(UnitState value);
  void UpdateState(UnitState value) { SetState(value); }
  bool IsAnimating() const { return isAnimating; }
  void SetIsAnimating(bool on) { isAnimating = on; }
  ActionSubEvent CurrentActionSubEvent() const { return actionSubEvent; }
  void SetCurrentActionSubEvent(ActionSubEvent value);
  void MakeUnitWait();
  void OnSubEventCompleted();
  void SetTransitionState(bool on);
  void OnAppearingCompleted() { IsAppearing = false; }
  void SetOnTriggerAnimation(bool on) { OnTriggerAnimation = on; }
  platform::Animator* Animator() const { return _animator.Get(); }
  UnitState CachedState() const { return cachedState; }

  // Orders and sub-events.
  void DoNextBattleAction(const std::optional<BattleActionData>& order);
  bool TryDoNextCachedEvent();
  bool HasCachedSubEvent() const { return NextBattleActionData.has_value(); }
  void AnimateSubEvent(ActionSubEvent subEvent) override;
  virtual void ChannelSubEvent(ActionEventName action);
  virtual void CollideWithTarget(ActionEventName action);
  // Raw numbers from an order: out-of-range values are logged and played as `Nothing`.
  void AnimateSubEvent(int32_t subEventNumber);
  void OnCast() { CastAtTarget(CurrentActionName, false); }
  void CastAtTarget(ActionEventName action, bool isBounce);
  bool TryHandleMissile(ActionEventName action);
  bool TryHandleMissileExplosion(ActionEventName action);
  bool TryGetMagicBreath(ActionEventName action);
  void TryCreateActionSplashEffect(ActionEventName action);
  void OnWait();
  void OnHitAnimation();
  void PlayTakeDamageAnimation();
  bool IsCharging() const { return isCharging; }
  void SetIsCharging(bool on);
  bool HasChargingAura() const { return _chargingAura; }
  bool IsAnticipating() const { return isAnticipating; }
  void SetIsAnticipating(bool on) { isAnticipating = on; }
  bool IsGrabbed() const { return isGrabbed; }
  void SetIsGrabbed(bool on);
  void IsGrabbedBy(Unit* grabber);
  void OnHitTheGround();
  // Dust at the feet: one puff towards a direction, or one to each side.
  void CreateDustx2();
  void CreateDust(DirectionType direction);
  void SetExpression(FacialExpression face);
  void SetQuickExpression(FacialExpression face, float seconds);
  FacialExpression Expression() const { return _face; }

  // Camera close-ups of a charge, an evasion and a counter attack; none for kinds of 500 and above.
  void OnChargeAnimation();
  void OnEvadeAnimation();
  void OnCounterAttackAnimation();
  void OnDieAnimation() {}
  void ChargeDustFor(float seconds);
  // The unit's effects changed: frozen, asleep, stunned and ethereal flags of the state machine.
  // The state machine's poses, the drawn body's size, voice and swaps, then every status display's portrait.
  void UpdateUnitTransformations(const std::vector<EffectName>& effects);
  void ApplyEffectAnimations(const std::vector<EffectName>& effects);
  void RemoveFreeze();
  bool IsFrozen() const { return Animator() && !Animator()->Enabled(); }
  void MakeSetVisible(bool visible);
  PlayerSex UnitSex() const;
  UnitRange GetUnitRange() const;
  // The kind of the equipped sword: `Size` without one, `Sword` for an id the catalogue lacks.
  ItemSubType WeaponSubType() const;
  TeamType Team() const { return TeamId == 1 ? TeamType::Right_Team : TeamType::Left_Team; }
  void UpdateUnitZComponent(float z);

  // Targets (where the unit goes and whom it hits).
  Unit* TargetUnit() const;
  bool IsAtTarget() const;
  platform::Vector3 Position() const;
  void UpdateUnitPosition(float x, float y, float z);
  // Where the animated body is drawn now (the unit's own place without one).
  platform::Vector3 AnimatablePosition() const;
  // The start of the target box's current move, on the ground plane.
  platform::Vector3 TargetBoxInitialPosition() const;
  // The head point of the floating display, in the space of the on-unit effects' parent.
  platform::Vector3 HeadLocalPosition();
  // The way the movable body faces.
  DirectionType Direction() const;
  DirectionType MovingDirection() const;
  DirectionType OppositeDirection() const { return Direction() == DirectionType::Left ? DirectionType::Right : DirectionType::Left; }
  DirectionType ReverseMovingDirection() const {
    return MovingDirection() == DirectionType::Left ? DirectionType::Right : DirectionType::Left;
  }

  // Turn, selection.
  void OnTurnStart();
  void OnTurnEnds();
  int32_t TurnStarts = 0;
  void Select(Selector::SelectorType type);
  void UnSelect() { Select(Selector::SelectorType::None); }
  // A tap on the unit: in a battle, offered as the action's target.
  virtual void OnSelect();
  // A tap on a menu figure: it becomes the selected fighter and its page opens.
  void OnUISelect();

  // Status displays: the one above the unit and, for fighters, one in the team's screen column.
  std::vector<platform::Ref<InGameStatus>> StatusBars;
  platform::Ref<UnitFloatingUI> FloatingUI;
  // The ring under the unit's feet, copied from the ground selector template.
  platform::Ref<battle::Selector> GroundSelector;
  void AddStatusBar(InGameStatus* status);
  // A hub figure of this character: its id, plain name and full bars by the stat maxima.
  void SetCharacter(const std::optional<CharacterDataExpanded>& character);
  // Only on menu figures.
  void SetHunger(float ratio);
  // The drawn body changed size by `ratio` of its first size: the displays above it keep their gap
  // to the shadow in proportion. Screen-column displays stay put.
  void AdjustUIStatusBar(float ratio);

  // Death, removal, revival, celebration.
  void OnDeath();
  void DelayedDeath();
  void TryDestroyUnitObject();
  void Resurrect();
  void SetUnitVisibility(bool visible);
  bool IsShown() const { return _shown; }
  // Hidden at once, removed a moment later: the full snapshot no longer has the unit.
  void DestroyUnit();
  void OnRunAwayFromScreen();
  void SelfExplode();
  void TransformUnit(bool includeExplosionEffect);
  void Celebrate();
  void CelebrateOnDelay();

  // A unit of a boss kind (champions included) and a unit drawn as a boss; two different bands.
  bool IsBoss() const;
  bool IsBossFigure() const { return static_cast<int32_t>(UnitType) >= 500; }
  bool IsGiant() const;

 protected:
  void OnFirstFrame() override;
  void OnShown() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  void ApplyTargets(const BattleActionData& order, bool& valid);
  ActionSubEvent CheckMovingAnimation(ActionSubEvent subEvent) const;
  void Splash(SplashEffectName name, DirectionType direction);
  void PlayOneShot(const std::string& sound);
  void OnChargingUpdated();
  void OnGrabbedStatusChanged();
  void LoadHooks();
  void Later(float seconds, std::function<void(Unit&)> fn);

  platform::Ref<platform::Animator> _animator;
  platform::Ref<Missile> _ownMissile;
  BattleCharacterDefaultData defaultData;
  std::string unitDisplayName;
  bool isInitialized = false;
  bool _hooksLoaded = false;
  bool isAnimating = false;
  bool isCharging = false;
  bool _chargingAura = false;
  bool isGrabbed = false;
  bool isAnticipating = false;
  bool headPositionSet = false;
  platform::Vector3 headLocalPosition{};
  bool previousIsAnimating = false;
  bool _shown = true;
  UnitState state = UnitState::Null;
  UnitState savedState = UnitState::Null;
  UnitState cachedState = UnitState::Null;
  ActionSubEvent actionSubEvent = ActionSubEvent::Nothing;
  FacialExpression _face = FacialExpression::Normal;
  DirectionType _direction = DirectionType::Right;
  struct Delayed {
    float at;
    std::function<void(Unit&)> fn;
  };
  std::vector<Delayed> _delayed;
  float _clock = 0;
};

class BossUnit : public Unit {};

// Passes the clip events of the unit's body (cast moment, landing, end of a death) to its unit,
// until the body carries its own component for them.
class UnitAnimationRelay : public platform::Component, public platform::AnimationEventReceiver {
 public:
  platform::Ref<Unit> Owner;

 protected:
  void Initialise() override;
};

namespace battle {
// A fighter's figure; its appearance goes to its sprites once they are on the template.
class Player : public Unit {
 public:
  void UpdateInitialCharacterAppearanceData(const CharacterAppearanceData& data) { InitialAppearance = data; }
  std::optional<CharacterAppearanceData> InitialAppearance;
};
}  // namespace battle
