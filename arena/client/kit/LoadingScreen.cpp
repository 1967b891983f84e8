/*
 * Ties the loading screen to the scene switch: shown when loading starts, filled by progress,
 * hidden after the switch is done.
 */
#include "arena/client/kit/LoadingScreen.h"

#include "arena/client/kit/PopUpSubHandler.h"
#include "platform/core/Callbacks.h"

using namespace platform;

void LoadingScreen::Initialise() {
  s_instance.Claim(this);
  SceneLoaderView::LoadingStarted.Add(this, [this](SceneCode) { Show(); });
  SceneLoaderView::SwitchProgress.Add(this, [this](float value) { UpdateLoadingBar(value); });
  // The screen stays until the new scene has drawn a whole frame, so nothing half-built shows.
  SceneLoaderView::SwitchDone.Add(this, [this](SceneCode) {
    // The nested wait puts Hide at the second end of frame, not the first.
    Callbacks::AtEndOfFrame(this, [this] { Callbacks::AtEndOfFrame(this, [this] { Hide(); }); });
  });
  Screen()->SetActive(false);
}

// Clears the pop-up windows first; without a handler the screen still shows.
void LoadingScreen::Show() {
  if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) {
    handler->HideLoadingPopUp();
    handler->ClosePopUpWindow();
    handler->CloseReconnectWindow();
  }
  Screen()->SetActive(true);
}

void LoadingScreen::Hide() { Screen()->SetActive(false); }
