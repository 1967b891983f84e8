#pragma once
// The hub's lobby entry: once the catalog is loaded it fills the player store from the offline
// server's player and, from the scene the player comes from, selects the fighter, opens the lobby
// menu or ends a finished game. It also forwards the arena, story and fighter requests that other
// screens make through it.
#include <memory>
#include <string>

#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"

struct NetworkMessage;

class LobbyView : public platform::View {
 public:
  // A control of the hub asks to leave it (the prompt follows).
  void QuitLobby();
  void Init() {}

 protected:
  // Registers as soon as it exists, so the hub's start finds its mediator.
  void Initialise() override { RegisterWithContext(); }
};

class LobbyMediator : public platform::MediatorOf<LobbyView> {
 public:
  static LobbyMediator* Instance() { return s_instance.Get(); }

  void LoadLobbyData();
  void EnterLobby();
  // The backend's road (no caller here): the catalog "Alpha" first, then the lobby.
  void LoadCatalogAndEnterLobby();
  // Needs the offline server's player; without one it does nothing.
  void EnterLobbyWithoutServer();
  void RequestJoinArenaStage(int32_t arenaID, int32_t stageID);
  void RequestReplayStory();
  void SelectCharacter(const std::string& characterId);
  void UpdateCurrencies();
  // Server-authority message handlers (no caller here).
  void OnCharacteUpdateReceived(const std::shared_ptr<NetworkMessage>& message);
  void OnInventoryUpdated(const std::shared_ptr<NetworkMessage>& message);

 protected:
  void OnRegister() override;
  void OnRemove() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<LobbyMediator> s_instance;
};
