/*
 * Checks loading, saving and the batch actions of the authoring data set against real files in
 * temporary folders. The fixture writes a small catalogue and title data, points the global
 * resource roots at them and restores the roots afterwards; the tests then load, change and save a
 * set and read the committed files back. One test runs on the shipped data instead, to prove that
 * a save loads back equal and repeats byte for byte. The last one kills a child process again and
 * again while it saves, and checks that both files still come from the same commit.
 */
#include "arena/data/AuthoringDataSet.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "arena/rules/CharacterSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are for the byte-for-byte comparisons. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The result is dereferenced unchecked, so pass only records that are known to serialise.
template <class T>
std::string Json(const T& record) {
  return *RecordSerializer::Serialize(record);
}

CatalogItem Entry(const std::string& id, const std::string& itemClass, const std::string& customData) {
  CatalogItem item;
  item.ItemId = id;
  item.ItemClass = itemClass;
  item.DisplayName = id + " name";
  item.CustomData = customData;
  return item;
}

std::string ItemData(uint8_t type) {
  CustomCatalogItemData d;
  d.type = type;
  return Json(d);
}

// An empty Portuguese text adds no "POR" key, while "ENG" is present even when empty, which is the
// state MergeTovan fills.
TitleCatalogItem Title(const std::string& id, const std::string& eng, const std::string& por = "") {
  TitleCatalogItem t;
  t.ItemId = id;
  t.DisplayNames["ENG"] = id;
  t.Descriptions["ENG"] = eng;
  if (!por.empty()) t.Descriptions["POR"] = por;
  return t;
}

// A resource folder of its own with a small catalogue and title data, and an authored root.
class AuthoringDataSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The resource roots are process-wide, so the old one is remembered here and put back in
    // TearDown for later tests.
    _oldRoot = platform::Resources::Root();
    // The process id keeps test processes running side by side out of each other's folders.
    // Leftovers from an earlier run with the same id are removed next.
    _base = fs::temp_directory_path() / ("authoring-set-" + std::to_string(::getpid()));
    fs::remove_all(_base);
    fs::create_directories(_base / "resources/Setup");
    platform::Resources::SetRoot((_base / "resources").string());
    platform::Resources::SetAuthoredRoot((_base / "authoring").string());

    _catalog.CatalogVersion = "Main";
    // Tests address these items by position: 0 is the sword, 1 the reward, 3 the spell, 4 the
    // character and 5 the one with broken custom data. Add new items at the end, and adjust the
    // expected counts.
    _catalog.Catalog = {Entry("sword", "Item", ItemData(0)), Entry("chest", "Reward", ""),
                        Entry("gems", "Item", ItemData(21)), Entry("fireball", "Spell", "{\"cooldown\":3}"),
                        Entry("warrior", "Character", "{\"class_name\":2}"), Entry("broken", "Item", "{not json")};
    TitleCatalog titles;
    titles.ItemDefinitions["sword"] = Title("sword", "", "Espada afiada");
    titles.ItemDefinitions["gems"] = Title("gems", "");
    titles.ItemDefinitions["fireball"] = Title("fireball", "Burns.");
    _title["TitleCatalog"] = Json(titles);
    GameUnitsData units;
    units.Data["100"].UnitName = 100;  // a creature
    units.Data["500"].UnitName = 500;  // a boss
    units.Data["500"].Exp = 77;
    _title["GameUnitsData"] = Json(units);
    BattleCinematicData cinematics;
    // Each cinematic has a different number of speakers, so a test can tell which one survived the
    // key migration.
    cinematics.Data["100"].Speakers.resize(1);
    cinematics.Data["C1_Intro_Movie"].Speakers.resize(2);
    cinematics.Data["Not_A_Cinematic"].Speakers.resize(3);
    cinematics.Data["110"].Speakers.resize(4);
    _title["BattleCinematicData"] = Json(cinematics);
    // Carries a field of its own, so a test can tell this notice from a freshly made one.
    _title["ServerNotifications"] = "{\"Notifications\":[{\"GameVersion\":\"1.0.0\"}]}";
    // A key the data set has no field for; it must survive a save.
    _title["ArenaExtras"] = "{\"kept\":true}";
    WriteResources();
  }
  void TearDown() override {
    platform::Resources::SetRoot(_oldRoot);
    platform::Resources::SetAuthoredRoot("");
    // The clock is global as well, and a fake one left in place would reach the next test.
    platform::Clock::ClearFake();
    fs::remove_all(_base);
  }
  // Truncates and rewrites both files, so calling it again applies changes to the members or
  // undoes damage a test did to the files.
  void WriteResources() {
    std::ofstream(_base / "resources/Setup/Catalog.json", std::ios::trunc) << Json(_catalog);
    std::ofstream(_base / "resources/Setup/TitleInternalData.json", std::ios::trunc) << Json(_title);
  }
  // Uses EXPECT because the ASSERT macros return without a value and cannot be used in a function
  // that returns one.
  AuthoringDataSet Loaded() {
    AuthoringDataSet set;
    AuthoringOutcome outcome = set.LoadLocalData();
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.output.back(), "Loaded local catalog.");
    return set;
  }
  // The title data of the committed set, entry by entry.
  AuthoringDataSet::Table<std::string> SavedTitle() {
    auto path = AuthoredFiles::PathInCurrentSet(AuthoringDataSet::TITLE_DATA_FILE);
    EXPECT_TRUE(path);
    return path ? *RecordSerializer::Deserialize<AuthoringDataSet::Table<std::string>>(ReadFile(*path))
                : AuthoringDataSet::Table<std::string>{};
  }

  std::string _oldRoot;
  fs::path _base;
  CatalogData _catalog;
  AuthoringDataSet::Table<std::string> _title;
};

TEST_F(AuthoringDataSetTest, LoadDecodesCustomDataByClassAndMigratesCinematicKeys) {
  platform::LogCapture log;
  AuthoringDataSet set = Loaded();
  ASSERT_TRUE(set.CatalogItems);
  const auto& items = *set.CatalogItems;
  ASSERT_EQ(items.size(), 6u);
  EXPECT_TRUE(items[0].CustomCatalogItemData);
  EXPECT_FALSE(items[0].CustomCatalogSpellData);
  // The value shows that the text was really decoded, not just that a default record was made.
  EXPECT_TRUE(items[3].CustomCatalogSpellData && items[3].CustomCatalogSpellData->cooldown == 3);
  EXPECT_TRUE(items[4].CustomCatalogCharacterData && items[4].CustomCatalogCharacterData->class_name == 2);
  EXPECT_FALSE(items[5].CustomCatalogItemData) << "undecodable custom data leaves no record";

  // The named cinematic replaces the numeric one of its number; an unknown key is kept (and
  // reported) rather than lost; every cinematic carries its key.
  ASSERT_TRUE(set.BattleCinematicData);
  const auto& data = set.BattleCinematicData->Data;
  ASSERT_TRUE(data.ContainsKey("100"));
  // Two speakers mark the cinematic that was stored under its name; the one first stored under
  // "100" had a single speaker.
  EXPECT_EQ(data.Find("100")->Speakers.size(), 2u);
  EXPECT_FALSE(data.ContainsKey("C1_Intro_Movie"));
  ASSERT_TRUE(data.ContainsKey("Not_A_Cinematic"));
  EXPECT_EQ(data.Find("Not_A_Cinematic")->Speakers.size(), 3u);
  EXPECT_EQ(data.Find("110")->Speakers.size(), 4u);
  for (const auto& [key, cinematic] : data) EXPECT_EQ(cinematic.CinematicNameId, key);
  EXPECT_TRUE(log.Contains("Not_A_Cinematic"));

  // Absent entries leave their fields empty.
  EXPECT_FALSE(set.StoryData);
  EXPECT_FALSE(set.VarrinNameData);
  EXPECT_FALSE(set.TrophiesData);
}

TEST_F(AuthoringDataSetTest, AFailedLoadLeavesTheSetNotLoadedAndRefusesToSave) {
  struct Case {
    const char* why;
    const char* file;
    const char* text;  // nullptr: the file is missing
  };
  // Each of the two files is tried both missing and damaged, since the load has a separate way out
  // for each.
  const Case cases[] = {
      {"no catalogue", "Catalog.json", nullptr},
      {"a damaged catalogue", "Catalog.json", "{\"Catalog\": [ {"},
      {"no title data", "TitleInternalData.json", nullptr},
      {"a damaged title data", "TitleInternalData.json", "[1,2"},
  };
  for (const Case& c : cases) {
    WriteResources();
    // Starts from a good load and a good save, so the case shows that a later failed load takes
    // the permission to save away again.
    AuthoringDataSet set = Loaded();
    ASSERT_TRUE(set.Save().ok) << c.why;
    fs::remove_all(_base / "authoring");  // the installed files below are what loads
    fs::path file = _base / "resources/Setup" / c.file;
    if (c.text) {
      std::ofstream(file, std::ios::trunc) << c.text;
    } else {
      fs::remove(file);
    }
    AuthoringOutcome load = set.LoadLocalData();
    EXPECT_FALSE(load.ok) << c.why;
    EXPECT_EQ(load.output.back(), "<color=red>Could not load local data</color>") << c.why;
    EXPECT_FALSE(set.IsLoaded()) << c.why;
    // The list must exist and be empty: the sword and the rest of the earlier load are gone.
    ASSERT_TRUE(set.CatalogItems) << c.why;
    EXPECT_TRUE(set.CatalogItems->empty()) << c.why;
    AuthoringOutcome save = set.Save();
    EXPECT_FALSE(save.ok) << c.why;
    EXPECT_NE(save.output.back().find("not loaded"), std::string::npos) << c.why;
    // The authored folder was deleted above, so a set found here could only come from the refused
    // save.
    EXPECT_FALSE(AuthoredFiles::CurrentSet()) << c.why << ": a refused save writes nothing";
  }
  // A good load lifts the refusal.
  WriteResources();
  AuthoringDataSet set;
  EXPECT_FALSE(set.Save().ok) << "a set never loaded is never saved";
  ASSERT_TRUE(set.LoadLocalData().ok);
  EXPECT_TRUE(set.Save().ok);
}

TEST_F(AuthoringDataSetTest, SaveKeepsWhatItDidNotLoadAndLeavesRewardItemsInTheSet) {
  _title["StoryData"] = "{\"broken\": ";  // does not decode
  WriteResources();
  AuthoringDataSet set = Loaded();
  // The text is broken, yet the field has a value; the next checks show that this empty record
  // does not replace the text in the file.
  ASSERT_TRUE(set.StoryData) << "the editors get the fallback";
  AuthoringOutcome saved = set.Save();
  ASSERT_TRUE(saved.ok) << saved.output.back();
  EXPECT_EQ(saved.output.size(), 2u);
  EXPECT_TRUE(saved.output[0].starts_with("Saving Catalog to: "));
  EXPECT_TRUE(saved.output[1].starts_with("Saving TitleData Data to: "));
  EXPECT_NE(saved.output[1].find((_base / "authoring").string()), std::string::npos);

  const auto title = SavedTitle();
  EXPECT_EQ(*title.Find("StoryData"), "{\"broken\": ") << "an undecodable entry goes back as it was";
  EXPECT_FALSE(title.ContainsKey("VarrinNameData")) << "a record never loaded is not written";
  // No fixture entry exists for these keys, so their fields never got a value and put skipped
  // them.
  EXPECT_FALSE(title.ContainsKey("BattleQuoteData"));
  EXPECT_FALSE(title.ContainsKey("TrophiesData"));
  EXPECT_EQ(*title.Find("ServerNotifications"), _title["ServerNotifications"]) << "loaded notices go back";
  EXPECT_EQ(*title.Find("ArenaExtras"), "{\"kept\":true}");
  EXPECT_EQ(*title.Find("StatsData"), Json(CharacterSpecs::GetStatsData())) << "the game's own growth table";
  std::vector<std::string> keys;
  for (const auto& [key, text] : title) keys.push_back(key);
  // StoryData keeps its usual place although it is written from raw text, and the unknown
  // ArenaExtras comes last because such entries are added after the rest.
  EXPECT_EQ(keys, (std::vector<std::string>{"TitleCatalog", "StatsData", "GameUnitsData", "StoryData",
                                            "BattleCinematicData", "ServerNotifications", "ArenaExtras"}));

  // Reward entries stay out of the file but not out of the set.
  auto catalog = RecordSerializer::Deserialize<CatalogData>(ReadFile(*AuthoredFiles::PathInCurrentSet(AuthoringDataSet::CATALOG_FILE)));
  ASSERT_TRUE(catalog);
  EXPECT_EQ(catalog->CatalogVersion, "Alpha");
  // Six items less the one reward; the item with broken custom data is still written.
  EXPECT_EQ(catalog->Catalog.size(), 5u);
  for (const CatalogItem& item : catalog->Catalog) EXPECT_NE(item.ItemClass, "Reward");
  EXPECT_EQ(set.CatalogItems->size(), 6u);
  EXPECT_EQ((*set.CatalogItems)[1].CatalogItem.ItemClass, "Reward");
  // Saving again from the same set must give the same catalogue text, which would fail if the
  // first save had changed the set.
  const std::string first = ReadFile(*AuthoredFiles::PathInCurrentSet(AuthoringDataSet::CATALOG_FILE));
  ASSERT_TRUE(set.Save().ok);
  EXPECT_EQ(ReadFile(*AuthoredFiles::PathInCurrentSet(AuthoringDataSet::CATALOG_FILE)), first);
}

TEST_F(AuthoringDataSetTest, AFreshNoticeOnlyWhenTheDataHadNoneWithAnInvariantUniversalDate) {
  // With the entry gone, the save has no loaded notice to put back and makes one from the clock.
  _title.Remove("ServerNotifications");
  WriteResources();
  // 10 June 2027, 12:00 UTC on a device three hours ahead of UTC.
  platform::Clock::SetFake(platform::MakeDateTime(2027, 6, 10, 12, 0, 0), 180);
  AuthoringDataSet set = Loaded();
  ASSERT_TRUE(set.Save().ok);
  auto notices = RecordSerializer::Deserialize<ServerNotifications>(*SavedTitle().Find("ServerNotifications"));
  ASSERT_TRUE(notices);
  ASSERT_EQ(notices->Notifications.size(), 1u);
  EXPECT_EQ(notices->Notifications[0].ServerNotificationType, 1);
  // CreateServerNotifications does not set the region, so this is the record's default after a
  // round trip.
  EXPECT_EQ(notices->Notifications[0].Region, -1);
  EXPECT_EQ(notices->Notifications[0].DateTime, "2027-06-27T14:00:00Z");
}

TEST_F(AuthoringDataSetTest, BatchActionsChangeWhatTheySayAndSave) {
  // Merge: an empty English description is filled; a filled one, other languages and
  // purchasable items are left alone.
  TitleCatalog theirs;
  // The Portuguese text differs from the fixture's, so a merge that copied more than English would
  // show.
  theirs.ItemDefinitions["sword"] = Title("sword", "A sharp sword.", "Outra");
  theirs.ItemDefinitions["gems"] = Title("gems", "Shiny gems.");
  theirs.ItemDefinitions["fireball"] = Title("fireball", "Not this.");
  AuthoringDataSet::Table<std::string> tovan;
  tovan["TitleCatalog"] = Json(theirs);
  std::ofstream(_base / "resources/Setup/tovan.json") << Json(tovan);
  AuthoringDataSet set = Loaded();
  ASSERT_TRUE(set.MergeTovan().ok);
  EXPECT_EQ(set.TitleCatalogItems->Find("sword")->Descriptions["ENG"], "A sharp sword.");
  EXPECT_EQ(set.TitleCatalogItems->Find("sword")->Descriptions["POR"], "Espada afiada");
  EXPECT_EQ(set.TitleCatalogItems->Find("gems")->Descriptions["ENG"], "") << "purchasable";
  EXPECT_EQ(set.TitleCatalogItems->Find("fireball")->Descriptions["ENG"], "Burns.") << "a spell has no item data";
  // Reads the committed file as well, since the checks above only prove the change in memory.
  auto saved = RecordSerializer::Deserialize<TitleCatalog>(*SavedTitle().Find("TitleCatalog"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ItemDefinitions.Find("sword")->Descriptions["ENG"], "A sharp sword.");

  // Without the merge file: nothing changes, the set is still saved.
  fs::remove(_base / "resources/Setup/tovan.json");
  // Copied by value, because the save that follows makes another set current; the differing name
  // is the proof that it ran.
  const std::string before = *AuthoredFiles::CurrentSet();
  ASSERT_TRUE(set.MergeTovan().ok);
  EXPECT_NE(*AuthoredFiles::CurrentSet(), before);

  // Creature stats: creatures get the base stats, a boss keeps its own.
  ASSERT_TRUE(set.Generate_Creature_Stats().ok);
  const Stats& creature = set.GameUnitDatas->Find("100")->Stats;
  ASSERT_TRUE(creature.StatValues);
  std::vector<std::pair<std::string, float>> values;
  for (const auto& [key, v] : *creature.StatValues) values.push_back({key, v.A});
  // The order is the one in which the stats were added, not a sorted one, so reordering the base
  // table breaks this check.
  EXPECT_EQ(values, (std::vector<std::pair<std::string, float>>{{"3", 1}, {"10", 10}, {"0", 5}, {"1", 5}, {"2", 5},
                                                                 {"41", 25}, {"44", 15}, {"47", 25}, {"48", 25}, {"45", 5}}));
  // The boss had no stats in the fixture, so a table here would mean it was taken for a creature.
  EXPECT_FALSE(set.GameUnitDatas->Find("500")->Stats.StatValues);
  auto units = RecordSerializer::Deserialize<GameUnitsData>(*SavedTitle().Find("GameUnitsData"));
  ASSERT_TRUE(units);
  EXPECT_EQ(units->Data, *set.GameUnitDatas);
}

// The game's own set: saved, it loads back equal record by record, and a second save writes the
// same bytes.
TEST(AuthoringShippedSet, SavedLoadsBackEqualAndASecondSaveIsByteIdentical) {
  const fs::path root = fs::temp_directory_path() / ("authoring-shipped-" + std::to_string(::getpid()));
  fs::remove_all(root);
  // The authored root is new and empty, so the first load comes from the installed files. The
  // resource root is left alone, which is what makes this test use the shipped data.
  platform::Resources::SetAuthoredRoot(root.string());
  AuthoringDataSet shipped;
  ASSERT_TRUE(shipped.LoadLocalData().ok);
  // Guards against a nearly empty set, for which the comparisons below would pass without proving
  // much.
  ASSERT_GT(shipped.CatalogItems->size(), 100u);
  ASSERT_TRUE(shipped.Save().ok);
  const std::string catalog1 = ReadFile(*AuthoredFiles::PathInCurrentSet(AuthoringDataSet::CATALOG_FILE));
  const std::string title1 = ReadFile(*AuthoredFiles::PathInCurrentSet(AuthoringDataSet::TITLE_DATA_FILE));

  // This load reads the set just committed, because authored files come before installed ones.
  AuthoringDataSet back;
  ASSERT_TRUE(back.LoadLocalData().ok);
  // Saving leaves rewards out, so equal sizes also depend on the shipped catalogue having none.
  ASSERT_EQ(back.CatalogItems->size(), shipped.CatalogItems->size());
  for (size_t i = 0; i < back.CatalogItems->size(); ++i)
    EXPECT_EQ((*back.CatalogItems)[i], (*shipped.CatalogItems)[i]) << (*back.CatalogItems)[i].CatalogItem.ItemId;
  EXPECT_EQ(back.TitleCatalogItems, shipped.TitleCatalogItems);
  EXPECT_EQ(back.TitleEffects, shipped.TitleEffects);
  EXPECT_EQ(back.GameUnitDatas, shipped.GameUnitDatas);
  EXPECT_EQ(back.TrophiesData, shipped.TrophiesData);
  EXPECT_EQ(back.VarrinNameData, shipped.VarrinNameData);
  EXPECT_EQ(back.BattleCinematicData, shipped.BattleCinematicData);
  EXPECT_EQ(back.BattleQuoteData, shipped.BattleQuoteData);
  EXPECT_EQ(back.StoryData, shipped.StoryData);
  // Compared with the game's table and not with the shipped record, because a save writes that
  // table whatever was loaded.
  EXPECT_EQ(back.StatsData, CharacterSpecs::GetStatsData());

  ASSERT_TRUE(back.Save().ok);
  EXPECT_EQ(ReadFile(*AuthoredFiles::PathInCurrentSet(AuthoringDataSet::CATALOG_FILE)), catalog1);
  EXPECT_EQ(ReadFile(*AuthoredFiles::PathInCurrentSet(AuthoringDataSet::TITLE_DATA_FILE)), title1);
  platform::Resources::SetAuthoredRoot("");
  fs::remove_all(root);
}

// A tool killed while it saves: the game then reads one whole save, the catalogue and the title
// data of the same commit, never a mix or a cut file.
TEST_F(AuthoringDataSetTest, AToolKilledWhileSavingLeavesOneWholeSave) {
  AuthoringDataSet set = Loaded();
  // Puts the same number into one record of each file, so two different numbers after a load
  // reveal a mix of two saves.
  auto stamp = [](AuthoringDataSet& s, int32_t g) {
    (*s.CatalogItems)[0].CatalogItem.DisplayName = "gen " + std::to_string(g);
    s.TitleCatalogItems->Find("sword")->DisplayNames["ENG"] = "gen " + std::to_string(g);
  };
  // A fixed seed repeats the same waits on every run, though the moment of the kill still depends
  // on the machine.
  std::mt19937 random(7);
  // The number last read back from disk; -1 means that no save has been seen yet, so the first
  // round starts at 0.
  int32_t visible = -1, commits = 0;
  for (int round = 0; round < 200; ++round) {
    const int32_t first = visible + 1;
    // The child reports finished saves through this pipe. The parent has to close its own writing
    // end, or the loop that drains the pipe after the kill would wait forever for an end that
    // never comes.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      // The loop has no end of its own: the child stops when it is killed or leaves through _exit,
      // which skips the test framework's cleanup in the copied process.
      for (int32_t g = first;; ++g) {
        stamp(set, g);
        if (!set.Save().ok) ::_exit(3);
        // Written only after Save returned, so a number in the pipe stands for a finished commit,
        // while a finished commit may still be missing from the pipe.
        if (::write(fds[1], &g, sizeof g) != sizeof g) ::_exit(4);
      }
    }
    ::close(fds[1]);
    // Some rounds let the writer finish a few commits first, so it commits however loaded the
    // machine is; the random wait then lands the kill anywhere in a commit.
    int32_t reported = -1, g;
    // Waits for 0, 1 or 2 reports depending on the round; the read blocks until the child has
    // written one or is gone.
    for (int k = 0; k < round % 3 && ::read(fds[0], &g, sizeof g) == sizeof g; ++k) reported = g;
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 50000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(fds[0], &g, sizeof g) == sizeof g) reported = g;
    ::close(fds[0]);
    // A child that left by itself, with 3 for a failed save or 4 for a failed report, is caught
    // here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
    // The kill came before the very first commit, so there is nothing to read yet.
    if (!AuthoredFiles::CurrentSet()) continue;

    // What the game reads now.
    AuthoringDataSet game;
    ASSERT_TRUE(game.LoadLocalData().ok) << "round " << round;
    const std::string a = (*game.CatalogItems)[0].CatalogItem.DisplayName;
    const std::string b = game.TitleCatalogItems->Find("sword")->DisplayNames["ENG"];
    ASSERT_EQ(a, b) << "round " << round << ": a mix of two saves";
    ASSERT_TRUE(a.starts_with("gen ")) << a;
    // Skips the four characters of "gen ", so "gen 12" gives 12.
    const int32_t seen = std::stoi(a.substr(4));
    // If 5 was the last report, commit 6 may have finished before its report was written, so 5 and
    // 6 are both right. With no report and 3 visible before, the answer is 3 or 4.
    const int32_t older = reported >= 0 ? reported : visible;
    const int32_t newer = reported >= 0 ? reported + 1 : first;
    EXPECT_TRUE(seen == older || seen == newer) << "round " << round << ": " << seen;
    // Counts reported commits only: starting at 4 with 6 as the last report adds 3.
    if (reported >= 0) commits += reported - first + 1;
    // The next round continues from what is on disk, so the numbers keep rising across kills.
    visible = seen;
  }
  // Without this, a run in which the child hardly ever got to commit would pass and prove nothing.
  EXPECT_GT(commits, 20);
}

}  // namespace
