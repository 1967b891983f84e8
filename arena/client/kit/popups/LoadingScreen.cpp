#include "arena/client/kit/popups/LoadingScreen.h"

#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "platform/core/Callbacks.h"

using namespace platform;

void LoadingScreen::Initialise() {
  s_instance.Claim(this);
  SceneLoaderView::LoadingStarted.Add(this, [this](SceneCode) { Show(); });
  SceneLoaderView::SwitchProgress.Add(this, [this](float value) { UpdateLoadingBar(value); });
  // The screen stays until the new scene has drawn a whole frame, so nothing half-built shows.
  // The hide belongs to the switch that finished: a switch that showed the screen again since
  // (queued behind it, or started at once) keeps it until its own scene is ready.
  SceneLoaderView::SwitchDone.Add(this, [this](SceneCode) {
    const uint64_t shown = _shown;
    Callbacks::AtEndOfFrame(this, [this, shown] {
      Callbacks::AtEndOfFrame(this, [this, shown] {
        if (shown == _shown) Hide();
      });
    });
  });
  Screen()->SetActive(false);
}

void LoadingScreen::Show() {
  if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) {
    handler->HideLoadingPopUp();
    handler->ClosePopUpWindow();
    handler->CloseReconnectWindow();
  }
  ++_shown;
  Screen()->SetActive(true);
}

void LoadingScreen::Hide() { Screen()->SetActive(false); }
