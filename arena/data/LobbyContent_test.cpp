// The title-data and catalogue store: installing, merging and looking up content, and loading it
// from damaged or missing resources.
#include "arena/data/LobbyContent.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/base/RecordSerializer.h"
#include "platform/base/Random.h"
#include "platform/base/Resources.h"

namespace {

// The store is static, so whatever one test installs would still be there for the next. The
// fixture therefore empties it both before and after a test body runs.
class LobbyContentTest : public ::testing::Test {
 protected:
  void SetUp() override { LobbyContent::Clear(); }
  // Handlers registered by a test capture that test's locals by reference. Those locals are gone
  // by the time TearDown runs, so the two purchasing hooks are emptied before the store itself is
  // cleared.
  void TearDown() override {
    LobbyContent::InitializePurchasing.Clear();
    LobbyContent::StoreProducts.Clear();
    LobbyContent::Clear();
  }

  template <class T>
  static std::string Json(const T& record) {
    // value() throws when serialisation gives no text, so a record that cannot be written fails
    // the test here and is not installed as empty input.
    return RecordSerializer::Serialize(record).value();
  }

  // Builds a raw entry as the store receives it. The custom argument is itself serialised text,
  // held as a string inside the record, and cls decides which class list the entry lands in.
  static ::CatalogItem Entry(const std::string& id, const std::string& cls, const std::string& custom) {
    ::CatalogItem item;
    item.ItemId = id;
    item.ItemClass = cls;
    item.DisplayName = "entry " + id;
    item.CustomData = custom;
    return item;
  }
  // Without a recipe the entry is a plain item. With one, such as {"1", "1"}, the tests expect it
  // in the ingredient table as well; a repeated id stands for itself twice and is kept.
  static std::string ItemData(std::vector<std::string> recipe = {}) {
    CustomCatalogItemData data;
    data.type = 17;
    data.ingredientIds = std::move(recipe);
    return Json(data);
  }
};

// Keeps the kinds in the order given. An empty list makes a group without enemies, which the boss
// search treats as its end.
StageEnemies Group(std::vector<int32_t> kinds) {
  StageEnemies group;
  for (int32_t kind : kinds) {
    StageEnemy enemy;
    enemy.UnitType = kind;
    group.Enemies.push_back(enemy);
  }
  return group;
}

StageData Stage(int32_t id, std::vector<StageEnemies> groups) {
  StageData stage;
  stage.StageID = id;
  stage.Groups = std::move(groups);
  return stage;
}

// Two kinds of damage are mixed with two good records. The cut-off trophy table must come out
// present but empty, whereas the unreadable name record must have no value at all.
TEST_F(LobbyContentTest, AMalformedRecordInstallsEmptyAndTheOthersStillLoad) {
  GameUnitsData units;
  units.Data.Add("202", GameUnitData{.UnitName = 202, .Name = "Blob"});
  StoryData story;
  story.Arenas.Add("0", ArenaData{.ArenaID = 0});
  LobbyContent::Table<std::string> data;
  data.Add("TrophiesData", "{\"Data\": [broken");
  data.Add("GameUnitsData", Json(units));
  data.Add("StoryData", Json(story));
  data.Add("VarrinNameData", "not json");

  LobbyContent::UpdateInternalData(&data);

  ASSERT_TRUE(LobbyContent::TrophiesData.has_value());
  EXPECT_TRUE(LobbyContent::TrophiesData->empty());
  EXPECT_FALSE(LobbyContent::VarrinNameData.has_value());
  // The flag is expected to be true although two of the four records could not be read, so it
  // tells that an install has run and not that its records parsed.
  EXPECT_TRUE(LobbyContent::IsInternalDataLoaded);
  EXPECT_FALSE(LobbyContent::LastUpdateTimeStampUtc.empty());
  // The rules read the installed content through their seam.
  ASSERT_NE(TitleData::GetGameUnitData(202), nullptr);
  EXPECT_EQ(TitleData::GetGameUnitData(202)->Name, "Blob");
  EXPECT_NE(TitleData::GetArenaData(0), nullptr);
  EXPECT_EQ(TitleData::GetVarrinNameData(), nullptr);
}

// Installs the same keys twice under different tags, then clears. An answer taken from a stale
// index would show the wrong tag, or be non-null after Clear.
TEST_F(LobbyContentTest, LookupsByNumberFollowEachInstallAndClear) {
  auto install = [](const std::string& tag) {
    TitleEffectCatalog effects;
    effects.Effects.Add("1400", EffectData{.sprite_id = tag + " injury"});
    // Only a key written as the number itself answers for that number.
    effects.Effects.Add("07", EffectData{.sprite_id = tag + " padded"});
    // A negative key and a large one sit beside the ordinary one, so a number lookup cannot rely
    // on keys being small or counted from zero.
    effects.Effects.Add("-3", EffectData{.sprite_id = tag + " negative"});
    effects.Effects.Add("99999", EffectData{.sprite_id = tag + " large"});
    GameUnitsData units;
    units.Data.Add("202", GameUnitData{.UnitName = 202, .Name = tag + " blob"});
    StoryData story;
    story.Arenas.Add("105", ArenaData{.ArenaID = 105});
    LobbyContent::Table<std::string> data;
    data.Add("TitleEffectCatalog", Json(effects));
    data.Add("GameUnitsData", Json(units));
    data.Add("StoryData", Json(story));
    LobbyContent::UpdateInternalData(&data);
  };
  install("first");
  ASSERT_NE(TitleData::GetEffectData(1400), nullptr);
  EXPECT_EQ(TitleData::GetEffectData(1400)->sprite_id, "first injury");
  // The table holds "07", but the number 7 is written "7", so the padded key does not answer and
  // the result is null.
  EXPECT_EQ(TitleData::GetEffectData(7), nullptr);
  ASSERT_NE(TitleData::GetEffectData(-3), nullptr);
  EXPECT_EQ(TitleData::GetEffectData(-3)->sprite_id, "first negative");
  ASSERT_NE(TitleData::GetEffectData(99999), nullptr);
  EXPECT_EQ(TitleData::GetEffectData(99999)->sprite_id, "first large");
  // 1401 falls in a gap between held keys and 100000 lies one past the largest, 99999. Both must
  // give null.
  EXPECT_EQ(TitleData::GetEffectData(1401), nullptr);
  EXPECT_EQ(TitleData::GetEffectData(100000), nullptr);
  ASSERT_NE(TitleData::GetGameUnitData(202), nullptr);
  EXPECT_EQ(TitleData::GetGameUnitData(202)->Name, "first blob");
  EXPECT_EQ(TitleData::GetGameUnitData(203), nullptr);
  ASSERT_NE(LobbyContent::GetArenaData(105), nullptr);
  EXPECT_EQ(LobbyContent::GetArenaData(104), nullptr);

  // A new install answers with the new tables, never with entries of the old ones.
  install("second");
  ASSERT_NE(TitleData::GetEffectData(1400), nullptr);
  EXPECT_EQ(TitleData::GetEffectData(1400)->sprite_id, "second injury");
  // Compares addresses, not contents: the lookup hands out a pointer into the installed table. A
  // caller should therefore not hold such a pointer across an install or Clear, which replace or
  // drop that table.
  EXPECT_EQ(&*LobbyContent::TitleEffectCatalog->Find("1400"), TitleData::GetEffectData(1400));
  ASSERT_NE(TitleData::GetGameUnitData(202), nullptr);
  EXPECT_EQ(TitleData::GetGameUnitData(202)->Name, "second blob");
  EXPECT_EQ(LobbyContent::GetArenaData(105), LobbyContent::ArenaData->Find("105"));

  LobbyContent::Clear();
  // With the tables gone, a lookup must give null, not an entry remembered from the second
  // install.
  EXPECT_EQ(LobbyTitleData::Get().GetEffectData(1400), nullptr);
  EXPECT_EQ(LobbyTitleData::Get().GetGameUnitData(202), nullptr);
  EXPECT_EQ(LobbyContent::GetArenaData(105), nullptr);
}

TEST_F(LobbyContentTest, StagesAreOrderedByIdAndBossesFoundByPosition) {
  StoryData story;
  ArenaData arena;
  arena.ArenaID = 100;
  // The stages are given in the order 2, 0, 1, and the install has to sort them. Afterwards
  // position 0 holds the group with kind 500, position 1 starts with an empty group, and position
  // 2 holds kind 100.
  arena.StageData = {Stage(2, {Group({100})}), Stage(0, {Group({500})}),
                     // The first group has no enemies, which ends the boss search.
                     Stage(1, {StageEnemies{}, Group({501})})};
  story.Arenas.Add("100", arena);
  LobbyContent::Table<std::string> data;
  data.Add("StoryData", Json(story));
  LobbyContent::UpdateInternalData(&data);

  const ArenaData* held = LobbyContent::GetArenaData(100);
  ASSERT_NE(held, nullptr);
  ASSERT_EQ(held->StageData.size(), 3u);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(held->StageData[static_cast<size_t>(i)].StageID, i);
  ASSERT_NE(LobbyContent::GetStageData(100, 1), nullptr);
  EXPECT_EQ(LobbyContent::GetStageData(100, 1)->StageID, 1);
  EXPECT_EQ(LobbyContent::GetStageData(100, 7), nullptr);
  EXPECT_EQ(LobbyContent::GetStageData(5, 0), nullptr);

  // After sorting, only position 0 counts as a boss stage. Kind 501 at position 1 is not reached
  // behind the empty group, and kind 100 is no boss. Position 3, position -1 and the unknown arena
  // 7 must give false, not fail.
  struct Case {
    int32_t arena, position;
    bool boss;
  } cases[] = {{100, 0, true}, {100, 1, false}, {100, 2, false}, {100, 3, false}, {100, -1, false}, {7, 0, false}};
  for (const Case& c : cases)
    EXPECT_EQ(LobbyContent::HasBoss(c.arena, c.position), c.boss) << c.arena << " stage " << c.position;
}

TEST_F(LobbyContentTest, BattleQuotesByIndexModuloOrAtRandom) {
  // Asked before any quotes are installed, the lookup gives no value.
  EXPECT_FALSE(LobbyContent::GetBattleQuote(400, 0, 0));
  BattleQuoteData quotes;
  BattleQuotes goblin;
  BattleQuote generic;
  generic.Quote.Add("ENG", QuoteStrings{{"one", "two", "three"}});
  goblin.Quotes.Add("0", generic);
  // A quote record with no language in it, used below to show that a known unit and a known quote
  // can still yield nothing.
  goblin.Quotes.Add("1", BattleQuote{});
  quotes.BattleQuotes.Add("400", goblin);
  LobbyContent::Table<std::string> data;
  data.Add("BattleQuoteData", Json(quotes));
  LobbyContent::UpdateInternalData(&data);

  // An index beyond the list wraps round: with three lines, 7 % 3 is 1, which is the second line,
  // and 2 % 3 stays 2, the third.
  EXPECT_EQ(LobbyContent::GetBattleQuote(400, 0, 7), "two");
  EXPECT_EQ(LobbyContent::GetBattleQuote(400, 0, 2), "three");
  EXPECT_FALSE(LobbyContent::GetBattleQuote(401, 0, 0));
  EXPECT_FALSE(LobbyContent::GetBattleQuote(400, 5, 0));
  EXPECT_FALSE(LobbyContent::GetBattleQuote(400, 1, 0));  // no lines at all
  // A negative index asks for a random line. The seed makes the twenty draws repeatable, while the
  // check accepts any of the three lines so that it does not depend on the generator's sequence.
  platform::Random::Seed(11);
  for (int i = 0; i < 20; ++i) {
    std::optional<std::string> any = LobbyContent::GetBattleQuote(400, 0, -1);
    ASSERT_TRUE(any);
    EXPECT_TRUE(*any == "one" || *any == "two" || *any == "three") << *any;
  }
}

TEST_F(LobbyContentTest, CatalogueSplitsByClassAndTakesTitlesInstalledFirst) {
  EXPECT_EQ(LobbyContent::CatalogExpanded(), nullptr);
  // A store holding no catalogue counts as expired; the update below must turn this to false.
  EXPECT_TRUE(LobbyContent::CatalogExpired());
  TitleCatalog titles;
  // The title record goes in before the catalogue because the expanded entries take their sprite
  // from it. The check for "wood" further down depends on that order.
  titles.ItemDefinitions.Add("1", TitleCatalogItem{.ItemId = "1", .SpriteId = "wood"});
  LobbyContent::Table<std::string> data;
  data.Add("TitleCatalog", Json(titles));
  LobbyContent::UpdateInternalData(&data);

  CustomCatalogSpellData spell;
  spell.actionName = 250;
  CustomCatalogCharacterData character;
  character.class_name = 1;
  // Five entries that must split into two items, one spell, one character and one entry of an
  // unlisted class. Item "2" has a recipe and item "1" has none, so just "2" belongs in the
  // ingredient table.
  const std::vector<::CatalogItem> items = {Entry("1", "Item", ItemData()), Entry("2", "Item", ItemData({"1", "1"})),
                                            Entry("5250", "Spell", Json(spell)),
                                            Entry("3001", "Character", Json(character)), Entry("9", "Other", "")};
  LobbyContent::UpdateAllCatalog(&items);

  ASSERT_NE(LobbyContent::CatalogExpanded(), nullptr);
  EXPECT_EQ(LobbyContent::CatalogExpanded()->size(), 5u);
  EXPECT_FALSE(LobbyContent::CatalogExpired());
  EXPECT_EQ(LobbyContent::Items().size(), 2u);
  ASSERT_EQ(LobbyContent::Spells().size(), 1u);
  EXPECT_EQ(LobbyContent::Spells()[0]->ItemId(), "5250");
  ASSERT_EQ(LobbyContent::Characters().size(), 1u);
  EXPECT_EQ(LobbyContent::Characters()[0]->ItemId(), "3001");
  ASSERT_NE(LobbyContent::GetItem("9"), nullptr);  // "Other": held, in no list
  ASSERT_NE(LobbyContent::IngredientData().Find("2"), nullptr);
  EXPECT_EQ(LobbyContent::IngredientData().Find("1"), nullptr);
  ASSERT_TRUE(LobbyContent::GetCatalogItem("1")->SpriteId());
  EXPECT_EQ(*LobbyContent::GetCatalogItem("1")->SpriteId(), "wood");
  EXPECT_EQ(LobbyContent::GetCatalogItemExpanded(""), nullptr);
  EXPECT_EQ(LobbyContent::GetCatalogItem("404"), nullptr);
  // The rules reach the catalogue through this instance pointer, so it has to be the store's own
  // object and not a second copy.
  EXPECT_EQ(ItemCatalog::Instance(), &LobbyContent::Catalog());
}

TEST_F(LobbyContentTest, PartialUpdatesRemoveReplaceAndAdd) {
  CatalogData update;
  update.Catalog = {Entry("1", "Item", ItemData())};
  LobbyContent::UpdateCatalog(&update);  // nothing held yet: ignored
  EXPECT_EQ(LobbyContent::CatalogExpanded(), nullptr);

  const std::vector<::CatalogItem> items = {Entry("1", "Item", ItemData()), Entry("2", "Item", ItemData({"1"}))};
  LobbyContent::UpdateAllCatalog(&items);
  // One update covers the three outcomes: "2" arrives with empty custom data and is removed, "1"
  // is already held and gets the new recipe, and "3" is unknown and is added.
  update.Catalog = {Entry("2", "Item", ""), Entry("1", "Item", ItemData({"3"})), Entry("3", "Item", ItemData())};
  LobbyContent::UpdateCatalog(&update);

  const auto* held = LobbyContent::CatalogExpanded();
  EXPECT_FALSE(held->ContainsKey("2"));
  ASSERT_TRUE(held->ContainsKey("3"));
  EXPECT_EQ(LobbyContent::GetItem("1")->CustomCatalogItemData->ingredientIds, std::vector<std::string>{"3"});
  // Only the added entry counts as newly received; replacing "1" does not put it in this list.
  // OnNewItemsUpdated then empties the list.
  const LobbyContent::EntryList fresh = LobbyContent::GetNewlyReceivedItems();
  ASSERT_EQ(fresh.size(), 1u);
  EXPECT_EQ(fresh[0]->ItemId(), "3");
  // The removed entry leaves the class list and the recipe table too.
  for (const auto& entry : LobbyContent::Items()) EXPECT_NE(entry->ItemId(), "2");
  EXPECT_EQ(LobbyContent::IngredientData().Find("2"), nullptr);
  LobbyContent::OnNewItemsUpdated();
  EXPECT_TRUE(LobbyContent::GetNewlyReceivedItems().empty());
}

TEST_F(LobbyContentTest, RealMoneyEntriesTieToTheirStoreProducts) {
  platform::Product product;
  product.Definition.Id = "402";
  product.Metadata.LocalizedPriceString = "$0.99";
  std::vector<platform::Product> products;
  int started = 0;
  platform::Lifetimed store;  // the store that answers
  // The product list stays empty until this handler runs. The price can therefore be found only if
  // the update starts purchasing before it reads StoreProducts.
  LobbyContent::InitializePurchasing.Set(&store, [&] {
    ++started;
    products = {product};
  });
  // The return type is spelled out because the lambda would otherwise deduce a pointer to a
  // non-const vector. It hands out the address of a local, which must live as long as the store
  // can ask for it.
  LobbyContent::StoreProducts.Set(&store, [&]() -> const std::vector<platform::Product>* { return &products; });

  ::CatalogItem paid = Entry("402", "Item", ItemData());
  // The price map is optional and has to be created before a currency can be added to it.
  paid.VirtualCurrencyPrices.emplace();
  paid.VirtualCurrencyPrices->Add("RM", 99);
  ::CatalogItem gold = Entry("1", "Item", ItemData());
  gold.VirtualCurrencyPrices.emplace();
  gold.VirtualCurrencyPrices->Add("GD", 1250);
  const std::vector<::CatalogItem> items = {paid, gold};
  LobbyContent::UpdateAllCatalog(&items);

  EXPECT_EQ(started, 1);
  // The text comes from the product whose id equals the item id, "402", and not from the RM amount
  // of 99. The gold item has no such product, and its 1250 is shown with a thousands separator.
  EXPECT_EQ(LobbyContent::GetItem("402")->MoneyString, "$0.99");
  ASSERT_TRUE(LobbyContent::GetItem("402")->Product);
  EXPECT_FALSE(LobbyContent::GetItem("1")->Product);
  EXPECT_EQ(LobbyContent::GetItem("1")->GoldString, "1,250");
}

// Points the resource root, which is shared by the whole process, at a private temporary folder so
// that a test can supply its own Setup files.
class LobbyDataResources : public LobbyContentTest {
 protected:
  void SetUp() override {
    LobbyContentTest::SetUp();
    // The old root is read before SetRoot overwrites it, as TearDown has to put it back for later
    // tests.
    previous = platform::Resources::Root();
    // The process id keeps test processes that run at the same time out of each other's folder.
    root = ::testing::TempDir() + "/lobbydata-" + std::to_string(getpid());
    std::filesystem::create_directories(root + "/Setup");
    platform::Resources::SetRoot(root);
  }
  void TearDown() override {
    platform::Resources::SetRoot(previous);
    std::filesystem::remove_all(root);
    LobbyContentTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // loader sees the whole text. An existing file of that name is replaced.
    std::ofstream(root + "/Setup/" + name + ".json") << text;
  }
  std::string previous, root;
};

TEST_F(LobbyDataResources, TheCatalogueIsReadOncePerRun) {
  CatalogData first;
  first.Catalog = {Entry("1", "Item", ItemData())};
  Write("Catalog", Json(first));
  LobbyContent::LoadInternalCatalog();
  CatalogData second;
  second.Catalog = {Entry("1", "Item", ItemData()), Entry("2", "Item", ItemData())};
  // The file now lists two entries, yet the second load must leave the catalogue at one, which
  // shows that the file was not read again.
  Write("Catalog", Json(second));
  LobbyContent::LoadInternalCatalog();

  ASSERT_NE(LobbyContent::CatalogExpanded(), nullptr);
  EXPECT_EQ(LobbyContent::CatalogExpanded()->size(), 1u);
}

TEST_F(LobbyDataResources, DamagedOrMissingResourcesLeaveAnEmptyStore) {
  struct Case {
    const char* name;
    const char* text;  // null: no file
  } cases[] = {{"missing", nullptr}, {"damaged", "{\"Catalog\": [ {\"ItemId\": "}, {"wrong shape", "[1, 2, 3]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a cleared store and without the previous case's files, so one case's
    // result cannot pass for the next one's.
    LobbyContent::Clear();
    std::filesystem::remove(root + "/Setup/Catalog.json");
    std::filesystem::remove(root + "/Setup/TitleInternalData.json");
    if (c.text) {
      Write("Catalog", c.text);
      Write("TitleInternalData", c.text);
    }
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
    // Both flags are expected to be true even though nothing usable was read: they record that
    // loading was tried. Whether there is content shows in the null catalogue and the absent
    // tables.
    EXPECT_TRUE(LobbyContent::IsInternalDataLoaded);
    EXPECT_TRUE(LobbyContent::IsCatalogDataLoaded);
    EXPECT_EQ(LobbyContent::CatalogExpanded(), nullptr);
    EXPECT_TRUE(LobbyContent::Items().empty());
    EXPECT_FALSE(LobbyContent::GameUnitsData.has_value());
    EXPECT_EQ(LobbyContent::GetCatalogItem("1"), nullptr);
    EXPECT_FALSE(LobbyContent::HasBoss(0, 0));
  }
}

}  // namespace
