// A saved run whose every number is set in turn to the values a damaged or edited save may hold:
// loading it and computing from it (the sheet, levels, prices, sale) stays defined and no price
// turns negative. Run under the sanitizers, any overflow or bad conversion stops the test.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/base/RecordSerializer.h"
#include "platform/base/Random.h"
#include "platform/base/ExtremeValues.h"
#include "zorv/run/ZorvGameData.h"
#include "zorv/run/ZorvGameManager.h"

namespace {

// A played run, small enough to try every number of it: no chapter maps, one current node.
std::string SavedRun() {
  auto run = std::make_shared<ZorvGameData>();
  ZorvGameManager::GameData = run;
  run->CreateNewGame();
  run->SetCurrentNode(run->Story->Maps[0].Nodes[2]->GetSerializable());
  run->Story.reset();
  run->Gold = 120;
  run->Gems = 4;
  for (auto [name, level] : {std::pair{ZorvItemName::Potion_Red, 1}, std::pair{ZorvItemName::Padded_Gloves, 2}}) {
    ZorvItemData item;
    item.Name = name;
    item.Qty = 2;
    item.Level = level;
    run->Inventory->push_back(item);
  }
  run->PlayerData->AddAttribute(ZorvAttribute::ExpTotal, 4);
  ZorvGameManager::GameData.reset();
  // Derived values are written for readers but never read back: leave them out.
  auto text = nlohmann::ordered_json::parse(*RecordSerializer::Serialize(*run));
  auto& sheet = text["PlayerData"];
  for (const char* derived : {"Level", "ExpTotal", "HP", "HPMax", "MPMax", "ARM", "ARMMax", "Speed", "Stats",
                              "SpellSlotCount", "ArtifactSlotCount", "WeakSpotDropPercent", "GoldBonus", "SP", "SPMax",
                              "MP", "DMG", "ARMOR", "CRITICAL", "StaminaRegen", "MPRegen", "CastTimeAdjust",
                              "CooldownAdjust", "AttributesDictionary"})
    sheet.erase(derived);
  return text.dump();
}

TEST(ExtremeSaves, EveryNumberOfARunAtItsExtremes) {
  platform::Random::Seed(5);
  ZorvCatalogue::LoadItems();
  const std::string saved = SavedRun();
  int loaded = 0;
  ASSERT_TRUE(platform::testing::ForEachNumberAtExtremes(saved, [&](const std::string& text, const std::string& where) {
    std::optional<ZorvGameData> read = RecordSerializer::Deserialize<ZorvGameData>(text);
    if (!read) return;  // refused as a whole: nothing computes from it
    ++loaded;
    auto run = std::make_shared<ZorvGameData>(std::move(*read));
    ZorvGameManager::GameData = run;
    for (const ZorvItemData& item : run->Inventory.value_or(std::vector<ZorvItemData>{})) {
      EXPECT_GE(item.GetCost(), 0) << where;
      EXPECT_GE(item.GetGemCost(), 0) << where;
      EXPECT_GE(item.GetSellPrice(), 0) << where;
    }
    if (ZorvPlayerData* sheet = run->PlayerData.get()) {
      sheet->RefreshDictionary();
      (void)sheet->GetLevelExp();
      for (int32_t v : {sheet->Level(), sheet->ExpTotal(), sheet->HP(), sheet->HPMax(), sheet->MPMax(), sheet->ARM(),
                        sheet->ARMMax(), sheet->Stats(), sheet->DMG(), sheet->ARMOR(), sheet->CRITICAL()})
        (void)v;
      sheet->AddAttribute(ZorvAttribute::ExpTotal, 5);
      sheet->AddStatToAttribute(ZorvAttribute::Attribute_0_Strength, 1);
      sheet->OnClearStatChanges();
      sheet->RefreshHealthStamina();
      EXPECT_GE(sheet->Level(), 1) << where;
    }
    EXPECT_GE(run->Gold, 0) << where;
    EXPECT_GE(run->Gems, 0) << where;
    EXPECT_GE(run->EndGameLevel, 0) << where;
    EXPECT_LE(run->EndGameLevel, ZorvGameData::MAX_END_GAME_LEVEL) << where;
    EXPECT_EQ(run->SellAllItems(), 0) << where;
    EXPECT_TRUE(RecordSerializer::Serialize(*run)) << where;
    ZorvGameManager::GameData.reset();
  }));
  EXPECT_GT(loaded, 0);
  ZorvCatalogue::Clear();
}

TEST(ExtremeSaves, MoneyAndTheEndlessLevelAreHeldInRangeWhenRead) {
  struct Case {
    int32_t gold, gems, level;
    int32_t wantGold, wantGems, wantLevel;
  } cases[] = {{-50, -3, -7, 0, 0, 0},
               {2147483647, 2147483647, 2147483647, 2147483647, 2147483647, ZorvGameData::MAX_END_GAME_LEVEL},
               {120, 4, 12, 120, 4, 12}};
  for (const Case& c : cases) {
    ZorvGameData stored;
    stored.Gold = c.gold;
    stored.Gems = c.gems;
    stored.EndGameLevel = c.level;
    std::optional<ZorvGameData> read = RecordSerializer::Deserialize<ZorvGameData>(*RecordSerializer::Serialize(stored));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Gold, c.wantGold);
    EXPECT_EQ(read->Gems, c.wantGems);
    EXPECT_EQ(read->EndGameLevel, c.wantLevel);
  }
}

}  // namespace
