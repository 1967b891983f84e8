/*
 * Switches between a scene's menus, keeping one current menu and a back history, and passes the
 * back key to whatever should take it first. The view holds the state: the menu list, the current
 * menu and the history. The mediator fills it in InitView on registration and moves it on in
 * GoToMenu. A switch by code looks the menu up and ends in the overload that takes a menu, which
 * updates the history, runs the entry effects and opens the target. Tick reads Escape and hands it
 * to EscPressed, which ends in GoToPreviousMenu when nothing else wants the key.
 */
#include "arena/client/shell/MenuManagerMediator.h"

#include <algorithm>

#include "arena/client/battle/BattleMediator.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/AccountsPort.h"
#include "arena/client/kit/ports/AuthoringPort.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/world/cameras/CameraResolutionRecorder.h"
#include "arena/client/kit/widgets/SelectableObject.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/client/kit/menu/WindowView.h"
#include "arena/client/kit/ports/BattlePort.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/Option.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/SceneCode.h"
#include "foundation/records/StringValueType.h"
#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "arena/client/kit/ports/HubPort.h"

using kit::Menu;
using platform::Ref;

namespace {

// Skips empty references. If two menus carry the same code, the one earlier in the list wins; null
// means that no menu carries it, so callers must check.
Menu* FirstOfType(const std::vector<Ref<Menu>>& list, Menu::TypeOfMenu type) {
  for (const Ref<Menu>& m : list)
    if (m && m->MenuType() == type) return m.Get();
  return nullptr;
}

bool AuthoringOpen() { return AuthoringPort::Get().IsOpen(); }

void Click() {
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayOneShot("click");
}

}  // namespace

// --- the view ---------------------------------------------------------------------------------

void MenuManagerView::SetTopLeftButtons(bool value) {
  // The object switched here is _topRightNotifications. It is touched only when its state differs,
  // so repeated switches between menus with the same setting do not reactivate it.
  if (_topRightNotifications && _topRightNotifications->ActiveSelf() != value) _topRightNotifications->SetActive(value);
}

// Undoes what TryShowCinematic hides. The current menu is checked separately because
// HideCurrentMenu may have turned it off, and then showing the parent alone would leave an empty
// screen.
void MenuManagerView::RevealMenus() {
  if (BattlePort::IsLent()) BattlePort::Get().ShowBattleScreen(true);
  Object()->SetActive(true);
  if (MenuManagerMediator* mediator = MenuManagerMediator::Instance())
    if (Menu* current = mediator->CurrentMenu(); current && !current->Object()->ActiveSelf())
      current->Object()->SetActive(true);
}

void MenuManagerView::OpenGemWindow() {
  if (_gemWindow) _gemWindow->SetActive(true);
}

void MenuManagerView::GoToAboutPage() {
  if (!_aboutPage) return;
  if (Menu* about = _aboutPage->GetComponent<Menu>())
    if (MenuManagerMediator* mediator = MenuManagerMediator::Instance()) mediator->GoToMenu(about);
}

void MenuManagerView::GoToPrevious() {
  if (MenuManagerMediator* mediator = MenuManagerMediator::Instance()) mediator->GoToPreviousMenu();
}

// Quitting is left to whatever is bound to the signal. With no binding the back step only writes a
// log line and the menu stays.
void MenuManagerView::DispatchQuitGame() {
  if (auto* signal = QuitGameSignal(); signal && signal->BindingCount() > 0)
    signal->Dispatch();
  else
    platform::Log::Info("menus: back from the first menu, nothing bound to quit the game");
}

void MenuManagerView::DispatchExitToLogin() {
  if (auto* signal = ExitToLoginSignal(); signal && signal->BindingCount() > 0)
    signal->Dispatch();
  else
    platform::Log::Info("menus: back from fighter selection, nothing bound to leave for the title");
}

void MenuManagerView::OnFirstFrame() {
  View::OnFirstFrame();
  // The check waits a tenth of a second and reads the authoring port when it fires, not when it is
  // scheduled, so a tool that opens in between still gets Login.
  Updater::InvokeOnDelay(
      [] {
        if (!AuthoringOpen()) return;
        if (MenuManagerMediator* mediator = MenuManagerMediator::Instance()) mediator->GoToMenu(Menu::TypeOfMenu::Login);
      },
      0.1f, this);
}

// --- the mediator -----------------------------------------------------------------------------

void MenuManagerMediator::OnRegister() {
  s_instance.Claim(this);
  // InitView comes before the hooks, because the hooks answer from the view's current menu, which
  // InitView resets.
  InitView();
  InstallHooks();
}

void MenuManagerMediator::InstallHooks() {
  // The open windows live with the menus and take the back key before them.
  if (MenuManagerView* view = View(); view && !WindowStack::Instance()) view->Object()->AddComponent<WindowStack>();
  // The menus come back when a cinematic closes.
  CinematicViewer::RevealMenus.Add(this, [this] {
    if (View()) View()->RevealMenus();
  });
  // The developer's camera recorder needs the hub in view while it is open.
  CameraResolutionRecorder::SetMenusVisible.Set(this, [this](bool visible) {
    if (View()) View()->Object()->SetActive(visible);
  });
  // No current menu is reported as nullopt rather than as Other, which CurrentMenuType would give,
  // so the sound player can tell "none" from a real code.
  SoundPlayer::CurrentMenuType.Set(this, [this]() -> std::optional<int32_t> {
    if (!CurrentMenu()) return std::nullopt;
    return static_cast<int32_t>(CurrentMenuType());
  });
}

void MenuManagerMediator::InitView() {
  MenuManagerView* view = View();
  if (!view) return;
  view->_currentMenu = nullptr;
  view->MenuHistory = {};
  view->MenuList = {};
  if (view->_gemWindow) view->_gemWindow->SetActive(false);
  // The argument true includes inactive children, so a menu saved as hidden in the scene is listed
  // too. Each is initialised before it is hidden, and none is current until the first GoToMenu.
  for (Menu* menu : view->Object()->GetComponentsInChildren<Menu>(true)) {
    menu->Init();
    view->MenuList.emplace_back(menu);
    menu->Object()->SetActive(false);
  }
  if (!platform::Templates::Exists(MenuManagerView::CinematicViewerTemplate))
    platform::Log::Debug("Could not load Cinematic Viewer");
  // The order here matters: ResetHistory takes the first two entries as the path to Login and all
  // of them as the path to the lobby. A menu absent from the scene is skipped, which shortens the
  // path.
  view->MenusFromLobby = {};
  for (Menu::TypeOfMenu type : {Menu::TypeOfMenu::TouchScreen, Menu::TypeOfMenu::Login, Menu::TypeOfMenu::CharacterSelection})
    if (Menu* m = FirstOfType(view->MenuList, type)) view->MenusFromLobby.emplace_back(m);
}

void MenuManagerMediator::OnRemove() {
  s_instance.Release(this);
  SoundPlayer::CurrentMenuType.Clear(this);
}

void MenuManagerMediator::OnDestroyed() {
  s_instance.Release(this);
  MediatorOf::OnDestroyed();
}

// Empties the list as well as the history, so a later switch by code finds no menu until InitView
// has filled the list again.
void MenuManagerMediator::ClearInstance() {
  s_instance.Release(this);
  if (MenuManagerView* view = View()) {
    view->_currentMenu = nullptr;
    view->MenuHistory = {};
    view->MenuList = {};
  }
}

kit::Menu* MenuManagerMediator::CurrentMenu() const { return View() ? View()->CurrentMenu() : nullptr; }

MenuManagerMediator::TypeOfMenu MenuManagerMediator::CurrentMenuType() const {
  Menu* current = CurrentMenu();
  return current ? current->MenuType() : TypeOfMenu::Other;
}

void MenuManagerMediator::ShowCurrentMenu() {
  if (Menu* current = CurrentMenu()) current->Object()->SetActive(true);
}

void MenuManagerMediator::HideCurrentMenu() {
  if (Menu* current = CurrentMenu()) current->Object()->SetActive(false);
}

// The hub's description is closed even when the switch then does nothing. Asking for the current
// menu's code shows it again, which brings back a menu hidden by HideCurrentMenu without adding a
// history entry.
void MenuManagerMediator::GoToMenu(TypeOfMenu menuType) {
  HubPort::Get().CloseDescription();
  MenuManagerView* view = View();
  if (!view) return;
  if (CurrentMenu() && menuType == CurrentMenuType()) {
    ShowCurrentMenu();
    return;
  }
  Menu* target = FirstOfType(view->MenuList, menuType);
  if (!target) {
    // With the authoring tool open, a code that no menu carries leads to Login. Otherwise the
    // request is logged and the current menu and history stay untouched.
    if (AuthoringOpen()) target = FirstOfType(view->MenuList, TypeOfMenu::Login);
    if (!target) {
      platform::Log::Warning("menus: no menu carries the code " + std::to_string(static_cast<int32_t>(menuType)) +
                             "; the menu stays as it is");
      return;
    }
  }
  GoToMenu(target);
}

// Unlike the overload by code, this one returns at once for the current menu and leaves it hidden
// if it was hidden.
void MenuManagerMediator::GoToMenu(kit::Menu* value) {
  MenuManagerView* view = View();
  if (!view || !value) return;
  Menu* previous = CurrentMenu();
  if (previous && previous == value) return;
  if (MenuManagerMediator* registered = Instance(); registered && registered->View())
    registered->View()->SetTopLeftButtons(value->ShowsToLeftButtons());
  auto& history = view->MenuHistory;
  // Going to the entry just before the last counts as a step back and drops the last one: from
  // [Lobby, Leaderboards], opening Lobby leaves [Lobby]. Without this, going back and forth would
  // grow the history each time.
  if (history.size() > 1 && history[history.size() - 2].Get() == value)
    history.pop_back();
  else
    history.emplace_back(value);
  // Runs after the push or pop and may replace its result. While the authoring tool is open the
  // history stays exactly as it was reached.
  if (!AuthoringOpen()) ResetHistory(*value);
  // Set before RunEffect, so that the sound player's hook already reports the new menu while the
  // entry sounds are started.
  view->_currentMenu = value;
  platform::Log::Debug(std::string("menus: open ") + std::string(EnumToString(value->MenuType())));
  RunEffect(*value, previous);
  for (const Ref<Menu>& m : view->MenuList)
    if (m) m->SetIsOpen(m.Get() == value);
  value->OnSubMenuChanged();
  // Selects a fighter only on the way in from the title or Login. Coming back from the lobby must
  // not repeat the selection.
  if (value->MenuType() == TypeOfMenu::CharacterSelection && previous &&
      (previous->MenuType() == TypeOfMenu::TouchScreen || previous->MenuType() == TypeOfMenu::Login))
    HubPort::Get().AutoSelectCharacter();
}

// Replaces the history at fixed points so that the back step has a known path however the menu was
// reached. Entering OnlineArena from Leaderboards, for example, gives the base menus, Lobby and
// OnlineArena, and Leaderboards is gone. Other codes keep the history as it is.
void MenuManagerMediator::ResetHistory(kit::Menu& value) {
  MenuManagerView* view = View();
  auto& history = view->MenuHistory;
  const auto& base = view->MenusFromLobby;
  switch (value.MenuType()) {
    case TypeOfMenu::Login:
      // The min guards a scene that lacks some of the base menus, where taking two entries would
      // run past the end.
      history.assign(base.begin(), base.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(2, base.size())));
      break;
    case TypeOfMenu::Lobby:
      // Without a lobby in the scene the pushed history is kept rather than rebuilt with a gap.
      if (Menu* lobby = FirstOfType(view->MenuList, TypeOfMenu::Lobby)) {
        history = base;
        history.emplace_back(lobby);
      }
      break;
    case TypeOfMenu::OnlineArena:
      if (Menu* lobby = FirstOfType(view->MenuList, TypeOfMenu::Lobby)) {
        history = base;
        history.emplace_back(lobby);
        history.emplace_back(&value);
      }
      break;
    default: break;
  }
}

// Codes that fall to the default, such as Login and Lobby, start nothing here, so the music
// already playing carries on.
void MenuManagerMediator::RunEffect(kit::Menu& menu, kit::Menu*) {
  switch (menu.MenuType()) {
    case TypeOfMenu::TouchScreen:
      if (View() && View()->_gemWindow) View()->_gemWindow->SetActive(false);
      SoundPlayer::OnEntered_Login();
      break;
    case TypeOfMenu::CharacterCreation:
    case TypeOfMenu::CharacterSelection:
      AccountsPort::Get().CheckUsername();
      SoundPlayer::OnEnter_CharacterSelect();
      break;
    case TypeOfMenu::Register:
    case TypeOfMenu::PlayerViewer:
    case TypeOfMenu::About:
    case TypeOfMenu::SurvivalMode: SoundPlayer::OnEnter_CharacterSelect(); break;
    case TypeOfMenu::Leaderboards:
    case TypeOfMenu::OnlineArena:
    case TypeOfMenu::WorldArena: SoundPlayer::OnOnlineArena_Enter(); break;
    default: break;
  }
}

// Each possible taker is asked in turn and the first that acts ends the step, so one press undoes
// one thing. The order runs from the innermost state outwards: battle, hub description, character
// tab, page within a sub menu, sub menu, then the history.
void MenuManagerMediator::GoToPreviousMenu() {
  Click();
  // In a battle the back key is the battle screen's.
  if (BattlePort::Get().TakesBackKey()) return;
  HubPort::Get().DropHeldItems();
  if (HubPort::Get().StepBackDescription()) return;
  // The spell book or the forge's tab goes back to the fighter's before the page is left.
  if (HubPort::Get().StepBackCharacterTab()) return;
  Menu* current = CurrentMenu();
  if (current)
    if (auto* pages = dynamic_cast<IPageContainer*>(current->CurrentSubMenu()); pages && pages->CurrentPageIndex() > 0) {
      pages->SetCurrentPageIndex(pages->CurrentPageIndex() - 1);
      return;
    }
  // This comes before the sub menu and history checks, so in the authoring tool the back step goes
  // straight to Login and never asks to quit.
  if (AuthoringOpen()) {
    GoToMenu(TypeOfMenu::Login);
    return;
  }
  if (!current) {
    platform::Log::Debug("menus: back step with no current menu");
    return;
  }
  if (!current->IsOnMainSubMenu()) {
    current->GoToSubMenu(0);
    return;
  }
  MenuManagerView* view = View();
  if (view->MenuHistory.size() > 1) {
    // The title breaks out to the quit request even when the history has more entries. The default
    // case reads the second-last entry, which the size check above guarantees, and GoToMenu then
    // pops the last one.
    switch (current->MenuType()) {
      case TypeOfMenu::TouchScreen: break;
      case TypeOfMenu::Lobby: GoToFighterSelection(); return;
      case TypeOfMenu::CharacterSelection: view->DispatchExitToLogin(); return;
      default: GoToMenu(view->MenuHistory[view->MenuHistory.size() - 2].Get()); return;
    }
  }
  view->DispatchQuitGame();
}

// The loading pop-up and the camera belong to the lobby's way out, so they are dealt with before
// the switch. The lobby's history has CharacterSelection second-last, so GoToMenu pops Lobby.
void MenuManagerMediator::GoToFighterSelection() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
  WorldPort::Get().MoveCamera(WorldPort::kSky);
  GoToMenu(TypeOfMenu::CharacterSelection);
}

void MenuManagerMediator::EnterLobbyMenu() {
  MenuManagerMediator* self = Instance();
  if (!self) return;
  // The entry menu follows the player store's fighters.
  const PlayerData* store = PlayerData::Instance();
  if (!store) {
    platform::Log::Warning("menus: entering the lobby with no player store; the menu stays as it is");
    return;
  }
  // No fighters leads to creation, a selected fighter to the lobby, and fighters with none
  // selected to the selection. EnteringLobby is raised only on the lobby path and before the
  // switch, so listeners run while the earlier menu is still current.
  if (store->CharacterCount() == 0) {
    self->GoToMenu(TypeOfMenu::CharacterCreation);
  } else if (store->Character()) {
    MenuShellHooks::EnteringLobby.Invoke();
    self->GoToMenu(TypeOfMenu::Lobby);
  } else {
    self->GoToMenu(TypeOfMenu::CharacterSelection);
  }
}

bool MenuManagerMediator::TryShowCinematic(int32_t cinematicName, bool autoSkip) {
  // The viewer answers once it exists: one placed in the scene, else one made from its template at
  // first need, directly after the menus.
  MenuManagerView* view = View();
  if (!CinematicViewer::Instance() && view && view->Object()->Parent() &&
      platform::Templates::Exists(MenuManagerView::CinematicViewerTemplate))
    if (platform::SceneObject* viewer =
            platform::Templates::Instantiate(MenuManagerView::CinematicViewerTemplate, view->Object()->Parent()))
      viewer->SetSiblingIndex(view->Object()->SiblingIndex() + 1);
  // Looked up again, since the template may have produced no viewer. Nothing is hidden until
  // playback has started, so a refused cinematic leaves the menus on screen.
  CinematicViewer* viewer = CinematicViewer::Instance();
  if (!viewer || !viewer->TryPlayCutscene(cinematicName, autoSkip)) return false;
  if (SceneLoaderMediator::CurrentScene() == SceneCode::Main && View()) View()->Object()->SetActive(false);
  if (BattlePort::IsLent()) BattlePort::Get().ShowBattleScreen(false);
  return true;
}

// With no viewer the callback is dropped. Call this after TryShowCinematic, which creates the
// viewer when it is first needed.
void MenuManagerMediator::SetOnCinematicFinishMethod(std::function<void()> onFinishMethod) {
  if (CinematicViewer* viewer = CinematicViewer::Instance()) viewer->AddOnFinishMethod(std::move(onFinishMethod));
}

void MenuManagerMediator::SetCurrencyVisibility(bool value) {
  if (View() && View()->_currencyViewerParent) View()->_currencyViewerParent->SetActive(value);
}

void MenuManagerMediator::OpenGemWindow() {
  if (View()) View()->OpenGemWindow();
}

void MenuManagerMediator::PromptRegisterDevice(StringValueType msg) {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) return;
  // The button's callback runs later, when the view may be gone. It therefore holds a reference
  // that it tests again instead of a raw pointer.
  Ref<MenuManagerView> view(View());
  popUps->ShowPopUp(
      WarningCategory::Warning, msg, StringValueType::REGISTER,
      [view] {
        if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->ClosePopUpWindow();
        HubPort::Get().CloseDescription();
        if (!view) return;
        if (view->_registerDeviceWindow) view->_registerDeviceWindow->SetActive(true);
        if (view->_gemWindow && view->_gemWindow->ActiveSelf()) view->_gemWindow->SetActive(false);
      },
      StringValueType::CANCEL,
      [] {
        if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->ClosePopUpWindow();
      });
}

void MenuManagerMediator::PromptQuitGame() {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) return;
  popUps->ShowPopUp(WarningCategory::Warning, StringValueType::QUIT_GAME, StringValueType::YES, [] { QuitConfirmed(); },
                    StringValueType::CANCEL, [] {
                      if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->ClosePopUpWindow();
                    });
}

// ExitToLogin must run first, while the application is still up; the quit request follows it.
void MenuManagerMediator::QuitConfirmed() {
  ExitToLogin();
  if (platform::Application* app = platform::Application::Instance()) app->RequestQuit();
}

// The first taker ends the key press. A loading pop-up swallows it without acting, so nobody can
// step out of a menu in the middle of a load.
void MenuManagerMediator::EscPressed() {
  if (AuthoringPort::Get().TakesBackKey()) return;
  if (AccountsPort::Get().GameLobbyTakesBackKey()) return;
  if (WorldPort::Get().TakesBackKey()) return;
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance(); popUps && popUps->IsLoading()) return;
  if (WindowsTakeBackKey()) return;
  GoToPreviousMenu();
}

bool MenuManagerMediator::WindowsTakeBackKey() {
  WindowStack* stack = WindowStack::Instance();
  return stack && stack->TakeBackKey();
}

bool MenuManagerMediator::KeysBlocked() {
  const CinematicViewer* viewer = CinematicViewer::Instance();
  return WindowStack::KeysBlocked() || (viewer && viewer->Object()->ActiveSelf());
}

void MenuManagerMediator::Tick() {
  if (KeysBlocked()) return;
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) EscPressed();
}

void MenuManagerMediator::OnFocusChanged(bool hasFocus) {
  // Saves when focus is lost, but not while authoring and not when Option::HasServerAuthority is
  // set.
  if (hasFocus || AuthoringOpen() || Option::HasServerAuthority) return;
  arena::server::LocalServerManager::SavePlayerDataLocally();
}

// --- the scene's menu list --------------------------------------------------------------------

void MenuListener::Initialise() {
  s_instance.Claim(this);
  for (platform::SceneObject* child : Object()->Children()) child->SetActive(false);
  SelectableObjects.clear();
  // The children were just switched off, so the search has to include inactive objects or it would
  // find no controls.
  for (SelectableObject* s : Object()->GetComponentsInChildren<SelectableObject>(true)) SelectableObjects.emplace_back(s);
}
