#pragma once
// The scene the hub's screens are tested in: the shipped content, a player signed in on the offline
// server, and the objects every hub screen looks for (settings, updater, sound, the player's store)
// filled from that player.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/ArenaHubScreens.h"
#include "arena/client/hub/menu/ButtonManager.h"
#include "arena/client/hub/menu/LobbyScreens.h"
#include "arena/client/hub/menu/Menu.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"

class HubSceneTest : public ::testing::Test {
 protected:
  // Who the signed-in player has: nobody, one fighter, or one fighter chosen.
  enum class Roster { Empty, OneFighter, Chosen };

  explicit HubSceneTest(platform::testing::HeadlessOptions options = {}) : app(options) {}

  void TearDown() override {
    arena::server::LocalServerManager::Reset();
    LobbyContent::Clear();
  }

  static void LoadShippedContent() {
    LobbyContent::Clear();
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
  }

  // A fresh offline player; a warrior `fighter` joins an empty roster unless the roster is to stay empty.
  static arena::server::PlayerInstance& SignIn(Roster roster = Roster::Chosen, const std::string& fighter = "Brann") {
    platform::BackendLoginResult login;
    arena::server::LocalServerManager::InitPlayerInstance(&login);
    arena::server::PlayerInstance& player = *arena::server::LocalServerManager::PlayerInstance();
    if (roster == Roster::Empty) return player;
    auto& characters = *player.CharacterManager;
    if (characters.Characters().empty())
      characters.AddNewCharacter(fighter, ClassType::Warrior, CharacterCreationData{}, nullptr);
    if (roster == Roster::Chosen && !player.SelectedCharacter())
      characters.SelectCharacter(characters.Characters().front()->CharacterId());
    return player;
  }
  static arena::server::PlayerInstance& Player() { return *arena::server::LocalServerManager::PlayerInstance(); }

  // Inside a scene being built: the settings (with the string pool when asked), the updater, the
  // sound and the store.
  void CreateHubObjects(bool strings = false) {
    platform::SceneObject* settings = platform::SceneObject::Create("Settings");
    option = settings->AddComponent<Option>();
    if (strings) settings->AddComponent<GameStringPool>();
    platform::SceneObject::Create("Updater")->AddComponent<Updater>();
    SoundPlayer::Create();
    store = platform::SceneObject::Create("Store")->AddComponent<PlayerData>();
  }

  // The store filled from the signed-in player; with `chooseFighter`, its first fighter is the one shown.
  void FillStore(bool chooseFighter = true) {
    const PlayerCombinedPayLoad payLoad = Player().CreatePayLoad();
    store->UpdatePlayerData(&payLoad);
    if (chooseFighter) store->SetCharacter(&store->CharacterList()->front());
  }

  // Sounds on, so a test can hear what the screens play.
  void SoundOn() {
    option->SetHasSound(true);
    option->SetSoundVolume(1);
  }

  platform::testing::HeadlessApp app;
  Option* option = nullptr;
  PlayerData* store = nullptr;
};

// The same scene with the lobby menu on a canvas, its buttons found by type.
class HubLobbyTest : public HubSceneTest {
 protected:
  // Builds the lobby (and what `alsoInScene` adds beside it) and fills the store; opening is the test's.
  void BuildLobby(const std::function<void()>& alsoInScene = {}) {
    RegisterArenaHubScreens();
    app.BuildScene([&](platform::Scene&) {
      CreateHubObjects(/*strings=*/true);
      if (alsoInScene) alsoInScene();
      platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("Canvas");
      lobby = BuildLobbyMenu(*canvas->Object())->GetComponent<hub::Menu>();
    });
    app.Step();
    FillStore();
  }
  void OpenLobby() {
    lobby->Init();
    lobby->SetIsOpen(true);
    app.Step();
  }
  ButtonManager* ButtonOf(ButtonManagerType type) {
    for (ButtonManager* b : lobby->Object()->GetComponentsInChildren<ButtonManager>(true))
      if (b->Type() == type) return b;
    return nullptr;
  }
  bool Badge(ButtonManagerType type) { return ButtonOf(type)->ButtonNotification_->Object()->ActiveSelf(); }

  platform::Lifetimed owner;
  hub::Menu* lobby = nullptr;
};
