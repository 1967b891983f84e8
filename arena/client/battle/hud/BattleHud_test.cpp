// The heads-up pieces on the battle screen: the turn timer in real time, the end screens' count,
// the wave icons, the endless wave number, the message line and the message queue.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "arena/client/battle/hud/BattleAbilityDescription.h"
#include "arena/client/battle/hud/StringValueReader.h"
#include "arena/client/battle/BattleTestSupport.h"
#include "arena/client/battle/hud/HudTexts.h"
#include "arena/client/battle/hud/StatBar.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace battle_test {
namespace {

using State = arena::server::BattleState;

// LookFor and HeartBeatVolume are checked without a scene. The volume stays at 1 down to ten
// seconds and then rises a tenth a second: 4 left gives 1.6, 3 gives 1.7 and 0 gives 2.
TEST(BattleTimerLook, ColourTriggerAndHeartbeatByTheSecondsLeft) {
  struct Case {
    int32_t seconds;
    bool playersTurn;
    const char* colour;
    const char* trigger;
    float volume;
  };
  // 4 and 3 stand on the two sides of the change from gold to red. The last row has the same 3
  // seconds outside the player's turn: white and no trigger, yet still 1.7, since the volume takes
  // no account of whose turn it is.
  const Case cases[] = {{12, true, "#ffd200ff", "animation_2", 1.f}, {10, true, "#ffd200ff", "animation_2", 1.f},
                        {4, true, "#ffd200ff", "animation_2", 1.6f}, {3, true, "#ff0000ff", "animation_1", 1.7f},
                        {0, true, "#ff0000ff", "animation_1", 2.f},  {3, false, "#ffffffff", "", 1.7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    const BattleTimer::Look look = BattleTimer::LookFor(c.seconds, c.playersTurn);
    EXPECT_EQ(look.colour, c.colour);
    EXPECT_EQ(look.trigger, c.trigger);
    EXPECT_FLOAT_EQ(BattleTimer::HeartBeatVolume(c.seconds), c.volume);
  }
}

// The amounts sit in pairs around the steps where the increment changes: 19 and 20, 49 and 50, 99
// and 100, 199 and 200, 599 and 600. From 600 on the expected increment is a tenth of the amount,
// so 750 ticks at each 75. A negative amount gives 1, like 0.
TEST(EndGameScreenSounds, TheTickIncrementGrowsWithTheAmount) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 1},   {19, 1},  {20, 2},  {49, 2},  {50, 3},   {99, 3},
                                               {100, 4}, {199, 4}, {200, 5}, {300, 7}, {400, 9},  {500, 12},
                                               {599, 12}, {600, 60}, {750, 75}, {-20, 1}};
  for (auto [amount, increment] : cases) EXPECT_EQ(EndGameScreen::GetSoundIncrement(amount), increment) << amount;
}

class HudTest : public RoomFixture {
 protected:
  // The base sets itself up before Field() is called, and both run before each test body, so a
  // test starts with a battle in place and a first snapshot already received.
  void SetUp() override {
    RoomFixture::SetUp();
    Field();
  }
  BattleTimer& Timer() { return *Visuals().BattleTimer; }
  // Sends a turn of me1 with the given time limit, the way a server update would come in. The id
  // is raised before use, so the first snapshot sent from here carries 2 and no two in a test
  // share an id.
  void Timed(float seconds) {
    BattleMessage message = Snapshot(++_id, {}, "me1", State::PlayerTurn);
    message.BattleInstanceData.Timer = seconds;
    Send(message);
  }
  EndGameScreen& End() { return *View()._endGameScreen; }
  // Raises the battle's static update event instead of calling the end screen, so the view's own
  // handling of the end runs too: the choice between screens, its delay and the hiding of the wave
  // counter. Tests that only need the count call SetEndGameData directly.
  void Finish(EndGameData data) {
    arena::server::BattleInstance::OnBattleSpecificationUpdate.Invoke(BattleSpecificationData{data});
  }
  int32_t _id = 1;
};

TEST_F(HudTest, TheTimerCountsRealSecondsOverAFighterAndTurnsRedAtTheEnd) {
  // The colours and triggers below are those of the player's own turn. On another's turn the text
  // would be white, so the test stops here if the turn is not the player's.
  ASSERT_TRUE(Mediator().IsTurn());
  Timed(12.7f);
  EXPECT_TRUE(Timer().Shown());
  EXPECT_EQ(Timer().Text(), "<color=#ffd200ff>12</color>");
  EXPECT_EQ(Timer().LastTrigger, "animation_2");
  // Slow motion does not stretch the turn: nine real seconds at a quarter of the game's speed.
  platform::Time::SetTimeScale(0.25f);
  // The display drops the fraction, so 12.7 begins at 12 and falls to 3 while the game runs at
  // quarter speed. The wait ends on the step where 3 appears, which is why PreviousTime must lie
  // within 0.05 seconds of the real clock just after it.
  app->StepUntil([&] { return Timer().DisplayTime() == 3; }, 400);
  EXPECT_NEAR(platform::Time::RealtimeSinceStartup() - Timer().PreviousTime, 0.f, 0.05f);
  EXPECT_EQ(Timer().Text(), "<color=#ff0000ff>3</color>");
  EXPECT_EQ(Timer().LastTrigger, "animation_1");
  EXPECT_FLOAT_EQ(Timer().LastSoundVolume, 1.7f);
  // Five seconds are more than the three left, so the countdown would go to about -2 if it were
  // not held at zero.
  app->StepSeconds(5);
  EXPECT_EQ(Timer().CountDownTime(), 0.f) << "the count stops at zero";
  EXPECT_EQ(Timer().Text(), "<color=#ff0000ff>0</color>");
  EXPECT_EQ(Timer().LastSound, "heart_beat");
  EXPECT_FLOAT_EQ(Timer().LastSoundVolume, 2.f);
  // The time scale is a static setting and not part of this test's objects, so it is put back to 1
  // before the countdown is started again.
  platform::Time::SetTimeScale(1);
  // The next update restarts the display.
  Timed(20);
  EXPECT_EQ(Timer().DisplayTime(), 20);
}

TEST_F(HudTest, TimesThatCannotBeShownAreClampedOrMeanNoLimit) {
  struct Case {
    float sent;
    // Empty means a turn without a limit, which differs from 0, a limited turn whose time is up.
    std::optional<float> shown;
    bool counting;
  };
  // NaN and negative times become 0, and a finite but huge 1e30 is cut to MAX_SHOWN_SECONDS. Only
  // the largest float and infinity mean no limit. The closing 8 follows an unlimited turn, so it
  // also proves that the hidden time display comes back.
  const Case cases[] = {{std::nanf(""), 0.f, true},
                        {-5.f, 0.f, true},
                        {1e30f, BattleTimer::MAX_SHOWN_SECONDS, true},
                        {std::numeric_limits<float>::max(), std::nullopt, false},
                        {std::numeric_limits<float>::infinity(), std::nullopt, false},
                        {8.f, 8.f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    Timed(c.sent);
    // No frame is stepped between sending and checking, so the countdown can be compared exactly
    // with the value it was given.
    EXPECT_EQ(Timer().Countdown(), c.shown);
    EXPECT_EQ(Timer().IsOnPlayer, c.counting);
    EXPECT_EQ(Timer()._timeGO->ActiveSelf(), c.counting) << "the time display shows only a limited turn";
  }
}

TEST_F(HudTest, TheTimerMovesToEachNewUnitWithASoundAndFreezesAtTheEnd) {
  Unit* me1 = Visuals().GetUnit("me1");
  Unit* me2 = Visuals().GetUnit("me2");
  Timer().SetTimerOnUnit(me2);
  EXPECT_EQ(Timer().LastSound, "miss");
  // LastSound keeps the last name played, so it is emptied first. Otherwise the earlier "miss"
  // could not be told from a new one.
  Timer().LastSound.clear();
  Timer().SetTimerOnUnit(me2);
  EXPECT_EQ(Timer().LastSound, "") << "the same unit again plays nothing";
  EXPECT_EQ(Timer().Object()->Position().x, me2->Object()->Position().x);
  // me1 dies while the timer stands over me2, so nothing may change. The death of me2 a little
  // later does hide the timer.
  Timer().OnUnitDeath(me1);
  EXPECT_TRUE(Timer().Shown()) << "another unit's death leaves the timer";
  Timer().OnUnitDeath(me2);
  EXPECT_FALSE(Timer().Shown());
  // By now the timer follows nobody, because the unit it stood over has died. A null OnUnit after
  // the next call therefore shows that me1 was refused.
  Timer().SetGameOver();
  Timer().SetTimerOnUnit(me1);
  EXPECT_EQ(Timer().OnUnit.Get(), nullptr) << "after the end the timer moves no more";
}

// Each record is counted to its end on the same screen, one frame at a time. The sounds added in a
// frame are matched with the amount shown in that frame, which proves the size of the ticks and
// not just the final totals.
TEST_F(HudTest, TheEndScreenCountsEachRowInTurnWithItsTicks) {
  struct Case {
    const char* name;
    EndGameData data;
    const char* title;
    const char* goldAtStart;
    // The 0 of the "ran away" case is never used as a divisor: both checks that take a remainder
    // run only for gold above zero or for gold of exactly zero, and that case has -20.
    int32_t tickEvery;  // the gold row's, or the experience row's when gold is 0
  };
  // The arguments go type, gold, crowd bonus, experience, gems. They are plain integers, so a
  // swapped pair compiles without complaint.
  const auto data = [](int32_t type, int32_t gold, int32_t bonus, int32_t exp, int32_t gems) {
    EndGameData d;
    d.GameEndType = type;
    d.GoldEarned = gold;
    d.CrowdBonusEarned = bonus;
    d.ExperienceGained = exp;
    d.Gems = gems;
    return d;
  };
  // Gold of 750 ticks by 75 and gold of 5 by 1. With no gold the experience of 40 is watched
  // instead and ticks by 2. A loss of 20 is not counted at all but stands in red from the start.
  const Case cases[] = {
      {"won", data(1, 750, 12, 30, 3), "VICTORY", "", 75},
      {"ran away", data(6, -20, 5, 10, 0), "DEFEAT", "<color=red>-20</color>", 0},
      {"only experience", data(2, 0, 0, 40, 0), "DEFEAT", "", 2},
      {"unknown result", data(77, 5, 0, 0, 0), "ERROR", "", 1},
  };
  // The expected titles are read from the string pool, so the test holds whatever wording the pool
  // gives them. A new title in the cases needs its pair here, or its check is passed over in
  // silence.
  const std::pair<const char*, StringValueType> titles[] = {
      {"VICTORY", StringValueType::VICTORY}, {"DEFEAT", StringValueType::DEFEAT}, {"ERROR", StringValueType::ERROR}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    End().Sounds.clear();
    End().SetEndGameData(c.data);
    for (auto [key, type] : titles)
      if (std::string(key) == c.title) {
        EXPECT_EQ(End()._title->Text(), GameStringPool::GetString(type));
      }
    // A row that will be counted starts blank and not at 0, while a loss shows its whole amount at
    // once.
    EXPECT_EQ(End().GoldAmountTxt->Text(), c.goldAtStart);
    EXPECT_FALSE(End()._btn_quit->Object()->ActiveSelf());
    auto* screenAnimator = End().Object()->GetComponent<platform::Animator>();
    ASSERT_TRUE(screenAnimator);
    EXPECT_EQ(screenAnimator->GetInteger("GameResult"), End().GameResult) << "the screen shows its result";
    // GemPops runs on from one case to the next, so the pops of this case are taken as a
    // difference.
    const int32_t popsBefore = End().GemPops;
    bool gemIconGrew = false;
    // Frame by frame: every coin or attribute tick falls on a multiple of its row's increment.
    std::vector<int32_t> goldTicks, expTicks;
    int frames = 0;
    // The limit of 400 frames keeps a count that never finishes from hanging the test; the check
    // of Counting() after the loop then reports it.
    while (End().Counting() && frames < 400) {
      // Remembers how many sounds there were before the step, so that the loop below sees only
      // those this frame added.
      const size_t before = End().Sounds.size();
      app->Step();
      ++frames;
      // The icon grows only for a moment at each gem, so one sighting above 1.05 is kept for the
      // rest of the loop.
      gemIconGrew = gemIconGrew || (End().GemAnimator && End().GemAnimator->LocalScale().x > 1.05f);
      // A row on show has its amount: the ones the count has not reached yet wait away.
      for (platform::SceneObject* row : {End()._goldParent.Get(), End()._bonusParent.Get(), End()._expParent.Get(), End()._gemParent.Get()})
        if (row && row->ActiveSelf()) {
          // The amount label must be the second child of each row object; reordering a row's
          // children breaks this lookup.
          const platform::Label* amount = row->GetChild(1)->GetComponent<platform::Label>();
          EXPECT_FALSE(amount->Text().empty()) << row->Name() << " stands empty at frame " << frames;
        }
      for (size_t i = before; i < End().Sounds.size(); ++i) {
        // A coin sound counts as the gold row's only while the bonus still stands at 0. The text
        // must start with a number when it is read: std::stoi throws on markup such as the red
        // -20, so this branch must not be entered for a loss.
        if (End().Sounds[i].name == "coin" && End().InitialGoldPoints >= -1 && End().GoldBonusPoints == 0)
          goldTicks.push_back(std::stoi(End().GoldAmountTxt->Text()));
        // Attribute ticks are taken for the experience row only while no gem has been counted yet.
        if (End().Sounds[i].name == "attribute" && End().GemPoints == 0)
          expTicks.push_back(std::stoi(End().ExpAmountTxt->Text()));
      }
    }
    EXPECT_FALSE(End().Counting());
    EXPECT_TRUE(End()._btn_quit->Object()->ActiveSelf()) << "the button comes once everything is counted";
    // About a second per counted row.
    const int rows = (c.data.GoldEarned >= 0) + 2 + (c.data.Gems > 0);
    // At 30 frames a row, "won" has four rows and should take 120 frames, give or take 10. "ran
    // away" has two, so 60 give or take 6.
    EXPECT_NEAR(frames, rows * 30, 2 * rows + 2);
    if (c.data.GoldEarned > 0) {
      EXPECT_EQ(End().GoldAmountTxt->Text(), std::to_string(c.data.GoldEarned));
      ASSERT_FALSE(goldTicks.empty());
      // The last tick has to land on the full amount. That fits the remainder check only if the
      // amount is a multiple of its increment, as 750 is of 75, so gold in a new case must be
      // chosen that way.
      EXPECT_EQ(goldTicks.back(), c.data.GoldEarned);
      for (int32_t v : goldTicks) EXPECT_EQ(v % c.tickEvery, 0) << v;
    }
    // Only without gold does tickEvery describe the experience row, so its ticks are checked here
    // and not in the other cases.
    if (c.data.GoldEarned == 0 && c.data.ExperienceGained > 0) {
      EXPECT_EQ(End().GoldAmountTxt->Text(), "0");
      EXPECT_EQ(End().BonusAmountTxt->Text(), "0");
      for (int32_t v : expTicks) EXPECT_EQ(v % c.tickEvery, 0) << v;
      ASSERT_FALSE(expTicks.empty());
      // The 40 is the experience of the one case that has no gold. Another such case with a
      // different amount would need this line to read it from the record.
      EXPECT_EQ(expTicks.back(), 40);
    }
    EXPECT_EQ(End().ExpAmountTxt->Text(), std::to_string(c.data.ExperienceGained));
    EXPECT_TRUE(End()._expParent->ActiveSelf()) << "the experience row stands, 0 included";
    EXPECT_EQ(End()._gemParent->ActiveSelf(), c.data.Gems > 0) << "no gems, no gem row";
    if (c.data.Gems > 0) {
      EXPECT_EQ(End().GemsAmountTxt->Text(), "+ " + std::to_string(c.data.Gems));
      EXPECT_EQ(End().GemPops - popsBefore, c.data.Gems) << "the gem icon pops at each counted gem";
      EXPECT_TRUE(gemIconGrew);
    }
  }
}

TEST_F(HudTest, ASecondEndRecordRestartsTheCountAndTheTestSampleStaysOff) {
  EXPECT_FALSE(End().isTest) << "a battle never shows the designer's sample rewards";
  EndGameData first;
  first.GameEndType = 1;
  first.GoldEarned = 100;
  // The second record is a copy, so it keeps the daily bonus flag that the bonus mark at the end
  // of the test depends on.
  first.DailyBonus = true;
  End().SetEndGameData(first);
  // Half a second leaves the first count under way, so the second record really interrupts it.
  app->StepSeconds(0.5f);
  EXPECT_GT(End().GoldPoints, 0.f);
  EndGameData second = first;
  second.GoldEarned = 40;
  second.ExperienceGained = 7;
  End().SetEndGameData(second);
  EXPECT_EQ(End().GoldPoints, 0.f) << "the rows start again from 0";
  EXPECT_FALSE(End().goldAnimStarted);
  app->StepUntil([&] { return !End().Counting(); }, 300);
  EXPECT_EQ(End().GoldAmountTxt->Text(), "40");
  EXPECT_EQ(End().ExpAmountTxt->Text(), "7");
  EXPECT_TRUE(End().DailyGoldBonus->ActiveSelf()) << "the day's bonus mark shows with the bonus row";
  EXPECT_FALSE(End().DailyGemBonus->ActiveSelf());
}

TEST_F(HudTest, ARunThatEndedShowsTheGameOverScreenASecondLater) {
  // The flag must be set before the end is announced. With it the game over screen comes in place
  // of the usual end screen, and neither may show in the first moment.
  LocalServerManager::PlayerInstance()->UserDefaultData.IsGameOver = true;
  EndGameData lost;
  lost.GameEndType = 2;
  Finish(lost);
  EXPECT_FALSE(View().Shown(View().GameOverScreen));
  EXPECT_FALSE(View().Shown(View().EndGameScreen));
  app->StepSeconds(1.1f);
  EXPECT_TRUE(View().Shown(View().GameOverScreen));
  EXPECT_FALSE(View()._enemyWaveCounter->Shown()) << "the end hides the wave counter";
  EXPECT_FALSE(HudText("HUD_GAME_OVER").empty());
}

TEST_F(HudTest, TheWaitingScreenFadesWithTheFirstStateReportAndLetsTheTurnsTapsThrough) {
  // The fixture's first snapshot already reported a state: the first turn may already be up.
  ASSERT_TRUE(View()._waitingScreen);
  WaitingScreen& waiting = *View()._waitingScreen;
  auto* group = waiting.Object()->GetComponent<platform::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  platform::Graphic* top = platform::EventSystem::Raycast({960, 540});
  // Passes when nothing is hit and when something else is hit. It fails only if the topmost
  // graphic is the waiting screen itself or stands inside it.
  EXPECT_FALSE(top && (top->Object() == waiting.Object() || top->Object()->IsChildOf(waiting.Object())))
      << "a tap reaches what lies under the going screen";
  float last = group->Alpha();
  int frames = 0;
  while (View()._waitingScreen && frames < 60) {
    app->Step();
    ++frames;
    // The screen is destroyed during one of these steps, which empties the view's reference. The
    // group belongs to that object, so it must not be read once the reference is empty.
    if (!View()._waitingScreen) break;
    // Equal values are allowed, so a frame in which the fade does not move still passes; only a
    // rise fails.
    EXPECT_LE(group->Alpha(), last) << "frame " << frames;
    last = group->Alpha();
    if (frames == 15) EXPECT_NEAR(last, 0.5f, 0.1f) << "half faded a quarter second on";
  }
  EXPECT_FALSE(View()._waitingScreen) << "gone half a second after the first report";
  // One more turn arrives with the waiting screen gone, to show that an update no longer needs it.
  Timed(5);
  app->Step();
}

TEST_F(HudTest, WaveIconsFollowTheStageGroups) {
  EnemyWaveCounter& counter = *View()._enemyWaveCounter;
  StageEnemies rats, fighters, boss;
  rats.Enemies = {StageEnemy{100, static_cast<int32_t>(UnitNameType::Rat)}};
  fighters.Enemies = {StageEnemy{100, static_cast<int32_t>(UnitNameType::Player)}};
  boss.Enemies = {StageEnemy{100, static_cast<int32_t>(UnitNameType::Boss_Lost_Knight)}};
  struct Case {
    const char* name;
    std::vector<StageEnemies> groups;
    bool shown;
  };
  // The counter must hide for no group, for a single group and for two boss groups. The hidden
  // cases come before the last shown one, so seven groups also prove that a hidden counter
  // returns.
  const Case cases[] = {{"three groups, one boss", {rats, fighters, boss}, true},
                        {"two boss groups", {rats, boss, boss}, false},
                        {"one group", {rats}, false},
                        {"none", {}, false},
                        {"seven groups", {rats, rats, fighters, rats, rats, fighters, boss}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    counter.InitWithGroups(c.groups);
    EXPECT_EQ(counter.Shown(), c.shown);
    if (c.shown) {
      EXPECT_EQ(counter.Slots.size(), c.groups.size());
    }
  }
  // Builds the three groups again, since the last case left seven slots behind.
  counter.InitWithGroups({rats, fighters, boss});
  using S = EnemyWaveSlot::EnemyWaveState;
  EXPECT_EQ(counter.Slots[0]->State, S::Creature);
  EXPECT_EQ(counter.Slots[1]->State, S::Varrin);
  EXPECT_EQ(counter.Slots[2]->State, S::Boss);
  // Waves count from 1: at wave 3 the slots 0 and 1 have passed, so they carry the cross and half
  // opacity, while slot 2 is the one being fought.
  counter.UpdateWave(3);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(counter.Slots[i]->_xImg->Object()->ActiveSelf(), i < 2) << i;
    EXPECT_FLOAT_EQ(counter.Slots[i]->_mainImg->GetColor().a, i < 2 ? 0.5f : 1.f) << i;
  }
  // The same wave again and a wave past the stage's groups: nothing breaks, nothing comes back.
  counter.UpdateWave(3);
  // Wave 40 lies beyond the three groups, so the last slot is passed as well and none is left
  // alive.
  counter.UpdateWave(40);
  for (auto& slot : counter.Slots) EXPECT_FALSE(slot->_isAlive);
}

TEST_F(HudTest, TheMessageLineKeepsTenTextsAndFadesOutOverItsLastFifthOfASecond) {
  BattleTextField& field = *View().BattleTextField;
  EXPECT_FALSE(field.Object()->ActiveSelf()) << "hidden until a text comes";
  // Empties the history, so that the ten texts counted below are the ones added here.
  field.Clear();
  field.UpdateText("");
  EXPECT_TRUE(field.IsEmpty());
  EXPECT_FALSE(field.Object()->ActiveSelf()) << "an empty text shows nothing";
  for (int i = 1; i <= 11; ++i) field.UpdateText("t" + std::to_string(i));
  ASSERT_EQ(field.TextHistory.size(), 10u);
  EXPECT_EQ(field.TextHistory.front(), "t2") << "the eleventh text drops the first";
  // The kept texts are joined oldest first with a line break between them, so the label begins
  // with "t2" and its break.
  EXPECT_EQ(field.Text->Text().substr(0, 3), "t2\n");
  EXPECT_TRUE(field.Object()->ActiveSelf()) << "a text shows the line";
  EXPECT_FLOAT_EQ(field.Alpha(), 1.f);
  // A text lives 3 seconds and fades over the last 0.2. At 2.7 seconds 0.3 are left and the alpha
  // is still full; at 2.9 only 0.1 is left and it has dropped; at 3.1 the line is hidden.
  app->StepSeconds(2.7f);
  EXPECT_FLOAT_EQ(field.Alpha(), 1.f);
  app->StepSeconds(0.2f);
  EXPECT_LT(field.Alpha(), 1.f);
  app->StepSeconds(0.2f);
  EXPECT_FALSE(field.isPlaying);
  EXPECT_FALSE(field.Object()->ActiveSelf()) << "faded out, it waits hidden for the next text";
  // A later text stands its full time again, and one while shown restarts it.
  field.UpdateText("again");
  EXPECT_TRUE(field.Object()->ActiveSelf());
  EXPECT_FLOAT_EQ(field.Alpha(), 1.f);
  // Two seconds and two more make four, past the life of "again". The line still stands at full
  // alpha because the second text started the three seconds anew and one of them is left.
  app->StepSeconds(2.0f);
  field.UpdateText("and again");
  app->StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(field.Alpha(), 1.f) << "the newest text is read for its three seconds";
}

TEST_F(HudTest, EndlessWaveNumberAndTheMessageQueue) {
  BattleWaveDisplay& waves = *View()._waveDisplay;
  EXPECT_EQ(waves.Shows(), "0");
  // An empty wave text must not fire the trigger, so LastTrigger is still empty until "4" arrives.
  waves.UpdateBattleWave("");
  EXPECT_EQ(waves.LastTrigger, "");
  waves.UpdateBattleWave("4");
  EXPECT_EQ(waves.Shows(), "4");
  EXPECT_EQ(waves.LastTrigger, "OnUpdate");

  GameMessageManager& queue = *GameMessageManager::Instance();
  GameMessage& message = *queue._gameMessage;
  // With nothing on show the first message skips the queue and goes straight to the line. The two
  // after it wait, each wrapped in its own colour tags.
  queue.AddMessage("first");
  queue.AddMessage("#ff0000ff", {"second", "third"});
  EXPECT_TRUE(message.Object()->ActiveSelf());
  EXPECT_EQ(message._gameMessageText->Text(), "first");
  EXPECT_EQ(queue.MessageQueue, (std::vector<std::string>{"<color=#ff0000ff>second</color>",
                                                           "<color=#ff0000ff>third</color>"}));
  // Ending a message by hand brings up the next one at once, so the queue moves on from Deactivate
  // and not only when the time runs out.
  message.Deactivate();
  EXPECT_EQ(message._gameMessageText->Text(), "<color=#ff0000ff>second</color>");
  // Two messages remain, the second just begun and the third still queued. At 2.5 seconds each
  // they need 5, and half a second is added for margin.
  app->StepSeconds(2 * GameMessageManager::SHOW_SECONDS + 0.5f);
  EXPECT_FALSE(message.Object()->ActiveSelf()) << "each message goes after its time, the last hides the line";
  EXPECT_TRUE(queue.MessageQueue.empty());
}

// The bar's slots by the entry's cooldown and availability (an unaffordable spell comes with A false).
TEST_F(HudTest, AbilitySlotsAreTintedAndCountedByCooldownAndAvailability) {
  // Passives and auras go into one list and the rest into the other, because the bar tints the
  // first kind grey however available it is.
  std::vector<CatalogItemExpanded::Ptr> active, passive;
  for (const CatalogItemExpanded::Ptr& spell : LobbyContent::Spells()) {
    if (!spell || !spell->CustomCatalogSpellData) continue;
    const auto type = static_cast<SpellType>(spell->CustomCatalogSpellData->type);
    (type == SpellType::Passive || type == SpellType::Aura_Friendly || type == SpellType::Aura_Enemy ? passive : active)
        .push_back(spell);
  }
  ASSERT_GE(active.size(), 2u);
  BattleAbilityPanel& bar = *View()._abilityPanel;
  const platform::Color white = platform::Color::White(), blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
  struct Case {
    const char* name;
    bool available;
    int32_t cooldown;
    platform::Color tint;
    const char* shown;
    bool usable;
  };
  // Blue covers both a running cooldown and a spell that cannot be paid for. The number appears
  // for 3 but not for 150, and a cooldown of -2 counts as none.
  const Case cases[] = {{"ready", true, 0, white, "", true},
                        {"cooling down", true, 3, blue, "3", false},
                        {"a long cooldown", true, 150, blue, "", false},
                        {"too dear for the mana left", false, 0, blue, "", false},
                        {"a negative cooldown", true, -2, white, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BattleSpellData> spells{{active[0]->ItemId(), false, c.available, c.cooldown, 5, 0, 0}};
    View().UpdateSpells(spells);
    BattleAbilitySlot& slot = *bar.AbilitySlots[0];
    EXPECT_TRUE(slot.Object()->ActiveSelf());
    EXPECT_EQ(slot.Tint(), c.tint);
    EXPECT_EQ(slot.CooldownShown(), c.shown);
    EXPECT_EQ(slot.IsAvailable, c.usable);
  }
  // The catalogue may hold no passive spell, and then this part is passed over.
  if (!passive.empty()) {
    View().UpdateSpells({{passive[0]->ItemId(), false, true, 0, 0, 0, 0}});
    EXPECT_EQ(bar.AbilitySlots[0]->Tint(), grey);
    EXPECT_FALSE(bar.AbilitySlots[0]->IsAvailable) << "a passive is never tapped";
  }
  // A tap on an available slot starts its action; on an unavailable one nothing.
  View().UpdateSpells({{active[0]->ItemId(), false, false, 0, 5, 0, 0}, {active[1]->ItemId(), false, true, 0, 5, 0, 0}});
  // The unavailable slot goes first, while the mediator is still choosing an ability. After the
  // second tap the state has moved on and could no longer show that nothing happened.
  bar.AbilitySlots[0]->_button->onClick.Invoke();
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::AbilitySelection);
  bar.AbilitySlots[1]->_button->onClick.Invoke();
  EXPECT_NE(Mediator().UIState(), BattleMediator::BattleUIState::AbilitySelection);
}

// By the finger on the battle screen: a finger on a slot points at it and opens its description at
// once; a press held for a fifth of a second opens the held slot's description (here after it was
// closed); letting go closes it and forgets the slot; a quick tap on an available slot chooses it.
TEST_F(HudTest, HoldingASlotDescribesItsAbilityAndATapChoosesIt) {
  std::vector<CatalogItemExpanded::Ptr> spells;
  for (const CatalogItemExpanded::Ptr& spell : LobbyContent::Spells())
    if (spell && spell->CustomCatalogSpellData &&
        static_cast<SpellType>(spell->CustomCatalogSpellData->type) != SpellType::Passive &&
        static_cast<SpellType>(spell->CustomCatalogSpellData->type) != SpellType::Aura_Friendly &&
        static_cast<SpellType>(spell->CustomCatalogSpellData->type) != SpellType::Aura_Enemy)
      spells.push_back(spell);
  ASSERT_GE(spells.size(), 2u);
  // The one tapped picks an enemy, so that target selection follows.
  const auto enemy = std::find_if(spells.begin() + 1, spells.end(), [](const CatalogItemExpanded::Ptr& spell) {
    return static_cast<SpellTarget>(spell->CustomCatalogSpellData->target) == SpellTarget::Enemy;
  });
  ASSERT_NE(enemy, spells.end());
  std::iter_swap(spells.begin() + 1, enemy);
  BattleAbilityPanel& bar = *View()._abilityPanel;
  // The first spell has two turns of cooldown left and is not available, so it can be described
  // but not chosen. The second is ready.
  const BattleSpellData resting{spells[0]->ItemId(), false, false, 2, 7, 3, 0}, ready{spells[1]->ItemId(), false, true, 0, 0, 4, 0};
  View().UpdateSpells({resting, ready});
  app->StepSeconds(0.6f);  // the waiting screen over everything goes half a second after the first report
  ASSERT_TRUE(bar.Object()->ActiveInHierarchy());
  ASSERT_TRUE(bar._battleAbilityDescription);
  BattleAbilityDescription& description = *bar._battleAbilityDescription;
  EXPECT_FALSE(description.IsShown());
  const auto centre = [&](int slot) {
    return platform::RectTransform::Get(bar.AbilitySlots[static_cast<size_t>(slot)]->Object())->ScreenRect().Center();
  };

  app->Press(centre(0));
  EXPECT_TRUE(description.IsShown()) << "the finger points at the slot";
  EXPECT_EQ(description.Shows(), BattleAbilityDescription::Text(spells[0]->DisplayName(), false, &resting));
  EXPECT_EQ(bar.CurrentBattleAbilitySlot.Get(), bar.AbilitySlots[0].Get());
  // Pressing has already opened the description. It is closed by hand so that its return can only
  // come from holding.
  description.Hide();
  // Half the holding time must not be enough. The full time added next makes one and a half, about
  // 0.3 seconds against the 0.2 needed.
  app->StepSeconds(BattleAbilityPanel::time_to_description / 2);
  EXPECT_FALSE(description.IsShown()) << "not held long enough yet";
  app->StepSeconds(BattleAbilityPanel::time_to_description);
  EXPECT_TRUE(description.IsShown()) << "held for a fifth of a second";
  EXPECT_FALSE(bar.isAnimating);
  EXPECT_EQ(description.Shows(), BattleAbilityDescription::Text(spells[0]->DisplayName(), false, &resting));
  app->Release(centre(0));
  EXPECT_FALSE(description.IsShown());
  EXPECT_EQ(bar.CurrentBattleAbilitySlot.Get(), nullptr);
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::AbilitySelection) << "a cooling ability is not chosen";

  // The ready spell picks an enemy, so choosing it leads to target selection.
  app->Tap(centre(1));
  app->StepSeconds(BattleAbilityPanel::time_to_description * 2);
  EXPECT_FALSE(description.IsShown()) << "a tap leaves no description open";
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::TargetSelection);
  ASSERT_TRUE(Mediator().GetCatalogItemExpanded());
  EXPECT_EQ(Mediator().GetCatalogItemExpanded()->ItemId(), spells[1]->ItemId());
}

// A hold on an ability that could be chosen only describes it: letting go does not choose it, a
// tap afterwards does. A tap on one that cannot be chosen says why on the message line.
TEST_F(HudTest, ReleasingAHoldDoesNotChooseAndAnAbilityThatCannotBePaidSaysWhy) {
  std::vector<CatalogItemExpanded::Ptr> spells;
  for (const CatalogItemExpanded::Ptr& spell : LobbyContent::Spells())
    if (spell && spell->CustomCatalogSpellData &&
        static_cast<SpellType>(spell->CustomCatalogSpellData->type) != SpellType::Passive &&
        static_cast<SpellType>(spell->CustomCatalogSpellData->type) != SpellType::Aura_Friendly &&
        static_cast<SpellType>(spell->CustomCatalogSpellData->type) != SpellType::Aura_Enemy &&
        static_cast<SpellTarget>(spell->CustomCatalogSpellData->target) == SpellTarget::Enemy)
      spells.push_back(spell);
  ASSERT_GE(spells.size(), 2u);
  BattleAbilityPanel& bar = *View()._abilityPanel;
  const BattleSpellData ready{spells[0]->ItemId(), false, true, 0, 0, 4, 0};
  // The fifth value is the mana cost and the sixth the stamina cost, here 6 and 5. With a cooldown
  // of 0, cost is the only reason left for refusing it.
  const BattleSpellData dear{spells[1]->ItemId(), false, false, 0, 6, 5, 0};
  View().UpdateSpells({ready, dear});
  app->StepSeconds(0.6f);
  const auto centre = [&](int slot) {
    return platform::RectTransform::Get(bar.AbilitySlots[static_cast<size_t>(slot)]->Object())->ScreenRect().Center();
  };
  app->Press(centre(0));
  // Twice the needed time makes this clearly a hold, so the release after it must count as the end
  // of a description and not as a tap.
  app->StepSeconds(BattleAbilityPanel::time_to_description * 2);
  EXPECT_TRUE(bar._battleAbilityDescription->IsShown()) << "held: described";
  app->Release(centre(0));
  app->Step(2);
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::AbilitySelection) << "letting go chose nothing";
  EXPECT_FALSE(bar._battleAbilityDescription->IsShown());

  // The acting unit has 2 stamina and 1 mana: the dear one lacks both, and says so.
  Unit* me = Visuals().GetUnit("me1");
  ASSERT_TRUE(me);
  Mediator().CurrentUnit = platform::Ref<Unit>(me);
  // The third and fourth values are the mana 1 of 5, the fifth and sixth the stamina 2 of 5.
  // Against costs of 6 and 5 the message therefore reads 1/6 for mana and 2/5 for stamina.
  me->Stats = BattleCharacterStats{10, 10, 1, 5, 2, 5, std::nullopt};
  BattleTextField& line = *View().BattleTextField;
  // The line may already hold texts, so its growth is measured. That works only below ten texts,
  // since a full history drops one for each it gains.
  const size_t before = line.TextHistory.size();
  app->Tap(centre(1));
  app->Step(2);
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::AbilitySelection);
  ASSERT_EQ(line.TextHistory.size(), before + 1) << "the tap says why";
  const std::string& why = line.TextHistory.back();
  EXPECT_NE(why.find(GameStringPool::GetString(StringValueType::STAMINA) + ": 2/5"), std::string::npos) << why;
  EXPECT_NE(why.find(GameStringPool::GetString(StringValueType::MANA) + ": 1/6"), std::string::npos) << why;
  EXPECT_TRUE(line.Object()->ActiveSelf()) << "on the line the player sees";
  // Cooling down says so instead.
  BattleAbilitySlot& slot = *bar.AbilitySlots[1];
  // The entry now says available but has two turns of cooldown, so the reason must come from the
  // cooldown. Slot and reason are called directly here, without a tap.
  slot.UpdateBattleData({spells[1]->ItemId(), false, true, 2, 0, 0, 0});
  EXPECT_EQ(slot.WhyUnavailable(me->Stats), StringValueReader::Fill(
                                               GameStringPool::GetString(StringValueType::COOLDOWN_SENTENCE), {"2"}));

  // A quick tap on the ready one still chooses it.
  app->Tap(centre(0));
  app->Step(2);
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::TargetSelection);
}

TEST_F(HudTest, UnknownIdsLeaveGapsNineAbilitiesMakeTwoLinesAndTheThirteenthIsLeftOut) {
  std::vector<CatalogItemExpanded::Ptr> spells;
  for (const CatalogItemExpanded::Ptr& spell : LobbyContent::Spells())
    if (spell && spell->CustomCatalogSpellData) spells.push_back(spell);
  ASSERT_FALSE(spells.empty());
  BattleAbilityPanel& bar = *View()._abilityPanel;
  const auto entries = [&](int n) {
    std::vector<BattleSpellData> out;
    // The spells are repeated in turn when there are fewer than n, so the bar has to give the same
    // id a slot for each entry.
    for (int i = 0; i < n; ++i) out.push_back({spells[i % spells.size()]->ItemId(), false, true, 0, 1, 0, 0});
    return out;
  };
  struct Case {
    int entries;
    int shown, lines;
  };
  // Eight fill one line and a ninth opens the second. Twelve is the most shown, so 15 entries
  // still show 12. An empty bar shows none but still counts one line.
  for (const Case c : {Case{8, 8, 1}, Case{9, 9, 2}, Case{12, 12, 2}, Case{15, 12, 2}, Case{0, 0, 1}}) {
    SCOPED_TRACE(c.entries);
    View().UpdateSpells(entries(c.entries));
    EXPECT_EQ(bar.ShownCount(), c.shown);
    EXPECT_EQ(bar.Lines, c.lines);
  }
  std::vector<BattleSpellData> gappy = entries(3);
  // A slot keeps the place of its entry: the third spell stays in slot 2 and does not move up into
  // the gap.
  gappy[1].ID = "no-such-spell";
  View().UpdateSpells(gappy);
  EXPECT_TRUE(bar.AbilitySlots[0]->Object()->ActiveSelf());
  EXPECT_FALSE(bar.AbilitySlots[1]->Object()->ActiveSelf()) << "the unknown id leaves its slot hidden";
  EXPECT_TRUE(bar.AbilitySlots[2]->Object()->ActiveSelf());
}

TEST_F(HudTest, AStatBarFollowsDamageWithAGoldGhostAndHealingWithAWhiteOne) {
  StatBar& bar = *StatBar::Create(View().Object(), "Health", {300, 30}, {0.8f, 0.1f, 0.1f, 1});
  app->Step();
  bar.UpdateStatBar(80, 100);
  // Lets the change to 80 play out, so that the hit below starts from a settled 0.8 with no ghost
  // left over.
  app->StepSeconds(2);
  ASSERT_FLOAT_EQ(bar.MainFill(), 0.8f);
  ASSERT_FALSE(bar.GhostShown());
  // A hit from 80 to 30: the fill drops at once, the gold ghost shrinks from 0.8 to 0.3 in a second.
  bar.UpdateStatBar(30, 100);
  EXPECT_FLOAT_EQ(bar.MainFill(), 0.3f);
  EXPECT_TRUE(bar.GhostShown());
  EXPECT_EQ(bar._middleImage->GetColor(), (platform::Color{1, 0.82353f, 0, 1}));
  EXPECT_EQ(bar._label->Text(), "30/100");
  app->StepSeconds(0.5f);
  // Halfway through the second the ghost has covered half of the way from 0.8 to 0.3, so 0.8 -
  // 0.25 = 0.55.
  EXPECT_NEAR(bar.GhostFill(), 0.55f, 0.03f);
  app->StepSeconds(0.6f);
  EXPECT_FALSE(bar.GhostShown());
  EXPECT_FLOAT_EQ(bar.currentValue, 0.3f);
  // Healing to 60: a white ghost at 0.6 and the fill grows to it.
  bar.UpdateStatBar(60, 0);
  EXPECT_TRUE(bar.GhostShown());
  EXPECT_EQ(bar._middleImage->GetColor(), platform::Color::White());
  EXPECT_FLOAT_EQ(bar.GhostFill(), 0.6f);
  EXPECT_EQ(bar._label->Text(), "60/100") << "a total of 0 keeps the last one";
  app->StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(bar.MainFill(), 0.6f);
  // Below zero counts as zero; a value that is not a number changes nothing.
  bar.UpdateStatBar(-40, 100);
  app->StepSeconds(1.3f);
  EXPECT_FLOAT_EQ(bar.MainFill(), 0.f);
  // The bar already stands at 0, so the check proves that NaN does not get into the fill.
  bar.UpdateStatBar(std::nanf(""), 100);
  EXPECT_FLOAT_EQ(bar.MainFill(), 0.f);
  // A hidden bar sets its fill at once.
  bar.SetIsVisible(false);
  // No frame is stepped before the check, so 0.5 can only have been set directly and not reached
  // by growing.
  bar.UpdateStatBar(50, 100);
  EXPECT_FLOAT_EQ(bar.MainFill(), 0.5f);
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

// The pieces a battle scene may carry without the battle screen driving them.
TEST(BattleHudExtras, PointsNamesRemainingGroupsAndTheDuellists) {
  platform::testing::HeadlessApp app;
  BattlePointsField* points = nullptr;
  BattleLengthDisplay* length = nullptr;
  GameActionManager* duel = nullptr;
  battle::Player* left = nullptr;
  app.BuildScene([&](platform::Scene&) {
    platform::SceneObject* canvas = platform::DefaultControls::CreateCanvas("Canvas", 0)->Object();
    platform::SceneObject* field = platform::SceneObject::Create("Points", canvas);
    // The label exists before the component is added and carries a text, so the empty text checked
    // later shows that the field found its label and cleared it.
    platform::DefaultControls::CreateLabel(field, "Text", "stale");
    points = field->AddComponent<BattlePointsField>();
    platform::SceneObject* bar = platform::SceneObject::Create("Length", canvas);
    StatBar::Create(bar, "Bar", {300, 30}, platform::Color::White());
    length = bar->AddComponent<BattleLengthDisplay>();
    // Each fighter four levels under the list; the right side has no fighter there. The list stays
    // hidden: only where the fighters stand matters here.
    platform::SceneObject* players = platform::SceneObject::Create("Players");
    players->SetActive(false);
    for (const char* side : {"Left", "Right"}) {
      platform::SceneObject* node = platform::SceneObject::Create(side, players);
      // The side's own node is the first level and the three holders make the fourth, where the
      // fighter is looked for. Only the left side gets one.
      for (int depth = 0; depth < 3; ++depth) node = platform::SceneObject::Create("Holder", node);
      if (std::string(side) == "Left") left = node->AddComponent<battle::Player>();
    }
    platform::SceneObject* manager = platform::SceneObject::Create("GameActionManager");
    duel = manager->AddComponent<GameActionManager>();
    // FindPlayers runs on the manager's first frame, so the list has to be set while the scene is
    // being built.
    duel->Players = platform::Ref<platform::SceneObject>(players);
  });
  app.Step();

  EXPECT_EQ(BattlePointsField::Instance(), points);
  EXPECT_EQ(points->pointsText->Text(), "") << "a new field starts empty";
  // Zero counts as a gain and is green. The lowest 32-bit value has no positive counterpart, so
  // its text proves that the minus is not made by negating the number.
  const std::pair<int32_t, const char*> cases[] = {{-20, "<color=#ff0000ff>-20</color>"},
                                                   {0, "<color=#00ff00ff>0</color>"},
                                                   {35, "<color=#00ff00ff>35</color>"},
                                                   {std::numeric_limits<int32_t>::min(), "<color=#ff0000ff>-2147483648</color>"}};
  for (auto [value, text] : cases) {
    // The 7 passed as the second value must not show up in the text.
    points->UpdatePoints(value, 7);
    EXPECT_EQ(points->pointsText->Text(), text) << value;
  }
  // The angle brackets of the name are escaped, so a name such as this one cannot switch on bold
  // type in the label.
  EXPECT_EQ(BattleStatus::CreateStats("Rook<b>ie", 4), "Rook&lt;b&gt;ie\nLevel: 4");

  length->InitialCount = length->Count = 4;
  length->Init();
  EXPECT_FALSE(length->Object()->ActiveSelf());
  // Three of four groups are left, which gives 0.75, and the bar is kept up to date although Init
  // has hidden it.
  length->OnGroupDied();
  EXPECT_FLOAT_EQ(length->StatBar->MainFill(), 0.75f);
  // With an initial count of 0 there is nothing to divide by, and the bar must show 0.
  length->InitialCount = 0;
  length->OnGroupDied();
  EXPECT_FLOAT_EQ(length->StatBar->MainFill(), 0.f) << "no groups to count shows an empty bar";

  EXPECT_EQ(GameActionManager::Instance(), duel);
  EXPECT_EQ(duel->PlayerLeft.Get(), left);
  // The right side has its node but no fighter on it, so the two are told apart: the node is found
  // and the fighter stays empty.
  EXPECT_TRUE(duel->PlayerRightNode);
  EXPECT_EQ(duel->PlayerRight.Get(), nullptr);
}

}  // namespace
}  // namespace battle_test
