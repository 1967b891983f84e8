#include "arena/client/shell/LobbyMediator.h"

#include <memory>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/RequestSignals.h"
#include "arena/client/kit/ShellSeams.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/Option.h"
#include "foundation/SceneLoaderView.h"
#include "platform/base/Log.h"

using arena::server::LocalServerManager;
using platform::Log;

void LobbyView::QuitLobby() {
  if (auto* signal = Get<PromptExitToLoginSignal>()) signal->Dispatch(std::make_shared<PromptExitToLoginCommand>());
}

void LobbyMediator::OnRegister() {
  s_instance.Claim(this);
  if (LobbyView* view = GetView()) view->Init();
}

void LobbyMediator::OnRemove() { s_instance.Release(this); }
void LobbyMediator::OnDestroyed() {
  s_instance.Release(this);
  MediatorOf::OnDestroyed();
}

void LobbyMediator::LoadLobbyData() {
  if (LobbyContent::CatalogExpanded()) EnterLobby();
}

void LobbyMediator::EnterLobby() {
  if (LobbyContent::InitializePurchasing) LobbyContent::InitializePurchasing();
  ShellSeams::ShopCatalogReceived();
  if (!Option::HasServerAuthority) {
    EnterLobbyWithoutServer();
    return;
  }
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
  store->UpdatePlayerData(&payLoad);
  std::string selectedId;
  if (const CharacterDataExpanded* character = store->Character()) selectedId = character->CombinedData.CharacterId;
  // A stat reset left with this fighter: it comes back selected.
  if (!ClientManager::CachedCharacterId.empty()) selectedId = std::exchange(ClientManager::CachedCharacterId, {});

  const SceneCode previous = SceneLoaderMediator::PrivousScene;
  const SceneCode current = SceneLoaderMediator::CurrentScene();
  if (current != SceneCode::Battle) {
    if (previous == SceneCode::Battle) {
      if (player->UserDefaultData.IsGameOver) {
        if (ClientManager* client = ClientManager::Instance()) client->TryDisconnectAndQuit(false);
        return;
      }
      ShellSeams::EnterLobbyMenu();
    } else if (!selectedId.empty()) {
      LocalServerManager::SelectCharacter(selectedId);
    } else {
      ShellSeams::EnterLobbyMenu();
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
  CharacterDataExpanded entry;
  entry.CombinedData.CharacterId = characterId;
  message->Characters.Characters.push_back(entry);
  if (auto* signal = Get<SelectCharacterSignal>()) signal->Dispatch(message);
}

void LobbyMediator::UpdateCurrencies() { ShellSeams::UpdateCurrencies.Invoke(); }
