/*
 * Checks the saved run: its defaults, what a new game contains, what soft and hard resets keep,
 * and that its JSON form loads and writes back unchanged. The RunRecord fixture gives its tests a
 * seeded new run with the item catalogue loaded, installed as the manager's current run. The last
 * part reads stored save texts and compares them with what the records write now, so a renamed
 * field or a changed JSON form shows up as a failure.
 */
#include "platform/base/JsonSubset.h"
#include "zorv/run/ZorvGameData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/RecordSerializer.h"
#include "platform/base/Random.h"
#include "platform/base/Resources.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvPlayerData.h"

namespace {

class RunRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the generated maps and dice repeat from one execution to the next.
    platform::Random::Seed(2024);
    // SellAllItems asks the catalogue which items are permanent; with nothing loaded it would keep
    // them all and the reset tests would fail.
    ZorvCatalogue::LoadItems();
    run = std::make_shared<ZorvGameData>();
    // The test and the manager share one object, so changes made through either are seen by both.
    ZorvGameManager::GameData = run;
    run->CreateNewGame();
  }
  // The run and the catalogue are class-wide, so both are emptied here to keep one test from
  // leaking into the next.
  void TearDown() override {
    ZorvGameManager::GameData.reset();
    ZorvCatalogue::Clear();
  }
  static ZorvItemData Item(ZorvItemName name, int32_t level = 1) {
    ZorvItemData item;
    item.Name = name;
    item.Level = level;
    return item;
  }
  std::shared_ptr<ZorvGameData> run;
};

// Keys absent from the text keep the constructor's values, such as -1 for ShopLevel, and unknown
// keys are skipped. Text that is not JSON gives no record at all instead of a default one.
TEST(RunRecordDefaults, ConstructorAndMissingKeys) {
  ZorvGameData fresh;
  EXPECT_EQ(fresh.ShopLevel, -1);
  EXPECT_EQ(fresh.ShopLevelCurrent, -1);
  EXPECT_EQ(fresh.PlayerData, nullptr);
  EXPECT_FALSE(fresh.Inventory);
  auto read = RecordSerializer::Deserialize<ZorvGameData>(R"({"Gold":12,"Unknown":1,"ShopLevelCurrent":4})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Gold, 12);
  EXPECT_EQ(read->ShopLevel, -1);
  EXPECT_EQ(read->ShopLevelCurrent, 4);
  EXPECT_FALSE(RecordSerializer::Deserialize<ZorvGameData>("{not json"));
}

TEST_F(RunRecord, NewRunHasThreeChapterMapsAndAFreshSheet) {
  EXPECT_EQ(run->Gold, 0);
  EXPECT_EQ(run->Gems, 0);
  EXPECT_EQ(run->StoryId, 0);
  EXPECT_FALSE(run->IsGameOver);
  ASSERT_TRUE(run->Story);
  ASSERT_EQ(run->Story->Maps.size(), 3u);
  // Written as plain numbers instead of the manager's constants, so a change to the size of a
  // chapter has to be made here too.
  const int32_t rows[] = {14, 14, 15};
  for (int32_t chapter = 0; chapter < 3; ++chapter) {
    const NodeMapData& map = run->Story->Maps[static_cast<size_t>(chapter)];
    EXPECT_EQ(map.RowCount, rows[chapter]);
    EXPECT_EQ(map.ArenaID, chapter);
    ASSERT_FALSE(map.Nodes.empty());
    for (const auto& n : map.Nodes) EXPECT_EQ(n->StoryId, chapter);
  }
  ASSERT_TRUE(run->GameRecords);
  // The record holds the fewest hits, so it starts at the largest value and an ended run can only
  // match or lower it.
  EXPECT_EQ(run->GameRecords->Hits_Received, 2147483647);
  EXPECT_EQ(run->GameRecords->PuzzleTime, -1);
  EXPECT_EQ(run->GameRecords->MemoryTime, -1);
  ASSERT_TRUE(run->PlayerData);
  // Two dice worth 1 to 3 points each give between 2 and 6.
  EXPECT_GE(run->PlayerData->Stats(), 2);
  EXPECT_LE(run->PlayerData->Stats(), 6);
  ASSERT_TRUE(run->DiceRollStatpoints);
  EXPECT_EQ(run->DiceRollStatpoints->size(), 2u);
  EXPECT_TRUE(run->Inventory && run->Inventory->empty());
  EXPECT_TRUE(run->AddedShopItems && run->AddedShopItems->empty());
  // CreateNewGame does not touch the spell book or the cutscene queue, so both are still unset,
  // which is different from empty.
  EXPECT_FALSE(run->SpellBook);
  EXPECT_FALSE(run->Cutscenes);
}

// Reset is called without a dice list, so this also covers a roll whose faces are not recorded.
TEST_F(RunRecord, StatPointsStayInTheirBandOverManySeeds) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    platform::Random::Seed(seed);
    ZorvPlayerData sheet;
    sheet.Reset();
    EXPECT_GE(sheet.Stats(), 2);
    EXPECT_LE(sheet.Stats(), 6);
  }
}

TEST_F(RunRecord, WholeRunSurvivesAJsonRoundTrip) {
  run->Gold = 345;
  run->Gems = 7;
  run->EndHitRate = 61.25f;
  // The node comes from the second chapter's map through GetSerializable. The changes below go to
  // CurrentNode, which the header describes as a copy apart from the map's own node.
  run->SetCurrentNode(run->Story->Maps[1].Nodes[3]->GetSerializable());
  run->CurrentNode->Status = NodeState::InProgress;
  run->CurrentNode->BoxerData = std::make_shared<BoxerData>();
  run->CurrentNode->BoxerData->Type = BoxerUnitType::Zorv_1;
  run->Inventory->push_back(Item(ZorvItemName::Potion_Red, 2));
  run->SpellBook = std::vector<ZorvSpellData>{ZorvSpellData{ZorvSpellName::Strenghten, 1.5f, 0, 0}};
  run->Cutscenes = std::vector<MiniGameType>{MiniGameType::Cutscene_0_Intro};
  run->WatchedCutscenes = std::vector<CutsceneType>{CutsceneType::Intro};
  run->EndGameData = std::vector<MiniGameEndData>{{ZorvAttribute::Gold, 40}};
  run->Loot = std::make_shared<ZorvLoot>();
  run->Loot->Items = std::vector<ZorvItemData>{Item(ZorvItemName::Bomb)};
  run->TrophiesEarned.emplace();
  ZorvTrophyData trophy;
  trophy.TrophyName = ZorvTrophyName::First_Battle;
  trophy.OrderId = 1;
  run->TrophiesEarned->Add("10", trophy);
  run->LastSaveTime = "2026-01-02 03:04:05";
  run->UserId = "temp";
  run->PlayerData->AddBuff(ZorvEffectInformation{MiniGameEffectType::Buff_Haste, ZorvDamageType::Normal, 4, 1});

  auto text = RecordSerializer::Serialize(*run);
  ASSERT_TRUE(text);
  // These fragments pin the stored form: enums are written by name, trophies are keyed by number,
  // and defaults such as a ShopLevel of -1 are written out too.
  for (const char* key : {"\"CurrentNode\":{", "\"Name\":\"Potion_Red\"", "\"SpellName\":\"Strenghten\"",
                          "\"Cutscenes\":[\"Cutscene_0_Intro\"]", "\"TrophiesEarned\":{\"10\":", "\"ShopLevel\":-1",
                          "\"_effect\":\"Buff_Haste\"", "\"Attribute\":\"Gold\"", "\"HPMax\":150",
                          "\"AttributesDictionary\":{\"ExpTotal\":"})
    EXPECT_NE(text->find(key), std::string::npos) << key;
  auto back = RecordSerializer::Deserialize<ZorvGameData>(*text);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->PlayerData->AttributesDictionary.empty()) << "derived values are not read back";
  // The dictionary is written but not read back, so it has to be rebuilt before the two texts can
  // match.
  back->PlayerData->RefreshDictionary();
  EXPECT_TRUE(RecordSerializer::Serialize(*back) == text) << "every stored field comes back";
  ASSERT_TRUE(back->CurrentNode);
  // Compares pointers: the loaded node must be a new object, while the checks below compare its
  // contents.
  EXPECT_NE(back->CurrentNode, run->CurrentNode);
  EXPECT_EQ(back->CurrentNode->Row, run->CurrentNode->Row);
  EXPECT_EQ(back->CurrentNode->Status, NodeState::InProgress);
  EXPECT_EQ(*back->GameRecords, *run->GameRecords);
  EXPECT_EQ(*back->Inventory, *run->Inventory);
  EXPECT_EQ(back->Story->Maps.size(), 3u);
  EXPECT_EQ(back->Story->Maps[2].Nodes.size(), run->Story->Maps[2].Nodes.size());
  EXPECT_EQ(back->PlayerData->Attributes, run->PlayerData->Attributes);

  // The loaded sheet rebuilds its derived values.
  back->PlayerData->Refresh();
  EXPECT_EQ(back->PlayerData->HPMax(), run->PlayerData->HPMax());
  EXPECT_EQ(back->PlayerData->Stats(), run->PlayerData->Stats());
}

TEST_F(RunRecord, SoftResetKeepsWealthSpellsTrophiesAndPermanentItems) {
  run->Gold = 500;
  // One permanent item stands between two fates: the gloves stay, the potion and the hammer go.
  run->Gems = 9;
  run->Inventory = std::vector<ZorvItemData>{Item(ZorvItemName::Padded_Gloves), Item(ZorvItemName::Potion_Red),
                                             Item(ZorvItemName::Artif_Hammer)};
  run->SpellBook = std::vector<ZorvSpellData>{ZorvSpellData{ZorvSpellName::Heal, 0, 0, 1}};
  run->TrophiesEarned.emplace();
  run->TrophiesEarned->Add("10", ZorvTrophyData{});
  run->GameRecords->Boxers = 12;
  run->GameRecords->Boxers_InGame = 4;
  run->StoryId = 2;
  run->ShopLevel = 3;
  run->IsGameOver = true;
  // Taken before the reset, because the story is replaced as a whole and the old map could not be
  // compared afterwards.
  const std::string chapterOne = *RecordSerializer::Serialize(run->Story->Maps[0]);

  run->ResetGameData(false);
  EXPECT_EQ(run->Gold, 500);
  EXPECT_EQ(run->Gems, 9);
  ASSERT_EQ(run->Inventory->size(), 1u);
  EXPECT_EQ(run->Inventory->front().Name, ZorvItemName::Padded_Gloves);
  EXPECT_EQ(run->SpellBook->size(), 1u);
  EXPECT_EQ(run->TrophiesEarned->size(), 1u);
  EXPECT_EQ(run->GameRecords->Boxers, 12);
  EXPECT_EQ(run->GameRecords->Boxers_InGame, 0);
  EXPECT_EQ(run->StoryId, 0);
  EXPECT_EQ(run->ShopLevel, -1);
  EXPECT_FALSE(run->IsGameOver);
  EXPECT_NE(*RecordSerializer::Serialize(run->Story->Maps[0]), chapterOne) << "new maps";
  ASSERT_TRUE(run->Cutscenes);
  // The order matters as well as the content: it is the order in which CutsceneScreens lists the
  // intro.
  EXPECT_EQ(*run->Cutscenes, (std::vector<MiniGameType>{MiniGameType::Cutscene_5_TextRoles, MiniGameType::Cutscene_0_Intro,
                                                        MiniGameType::Cutscene_Hot_Lady}));
  // The intro is queued once per player.
  run->ResetGameData(false);
  EXPECT_TRUE(run->Cutscenes->empty());
  EXPECT_EQ(*run->WatchedCutscenes, std::vector<CutsceneType>{CutsceneType::Intro});
}

// The reset marks the intro as watched and then empties the queue, so Intro joins Pre_Intro in the
// watched list although no screen is left waiting.
TEST_F(RunRecord, HardResetWipesEverythingButWatchedCutscenes) {
  run->Gold = 500;
  run->Gems = 9;
  run->Gems_Earned = 9;
  run->Inventory = std::vector<ZorvItemData>{Item(ZorvItemName::Padded_Gloves)};
  run->SpellBook = std::vector<ZorvSpellData>{ZorvSpellData{ZorvSpellName::Heal, 0, 0, 1}};
  run->TrophiesEarned.emplace();
  run->TrophiesEarned->Add("10", ZorvTrophyData{});
  run->GameRecords->Boxers = 12;
  run->WatchedCutscenes = std::vector<CutsceneType>{CutsceneType::Pre_Intro};

  run->ResetGameData(true);
  EXPECT_EQ(run->Gold, 0);
  EXPECT_EQ(run->Gems, 0);
  EXPECT_EQ(run->Gems_Earned, 0);
  EXPECT_TRUE(run->Inventory->empty());
  EXPECT_TRUE(run->SpellBook->empty());
  EXPECT_TRUE(run->TrophiesEarned->empty());
  EXPECT_EQ(*run->GameRecords, ZorvRecords{});
  EXPECT_TRUE(run->Cutscenes->empty());
  EXPECT_EQ(*run->WatchedCutscenes, (std::vector<CutsceneType>{CutsceneType::Pre_Intro, CutsceneType::Intro}));
}

TEST_F(RunRecord, SellingAllKeepsUnknownItems) {
  // With the catalogue emptied, even a potion that would normally be dropped has no entry and must
  // be kept.
  ZorvCatalogue::Clear();
  run->Inventory = std::vector<ZorvItemData>{Item(ZorvItemName::Potion_Red)};
  EXPECT_EQ(run->SellAllItems(), 0);
  EXPECT_EQ(run->Inventory->size(), 1u) << "an item the catalogue does not know is kept";
}

}  // namespace

namespace {

// Saves written by an earlier build (every field set) load into the same records and write back
// the same text: moving records between libraries changed no name, number or JSON form.
std::string ReadFixture(const std::string& name) {
  // A fixture that cannot be opened reads as empty text, which the caller's first assertion
  // reports.
  std::ifstream in(platform::Resources::SourceTree() + "/" ZORV_TEST_SOURCE_DIR "/testdata/" + name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

template <class T>
void ExpectLoadsAndWritesBackTheSame(const std::string& name) {
  SCOPED_TRACE(name);
  const std::string saved = ReadFixture(name);
  ASSERT_FALSE(saved.empty());
  std::optional<T> record = RecordSerializer::Deserialize<T>(saved);
  ASSERT_TRUE(record.has_value());
  // A fixture equal to a default record would pass the comparison below without proving that
  // anything was read.
  EXPECT_NE(saved, RecordSerializer::Serialize(T{}).value_or(""));  // every field was set
  const auto earlier = nlohmann::ordered_json::parse(saved);
  // If writing fails, an empty object stands in, so the test ends in a mismatch and not in a parse
  // exception.
  const auto now = nlohmann::ordered_json::parse(RecordSerializer::Serialize(*record).value_or("{}"));
  EXPECT_EQ(platform::MembersOf(now, earlier).dump(), earlier.dump());
}

// A failed assertion leaves only the helper that made it, so the second fixture is still checked
// when the first one fails.
TEST(OlderSaves, LoadAndWriteBackUnchanged) {
  ExpectLoadsAndWritesBackTheSame<ZorvGameData>("ZorvGameData");  // holds earned trophies
  ExpectLoadsAndWritesBackTheSame<ZorvPlayerData>("ZorvPlayerData");
}

}  // namespace
