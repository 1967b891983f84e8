#pragma once
// The target selection panel of the battle screen, as far as the choice needs it: confirming sends
// the built action, cancelling goes back to the ability bar. Its rings and arcs come with the actors.
#include "platform/core/SceneObject.h"

class TargetSelection : public platform::Component {
 public:
  void Init() {}
  void Show(bool shown) { Object()->SetActive(shown); }
  bool IsShown() const { return Object()->ActiveSelf(); }
  // The confirm button, and a forced choice: the interface leaves target selection, then the action goes.
  void SilentConfirm();
  void Confirm() { SilentConfirm(); }
  // The cancel button and the back key: back to ability selection.
  void Cancel();
};
