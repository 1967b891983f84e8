#pragma once
// Rules about battle actions: the steps (sub-events) each action is played as, which outcomes are
// critical, which actions cancel a charge, immunities, and the lookup of an action by name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <list>
#include <span>
#include <string_view>
#include <vector>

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
  static bool IsChargeCanceling(ActionEventName action) {
    return action == ActionEventName::BodySlam || action == ActionEventName::DrkAng_Drop ||
           action == ActionEventName::Saturnus_Pummel;
  }
  static bool IsTargetImmuneToSubEvent(UnitNameType kind, ActionSubEvent subEvent, ActionEventName action);
};

// The steps of an action still to be played, first to last. Taken from the front at every step and
// filled again at every action: the steps stay in one buffer that keeps its room, so playing
// actions allocates nothing once it has grown.
class SubEventQueue {
 public:
  using value_type = ActionSubEvent;
  using const_iterator = const ActionSubEvent*;
  using iterator = const_iterator;

  SubEventQueue() = default;
  SubEventQueue(std::initializer_list<ActionSubEvent> events) { assign(events); }
  SubEventQueue& operator=(std::initializer_list<ActionSubEvent> events) {
    assign(events);
    return *this;
  }
  void assign(std::span<const ActionSubEvent> events) {
    _head = 0;
    _events.assign(events.begin(), events.end());
  }

  bool empty() const { return _head == _events.size(); }
  size_t size() const { return _events.size() - _head; }
  ActionSubEvent front() const { return _events[_head]; }
  void pop_front() {
    if (++_head == _events.size()) clear();
  }
  void push_front(ActionSubEvent event) {
    if (_head > 0) _events[--_head] = event;
    else _events.insert(_events.begin(), event);
  }
  void push_back(ActionSubEvent event) { _events.push_back(event); }
  void clear() {
    _head = 0;
    _events.clear();
  }
  const_iterator begin() const { return _events.data() + _head; }
  const_iterator end() const { return _events.data() + _events.size(); }
  friend bool operator==(const SubEventQueue& a, const SubEventQueue& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::vector<ActionSubEvent> _events;
  // The steps before it are played.
  size_t _head = 0;
};

class ActionSubEventCreator {
 public:
  explicit ActionSubEventCreator(ActionEventName action) {
    const std::span<const ActionSubEvent> events = GenerateSubEvents(action);
    SubEvents.assign(events.begin(), events.end());
  }

  std::list<ActionSubEvent> SubEvents;

  // The action's steps in a fixed table.
  static std::span<const ActionSubEvent> GenerateSubEvents(ActionEventName action);
  // How many long charges the action takes before it lands.
  static int32_t ActivationTurnCount(ActionEventName action);
  static std::list<ActionSubEvent> CreateList(std::initializer_list<ActionSubEvent> events) { return {events}; }
};
