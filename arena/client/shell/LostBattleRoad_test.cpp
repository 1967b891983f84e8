// A new player's first story battle lost by input alone: a fighter that only defends falls on the
// first stage, the battle ends on the game-over screen, its button leads out to the title, and the
// title's tap signs in again into the new run the offline server made of the lost one.
#include <gtest/gtest.h>

#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/BattleView.h"
#include "arena/client/battle/hud/EndGameScreens.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/shell/BattleByTapsFixture.h"
#include "arena/client/shell/RoadFixture.h"
#include "foundation/SceneLoaderView.h"

using namespace platform;

namespace {

class LostBattleRoadTest : public road_testing::TitleRoadTest {
 protected:
  static bool CinematicPlaying() {
    CinematicViewer* viewer = CinematicViewer::Instance();
    return viewer && viewer->isPlaying && viewer->Object()->ActiveInHierarchy();
  }
  static bool CinematicShown() {
    CinematicViewer* viewer = CinematicViewer::Instance();
    return viewer && viewer->Object()->ActiveInHierarchy();
  }

  // One turn of a player who only defends: the bar's Defend, then the confirm button if asked.
  void DefendTurn() {
    BattleMediator* mediator = road_testing::BattleAwaitingThePlayer(app);
    if (!mediator) return;
    if (mediator->UIState() == BattleMediator::BattleUIState::AbilitySelection) {
      BattleAbilitySlot* defend = nullptr;
      for (auto& held : mediator->View()->_abilityPanel->AbilitySlots) {
        BattleAbilitySlot* slot = held.Get();
        if (slot && slot->Object()->ActiveInHierarchy() && slot->IsAvailable && slot->CatalogItemExpanded &&
            slot->CatalogItemExpanded->CustomCatalogSpellData &&
            static_cast<ActionEventName>(slot->CatalogItemExpanded->CustomCatalogSpellData->actionName) ==
                ActionEventName::Defend)
          defend = slot;
      }
      ASSERT_NE(defend, nullptr) << "the bar offers Defend";
      TapOn(defend->_button->Object());
      ++defends;
      return;
    }
    if (mediator->UIState() == BattleMediator::BattleUIState::TargetSelection) {
      TapOn(mediator->View()->TargetSelection->_confirmBtn->Object());
      return;
    }
    app.Step();
  }

  int defends = 0;
};

TEST_F(LostBattleRoadTest, AFighterWhoOnlyDefendsLosesToTheGameOverAndTheNextSignInStartsANewRun) {
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("rookie@example.com", "secret-word"));
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Rookie"));
  CloseLobbyGreetings();
  const std::string backendId = arena::server::LocalServerManager::PlayerInstance()->BackendPlayerId();

  ASSERT_NO_FATAL_FAILURE(road_testing::EnterFirstStageByTaps(app));
  ASSERT_TRUE(app.StepUntil(
      [&] {
        DefendTurn();
        return BattleMediator::Instance()->IsGameOver || HasFatalFailure();
      },
      60 * 60 * 10))
      << defends << " defends";
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_GT(defends, 0);

  // The lost battle ends on the game-over screen, never on the rewards' end screen.
  BattleView& view = *BattleMediator::Instance()->View();
  ASSERT_TRUE(view.ShownEndGameData);
  EXPECT_EQ(view.ShownEndGameData->GameEndType, static_cast<int32_t>(GameResult::Loss));
  ASSERT_TRUE(app.StepUntil([&] { return view.Shown(view.GameOverScreen); }, 300)) << "the game-over screen shows";
  EXPECT_FALSE(view.Shown(view.EndGameScreen));
  EXPECT_TRUE(arena::server::LocalServerManager::PlayerInstance()->UserDefaultData.IsGameOver);
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-game-over.png");

  // Its button: out of the battle to the title, the lost run saved as over.
  TapOn(view._gameOverScreen->_btn_quit->Object());
  ASSERT_TRUE(app.StepUntil([] { return SceneLoaderMediator::CurrentScene() == SceneCode::Main &&
                                        MenuManagerMediator::Instance() && Current() == Code::TouchScreen; },
                            900))
      << EnumToString(Current());
  app.Step(10);
  EXPECT_EQ(Current(), Code::TouchScreen) << "the title stays";
  {
    auto saved = arena::server::PlayerSave::ReadDeviceCopy(backendId);
    ASSERT_TRUE(saved && saved->count("UserDefaultData"));
    auto account = RecordSerializer::Deserialize<UserDefaultData>(saved->at("UserDefaultData"));
    ASSERT_TRUE(account);
    EXPECT_TRUE(account->IsGameOver) << "the lost run is saved as over";
  }

  // The title's tap signs in again by the ticket into a new run: no fighter, the day count and
  // the new run's gold; a fighter made there reaches the lobby.
  TapAt("EnterButton");
  ASSERT_TRUE(WaitFor(Code::CharacterCreation)) << EnumToString(Current());
  arena::server::PlayerInstance* player = arena::server::LocalServerManager::PlayerInstance();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->BackendPlayerId(), backendId) << "the same account";
  EXPECT_FALSE(player->UserDefaultData.IsGameOver);
  EXPECT_TRUE(player->CharacterManager->Characters().empty());
  EXPECT_EQ(player->UserDefaultData.Gold, 500000);
  EXPECT_EQ(player->UserDefaultData.DayCount, -1);
  // The new run's tutorial over fighter creation is tapped away (on its box, clear of the
  // class slots); the name field offers the name last entered.
  app.StepSeconds(1.5f);
  for (int frame = 0; frame < 1200 && CinematicShown(); ++frame) {
    app.Tap({700, 190});
    app.Step(2);
  }
  ASSERT_FALSE(CinematicShown());
  if (PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->ActiveInHierarchy())
    PopUpSubHandler::Instance()->ClosePopUpWindow();
  app.Step(3);
  ClassSlot* warrior = nullptr;
  for (ClassSlot* slot : Menus().CurrentMenu()->Object()->GetComponentsInChildren<ClassSlot>())
    if (slot->CatalogItemExpanded && ClassOf(*slot->CatalogItemExpanded) == ClassType::Warrior) warrior = slot;
  ASSERT_NE(warrior, nullptr);
  TapOn(warrior->Object());
  TapAt("CharacterCreation/CharacterDescription/Frame/Select");
  EXPECT_EQ(Find("CharacterCreation/Appearance/Name")->GetComponent<InputField>()->Text(), "Rookie");
  TapAt("CharacterCreation/Appearance/Create");
  ASSERT_TRUE(WaitFor(Code::Lobby)) << EnumToString(Current());
  ASSERT_NE(PlayerData::Instance()->Character(), nullptr);
  EXPECT_EQ(PlayerData::Instance()->Character()->CombinedData.CharacterName, "Rookie");
  EXPECT_EQ(player->CharacterManager->Characters().size(), 1u) << "one fighter in the new run";
}

}  // namespace
