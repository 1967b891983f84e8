// The fight opened from a run through the mini-game manager: stamina economy, blocks and chip
// damage, the magic shield, potions and the cross at death, combos, the grab spot, end results;
// the block zones, the grab bar, weak-spot kinds, the inert charge punch, block buttons, crowd.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <optional>

#include "foundation/core/Updater.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/boxing/BoxerTemplates.h"
#include "zorv/boxing/BoxingScreenFixture.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/fight/Boxer_Player.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/fight/FightScreens.h"
#include "zorv/fight/QuickTargetManager.h"
#include "zorv/fight/SpectatorObjectManager.h"
#include "zorv/fight/UI_Boxing.h"
#include "zorv/fight/WeakSpotManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/fakes/FakeDevice.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Label.h"
#include "zorv/play/PlayFixture.h"

using namespace platform;
using St = Boxer_Player::PlayerBoxerState;

namespace {
// Opens a fight the way a run does, and is built anew by the tests that need a live fight. The
// pointers are borrowed from the open screen and can stay null when the fight did not open, so the
// tests assert on them before use.
struct FightArea {
  // Declared first, so it is built before the constructor body needs the application and the run's
  // data, and destroyed after the destructor body has reset the clock.
  PlayArea area{{.width = 1920, .height = 1080}};
  Boxing_MiniGame* screen = nullptr;
  Boxer_Player* player = nullptr;
  UI_Boxing* hud = nullptr;

  // The data tables and templates are loaded and the screens registered before the fight is asked
  // for, because opening it builds the opponent and the display from them. The node type picks the
  // kind of opponent, and lootGold is the gold a win pays out.
  explicit FightArea(NodeType type = NodeType::Varrin, int32_t lootGold = 25) {
    ZorvCatalogue::LoadEffects();
    ZorvBoxingManager::LoadData();
    ZorvGameManager::LoadItems();
    RegisterBoxerTemplates();
    RegisterFightScreens();
    auto node = std::make_shared<NodeData>();
    node->NodeType = static_cast<int32_t>(type);
    // A node without BoxerData: the fight has to make the opponent's record itself, which the
    // first test relies on.
    node->NodeId = 3;
    node->Loot = std::make_shared<ZorvLoot>();
    // One default item is made first and then filled in through the optional, so the loot holds a
    // single entry, the gold.
    node->Loot->Items = std::vector<ZorvItemData>(1);
    (*node->Loot->Items)[0].Name = ZorvItemName::Gold;
    (*node->Loot->Items)[0].Value = lootGold;
    // The node has to be current before the switch of screens, since the fight takes its opponent
    // and loot from it.
    ZorvGameManager::GameData->CurrentNode = node;
    MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);
    // A few frames pass before the screen is looked up, so the change of screens has been carried
    // out and the pointers refer to the fight itself.
    area.app->Step(3);
    // The cast gives null if some other mini-game is showing; player then stays null too instead
    // of being read through a null screen.
    screen = dynamic_cast<Boxing_MiniGame*>(MiniGameManager::MiniGame());
    if (screen) player = screen->Fighter;
    hud = UI_Boxing::Current();
  }
  // The pause flag and the time scale are global. A test that ends paused or in slow motion would
  // otherwise hand that state to the next one.
  ~FightArea() {
    BoxingFight::IsPaused = false;
    Time::SetTimeScale(1);
  }
  // Sets an exact value although the manager offers just a change: the huge loss drops stamina to
  // its floor of 0, then sp is added. SetSP(40) gives 40 whatever was there before.
  static void SetSP(float sp) {
    ZorvGameManager::AddSP(-100000, true);
    ZorvGameManager::AddSP(sp, true);
  }
  // The same two steps for armour: down to 0, then up to arm.
  static void SetARM(int32_t arm) {
    ZorvGameManager::AddARM(-100000, true);
    ZorvGameManager::AddARM(arm, true);
  }
  // Far from the opponent: a punch there touches nothing.
  static constexpr Vector2 Nowhere{7.5f, 4.5f};
};
}  // namespace

// Checks what the other tests build on: opening the node produces a screen, a fighter standing
// idle, a display linked to the screen and an opponent.
TEST(Fight, OpensFromTheRunWithPlayerHudAndOpponent) {
  FightArea f;
  ASSERT_NE(f.screen, nullptr);
  ASSERT_NE(f.player, nullptr);
  ASSERT_NE(f.hud, nullptr);
  ASSERT_NE(f.screen->Opponent, nullptr);
  EXPECT_TRUE(f.screen->IsActive());
  EXPECT_EQ(f.player->State(), St::Idle);
  EXPECT_EQ(f.screen->Hud, f.hud);
  // A fresh opponent record at full health.
  ASSERT_TRUE(ZorvGameManager::GameData->CurrentNode->BoxerData);
  // The node came without a record, so there is no stored health ratio to start from and the
  // opponent begins at its maximum.
  EXPECT_EQ(f.screen->Opponent->HP, f.screen->Opponent->HP_Max);
}

// No frame is stepped in this test, so no stamina regenerates between the calls and the amounts
// can be compared exactly.
TEST(Fight, StaminaEconomy) {
  FightArea f;
  ASSERT_NE(f.player, nullptr);
  // A punch costs 10 and a miss gives 6 back.
  FightArea::SetSP(40);
  // The position is out of the opponent's reach, so the punch misses at once: 40 - 10 + 6 = 36.
  f.screen->OnPointerDown(FightArea::Nowhere);
  EXPECT_FLOAT_EQ(ZorvGameManager::SP(), 36);
  EXPECT_EQ(f.player->State(), St::Punching);
  f.screen->OnPointerUp(FightArea::Nowhere);
  // Ends the punch by hand, as no frame runs to finish its animation. The fighter must be idle
  // again before the block below.
  f.player->OnReturnToIdle();
  // Entering a block costs 4, changing its side while blocking nothing.
  FightArea::SetSP(40);
  // 40 - 4 = 36. The change to Up that follows must leave the 36 alone, because the fighter is
  // blocking already.
  f.screen->TryBlock(Direction::Left);
  EXPECT_TRUE(f.screen->IsBlocking());
  EXPECT_FLOAT_EQ(ZorvGameManager::SP(), 36);
  f.screen->TryBlock(Direction::Up);
  EXPECT_FLOAT_EQ(ZorvGameManager::SP(), 36);
  EXPECT_EQ(f.player->PlayerDirection, Direction::Up);
  // The block displays are ordered left, right, up, down, so index 2 is the one for Up.
  EXPECT_TRUE(f.hud->_blockDisplay[2]->ActiveSelf());
  // A tap while blocking throws nothing.
  f.screen->OnPointerDown(FightArea::Nowhere);
  EXPECT_FLOAT_EQ(ZorvGameManager::SP(), 36);
  // The release ends the block wherever the pointer is; the position given here plays no part in
  // the check.
  f.screen->OnPointerUp({0, 0});
  EXPECT_FALSE(f.screen->IsBlocking());
  EXPECT_EQ(f.player->State(), St::Idle);
  // 9 SP: no fist, the notice shows.
  FightArea::SetSP(9);
  // One point short of the price of 10. Stamina must stay at 9: a refused punch neither costs
  // anything nor pays the 6 for a miss.
  f.screen->OnPointerDown(FightArea::Nowhere);
  EXPECT_FLOAT_EQ(ZorvGameManager::SP(), 9);
  EXPECT_NE(f.player->State(), St::Punching);
  EXPECT_TRUE(f.hud->_staminaBox->ActiveSelf());
  f.screen->OnPointerUp(FightArea::Nowhere);
  // 3 SP: the block is refused and the fighter turns back right.
  FightArea::SetSP(3);
  // One point short of the 4 a block costs. The fighter must not be left facing the side it failed
  // to guard.
  f.screen->TryBlock(Direction::Left);
  EXPECT_FALSE(f.screen->IsBlocking());
  EXPECT_EQ(f.player->PlayerDirection, Direction::Right);
}

// Stamina is compared over one blocked second and one unblocked second of real time.
TEST(Fight, RegenerationPausesWhileBlockingAndRunsInSlowMotion) {
  FightArea f;
  ASSERT_NE(f.player, nullptr);
  FightArea::SetSP(20);
  f.screen->TryBlock(Direction::Left);
  // Read after the block has been paid for: 20 - 4 = 16, the value that must hold for the whole
  // second.
  const float held = ZorvGameManager::SP();
  f.area.app->StepSeconds(1);
  EXPECT_FLOAT_EQ(ZorvGameManager::SP(), held);
  f.screen->UnBlock();
  // At a tenth of full speed a real second is 0.1 s of game time. Gaining more than 3 points in it
  // shows that regeneration counts real time, not scaled time.
  Time::SetTimeScale(0.1f);
  f.area.app->StepSeconds(1);
  EXPECT_GT(ZorvGameManager::SP(), held + 3);
}

TEST(Fight, ThePlayersBuffsRunOutInThePlayersOwnRecordsWhileTheFightRuns) {
  // No heads-up effect panel here: the player's records keep the time themselves.
  FightArea f;
  ASSERT_NE(f.player, nullptr);
  // A short time left on a buff that lasts for seconds.
  ZorvGameManager::AddBuff(ZorvEffectInformation{MiniGameEffectType::Buff_Armor, {}, 1.5f, 0});
  ZorvPlayerData& p = *ZorvGameManager::GetPlayerData();
  ASSERT_TRUE(p.Buffs && p.Buffs->size() == 1);
  // Slow motion does not stretch it.
  Time::SetTimeScale(0.25f);
  f.area.app->StepSeconds(0.5f);
  Time::SetTimeScale(1);
  ASSERT_EQ(p.Buffs->size(), 1u);
  EXPECT_NEAR(p.Buffs->front().timer, 1, 0.05f);
  // A paused fight holds it.
  f.screen->SetPaused(true);
  f.area.app->StepSeconds(0.5f);
  EXPECT_NEAR(p.Buffs->front().timer, 1, 0.05f);
  f.screen->SetPaused(false);
  // The opponent has been fighting all along. The last step needs a fight still running, as the
  // timers are counted down by it.
  ASSERT_TRUE(f.screen->IsActive());
  f.area.app->StepSeconds(1.2f);
  EXPECT_FALSE(ZorvGameManager::HasBuff(MiniGameEffectType::Buff_Armor));
}

// The time scale belongs to the whole game, so a stretch left behind would slow everything after
// it. Both ways of losing its normal end are tried, each in a fight of its own.
TEST(Fight, ASlowMotionNeverOutlivesItsStretchOrItsScreen) {
  enum class Cut { SchedulerDropsItsCalls, ScreenChanges };
  for (Cut cut : {Cut::SchedulerDropsItsCalls, Cut::ScreenChanges}) {
    SCOPED_TRACE(static_cast<int>(cut));
    FightArea f;
    ASSERT_NE(f.screen, nullptr);
    Boxer_Opponent* o = f.screen->Opponent;
    ASSERT_NE(o, nullptr);
    // Asleep, it throws no punch whose contact would end the stretch for it.
    o->SetSleep();
    o->StartSlowMotion();
    // Without a scale below 1 here, the final check would pass without having shown anything.
    ASSERT_LT(Time::TimeScale(), 1);
    if (cut == Cut::SchedulerDropsItsCalls) {
      // A scene switch elsewhere forgets every pending call of the scheduler.
      Updater::Instance()->OnNewScene();
      EXPECT_TRUE(f.area.app->StepUntil([&] { return !o->InSlowMotion(); }, 1200));
    } else {
      // Leaves the fight in the middle of the stretch. From here on the opponent is not touched,
      // since its screen is gone; just the global scale is read.
      MiniGameManager::GoToMiniGame(MiniGameType::NodeMap, false);
      f.area.app->Step(3);
    }
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  }
}

// Walks one punch through its three outcomes: soaked by armour, blocked with chip damage, and a
// full hit on the open side.
TEST(Fight, BlockTestAndChipDamage) {
  FightArea f;
  ASSERT_NE(f.player, nullptr);
  Boxer_Opponent* opp = f.screen->Opponent;
  FightArea::SetSP(40);
  FightArea::SetARM(3);
  // Taken before any blow. It serves both as the value a soaked punch must keep and as the input
  // to the chip damage formula below.
  const float hp = ZorvGameManager::HP();
  f.screen->TryBlock(Direction::Left);
  // Read after the block has cost its 4 points, so it is 36, and the soaked punch brings it to 38.
  const float sp = ZorvGameManager::SP();
  f.player->TryPunchPlayerLeft();
  // Blocked with armour left: one armour point, +2 SP, no HP.
  EXPECT_EQ(ZorvGameManager::GetPlayerData()->ARM(), 2);
  EXPECT_FLOAT_EQ(ZorvGameManager::SP(), sp + 2);
  EXPECT_FLOAT_EQ(ZorvGameManager::HP(), hp);
  // The last armour point: chip damage, 1..6.
  FightArea::SetARM(1);
  f.player->TryPunchPlayerLeft();
  EXPECT_EQ(ZorvGameManager::GetPlayerData()->ARM(), 0);
  // Uses the health from before the blow, as the fighter does, because the cap depends on how much
  // health is left.
  const int32_t chip = Boxer_Player::ChipDamage(opp->BLOCK_DMG(), static_cast<int32_t>(hp));
  EXPECT_FLOAT_EQ(ZorvGameManager::HP(), hp - static_cast<float>(chip));
  EXPECT_GE(chip, 1);
  // The other side is not blocked: a full hit, reduced by armour.
  ScriptedDice dice;
  dice.floats = {opp->dmg};
  // Taken again, since the chip damage above has already lowered the health.
  const float before = ZorvGameManager::HP();
  f.player->TryPunchPlayerRight();
  // Rebuilds the hit in the fighter's order: the roll is cut to a whole number, made negative,
  // reduced by armour and cut again. A roll of 7.9 enters the armour step as -7, not -7.9; another
  // order could differ by a point.
  const int32_t full = ZorvBoxingManager::Truncate(ZorvBoxingManager::ApplyPlayerArmor(-static_cast<float>(static_cast<int32_t>(opp->dmg))));
  EXPECT_FLOAT_EQ(ZorvGameManager::HP(), before + static_cast<float>(full));
  // The two blocked punches before leave nothing in this counter; the full hit is the first to
  // count.
  EXPECT_EQ(f.player->consecutiveHitCounter, 1);
}

// Chip damage lies between 1 and 6 and is then held to one less than the health left. That last
// cap wins over the minimum: at 1 HP the result is 0, not 1.
TEST(Fight, ChipDamageNeverTakesTheLastPoint) {
  struct Case {
    int32_t blockDmg, hp, chip;
  } cases[] = {{100, 3, 2}, {100, 1, 0}, {100, 50, 6}, {0, 50, 1}};
  // With 3 HP a block damage of 100 is cut to 2, with 50 HP to 6. A block damage of 0 still costs
  // 1.
  for (const Case& c : cases) EXPECT_EQ(Boxer_Player::ChipDamage(c.blockDmg, c.hp), c.chip) << c.blockDmg << " " << c.hp;
}

// Gains are halved as well as losses, and halves are cut toward zero: -7 gives -3 and 5 gives 2. A
// change of one point would vanish that way, so 1 and -1 pass unchanged.
TEST(Fight, MagicShieldHalves) {
  struct Case {
    int32_t in, out;
  } cases[] = {{-7, -3}, {-1, -1}, {5, 2}, {0, 0}, {1, 1}, {-10, -5}};
  for (const Case& c : cases) EXPECT_EQ(Boxer_Player::ShieldedChange(c.in), c.out) << c.in;
}

// Lethal damage is applied three times, with a smaller means of rescue in the bag each time: two
// potions, then the cross, then nothing.
TEST(Fight, RedPotionSavesTheLowestLevelFirstThenTheCrossThenTheFightIsLost) {
  FightArea f;
  ASSERT_NE(f.player, nullptr);
  auto& run = *ZorvGameManager::GameData;
  // The stronger potion lies in the first slot on purpose. Taking the first potion found would use
  // up level 2 and fail the check on what remains.
  run.Inventory = std::vector<ZorvItemData>(2);
  (*run.Inventory)[0].Name = ZorvItemName::Potion_Red;
  (*run.Inventory)[0].Level = 2;
  (*run.Inventory)[1].Name = ZorvItemName::Potion_Red;
  (*run.Inventory)[1].Level = 1;
  // Takes exactly the health there is, so the fighter lands on 0 and the death check starts.
  f.player->UpdateHp(-static_cast<int32_t>(ZorvGameManager::HP()), true);
  EXPECT_GT(ZorvGameManager::HP(), 0);
  // One potion is used for one fall; the second must not be drunk along with it.
  ASSERT_EQ(run.Inventory->size(), 1u);
  EXPECT_EQ((*run.Inventory)[0].Level, 2);
  EXPECT_TRUE(f.screen->IsActive());
  // The cross raises the player once, to its share of the maximum; the next fall loses the fight.
  run.Inventory->assign(1, ZorvItemData{});
  (*run.Inventory)[0].Name = ZorvItemName::Artif_Cross;
  (*run.Inventory)[0].Level = 1;
  // Far more than the health left. The cross still raises the fighter from 0, so the excess is not
  // carried over into the rescue. It is removed from the bag as it works.
  f.player->UpdateHp(-100000, true);
  EXPECT_FALSE(ZorvGameManager::HasItem(ZorvItemName::Artif_Cross));
  EXPECT_GT(ZorvGameManager::HP(), 0);
  EXPECT_TRUE(f.screen->IsActive());
  // The bag is empty by now, so this fall is final.
  f.player->UpdateHp(-100000, true);
  EXPECT_FALSE(f.screen->IsWin);
  EXPECT_FALSE(f.screen->IsActive());
  // End results are made for a win; after a loss the optional must stay empty, so nothing is paid.
  EXPECT_FALSE(f.screen->EndGameData.has_value());
  EXPECT_FALSE(f.player->isActive);
}

// The point is spent before the answer is given, and the answer is whether any are left after it.
// With 3 points: 2 left, blocked. With 1: none left, so it answers false although a point was
// spent.
TEST(Fight, ArmourBlocksSpendAPointUntilNoneIsLeft) {
  struct Case {
    int32_t arm;
    bool blocks;
    int32_t left;
  };
  for (const Case c : {Case{3, true, 2}, Case{2, true, 1}, Case{1, false, 0}}) {
    FightArea f;
    ASSERT_NE(f.player, nullptr);
    FightArea::SetARM(c.arm);
    EXPECT_EQ(f.player->CanBlockWithArmor(), c.blocks) << c.arm;
    EXPECT_EQ(ZorvGameManager::GetPlayerData()->ARM(), c.left) << c.arm;
  }
}

// TryUseFood answers whether the fighter can go on, not whether something was eaten, so it is true
// for a healthy fighter who keeps the ration.
TEST(Fight, FoodAtDeathAndTheInstantKill) {
  FightArea f;
  ASSERT_NE(f.player, nullptr);
  auto& run = *ZorvGameManager::GameData;
  // Builds a single inventory entry, so that each step can state its whole bag in one line.
  auto item = [](ZorvItemName name, int32_t level) {
    ZorvItemData d;
    d.Name = name;
    d.Level = level;
    return d;
  };
  // Alive: nothing is eaten.
  run.Inventory = std::vector<ZorvItemData>{item(ZorvItemName::Ration, 1)};
  EXPECT_TRUE(f.player->TryUseFood());
  EXPECT_TRUE(ZorvGameManager::HasItem(ZorvItemName::Ration));
  // At 0 HP a ration brings the fighter back; red potions are not food.
  ZorvGameManager::AddHP(-static_cast<int32_t>(ZorvGameManager::HP()), true);
  // The potion comes first in the bag, so the check shows that it is passed over and not merely
  // reached later.
  run.Inventory = std::vector<ZorvItemData>{item(ZorvItemName::Potion_Red, 1), item(ZorvItemName::Ration, 1)};
  EXPECT_TRUE(f.player->TryUseFood());
  EXPECT_GT(ZorvGameManager::HP(), 0);
  EXPECT_FALSE(ZorvGameManager::HasItem(ZorvItemName::Ration));
  EXPECT_TRUE(ZorvGameManager::HasItem(ZorvItemName::Potion_Red));
  ZorvGameManager::AddHP(-static_cast<int32_t>(ZorvGameManager::HP()), true);
  run.Inventory = std::vector<ZorvItemData>{item(ZorvItemName::Potion_Red, 1)};
  // With no food in the bag and 0 HP the answer is false, and the potion stays for the death check
  // to use.
  EXPECT_FALSE(f.player->TryUseFood());
  // The instant kill goes through the death check: the potion is drunk, it is not enough, the fight is lost.
  ZorvGameManager::AddHP(50, true);
  f.player->InstaKill();
  EXPECT_FALSE(ZorvGameManager::HasItem(ZorvItemName::Potion_Red));
  EXPECT_FALSE(f.player->isActive);
  EXPECT_FALSE(f.screen->IsActive());
  EXPECT_FALSE(f.screen->IsWin);
}

TEST(Fight, HitsAndDeathUseTheFightersOwnVoice) {
  FightArea f;
  ASSERT_NE(f.player, nullptr);
  // Opening the fight may have played sounds already; the counts below are to cover this test's
  // hit and death alone.
  Audio::ClearPlayed();
  f.player->ReceiveHitFromBoxer(Direction::Down, 1);
  // Counts played clips whose name contains the given part, so the folder and the ending of the
  // name do not matter.
  auto played = [](std::string_view part) {
    return std::ranges::count_if(Audio::Played(), [&](const PlayedSound& s) { return s.clip.find(part) != std::string::npos; });
  };
  // A hit for one point must give one cry of pain and no death cry.
  EXPECT_EQ(played("male_on_hit_0"), 1);
  EXPECT_EQ(played("male_on_death"), 0);
  f.player->Kill();
  EXPECT_EQ(played("male_on_death"), 1);
}

// The order at the end of a lost fight matters: the punches have to be summed up before the game
// over computes its score from the sums.
TEST(Fight, ALostFightCountsItsPunchesBeforeTheGameOverScoresThem) {
  FightArea f;
  ASSERT_NE(f.player, nullptr);
  auto& run = *ZorvGameManager::GameData;
  // With an empty bag neither potion nor cross can save the fighter, so the first fatal blow ends
  // the run.
  run.Inventory->clear();
  // Puts seven entries straight into the record. Four are punches thrown (head, stomach, miss,
  // blocked by the opponent), of which two landed; the two hits received and the fighter's own
  // block are not throws.
  for (PlayerAction a : {PlayerAction::Head_Punch, PlayerAction::Stomach_Punch, PlayerAction::Miss,
                         PlayerAction::Blocked_By_Opponent, PlayerAction::Hit_Received, PlayerAction::Hit_Received,
                         PlayerAction::Blocked_By_Player})
    f.screen->Record.RecordAction({0, 0}, Direction::Center, a);
  f.player->UpdateHp(-100000, true);
  ASSERT_FALSE(f.screen->IsActive());
  ASSERT_TRUE(run.IsGameOver);
  // The fight may have recorded hits of its own, so the expected number is counted from the record
  // instead of being fixed at 2.
  int32_t received = 0;
  for (const BoxingRecordData& a : f.screen->Record.Record()) received += a.Action == PlayerAction::Hit_Received;
  EXPECT_GE(received, 2);
  EXPECT_EQ(run.EndGameHits, received);
  EXPECT_FLOAT_EQ(run.EndHitRate, 50);  // 2 of 4 thrown landed
  // Counted once, though the fight's end results ran after the game over.
  const ZorvPlayerData* sheet = ZorvGameManager::GetPlayerData();
  ASSERT_NE(sheet, nullptr);
  // Had the sums been added once by the game over and again by the end results, this would be 8
  // and the landed hits 4.
  EXPECT_EQ(sheet->TotalHits, 4);
  EXPECT_EQ(sheet->TotalHits_Landed, 2);
  EXPECT_EQ(sheet->TotalHits_Received, received);
  // No fight won and no gold earned: the score stays 0.
  EXPECT_EQ(run.EndGameScore, 0);
}

// A node that counted as finished would let the run go on past an opponent who was never beaten.
// The boss is tried as well as the common fight.
TEST(Fight, ALostFightLeavesItsNodeUnfinished) {
  for (NodeType type : {NodeType::Varrin, NodeType::Boss}) {
    SCOPED_TRACE(EnumToString(type));
    FightArea f(type);
    ASSERT_NE(f.player, nullptr);
    ZorvGameManager::GameData->Inventory->clear();
    // Keeps a share in the node, so its status can be read after the loss whatever that does to
    // CurrentNode.
    const std::shared_ptr<NodeData> node = ZorvGameManager::GameData->CurrentNode;
    f.player->UpdateHp(-100000, true);
    ASSERT_FALSE(f.screen->IsActive());
    EXPECT_NE(node->Status, NodeState::Finishing);
    EXPECT_NE(node->Status, NodeState::Completed);
  }
}

// The experience rises with the kind of node, 1, 2 or 3, while gold, gems and bonus come from the
// loot and from what was caught during the fight.
TEST(Fight, WinPaysTheEndResults) {
  struct Case {
    NodeType type;
    int32_t exp;
  } cases[] = {{NodeType::Varrin, 1}, {NodeType::Varrin_Elite, 2}, {NodeType::Boss, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToString(c.type));
    FightArea f(c.type, 40);
    ASSERT_NE(f.screen, nullptr);
    ASSERT_NE(f.screen->Opponent, nullptr);
    auto& boxer = *ZorvGameManager::GameData->CurrentNode->BoxerData;
    // Written to the node's record as if caught in the ring. The two numbers differ from each
    // other and from the loot, so a mix-up between them would show.
    boxer.GoldBonusCaught = 5;
    boxer.GemsCaught = 2;
    // The count of beaten boxers is kept across the run, so the win is checked as a rise of one.
    const int32_t boxers = ZorvGameManager::GameData->GameRecords->Boxers;
    // The opponent's UpdateHp takes damage as a positive number, while the player's takes a change
    // with its sign. Ten times the maximum ends the fight at once.
    f.screen->Opponent->UpdateHp(f.screen->Opponent->HP_Max * 10);
    ASSERT_TRUE(f.screen->IsWin);
    ASSERT_TRUE(f.screen->EndGameData.has_value());
    // The comparison covers the order of the entries too, so a result moved to another place in
    // the list fails the test.
    const std::vector<MiniGameEndData> want{{ZorvAttribute::ExpTotal, c.exp},
                                            {ZorvAttribute::Gold, 40},
                                            {ZorvAttribute::Gem, 2},
                                            {ZorvAttribute::Gold_Bonus, 5}};
    EXPECT_EQ(*f.screen->EndGameData, want);
    EXPECT_EQ(ZorvGameManager::GameData->GameRecords->Boxers, boxers + 1);
    // The flag is static and outlives a fight, so each opening must set it afresh, to false as
    // well as to true.
    EXPECT_EQ(Boxing_MiniGame::IsBoss, c.type == NodeType::Boss);
  }
}

// A combo of 3 shows nothing, 5 shows the plain count, and 6 already has a word of its own.
TEST(Fight, CombosShowTheAnnouncerWord) {
  FightArea f;
  ASSERT_NE(f.hud, nullptr);
  f.screen->SetCombo(3);
  EXPECT_FALSE(f.hud->_combo->ActiveSelf());
  f.screen->SetCombo(5);
  EXPECT_EQ(f.hud->ComboText->Text(), "Combo X5");
  EXPECT_EQ(f.hud->ComboText->GetColor(), f.screen->GetComboColor(5));
  // The pop-up text in the ring says it louder, above everything else.
  const WorldText* popup = nullptr;
  for (const WorldText* t : f.screen->Object()->GetComponentsInChildren<WorldText>(false))
    if (t->Text() == "COMBO X5!") popup = t;
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->SortingOrder(), 1005);
  f.screen->SetCombo(6);
  EXPECT_EQ(f.hud->ComboText->Text(), "CRAZY");
  f.screen->SetCombo(0);
  EXPECT_FALSE(f.hud->_combo->ActiveSelf());
  // Resetting the combo to 0 must not touch the best one reached, which stays at 6.
  EXPECT_EQ(f.screen->comboMax, 6);
  EXPECT_EQ(Boxing_MiniGame::ComboWord(30), "DOMINATING");
  // The colour runs from its start at 3 hits to its end at 23 and stays there: 40 gives the same
  // colour as 23 instead of running past the range.
  EXPECT_EQ(f.screen->GetComboColor(3), f.screen->_comboColor.start);
  EXPECT_EQ(f.screen->GetComboColor(23), f.screen->_comboColor.end);
  EXPECT_EQ(f.screen->GetComboColor(40), f.screen->_comboColor.end);
}

TEST(Fight, ComboWordsAndDamageNumbersNeverPrintOverEachOther) {
  FightArea f;
  ASSERT_NE(f.screen, nullptr);
  // Counts the visible texts that match one of the given strings. Texts no longer shown are
  // skipped, which is what makes the wait further down work.
  const auto shown = [&](const std::vector<std::string>& texts) {
    int n = 0;
    for (const WorldText* t : f.screen->Object()->GetComponentsInChildren<WorldText>(false))
      n += std::find(texts.begin(), texts.end(), t->Text()) != texts.end();
    return n;
  };
  // The second call comes without a frame in between, so the first word has to be taken away by
  // the new one and not by its own time running out.
  f.screen->SetCombo(6);
  f.screen->SetCombo(7);
  EXPECT_EQ(shown({"CRAZY"}), 0) << "the word gives way to the next count";
  EXPECT_EQ(shown({"COMBO X7!"}), 1);
  // Three hits at one spot: each number stands clear of the others.
  for (const char* n : {"-11", "-12", "-13"}) f.screen->ShowDamageText(n, 0.5f, 1, 1);
  std::vector<float> heights;
  for (const WorldText* t : f.screen->Object()->GetComponentsInChildren<WorldText>(false))
    if (t->Text().rfind("-1", 0) == 0) heights.push_back(t->Object()->Position().y);
  ASSERT_EQ(heights.size(), 3u);
  // The texts are found in the order of the scene objects, which need not be the order of their
  // heights. Once sorted, neighbours can be compared and the front is the original spot.
  std::sort(heights.begin(), heights.end());
  for (size_t i = 1; i < heights.size(); ++i) EXPECT_GE(heights[i] - heights[i - 1], Boxing_MiniGame::DamageTextStep - 1e-3f);
  // Once they are gone (in game time, which the opponent's slow motion may stretch), the next
  // number comes back to the spot itself.
  f.area.app->StepUntil([&] { return shown({"-11", "-12", "-13"}) == 0; }, 600);
  f.screen->ShowDamageText("-14", 0.5f, 1, 1);
  for (const WorldText* t : f.screen->Object()->GetComponentsInChildren<WorldText>(false)) {
    if (t->Text() == "-14") {
      EXPECT_FLOAT_EQ(t->Object()->Position().y, heights.front());
    }
  }
}

// No frames pass here, so the grab's time is used up by taps alone: 1 s becomes 0.6, then 0.2, and
// the third tap takes it below zero.
TEST(Fight, GrabSpotIsTappedDownToEscape) {
  FightArea f;
  auto* spots = WeakSpotManager::Current();
  ASSERT_NE(spots, nullptr);
  spots->AddWeakSpotGrabbing(1);
  ASSERT_TRUE(spots->HasWeakSpot(WeakSpotType::Forcing));
  ASSERT_EQ(f.screen->LiveWeakSpots.size(), 1u);
  // Read once and used for the three taps, as the spot cannot move while no frame is stepped.
  const Vector3 at = f.screen->LiveWeakSpots.front()->Object()->Position();
  // Three taps of 0.4 s end a 1 s grab.
  EXPECT_TRUE(spots->CheckCollision(at.x, at.y));
  EXPECT_TRUE(spots->CheckCollision(at.x, at.y));
  EXPECT_TRUE(spots->HasWeakSpot(WeakSpotType::Forcing));
  EXPECT_TRUE(spots->CheckCollision(at.x, at.y));
  // The spot leaves at the tap that kills it, from the manager's answer as well as from the
  // fight's list, without waiting for a frame.
  EXPECT_FALSE(spots->HasWeakSpot(WeakSpotType::Forcing));
  EXPECT_TRUE(f.screen->LiveWeakSpots.empty());
}

// The kind of event decides sign, colour and unit. A loss gets its minus sign from the kind, not
// from the number, and a miss leaves the number out.
TEST(Fight, HudReportLines) {
  EXPECT_EQ(ItemCaughtSlot::TextFor(7, SpectatoObjectType::DMG_TAKEN), "<color=red>-7 HP</color>");
  EXPECT_EQ(ItemCaughtSlot::TextFor(3, SpectatoObjectType::GEM), "<color=#c851d6>+3 Gem</color>");
  EXPECT_EQ(ItemCaughtSlot::TextFor(9, SpectatoObjectType::YOU_DEAL_DAMAGE_CRITICAL), "You deal 9 CRITICAL HIT!");
  EXPECT_EQ(ItemCaughtSlot::TextFor(0, SpectatoObjectType::MISS), "<color=red>You MISSED dood!</color>");
}

TEST(Fight, HudScreenshotMidFight) {
  FightArea f;
  ASSERT_NE(f.screen, nullptr);
  f.screen->TryBlock(Direction::Left);
  // The guard is on the left, so this blow lands and its marks on the display get into the
  // picture.
  f.player->TryPunchPlayerRight();
  f.screen->UnBlock();
  // After the hit, so that the combo is still running in the picture.
  f.screen->SetCombo(6);
  // Below the price of a punch, so the tap that follows brings up the stamina notice instead of a
  // fist.
  FightArea::SetSP(5);
  f.screen->OnPointerDown(FightArea::Nowhere);
  f.area.app->Step(2);
  const std::string path = platform::testing::OutputDir() + "/fight-hud.png";
  EXPECT_TRUE(f.area.app->Screenshot(path));
}

// The ring is laid over the whole screen: frames that only put back what was drawn over it since
// (the fighters, the crowd's throws, a punch's trail, the heads-up display) show what the frame
// drawn whole shows.
TEST(Fight, FramesOverTheKeptRingAreTheFramesDrawnWhole) {
  // Turns on the comparison of each restored frame with one drawn whole; it is a global switch and
  // is turned off again below.
  RenderSystem::SetCheckRestoredBases(true);
  FightArea f;
  ASSERT_NE(f.screen, nullptr);
  // Both counters are running totals that earlier tests may have raised, so their values are noted
  // here and the differences are judged.
  const long long restored = RenderSystem::FramesWithBaseRestored(), differed = RenderSystem::RestoredBasesThatDiffered();
  for (int i = 0; i < 24; ++i) {
    // Heals before each frame, so a punch by the opponent cannot end the fight in the middle of
    // the count.
    ZorvGameManager::AddHP(100000, true, false);
    // Throws something at frames 0, 8 and 16: coins at 0 and 16, a health item at 8. Moving
    // objects over the ring are what the restoring has to cope with.
    if (i % 8 == 0) SpectatorObjectManager::Toss(i % 16 == 0 ? SpectatoObjectType::Coin : SpectatoObjectType::HP);
    if (i == 10) f.player->TryPunchPlayerRight();
    f.area.app->Step(1);
  }
  RenderSystem::SetCheckRestoredBases(false);
  // Makes the next check worth something: if no frame had been restored, there would be no
  // differences either.
  EXPECT_GT(RenderSystem::FramesWithBaseRestored() - restored, 5);
  EXPECT_EQ(RenderSystem::RestoredBasesThatDiffered() - differed, 0);
}

// Calls the save directly, through the interface the run knows the screen by, and compares the
// stored ratio with the live one.
TEST(Fight, FocusLossStoresTheOpponentsHealthRatio) {
  FightArea f;
  ASSERT_NE(f.screen, nullptr);
  Boxer_Opponent* opp = f.screen->Opponent;
  // Positive means damage here, so about half the health goes. A full opponent would store 1,
  // which an untouched default might match too.
  opp->UpdateHp(opp->HP_Max / 2);
  static_cast<IRunScreen*>(f.screen)->SaveBoxingData();
  EXPECT_FLOAT_EQ(ZorvGameManager::GameData->CurrentNode->BoxerData->HP_Ratio, opp->HP_Ratio());
  EXPECT_LT(opp->HP_Ratio(), 1);
}

TEST(Fight, BlockZonesFaceTheFourDirections) {
  FightArea f;
  ASSERT_NE(f.screen, nullptr);
  // Ties each side to its collider and to its index among the displays, whose order is left,
  // right, up, down and not the order of this table.
  const struct {
    Direction side;
    platform::BoxCollider2D* zone;
    size_t display;
  } cases[] = {{Direction::Up, f.screen->_block_top, 2},
               {Direction::Down, f.screen->_block_front, 3},
               {Direction::Left, f.screen->_block_left, 0},
               {Direction::Right, f.screen->_block_right, 1}};
  for (const auto& c : cases) {
    ASSERT_NE(c.zone, nullptr) << EnumToString(c.side);
    EXPECT_EQ(f.screen->BlockCentre(c.side), c.zone->Bounds().Center()) << EnumToString(c.side);
    // Each round pays for a block again, so stamina is refilled to keep the last ones from being
    // refused.
    FightArea::SetSP(40);
    f.screen->TryBlock(c.side);
    EXPECT_TRUE(f.screen->IsBlocking());
    EXPECT_EQ(f.player->PlayerDirection, c.side);
    // Looks at all the displays, so one left on from the previous side is noticed as well as a
    // missing one.
    for (size_t i = 0; i < f.hud->_blockDisplay.size(); ++i)
      EXPECT_EQ(f.hud->_blockDisplay[i]->ActiveSelf(), i == c.display) << EnumToString(c.side) << " " << i;
    // Ends the block, so that the next round enters a new one and does not merely change sides.
    f.screen->OnPointerUp({0, 0});
  }
  // The zones sit where their names say, around the player.
  EXPECT_GT(f.screen->BlockCentre(Direction::Up).y, f.screen->BlockCentre(Direction::Down).y);
  EXPECT_LT(f.screen->BlockCentre(Direction::Left).x, 0);
  EXPECT_GT(f.screen->BlockCentre(Direction::Right).x, 0);
}

// The bar shows the time left as a share of the grab's full time, lowered both by waiting and by
// taps.
TEST(Fight, GrabbingBarFollowsTheEscapeTapsAndShakesAsItAppears) {
  FightArea f;
  auto* spots = WeakSpotManager::Current();
  ASSERT_NE(spots, nullptr);
  ASSERT_FALSE(f.hud->_grabBarParent->ActiveSelf());
  spots->AddWeakSpotGrabbing(2);
  ASSERT_EQ(f.screen->LiveWeakSpots.size(), 1u);
  WeakSpot* spot = f.screen->LiveWeakSpots.front();
  EXPECT_EQ(spot->Type, WeakSpotType::Forcing);
  ASSERT_TRUE(f.hud->_grabBarParent->ActiveSelf());
  EXPECT_FLOAT_EQ(f.hud->_grabbingBar->FillAmount(), 1);
  ASSERT_NE(f.hud->GrabbingBarAnimator, nullptr);
  // The animator needs a frame to enter the state that was asked for when the bar appeared.
  f.area.app->Step(1);
  EXPECT_TRUE(f.hud->GrabbingBarAnimator->IsInState("Shake"));
  f.area.app->StepSeconds(0.7f);
  EXPECT_FALSE(f.hud->GrabbingBarAnimator->IsInState("Shake"));
  // Each tap takes 0.4 s off; the bar shows what is left, and an update while shown shakes nothing.
  const Vector3 at = spot->Object()->Position();
  EXPECT_TRUE(spots->CheckCollision(at.x, at.y));
  EXPECT_NEAR(f.hud->_grabbingBar->FillAmount(), spot->timer / spot->initialTime, 1e-5f);
  // One tap alone would leave 1.6 of 2 s, a fill of 0.8. Being below 0.7 shows that the frames
  // before it took time off too.
  EXPECT_LT(f.hud->_grabbingBar->FillAmount(), 0.7f);
  f.area.app->Step(1);
  EXPECT_FALSE(f.hud->GrabbingBarAnimator->IsInState("Shake"));
  while (!spot->IsDead()) ASSERT_TRUE(spots->CheckCollision(at.x, at.y));
  EXPECT_FALSE(f.hud->_grabBarParent->ActiveSelf());
}

TEST(Fight, ChargeSpotsAreTintedGrowThePoolAndGoHomeWhenHidden) {
  FightArea f;
  auto* spots = WeakSpotManager::Current();
  ASSERT_NE(spots, nullptr);
  // Noted before any spot is made, so the test holds for whatever number the scene starts with.
  const size_t pool = spots->WeakSpots.size();
  // One more than the pool holds: the extra one is a copy of the first, pictures and colours.
  spots->CreateChargeWeakSpots(static_cast<int32_t>(pool) + 1, 2);
  ASSERT_EQ(spots->WeakSpots.size(), pool + 1);
  ASSERT_EQ(f.screen->LiveWeakSpots.size(), pool + 1);
  for (WeakSpot* s : f.screen->LiveWeakSpots) {
    EXPECT_EQ(s->Type, WeakSpotType::Charging);
    ASSERT_GE(s->spriteRenderers.size(), 2u);
    EXPECT_EQ(s->spriteRenderers[0]->GetColor(), s->_charging[0]);
    EXPECT_EQ(s->spriteRenderers[1]->GetColor(), s->_charging[1]);
  }
  // A grab kills them all; its spot takes the grab's colours.
  spots->CreateGrabSpot(3);
  // The grab's spot is the last one added to the list.
  WeakSpot* grab = f.screen->LiveWeakSpots.back();
  EXPECT_EQ(grab->spriteRenderers[0]->GetColor(), grab->_forcing[0]);
  // A spot moved elsewhere comes back under its manager once hidden, and leaves the fight's list.
  grab->Object()->SetParent(f.screen->Opponent->Object(), true);
  grab->Kill();
  EXPECT_EQ(std::count(f.screen->LiveWeakSpots.begin(), f.screen->LiveWeakSpots.end(), grab), 0);
  // Kill takes the spot off the list at once, but the change of parent is looked for after a
  // frame.
  f.area.app->Step(1);
  EXPECT_EQ(grab->Object()->Parent(), spots->Object());
}

// A spot lies on the opponent's body: it moves and turns with the rig's sway, keeps its size
// there, and goes home at its size once hidden.
// A spot is placed inside the head, chest or stomach zone, never in a gap between them where a
// punch would find no zone; one behind armour loses its marker (the punch is soaked first), one on
// a bare zone keeps it.
TEST(Fight, WeakSpotsLieOnAZoneAndLoseTheirMarkerBehindArmour) {
  for (const bool armoured : {false, true}) {
    SCOPED_TRACE(armoured ? "armoured" : "bare");
    FightArea f;
    auto* spots = WeakSpotManager::Current();
    Boxer_Opponent* opp = f.screen ? f.screen->Opponent : nullptr;
    ASSERT_TRUE(spots && opp && opp->_headCol && opp->_chestCol && opp->_stomachCol && QuickTargetManager::Instance());
    auto& boxer = *ZorvGameManager::GameData->CurrentNode->BoxerData;
    // The same value for helmet and chest: with 5 points the markers must be gone, with 0 they
    // must show. It is set before any spot is made.
    boxer.Helmet_Armor = boxer.Chest_Armor = armoured ? 5 : 0;
    // Tells whether a point lies in a collider's box, exact sideways and with 0.1 of slack above
    // and below.
    auto inside = [](const Collider2D* c, Vector3 p) {
      const Bounds2D b = c->Bounds();
      // The stomach's band may reach just past its top, into the chest.
      return p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y - 0.1f && p.y <= b.max.y + 0.1f;
    };
    // A single set of spots could land well by luck, so 25 sets of three are placed and each spot
    // in play is checked.
    for (int round = 0; round < 25; ++round) {
      spots->CreateChargeWeakSpots(3, 2);
      for (WeakSpot* spot : f.screen->LiveWeakSpots) {
        const Vector3 at = spot->Object()->Position();
        EXPECT_TRUE(inside(opp->_headCol, at) || inside(opp->_chestCol, at) || inside(opp->_stomachCol, at)) << at.x << "," << at.y;
        // A marker counts when it points at this spot and is switched on; a hidden one still aimed
        // at it does not.
        bool marked = false;
        for (QuickTarget* m : QuickTargetManager::Instance()->Targets)
          marked |= m->Target.Get() == spot && m->Object()->ActiveSelf();
        EXPECT_EQ(marked, !armoured);
      }
    }
  }
}

// A glass crack is only a look: a tap on it reaches the fight beneath.
TEST(Fight, GlassCracksTakeNoTaps) {
  FightArea f;
  ASSERT_NE(f.hud, nullptr);
  const size_t cracks = f.hud->GlassEffects.size();
  // Runs one time more than there are cracks, so the last call finds none free and has to make a
  // new one.
  for (size_t i = 0; i <= cracks; ++i) UI_Boxing::PlaceGlassEffect(Direction::Center, 2, 1);
  f.area.app->Step(1);
  ASSERT_GT(f.hud->GlassEffects.size(), cracks) << "the pool grew by a copy";
  for (SceneObject* g : f.hud->GlassEffects) {
    // An inactive crack could not take a tap at all, and the check below would pass for the wrong
    // reason.
    ASSERT_TRUE(g->ActiveInHierarchy());
    const Graphic* top = EventSystem::Raycast(RectTransform::Get(g)->ScreenRect().Center());
    // Nothing there, or some other graphic, is fine; the one thing that must not be found is the
    // crack itself.
    EXPECT_TRUE(!top || top->Object() != g) << "a crack took the tap";
  }
}

TEST(Fight, WeakSpotsFollowTheOpponentsSway) {
  FightArea f;
  auto* spots = WeakSpotManager::Current();
  ASSERT_NE(spots, nullptr);
  ASSERT_NE(f.screen->Opponent, nullptr);
  // The first child of the opponent carries the sway, and the spots become its children so that
  // they move along.
  SceneObject* rig = f.screen->Opponent->Object()->GetChild(0);
  ASSERT_NE(rig, nullptr);
  ASSERT_FALSE(spots->WeakSpots.empty());
  // The size under the manager, before the spot is moved to a parent with another scale. It is
  // what the spot must keep on the body and have again at home.
  const Vector2 homeSize = spots->WeakSpots.front()->Object()->LossyScale();
  spots->CreateChargeWeakSpots(2, 2);
  ASSERT_EQ(f.screen->LiveWeakSpots.size(), 2u);
  WeakSpot* spot = f.screen->LiveWeakSpots.front();
  EXPECT_EQ(spot->Object()->Parent(), rig);
  EXPECT_NEAR(spot->Object()->LossyScale().x, homeSize.x, 1e-4f);
  const Vector3 before = spot->Object()->Position(), rigBefore = rig->Position();
  // Moves the rig by hand instead of waiting for its animation, so the shift is known and nothing
  // else moves meanwhile.
  rig->SetLocalPosition(rig->LocalPosition() + Vector3{0.3f, 0.1f, 0});
  const Vector3 after = spot->Object()->Position(), rigAfter = rig->Position();
  // Makes sure the rig really moved in the world. If it had not, the spot's equal shift below
  // would be zero against zero.
  ASSERT_GT(std::abs(rigAfter.x - rigBefore.x), 0.1f);
  EXPECT_NEAR(after.x - before.x, rigAfter.x - rigBefore.x, 1e-4f);
  EXPECT_NEAR(after.y - before.y, rigAfter.y - rigBefore.y, 1e-4f);
  // Turning to punch from the other side mirrors the rig, not the spot: it stays where it is.
  for (Direction d : {Direction::Left, Direction::Right}) {
    f.screen->Opponent->ChangeDirection(d);
    EXPECT_NEAR(spot->Object()->Position().x, after.x, 1e-4f);
    EXPECT_NEAR(spot->Object()->Position().y, after.y, 1e-4f);
    // Compares sizes without their sign, since the mirrored parent may turn the sign of the scale
    // while the size seen stays the same.
    EXPECT_NEAR(std::abs(spot->Object()->LossyScale().x), std::abs(homeSize.x), 1e-4f);
  }
  spot->Kill();
  f.area.app->Step(1);
  EXPECT_EQ(spot->Object()->Parent(), spots->Object());
  EXPECT_NEAR(spot->Object()->LossyScale().x, homeSize.x, 1e-4f);
  EXPECT_NEAR(spot->Object()->LossyScale().y, homeSize.y, 1e-4f);
}

// The bar appears with points to show, plays its pop once and settles; with no points it is hidden
// altogether.
TEST(Fight, TheArmourBarPopsWhenItShowsItsPoints) {
  FightArea f;
  ASSERT_NE(f.hud, nullptr);
  auto* pop = f.hud->_armorBarParent->GetComponent<Animator>();
  ASSERT_NE(pop, nullptr);
  FightArea::SetARM(2);
  f.hud->UpdateArmorBar(false);
  f.area.app->Step(1);
  EXPECT_TRUE(f.hud->_armorBarParent->ActiveSelf());
  EXPECT_TRUE(pop->IsInState("Pop"));
  // Sixty frames are enough for the pop to run out and the animator to fall back to Idle.
  f.area.app->Step(60);
  EXPECT_TRUE(pop->IsInState("Idle"));
  FightArea::SetARM(0);
  f.hud->UpdateArmorBar(false);
  EXPECT_FALSE(f.hud->_armorBarParent->ActiveSelf());
}

// The charge hangs on its three spots: it goes on while one is alive and breaks when the last is
// gone.
TEST(Fight, DestroyingTheLastChargeSpotBreaksTheCharge) {
  FightArea f;
  Boxer_Opponent* opp = f.screen->Opponent;
  ASSERT_NE(opp, nullptr);
  opp->ChargePunch(Direction::Left);
  ASSERT_EQ(opp->State(), Boxer_Opponent::BoxerState::ChargingPunch);
  ASSERT_EQ(f.screen->LiveWeakSpots.size(), 3u);
  // A copy, because the live list shrinks as spots die, and indexing it directly would skip some.
  const std::vector<WeakSpot*> three = f.screen->LiveWeakSpots;
  for (int i = 0; i < 2; ++i) {
    const Vector3 at = three[i]->Object()->Position();
    three[i]->CheckCollision(at.x, at.y);
  }
  // Gives the opponent a frame to react to the two lost spots, so that a charge broken too early
  // would show here.
  f.area.app->Step(1);
  EXPECT_EQ(opp->State(), Boxer_Opponent::BoxerState::ChargingPunch);
  const Vector3 at = three[2]->Object()->Position();
  EXPECT_TRUE(three[2]->CheckCollision(at.x, at.y));
  f.area.app->Step(1);
  EXPECT_NE(opp->State(), Boxer_Opponent::BoxerState::ChargingPunch);
}

// First shows that holding a tap starts no charge, then starts one by calling it directly and
// checks that its look, force and release work.
TEST(Fight, TheChargePunchStaysInertUntilAChargeIsStarted) {
  FightArea f;
  ASSERT_NE(f.player, nullptr);
  ASSERT_NE(f.player->RightHandSprite, nullptr);
  ASSERT_NE(f.player->_chargingObject, nullptr);
  // A held tap builds nothing: the hold timer never advances and the release throws no second punch.
  FightArea::SetSP(40);
  f.screen->OnPointerDown(FightArea::Nowhere);
  f.area.app->StepSeconds(2);
  EXPECT_FALSE(f.player->isCharging);
  EXPECT_LE(f.player->ChargeForce(), 0);
  // Read just before the release, because two seconds of regeneration have changed the amount. A
  // second punch would alter it.
  const float sp = ZorvGameManager::SP();
  f.screen->OnPointerUp(FightArea::Nowhere);
  EXPECT_FLOAT_EQ(ZorvGameManager::SP(), sp);
  // Started by hand, a charge shows its look and a release throws the right fist.
  f.player->ReturnHandToOrigin();
  f.player->OnReturnToIdle();
  f.player->StartCharging();
  EXPECT_TRUE(f.player->_chargingObject->ActiveSelf());
  // Sets the hold time directly: 1.25 s gives a force of 0.2, while the 30 s used further down
  // would go far past the end and is held at 1.
  f.player->pointerDownTimer = 1.25f;
  EXPECT_FLOAT_EQ(f.player->ChargeForce(), 0.2f);
  f.player->UpdateCharging();
  // The fist takes its colour from the gradient at the current force, so force and colour must
  // agree at 0.2.
  EXPECT_EQ(f.player->RightHandSprite->GetColor(), f.player->_chargingColor.Evaluate(0.2f));
  f.player->pointerDownTimer = 30;
  EXPECT_FLOAT_EQ(f.player->ChargeForce(), 1);
  f.screen->OnPointerUp(FightArea::Nowhere);
  EXPECT_EQ(f.player->PlayerDirection, Direction::Right);
  EXPECT_EQ(f.player->State(), St::Punching);
  EXPECT_FALSE(f.player->_chargingObject->ActiveSelf());
  // The tint must be lifted with the release, or the fist would keep the charge colour in later
  // punches.
  EXPECT_EQ(f.player->RightHandSprite->GetColor(), (Color{1, 1, 1, 1}));
}

// The button held is one value shared by the four, so at most one of them counts as down however
// the finger moves.
TEST(Fight, BlockButtonsSlideFromOneToAnotherAndReleaseOnce) {
  FightArea f;
  ASSERT_EQ(f.hud->BoxingButtons.size(), 4u);
  // The buttons are ordered up, down, left, right, unlike the block displays, which start with
  // left.
  BoxingButton* up = f.hud->BoxingButtons[0];
  BoxingButton* left = f.hud->BoxingButtons[2];
  PointerEventData press;
  up->OnPointerDown(press);
  EXPECT_EQ(BoxingButton::ButtonDown(), up);
  EXPECT_FLOAT_EQ(up->_cg->Alpha(), 1);
  // Sliding the held press onto another button switches the block to it.
  PointerEventData slide;
  left->OnPointerEnter(slide);
  EXPECT_EQ(BoxingButton::ButtonDown(), left);
  EXPECT_EQ(up->State(), BoxingButton::ButtonState::Default);
  EXPECT_FLOAT_EQ(up->_cg->Alpha(), 0.4f);
  // The slide left the release flag clear; the release reaches the button pressed first.
  EXPECT_FALSE(BoxingButton::WasButtonJustReleased());
  // The release is sent to the button where the press began, not the one under the finger. It must
  // therefore let go of the left button, which is the one held now.
  up->OnPointerUp(press);
  EXPECT_EQ(BoxingButton::ButtonDown(), nullptr);
  EXPECT_EQ(left->State(), BoxingButton::ButtonState::Default);
  // Asking clears the flag: the first call answers true, the second false, so one release is
  // handled once. The earlier question during the slide found it clear.
  EXPECT_TRUE(BoxingButton::WasButtonJustReleased());
  EXPECT_FALSE(BoxingButton::WasButtonJustReleased());
  // A mouse merely passing over a button raises nothing.
  PointerEventData hover;
  // No button is held at this moment, so entering is not taken for a slide and must not start a
  // block.
  left->OnPointerEnter(hover);
  EXPECT_EQ(BoxingButton::ButtonDown(), nullptr);
}

TEST(Fight, BlockButtonsNameTheirKeysOnlyWhereThereIsAKeyboard) {
  for (bool phone : {false, true}) {
    SCOPED_TRACE(phone ? "phone" : "desktop");
    // Built for the phone round alone, and ahead of the fight, since the labels are chosen as the
    // fight opens. It also outlives the fight within the round.
    std::optional<platform::testing::FakeDevice> device;
    if (phone) {
      device.emplace();
      device->platform = PlatformKind::Android;
    }
    FightArea f;
    ASSERT_EQ(f.hud->BoxingButtons.size(), 4u);
    std::vector<std::string> shown;
    // Looks among inactive labels too, because the buttons may be hidden where touch is not used.
    for (BoxingButton* b : f.hud->BoxingButtons) shown.push_back(b->Object()->GetComponentInChildren<Label>(true)->Text());
    if (phone) {
      // Triangles pointing up, down, left and right, in the same order as the keys W, S, A and D
      // below.
      EXPECT_EQ(shown, (std::vector<std::string>{"\u25B2", "\u25BC", "\u25C0", "\u25B6"}));
    } else {
      EXPECT_EQ(shown, (std::vector<std::string>{"W", "S", "A", "D"}));
    }
  }
}

TEST(Fight, GlassCracksGrowTheirPoolAndTheCrowdKeepsCheeringAfterAWin) {
  FightArea f;
  const size_t cracks = f.hud->GlassEffects.size();
  // One punch more than there are cracks: each takes a free one, and the last forces the pool to
  // grow by exactly one.
  for (size_t i = 0; i <= cracks; ++i) f.hud->PunchTop();
  EXPECT_EQ(f.hud->GlassEffects.size(), cracks + 1);
  for (SceneObject* g : f.hud->GlassEffects) EXPECT_TRUE(g->ActiveSelf());
  ASSERT_FALSE(f.screen->Spectators.empty());
  ZorvSpectator* fan = f.screen->Spectators.front();
  fan->Cheer(0.5f);
  EXPECT_EQ(fan->cheerId, 2);
  EXPECT_FLOAT_EQ(fan->speed, 1.6f);
  // After the win the same cheer must still be running three seconds later, not replaced or ended
  // by the spectator's own timing.
  fan->OnWin();
  f.area.app->StepSeconds(3);
  EXPECT_EQ(fan->cheerId, 2);
  EXPECT_TRUE(fan->isWin);
}

// Brings many parts of the display up at once for one picture and checks the ones that must still
// be visible after the wait.
TEST(Fight, HudScreenshotWithArrowBlockAndGrabBar) {
  FightArea f;
  ASSERT_NE(f.screen, nullptr);
  FightArea::SetSP(60);
  f.screen->TryBlock(Direction::Left);
  f.hud->OnPunchComingFrom(Direction::Right, 5);
  auto* spots = WeakSpotManager::Current();
  spots->AddWeakSpotGrabbing(5);
  spots->CreateChargeSpot(5);
  // The combo has to be 4 before CreateWeakSpot is called below, since a default spot is refused
  // at a lower one.
  f.screen->SetCombo(4);
  spots->CreateWeakSpot();
  UI_Boxing::OnItemCaught(SpectatoObjectType::GEM, 2);
  UI_Boxing::OnItemCaught(SpectatoObjectType::ARM_TAKEN, 1);
  // The touch block buttons, one held, as a phone shows them.
  f.hud->_buttonsParent->SetActive(true);
  PointerEventData press;
  f.hud->BoxingButtons[2]->OnPointerDown(press);
  // Long enough for entrance movements, yet within the second during which report lines keep full
  // opacity and well within the 5 s grab.
  f.area.app->StepSeconds(0.8f);
  // The arrows have an order of their own: the one for a punch from the right is index 3, while
  // the right block display is index 1.
  EXPECT_TRUE(f.hud->_incomingHitArrow[3]->ActiveSelf());
  EXPECT_TRUE(f.hud->_blockDisplay[0]->ActiveSelf());
  EXPECT_TRUE(f.hud->_grabBarParent->ActiveSelf());
  const std::string path = platform::testing::OutputDir() + "/fight-hud-pieces.png";
  EXPECT_TRUE(f.area.app->Screenshot(path));
}

TEST(Fight, ReportLinesStackNewestFirstGrowAndFade) {
  FightArea f;
  ASSERT_EQ(f.hud->ItemCaughtSlots.size(), 5u);
  // Frees the five lines first, so the first five reports reuse them and the sixth has to add a
  // new one.
  for (ItemCaughtSlot* s : f.hud->ItemCaughtSlots) s->Object()->SetActive(false);
  for (int i = 1; i <= 6; ++i) UI_Boxing::OnItemCaught(SpectatoObjectType::SP, i);
  ASSERT_EQ(f.hud->ItemCaughtSlots.size(), 6u);
  // The line made for the sixth report is appended, so the newest is the last in the pool although
  // it stands near the top on the screen.
  ItemCaughtSlot* newest = f.hud->ItemCaughtSlots.back();
  EXPECT_EQ(newest->text->Text(), "+6 SP");
  // The newest line goes to place 1 among its siblings, pushing older ones down; place 0 belongs
  // to something else.
  EXPECT_EQ(newest->Object()->SiblingIndex(), 1u);
  EXPECT_EQ(newest->Object()->Parent(), f.hud->ItemCaughtSlots.front()->Object()->Parent());
  for (ItemCaughtSlot* s : f.hud->ItemCaughtSlots) EXPECT_TRUE(s->Object()->ActiveSelf());
  // Full opacity for a second, then fading out over the next. The opponent fights on meanwhile and
  // its slow motion would stretch game time, so each frame runs at full speed.
  const auto fullSpeed = [&](float seconds) {
    // Counts frames at 60 to the second. Rounding matters, as 0.9f times 60 may come out just
    // under 54 and a plain cast would lose a frame.
    for (int n = static_cast<int>(std::lround(seconds * 60)); n > 0; --n) {
      Time::SetTimeScale(1);
      f.area.app->Step();
    }
  };
  fullSpeed(0.9f);
  EXPECT_FLOAT_EQ(newest->text->GetColor().a, 1);
  fullSpeed(0.6f);
  // 0.9 + 0.6 = 1.5 s, halfway through the fade. The next 0.6 s pass the 2 s mark, where the line
  // is switched off.
  EXPECT_NEAR(newest->text->GetColor().a, 0.5f, 0.05f);
  fullSpeed(0.6f);
  EXPECT_FALSE(newest->Object()->ActiveSelf());
}

// The ring sways sideways by up to one unit: whatever of its backdrop crosses a 16:9 screen's side
// edges on the way is plain backdrop, so no post or other upright is cut in half there.
TEST(Fight, TheRingsSwayCutsNothingAtTheScreenEdges) {
  FightArea f;
  // The camera size is half the height of the view, so times 16:9 it gives half the width, in
  // world units.
  const float halfWidth = f.screen->CameraSize() * 1920.f / 1080.f, scale = f.screen->_bg->LocalScale().x;
  // Collects the boss rings and the three ordinary sets, so whichever picture a fight may pick is
  // covered.
  std::vector<SpritePtr> rings = f.screen->_bossRoom;
  for (const auto* set : {&f.screen->_boxingBG_0, &f.screen->_boxingBG_1, &f.screen->_boxingBG_2})
    rings.insert(rings.end(), set->begin(), set->end());
  for (const SpritePtr& ring : rings) {
    ASSERT_TRUE(ring && ring->GetTexture());
    SCOPED_TRACE(ring->Name());
    const IntRect r = ring->Rect();
    // Converts world units to pixels of the art: a backdrop drawn larger has fewer pixels to a
    // unit. halfArt is the column at the middle of the screen.
    const float perUnit = ring->PixelsPerUnit() / scale, halfArt = static_cast<float>(r.width) / 2;
    // Between the ropes and the crowd: a row that only a post or the like would break.
    const int y = r.y + r.height * 140 / 270;
    for (float side : {-1.f, 1.f}) {
      // Covers one unit either side of the screen's edge. With art 640 wide, 32 pixels to a unit
      // and a half width of 8, the right edge spans columns 320 + 7 * 32 = 544 to 320 + 9 * 32 =
      // 608, the left one 32 to 96.
      const int from = static_cast<int>(halfArt + (side * halfWidth - 1) * perUnit);
      const int to = static_cast<int>(halfArt + (side * halfWidth + 1) * perUnit);
      ASSERT_TRUE(from >= 0 && to < r.width) << "the sway shows the backdrop's edge";
      // The first pixel of the stretch sets the colour that all the others must match exactly; -1
      // below means that no differing column was found.
      const uint32_t plain = ring->GetTexture()->Pixel(r.x + from, y);
      int broken = -1;
      for (int x = from; x <= to && broken < 0; ++x)
        if (ring->GetTexture()->Pixel(r.x + x, y) != plain) broken = x;
      EXPECT_EQ(broken, -1) << "an upright at column " << broken;
    }
  }
}

// No frame is stepped, so the colour has to change in the call itself, together with the
// animator's flag.
TEST(Fight, DimmingDarkensTheRingUntilLifted) {
  FightArea f;
  ASSERT_NE(f.screen->Animator, nullptr);
  auto* ring = f.screen->_bg->GetComponent<SpriteRenderer>();
  ASSERT_NE(ring, nullptr);
  f.screen->IsDimmed(true);
  EXPECT_TRUE(f.screen->_isBgDimmed);
  EXPECT_TRUE(f.screen->Animator->GetBool(Boxing_MiniGame::IS_DIMMED));
  EXPECT_LT(ring->GetColor().r, 1);
  f.screen->IsDimmed(false);
  EXPECT_FALSE(f.screen->Animator->GetBool(Boxing_MiniGame::IS_DIMMED));
  EXPECT_EQ(ring->GetColor(), (Color{1, 1, 1, 1}));
}

TEST(Fight, APunchDrawsItsFistTrailForHalfASecond) {
  FightArea f;
  ASSERT_EQ(f.player->Trails.size(), 2u);
  // Index 1 is the right fist, the one thrown at a point on the right such as Nowhere.
  ZorvTrail* right = f.player->Trails[1];
  ASSERT_NE(right->TrailRenderer, nullptr);
  EXPECT_FALSE(right->Enabled());
  FightArea::SetSP(40);
  f.screen->OnPointerDown(FightArea::Nowhere);
  EXPECT_TRUE(right->Enabled());
  EXPECT_TRUE(right->TrailRenderer->Emitting());
  f.area.app->StepSeconds(0.3f);
  // A line needs two points to be drawn at all, so fewer would leave the picture without a trail.
  EXPECT_GE(right->TrailRenderer->PositionCount(), 2);
  EXPECT_TRUE(f.area.app->Screenshot(platform::testing::OutputDir() + "/fight-punch-trail.png"));
  // 0.3 + 0.4 = 0.7 s since the punch, past the half second. The trail must then stop emitting and
  // switch itself off, though the tap is still held.
  f.area.app->StepSeconds(0.4f);
  EXPECT_FALSE(right->TrailRenderer->Emitting());
  EXPECT_FALSE(right->Enabled());
  f.screen->OnPointerUp(FightArea::Nowhere);
}

TEST(Fight, TheCursorTurnsRedWithoutStaminaAndPlainWhilePaused) {
  FightArea f;
  FightCursor shown = FightCursor::Aim;
  // Puts a local variable in place of the real cursor: the fight's calls write to it, and the
  // reader below gives the fight the same value back.
  BoxingFight::SetCursor.Set(f.screen, [&](FightCursor c) { shown = c; });
  BoxingFight::GetCursor.Set(f.screen, [&] { return shown; });
  // Just short of the 10 a punch costs. Further down exactly 10 must be enough, so the limit
  // itself counts as sufficient.
  FightArea::SetSP(9.9f);
  f.hud->UpdateStamina(ZorvGameManager::SPRatio());
  EXPECT_EQ(shown, FightCursor::AimRed);
  EXPECT_EQ(f.hud->_staminaBar->GetColor(), (Color{1, 0, 0, 1}));
  f.screen->SetPaused(true);
  EXPECT_EQ(shown, FightCursor::Default);
  f.screen->SetPaused(false);
  // Leaving the pause must bring back the red cursor, not the plain aim, as stamina is still too
  // low.
  EXPECT_EQ(shown, FightCursor::AimRed);
  FightArea::SetSP(10);
  f.hud->UpdateStamina(ZorvGameManager::SPRatio());
  EXPECT_EQ(shown, FightCursor::Aim);
  EXPECT_EQ(f.hud->_staminaBar->GetColor(), (Color{0, 1, 0, 1}));
}

TEST(Fight, DefaultSpotsNeedAComboOfFourAndLiveByThePlayersSpeed) {
  FightArea f;
  auto* spots = WeakSpotManager::Current();
  ASSERT_NE(spots, nullptr);
  spots->KillAll();
  // Sets the count directly, so none of the combo's texts or other effects are started.
  f.screen->ComboCount = 3;
  spots->CreateWeakSpot();
  EXPECT_TRUE(f.screen->LiveWeakSpots.empty());
  // A refusal asks again after half a second instead of waiting out the full pause that follows a
  // spot.
  EXPECT_FLOAT_EQ(spots->timer, 0.5f);
  ZorvGameManager::GetPlayerData()->CreateData(ZorvAttribute::Speed, 50);
  // The new attribute has to be taken into the lookup before it is read; without this the spots
  // would live by the old speed.
  ZorvGameManager::GetPlayerData()->RefreshDictionary();
  // The wait for the next spot depends on the combo: 3 to 5 s at four hits, 2 to 3 s at five. With
  // a speed of 50 the spot lives 1.5 s in both cases.
  const struct {
    int32_t combo;
    float minNext, maxNext;
  } cases[] = {{4, 3, 5}, {5, 2, 3}};
  for (const auto& c : cases) {
    // Clears the spot of the round before, so that the count of one proves that this round made
    // it.
    spots->KillAll();
    f.screen->ComboCount = c.combo;
    spots->CreateWeakSpot();
    ASSERT_EQ(f.screen->LiveWeakSpots.size(), 1u) << c.combo;
    WeakSpot* s = f.screen->LiveWeakSpots.front();
    EXPECT_EQ(s->Type, WeakSpotType::Default);
    EXPECT_FLOAT_EQ(s->initialTime, 1.5f);
    EXPECT_EQ(s->spriteRenderers[0]->GetColor(), s->_default[0]);
    EXPECT_GE(spots->timer, c.minNext);
    EXPECT_LE(spots->timer, c.maxNext);
  }
  // None while the opponent winds up a charge (its own spots come instead).
  spots->KillAll();
  f.screen->Opponent->ChargePunch(Direction::Left);
  f.screen->ComboCount = 6;
  // The charge has just put up its own spots, so the check is that the number stays the same, not
  // that it is zero.
  const size_t charging = f.screen->LiveWeakSpots.size();
  spots->CreateWeakSpot();
  EXPECT_EQ(f.screen->LiveWeakSpots.size(), charging);
  EXPECT_FLOAT_EQ(spots->timer, 0.5f);
}
