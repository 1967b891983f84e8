// The arena player's records (characters, currencies, inventory, spells, defaults and statistics) with every number set in turn to the values a damaged or edited save may hold:
// what computes from them (item levels, prices, upgrades, sale, level curves, derived stats)
// stays defined and no price turns negative. Run under the sanitizers, any overflow or bad
// conversion stops the test.
#include <gtest/gtest.h>

#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/ItemCatalogFixture.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/StatBuilder.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Random.h"
#include "platform/base/Saturate.h"
#include "platform/base/ExtremeValues.h"

namespace {

// The player's records as the backend keeps them, less the game progress (its node maps belong
// to the other game and nothing here computes from them).
struct PlayerRecordsSave {
  std::vector<::CharacterDataExpanded> CharacterList;
  platform::Dictionary<std::string, int32_t> Currencies;
  platform::Dictionary<std::string, ::InventoryData> Inventory;
  ::PlayerSpellData PlayerSpellData;
  ::UserDefaultData DefaultData;
  ::PlayerStatsData PlayerStatsData;
};
RECORD(PlayerRecordsSave, CharacterList, Currencies, Inventory, PlayerSpellData, DefaultData, PlayerStatsData)

std::string SavedPlayer() {
  PlayerRecordsSave player;
  CharacterDataExpanded fighter;
  fighter.CombinedData.CharacterId = "c1";
  fighter.CombinedData.Lvl = 12;
  fighter.CombinedData.Exp = 300;
  fighter.CombinedData.TotalStats.StatValues.emplace();
  (*fighter.CombinedData.TotalStats.StatValues)[StatBuilder::Key(StatName::Strength)] = StatFloat{14, 0};
  (*fighter.CombinedData.TotalStats.StatValues)[StatBuilder::Key(StatName::Level)] = StatFloat{12, 0};
  player.CharacterList.push_back(fighter);
  player.Currencies.Add("GO", 500);
  for (const char* id : {"203", "400"}) {
    auto record = ItemCatalogFixture::Record(id, 1, 80);
    record->ItemInstanceData.Price = 700;
    record->ItemInstanceData.Lvl = 1;
    record->ItemInstanceData.Enchants = 1;
    (*record->ItemInstanceData.Stats.StatValues)[StatBuilder::Key(StatName::Level)] = StatFloat{4, 0};
    player.Inventory.Add(std::string("i") + id, *record);
  }
  return *RecordSerializer::Serialize(player);
}

void ExpectPricesValid(const InventoryItem& item, const std::string& where) {
  EXPECT_GE(item.GoldCost(), 0) << where;
  EXPECT_GE(item.GemCost(), 0) << where;
  EXPECT_GE(item.SellPrice(), 0) << where;
  EXPECT_GE(item.Level(), 0) << where;
  EXPECT_LE(item.Level(), ItemInfo::MAX_ITEM_LEVEL) << where;
}

TEST(ArenaExtremeSaves, EveryNumberOfThePlayerRecordsAtItsExtremes) {
  ItemCatalogFixture f;
  platform::Random::Seed(3);
  const std::string saved = SavedPlayer();
  int loaded = 0;
  ASSERT_TRUE(platform::testing::ForEachNumberAtExtremes(saved, [&](const std::string& text, const std::string& where) {
    std::optional<PlayerRecordsSave> player = RecordSerializer::Deserialize<PlayerRecordsSave>(text);
    if (!player) return;
    ++loaded;
    int32_t fighterLevel = 1;
    for (const CharacterDataExpanded& c : player->CharacterList) {
      const CharacterCombinedData& d = c.CombinedData;
      fighterLevel = d.Lvl;
      int32_t level = 0, exp = 0;
      CharacterSpecs::Adjust_Level_Exp(static_cast<float>(d.Lvl), static_cast<float>(d.Exp), 250, level, exp);
      (void)CharacterSpecs::GetRequired_EXP(static_cast<float>(d.Lvl));
      EXPECT_GE(CharacterSpecs::GetSpellSlotCount(&d.TotalStats), 1) << where;
    }
    for (const auto& [id, data] : player->Inventory) {
      auto record = std::make_shared<InventoryData>(data);
      InventoryItem item(id, record);
      ExpectPricesValid(item, where);
      (void)ItemInfo::GetPrice(item);
      (void)item.CanBeEquipedBy(fighterLevel, nullptr);
      item.UpdateItem(ItemUpdateType::Upgrade_Weap);
      item.UpdateItemLevel(platform::SaturatingAdd(item.Level(), 5), false);
      item.UpdateItem(ItemUpdateType::Enchantment_Red);
      item.DegradeItem(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), InventoryItem::ItemDegradeType::Normal);
      item.RepairItem();
      ExpectPricesValid(item, where);
      EXPECT_GE(record->ItemInstanceData.Lvl, 0) << where;
    }
    EXPECT_TRUE(RecordSerializer::Serialize(*player)) << where;
  }));
  EXPECT_GT(loaded, 0);
}

}  // namespace
