// The request table and the plain commands: each request's code, the server operation it reaches
// (seen by the reply the server sends) and its release; each pushed message's effect on the store.
#include <gtest/gtest.h>

#include <functional>

#include "arena/client/hub/ArenaHubScreens.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "arena/client/kit/ports/RequestCodes.h"
#include "arena/client/shell/ItemCommands.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/server/player/CurrencyManager.h"
#include "foundation/records/MessageRecords.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"

using namespace road_testing;
using platform::LogCapture;

namespace {

// Runs the client's item commands and the server's pushed messages against an offline server and a
// client store that the fixture sets up again for each test. Requests are executed directly or
// dispatched as signals in the hub, and the recording server and client append their replies to
// the shared g_replies in the order sent. Pushed messages are dispatched on the manager scene's
// context and judged by the log, the store and the interface. The second fixture turns on server
// authority, where a command waits and the test itself hands it a reply through OnCallBack.
class RequestTableTest : public RoadTest {};

// The rows run in order on one player and one store, so what an early row does to the sword is
// still in force for the rows after it.
TEST_F(RequestTableTest, EachRequestCarriesItsCodeReachesItsServerOperationAndIsReleased) {
  std::shared_ptr<InventoryItem> sword = Give("133", 25);
  std::shared_ptr<InventoryItem> bread = Give("112", 27, 2);
  ASSERT_TRUE(sword && bread);
  const std::string swordId = sword->Id;
  bool saved = false;
  // Saving sends no recorded reply, so this flag, checked after the loop, is the evidence that the
  // save row did its work.
  ItemRequestSeams::OnSavedPlayerStats.Add(Store(), [&] { saved = true; });
  const bool helmet = Player()->UserDefaultData.HelmetVisible;

  struct Row {
    std::string request;
    // A factory rather than a ready command: the payload is built when the row's turn comes, so
    // ClientItem copies the sword as the earlier rows left it.
    std::function<std::shared_ptr<CallbackCommand>()> make;
    int16_t code;
    // Compared whole and in order, so an extra, missing or reordered reply fails the row. The
    // number after a colon is the code the server passed with that reply.
    std::vector<std::string> replies;
    // Text expected in the log; an empty string means the log is not checked for that row.
    std::string logged;
  };
  // The fill step takes the concrete command because each SetPayload has its own parameters; only
  // afterwards is the pointer widened to the common base.
  auto with = [](auto command, auto fill) {
    fill(*command);
    return std::shared_ptr<CallbackCommand>(command);
  };
  const std::vector<Row> rows{
      {"swap",
       [&] {
         // Give put the sword in slot 25 of 20, so this asks to exchange it with slot 26. Later
         // rows find the sword by instance id and don't depend on its slot.
         return with(std::make_shared<SwapItemCommand>(),
                     [](SwapItemCommand& c) { c.SetPayload({SwapSlot{25, 20}, SwapSlot{26, 20}}, 1); });
       },
       LobbyMessageType::Item_Swap, {"SwapItem:0"}, ""},
      {"use", [&] { return with(std::make_shared<UseItemCommand>(), [&](UseItemCommand& c) { c.SetPayload(ClientItem(swordId)); }); },
       LobbyMessageType::Item_Use, {"UseItem"}, "This item cannot be used."},
      {"equip",
       [&] {
         return with(std::make_shared<EquipItemCommand>(),
                     [&](EquipItemCommand& c) { c.SetPayload(ClientItem(swordId), DescriptionType::ItemEquip); });
       },
       LobbyMessageType::Item_Equip, {"EquipItem"}, ""},
      {"unequip",
       [&] {
         return with(std::make_shared<UnequipItemCommand>(), [&](UnequipItemCommand& c) { c.SetPayload(ClientItem(swordId)); });
       },
       LobbyMessageType::Item_Unequip, {"UnequipItem"}, ""},
      {"discard",
       [&] {
         // No reply is expected here; the log line is what shows that the request reached an
         // operation.
         return with(std::make_shared<DiscardItemCommand>(), [&](DiscardItemCommand& c) { c.SetPayload(ClientItem(swordId)); });
       },
       LobbyMessageType::Item_Discard, {}, "Discard item do nothing"},
      {"grab",
       [&] {
         return with(std::make_shared<GrabLootItemCommand>(),
                     [&](GrabLootItemCommand& c) { c.SetPayload(SlotData{1, 0, 100, FighterId()}); });
       },
       LobbyMessageType::Item_Grab, {"GrabLootItem"}, ""},
      {"grab all",
       [&] {
         // Shares its code and its reply with the single grab above; only the command type
         // differs.
         return with(std::make_shared<GrabAllLootItemCommand>(),
                     [&](GrabAllLootItemCommand& c) { c.SetPayload(SlotData{1, 0, 100, FighterId()}); });
       },
       LobbyMessageType::Item_Grab, {"GrabLootItem"}, ""},
      {"unlock",
       [&] {
         // One request brings three replies. FoodEaten comes from the recording client and the
         // other two from the recording server, but both write to the same list, so their relative
         // order is checked too.
         return with(std::make_shared<UnlockItemCommand>(), [&](UnlockItemCommand& c) { c.SetPayload(ClientItem(bread->Id)); });
       },
       LobbyMessageType::Item_Unlock, {"UnlockItem:2", "FoodEaten", "UseItem"}, ""},
      {"helmet", [] { return std::shared_ptr<CallbackCommand>(std::make_shared<ToggleHelmetCommand>()); },
       LobbyMessageType::ToggleHelmet, {}, ""},
      {"save", [] { return std::shared_ptr<CallbackCommand>(std::make_shared<SavePlayerCommand>()); }, 0, {}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.request);
    // Without this, the replies of setup and of earlier rows would be counted against the current
    // row.
    g_replies.clear();
    LogCapture log;
    std::shared_ptr<CallbackCommand> command = row.make();
    command->Execute();
    EXPECT_EQ(command->MessageTypeCode, row.code);
    EXPECT_EQ(g_replies, row.replies);
    if (!row.logged.empty()) {
      EXPECT_TRUE(log.Contains(row.logged)) << log.Text();
    }
    // The reply was applied inside Execute, and the command has ended.
    EXPECT_FALSE(command->IsRetained());
    EXPECT_TRUE(command->IsClean());
  }
  // The table holds one helmet row, so the flag must end up opposite to the value read before the
  // loop; a second such row would turn it back.
  EXPECT_NE(Player()->UserDefaultData.HelmetVisible, helmet);
  EXPECT_TRUE(saved);
}

// Here the hub's own binder creates the commands from signals, so its retained count can show
// whether one was left waiting.
TEST_F(RequestTableTest, RequestsDispatchedInTheHubLeaveNothingRetained) {
  std::shared_ptr<InventoryItem> sword = Give("133", 25);
  ASSERT_TRUE(sword);
  Hub().Get<SwapItemSignal>()->Dispatch({SwapSlot{25, 20}, SwapSlot{26, 20}}, 1);
  Hub().Get<EquipItemSignal>()->Dispatch(ClientItem(sword->Id), DescriptionType::ItemEquip);
  Hub().Get<DiscardItemSignal>()->Dispatch(ClientItem(sword->Id));
  Hub().Get<UseItemSignal>()->Dispatch(nullptr);
  // Four requests give two replies: neither the discard nor the use of a null item adds one.
  EXPECT_EQ(g_replies, (std::vector<std::string>{"SwapItem:0", "EquipItem"}));
  EXPECT_EQ(Hub().GetCommandBinder().RetainedCount(), 0u);
}

// The fixture loads the manager scene first, so it is the scene at position 0. It returns a
// reference and so has no null to give; a missing context throws and fails the calling test.
platform::Context& Manager() {
  for (platform::SceneObject* root : platform::SceneManager::GetSceneAt(0)->RootObjects())
    if (auto* view = root->GetComponent<platform::ContextView>()) return *view->GetContext();
  throw std::runtime_error("no manager scene");
}

TEST_F(RequestTableTest, PushedMessagesReachTheStoreAndEachCommandEnds) {
  std::shared_ptr<InventoryItem> sword = Give("133", 25);
  ASSERT_TRUE(sword);
  // Builds a push with a chosen result code. In this test code 0 is applied to the store, while
  // code 2 is reported as a failure.
  auto inventoryMessage = [](uint8_t code, ReplyItems items, ReplyCurrencies currencies) {
    auto message = std::make_shared<InventoryMessage>();
    message->Code = code;
    message->Data.Inventory = std::move(items);
    message->Data.VirtualCurrency = std::move(currencies);
    return message;
  };
  ReplyCurrencies gold;
  gold.Set("GD", 777);
  ReplyItems renamed;
  InventoryData swordData = sword->GetInventoryItemDataForClient();
  // The sword was given with quantity 1. Only this separate record says 2, so a store that reads 2
  // must have taken it from the message.
  swordData.ItemInstanceData.Qty = 2;
  renamed.Set(sword->Id, swordData);

  LogCapture log;
  Manager().Get<RewardItemReceivedSignal>()->Dispatch(inventoryMessage(0, renamed, gold));
  // The balances the store holds are the server's own, whatever a message says.
  EXPECT_EQ(Store()->Currencies(), &Player()->CurrencyManager->Currency);
  EXPECT_EQ(Store()->InventoryItems->Find(sword->Id)->Quantity(), 2);
  Manager().Get<RewardItemReceivedSignal>()->Dispatch(nullptr);
  EXPECT_TRUE(log.Contains("Reward Null Error...")) << log.Text();
  Manager().Get<RewardItemReceivedSignal>()->Dispatch(inventoryMessage(2, {}, {}));
  EXPECT_TRUE(log.Contains("Failed to process reward...")) << log.Text();

  int changed = 0;
  // Subscribed after the reward messages, so that the count of one belongs to the currency update
  // alone.
  PlayerData::CurrenciesChanged.Add(Store(), [&] { ++changed; });
  Manager().Get<CurrencyUpdateSignal>()->Dispatch(inventoryMessage(0, {}, gold));
  EXPECT_EQ(changed, 1);

  // This hub has no menus to place the quick animations; they are placed as the menus place them.
  RegisterArenaHubScreens();
  platform::Canvas* quickCanvas = platform::DefaultControls::CreateCanvas("QuickCanvas", 10);
  ASSERT_NE(platform::Templates::Instantiate("Prefabs/Hub/QuickUIAnimations", quickCanvas->Object()), nullptr);
  app.Step();
  auto ingredient = std::make_shared<IngredientMessage>();
  ingredient->IngredientId = "1";
  ingredient->UserDefaultData.CraftingData.KnownIngredients = {"1", "2"};
  Manager().Get<IngredientLearnedSignal>()->Dispatch(ingredient);
  // The message's list is taken over whole: ingredient "2" is known as well, though only "1" was
  // announced as learned.
  EXPECT_EQ(Store()->UserDefaultData()->CraftingData.KnownIngredients, (std::vector<std::string>{"1", "2"}));
  app.Step(2);
  std::string learned;
  // A missing manager, an inactive animation or a missing text all leave the string empty, so each
  // case ends in the failed expectation below rather than a null access.
  if (QuickUIAnimationManager* quick = QuickUIAnimationManager::Instance())
    for (QuickUIAnimation* shown : quick->Animations)
      if (shown->AnimationType() == QuickUIAnimation::QuickUIAnimationType::IngredientLearned &&
          shown->Object()->ActiveSelf() && shown->_text)
        learned = shown->_text->Text();
  EXPECT_FALSE(learned.empty()) << "the learned ingredient is shown by its catalog name";

  auto food = std::make_shared<CharacterMessage>();
  food->Response = "112";
  // Starts from the store's own fighter so that its id and other fields match; only the hunger
  // differs. 0.25 is exact in a float.
  CharacterDataExpanded fed = *Store()->Character();
  fed.CombinedData.Hunger = 0.25f;
  food->Characters.Characters = {fed};
  Manager().Get<FoodEatenSignal>()->Dispatch(food);
  EXPECT_FLOAT_EQ(Store()->Character()->CombinedData.Hunger, 0.25f);

  ReplyItems battle;
  battle.Set(sword->Id, sword->GetInventoryItemDataForClient());
  // Find gives access to the record inside the message, so the quantity is changed in place. The
  // store held 2 after the reward and must now read 3.
  battle.Find(sword->Id)->ItemInstanceData.Qty = 3;
  Manager().Get<BattleItemUpdateSignal>()->Dispatch(inventoryMessage(0, battle, {}));
  EXPECT_EQ(Store()->InventoryItems->Find(sword->Id)->Quantity(), 3);

  // Covers every dispatch above, including the null message and the one with the failing code.
  EXPECT_EQ(Manager().GetCommandBinder().RetainedCount(), 0u);
}

}  // namespace

namespace {

class ServerAuthorityTest : public RoadTest {
 protected:
  // The authority switch is static and outlives the fixture; left on, it would make commands in
  // later tests wait for replies that the offline server never sends.
  void TearDown() override {
    CallbackCommand::SetServerAuthorityForTests(false);
    RoadTest::TearDown();
  }
};

TEST_F(ServerAuthorityTest, TheLocalRoadNeverShowsTheLoadingPopUp) {
  std::shared_ptr<InventoryItem> sword = Give("133", 25);
  auto use = std::make_shared<UseItemCommand>();
  use->SetPayload(sword);
  // The command itself permits the pop-up, so its absence is due to the local road and not to this
  // flag.
  use->DontShowLoadingPopUp = false;
  use->Execute();
  EXPECT_FALSE(PopUpSubHandler::Instance()->IsLoading());
}

TEST_F(ServerAuthorityTest, OnTheAuthorityRoadTheReplyComesThroughOnCallBack) {
  CallbackCommand::SetServerAuthorityForTests(true);
  // Give adds the item on the server and in the store directly, not through a command, so it works
  // with authority switched on.
  std::shared_ptr<InventoryItem> sword = Give("133", 25);
  auto equip = std::make_shared<EquipItemCommand>();
  equip->SetPayload(ClientItem(sword->Id), DescriptionType::ItemEquip);
  equip->Execute();
  // Nothing reached the offline server; the command waits with the loading pop-up up.
  EXPECT_TRUE(g_replies.empty());
  EXPECT_TRUE(equip->IsRetained());
  EXPECT_TRUE(PopUpSubHandler::Instance()->IsLoading());
  // No reply: the pop-up goes, nothing is read, the command ends.
  equip->OnCallBack(nullptr);
  EXPECT_FALSE(PopUpSubHandler::Instance()->IsLoading());
  EXPECT_TRUE(equip->IsClean());

  // A reply of another kind, then the expected one.
  auto again = std::make_shared<EquipItemCommand>();
  // Executed without a payload, since only the kind of the reply matters here.
  again->Execute();
  LogCapture log;
  // A plain ServerMessage is not the inventory reply the command expects, so it is reported
  // instead of being applied.
  again->OnCallBack(std::make_shared<ServerMessage>());
  EXPECT_TRUE(log.Contains("pop-up error: Unknown message received")) << log.Text();
  auto swap = std::make_shared<SwapItemCommand>();
  swap->SetPayload({SwapSlot{25, 20}, SwapSlot{28, 20}}, 1);
  // The check that follows also needs the previous equip command to have taken its own loading
  // pop-up down.
  swap->Execute();
  // The quiet swap shows no loading pop-up.
  EXPECT_FALSE(PopUpSubHandler::Instance()->IsLoading());
  auto reply = std::make_shared<InventoryMessage>();
  InventoryData moved = sword->GetInventoryItemDataForClient();
  // Only the reply says slot 28. The offline server was never asked, so the store's sword can move
  // from 25 to 28 only through OnCallBack.
  moved.ItemLocationData.SId = 28;
  reply->Data.Inventory.Set(sword->Id, moved);
  swap->OnCallBack(reply);
  // Looked up again because the sword held by the test is an earlier copy and would not show the
  // move.
  EXPECT_EQ(ClientItem(sword->Id)->SlotId(), 28);
  EXPECT_TRUE(swap->IsClean());
}

// A failure while a use reply is read goes to the log; the player reads a short line.
TEST_F(ServerAuthorityTest, AFailureReadingAUseReplyShowsAShortText) {
  CallbackCommand::SetServerAuthorityForTests(true);
  std::shared_ptr<InventoryItem> book = Give("498", 24);
  platform::Lifetimed owner;
  // Throws while the reply is being read, to show that the exception stays inside OnCallBack; if
  // it escaped, the test would fail there.
  ItemRequestSeams::PlayEatAnimation.Add(&owner, [](const std::string&, bool, const std::string&) {
    throw std::runtime_error("deep inside the animation");
  });
  auto use = std::make_shared<UseItemCommand>();
  use->SetPayload(book);
  use->Execute();
  LogCapture log;
  use->OnCallBack(std::make_shared<InventoryMessage>());
  EXPECT_TRUE(log.Contains("deep inside the animation"));
  // The newline right after the item id pins the end of the shown text, so the exception's own
  // words may appear in the log but not in the pop-up.
  EXPECT_TRUE(log.Contains("pop-up error: Error reading item 498\n")) << log.Text();
  // The command must end even though reading its reply failed.
  EXPECT_TRUE(use->IsClean());
}

}  // namespace
