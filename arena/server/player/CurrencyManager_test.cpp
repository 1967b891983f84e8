/*
 * Checks how a balance is chosen at sign-in, how additions are clamped and sent, and how currency
 * numbers become codes. The fixture supplies a signed-in player and a recording client, so the
 * tests compare the account, the currency map and the sent updates with one another.
 */
#include "arena/server/player/CurrencyManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "arena/server/player/PlayerFixture.h"

namespace arena::server {
namespace {

using testing::PlayerFixture;
using Balances = CurrencyManager::Balances;

TEST(CurrencyManagerTest, SignInTakesTheBackendBalanceOnlyForANewPlayer) {
  PlayerFixture f;
  EXPECT_EQ(f.player->UserDefaultData.Gold, 0);
  EXPECT_EQ(f.player->UserDefaultData.Gem, 0);
  EXPECT_TRUE(f.client.balances.empty()) << "a new player gets no balance update at sign-in";

  // A negative saved balance marks a new player, so both currencies must take the backend's
  // figures.
  f.player->UserDefaultData.Gold = -1;
  f.player->UserDefaultData.Gem = -1;
  const Balances backend{{"GD", 250}, {"GM", -4}};
  CurrencyManager fresh(f.player.get(), &backend);
  EXPECT_EQ(f.player->UserDefaultData.Gold, 250);
  EXPECT_EQ(f.player->UserDefaultData.Gem, 0) << "a negative backend balance is stored as 0";

  f.player->UserDefaultData.Gold = 1200;
  const Balances zero{{"GD", 0}, {"GM", 7}};
  // Gems stand at 0 from the step above, which counts as saved, so the backend's 7 loses too. Gold
  // is sent first and gems second; the last update therefore carries both settled balances.
  CurrencyManager saved(f.player.get(), &zero);
  EXPECT_EQ(f.player->UserDefaultData.Gold, 1200);
  EXPECT_EQ(*saved.GetCurrency().Find("GD"), 1200);
  ASSERT_FALSE(f.client.balances.empty());
  EXPECT_EQ(*f.client.balances.back().Find("GD"), 1200);
}

TEST(CurrencyManagerTest, BalancesNeverGoNegativeAndEveryChangeReachesTheClient) {
  struct Case {
    CurrencyType type;
    int32_t start, add, gold, gem;
    bool sent;
  };
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // The columns after the type are the starting balance, the amount added, the expected gold and
  // gems, and whether an update is sent.
  const Case cases[] = {
      {CurrencyType::Gold, 300, -500, 0, 50, true},
      {CurrencyType::Gold, 300, 45, 345, 50, true},
      {CurrencyType::Gem, 50, -20, 300, 30, true},
      {CurrencyType::Gold, 300, kMax, kMax, 50, true},
      {static_cast<CurrencyType>(2), 300, 10, 300, 50, false},
  };
  for (const Case& c : cases) {
    PlayerFixture f;
    CurrencyManager& money = *f.player->CurrencyManager;
    money.SetNewBalance("GD", 300);
    money.SetNewBalance("GM", 50);
    // Drops the updates caused by the setup, leaving just what AddCurrency sends.
    f.client.balances.clear();
    money.AddCurrency(c.type, c.add);
    EXPECT_EQ(f.player->UserDefaultData.Gold, c.gold);
    EXPECT_EQ(f.player->UserDefaultData.Gem, c.gem);
    EXPECT_EQ(*money.GetCurrency().Find("GD"), c.gold);
    EXPECT_EQ(*money.GetCurrency().Find("GM"), c.gem);
    ASSERT_EQ(f.client.balances.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(f.client.balances[0], money.GetCurrency()) << "the whole map goes to the client";
    }
  }

  PlayerFixture f;
  f.player->UserDefaultData.Gold = 40;
  const Balances gemsOnly{{"GM", 3}};
  // The missing gold entry is created at 0 and then takes the saved 40, so adding 60 gives 100.
  f.player->CurrencyManager->SetNewCurrency(gemsOnly);
  f.player->AddCurrency(CurrencyType::Gold, 60);
  EXPECT_EQ(f.player->UserDefaultData.Gold, 100) << "gold counts even when the backend sent no gold entry";
  f.player->CurrencyManager->SetNewBalance("RM", 5);
  EXPECT_FALSE(f.player->CurrencyManager->GetCurrency().ContainsKey("RM")) << "no code is created";
  // The saved 0 gems won over the backend's 3 above, so the item's 1000 is the whole balance.
  f.player->CurrencyManager->CheckToAddCurrency("441");
  EXPECT_EQ(f.player->UserDefaultData.Gem, 1000);
}

TEST(CurrencyManagerTest, CurrencyCodes) {
  EXPECT_EQ(CurrencyInfo::GetCurrency(0), "GD");
  EXPECT_EQ(CurrencyInfo::GetCurrency(1), "GM");
  EXPECT_EQ(CurrencyInfo::GetCurrency(2), "RM");
  EXPECT_EQ(CurrencyInfo::GetCurrency(17), "GD");
}

}  // namespace
}  // namespace arena::server
