#pragma once
// The battle test harness: drives one player unit straight through queued sub-events, without the
// offline server, with panels of a button per action and per status effect. A developer scene only.
#include <cstdint>
#include <deque>
#include <optional>

#include "arena/client/battle/units/Unit.h"
#include "arena/rules/EffectEnums.h"
#include "foundation/records/ActionEventName.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"

namespace leftovers::harness {

class DummyBattleServer;

class UnitController : public platform::Component {
 public:
  static UnitController* Instance() { return s_instance.Get(); }

  platform::Ref<battle::Player> Player;
  platform::Ref<::Unit> Target;
  Selector::SelectorType SelectionType = Selector::SelectorType::None;
  Selector::SelectorType selectionType = Selector::SelectorType::None;
  platform::Ref<platform::LineRenderer> TrajectoryLine;  // nothing draws it
  int32_t SelectorCalls = 0;  // how often the selector was told (the harness's own read-out)

  void RefreshTarget();
  void RequestAction(ActionEventName action);
  void RequestNextActionSubEvent(ActionSubEvent subEvent);
  void DoActionSubEvent(ActionSubEvent subEvent);

 protected:
  void OnFirstFrame() override;
  void Tick() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<UnitController> s_instance;
};

class DummyBattleServer : public platform::Component {
 public:
  static DummyBattleServer* Instance() { return s_instance.Get(); }

  ActionEventName CurrentAction = ActionEventName::Nothing;
  std::deque<ActionSubEvent> SubEvents;
  platform::Ref<UnitController> TestPlayer;

  void RegisterTestPlayer(UnitController* controller) { TestPlayer = controller; }
  void RequestAction(ActionEventName action);
  void RequestNextSubAction(ActionSubEvent subEvent);

 protected:
  void Initialise() override { s_instance.Claim(this); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<DummyBattleServer> s_instance;
};

class DummyTarget : public platform::Component {
 public:
  static DummyTarget* Instance() { return s_instance.Get(); }

 protected:
  void Initialise() override { s_instance.Claim(this); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<DummyTarget> s_instance;
};

class MovementButton : public platform::Component {
 public:
  ActionEventName ActionName = ActionEventName::Nothing;
  void Init(ActionEventName action);
  void Select();
};

// One button per action value below the enumeration's size, all at once.
class MovementButtonPanel : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> ButtonPrefab;

 protected:
  void Initialise() override;
};

class EffectButton : public platform::Component {
 public:
  ::EffectName EffectName = ::EffectName::Size;
  bool _deleteAll = false;
  void Init(::EffectName effect);
  void AddEffect() {}
  void DeleteEffect() {}
  void RemoveAll();
};

// One button per status-effect value below the enumeration's size.
class EffectPanel : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Content;
  platform::Ref<platform::SceneObject> EffectButtonTemplate;

 protected:
  void OnFirstFrame() override;
};

// Shows one page of a panel's buttons at a time (the panel holds them all), with a way to turn pages.
class ButtonPager : public platform::Component {
 public:
  int32_t PerPage = 48;
  int32_t Page = 0;
  platform::Ref<platform::Label> PageText;
  int32_t PageCount() const;
  void Turn(int32_t by);

 protected:
  void LateTick() override;

 private:
  void Apply();
  size_t _applied = static_cast<size_t>(-1);
  int32_t _appliedPage = -1;
};

// A pointer receiver over the battle field that does nothing with what it hears.
class TrailTapArea : public platform::Component,
                     public platform::IBeginDragHandler,
                     public platform::IDragHandler,
                     public platform::IPointerDownHandler,
                     public platform::IPointerUpHandler,
                     public platform::IPointerEnterHandler {
 public:
  void UpadateCursorPosition();
  void OnBeginDrag(platform::PointerEventData&) override {}
  void OnDrag(platform::PointerEventData&) override {}
  void OnPointerDown(platform::PointerEventData&) override {}
  void OnPointerUp(platform::PointerEventData&) override {}
  // Asks the battle text field whether it is empty, and lets the answer go.
  void OnPointerEnter(platform::PointerEventData&) override;

 protected:
  void OnFirstFrame() override { UpadateCursorPosition(); }
};

class LocalBattleAI : public platform::Component {};
class BattleEventSubHandler : public platform::Component {};
class BattleResponseSubHandler : public platform::Component {};

// The harness scene: the dummy server and target, the controller with its player unit, the action
// and effect panels. Registered as "Prefabs/Developer/BattleHarness".
void RegisterHarnessScreens();
inline constexpr const char* HarnessTemplate = "Prefabs/Developer/BattleHarness";

}  // namespace leftovers::harness
