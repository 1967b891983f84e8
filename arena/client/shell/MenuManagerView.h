#pragma once
// Every full-screen menu of the scene, the current one and the way back through them. The view holds
// the scene's menus and the objects that menus show or hide; its mediator does the switching.
#include <vector>

#include "arena/client/kit/menu/Menu.h"
#include "platform/binding/Context.h"
#include "platform/binding/Signal.h"
#include "platform/binding/View.h"
#include "platform/base/Ref.h"

// The back step from the first menu: the game asks whether to quit.
class QuitGameSignal : public platform::Signal<> {};
// The back step from fighter selection: the game asks whether to leave for the title.
class PromptExitToLoginSignal : public platform::Signal<> {};

class MenuManagerView : public platform::View {
 public:
  // The cinematic viewer's template, made at first need when the scene places no viewer.
  static constexpr const char* CinematicViewerTemplate = "Prefabs/UI_Prefabs/CinematicViewer";

  platform::Ref<platform::SceneObject> _topRightNotifications;  // optional
  platform::Ref<platform::SceneObject> _currencyViewerParent;   // optional
  platform::Ref<platform::SceneObject> _gemWindow;              // optional
  platform::Ref<kit::Menu> _currentMenu;
  std::vector<platform::Ref<kit::Menu>> MenuHistory;  // the last is the current menu
  std::vector<platform::Ref<kit::Menu>> MenuList;     // every menu of the scene, in scene order
  std::vector<platform::Ref<kit::Menu>> MenusFromLobby;
  platform::Ref<platform::SceneObject> _aboutPage;
  platform::Ref<platform::SceneObject> _registerDeviceWindow;

  // The injected signals of the back step (null when the context has none).
  ::QuitGameSignal* QuitGameSignal() const { return Injected<::QuitGameSignal>(); }
  ::PromptExitToLoginSignal* ExitToLoginSignal() const { return Injected<::PromptExitToLoginSignal>(); }

  kit::Menu* CurrentMenu() const { return _currentMenu.Get(); }
  // Shows or hides the top bar of notification buttons (when set and when its state differs).
  void SetTopLeftButtons(bool value);
  // After a cinematic: the battle screen, the menus and the current menu show again.
  void RevealMenus();
  void OpenGemWindow();
  void GoToAboutPage();
  // The menus' back step (the end of the back key).
  void GoToPrevious();

  void DispatchQuitGame();
  void DispatchExitToLogin();

 protected:
  void OnFirstFrame() override;

 private:
  // A signal the context may not bind (a shell without the scene flow's commands): none, quietly.
  template <class S>
  S* Injected() const {
    platform::Context* context = GetContext();
    return context && context->GetInjectionBinder().Has<S>() ? context->GetInjectionBinder().Get<S>() : nullptr;
  }
};
