// The hub's screens driven headless: dice replay and quest die, the quest's outcome table, the
// chest pay-out, the tap-tap damage and record, the camp's return, the title, and the trophy room's clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "zorv/hubscreens/CampMiniGame.h"
#include "zorv/hubscreens/GuessMiniGame.h"
#include "zorv/hubscreens/HubFixture.h"
#include "zorv/hubscreens/HubText.h"
#include "zorv/hubscreens/QuestMiniGame.h"
#include "zorv/hubscreens/TapTapMiniGame.h"
#include "zorv/hubscreens/TitleScreen.h"
#include "zorv/hubscreens/TrophyRoom.h"
#include "zorv/hubscreens/ZorvDice.h"
#include "zorv/screens/ZorvItemSlot.h"
#include "zorv/screens/ZorvNotifications.h"

using namespace platform;

namespace {

// --- dice ----------------------------------------------------------------------------------------

struct LevelUpScene {
  // These pointers lead into the built scene and own nothing.
  ZorvLevelUpPanel* levelUp = nullptr;
  ZorvDicePanel* dice = nullptr;
  SceneObject* main = nullptr;
  std::vector<ZorvDiceRoll*> dies;
};

// Builds by hand the same arrangement that DecorateLevelUp makes, but with a free number of dice,
// so a test can have fewer dice than recorded rolls. The roll must be in DiceRollStatpoints before
// the scene runs, because the panel decides from it what to show first.
LevelUpScene MakeLevelUp(HubArea& area, int dieCount) {
  LevelUpScene s;
  area.app->BuildScene([&](Scene&) {
    Canvas* canvas = DefaultControls::CreateCanvas("LevelUpCanvas");
    SceneObject* root = SceneObject::Create("LevelUp", canvas->Object());
    s.main = SceneObject::Create("Main", root);
    SceneObject* panel = SceneObject::Create("Dice", root);
    panel->SetActive(false);
    for (int i = 0; i < dieCount; ++i) s.dies.push_back(CreateDie(panel, "Die" + std::to_string(i), {100, 100}));
    s.dice = panel->AddComponent<ZorvDicePanel>();
    // The label starts as "x", so finding the sum in it later proves that the panel wrote it.
    s.dice->_sumText = DefaultControls::CreateLabel(panel, "Sum", "x", 40, {100, 60});
    s.levelUp = root->AddComponent<ZorvLevelUpPanel>();
    s.levelUp->_mainPanel = s.main;
    s.levelUp->_dicePanel = s.dice;
  }, "LevelUpScene");
  return s;
}

TEST(ZorvDice, TheLevelUpPanelReplaysTheRollStaggeredThenShowsTheSumAndTheMainPanel) {
  HubArea area;
  // The second number of a record is a face counted from zero: faces 0 and 2 read 1 and 3, which
  // gives the sum of 4 checked below.
  ZorvGameManager::GameData->DiceRollStatpoints = std::vector<DiceData>{{3, 0}, {3, 2}};
  LevelUpScene s = MakeLevelUp(area, 2);
  area.app->Step();
  ASSERT_TRUE(s.dice->Object()->ActiveSelf()) << "a recorded roll shows the dice first";
  EXPECT_FALSE(s.main->ActiveSelf());
  EXPECT_TRUE(s.dies[0]->Object()->ActiveSelf()) << "die 0 at once";
  EXPECT_FALSE(s.dies[1]->Object()->ActiveSelf()) << "die 1 waits 0.15 s";
  // Two steps of 0.1 s bracket the 0.15 s stagger: after the first the second die must still be
  // hidden, after the second it must be out.
  area.app->StepSeconds(0.1f);
  EXPECT_FALSE(s.dies[1]->Object()->ActiveSelf());
  area.app->StepSeconds(0.1f);
  EXPECT_TRUE(s.dies[1]->Object()->ActiveSelf());
  // The sum is already fixed while the dice are still rolling; the label is checked only once they
  // have settled.
  EXPECT_EQ(s.dice->FinalSum, 4);
  ASSERT_TRUE(area.app->StepUntil([&] { return s.dice->Completions > 0; }, 120));
  EXPECT_EQ(s.dies[0]->ShownFace, 0);
  EXPECT_EQ(s.dies[1]->ShownFace, 2);
  EXPECT_EQ(s.dice->_sumText->Text(), "4");
  EXPECT_EQ(s.dice->Completions, 1) << "the throw completes once, when the last die settles";
  // 1.1 s and then 1.3 s after the throw completes bracket the 1.2 s wait from both sides.
  area.app->StepSeconds(1.1f);
  EXPECT_FALSE(s.main->ActiveSelf()) << "the main content comes 1.2 s after the roll";
  area.app->StepSeconds(0.2f);
  EXPECT_TRUE(s.main->ActiveSelf());
  EXPECT_FALSE(s.dice->Object()->ActiveSelf());
}

TEST(ZorvDice, EdgeCasesOfThePanels) {
  HubArea area;
  {
    SCOPED_TRACE("an empty roll shows the main content at once");
    ZorvGameManager::GameData->DiceRollStatpoints = std::vector<DiceData>{};
    LevelUpScene s = MakeLevelUp(area, 2);
    area.app->Step();
    EXPECT_TRUE(s.main->ActiveSelf());
    EXPECT_FALSE(s.dice->Object()->ActiveSelf());
  }
  {
    SCOPED_TRACE("more records than dice: the held dice are thrown and the sum counts them all");
    // The faces read 2, 2 and 3, so the sum is 7 although the two dice that exist can show only
    // the first two records.
    ZorvGameManager::GameData->DiceRollStatpoints = std::vector<DiceData>{{3, 1}, {3, 1}, {3, 2}};
    LevelUpScene s = MakeLevelUp(area, 2);
    area.app->Step();
    ASSERT_TRUE(area.app->StepUntil([&] { return s.dice->Completions > 0; }, 120));
    EXPECT_EQ(s.dice->FinalSum, 7);
    EXPECT_EQ(s.dice->ThrownDice.size(), 2u);
  }
  {
    SCOPED_TRACE("a face past the die's size shows its last face");
    LevelUpScene s = MakeLevelUp(area, 1);
    // A MaxSize of 3 leaves faces 0 to 2, so the 5 asked for below is held at 2.
    s.dies[0]->MaxSize = 3;
    s.dies[0]->SetRandomFace(5);
    EXPECT_EQ(s.dies[0]->ShownFace, 2);
  }
}

TEST(ZorvDice, TheQuestDieCallsItsHandlerOnceWithTheLatestThrow) {
  HubArea area;
  ZorvDicePanelQuest* panel = nullptr;
  area.app->BuildScene([&](Scene&) {
    Canvas* canvas = DefaultControls::CreateCanvas("QuestDice");
    SceneObject* o = SceneObject::Create("Panel", canvas->Object());
    // The panel is built hidden because showing it throws, and the handler has to be set before
    // that first throw.
    o->SetActive(false);
    CreateDie(o, "Die", {100, 100});
    panel = o->AddComponent<ZorvDicePanelQuest>();
  }, "QuestDice");
  area.app->Step();
  int calls = 0, seen = 0;
  // The sum is read inside the handler, so the test sees the value that a real listener would get
  // at that moment.
  panel->SetDelegate([&] { ++calls, seen = panel->FinalSum; });
  panel->Object()->SetActive(true);  // showing throws
  panel->ThrowDice();                 // and the second throw restarts the same die
  ASSERT_TRUE(area.app->StepUntil([&] { return calls > 0; }, 120));
  // Runs on after the first call, so that a late call from the throw that was restarted would be
  // counted too.
  area.app->Step(60);
  EXPECT_EQ(calls, 1);
  EXPECT_GE(seen, 1);
  EXPECT_LE(seen, 6);
  EXPECT_EQ(panel->Dice.front()->ShownFace + 1, seen) << "the die settles on the sum's face";
  // The handler is used up by its first call: this throw runs to its end without one, and the
  // count stays at 1.
  panel->ThrowDice();
  area.app->Step(90);
  EXPECT_EQ(calls, 1) << "no new handler, no new call";
}

// --- trophy room clock ---------------------------------------------------------------------------

TEST(TrophyRoom, FormatSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  // 3725 is 3600 + 2 * 60 + 5, hence 1:02:05. Fractions are cut and not rounded, as 59.9 stays at
  // 59 seconds, and hours run on past a day: 360000 / 3600 is 100. Negative and NaN input both
  // read as zero.
  for (Case c : {Case{3725, "1:02:05"}, Case{59.9f, "0:00:59"}, Case{360000, "100:00:00"}, Case{0, "0:00:00"},
                 Case{-5, "0:00:00"}, Case{std::numeric_limits<float>::quiet_NaN(), "0:00:00"}})
    EXPECT_EQ(UI_TrophyRoom::FormatSeconds(c.seconds), c.text) << c.seconds;
}

TEST(TrophyRoom, IconsFollowTheEarnedListAndTheDescriptionShowsItsColour) {
  HubArea area({.width = 1920, .height = 1080});
  auto& run = *ZorvGameManager::GameData;
  // Gives the run an empty list where there may have been none, so that a trophy can be written
  // through it below.
  run.TrophiesEarned.emplace();
  ZorvGameManager::GoToTrophyRoom();
  area.app->Step(4);
  auto* ui = dynamic_cast<UI_TrophyRoom*>(MiniGameManager::MiniGameUI());
  ASSERT_NE(ui, nullptr);
  ASSERT_GT(ui->Trophies.size(), 10u);
  // Earn the first trophy of the table, then refresh.
  ZorvTrophyIcon* first = ui->_iconTemplate.Get();
  ASSERT_TRUE(first->Trophy);
  (*run.TrophiesEarned)[std::to_string(static_cast<int32_t>(first->Trophy->TrophyName))] = *first->Trophy;
  // The list was changed behind the screen's back, so the icons have to be told to read it again.
  ui->RefreshTrophies();
  size_t earned = 0;
  for (auto& [name, icon] : ui->Trophies) earned += icon->Earned;
  EXPECT_EQ(earned, 1u);
  ui->OnTrophyPressed(ui->_iconTemplate->Trophy);
  auto* window = ui->Object()->GetComponentInChildren<ZorvTrophyDescription>();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(window->_title->Text().find("<color=white>"), std::string::npos);
  EXPECT_TRUE(window->_unlocked->Object()->ActiveSelf());
  EXPECT_FALSE(window->_locked->Object()->ActiveSelf());
  // The loop keeps the last unearned icon it meets; which one it is does not matter, as long as
  // its trophy is not the one earned above.
  ZorvTrophyIcon* other = nullptr;
  for (auto& [name, icon] : ui->Trophies)
    if (!icon->Earned) other = icon.Get();
  ASSERT_NE(other, nullptr);
  window->RefreshTrophy(other->Trophy);
  EXPECT_NE(window->_title->Text().find("<color=grey>"), std::string::npos);
  EXPECT_TRUE(window->_locked->Object()->ActiveSelf());
  // The window takes an optional trophy, and an empty one means close, not an error.
  window->RefreshTrophy(std::nullopt);
  EXPECT_FALSE(window->Object()->ActiveSelf()) << "no trophy closes the window";
}

// --- quest ---------------------------------------------------------------------------------------

TEST(Quest, TheOutcomeTable) {
  // An empty success means that a win changes no attribute, while the effect is compared on its
  // own. Each row has a loss, which is why fail is read below without a check.
  struct Row {
    int draw, step, min;
    std::optional<std::pair<ZorvAttribute, float>> success, fail;
    MiniGameEffectType effect;
  };
  const auto HP = ZorvAttribute::HP, XP = ZorvAttribute::ExpTotal, Gold = ZorvAttribute::Gold;
  // Where an event has two rows, the amounts grow with the step. Event 1 loses 100 HP at step 0
  // and 150 at step 1, event 2 moves 200 and then 300 gold either way, and event 3 loses 60 and
  // then 90 HP. The minimum stays the same for both steps.
  for (const Row& r : {Row{0, 0, 3, std::nullopt, std::pair{HP, -50.f}, MiniGameEffectType::Buff_Haste},
                       Row{1, 0, 4, std::pair{XP, 1.f}, std::pair{HP, -100.f}, MiniGameEffectType::Null},
                       Row{1, 1, 4, std::pair{XP, 2.f}, std::pair{HP, -150.f}, MiniGameEffectType::Null},
                       Row{2, 0, 3, std::pair{Gold, 200.f}, std::pair{Gold, -200.f}, MiniGameEffectType::Null},
                       Row{2, 1, 3, std::pair{Gold, 300.f}, std::pair{Gold, -300.f}, MiniGameEffectType::Null},
                       Row{3, 0, 4, std::nullopt, std::pair{HP, -60.f}, MiniGameEffectType::Null},
                       Row{3, 1, 4, std::nullopt, std::pair{HP, -90.f}, MiniGameEffectType::Null}}) {
    SCOPED_TRACE("event " + std::to_string(r.draw) + " step " + std::to_string(r.step));
    const ZorvQuestData q = ZorvQuestData::Make(r.draw, r.step);
    EXPECT_EQ(q.DiceRollMin, r.min);
    EXPECT_EQ(q.Option_A_Success_Effect, r.effect);
    // Stops the test when one side has a success and the other has none, since the values are read
    // through both just below.
    ASSERT_EQ(q.Option_A_Success.has_value(), r.success.has_value());
    if (r.success) {
      EXPECT_EQ(q.Option_A_Success->Attribute, r.success->first);
      EXPECT_FLOAT_EQ(q.Option_A_Success->Val, r.success->second);
    }
    ASSERT_TRUE(q.Option_A_Fail);
    EXPECT_EQ(q.Option_A_Fail->Attribute, r.fail->first);
    EXPECT_FLOAT_EQ(q.Option_A_Fail->Val, r.fail->second);
    EXPECT_FALSE(q.Option_B) << "no event offers a second choice";
    ASSERT_TRUE(q.Option_A);
    // The caption is compared whole, minimum included, so a change to the English wording or to
    // the highlight colour fails here as well.
    EXPECT_EQ(*q.Option_A, "Roll (<color=#ffd200ff>" + std::to_string(r.min) + " minimum</color>)");
  }
}

TEST(Quest, FromTheMapTheRollDecidesByTheMinimumAndTheWalkCompletesTheNode) {
  struct Case {
    int draw, sum;
    bool success;
  };
  // A roll equal to the minimum wins. Event 2 needs 3, so 3 wins and 2 loses; events 1 and 3 need
  // 4, so for event 1 a 3 loses and a 4 wins.
  for (Case c : {Case{2, 3, true}, Case{2, 2, false}, Case{1, 3, false}, Case{1, 4, true}, Case{3, 6, true}}) {
    SCOPED_TRACE("event " + std::to_string(c.draw) + " sum " + std::to_string(c.sum));
    HubArea area;
    auto* screen = area.Enter<ZorvQuestMiniGame>(NodeType::Quest);
    ASSERT_NE(screen, nullptr);
    auto* ui = dynamic_cast<ZorvQuestMiniGameUI*>(MiniGameManager::MiniGameUI());
    ASSERT_NE(ui, nullptr);
    // The node is held from here on, so that its state can still be read after the screen has been
    // left.
    auto node = ZorvGameManager::GameData->CurrentNode;
    ui->Quest = ZorvQuestData::Make(c.draw, 0);
    ui->LoadDescription();
    // The sum is put in by hand and OnDiceRolled is called directly. No die is thrown, so the
    // outcome depends on the case alone.
    ui->DicePanel->FinalSum = c.sum;
    const int32_t expBefore = ZorvGameManager::GetPlayerData()->ExpTotal();
    ui->OnDiceRolled();
    ASSERT_TRUE(ui->Succeeded);
    EXPECT_EQ(*ui->Succeeded, c.success);
    const auto& end = ZorvGameManager::GameData->EndGameData;
    // Gold is handed over as end-of-game data, with a loss as a negative amount, so event 2 gives
    // exactly one entry of 200 or -200.
    if (c.draw == 2) {
      ASSERT_TRUE(end);
      ASSERT_EQ(end->size(), 1u);
      EXPECT_EQ(end->front(), (MiniGameEndData{ZorvAttribute::Gold, c.success ? 200 : -200}));
    }
    // Experience is compared with the value read before the roll, so the player's starting total
    // does not matter.
    if (c.draw == 1 && c.success) {
      EXPECT_EQ(ZorvGameManager::GetPlayerData()->ExpTotal(), expBefore + 1);
    }
    // The node is completed before the map is back: it is checked after 1.05 s, the new screen
    // only 0.4 s later.
    area.app->StepSeconds(1.05f);
    EXPECT_EQ(node->Status, NodeState::Completed) << "the walk away completes the node";
    area.app->StepSeconds(0.4f);
    ASSERT_NE(MiniGameManager::MiniGame(), nullptr);
    EXPECT_NE(MiniGameManager::MiniGame()->Type(), MiniGameType::Quest) << "the map returns";
  }
}

TEST(Quest, AnHpLossLeavesOneHpAndTheRollButtonThrowsOnce) {
  HubArea area;
  auto* screen = area.Enter<ZorvQuestMiniGame>(NodeType::Quest);
  ASSERT_NE(screen, nullptr);
  auto* ui = dynamic_cast<ZorvQuestMiniGameUI*>(MiniGameManager::MiniGameUI());
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(ui->DicePanel->Object()->ActiveSelf()) << "the die waits hidden";
  // A loss far beyond the player's health stops at 1 HP. The quest then starts from the lowest
  // value, where its own loss of 90 would go below zero if it were not held.
  ZorvGameManager::AddHP(-100000, false, false);
  ASSERT_EQ(ZorvGameManager::HP(), 1);
  ui->Quest = ZorvQuestData::Make(3, 1);
  // LoadDescription returns the text it builds, which lets the test look for single lines in it.
  const std::string text = ui->LoadDescription();
  EXPECT_EQ(text.find("If success"), std::string::npos) << "event 3 has no success line";
  EXPECT_NE(text.find("<color=red>-90"), std::string::npos) << text;
  ui->OnOptionAPressed();
  // Calling the handler directly gets past the button that the first press has hidden. The throw
  // must still complete only once.
  ui->OnOptionAPressed();
  EXPECT_FALSE(ui->_buttonA->ActiveSelf());
  ASSERT_TRUE(area.app->StepUntil([&] { return ui->Succeeded.has_value(); }, 120));
  EXPECT_EQ(ui->DicePanel->Completions, 1);
  // The roll is left to the die here, so the check has to hold for a win and a loss alike.
  EXPECT_GE(ZorvGameManager::HP(), 1) << "a quest never kills";
}

// --- chest guess ---------------------------------------------------------------------------------

TEST(ChestGuess, TheRowSwapsThenThePickPaysGoldGemsOrLoot) {
  struct Case {
    ZorvItemName name;
    int value;
  };
  // One case for each way a reward is paid: gold and gems become end-of-game data with their
  // value, while the potion goes to the loot and only the number of items is checked.
  for (Case c : {Case{ZorvItemName::Gold, 120}, Case{ZorvItemName::Gems, 3}, Case{ZorvItemName::Potion_Red, 0}}) {
    SCOPED_TRACE(EnumToString(c.name));
    HubArea area;
    auto* screen = area.Enter<Guess_MiniGame>(NodeType::Chest);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Chests.size(), 4u);
    std::vector<float> xs;
    for (auto& chest : screen->Chests) xs.push_back(chest->Object()->LocalPosition().x);
    // Sorted because the order of Chests need not run from left to right. Four chests two units
    // apart and centred on zero stand at -3, -1, 1 and 3.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{-3, -1, 1, 3}));
    Guess_Chest* target = screen->Chests.front().Get();
    // This position serves only for the early tap. The pointer follows the same chest through the
    // swaps, but its place changes, so the pick below reads the position again.
    const Vector2 at{target->Object()->Position().x, target->Object()->Position().y};
    screen->OnPointerDown(at);
    EXPECT_FALSE(screen->IsWin) << "a tap before the unlock does nothing";
    ASSERT_TRUE(area.app->StepUntil([&] { return !screen->isLocked; }, 60 * 20));
    // The unlock comes only after all ten swaps (maxSwapCount), and by then each chest must have
    // come to rest.
    EXPECT_EQ(screen->swapCount, 10);
    for (auto& chest : screen->Chests) {
      EXPECT_EQ(chest->State(), Guess_Chest::ChestState::Idle);
      EXPECT_NEAR(chest->Object()->LocalPosition().y, 0, 1e-3) << "back on the row";
    }
    ZorvItemData item;
    item.Name = c.name;
    item.Value = c.value;
    // Replaces whatever the game put into this chest, so the pay-out can be compared with a known
    // item.
    target->SetItemData(item);
    ASSERT_NE(target->_itemName, nullptr);
    EXPECT_EQ(target->_itemName->Text(), ZorvItemCaption(item)) << "the chest names what it holds";
    EXPECT_FALSE(target->_itemName->Text().empty());
    // Loot and its item list may both be absent before the first reward, which counts as zero
    // items here.
    const size_t lootBefore = ZorvGameManager::GameData->Loot && ZorvGameManager::GameData->Loot->Items
                                  ? ZorvGameManager::GameData->Loot->Items->size() : 0;
    // No chest stands further out than 3 on the row, so this point misses them all. The miss must
    // not use up the pick.
    screen->OnPointerDown({100, 100});
    EXPECT_FALSE(screen->IsWin) << "a tap beside the chests waits for a pick";
    screen->OnPointerDown({target->Object()->Position().x, target->Object()->Position().y});
    EXPECT_TRUE(screen->IsWin);
    // Both currencies take the same path and differ only in the attribute: 120 gold gives one Gold
    // entry of 120, 3 gems one Gem entry of 3.
    if (c.name == ZorvItemName::Gold || c.name == ZorvItemName::Gems) {
      ASSERT_TRUE(screen->EndGameData);
      EXPECT_EQ(*screen->EndGameData,
                (std::vector<MiniGameEndData>{{c.name == ZorvItemName::Gold ? ZorvAttribute::Gold : ZorvAttribute::Gem, c.value}}));
    } else {
      ASSERT_TRUE(ZorvGameManager::GameData->Loot && ZorvGameManager::GameData->Loot->Items);
      EXPECT_EQ(ZorvGameManager::GameData->Loot->Items->size(), lootBefore + 1) << "other rewards wait as loot";
    }
  }
}

// --- tap-tap -------------------------------------------------------------------------------------

TEST(TapTap, DamageFormula) {
  struct Case {
    int hits;
    bool mobile;
    int damage;
  };
  // The rows agree with whole tens of hits on mobile and whole dozens elsewhere, with 1 as the
  // least. So 40 hits give 4 on mobile, but 40 / 12 is 3.3 and gives 3 elsewhere; 9 hits on mobile
  // would give 0 and are raised to 1.
  for (Case c : {Case{0, true, 1}, Case{0, false, 1}, Case{9, true, 1}, Case{25, true, 2}, Case{25, false, 2},
                 Case{36, true, 3}, Case{36, false, 3}, Case{40, true, 4}, Case{40, false, 3}, Case{120, false, 10}})
    EXPECT_EQ(MiniGame_TapTap::DamageFor(c.hits, c.mobile), c.damage) << c.hits << (c.mobile ? " mobile" : "");
}

TEST(TapTap, CountdownThenSixSecondsOfHitsThenTheWinPaysDamageAndRaisesTheRecord) {
  HubArea area;
  auto* screen = area.Enter<MiniGame_TapTap>(NodeType::Dummy);
  ASSERT_NE(screen, nullptr);
  auto head = screen->_headCollider->Bounds().Center();
  screen->OnPointerDown(head);
  EXPECT_EQ(screen->hitCounter, 0) << "taps during the count do nothing";
  // GO! comes at 3.15 s, so 3.25 s is just past it and nearly the whole playing time is still
  // left.
  area.app->StepSeconds(3.25f);
  ASSERT_TRUE(screen->IsActive()) << "GO! at 3.15 s";
  // 25 hits make 2 damage on mobile and elsewhere alike, so the pay-out checked below does not
  // depend on the platform the test runs on.
  for (int i = 0; i < 25; ++i) screen->OnPointerDown(head);
  screen->OnPointerDown({-8, 4});
  EXPECT_EQ(screen->hitCounter, 25) << "a tap beside the dummy is a miss";
  ASSERT_TRUE(area.app->StepUntil([&] { return screen->IsWin; }, 60 * 7));
  ASSERT_TRUE(screen->EndGameData);
  EXPECT_EQ(*screen->EndGameData, (std::vector<MiniGameEndData>{{ZorvAttribute::Damage, 2}}));
  EXPECT_EQ(ZorvGameManager::GameData->GameRecords->TapTap, 25);
}

TEST(TapTap, TheSecondsChangeColourByTheShareLeft) {
  const Color green{0, 1, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, red{1, 0, 0, 1};
  // The colour goes by the share of the time left. 3 of 6 s is one half and still green, 2.5 s is
  // about 0.42 and yellow, and 1.2 s is 0.2 and already red.
  for (auto [seconds, colour] : {std::pair{6.f, green}, std::pair{3.f, green}, std::pair{2.5f, yellow},
                                  std::pair{1.2f, red}, std::pair{0.f, red}})
    EXPECT_EQ(MiniGame_TapTap::TimeColour(seconds / MiniGame_TapTap::gameTime), colour) << seconds;
}

// --- camp ----------------------------------------------------------------------------------------

TEST(Camp, TheReturnCompletesTheNodeAndRestoresThePlayer) {
  HubArea area;
  // The player is brought down to 1 HP first, as a restore would not show on one in full health.
  ZorvGameManager::AddHP(-100000, false, false);
  const float hurt = ZorvGameManager::HP();
  auto* screen = area.Enter<MiniGame_Sleep>(NodeType::Fire);
  ASSERT_NE(screen, nullptr);
  auto node = ZorvGameManager::GameData->CurrentNode;
  auto* ui = dynamic_cast<SleepUI*>(MiniGameManager::MiniGameUI());
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(ui->_returnButton->ActiveSelf()) << "the way back shows after 0.7 s";
  EXPECT_FALSE(ui->Quotes.empty());
  EXPECT_FALSE(ui->_quote->Text().empty());
  area.app->StepSeconds(0.8f);
  EXPECT_TRUE(ui->_returnButton->ActiveSelf());
  // The first snore comes at once and the second 0.7 s later. The further two seconds below make
  // sure that no third one follows.
  EXPECT_EQ(screen->count, 2) << "two snores, 0.7 s apart";
  area.app->StepSeconds(2);
  EXPECT_EQ(screen->count, 2);
  // Far to the right turns the view to the limit and no further.
  screen->OnBeginDrag({0, 0});
  // A drag this long would turn the view far past its limit, so the total must stop at the limit
  // itself. Dragging to the right counts downwards from zero.
  screen->OnDrag({50, 0});
  EXPECT_FLOAT_EQ(screen->totalRotationY, -8.5f);
  // The other axis has a limit of its own, 7 against 8.5.
  screen->OnDrag({0, 50});
  EXPECT_FLOAT_EQ(screen->totalRotationX, 7);
  ui->OnReturn();
  // The node is complete as soon as OnReturn comes back, without a step of the app; only the
  // change of screen takes time.
  EXPECT_EQ(node->Status, NodeState::Completed);
  EXPECT_EQ(node->GetLockType(), StageLockType::Completed);
  EXPECT_GT(ZorvGameManager::HP(), hurt) << "the camp restores the player";
  area.app->Step(60);
  EXPECT_NE(MiniGameManager::MiniGame()->Type(), MiniGameType::Sleep);
}

TEST(Camp, EscapeLeavesAsTheReturnButtonDoesCompletingTheNode) {
  HubArea area;
  ASSERT_NE(area.Enter<MiniGame_Sleep>(NodeType::Fire), nullptr);
  auto node = ZorvGameManager::GameData->CurrentNode;
  // Escape is pressed once the return button is out, which takes 0.7 s.
  area.app->StepSeconds(0.8f);
  area.app->Key(platform::KeyCode::Escape);
  EXPECT_EQ(node->Status, NodeState::Completed);
  area.app->Step(60);
  EXPECT_NE(MiniGameManager::MiniGame()->Type(), MiniGameType::Sleep);
}

}  // namespace

namespace {

// --- title ---------------------------------------------------------------------------------------

TEST(TitleScreen, ContinueGoesOnAsATapDoes) {
  HubArea area;
  // A run that has got past row 0 is what brings up the continue button.
  ZorvGameManager::GameData->LastRow = 2;
  MiniGameManager::GoToMiniGame(MiniGameType::TapScreen, false);
  area.app->Step(3);
  auto* ui = dynamic_cast<UI_TapScreen_MiniGame*>(MiniGameManager::MiniGameUI());
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->_continueButton->ActiveInHierarchy());
  // Goes through the button's own click event, so the wiring between button and screen is tested
  // along with the handler.
  ui->_continueButton->GetComponent<platform::Button>()->onClick.Invoke();
  // The lambda tests for a game first, because there may be none for a moment between two screens.
  EXPECT_TRUE(area.app->StepUntil(
      [] { return MiniGameManager::MiniGame() && MiniGameManager::MiniGame()->Type() != MiniGameType::TapScreen; }, 600));
}

TEST(TitleScreen, TheNewGameButtonShowsOnceARunHasProgressedAndEndsTheRun) {
  // Row 0 stands for a run without progress, row 2 for one that could be continued.
  for (int row : {0, 2}) {
    SCOPED_TRACE("row " + std::to_string(row));
    HubArea area;
    ZorvGameManager::GameData->LastRow = row;
    MiniGameManager::GoToMiniGame(MiniGameType::TapScreen, false);
    area.app->Step(3);
    auto* ui = dynamic_cast<UI_TapScreen_MiniGame*>(MiniGameManager::MiniGameUI());
    ASSERT_NE(ui, nullptr);
    // The two buttons share a parent, and it is this parent that is shown or hidden, so one check
    // covers both.
    EXPECT_EQ(ui->_newGameButton->Parent()->ActiveSelf(), row > 0);
    EXPECT_EQ(ui->_continueButton->Parent(), ui->_newGameButton->Parent()) << "continue and new game come together";
    EXPECT_EQ(ui->_hint->Text(), GameStringPool::GetString(row > 0 ? StringValueType::TAP_PLAY : StringValueType::TAP_START));
    EXPECT_FALSE(ui->_hint->Text().empty());
    // Without progress there is no run to give up, so the rest applies to row 2 only.
    if (row == 0) continue;
    ui->OnNewGamePressed();
    // The question put to the player has to say that the run is lost. Pressing the button does not
    // end the run yet; that is left to ConfirmNewGame, called here in place of the dialog's
    // answer.
    EXPECT_NE(GameStringPool::GetString(StringValueType::ZORV_START_NEW_GAME).find("lost"), std::string::npos);
    ui->ConfirmNewGame();
    EXPECT_TRUE(ZorvGameManager::GameData->IsGameOver);
    ASSERT_TRUE(area.app->StepUntil([] { return MiniGameManager::MiniGame() && MiniGameManager::MiniGame()->Type() == MiniGameType::GameOver; }, 120));
  }
}

}  // namespace

namespace {

TEST(ZorvDice, TheLevelUpWindowReplaysTheRollBeforeItsContent) {
  HubArea area;
  // The HubArea constructor has already set DecorateLevelUp through RegisterHubScreens, so the
  // window made from this template gets its dice. MakeLevelUp is not used, which puts the real
  // arrangement under test.
  RegisterZorvNotificationTemplates();
  ZorvGameManager::GameData->DiceRollStatpoints = std::vector<DiceData>{{3, 1}, {3, 2}};
  SceneObject* window = nullptr;
  area.app->BuildScene([&](Scene&) {
    Canvas* canvas = DefaultControls::CreateCanvas("Notifications");
    window = Templates::Instantiate(ZorvNotificationLayer::LevelUpTemplate, canvas->Object());
  }, "LevelUpWindow");
  ASSERT_NE(window, nullptr);
  auto* panel = window->GetComponent<ZorvLevelUpPanel>();
  // The panel is added by the hook alone, so finding it proves that the hook ran on this window.
  ASSERT_NE(panel, nullptr);
  window->SetActive(true);
  area.app->Step();
  EXPECT_FALSE(panel->_mainPanel->ActiveSelf());
  ASSERT_TRUE(area.app->StepUntil([&] { return panel->_dicePanel->Completions > 0; }, 120));
  // Faces 1 and 2 read 2 and 3, which makes 5.
  EXPECT_EQ(panel->_dicePanel->FinalSum, 5);
  ASSERT_TRUE(area.app->StepUntil([&] { return panel->_mainPanel->ActiveSelf(); }, 90));
}

}  // namespace

namespace {

TEST(Quest, TheEndlessChapterUsesTheLastChaptersPicturesAndLava) {
  HubArea area;
  ZorvGameManager::GameData->StoryId = 3;
  // The list for the last chapter holds one picture, so row 5 lies far past its end and has to be
  // brought back into range.
  ZorvGameManager::GameData->LastRow = 5;
  MiniGameManager::GoToMiniGame(MiniGameType::Quest, false);
  area.app->Step(3);
  auto* screen = dynamic_cast<ZorvQuestMiniGame*>(MiniGameManager::MiniGame());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->_background->GetSprite(), screen->bg_level_2.front()) << "row 5 of a one-picture list";
  EXPECT_TRUE(screen->_lavaParticles->ActiveSelf());
  EXPECT_FALSE(screen->_snowParticles->ActiveSelf());
}

// The manager reads screen types from the names in its folder: a piece there is refused with a
// warning at every start, so the chest piece lives elsewhere.
TEST(ChestGuess, OnlyScreensAndOverlaysSitInTheScreensFolder) {
  // Emptied first, so the folder lists what RegisterHubScreens itself puts there and nothing left
  // by an earlier test.
  Templates::Clear();
  RegisterHubScreens();
  ASSERT_TRUE(Templates::Exists(Guess_MiniGame::ChestTemplate));
  for (const std::string& path : Templates::ListFolder(MiniGameManager::PrefabFolder)) {
    std::string name = path.substr(path.rfind('/') + 1);
    // The whole name is tried before UI is cut off, so a type whose own name ended in UI would be
    // kept intact. "QuestUI" does not parse, becomes "Quest" and then does.
    if (!EnumParse<MiniGameType>(name, false) && name.ends_with("UI")) name.resize(name.size() - 2);
    EXPECT_TRUE(EnumParse<MiniGameType>(name, false).has_value()) << path;
  }
  // The table is shared by the whole program, so these entries are not left behind for the next
  // test.
  Templates::Clear();
}

TEST(ChestGuess, ARowOfOneChestGoesStraightToThePick) {
  HubArea area;
  auto* screen = area.Enter<Guess_MiniGame>(NodeType::Chest);
  ASSERT_NE(screen, nullptr);
  // A swap needs two chests. With one left, MakeASwitch must open the pick at once and count no
  // swap, or the game would stay locked for good.
  screen->Chests.resize(1);
  screen->MakeASwitch();
  EXPECT_FALSE(screen->isLocked);
  EXPECT_EQ(screen->swapCount, 0);
}

}  // namespace
