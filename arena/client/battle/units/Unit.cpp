#include "arena/client/battle/units/Unit.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <algorithm>
#include <cmath>

#include "arena/client/battle/hud/BattleDialogManager.h"
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/units/CharacterSprites.h"
#include "arena/client/battle/hud/InGameStatus.h"
#include "arena/client/battle/units/Movable.h"
#include "arena/client/battle/hud/Selector.h"
#include "arena/client/battle/units/Shaddow.h"
#include "arena/client/battle/units/UnitFloatingUI.h"
#include "arena/client/battle/hud/UnitPortrait.h"
#include "arena/client/battle/units/UnitSoundManager.h"
#include "arena/client/battle/units/UnitStateHooks.h"
#include "arena/client/battle/hud/UnitTargetBox.h"
#include "arena/client/battle/effects/UnitEffectManager.h"
#include "arena/client/battle/VisualBattleManager.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterFacialExpressionManager.h"
#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "arena/client/kit/ports/WorldSeams.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemEnums.h"
#include "arena/rules/MissileInfo.h"
#include "arena/rules/UnitInfo.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StatName.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/RichText.h"
#include "platform/scene/Templates.h"

using platform::Vector3;

namespace {
const char* const kMovable = "Movable";
// The shadow's rectangle height: how fast a shadow shrinks as its body rises.
constexpr float kShadowRectHeight = 0.25f;
// Where a template without a target box gets one: a unit's reach in front of it.
constexpr float kDefaultReach = 1.f;

bool IsKnownSubEvent(int32_t value) {
  return value >= 0 && value <= static_cast<int32_t>(ActionSubEvent::Dark_Champion_Transform);
}

bool IsMove(ActionSubEvent e) {
  switch (e) {
    case ActionSubEvent::TeleportToTarget:
    case ActionSubEvent::TeleportBack:
    case ActionSubEvent::TeleportAwayFromScreen:
    case ActionSubEvent::RunToTarget:
    case ActionSubEvent::RunBack:
    case ActionSubEvent::JumpToTarget:
    case ActionSubEvent::JumpBack:
    case ActionSubEvent::JumpAwayFromScreen:
    case ActionSubEvent::JumpToAbilityPosition:
    case ActionSubEvent::RunToAbilityPosition:
    case ActionSubEvent::TeleportToAbilityPosition: return true;
    default: return false;
  }
}

bool IsBack(ActionSubEvent e) {
  return e == ActionSubEvent::TeleportBack || e == ActionSubEvent::RunBack || e == ActionSubEvent::JumpBack;
}
}  // namespace

Unit::Unit() {
  _defaultFacingDirection = DirectionType::Right;
  previousIsGrounded = true;
  time_to_resurrect = 1.5f;
}

void UnitAnimationRelay::Initialise() {
  auto pass = [this](void (Unit::*method)()) {
    return [this, method](const platform::AnimationEvent&) {
      if (Unit* unit = Owner.Get()) (unit->*method)();
    };
  };
  OnAnimationEvent("Hook", [](const platform::AnimationEvent&) {});
  OnAnimationEvent("OnCast", pass(&Unit::OnCast));
  OnAnimationEvent("OnHitTheGround", pass(&Unit::OnHitTheGround));
  // A body with its movable shows the death's explosion first and passes the death on itself.
  if (!Object()->GetComponent<Movable>()) OnAnimationEvent("OnDeath", pass(&Unit::DelayedDeath));
}

void Unit::OnFirstFrame() {
  InitUnit("UI", BattleCharacterDefaultData{}, false);
  if (_isUI && Animator()) Animator()->SetBool("IsUI", true);
}

void Unit::OnShown() {
  if (_isUI && Animator()) Animator()->SetBool("IsUI", true);
}

void Unit::ForceInitialize(const std::string& characterId, const BattleCharacterDefaultData& data, bool isUI) {
  isInitialized = false;
  unitDisplayName.clear();
  InitUnit(characterId, data, isUI);
}

const std::vector<std::string>& Unit::UNIT_STATES() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (int32_t i = 0; i <= static_cast<int32_t>(UnitState::MultiShooting); ++i)
      all.emplace_back(EnumToString(static_cast<UnitState>(i)));
    return all;
  }();
  return names;
}

void Unit::SetDefaultData(const BattleCharacterDefaultData& data) {
  defaultData = data;
  OnDefaultDataUpdated();
}

void Unit::OnDefaultDataUpdated() {
  for (const platform::Ref<InGameStatus>& bar : StatusBars)
    if (bar) bar->UpdateDefaultData(defaultData);
}

void Unit::InitUnit(const std::string& characterId, const BattleCharacterDefaultData& data, bool isUI) {
  if (isInitialized) return;
  isInitialized = true;
  UNIT_STATES();
  SetDefaultData(data);
  TeamId = data.TeamId;
  PositionId = data.PositionId;
  char* end = nullptr;
  const float offset = std::strtof(data.Offset.c_str(), &end);
  Offset = end && end != data.Offset.c_str() && std::isfinite(offset) ? offset : 0.f;
  IsUI = isUI;
  IsAlive = true;
  CharacterId = characterId;
  SpeedHorizontal = 2.5f;
  if (data.Type == static_cast<int32_t>(::UnitNameType::Boss_Collector_1) ||
      data.Type == static_cast<int32_t>(::UnitNameType::Boss_Saturnus))
    IsAppearing = true;
  Object()->SetName("Unit " + characterId);
  // The body holds the state machine; hiding it hides the unit while the unit itself keeps time.
  platform::SceneObject* body = Object()->FindChild(kMovable);
  if (!body) body = platform::SceneObject::Create(kMovable, Object());
  platform::Animator* animator = body->GetComponent<platform::Animator>();
  if (!animator) animator = body->AddComponent<platform::Animator>();
  _animator = platform::Ref<platform::Animator>(animator);
  if (Animatable* animated = body->GetComponentInChildren<Animatable>(true))
    AnimatableTransform = platform::Ref<platform::SceneObject>(animated->Object());
  UnitAnimationRelay* relay = body->GetComponent<UnitAnimationRelay>();
  if (!relay) relay = body->AddComponent<UnitAnimationRelay>();
  relay->Owner = platform::Ref<Unit>(this);
  // The body's pieces, in the order they depend on each other: body root, ground, shadow.
  if (Movable* movable = body->GetComponent<Movable>()) movable->Init(this);
  UnitGround* ground = Object()->GetComponentInChildren<UnitGround>(true);
  if (ground) ground->Init(this);
  Shaddow* shadow = Object()->GetComponentInChildren<Shaddow>(true);
  if (shadow) shadow->Init(this, ground, kShadowRectHeight);
  // The drawn body: a fighter dressed by its look, a creature by its picture.
  if (CharacterSprites* sprites = body->GetComponentInChildren<CharacterSprites>(true))
    sprites->Init(this, data.AppearanceData, shadow, Offset);
  // The ground selector: a fresh copy under the ground marker.
  if (ground) {
    for (platform::SceneObject* child : ground->Object()->Children()) platform::SceneObject::Destroy(child);
    platform::SceneObject* ring = platform::Templates::Instantiate(battle::Selector::TEMPLATE, ground->Object());
    battle::Selector* selector = ring ? ring->GetComponent<battle::Selector>() : nullptr;
    GroundSelector = platform::Ref<battle::Selector>(selector);
    if (selector) selector->Init(this);
  }
  StatusBars.clear();
  if (UnitFloatingUI* floating = Object()->GetComponentInChildren<UnitFloatingUI>(true)) {
    FloatingUI = platform::Ref<UnitFloatingUI>(floating);
    floating->Init(this);
  }
  if (data.Type == static_cast<int32_t>(::UnitNameType::Player) && !isUI)
    if (InGameStatusSlotManager* columns = InGameStatusSlotManager::Instance())
      AddStatusBar(columns->FindInGameStatusForUnit(this));
  InitialAnimatorSpeed = animator->speed;
  LoadHooks();
  SetState(UnitState::Waiting);
  InitialPosition = PositionZero = Position();
  animator->SetFloat(OFFSET, Offset);
  // The target box: the template's, else one a reach in front of the unit.
  UnitTargetBox* box = Object()->GetComponentInChildren<UnitTargetBox>(true);
  if (!box) {
    platform::SceneObject* holder = platform::SceneObject::Create("TargetBox", Object());
    holder->SetLocalPosition({kDefaultReach, 0, 0});
    box = holder->AddComponent<UnitTargetBox>();
  }
  TargetBox = platform::Ref<UnitTargetBox>(box);
  box->Init(this);
  box->UnitGround = ground;
  // Joining after the start: it enters from its side (the server's run back brings it home).
  if (!data.JoinedAtBeginning && !isUI) box->SetPositionAwayFromScreen();
  SoundManager = std::make_unique<UnitSoundManager>(*this);
  if (!Object()->ActiveSelf()) Object()->SetActive(true);
  if (IsBoss()) SpeedHorizontal = 1.5f;
  else animator->speed = 1;
  InitialPitchLevel = IsGiant() ? SoundPitchLevels::PitchLevel::Low : SoundPitchLevels::PitchLevel::Normal;
  PitchLevel = InitialPitchLevel;
}

void Unit::LoadHooks() {
  if (_hooksLoaded || !Animator()) return;
  _hooksLoaded = true;
  // The controller names its hooks as "Hook" events at the start of a state.
  for (const platform::AnimatorState& animState : Animator()->Controller().states)
    for (const platform::AnimationEvent& e : animState.events)
      if (e.functionName == "Hook")
        if (auto hook = MakeStateHook(e.stringParameter, *this)) Animator()->AddBehaviour(animState.name, hook);
}

void Unit::UpdateDefaultData(const BattleCharacterDefaultData& data) {
  const int32_t oldTeam = TeamId;
  SetDefaultData(data);
  if (CharacterSprites* sprites = Object()->GetComponentInChildren<CharacterSprites>(true))
    sprites->UpdateCharacterAppearanceData(data.AppearanceData);
  TeamId = data.TeamId;
  if (oldTeam != TeamId) {
    PositionId = data.PositionId;
    if (VisualBattleManager* manager = VisualBattleManager::Instance()) {
      manager->PlaceUnit(*this);
      InitialPosition = PositionZero = Position();
    }
  }
}

void Unit::UpdateBattleCharacterData(const BattleCharacterData& data) {
  AddSplashEffect(static_cast<SplashEffectName>(data.SplashEffect));
  UpdateCharacterStats(data.STS);
  if (data.DMG) UpdateBattleDamages(*data.DMG);
  DoNextBattleAction(data.Action);
  UpdateDialog(data.Dialog);
}

void Unit::AddSplashEffect(SplashEffectName name) {
  if (name == SplashEffectName{}) return;
  Splash(name, DirectionType::Right);
}

void Unit::UpdateCharacterStats(const std::optional<BattleCharacterStats>& stats) {
  if (!stats) return;
  BattleCharacterStats clean = *stats;
  const BattleCharacterStats before = Stats.value_or(BattleCharacterStats{});
  // A damaged number keeps what the bar showed before.
  auto keep = [&](float& value, float old, const char* name) {
    if (std::isfinite(value)) return;
    platform::Log::Warning("unit " + CharacterId + ": stat " + name + " is not a number; kept");
    value = old;
  };
  keep(clean.H, before.H, "H");
  keep(clean.HM, before.HM, "HM");
  keep(clean.M, before.M, "M");
  keep(clean.MM, before.MM, "MM");
  keep(clean.S, before.S, "S");
  keep(clean.SM, before.SM, "SM");
  Stats = clean;
  for (platform::Ref<InGameStatus>& bar : StatusBars)
    if (bar) bar->UpdateStatsData(clean);
  // Out of health is out of the battle for the side queries, before the death animation plays.
  if (clean.H <= 0 && clean.HM > 0) IsAlive = false;
  if (clean.E) Seams::OnAddEffects.Invoke(*this, *clean.E);
}

void Unit::UpdateBattleDamages(const std::vector<BattleDamageData>& damages) {
  if (damages.empty()) return;
  Seams::OnShowBattleText.Invoke(*this, damages);
  for (const BattleDamageData& d : damages) {
    if (d.Value >= 0) continue;
    if (d.Type == 0) Splash(SplashEffectName::Little_Blood, DirectionType::Right);
    else if (d.Type >= 1 && d.Type <= 3) Splash(SplashEffectName::Large_Blood, DirectionType::Right);
  }
}

void Unit::UpdateDialog(const std::optional<UnitBattleDialog>& dialog) {
  if (!dialog) return;
  if (HasEffect(EffectName::Sleep)) SayText(GameStringPool::GetString(StringValueType::ZZZ));
  else if (HasEffect(EffectName::Confusion)) SayText("???");
  else SayText(BattleDialogManager::GetDialogString(&*dialog).value_or(""));
}

bool Unit::HasEffect(EffectName effect) const { return Seams::HasEffect(*this, effect); }

void Unit::DeleteAllEffects() {
  // The effect holder's own records go, not only what the bars show.
  Seams::OnClearAllEffects.Invoke(*this, true);
}

const std::string& Unit::UnitDisplayName() {
  if (!unitDisplayName.empty()) return unitDisplayName;
  const auto type = static_cast<::UnitNameType>(defaultData.Type);
  std::string name;
  switch (type) {
    case ::UnitNameType::Player:
    case ::UnitNameType::VarrinAI:
    case ::UnitNameType::PlayerAI:
      // A recruit's name is a code of its first name and title, read in the player's language.
      name = UnitInfo::GeUnitName(type, defaultData.Name, &defaultData.AppearanceData);
      break;
    case ::UnitNameType::Dark_Champion:
      unitDisplayName = "<color=#c851d6>??" "?</color> <color=#ffd200ff>Lvl:?</color>";  // split: "??<" would be a trigraph
      return unitDisplayName;
    case ::UnitNameType::Boss_Lost_Knight: name = GameStringPool::GetString(StringValueType::NAME_BOSS_0); break;
    case ::UnitNameType::Boss_Criximus: name = GameStringPool::GetString(StringValueType::NAME_BOSS_1); break;
    case ::UnitNameType::Boss_Kacacus: name = GameStringPool::GetString(StringValueType::NAME_BOSS_2); break;
    case ::UnitNameType::Boss_Stonues: name = GameStringPool::GetString(StringValueType::NAME_BOSS_3); break;
    case ::UnitNameType::Boss_Lich: name = GameStringPool::GetString(StringValueType::NAME_BOSS_4); break;
    case ::UnitNameType::Boss_Dark_Angel: name = GameStringPool::GetString(StringValueType::NAME_BOSS_5); break;
    case ::UnitNameType::Boss_Saturnus: name = GameStringPool::GetString(StringValueType::NAME_BOSS_6); break;
    // A creature: the title data's name in the player's language; the server sends the English one.
    default: name = UnitInfo::GeUnitName(type, defaultData.Name, nullptr); break;
  }
  if (name.empty()) name = std::string(EnumName(type));
  name = UnitInfo::LimitNameLength(name);
  const bool own = ShellPort::Get().IsOwnCharacter(CharacterId);
  unitDisplayName = "<color=" + std::string(own ? "#00ff00ff" : "#ffffffff") + ">" + platform::RichText::Escape(name) +
                 "</color>";
  return unitDisplayName;
}

// ---- state ----

void Unit::SetCurrentActionSubEvent(ActionSubEvent value) {
  PreviousActionSubEvent = actionSubEvent;
  actionSubEvent = value;
}

void Unit::SetState(UnitState value) {
  if (!IsKnownUnitState(static_cast<int32_t>(value))) {
    platform::Log::Warning("unit " + CharacterId + ": unknown state " + std::to_string(static_cast<int32_t>(value)) +
                           "; waits instead");
    value = UnitState::Waiting;
  }
  platform::Animator* animator = Animator();
  const bool machineLive = animator && animator->Enabled() && animator->Object()->ActiveInHierarchy();
  if (value != UnitState::Waiting && !machineLive) {
    cachedState = value;
    return;
  }
  cachedState = UnitState::Null;
  if (value == state) return;
  const UnitState old = state;
  state = value;
  IsGrounded = true;
  const UnitStateInfo info = GetUnitStateInfo(value);
  isAnimating = info.animating;
  if (value == UnitState::JumpingUp) IsGrounded = false;
  SetExpression(info.face);
  bool stop = false;
  if (animator) {
    const std::vector<std::string>& names = UNIT_STATES();
    const auto index = static_cast<size_t>(value);
    const std::string_view wanted = index < names.size() ? std::string_view(names[index]) : std::string_view();
    bool matched = false;
    for (const platform::AnimatorParameter& p : animator->Controller().parameters) {
      if (p.name == OFFSET || p.type != platform::AnimatorParameterType::Bool) continue;
      // Only state names are cleared; the flags beside them keep their values.
      if (std::find(names.begin(), names.end(), p.name) == names.end()) continue;
      animator->SetBool(p.name, p.name == wanted);
      matched |= p.name == wanted;
    }
    if (!matched) {
      if (IsAppearing) return;
      isAnimating = false;
      switch (info.fallback) {
        case UnitStateFallback::A: MakeUnitWait(); break;
        case UnitStateFallback::B:
          SetIsCharging(false);
          MakeUnitWait();
          state = old;
          OnSubEventCompleted();
          stop = true;
          break;
        case UnitStateFallback::C:
          animator->SetBool("Attacking", true);
          stop = true;
          break;
        case UnitStateFallback::E: return;
        case UnitStateFallback::F: animator->SetBool("Dieing", true); break;
        case UnitStateFallback::D:
          if (!LastMissile) {
            state = old;
            OnSubEventCompleted();
            stop = true;
          }
          break;
      }
    }
    if (state != old) animator->SetTrigger(ONSTATECHANGE);
    if (stop) {
      if (IsEthereal) animator->SetBool("IsEthereal", true);
      return;
    }
  }
  if (old != UnitState::Charging && !isAnimating && !TryDoNextCachedEvent() && !LastMissile) OnSubEventCompleted();
  if (IsEthereal && animator) animator->SetBool("IsEthereal", true);
}

void Unit::MakeUnitWait() {
  SetCurrentActionSubEvent(ActionSubEvent::Wait);
  SetState(UnitState::Waiting);
  if (_isUI && Animator()) Animator()->SetBool("IsUI", true);
}

// The battle mediator, while one lives, takes the report from the notice.
void Unit::OnSubEventCompleted() { Seams::OnSubEventReported.Invoke(*this); }

void Unit::SetTransitionState(bool on) {
  if (on) {
    if (savedState == UnitState::Null) {
      savedState = state;
      state = UnitState::Null;
    }
  } else {
    state = savedState;
    savedState = UnitState::Null;
  }
}

namespace {
CharacterFacialExpressionManager::FacialExpression FaceOf(FacialExpression face) {
  return static_cast<CharacterFacialExpressionManager::FacialExpression>(static_cast<int32_t>(face));
}
// The fighter's face in its status column, which mirrors the field's.
CharacterBodyManager* PortraitBody(Unit* unit) {
  for (const platform::Ref<InGameStatus>& bar : unit->StatusBars)
    if (bar && bar->UnitPortrait && bar->UnitPortrait->CharacterBodyManager)
      return bar->UnitPortrait->CharacterBodyManager.Get();
  return nullptr;
}
}  // namespace

void Unit::SetExpression(FacialExpression face) {
  _face = face;
  if (auto* body = Object()->GetComponentInChildren<CharacterBodyManager>(true)) body->SetDefaultExpression(FaceOf(face));
  if (CharacterBodyManager* portrait = PortraitBody(this)) portrait->SetDefaultExpression(FaceOf(face));
}

void Unit::SetQuickExpression(FacialExpression face, float seconds) {
  _face = face;
  if (auto* body = Object()->GetComponentInChildren<CharacterBodyManager>(true))
    body->SetQuickExpression(FaceOf(face), seconds);
  if (CharacterBodyManager* portrait = PortraitBody(this)) portrait->SetQuickExpression(FaceOf(face), seconds);
}

// ---- orders ----

void Unit::DoNextBattleAction(const std::optional<BattleActionData>& order) {
  if (!order) return;
  if (isAnimating) {
    NextBattleActionData = order;
    return;
  }
  if (order->IsResurrect) IsResurecting = true;
  CurrentBattleAction = order;
  NextBattleActionData.reset();
  CurrentActionName = static_cast<ActionEventName>(order->Name);
  if (!IsKnownSubEvent(order->SubEvent)) {
    platform::Log::Warning("unit " + CharacterId + ": order with unknown sub-event " + std::to_string(order->SubEvent) +
                           "; it waits");
    SetCurrentActionSubEvent(ActionSubEvent::Nothing);
    AnimateSubEvent(ActionSubEvent::Nothing);
    return;
  }
  bool valid = true;
  ApplyTargets(*order, valid);
  ActionSubEvent subEvent = CheckMovingAnimation(static_cast<ActionSubEvent>(order->SubEvent));
  if (!valid) subEvent = ActionSubEvent::Nothing;
  else if (UnitTargetBox* box = TargetBox.Get()) box->AdjustTargetBoxPosition(subEvent);
  SetCurrentActionSubEvent(subEvent);
  AnimateSubEvent(subEvent);
}

bool Unit::TryDoNextCachedEvent() {
  if (!NextBattleActionData) return false;
  std::optional<BattleActionData> next = std::move(NextBattleActionData);
  NextBattleActionData.reset();
  DoNextBattleAction(next);
  return true;
}

void Unit::ApplyTargets(const BattleActionData& order, bool& valid) {
  const auto sub = static_cast<ActionSubEvent>(order.SubEvent);
  valid = true;
  if (sub == ActionSubEvent::CollideWithTarget) return;
  UnitTargetBox* box = TargetBox.Get();
  if (!box) return;
  if (sub == ActionSubEvent::TeleportAwayFromScreen || sub == ActionSubEvent::RunAwayFromScreen ||
      sub == ActionSubEvent::JumpAwayFromScreen) {
    box->SetTargetAway();
    return;
  }
  VisualBattleManager* manager = VisualBattleManager::Instance();
  if (order.Targets.empty()) {
    box->SetTarget(nullptr);
    return;
  }
  if (order.Targets.size() == 1) {
    if (order.Targets.front().empty()) {
      box->SetTarget(nullptr);
      return;
    }
    Unit* unit = manager ? manager->GetUnit(order.Targets.front()) : nullptr;
    box->SetTarget(unit);
    if (!unit) {
      platform::Log::Debug("unit " + CharacterId + ": target " + order.Targets.front() + " is gone");
      valid = false;
    }
    return;
  }
  std::vector<Unit*> found;
  if (manager)
    if (auto all = manager->GetAllUnits())
      for (Unit* u : *all)
        if (std::find(order.Targets.begin(), order.Targets.end(), u->CharacterId) != order.Targets.end())
          found.push_back(u);
  if (found.empty()) {
    platform::Log::Debug("unit " + CharacterId + ": none of the order's targets is on the field");
    valid = false;
    return;
  }
  box->SetTargets(found);
}

ActionSubEvent Unit::CheckMovingAnimation(ActionSubEvent e) const {
  platform::Animator* a = Animator();
  if (!a) return e;
  auto has = [&](std::string_view n) {
    for (const auto& p : a->Controller().parameters)
      if (p.name == n && p.type == platform::AnimatorParameterType::Bool) return true;
    return false;
  };
  const bool run = has("Running"), jump = has("JumpingUp"), tele = has("Teleporting");
  if (!run && !jump && !tele) return e;
  const bool onlyTele = !run && !jump;
  using S = ActionSubEvent;
  switch (e) {
    case S::RunToTarget: return onlyTele ? S::TeleportToTarget : run ? S::RunToTarget : S::JumpToTarget;
    case S::RunBack: return onlyTele ? S::TeleportBack : run ? S::RunBack : S::JumpBack;
    case S::RunAwayFromScreen: return onlyTele ? S::TeleportAwayFromScreen : run ? S::RunAwayFromScreen : S::JumpAwayFromScreen;
    case S::JumpToTarget: return onlyTele ? S::TeleportToTarget : jump ? S::JumpToTarget : S::RunToTarget;
    case S::JumpBack: return onlyTele ? S::TeleportBack : jump ? S::JumpBack : S::RunBack;
    case S::JumpAwayFromScreen: return onlyTele ? S::TeleportAwayFromScreen : jump ? S::JumpAwayFromScreen : S::RunAwayFromScreen;
    case S::JumpToAbilityPosition:
      return onlyTele ? S::TeleportToAbilityPosition : jump ? S::JumpToAbilityPosition : S::RunToAbilityPosition;
    case S::RunToAbilityPosition:
      return onlyTele ? S::TeleportToAbilityPosition : run ? S::RunToAbilityPosition : S::JumpToAbilityPosition;
    default: return e;
  }
}

void Unit::AnimateSubEvent(int32_t number) {
  if (!IsKnownSubEvent(number)) {
    platform::Log::Warning("unit " + CharacterId + ": unknown sub-event " + std::to_string(number) + "; it waits");
    number = static_cast<int32_t>(ActionSubEvent::Nothing);
  }
  AnimateSubEvent(static_cast<ActionSubEvent>(number));
}

void Unit::AnimateSubEvent(ActionSubEvent e) {
  using S = ActionSubEvent;
  using F = FacialExpression;
  if (IsMove(e)) {
    // The target box was aimed by the order; it moves the unit and reports the arrival.
    if (e == S::TeleportBack && IsAtTarget()) {
      OnSubEventCompleted();
      return;
    }
    Movable* movable = Object()->GetComponentInChildren<Movable>(true);
    if (movable && (e == S::TeleportToTarget || e == S::TeleportAwayFromScreen || e == S::TeleportBack))
      movable->SetMotionTrail_ON();
    if (IsBack(e)) Seams::ReturnToOrigin.Invoke();
    else Seams::FollowUnit.Invoke(*this);
    const bool tele = e == S::TeleportToTarget || e == S::TeleportBack || e == S::TeleportAwayFromScreen ||
                      e == S::TeleportToAbilityPosition;
    const bool jump = e == S::JumpToTarget || e == S::JumpBack || e == S::JumpToAbilityPosition;
    SetState(tele ? UnitState::Teleporting : jump ? UnitState::JumpingUp : UnitState::Running);
    if ((e == S::JumpToTarget || e == S::JumpBack) && TargetBox) TargetBox->OnJumpedAtTargetEffect();
    return;
  }
  switch (e) {
    case S::Nothing:
      SetIsCharging(false);
      MakeUnitWait();
      OnSubEventCompleted();
      break;
    case S::Disappear:
      if (!IsAlive) OnSubEventCompleted();
      TransformUnit(false);
      CreateDustx2();
      break;
    case S::Recover:
      SetState(UnitState::Recovering);
      OnSubEventCompleted();
      Splash(SplashEffectName::Sleep_Expl, DirectionType::Right);
      SetQuickExpression(F::Sleeping, 1);
      break;
    case S::Sleep:
      SetState(UnitState::Sleeping);
      SetIsCharging(false);
      break;
    case S::Shout:
      SetState(UnitState::Shouting);
      SoundManager->PlayScream();
      CreateDustx2();
      break;
    case S::Defend:
      SetState(UnitState::Defending);
      Seams::ZoomInOnUnit.Invoke(*this, 0.4f);
      SetIsCharging(false);
      CreateDustx2();
      OnSubEventCompleted();
      SetQuickExpression(F::Concentrating, 2);
      break;
    case S::CriticalStrikex2:
      SetState(UnitState::Attacking_Critical);
      SetQuickExpression(F::Screaming, 1);
      CreateDustx2();
      SetIsCharging(false);
      break;
    case S::Wait:
      SetState(UnitState::Waiting);
      SetIsCharging(false);
      break;
    case S::RunAwayFromScreen:
      Seams::ZoomInOnUnit.Invoke(*this, 0.3f);
      SetState(UnitState::Running);
      OnRunAwayFromScreen();
      OnSubEventCompleted();
      break;
    case S::TakeDamage: {
      const bool charging = isCharging;
      if (!isAnimating) OnHitAnimation();
      isCharging = charging;
      break;
    }
    case S::ChargeShort:
      SetState(UnitState::ChargingShort);
      SetQuickExpression(F::Screaming, 1);
      SetIsCharging(false);
      ChargeDustFor(0.5f);
      SoundManager->PlayOnCharge();
      break;
    case S::ChargeLong:
      SetState(UnitState::Charging);
      OnChargeAnimation();
      SetIsCharging(true);
      SoundManager->PlayOnCharge();
      OnSubEventCompleted();
      break;
    case S::Cast:
      SetIsCharging(false);
      SetState(UnitState::Casting);
      SetQuickExpression(F::Concentrating, 0.5f);
      CreateDustx2();
      break;
    case S::Channeling:
      SetState(UnitState::Waiting);
      ChannelSubEvent(CurrentActionName);
      SetQuickExpression(F::Screaming, 2);
      SetIsCharging(false);
      SoundManager->PlayOnCharge();
      break;
    case S::Block:
      if (Animator()) Animator()->SetTrigger("OnBlock");
      PlayOneShot(std::string(GameSounds::Sound_Shield));
      CreateDust(DirectionType::Center);
      SetQuickExpression(F::Concentrating, 1);
      break;
    case S::Evade:
      OnEvadeAnimation();
      if (Animator()) Animator()->SetTrigger("OnEvade");
      SetQuickExpression(F::Concentrating, 1);
      PlayOneShot(std::string(GameSounds::Sound_Miss));
      CreateDustx2();
      break;
    case S::Die:
    case S::DieFallback:
      if (Animator() && !Animator()->Enabled()) Animator()->SetEnabled(true);
      SetIsCharging(false);
      IsAlive = false;
      SetState(e == S::Die ? UnitState::Dieing : UnitState::DieingFallback);
      SoundManager->PlayOnDeath();
      CreateDustx2();
      OnSubEventCompleted();
      break;
    case S::DieingAnimation:
      SetIsCharging(false);
      if (Animator() && !Animator()->Enabled()) Animator()->SetEnabled(true);
      if (Animator()) Animator()->SetTrigger("OnDeathCutscene");
      OnSubEventCompleted();
      CreateDustx2();
      break;
    case S::CollideWithTarget:
      if (CurrentActionName != ActionEventName::Dark_Champion_Transform) {
        SetState(UnitState::Waiting);
        SetIsCharging(false);
      }
      CollideWithTarget(CurrentActionName);
      break;
    case S::Bounce:
      Seams::SetShaking.Invoke(CameraShackable::CameraShakingMotions::Horizontal_Shake);
      CastAtTarget(CurrentActionName, true);
      break;
    case S::Fall:
      SetIsCharging(false);
      SetState(UnitState::Falling);
      SoundManager->PlayOnHit();
      if (state == UnitState::Falling) Seams::ZoomInOnUnit.Invoke(*this, 1.0f);
      CreateDustx2();
      break;
    case S::FallBack:
      SetIsCharging(false);
      SetState(UnitState::FallingBack);
      SoundManager->PlayOnHit();
      CreateDustx2();
      break;
    case S::CounterAttack:
      isAnticipating = false;
      CreateDust(DirectionType::Center);
      OnCounterAttackAnimation();
      if (Animator()) Animator()->SetTrigger("OnCounterAttack");
      SetQuickExpression(F::Screaming, 1);
      break;
    case S::Self_Explode:
      SoundManager->PlayOnAttack();
      // Out of health already (its stats came first): the order still ends.
      if (!IsAlive) OnSubEventCompleted();
      SelfExplode();
      CreateDustx2();
      break;
    case S::BreathOfFire: break;
    case S::D_Ang_FlyDrop:
      SetState(UnitState::OnDropOfDeath);
      SetIsCharging(false);
      break;
    case S::Anticipate:
      SetState(UnitState::Anticipating);
      OnSubEventCompleted();
      break;
    default:
      platform::Log::Debug("<color=red>UNKNOWN SUB ACTION EVENT ERROR: </color>" +
                           std::to_string(static_cast<int32_t>(e)));
      MakeUnitWait();
      OnSubEventCompleted();
      SetIsCharging(false);
      break;
  }
}

void Unit::CollideWithTarget(ActionEventName action) {
  using A = ActionEventName;
  auto opposite = [&] { return _direction == DirectionType::Left ? DirectionType::Right : DirectionType::Left; };
  switch (action) {
    case A::Disappear:
      if (!IsAlive) OnSubEventCompleted();
      TransformUnit(true);
      CreateDustx2();
      break;
    case A::Attack:
    case A::Jump_Attack:
    case A::Blink_Attack:
      SetState(UnitState::Attacking);
      SoundManager->PlayOnAttack();
      break;
    case A::BreakShield:
      SetState(UnitState::BreakingShield);
      CreateDust(opposite());
      SoundManager->PlayOnAttack();
      break;
    case A::Strong_Attack:
      SetState(UnitState::Attacking_Strong);
      SoundManager->PlayOnAttack();
      break;
    case A::Scratch:
      SetState(UnitState::Scratching);
      CreateDust(opposite());
      break;
    case A::SelfDestruct:
    case A::SelfDestructAtTarget:
      if (!IsAlive) OnSubEventCompleted();
      SelfExplode();
      break;
    case A::BodySlam:
      SetState(UnitState::BodySlaming);
      SoundManager->PlayOnAttack();
      break;
    case A::Smash: SetState(UnitState::Smashing); break;
    case A::Pierce:
      SetState(UnitState::Piercing);
      SoundManager->PlayOnAttack();
      break;
    case A::Backstab:
      SetState(UnitState::Backstabbing);
      CreateDust(opposite());
      break;
    case A::Multi_Shot:
      SetState(UnitState::MultiShooting);
      SoundManager->PlayOnCharge();
      CreateDustx2();
      break;
    case A::Krustna_Smack:
      SetState(UnitState::KrustnaSmaking);
      SoundManager->PlayOnAttack();
      break;
    case A::Criximus_PowerAttack:
    case A::Oracus_PowerAttack:
    case A::Stoneus_PowerSlam:
    case A::LostKnight_Strike:
      SetState(UnitState::PowerAttacking);
      SoundManager->PlayOnAttack();
      break;
    case A::Saturnus_Pummel:
      SetState(UnitState::Pummeling);
      SoundManager->PlayOnAttack();
      break;
    case A::Dark_Champion_Transform:
      if (!IsAlive) OnSubEventCompleted();
      TransformUnit(false);
      break;
    default:
      if (TryGetMagicBreath(action)) break;
      if (TryHandleMissileExplosion(action)) break;
      TryCreateActionSplashEffect(action);
      OnSubEventCompleted();
      break;
  }
}

void Unit::ChannelSubEvent(ActionEventName action) {
  using A = ActionEventName;
  SetState(UnitState::Channeling);
  SplashEffectName splash{};
  bool closeUp = false, back = false;
  switch (action) {
    case A::Refresh: splash = SplashEffectName::Refresh_Expl; closeUp = true; break;
    case A::RechargeStamina: splash = SplashEffectName::Recharge_SP_Expl; closeUp = true; break;
    case A::RechargeMana: splash = SplashEffectName::Recharge_MP_Expl; closeUp = true; break;
    case A::Blindness: splash = SplashEffectName::Blindness_Expl; back = true; break;
    case A::ManaSteal: splash = SplashEffectName::MP_Steal_Expl; back = true; break;
    case A::StaminaSteal: splash = SplashEffectName::SP_Steal_Expl; back = true; break;
    case A::HealthSteal: splash = SplashEffectName::HP_Steal_Expl; back = true; break;
    case A::Sing: TryCreateActionSplashEffect(A::Sing); break;
    default: break;
  }
  kit::ObjectPooler* pool = kit::ObjectPooler::Instance();
  const auto direction = static_cast<kit::DirectionType>(static_cast<int32_t>(_direction));
  using Start = kit::SplashEffect::SplashEffectStartLocation;
  if (splash != SplashEffectName{}) {
    kit::SplashEffect* made = pool ? pool->CreateSplashEffect(Position(), nullptr, splash, direction, Start::InfrontUnit) : nullptr;
    // The self spells stay on the caster as it moves; the others leave from the target's side.
    if (made && closeUp) made->FollowUnit(AnimatableTransform ? AnimatableTransform.Get() : Object());
    if (Unit* target = TargetUnit(); made && target && made->_isTargetBoxOrigin) {
      const platform::Vector3 at = target->Position();
      const kit::DirectionType d = Position().x - at.x <= 0 ? kit::DirectionType::Left : kit::DirectionType::Right;
      made->FlipParticleDirection(d == made->_initialDirection ? 1 : -1, {at.x, at.y, 0});
    }
  }
  if (closeUp) Seams::HardZoomInOnUnit.Invoke(*this, 0.5f);
  if (back) Seams::ReturnToOrigin.Invoke();
  if (kit::SplashEffect* charging =
          pool ? pool->CreateSplashEffect(Position(), nullptr, SplashEffectName::Charging, direction, Start::InfrontUnit)
               : nullptr)
    charging->PlayFor(0.9f);
}

// Camera rules go by the kind's number band: the figures of 500 and above are framed already.
void Unit::OnChargeAnimation() {
  if (static_cast<int32_t>(UnitType) < 500) Seams::ZoomInOnUnit.Invoke(*this, 1.0f);
}
void Unit::OnEvadeAnimation() {
  if (static_cast<int32_t>(UnitType) < 500) Seams::HardZoomInOnUnit.Invoke(*this, 0.5f);
}
void Unit::OnCounterAttackAnimation() {
  if (static_cast<int32_t>(UnitType) < 500) Seams::HardZoomInOnUnit.Invoke(*this, 0.75f);
}

void Unit::ChargeDustFor(float seconds) {
  (void)seconds;
  Splash(SplashEffectName::Charging, MovingDirection());
}

void Unit::UpdateUnitTransformations(const std::vector<EffectName>& effects) {
  ApplyEffectAnimations(effects);
  if (CharacterSprites* sprites = Object()->GetComponentInChildren<CharacterSprites>(true))
    sprites->UpdateUnitTransformations(effects);
  for (const platform::Ref<InGameStatus>& bar : StatusBars)
    if (bar) bar->UpdateUnitTransformations(effects);
}

void Unit::ApplyEffectAnimations(const std::vector<EffectName>& effects) {
  const bool wasEthereal = IsEthereal;
  IsEthereal = false;
  bool frozen = false, asleep = false, stunned = false;
  for (EffectName e : effects) {
    frozen |= e == EffectName::Freeze;
    asleep |= e == EffectName::Sleep;
    stunned |= e == EffectName::Stun;
    IsEthereal |= e == EffectName::Etheral;
  }
  platform::Animator* a = Animator();
  if (!a) return;
  if (wasEthereal != IsEthereal) a->SetBool("IsEthereal", IsEthereal);
  if (frozen) {
    // A frozen unit's sub-event counts as finished.
    a->SetEnabled(false);
    OnSubEventCompleted();
    a->SetBool("Sleeping", false);
    a->SetBool("IsStunned", false);
    return;
  }
  RemoveFreeze();
  if (asleep) {
    a->SetBool("Sleeping", true);
    SetExpression(FacialExpression::Sleeping);
    a->SetBool("IsStunned", false);
    return;
  }
  a->SetBool("Sleeping", false);
  a->SetBool("IsStunned", stunned);
  if (stunned) SetExpression(FacialExpression::Stunned);
}

void Unit::RemoveFreeze() {
  if (Animator() && !Animator()->Enabled()) Animator()->SetEnabled(true);
}

void Unit::MakeSetVisible(bool visible) { SetUnitVisibility(visible); }

PlayerSex Unit::UnitSex() const {
  return defaultData.AppearanceData.CreationData.Sex == 1 ? PlayerSex::Female : PlayerSex::Male;
}

ItemSubType Unit::WeaponSubType() const {
  const std::string& swordId = defaultData.AppearanceData.EquipmentData.SwordId;
  if (swordId.empty()) return ItemSubType::Size;
  CatalogItemExpanded::Ptr sword = LobbyContent::GetCatalogItem(swordId);
  if (!sword || !sword->CustomCatalogItemData) return ItemSubType::Sword;
  return static_cast<ItemSubType>(sword->CustomCatalogItemData->sub_type);
}

UnitRange Unit::GetUnitRange() const {
  const auto type = static_cast<int32_t>(UnitType);
  if (UnitType == ::UnitNameType::Goblin_Bomber) return UnitRange::ZeroRange;
  if (type >= 500 && type <= 506) return UnitRange::MidRange;
  if (UnitType == ::UnitNameType::Player) {
    CatalogItemExpanded::Ptr sword = LobbyContent::GetCatalogItem(defaultData.AppearanceData.EquipmentData.SwordId);
    if (sword && sword->CustomCatalogItemData && sword->CustomCatalogItemData->type == static_cast<uint8_t>(ItemType::Weapon_Two_Hand))
      return UnitRange::MidRange;
  }
  if (IsGiant() || HasEffect(EffectName::Grow)) return UnitRange::MidRange;
  return UnitRange::CloseRange;
}

void Unit::UpdateUnitZComponent(float z) {
  if (IsUI) return;
  ZPosition = Z_TurnAdder + z;
  const Vector3 p = Object()->LocalPosition();
  Object()->SetLocalPosition({p.x, p.y, ZPosition});
}

bool Unit::TryGetMagicBreath(ActionEventName action) {
  SplashEffectName splash{};
  if (!MissileInfo::TryHandleMagicBreath(action, splash)) return false;
  SetQuickExpression(FacialExpression::Screaming, 2.5f);
  SetState(UnitState::FireBreathing);
  Splash(splash, MovingDirection());
  SetIsCharging(false);
  CreateDustx2();
  return true;
}

void Unit::TryCreateActionSplashEffect(ActionEventName action) {
  const SplashEffectName splash = MissileInfo::GetSplashEffectName(action);
  if (splash != SplashEffectName{}) Splash(splash, _direction);
}

// ---- missiles ----

void Unit::CastAtTarget(ActionEventName action, bool isBounce) {
  if (!isBounce) {
    if (!TryHandleMissile(action)) OnSubEventCompleted();
    return;
  }
  Missile* missile = LastMissile.Get();
  if (!missile) {
    platform::Log::Error("LAST MISSILE IS NULL!");
    OnSubEventCompleted();
    return;
  }
  if (auto* old = dynamic_cast<Unit*>(missile->TargetUnit.Get()))
    old->UpdateBattleDamages({BattleDamageData{0, 0, 0, static_cast<int32_t>(StringValueType::BOUNCE)}});
  Unit* target = TargetUnit();
  if (!target) {
    // Nothing to bounce towards: the missile is done with.
    LastMissile = {};
    OnSubEventCompleted();
    return;
  }
  missile->CastMissile(missile->Object()->Position(), target->Object(), nullptr, action, target);
  if (CurrentBattleAction) missile->SetMiss(static_cast<SpecialSubAction>(CurrentBattleAction->SpecialActionID));
}

bool Unit::TryHandleMissile(ActionEventName action) {
  ::MissileType type{};
  if (!MissileInfo::TryGetMissile(action, type)) return false;
  Unit* target = TargetUnit();
  if (!target) {
    // Cast at nobody: the sub-event ends and no missile flies.
    platform::Log::Warning("unit " + CharacterId + ": missile cast with no target unit");
    OnSubEventCompleted();
    return true;
  }
  Missile* missile = Seams::CreateMissile(*this, type);
  // Without a pool the unit keeps one missile of its own and casts it again once it has landed.
  if (!missile && _ownMissile && !_ownMissile->IsFlying && !_ownMissile->Object()->ActiveSelf()) {
    missile = _ownMissile.Get();
    missile->SetMissileType(type);
  }
  if (!missile) {
    platform::SceneObject* object = platform::SceneObject::Create("Missile", Object()->Parent());
    missile = object->AddComponent<Missile>();
    missile->SetMissileType(type);
    missile->Init();
    _ownMissile = platform::Ref<Missile>(missile);
  }
  const Vector3 start{Position().x, Position().y, 0};
  missile->CastMissile(start, target->Object(), this, action, target);
  LastMissile = platform::Ref<Missile>(missile);
  if (CurrentBattleAction) missile->SetMiss(static_cast<SpecialSubAction>(CurrentBattleAction->SpecialActionID));
  return true;
}

bool Unit::TryHandleMissileExplosion(ActionEventName action) {
  ::MissileType type{};
  if (!MissileInfo::TryGetMissile(action, type)) return false;
  Missile* missile = LastMissile.Get();
  if (missile && !missile->IsMissOrEvade && missile->SpecialSubAction != SpecialSubAction::Bounce) {
    Unit* target = TargetUnit();
    if (MissileInfo::MissileExplosionSticksToTarget(action)) {
      // The arrow stays in its target; with the target gone there is nothing to show.
      if (target) Seams::OnStuckSplash.Invoke(*target, MissileInfo::GetSplashName(missile->MissileType()), missile->Object());
      LastMissile = {};
    } else {
      Seams::OnSplash.Invoke(*this, MissileInfo::GetSplashName(missile->MissileType()), missile->Object()->Position(),
                             DirectionType::Right);
      LastMissile = {};
    }
  } else if (missile) {
    OnSubEventCompleted();
    return true;
  }
  if (!LastMissile) OnSubEventCompleted();
  return true;
}

// ---- reactions, charging, grabs ----

void Unit::OnWait() {
  if (IsBack(actionSubEvent) && TargetBox) TargetBox->PlaceUnitAtOrigine();
  MakeUnitWait();
}

void Unit::OnHitAnimation() {
  if (!Animator() || !IsAlive || isAnimating) return;
  Animator()->SetTrigger("OnHit");
  SoundManager->PlayOnHit();
}

void Unit::PlayTakeDamageAnimation() {
  OnHitAnimation();
  if (isCharging) OnChargingUpdated();
}

void Unit::SetIsCharging(bool on) {
  if (on == isCharging) return;
  isCharging = on;
  OnChargingUpdated();
}

void Unit::OnChargingUpdated() {
  if (isCharging) {
    if (!_chargingAura) {
      _chargingAura = true;
      UnitEffectManager* holder = Object()->GetComponentInChildren<UnitEffectManager>(true);
      if (holder && !holder->Unit) holder->Init(this);
      kit::SplashEffect* aura =
          holder ? holder->AddSplashEffect(SplashEffectName::Charging, false, false,
                                           kit::SplashEffect::SplashEffectStartLocation::BehindUnit)
                 : nullptr;
      if (aura) ChargingSplashEffect = platform::Ref<kit::SplashEffect>(aura);
      else Splash(SplashEffectName::Charging, DirectionType::Right);
    }
    BattleMediator* mediator = BattleMediator::Instance();
    if (mediator && mediator->IsTurn() && !IsBoss()) Splash(SplashEffectName::ChargingIcon, DirectionType::Right);
  } else {
    _chargingAura = false;
    if (kit::SplashEffect* aura = ChargingSplashEffect.Get()) aura->HideSpriteAnimation();
    ChargingSplashEffect = {};
  }
}

void Unit::SetIsGrabbed(bool on) {
  if (on == isGrabbed) return;
  isGrabbed = on;
  OnGrabbedStatusChanged();
}

void Unit::IsGrabbedBy(Unit* grabber) {
  GrabbingUnit = platform::Ref<Unit>(grabber);
  SetIsGrabbed(true);
}

void Unit::OnGrabbedStatusChanged() {
  if (isGrabbed) {
    previousIsAnimating = isAnimating;
    isAnimating = true;
    SetIsCharging(false);
    SoundManager->PlayOnEffect();
    SetExpression(FacialExpression::Hurting);
  } else {
    isAnimating = previousIsAnimating;
    if (!isAnimating) TryDoNextCachedEvent();
  }
}

void Unit::OnHitTheGround() {
  if (Unit* grabber = GrabbingUnit.Get()) grabber->OnSubEventCompleted();
  else {
    platform::Log::Error("Grabbed by null");
    // Without a grabber the throw still ends: the battle waits on whoever is acting.
    if (BattleMediator* mediator = BattleMediator::Instance())
      if (Unit* acting = mediator->CurrentUnit.Get()) acting->OnSubEventCompleted();
  }
  GrabbingUnit = {};
}

// ---- targets and motion ----

Unit* Unit::TargetUnit() const { return TargetBox ? TargetBox->TargetUnit.Get() : nullptr; }

platform::Vector3 Unit::Position() const {
  const Vector3 p = Object()->Position();
  return {p.x, p.y, 0};
}

void Unit::UpdateUnitPosition(float x, float y, float z) {
  (void)z;
  const Vector3 p = Object()->Position();
  Object()->SetPosition({x, y, p.z});
}

platform::Vector3 Unit::AnimatablePosition() const {
  if (platform::SceneObject* body = AnimatableTransform.Get()) return body->Position();
  return Object()->Position();
}

platform::Vector3 Unit::TargetBoxInitialPosition() const {
  if (!TargetBox) return Position();
  return {TargetBox->InitialPosition.x, TargetBox->InitialPosition.y, 0};
}

platform::Vector3 Unit::HeadLocalPosition() {
  if (headPositionSet) return headLocalPosition;
  UnitFloatingUI* floating = FloatingUI.Get();
  UnitEffectManager* effects = Object()->GetComponentInChildren<UnitEffectManager>(true);
  platform::SceneObject* parent = effects ? effects->OnUnitEffectParent.Get() : nullptr;
  if (!floating || !parent) return Object()->LocalPosition();
  headLocalPosition = parent->InverseTransformPoint(floating->HeadPosition());
  headPositionSet = true;
  return headLocalPosition;
}

DirectionType Unit::Direction() const {
  if (Movable* movable = Object()->GetComponentInChildren<Movable>(true)) return movable->CurrentDirection;
  return _direction;
}

DirectionType Unit::MovingDirection() const {
  if (Unit* t = TargetUnit()) return Position().x - t->Position().x > 0 ? DirectionType::Left : DirectionType::Right;
  return Direction();
}

bool Unit::IsAtTarget() const { return TargetBox ? TargetBox->IsAtTarget() : true; }

void Unit::OnTurnStart() {
  ++TurnStarts;
  IsTurnLifted = true;
  Z_TurnAdder = GameSpecs::UNIT_Z_ADJUST;
  if (Animator()) Animator()->SetTrigger("SmallJump");
  Select(Selector::SelectorType::Actor);
  for (platform::Ref<InGameStatus>& bar : StatusBars)
    if (bar) bar->UpdateTurnCount();
}

void Unit::OnTurnEnds() {
  CurrentBattleAction.reset();
  IsTurnLifted = false;
  Z_TurnAdder = 0;
  Select(Selector::SelectorType::None);
  if (TargetBox) TargetBox->ClearTargets();
}

// ---- death, removal, celebration ----

void Unit::OnDeath() {
  if (IsAlive) {
    IsAlive = false;
    OnSubEventCompleted();
  }
  Seams::OnClearAllEffects.Invoke(*this, false);
  for (platform::Ref<InGameStatus>& bar : StatusBars)
    if (bar) bar->KillInGameStatus();
  if (VisualBattleManager* manager = VisualBattleManager::Instance()) manager->BattleTimer.OnUnitDeath(this);
}

void Unit::Select(Selector::SelectorType type) {
  Mark = type;
  if (GroundSelector) GroundSelector->Select(type);
}

void Unit::SetCharacter(const std::optional<CharacterDataExpanded>& character) {
  if (!character) return;
  const CharacterCombinedData& combined = character->CombinedData;
  CharacterId = combined.CharacterId;
  unitDisplayName = combined.CharacterName;
  float hp = 0, mp = 0, sp = 0;
  if (const auto& values = combined.TotalStats.StatValues) {
    auto maximum = [&](StatName stat) {
      const StatFloat* entry = values->Find(std::to_string(static_cast<int32_t>(stat)));
      return entry ? entry->M : 0.f;
    };
    hp = maximum(StatName::HP_Max), mp = maximum(StatName::MP_Max), sp = maximum(StatName::SP_Max);
  } else {
    platform::Log::Error("Null stats");
  }
  BattleCharacterStats stats;
  stats.H = hp * combined.HPRatio, stats.HM = hp;
  stats.M = mp * combined.MPRatio, stats.MM = mp;
  stats.S = sp * combined.SPRatio, stats.SM = sp;
  UpdateCharacterStats(stats);
}

void Unit::SetHunger(float ratio) {
  if (!IsUI) return;
  for (const platform::Ref<InGameStatus>& bar : StatusBars)
    if (bar) bar->SetHunger(ratio);
}

void Unit::AddStatusBar(InGameStatus* status) {
  if (!status) return;
  StatusBars.emplace_back(status);
  status->InitInGameStatus(this);
  if (Stats) status->UpdateStatsData(*Stats);
}

void Unit::SayText(const std::string& text) {
  DialogLine = text;
  if (FloatingUI) FloatingUI->UpdateDialog(text);
}

void Unit::OnSelect() {
  if (VisualBattleManager* manager = VisualBattleManager::Instance()) manager->TryToSelectTarget(this);
  else OnUISelect();
}

void Unit::OnUISelect() {
  PlayOneShot("hit_fist");
  ShellPort::Get().SelectCharacter(CharacterId);
  if (Object()->ActiveInHierarchy() && ShellPort::Get().CurrentMenu())
    WorldPort::Get().CameraGoTo(WorldPort::Destination::Character, nullptr);
}

void Unit::AdjustUIStatusBar(float ratio) {
  if (_isUI || !std::isfinite(ratio)) return;
  Shaddow* shadow = Object()->GetComponentInChildren<Shaddow>(true);
  for (const platform::Ref<InGameStatus>& bar : StatusBars) {
    if (!bar || bar->isOnScreen) continue;
    platform::SceneObject* parent = bar->Object()->Parent();
    // Everything in the display's own parent space: the shadow's height there and the display's
    // first height, so a canvas's pixels never meet world units.
    const float ground = shadow && parent ? parent->InverseTransformPoint(shadow->Position()).y : 0.f;
    const Vector3 p = bar->Object()->LocalPosition();
    bar->Object()->SetLocalPosition({p.x, ground + (bar->InitialY - ground) * ratio, p.z});
  }
}

void Unit::DelayedDeath() {
  OnDeath();
  TryDestroyUnitObject();
}

void Unit::TryDestroyUnitObject() {
  SetUnitVisibility(false);
  SetState(UnitState::Null);
  isAnimating = false;
  Seams::OnClearAllEffects.Invoke(*this, true);
  if (!IsResurecting) {
    IsDestroyed = true;
    platform::SceneObject::Destroy(Object(), 1.4f);
  } else {
    Later(time_to_resurrect, [](Unit& u) { u.Resurrect(); });
  }
}

void Unit::Resurrect() {
  IsAlive = true;
  IsResurecting = false;
  SetIsCharging(false);
  IsDestroyed = false;
  SetUnitVisibility(true);
  Splash(SplashEffectName::Ressurection_Expl, _direction);
  state = UnitState::Null;
  for (platform::Ref<InGameStatus>& bar : StatusBars)
    if (bar) {
      bar->Resurrect(this);
      bar->Refresh();
    }
}

void Unit::SetUnitVisibility(bool visible) {
  _shown = visible;
  if (platform::Animator* a = Animator()) a->Object()->SetActive(visible);
  if (cachedState != UnitState::Null) SetState(cachedState);
}

void Unit::DestroyUnit() {
  SetUnitVisibility(false);
  Seams::OnClearAllEffects.Invoke(*this, true);
  IsDestroyed = true;
  platform::SceneObject::Destroy(Object(), 1.5f);
}

void Unit::OnRunAwayFromScreen() {
  BattleMediator* mediator = BattleMediator::Instance();
  if (IsPlayer && mediator && ShellPort::Get().IsOnlineGame())
    mediator->OnUpdateBattleMessage(
        {StringValue{static_cast<int32_t>(StringValueType::USER_LEFT_GAME), {defaultData.Name}}});
  OnDeath();
  IsDestroyed = true;
  platform::SceneObject::Destroy(Object(), 1.5f);
}

void Unit::SelfExplode() {
  if (!IsAlive) return;
  Splash(SplashEffectName::Bomb_Expl, DirectionType::Right);
  Seams::HardZoomInOnUnit.Invoke(*this, 0.4f);
  Seams::ReturnToOrigin.Invoke();
  OnDeath();
  TryDestroyUnitObject();
  if (Shaddow* shadow = Object()->GetComponentInChildren<Shaddow>(true)) shadow->CreateGroundSplatter();
  OnSubEventCompleted();
}

void Unit::TransformUnit(bool includeExplosionEffect) {
  if (!IsAlive) return;
  if (includeExplosionEffect) {
    Splash(SplashEffectName::Boss_Explosion_Green, DirectionType::Right);
    Seams::HardZoomInOnUnit.Invoke(*this, 0.4f);
    Seams::ReturnToOrigin.Invoke();
  }
  Later(1.0f, [](Unit& u) { u.DelayedDeath(); });
  OnSubEventCompleted();
}

void Unit::Celebrate() {
  if (IsBoss()) {
    PlayOneShot(std::string(GameSounds::Voice_Boss_Laugh));
    SetState(UnitState::Charging);
    return;
  }
  Later(platform::Random::Range(0.f, 0.3f), [](Unit& u) { u.CelebrateOnDelay(); });
}

void Unit::CelebrateOnDelay() {
  SetQuickExpression(FacialExpression::Screaming, platform::Random::Range(1.f, 2.f));
  if (state == UnitState::Waiting) SetState(UnitState::Celebrating);
  Later(2.0f, [](Unit& u) { u.MakeUnitWait(); });
}

bool Unit::IsBoss() const { return UnitInfo::IsBoss(UnitType); }
bool Unit::IsGiant() const { return UnitInfo::IsGiant(UnitType); }

// ---- helpers and the frame ----

void Unit::Splash(SplashEffectName name, DirectionType direction) { Seams::OnSplash.Invoke(*this, name, Position(), direction); }

void Unit::CreateDustx2() { Splash(SplashEffectName::Dust_x2, MovingDirection()); }

void Unit::CreateDust(DirectionType direction) {
  if (direction == DirectionType::Center) direction = MovingDirection();
  if (direction == DirectionType::Right) Splash(SplashEffectName::Dust_Right, DirectionType::Right);
  else if (direction == DirectionType::Left) Splash(SplashEffectName::Dust_Left, DirectionType::Left);
}

void Unit::PlayOneShot(const std::string& sound) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound, 1, SoundPitchLevels::PitchLevel::Normal);
}

void Unit::Later(float seconds, std::function<void(Unit&)> fn) { _delayed.push_back({_clock + seconds, std::move(fn)}); }

void Unit::Tick() {
  const float dt = platform::Time::DeltaTime();
  _clock += dt;
  for (size_t i = 0; i < _delayed.size();) {
    if (_delayed[i].at > _clock) {
      ++i;
      continue;
    }
    auto fn = std::move(_delayed[i].fn);
    _delayed.erase(_delayed.begin() + static_cast<std::ptrdiff_t>(i));
    fn(*this);
  }
}

void Unit::OnDestroyed() {
  IsAlive = false;
  IsDestroyed = true;
  if (IsUI) return;
  if (BattleMediator* mediator = BattleMediator::Instance()) mediator->OnUnitDestroyed(this);
}
