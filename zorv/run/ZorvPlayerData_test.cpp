/*
 * Checks the arithmetic of a player sheet by changing base entries and reading back the whole
 * numbers, ratios and flags that follow. The fixture installs one sheet as the current run's, so
 * the test and the static run manager work on the same object. Most cases change an entry through
 * AddAttribute, which updates the derived values itself; those that write Val, the inventory or an
 * extra entry directly call RefreshDictionary before reading. The catalogue, the run and its
 * events are static, so whatever a test registers there has to be removed before the next one
 * starts.
 */
#include "zorv/run/ZorvPlayerData.h"

#include <gtest/gtest.h>

#include <limits>
#include "platform/base/Random.h"
#include "zorv/run/ZorvGameManager.h"

namespace {

using A = ZorvAttribute;

// A run holding a freshly reset sheet, installed as the current run.
class PlayerSheet : public ::testing::Test {
 protected:
  // The run must be in place before Reset, because Reset without an argument leaves its stat-point
  // dice in the current run. The fixed seed makes those rolls repeatable.
  void SetUp() override {
    platform::Random::Seed(77);
    ZorvCatalogue::Clear();
    ZorvGameManager::GameData = std::make_shared<ZorvGameData>();
    ZorvGameManager::GameData->Inventory.emplace();
    sheet = std::make_shared<ZorvPlayerData>();
    ZorvGameManager::GameData->PlayerData = sheet;
    sheet->Reset();
  }
  void TearDown() override {
    ZorvGameManager::GameData.reset();
    ZorvCatalogue::Clear();
  }
  // Reads the stored base entry, not the derived value that GetValue returns. The entry must
  // exist, as the pointer is not checked.
  float Base(A a) { return sheet->FindAttribute(a)->Val; }
  std::shared_ptr<ZorvPlayerData> sheet;
};

// With the governing attributes at 0, each maximum is just its initial constant, such as 15 * 0 +
// 150 = 150 health.
TEST_F(PlayerSheet, FreshSheetIsFullAtLevelOne) {
  EXPECT_EQ(sheet->HPMax(), 150);
  EXPECT_EQ(sheet->SPMax(), 60);
  EXPECT_EQ(sheet->MPMax(), 50);
  EXPECT_EQ(sheet->ARMMax(), 4);
  EXPECT_EQ(sheet->DMG(), 15);
  EXPECT_EQ(sheet->ARMOR(), 3);
  EXPECT_FLOAT_EQ(sheet->StaminaRegen(), 20);
  EXPECT_FLOAT_EQ(sheet->MPRegen(), 20);
  EXPECT_EQ(sheet->HP(), 150);
  EXPECT_EQ(sheet->SP(), 60);
  EXPECT_EQ(sheet->MP(), 50);
  EXPECT_EQ(sheet->ARM(), 4);
  EXPECT_EQ(sheet->Level(), 1);
  EXPECT_GE(sheet->Stats(), 2);
  EXPECT_LE(sheet->Stats(), 6);
  auto& dice = ZorvGameManager::GameData->DiceRollStatpoints;
  ASSERT_TRUE(dice);
  ASSERT_EQ(dice->size(), 2u);
  // Two dice values plus 2 make the points, so the bounds of 2 and 6 stand for a dice sum of 0 to
  // 4.
  EXPECT_EQ(sheet->Stats(), (*dice)[0].DiceValue + (*dice)[1].DiceValue + 2);
  EXPECT_EQ(sheet->GetValue(A::Gold_Bonus), 0) << "an attribute without an entry reads 0";
}

// Each figure is per point * attribute + base. Vitality 2 gives 15 * 2 + 150 = 180; agility 5
// gives 0.2 * 5 + 4 = 5 armour points and 0.5 * 5 + 20 = 22.5 regeneration; intellect 2 gives 3 *
// 2 + 50 = 56 mana.
TEST_F(PlayerSheet, CharacterAttributesDriveTheDerivedValues) {
  sheet->AddAttribute(A::Attribute_4_Vitality, 2);
  EXPECT_EQ(sheet->HPMax(), 180);
  sheet->AddAttribute(A::Attribute_1_Agility, 5);
  EXPECT_EQ(sheet->ARMMax(), 5);
  EXPECT_EQ(sheet->ARMOR(), 5);
  EXPECT_EQ(sheet->SPMax(), 65);
  EXPECT_FLOAT_EQ(sheet->StaminaRegen(), 22.5f);
  sheet->AddAttribute(A::Attribute_2_Intellect, 2);
  EXPECT_EQ(sheet->MPMax(), 56);
  EXPECT_FLOAT_EQ(sheet->MPRegen(), 24);
  EXPECT_FLOAT_EQ(sheet->GetValue(A::SpellDMG_Percent), 10);
}

// Losing 75 of 150 leaves a ratio of 0.5. When vitality lifts the maximum to 180, the ratio is
// held and current health becomes 90 rather than staying at 75.
TEST_F(PlayerSheet, RaisingMaximumHealthKeepsTheRatio) {
  sheet->AddAttribute(A::HP, -75);
  EXPECT_EQ(sheet->HP(), 75);
  EXPECT_FLOAT_EQ(sheet->HPRatio, 0.5f);
  sheet->AddAttribute(A::Attribute_4_Vitality, 2);
  EXPECT_EQ(sheet->HP(), 90);
}

// Negative health has to stay visible: ZorvGameManager::AddHP uses its size to bring a spared
// player back above zero.
TEST_F(PlayerSheet, HealthMayFallBelowZeroOtherPoolsStopAtZero) {
  sheet->AddAttribute(A::HP, -400);
  EXPECT_LT(sheet->HP(), 0);
  sheet->AddAttribute(A::ARM, -50);
  sheet->AddAttribute(A::SP, -500);
  sheet->AddAttribute(A::Mana, -500);
  EXPECT_EQ(sheet->ARM(), 0);
  EXPECT_EQ(sheet->SP(), 0);
  EXPECT_EQ(sheet->MP(), 0);
  sheet->AddAttribute(A::SP, 1000);
  EXPECT_EQ(sheet->SP(), 60) << "capped at the maximum";
}

TEST_F(PlayerSheet, TemporaryChangesSurviveARebuildOnlyForCurrentValues) {
  sheet->AddTempAttribute(A::HP, -50);
  sheet->AddTempAttribute(A::Damage, 10);
  EXPECT_EQ(sheet->HP(), 100);
  EXPECT_EQ(sheet->DMG(), 25);
  EXPECT_EQ(Base(A::HP), 150) << "the base entry is untouched";
  // The rebuild drops the 10 extra damage, since no base entry holds it, but finds health again as
  // 100 / 150 of the maximum.
  sheet->RefreshDictionary();
  EXPECT_EQ(sheet->HP(), 100);
  EXPECT_EQ(sheet->DMG(), 15);
  sheet->AddTempAttribute(A::SP, -100);
  EXPECT_EQ(sheet->SP(), 0);
  // Writes the current values into the base entries, so the temporary losses become lasting ones.
  sheet->RefreshHealthStamina();
  EXPECT_EQ(Base(A::HP), 100);
  EXPECT_EQ(Base(A::SP), 0);
}

// The cases fit one level per 3 experience, starting at level 1: 5 gives 1 + 1 = 2 and 6 gives 1 +
// 2 = 3. At 297 the sum would reach 100, but the level stops at MAX_LEVEL - 1 = 99.
TEST_F(PlayerSheet, LevelsFollowExperience) {
  struct Case {
    float exp;
    int level;
  } cases[] = {{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {297, 99}, {400, 99}};
  for (const Case& c : cases) {
    sheet->Reset();
    sheet->AddAttribute(A::ExpTotal, c.exp);
    EXPECT_EQ(sheet->Level(), c.level) << "experience " << c.exp;
  }
  sheet->Reset();
  sheet->AddAttribute(A::ExpTotal, 5);
  // Level 2 begins at 3 experience, so a total of 5 is 2 into the level, with 3 needed for the
  // next.
  auto [level, exp, required] = sheet->GetLevelExp();
  EXPECT_EQ(level, 2);
  EXPECT_EQ(exp, 2);
  EXPECT_EQ(required, 3);
}

TEST_F(PlayerSheet, SeveralLevelsAtOnceAreOneLevelUpAndOneRoll) {
  sheet->AddAttribute(A::ExpTotal, 2);
  // Cleared so that the flag seen below can only come from the second gain. That gain takes the
  // total from 2 to 8 and passes the thresholds at 3 and 6 in one step.
  sheet->HasLevelUp = false;
  const int before = sheet->Stats();
  int raised = 0;
  auto owner = std::make_shared<int>(0);
  ZorvGameManager::OnAttributesRefreshed.Add(platform::Lifetime(owner), [&raised] { ++raised; });
  sheet->AddAttribute(A::ExpTotal, 6);
  EXPECT_EQ(sheet->Level(), 3);
  EXPECT_TRUE(sheet->HasLevelUp);
  EXPECT_EQ(raised, 1);
  const int gained = sheet->Stats() - before;
  EXPECT_GE(gained, 2);
  EXPECT_LE(gained, 6);
  // The event is static and the listener holds a reference to the local counter, so it must not
  // outlive this test.
  ZorvGameManager::OnAttributesRefreshed.Clear();
}

TEST_F(PlayerSheet, AllocateConfirmAndClearStatPoints) {
  // Replaces the random roll with a known pool. Asking for 3 points then allocates only the 2
  // available, and the preview shows 0.4 * 2 + 15 = 15.8 damage.
  sheet->FindAttribute(A::StatPoint)->Val = 2;
  sheet->RefreshDictionary();
  sheet->AddStatToAttribute(A::Attribute_0_Strength, 3);
  EXPECT_EQ(sheet->Stats(), 0);
  EXPECT_EQ(sheet->FindAttribute(A::Attribute_0_Strength)->Adder, 2);
  EXPECT_FLOAT_EQ(sheet->GetValue(A::Damage), 15.8f) << "pending points show in the preview";
  sheet->OnConfirmStatChange();
  EXPECT_EQ(Base(A::Attribute_0_Strength), 2);
  EXPECT_EQ(sheet->FindAttribute(A::Attribute_0_Strength)->Adder, 0);

  sheet->FindAttribute(A::StatPoint)->Val = 5;
  sheet->AddStatToAttribute(A::Attribute_4_Vitality, 1);
  sheet->AddStatToAttribute(A::Attribute_1_Agility, 1);
  sheet->AddStatToAttribute(A::Attribute_1_Agility, -1);
  EXPECT_EQ(sheet->FindAttribute(A::Attribute_1_Agility)->Adder, 0);
  EXPECT_EQ(sheet->Stats(), 4);
  sheet->AddStatToAttribute(A::Attribute_1_Agility, 1);
  EXPECT_EQ(sheet->Stats(), 3);
  sheet->OnClearStatChanges();
  EXPECT_EQ(sheet->Stats(), 5);
  for (const auto& entry : sheet->Attributes) EXPECT_EQ(entry.Adder, 0) << EnumToString(entry.Attribute);
}

// Strength 10 gives 0.4 * 10 + 15 = 19 damage, and 20 percent of that is the 3.8 modifier. The
// total of 22.8 reads as 22 because whole-number reads drop the fraction.
TEST_F(PlayerSheet, PercentBonusAddsToTheModifier) {
  sheet->AddAttribute(A::Attribute_0_Strength, 10);
  EXPECT_EQ(sheet->DMG(), 19);
  sheet->CreateData(A::Percent_Damage, 20);
  sheet->RefreshDictionary();
  EXPECT_EQ(sheet->DMG(), 22);
  EXPECT_NEAR(sheet->AttributesDictionary.Find(A::Damage)->Modifier, 3.8f, 1e-4);
}

TEST_F(PlayerSheet, EquipmentSlottedArtifactsAndBuffsAddTheirLines) {
  ZorvItemScriptable gloves;
  gloves._itemName = ZorvItemName::Padded_Gloves;
  gloves._itemType = ZorvItemType::Equippable;
  gloves._attributes = {ZorvAttributeData{A::Damage, 2, 0, 0, 0, 0, 1}, ZorvAttributeData{A::Damage, 5, 0, 0, 0, 0, 2}};
  ZorvCatalogue::AddItem(gloves);
  ZorvItemScriptable hammer;
  hammer._itemName = ZorvItemName::Artif_Hammer;
  hammer._itemType = ZorvItemType::Artifact;
  hammer._attributes = {ZorvAttributeData{A::Critical, 7, 0, 0, 0, 0, 1}};
  ZorvCatalogue::AddItem(hammer);
  ZorvEffectScriptable haste;
  haste._effect = MiniGameEffectType::Buff_Haste;
  haste._length = 10;
  haste.Attributes = {ZorvAttributeData{A::StaminaRegenUp, 1}};
  ZorvCatalogue::AddEffect(haste);

  // The inventory records carry only a name and a level; the attribute lines come from the
  // catalogue. At level 2 the gloves add 5, not 2 or 7, so damage is 15 + 5 = 20.
  ZorvItemData worn;
  worn.Name = ZorvItemName::Padded_Gloves;
  worn.Level = 2;
  ZorvItemData pocket;
  pocket.Name = ZorvItemName::Artif_Hammer;
  pocket.Level = 1;
  ZorvGameManager::GameData->Inventory = std::vector<ZorvItemData>{worn, pocket};
  sheet->RefreshDictionary();
  EXPECT_EQ(sheet->DMG(), 20) << "only the worn level's line";
  EXPECT_EQ(sheet->CRITICAL(), 0) << "an artifact outside a slot adds nothing";
  EXPECT_FLOAT_EQ(sheet->AttributesDictionary.Find(A::Damage)->Modifier, 5);
  (*ZorvGameManager::GameData->Inventory)[1].ItemSlotId = 0;
  sheet->AddBuff(haste.GetCopy());
  sheet->RefreshDictionary();
  EXPECT_EQ(sheet->CRITICAL(), 7);
  // A StaminaRegenUp of 1 adds the whole base once more: 20 + 20 = 40.
  EXPECT_FLOAT_EQ(sheet->StaminaRegen(), 40);
}

// Buffs are matched by effect type, so the second haste replaces the timer of 3 with 9 instead of
// adding to it. RemoveBuff needs only the type too.
TEST_F(PlayerSheet, SameBuffTwiceKeepsOneRecordWithTheNewerTimer) {
  sheet->AddBuff(ZorvEffectInformation{MiniGameEffectType::Buff_Haste, ZorvDamageType::Normal, 3, 0});
  sheet->AddBuff(ZorvEffectInformation{MiniGameEffectType::Buff_Haste, ZorvDamageType::Normal, 9, 0});
  ASSERT_EQ(sheet->Buffs->size(), 1u);
  EXPECT_EQ(sheet->Buffs->front().timer, 9);
  sheet->Passives->push_back(ZorvEffectInformation{MiniGameEffectType::Buff_Regen});
  // The passive was pushed straight into the list, so the lookup by type must be rebuilt before
  // HasBuffOrPassive can find it.
  sheet->RefreshBuffs();
  EXPECT_TRUE(sheet->HasBuffOrPassive(MiniGameEffectType::Buff_Regen));
  EXPECT_EQ(sheet->BuffDictionary.size(), 2u);
  sheet->RemoveBuff(ZorvEffectInformation{MiniGameEffectType::Buff_Haste});
  EXPECT_FALSE(sheet->HasBuffOrPassive(MiniGameEffectType::Buff_Haste));
  sheet->AddBuff(std::nullopt);
  EXPECT_TRUE(sheet->Buffs->empty());
}

// An unconfirmed point goes back to the pool on Refresh. ZorvGameManager::UpgradeItem calls
// Refresh as well, so upgrading an item also cancels a pending allocation.
TEST_F(PlayerSheet, RefreshReturnsPendingPointsToThePool) {
  const int before = sheet->Stats();
  sheet->AddStatToAttribute(A::Attribute_2_Intellect, 1);
  sheet->Refresh();
  EXPECT_EQ(sheet->Stats(), before);
  EXPECT_EQ(sheet->FindAttribute(A::Attribute_2_Intellect)->Adder, 0);
}

// Whole-number reads of huge (or damaged) values stop at the limits instead of wrapping.
TEST_F(PlayerSheet, WholeNumberReadsSaturate) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  sheet->AddAttribute(A::ExpTotal, 3e9f);
  EXPECT_EQ(sheet->ExpTotal(), kMax);
  EXPECT_EQ(sheet->Level(), ZorvPlayerData::MAX_LEVEL - 1);
  struct Case {
    A attribute;
    float value;
    int32_t (ZorvPlayerData::*read)() const;
    int32_t expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (Case c : {Case{A::Attribute_0_Strength, 1e12f, &ZorvPlayerData::DMG, kMax},
                 Case{A::Attribute_0_Strength, -1e12f, &ZorvPlayerData::DMG, kMin},
                 Case{A::Attribute_1_Agility, 1e12f, &ZorvPlayerData::ARMOR, kMax},
                 Case{A::Attribute_4_Vitality, 1e12f, &ZorvPlayerData::HPMax, kMax},
                 Case{A::Attribute_4_Vitality, nan, &ZorvPlayerData::HPMax, 0},
                 Case{A::Critical, 1e30f, &ZorvPlayerData::CRITICAL, 50},
                 Case{A::Critical, -1e30f, &ZorvPlayerData::CRITICAL, 0},
                 Case{A::StatPoint, 1e20f, &ZorvPlayerData::Stats, kMax},
                 Case{A::Gold_Bonus, -1e20f, &ZorvPlayerData::GoldBonus, kMin}}) {
    sheet->Reset();
    // Some attributes, such as Gold_Bonus, have no entry on a fresh sheet, so one is created
    // before FindAttribute is dereferenced. Writing Val directly puts the extreme value in the
    // base entry as it stands.
    sheet->CreateData(c.attribute, 0);
    sheet->FindAttribute(c.attribute)->Val = c.value;
    sheet->RefreshDictionary();
    EXPECT_EQ((sheet.get()->*c.read)(), c.expected) << EnumToString(c.attribute) << " " << c.value;
    (void)sheet->HP();
    (void)sheet->ARM();
    (void)sheet->MP();
  }
}

}  // namespace
