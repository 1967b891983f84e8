#pragma once
// Rules about battle actions: the steps (sub-events) each action is played as, which outcomes are
// critical, which actions cancel a charge, immunities, and the lookup of an action by name.
#include <cstdint>
#include <initializer_list>
#include <list>
#include <string_view>

#include "foundation/records/ActionEventName.h"
#include "foundation/records/UnitNameType.h"

class ActionEventNameBuilder {
 public:
  // The first number from 0 to 2200 whose name (or decimal text, for non-members) equals the
  // text exactly; 0 when none does.
  static int32_t GetActionEventName(std::string_view text);
};

class ActionEventInfo {
 public:
  static bool IsCritical(SpecialSubAction action);
  static bool IsChargeCanceling(ActionEventName action);
  static bool IsTargetImmuneToSubEvent(UnitNameType kind, ActionSubEvent subEvent, ActionEventName action);
};

class ActionSubEventCreator {
 public:
  explicit ActionSubEventCreator(ActionEventName action) : SubEvents(GenerateSubEvents(action)) {}

  std::list<ActionSubEvent> SubEvents;

  static std::list<ActionSubEvent> GenerateSubEvents(ActionEventName action);
  // How many long charges the action takes before it lands.
  static int32_t ActivationTurnCount(ActionEventName action);
  static std::list<ActionSubEvent> CreateList(std::initializer_list<ActionSubEvent> events) { return {events}; }
};
