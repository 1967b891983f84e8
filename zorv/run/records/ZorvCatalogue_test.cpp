/*
 * Checks the item, spell and effect catalogues in two ways. The ShippedCatalogue tests load the
 * real asset folders and hold the entries to the ranges and rows that the game's lookups rely on,
 * so a bad or absent asset fails by name. The ItemRules tests fill the same catalogue by hand with
 * two entries and check prices, level clamping, copies and descriptions against worked numbers.
 * The catalogue is static and shared by the whole process, so both fixtures clear it after each
 * test. A last test runs effect and spell records without either fixture.
 */
#include "zorv/run/records/ZorvCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "platform/base/RecordSerializer.h"
#include "platform/base/Random.h"
#include "platform/base/Resources.h"
#include "zorv/run/records/ZorvLootGenerator.h"
#include "zorv/run/records/ZorvTexts.h"

namespace {

// Builds a bare record with only a name and a level set. The catalogue entry is found at the first
// getter that needs it and then kept, so each check makes a new record instead of changing Name on
// a used one.
ZorvItemData Rec(ZorvItemName name, int32_t level = 0) {
  ZorvItemData item;
  item.Name = name;
  item.Level = level;
  return item;
}

// The type expected from the numeric band alone, kept apart from the assets so that an asset with
// a wrong _itemType shows up. Names outside the bands, such as Gold at 200 or Purchase_0 at 100,
// expect Null. A new item outside its band needs the band widened here.
ZorvItemType BandType(ZorvItemName n) {
  const int v = static_cast<int>(n);
  if (v >= 1 && v <= 7) return ZorvItemType::Equippable;
  if (v >= 20 && v <= 25) return ZorvItemType::Potion;
  if (v == 40) return ZorvItemType::Throwable;
  if (v >= 60 && v <= 63) return ZorvItemType::Scroll;
  if (v == 64) return ZorvItemType::Tome;
  if (v == 75) return ZorvItemType::Food;
  if (v >= 107 && v <= 123) return ZorvItemType::Artifact;
  if (v == 202 || v == 203) return ZorvItemType::Chest;
  return ZorvItemType::Null;
}

// Names that are no items: Null, and the two exclusive range ends, such as Potion_Last at 26,
// which closes [20, 26). The count check on the item catalogue subtracts exactly these three.
bool IsMarker(ZorvItemName n) {
  return n == ZorvItemName::Null || n == ZorvItemName::Potion_Last || n == ZorvItemName::Artif_Last;
}

// The first row of an attribute at a level, or null.
const ZorvAttributeData* RowAt(const ZorvItemScriptable& item, ZorvAttribute a, int lvl) {
  // The level must match exactly; a row of Lvl 0 does not answer for level 1. The result points
  // into the entry, so the caller has to keep its shared_ptr while using it.
  for (const auto& r : item._attributes)
    if (r.Attribute == a && r.Lvl == lvl) return &r;
  return nullptr;
}

// Loads all three catalogues anew for each test, because spells refer to effects by type and the
// checks follow that reference.
class ShippedCatalogue : public ::testing::Test {
 protected:
  void SetUp() override { ZorvCatalogue::LoadAll(); }
  void TearDown() override { ZorvCatalogue::Clear(); }
};

// The loop shows that each real name has an entry. The count at the end then shows that no marker
// has one, since the dictionary holds one entry per name.
TEST_F(ShippedCatalogue, EveryItemNameHasOneSoundAsset) {
  for (const auto& e : EnumEntries(ZorvItemName{})) {
    if (IsMarker(e.value)) continue;
    SCOPED_TRACE(std::string(e.name));
    auto item = ZorvCatalogue::FindItemByName(e.value);
    ASSERT_NE(item, nullptr) << "no asset";
    EXPECT_EQ(item->_itemType, BandType(e.value));
    EXPECT_GE(item->_cost, 0);
    EXPECT_LE(item->_cost, 2000);
    EXPECT_GE(item->_cost_gems, 0);
    EXPECT_LE(item->_cost_gems, 100);
    EXPECT_GE(item->_lvl_2_cost, 0);
    EXPECT_GE(item->_lvl_3_cost, 0);
    for (const auto& row : item->_attributes) {
      EXPECT_NE(row.Attribute, ZorvAttribute::Null);
      EXPECT_GT(row.Val, 0);
      EXPECT_GE(row.Lvl, 0);
      EXPECT_LE(row.Lvl, 3);
    }
    const ZorvItemType type = item->_itemType;
    if (type == ZorvItemType::Equippable || type == ZorvItemType::Artifact) {
      EXPECT_TRUE(Rec(e.value).IsUpgradable());
      EXPECT_GT(item->_cost, 0);
      // For these types GetRelevantAttributes matches Lvl exactly, so a missing row at one level
      // would leave the item without attributes there; nothing falls back to the level below.
      for (int lvl = 1; lvl <= 3; ++lvl) {
        ZorvItemData record = Rec(e.value, lvl);
        EXPECT_FALSE(record.GetRelevantAttributes().empty()) << "level " << lvl;
      }
    }
    if (type == ZorvItemType::Equippable) {
      // GetItemData gives 1 when _cost_gems_lvl_2 is above 0; otherwise the asset's Level rows
      // have to add up to 1.
      EXPECT_EQ(item->GetItemData().Level, 1) << "equipment starts at level 1";
    }
    if (type == ZorvItemType::Potion || type == ZorvItemType::Scroll || type == ZorvItemType::Food ||
        type == ZorvItemType::Throwable || type == ZorvItemType::Chest) {
      EXPECT_TRUE(item->_stackable);
    }
  }
  EXPECT_EQ(ZorvCatalogue::Items.size(), EnumCount<ZorvItemName>() - 3);
}

TEST_F(ShippedCatalogue, ConsumablesCarryTheRowsTheirUseReads) {
  // Drinkable potions restore by their first row of the record's level; scrolls add lasting
  // attributes; the ration restores health and stamina; the bomb carries damage.
  const std::pair<ZorvItemName, ZorvAttribute> byLevel[] = {
      {ZorvItemName::Potion_Blue, ZorvAttribute::Mana}, {ZorvItemName::Potion_Green, ZorvAttribute::SP},
      {ZorvItemName::Potion_Red, ZorvAttribute::HP}, {ZorvItemName::Ration, ZorvAttribute::HP},
      {ZorvItemName::Scroll_Red, ZorvAttribute::Attribute_0_Strength},
      {ZorvItemName::Scroll_Green, ZorvAttribute::Attribute_1_Agility},
      {ZorvItemName::Scroll_Blue, ZorvAttribute::Attribute_2_Intellect},
      {ZorvItemName::Scroll_Orange, ZorvAttribute::Attribute_4_Vitality}};
  for (const auto& [name, attribute] : byLevel) {
    for (int lvl = 1; lvl <= 3; ++lvl) {
      ZorvItemData record = Rec(name, lvl);
      auto rows = record.GetRelevantAttributes();
      ASSERT_FALSE(rows.empty()) << EnumToString(name) << " level " << lvl;
      // Row order in the asset counts: the ration also carries SP and Mana rows, so its HP row has
      // to come first at each level.
      EXPECT_EQ(rows.front().Attribute, attribute) << EnumToString(name);
    }
    // Higher levels give more.
    auto item = ZorvCatalogue::FindItemByName(name);
    EXPECT_LT(RowAt(*item, attribute, 1)->Val, RowAt(*item, attribute, 3)->Val);
  }
  auto ration = ZorvCatalogue::FindItemByName(ZorvItemName::Ration);
  EXPECT_NE(RowAt(*ration, ZorvAttribute::SP, 1), nullptr);
  // Throwables are not filtered by level, so this record gets all of the bomb's rows whatever
  // their Lvl.
  ZorvItemData bomb = Rec(ZorvItemName::Bomb, 3);
  auto rows = bomb.GetRelevantAttributes();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().Attribute, ZorvAttribute::Damage);
  EXPECT_GT(rows.front().Val, 0);
  // The tome's level is the sum of its Level rows, each truncated, so a single row of 0.9 would
  // give level 0 and fail.
  EXPECT_GE(ZorvCatalogue::FindItemByName(ZorvItemName::Tome_Exp)->GetItemData().Level, 1);
}

TEST_F(ShippedCatalogue, EveryAttributeTheGameLooksUpByKindIsThereAtEveryLevel) {
  // Uses that search an item's rows for one kind: without the row the item is spent for nothing.
  const std::pair<ZorvItemName, ZorvAttribute> lookedUp[] = {
      {ZorvItemName::Artif_Cross, ZorvAttribute::Ressurection_Percent},
      {ZorvItemName::Bomb, ZorvAttribute::Damage},
      {ZorvItemName::Ration, ZorvAttribute::HP},
      {ZorvItemName::Ration, ZorvAttribute::SP},
      {ZorvItemName::Ration, ZorvAttribute::Mana}};
  for (const auto& [name, attribute] : lookedUp) {
    auto item = ZorvCatalogue::FindItemByName(name);
    ASSERT_NE(item, nullptr) << EnumToString(name);
    // A throwable returns the same rows at each level, so one pass is enough. The others are
    // filtered by level and need the row at 1, 2 and 3.
    const int levels = item->_itemType == ZorvItemType::Throwable ? 1 : ZorvItemData::MAX_LEVEL;
    for (int lvl = 1; lvl <= levels; ++lvl) {
      auto rows = Rec(name, lvl).GetRelevantAttributes();
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.Attribute == attribute; }))
          << EnumToString(name) << " has no " << EnumToString(attribute) << " at level " << lvl;
    }
  }
}

TEST_F(ShippedCatalogue, NewPlayerCanAffordAPotionAfterTheFirstFight) {
  // The smallest gold loot of an ordinary fight.
  const int32_t firstFightGold = 60;
  for (ZorvItemName potion : {ZorvItemName::Potion_Red, ZorvItemName::Potion_Blue, ZorvItemName::Potion_Green}) {
    // At level 1 GetCost returns the authored _cost without a rise or rounding, so this limits the
    // asset's own price to 60.
    EXPECT_LE(Rec(potion, 1).GetCost(), firstFightGold) << EnumToString(potion);
  }
  EXPECT_LE(Rec(ZorvItemName::Ration, 1).GetCost(), firstFightGold);
}

TEST_F(ShippedCatalogue, SpellsAndEffectsAreCompleteAndInRange) {
  // A new spell needs its name, its asset and this number raised together. The loop below catches
  // a name without an asset.
  ASSERT_EQ(ZorvCatalogue::Spells.size(), 22u);
  for (const auto& e : EnumEntries(ZorvSpellName{})) {
    if (e.value == ZorvSpellName::Null) continue;
    SCOPED_TRACE(std::string(e.name));
    auto spell = ZorvCatalogue::GetScriptableSpell(e.value);
    ASSERT_NE(spell, nullptr);
    EXPECT_GE(spell->_cost, 0);
    EXPECT_LE(spell->_cost, 60);
    EXPECT_GE(spell->_cooldown, 0);
    EXPECT_LE(spell->_cooldown, 60);
    EXPECT_GE(spell->_castTime, 0);
    EXPECT_LE(spell->_castTime, 3);
    // Damage is a multiple of the player's punch; a heal is whole health points.
    EXPECT_GE(spell->_DMG, -200);
    EXPECT_LE(spell->_DMG, 40);
    if (spell->_cost > 0) {
      EXPECT_GT(spell->_cooldown, 0) << "an active spell cools down";
    }
    if (spell->_effect != MiniGameEffectType::Null) {
      auto effect = ZorvCatalogue::GetScriptableEffect(spell->_effect);
      ASSERT_NE(effect, nullptr) << "no asset for " << EnumToString(spell->_effect);
      // The target is authored in both the spell and the effect asset, so the two have to be
      // changed together.
      EXPECT_EQ(effect->_target, spell->_spellTarget);
      // A passive spell's effect lasts; only self effects can.
      if (spell->IsPassive()) {
        // Together with the check below that a length of 0 goes with Self, this means a passive
        // spell cannot carry an effect aimed at an opponent.
        EXPECT_EQ(effect->_length, 0);
      }
    }
  }
  for (const auto& [type, effect] : ZorvCatalogue::Effects) {
    SCOPED_TRACE(EnumToString(type));
    EXPECT_TRUE(IsBuff(type));
    EXPECT_GE(effect->_length, 0);
    EXPECT_LE(effect->_length, 30);
    EXPECT_GE(effect->_interval, 0);
    EXPECT_GE(effect->_dmgPerInterval, 0);
    if (effect->_dmgPerInterval > 0) {
      EXPECT_GT(effect->_interval, 0);
    }
    if (effect->_length == 0) {
      EXPECT_EQ(effect->_target, ZorvBuffTarget::Self);
    }
    for (const auto& row : effect->Attributes) EXPECT_NE(row.Attribute, ZorvAttribute::Null);
  }
  // The effects the fight applies by name.
  for (auto t : {MiniGameEffectType::Buff_Burn, MiniGameEffectType::Buff_Poison, MiniGameEffectType::Buff_Haste,
                 MiniGameEffectType::Buff_Stun, MiniGameEffectType::Buff_Sleep, MiniGameEffectType::Buff_Freeze,
                 MiniGameEffectType::Buff_Breakarmor})
    EXPECT_NE(ZorvCatalogue::GetScriptableEffect(t), nullptr) << EnumToString(t);
}

TEST_F(ShippedCatalogue, RandomLootHoldsTwoPotions) {
  // A fixed seed makes the 20 draws repeat from run to run, so a failure can be reproduced.
  platform::Random::Seed(5);
  for (int i = 0; i < 20; ++i) {
    ZorvLoot loot = ZorvLootGenerator::GetRandomLoot();
    // Items is optional, so it has to be checked before it is dereferenced below.
    ASSERT_TRUE(loot.Items);
    ASSERT_EQ(loot.Items->size(), 2u);
    for (const auto& item : *loot.Items) EXPECT_EQ(item.GetItemType(), ZorvItemType::Potion);
  }
  EXPECT_TRUE(ZorvLootGenerator::GetRandomPotion(0).empty());
}

// Hand-made entries for the price and level rules.
class ItemRules : public ::testing::Test {
 protected:
  // Clearing comes first because AddItem refuses a name that is already taken: gloves left from
  // loaded assets would stay in place and change the expected prices.
  void SetUp() override {
    ZorvCatalogue::Clear();
    ZorvItemScriptable gloves;
    gloves._itemName = ZorvItemName::Padded_Gloves;
    gloves._itemType = ZorvItemType::Equippable;
    gloves._cost = 100;
    gloves._lvl_2_cost = 60;
    gloves._lvl_3_cost = 120;
    gloves._cost_gems = 10;
    // Damage is 2, 4 and 6 at levels 1, 2 and 3, so a description or filter that picks the wrong
    // row shows a different number.
    for (int lvl = 1; lvl <= 3; ++lvl) {
      ZorvAttributeData row;
      row.Attribute = ZorvAttribute::Damage;
      row.Val = static_cast<float>(lvl * 2);
      row.Lvl = lvl;
      gloves._attributes.push_back(row);
    }
    ZorvCatalogue::AddItem(gloves);
    ZorvItemScriptable potion;
    potion._itemName = ZorvItemName::Potion_Red;
    potion._itemType = ZorvItemType::Potion;
    potion._cost = 30;
    ZorvCatalogue::AddItem(potion);
  }
  void TearDown() override {
    ZorvCatalogue::Clear();
  }
};

TEST_F(ItemRules, PricesByLevel) {
  // Gold and gems rise by a quarter of the base price per level above 1. Gloves at level 2 cost
  // 125 gold and 12 gems (12.5 truncated), and sell for a quarter of 100 + 60, which is 40. The
  // potion at level 2 comes to 37.5, rounded down to 35. At level 5 the sell price stays at 70, as
  // only two upgrade costs exist. Hat has no entry and gives zeros.
  struct Case {
    ZorvItemName name;
    int level, cost, gems, sell;
  } cases[] = {
      {ZorvItemName::Padded_Gloves, 0, 100, 10, 25},  {ZorvItemName::Padded_Gloves, 1, 100, 10, 25},
      {ZorvItemName::Padded_Gloves, 2, 125, 12, 40},  {ZorvItemName::Padded_Gloves, 3, 150, 15, 70},
      {ZorvItemName::Padded_Gloves, 5, 200, 20, 70},  {ZorvItemName::Potion_Red, 2, 35, 0, 7},
      {ZorvItemName::Potion_Red, 1, 30, 0, 7},        {ZorvItemName::Hat, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ZorvItemData item = Rec(c.name, c.level);
    EXPECT_EQ(item.GetCost(), c.cost) << EnumToString(c.name) << " level " << c.level;
    EXPECT_EQ(item.GetGemCost(), c.gems) << EnumToString(c.name) << " level " << c.level;
    EXPECT_EQ(item.GetSellPrice(), c.sell) << EnumToString(c.name) << " level " << c.level;
  }
  ZorvItemScriptable totalOf150;
  totalOf150._cost = 150;
  // 150 * 0.25 is 37.5, and the fraction is dropped.
  EXPECT_EQ(totalOf150.GetSellPrice(1), 37);
}

TEST_F(ItemRules, ExtremeLevelsNeverWrapThePrice) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // Negative levels take the early return for levels up to 1 and give the base price; the large
  // ones push the float result towards or past the int32 range.
  for (int32_t level : {-1, kMin, 100000000, 1000000000, kMax}) {
    ZorvItemData item = Rec(ZorvItemName::Padded_Gloves, level);
    EXPECT_GE(item.GetCost(), 0) << level;
    // Levels up to 1 return the authored price unrounded, so the multiple of 5 is promised only
    // above them.
    if (level > 1) {
      EXPECT_EQ(item.GetCost() % 5, 0) << level;
    }
    EXPECT_GE(item.GetGemCost(), 0) << level;
    EXPECT_GE(item.GetSellPrice(), 0) << level;
    // At level 100000000 the gold price comes to about 2.5 billion and is held at 2147483645, the
    // largest multiple of 5 that fits. Gems reach about 250 million there and saturate only at the
    // higher levels.
    if (level >= 100000000) {
      EXPECT_GE(item.GetCost(), 500000000) << "a higher level never costs less: " << level;
      EXPECT_GE(item.GetGemCost(), level >= 1000000000 ? 1000000000 : 0) << level;
    }
  }
  // Read from a save, a level beyond the highest reads as the highest.
  for (const char* text : {R"({"Name":"Padded_Gloves","Level":100000000,"Qty":-5})",
                           R"({"Name":"Padded_Gloves","Level":2147483647,"Qty":2147483647})",
                           R"({"Name":"Padded_Gloves","Level":-2147483648,"Value":-1})"}) {
    // A value out of range is held to its limit and does not make the read fail, so one odd field
    // does not lose the item.
    std::optional<ZorvItemData> read = RecordSerializer::Deserialize<ZorvItemData>(text);
    ASSERT_TRUE(read) << text;
    EXPECT_GE(read->Level, 0) << text;
    EXPECT_LE(read->Level, ZorvItemData::MAX_LEVEL) << text;
    EXPECT_GE(read->Qty, 0) << text;
    EXPECT_GE(read->Value, 0) << text;
    // 150 is the gloves' price at level 3, the highest that a clamped level can reach.
    EXPECT_LE(read->GetCost(), 150) << text;
  }
}

// Hat is a valid name that the fixture gives no entry, so the getters have to cope with a null
// entry.
TEST_F(ItemRules, MissingEntryGivesNothing) {
  ZorvItemData hat = Rec(ZorvItemName::Hat, 2);
  EXPECT_EQ(hat.GetItemType(), ZorvItemType::Null);
  EXPECT_FALSE(hat.IsUpgradable());
  EXPECT_TRUE(hat.GetAttributes().empty());
  EXPECT_TRUE(hat.GetRelevantAttributes().empty());
}

TEST_F(ItemRules, StartingLevelFromLevelRows) {
  ZorvItemScriptable tome;
  tome._itemType = ZorvItemType::Tome;
  ZorvAttributeData levelRow;
  levelRow.Attribute = ZorvAttribute::Level;
  levelRow.Val = 1.9f;
  // Two rows of 1.9 give 1 + 1 = 2; adding before truncating would turn 3.8 into 3.
  tome._attributes = {levelRow, levelRow};
  EXPECT_EQ(tome.GetItemData().Level, 2) << "each row truncates before adding";

  ZorvItemScriptable gear;
  gear._itemType = ZorvItemType::Equippable;
  levelRow.Val = 3;
  gear._attributes = {levelRow};
  EXPECT_EQ(gear.GetItemData().Level, 3);
  // For equipment, a gem price for level 2 overrides the Level rows, so the 3 above becomes 1.
  gear._cost_gems_lvl_2 = 5;
  EXPECT_EQ(gear.GetItemData().Level, 1);
  ZorvItemData data = gear.GetItemData();
  EXPECT_EQ(data.Qty, 1);
  EXPECT_EQ(data.ItemSlotId, -1);
}

TEST_F(ItemRules, CopyIsInNoSlotAndCarriesNoValue) {
  ZorvItemData item = Rec(ZorvItemName::Padded_Gloves, 3);
  item.Qty = 4;
  item.TurnLength = 2;
  item.Value = 99;
  item.ItemSlotId = 1;
  // TurnLength and Qty stay as set in the expected copy. The comparison covers stored fields only,
  // so a cached catalogue entry makes no difference.
  ZorvItemData expected = item;
  expected.Value = 0;
  expected.ItemSlotId = -1;
  EXPECT_EQ(item.GetCopy(), expected);
}

TEST_F(ItemRules, DescriptionShowsOwnLevelGreenAndHigherLevelsGrey) {
  platform::Lifetimed textOwner;
  // Fixed texts make the expected lines exact; PERMANENT and the Lv form come from the defaults
  // passed to GetText.
  ZorvTexts::ItemDesc.Set(&textOwner, [](ZorvItemName) { return std::string("Soft gloves."); });
  ZorvTexts::AttributeName.Set(&textOwner, [](ZorvAttribute) { return std::string("Damage"); });
  const std::string text = Rec(ZorvItemName::Padded_Gloves, 1).GetItemDescription();
  EXPECT_NE(text.find("<color=#c851d6>PERMANENT</color>"), std::string::npos);
  EXPECT_NE(text.find("<color=white>Soft gloves.</color>"), std::string::npos);
  EXPECT_NE(text.find("<color=green><align=center>+2 Damage</align></color>"), std::string::npos) << text;
  EXPECT_NE(text.find("<color=grey><align=center>+4 Damage (Lv: 2)</align></color>"), std::string::npos) << text;
  EXPECT_NE(text.find("(Lv: 3)"), std::string::npos);
  // At level 2 the +2 row of level 1 disappears, while +4 turns green and +6 stays grey.
  const std::string atTwo = Rec(ZorvItemName::Padded_Gloves, 2).GetItemDescription();
  EXPECT_EQ(atTwo.find("+2 Damage"), std::string::npos) << "lower levels are skipped";
}

TEST(EffectRecords, CopiesStartAFreshInterval) {
  // The last two values are timer and interval_timer: the copy keeps the 4 seconds left and drops
  // the 2.5 already counted towards the next tick.
  ZorvEffectInformation e{MiniGameEffectType::Buff_Burn, ZorvDamageType::Magic, 4.f, 2.5f};
  EXPECT_EQ(e.GetCopy(), (ZorvEffectInformation{MiniGameEffectType::Buff_Burn, ZorvDamageType::Magic, 4.f, 0.f}));
  ZorvEffectScriptable asset;
  asset._effect = MiniGameEffectType::Buff_Haste;
  asset._length = 10;
  EXPECT_EQ(asset.GetCopy().timer, 10);
  EXPECT_EQ(ZorvSpellData{ZorvSpellName::Fireball}.GetSpell(), MiniGameEffectType::Fireball_Missile);
  EXPECT_EQ(ZorvSpellData{ZorvSpellName::Heal}.GetSpell(), MiniGameEffectType::Generic_Spell);
  ZorvSpellScriptable heal;
  heal._DMG = -40.7f;
  // A negative _DMG gives whole health points: -40.7 truncates towards zero, and the punch damage
  // of 20 does not enter.
  EXPECT_EQ(heal.GetSpellDmg(20, 0), -40);
  ZorvSpellScriptable ball;
  ball._DMG = 2;
  EXPECT_EQ(ball.GetSpellDmg(20, 10), 33);  // (2*0.25*20 + 20) * 1.1
}

}  // namespace
