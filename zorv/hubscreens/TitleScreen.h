#pragma once
// The title screen's overlay: the game's name and, once a run has progressed, the way to end it
// and start over.
#include "zorv/run/MiniGameUI.h"

namespace platform {
class Label;
}

class UI_TapScreen_MiniGame : public MiniGameUI {
 public:
  platform::Ref<platform::SceneObject> _newGameButton;
  platform::Ref<platform::SceneObject> _makerCaption;

  void OnNewGamePressed();
  void ConfirmNewGame();

 protected:
  void OnFirstFrame() override;
};

void RegisterTitleScreen();
