#pragma once
// How every arena screen reaches the menu shell: the shell's mediator installs each answer while it
// is registered; with no menu manager every call does nothing (or answers none).
#include <functional>
#include <optional>

#include "arena/client/kit/Menu.h"
#include "platform/base/Event.h"

struct MenuShell {
  // Switch to the first menu carrying that code.
  static inline platform::Provider<void(kit::Menu::TypeOfMenu)> GoToMenuOfType;
  // Make that menu current.
  static inline platform::Provider<void(kit::Menu*)> GoToMenu;
  // Open the about page (the credits), the menu manager's about operation.
  static inline platform::Provider<void()> GoToAboutPage;
  // The menus' back step (the end of the back key once no window took it).
  static inline platform::Provider<void()> GoToPreviousMenu;
  static inline platform::Provider<kit::Menu*()> CurrentMenu;
  static inline platform::Provider<void(bool)> SetCurrencyVisibility;
  // The top bar of notification buttons shown or hidden.
  static inline platform::Provider<void(bool)> SetTopLeftButtons;
  // A story cinematic over the menus (the menu manager's TryShowCinematic); false when it did not start.
  static inline platform::Provider<bool(int32_t /*cinematicName*/, bool /*autoSkip*/)> TryShowCinematic;
  // The whole back key, as Escape and the screens that offer a back button press it.
  static inline platform::Provider<void()> EscPressed;

  // The open windows' part of the back key, installed by the owner of the window stack: true when
  // a window took the key (closed, or held it). Unset: no window is open, the menus step back.
  static inline platform::Provider<bool()> WindowsTakeBackKey;
  // True while keys must be left alone (a cinematic plays, a key blocker is on); unset: never.
  static inline platform::Provider<bool()> KeysBlocked;
};

// What the menu shell asks of the features while it switches menus; each is installed by the screen
// that owns the answer while that screen exists. Unset, each does nothing (or answers none/false).
struct MenuShellHooks {
  // The battle screen's share of the back step: true when a battle is open (it took the step).
  static inline platform::Provider<bool()> BattleTakesBackStep;
  // The authoring tool is open.
  static inline platform::Provider<bool()> AuthoringOpen;
  // The authoring tool's panel had a back button and pressed it.
  static inline platform::Provider<bool()> AuthoringTakesBackKey;
  // The player store's fighters: none without a player store.
  struct Fighters {
    bool any = false;       // the player has a fighter
    bool selected = false;  // one of them is selected
  };
  static inline platform::Provider<std::optional<Fighters>()> PlayerFighters;
  // Raised when the lobby is entered with a fighter selected (trophies asked, the spell choice
  // offered).
  static inline platform::Event<> EnteringLobby;
  // The cinematic viewer plays a story cinematic over the menus; false when it did not start.
  static inline platform::Provider<bool(int32_t cinematicName, bool autoSkip)> PlayCinematic;
  // The cinematic viewer calls this back when its cinematic closes (CinematicViewer.AddOnFinishMethod).
  static inline platform::Provider<void(std::function<void()> onFinishMethod)> AddOnFinishMethod;
};
