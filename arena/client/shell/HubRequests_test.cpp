// The hub's item requests played through the hub's context against the offline server with the
// shipped data: what the store holds, what the device saved and what the screens were asked.
#include <gtest/gtest.h>

#include "arena/client/kit/ports/ItemSignals.h"
#include "arena/client/shell/ItemCommands.h"
#include "arena/client/shell/RoadFixture.h"

using namespace road_testing;
using platform::LogCapture;

namespace {

// What the item screens were asked, in order.
struct Screens : platform::Lifetimed {
  std::vector<std::string> asked;
  std::shared_ptr<InventoryItem> chest;
  Screens() {
    ItemRequestSeams::CloseDescription.Add(this, [this] { asked.push_back("close"); });
    ItemRequestSeams::ReturnToParent.Add(this, [this] { asked.push_back("return"); });
    ItemRequestSeams::PlayEatAnimation.Add(this, [this](const std::string& id, bool food, const std::string& message) {
      asked.push_back("eat " + id + (food ? " food" : "") + (message.empty() ? "" : " " + message));
    });
    ItemRequestSeams::TryShowSpellSelection.Add(this, [this] { asked.push_back("spells"); });
    ItemRequestSeams::OnChestOpenned.Add(this, [this](const std::shared_ptr<InventoryItem>& c) {
      chest = c;
      asked.push_back("chest");
    });
    ItemRequestSeams::OnEatAnimation.Add(this, [this] { asked.push_back("hunger"); });
    ItemRequestSeams::OnSavedPlayerStats.Add(this, [this] { asked.push_back("saved"); });
  }
  std::vector<std::string> Take() { return std::exchange(asked, {}); }
};

class HubRequestsTest : public RoadTest {
 protected:
  float SavedStat(const std::string& stat) {
    auto characters = Saved<PlayerCharacterData>("PlayerCharacterData");
    if (!characters) return -1;
    const CharacterData* fighter = characters->CharacterData.Find(FighterId());
    if (!fighter || !fighter->Stats.StatValues) return -1;
    const StatFloat* value = fighter->Stats.StatValues->Find(stat);
    return value ? value->A : 0;
  }
  std::vector<std::shared_ptr<InventoryItem>> StoreItemsAt(int32_t location) {
    std::vector<std::shared_ptr<InventoryItem>> out;
    for (const auto& [id, item] : *Store()->InventoryItems)
      if (item.Location() == location) out.push_back(ClientItem(id));
    return out;
  }
  size_t InGrid(const std::string& itemId) {
    size_t n = 0;
    for (const auto& item : StoreItemsAt(20)) n += item->ItemId() == itemId;
    return n;
  }
  // Loot the server made, shown in the store as a battle's end would.
  std::shared_ptr<InventoryItem> Loot(const std::string& itemId) {
    Player()->InventoryManager->CreateLootItems({itemId});
    ReplyItems loot;
    std::string id;
    for (const auto& item : Player()->InventoryManager->Inventory())
      if (item->Location() == 100 && item->ItemId() == itemId && !Holds(item->Id)) {
        loot.Set(item->Id, item->GetInventoryItemDataForClient());
        id = item->Id;
      }
    Store()->UpdateInventoryItems(&loot);
    return id.empty() ? nullptr : ClientItem(id);
  }
  Screens screens;
};

TEST_F(HubRequestsTest, SwapUseEquipAndTheRestChangeTheStoreTheSaveAndTheScreens) {
  platform::Context& hub = Hub();

  // Swap: the sword moves to an empty slot.
  std::shared_ptr<InventoryItem> sword = Give("133", 25);
  ASSERT_TRUE(sword);
  hub.Get<SwapItemSignal>()->Dispatch({SwapSlot{25, 20}, SwapSlot{28, 20}}, 1);
  EXPECT_EQ(ClientItem(sword->Id)->SlotId(), 28);
  EXPECT_TRUE(screens.Take().empty());

  // A stat book: the server's one point, saved with the use, shown once.
  arena::server::LocalServerManager::SavePlayerDataLocally();
  const float strength = std::max(0.f, SavedStat("0"));
  std::shared_ptr<InventoryItem> book = Give("498", 24);
  hub.Get<UseItemSignal>()->Dispatch(book);
  EXPECT_FALSE(Holds(book->Id));
  EXPECT_FLOAT_EQ(SavedStat("0"), strength + 1);
  // The reply adds nothing of its own: the live fighter holds what was saved.
  const auto& live = Player()->CharacterManager->FindCharacterById(FighterId())->CharacterData->Stats.StatValues;
  ASSERT_TRUE(live && live->Find("0"));
  EXPECT_FLOAT_EQ(live->Find("0")->A, strength + 1);
  EXPECT_EQ(screens.Take(), (std::vector<std::string>{"eat 498 +1 " + GameStringPool::GetStatName(StatName::Strength), "close"}));

  // A spell book: the offered spells become the choices, and none lands in the inventory.
  std::shared_ptr<InventoryItem> tome = Give("11", 24);
  const size_t held = Store()->InventoryItems->Count();
  hub.Get<UseItemSignal>()->Dispatch(tome);
  ASSERT_TRUE(Store()->TempSpellChoices);
  EXPECT_FALSE(Store()->TempSpellChoices->empty());
  EXPECT_EQ(Store()->InventoryItems->Count(), held - 1);
  EXPECT_EQ(screens.Take(), (std::vector<std::string>{"spells", "close"}));

  // A recipe scroll: a recipe is learned, in the store and the saved account.
  const size_t known = Store()->UserDefaultData()->CraftingData.KnownIngredients.size();
  std::shared_ptr<InventoryItem> scroll = Give("120", 24);
  hub.Get<UseItemSignal>()->Dispatch(scroll);
  EXPECT_FALSE(Holds(scroll->Id));
  EXPECT_EQ(Store()->UserDefaultData()->CraftingData.KnownIngredients.size(), known + 1);
  EXPECT_EQ(Saved<UserDefaultData>("UserDefaultData")->CraftingData.KnownIngredients.size(), known + 1);
  EXPECT_EQ(screens.Take(), (std::vector<std::string>{"close"}));

  // A chest: its tray fills and the inventory shows it opening.
  std::shared_ptr<InventoryItem> chest = Give("100", 24);
  hub.Get<UseItemSignal>()->Dispatch(chest);
  EXPECT_FALSE(Holds(chest->Id));
  EXPECT_FALSE(StoreItemsAt(101).empty());
  EXPECT_EQ(screens.Take(), (std::vector<std::string>{"chest", "close"}));
  ASSERT_TRUE(screens.chest);
  EXPECT_EQ(screens.chest->ItemId(), "100");

  // Food: the fighter's hunger follows the server's, and the hunger display eats.
  std::shared_ptr<InventoryItem> bread = Give("112", 24);
  hub.Get<UseItemSignal>()->Dispatch(bread);
  const float hunger = Player()->CharacterManager->FindCharacterById(FighterId())->Hunger();
  EXPECT_FLOAT_EQ(Store()->Character()->CombinedData.Hunger, hunger);
  EXPECT_EQ(screens.Take(), (std::vector<std::string>{"eat 112 food", "hunger", "close"}));

  // Equip, unequip and discard.
  hub.Get<EquipItemSignal>()->Dispatch(ClientItem(sword->Id), DescriptionType::ItemEquip);
  EXPECT_EQ(ClientItem(sword->Id)->CharacterId(), FighterId());
  hub.Get<UnequipItemSignal>()->Dispatch(ClientItem(sword->Id));
  EXPECT_EQ(ClientItem(sword->Id)->Location(), 20);
  EXPECT_TRUE(ClientItem(sword->Id)->CharacterId().empty());
  hub.Get<DiscardItemSignal>()->Dispatch(ClientItem(sword->Id));
  EXPECT_TRUE(Holds(sword->Id));
  EXPECT_EQ(screens.Take(), (std::vector<std::string>{"close", "close"}));

  // Loot: one item grabbed, then the rest.
  std::shared_ptr<InventoryItem> first = Loot("110");
  ASSERT_TRUE(first);
  const size_t grid = InGrid("110");
  hub.Get<GrabLootItemSignal>()->Dispatch(SlotData{first->Quantity(), first->SlotId(), 100, FighterId()});
  EXPECT_TRUE(StoreItemsAt(100).empty());
  EXPECT_EQ(InGrid("110"), grid + 1);
  std::shared_ptr<InventoryItem> second = Loot("344");
  ASSERT_TRUE(second);
  hub.Get<GrabAllLootItemSignal>()->Dispatch(SlotData{second->Quantity(), second->SlotId(), 100, FighterId()});
  EXPECT_TRUE(StoreItemsAt(100).empty());
  EXPECT_EQ(InGrid("344"), 1u);
  EXPECT_EQ(screens.Take(), (std::vector<std::string>{"close", "close"}));
}

// The offline server grants an unlock a second after the unlock request, which has used the item
// at once: a reward for an item used up meanwhile must not bring it back.
TEST_F(HubRequestsTest, AnUnlockUsesTheItemAndItsLaterRewardBringsNoUsedUpItemBack) {
  std::shared_ptr<InventoryItem> bread = Give("112", 24);
  Player()->InventoryManager->FindItem(bread->Id)->SetStatus(static_cast<int32_t>(ItemStatus::RewardLocked));
  std::shared_ptr<InventoryItem> stack = Give("110", 23, 3);
  Player()->InventoryManager->FindItem(stack->Id)->SetStatus(static_cast<int32_t>(ItemStatus::RewardLocked));
  ReplyItems locked;
  locked.Set(bread->Id, Player()->InventoryManager->FindItem(bread->Id)->GetInventoryItemDataForClient());
  locked.Set(stack->Id, Player()->InventoryManager->FindItem(stack->Id)->GetInventoryItemDataForClient());
  Store()->UpdateInventoryItems(&locked);

  Hub().Get<UnlockItemSignal>()->Dispatch(ClientItem(bread->Id));
  EXPECT_EQ(g_replies, (std::vector<std::string>{"UnlockItem:2", "FoodEaten", "UseItem"}));
  EXPECT_FALSE(Holds(bread->Id));
  Hub().Get<UnlockItemSignal>()->Dispatch(ClientItem(stack->Id));
  EXPECT_EQ(ClientItem(stack->Id)->Quantity(), 2);
  EXPECT_TRUE(ClientItem(stack->Id)->IsRewardLocked());

  LogCapture log;
  app.StepSeconds(1.5f);
  EXPECT_EQ(std::count(g_replies.begin(), g_replies.end(), "RewardItemReceived"), 2);
  EXPECT_FALSE(Holds(bread->Id));
  EXPECT_TRUE(log.Contains("no longer held")) << log.Text();
  // The stack still held is unlocked, with what is left of it.
  EXPECT_FALSE(ClientItem(stack->Id)->IsRewardLocked());
  EXPECT_EQ(ClientItem(stack->Id)->Quantity(), 2);
}

TEST_F(HubRequestsTest, TheHelmetAndTheSaveGoThroughTheManagerScene) {
  platform::Context* manager = nullptr;
  for (platform::SceneObject* root : platform::SceneManager::GetSceneAt(0)->RootObjects())
    if (auto* view = root->GetComponent<platform::ContextView>()) manager = view->GetContext();
  ASSERT_NE(manager, nullptr);
  const bool visible = Store()->UserDefaultData()->HelmetVisible;
  manager->Get<ToggleHelmetSignal>()->Dispatch(nullptr);
  EXPECT_NE(Store()->UserDefaultData()->HelmetVisible, visible);
  EXPECT_EQ(Player()->UserDefaultData.HelmetVisible, Store()->UserDefaultData()->HelmetVisible);
  manager->Get<SavePlayerDataSignal>()->Dispatch(nullptr);
  EXPECT_EQ(Saved<UserDefaultData>("UserDefaultData")->HelmetVisible, Store()->UserDefaultData()->HelmetVisible);
  EXPECT_EQ(screens.Take(), (std::vector<std::string>{"saved"}));
  EXPECT_EQ(manager->GetCommandBinder().RetainedCount(), 0u);
}

TEST_F(HubRequestsTest, BadRequestsAndRepliesChangeNothing) {
  std::shared_ptr<InventoryItem> sword = Give("133", 25);
  const size_t held = Store()->InventoryItems->Count();
  // A swap of one slot or of three is refused before the server.
  for (std::vector<SwapSlot> slots : {std::vector<SwapSlot>{{25, 20}}, std::vector<SwapSlot>{{25, 20}, {26, 20}, {27, 20}}}) {
    LogCapture log;
    Hub().Get<SwapItemSignal>()->Dispatch(slots, 1);
    EXPECT_TRUE(log.Contains("pop-up error: Error - Can't swap that!")) << log.Text();
    EXPECT_TRUE(g_replies.empty());
    EXPECT_EQ(ClientItem(sword->Id)->SlotId(), 25);
  }
  EXPECT_EQ(Hub().GetCommandBinder().RetainedCount(), 0u);

  // Replies with a missing or an empty item set.
  ReplyItems none;
  SwapItemCommand::ProcessCommand(0, &none);
  SwapItemCommand::ProcessCommand(0, nullptr);
  EXPECT_EQ(screens.Take(), (std::vector<std::string>{"return", "return"}));
  {
    LogCapture log;
    UseItemCommand::ProcessCommand(sword, nullptr);
    EXPECT_TRUE(log.Contains("Null items!"));
    EXPECT_TRUE(screens.Take().empty());
  }
  EquipItemCommand::ProcessCommand(nullptr);
  UnequipItemCommand::ProcessCommand(nullptr);
  GrabLootItemCommand::ProcessCommand(&none);
  EXPECT_EQ(screens.Take(), (std::vector<std::string>{"close", "close", "close"}));
  EXPECT_EQ(Store()->InventoryItems->Count(), held);
  RewardItemReceivedCommand::ProcessCommand(nullptr, nullptr);
  IngredientLearnedCommand::ProcessCommand(nullptr, "");
  EXPECT_EQ(Store()->InventoryItems->Count(), held);

  // Without a store nothing happens at all.
  platform::SceneObject::Destroy(Store()->Object());
  app.Step();
  ASSERT_EQ(Store(), nullptr);
  SwapItemCommand::ProcessCommand(2, nullptr);
  EquipItemCommand::ProcessCommand(nullptr);
  UseItemCommand::ProcessCommand(sword, &none);
  FoodEatenCommand::ProcessCommand("112", nullptr);
  UnlockItemCommand::ProcessCommand(2, sword);
  EXPECT_TRUE(screens.Take().empty());
  EXPECT_TRUE(g_replies.empty());
}

}  // namespace

namespace {

TEST_F(HubRequestsTest, TheUseReplyByKindOfBook) {
  // The stat reset leaves to the sign-in and comes back with the fighter kept.
  std::vector<std::string> order;
  platform::Lifetimed owner;
  ItemRequestSeams::CacheCharacterId.Add(&owner, [&](const std::string& id) { order.push_back("cache " + id); });
  ItemRequestSeams::OnExitToLogin.Add(&owner, [&] { order.push_back("exit"); });
  ItemRequestSeams::OnTapToPlay.Add(&owner, [&] { order.push_back("tap"); });
  std::shared_ptr<InventoryItem> reset = Give("462", 24);
  Hub().Get<UseItemSignal>()->Dispatch(reset);
  EXPECT_EQ(order, (std::vector<std::string>{"cache " + FighterId(), "exit", "tap"}));

  // A spell book answered with placed items only: no choices, the selection is still asked.
  std::shared_ptr<InventoryItem> tome = Give("11", 23);
  screens.Take();
  ReplyItems placed;
  placed.Set(tome->Id, tome->GetInventoryItemDataForClient());
  UseItemCommand::ProcessCommand(tome, &placed);
  ASSERT_TRUE(Store()->TempSpellChoices);
  EXPECT_TRUE(Store()->TempSpellChoices->empty());
  EXPECT_EQ(screens.Take(), (std::vector<std::string>{"spells", "close"}));
}

TEST_F(HubRequestsTest, AScrollAnsweredWithNothingMarksEveryRecipeKnownAndSavesIt) {
  std::shared_ptr<InventoryItem> scroll = Give("120", 24);
  ReplyItems some;
  some.Set(scroll->Id, scroll->GetInventoryItemDataForClient());
  UseItemCommand::ProcessCommand(scroll, &some);
  EXPECT_FALSE(Store()->UserDefaultData()->HasAllIngredients);
  ReplyItems none;
  UseItemCommand::ProcessCommand(scroll, &none);
  EXPECT_TRUE(Store()->UserDefaultData()->HasAllIngredients);
  EXPECT_TRUE(Saved<UserDefaultData>("UserDefaultData")->HasAllIngredients);
}

TEST_F(HubRequestsTest, AScrollTheServerCannotUseLeavesTheRecipesAsTheyWere) {
  std::shared_ptr<InventoryItem> scroll = Give("120", 24);
  scroll->SetSlotId(31);  // the server holds nothing there
  Hub().Get<UseItemSignal>()->Dispatch(scroll);
  EXPECT_FALSE(Store()->UserDefaultData()->HasAllIngredients);
}

}  // namespace
