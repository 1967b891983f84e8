#pragma once
// Test use only: the arena's manager scene, hub and battle scene as the executable lays them out,
// on a fake local backend with nobody signed in. The menu shell's calls and the server's fighter
// selection are recorded.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arena/client/data/PlayerData.h"
#include "arena/client/battle/BattleScene.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/shell/RecordingShellFixture.h"
#include "arena/client/shell/ArenaScenes.h"
#include "arena/client/shell/ArenaScreenRegistration.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/LobbyMediator.h"
#include "arena/client/shell/RequestReplies.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/PlayerSave.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/binding/Context.h"
#include "platform/binding/ContextView.h"
#include "platform/fakes/FakeGameBackend.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/HeadlessApp.h"

using arena::server::LocalServerManager;

namespace shell_testing {

inline std::vector<std::string> g_calls;

// Records what the offline server answers the fighter selection, then lets the shell handle it.
class RecordingClient : public RequestReplies::Client {
 public:
  void SelectCharacter(const std::vector<CharacterDataExpanded>& characters) override {
    g_calls.push_back("server selects " + (characters.empty() ? std::string() : characters[0].CombinedData.CharacterName));
    Client::SelectCharacter(characters);
  }
};

inline platform::SceneObject* Root(const std::string& name) {
  for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
    for (platform::SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
      if (root->Name() == name) return root;
  return nullptr;
}

class OfflinePlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    platform::Log::SetDebugBuild(true);
    LocalServerManager::Reset();
    arena::server::PlayerSave::WriteDeviceCopy({}, {});
    backend = platform::testing::FakeGameBackend::Install();
    // The templates the executable registers before its first scene.
    RegisterArenaScreens();
    RegisterBattleUnitTemplates();
    platform::SceneManager::Register(0, "ManagerScene", [](platform::Scene&) {
      platform::SceneObject* eye = platform::SceneObject::Create("Main Camera");
      eye->SetLocalPosition({0, 0, -10});
      eye->AddComponent<platform::Camera>();
      BuildArenaManagerScene([](platform::SceneObject* root) {
        platform::SceneObject* settings = platform::SceneObject::Create("Settings", root);
        settings->AddComponent<Option>();
        settings->AddComponent<GameStringPool>();
        SoundPlayer::Create(settings);
      });
      // The hub here has no menus: what the shell would open is written down.
      auto* shell = platform::SceneObject::Create("RecordingShell")->AddComponent<RecordingShell>();
      shell->note = [](std::string what) { g_calls.push_back(std::move(what)); };
      shell->lobbyNote = [] {
        const PlayerData* store = PlayerData::Instance();
        return std::string(!store || store->CharacterCount() == 0 ? "lobby menu: creation"
                           : store->Character()                    ? "lobby menu: lobby"
                                                                   : "lobby menu: selection");
      };
    });
    platform::SceneManager::Register(1, "Main", [](platform::Scene&) { BuildArenaSceneRoot(SceneCode::Main); });
    platform::SceneManager::Register(2, "Battle", [](platform::Scene&) { BuildArenaSceneRoot(SceneCode::Battle); });
    platform::SceneManager::Register(4, "AssetMaker", [](platform::Scene&) { BuildArenaSceneRoot(SceneCode::AssetMaker); });
    platform::SceneManager::LoadScene(0);
    ASSERT_TRUE(app.StepUntil([] { return LobbyMediator::Instance() != nullptr; }, 300));
    app.Step(2);

    _client = arena::server::ClientReplies::Lend(&client);
  }
  void TearDown() override {
    LocalServerManager::Reset();
    platform::GameBackend::SetInstance(nullptr);
    ClientManager::CachedCharacterId.clear();
    platform::Log::SetDebugBuild(false);
  }

  static platform::Context& Hub() { return *Root("MainContext")->GetComponent<platform::ContextView>()->GetContext(); }
  // The player's tap on the touch screen, then frames until the backend has answered.
  void TapToPlay() {
    ClientManager::Instance()->EnterLobbyOffline();
    app.StepUntil([] { return !OfflineSignIn::InProgress(); }, 120);
  }
  // A warrior named "Rookie" made by the request the creation screen sends.
  static void CreateRookie() {
    auto message = std::make_shared<CharacterMessage>();
    CharacterDataExpanded fighter;
    fighter.CombinedData.CharacterName = "Rookie";
    fighter.CombinedData.ClassId = static_cast<int32_t>(ClassType::Warrior);
    message->Characters.Characters.push_back(fighter);
    Hub().Get<CreateCharacterSignal>()->Dispatch(message);
  }
  // ... and then chosen.
  void CreateAndSelectRookie() {
    CreateRookie();
    LobbyMediator::Instance()->SelectCharacter(
        LocalServerManager::PlayerInstance()->CharacterManager->Characters().front()->CharacterId());
  }
  // A scene switch through the scene loader, then frames until the new hub's lobby has started.
  void SwitchTo(SceneCode code) {
    SceneLoaderMediator::LoadScene(code);
    app.StepUntil([code] { return SceneLoaderMediator::CurrentScene() == code && Root(std::string(EnumToString(code)) + "Context"); },
                  300);
    app.Step(3);
  }
  std::vector<std::string> Calls() { return std::exchange(g_calls, {}); }

  platform::testing::HeadlessApp app;
  platform::Lifetimed owner;
  std::shared_ptr<platform::testing::FakeGameBackend> backend;
  RecordingClient client;

 private:
  platform::Lease _client;
};

}  // namespace shell_testing
