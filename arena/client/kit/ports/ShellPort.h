#pragma once
// What the shell answers for the other rooms: the menus and their back key, cinematics over any
// scene, the signed-in client's state, the lobby's requests that go to the server, and the hub's
// fighter spots. The shell's mediator lends it for as long as the client runs.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/ports/Port.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "foundation/records/StringValueType.h"

namespace platform {
class SceneObject;
struct BackendLoginResult;
}  // namespace platform

class ShellPort : public Port<ShellPort> {
 public:
  static constexpr const char* kPortName = "ShellPort";
  using TypeOfMenu = kit::Menu::TypeOfMenu;

  // --- the menus ---
  virtual void GoToMenuOfType(TypeOfMenu) { Unanswered("GoToMenuOfType"); }
  virtual void GoToMenu(kit::Menu*) { Unanswered("GoToMenu"); }
  virtual void GoToAboutPage() { Unanswered("GoToAboutPage"); }
  // The menus' back step (the end of the back key once no window took it).
  virtual void GoToPreviousMenu() { Unanswered("GoToPreviousMenu"); }
  virtual kit::Menu* CurrentMenu() { return Unanswered<kit::Menu*>("CurrentMenu", nullptr); }
  virtual void SetCurrencyVisibility(bool) { Unanswered("SetCurrencyVisibility"); }
  // The top bar of notification buttons shown or hidden.
  virtual void SetTopLeftButtons(bool) { Unanswered("SetTopLeftButtons"); }
  // The whole back key, as Escape and the screens that offer a back button press it.
  virtual void EscPressed() { Unanswered("EscPressed"); }
  // The lobby's entry menu: character creation, character selection or the lobby.
  virtual void EnterLobbyMenu() { Unanswered("EnterLobbyMenu"); }
  // The game's quit question (the hub) or the way back to the hub (the authoring tool).
  virtual void QuitGame() { Unanswered("QuitGame"); }
  // A cinematic over whichever scene is shown; false when it did not start.
  virtual bool TryShowCinematic(int32_t /*cinematicId*/, bool /*autoSkip*/) {
    return Unanswered("TryShowCinematic", false);
  }

  // The gem store's window over the menus: whether there is one to offer, and opening it.
  virtual bool HasGemWindow() { return Unanswered("HasGemWindow", false); }
  virtual void OpenGemWindow() { Unanswered("OpenGemWindow"); }

  // A store purchase granted through the offline server (its code 3052): kGranted credited and
  // saved now, kAlreadyGranted credited before, kPending not credited (it stays pending).
  static constexpr int32_t kGranted = 0, kAlreadyGranted = 1, kPending = 2;
  virtual int32_t RedeemPurchase(const std::string& /*itemId*/, const std::string& /*transactionId*/) {
    return Unanswered("RedeemPurchase", kPending);
  }
  // A guest is asked to register before paying.
  virtual void PromptRegisterDevice(StringValueType) { Unanswered("PromptRegisterDevice"); }

  // The quick animation over the screen: the picture of the item id, a caption, its kind (0 purchased,
  // 1 spell learned) and whether it is new to the player.
  virtual void ShowQuickUIAnimation(const std::string& /*itemId*/, const std::string& /*text*/, int32_t /*kind*/,
                                    bool /*isNew*/) {
    Unanswered("ShowQuickUIAnimation");
  }

  // --- the signed-in client ---
  // Every sign-in of the login screens ends here.
  virtual void SignedIn(const platform::BackendLoginResult&) { Unanswered("SignedIn"); }
  // Straight into the lobby, offline.
  virtual void WorkOffline() { Unanswered("WorkOffline"); }
  virtual bool IsLocalNetwork() { return Unanswered("IsLocalNetwork", false); }
  virtual bool IsHostingGame() { return Unanswered("IsHostingGame", false); }
  virtual void SetHostingGame(bool) { Unanswered("SetHostingGame"); }
  virtual std::string BackendId() { return Unanswered("BackendId", std::string()); }
  virtual std::string GameServerAuthTicket() { return Unanswered("GameServerAuthTicket", std::string()); }
  virtual std::string Username() { return Unanswered("Username", std::string()); }
  virtual std::string GameRegion() { return Unanswered("GameRegion", std::string()); }
  virtual void SetSessionTicket(const std::string&) { Unanswered("SetSessionTicket"); }
  virtual void SetBattleId(const std::string&) { Unanswered("SetBattleId"); }
  // Loads the battle scene as a player (false) or a spectator (true).
  virtual void EnterBattle(bool /*isSpectator*/) { Unanswered("EnterBattle"); }
  // The item catalog has arrived.
  virtual bool CatalogLoaded() { return Unanswered("CatalogLoaded", false); }
  // Puts a match-making or a battle entry aside until the player's data arrives.
  virtual void SetCachedMatchMake(std::function<void()>) { Unanswered("SetCachedMatchMake"); }
  virtual void SetCachedEnterBattle(std::function<void()>) { Unanswered("SetCachedEnterBattle"); }
  // A backend error as its error pop-up.
  virtual void HandleBackendError(int32_t /*code*/, const std::string& /*message*/) { Unanswered("HandleBackendError"); }

  // --- what the battle asks ---
  // The client's way out of a broken state: true when it left.
  virtual bool TryDisconnectAndQuit(bool /*hardDisconnect*/) { return Unanswered("TryDisconnectAndQuit", false); }
  virtual bool IsSpectator() { return Unanswered("IsSpectator", false); }
  // The player store holds a fighter of that character id.
  virtual bool IsOwnCharacter(const std::string&) { return Unanswered("IsOwnCharacter", false); }
  // The battle map's start data from the player store's game preferences; none without them.
  virtual std::optional<::MapInitialData> MapInitialData() {
    return Unanswered<std::optional<::MapInitialData>>("MapInitialData", std::nullopt);
  }
  virtual bool IsOnlineGame() { return Unanswered("IsOnlineGame", false); }

  // --- the lobby's and the world's requests ---
  // The lobby makes this character the selected fighter.
  virtual void SelectCharacter(const std::string& /*characterId*/) { Unanswered("SelectCharacter"); }
  virtual void JoinArenaStage(int32_t /*arenaId*/, int32_t /*stageId*/) { Unanswered("JoinArenaStage"); }
  virtual void ReplayStory() { Unanswered("ReplayStory"); }
  // A world chest's loot at that level (1 to 4); false when nothing was sent.
  virtual bool OpenWorldChest(int32_t /*level*/) { return Unanswered("OpenWorldChest", false); }
  // The player's records are saved.
  virtual void SavePlayerData() { Unanswered("SavePlayerData"); }
  virtual void RequestSpectateGame(const std::string& /*battleId*/) { Unanswered("RequestSpectateGame"); }
  virtual void ToggleHelmet() { Unanswered("ToggleHelmet"); }
  virtual void RequestReward(uint8_t /*rewardType*/) { Unanswered("RequestReward"); }

  // --- the hub's fighter spots ---
  // The actor under `spot` set up again as a hub unit: no fighter gives an empty id and data.
  virtual void SetUpActor(platform::SceneObject* /*spot*/, const CharacterDataExpanded* /*fighter*/) {
    Unanswered("SetUpActor");
  }
  // The actor's status bars show this hunger ratio (0 to 1).
  virtual void SetActorHunger(platform::SceneObject* /*spot*/, float /*ratio*/) { Unanswered("SetActorHunger"); }
};
