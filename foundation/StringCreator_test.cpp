/*
 * Checks that string tables are written to the authored-data folder and not over the installed
 * files, that bad table names are refused, and that the success pop-up follows a completed write.
 * The fixture points the process-wide resource roots at a fresh folder for each test and resets
 * them afterwards. Written tables are read back through the string pool, so saving and loading are
 * covered together.
 */
#include "foundation/StringCreator.h"

#include "foundation/records/AuthoredFiles.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include "foundation/records/StringValueType.h"
#include "platform/fakes/TestOwner.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/testing/HeadlessApp.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a missing file fails the comparison
// instead of stopping the test here.
std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class StringWritersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _oldRoot = platform::Resources::Root();
    // Tests run as parallel processes: one folder each.
    _root = fs::path(platform::testing::OutputDir()) / ("string-writers-" + std::to_string(getpid()));
    // A process id can come round again, so leftovers of an earlier run are cleared first.
    fs::remove_all(_root);
    fs::create_directories(_root / "Setup");
    platform::Resources::SetRoot(_root.string());
    platform::Resources::SetAuthoredRoot((_root / "authoring").string());
  }
  void TearDown() override {
    // The pop-up callback captures a local of the test by reference, so it must not stay installed
    // after the test body.
    StringCreator::ShowSuccessPopUp.Clear();
    platform::Resources::SetRoot(_oldRoot);
    platform::Resources::SetAuthoredRoot("");
    GameStringPool::ResetStrings();
    fs::remove_all(_root);
  }
  std::string _oldRoot;
  fs::path _root;
};

TEST_F(StringWritersTest, WritesOnlyTheStringTablesIntoTheAuthoredData) {
  std::ofstream(_root / "Setup/ItemData.json") << "installed";
  ItemStrings table;
  GameStringPool::InsertValue(table, "Potion_Health", "Health Potion", "Heals.", "ENG");
  EXPECT_TRUE(GameStringPool::UpdateStringFile(table, "ItemData"));
  EXPECT_EQ(Read(_root / "Setup/ItemData.json"), "installed");
  ASSERT_TRUE(AuthoredFiles::PathInCurrentSet("Setup/ItemData.json"));
  const std::string written = Read(*AuthoredFiles::PathInCurrentSet("Setup/ItemData.json"));
  EXPECT_NE(written.find("\n  \"Sets\""), std::string::npos);  // indented
  std::optional<ItemStrings> back = GameStringPool::LoadObjectFromSetup<ItemStrings>("ItemData");
  ASSERT_TRUE(back && back->Sets);
  EXPECT_EQ(back->Sets->at("Potion_Health").Title.at("ENG"), "Health Potion");

  // Names that climb out of the folder, are not a string table, carry a path or extension, or are
  // empty must be refused.
  for (const char* name : {"../../escape", "BuildSettings", "Setup/ItemData", "", "ItemData.json"}) {
    EXPECT_FALSE(GameStringPool::UpdateStringFile(table, name)) << name;
  }
  EXPECT_FALSE(fs::exists(_root.parent_path() / "escape.json"));
  EXPECT_FALSE(fs::exists(_root / "Setup/BuildSettings.json"));
}

TEST_F(StringWritersTest, SuccessPopUpOnlyAfterARealWrite) {
  std::vector<std::string> popUps;
  StringCreator::ShowSuccessPopUp.Set(platform::testing::TestOwner(), [&](const std::string& text, const std::string&) { popUps.push_back(text); });
  GameStrings table;
  table.GameStringSets["OK"].Strings["ENG"] = "OK";
  EXPECT_TRUE(StringCreator::UpdateStringFile(table));
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(popUps[0], "<color=green>DataStrings updated with success!</color>");
  // Dropping the loaded strings first makes the lookup depend on the file just written.
  GameStringPool::ResetStrings();
  EXPECT_EQ(GameStringPool::GetString(StringValueType::OK), "OK");

  // An authored-data folder that cannot be made: the write fails, is reported, and no pop-up appears.
  std::ofstream(_root / "blocked") << "a file";
  // A regular file stands where the folder should be, so no directory can be created there. The
  // pop-up count below stays at 1 from the first write.
  platform::Resources::SetAuthoredRoot((_root / "blocked").string());
  platform::LogCapture log;
  EXPECT_FALSE(StringCreator::UpdateStringFile(table));
  EXPECT_EQ(popUps.size(), 1u);
  EXPECT_TRUE(log.Contains("Could not create output file list"));
}

TEST_F(StringWritersTest, GeneratedTablesKeepExistingTexts) {
  auto table = std::make_shared<ItemStrings>();
  GameStringPool::InsertValue(*table, "Sword", "Sword", "Sharp.", "ENG");
  // Sword already has English text and Shield is new: generation keeps the first, gives it an
  // empty Russian title, and adds the second with all four codes.
  EXPECT_TRUE(GameStringPool::GenerateItems(table, "ItemData", {"Sword", "Shield"}));
  ASSERT_EQ(GameStringPool::ItemStrings, table);
  const DescriptionSet& sword = table->Sets->at("Sword");
  EXPECT_EQ(sword.Title.at("ENG"), "Sword");
  EXPECT_EQ(sword.Title.at("RUS"), "");
  const DescriptionSet& shield = table->Sets->at("Shield");
  std::vector<std::string> codes;
  for (const auto& [code, text] : shield.Title) codes.push_back(code);
  EXPECT_EQ(codes, (std::vector<std::string>{"ENG", "RUS", "SPA", "POR"}));
  // A null table is accepted: the pool ends up holding a table with the requested spell.
  EXPECT_TRUE(GameStringPool::GenerateSpells(nullptr, "SpellData", {"Fireball"}));
  ASSERT_TRUE(GameStringPool::SpellStrings && GameStringPool::SpellStrings->Sets);
  EXPECT_TRUE(GameStringPool::SpellStrings->Sets->ContainsKey("Fireball"));
}

}  // namespace
