#pragma once
// The single entry point to the menus: switching by code or by menu, the back step through the
// history, the lobby's entry menu, cinematics over the menus and the quit and device prompts.
// Switching also switches the music, the top bar and the currency bar.
#include <functional>
#include <string>

#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/shell/MenuManagerView.h"
#include "platform/binding/Mediator.h"

enum class StringValueType : int32_t;

class MenuManagerMediator : public platform::MediatorOf<MenuManagerView> {
 public:
  using TypeOfMenu = kit::Menu::TypeOfMenu;

  static MenuManagerMediator* Instance() { return s_instance.Get(); }
  MenuManagerView* View() const { return GetView(); }

  // The client's way out to the title before the application quits (installed by the client manager).
  static inline platform::Provider<void()> ExitToLogin;

  void GoToMenu(TypeOfMenu menuType);
  void GoToMenu(kit::Menu* menu);
  void GoToPreviousMenu();
  kit::Menu* CurrentMenu() const;
  TypeOfMenu CurrentMenuType() const;
  void ShowCurrentMenu();
  void HideCurrentMenu();
  static void EnterLobbyMenu();
  bool TryShowCinematic(int32_t cinematicName, bool autoSkip);
  void SetOnCinematicFinishMethod(std::function<void()> onFinishMethod);
  void SetCurrencyVisibility(bool value);
  void PromptRegisterDevice(StringValueType msg);
  void OpenGemWindow();
  static void PromptQuitGame();
  void ClearInstance();
  // The back key.
  void EscPressed();
  // The open windows' part of the back key: true when a window took it (closed, or held it).
  static bool WindowsTakeBackKey();
  // True while keys must be left alone (a cinematic plays, a key blocker is on).
  static bool KeysBlocked();

 protected:
  void OnRegister() override;
  void OnRemove() override;
  void OnDestroyed() override;
  void Tick() override;
  void OnFocusChanged(bool hasFocus) override;

 private:
  void InitView();
  void RunEffect(kit::Menu& menu, kit::Menu* previous);
  void ResetHistory(kit::Menu& value);
  void GoToFighterSelection();
  void InstallHooks();
  static void QuitConfirmed();
  static inline platform::SingleInstance<MenuManagerMediator> s_instance;
};

// A scene's list of menus, and its keyboard-navigable controls (collected when it is created).
class SelectableObject;
class MenuListener : public platform::Component {
 public:
  static MenuListener* Instance() { return s_instance.Get(); }
  platform::Ref<kit::Menu> _loginMenu, _lobbyMenu, _inventoryMenu, _optionMenu, _registrationMenu, _characterMenu,
      _battleMenu, _victoryMenu, _loseMenu;
  kit::Menu* LoginMenu() const { return _loginMenu.Get(); }
  kit::Menu* LobbyMenu() const { return _lobbyMenu.Get(); }
  kit::Menu* InventoryMenu() const { return _inventoryMenu.Get(); }
  kit::Menu* OptionMenu() const { return _optionMenu.Get(); }
  kit::Menu* RegistrationMenu() const { return _registrationMenu.Get(); }
  kit::Menu* CharacterMenu() const { return _characterMenu.Get(); }
  kit::Menu* BattleMenu() const { return _battleMenu.Get(); }
  kit::Menu* VictoryMenu() const { return _victoryMenu.Get(); }
  kit::Menu* LoseMenu() const { return _loseMenu.Get(); }
  std::vector<platform::Ref<SelectableObject>> SelectableObjects;

 protected:
  void Initialise() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<MenuListener> s_instance;
};

// When the scene starts: hides one list of objects, then shows the other.
class MenuStarter : public platform::Component {
 public:
  std::vector<platform::Ref<platform::SceneObject>> ObjectsToHide, ObjectsToShow;

 protected:
  void OnFirstFrame() override {
    for (auto& o : ObjectsToHide)
      if (o) o->SetActive(false);
    for (auto& o : ObjectsToShow)
      if (o) o->SetActive(true);
  }
};

// Bound for injection by the hub package; nothing fills or reads it.
struct MenuData {
  std::vector<platform::Ref<kit::Menu>> MenuList;
};

// Views and mediators without behaviour of their own.
class UpdatableView : public platform::View {
 public:
  bool DDOL = false;
};
class MenuMediator : public platform::Mediator {
 public:
  MenuManagerView* MenuManagerView_ = nullptr;
  MenuData* MenuList = nullptr;
};
