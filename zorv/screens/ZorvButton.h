#pragma once
// The all-purpose button of the Zorv screens: its type decides what a press does, and it may carry a
// notification badge among its children, which it starts on its first frame.
#include <cstdint>

#include "platform/base/Record.h"
#include "platform/core/SceneObject.h"

class ZorvButtonNotification;

class ZorvButton : public platform::Component {
 public:
#define ZORV_BUTTON_TYPE_MEMBERS(X)                                                                         \
  X(Null, 0) X(Skip_Cutscene, 1) X(TrophyRoom, 2) X(Options, 3) X(Avatar, 4) X(Shop, 5) X(Inventory, 6)     \
  X(NodeMap, 7) X(SpellBook, 8) X(CloseWindow, 9) X(GameCenter_Leaderboards, 10) X(GameCenter_Trophies, 11) \
  X(Debug_Rest, 12) X(Cutscene_Screen, 13)
  NAMED_MEMBER_ENUM(ZorvButtonType, int32_t, ZORV_BUTTON_TYPE_MEMBERS)

  ZorvButtonType _type = ZorvButtonType::Null;

  // The badge among the button's children, inactive ones included, or null.
  ::ZorvButtonNotification* ZorvButtonNotification() const;

  void OnPressed();
  void InitButtons();
  void Refresh();
  void MoveCameraUp() {}

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void Tick() override;
};
