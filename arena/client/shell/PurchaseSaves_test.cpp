// Each purchase writes the player's save once: the server saves it before it answers, and the
// client's handling of the answer writes nothing more.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "arena/client/shell/GlobalListener.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/ShopCommands.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/ShopManager.h"
#include "arena/server/player/CurrencyManager.h"

using road_testing::RoadTest;

namespace {

// Every save of the player's data names its progress record once in a developer run.
int SavesIn(const platform::LogCapture& log) {
  // The search resumes one character past the last hit, so two saves logged back to back count as
  // 2 and a log without the phrase gives 0.
  int saves = 0;
  for (size_t at = log.Text().find("Saved progress id"); at != std::string::npos;
       at = log.Text().find("Saved progress id", at + 1))
    ++saves;
  return saves;
}

class PurchaseSavesTest : public RoadTest {};

TEST_F(PurchaseSavesTest, EachKindOfPurchaseWritesTheSaveOnce) {
  Player()->CurrencyManager->SetNewBalance("GD", 100000);
  Player()->CurrencyManager->SetNewBalance("GM", 100000);
  ASSERT_TRUE(ShopManager::UpdateShopItems()) << "the shop is stocked";
  // Looks through the shop's items at the moment a row runs and copies the first one with stock
  // left and a price above 0 in the asked currency. Null means that nothing matched; the row then
  // returns false and the test stops there.
  auto stock = [](bool forGems) -> std::shared_ptr<InventoryItem> {
    for (const auto& item : Player()->InventoryManager->ShopItems())
      if (item->Quantity() > 0 && (forGems ? item->GemCost() : item->GoldCost()) > 0)
        return std::make_shared<InventoryItem>(*item);
    return nullptr;
  };
  auto special = [](std::string_view id) {
    return std::make_shared<InventoryItem>(LobbyContent::GetCatalogItem(std::string(id)));
  };
  GlobalListener& listener = *GlobalListener::Instance();
  struct Row {
    const char* purchase;
    std::function<bool()> buy;  // false when there was nothing to buy
  };
  const Row rows[] = {
      {"a shop item for gold", [&] {
         auto item = stock(false);
         if (item) listener.BuyItemWith_Gold(item);
         return item != nullptr;
       }},
      {"the forge upgrade", [&] {
         listener.BuyItemWith_Gem(special(ItemInfo::CRAFT_UPGRADE));
         return true;
       }},
      {"the inventory enlargement", [&] {
         listener.BuyItemWith_Gem(special(ItemInfo::INVENTORY_UPGRADE));
         return true;
       }},
      {"a gem pack paid in the store", [&] {
         // Only Granted counts as bought; any other outcome ends the test at the ASSERT_TRUE
         // below.
         return listener.RedeemPurchase(CatalogItem{"438", "", "", "", {}}, "T-once") == GlobalListener::Redeem::Granted;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.purchase);
    // The amounts are copied as plain numbers before buying, so the check after the purchase
    // compares against the old balance.
    const int32_t gold = *Player()->CurrencyManager->GetCurrency().Find("GD");
    const int32_t gems = *Player()->CurrencyManager->GetCurrency().Find("GM");
    // Emptied for each row, since a grant left by the row before would otherwise satisfy the check
    // below.
    BuyItemRequestCommand::LastGranted.clear();
    // A new capture per row keeps the saves of the setup and of earlier rows out of this row's
    // count.
    platform::LogCapture log;
    ASSERT_TRUE(row.buy()) << "something to buy";
    app.Step(2);
    EXPECT_FALSE(BuyItemRequestCommand::LastGranted.empty()) << "the purchase went through";
    // Either balance may move, which lets one check serve both the gold and the gem rows.
    EXPECT_TRUE(*Player()->CurrencyManager->GetCurrency().Find("GD") != gold ||
                *Player()->CurrencyManager->GetCurrency().Find("GM") != gems);
    // A count of 0 would mean the purchase was never saved, and 2 that handling the answer saved
    // it again.
    EXPECT_EQ(SavesIn(log), 1) << log.Text();
  }
}

}  // namespace
