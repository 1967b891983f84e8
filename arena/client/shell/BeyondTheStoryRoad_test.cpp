// The arenas beyond the story, by input through the real scenes at 1920x1080. A player's saved game
// at the story's end (each chapter's stages won in turn through the offline server's own progress,
// then saved and the game opened again): the hub's Survival button is open and the World Arena's is
// still locked; survival's first stage is played by taps until this new fighter falls, and the run
// ends as any lost battle's does. A fighter raised to the story's last chapter wins that stage by
// taps: its pay, experience and trophy are saved and the second stage opens. The story replayed
// from the chapter page opens the world arena, whose endless battle is played to its end.
#include <gtest/gtest.h>

#include "arena/client/accounts/online/GameTypeButton.h"
#include "arena/client/accounts/online/SurvivalManager.h"
#include "arena/client/accounts/online/WorldArenaManager.h"
#include "arena/client/battle/hud/EndGameScreens.h"
#include "arena/client/hub/menu/ButtonManager.h"
#include "arena/client/kit/popups/PopUpWindow.h"
#include "arena/client/shell/BattleByTapsFixture.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/StatBuilder.h"
#include "arena/rules/TitleDataSource.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/EnemyGenerator.h"
#include "arena/server/battle/LocalBattleDeathRecord.h"
#include "arena/server/facade/BattleServer.h"
#include "foundation/SceneLoaderView.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using Code = kit::Menu::TypeOfMenu;
using BState = ButtonManager::ButtonManagerState;

namespace {

class BeyondTheStoryRoadTest : public road_testing::TitleRoadTest {
 protected:
  static arena::server::PlayerInstance* Player() { return arena::server::LocalServerManager::PlayerInstance(); }

  // A new player by taps, every chapter's stages then won in their order through the server's own
  // progress, the game saved, closed and opened again: the lobby of a player at the story's end. A
  // fighter level above 1 is the experience of the story's battles credited through the server's
  // own level rule, its attribute points then spent on strength as the character page would.
  void OpenASavedGameAtTheStorysEnd(int32_t fighterLevel = 1) {
    app.Seed(5);
    ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("finisher@example.com", "secret-word"));
    ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Finisher"));
    arena::server::PlayerProgressManager& progress = *Player()->PlayerProgressManager;
    for (int32_t arena = 0; arena <= static_cast<int32_t>(ArenaName::Chapter_10) && !progress.HasCompletedStory(); ++arena) {
      const ArenaData* authored = TitleData::GetArenaData(arena);
      if (!authored) continue;
      std::vector<int32_t> stages;
      for (const StageData& s : authored->StageData) stages.push_back(s.StageID);
      std::sort(stages.begin(), stages.end());
      for (int32_t stage : stages) progress.OnStageFinished(arena, stage, GameResult::Win, GameType::StoryMode);
    }
    ASSERT_TRUE(progress.HasCompletedStory()) << "the last chapter's last stage ends the story";
    if (fighterLevel > 1) {
      float experience = 1;
      for (int32_t level = 2; level <= fighterLevel; ++level) experience += CharacterSpecs::GetRequired_EXP(static_cast<float>(level));
      Player()->CharacterManager->UpdateExp(static_cast<int32_t>(experience));
      const auto& fighter = *Player()->CharacterManager->Characters().front();
      ASSERT_EQ(fighter.CharacterData->Lvl, fighterLevel);
      CharacterCombinedData spend;
      spend.TotalStats.StatValues.emplace();
      spend.TotalStats.StatValues->Set(StatBuilder::Key(StatName::Strength),
                                       StatFloat{static_cast<float>(fighter.CharacterData->StatPoints), 0});
      arena::server::LocalServerManager::AllocateCharacterStats(fighter.CharacterId(), spend);
      ASSERT_EQ(fighter.CharacterData->StatPoints, 0u);
    }
    arena::server::LocalServerManager::SavePlayerDataLocally();
    ASSERT_NO_FATAL_FAILURE(RestartTheGame());
    TapAt("EnterButton");
    ASSERT_TRUE(WaitFor(Code::Lobby)) << EnumToString(Current());
    CloseLobbyGreetings();
    ASSERT_TRUE(PlayerData::Instance()->IsStoryCompleted()) << "the saved game is read back at the story's end";
  }

  static SceneObject* LobbyButton(const std::string& name) {
    for (Button* b : Menus().CurrentMenu()->Object()->GetComponentsInChildren<Button>(true))
      if (b->Object()->Name() == name) return b->Object();
    return nullptr;
  }
  static BState StateOf(const std::string& name) {
    SceneObject* o = LobbyButton(name);
    ButtonManager* manager = o ? o->GetComponent<ButtonManager>() : nullptr;
    return manager ? manager->State() : BState::Hidden;
  }
  static bool Interactable(const std::string& name) {
    SceneObject* o = LobbyButton(name);
    return o && o->GetComponent<Button>()->Interactable();
  }

  // The battle played by taps to its end.
  // The battle pictured once the player has chosen a first action (if the fighter lives to); the
  // later pictures of the road take the same prefix.
  void LookAtTheFirstAction(const std::string& prefix) {
    {
      road_testing::BattleByTaps first(app);
      first.PlayUntil([&] { return first.abilitiesTapped > 0; });
      app.Step(30);
    }
    app.Screenshot(platform::testing::OutputDir() + "/" + prefix + "-battle.png");
    shotPrefix = prefix;
  }
  void PlayTheBattle() {
    road_testing::BattleByTaps battle(app);
    ASSERT_TRUE(battle.PlayToTheEnd()) << battle.abilitiesTapped << " abilities tapped";
  }
  // The end screen counted and left by its button; the result it showed.
  GameResult LeaveTheBattle() {
    BattleView& view = *BattleMediator::Instance()->View();
    EXPECT_TRUE(view.ShownEndGameData);
    if (!view.ShownEndGameData) return GameResult::InProgress;
    lastEnd = *view.ShownEndGameData;
    const auto result = static_cast<GameResult>(lastEnd.GameEndType);
    if (result == GameResult::Loss) {
      EXPECT_TRUE(app.StepUntil([&] { return view.Shown(view.GameOverScreen); }, 300));
      app.Screenshot(platform::testing::OutputDir() + "/" + shotPrefix + "-end.png");
      TapOn(view._gameOverScreen->_btn_quit->Object());
    } else {
      EndGameScreen& end = *view._endGameScreen;
      EXPECT_TRUE(app.StepUntil(
          [&] { return view.Shown(view.EndGameScreen) && !end.Counting() && end._btn_quit->Object()->ActiveInHierarchy(); },
          900));
      app.Screenshot(platform::testing::OutputDir() + "/" + shotPrefix + "-end.png");
      TapOn(end._btn_quit->Object());
    }
    EXPECT_TRUE(app.StepUntil([] { return SceneLoaderMediator::CurrentScene() == SceneCode::Main && MenuManagerMediator::Instance() &&
                                          MenuManagerMediator::Instance()->CurrentMenu(); },
                              900));
    for (int frame = 0; frame < 1200 && road_testing::BattleByTaps::CinematicPlaying(); ++frame) app.Tap({960, 540});
    app.Step(30);
    return result;
  }

  // A cinematic that starts within a second and a half is tapped through.
  void TapThroughCinematics() {
    app.StepSeconds(1.5f);
    // One after another while they come; the veil fades before the screen under it takes taps again.
    ASSERT_TRUE(app.StepUntil(
        [&] {
          if (road_testing::BattleByTaps::CinematicPlaying()) app.Tap({960, 540});
          CinematicViewer* viewer = CinematicViewer::Instance();
          return !viewer || !viewer->Object()->ActiveInHierarchy() || viewer->IsIdle();
        },
        2400));
    app.Step(2);
  }

  // The hub's request for a rating, answered "later" when it shows.
  void AnswerRatingLater() {
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
      for (SceneObject* root : SceneManager::GetSceneAt(i)->RootObjects())
        for (RateWindow* window : root->GetComponentsInChildren<RateWindow>(false))
          if (window->_laterBtn && window->_laterBtn->Object()->ActiveInHierarchy()) TapOn(window->_laterBtn->Object());
    app.Step(5);
  }

  static int32_t StoreGold() {
    const auto* currencies = PlayerData::Instance() ? PlayerData::Instance()->Currencies() : nullptr;
    const int32_t* gold = currencies ? currencies->Find(std::string(CurrencyInfo::Gold)) : nullptr;
    return gold ? *gold : 0;
  }

  EndGameData lastEnd;
  std::string shotPrefix = "arena-road";
};

TEST_F(BeyondTheStoryRoadTest, AtTheStorysEndSurvivalOpensAndItsFirstStageIsFoughtToTheFall) {
  ASSERT_NO_FATAL_FAILURE(OpenASavedGameAtTheStorysEnd());
  // The hub's buttons as the progress has them: survival open, the world arena not before a replay.
  EXPECT_EQ(StateOf("Button Survival"), BState::Unlocked);
  EXPECT_TRUE(Interactable("Button Survival"));
  EXPECT_EQ(StateOf("Button World_Arena"), BState::Locked);
  EXPECT_FALSE(Interactable("Button World_Arena"));
  // A tap on the locked World Arena does nothing.
  TapOn(LobbyButton("Button World_Arena"));
  app.Step(60);
  EXPECT_EQ(Current(), Code::Lobby);

  TapOn(LobbyButton("Button Survival"));
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::SurvivalMode; }, 600));
  app.Step(30);
  auto* screen = Menus().CurrentMenu()->Object()->GetComponent<SurvivalManager>();
  ASSERT_NE(screen, nullptr);
  ASSERT_GE(screen->SurvivalSlots.size(), 2u);
  SurvivalSlot* first = screen->SurvivalSlots[0].Get();
  SurvivalSlot* second = screen->SurvivalSlots[1].Get();
  ASSERT_TRUE(first && first->StageData);
  EXPECT_EQ(first->StageLockType_, SurvivalSlot::StageLockType::Unlocked);
  EXPECT_FALSE(first->LockGO->ActiveSelf()) << "the first stage shows open";
  EXPECT_EQ(second->StageLockType_, SurvivalSlot::StageLockType::Locked);
  ASSERT_NE(screen->_note.Get(), nullptr);
  EXPECT_FALSE(screen->_note->ActiveInHierarchy()) << "the story is finished: no note says to finish it";
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-survival.png");
  // A locked stage leads nowhere.
  TapOn(second->Object());
  app.Step(30);
  EXPECT_EQ(Current(), Code::SurvivalMode);
  EXPECT_FALSE(road_testing::InBattle());

  TapOn(first->Object());
  ASSERT_TRUE(app.StepUntil([] { return road_testing::InBattle() && BattleMediator::Instance(); }, 600))
      << "the first survival stage's battle loads";
  arena::server::BattleRoom* room = arena::server::LocalServerManager::BattleInstance();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(static_cast<arena::server::BattleServerRoom*>(room)->Room().GameType, GameType::Survival1);
  LookAtTheFirstAction("arena-road-survival");
  const int32_t goldBefore = StoreGold();
  ASSERT_NO_FATAL_FAILURE(PlayTheBattle());
  const GameResult result = LeaveTheBattle();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(result, GameResult::InProgress);

  // Survival's creatures stand at the level of the story's last chapters, far above this new
  // fighter's: it falls, the game-over screen's button leads to the title and the run is saved as
  // over. The stage stays open, not won.
  EXPECT_EQ(result, GameResult::Loss) << EnumToString(result);
  EXPECT_EQ(Current(), Code::TouchScreen);
  EXPECT_TRUE(Player()->UserDefaultData.IsGameOver);
  auto saved = arena::server::PlayerSave::ReadDeviceCopy(Player()->BackendPlayerId());
  ASSERT_TRUE(saved && saved->count("UserDefaultData"));
  auto account = RecordSerializer::Deserialize<UserDefaultData>(saved->at("UserDefaultData"));
  ASSERT_TRUE(account);
  EXPECT_TRUE(account->IsGameOver) << "the run is saved as over";
  EXPECT_EQ(Player()->PlayerProgressManager->GetStageProgress(static_cast<int32_t>(ArenaName::Survival_0), 0), 1)
      << "a lost stage is not won";
  EXPECT_EQ(StoreGold(), goldBefore + lastEnd.GoldEarned + lastEnd.CrowdBonusEarned);
}

TEST_F(BeyondTheStoryRoadTest, AFighterThatCameThroughTheStoryWinsSurvivalsFirstStageAndTheSecondOpens) {
  // The fighter stands where the story's last chapter starts its opponents.
  ASSERT_NO_FATAL_FAILURE(OpenASavedGameAtTheStorysEnd(arena::server::EnemyGenerator::kLevels[9]));
  const auto* fighter = Player()->CharacterManager->Characters().front()->CharacterData.get();
  const int32_t experienceBefore = fighter->Exp_Tot;
  int32_t lootBefore = 0;
  for (ItemLocation place : {ItemLocation::Loot, ItemLocation::Inventory})
    for (const auto& item : Player()->InventoryManager->ItemsAt(static_cast<int32_t>(place))) lootBefore += item->ItemId() == "1";
  TapOn(LobbyButton("Button Survival"));
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::SurvivalMode; }, 600));
  app.Step(30);
  auto* screen = Menus().CurrentMenu()->Object()->GetComponent<SurvivalManager>();
  ASSERT_NE(screen, nullptr);
  ASSERT_GE(screen->SurvivalSlots.size(), 2u);
  TapOn(screen->SurvivalSlots[0]->Object());
  ASSERT_TRUE(app.StepUntil([] { return road_testing::InBattle() && BattleMediator::Instance(); }, 600))
      << "the first survival stage's battle loads";
  LookAtTheFirstAction("arena-road-survival-won");
  const int32_t goldBefore = StoreGold();
  ASSERT_NO_FATAL_FAILURE(PlayTheBattle());
  const GameResult result = LeaveTheBattle();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(result, GameResult::Win) << EnumToString(result);
  EXPECT_FALSE(Player()->UserDefaultData.IsGameOver);
  const int32_t goldAfter = goldBefore + lastEnd.GoldEarned + lastEnd.CrowdBonusEarned;
  EXPECT_GT(lastEnd.GoldEarned, 0);
  EXPECT_EQ(StoreGold(), goldAfter);

  // Closed and opened again: the win, its pay and its trophy were saved, and the survival page shows
  // the first stage done and the second open.
  ASSERT_NO_FATAL_FAILURE(RestartTheGame());
  TapAt("EnterButton");
  ASSERT_TRUE(WaitFor(Code::Lobby)) << EnumToString(Current());
  CloseLobbyGreetings();
  EXPECT_EQ(StoreGold(), goldAfter) << "the pay was saved";
  EXPECT_EQ(Player()->CharacterManager->Characters().front()->CharacterData->Exp_Tot, experienceBefore + lastEnd.ExperienceGained);
  const auto& trophies = Player()->PlayerStatsData.Trophies;
  EXPECT_TRUE(std::any_of(trophies.begin(), trophies.end(), [](const TrophyProgessData& t) {
    return t.TrophyId == static_cast<int32_t>(TrophyName::Survival_0);
  })) << "the first survival stage's trophy";
  // The stage's sure loot waits in the loot tray (or the grid when the tray is full).
  int32_t lootItems = 0;
  for (ItemLocation place : {ItemLocation::Loot, ItemLocation::Inventory})
    for (const auto& item : Player()->InventoryManager->ItemsAt(static_cast<int32_t>(place))) lootItems += item->ItemId() == "1";
  EXPECT_EQ(lootItems, lootBefore + 1);
  TapOn(LobbyButton("Button Survival"));
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::SurvivalMode; }, 600));
  app.Step(30);
  screen = Menus().CurrentMenu()->Object()->GetComponent<SurvivalManager>();
  ASSERT_NE(screen, nullptr);
  ASSERT_GE(screen->SurvivalSlots.size(), 3u);
  EXPECT_EQ(screen->SurvivalSlots[0]->StageLockType_, SurvivalSlot::StageLockType::Completed);
  EXPECT_EQ(screen->SurvivalSlots[1]->StageLockType_, SurvivalSlot::StageLockType::Unlocked);
  EXPECT_FALSE(screen->SurvivalSlots[1]->LockGO->ActiveSelf()) << "the second stage shows open";
  EXPECT_EQ(screen->SurvivalSlots[2]->StageLockType_, SurvivalSlot::StageLockType::Locked);
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-survival-after-win.png");
  // The second stage now leads into its battle.
  TapOn(screen->SurvivalSlots[1]->Object());
  ASSERT_TRUE(app.StepUntil([] { return road_testing::InBattle() && BattleMediator::Instance(); }, 600));
  arena::server::BattleRoom* room = arena::server::LocalServerManager::BattleInstance();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(static_cast<arena::server::BattleServerRoom*>(room)->Room().GameType, GameType::Survival1);
}

TEST_F(BeyondTheStoryRoadTest, TheStoryReplayedOpensTheWorldArenaWhoseEndlessBattleIsFoughtUntilThePlayerWalksAwayPaid) {
  ASSERT_NO_FATAL_FAILURE(OpenASavedGameAtTheStorysEnd());
  ASSERT_EQ(StateOf("Button World_Arena"), BState::Locked);
  // The chapter page offers the replay once the story is over; its question's OK starts again.
  ChapterSelectionManager* page = nullptr;
  ASSERT_NO_FATAL_FAILURE(page = road_testing::OpenChapterPageByTaps(app));
  app.Step(30);
  SceneObject* replay = page->_replayBtn ? page->_replayBtn->Object() : nullptr;
  ASSERT_NE(replay, nullptr);
  ASSERT_TRUE(replay->ActiveInHierarchy()) << "the replay is offered at the story's end";
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-chapter-page-replay.png");
  const Rect replayRect = RectTransform::Get(replay)->ScreenRect();
  ASSERT_NE(page->NodeMap, nullptr);
  for (const StageNodeMap::Node& node : page->NodeMap->Nodes()) {
    const Rect n = RectTransform::Get(node.button->Object())->ScreenRect();
    EXPECT_FALSE(n.x < replayRect.x + replayRect.width && replayRect.x < n.x + n.width && n.y < replayRect.y + replayRect.height &&
                 replayRect.y < n.y + n.height)
        << "stage " << node.stageId << " lies under the replay";
  }
  TapOn(replay);
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  ASSERT_TRUE(app.StepUntil([&] { return popUps->IsPopUpOn(); }, 60));
  TapOn(popUps->GetPopUpWindow()->YesButton()->Object());
  ASSERT_TRUE(app.StepUntil([] { return Player()->PlayerProgressManager->PlayerGameProgress.CompletionCount == 1; }, 60));
  ASSERT_NO_FATAL_FAILURE(TapThroughCinematics());
  // Back from the chapter page to the lobby, where the story's intro plays again.
  if (page->Object()->ActiveInHierarchy()) TapOn(page->Object()->FindChild("Back"));
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::Lobby; }, 300));
  ASSERT_NO_FATAL_FAILURE(TapThroughCinematics());
  EXPECT_EQ(StateOf("Button World_Arena"), BState::Unlocked) << "a replayed story opens the world arena";
  EXPECT_EQ(StateOf("Button Survival"), BState::Unlocked) << "and survival stays open";

  // The first stages won again ask for a rating; the player answers later.
  AnswerRatingLater();
  TapOn(LobbyButton("Button World_Arena"));
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::WorldArena; }, 2400));
  // The first visit's tutorial is tapped through.
  ASSERT_NO_FATAL_FAILURE(TapThroughCinematics());
  WorldArenaManager* screen = WorldArenaManager::Instance();
  ASSERT_NE(screen, nullptr);
  GameTypeButton* endless = nullptr;
  for (const Ref<GameTypeButton>& b : screen->GameTypeButtonsSimple)
    if (b && b->TypeOfGame() == ::TypeOfGame::Infinity) endless = b.Get();
  ASSERT_NE(endless, nullptr);
  TapOn(endless->Object());
  TapOn(screen->_onPlayBtn2->Object());
  ASSERT_EQ(screen->LastArena(), ArenaName::Endless_1);
  ASSERT_TRUE(app.StepUntil([] { return road_testing::InBattle() && BattleMediator::Instance(); }, 600))
      << "endless needs no other player";
  arena::server::BattleRoom* room = arena::server::LocalServerManager::BattleInstance();
  ASSERT_NE(room, nullptr);
  arena::server::BattleInstance& battle = static_cast<arena::server::BattleServerRoom*>(room)->Room();
  EXPECT_EQ(battle.GameType, GameType::Infinity1);
  app.Step(90);
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-endless-battle.png");
  const int32_t goldBefore = StoreGold();
  // The first wave beaten by taps; on the player's next turn in the second, the battle's Quit and
  // its question's yes end it. The fighter walks away with the pay for the wave cleared.
  const auto playersTurn = [] {
    BattleMediator* mediator = BattleMediator::Instance();
    return mediator->UIState() == BattleMediator::BattleUIState::AbilitySelection && mediator->View()->_quit_Button &&
           mediator->View()->_quit_Button->ActiveInHierarchy() && !PopUpSubHandler::Instance()->IsPopUpOn();
  };
  road_testing::BattleByTaps taps(app);
  ASSERT_TRUE(taps.PlayUntil([&] { return battle.CurrentEnemyWave() >= 2 && playersTurn(); })) << "the first wave is beaten";
  const int32_t wave = battle.CurrentEnemyWave();
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-endless-second-wave.png");
  ASSERT_NO_FATAL_FAILURE(road_testing::RunAwayByTaps(app, [&](platform::SceneObject* o) { TapOn(o); }, playersTurn));
  shotPrefix = "arena-road-endless";
  EXPECT_FALSE(Player()->UserDefaultData.IsGameOver) << "walking away keeps the run";
  const GameResult result = LeaveTheBattle();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(result, GameResult::RanAway) << EnumToString(result);
  EXPECT_GE(lastEnd.GoldEarned, arena::server::LocalBattleDeathRecord::GetEndlessGold(wave - 1)) << "paid for the waves cleared";
  EXPECT_EQ(Current(), Code::Lobby);
  const int32_t goldAfter = goldBefore + lastEnd.GoldEarned + lastEnd.CrowdBonusEarned;
  EXPECT_EQ(StoreGold(), goldAfter);
  ASSERT_NO_FATAL_FAILURE(RestartTheGame());
  TapAt("EnterButton");
  ASSERT_TRUE(WaitFor(Code::Lobby)) << EnumToString(Current());
  EXPECT_EQ(StoreGold(), goldAfter) << "the pay was saved";
}

}  // namespace
