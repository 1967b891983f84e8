#pragma once
// The badge on a main-screen button: on a spell-book button while a spell choice waits, on a shop
// button (pulsing at double speed) while the shop has new stock; hidden on every other button.
// It looks again whenever the run offers a new spell choice.
#include "platform/core/SceneObject.h"
#include "zorv/screens/ZorvButton.h"

class ZorvButtonNotification : public platform::Component {
 public:
  // Runs once: keeps the button and its type, and refreshes at the end of the frame.
  void Init(ZorvButton* button);
  void Refresh();
  void SpeedUp();
  ZorvButton::ZorvButtonType Type() const { return _type; }

 protected:
  void Initialise() override;

 private:
  platform::Ref<ZorvButton> _button;
  ZorvButton::ZorvButtonType _type = ZorvButton::ZorvButtonType::Null;
  bool _initialised = false;
};
