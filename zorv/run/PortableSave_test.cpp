// Saves written by the x86-64 build (zorv/run/testdata/*-x86_64.json) must load in every build, and
// every build must write the same records back digit for digit, so a save moves between a desktop
// and an arm64 phone in both directions. The samples hold awkward values on purpose: float edge
// cases, integer extremes, non-ASCII text, enumerations by name and keyed maps; one is a new run
// generated from a seed, which must come out the same on every build.
//
// After a deliberate change of the saved form, rewrite the samples on x86-64 with
//   ZORV_REWRITE_SAVE_SAMPLES=1 build-test/zorv/run/zorv_run_test --gtest_filter='*PortableSave*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/records/PlayerRecords.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Random.h"
#include "platform/base/Resources.h"
#include "zorv/run/ZorvGameData.h"
#include "zorv/run/ZorvGameManager.h"

namespace {

using record_json::Document;
using record_json::Value;

std::string SamplePath(const std::string& name) {
  return platform::Resources::SourceTree() + "/zorv/run/testdata/" + name;
}

std::string ReadSample(const std::string& name) {
  std::ifstream in(SamplePath(name), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool RewriteSamples() {
#if defined(__x86_64__)
  const char* flag = std::getenv("ZORV_REWRITE_SAVE_SAMPLES");
  return flag && std::string(flag) == "1";
#else
  return false;
#endif
}

ZorvItemData Item(ZorvItemName name, int32_t level, int32_t qty = 1) {
  ZorvItemData item;
  item.Name = name;
  item.Level = level;
  item.Qty = qty;
  return item;
}

// A run in the middle of chapter II.
ZorvGameData MakeRun() {
  platform::Random::Seed(40);
  ZorvGameData run;
  run.Gold = std::numeric_limits<int32_t>::max();
  run.EndGameGold = std::numeric_limits<int32_t>::min();
  run.Gems = 7;
  run.StoryId = 1;
  run.EndHitRate = 0.1f;
  run.LastAdWatchTime = std::numeric_limits<float>::denorm_min();
  run.ShopLevel = 3;

  run.GameRecords = std::make_shared<ZorvRecords>();
  run.GameRecords->Hit_Rate = 61.25f;
  run.GameRecords->PuzzleTime = std::numeric_limits<float>::max();
  run.GameRecords->MemoryTime = -0.0f;
  run.GameRecords->TotalTimePlayed = 12345.678f;
  run.GameStats = std::make_shared<ZorvCurrentGameStats>();
  run.GameStats->DMG_Taken = 1e-7f;
  run.GameStats->DMG_Dealt = 3.3333333f;

  run.DiceRollStatpoints.emplace();
  run.PlayerData = std::make_shared<ZorvPlayerData>();
  run.PlayerData->Reset(&*run.DiceRollStatpoints);
  run.PlayerData->AddAttribute(ZorvAttribute::HP, 0.1f);
  run.PlayerData->HPRatio = 0.35f;
  run.PlayerData->AddBuff(ZorvEffectInformation{MiniGameEffectType::Buff_Haste, ZorvDamageType::Normal, 4.75f, 0.3f});
  run.PlayerData->RefreshDictionary();

  auto node = std::make_shared<NodeData>();
  node->X = -12.75f;
  node->Y = 0.3f;
  node->Row = 4;
  node->Col = 2;
  node->StoryId = 1;
  node->NodeId = 9;
  node->Status = NodeState::InProgress;
  node->BoxerData = std::make_shared<BoxerData>();
  node->BoxerData->Type = BoxerUnitType::Zorv_1;
  node->BoxerData->HP_Ratio = 0.6666667f;
  node->BoxerData->BG_Seed = -123456789;
  node->Loot = std::make_shared<ZorvLoot>();
  node->Loot->Items = std::vector<ZorvItemData>{Item(ZorvItemName::Bomb, 2)};
  NodeMapData map;
  map.ArenaID = 1;
  map.RowCount = 14;
  map.Nodes.push_back(node);
  auto link = std::make_shared<NodeLink_Serializable>();
  link->Nodes = {5, 1, 4, 2};
  link->Row = 4;
  map.Links.push_back(link);
  run.Story = std::make_shared<Gen_StoryData>();
  run.Story->Maps.push_back(map);
  run.SetCurrentNode(node->GetSerializable());

  run.Inventory = std::vector<ZorvItemData>{Item(ZorvItemName::Potion_Red, 2, 3), Item(ZorvItemName::Bomb, 1)};
  run.SpellBook = std::vector<ZorvSpellData>{ZorvSpellData{ZorvSpellName::Strenghten, 1.5f, 0.1f, 0}};
  run.EndGameData = std::vector<MiniGameEndData>{{ZorvAttribute::Gold, 40}};
  run.Cutscenes = std::vector<MiniGameType>{MiniGameType::Cutscene_0_Intro};
  run.WatchedCutscenes = std::vector<CutsceneType>{CutsceneType::Intro};
  run.TrophiesEarned.emplace();
  ZorvTrophyData trophy;
  trophy.TrophyName = ZorvTrophyName::First_Battle;
  trophy.TimeStamp = 1234.5677f;
  trophy.OrderId = 1;
  trophy.Name = "Primeira luta — Первый бой";
  run.TrophiesEarned->Add("10", trophy);
  run.LastSaveTime = "2026-01-02 03:04:05";
  run.UserId = "jogador \"Zé\" \\ Жук 🥊";
  return run;
}

// A new run from a seed: the maps come from float arithmetic, which must round the same everywhere.
std::optional<std::string> WriteNewRun() {
  platform::Random::Seed(2024);
  auto run = std::make_shared<ZorvGameData>();
  ZorvGameManager::GameData = run;
  run->CreateNewGame();
  return RecordSerializer::Serialize(*run);
}

std::optional<std::string> LoadNewRun(const std::string& text) {
  std::optional<ZorvGameData> run = RecordSerializer::Deserialize<ZorvGameData>(text);
  if (!run) return std::nullopt;
  EXPECT_EQ(run->Story->Maps.size(), 3u);
  run->PlayerData->RefreshDictionary();
  return RecordSerializer::Serialize(*run);
}

// The arena's saved inventory.
PlayerInventoryData MakeInventory() {
  PlayerInventoryData inventory;
  InventoryData entry;
  entry.ItemLocationData.LId = 20;
  entry.ItemLocationData.CId = "c-1";
  entry.ItemInstanceData.ItemId = "sword_01";
  entry.ItemInstanceData.Name = "Espada ñandú";
  entry.ItemInstanceData.Annotation = Annotation{255, -40};
  entry.ItemInstanceData.Qty = -1;
  entry.ItemInstanceData.Price = std::numeric_limits<uint32_t>::max();
  entry.ItemInstanceData.HP = 37.5f;
  entry.ItemInstanceData.Effects.Effects = {ItemEffect{3, 0.1f}, ItemEffect{-7, -2.5e-5f}};
  entry.ItemInstanceData.Stats.StatValues.emplace();
  entry.ItemInstanceData.Stats.StatValues->Add("DMG", StatFloat{1.1f, 0.05f});
  entry.ItemInstanceData.Stats.StatValues->Add("ARM", StatFloat{-3, 1e20f});
  inventory.Inventory.Add("b7e1-Ω", entry);
  InventoryData second;
  second.ItemInstanceData.ItemId = "potion";
  second.ItemInstanceData.Qty = 5;
  inventory.Inventory.Add("0002", second);
  return inventory;
}

// Every member the stored text holds is written back as the same text (numbers digit for digit).
// Members that records gained since the sample was written are not in it and not compared.
void ExpectWrittenAsStored(const Value& stored, const Value& written, const std::string& path) {
  if (stored.GetKind() == Value::Kind::Object) {
    ASSERT_EQ(written.GetKind(), Value::Kind::Object) << path;
    for (size_t i = 0; i < stored.Size(); ++i) {
      const std::string key(stored.KeyAt(i));
      std::optional<Value> member = written.Find(key);
      if (!member) {
        ADD_FAILURE() << path << "." << key << " is stored but no longer written";
        continue;
      }
      ExpectWrittenAsStored(stored.At(i), *member, path + "." + key);
    }
  } else if (stored.GetKind() == Value::Kind::Array) {
    ASSERT_EQ(written.GetKind(), Value::Kind::Array) << path;
    ASSERT_EQ(written.Size(), stored.Size()) << path;
    for (size_t i = 0; i < stored.Size(); ++i)
      ExpectWrittenAsStored(stored.At(i), written.At(i), path + "[" + std::to_string(i) + "]");
  } else {
    EXPECT_EQ(written.Text(), stored.Text()) << path;
  }
}

void ExpectSameStoredForm(const std::string& storedText, const std::string& writtenText) {
  std::optional<Document> stored = Document::Parse(storedText);
  std::optional<Document> written = Document::Parse(writtenText);
  ASSERT_TRUE(stored && written);
  ExpectWrittenAsStored(stored->Root(), written->Root(), "$");
}

struct Sample {
  const char* name;
  const char* file;
  // The record made in code, as text.
  std::function<std::optional<std::string>()> write;
  // The sample loaded, compared with the record made in code, and written again.
  std::function<std::optional<std::string>(const std::string&)> loadAndWrite;
};
void PrintTo(const Sample& sample, std::ostream* os) { *os << sample.file; }

class PortableSave : public ::testing::TestWithParam<Sample> {
 protected:
  void SetUp() override { ZorvCatalogue::LoadItems(); }
  void TearDown() override {
    ZorvGameManager::GameData.reset();
    ZorvCatalogue::Clear();
  }
};

TEST_P(PortableSave, TheX86SampleLoadsAndEveryBuildWritesItTheSame) {
  const Sample& sample = GetParam();
  std::optional<std::string> written = sample.write();
  ASSERT_TRUE(written);
  if (RewriteSamples()) {
    std::filesystem::create_directories(std::filesystem::path(SamplePath(sample.file)).parent_path());
    std::ofstream out(SamplePath(sample.file), std::ios::binary | std::ios::trunc);
    out << *written << '\n';
    ASSERT_TRUE(out.flush()) << "cannot write " << SamplePath(sample.file);
    GTEST_SKIP() << "rewrote " << sample.file;
  }
  std::string stored = ReadSample(sample.file);
  ASSERT_FALSE(stored.empty()) << "missing " << SamplePath(sample.file);
  while (!stored.empty() && stored.back() == '\n') stored.pop_back();

  SCOPED_TRACE("after a deliberate change of the saved form or of generation, rewrite the samples (top of this file)");
  // Written here as x86-64 wrote it: the other build reads this build's save.
  ExpectSameStoredForm(stored, *written);
  // Read here: this build reads the x86-64 save, and loses nothing when it saves again.
  std::optional<std::string> rewritten = sample.loadAndWrite(stored);
  ASSERT_TRUE(rewritten) << "the sample no longer loads";
  ExpectSameStoredForm(stored, *rewritten);
}

std::optional<std::string> LoadRun(const std::string& text) {
  std::optional<ZorvGameData> run = RecordSerializer::Deserialize<ZorvGameData>(text);
  if (!run) return std::nullopt;
  const ZorvGameData expected = MakeRun();
  EXPECT_EQ(run->Gold, expected.Gold);
  EXPECT_EQ(run->EndGameGold, expected.EndGameGold);
  EXPECT_EQ(run->EndHitRate, expected.EndHitRate);
  EXPECT_EQ(run->LastAdWatchTime, expected.LastAdWatchTime);
  EXPECT_EQ(*run->GameRecords, *expected.GameRecords);
  EXPECT_TRUE(std::signbit(run->GameRecords->MemoryTime)) << "negative zero stays negative";
  EXPECT_EQ(*run->GameStats, *expected.GameStats);
  EXPECT_EQ(*run->Inventory, *expected.Inventory);
  EXPECT_EQ(*run->SpellBook, *expected.SpellBook);
  EXPECT_EQ(*run->DiceRollStatpoints, *expected.DiceRollStatpoints);
  EXPECT_EQ(run->PlayerData->Attributes, expected.PlayerData->Attributes);
  EXPECT_EQ(run->PlayerData->Buffs, expected.PlayerData->Buffs);
  EXPECT_EQ(run->TrophiesEarned->Find("10")->Name, "Primeira luta — Первый бой");
  EXPECT_EQ(run->UserId, expected.UserId);
  EXPECT_EQ(*run->CurrentNode->BoxerData, *expected.CurrentNode->BoxerData);
  EXPECT_EQ(run->CurrentNode->X, -12.75f);
  EXPECT_EQ(run->Story->Maps.at(0).Links.at(0)->Nodes, expected.Story->Maps[0].Links[0]->Nodes);
  // The sheet rebuilds its derived values on load, as the game does.
  run->PlayerData->RefreshDictionary();
  return RecordSerializer::Serialize(*run);
}

std::optional<std::string> LoadInventory(const std::string& text) {
  std::optional<PlayerInventoryData> inventory = RecordSerializer::Deserialize<PlayerInventoryData>(text);
  if (!inventory) return std::nullopt;
  EXPECT_EQ(*inventory, MakeInventory());
  return RecordSerializer::Serialize(*inventory);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, PortableSave,
    ::testing::Values(
        Sample{"Run", "run-x86_64.json", [] { return RecordSerializer::Serialize(MakeRun()); }, LoadRun},
        Sample{"NewRunFromASeed", "new-run-seed-2024-x86_64.json", WriteNewRun, LoadNewRun},
        Sample{"ArenaInventory", "arena-inventory-x86_64.json",
               [] { return RecordSerializer::Serialize(MakeInventory()); }, LoadInventory}),
    [](const ::testing::TestParamInfo<Sample>& info) { return std::string(info.param.name); });

}  // namespace
