/*
 * Reacts to this menu's pages becoming current and runs the lobby's entry chain. Showing the
 * landing page starts the day update, whose callback enters CheckForNextCinematic; that method
 * does one step per call and relies on a callback or the viewer's event to be called again.
 * Destination buttons go through GoTo, which closes the menu and leaves the opening to a callback.
 * The stored progress and onLobbyEntered decide which step comes next.
 */
#include "arena/client/hub/menu/Menu.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/hub/HubMediator.h"

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/HubWindows.h"
#include "arena/client/hub/menu/ButtonManager.h"
#include "arena/client/kit/ports/AccountsPort.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"

using platform::Log;
using Kind = SubMenu::SubMenuType;
using Destination = WorldPort::Destination;

namespace hub {

namespace {

void ClearBadge(ButtonManagerType type) {
  if (ButtonNotificationManager* badges = ButtonNotificationManager::Instance()) badges->RemoveNotification(type);
}

// The current menu's page of that kind (the lobby is current while its destinations open).
void OpenPage(Kind kind) {
  // Looks up the current menu when called, since this may run after a camera move; with no current
  // menu nothing opens.
  if (kit::Menu* current = ShellPort::Get().CurrentMenu()) current->GoToSubMenu(kind);
}

}  // namespace

void Menu::Initialise() {
  kit::Menu::Initialise();
  // The effects of the page that became current, for this menu's pages.
  SubMenuShown.Add(this, [this](kit::Menu& menu, SubMenu& page) {
    // The event names the menu with the page, so pages shown by other menus are ignored here.
    if (&menu == this) OnPageShown(page);
  });
  CinematicViewer::CheckForNextCinematic.Add(this, [this] {
    if (ShellPort::Get().CurrentMenu() == this) CheckForNextCinematic();
  });
}

void Menu::OnPageShown(SubMenu& current) {
  {
    switch (current._SubMenuType) {
      case Kind::LandingLobby:
        WorldPort::Get().MoveCamera(WorldPort::kMainBase);
        SoundPlayer::OnEntered_Lobby();
        if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayOneShot("door", 1);
        OnEnterLobby();
        break;
      case Kind::Shop: SoundPlayer::OnEntered_Shop(); break;
      case Kind::Character:
        SoundPlayer::OnEntered_CharacterMenu();
        ClearBadge(ButtonManagerType::Character);
        break;
      case Kind::GameSelection:
        SoundPlayer::OnOnlineArena_Enter();
        ClearBadge(ButtonManagerType::World_Arena);
        break;
      case Kind::ArenaSelection: SoundPlayer::OnEntered_WorldMap(); break;
      default: break;
    }
  }
}

void Menu::OnEnterLobby() {
  // The callback may run after this menu is gone; the reference then tests false and the chain
  // stops.
  platform::Ref<Menu> self(this);
  DayCounter::UpdateDay([self] {
    if (self) self->CheckForNextCinematic();
  });
  // Kept outside the day callback, so the shop refresh does not depend on that callback being run.
  hub::UpdateShopItems();
}

// Each call performs the first step that applies and returns. With CinematicIDs {4, 9}, the first
// call removes 4 and shows it, the next shows 9, the third finds the queue empty and sets
// onLobbyEntered, and a fourth asks for the rating prompt. Without a store or game progress the
// chain ends before the lobby entry.
void Menu::CheckForNextCinematic() {
  PlayerData* store = PlayerData::Instance();
  platform::Ref<Menu> self(this);
  auto again = [self] {
    if (self) self->CheckForNextCinematic();
  };
  // A recruit waits: offered once, before any cinematic.
  if (store && store->UserDefaultData() && store->UserDefaultData()->HasNewVarrin) {
    // Cleared before the offer opens, otherwise the `again` callback would find the flag still set
    // and offer the same recruit repeatedly.
    store->EditUserDefaultData([](::UserDefaultData& d) { d.HasNewVarrin = false; });
    NewVarrinWindow::OnNewVarrin(again);
    return;
  }
  Log::Debug("Checking Cinematic...");
  if (!store || !store->GameProgress()) return;
  if (!store->GameProgress()->CinematicIDs.empty()) {
    // Copied before the edit below, which erases the front entry.
    const int32_t id = store->GameProgress()->CinematicIDs.front();
    store->EditGameProgress([](PlayerGameProgress& p) {
      if (!p.CinematicIDs.empty()) p.CinematicIDs.erase(p.CinematicIDs.begin());
    });
    // An id of 0 is dropped from the queue without a viewer, and this same call goes on to the
    // lobby entry.
    if (id != 0) {
      // The viewer's close brings this step back, so the queue drains one cinematic at a time.
      ShellPort::Get().TryShowCinematic(id, false);
      return;
    }
  }
  // Taken once while the flag stays set; later calls with an empty queue pass on to the rating
  // prompt.
  if (!onLobbyEntered) {
    onLobbyEntered = true;
    if (hub::InventoryExists() && (hub::InventoryHasLootOrChest() || HasLevelUp()))
      Updater::InvokeOnDelay([this] { EnterCharacterSubMenu(); }, kCharacterJumpSeconds, this);
    Updater::InvokeOnDelay([this] { OnEnteredLobby_AfterCinematics(); }, kAfterCinematicsSeconds, this);
    return;
  }
  if (ButtonNotificationManager* badges = ButtonNotificationManager::Instance()) badges->ShowRate();
}

// True while unspent points remain, not only right after a level is gained; false when no
// character is loaded.
bool Menu::HasLevelUp() const {
  const PlayerData* store = PlayerData::Instance();
  return store && store->Character() && store->Character()->CombinedData.Pts > 0;
}

void Menu::EnterCharacterSubMenu() {
  WorldPort::Get().CameraGoTo(Destination::Character, [] {
    OpenPage(Kind::Character);
    OpenCharacterTab(LobbySeams::kCharacterTab);
  });
}

void Menu::OpenCharacterTab(int32_t tab) { hub::SelectCharacterTab(tab); }

// A false answer from the camera means `open` must run here, or the menu would stay closed with
// nothing opened in its place.
void Menu::GoTo(Destination where, std::function<void()> open) {
  CloseMenu();
  if (!WorldPort::Get().CameraGoTo(where, open)) open();
}

void Menu::GoToCharacter() {
  GoTo(Destination::Character, [] {
    OpenPage(Kind::Character);
    OpenCharacterTab(LobbySeams::kCharacterTab);
  });
}
void Menu::GoToForge() {
  GoTo(Destination::Forge, [] {
    OpenPage(Kind::Character);
    OpenCharacterTab(LobbySeams::kBlacksmithTab);
  });
}
void Menu::GoToSpells() {
  GoTo(Destination::Spells, [] {
    OpenPage(Kind::Character);
    OpenCharacterTab(LobbySeams::kSpellsTab);
  });
}
void Menu::GoToShop() {
  GoTo(Destination::Shop, [] { OpenPage(Kind::Shop); });
}
void Menu::GoToLeaders() {
  GoTo(Destination::Leaderboards, [] { ShellPort::Get().GoToMenuOfType(TypeOfMenu::Leaderboards); });
}
void Menu::GoToOnline() {
  GoTo(Destination::Online, [] { ShellPort::Get().GoToMenuOfType(TypeOfMenu::OnlineArena); });
}
void Menu::GoToWorldArena() {
  GoTo(Destination::World, [] { ShellPort::Get().GoToMenuOfType(TypeOfMenu::WorldArena); });
}
void Menu::GoToSurvival() {
  GoTo(Destination::Survival, [] { ShellPort::Get().GoToMenuOfType(TypeOfMenu::SurvivalMode); });
}

// Nothing is reset until YES is pressed, and without a pop-up handler the request is dropped.
// Cancel looks the handler up again when pressed instead of keeping the pointer.
void Menu::StartNewGame() {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) return;
  popUps->ShowPopUp(WarningCategory::Warning, StringValueType::NEW_GAME_CONFIRM, StringValueType::YES,
                    [this] { ResetGame(); }, StringValueType::CANCEL, [] {
                      if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->ClosePopUpWindow();
                    });
}

void Menu::ResetGame() {
  arena::server::LocalServerManager::ExitGameOnGameOver();
  ShellPort::Get().TryDisconnectAndQuit(false);
  AccountsPort::Get().TapToPlay();
}

}  // namespace hub
