/*
 * Brings the player into the lobby along two roads that meet in EnterLobby: one goes on only if a
 * catalog is already held, the other first asks the backend for it when connected. EnterLobby then
 * either dispatches a request for the player's data or, without server authority, fills the player
 * store on the spot and picks the next step from the scenes and the run's state. The remaining
 * requests pack their ids into messages and dispatch them as signals, doing nothing when the
 * signal is not available.
 */
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/shell/LobbyMediator.h"

#include <memory>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/ports/WorldSeams.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/MenuManagerMediator.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/Option.h"
#include "foundation/SceneLoaderView.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "platform/base/Log.h"
#include "platform/services/GameBackend.h"
#include "arena/client/kit/ports/HubPort.h"

using arena::server::LocalServerManager;
using platform::Log;

void LobbyView::QuitLobby() {
  if (auto* signal = Get<PromptExitToLoginSignal>()) signal->Dispatch();
}

void LobbyMediator::OnRegister() {
  // Claimed before the view's Init, so Instance() already answers while Init runs.
  s_instance.Claim(this);
  if (LobbyView* view = GetView()) view->Init();
}

void LobbyMediator::OnRemove() { s_instance.Release(this); }
// Releases here as well as in OnRemove, so Instance() does not keep pointing at a destroyed
// mediator whichever way it goes.
void LobbyMediator::OnDestroyed() {
  s_instance.Release(this);
  MediatorOf::OnDestroyed();
}

void LobbyMediator::LoadLobbyData() {
  // Without a catalog this returns silently and nothing here tries again; the caller has to call
  // once more after it arrives.
  if (LobbyContent::CatalogExpanded()) EnterLobby();
}

void LobbyMediator::EnterLobby() {
  if (LobbyContent::InitializePurchasing) LobbyContent::InitializePurchasing();
  HubPort::Get().ShopCatalogReceived();
  if (!Option::HasServerAuthority) {
    EnterLobbyWithoutServer();
    return;
  }
  // The empty message is only a request: on this road the store is not filled here.
  if (auto* signal = Get<PlayerDataRequestSignal>()) signal->Dispatch(std::make_shared<PlayerDataMessage>());
}

void LobbyMediator::EnterLobbyWithoutServer() {
  arena::server::PlayerInstance* player = LocalServerManager::PlayerInstance();
  PlayerData* store = PlayerData::Instance();
  if (!player || !store) {
    Log::Warning("The lobby cannot be entered without a signed-in player and a player store");
    return;
  }
  const PlayerCombinedPayLoad payLoad = player->CreatePayLoad();
  // The store is filled before its character is read below, so the selected id comes from the
  // fresh data. It stays empty when there is no fighter.
  store->UpdatePlayerData(&payLoad);
  std::string selectedId;
  if (const CharacterDataExpanded* character = store->Character()) selectedId = character->CombinedData.CharacterId;
  // A stat reset left with this fighter: it comes back selected.
  if (!ClientManager::CachedCharacterId.empty()) selectedId = std::exchange(ClientManager::CachedCharacterId, {});

  const SceneCode previous = SceneLoaderMediator::PrivousScene;
  const SceneCode current = SceneLoaderMediator::CurrentScene();
  // While the battle scene is current no menu is opened and no fighter selected; only the client
  // state is updated. From Battle to another scene, a finished run quits and returns before that
  // update, an unfinished one opens the lobby menu. From any other scene, a known id selects the
  // fighter and an empty one opens the menu.
  if (current != SceneCode::Battle) {
    if (previous == SceneCode::Battle) {
      if (player->UserDefaultData.IsGameOver) {
        if (ClientManager* client = ClientManager::Instance()) client->TryDisconnectAndQuit(false);
        return;
      }
      ShellPort::Get().EnterLobbyMenu();
    } else if (!selectedId.empty()) {
      LocalServerManager::SelectCharacter(selectedId);
    } else {
      ShellPort::Get().EnterLobbyMenu();
    }
  }
  if (ClientManager* client = ClientManager::Instance()) client->UpdateClientState();
}

void LobbyMediator::RequestJoinArenaStage(int32_t arenaID, int32_t stageID) {
  auto message = std::make_shared<EnterArenaMessage>();
  message->ArenaID = arenaID;
  message->StageID = stageID;
  if (auto* signal = Get<EnterArenaStageSignal>()) signal->Dispatch(message);
}

void LobbyMediator::RequestReplayStory() {
  if (auto* signal = Get<ReplayStorySignal>()) signal->Dispatch();
}

void LobbyMediator::SelectCharacter(const std::string& characterId) {
  auto message = std::make_shared<CharacterMessage>();
  // Only the id is filled in; the entry's other fields keep their defaults, so receivers can rely
  // on nothing else.
  CharacterDataExpanded entry;
  entry.CombinedData.CharacterId = characterId;
  message->Characters.Characters.push_back(entry);
  if (auto* signal = Get<SelectCharacterSignal>()) signal->Dispatch(message);
}

void LobbyMediator::UpdateCurrencies() { ShellSeams::UpdateCurrencies.Invoke(); }

void LobbyMediator::LoadCatalogAndEnterLobby() {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (popUps) popUps->ShowLoadingPopUp(8.f, false);
  if (!ClientManager::IsConnectedToBackend()) {
    if (popUps) popUps->CloseLoadingPopUp();
    EnterLobby();
    return;
  }
  platform::GameBackend::Instance().GetCatalogItems(
      "Alpha",
      {this,
       [this](const std::vector<platform::BackendCatalogItem>& received) {
         std::vector<CatalogItem> items;
         for (const platform::BackendCatalogItem& entry : received) {
           CatalogItem item{entry.ItemId, entry.ItemClass, entry.DisplayName, entry.CustomData, std::nullopt};
           // An item without prices keeps nullopt instead of an empty dictionary; one with two
           // prices gets a dictionary of two entries.
           if (!entry.VirtualCurrencyPrices.empty()) {
             item.VirtualCurrencyPrices.emplace();
             for (const auto& [code, price] : entry.VirtualCurrencyPrices) item.VirtualCurrencyPrices->Set(code, price);
           }
           items.push_back(std::move(item));
         }
         // Must come before EnterLobby, which does not check for a catalog itself.
         LobbyContent::UpdateAllCatalog(&items);
         if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->CloseLoadingPopUp();
         EnterLobby();
       }},
      {this, [](const platform::BackendError& error) {
         // The pop-up handler is looked up again because the answer comes later, when the earlier
         // pointer may be stale. A failed request never enters the lobby.
         if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->CloseLoadingPopUp();
         if (ClientManager* client = ClientManager::Instance()) client->TryDisconnectAndQuit(false);
         BackendErrorHandler::HandleBackendError(error.Code(), error.ErrorMessage);
       }});
}

void LobbyMediator::OnCharacteUpdateReceived(const std::shared_ptr<NetworkMessage>& message) {
  MessageRead<PlayerDataMessage> read = ::ReadMessage<PlayerDataMessage>(message);
  if (!read) return;
  // The dispatched pointer shares ownership of the network message while pointing at the record
  // read from it, so the message lives as long as a receiver holds the record.
  if (auto* signal = Get<ReceiveCharacterUpdateSignal>())
    signal->Dispatch(std::shared_ptr<PlayerDataMessage>(message, read.Message));
}

void LobbyMediator::OnInventoryUpdated(const std::shared_ptr<NetworkMessage>& message) {
  // Read as an inventory message and left alone, as the hub always did.
  (void)::ReadMessage<InventoryMessage>(message);
}
