// The player store against a player signed in on the offline server with the shipped content.
#include "arena/client/data/PlayerData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "foundation/SceneLoaderView.h"
#include "platform/binding/MediationBinder.h"
#include "platform/testing/ContextFixture.h"
#include "platform/testing/HeadlessApp.h"
#include "zorv/map/NodeType.h"

namespace {

using arena::server::LocalServerManager;
using arena::server::PlayerInstance;
using Items = platform::Dictionary<std::string, InventoryData>;

// Every change event of the store, in the order raised.
class Trace : public platform::Lifetimed {
 public:
  // Listeners are registered with this object as their owner, so a test creates its Trace only
  // after its preparation, and events raised earlier leave no line. ChapterProgressChanged has no
  // listener here, so an expected list says nothing about it.
  Trace() {
    // The generic lambda takes events of different argument types and drops the arguments, because
    // most checks are only about which events came and in what order. The events whose arguments
    // matter are added by hand below.
    auto add = [this](auto& event, std::string name) {
      event.Add(this, [this, name](auto&&...) { lines.push_back(name); });
    };
    add(PlayerData::CharacterChanged, "character");
    add(PlayerData::CurrenciesChanged, "currencies");
    add(PlayerData::CharacterListChanged, "list");
    add(PlayerData::EquipmentChanged, "equip");
    add(PlayerData::DailyChestChanged, "daily chest");
    add(PlayerData::SpellBookChanged, "book");
    add(PlayerData::CharacterSpellsChanged, "spells");
    add(PlayerData::UserDefaultDataChanged, "user data");
    add(PlayerData::PurchasesChanged, "purchases");
    add(PlayerData::PurchasesChecked, "purchases checked");
    add(PlayerData::GameProgressChanged, "progress");
    add(PlayerData::HubProgressChanged, "hub progress");
    // Recorded twice: "items" in the common order, and the ids as one string, so entries w and v
    // give "w v". An event with no entries still adds an empty string, which keeps one string for
    // each raise.
    PlayerData::InventoryItemsChanged.Add(this, [this](const std::vector<InventoryItem>& items) {
      lines.push_back("items");
      std::string ids;
      for (const InventoryItem& item : items) ids += (ids.empty() ? "" : " ") + item.Id;
      changed.push_back(ids);
    });
    // The enum values go into the text, so "button 9=1" reads as Online_Arena, Locked, and "badge
    // 3" below as Library. Renumbering either enum changes the expected strings.
    PlayerData::HubButtonStateChanged.Add(this, [this](ButtonManagerType type, ButtonManagerState state) {
      lines.push_back("button " + std::to_string(static_cast<int>(type)) + "=" + std::to_string(static_cast<int>(state)));
    });
    PlayerData::HubButtonNotified.Add(
        this, [this](ButtonManagerType type) { lines.push_back("badge " + std::to_string(static_cast<int>(type))); });
    // Kept apart from lines, so trophies do not appear in the expected event orders. The list is
    // copied because the event only lends a reference.
    PlayerData::TrophiesReceived.Add(this, [this](const std::vector<TrophyProgessData>& t) { trophies.push_back(t); });
  }
  // Hands over the events since the last call and leaves the list empty, so each check sees only
  // its own step. The changed and trophies lists are not emptied, which is why a test looks at
  // changed.back().
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
  // The ids of each inventory change's entries.
  std::vector<std::string> changed;
  std::vector<std::vector<TrophyProgessData>> trophies;
};

// Builds one inventory record without an instance id. The checks still expect ids such as "a", so
// the id the store shows is the dictionary key the entry is given under. An empty fighter id means
// the entry belongs to no fighter.
InventoryData Entry(const std::string& itemId, int32_t location, int32_t slot, int32_t quantity,
                    const std::string& fighter = {}) {
  InventoryData entry;
  entry.ItemInstanceData.ItemId = itemId;
  entry.ItemInstanceData.Qty = quantity;
  entry.ItemLocationData.LId = location;
  entry.ItemLocationData.SId = slot;
  entry.ItemLocationData.CId = fighter;
  return entry;
}

// Fills only what the list handling looks at: the id to find a fighter by and the creation id to
// sort by.
CharacterDataExpanded Fighter(const std::string& id, int32_t creationId) {
  CharacterDataExpanded fighter;
  fighter.CombinedData.CharacterId = id;
  fighter.AppearanceData.CreationData.Id = creationId;
  return fighter;
}

class PlayerStoreTest : public ::testing::Test {
 protected:
  // The content and the signed-in player are process-wide, so each test starts by clearing the
  // content and signing in anew. The store comes last and is empty until a test feeds it.
  void SetUp() override {
    LobbyContent::Clear();
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
    SignIn();
    // The scene object owns the component; the store member is a plain pointer and is good only
    // while that object lives.
    app.BuildScene([&](platform::Scene&) { store = platform::SceneObject::Create("Store")->AddComponent<PlayerData>(); });
    ASSERT_EQ(PlayerData::Instance(), store);
  }
  void TearDown() override {
    LocalServerManager::Reset();
    LobbyContent::Clear();
  }

  // A sign-in with nothing but the device copy of the save; a new player gets one warrior.
  static PlayerInstance& SignIn() {
    // Signing in replaces the player, so references from an earlier call to Player, ServerFighter
    // or this method must not be used afterwards.
    platform::BackendLoginResult login;
    LocalServerManager::InitPlayerInstance(&login);
    PlayerInstance& player = *LocalServerManager::PlayerInstance();
    // A save that already holds fighters is left alone. Without this test a second sign-in would
    // add another warrior, and the checks for exactly one fighter would fail.
    if (player.CharacterManager->Characters().empty())
      player.CharacterManager->AddNewCharacter("Brann", ClassType::Warrior, CharacterCreationData{}, nullptr);
    // ServerFighter dereferences the selected fighter without a check, so one must be selected
    // before this returns.
    if (!player.SelectedCharacter())
      player.CharacterManager->SelectCharacter(player.CharacterManager->Characters().front()->CharacterId());
    return player;
  }
  // Looked up on each call rather than kept in the fixture, because a test may sign in again
  // halfway.
  static PlayerInstance& Player() { return *LocalServerManager::PlayerInstance(); }
  static arena::server::CharacterInstance& ServerFighter() { return *Player().SelectedCharacter(); }

  // The hub's entry: the combined record of the signed-in player, then its fighter selected.
  void EnterHub() {
    const PlayerCombinedPayLoad payLoad = Player().CreatePayLoad();
    store->UpdatePlayerData(&payLoad);
    // A failed ASSERT here leaves only this helper, not the test that called it; the test then
    // runs on with no fighter selected.
    ASSERT_NE(store->CharacterList(), nullptr);
    ASSERT_FALSE(store->CharacterList()->empty());
    // The pointer leads into the store's own list; the store keeps the selected fighter as a
    // separate copy, so later list updates have to match it by id.
    store->SetCharacter(&store->CharacterList()->front());
  }

  platform::testing::HeadlessApp app;
  PlayerData* store = nullptr;
};

TEST_F(PlayerStoreTest, AFullUpdateHoldsTheSignedInPlayersOwnRecordsAndTellsTheScreensInOrder) {
  Trace trace;
  const PlayerCombinedPayLoad payLoad = Player().CreatePayLoad();
  store->UpdatePlayerData(&payLoad);
  // The order is part of the contract with the screens. The fighter list is told before the
  // inventory, and the purchase check closes the update. No "character" line appears, since
  // nothing has been selected yet.
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"user data", "list", "currencies", "items", "book", "progress",
                                                    "purchases", "purchases checked"}));

  // These four checks compare addresses, not contents: a store that held equal copies would fail,
  // and its writes would not reach the saved records.
  EXPECT_EQ(store->UserDefaultData(), &Player().UserDefaultData);
  EXPECT_EQ(store->Currencies(), &Player().CurrencyManager->Currency);
  EXPECT_EQ(store->GameProgress(), &Player().PlayerProgressManager->PlayerGameProgress);
  EXPECT_EQ(store->PlayerStatsData(), &Player().PlayerStatsData);
  EXPECT_EQ(store->CharacterCount(), 1);
  ASSERT_TRUE(store->InventoryItems.has_value());
  EXPECT_EQ(store->InventoryItems->Count(), payLoad.Inventory.Count());

  // Selecting the fighter: its class entry, its spells, then the screens that show it.
  store->SetCharacter(&store->CharacterList()->front());
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"spells", "user data", "character", "list"}));
  ASSERT_NE(store->CurrentCharacterItem, nullptr);
  EXPECT_EQ(store->CurrentCharacterItem->CustomCatalogCharacterData->class_name, store->Character()->CombinedData.ClassId);
  // The record is found on the server by the fighter's id, so it must be the server's object and
  // not the view the store holds.
  EXPECT_EQ(store->CharacterRecord(), &ServerFighter());

  // A later full update re-selects the same fighter by id.
  store->UpdatePlayerData(&payLoad);
  auto lines = trace.Take();
  // Only the presence of "character" is checked, not its place among the other lines; the end of
  // the update is pinned by the next check.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "character"), lines.end());
  EXPECT_EQ(lines.back(), "purchases checked");
}

// Each case writes through the store and is then read back twice from the server's side: once from
// the live player, once from a player rebuilt from the device copy. The test does not save by
// itself, so the second reading proves that the write did.
TEST_F(PlayerStoreTest, AFlagTheClientWritesSurvivesAReload) {
  struct Case {
    const char* name;
    std::function<bool(PlayerData&)> write;
    std::function<bool(PlayerInstance&)> saved;
  };
  // Together the cases cover the user data, the story progress and the fighter. 37.5 has an exact
  // float form, so comparing it with == after the reload is sound.
  const Case cases[] = {
      {"all ingredients", [](PlayerData& s) { return s.SetHasAllIngredients(); },
       [](PlayerInstance& p) { return p.UserDefaultData.HasAllIngredients; }},
      {"day count", [](PlayerData& s) { return s.EditUserDefaultData([](UserDefaultData& d) { d.DayCount = 5; }); },
       [](PlayerInstance& p) { return p.UserDefaultData.DayCount == 5; }},
      {"rated", [](PlayerData& s) { return s.EditGameProgress([](PlayerGameProgress& g) { g.HasRated = true; }); },
       [](PlayerInstance& p) { return p.PlayerProgressManager->PlayerGameProgress.HasRated; }},
      {"hunger", [](PlayerData& s) { return s.SetCharacterHunger(37.5f); },
       [](PlayerInstance& p) { return p.SelectedCharacter() && p.SelectedCharacter()->Hunger() == 37.5f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Needed in every round: the sign-in that ends the previous round emptied the store's handles,
    // and a write through an empty handle returns false.
    EnterHub();
    // The value must not be there yet, or the two checks below would pass without any write.
    ASSERT_FALSE(c.saved(Player()));
    ASSERT_TRUE(c.write(*store));
    EXPECT_TRUE(c.saved(Player())) << "the write lands in the server's own record";
    SignIn();
    EXPECT_TRUE(c.saved(Player())) << "and in the device save";
  }
}

TEST_F(PlayerStoreTest, TheServersKnownSpellsSurviveTheStoreLettingGoOfThem) {
  EnterHub();
  // A copy, so it keeps the original spells to compare with even if a call below were to change
  // the server's list.
  const std::vector<SpellData> known = ServerFighter().KnownSpells;
  // With an empty list the comparisons below would hold even if the spells had been lost.
  ASSERT_FALSE(known.empty());
  // Selecting ran the spell rebuild: the store's view let go, its own list holds them.
  EXPECT_TRUE(store->Character()->Spells.empty());
  ASSERT_TRUE(store->CharacterSpells.has_value());
  EXPECT_EQ(store->CharacterSpells->size(), known.size());

  // Filling and then clearing the store's list, followed by quitting, are the steps that could
  // empty the server's list if the two shared storage.
  store->UpdateCharacterSpells(&known);
  store->UpdateCharacterSpells(nullptr);
  store->OnQuit();
  // The server has the spells in two places, the fighter's KnownSpells and its character data, and
  // both must still match.
  EXPECT_EQ(ServerFighter().KnownSpells, known);
  EXPECT_EQ(ServerFighter().CharacterData->CharacterSpells, known);
  EXPECT_EQ(Player().CharacterManager->Characters().size(), 1u);

  // Saved after the store let go, so a loss would also have reached the device copy and shown
  // after this reload.
  Player().SavePlayerDataLocally();
  SignIn();
  EXPECT_EQ(ServerFighter().KnownSpells, known);
}

TEST_F(PlayerStoreTest, ANewSignInLeavesNoHandleToTheOldPlayer) {
  EnterHub();
  ASSERT_NE(store->UserDefaultData(), nullptr);
  SignIn();  // the old player is freed here
  EXPECT_EQ(store->UserDefaultData(), nullptr);
  EXPECT_EQ(store->Currencies(), nullptr);
  EXPECT_EQ(store->GameProgress(), nullptr);
  EXPECT_EQ(store->PlayerStatsData(), nullptr);
  // From here to OnQuit the store still exists but its handles are empty. Queries must answer
  // false or none, writes must report false, and updates must return without touching the freed
  // player.
  EXPECT_FALSE(store->IsDeviceRegistered());
  EXPECT_FALSE(store->IsStoryCompleted());
  EXPECT_FALSE(PlayerData::GetArenaProgress(0).has_value());
  EXPECT_FALSE(store->SetHasAllIngredients());
  store->UpdateIngredients(nullptr);
  const std::vector<std::string> ingredients{"1"};
  store->UpdateIngredients(&ingredients);
  const std::vector<TrophyProgessData> trophies{TrophyProgessData{3}};
  store->UpdateTrophies(&trophies);
  store->OnQuit();

  // Without any player the records are dropped, never kept as copies.
  EnterHub();
  // Unlike a sign-in, this leaves no player at all. The store still has its view of the fighter,
  // but looking up the id on the server finds nothing.
  LocalServerManager::Reset();
  EXPECT_EQ(store->UserDefaultData(), nullptr);
  EXPECT_EQ(store->CharacterRecord(), nullptr);
  EXPECT_FALSE(store->SetCharacterHunger(1));
  // A default payload carries records of its own, yet with no signed-in player to take the real
  // ones from, the store must stay empty.
  const PlayerCombinedPayLoad orphan;
  store->UpdatePlayerData(&orphan);
  EXPECT_EQ(store->UserDefaultData(), nullptr);
  EXPECT_EQ(store->Currencies(), nullptr);
}

TEST_F(PlayerStoreTest, TheStoreLeavesItsSlotWhenItGoes) {
  // From here the fixture's store pointer must not be used, so the remaining checks go through
  // static members. The slot is read after a step of the app.
  platform::SceneObject::Destroy(store->Object());
  app.Step();
  EXPECT_EQ(PlayerData::Instance(), nullptr);
  // Class-wide reads without a store answer none.
  EXPECT_FALSE(PlayerData::GetArenaProgress(0).has_value());
  // There is nothing to compare; the test passes if the call returns without a store to work on.
  PlayerData::OnCharacterListUpdated();
}

TEST_F(PlayerStoreTest, OnQuitDropsTheStoresReferencesAndKeepsPurchasesAndTheServersRecords) {
  EnterHub();
  // Item 373 is what HasHelmetOption looks for, so that query shows below whether the purchase
  // outlived OnQuit.
  const std::vector<ItemInstance> purchases{ItemInstance{"373"}};
  store->UpdatePurcharses(&purchases);
  store->BackendId = "P1";
  // A copy by value, so the comparison at the end would notice OnQuit clearing fields of the
  // server's record instead of just dropping the handle.
  const UserDefaultData before = Player().UserDefaultData;
  store->OnQuit();
  EXPECT_EQ(store->Character(), nullptr);
  EXPECT_EQ(store->CharacterList(), nullptr);
  EXPECT_EQ(store->UserDefaultData(), nullptr);
  EXPECT_EQ(store->Currencies(), nullptr);
  EXPECT_EQ(store->GameProgress(), nullptr);
  EXPECT_FALSE(store->InventoryItems.has_value());
  EXPECT_FALSE(store->SpellBook.has_value());
  EXPECT_FALSE(store->CharacterSpells.has_value());
  EXPECT_EQ(store->CurrentCharacterItem, nullptr);
  EXPECT_TRUE(store->HasHelmetOption());
  EXPECT_EQ(store->BackendId, "P1");
  // The statistics handle is the one server record that OnQuit leaves in place.
  EXPECT_NE(store->PlayerStatsData(), nullptr);
  EXPECT_EQ(Player().UserDefaultData, before);
  EXPECT_EQ(Player().CharacterManager->Characters().size(), 1u);
}

// Null and empty input differ, and the table fixes both. No inventory raises nothing, while an
// empty set still raises "items". A null spell book or null purchases still raise their event,
// though the purchases held do not change.
TEST_F(PlayerStoreTest, MissingOrEmptyRepliesChangeNothingTheyShouldNot) {
  EnterHub();
  const Items held{{"a", Entry("200", 20, 0, 1)}};
  store->UpdateInventoryItems(&held);
  const std::vector<ItemInstance> purchases{ItemInstance{"402"}};
  store->UpdatePurcharses(&purchases);
  const std::vector<std::string> choices{"300"};
  store->SetTempSpellChoices(choices);
  // The address is kept to show that a null progress leaves the very same record in the store, not
  // an equal one.
  const PlayerGameProgress* progress = store->GameProgress();
  Trace trace;

  struct Case {
    const char* name;
    std::function<void()> call;
    std::vector<std::string> events;
  };
  const Items none;
  const std::vector<TrophyProgessData> noTrophies;
  const Case cases[] = {
      {"no inventory", [&] { store->UpdateInventoryItems(nullptr); }, {}},
      {"an empty inventory set", [&] { store->UpdateInventoryItems(&none); }, {"items"}},
      {"no fighter spells", [&] { store->UpdateCharacterSpells(nullptr); }, {}},
      {"no spell book", [&] { store->UpdateSpellBook(nullptr); }, {"book"}},
      {"no trophies", [&] { store->UpdateTrophies(nullptr); }, {}},
      {"an empty trophy list", [&] { store->UpdateTrophies(&noTrophies); }, {}},
      {"no progress", [&] { store->UpdatePlayerGameProgress(nullptr); }, {}},
      {"no purchases", [&] { store->UpdatePurcharses(nullptr); }, {"purchases"}},
      {"no ingredients", [&] { store->UpdateIngredients(nullptr); }, {}},
      {"no fighter", [&] { store->UpdateMainCharacter(nullptr); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.call();
    EXPECT_EQ(trace.Take(), c.events);
    // What was held before the table is checked after each case, so a case that wrongly drops
    // something is named by the scoped trace.
    EXPECT_TRUE(store->InventoryItems->ContainsKey("a"));
    EXPECT_EQ(store->GameProgress(), progress);
    EXPECT_EQ(store->PurchaseCount("402"), 1);
    EXPECT_NE(store->Character(), nullptr);
    EXPECT_TRUE(trace.trophies.empty());
  }
  // The null calls did have an effect here: both lists are emptied but still have a value, unlike
  // after OnQuit, where they are absent.
  EXPECT_TRUE(store->CharacterSpells->empty());
  EXPECT_TRUE(store->SpellBook->empty());

  // A full update without a record: user data, fighters, balances and statistics go; the
  // inventory, the progress, the offered spells and the purchases stay; the book is emptied.
  store->UpdatePlayerData(nullptr);
  EXPECT_EQ(store->UserDefaultData(), nullptr);
  EXPECT_FALSE(store->HasCharacters());
  EXPECT_EQ(store->Currencies(), nullptr);
  EXPECT_EQ(store->PlayerStatsData(), nullptr);
  EXPECT_TRUE(store->InventoryItems->ContainsKey("a"));
  EXPECT_EQ(store->GameProgress(), progress);
  EXPECT_EQ(store->TempSpellChoices, choices);
  EXPECT_EQ(store->PurchaseCount("402"), 1);
  EXPECT_NE(store->Character(), nullptr) << "the selected fighter stays as it was";
}

TEST_F(PlayerStoreTest, InventoryUpdatesMergeAndTellOnce) {
  EnterHub();
  const std::string me = store->Character()->CombinedData.CharacterId;
  // Starts from an empty dictionary so that the key lists below contain only what the test puts
  // in, not the new warrior's own items.
  store->InventoryItems.emplace();
  const Items start{{"a", Entry("200", 20, 0, 1)}, {"b", Entry("200", 20, 1, 1)}};
  store->UpdateInventoryItems(&start);
  (void)store->CharacterEquipement();
  // The equipment was read just above. That matters for the third case, since the equip event is
  // raised only for an item put on after such a read.
  Trace trace;

  // Quantity 0 would normally remove the entry with its id. The case that uses this gives it the
  // id "b", which is held, so "b" staying shows that the missing location is tested before the
  // quantity.
  InventoryData offered = Entry("300", 0, 0, 0);
  offered.ItemInstanceData.Annotation = Annotation{static_cast<uint8_t>(ItemDropType::Spell)};
  struct Case {
    const char* name;
    Items changes;
    std::vector<std::string> events;
    std::string shown;
    std::vector<std::string> held;
  };
  // The cases run in order on one store, so each held list builds on the one before. Removing "a"
  // frees the first slot and "w" fills it, giving w, b, v instead of b, w, v. The fourth case
  // plays no animation because nobody read the equipment after the third.
  const Case cases[] = {
      {"a quantity of 0 removes that id and is still shown", {{"a", Entry("200", 20, 0, 0)}}, {"items"}, "a", {"b"}},
      {"an entry that lies nowhere is neither stored, removed nor shown", {{"b", offered}}, {"items"}, "", {"b"}},
      {"two newly worn items play the equip animation once",
       {{"w", Entry("200", 0, 0, 1, me)}, {"v", Entry("201", 1, 0, 1, me)}},
       {"equip", "items"},
       "w v",
       {"w", "b", "v"}},
      {"a worn item before anyone read the equipment plays none", {{"h", Entry("202", 2, 0, 1, me)}}, {"items"}, "h",
       {"w", "b", "v", "h"}},
      {"loot puts a badge on the fighter's button", {{"l", Entry("200", 100, 0, 1)}}, {"badge 1", "items"}, "l",
       {"w", "b", "v", "h", "l"}},
      {"the daily chest is told after the screens", {{"d", Entry("200", 110, 0, 1)}}, {"items", "daily chest"}, "d",
       {"w", "b", "v", "h", "l", "d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store->UpdateInventoryItems(&c.changes);
    EXPECT_EQ(trace.Take(), c.events);
    ASSERT_FALSE(trace.changed.empty());
    // Reads the newest string only, since earlier cases' strings are still in the list. An entry
    // that lies nowhere gives "" because the event is raised with no entries.
    EXPECT_EQ(trace.changed.back(), c.shown);
    EXPECT_EQ(store->InventoryItems->Keys(), c.held);
  }
  // The worn items, in the inventory's order (a freed slot is taken first), once read.
  std::vector<std::string> worn;
  // Entries b, l and d are left out, as they belong to no fighter.
  for (const InventoryItem& item : store->CharacterEquipement()) worn.push_back(item.Id);
  EXPECT_EQ(worn, (std::vector<std::string>{"w", "v", "h"}));
  EXPECT_FALSE(store->EquipmentHasChanged);
  ASSERT_TRUE(store->CurrentWeapon().has_value());
  // Of the three worn entries, the weapon is the one at location 0.
  EXPECT_EQ(store->CurrentWeapon()->Id, "w");
}

TEST_F(PlayerStoreTest, FightersAreOrderedByCreationAndTheSelectedOneIsKept) {
  // Fighters y and z share creation id 1, so the expected y, z, x also requires that ties keep the
  // order in which they were given.
  const std::vector<CharacterDataExpanded> given{Fighter("x", 3), Fighter("y", 1), Fighter("z", 1)};
  store->SetCharacterList(&given);
  std::vector<std::string> order;
  for (const auto& f : *store->CharacterList()) order.push_back(f.CombinedData.CharacterId);
  EXPECT_EQ(order, (std::vector<std::string>{"y", "z", "x"}));

  store->SetCharacter(&given[0]);
  PlayerCombinedPayLoad without;
  // The selected fighter x is missing from this reply. Selecting again by id finds nothing, and
  // the old selection must then stay rather than be cleared.
  without.CharacterList = {Fighter("y", 1)};
  store->UpdatePlayerData(&without);
  EXPECT_EQ(store->Character()->CombinedData.CharacterId, "x");

  // Replacing one fighter: the list entry always, the selected one only when it is the same.
  CharacterDataExpanded hungry = Fighter("y", 1);
  hungry.CombinedData.Hunger = 9;
  store->UpdateMainCharacter(&hungry);
  EXPECT_EQ(store->CharacterList()->front().CombinedData.Hunger, 9);
  EXPECT_EQ(store->Character()->CombinedData.CharacterId, "x");
}

TEST_F(PlayerStoreTest, PurchasesGiveLevelsAndTheInventorysSize) {
  struct Case {
    // An entry without a use count stands for one purchase, and entries of the same item add up: 3
    // uses and one without give 4.
    std::vector<ItemInstance> purchases;
    int32_t count, level, size;
  };
  // The fields are filled by position and the use count is the fifth, so reordering ItemInstance
  // would silently put values elsewhere.
  auto upgrade = [](std::optional<int32_t> uses) { return ItemInstance{"402", "", "", "", uses}; };
  // The size is 30 plus 6 for each purchase, held between 30 and 60: 4 give 54, 5 give 60, and 40
  // still give 60. It follows the count and not the level, which stops at 4 while the size still
  // grows at 5. A negative count passes through to the level, but the size stays at 30.
  const Case cases[] = {
      {{}, 0, 0, 30},
      {{upgrade(std::nullopt)}, 1, 1, 36},
      {{upgrade(3), upgrade(std::nullopt)}, 4, 4, 54},
      {{upgrade(5)}, 5, 4, 60},
      {{upgrade(6)}, 6, 4, 60},
      {{upgrade(40)}, 40, 4, 60},
      {{upgrade(-3)}, -3, -3, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // Each update replaces the whole list, so the counts of successive cases do not add up.
    store->UpdatePurcharses(&c.purchases);
    EXPECT_EQ(store->PurchaseCount("402"), c.count);
    EXPECT_EQ(store->InventoryLevel(), c.level);
    EXPECT_EQ(store->InventorySize(), c.size);
  }
  // The limits differ by item: 9 uses of 374 give craft level 3, while 7 uses of 408 count in
  // full. Item 411 needs only to be present.
  const std::vector<ItemInstance> others{ItemInstance{"374", "", "", "", 9}, ItemInstance{"408", "", "", "", 7},
                                         ItemInstance{"411"}};
  store->UpdatePurcharses(&others);
  EXPECT_EQ(store->CraftLevel(), 3);
  EXPECT_EQ(store->ExtraCharacterCount(), 7);
  EXPECT_TRUE(store->HasHungerReduction());
  EXPECT_FALSE(store->HasHelmetOption());
}

TEST_F(PlayerStoreTest, TrophiesReplaceTheirOwnEntryAndAreShownAsGiven) {
  EnterHub();
  // Written straight into the server's record, which the store sees through its handle, so no
  // update is needed before the merge.
  Player().PlayerStatsData.Trophies = {TrophyProgessData{1}, TrophyProgessData{2}};
  Trace trace;
  const std::vector<TrophyProgessData> won{TrophyProgessData{2, true}, TrophyProgessData{7, true}};
  store->UpdateTrophies(&won);
  // Trophy 2 is replaced in its place, 7 is new and goes to the end, and 1 is untouched because
  // the reply did not mention it.
  EXPECT_EQ(Player().PlayerStatsData.Trophies,
            (std::vector<TrophyProgessData>{TrophyProgessData{1}, TrophyProgessData{2, true}, TrophyProgessData{7, true}}));
  // Raised once with the two trophies of the reply, not with the merged list of three.
  EXPECT_EQ(trace.trophies, (std::vector<std::vector<TrophyProgessData>>{won}));
}

TEST_F(PlayerStoreTest, ANewPlayerHasTheFirstArenaOpen) {
  EnterHub();
  const auto first = PlayerData::GetArenaProgress(0);
  ASSERT_TRUE(first.has_value());
  EXPECT_NE(first->ArenaLockType, static_cast<int32_t>(StageLockType::Locked));
  // Stages are keyed by their number as text, so the first is "0".
  const StageProgress* stage = first->Stages.Find("0");
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->StageLockType, static_cast<int32_t>(StageLockType::Unlocked));
  const auto next = PlayerData::GetArenaProgress(1);
  // An arena that has no entry yet and one that is stored as locked are both accepted as closed.
  EXPECT_TRUE(!next || next->ArenaLockType == static_cast<int32_t>(StageLockType::Locked));
  EXPECT_FALSE(PlayerData::GetArenaProgress(-1).has_value());
}

// Pairs the loader view with its mediator when the test scene is built; the current scene is read
// from the mediator's class, so the view alone would not be enough.
class HubLoaderPackage : public platform::BindingPackage {
 protected:
  void MapBindings(platform::CommandBinder&, platform::InjectionBinder&, platform::MediationBinder& mediation) override {
    mediation.Bind<SceneLoaderView, SceneLoaderMediator>();
  }
};

TEST_F(PlayerStoreTest, TutorialBadgesAndButtonLocksFollowTheProgressOnlyInTheHub) {
  EnterHub();
  // A reference to the server's own record. Each flag the expected list depends on is set here, so
  // a new player's defaults play no part.
  PlayerGameProgress& progress = Player().PlayerProgressManager->PlayerGameProgress;
  progress.HasOnlineArena = false;
  progress.HasWorldArena = true;
  progress.HasSurvivalMode = false;
  progress.HasBlacksmith = true;
  progress.HasSpellBook = false;
  progress.TutSeen_Char = false;
  progress.TutSeen_Smiths = true;
  progress.TutSeen_Spell = false;
  progress.TutSeen_Online = true;
  progress.HasRated = false;
  progress.TutSeen_Rate = false;
  Trace trace;
  store->UpdatePlayerGameProgress(&progress);
  // The same call with the same progress is made twice, so the difference between the two lists
  // comes only from the hub scene.
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"progress"})) << "outside the hub";

  app.BuildScene(
      [](platform::Scene&) {
        platform::SceneObject* root = platform::SceneObject::Create("Manager");
        root->AddComponent<platform::testing::PlainContextView>();
        root->AddComponent<HubLoaderPackage>();
        // The loader is placed under the object that has the context and the package, and is told
        // that the current scene is the hub.
        platform::SceneObject::Create("Loader", root)->AddComponent<SceneLoaderView>()->CurrentScene = SceneCode::Main;
      },
      "Manager");
  app.Step();
  // Without this check, a failed scene setup would look like missing hub events below.
  ASSERT_EQ(SceneLoaderMediator::CurrentScene(), SceneCode::Main);
  store->UpdatePlayerGameProgress(&progress);
  // A missing feature gives state 1, an owned one 0: no online arena is "button 9=1", the
  // blacksmith is "button 2=0". An unseen tutorial gives a badge, hence 1, 3 and 5 but not 2 or 9.
  // The library gets its badge although its button is locked, so the two are decided separately.
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"progress", "hub progress", "button 9=1", "button 4=0", "button 8=1",
                                                    "button 2=0", "button 3=1", "badge 1", "badge 3", "badge 5"}));
}

}  // namespace
