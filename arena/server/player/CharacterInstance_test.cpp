/*
 * Checks how a fighter's live object turns its stored record, its class, its items and the
 * player's spell book into stats, spells, hunger and the data sent to the client. A test typically
 * builds a PlayerFixture, adds a fighter, changes the record or hands out items, and reads the
 * result back through the fighter or its record. The record is shared with the fighter, so writing
 * to CharacterData sets up a state directly, without going through the game rules. Expected
 * numbers come from the item, spell and level tables, so a change to those tables can fail a test
 * here while the code is unchanged.
 */
#include "arena/server/player/CharacterInstance.h"

#include <gtest/gtest.h>

#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/StatBuilder.h"
#include "arena/server/player/PlayerFixture.h"

namespace arena::server {
namespace {

using testing::PlayerFixture;

// A missing table and a missing key both read as a default StatFloat, so an expectation of 0
// cannot tell an absent stat from one stored as zero.
StatFloat Stat(const Stats& stats, StatName stat) {
  if (!stats.StatValues) return {};
  const StatFloat* value = stats.StatValues->Find(StatBuilder::Key(stat));
  return value ? *value : StatFloat{};
}

// Item locations as passed to Give. They decide where an item is worn, while the food further down
// is given location 20, outside these worn places.
constexpr int32_t kWeapon = 0, kShield = 1, kArmor = 2, kHelmet = 6, kRing = 9;

TEST(CharacterInstanceTest, NewRecordGetsThreeZeroAttributesAndFullHungerOnlyWhenItHasNoStats) {
  PlayerFixture f;
  CharacterInstance fresh(nullptr, nullptr);
  ASSERT_TRUE(fresh.CharacterData->Stats.StatValues);
  // The keys are the numbers of the attributes written as text, the same form StatBuilder::Key is
  // asked for in Stat above.
  EXPECT_EQ(fresh.CharacterData->Stats.StatValues->Keys(), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(fresh.Hunger(), 100);
  EXPECT_EQ(fresh.Level(), 1);

  auto record = std::make_shared<CharacterData>();
  record->Lvl = 0;
  record->Hunger = 37;
  // An existing stats table marks the record as already in use, so its hunger of 37 stays instead
  // of rising to 100. The stored level 0 is still read as level 1.
  record->Stats.StatValues.emplace();
  record->Stats.StatValues->Set("0", {4, 0});
  CharacterInstance kept(record, nullptr);
  EXPECT_EQ(kept.Hunger(), 37);
  EXPECT_EQ(kept.Level(), 1);
  EXPECT_EQ(kept.CharacterData.get(), record.get()) << "the instance wraps the stored record itself";
}

TEST(CharacterInstanceTest, ExperienceLevelsAndPointsCountBookAttributesAsAllocated) {
  PlayerFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
  CharacterData& record = *fighter->CharacterData;
  // Gaining nothing must leave the total at 0, which gives the next step a known start.
  fighter->UpdateExp(0);
  EXPECT_EQ(record.Exp_Tot, 0);

  // Exp holds only what is left inside the current level, while Exp_Tot keeps the whole gain. Of
  // the 1000 points, 935 pay for levels 2 and 3 and 65 remain. Level 3 brings 9 points at three
  // per level.
  fighter->UpdateExp(1000);
  EXPECT_EQ(record.Lvl, 3);
  EXPECT_EQ(record.Exp, 65);
  EXPECT_EQ(record.Exp_Tot, 1000);
  EXPECT_EQ(record.TotalStatPoints, 9u);
  EXPECT_EQ(record.StatPoints, 9u);

  // A book raises the attribute without using points; the next level counts it as allocated.
  fighter->AddStat(StatName::Strength, 1);
  EXPECT_EQ(Stat(record.Stats, StatName::Strength).A, 1);
  EXPECT_EQ(record.StatPoints, 9u);
  // Level 4 brings the total to 12. One point of Strength is already in the record, so 12 - 1
  // leaves 11 to spend.
  fighter->UpdateLevel(4, 0);
  EXPECT_EQ(record.TotalStatPoints, 12u);
  EXPECT_EQ(record.StatPoints, 11u);

  // Books beyond the level's total leave no points, never a wrapped-around count.
  fighter->AddStat(StatName::Agility, 40);
  // The record now holds 41 allocated attribute points, far above what level 5 grants. The counter
  // is unsigned, so a plain subtraction would give a huge number instead of 0.
  fighter->UpdateLevel(5, 0);
  EXPECT_EQ(record.StatPoints, 0u);
  EXPECT_EQ(fighter->GetCombinedData().Pts, 0);
}

TEST(CharacterInstanceTest, CombinedDataShowsAFullBarAtTheTopLevelAndNeverAZeroHealthRatio) {
  PlayerFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
  CharacterCombinedData low = fighter->GetCombinedData();
  // A level 1 fighter is shown the requirement for level 2, the level it is working towards.
  EXPECT_EQ(low.ExpReq, static_cast<int32_t>(CharacterSpecs::GetRequired_EXP(2)));
  EXPECT_EQ(low.ClassId, static_cast<int32_t>(ClassType::Warrior));
  EXPECT_EQ(low.CharacterName, "Brann");

  // No further level exists here, so the requirement shown is that of level 60 itself and Exp is
  // set equal to it, which draws the bar as full.
  fighter->CharacterData->Lvl = CharacterSpecs::MAX_LEVEL;
  fighter->CharacterData->HP_Ratio = 0;
  CharacterDataExpanded top = fighter->CharacterDataExpanded();
  EXPECT_EQ(top.CombinedData.Exp, top.CombinedData.ExpReq);
  EXPECT_EQ(top.CombinedData.ExpReq, static_cast<int32_t>(CharacterSpecs::GetRequired_EXP(60)));
  EXPECT_FLOAT_EQ(top.CombinedData.HPRatio, 0.01f);
  EXPECT_EQ(fighter->CharacterData->HP_Ratio, 0) << "only the sent copy is lifted";
}

TEST(CharacterInstanceTest, NativeSpellsKeepTheirPositionsAndBookSpellsOfTheFighterFollow) {
  PlayerFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
  SpellData own;
  own.ItemId = "10";
  own.CharacterId = fighter->CharacterId();
  SpellData other = own;
  other.ItemId = "11";
  other.CharacterId = "someone-else";
  // The book belongs to the player and holds spells for several fighters. CharacterId decides
  // whose they are, so the entry for someone else must not show up below.
  f.player->PlayerSpellData.SpellBook = {own, other};
  fighter->RefreshSpells();

  std::vector<std::pair<std::string, int32_t>> spells;
  // Slot numbers are not unique across the list: the native spell 1 and the book spell 10 both
  // have slot 0. Natives are numbered by their position, while a book spell keeps the slot stored
  // in the book.
  for (const SpellData& s : fighter->KnownSpells) spells.emplace_back(s.ItemId, s.SlotId);
  // Attack, Defend, Recover, then the warrior's Shout; then the fighter's own book spell.
  EXPECT_EQ(spells, (std::vector<std::pair<std::string, int32_t>>{{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"10", 0}}));
  EXPECT_EQ(fighter->CharacterData->CharacterSpells, fighter->KnownSpells);
  EXPECT_TRUE(fighter->KnownSpells[0].IsNative);
  EXPECT_EQ(fighter->KnownSpells[0].Location, SpellLocation::Native);
}

TEST(CharacterInstanceTest, SecondTierNeedsTheLevelAndOneOfTheTwoClasses) {
  PlayerFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
  std::string message;
  // The result is 2 for a refusal and 0 for success. The id is checked before the level, since
  // this level 1 fighter would fail both and the message names the id.
  EXPECT_EQ(fighter->TryAddNextTier("other", ClassType::Knight, message), 2);
  EXPECT_EQ(message, "CharacterID mismatch");
  message.clear();
  EXPECT_EQ(fighter->TryAddNextTier(fighter->CharacterId(), ClassType::Knight, message), 2);
  EXPECT_EQ(message, "Second Tier Level NOT Achieved");

  fighter->CharacterData->Lvl = 10;
  message.clear();
  // A class outside the warrior's two choices is refused with 2 but without a message, so a caller
  // that looks only at the message misses this refusal. The record must stay untouched.
  EXPECT_EQ(fighter->TryAddNextTier(fighter->CharacterId(), ClassType::Wizard, message), 2);
  EXPECT_EQ(message, "");
  EXPECT_EQ(fighter->CharacterData->ClassType_2, 0);

  EXPECT_EQ(fighter->TryAddNextTier(fighter->CharacterId(), ClassType::Knight, message), 0);
  EXPECT_EQ(fighter->ClassType, ClassType::Knight);
  ASSERT_EQ(fighter->CharacterItems.size(), 2u);
  EXPECT_EQ(fighter->KnownSpells.back().ItemId, "5") << "the knight's Strong Attack joins the natives";
}

TEST(CharacterInstanceTest, EquipmentStatsFollowTheClassRules) {
  // The three floats are the expected multiplier parts (M) of damage, damage reduction and stamina
  // regeneration, where 0 means that no class rule applied.
  struct Case {
    const char* name;
    ClassType first, second;
    float damageMultiplier, reductionMultiplier, spRegenMultiplier;
  };
  const Case cases[] = {
      // Two swords and a shield: each knight bonus once.
      {"knight", ClassType::Warrior, ClassType::Knight, 20, 20, 0},
      {"warrior keeps stamina with a shield", ClassType::Warrior, ClassType::Unassigned, 0, 0, 0},
      {"mage pays for a shield", ClassType::Mage, ClassType::Unassigned, 0, 0, -30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerFixture f;
    CharacterInstance* fighter = f.AddFighter(c.first);
    // The second class is written straight into the record, past the level check of
    // TryAddNextTier, so RefreshClassType has to follow before the stats are read.
    fighter->CharacterData->ClassType_2 = static_cast<int32_t>(c.second);
    fighter->RefreshClassType();
    const std::string id = fighter->CharacterId();
    f.Give("200", kWeapon, 0, id);
    f.Give("201", kRing, 0, id);
    f.Give("302", kShield, 0, id);
    f.Give("200", kWeapon, 0, "another-fighter");
    const Stats& stats = fighter->GetCombinedStats();
    EXPECT_FLOAT_EQ(Stat(stats, StatName::Damage).M, c.damageMultiplier);
    EXPECT_FLOAT_EQ(Stat(stats, StatName::Dmg_Reduction).M, c.reductionMultiplier);
    EXPECT_FLOAT_EQ(Stat(stats, StatName::SP_Regen).M, c.spRegenMultiplier);
    // Unit base 10, both swords 20 + 8; the other fighter's sword counts for nothing.
    const float classDamage = c.first == ClassType::Warrior ? 5.f : 0.f;
    // The warrior and knight cases give 10 + 20 + 8 + 5 = 43 and the mage case 38, because the
    // class bonus follows the first class only.
    EXPECT_FLOAT_EQ(Stat(stats, StatName::Damage).A, 10 + 20 + 8 + classDamage);
  }
}

TEST(CharacterInstanceTest, BrokenItemsCountForNothingAndUnidentifiedOnesAreShownOnly) {
  PlayerFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
  const std::string id = fighter->CharacterId();
  auto armour = f.Give("300", kArmor, 0, id);
  auto helmet = f.Give("303", kHelmet, 0, id);
  auto sword = f.Give("200", kWeapon, 0, id);
  // The armour and the sword test different rules: an item of unknown status gives no stats but is
  // still drawn, while one with no item HP left gives no stats and is not drawn either.
  armour->SetStatus(static_cast<int32_t>(ItemStatus::Unknown));
  sword->SetItemHP(0);

  const Stats& stats = fighter->GetCombinedStats();
  EXPECT_FLOAT_EQ(Stat(stats, StatName::Armor).A, 4) << "only the helmet's armour";
  EXPECT_FLOAT_EQ(Stat(stats, StatName::Damage).A, 10 + 5) << "unit base and class, no sword";

  CharacterEquipmentData shown = fighter->GetCharacterEquipmentData();
  EXPECT_EQ(shown.ArmorId, "300");
  EXPECT_EQ(shown.HelmetId, "303");
  EXPECT_EQ(shown.SwordId, "");
  // Hiding the helmet is the player's own display setting and blanks only the id sent for drawing.
  f.player->UserDefaultData.HelmetVisible = false;
  EXPECT_EQ(fighter->GetCharacterEquipmentData().HelmetId, "");
}

TEST(CharacterInstanceTest, AnOpponentsFighterWearsTheEquipmentItWasGiven) {
  PlayerFixture f;
  auto record = std::make_shared<CharacterData>();
  record->ClassType_1 = static_cast<int32_t>(ClassType::Warrior);
  CharacterInstance opponent(record, nullptr);
  // Builds an item without Give, so it never enters the signed-in player's inventory. HP is set to
  // 100 because an item at 0 would count as broken and add nothing.
  auto worn = [](const char* itemId, int32_t location) {
    auto entry = std::make_shared<InventoryData>();
    entry->ItemInstanceData.ItemId = itemId;
    entry->ItemInstanceData.Qty = 1;
    entry->ItemInstanceData.HP = 100;
    entry->ItemLocationData.LId = location;
    return std::make_shared<InventoryItem>(std::string("id-") + itemId, entry);
  };
  auto sword = worn("200", kWeapon);
  auto helmet = worn("303", kHelmet);
  f.Give("201", kWeapon, 0, record->ID);  // the signed-in player's items are not the opponent's
  opponent.AddEquipmentToCharacter({sword, helmet});
  // The sum is 35. A result of 43 would mean that the player's own sword 201, worth 8, had leaked
  // into the opponent.
  EXPECT_FLOAT_EQ(Stat(opponent.GetCombinedStats(), StatName::Damage).A, 10 + 5 + 20);
  f.player->UserDefaultData.HelmetVisible = false;
  EXPECT_EQ(opponent.GetCharacterEquipmentData().HelmetId, "303") << "another player's helmet is always shown";
  EXPECT_EQ(opponent.GetCharacterEquipmentData().SwordId, "200");
}

TEST(CharacterInstanceTest, PassiveSpellsAndInjuriesAddTheirStats) {
  PlayerFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
  SpellData passive;
  passive.ItemId = "12";
  passive.CharacterId = fighter->CharacterId();
  f.player->PlayerSpellData.SpellBook = {passive};
  fighter->RefreshSpells();
  // Injuries is a count, not an id: 2 applies the first two injury entries together, so the
  // multipliers add up to -30.
  fighter->CharacterData->Injuries = 2;
  const Stats& stats = fighter->GetCombinedStats();
  EXPECT_FLOAT_EQ(Stat(stats, StatName::Armor).A, 10);
  // Injuries 1400 (-10 %) and 1401 (-20 %), not 1402.
  EXPECT_FLOAT_EQ(Stat(stats, StatName::HP_Max).M, -30);
  // NativeStats must read 0 here even though the combined stats of the same fighter have just
  // shown -30.
  fighter->GetCombinedData();
  EXPECT_FLOAT_EQ(Stat(fighter->NativeStats, StatName::HP_Max).M, 0) << "natives leave injuries out";
}

TEST(CharacterInstanceTest, HungerBoundsInjuriesAndTheReductionItem) {
  struct Case {
    const char* name;
    float start;
    float change;  // negative: a battle's cost; positive: food
    bool reduction;
    float hunger;
    int32_t injuries;
  };
  // Hunger is bounded to 0 and 100, its fraction is dropped, and the injury count follows from the
  // new value. For example 50 - 5.5 = 44.5 is stored as 44 and gives one injury. With the
  // reduction item a cost of 6 becomes 3, so 47 remains and no injury follows. The pair 9 and 8
  // pins the step from two injuries to three.
  const Case cases[] = {
      {"loss of 6 from 50", 50, -6, false, 44, 1},
      {"down to 9", 20, -11, false, 9, 2},
      {"down to 8", 20, -12, false, 8, 3},
      {"not below 0", 5, -7, false, 0, 3},
      {"food at 60 stops at 100", 60, 100, false, 100, 0},
      {"reduction halves the cost", 50, -6, true, 47, 0},
      {"reduction leaves food whole", 20, 25, true, 45, 1},
      {"fractions are cut", 50, -5.5f, false, 44, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerFixture f;
    f.client.hungerReduction = c.reduction;
    CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
    fighter->CharacterData->Hunger = c.start;
    fighter->HungerCalculator.AddHunger(c.change);
    EXPECT_EQ(fighter->Hunger(), c.hunger);
    EXPECT_EQ(fighter->CharacterData->Injuries, c.injuries);
  }
}

TEST(CharacterInstanceTest, FoodLevelsAndTheHungerTutorialOnce) {
  PlayerFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
  auto feast = f.Give("120", 20, 0);  // level 4
  auto fish = f.Give("110", 20, 1);   // level 1
  fighter->CharacterData->Hunger = 10;
  // The fish goes first so that its gain of 25 is visible below the upper bound. The feast would
  // lift 35 past 100 and is cut there.
  fighter->HungerCalculator.UpdateHunger(*fish);
  EXPECT_EQ(fighter->Hunger(), 35);
  fighter->HungerCalculator.UpdateHunger(*feast);
  EXPECT_EQ(fighter->Hunger(), 100);

  auto& queue = f.player->PlayerProgressManager->PlayerGameProgress.CinematicIDs;
  // Hunger falls to 40 and then to 35. The second drop shows that the tutorial entry is queued
  // once and not again on later losses.
  fighter->HungerCalculator.AddHunger(-60);
  fighter->HungerCalculator.AddHunger(-5);
  EXPECT_EQ(queue, (std::vector<int32_t>{2110}));
  EXPECT_TRUE(fighter->HungerCalculator.hungerTutorialChecked);
}

TEST(CharacterInstanceTest, BattleHungerCostsByResultAndGameType) {
  struct Case {
    GameResult result;
    GameType type;
    float low, high;  // cost range from 100, both ends included
  };
  const Case cases[] = {
      {GameResult::Win, GameType::StoryMode, 2, 3},        {GameResult::Draw, GameType::StoryMode, 3, 5},
      {GameResult::Quit, GameType::StoryMode, 2, 7},       {GameResult::Quit, GameType::Normal1v1, 70, 70},
      {GameResult::Loss, GameType::Survival1, 3, 7},       {GameResult::Loss, GameType::StoryMode, 70, 70},
      {GameResult::RanAway, GameType::Infinity1, 3, 7},
  };
  PlayerFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
  for (const Case& c : cases) {
    // Both start values lie outside any possible cost, so the first roll replaces them.
    float seenLow = 1000, seenHigh = -1;
    // The cost is random, and the checks below want both ends of the range to have been seen, not
    // merely respected. That is why there are 200 rolls.
    for (int i = 0; i < 200; ++i) {
      // Hunger is set back before each roll, so the cost is simply 100 minus what is left and the
      // lower bound of 0 never cuts it short. This also lets the cases share one fighter.
      fighter->CharacterData->Hunger = 100;
      fighter->UpdateHunger(c.result, c.type);
      const float cost = 100 - fighter->Hunger();
      seenLow = std::min(seenLow, cost);
      seenHigh = std::max(seenHigh, cost);
    }
    EXPECT_EQ(seenLow, c.low) << static_cast<int>(c.result) << " in " << static_cast<int>(c.type);
    EXPECT_EQ(seenHigh, c.high) << static_cast<int>(c.result) << " in " << static_cast<int>(c.type);
  }
}

TEST(CharacterInstanceTest, AllocationMustSpendExactlyTheUnspentPoints) {
  PlayerFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
  CharacterCombinedData request;
  request.TotalStats.StatValues.emplace();
  request.TotalStats.StatValues->Set("0", {2, 0});
  // A level 1 fighter has 3 unspent points and the request spends 2. A refusal must not apply part
  // of it, so the counter stays at 3.
  EXPECT_FALSE(fighter->OnStatsAllocated(request)) << "one point short";
  EXPECT_EQ(fighter->CharacterData->StatPoints, 3u);

  // One point in key 2 brings the request to 2 + 1 = 3, exactly the unspent number, and the same
  // request is now accepted.
  request.TotalStats.StatValues->Set("2", {1, 0});
  EXPECT_TRUE(fighter->OnStatsAllocated(request));
  EXPECT_EQ(fighter->CharacterData->StatPoints, 0u);
  EXPECT_EQ(Stat(fighter->CharacterData->Stats, StatName::Strength).A, 2);
  EXPECT_EQ(Stat(fighter->CharacterData->Stats, StatName::Intellect).A, 1);
}

}  // namespace
}  // namespace arena::server
