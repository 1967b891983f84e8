/*
 * Drives the static functions of ZorvGameManager, ZorvShopManager and ZorvNotificationManager
 * against a fresh run and checks the run's data afterwards. The Rewards fixture seeds the random
 * numbers, loads the catalogue and installs the run as the shared GameData; the later groups reuse
 * it under other names or extend it with a recording pop-up host. Events, hosts and views are
 * static too, so what a test attaches has to be detached before its locals go away.
 */
#include <gtest/gtest.h>

#include "platform/base/RecordSerializer.h"
#include "platform/base/Random.h"
#include "zorv/map/NodeData.h"
#include "zorv/run/StandInMiniGame.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvNotificationManager.h"
#include "zorv/run/ZorvShopManager.h"
#include "zorv/run/ZorvWindows.h"
#include "zorv/run/records/ZorvCatalogue.h"

using A = ZorvAttribute;

namespace {

// Pop-ups are recorded instead of shown.
class RecordingHost : public ZorvWindowHost, public platform::Lifetimed {
 public:
  std::vector<std::string> texts;
  // Runs parallel to texts, with one entry per pop-up: true when the first button carries an
  // action. A pop-up without buttons counts as false, and the emptiness test comes first so that
  // index 0 is not read then.
  std::vector<bool> withAction;
  void ShowPopUp(const std::string& text, std::vector<ZorvPopUpButton> buttons) override {
    texts.push_back(text);
    withAction.push_back(!buttons.empty() && static_cast<bool>(buttons[0].Action));
  }
  void CloseLast() override {}
  void SetLoadScreen(bool) override {}
};

// The managers work on one static GameData, so each test gets its own run in SetUp and the pointer
// is cleared again in TearDown. The fixture's run and the manager's pointer refer to the same
// object, which lets a test prepare and inspect the data directly.
class Rewards : public ::testing::Test {
 protected:
  std::shared_ptr<ZorvGameData> run;
  // Owner for the event subscriptions made by the tests. It outlives the locals that their
  // handlers capture, which is why the tests also clear the events themselves.
  platform::Lifetimed owner;

  void SetUp() override {
    // Seeded before the run is created, so draws made during creation or by the test repeat from
    // one execution to the next.
    platform::Random::Seed(7);
    ZorvCatalogue::LoadAll();
    run = std::make_shared<ZorvGameData>();
    run->CreateNewGame();
    ZorvGameManager::GameData = run;
    // A static that would otherwise carry its value from one test into the next.
    ZorvGameManager::purchaseFlag = 0;
  }
  void TearDown() override {
    ZorvGameManager::GameData = nullptr;
    ZorvCatalogue::Clear();
  }
  // Looks the sheet up at each call, so it follows run when a test calls CreateNewGame or installs
  // another run. A reference kept across such a call could point to the old sheet.
  ZorvPlayerData& sheet() { return *run->PlayerData; }
  void SetSheetValue(A a, float v) {
    // Writes the stored entry, or creates it if the sheet has none, and then refreshes the
    // dictionary so that getters such as GoldBonus and SpellSlotCount see the new value.
    if (ZorvAttributeData* e = sheet().FindAttribute(a)) e->Val = v;
    else sheet().CreateData(a, v);
    sheet().RefreshDictionary();
  }
  // The chapter map's node at (row, col), entered and finishing as the current node.
  std::shared_ptr<NodeData> Enter(const std::shared_ptr<NodeData>& mapNode, NodeType type) {
    // The type is set before the current node is taken from mapNode, because OnGameCompleted picks
    // the recovery by the current node's type. Finishing is the one status that function accepts.
    mapNode->NodeType = static_cast<int32_t>(type);
    run->SetCurrentNode(mapNode->GetSerializable());
    run->CurrentNode->Status = NodeState::Finishing;
    return mapNode;
  }
  // Finds a node that has somewhere to go and shares its row with at least one other node. The
  // first keeps the chapter from ending, the second gives the completion test a neighbour to
  // close. Null entries are skipped, and the result is null when no node fits.
  std::shared_ptr<NodeData> NodeWithNext(int32_t chapter) {
    for (const auto& n : run->Story->Maps[chapter].Nodes)
      if (n && n->Row >= 0 && !ZorvGameManager::FindNextNodes(*n).empty()) {
        // A row with a neighbour shows the rows behind being closed.
        int32_t inRow = 0;
        // Adds 1 for each node in the same row, n itself included, so a count above 1 means a real
        // neighbour.
        for (const auto& m : run->Story->Maps[chapter].Nodes) inRow += m && m->Row == n->Row;
        if (inRow > 1) return n;
      }
    return nullptr;
  }
  std::shared_ptr<NodeData> Boss(int32_t chapter) {
    for (const auto& n : run->Story->Maps[chapter].Nodes)
      if (n && n->GetNodeType() == NodeType::Boss) return n;
    return nullptr;
  }
};

TEST_F(Rewards, FinishedScreenAppliesTheGoldBonusAndAppendsToPendingRewards) {
  struct Case {
    int32_t gold, bonus, pending;
  };
  // 40 gold with 25 percent gives 50, without a bonus it stays 40, and 10 with 3 percent gives
  // 10.3, which is cut to 10.
  for (Case c : {Case{40, 25, 50}, Case{40, 0, 40}, Case{10, 3, 10}}) {
    SCOPED_TRACE(c.bonus);
    SetSheetValue(A::Gold_Bonus, static_cast<float>(c.bonus));
    // Makes sure the value really reached the getter that OnMiniGameFinished reads, so a wrong
    // amount below can be put down to the calculation.
    ASSERT_EQ(sheet().GoldBonus(), c.bonus);
    run->EndGameData = std::vector<MiniGameEndData>{{A::ExpTotal, 2}};
    StandInMiniGame screen;
    // The gems have a value large enough for a bonus to show: 40 would become 50 in the first case
    // if the scaling were not limited to gold.
    screen.EndGameData = std::vector<MiniGameEndData>{{A::Gold, c.gold}, {A::Gem, 40}};
    ZorvGameManager::OnMiniGameFinished(&screen);
    const std::vector<MiniGameEndData> want{{A::ExpTotal, 2}, {A::Gold, c.pending}, {A::Gem, 40}};
    EXPECT_EQ(*run->EndGameData, want) << "unpaid rewards stay, the bonus touches gold only";
  }
}

TEST_F(Rewards, PayoutCreditsEachKindAndEmptiesThePendingList) {
  const int32_t hpMax = sheet().HPMax();
  const int32_t exp = sheet().ExpTotal();
  run->Gold = 5;
  // One entry of each kind that is paid out, plus Speed, which the payout does not know. HP and
  // HP_Max together raise the maximum by 10 + 5 = 15, and Gold and Gold_Bonus add up to 50 on top
  // of the 5 held.
  run->EndGameData = std::vector<MiniGameEndData>{
      {A::ExpTotal, 2}, {A::HP, 10}, {A::HP_Max, 5}, {A::Gold, 40}, {A::Gold_Bonus, 10}, {A::Gem, 3}, {A::Speed, 99}};
  ZorvGameManager::CheckEndGameData();
  EXPECT_EQ(sheet().ExpTotal(), exp + 2);
  EXPECT_EQ(sheet().HPMax(), hpMax + 15);
  EXPECT_EQ(run->Gold, 55);
  EXPECT_EQ(run->Gems, 3);
  EXPECT_EQ(run->Gold_Earned_In_Game, 50);
  // The list itself stays present and is merely emptied, so the optional has to be checked before
  // its content.
  ASSERT_TRUE(run->EndGameData);
  EXPECT_TRUE(run->EndGameData->empty());
}

TEST_F(Rewards, LevelUpPredictionCountsPendingExperience) {
  // The threshold is three times the level: 5 passes the 3 of level 1 but not the 6 of level 2, so
  // the refreshed level is 2.
  SetSheetValue(A::ExpTotal, 5);
  sheet().RefreshLevel();
  ASSERT_EQ(sheet().Level(), 2);
  // Without a pending list the answer is false before any sum is made. The last case below has a
  // list, but 5 + 0 stays under 6.
  run->EndGameData.reset();
  EXPECT_FALSE(ZorvGameManager::WillLevelUp());
  run->EndGameData = std::vector<MiniGameEndData>{{A::ExpTotal, 2}, {A::ExpTotal, 2}};
  EXPECT_TRUE(ZorvGameManager::WillLevelUp()) << "5 + 4 reaches 6";
  run->EndGameData = std::vector<MiniGameEndData>{{A::ExpTotal, 0}};
  EXPECT_FALSE(ZorvGameManager::WillLevelUp());
  EXPECT_EQ(ZorvGameManager::GetExpTotalForLevel(0), 0);
  EXPECT_EQ(ZorvGameManager::GetExpTotalForLevel(4), 12);
}

TEST_F(Rewards, CompletionUnlocksAheadAndClosesTheRowsBehind) {
  const auto mapNode = NodeWithNext(0);
  ASSERT_TRUE(mapNode);
  // A chest has no recovery of its own, so this test sees the effect on the map alone.
  Enter(mapNode, NodeType::Chest);
  ZorvGameManager::OnGameCompleted();
  EXPECT_EQ(mapNode->GetLockType(), StageLockType::Completed);
  for (const auto& n : ZorvGameManager::FindNextNodes(*mapNode)) EXPECT_EQ(n->GetLockType(), StageLockType::Unlocked);
  for (const auto& n : run->Story->Maps[0].Nodes)
    if (n && n != mapNode && n->Row == mapNode->Row) { EXPECT_EQ(n->GetLockType(), StageLockType::Unreachable); }
  EXPECT_FALSE(run->CurrentNode);
  EXPECT_EQ(run->StoryId, 0);

  // A repeated call, or a node still being played, changes nothing.
  ZorvGameManager::OnGameCompleted();
  // The node that was just unlocked becomes the current one with status InProgress. The call must
  // stop at the status check, so the lock stays Unlocked and the current node is kept.
  const auto other = ZorvGameManager::FindNextNodes(*mapNode).front();
  run->SetCurrentNode(other->GetSerializable());
  run->CurrentNode->Status = NodeState::InProgress;
  ZorvGameManager::OnGameCompleted();
  EXPECT_EQ(other->GetLockType(), StageLockType::Unlocked);
  EXPECT_TRUE(run->CurrentNode);
}

TEST_F(Rewards, LastNodeOfAChapterAdvancesTheStory) {
  const auto boss = Boss(0);
  ASSERT_TRUE(boss);
  const int32_t shopLevel = run->ShopLevel;
  // No node follows the boss, which is what makes OnGameCompleted close the map and raise StoryId
  // from 0 to 1. The lock value of the next map is left at 0.
  Enter(boss, NodeType::Boss);
  ZorvGameManager::OnGameCompleted();
  EXPECT_EQ(run->StoryId, 1);
  EXPECT_EQ(run->Story->Maps[0].ArenaLockType, static_cast<int32_t>(StageLockType::Completed));
  EXPECT_EQ(run->Story->Maps[1].ArenaLockType, 0);
  // The expected level is one more than before but at least 0, so the check also holds for a run
  // that starts with a negative shop level.
  EXPECT_EQ(run->ShopLevel, std::max(shopLevel + 1, 0)) << "a boss adds a shop batch";
  EXPECT_EQ(run->ShopLevelCurrent, run->ShopLevel);
}

TEST_F(Rewards, RecoveryFollowsTheNodeType) {
  ASSERT_EQ(sheet().HPMax(), 150);
  ASSERT_EQ(sheet().MPMax(), 50);
  struct Case {
    NodeType type;
    int32_t hp, mp;
    bool staminaFull, armourFull;
  };
  // Each case starts from 50 health and 10 mana with stamina and armour drained. After a fight, 20
  // percent adds 29 of 150 health and 9 of 50 mana, hence 79 and 19. A boss refills everything,
  // Fire refills all but the armour, and a chest changes nothing.
  for (Case c : {Case{NodeType::Varrin, 79, 19, true, true}, Case{NodeType::Varrin_Elite, 79, 19, true, true},
                 Case{NodeType::Boss, 150, 50, true, true}, Case{NodeType::Fire, 150, 50, true, false},
                 Case{NodeType::Chest, 50, 10, false, false}}) {
    SCOPED_TRACE(EnumToString(c.type));
    run->StoryId = 0;
    SetSheetValue(A::RecoveryAfterBattle_Percent, 20);
    // The negative amounts bring health from 150 to 50 and mana from 50 to 10. Those for stamina
    // and armour are chosen larger than what is there, to empty them.
    sheet().AddAttribute(A::HP, -100);
    sheet().AddAttribute(A::Mana, -40);
    sheet().AddAttribute(A::SP, -1000);
    sheet().AddAttribute(A::ARM, -1000);
    // The Boss case uses an inner node as well, so it tests the recovery without ending the
    // chapter.
    Enter(NodeWithNext(0), c.type);
    ZorvGameManager::OnGameCompleted();
    EXPECT_EQ(sheet().HP(), c.hp);
    EXPECT_EQ(static_cast<int32_t>(sheet().MP()), c.mp);
    EXPECT_EQ(sheet().SP() == sheet().SPMax(), c.staminaFull);
    EXPECT_EQ(sheet().ARM() == sheet().ARMMax(), c.armourFull);
    // Restores full values and an unplayed map for the next case; the loop would otherwise
    // subtract from what the last case left.
    run->CreateNewGame();
  }
}

TEST_F(Rewards, GameOverScoresTheRunAndKeepsTheRecords) {
  // The reference stays usable through both game overs, because OnGameOver creates new records
  // only when the run has none.
  ZorvRecords& rec = *run->GameRecords;
  rec.Boxers_InGame = 3;
  rec.Zorv_0_InGame = 1;
  run->Gold_Earned_In_Game = 250;
  sheet().TotalHits_Received = 12;
  // Starts above the 12 hits received, so the first game over has to lower this record and the
  // second, with 20 hits, must leave it at 12.
  rec.Hits_Received = 15;
  run->Loot = std::make_shared<ZorvLoot>();
  run->Loot->Items = std::vector<ZorvItemData>{ZorvItemData{}};
  ZorvGameManager::OnGameOver();
  EXPECT_TRUE(run->IsGameOver);
  // 3 boxers give 300, one Zorv_0 gives 300 and the gold adds 250. A tenth of the gold and a tenth
  // of the score make 25 + 85 = 110 end gold.
  EXPECT_EQ(run->EndGameScore, 850);
  EXPECT_EQ(run->EndGameGold, 110);
  EXPECT_EQ(run->EndHitRate, 0);
  EXPECT_EQ(run->EndGameHits, 12);
  EXPECT_EQ(rec.Hits_Received, 12);
  EXPECT_EQ(rec.High_Score, 850);
  EXPECT_FALSE(ZorvGameManager::HasLoot()) << "pending loot is lost";

  // A worse run keeps the records; landed punches give the rate.
  sheet().TotalHits = 8;
  sheet().TotalHits_Landed = 6;
  sheet().TotalHits_Received = 20;
  run->Gold_Earned_In_Game = 0;
  ZorvGameManager::OnGameOver();
  EXPECT_EQ(run->EndHitRate, 75);
  EXPECT_EQ(rec.Hit_Rate, 75);
  EXPECT_EQ(rec.Hits_Received, 12);
  EXPECT_EQ(rec.High_Score, 850);

  // The reset keeps the figures for the game-over screen until it has shown them.
  ZorvGameManager::CheckGameOver();
  // The flag left by OnGameOver triggers the reset here, which also takes it back. The score shown
  // is that of the second run: 300 + 300 and no gold.
  EXPECT_FALSE(run->IsGameOver);
  EXPECT_EQ(run->EndGameScore, 600);
  ZorvGameManager::ResetCache();
  EXPECT_EQ(run->EndGameScore, 0);
  EXPECT_EQ(run->EndGameGold, 0);
}

TEST_F(Rewards, FinishedGameRecordsItsFlags) {
  // Only items were used, so just that flag turns false; no hits and no spells leave the other two
  // true.
  run->ItemsUsed_Count = 2;
  ZorvGameManager::OnGameFinished();
  EXPECT_EQ(run->GameRecords->Complete_Game, 1);
  EXPECT_TRUE(run->GameRecords->Complete_Game_No_Hit);
  EXPECT_FALSE(run->GameRecords->Complete_Game_No_Items);
  EXPECT_TRUE(run->GameRecords->Complete_Game_No_Spells);
}

TEST_F(Rewards, LootIsHandedOutIntoTheInventory) {
  std::vector<std::vector<ZorvItemData>> shown;
  ZorvGameManager::OnLootHandedOut.Add(&owner, [&](const std::vector<ZorvItemData>& l) { shown.push_back(l); });
  const std::vector<ZorvItemData> none;
  // An empty list ends the call before loot is checked, so the handler is not called even though
  // checkForLoot is true.
  ZorvGameManager::AddLootItems(&none, true);
  EXPECT_TRUE(shown.empty());
  ZorvItemData potion;
  potion.Name = ZorvItemName::Potion_Red;
  potion.Level = 1;
  const std::vector<ZorvItemData> two{potion, potion};
  // With false the items only become pending; the inventory and the handler see them at the
  // CheckLoot call.
  ZorvGameManager::AddLootItems(&two, false);
  EXPECT_TRUE(ZorvGameManager::HasLoot());
  ZorvGameManager::CheckLoot();
  EXPECT_FALSE(ZorvGameManager::HasLoot());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].size(), 2u);
  ASSERT_EQ(run->Inventory->size(), 1u) << "a stackable item stacks";
  EXPECT_EQ((*run->Inventory)[0].Qty, 2);
  // The event is static and the handler captures the local list by reference, so it is removed
  // before that list is destroyed.
  ZorvGameManager::OnLootHandedOut.Clear();
}

// A boss's supplies reach the inventory whole, even on top of a stack already held (the
// inventory takes one unit from each loot record).
TEST_F(Rewards, ABossHandsOverEveryPotionAndRationItNames) {
  ZorvItemData held;
  held.Name = ZorvItemName::Potion_Red;
  held.Level = 1;
  ZorvShopManager::AddToInventoryDirectly(held);
  NodeData boss(0, 0, 0, 4, 0, 14, 0);
  boss.SetNodeType(NodeType::Boss);
  // The supplies are created along with the node type, so they must exist before the list is
  // walked.
  ASSERT_TRUE(boss.Loot && boss.Loot->Items);
  std::vector<ZorvItemData> items;
  // Gold is left out, as the test counts only the supplies that end up as inventory items.
  for (const ZorvItemData& item : *boss.Loot->Items)
    if (item.Name != ZorvItemName::Gold) items.push_back(item);
  ZorvGameManager::AddLootItems(&items, true);
  // Sums the quantities over all matching records, so the result does not depend on how the
  // inventory stacks them.
  auto qty = [&](ZorvItemName name) {
    int32_t n = 0;
    for (const ZorvItemData& i : *run->Inventory) n += i.Name == name ? i.Qty : 0;
    return n;
  };
  // The one potion already held plus ten from the boss; one lost or merged record would show up as
  // a smaller sum.
  EXPECT_EQ(qty(ZorvItemName::Potion_Red), 1 + 10);
  EXPECT_EQ(qty(ZorvItemName::Ration), 4);
}

TEST_F(Rewards, GoldGainGrowsWithLevelAndTriplesForBosses) {
  // The gain is drawn at random, so many draws check the range. At level 0 the factor is 1 and a
  // plain unit gives 50 to 59; at level 30 it is 2, and the tripled 150 to 177 becomes 300 to 354.
  for (int i = 0; i < 200; ++i) {
    const int32_t plain = ZorvGameManager::GetGoldGain(0, BoxerUnitType::Default);
    EXPECT_GE(plain, 50);
    EXPECT_LE(plain, 59);
    const int32_t boss = ZorvGameManager::GetGoldGain(30, BoxerUnitType::Zorv_2);
    EXPECT_GE(boss, static_cast<int32_t>(2.f * 150));
    EXPECT_LE(boss, static_cast<int32_t>(2.f * 177));
  }
}

}  // namespace

namespace {

// Adds a recording pop-up host to the fixture. The host is passed both as the receiver and as the
// object whose lifetime counts, and TearDown takes it out again before the member is destroyed.
class Resources : public Rewards {
 protected:
  RecordingHost host;
  void SetUp() override {
    Rewards::SetUp();
    ZorvWindows::SetHost(&host, &host);
  }
  void TearDown() override {
    ZorvWindows::SetHost(nullptr, nullptr);
    Rewards::TearDown();
  }
  ZorvItemData Stock(ZorvItemName name, int32_t qty = 3) {
    ZorvItemData item;
    item.Name = name;
    item.Level = 1;
    item.Qty = qty;
    return item;
  }
};

TEST_F(Resources, LastingHealthLossEndsTheRunOrStopsAtOne) {
  struct Case {
    int32_t val;
    bool temp, canKill;
    int32_t hp;
    bool over, event;
  };
  // A loss of 200 from 150 stops at 1 when it may not kill and reaches -50 when it may. Only the
  // lasting loss ends the run; the temporary one leaves the flag alone. A loss of 149 leaves
  // exactly 1, a gain at full health changes nothing but still raises the event, and 0 raises
  // none.
  for (Case c : {Case{0, false, true, 150, false, false}, Case{-200, false, false, 1, false, true},
                 Case{-200, false, true, -50, true, true}, Case{-200, true, true, -50, false, true},
                 Case{-149, false, true, 1, false, true}, Case{40, false, true, 150, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.val << " temp " << c.temp << " kill " << c.canKill);
    run->CreateNewGame();
    ASSERT_EQ(sheet().HP(), 150);
    int events = 0;
    ZorvGameManager::OnHPUpdated.Add(&owner, [&] { ++events; });
    ZorvGameManager::AddHP(c.val, c.temp, c.canKill);
    // The handler captures the loop's local counter, so it has to go before the next round creates
    // a new one.
    ZorvGameManager::OnHPUpdated.Clear();
    EXPECT_EQ(sheet().HP(), c.hp);
    EXPECT_EQ(run->IsGameOver, c.over);
    EXPECT_EQ(events > 0, c.event);
  }
}

TEST_F(Resources, GoldNeverGoesBelowZeroAndOnlyGainsCount) {
  struct Case {
    int32_t start, val, gold, earned;
  };
  // A loss larger than the gold held ends at 0 and counts as no earnings. In the last case the sum
  // would pass the largest 32-bit value, so the gold stops at 2147483647 while the earnings still
  // grow by the full 1000.
  for (Case c : {Case{30, -50, 0, 0}, Case{30, 40, 70, 40}, Case{0, 50, 50, 50}, Case{1000, -10000010, 0, 0},
                 Case{2147483000, 1000, 2147483647, 1000}}) {
    SCOPED_TRACE(c.val);
    run->Gold = c.start;
    run->Gold_Earned_In_Game = run->Gold_Earned_Total = 0;
    ZorvGameManager::AddGold(c.val);
    EXPECT_EQ(run->Gold, c.gold);
    EXPECT_EQ(run->Gold_Earned_In_Game, c.earned);
    EXPECT_EQ(run->Gold_Earned_Total, c.earned);
  }
}

TEST_F(Resources, PurchasesForGoldAndGemsMoveOneUnit) {
  ZorvItemData potion = Stock(ZorvItemName::Potion_Red);
  // Exactly the price, which tests the boundary: the first purchase succeeds and leaves 0, the
  // second fails and must leave the stock at 2.
  run->Gold = potion.GetCost();
  ASSERT_GT(run->Gold, 0);
  EXPECT_TRUE(ZorvGameManager::TryPurchaseItem(potion));
  EXPECT_EQ(run->Gold, 0) << "exactly the gold held";
  EXPECT_EQ(potion.Qty, 2);
  EXPECT_FALSE(ZorvGameManager::TryPurchaseItem(potion));
  EXPECT_EQ(potion.Qty, 2);
  ASSERT_EQ(run->Inventory->size(), 1u);

  // One gem short first, then the exact price. With the failed gold purchase above, this makes the
  // two pop-ups counted at the end.
  run->Gems = potion.GetGemCost() - 1;
  EXPECT_FALSE(ZorvGameManager::TryPurchaseItemGems(potion));
  run->Gems += 1;
  EXPECT_TRUE(ZorvGameManager::TryPurchaseItemGems(potion));
  EXPECT_EQ(run->Gems, 0);
  EXPECT_EQ(potion.Qty, 1);
  EXPECT_EQ((*run->Inventory)[0].Qty, 2);
  EXPECT_EQ(host.texts.size(), 2u) << "one pop-up per failed purchase";
}

TEST_F(Resources, NotEnoughGoldOffersTheStoreFirstAndEveryThirdAfter) {
  // Seven calls cover two full rounds of three and the start of another, so the action appears at
  // the first, fourth and seventh pop-up.
  for (int i = 0; i < 7; ++i) ZorvGameManager::OnNotEnoughGold_PopUp();
  EXPECT_EQ(host.withAction, (std::vector<bool>{true, false, false, true, false, false, true}));
}

TEST_F(Resources, UpgradeChargesTheNextLevelAndStopsAtTheTop) {
  ZorvItemData hat = Stock(ZorvItemName::Hat, 1);
  // One short of the 280 for the first upgrade. The 800 set afterwards pay for exactly two
  // upgrades, 280 and 520, and the third of the calls that follow must leave the hat at level 3.
  run->Gold = 279;
  ZorvGameManager::UpgradeItem(hat);
  EXPECT_EQ(hat.Level, 1);
  run->Gold = 280 + 520;
  ZorvGameManager::UpgradeItem(hat);
  ZorvGameManager::UpgradeItem(hat);
  ZorvGameManager::UpgradeItem(hat);
  EXPECT_EQ(hat.Level, 3);
  EXPECT_EQ(run->Gold, 0);
}

TEST_F(Resources, SlotCountsAndTheFreeArtifactSlot) {
  // The count is the sheet's value plus one, limited to 4: a value of 3 already gives 4 slots and
  // 7 gives no more.
  for (auto [sheetValue, slots] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{3, 4}, std::pair{7, 4}}) {
    SetSheetValue(A::SpellSlot, static_cast<float>(sheetValue));
    EXPECT_EQ(ZorvGameManager::SpellSlotCount(), slots) << sheetValue;
  }
  SetSheetValue(A::Artifact_Slot, 1);
  // Two slots mean the ids 0 and 1. The first hat holds 0 and the second sits in 5, so 1 is free
  // until the second hat is moved there; after that -1 says that none is left.
  ASSERT_EQ(ZorvGameManager::ArtifactSlotCount(), 2);
  ZorvItemData a = Stock(ZorvItemName::Hat, 1);
  a.ItemSlotId = 0;
  ZorvItemData b = a;
  b.ItemSlotId = 5;
  run->Inventory = std::vector<ZorvItemData>{a, b};
  EXPECT_EQ(ZorvGameManager::GetAvailableArtifactSlot(), 1) << "slot 5 lies outside the count";
  (*run->Inventory)[1].ItemSlotId = 1;
  EXPECT_EQ(ZorvGameManager::GetAvailableArtifactSlot(), -1);
}

TEST_F(Resources, LearningAFifthSpellFollowsTheSlotRule) {
  // A value of 3 gives four slots, and the book below fills all of them with the ids 0 to 3.
  SetSheetValue(A::SpellSlot, 3);
  run->SpellBook = std::vector<ZorvSpellData>{{ZorvSpellName::Poison, 0, 0, 0},
                                              {ZorvSpellName::Fireball, 0, 0, 1},
                                              {ZorvSpellName::Energyball, 0, 0, 2},
                                              {ZorvSpellName::Thunderbolt, 0, 0, 3}};
  run->SpellChoice = std::vector<ZorvSpellData>{{ZorvSpellName::FrostBall, 0, 0, -1}};
  // The pointer leads into the offer that this very call uses up, so it must not be used again
  // afterwards.
  ZorvGameManager::LearnSpell(&(*run->SpellChoice)[0]);
  ASSERT_EQ(run->SpellBook->size(), 5u);
  EXPECT_EQ((*run->SpellBook)[4].slotId, -1) << "a new spell with every slot held stays in the book";
  EXPECT_FALSE(run->SpellChoice) << "the offer is used up";

  // The same spell is learned again, now as a record of the book. With no slot free it takes the
  // last one, 3, and Thunderbolt drops to -1.
  ZorvGameManager::LearnSpell(&(*run->SpellBook)[4]);
  EXPECT_EQ((*run->SpellBook)[4].slotId, 3);
  EXPECT_EQ((*run->SpellBook)[3].slotId, -1) << "the last slot's holder leaves it";

  // Unlearning gives the slot back but keeps the record in the book. Slot 1 is then the only free
  // one, and Thunderbolt gets it next.
  ZorvGameManager::UnlearnSpell(&(*run->SpellBook)[1]);
  EXPECT_EQ((*run->SpellBook)[1].slotId, -1);
  EXPECT_EQ(run->SpellBook->size(), 5u);
  ZorvGameManager::LearnSpell(&(*run->SpellBook)[3]);
  EXPECT_EQ((*run->SpellBook)[3].slotId, 1) << "the lowest free slot";

  // A choice of a spell already in the book learns the book's record.
  run->SpellChoice = std::vector<ZorvSpellData>{{ZorvSpellName::Fireball, 0, 0, -1}};
  ZorvGameManager::LearnSpell(&(*run->SpellChoice)[0]);
  EXPECT_EQ(run->SpellBook->size(), 5u);
}

TEST_F(Resources, StatDiceRollTwoToSixWithTwoDiceKept) {
  for (int i = 0; i < 100; ++i) {
    const int32_t points = ZorvGameManager::GenerateStatPoints(2, 3);
    EXPECT_GE(points, 2);
    EXPECT_LE(points, 6);
    ASSERT_EQ(run->DiceRollStatpoints->size(), 2u);
    // The stored dice count from 0, so each die adds one more point: stored values of 1 and 2
    // stand for 2 + 3 = 5 points.
    EXPECT_EQ(points, (*run->DiceRollStatpoints)[0].DiceValue + (*run->DiceRollStatpoints)[1].DiceValue + 2);
  }
}

// Random completions, payouts, purchases and health changes over many seeds keep the currencies and
// health in bounds, and the run survives a save and a reload unchanged.
TEST_F(Resources, RandomRunsStayInBoundsAndReloadEqual) {
  for (uint64_t seed = 1; seed <= 25; ++seed) {
    // Seeded again in each round, so a failure can be repeated from the seed number alone.
    platform::Random::Seed(seed);
    run->CreateNewGame();
    for (int step = 0; step < 60; ++step) {
      // The upper bound is exclusive, so the draw is 0 to 5 and the default case stands for 5
      // only.
      switch (platform::Random::Range(0, 6)) {
        case 0: {
          StandInMiniGame screen;
          screen.EndGameData = std::vector<MiniGameEndData>{{A::Gold, platform::Random::Range(-50, 200)},
                                                            {A::Gem, platform::Random::Range(0, 5)},
                                                            {A::ExpTotal, platform::Random::Range(0, 4)}};
          // StoryId moves on when a last node is completed, so the index is limited to 2 to stay
          // within the maps used here.
          const auto& nodes = run->Story->Maps[std::min(run->StoryId, 2)].Nodes;
          const auto& node = nodes[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(nodes.size())))];
          // The node list can hold null entries. In that case the screen still finishes, and its
          // rewards become pending without a newly entered node.
          if (node) Enter(node, static_cast<NodeType>(platform::Random::Range(1, 16)));
          ZorvGameManager::OnMiniGameFinished(&screen);
          break;
        }
        case 1: ZorvGameManager::CheckEndGameData(); break;
        // Killing is switched off, so even a loss greater than the health held stops at 1, which
        // the check on the health below relies on.
        case 2: ZorvGameManager::AddHP(platform::Random::Range(-120, 120), false, false); break;
        case 3: ZorvGameManager::AddGold(platform::Random::Range(-500, 500)); break;
        case 4: {
          ZorvItemData item = Stock(ZorvItemName::Potion_Red);
          if (platform::Random::Range(0, 2)) ZorvGameManager::TryPurchaseItem(item);
          else ZorvGameManager::TryPurchaseItemGems(item);
          break;
        }
        default: ZorvGameManager::Recover(); break;
      }
      ASSERT_GE(run->Gold, 0);
      ASSERT_GE(run->Gems, 0);
      ASSERT_GE(sheet().HP(), 1);
      ASSERT_LE(sheet().HP(), sheet().HPMax());
    }
    const auto text = RecordSerializer::Serialize(*run);
    ASSERT_TRUE(text);
    auto back = RecordSerializer::Deserialize<ZorvGameData>(*text);
    ASSERT_TRUE(back);
    back->PlayerData->RefreshDictionary();
    // The whole text is compared, so a field that is lost or changed on the way through the file
    // form shows up without being named here.
    EXPECT_EQ(RecordSerializer::Serialize(*back), text) << "seed " << seed;
  }
}

}  // namespace

namespace {

using Shop = Rewards;

// Sums quantities rather than records, because equal stackable items share one record.
int32_t CountOf(const std::vector<ZorvItemData>& items, std::function<bool(const ZorvItemData&)> pick) {
  int32_t n = 0;
  for (const auto& i : items)
    if (pick(i)) n += i.Qty;
  return n;
}

TEST_F(Shop, FirstRestockHoldsOneBatchAndRepeatsUnderTheSameSeed) {
  auto restock = [&](uint64_t seed) {
    run = std::make_shared<ZorvGameData>();
    run->CreateNewGame();
    ZorvGameManager::GameData = run;
    // Seeded after the run has been created, so the stock depends on the seed alone and not on
    // draws made during creation. The stock is returned as a copy, which keeps it comparable after
    // a later restock replaces the run.
    platform::Random::Seed(seed);
    ZorvShopManager::RefreshShop();
    return *run->AddedShopItems;
  };
  for (uint64_t seed : {3u, 11u, 42u}) {
    SCOPED_TRACE(seed);
    const auto stock = restock(seed);
    EXPECT_EQ(run->ShopLevel, 0);
    EXPECT_EQ(run->ShopLevelCurrent, 0);
    EXPECT_TRUE(run->HasNewShopItems);
    auto type = [](ZorvItemType t) { return [t](const ZorvItemData& i) { return i.GetItemType() == t; }; };
    auto named = [](ZorvItemName n) { return [n](const ZorvItemData& i) { return i.Name == n; }; };
    const int32_t equipment = CountOf(stock, type(ZorvItemType::Equippable));
    const int32_t artifacts = CountOf(stock, type(ZorvItemType::Artifact));
    const int32_t tomes = CountOf(stock, named(ZorvItemName::Tome_Exp));
    const int32_t bombs = CountOf(stock, named(ZorvItemName::Bomb));
    const int32_t rations = CountOf(stock, named(ZorvItemName::Ration));
    const int32_t scrolls = CountOf(stock, type(ZorvItemType::Scroll));
    const int32_t potions = CountOf(stock, type(ZorvItemType::Potion));
    EXPECT_TRUE(equipment >= 1 && equipment <= 2) << equipment;
    EXPECT_TRUE(artifacts >= 1 && artifacts <= 3) << artifacts;
    EXPECT_TRUE(tomes >= 1 && tomes <= 2) << tomes;
    EXPECT_TRUE(bombs >= 0 && bombs <= 2) << bombs;
    EXPECT_TRUE(rations >= 1 && rations <= 2) << rations;
    EXPECT_TRUE(scrolls >= 0 && scrolls <= 3) << scrolls;
    // One to three red potions and three or four drawn ones give 4 to 7 in all.
    EXPECT_TRUE(potions >= 4 && potions <= 7) << "1-3 red and 3-4 drawn: " << potions;
    for (const auto& i : stock) {
      if (i.GetItemType() == ZorvItemType::Equippable) { EXPECT_EQ(i.Level, 1); }
      EXPECT_LE(i.Level, 3);
    }
    ZorvShopManager::RefreshShop();
    EXPECT_EQ(*run->AddedShopItems, stock) << "nothing more is owed";
    EXPECT_EQ(restock(seed), stock) << "the same seed stocks the same shop";
  }
  ZorvShopManager::UpdateLevelShop();
  ZorvShopManager::UpdateLevelShop();
  EXPECT_EQ(run->ShopLevelCurrent, 2);
}

TEST_F(Shop, StockLevelsFollowTheItemType) {
  struct Case {
    ZorvItemName name;
    int32_t given;
    int32_t low, high;
  };
  // A given level of 0 asks for a drawn one. Red potions, cards, tomes and bombs then get 1 to 3,
  // and the cases with a given 2 keep it for the first three. The orange potion stays at 0, the
  // hat at 1, and a scroll may get any level from 1 to 3 although 2 is given.
  for (Case c : {Case{ZorvItemName::Potion_Orange, 0, 0, 0}, Case{ZorvItemName::Potion_Orange, 2, 0, 0},
                 Case{ZorvItemName::Potion_Red, 2, 2, 2}, Case{ZorvItemName::Potion_Red, 0, 1, 3},
                 Case{ZorvItemName::Scroll_Red, 2, 1, 3}, Case{ZorvItemName::Hat, 3, 1, 1},
                 Case{ZorvItemName::Artif_Card, 2, 2, 2}, Case{ZorvItemName::Artif_Card, 0, 1, 3},
                 Case{ZorvItemName::Tome_Exp, 2, 2, 2}, Case{ZorvItemName::Bomb, 0, 1, 3}}) {
    SCOPED_TRACE(EnumToString(c.name));
    run->AddedShopItems.emplace();
    ZorvShopManager::AddItemToShop(c.name, c.given);
    ASSERT_EQ(run->AddedShopItems->size(), 1u);
    EXPECT_GE(run->AddedShopItems->back().Level, c.low);
    EXPECT_LE(run->AddedShopItems->back().Level, c.high);
  }
  run->AddedShopItems.emplace();
  // The level is given both times, since drawn levels could differ and the two would then not
  // merge.
  ZorvShopManager::AddItemToShop(ZorvItemName::Potion_Red, 2);
  ZorvShopManager::AddItemToShop(ZorvItemName::Potion_Red, 2);
  ASSERT_EQ(run->AddedShopItems->size(), 1u) << "equal stackable stock merges";
  EXPECT_EQ(run->AddedShopItems->front().Qty, 2);
}

TEST_F(Shop, EquipmentLeavesOutWhatThePlayerOwns) {
  run->Inventory.emplace();
  // Fills the inventory with the items whose enum values are 1 to 6, which leaves the hat as the
  // only equipment not owned. Two pieces are asked for below, but only that one can be stocked.
  for (int32_t i = 1; i <= 6; ++i) {
    ZorvItemData owned;
    owned.Name = static_cast<ZorvItemName>(i);
    run->Inventory->push_back(owned);
  }
  run->AddedShopItems.emplace();
  ZorvShopManager::AddEquipment(2);
  ASSERT_EQ(run->AddedShopItems->size(), 1u);
  EXPECT_EQ(run->AddedShopItems->front().Name, ZorvItemName::Hat);
  run->Inventory->push_back(run->AddedShopItems->front());
  EXPECT_EQ(ZorvShopManager::GetRandomEquipment().GetItemType(), ZorvItemType::Artifact) << "all owned: an artifact";
}

TEST_F(Shop, GuessChestOddsAndAnExhaustedPool) {
  int32_t gold = 0, equipment = 0, lists = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    platform::Random::Seed(seed);
    const auto list = ZorvShopManager::GetGuessChestList(3, ZorvShopManager::LootType::Chest);
    ASSERT_EQ(list.size(), 3u);
    const int32_t eq = CountOf(list, [](const ZorvItemData& i) { return i.GetItemType() == ZorvItemType::Equippable; });
    const int32_t g = CountOf(list, [](const ZorvItemData& i) { return i.Name == ZorvItemName::Gold; });
    EXPECT_LE(eq, 1) << "the equipment kind is removed once accepted";
    // The amount of a gold entry lies in its Value: one of 50, 100, 150 or 200.
    for (const auto& i : list)
      if (i.Name == ZorvItemName::Gold) { EXPECT_TRUE(i.Value % 50 == 0 && i.Value >= 50 && i.Value <= 200); }
    EXPECT_EQ(CountOf(list, [](const ZorvItemData& i) { return i.Name == ZorvItemName::Gems; }), 0) << "odds 0";
    gold += g;
    equipment += eq;
    lists += g >= 2;
  }
  // Lists with two or more gold entries prove that drawing gold does not remove it, unlike the
  // equipment kind.
  EXPECT_GT(lists, 0) << "gold stays in the chest pool";
  EXPECT_GT(equipment, 0);
  // Asks for more than the pool can give. The list ends at 13 entries instead of being filled up
  // to 20.
  const auto node = ZorvShopManager::GetGuessChestList(20, ZorvShopManager::LootType::Node);
  EXPECT_EQ(node.size(), 13u) << "every kind once, then the pool is empty";
}

TEST_F(Shop, ChestGivesAnArtifactAndAtMostOneMore) {
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    platform::Random::Seed(seed);
    // Emptied for each seed, so the counts below belong to a single chest.
    run->Inventory.emplace();
    ZorvShopManager::OpenChest();
    const auto& inv = *run->Inventory;
    const int32_t total = CountOf(inv, [](const ZorvItemData&) { return true; });
    EXPECT_GE(total, 1);
    EXPECT_LE(total, 2);
    EXPECT_EQ(CountOf(inv, [](const ZorvItemData& i) { return i.GetItemType() == ZorvItemType::Artifact; }) >= 1, true);
  }
}

}  // namespace

namespace {

using ItemUse = Rewards;

TEST_F(ItemUse, EveryItemHasItsEffect) {
  struct Case {
    ZorvItemName name;
    int32_t level;
    int32_t hp, mp, sp;  // after the use, from 50 health, 10 mana and 0 stamina
    // Checks that go beyond the three sheet values, run last on the used-up state.
    std::function<void(ZorvGameData&)> more;
  };
  const auto nothingMore = [](ZorvGameData&) {};
  const std::vector<Case> cases{
      {ZorvItemName::Potion_Red, 1, 130, 10, 0, nothingMore},
      {ZorvItemName::Potion_Blue, 2, 50, 50, 0, nothingMore},
      {ZorvItemName::Potion_Green, 1, 50, 10, 30, nothingMore},
      {ZorvItemName::Potion_Yellow, 1, 50, 10, 0,
       [](ZorvGameData&) { EXPECT_TRUE(ZorvGameManager::HasBuff(MiniGameEffectType::Buff_Haste)); }},
      {ZorvItemName::Potion_Orange, 1, 50, 10, 0, nothingMore},
      {ZorvItemName::Potion_Purple, 1, 50, 10, 0, nothingMore},
      {ZorvItemName::Bomb, 1, 50, 10, 0, nothingMore},
      {ZorvItemName::Scroll_Red, 2, 50, 10, 0,
       [](ZorvGameData& r) { EXPECT_EQ(r.PlayerData->FindAttribute(A::Attribute_0_Strength)->Val, 2); }},
      {ZorvItemName::Tome_Exp, 1, 50, 10, 0,
       [](ZorvGameData& r) {
         ASSERT_TRUE(r.SpellChoice);
         ASSERT_EQ(r.SpellChoice->size(), 3u);
         const auto& c = *r.SpellChoice;
         EXPECT_TRUE(c[0].SpellName != c[1].SpellName && c[1].SpellName != c[2].SpellName &&
                     c[0].SpellName != c[2].SpellName);
       }},
      {ZorvItemName::Ration, 1, 100, 20, 20, nothingMore},
      {ZorvItemName::Chest_0, 1, 50, 10, 0,
       [](ZorvGameData& r) {
         ASSERT_FALSE(r.Inventory->empty());
         EXPECT_EQ(r.Inventory->front().GetItemType(), ZorvItemType::Artifact);
       }},
      {ZorvItemName::Hat, 1, 50, 10, 0, nothingMore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToString(c.name));
    run = std::make_shared<ZorvGameData>();
    run->CreateNewGame();
    ZorvGameManager::GameData = run;
    sheet().AddAttribute(A::HP, -100);
    sheet().AddAttribute(A::Mana, -40);
    sheet().AddAttribute(A::SP, -1000);
    ZorvItemData item;
    item.Name = c.name;
    item.Level = c.level;
    run->Inventory = std::vector<ZorvItemData>{item};
    // UseItem gets a reference into the inventory and takes the last unit away, so the checks
    // after it go by c.name and do not touch that reference again.
    EXPECT_TRUE(ZorvGameManager::UseItem(run->Inventory->front()));
    EXPECT_FALSE(ZorvGameManager::HasItem(c.name)) << "the last unit is gone";
    EXPECT_EQ(sheet().HP(), c.hp);
    EXPECT_EQ(static_cast<int32_t>(sheet().MP()), c.mp);
    EXPECT_EQ(static_cast<int32_t>(sheet().SP()), c.sp);
    EXPECT_EQ(run->ItemsUsed_Count, 1);
    EXPECT_EQ(sheet().ItemsUsed, 1);
    c.more(*run);
  }
}

TEST_F(ItemUse, RationHealsLastingAndAUseThatCannotWorkKeepsTheItem) {
  sheet().AddAttribute(A::HP, -100);
  ZorvItemData ration;
  ration.Name = ZorvItemName::Ration;
  ration.Level = 1;
  ration.Qty = 2;
  run->Inventory = std::vector<ZorvItemData>{ration};
  ZorvGameManager::UseItem(run->Inventory->front());
  // Refreshing the sheet must not undo the gain: 50 health plus 50 from the ration is still 100.
  sheet().RefreshDictionary();
  EXPECT_EQ(sheet().HP(), 100) << "a lasting gain survives the sheet's rebuild";
  EXPECT_EQ(run->Inventory->front().Qty, 1);

  ZorvItemData flat;
  flat.Name = ZorvItemName::Potion_Red;
  flat.Level = 0;
  run->Inventory = std::vector<ZorvItemData>{flat};
  EXPECT_FALSE(ZorvGameManager::UseItem(run->Inventory->front())) << "no effect row at level 0";
  EXPECT_TRUE(ZorvGameManager::HasItem(ZorvItemName::Potion_Red));

  // Without spells in the catalogue there is nothing to choose from, so the tome must fail. The
  // catalogue is cleared in TearDown, and the next test loads it anew.
  ZorvCatalogue::Spells = {};
  ZorvItemData tome;
  tome.Name = ZorvItemName::Tome_Exp;
  run->Inventory = std::vector<ZorvItemData>{tome};
  EXPECT_FALSE(ZorvGameManager::UseItem(run->Inventory->front())) << "too few spells to offer";
  EXPECT_TRUE(ZorvGameManager::HasItem(ZorvItemName::Tome_Exp));
  // Just the ration was counted; the two failed uses leave the counter as it was.
  EXPECT_EQ(run->ItemsUsed_Count, 1);
}

TEST_F(ItemUse, SellingCreditsAQuarterOfTheInvestment) {
  ZorvItemData hat;
  hat.Name = ZorvItemName::Hat;
  hat.Level = 2;
  run->Inventory = std::vector<ZorvItemData>{hat};
  run->Gold = 0;
  ZorvGameManager::SellItem(run->Inventory->front());
  // The 280 is the price UpgradeItem charges from level 1 to 2. Together with 340 it makes 620,
  // and a quarter of that is 155.
  EXPECT_EQ(run->Gold, (340 + 280) / 4);
  EXPECT_TRUE(run->Inventory->empty());
}

}  // namespace

namespace {

class RecordingView : public ZorvNotificationView, public platform::Lifetimed {
 public:
  // Trophies and level-ups go into the same list, so their order relative to each other can be
  // checked.
  std::vector<std::string> shown;
  void ShowTrophies(std::vector<ZorvTrophyData> list) override {
    for (const auto& t : list) shown.push_back(EnumToString(t.TrophyName));
  }
  void ShowLevelUp() override { shown.push_back("level-up"); }
};

using Notifications = Rewards;

TEST_F(Notifications, TrophiesInEarningOrderThenLevelUpThenLoot) {
  RecordingView view;
  ZorvNotificationManager::SetView(&view, &view);
  // Unspent points would hold the loot back, so they are set to 0 to let it follow the last
  // notice.
  SetSheetValue(A::StatPoint, 0);
  run->TrophiesEarned.emplace();
  // The order numbers differ from the order of insertion, so the expected sequence can come only
  // from sorting by OrderId.
  const std::pair<ZorvTrophyName, int32_t> earned[] = {
      {ZorvTrophyName::Finish_Game, 3}, {ZorvTrophyName::First_Battle, 1}, {ZorvTrophyName::Defeat_Zorv_0, 2}};
  for (auto [name, order] : earned) {
    ZorvTrophyData t;
    t.TrophyName = name;
    t.OrderId = order;
    t.IsFresh = true;
    run->TrophiesEarned->Add(std::to_string(static_cast<int32_t>(name)), t);
  }
  ZorvItemData potion;
  potion.Name = ZorvItemName::Potion_Red;
  potion.Level = 1;
  const std::vector<ZorvItemData> loot{potion};
  ZorvGameManager::AddLootItems(&loot, false);

  ZorvGameManager::CheckTrophies();
  std::vector<std::string> ours;
  // CheckTrophies may show further trophies that this run has earned, so only the three prepared
  // ones are compared.
  for (const auto& s : view.shown)
    if (s == "Finish_Game" || s == "First_Battle" || s == "Defeat_Zorv_0") ours.push_back(s);
  EXPECT_EQ(ours, (std::vector<std::string>{"First_Battle", "Defeat_Zorv_0", "Finish_Game"}));
  EXPECT_TRUE(ZorvNotificationManager::IsActive());
  EXPECT_TRUE(ZorvGameManager::HasLoot()) << "loot waits for the notices";

  sheet().HasLevelUp = true;
  // The view reports that it is done, and this call moves on to the next notice. Loot is handed
  // out only after the level-up has been completed as well.
  ZorvNotificationManager::OnTrophiesCompleted();
  EXPECT_EQ(view.shown.back(), "level-up");
  EXPECT_TRUE(ZorvGameManager::HasLoot());
  ZorvNotificationManager::OnLevelUpCompleted();
  EXPECT_FALSE(ZorvNotificationManager::IsActive());
  EXPECT_FALSE(ZorvGameManager::HasLoot());
  EXPECT_TRUE(ZorvGameManager::HasItem(ZorvItemName::Potion_Red));

  // A later check shows none of them again.
  view.shown.clear();
  ZorvGameManager::CheckTrophies();
  for (const auto& s : view.shown) EXPECT_TRUE(s != "Finish_Game" && s != "First_Battle" && s != "Defeat_Zorv_0") << s;
  // The view is a local object, so it is detached before it is destroyed.
  ZorvNotificationManager::SetView(nullptr, nullptr);
}

TEST_F(Notifications, WithNothingToTellLootWaitsOnlyForUnspentPoints) {
  ZorvItemData potion;
  potion.Name = ZorvItemName::Potion_Red;
  potion.Level = 1;
  const std::vector<ZorvItemData> loot{potion};
  // No notice is due here, so the unspent points alone decide: with 2 the loot stays pending, with
  // 0 the same call hands it over.
  SetSheetValue(A::StatPoint, 2);
  ZorvGameManager::AddLootItems(&loot, false);
  ZorvNotificationManager::CheckLevelUp();
  EXPECT_TRUE(ZorvGameManager::HasLoot()) << "the avatar screen's panel hands it over";
  SetSheetValue(A::StatPoint, 0);
  ZorvNotificationManager::CheckLevelUp();
  EXPECT_FALSE(ZorvGameManager::HasLoot());
}

}  // namespace
