// Item moves, item use, the shop, the forge, fighter spells and ad rewards, driven through the
// facade against the built-in catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemCatalog.h"
#include "arena/rules/ShopManager.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/facade/ServerReplies.h"
#include "arena/server/player/AdManager.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/CraftingManager.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "arena/server/player/PlayerSave.h"
#include "arena/server/player/PurchaseManager.h"
#include "foundation/core/Updater.h"
#include "foundation/records/CraftStamp.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Clock.h"
#include "platform/base/MainLoop.h"
#include "platform/base/Random.h"
#include "platform/base/RecordSerializer.h"
#include "platform/fakes/FakeStores.h"
#include "platform/fakes/WorldStepper.h"

namespace arena::server {
namespace {

using std::chrono::seconds;
using Items = ServerReplies::Items;

const platform::DateTime kStart = platform::MakeDateTime(2026, 6, 1, 9, 0, 0);
// Location codes as the requests carry them. kPanel is the first of three forge panels, reached as
// kPanel, kPanel + 1 and kPanel + 2. Locations below 20 are places on a fighter and need an owner
// id; the ones on this line need none.
constexpr int32_t kGrid = 20, kPanel = 21, kLoot = 100, kChestTray = 101, kDaily = 110, kShop = 112;
// Places on a fighter. The ring place is the one here that holds two items, in slots 0 and 1.
constexpr int32_t kWeapon = 0, kShield = 1, kRing = 9;

// Records what the server answers to item, forge and spell requests. Codes begin at -1, a value no
// test expects, so a request that brought no answer is not taken for a success. For swaps and the
// forge 0 means done and 2 refused.
class Replies : public ServerReplies {
 public:
  void SwapItem(int32_t code, const Items& items) override {
    swapCode = code;
    last = items;
  }
  void UseItem(const std::string&, const Items* items) override {
    // A null pointer means the use was refused, an empty set that it was accepted with nothing to
    // report. Both leave last empty, so the flag is what tells them apart.
    useFailed = !items;
    last = items ? *items : Items{};
  }
  void EquipItem(const Items& items) override { last = items; }
  void UnequipItem(const Items& items) override { last = items; }
  void GrabLootItem(const Items& items) override { last = items; }
  void UnlockItem(int32_t code, const InventoryData&) override { unlockCode = code; }
  // Starting, completing and cancelling a job all write craftCode, so a test has to check it
  // before the next forge request.
  void CraftItem(const UserDefaultData&, int32_t code, int32_t) override { craftCode = code; }
  void CraftCompleted(const Items& items, const CraftingData&, int32_t code, int32_t) override {
    craftCode = code;
    last = items;
  }
  void CraftCancel(const UserDefaultData&, int32_t code, int32_t) override { craftCode = code; }
  void SellItemRequest(const Items& items, const platform::Dictionary<std::string, int32_t>&) override { last = items; }
  void CreateCharacter(const std::vector<CharacterDataExpanded>& roster) override { rosters.push_back(roster); }
  void SwapSpell(const std::vector<SpellData>& spells) override { spellReplies.push_back(spells); }
  void LearnSpell(const std::vector<SpellData>& spells) override { spellReplies.push_back(spells); }
  void UnlearnSpell(const std::vector<SpellData>& spells) override { spellReplies.push_back(spells); }
  void ShowErrorCode(int32_t code) override { errorCodes.push_back(code); }
  void ShowErrorPopUp(const std::string& text) override { errors.push_back(text); }
  void RequestFailed(const std::string& request) override { failed.push_back(request); }

  int32_t swapCode = -1, unlockCode = -1, craftCode = -1;
  Items last;
  bool useFailed = false;
  std::vector<std::vector<SpellData>> spellReplies;
  std::vector<std::vector<CharacterDataExpanded>> rosters;
  std::vector<int32_t> errorCodes;
  std::vector<std::string> errors, failed;
};

// Records the second channel to the client, ClientReplies. Purchases, eaten food, granted rewards
// and the error codes of refused uses and purchases arrive here rather than in Replies.
class Client : public ClientReplies {
 public:
  void ShowErrorPopUp(const std::string& text) override { errors.push_back(text); }
  void ShowErrorCode(int32_t code) override { errorCodes.push_back(code); }
  void BuyItemRequest(const std::string& itemId, const PlayerCombinedPayLoad& payLoad,
                      const std::vector<ItemInstance>* purchases) override {
    bought.push_back(itemId);
    lastPayLoad = payLoad;
    sentPurchases = purchases != nullptr;
  }
  void CloseDescription() override { ++descriptionsClosed; }
  void FoodEaten(const std::string& itemId, const CharacterDataExpanded&) override { eaten.push_back(itemId); }
  void RewardItemReceived(const Items& items) override { rewards.push_back(items); }
  void CraftingUpdate(const CraftingData&) override { ++craftingUpdates; }

  std::vector<std::string> errors, bought, eaten;
  std::vector<int32_t> errorCodes;
  std::vector<Items> rewards;
  PlayerCombinedPayLoad lastPayLoad;
  bool sentPurchases = false;
  int32_t descriptionsClosed = 0, craftingUpdates = 0;
};

class EconomyTest : public ::testing::Test {
 protected:
  // The order matters: the catalogue is loaded before the player is made, and both reply objects
  // are lent before any request, so no answer is missed. The inventory is emptied after the
  // sign-in, which lets the tests name exact slots and counts.
  void SetUp() override {
    platform::MainLoop::Clear();
    platform::Random::Seed(39);
    platform::Clock::SetFake(kStart);
    LobbyContent::Clear();
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
    repliesLease = ServerReplies::Lend(&replies);
    clientLease = ClientReplies::Lend(&client);
    LocalServerManager::InitPlayerInstance(nullptr);
    ASSERT_NE(LocalServerManager::PlayerInstance(), nullptr);
    Inv().ResetInventory();
    fighter = Player().CharacterManager->AddNewCharacter("Brann", ClassType::Warrior, CharacterCreationData{}, nullptr);
    ASSERT_NE(fighter, nullptr);
    Player().CharacterManager->SelectCharacter(fighter->CharacterId());
    ASSERT_EQ(Player().SelectedCharacter(), fighter);
    Strengthen();
  }
  // Strong and clever enough to wear the test items and hold several spells.
  void Strengthen() {
    // The level is set directly, without experience, and each of the three stats gains 60 on top
    // of what a new fighter has.
    fighter->CharacterData->Lvl = 10;
    for (StatName stat : {StatName::Strength, StatName::Agility, StatName::Intellect}) fighter->AddStat(stat, 60);
  }
  void TearDown() override {
    LocalServerManager::Reset();
    clientLease = {};
    repliesLease = {};
    LobbyContent::Clear();
    platform::Clock::ClearFake();
    platform::MainLoop::Clear();
  }

  static PlayerInstance& Player() { return *LocalServerManager::PlayerInstance(); }
  static InventoryManager& Inv() { return *Player().InventoryManager; }
  // Puts an item straight into the inventory, past the checks of a request. Below location 20 the
  // test's fighter becomes the owner; elsewhere the owner is empty and the fighter pointer is not
  // touched. A failed insertion is reported but still returned as null.
  InventoryManager::ItemPtr Give(const std::string& id, int32_t location, int32_t slot, int32_t quantity = 1) {
    const std::string owner = location < 20 ? fighter->CharacterId() : std::string();
    auto item = Inv().AddNewItemToInventory(id, slot, location, owner, quantity, true);
    EXPECT_NE(item, nullptr) << id;
    return item;
  }
  InventoryManager::ItemPtr At(int32_t location, int32_t slot) const {
    return Inv().FindItemAt(location, slot, location < 20 ? fighter->CharacterId() : std::string());
  }
  // The order is quantity, slot, location: Slot(3, 0, kGrid) is three units in grid slot 0. In a
  // swap the first entry's quantity is the number of units dragged.
  static SlotData Slot(int32_t quantity, int32_t slot, int32_t location) { return SlotData{quantity, slot, location, ""}; }
  static void Swap(SlotData from, SlotData to) { LocalServerManager::SwapItems({from, to}); }
  static int32_t Gold() { return *Player().CurrencyManager->Currency.Find("GD"); }
  static int32_t Gems() { return *Player().CurrencyManager->Currency.Find("GM"); }
  static void SetBalances(int32_t gold, int32_t gems) {
    Player().CurrencyManager->SetNewBalance("GD", gold);
    Player().CurrencyManager->SetNewBalance("GM", gems);
  }
  // Joins five records into one text, so a single comparison shows whether a request changed
  // items, spells, fighters, player data or balances. PlayerStatsData is not among them; a test
  // that cares for it adds it.
  std::string Saved() const {
    std::string text;
    auto add = [&](const auto& record) { text += RecordSerializer::Serialize(record).value_or("<none>") + "\n"; };
    add(Inv().PlayerInventoryData());
    add(Player().PlayerSpellData);
    add(Player().CharacterManager->PlayerCharacterData());
    add(Player().UserDefaultData);
    add(Player().CurrencyManager->Currency);
    return text;
  }

  // A record of the device copy of the save, as the next sign-in would read it.
  template <class T>
  static T Stored(const char* key) {
    // Reads the device copy, not the live objects, so a change that was made but not saved does
    // not show. A missing record is reported and answered with an empty one, which lets the
    // calling check fail normally.
    const auto copy = PlayerSave::ReadDeviceCopy(Player().BackendPlayerId());
    EXPECT_TRUE(copy && copy->count(key)) << key;
    if (!copy || !copy->count(key)) return T{};
    return RecordSerializer::Deserialize<T>(copy->at(key)).value_or(T{});
  }
  // Answers -1 for a missing fighter or stat. A caller that expects before + 1 then fails too: -1
  // before would ask for 0 after, and a stat still missing gives -1 again.
  static float StoredStat(const std::string& fighterId, StatName stat) {
    const auto roster = Stored<PlayerCharacterData>("PlayerCharacterData");
    const CharacterData* data = roster.CharacterData.Find(fighterId);
    if (!data || !data->Stats.StatValues) return -1;
    const StatFloat* value = data->Stats.StatValues->Find(std::to_string(static_cast<int32_t>(stat)));
    return value ? value->A : -1;
  }

  platform::testing::FakeStores stores;
  Replies replies;
  Client client;
  platform::Lease repliesLease, clientLease;
  CharacterInstance* fighter = nullptr;
};

// ---- moves

TEST_F(EconomyTest, DragsSplitStackAndSwapStacks) {
  // Dragging 3 of 7 onto an empty slot leaves 4 behind and makes a new stack of 3, and the answer
  // carries both stacks.
  auto seven = Give("95", kGrid, 0, 7);
  Give("97", kGrid, 2, 1);
  Swap(Slot(3, 0, kGrid), Slot(0, 1, kGrid));
  EXPECT_EQ(replies.swapCode, 0);
  EXPECT_EQ(seven->Quantity(), 4);
  ASSERT_NE(At(kGrid, 1), nullptr);
  EXPECT_EQ(At(kGrid, 1)->Quantity(), 3);
  EXPECT_EQ(replies.last.Count(), 2u);
  EXPECT_EQ(replies.last.Find(seven->Id)->ItemInstanceData.Annotation->DropType,
            static_cast<uint8_t>(ItemDropType::ItemDropOnStack));

  Swap(Slot(3, 0, kGrid), Slot(0, 2, kGrid));  // part of a stack onto another kind
  EXPECT_EQ(replies.swapCode, 2);
  // A refused swap answers code 2 with no items, and the stack keeps its 4 units.
  EXPECT_TRUE(replies.last.Count() == 0);
  EXPECT_EQ(seven->Quantity(), 4);

  // 6 onto 5 would make 11: the stacks trade places. 4 onto 5 merges.
  Inv().ResetInventory();
  auto six = Give("95", kGrid, 0, 6);
  auto five = Give("95", kGrid, 1, 5);
  Swap(Slot(6, 0, kGrid), Slot(0, 1, kGrid));
  EXPECT_EQ(replies.swapCode, 0);
  EXPECT_EQ(six->SlotId(), 1);
  EXPECT_EQ(five->SlotId(), 0);
  // After the trade the stack of 5 lies in slot 0, so the 4 dropped there meet it and make 9,
  // under the limit of 10.
  auto four = Give("95", kGrid, 2, 4);
  Swap(Slot(4, 2, kGrid), Slot(0, 0, kGrid));
  EXPECT_EQ(five->Quantity(), 9);
  EXPECT_EQ(Inv().FindItem(four->Id), nullptr);
  EXPECT_EQ(replies.last.Find(four->Id)->ItemInstanceData.Qty, 0) << "the emptied stack is reported as gone";
}

TEST_F(EconomyTest, EquipAndUnequipPromoteTheSecondWeapon) {
  auto main = Give("600", kGrid, 0);
  auto second = Give("133", kGrid, 1);
  // ItemEquip sends the weapon to the main hand and Item_Equip_Secondary sends the next one to the
  // shield place, so the fighter holds two weapons before one is taken off.
  LocalServerManager::EquipItem(*main, DescriptionType::ItemEquip);
  ASSERT_EQ(main->Location(), kWeapon);
  EXPECT_EQ(main->CharacterId(), fighter->CharacterId());
  LocalServerManager::EquipItem(*second, DescriptionType::Item_Equip_Secondary);
  ASSERT_EQ(second->Location(), kShield);

  LocalServerManager::UnequipItem(*main);
  EXPECT_EQ(main->Location(), kGrid);
  EXPECT_TRUE(main->CharacterId().empty());
  EXPECT_EQ(second->Location(), kWeapon) << "the held second weapon moves into the main hand";
  // Both moves have to be in one answer; the client would otherwise still show the second weapon
  // in its old place.
  EXPECT_NE(replies.last.Find(second->Id), nullptr);
  EXPECT_NE(replies.last.Find(main->Id), nullptr);

  // A shield never goes into the main hand; a weapon does not go onto a worn shield.
  auto shield = Give("960", kGrid, 3);
  LocalServerManager::EquipItem(*shield, DescriptionType::ItemEquip);
  ASSERT_EQ(shield->Location(), kShield);
  // By now the second weapon is in the main hand and the shield beside it, so the two drags try
  // the same exchange from either end.
  Swap(Slot(1, 0, kShield), Slot(0, 0, kWeapon));
  EXPECT_EQ(replies.swapCode, 2);
  Swap(Slot(1, 0, kWeapon), Slot(1, 0, kShield));
  EXPECT_EQ(replies.swapCode, 2);

  // The second ring goes to ring slot 1.
  auto ringA = Give("1000", kGrid, 4), ringB = Give("1000", kGrid, 5);
  LocalServerManager::EquipItem(*ringA, DescriptionType::ItemEquip);
  LocalServerManager::EquipItem(*ringB, DescriptionType::ItemEquip);
  EXPECT_EQ(ringA->Location(), kRing);
  EXPECT_EQ(ringA->SlotId(), 0);
  EXPECT_EQ(ringB->Location(), kRing);
  EXPECT_EQ(ringB->SlotId(), 1);
}

TEST_F(EconomyTest, TheBattleSetHoldsFiveAndTheSixthDropsTheFirst) {
  std::vector<InventoryManager::ItemPtr> potions;
  const char* ids[] = {"95", "96", "97", "336", "337", "281"};
  for (int i = 0; i < 6; ++i) potions.push_back(Give(ids[i], kGrid, i, 2));
  for (int i = 0; i < 5; ++i) LocalServerManager::EquipItem(*potions[i], DescriptionType::ItemEquip);
  LocalServerManager::EquipItem(*potions[5], DescriptionType::ItemEquip);
  int flagged = 0;
  for (const auto& item : Inv().Inventory()) flagged += item->IsEquipedToBattle();
  EXPECT_EQ(flagged, 5);
  EXPECT_FALSE(potions[0]->IsEquipedToBattle());
  EXPECT_TRUE(potions[5]->IsEquipedToBattle());
  // The answer names two items: the potion that joined and the one that lost its place.
  EXPECT_EQ(replies.last.Count(), 2u);
  EXPECT_EQ(potions[5]->Location(), kGrid) << "potions join the set, they do not move";
  LocalServerManager::UnequipItem(*potions[5]);
  EXPECT_FALSE(potions[5]->IsEquipedToBattle());
}

TEST_F(EconomyTest, TheLensIdentifiesAndIsUsedUpEvenOnAnEmptySlot) {
  auto lens = Give("526", kGrid, 0, 2);
  auto unknown = Give("600", kGrid, 1);
  unknown->SetStatus(static_cast<int32_t>(ItemStatus::Unknown));
  // Dragging the lens onto an item uses the lens instead of trading places: one of its two units
  // goes and the unknown item gets status 0.
  Swap(Slot(1, 0, kGrid), Slot(0, 1, kGrid));
  EXPECT_EQ(replies.swapCode, 0);
  EXPECT_EQ(unknown->Status(), 0);
  EXPECT_EQ(replies.last.Find(unknown->Id)->ItemInstanceData.Annotation->DropType,
            static_cast<uint8_t>(ItemDropType::ItemIdentified));
  EXPECT_EQ(lens->Quantity(), 1);
  // Slot 9 is empty, so this would look like a plain move. It still counts as a use, and the last
  // unit takes the lens out of the inventory.
  Swap(Slot(1, 0, kGrid), Slot(0, 9, kGrid));
  EXPECT_EQ(replies.swapCode, 0);
  EXPECT_EQ(Inv().FindItem(lens->Id), nullptr);
}

TEST_F(EconomyTest, GrabsFillStacksThenFreeSlotsAndGrabAllEmptiesTheTray) {
  auto stack = Give("95", kGrid, 0, 5);
  auto loot = Give("95", kLoot, 0, 8);
  // The 8 units first top up the stack of 5 to 10, and the other 3 open a new stack in slot 1. The
  // answer lists three items: the filled stack, the new one and the emptied loot.
  LocalServerManager::GrabLoot(Slot(8, 0, kLoot));
  EXPECT_EQ(stack->Quantity(), 10);
  ASSERT_NE(At(kGrid, 1), nullptr);
  EXPECT_EQ(At(kGrid, 1)->Quantity(), 3);
  EXPECT_EQ(Inv().FindItem(loot->Id), nullptr);
  EXPECT_EQ(replies.last.Count(), 3u);

  Give("600", kLoot, 0);
  Give("97", kLoot, 1, 4);
  // The largest int32 in the slot field asks for the whole tray rather than for one slot. Slots 0
  // and 1 are taken by now, so the two items land in 2 and 3.
  LocalServerManager::GrabLootAll(Slot(0, 2147483647, kLoot));
  EXPECT_TRUE(Inv().ItemsAt(kLoot).empty());
  EXPECT_EQ(At(kGrid, 2)->ItemId(), "600");
  EXPECT_EQ(At(kGrid, 3)->Quantity(), 4);

  // The daily chest restarts its clock only when really taken.
  const std::string before = Player().UserDefaultData.DailyChestTime;
  // Moving the clock makes a restarted chest time differ from the one read before.
  platform::Clock::Advance(seconds(30));
  Give("100", kDaily, 0);
  LocalServerManager::GrabLoot(Slot(1, 0, kDaily));
  EXPECT_NE(Player().UserDefaultData.DailyChestTime, before);
}

// ---- use

TEST_F(EconomyTest, ItemsAreUsedByKind) {
  fighter->CharacterData->Hunger = 40;
  // One row for each kind of item: the id to use, and what must hold in the answer and in the
  // player afterwards.
  struct Case {
    const char* id;
    std::function<void(const Items&)> check;
  };
  const Case cases[] = {
      {"498", [](const Items& m) { EXPECT_EQ(m.Count(), 1u); }},
      {"462", [this](const Items&) { EXPECT_EQ(Player().SelectedCharacter()->Level(), 1); }},
      {"11",
       [](const Items& m) {
         EXPECT_EQ(m.Count(), 4u) << "three spell offers, then the book";
         EXPECT_EQ(Player().PlayerSpellData.TempSpells.size(), 3u);
       }},
      {"120",
       [](const Items& m) {
         EXPECT_EQ(m.Count(), 1u);
         EXPECT_EQ(Player().UserDefaultData.CraftingData.KnownIngredients.size(),
                   ItemInfo::GetDefaultIngredients().size() + 1);
       }},
      {"95", [](const Items& m) { EXPECT_EQ(m.Count(), 1u); }},
      {"111",
       [this](const Items&) {
         EXPECT_NE(Player().SelectedCharacter()->Hunger(), 40.f);
         EXPECT_EQ(client.eaten, std::vector<std::string>{"111"});
       }},
      {"100",
       [](const Items& m) {
         EXPECT_GT(m.Count(), 1u);
         EXPECT_FALSE(Inv().ItemsAt(kChestTray).empty());
       }},
  };
  // Each item is given as a pair, so one unit remains to be looked up after the use. That unit is
  // then deleted, which frees slot 5 for the next row. The rows share one player, so the effects
  // of earlier ones stay, such as the fall to level 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto item = Give(c.id, kGrid, 5, 2);
    LocalServerManager::UseItem(*item);
    EXPECT_EQ(item->Quantity(), 1) << "one unit is used";
    ASSERT_NE(replies.last.Find(item->Id), nullptr);
    c.check(replies.last);
    Inv().DeleteItemById(item->Id, 1);
  }
  // The last unit of a potion is reported gone; a sword cannot be used.
  auto last = Give("95", kGrid, 6, 1);
  LocalServerManager::UseItem(*last);
  // No unit is left, yet the answer must still name the item, with quantity 0, so that the client
  // can remove it.
  EXPECT_EQ(replies.last.Find(last->Id)->ItemInstanceData.Qty, 0);
  auto sword = Give("600", kGrid, 7);
  LocalServerManager::UseItem(*sword);
  EXPECT_TRUE(replies.useFailed) << "a refused use answers no item set, not an empty one";
  EXPECT_EQ(client.errorCodes.back(), static_cast<int32_t>(StringValueType::ERROR_ITEM_CANNOT_BE_USED));
}

TEST_F(EconomyTest, ScrollsTeachLowRarityRecipesMostOftenAndStayWhenNothingIsLeft) {
  const auto& table = ItemCatalog::Instance()->IngredientData();
  // Pairs of rarity and recipe id, ordered by rarity; the stable sort keeps recipes of equal
  // rarity in the table's order. Table entries that have no catalogue item are left out.
  std::vector<std::pair<int32_t, std::string>> byRarity;
  for (const auto& [id, ingredients] : table)
    if (auto entry = ItemCatalog::Instance()->Get(id)) byRarity.push_back({static_cast<int32_t>(entry->Rarity()), id});
  std::stable_sort(byRarity.begin(), byRarity.end(), [](auto& a, auto& b) { return a.first < b.first; });
  Player().UserDefaultData.CraftingData.KnownIngredients.clear();
  const size_t quarter = byRarity.size() / 4;
  ASSERT_GE(quarter, 2u);
  // A draw counts as low by its rarity, not by its rank, so recipes of the same rarity just past
  // the first quarter count too. That can only raise the number.
  const int32_t lowestBandTop = byRarity[quarter - 1].first;
  int low = 0;
  const int draws = 2000;
  for (int i = 0; i < draws; ++i) {
    auto id = Inv().GetRandomIngredient();
    ASSERT_TRUE(id.has_value());
    low += static_cast<int32_t>(ItemCatalog::Instance()->Get(*id)->Rarity()) <= lowestBandTop;
  }
  // At 56 in 100, 2000 draws give about 1120 low ones. The bound of 1000 lies more than five
  // standard deviations, of about 22 each, below that, so chance alone hardly ever breaks it.
  EXPECT_GT(low, draws * 50 / 100) << "the lowest quarter is drawn about 56 times in 100";

  // Three left (no quarter): only the top band, 9 draws in 100, picks beyond the first.
  auto& known = Player().UserDefaultData.CraftingData.KnownIngredients;
  // Marking all but the three lowest as known leaves three candidates, and 3 / 4 is 0 in whole
  // numbers, so a quarter of them is empty.
  for (size_t i = 3; i < byRarity.size(); ++i) known.push_back(byRarity[i].second);
  int first = 0;
  for (int i = 0; i < 1000; ++i) first += Inv().GetRandomIngredient() == byRarity[0].second;
  // About 910 of 1000 draws fall outside the top band and give the first recipe, which explains
  // the floor of 900. The ceiling shows that the other two can still be drawn.
  EXPECT_GT(first, 900);
  EXPECT_LT(first, 1000);
  known.clear();

  for (const auto& [rarity, id] : byRarity) Player().UserDefaultData.CraftingData.KnownIngredients.push_back(id);
  auto scroll = Give("120", kGrid, 0, 1);
  // With no recipe left the use ends without taking the scroll, and it sets HasAllIngredients. It
  // is not treated as a refusal either, so useFailed stays false.
  LocalServerManager::UseItem(*scroll);
  EXPECT_EQ(scroll->Quantity(), 1) << "nothing to learn: the scroll stays";
  EXPECT_TRUE(Player().UserDefaultData.HasAllIngredients);
  EXPECT_FALSE(replies.useFailed);
  EXPECT_EQ(replies.last.Count(), 0u);
}

// ---- shop

TEST_F(EconomyTest, TheShopIsStockedOnceAndPurchasesStackMoveAndRefuse) {
  ASSERT_TRUE(ShopManager::UpdateShopItems());
  const auto stock = Inv().ShopItems();
  ASSERT_FALSE(stock.empty());
  EXPECT_FALSE(ShopManager::UpdateShopItems()) << "stocked once";
  EXPECT_EQ(Inv().ShopItems().size(), stock.size());

  SetBalances(100000, 1000);
  InventoryManager::ItemPtr potion;
  for (const auto& item : stock)
    if (item->IsPotion()) potion = item;
  ASSERT_NE(potion, nullptr);
  // With 3 in the shop, 10 in slot 0 and 4 in slot 1, one bought unit has to pass the full stack,
  // make the 4 a 5 and leave 2 on the shelf.
  potion->SetQuantity(3);
  Give(potion->ItemId(), kGrid, 0, 10);
  auto four = Give(potion->ItemId(), kGrid, 1, 4);
  const int32_t gold = Gold();
  LocalServerManager::BuyItem(*potion, LocalServer::PurchaseManager::kBuyWithGold);
  EXPECT_EQ(four->Quantity(), 5);
  EXPECT_EQ(potion->Quantity(), 2);
  EXPECT_EQ(Gold(), gold - potion->GoldCost());

  // The last unit moves itself, with its stats, into the first free slot.
  InventoryManager::ItemPtr single;
  for (const auto& item : Inv().ShopItems())
    if (!item->IsStackable() && item->Quantity() == 1) single = item;
  ASSERT_NE(single, nullptr);
  const int32_t closed = client.descriptionsClosed;
  // Nothing of this item stays in the shop, so the same instance changes its location and the
  // pointer can be checked directly. Slots 0 and 1 hold the potions, which makes 2 the first free
  // one.
  LocalServerManager::BuyItem(*single, LocalServer::PurchaseManager::kBuyWithGold);
  EXPECT_EQ(single->Location(), kGrid);
  EXPECT_EQ(single->SlotId(), 2);
  EXPECT_EQ(client.descriptionsClosed, closed + 1);

  // A full grid refuses without charging.
  for (int32_t slot = 0; slot < Inv().InventorySize(); ++slot)
    if (!At(kGrid, slot)) Give("600", kGrid, slot);
  // Looked up again, because the item bought above is no longer in the shop.
  InventoryManager::ItemPtr dagger;
  for (const auto& item : Inv().ShopItems())
    if (!item->IsStackable()) dagger = item;
  ASSERT_NE(dagger, nullptr);
  const std::string before = Saved();
  LocalServerManager::BuyItem(*dagger, LocalServer::PurchaseManager::kBuyWithGold);
  EXPECT_EQ(client.errorCodes.back(), static_cast<int32_t>(StringValueType::INVENTORY_FULL));
  // The saved form includes the balances and the player's items, so equality rules out both a
  // charge and a moved item.
  EXPECT_EQ(Saved(), before);

  // An item the shop does not hold is never sold.
  auto mine = At(kGrid, 0);
  LocalServerManager::BuyItem(*mine, LocalServer::PurchaseManager::kBuyWithGold);
  EXPECT_EQ(Saved(), before);
}

TEST_F(EconomyTest, SpecialPurchasesAreChargedInGemsAndKeepTheirLimits) {
  // These purchases are asked for by their catalogue entry and do not come off the shop's shelf,
  // so the test stocks nothing for them.
  auto special = [](const std::string& id) { return InventoryItem(ItemCatalog::Instance()->Get(id)); };
  SetBalances(100000, 40);
  // Named with the gold code, the upgrade is still priced and paid in gems.
  LocalServerManager::BuyItem(special("402"), LocalServer::PurchaseManager::kBuyWithGold);
  EXPECT_EQ(Inv().PurchaseCount("402"), 0) << "40 gems do not pay for it";
  EXPECT_EQ(Gold(), 100000);
  SetBalances(100000, 10000);
  const int32_t size = Inv().InventorySize();
  // The same call that was refused with 40 gems now goes through: the balance falls from 10000 to
  // 9900 and the gold is untouched, although the code names gold.
  LocalServerManager::BuyItem(special("402"), LocalServer::PurchaseManager::kBuyWithGold);
  EXPECT_EQ(Inv().PurchaseCount("402"), 1);
  EXPECT_EQ(Gems(), 10000 - 100);
  EXPECT_EQ(Gold(), 100000);
  EXPECT_GT(Inv().InventorySize(), size);
  EXPECT_TRUE(client.sentPurchases);
  // More attempts than the limit allows; the count stops at INVENTORY_LVL_MAX and the ones past it
  // answer ERROR_BUYING_ITEM.
  for (int i = 0; i < 5; ++i) LocalServerManager::BuyItem(special("402"), LocalServer::PurchaseManager::kBuyWithGems);
  EXPECT_EQ(Inv().PurchaseCount("402"), GameSpecs::INVENTORY_LVL_MAX);
  EXPECT_EQ(client.errorCodes.back(), static_cast<int32_t>(StringValueType::ERROR_BUYING_ITEM));

  for (int i = 0; i < 4; ++i) LocalServerManager::BuyItem(special("374"), LocalServer::PurchaseManager::kBuyWithGems);
  EXPECT_EQ(Inv().PurchaseCount("374"), GameSpecs::CRAFT_LVL_MAX);
  EXPECT_EQ(Player().UserDefaultData.CraftingData.CraftingLvl, GameSpecs::CRAFT_LVL_MAX);

  LocalServerManager::BuyItem(special("373"), LocalServer::PurchaseManager::kBuyWithGems);
  // Read after the first purchase, so it also serves as the expected balance for the refused boost
  // below.
  const int32_t gems = Gems();
  LocalServerManager::BuyItem(special("373"), LocalServer::PurchaseManager::kBuyWithGems);
  EXPECT_EQ(Gems(), gems) << "a unique purchase is bought once";

  // A boost while none may be taken would be paid for nothing.
  Player().UserDefaultData.CraftingData.CraftBoostAvailable = false;
  LocalServerManager::BuyItem(special("410"), LocalServer::PurchaseManager::kBuyWithGems);
  EXPECT_EQ(Gems(), gems);
  Player().UserDefaultData.CraftingData.CraftBoostAvailable = true;
  LocalServerManager::BuyItem(special("410"), LocalServer::PurchaseManager::kBuyWithGems);
  EXPECT_EQ(Player().UserDefaultData.CraftingData.CraftBoost, GameSpecs::CRAFT_BOOST);
  EXPECT_FALSE(Player().UserDefaultData.CraftingData.CraftBoostAvailable);
}

// ---- forge

TEST_F(EconomyTest, ForgeJobsRunOnTheUniversalClock) {
  // Without a boost the job runs its full time, which the steps of the clock below depend on.
  Player().UserDefaultData.CraftingData.CraftBoost = 0;
  Player().UserDefaultData.CraftingData.CraftBoostAvailable = false;
  Give("1", kPanel, 0);
  Give("2", kPanel, 1);
  LocalServerManager::CraftItem(kPanel);
  ASSERT_EQ(replies.craftCode, 0);
  // A copy, because completing the job removes it from the list and the item id is still needed
  // after that.
  const ItemCraftData job = Player().UserDefaultData.CraftingData.Items.at(0);
  EXPECT_FALSE(job.ItemId.empty());
  EXPECT_EQ(job.TimeStarted, FormatCraftStamp(kStart));
  LocalServerManager::CraftItem(kPanel);
  EXPECT_EQ(replies.craftCode, 2) << "one job per panel";

  // Nothing leaves or joins a busy panel.
  Swap(Slot(1, 0, kPanel), Slot(0, 5, kGrid));
  EXPECT_EQ(replies.swapCode, 2);

  // 59 seconds are too few and 61 are enough, so the job's length lies between those two.
  platform::Clock::Advance(seconds(59));
  LocalServerManager::CraftCompleted(kPanel);
  EXPECT_EQ(replies.craftCode, 2) << "too early";
  platform::Clock::Advance(seconds(2));
  LocalServerManager::CraftCompleted(kPanel);
  EXPECT_EQ(replies.craftCode, 0);
  // The made item takes the place of its ingredients on the same panel, and its recipe becomes
  // known.
  ASSERT_EQ(Inv().ItemsAt(kPanel).size(), 1u);
  EXPECT_EQ(Inv().ItemsAt(kPanel)[0]->ItemId(), job.ItemId);
  EXPECT_EQ(replies.last.Count(), 3u) << "two ingredients gone, one item made";
  const auto& known = Player().UserDefaultData.CraftingData.KnownIngredients;
  EXPECT_NE(std::find(known.begin(), known.end(), job.ItemId), known.end());
  EXPECT_TRUE(Player().UserDefaultData.CraftingData.Items.empty());

  // A sword and a sharpening stone sharpen; a sword and a hammer make nothing.
  Inv().ResetInventory();
  auto sword = Give("600", kPanel + 1, 0);
  auto hammer = Give("335", kPanel + 1, 1);
  LocalServerManager::CraftItem(kPanel + 1);
  EXPECT_EQ(replies.craftCode, 2);
  Inv().DeleteItemById(hammer->Id, 1);
  auto stone = Give("334", kPanel + 1, 1);
  LocalServerManager::CraftItem(kPanel + 1);
  ASSERT_EQ(replies.craftCode, 0);
  EXPECT_EQ(Player().UserDefaultData.CraftingData.Items.at(0).ItemUpdateType,
            static_cast<uint8_t>(ItemUpdateType::Sharpen));
  // Cancelling removes the job only. A second cancel finds none and is refused, which is how the
  // test knows the first one really ended it.
  LocalServerManager::CraftCancel(kPanel + 1);
  EXPECT_EQ(replies.craftCode, 0);
  EXPECT_EQ(Inv().ItemsAt(kPanel + 1).size(), 2u) << "a cancel leaves the panel's items";
  LocalServerManager::CraftCancel(kPanel + 1);
  EXPECT_EQ(replies.craftCode, 2);

  // The updated item gone: the job fails and the tool stays.
  LocalServerManager::CraftItem(kPanel + 1);
  // Deleting through the inventory skips the request checks that guard a busy panel, so the job
  // loses its item while it runs. The failed completion still ends the job; otherwise the panel
  // would stay busy for good.
  Inv().DeleteItemById(sword->Id, 1);
  platform::Clock::Advance(seconds(3600));
  LocalServerManager::CraftCompleted(kPanel + 1);
  EXPECT_EQ(replies.craftCode, 2);
  EXPECT_TRUE(Player().UserDefaultData.CraftingData.Items.empty());
  EXPECT_NE(Inv().FindItem(stone->Id), nullptr);

  // No job outside the three panels: completing one would clear its whole location.
  Give("1", kGrid, 0);
  Give("2", kGrid, 1);
  LocalServerManager::CraftItem(kGrid);
  EXPECT_EQ(replies.craftCode, 2);
}

TEST_F(EconomyTest, ACompletionRechecksThePanelAndDismantlingYieldsTheRecipe) {
  Player().UserDefaultData.CraftingData.CraftBoost = 0;
  auto one = Give("1", kPanel, 0);
  auto two = Give("2", kPanel, 1);
  LocalServerManager::CraftItem(kPanel);
  ASSERT_EQ(replies.craftCode, 0);
  // The second ingredient lies in slot 1 of the busy panel, so this sale has to be refused like a
  // drag would be.
  LocalServerManager::SellItem(SlotData{1, 1, kPanel, ""});
  EXPECT_NE(Inv().FindItem(two->Id), nullptr) << "nothing is sold off a busy panel";
  // Whatever takes an ingredient away meanwhile, the job makes nothing from the rest.
  Inv().DeleteItemById(two->Id, 1);
  platform::Clock::Advance(seconds(3600));
  LocalServerManager::CraftCompleted(kPanel);
  EXPECT_EQ(replies.craftCode, 2);
  EXPECT_TRUE(Player().UserDefaultData.CraftingData.Items.empty());
  ASSERT_EQ(Inv().ItemsAt(kPanel).size(), 1u);
  EXPECT_EQ(Inv().ItemsAt(kPanel)[0], one);

  auto sword = Give("133", kPanel + 2, 0);
  // With this item beside it the sword is taken apart: the job is a Dismantle_Item, and its
  // completion replaces both items by the two ingredients of the sword's recipe.
  Give("478", kPanel + 2, 1);
  LocalServerManager::CraftItem(kPanel + 2);
  ASSERT_EQ(replies.craftCode, 0);
  EXPECT_EQ(Player().UserDefaultData.CraftingData.Items.at(0).ItemUpdateType,
            static_cast<uint8_t>(ItemUpdateType::Dismantle_Item));
  platform::Clock::Advance(seconds(3600));
  LocalServerManager::CraftCompleted(kPanel + 2);
  ASSERT_EQ(replies.craftCode, 0);
  std::vector<std::string> yield;
  for (const auto& item : Inv().ItemsAt(kPanel + 2)) yield.push_back(item->ItemId());
  EXPECT_EQ(yield, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Inv().FindItem(sword->Id), nullptr);
}

TEST_F(EconomyTest, CraftTimesShrinkWithUpgradesAndBoosts) {
  auto& crafting = Player().UserDefaultData.CraftingData;
  crafting.CraftBoost = 0;
  std::string legendary;
  for (const auto& entry : ItemCatalog::Instance()->Items())
    if (entry->Rarity() == RarityType::Legendary) legendary = entry->ItemId();
  ASSERT_FALSE(legendary.empty());
  // The index is the number of upgrades held. The first two each halve the time, 312 to 156 to 78,
  // and the third brings it down to 1.
  const float expected[] = {312, 156, 78, 1};
  for (int upgrades = 0; upgrades <= 3; ++upgrades) {
    SCOPED_TRACE(upgrades);
    EXPECT_EQ(LocalServer::CraftingManager(&Player()).ComputeCreationTime(legendary, ItemUpdateType::Null),
              expected[upgrades]);
    ItemInstance upgrade;
    upgrade.ItemId = "374";
    // Added after the measurement, so the pass numbered 2 measures with exactly two upgrades.
    Inv().AddPurchasableItem(upgrade);
  }
  crafting.CraftBoost = 2;
  LocalServer::CraftingManager forge(&Player());
  // Asking for the time spends a boost. Two boosts give two answers of 1 and leave 0, so this
  // method must not be called merely to show a time. That is also why the upgrade loop starts with
  // the boost at 0.
  EXPECT_EQ(forge.ComputeCreationTime("1", ItemUpdateType::Null), 1);
  EXPECT_EQ(forge.ComputeCreationTime("1", ItemUpdateType::Null), 1);
  EXPECT_EQ(crafting.CraftBoost, 0);
}

// ---- spells

TEST_F(EconomyTest, SpellsAreLearnedUnlearnedAndDragged) {
  std::vector<std::string> spells;
  // Native spells are left out, because the fighter knows them already and learning one would not
  // be a new assignment.
  fighter->RefreshSpells();
  for (const auto& entry : ItemCatalog::Instance()->Spells()) {
    const bool native = std::any_of(fighter->KnownSpells.begin(), fighter->KnownSpells.end(),
                                    [&](const SpellData& known) { return known.ItemId == entry->ItemId(); });
    if (!native) spells.push_back(entry->ItemId());
  }
  ASSERT_GE(spells.size(), 3u);
  const int32_t limit = fighter->SpellSlotLimit();
  ASSERT_GE(limit, 2);
  auto& book = Player().PlayerSpellData.SpellBook;
  book.clear();
  auto entry = [](const std::string& id, int32_t slot, int32_t qty) {
    SpellData e;
    e.ItemId = id;
    e.SlotId = slot;
    e.Qty = qty;
    e.Location = SpellLocation::SpellBook;
    return e;
  };
  // The quantities choose the paths: 3 is split when a copy is learned, 1 moves as a whole, and 9
  // is one short of a full stack.
  book = {entry(spells[0], 0, 3), entry(spells[1], 1, 1), entry(spells[2], 2, 9)};

  SpellData request;
  request.ItemId = spells[0];
  LocalServerManager::LearnSpell(request);
  // One copy leaves the stack of 3, and a new entry at the end of the book's list holds it as an
  // assigned spell in the first free slot.
  EXPECT_EQ(book[0].Qty, 2);
  ASSERT_EQ(book.size(), 4u);
  EXPECT_EQ(book[3].Location, SpellLocation::Equiped);
  EXPECT_EQ(book[3].SlotId, 0);
  const size_t replies0 = replies.spellReplies.size();
  LocalServerManager::LearnSpell(request);
  EXPECT_EQ(replies.spellReplies.size(), replies0) << "a known spell is not learned twice";

  request.ItemId = spells[1];
  LocalServerManager::LearnSpell(request);
  EXPECT_EQ(book[1].Location, SpellLocation::Equiped) << "a stack of one moves itself";
  EXPECT_EQ(book[1].SlotId, 1);

  // Unlearning passes a full stack by and merges into one of 9.
  book[0].Qty = 10;
  // Slot 0 holds 10 and slot 2 now the same spell with 9, so the returned copy must pass the first
  // and make the second 10.
  book[2].ItemId = spells[0];
  request.ItemId = spells[0];
  LocalServerManager::UnlearnSpell(request);
  EXPECT_EQ(book[2].Qty, 10);

  // Drags: onto a slot past the fighter's limit or past the book fails; an assigned spell onto an
  // empty book slot is unassigned.
  SpellData from = book[1], to;
  to.Location = SpellLocation::Equiped;
  to.CharacterId = fighter->CharacterId();
  // Slots run from 0 to limit - 1, so limit itself is the first one outside.
  to.SlotId = limit;
  LocalServerManager::SwapSpells({from, to});
  EXPECT_EQ(replies.errorCodes.back(), static_cast<int32_t>(StringValueType::ERROR));
  to.Location = SpellLocation::SpellBook;
  to.CharacterId.clear();
  to.SlotId = 100;
  LocalServerManager::SwapSpells({from, to});
  EXPECT_EQ(book[1].Location, SpellLocation::Equiped);
  to.SlotId = 5;
  LocalServerManager::SwapSpells({from, to});
  EXPECT_EQ(book[1].Location, SpellLocation::SpellBook);
  EXPECT_EQ(book[1].SlotId, 5);
  EXPECT_TRUE(book[1].CharacterId.empty());
  // A stack of 10 dragged onto an empty spell slot gives one copy away.
  SpellData stack = book[2];
  to.Location = SpellLocation::Equiped;
  to.CharacterId = fighter->CharacterId();
  to.SlotId = 0;
  LocalServerManager::SwapSpells({stack, to});
  // A fighter's slot takes a single copy, so 10 becomes 9 and the copy is a new last entry of the
  // list.
  EXPECT_EQ(book[2].Qty, 9);
  EXPECT_EQ(book.back().Location, SpellLocation::Equiped);
}

// ---- ads

TEST_F(EconomyTest, AdRewardsArePaidOneSecondLaterInOrder) {
  platform::testing::WorldStepper app;
  // The delayed rewards need a running scene with an Updater, which StepSeconds moves forward.
  app.BuildScene([](platform::Scene&) { platform::SceneObject::Create("Updater")->AddComponent<Updater>(); });
  auto first = Give("100", kGrid, 0), second = Give("101", kGrid, 1);
  first->SetStatus(static_cast<int32_t>(ItemStatus::RewardLocked));
  second->SetStatus(static_cast<int32_t>(ItemStatus::RewardLocked));
  auto& crafting = Player().UserDefaultData.CraftingData;
  crafting.CraftBoostAvailable = true;
  crafting.CraftBoost = 0;

  // No ad is shown, yet the unlock is offered all the same: the code is 2 at once and the reward
  // follows after the delay.
  LocalServerManager::UnlockItem(*first);
  EXPECT_EQ(replies.unlockCode, 2) << "no ad is shown";
  LocalServerManager::UnlockItem(*second);
  LocalServerManager::RequestRewardAd(1);
  // All three requests are made before time moves. After 0.5 seconds nothing is paid; 0.6 more
  // make 1.1, past the one second.
  app.StepSeconds(0.5f);
  EXPECT_EQ(first->Status(), static_cast<int32_t>(ItemStatus::RewardLocked));
  app.StepSeconds(0.6f);
  EXPECT_EQ(first->Status(), 0);
  EXPECT_EQ(second->Status(), 0);
  ASSERT_EQ(client.rewards.size(), 2u);
  EXPECT_NE(client.rewards[0].Find(first->Id), nullptr) << "granted in the order offered";
  EXPECT_NE(client.rewards[1].Find(second->Id), nullptr);
  // Reward type 1 is the crafting boost, paid in the same round as the two unlocked items.
  EXPECT_EQ(crafting.CraftBoost, GameSpecs::CRAFT_REWARD_BOOST);
  EXPECT_FALSE(Player().AdManager->ShowInterstitalAd());
}

TEST_F(EconomyTest, AnAttributeBookRaisesTheFighterInTheSameSaveThatUsesIt) {
  struct Case {
    std::string_view book;
    StatName stat;
  };
  for (const Case& c : {Case{ItemInfo::BOOK_OF_STRENGTH, StatName::Strength}, Case{ItemInfo::BOOK_OF_AGILITY, StatName::Agility},
                        Case{ItemInfo::BOOK_OF_INTELLECT, StatName::Intellect}}) {
    SCOPED_TRACE(std::string(c.book));
    Player().SavePlayerDataLocally();
    const float before = StoredStat(fighter->CharacterId(), c.stat);
    auto book = Give(std::string(c.book), kGrid, 5);
    LocalServerManager::UseItem(*book);
    // Both checks read the device copy. If the save came before the stat was raised, a restart
    // could lose the book without gaining the point, and this check would fail.
    EXPECT_EQ(StoredStat(fighter->CharacterId(), c.stat), before + 1);
    EXPECT_EQ(Stored<PlayerInventoryData>("PlayerInventoryData").Inventory.Find(book->Id), nullptr) << "the book is used";
  }
  // Without a selected fighter the book is not used.
  Player().CharacterManager->InitCharacters(nullptr);
  // InitCharacters has just left no fighter selected. A grid location keeps Give from using the
  // old fighter pointer.
  auto book = Give(std::string(ItemInfo::BOOK_OF_STRENGTH), kGrid, 6);
  LocalServerManager::UseItem(*book);
  EXPECT_EQ(book->Quantity(), 1);
}

TEST_F(EconomyTest, TheUnlearningTomeSendsSpellsPastTheNewLimitBackOrIsRefused) {
  CharacterInstance* novice = Player().CharacterManager->AddNewCharacter("Nia", ClassType::Warrior, {}, nullptr);
  // A new fighter shows how many slots are left after the tome, which puts the selected fighter
  // back to level 1.
  const int32_t low = novice->SpellSlotLimit(), high = fighter->SpellSlotLimit();
  ASSERT_GT(high, low);
  const auto spells = ItemCatalog::Instance()->Spells();
  // Fills the fighter's slots from 0 to slots - 1, each with a different spell and a single copy,
  // and leaves the book itself empty.
  auto assign = [&](int32_t slots) {
    std::vector<SpellData> book;
    for (int32_t slot = 0; slot < slots; ++slot) {
      SpellData e;
      e.ItemId = spells[static_cast<size_t>(slot)]->ItemId();
      e.CharacterId = fighter->CharacterId();
      e.Location = SpellLocation::Equiped;
      e.SlotId = slot;
      e.Qty = 1;
      book.push_back(e);
    }
    return book;
  };
  // A book whose eight slots hold full stacks of other spells has no room: refused, tome kept.
  std::vector<SpellData> full = assign(high);
  for (int32_t slot = 0; slot < GameSpecs::SPELLBOOK_SPELLS_SIZE; ++slot) {
    SpellData e;
    // Taken from beyond the assigned spells, so no stack in the book matches one that would have
    // to come back, and the full quantity rules out merging anyway.
    e.ItemId = spells[static_cast<size_t>(high + slot)]->ItemId();
    e.Location = SpellLocation::SpellBook;
    e.SlotId = slot;
    e.Qty = GameSpecs::ITEM_STACK_SIZE;
    full.push_back(e);
  }
  Player().PlayerSpellData.SpellBook = full;
  auto tome = Give(std::string(ItemInfo::TOME_UNLEARN), kGrid, 5);
  Player().SavePlayerDataLocally();
  const std::string before = Saved();
  LocalServerManager::UseItem(*tome);
  // The refusal has to come before anything is changed: a level already lost or a spell already
  // moved would show in this text.
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(tome->Quantity(), 1);
  EXPECT_EQ(Player().SelectedCharacter()->Level(), 10);

  // With room, the spells in slots the level-1 fighter lacks go back to the book.
  Player().PlayerSpellData.SpellBook = assign(high);
  LocalServerManager::UseItem(*tome);
  EXPECT_EQ(tome->Quantity(), 0);
  ASSERT_EQ(Player().SelectedCharacter()->Level(), 1);
  int32_t assigned = 0, inBook = 0;
  for (const SpellData& e : Player().PlayerSpellData.SpellBook) {
    if (e.Location == SpellLocation::Equiped) {
      ++assigned;
      // The tome keeps the spells in slots below the new limit. With 5 slots before and 2 after,
      // slots 0 and 1 stay and 3 spells return to the book without an owner.
      EXPECT_LT(e.SlotId, low);
    } else {
      ++inBook;
      EXPECT_TRUE(e.CharacterId.empty());
    }
  }
  EXPECT_EQ(assigned, low);
  EXPECT_EQ(inBook, high - low);
}

TEST_F(EconomyTest, AWatchedAdReportPaysOnlyAnOfferTheServerMade) {
  // Saved leaves the player's statistics out, and a counted ad might only show there, so they are
  // added.
  auto stats = [this] { return RecordSerializer::Serialize(Player().PlayerStatsData).value_or("") + Saved(); };
  const std::string before = stats();
  // These reports arrive though no ad was offered, the last one twice; the server pays only for an
  // offer of its own.
  for (int32_t result : {0, 1, 2, 2}) LocalServerManager::NotifyViewedReward(result);
  EXPECT_TRUE(Player().AdManager->AdsViewed.empty());
  EXPECT_EQ(stats(), before) << "no ad counted, nothing paid";
  LocalServerManager::RequestRewardAd(0);
  LocalServerManager::RequestRewardAd(77);
  EXPECT_TRUE(Player().AdManager->AdsViewed.empty()) << "unknown reward types make no offer";
}

TEST_F(EconomyTest, ARewardIsSavedWhenItIsGranted) {
  platform::testing::WorldStepper app;
  app.BuildScene([](platform::Scene&) { platform::SceneObject::Create("Updater")->AddComponent<Updater>(); });
  auto& crafting = Player().UserDefaultData.CraftingData;
  crafting.CraftBoostAvailable = true;
  crafting.CraftBoost = 0;
  LocalServerManager::RequestRewardAd(1);
  app.StepSeconds(1.2f);
  ASSERT_EQ(crafting.CraftBoost, GameSpecs::CRAFT_REWARD_BOOST);
  // No save is asked for in this test, so the boost can be in the device copy only if granting it
  // saved it.
  EXPECT_EQ(Stored<UserDefaultData>("UserDefaultData").CraftingData.CraftBoost, GameSpecs::CRAFT_REWARD_BOOST);
}

TEST_F(EconomyTest, TheSaleReplyKeepsTheSoldMark) {
  auto potions = Give("95", kGrid, 3, 4);
  // Two of four units are sold, so the stack survives and the sold mark with its price is carried
  // on an item that still exists.
  LocalServerManager::SellItem(Slot(2, 3, kGrid));
  const InventoryData* sold = replies.last.Find(potions->Id);
  ASSERT_NE(sold, nullptr);
  ASSERT_TRUE(sold->ItemInstanceData.Annotation.has_value());
  EXPECT_EQ(sold->ItemInstanceData.Annotation->DropType, static_cast<uint8_t>(ItemDropType::ItemSold));
  EXPECT_GT(sold->ItemInstanceData.Annotation->Price, 0);
}

TEST_F(EconomyTest, TakingOffAnotherFightersItemMovesThatItem) {
  CharacterInstance* other = Player().CharacterManager->AddNewCharacter("Nia", ClassType::Warrior, {}, nullptr);
  auto own = Give("601", kWeapon, 0);
  // Added directly, because Give would make the test's own fighter the owner. Both fighters now
  // have an item at the same place and slot.
  auto theirs = Inv().AddNewItemToInventory("600", 0, kWeapon, other->CharacterId(), 1, true);
  ASSERT_NE(theirs, nullptr);
  // The request carries nothing but the location record, owner included. Only the owner tells the
  // two weapons apart, so a lookup by place and slot alone would take off the wrong one.
  InventoryItem request;
  *request.ItemLocationData() = *theirs->ItemLocationData();
  LocalServerManager::UnequipItem(request);
  EXPECT_EQ(theirs->Location(), kGrid);
  EXPECT_TRUE(theirs->CharacterId().empty());
  EXPECT_EQ(own->Location(), kWeapon);
  EXPECT_EQ(own->CharacterId(), fighter->CharacterId());
}

TEST_F(EconomyTest, BattleRequestsWithNoBattleOpenChangeNothing) {
  const std::string before = Saved();
  LocalServerManager::RequestBattleAction(BattleActionData{});
  LocalServerManager::OnBattleEventConfirmed(4);
  LocalServerManager::QuitBattle();
  EXPECT_FALSE(Player().IsQuitting) << "a later lost battle must not count as run away";
  EXPECT_EQ(Saved(), before);
  EXPECT_TRUE(replies.failed.empty());
}

TEST_F(EconomyTest, ARecruitIsTheOneTheServerMade) {
  CharacterAppearanceData look;
  // The server keeps the recruit it generated; AddRecruit takes no arguments, so a client cannot
  // pass in a fighter of its own making.
  auto shown = LocalServerManager::GenerateNewCharacter(look);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Lvl, fighter->Level());
  LocalServerManager::AddRecruit();
  ASSERT_EQ(Player().CharacterManager->Characters().size(), 2u);
  EXPECT_EQ(Player().CharacterManager->Characters().back()->Level(), fighter->Level());
  ASSERT_EQ(replies.rosters.size(), 1u);
  EXPECT_EQ(Stored<PlayerCharacterData>("PlayerCharacterData").CharacterData.Count(), 2u);
  LocalServerManager::AddRecruit();
  EXPECT_EQ(Player().CharacterManager->Characters().size(), 2u) << "one recruit is added once";
}

// ---- requests the server must not trust

TEST_F(EconomyTest, MalformedRequestsAreRefusedAndTheSavedFormStaysAsItWas) {
  const int32_t kMin = std::numeric_limits<int32_t>::min();
  struct World {
    InventoryManager::ItemPtr potions, sword, helmet, ring0, ring1, ring2, lens, loot, shopItem, worn;
    std::string spell;
  };
  // Builds the whole player again for every case, so no case sees the effects of an earlier one.
  // The state is arranged so that the bad requests come near to something real: taken ring slots,
  // a busy panel, stock in the shop and loot in the tray.
  auto build = [&](World& w) {
    LocalServerManager::InitPlayerInstance(nullptr);
    Inv().ResetInventory();
    fighter = Player().CharacterManager->AddNewCharacter("Brann", ClassType::Warrior, CharacterCreationData{}, nullptr);
    Player().CharacterManager->SelectCharacter(fighter->CharacterId());
    Strengthen();
    SetBalances(50, 5);
    w.potions = Give("95", kGrid, 0, 4);
    w.sword = Give("600", kGrid, 1);
    w.helmet = Give("830", kGrid, 2);
    w.ring2 = Give("1000", kGrid, 3);
    w.lens = Give("526", kGrid, 4);
    w.worn = Give("601", kWeapon, 0);
    w.ring0 = Give("1000", kRing, 0);
    w.ring1 = Give("1000", kRing, 1);
    w.loot = Give("97", kLoot, 0, 3);
    w.shopItem = Give("96", kShop, 0, 5);
    Give("1", kPanel, 0);
    Give("2", kPanel, 1);
    Give("3", kPanel + 1, 0);
    Give("3", kPanel + 1, 1);
    LocalServerManager::CraftItem(kPanel + 1);  // a busy panel
    w.spell = ItemCatalog::Instance()->Spells().front()->ItemId();
    SpellData book;
    book.ItemId = w.spell;
    book.Qty = 2;
    Player().PlayerSpellData.SpellBook = {book};
    Player().SavePlayerDataLocally();
  };
  auto spellAt = [](SpellLocation location, int32_t slot, const std::string& owner) {
    SpellData e;
    e.Location = location;
    e.SlotId = slot;
    e.CharacterId = owner;
    return e;
  };
  auto special = [](const std::string& id) { return InventoryItem(ItemCatalog::Instance()->Get(id)); };
  // One bad request with the name that a failure prints. prepare is optional and runs before the
  // state is recorded, so what it changes is not held against the request.
  struct Case {
    const char* name;
    std::function<void(World&)> request;
    std::function<void(World&)> prepare = {};
  };
  const Case cases[] = {
      {"a drag of three slots", [](World&) { LocalServerManager::SwapItems({Slot(1, 0, kGrid), Slot(0, 9, kGrid), Slot(0, 8, kGrid)}); }},
      {"a drag of one slot", [](World&) { LocalServerManager::SwapItems({Slot(1, 0, kGrid)}); }},
      {"a split of a negative quantity", [](World&) { Swap(Slot(-3, 0, kGrid), Slot(0, 9, kGrid)); }},
      {"a split of nothing", [](World&) { Swap(Slot(0, 0, kGrid), Slot(0, 9, kGrid)); }},
      {"a split of more than the stack", [](World&) { Swap(Slot(7, 0, kGrid), Slot(0, 9, kGrid)); }},
      {"a split of the lowest integer", [kMin](World&) { Swap(Slot(kMin, 0, kGrid), Slot(0, 9, kGrid)); }},
      {"a drag out of the shop", [](World&) { Swap(Slot(1, 0, kShop), Slot(0, 9, kGrid)); }},
      {"a drag into the shop", [](World&) { Swap(Slot(1, 1, kGrid), Slot(0, 3, kShop)); }},
      {"a drag into the purchase list", [](World&) { Swap(Slot(1, 1, kGrid), Slot(0, 0, 103)); }},
      {"a drag to a slot past the grid", [](World&) { Swap(Slot(1, 1, kGrid), Slot(0, 9999, kGrid)); }},
      {"a drag to slot -1", [](World&) { Swap(Slot(1, 1, kGrid), Slot(0, -1, kGrid)); }},
      {"a drag to a panel slot past four", [](World&) { Swap(Slot(1, 1, kGrid), Slot(0, 4, kPanel + 2)); }},
      {"a helmet into helmet slot 3", [](World&) { Swap(Slot(1, 2, kGrid), Slot(0, 3, 6)); }},
      {"a third ring into ring slot 2", [](World&) { Swap(Slot(1, 3, kGrid), Slot(0, 2, kRing)); }},
      {"a drag onto itself", [](World&) { Swap(Slot(4, 0, kGrid), Slot(4, 0, kGrid)); }},
      {"a drag off a busy panel", [](World&) { Swap(Slot(1, 0, kPanel + 1), Slot(0, 9, kGrid)); }},
      {"a drag onto a busy panel", [](World&) { Swap(Slot(1, 0, kGrid), Slot(0, 2, kPanel + 1)); }},
      {"equipping an item that is not there",
       [](World&) {
         // An item that exists only in the request: it names a place where the player has nothing,
         // so the server has to look it up instead of taking the request's word.
         InventoryItem ghost;
         ghost.ItemLocationData()->LId = kGrid;
         ghost.ItemLocationData()->SId = 29;
         LocalServerManager::EquipItem(ghost, DescriptionType::ItemEquip);
       }},
      {"unequipping an empty slot",
       [](World&) {
         InventoryItem ghost;
         ghost.ItemLocationData()->LId = 6;
         LocalServerManager::UnequipItem(ghost);
       }},
      {"a grab of a negative quantity", [](World&) { LocalServerManager::GrabLoot(Slot(-2, 0, kLoot)); }},
      {"a grab of more than the tray holds", [](World&) { LocalServerManager::GrabLoot(Slot(4, 0, kLoot)); }},
      {"a grab from the shop", [](World&) { LocalServerManager::GrabLoot(Slot(1, 0, kShop)); }},
      {"a grab of the whole shop", [](World&) { LocalServerManager::GrabLoot(Slot(1, 2147483647, kShop)); }},
      {"a grab from an empty tray slot", [](World&) { LocalServerManager::GrabLoot(Slot(1, 4, kLoot)); }},
      {"using shop stock", [](World& w) { LocalServerManager::UseItem(*w.shopItem); }},
      {"using loot not taken", [](World& w) { LocalServerManager::UseItem(*w.loot); }},
      {"using a sword", [](World& w) { LocalServerManager::UseItem(*w.sword); }},
      {"using an empty slot",
       [](World&) {
         InventoryItem ghost;
         ghost.ItemLocationData()->LId = kGrid;
         ghost.ItemLocationData()->SId = 20;
         LocalServerManager::UseItem(ghost);
       }},
      {"a purchase with the real-money code", [](World& w) { LocalServerManager::BuyItem(*w.shopItem, 3052); }},
      {"a purchase of an item the shop does not hold", [](World& w) { LocalServerManager::BuyItem(*w.sword, 3050); }},
      {"a purchase of an unknown item", [](World&) { LocalServerManager::BuyItem(InventoryItem(), 3050); }},
      {"a purchase without the gold", [](World& w) { LocalServerManager::BuyItem(*w.shopItem, 3050); }},
      {"a purchase in gems of an item priced in gold only", [](World& w) { LocalServerManager::BuyItem(*w.shopItem, 3051); }},
      {"a special purchase without a price", [special](World&) { LocalServerManager::BuyItem(special("484"), 3051); }},
      {"a special purchase named in gold without the gems", [special](World&) { LocalServerManager::BuyItem(special("402"), 3050); }},
      {"a craft boost while none is available", [special](World&) { LocalServerManager::BuyItem(special("410"), 3051); },
       [](World&) {
         // The gems are raised from 5 to 500, so the closed offer and not a low balance is what
         // has to stop the purchase.
         SetBalances(50, 500);
         Player().UserDefaultData.CraftingData.CraftBoostAvailable = false;
       }},
      {"a job on the grid", [](World&) { LocalServerManager::CraftItem(kGrid); }},
      {"a job at location 255", [](World&) { LocalServerManager::CraftItem(255); }},
      {"a job on a busy panel", [](World&) { LocalServerManager::CraftItem(kPanel + 1); }},
      {"a job on an empty panel", [](World&) { LocalServerManager::CraftItem(kPanel + 2); }},
      {"a completion without a job", [](World&) { LocalServerManager::CraftCompleted(kPanel); }},
      {"a completion before the time", [](World&) { LocalServerManager::CraftCompleted(kPanel + 1); }},
      {"a cancel without a job", [](World&) { LocalServerManager::CraftCancel(kPanel); }},
      {"learning a spell the book lacks",
       [](World&) {
         SpellData s;
         s.ItemId = "no such spell";
         LocalServerManager::LearnSpell(s);
       }},
      {"unlearning a spell not known",
       [](World& w) {
         SpellData s;
         s.ItemId = w.spell;
         LocalServerManager::UnlearnSpell(s);
       }},
      {"a spell drag of one entry", [](World&) { LocalServerManager::SwapSpells({SpellData{}}); }},
      {"a spell drag to book slot 8",
       [spellAt](World&) {
         // The book has slots 0 to 7, so 8 is the first one outside.
         LocalServerManager::SwapSpells({spellAt(SpellLocation::SpellBook, 0, ""), spellAt(SpellLocation::SpellBook, 8, "")});
       }},
      {"a spell drag to slot -1",
       [spellAt, this](World&) {
         LocalServerManager::SwapSpells(
             {spellAt(SpellLocation::SpellBook, 0, ""), spellAt(SpellLocation::Equiped, -1, fighter->CharacterId())});
       }},
      {"a spell drag into another fighter's slot",
       [spellAt](World&) {
         LocalServerManager::SwapSpells({spellAt(SpellLocation::SpellBook, 0, ""), spellAt(SpellLocation::Equiped, 0, "other")});
       }},
      {"a spell drag to a native slot",
       [spellAt](World&) {
         LocalServerManager::SwapSpells({spellAt(SpellLocation::SpellBook, 0, ""), spellAt(SpellLocation::Native, 0, "")});
       }},
      {"an unlock of an item not owned", [](World&) { LocalServerManager::UnlockItem(InventoryItem()); }},
      {"an ad result of no kind", [](World&) { LocalServerManager::NotifyViewedReward(7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    build(w);
    if (c.prepare) c.prepare(w);
    // Recorded after building and preparing, just before the request, so any difference comes from
    // the request.
    const std::string before = Saved();
    c.request(w);
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(replies.failed.empty()) << "refused, not failed";
  }
}

// Total worth of the player: balances, every unit the player owns (the shop's stock is not
// theirs) and the special purchases, at catalogue prices (a gem counted as 100 gold); and the units
// of every item id wherever they lie, shop included.
struct Worth {
  int64_t gold = 0, gems = 0, value = 0;
  std::map<std::string, int64_t> units;
};

Worth WorthOf(PlayerInstance& player) {
  Worth w;
  w.gold = *player.CurrencyManager->Currency.Find("GD");
  w.gems = *player.CurrencyManager->Currency.Find("GM");
  w.value = w.gold + 100 * w.gems;
  for (const auto& item : player.InventoryManager->Inventory()) {
    if (item->Quantity() <= 0) continue;
    w.units[item->ItemId()] += item->Quantity();
    // Shop stock counts in units but not in value. A purchase thus leaves the units of an id as
    // they were, while the player's value loses the price paid and gains the item's catalogue
    // price.
    if (item->Location() == kShop) continue;
    if (auto entry = ItemCatalog::Instance()->Get(item->ItemId())) w.value += int64_t{entry->Gold} * item->Quantity();
  }
  // A special purchase keeps its worth: paying 100 gems takes 10000 off the value, and the
  // purchase on this list puts 10000 back.
  for (const auto& purchase : player.InventoryManager->GemPurchases())
    if (auto entry = ItemCatalog::Instance()->Get(purchase.ItemId)) w.value += 100 * int64_t{entry->Gem};
  return w;
}

TEST_F(EconomyTest, NoSequenceOfRequestsCreatesGoldGemsOrItems) {
  // The grid appears three times among 18 entries, so a random slot lands there once in six.
  const int32_t locations[] = {kGrid, kGrid, kGrid, 0, 1, 2, 3, 4, 6, 9, 10, 11, kPanel, kPanel + 1, kLoot, kChestTray, kShop, 103};
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    platform::Random::Seed(seed);
    // The requests are drawn from their own generator, apart from the server's, and both take the
    // same seed. A failure named by its seed can therefore be run again.
    std::mt19937 pick(static_cast<uint32_t>(seed));
    auto draw = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(pick); };
    LocalServerManager::InitPlayerInstance(nullptr);
    Inv().ResetInventory();
    fighter = Player().CharacterManager->AddNewCharacter("Brann", ClassType::Warrior, CharacterCreationData{}, nullptr);
    Player().CharacterManager->SelectCharacter(fighter->CharacterId());
    Strengthen();
    SetBalances(3000, 300);
    Player().UserDefaultData.CraftingData.CraftBoostAvailable = true;
    ShopManager::UpdateShopItems();
    const char* grid[] = {"95", "95", "97", "600", "133", "960", "1000", "1000", "830", "526", "1", "2", "3", "334", "650"};
    for (int32_t i = 0; i < 15; ++i) Give(grid[i], kGrid, i, draw(1, 3));
    for (int32_t i = 0; i < 3; ++i) Give(grid[draw(0, 14)], kLoot, i, draw(1, 4));
    Give("1", kPanel, 0);
    Give("2", kPanel, 1);

    Worth before = WorthOf(Player());
    for (int step = 0; step < 100; ++step) {
      const auto& items = Inv().Inventory();
      // Random slots mostly miss, so several operations aim at an item that exists. It may lie
      // anywhere, also in the shop or on a busy panel, and it is null once nothing is left.
      InventoryManager::ItemPtr any = items.empty() ? nullptr : items[static_cast<size_t>(draw(0, static_cast<int32_t>(items.size()) - 1))];
      auto slot = [&] {
        // The ranges go beyond what is allowed: negative quantities, more units than a stack holds
        // and slot -1. One slot in four names the fighter as owner.
        return SlotData{draw(-2, 12), draw(-1, 6), locations[draw(0, std::size(locations) - 1)],
                        draw(0, 3) == 0 ? fighter->CharacterId() : std::string()};
      };
      const int32_t op = draw(0, 11);
      SCOPED_TRACE(op);
      switch (op) {
        case 0:
        case 1: LocalServerManager::SwapItems({slot(), slot()}); break;
        case 2:
          // Draws from 0 to one more than the stack holds, so empty, partial, full and too large
          // drags can all occur.
          if (any) LocalServerManager::SwapItems({SlotData{draw(0, any->Quantity() + 1), any->SlotId(), any->Location(), any->CharacterId()}, slot()});
          break;
        case 3:
          if (any) LocalServerManager::EquipItem(*any, draw(0, 1) ? DescriptionType::ItemEquip : DescriptionType::Item_Equip_Secondary);
          break;
        case 4:
          if (any) LocalServerManager::UnequipItem(*any);
          break;
        case 5: LocalServerManager::GrabLoot(slot()); break;
        case 6: LocalServerManager::GrabLootAll(SlotData{0, 2147483647, draw(0, 1) ? kLoot : kShop, ""}); break;
        case 7:
          // Covers gold, gems and the store code, here without a transaction, so that last one
          // must never bring anything.
          if (any) LocalServerManager::BuyItem(*any, draw(3050, 3052));
          break;
        case 8: {
          const char* specials[] = {"402", "374", "373", "410", "427"};
          LocalServerManager::BuyItem(InventoryItem(ItemCatalog::Instance()->Get(specials[draw(0, 4)])), draw(3050, 3051));
          break;
        }
        // The grid, the three panels and one location past them. No completion is among the
        // operations: a finished job makes units that were not there before, which the checks
        // below would reject.
        case 9: LocalServerManager::CraftItem(draw(20, 24)); break;
        case 10: LocalServerManager::CraftCancel(draw(20, 24)); break;
        case 11:
          // Chests turn into their contents by design; everything else only uses up.
          if (any && any->ItemType() != ItemType::Chest) LocalServerManager::UseItem(*any);
          break;
      }
      {
        std::set<std::string> ids;
        // An id met twice would mean the same item exists twice, for example after a split that
        // kept the old id.
        for (const auto& item : Inv().Inventory()) ASSERT_TRUE(ids.insert(item->Id).second) << "duplicate id after op " << op << " step " << step;
      }
      // Each step is measured against the one before, so a gain cannot hide behind an earlier
      // loss. Gold spent at step 10 and returned at step 11 fails at step 11.
      const Worth after = WorthOf(Player());
      ASSERT_LE(after.gold, before.gold) << "step " << step;
      ASSERT_LE(after.gems, before.gems) << "step " << step;
      ASSERT_LE(after.value, before.value) << "step " << step;
      // The lookup adds an id that was not there with 0 units, so an item that appears from
      // nowhere fails as well.
      for (const auto& [id, units] : after.units) ASSERT_LE(units, before.units[id]) << id << " at step " << step;
      before = after;
    }
    ASSERT_TRUE(replies.failed.empty()) << replies.failed.front();
  }
}

}  // namespace
}  // namespace arena::server

namespace arena::server {
namespace {

// The tile world's chests: each opened chest's loot lands in the player's items and comes back for
// the client; the 13th of one entry is refused until the next entry.
TEST_F(EconomyTest, WorldChestsGiveTheirLootTwelveTimesPerEntry) {
  LocalServerManager::EnterWorld();
  size_t held = Inv().PlayerInventoryData().Inventory.Count();
  for (int32_t chest = 0; chest < LocalServerManager::kWorldChestsPerEntry; ++chest) {
    SCOPED_TRACE(chest);
    std::optional<LocalServerManager::WorldChestLoot> loot = LocalServerManager::OpenWorldChest(chest % 6);
    ASSERT_TRUE(loot.has_value());
    ASSERT_FALSE(loot->itemIds.empty());
    const size_t now = Inv().PlayerInventoryData().Inventory.Count();
    EXPECT_GT(now, held);
    // Every item the chest gave is a new entry and is in the answer: if the inventory grows from 4
    // to 6, the answer has to hold 2.
    EXPECT_EQ(loot->items.Count(), now - held);
    held = now;
    // Saved with the chest: a restart on this device finds the items.
    std::optional<PlayerSave::SaveMap> saved = PlayerSave::ReadDeviceCopy(Player().BackendPlayerId());
    ASSERT_TRUE(saved.has_value());
    const std::string& inventoryRecord = (*saved)["PlayerInventoryData"];
    for (const auto& [id, entry] : loot->items) EXPECT_NE(inventoryRecord.find(id), std::string::npos) << id;
  }
  EXPECT_FALSE(LocalServerManager::OpenWorldChest(1).has_value());
  EXPECT_EQ(Inv().PlayerInventoryData().Inventory.Count(), held);
  LocalServerManager::EnterWorld();
  EXPECT_TRUE(LocalServerManager::OpenWorldChest(99).has_value());  // held to level 4
  LocalServerManager::Reset();
  EXPECT_FALSE(LocalServerManager::OpenWorldChest(1).has_value());  // no player signed in
}

// A gem pack paid in the platform store: credited once per transaction, saved with the id, and
// answered only after the save; a start cut off before the save credits it at the next start.
TEST_F(EconomyTest, AStorePackIsCreditedOncePerTransactionAndOnlyASavedGrantCounts) {
  SetBalances(0, 0);
  const InventoryItem pack(LobbyContent::GetCatalogItem("438"));
  const std::string id = Player().BackendPlayerId();
  LocalServerManager::BuyItem(pack, 3052, "");
  LocalServerManager::BuyItem(*Give("12", kGrid, 3), 3052, "T-0");
  EXPECT_EQ(Gems(), 0) << "no transaction id, or no store product: nothing";
  EXPECT_TRUE(client.bought.empty());

  // The first delivery pays 100 gems, and the transaction id and the balance are checked in the
  // device copy, since a grant is worth something only if it survives a restart.
  LocalServerManager::BuyItem(pack, 3052, "T-1");
  EXPECT_EQ(Gems(), 100);
  EXPECT_EQ(client.bought, std::vector<std::string>{"438"});
  EXPECT_TRUE(LocalServerManager::IsPurchaseCredited("T-1"));
  EXPECT_EQ(Stored<CreditedPurchases>("CreditedPurchases").TransactionIds, std::vector<std::string>{"T-1"});
  EXPECT_EQ(Stored<UserDefaultData>("UserDefaultData").Gem, 100) << "the gems are in the same save";
  LocalServerManager::BuyItem(pack, 3052, "T-1");
  EXPECT_EQ(Gems(), 100) << "a redelivery pays nothing";
  EXPECT_EQ(client.bought.size(), 2u) << "and is answered, so the store may forget it";

  // Credited in memory, cut off before the save: the saved ledger does not hold it.
  ASSERT_TRUE(LocalServer::PurchaseManager(&Player()).RedeemProduct("439", "T-2"));
  // RedeemProduct was called directly, without the save that BuyItem makes, so the live balance
  // has the gems and the stored ledger does not. IsPurchaseCredited answers by the stored one.
  EXPECT_FALSE(LocalServerManager::IsPurchaseCredited("T-2"));
  LocalServerManager::Reset();
  LocalServerManager::InitPlayerInstance(nullptr);
  ASSERT_EQ(Player().BackendPlayerId(), id);
  EXPECT_EQ(Gems(), 100) << "the next start has the saved balance";
  LocalServerManager::BuyItem(InventoryItem(LobbyContent::GetCatalogItem("439")), 3052, "T-2");
  LocalServerManager::BuyItem(InventoryItem(LobbyContent::GetCatalogItem("439")), 3052, "T-2");
  // The saved 100 plus 250 from one credit make 350; a second credit would make 600.
  EXPECT_EQ(Gems(), 350) << "delivered again, credited once";
  EXPECT_TRUE(LocalServerManager::IsPurchaseCredited("T-1"));
}

}  // namespace
}  // namespace arena::server
