/*
 * Serves the shell's port to the rest of the client by passing calls on to whichever manager is
 * loaded at that moment: menus, client, lobby, global listener, pop-ups or battle. Targets are
 * looked up on each call and not kept, so a scene change cannot leave an old pointer here; when
 * the target is absent, a request is dropped and a query gives false, null or an empty value. The
 * port is lent from Initialise until OnDestroyed. The back key and cinematics have a second route
 * for a battle loaded without menus. Other calls do work of their own, such as turning a chest's
 * loot into a pop-up or dressing the hub's fighter figures.
 */
#include "arena/client/shell/ShellMediator.h"
#include "arena/client/kit/ports/BattlePort.h"

#include <algorithm>

#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/units/UnitFloatingUI.h"
#include "arena/client/data/LobbyData.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/NotificationManager.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "arena/client/data/SpritePool.h"
#include "arena/data/LobbyContent.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/AuthoringPort.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/GlobalListener.h"
#include "arena/client/shell/LobbyMediator.h"
#include "arena/client/shell/MenuManagerMediator.h"
#include "arena/client/shell/PlayerStore.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "arena/client/battle/hud/InGameStatus.h"
#include "arena/rules/GameInfo.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/Option.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"

using platform::Log;
using platform::SceneObject;

namespace {

// Null whenever no menu manager is loaded, as in a battle, so callers test the result before using
// it.
MenuManagerMediator* Menus() { return MenuManagerMediator::Instance(); }
ClientManager* Client() { return ClientManager::Instance(); }

}  // namespace

void ShellMediator::Initialise() {
  s_instance.Claim(this);
  // The lease is kept as a member because its lifetime decides how long the port leads to this
  // object.
  _portLease = ShellPort::Lend(this);
}

void ShellMediator::OnDestroyed() {
  // The port is given back first, so callers can no longer reach this object through it while the
  // rest is taken down.
  _portLease = {};
  s_instance.Release(this);
}

// --- the menus --------------------------------------------------------------------------------

void ShellMediator::GoToMenuOfType(TypeOfMenu type) {
  if (MenuManagerMediator* menus = Menus()) menus->GoToMenu(type);
}
void ShellMediator::GoToMenu(kit::Menu* menu) {
  if (MenuManagerMediator* menus = Menus()) menus->GoToMenu(menu);
}
void ShellMediator::GoToAboutPage() {
  // The mediator can be there without its view, so both are checked before the view is used.
  if (MenuManagerMediator* menus = Menus(); menus && menus->View()) menus->View()->GoToAboutPage();
}
void ShellMediator::GoToPreviousMenu() {
  if (MenuManagerMediator* menus = Menus())
    menus->GoToPreviousMenu();
  else
    BattleTakesBackKey();
}
// Null has two meanings for the caller: there is no menu manager, or the manager has no current
// menu.
kit::Menu* ShellMediator::CurrentMenu() { return Menus() ? Menus()->CurrentMenu() : nullptr; }
void ShellMediator::SetCurrencyVisibility(bool value) {
  if (MenuManagerMediator* menus = Menus()) menus->SetCurrencyVisibility(value);
}
void ShellMediator::SetTopLeftButtons(bool value) {
  if (MenuManagerMediator* menus = Menus(); menus && menus->View()) menus->View()->SetTopLeftButtons(value);
}
// One press goes to the first taker in a fixed order: the menus, then the authoring tools or an
// open window, then an open pop-up, then the battle. Changing the order would let a press meant
// for a question on top reach the battle beneath it.
void ShellMediator::EscPressed() {
  if (MenuManagerMediator* menus = Menus()) {
    menus->EscPressed();
    return;
  }
  // Whoever claims the key here handles it elsewhere, so this only has to stop the press from
  // going further.
  if (AuthoringPort::Get().TakesBackKey() || MenuManagerMediator::WindowsTakeBackKey()) return;
  // Without the menus' window stack an open question is closed here, as its Cancel would.
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance(); popUps && popUps->IsPopUpOn() && !popUps->IsLoading()) {
    popUps->ClosePopUpWindow();
    return;
  }
  // Also reached while a loading pop-up is showing, because the branch above leaves that kind
  // open.
  BattleTakesBackKey();
}
void ShellMediator::EnterLobbyMenu() { MenuManagerMediator::EnterLobbyMenu(); }
void ShellMediator::QuitGame() {
  if (MenuManagerMediator* menus = Menus(); menus && menus->View()) menus->View()->DispatchQuitGame();
}

// The result tells whether a battle was loaded to receive the key, not what the battle did with
// it.
bool ShellMediator::BattleTakesBackKey() {
  BattleMediator* battle = BattleMediator::Instance();
  if (!battle) return false;
  battle->OnEscapePressed();
  return true;
}

// The menu manager answers the back key where it is loaded; a loaded battle has none, so the key
// is read here then.
void ShellMediator::Tick() {
  // Only the lent one reads it, so a key is taken once.
  if (&ShellPort::Get() != this || Menus() || MenuManagerMediator::KeysBlocked()) return;
  // Menus are known to be absent here, so EscPressed goes straight to its steps for a battle
  // without them.
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) EscPressed();
}

// False means that nothing was started, so a caller must not wait for a cinematic to finish.
bool ShellMediator::TryShowCinematic(int32_t cinematicId, bool autoSkip) {
  // With menus loaded their answer is final; a refusal is not tried again on the battle's own
  // canvas.
  if (MenuManagerMediator* menus = Menus()) return menus->TryShowCinematic(cinematicId, autoSkip);
  // Without menus only a loaded battle shows cinematics (its boss entrances and story beats).
  return BattleMediator::Instance() && ShowCinematicWithoutMenus(cinematicId, autoSkip);
}

// With no menus the viewer is made in the battle's scene, on its own canvas above the battle, and
// goes with it.
bool ShellMediator::ShowCinematicWithoutMenus(int32_t cinematicId, bool autoSkip) {
  // The scene root is needed as the parent of the canvas. Without a "BattleContext" root among the
  // loaded scenes the request is refused before anything is created.
  SceneObject* battleRoot = nullptr;
  for (int i = 0; i < platform::SceneManager::SceneCount() && !battleRoot; ++i)
    for (SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
      if (root->Name() == "BattleContext") battleRoot = root;
  if (!battleRoot) return false;
  // An existing viewer is used again, so a second cinematic in the same battle adds no further
  // canvas. An unregistered template leaves the viewer null, which is refused below.
  if (!CinematicViewer::Instance() && platform::Templates::Exists(CinematicViewer::TemplatePath)) {
    // The order is three below the pop-ups' own canvas, so a question can still appear over a
    // running cinematic. Parenting to the battle's root ties the canvas to that scene's lifetime.
    platform::Canvas* canvas =
        platform::DefaultControls::CreateCanvas("CinematicCanvas", PopUpSubHandler::kOwnCanvasOrder - 3, battleRoot);
    platform::Templates::Instantiate(CinematicViewer::TemplatePath, canvas->Object());
  }
  // Asked for again because instantiating the template above may just have provided it.
  CinematicViewer* viewer = CinematicViewer::Instance();
  if (!viewer || !viewer->TryPlayCutscene(cinematicId, autoSkip)) return false;
  // The battle screen is hidden only once the viewer has accepted the cinematic; hiding it earlier
  // would leave the screen dark after a refusal, with no cinematic whose end could bring it back.
  BattlePort::Get().ShowBattleScreen(false);
  return true;
}

int32_t ShellMediator::RedeemPurchase(const std::string& itemId, const std::string& transactionId) {
  GlobalListener* listener = GlobalListener::Instance();
  // Without a listener nothing has been granted, so the purchase is reported as pending and not as
  // done.
  if (!listener) return kPending;
  // Only the item id is known here, so the other fields of the catalog item are left empty; the
  // transaction id travels beside it.
  switch (listener->RedeemPurchase(CatalogItem{itemId, "", "", "", {}}, transactionId)) {
    case GlobalListener::Redeem::Granted: return kGranted;
    case GlobalListener::Redeem::AlreadyGranted: return kAlreadyGranted;
    // Any result other than the two above counts as pending, so a value added to the listener's
    // enum later is not mistaken for a grant.
    default: return kPending;
  }
}
void ShellMediator::PromptRegisterDevice(StringValueType message) {
  if (MenuManagerMediator* menus = Menus()) menus->PromptRegisterDevice(message);
}
bool ShellMediator::HasGemWindow() {
  MenuManagerMediator* menus = Menus();
  // True only if the manager, its view and the window all exist, so a caller can ask this before
  // OpenGemWindow, which reports nothing back.
  return menus && menus->View() && menus->View()->_gemWindow;
}
void ShellMediator::OpenGemWindow() {
  if (MenuManagerMediator* menus = Menus()) menus->OpenGemWindow();
}

void ShellMediator::ShowQuickUIAnimation(const std::string& itemId, const std::string& text, int32_t kind, bool isNew) {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) return;
  using Kind = QuickUIAnimation::QuickUIAnimationType;
  // Only kind 1 means a learned spell; 0, 2 or any other number is shown as a purchased item.
  const Kind type = kind == 1 ? Kind::SpellLearned : Kind::ItemPurchased;
  CatalogItemExpanded::Ptr entry = LobbyContent::GetCatalogItem(itemId);
  // An item that is not in the catalog, or has no sprite id of its own, is looked up in the sprite
  // pool under its item id.
  const std::string spriteId = entry && entry->SpriteId() ? *entry->SpriteId() : itemId;
  platform::SpritePtr sprite = type == Kind::SpellLearned ? SpritePool::GetSpellSprite(spriteId) : SpritePool::GetItemSprite(spriteId);
  // Text given by the caller wins. Empty text is replaced by the catalog's display name, and stays
  // empty if the item has no catalog entry.
  popUps->ShowQuickUIAnimation(std::move(sprite), text.empty() && entry ? entry->DisplayName() : text, type, isNew);
}

bool ShellMediator::ShowServerNotices(const ServerNotifications& notices) {
  NotificationManager* banner = NotificationManager::Instance();
  // False tells the caller that no banner was there to take the notices, so they have not been
  // shown.
  if (!banner) return false;
  banner->OnDataReceived(&notices);
  return true;
}

// --- the signed-in client ---------------------------------------------------------------------

void ShellMediator::SignedIn(const platform::BackendLoginResult& result) { OfflineSignIn::OnLogin(result); }
void ShellMediator::WorkOffline() {
  if (ClientManager* client = Client()) client->EnterLobbyOffline();
}
bool ShellMediator::IsLocalNetwork() { return Client() && Client()->IsLocalNetwork; }
bool ShellMediator::IsHostingGame() { return Client() && Client()->IsHostingGame; }
void ShellMediator::SetHostingGame(bool value) {
  if (ClientManager* client = Client()) client->IsHostingGame = value;
}
// A static value of the class, so unlike the ticket and the user name below it can be read with no
// client loaded.
std::string ShellMediator::BackendId() { return ClientManager::BackendId; }
std::string ShellMediator::GameServerAuthTicket() { return Client() ? Client()->GameServerAuthTicket : std::string(); }
std::string ShellMediator::Username() { return Client() ? Client()->Username() : std::string(); }
std::string ShellMediator::GameRegion() {
  // The region is passed as the name of its enum value, and as an empty string while the options
  // are not loaded.
  return Option::Instance() ? std::string(EnumToString(Option::Instance()->Region())) : std::string();
}
void ShellMediator::SetSessionTicket(const std::string& ticket) {
  if (ClientManager* client = Client()) client->SessionTicket = ticket;
}
void ShellMediator::SetBattleId(const std::string& id) {
  if (ClientManager* client = Client()) client->SetBattleId(id);
}
void ShellMediator::EnterBattle(bool isSpectator) {
  if (ClientManager* client = Client()) client->EnterBattle(isSpectator);
}
bool ShellMediator::CatalogLoaded() { return LobbyData::CatalogExpanded() != nullptr; }
void ShellMediator::SetCachedMatchMake(std::function<void()> matchMake) {
  // The callback is moved into the client; without a client it is discarded and will not run
  // later.
  if (ClientManager* client = Client()) client->SetCachedMatchMake(std::move(matchMake));
}
void ShellMediator::SetCachedEnterBattle(std::function<void()> enterBattle) {
  if (ClientManager* client = Client()) client->SetCachedEnterBattle(std::move(enterBattle));
}
void ShellMediator::HandleBackendError(int32_t code, const std::string& message) {
  BackendErrorHandler::HandleBackendError(code, message);
}

// --- what the battle asks ---------------------------------------------------------------------

bool ShellMediator::TryDisconnectAndQuit(bool hardDisconnect) {
  // False also covers the case of no client, where no disconnect was attempted.
  return Client() && Client()->TryDisconnectAndQuit(hardDisconnect);
}
bool ShellMediator::IsSpectator() { return Client() && Client()->IsSpectator; }
bool ShellMediator::IsOwnCharacter(const std::string& id) {
  const PlayerData* store = PlayerData::Instance();
  const std::vector<CharacterDataExpanded>* fighters = store ? store->CharacterList() : nullptr;
  // An empty id is turned away before the search, since it would otherwise match a fighter whose
  // own id is still empty.
  if (!fighters || id.empty()) return false;
  return std::any_of(fighters->begin(), fighters->end(),
                     [&](const CharacterDataExpanded& c) { return c.CombinedData.CharacterId == id; });
}
std::optional<::MapInitialData> ShellMediator::MapInitialData() {
  const PlayerData* store = PlayerData::Instance();
  // An empty optional keeps "no game prepared" apart from map data that merely holds default
  // values.
  if (!store || !store->GamePrefData) return std::nullopt;
  return store->GamePrefData->MapInitialData;
}
bool ShellMediator::IsOnlineGame() {
  const PlayerData* store = PlayerData::Instance();
  // The game type is stored as a plain number, so it is cast before the rules decide; with no game
  // prepared the answer is false.
  return store && store->GamePrefData && GameInfo::IsOnline(static_cast<GameType>(store->GamePrefData->GameType));
}

// --- the lobby's and the world's requests -----------------------------------------------------

void ShellMediator::SelectCharacter(const std::string& characterId) {
  if (LobbyMediator* lobby = LobbyMediator::Instance()) lobby->SelectCharacter(characterId);
}
void ShellMediator::JoinArenaStage(int32_t arenaId, int32_t stageId) {
  if (LobbyMediator* lobby = LobbyMediator::Instance()) lobby->RequestJoinArenaStage(arenaId, stageId);
}
void ShellMediator::ReplayStory() {
  if (LobbyMediator* lobby = LobbyMediator::Instance()) lobby->RequestReplayStory();
}
void ShellMediator::SavePlayerData() {
  // Like the other requests to the listener, this is dropped without a report if none is loaded,
  // so returning does not prove that anything was saved.
  if (GlobalListener* listener = GlobalListener::Instance()) listener->SavePlayerData();
}
void ShellMediator::RequestSpectateGame(const std::string& battleId) {
  if (GlobalListener* listener = GlobalListener::Instance()) listener->OnRequestSpectateGame(battleId);
}
void ShellMediator::ToggleHelmet() {
  if (GlobalListener* listener = GlobalListener::Instance()) listener->ToggleHelmet();
}
void ShellMediator::RequestReward(uint8_t rewardType) {
  if (GlobalListener* listener = GlobalListener::Instance()) listener->RequestReward(rewardType);
}

// A world chest's loot through the offline server: into the client's store, named in a pop-up.
bool ShellMediator::OpenWorldChest(int32_t level) {
  // An empty result means the server gave no loot. It is kept for the whole method because the
  // store update, the pop-up's wording and the return value all depend on it.
  const std::optional<arena::server::LocalServerManager::WorldChestLoot> loot =
      arena::server::LocalServerManager::OpenWorldChest(level);
  // The server has already answered with the items; this brings the client's own inventory into
  // line with them.
  if (loot) PlayerStore::UpdateInventoryItems(&loot->items);
  // Names are joined with a separator before each one except the first: "Sword" and "Shield"
  // become "Sword, Shield".
  std::string list;
  if (loot)
    for (const std::string& id : loot->itemIds) list += (list.empty() ? "" : ", ") + InventoryItem::GetItemName(id);
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
    popUps->ShowPopUp(loot ? WarningCategory::Success : WarningCategory::Warning,
                      loot ? FormatText(world::WorldText("WORLD_LOOT"), {list}) : world::WorldText("WORLD_LOOT_NONE"),
                      world::WorldText("WORLD_OK"), [] {
                        // Without a callback the window would show no button to close it by.
                        if (PopUpSubHandler* shown = PopUpSubHandler::Instance()) shown->ClosePopUpWindow();
                      });
  // The result follows the loot alone, so it is true for granted items even if no pop-up handler
  // was there to name them.
  return loot.has_value();
}

// --- the hub's fighter spots: each stands the battle's fighter figure ---------------------------

namespace {
// Accepts a null spot and gives null for a spot without a figure, which leaves the callers a
// single check.
battle::Player* UnitOn(SceneObject* spot) { return spot ? spot->GetComponentInChildren<battle::Player>(true) : nullptr; }
}  // namespace

void ShellMediator::SetUpActor(SceneObject* spot, const CharacterDataExpanded* fighter) {
  battle::Player* unit = UnitOn(spot);
  if (!unit) return;
  BattleCharacterDefaultData data;
  // No fighter means an empty spot: the figure is set up again with an empty id and default data,
  // so the previous fighter's name and look do not stay behind.
  if (!fighter) {
    unit->InitUnit("", data, true);
    if (unit->FloatingUI) unit->FloatingUI->Object()->SetActive(false);
    return;
  }
  data.Name = fighter->CombinedData.CharacterName;
  data.Level = fighter->CombinedData.Lvl;
  data.AppearanceData = fighter->AppearanceData;
  // Only the name, level and appearance were copied; the remaining battle values keep their
  // defaults, since the hub merely displays the figure.
  unit->ForceInitialize(fighter->CombinedData.CharacterId, data, true);
  unit->UpdateInitialCharacterAppearanceData(fighter->AppearanceData);
  // The battle's status display over the head stays off in the hub: the character page shows it.
  if (unit->FloatingUI) unit->FloatingUI->Object()->SetActive(false);
}

// The ratio is handed to the bars as it comes, without clamping, so its range is up to the caller.
// Empty entries in the bar list are skipped, and a spot without a figure is ignored.
void ShellMediator::SetActorHunger(SceneObject* spot, float ratio) {
  if (battle::Player* unit = UnitOn(spot))
    for (const auto& bar : unit->StatusBars)
      if (bar) bar->SetHunger(ratio);
}
