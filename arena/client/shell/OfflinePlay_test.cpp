// Offline play through the arena's real scenes: the touch screen's tap signs in on the local
// backend, the store fills from the offline server's player and the lobby entry picks the menu by
// the player's fighters and the scene the player comes from.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "arena/client/battle/VisualBattleManager.h"
#include "arena/client/shell/ShellFixture.h"

using arena::server::LocalServerManager;
using namespace shell_testing;

namespace {

TEST_F(OfflinePlayTest, FromTheTouchScreenIntoTheLobbyByFightersAndScene) {
  // The first hub load goes to the touch screen; nobody is signed in yet.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"menu 1"}));
  EXPECT_EQ(LocalServerManager::PlayerInstance(), nullptr);
  // Without a server player the lobby entry does nothing.
  LobbyMediator::Instance()->EnterLobbyWithoutServer();
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(ClientManager::Instance()->State, ClientManager::ClientState::Outside);

  // The tap signs in with the device id, with the loading pop-up up meanwhile.
  ClientManager::Instance()->EnterLobbyOffline();
  EXPECT_TRUE(PopUpSubHandler::Instance()->IsLoading());
  app.StepUntil([] { return !OfflineSignIn::InProgress(); }, 120);
  EXPECT_EQ(backend->CallCount("LoginWithDeviceId"), 1);
  ASSERT_NE(LocalServerManager::PlayerInstance(), nullptr);
  EXPECT_FALSE(PopUpSubHandler::Instance()->IsLoading());
  EXPECT_FALSE(ClientManager::BackendId.empty());
  PlayerData* store = PlayerData::Instance();
  ASSERT_NE(store->Currencies(), nullptr) << "the store is filled from the server's player";
  EXPECT_EQ(ClientManager::Instance()->State, ClientManager::ClientState::InLobby);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"lobby menu: creation"})) << "no fighter: the creation opens";

  struct Row {
    const char* how;
    std::function<void()> act;
    std::vector<std::string> expected;
  };
  auto create = [] { CreateRookie(); };
  auto fighterId = [] { return LocalServerManager::PlayerInstance()->CharacterManager->Characters().front()->CharacterId(); };
  const std::vector<Row> rows = {
      {"a fighter is made: the selection opens", create, {"menu 5"}},
      {"the fighter is picked: the lobby opens", [&] { LobbyMediator::Instance()->SelectCharacter(fighterId()); },
       {"server selects Rookie", "lobby menu: lobby"}},
      {"tapping again with a fighter selected selects it on the server", [&] { TapToPlay(); },
       {"server selects Rookie", "lobby menu: lobby"}},
      {"back from a battle: the lobby opens, nothing is selected again",
       [&] {
         SwitchTo(SceneCode::Battle);
         SwitchTo(SceneCode::Main);
       },
       {"lobby menu: lobby"}},
      {"back from a battle after the game is over: the touch screen",
       [&] {
         SwitchTo(SceneCode::Battle);
         LocalServerManager::PlayerInstance()->UserDefaultData.IsGameOver = true;
         SwitchTo(SceneCode::Main);
       },
       {"menu 1"}},
  };
  for (const Row& row : rows) {
    row.act();
    EXPECT_EQ(Calls(), row.expected) << row.how;
  }
  EXPECT_EQ(store->Character(), nullptr) << "the game over cleared the store";
  EXPECT_EQ(ClientManager::Instance()->State, ClientManager::ClientState::Outside);
}
}  // namespace

namespace {
// The hub's scene goes when a battle comes, and a hub comes back alone: left loaded, its buttons
// would take taps meant for the battle.
TEST_F(OfflinePlayTest, AScenesSwitchUnloadsTheSceneItLeaves) {
  const auto loaded = [] {
    std::vector<std::string> names;
    for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
      names.push_back(platform::SceneManager::GetSceneAt(i)->Name());
    return names;
  };
  const std::vector<std::string> atStart = loaded();
  SwitchTo(SceneCode::Battle);
  ASSERT_TRUE(app.StepUntil([&] { return loaded().size() == atStart.size(); }, 300));
  std::vector<std::string> now = loaded();
  EXPECT_EQ(std::count(now.begin(), now.end(), "Main"), 0) << "the hub is gone under the battle";
  SwitchTo(SceneCode::Main);
  ASSERT_TRUE(app.StepUntil([&] { return loaded().size() == atStart.size(); }, 300));
  now = loaded();
  EXPECT_EQ(std::count(now.begin(), now.end(), "Main"), 1) << "one hub, not two";
}

TEST_F(OfflinePlayTest, ANewFighterOpensTheFirstStageAndItsBattleHasEnemies) {
  TapToPlay();
  CreateAndSelectRookie();
  Calls();

  auto entry = std::make_shared<EnterArenaMessage>();
  entry->ArenaID = static_cast<int32_t>(ArenaName::Chapter_0);
  entry->StageID = 0;
  Hub().Get<EnterArenaStageSignal>()->Dispatch(entry);
  ASSERT_TRUE(app.StepUntil([] { return SceneLoaderMediator::CurrentScene() == SceneCode::Battle; }, 300));
  EXPECT_TRUE(app.StepUntil([] { return VisualBattleManager::Instance() && VisualBattleManager::Instance()->Units.Count() > 1; }, 600))
      << "the first stage's battle shows the fighter and the first wave";
  app.StepSeconds(9);
  if (const char* out = std::getenv("ZORV_TEST_OUTPUT")) app.Screenshot(std::string(out) + "/arena-first-stage-battle.png");
}
}  // namespace
