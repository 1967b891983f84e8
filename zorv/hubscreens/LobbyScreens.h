#pragma once
// The hub between runs' screens and the screens that stand in place of an ad: their templates, and
// the hub's overlay, whose buttons lead to the run, the trophy room, the gallery, the shop, the
// options and the two ad screens.
#include "zorv/run/MiniGameUI.h"

class LobbyMiniGameUI : public MiniGameUI {
 public:
  // The way on from the hub: an ad break, then the hub screen the router picks.
  void OnPlayPressed();
  void OnWatchAdPressed();
};

// The hub reached from the title: a click, then the hub screen with a fade.
void GoToHubScreen();

void RegisterLobbyScreens();
