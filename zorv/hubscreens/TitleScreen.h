#pragma once
// The title screen's overlay: the game's name, the hint to tap and, once a run has progressed, the
// buttons to continue it or to end it and start over.
#include "zorv/run/MiniGameUI.h"

namespace platform {
class Label;
}

class UI_TapScreen_MiniGame : public MiniGameUI {
 public:
  platform::Ref<platform::SceneObject> _newGameButton;
  platform::Ref<platform::SceneObject> _continueButton;
  platform::Ref<platform::Label> _hint;
  platform::Ref<platform::SceneObject> _makerCaption;

  void OnNewGamePressed();
  // Goes on as a tap on the title does.
  void OnContinuePressed();
  void ConfirmNewGame();

 protected:
  void OnFirstFrame() override;
};

void RegisterTitleScreen();
