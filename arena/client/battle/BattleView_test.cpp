// The battle view: which panels each interface state shows, the quit button of the main fighter,
// the back key, the texts routed to the wave displays and the message line, fleeing and the end.
#include <gtest/gtest.h>

#include "arena/client/battle/BattleTestSupport.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace battle_test {
namespace {

using State = arena::server::BattleState;
using UI = BattleMediator::BattleUIState;

// These tests put a main fighter, a second player and two rats into a room, then drive the battle
// view by snapshots, mediator calls, a real tap or direct calls, and read back which pieces are
// shown. SetUp ends on a rat's turn, so a test that needs the main fighter to act calls Turn(main)
// first. The room's ended value tells whether a quit got through, and the tests check it wherever
// the view must only ask or refuse.
class BattleViewTest : public RoomFixture {
 protected:
  // The base set-up runs first because the main fighter's id is read from the local server it
  // leaves behind. The id is known only at run time, so it is kept for the tests.
  void SetUp() override {
    RoomFixture::SetUp();
    main = *LocalServerManager::PlayerInstance()->CharacterManager->MainCharacterId();
    shell.ownIds = {main};
    Send(Snapshot(1, {{main, Joining(0, 0, true, UnitNameType::Player)}, {"me2", Joining(0, 1, true, UnitNameType::Player)},
                      {"rat1", Joining(1, 0)}, {"rat2", Joining(1, 1)}},
                  "rat1", State::OnAnimation, true));
  }
  // Raises the number before sending: SetUp used 1, so the first call sends snapshot 2. The unit
  // list is empty because only the turn changes.
  void Turn(const std::string& id) { Send(Snapshot(++_id, {}, id, State::PlayerTurn)); }
  template <class P>
  bool Shown(const P& piece) { return BattleView::Shown(piece); }
  std::string main;
  int32_t _id = 1;
};

TEST_F(BattleViewTest, PanelsFollowTheInterfaceStateAndTheQuitButtonTheMainFighter) {
  struct Case {
    const char* turn;
    bool bar, quit;
  };
  // "main" stands for the id read in SetUp and is swapped for it in the loop. That case must stay
  // last, because the steps after the loop need the main fighter's turn.
  const Case cases[] = {{"rat1", false, false}, {"me2", true, false}, {"main", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    Turn(std::string(c.turn) == "main" ? main : c.turn);
    EXPECT_EQ(Shown(View().BattleAbilityPanel), c.bar);
    EXPECT_FALSE(Shown(View().TargetSelection));
    EXPECT_FALSE(Shown(View().BattleInventory));
    EXPECT_EQ(Shown(View()._quit_Button), c.quit);
  }
  // An ability aimed at an enemy still needs a target, so the bar gives way to the target
  // selection while the quit button stays.
  ASSERT_TRUE(Mediator().SetActionEvent(Ability(SpellTarget::Enemy), 0, nullptr));
  EXPECT_FALSE(Shown(View().BattleAbilityPanel));
  EXPECT_TRUE(Shown(View().TargetSelection));
  EXPECT_TRUE(Shown(View()._quit_Button));
  // The back key cancels the target selection; once more it asks about quitting, which changes no state.
  Mediator().OnEscapePressed();
  EXPECT_EQ(Mediator().UIState(), UI::AbilitySelection);
  EXPECT_TRUE(Shown(View().BattleAbilityPanel));
  Mediator().OnEscapePressed();
  EXPECT_EQ(Mediator().UIState(), UI::AbilitySelection);
  EXPECT_EQ(room->ended, 0);
}

TEST_F(BattleViewTest, TappingTheQuitButtonAsksBeforeFleeing) {
  Turn(main);
  app->StepSeconds(0.6f);  // the waiting screen over everything goes half a second after the first report
  ASSERT_TRUE(Shown(View()._quit_Button));
  auto* label = View()._quit_Button->GetComponentInChildren<platform::Label>(true);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Text(), GameStringPool::GetString(StringValueType::QUIT));
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  ASSERT_NE(popUps, nullptr);
  // Checked before the tap, so that the pop-up found afterwards can only come from it.
  ASSERT_FALSE(popUps->IsPopUpOn());
  // Taps the button's place on the screen instead of calling its handler, so a piece covering the
  // button would fail the test.
  app->Tap(platform::RectTransform::Get(View()._quit_Button.Get())->ScreenRect().Center());
  app->Step(3);
  EXPECT_TRUE(popUps->IsPopUpOn()) << "the quit question";
  EXPECT_EQ(room->ended, 0) << "nobody flees before answering";
}

TEST_F(BattleViewTest, TextsGoToTheWaveDisplaysAndTheMessageLine) {
  const StringValue story{static_cast<int32_t>(StringValueType::GAME_MODE_STORY), {"3"}};
  const StringValue plain{0, {"Rats!"}};
  ASSERT_TRUE(View()._enemyWaveCounter && View()._waveDisplay && View().BattleTextField);
  StageEnemies rats, more, boss;
  rats.Enemies = {StageEnemy{100, static_cast<int32_t>(UnitNameType::Rat)}};
  // Three waves are needed: story text "3" crosses out the two before it and must leave the third
  // standing.
  more = rats;
  boss.Enemies = {StageEnemy{100, static_cast<int32_t>(UnitNameType::Boss_Lost_Knight)}};
  View()._enemyWaveCounter->InitWithGroups({rats, more, boss});
  const auto crossed = [this] {
    std::vector<bool> out;
    for (auto& slot : View()._enemyWaveCounter->Slots) out.push_back(!slot->_isAlive);
    return out;
  };
  // A null record list must be accepted and change nothing.
  View().OnBattleMessageUpdate(nullptr);
  std::vector<StringValue> first{story, plain};
  View().OnBattleMessageUpdate(&first);
  EXPECT_EQ(crossed(), (std::vector<bool>{true, true, false}));
  // A copy, not a reference, so that the next message can be compared with the line as it was.
  const std::vector<std::string> history = View().BattleTextField->TextHistory;
  EXPECT_EQ(history.back(), "Rats!");
  // The plain record after an endless wave number stays off the message line, unlike the one that
  // followed the story record above.
  std::vector<StringValue> endless{{static_cast<int32_t>(StringValueType::ENDLESS_ARENA), {"7"}}, {0, {"later"}}};
  View().OnBattleMessageUpdate(&endless);
  EXPECT_EQ(View()._waveDisplay->Shows(), "7");
  EXPECT_EQ(View().BattleTextField->TextHistory, history) << "the line keeps its texts";
  // Neither record is usable: "three" is no number, and a plain record carries exactly one text.
  // The crossed-out waves must stay as they were.
  std::vector<StringValue> broken{{static_cast<int32_t>(StringValueType::GAME_MODE_STORY), {"three"}}, {0, {"a", "b"}}};
  View().OnBattleMessageUpdate(&broken);
  EXPECT_EQ(crossed(), (std::vector<bool>{true, true, false}));
}

TEST_F(BattleViewTest, FleeingLeavesTheBattleOnlyWhenTheRollSucceeds) {
  Turn(main);
  // Fixes the outcome of the roll, so both results are tested in one battle: a failed attempt must
  // leave it running for the second.
  room->runAway = false;
  View().SendRequestLeaveBattle();
  EXPECT_EQ(room->ended, 0);
  room->runAway = true;
  View().SendRequestLeaveBattle();
  EXPECT_EQ(room->ended, 1) << "the quit reaches the room through the exit command";
}

TEST_F(BattleViewTest, TheEndScreenTakesTheBackKeyAndNeedsASignedInPlayer) {
  Turn(main);
  EndGameData end;
  end.GameEndType = static_cast<int32_t>(GameResult::Win);
  // Raises the server's signal directly, so the end arrives without a battle being played out.
  arena::server::BattleInstance::OnBattleSpecificationUpdate.Invoke(BattleSpecificationData{end});
  EXPECT_TRUE(Shown(View().EndGameScreen));
  EXPECT_FALSE(Shown(View().GameOverScreen));
  EXPECT_FALSE(Shown(View().BattleAbilityPanel));
  EXPECT_FALSE(Shown(View()._quit_Button));
  Mediator().OnEscapePressed();
  EXPECT_EQ(room->ended, 0) << "the back key does not flee from the end screen";
  EXPECT_TRUE(Shown(View().EndGameScreen));
  // Without a signed-in player: nobody's turn is the main fighter's, and no end screen opens.
  LocalServerManager::Reset();
  EXPECT_FALSE(Mediator().IsMainCharacterTurn());
  // Clears what the first end screen stored; otherwise the last check could not tell a refused
  // screen from the earlier one.
  View().ShownEndGameData.reset();
  View().ShowEndGameScreen(end);
  EXPECT_FALSE(View().ShownEndGameData);
}

// The action request only writes its transfer text; the name shows in a developer run's log.
TEST_F(BattleViewTest, TheActionRequestLogsTheActionAndSendsNothing) {
  transfer::PlayerActionEventObject action;
  action.actionName = 250;
  action.targetPlayerIds = std::vector<int32_t>{1};
  // The debug flag is shared by the whole process, so it is saved here and put back after the
  // loop. The checks inside are EXPECTs, which let the test run on to that line after a failure.
  const bool was = platform::Log::IsDebugBuild();
  for (bool developer : {true, false}) {
    platform::Log::SetDebugBuild(developer);
    // A new capture for each pass keeps the developer run's line out of the second pass, where it
    // must be absent.
    platform::LogCapture log;
    View().SendActionEventRequest(action);
    EXPECT_EQ(log.Contains("Sending Action Request... => Attack"), developer);
    EXPECT_EQ(room->ended, 0);
  }
  platform::Log::SetDebugBuild(was);
}

}  // namespace
}  // namespace battle_test
