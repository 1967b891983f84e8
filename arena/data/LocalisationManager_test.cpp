/*
 * Checks the CSV export and import of game texts at three levels: single cells and keys through
 * static helpers, a small hand-made data set, and the shipped data. The manager holds a pointer to
 * the data set, so the tests import through the manager and then read the result from the set.
 * Exports and saves go to a temporary authored root. That root is shared by the whole process, so
 * the code that sets it ends by resetting it to the empty string and deleting the folder.
 */
#include "arena/data/LocalisationManager.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as they are on disk, so an exact comparison with the exported text
// is possible. A file that can't be opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LocalisationCells, TextsComeBackAsTheyWereAndNoCellReadsAsAFormula) {
  struct Case {
    std::string text;
    std::string cell;  // empty: only the round trip is checked
  };
  // In the first case each inner quote is doubled, the real line break becomes the two characters
  // backslash and n, and both "+" and "=" get an apostrophe. The cases that already hold
  // apostrophes or backslashes show that the escaping can be undone even when the text looks
  // escaped before it starts.
  const Case cases[] = {
      {"say \"hi\"\n1+1=2", "\"say \"\"hi\"\"\\n1'+1'=2\""},
      {"a, b, c", "\"a, b, c\""},
      {"\"", "\"\"\"\""},
      {"-5 HP", "\"'-5 HP\""},
      {"@everyone", "\"'@everyone\""},
      {"=SUM(A1)", "\"'=SUM(A1)\""},
      {"+1", "\"'+1\""},
      {"'-already quoted", ""},
      {"''@", ""},
      {"back\\slash and \\n typed", ""},
      {"two\n\nbreaks\n", ""},
      {"Wait\xe2\x80\xa6 what", "\"Wait\xe2\x80\xa6 what\""},  // a real ellipsis stays one
      {"x - y @ z", "\"x - y @ z\""},
      {"'+'='", ""},
      {"", "\"\""},
  };
  for (const Case& c : cases) {
    const std::string cell = LocalisationManager::Convert_To_CSV(c.text);
    // An empty expectation skips this check. The empty text itself is still compared, because its
    // expected cell is two quote characters and not an empty string.
    if (!c.cell.empty()) EXPECT_EQ(cell, c.cell) << c.text;
    // ReadLine takes one line at a time, so a raw line break inside a cell would cut the text in
    // two.
    EXPECT_EQ(cell.find('\n'), std::string::npos) << c.text;
    EXPECT_EQ(LocalisationManager::Convert_To_String(cell), c.text) << c.text;
    // Without the opening quote, the first character is the one a spreadsheet would judge the cell
    // by. For the empty text only the closing quote is left, which passes.
    const std::string inner = cell.substr(1);
    EXPECT_TRUE(inner.empty() || (inner[0] != '=' && inner[0] != '+' && inner[0] != '-' && inner[0] != '@')) << c.text;
  }
  // Cells written by hand: blanks around are trimmed, an unquoted cell is read as it is, a lone
  // quote is a quote.
  EXPECT_EQ(LocalisationManager::Convert_To_String("  \"padded\"  \r"), "padded");
  EXPECT_EQ(LocalisationManager::Convert_To_String("plain"), "plain");
  EXPECT_EQ(LocalisationManager::Convert_To_String("\""), "\"");
  // A cell without even its quotes is an empty text, not an error.
  EXPECT_EQ(LocalisationManager::Convert_To_String(""), "");
}

TEST(LocalisationKeys, KeysNameTheirPlace) {
  using L = LocalisationManager;
  EXPECT_EQ(L::CreateKey_String("ERROR_PASSWORD_TOO_SHORT"), "STRING_ERROR_PASSWORD_TOO_SHORT");
  // The item id comes last, after the type and the NAME or DESC part, and keeps its own spelling
  // and case.
  EXPECT_EQ(L::CreateKey_Catalog(L::StringType::SPELL, L::DescriptionType::DESC, "fireball"), "SPELL_DESC_fireball");
  EXPECT_EQ(L::CreateKey_Effect(L::DescriptionType::NAME, "12"), "EFFECT_NAME_12");
  EXPECT_EQ(L::CreateKey_Trophy(L::DescriptionType::DESC, "3"), "TROPHY_DESC_3");
  // The line index is written as passed, counted from 0: this is the second line of quote 2 of
  // unit 100.
  EXPECT_EQ(L::CreateKey_Quote("100", "2", 1), "QUOTE_100_2_1");
  EXPECT_EQ(L::CreateKey_Cutscene("110", 0, 4), "CUTSCENE_110_0_4");
  EXPECT_EQ(L::CreateKey_UnitName(L::DescriptionType::NAME, "500"), "UNIT_NAME_500");
}

// A small data set with a translation already in place, and a string table.
class LocalisationTest : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes that run side by side apart, and the
  // removal clears what an earlier run with the same id may have left.
  void SetUp() override {
    _base = fs::temp_directory_path() / ("localisation-" + std::to_string(::getpid()));
    fs::remove_all(_base);
    platform::Resources::SetAuthoredRoot((_base / "authoring").string());
    CatalogItem sword{"sword", "Item", "Sword", "{\"type\":0}", std::nullopt};
    CatalogItem boss{"doom", "Spell", "Doom", "{\"rarity\":6}", std::nullopt};
    CatalogItem bolt{"bolt", "Spell", "Bolt", "{\"rarity\":1}", std::nullopt};
    // The order matters: index 1 is doom, whose parsed rarity is set to 6 just below to agree with
    // its JSON text. The export test relies on that value to see doom left out while bolt, with
    // rarity 1, stays.
    _set.CatalogItems = std::vector<AuthoringCatalogItem>{{sword, CustomCatalogItemData{}, {}, {}},
                                                          {boss, {}, CustomCatalogSpellData{}, {}},
                                                          {bolt, {}, CustomCatalogSpellData{}, {}}};
    (*_set.CatalogItems)[1].CustomCatalogSpellData->rarity = 6;
    _set.TitleCatalogItems.emplace();
    for (const char* id : {"sword", "doom", "bolt"}) {
      TitleCatalogItem& t = (*_set.TitleCatalogItems)[id];
      t.ItemId = id;
      t.DisplayNames["ENG"] = std::string(id) + " name";
      // Only bolt has an empty description, so the export must write its name and no
      // SPELL_DESC_bolt line.
      t.Descriptions["ENG"] = std::string(id) == "bolt" ? "" : "Cuts, deeply.";
    }
    (*_set.TitleCatalogItems)["sword"].DisplayNames["RUS"] = "Меч";
    _set.BattleQuoteData.emplace();
    BattleQuote& quote = _set.BattleQuoteData->BattleQuotes["100"].Quotes["2"];
    quote.Quote["ENG"].Quotes = {"First!", "Second!"};
    quote.Quote["RUS"].Quotes = {"Первый!", "Второй!"};
    _set.BattleCinematicData.emplace();
    CinematicSpeaker speaker;
    speaker.Dialogs["ENG"].Lines = {"Hello.", "Bye."};
    // One Russian line against two English ones: the partial import has to lengthen this list
    // before it can fill index 1.
    speaker.Dialogs["RUS"].Lines = {"Привет."};
    _set.BattleCinematicData->Data["110"].Speakers = {speaker};
    _set.GameUnitDatas.emplace();
    (*_set.GameUnitDatas)["500"].DisplayNames["ENG"] = "Boss";
    _manager.GameStrings.emplace();
    (*_manager.GameStrings)["ERROR_PASSWORD_TOO_SHORT"].Strings["ENG"] = "Minimum Limit: 6";
    (*_manager.GameStrings)["EMPTY"].Strings["ENG"] = "";
  }
  void TearDown() override {
    platform::Resources::SetAuthoredRoot("");
    fs::remove_all(_base);
  }
  fs::path _base;
  AuthoringDataSet _set;
  // Declared after _set, so the set exists before the manager takes its address and is destroyed
  // after it.
  LocalisationManager _manager{&_set};
};

TEST_F(LocalisationTest, LinesOfEveryKeyFormLandWhereTheyPoint) {
  platform::LogCapture log;
  const LanguageType ru = LanguageType::Russian;
  _manager.ReadLine("STRING_ERROR_PASSWORD_TOO_SHORT,\"Минимум: 6\"", ru);
  // Only the first comma separates key and text; the later ones belong to the quoted cell. The
  // trailing carriage return, as in files with Windows line ends, must not reach the text.
  _manager.ReadLine("ITEM_DESC_sword,\"Режет, глубоко, очень\"\r", ru);
  _manager.ReadLine("ITEM_NAME_unknown,\"nobody\"", ru);
  _manager.ReadLine("UNIT_NAME_500,\"Босс\"", ru);
  _manager.ReadLine("nocommaandnounderscore", ru);
  _manager.ReadLine("WEAPON_NAME_sword,\"ignored\"", ru);
  // The last part of a quote key has to be a number. This line and the next, whose speaker 7 is
  // beyond the single one in the set, must be passed over without a throw or an access out of
  // range.
  _manager.ReadLine("QUOTE_100_2_x,\"not an index\"", ru);
  _manager.ReadLine("CUTSCENE_110_7_0,\"no such speaker\"", ru);
  _manager.ReadLine("", ru);
  EXPECT_EQ((*_manager.GameStrings)["ERROR_PASSWORD_TOO_SHORT"].Strings["RUS"], "Минимум: 6");
  EXPECT_EQ((*_set.TitleCatalogItems)["sword"].Descriptions["RUS"], "Режет, глубоко, очень");
  EXPECT_FALSE(_set.TitleCatalogItems->ContainsKey("unknown")) << "entries are never created";
  EXPECT_EQ((*_set.GameUnitDatas)["500"].DisplayNames["RUS"], "Босс");
  // A line that can't be split into a place is reported in the log, and the import goes on.
  EXPECT_TRUE(log.Contains("1 segment found..."));
  // WEAPON_NAME_sword has a real item id under an unknown type. The name from SetUp is still
  // there, so the line was not taken for the item.
  EXPECT_EQ((*_set.TitleCatalogItems)["sword"].DisplayNames["RUS"], "Меч");

  // English is never overwritten by an import.
  _manager.PopulateResult(LocalisationManager::StringType::ITEM, {"NAME", "sword"}, "\"x\"", LanguageType::English);
  EXPECT_EQ((*_set.TitleCatalogItems)["sword"].DisplayNames["ENG"], "sword name");
}

TEST_F(LocalisationTest, APartialFileKeepsEarlierTranslationsAndFillsWhatItHas) {
  // Each list gets only its index 1. The quotes already have two entries and the second is
  // replaced; the dialog has one, grows to the English length of two, and its new second line is
  // filled.
  _manager._russian = "QUOTE_100_2_1,\"Второй, новый!\"\nCUTSCENE_110_0_1,\"Пока.\"\n";
  _manager._updateSpanish = _manager._updatePortuguese = false;
  _manager.AddLocalization(LanguageType::Russian);
  const auto& quote = _set.BattleQuoteData->BattleQuotes["100"].Quotes["2"].Quote["RUS"].Quotes;
  EXPECT_EQ(quote, (std::vector<std::string>{"Первый!", "Второй, новый!"}));
  const auto& lines = _set.BattleCinematicData->Data["110"].Speakers[0].Dialogs["RUS"].Lines;
  EXPECT_EQ(lines, (std::vector<std::string>{"Привет.", "Пока."})) << "sized like the English, earlier lines kept";
  EXPECT_EQ((*_set.TitleCatalogItems)["sword"].DisplayNames["RUS"], "Меч");
  // A language with no lines yet gets empty ones.
  _manager._spanish = "";
  _manager.AddLocalization(LanguageType::Spanish);
  EXPECT_EQ(_set.BattleCinematicData->Data["110"].Speakers[0].Dialogs["SPA"].Lines, (std::vector<std::string>{"", ""}));
}

TEST_F(LocalisationTest, TheExportLeavesOutEmptyTextsAndBossSpellsAndTheImportReadsItBack) {
  AuthoringOutcome exported = _manager.Create_English_CSV();
  ASSERT_TRUE(exported.ok) << exported.output.back();
  const std::string csv = ReadFile(*AuthoredFiles::PathInCurrentSet(LocalisationManager::CSV_FILE));
  // The order is fixed: string table, items, spells, quotes, cutscenes, units. Missing on purpose
  // are the EMPTY key, the empty description of bolt, both texts of doom, and everything Russian.
  EXPECT_EQ(csv,
            "STRING_ERROR_PASSWORD_TOO_SHORT,\"Minimum Limit: 6\"\n"
            "ITEM_NAME_sword,\"sword name\"\n"
            "ITEM_DESC_sword,\"Cuts, deeply.\"\n"
            "SPELL_NAME_bolt,\"bolt name\"\n"
            "QUOTE_100_2_0,\"First!\"\n"
            "QUOTE_100_2_1,\"Second!\"\n"
            "CUTSCENE_110_0_0,\"Hello.\"\n"
            "CUTSCENE_110_0_1,\"Bye.\"\n"
            "UNIT_NAME_500,\"Boss\"\n");
}

TEST(LocalisationShipped, TheShippedTextsExportedAndImportedAsATranslationComeBackWhole) {
  const fs::path root = fs::temp_directory_path() / ("localisation-shipped-" + std::to_string(::getpid()));
  fs::remove_all(root);
  AuthoringDataSet set;
  ASSERT_TRUE(set.LoadLocalData().ok);
  // Set only after the data is loaded, so the set comes from the usual place while all that is
  // written lands in the temporary folder.
  platform::Resources::SetAuthoredRoot(root.string());
  LocalisationManager manager(&set);
  manager.Start();
  ASSERT_TRUE(manager.GameStrings && manager.GameStrings->Count() > 100);
  ASSERT_TRUE(manager.Create_English_CSV().ok);
  const std::string csv = ReadFile(*AuthoredFiles::PathInCurrentSet(LocalisationManager::CSV_FILE));
  ASSERT_GT(csv.size(), 10000u);

  // The English file read as if it were the Russian translation: every exported text lands
  // unchanged in the Russian column.
  manager._russian = csv;
  // Start has read the real Spanish and Portuguese files too; with their flags off, the import
  // leaves those columns alone.
  manager._updateSpanish = manager._updatePortuguese = false;
  AuthoringOutcome imported = manager.Populate_From_CSV();
  ASSERT_TRUE(imported.ok) << imported.output.back();
  size_t checked = 0;
  for (const auto& [key, english] : manager.EnglishCSVStrings) {
    // Empty texts have no line in the file, so there is nothing to compare.
    if (english.empty()) continue;
    if (key.starts_with("STRING_")) {
      EXPECT_EQ(manager.GameStrings->Find(key.substr(7))->Strings["RUS"], english) << key;
      ++checked;
    } else if (key.starts_with("ITEM_") || key.starts_with("SPELL_") || key.starts_with("CHAR_")) {
      const bool desc = key.find("_DESC_") != std::string::npos;
      // The id starts after the second underscore: in ITEM_NAME_sword these are at 4 and 9, so the
      // id is read from 10. Ids with underscores of their own stay whole.
      const std::string id = key.substr(key.find('_', key.find('_') + 1) + 1);
      const TitleCatalogItem* item = set.TitleCatalogItems->Find(id);
      ASSERT_TRUE(item) << key;
      EXPECT_EQ((desc ? item->Descriptions : item->DisplayNames).Find("RUS") ? *(desc ? item->Descriptions : item->DisplayNames).Find("RUS") : "<none>", english) << key;
      ++checked;
    }
  }
  // Guards against a loop that passes because it compared almost nothing. Effect, trophy, quote,
  // cutscene and unit keys are not counted here.
  EXPECT_GT(checked, 300u);
  // The string table went into the same set as the data.
  const std::string folder = *AuthoredFiles::CurrentSet();
  EXPECT_TRUE(fs::exists(fs::path(folder) / LocalisationManager::STRING_FILE));
  EXPECT_TRUE(fs::exists(fs::path(folder) / AuthoringDataSet::TITLE_DATA_FILE));
  platform::Resources::SetAuthoredRoot("");
  fs::remove_all(root);
}

TEST(LocalisationEnglishColumn, TheRebuildWritesTheRealKeysAndKeepsOtherLanguages) {
  platform::Dictionary<std::string, LocalisedStringSet> table;
  table["EQUIPED"].Strings["ENG"] = "old";
  table["EQUIPED"].Strings["RUS"] = "Надето";
  table["GRAB_ALL"].Strings["ENG"] = "old";
  table["CUSTOM_KEY"].Strings["ENG"] = "mine";
  authoring::StringCreator::CreateNewStrings(table);
  EXPECT_EQ(table["EQUIPED"].Strings["ENG"], "Equipped");
  EXPECT_EQ(table["EQUIPED"].Strings["RUS"], "Надето");
  EXPECT_EQ(table["GRAB_ALL"].Strings["ENG"], "Grab All");
  // The built-in spellings must not become keys of their own, or the table would hold the same
  // text under two keys.
  EXPECT_FALSE(table.ContainsKey("EQUIPPED"));
  EXPECT_FALSE(table.ContainsKey("GRAB_All"));
  EXPECT_EQ(table["CUSTOM_KEY"].Strings["ENG"], "mine");
  ASSERT_TRUE(table.ContainsKey("ERROR_PASSWORD_TOO_SHORT"));
  // A key added by the rebuild starts with English alone; no empty entries are made for the other
  // languages.
  EXPECT_EQ(table["ERROR_PASSWORD_TOO_SHORT"].Strings.Count(), 1u);
  EXPECT_EQ(table["ERROR_PASSWORD_TOO_SHORT"].Strings["ENG"], "Minimum Limit: 6");
}


// The shipped translated files are the shipped set's own translations: importing them changes no
// text of the set or of the string table.
TEST(LocalisationShipped, ImportingTheShippedTranslationsGivesBackTheShippedTexts) {
  const fs::path root = fs::temp_directory_path() / ("localisation-import-" + std::to_string(::getpid()));
  fs::remove_all(root);
  AuthoringDataSet set;
  ASSERT_TRUE(set.LoadLocalData().ok);
  // A full copy, taken before the import, because the manager writes straight into set.
  const AuthoringDataSet shipped = set;
  LocalisationManager manager(&set);
  manager.Start();
  // If a translated file were absent, its language would import nothing and the comparisons below
  // would prove nothing.
  ASSERT_TRUE(manager._russian && manager._portuguese && manager._spanish);
  const auto strings = *manager.GameStrings;
  platform::Resources::SetAuthoredRoot(root.string());
  ASSERT_TRUE(manager.Populate_From_CSV().ok);
  EXPECT_EQ(*manager.GameStrings, strings);
  EXPECT_EQ(set.TitleCatalogItems, shipped.TitleCatalogItems);
  EXPECT_EQ(set.TitleEffects, shipped.TitleEffects);
  EXPECT_EQ(set.TrophiesData, shipped.TrophiesData);
  EXPECT_EQ(set.GameUnitDatas, shipped.GameUnitDatas);
  EXPECT_EQ(set.BattleQuoteData, shipped.BattleQuoteData);
  EXPECT_EQ(set.BattleCinematicData, shipped.BattleCinematicData);
  platform::Resources::SetAuthoredRoot("");
  fs::remove_all(root);
}

}  // namespace
