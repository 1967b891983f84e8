// Purchases cut off by SIGKILL at any moment: a child process (this test binary, forked with the
// game up and the player signed in) buys, and the parent kills it after a delay drawn from a
// seeded generator over the span a whole purchase takes in that child, measured first. The parent
// then starts the game again on the same data: before the sign-in nothing is shown and nothing is
// credited; after it, whatever was paid for is credited exactly once, the store's transaction is
// confirmed and no error pop-up is up. Every round begins from the same saved player.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "arena/client/accounts/login/IAPManager.h"
#include "arena/client/shell/GlobalListener.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/ShopManager.h"
#include "arena/server/player/CurrencyManager.h"
#include "foundation/records/PurchaseLedger.h"
#include "platform/services/PurchasesLocal.h"
#include "platform/store/Database.h"

using arena::server::LocalServerManager;
using road_testing::RoadTest;

namespace {

using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

constexpr uint32_t kSeed = 20261231;
constexpr int kKills = 52;       // kills between the tap and the delivery, per kind of purchase
constexpr int kSignInKills = 6;  // kills while the sign-in delivers a purchase left pending
constexpr int32_t kRich = 100000;

// One byte from the pipe within the time, or 0.
char ReadByte(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  char byte = 0;
  if (::poll(&p, 1, timeoutMs) == 1 && ::read(fd, &byte, 1) == 1) return byte;
  return 0;
}

class PurchaseKillTest : public RoadTest {
 protected:
  void SetUp() override {
    IAPManager::ResetForTests();
    RoadTest::SetUp();
    if (HasFatalFailure()) return;
    storePath = app.Stores()->Directory() + "/purchases.sqlite";
    // A registered account (no prompt before paying) with plenty of both currencies.
    Player()->UserDefaultData.AccountRegistered = true;
    Player()->CurrencyManager->SetNewBalance("GD", kRich);
    Player()->CurrencyManager->SetNewBalance("GM", kRich);
    ASSERT_TRUE(ShopManager::UpdateShopItems()) << "the shop is stocked";
    ASSERT_TRUE(Player()->SavePlayerDataLocally());
    baseline = *arena::server::PlayerSave::ReadDeviceCopy(Player()->BackendPlayerId());
    iap = platform::SceneObject::Create("IAP")->AddComponent<IAPManager>();
  }
  void TearDown() override {
    store.reset();
    platform::Purchases::SetInstance(nullptr);
    IAPManager::ResetForTests();
    RoadTest::TearDown();
  }

  // The game started again on the same data: nobody signed in, the stores reopened, the purchase
  // service and the gem store up (the store delivers what is pending then, before any sign-in).
  void Restart() {
    LocalServerManager::Reset();
    Store()->OnQuit();
    PopUpSubHandler::Instance()->ClosePopUpWindow();
    app.Step(2);
    IAPManager::ResetForTests();
    store.reset();
    platform::Purchases::SetInstance(nullptr);
    app.Stores()->Restart();
    store = std::make_shared<platform::LocalPurchases>(storePath);
    store->SetConfirmation(platform::LocalPurchases::Confirmation::Immediate);
    platform::Purchases::SetInstance(store);
    iap->StartPurchaseService();
    app.Step(3);
  }
  // The saved player signs in and the client takes its record, as the hub's entry does.
  void SignIn() {
    LocalServerManager::OnLoginResult(platform::BackendLoginResult{});
    ASSERT_NE(Player(), nullptr);
    const PlayerCombinedPayLoad payLoad = Player()->CreatePayLoad();
    Store()->UpdatePlayerData(&payLoad);
    app.Step(3);
  }
  // Every round starts from the same saved player, signed in.
  void FromTheBaseline() {
    ASSERT_TRUE(arena::server::PlayerSave::WriteDeviceCopy(Player() ? Player()->BackendPlayerId() : "", baseline));
    Restart();
    SignIn();
    ASSERT_EQ(Balance("GM"), kRich);
  }

  static int32_t Balance(const char* currency) {
    const int32_t* value = Player()->CurrencyManager->GetCurrency().Find(currency);
    return value ? *value : -1;
  }
  static bool ErrorShown() { return PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->ActiveInHierarchy(); }

  struct StoreRows {
    int total = 0, confirmed = 0;
    std::vector<std::string> confirmedIds;
  };
  StoreRows Rows() const {
    platform::Database db(storePath, "");
    StoreRows rows;
    platform::Database::Statement st(db, "SELECT transaction_id, confirmed FROM transactions");
    while (st.Step()) {
      ++rows.total;
      if (st.Int(1) != 0) {
        ++rows.confirmed;
        rows.confirmedIds.push_back(st.Text(0));
      }
    }
    return rows;
  }

  // Forks a child that reports 't', runs `work`, reports 'd' and waits to be killed. Killed after
  // `delay` (from its 't'), or once it reported 'd' when there is none. Returns the span from 't'
  // to the kill and whether the child had finished by then.
  struct Run {
    Clock::duration span{};
    bool finished = false;
  };
  Run RunChild(const std::function<void()>& work, std::optional<Micros> delay) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(fds[0]);
      if (::write(fds[1], "t", 1) != 1) ::_exit(4);
      work();
      if (::write(fds[1], "d", 1) != 1) ::_exit(4);
      for (;;) ::pause();
    }
    ::close(fds[1]);
    Run run;
    EXPECT_EQ(ReadByte(fds[0], 20000), 't');
    const Clock::time_point start = Clock::now();
    if (delay) {
      std::this_thread::sleep_for(*delay);
    } else {
      run.finished = ReadByte(fds[0], 20000) == 'd';
    }
    run.span = Clock::now() - start;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (delay) run.finished = ReadByte(fds[0], 0) == 'd';
    ::close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped on its own";
    return run;
  }

  // `rounds` kills of `work`, each at a seeded random moment within the span of a whole run of it
  // (and a little past, so that some land after the end); `check` judges the data after the
  // restart and the sign-in. The kills that landed before the end are counted.
  void KillAtRandomMoments(const char* what, int rounds, const std::function<void()>& work,
                           const std::function<void(int round)>& check) {
    FromTheBaseline();
    const Run whole = RunChild(work, std::nullopt);
    ASSERT_TRUE(whole.finished) << what << ": a whole run completes";
    Restart();
    SignIn();
    check(-1);
    const int64_t span = std::max<int64_t>(50, std::chrono::duration_cast<Micros>(whole.span).count());
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int64_t> moment(0, span + span / 4);
    int cutShort = 0, leftPending = 0;
    for (int round = 0; round < rounds; ++round) {
      SCOPED_TRACE(std::string(what) + ", round " + std::to_string(round));
      FromTheBaseline();
      if (HasFatalFailure()) return;
      const Run run = RunChild(work, Micros(moment(random)));
      if (!run.finished) ++cutShort;
      const StoreRows atKill = Rows();
      Restart();
      EXPECT_FALSE(ErrorShown()) << "nothing is shown before the sign-in";
      if (atKill.total > atKill.confirmed) ++leftPending;
      SignIn();
      check(round);
      EXPECT_FALSE(ErrorShown()) << "no error after the sign-in";
    }
    std::printf("%s: %d of %d kills landed before the purchase had finished, %d left a paid store transaction "
                "for the sign-in (span %lld us)\n",
                what, cutShort, rounds, leftPending, static_cast<long long>(span));
  }

  std::string storePath;
  arena::server::PlayerSave::SaveMap baseline;
  std::shared_ptr<platform::LocalPurchases> store;
  IAPManager* iap = nullptr;
};

TEST_F(PurchaseKillTest, AGemPackKilledAnywhereBetweenTheTapAndItsDeliveryIsCreditedOnce) {
  const int32_t pack = ItemInfo::CheckCurrencyItem("439").first;
  ASSERT_GT(pack, 0);
  int rowsBefore = 0;
  auto buy = [&] {
    // The item window's money button.
    iap->BuyItemWithMoney(std::make_shared<InventoryItem>(LobbyContent::GetCatalogItem("439")));
    app.StepUntil([&] { return store->PendingCount() == 0 && Rows().total > rowsBefore; }, 30);
  };
  auto check = [&](int) {
    const StoreRows rows = Rows();
    const int bought = rows.total - rowsBefore;
    ASSERT_GE(bought, 0);
    ASSERT_LE(bought, 1) << "one tap, one transaction";
    EXPECT_EQ(rows.confirmed, rows.total) << "every transaction is marked delivered";
    EXPECT_EQ(Balance("GM"), kRich + pack * bought) << "credited exactly once";
    EXPECT_EQ(Saved<UserDefaultData>("UserDefaultData")->Gem, kRich + pack * bought) << "and saved so";
    if (bought == 1) {
      auto ledger = Saved<CreditedPurchases>("CreditedPurchases");
      ASSERT_TRUE(ledger);
      EXPECT_TRUE(PurchaseLedger(ledger->TransactionIds).WasCredited(rows.confirmedIds.back()));
    }
    rowsBefore = rows.total;
  };
  KillAtRandomMoments("gem pack", kKills, buy, check);

  // A purchase left pending (the process died before its delivery), then kills while the next
  // sign-in delivers it; the first sign-in runs whole and gives the span the kills are drawn in.
  std::mt19937 random(kSeed + 1);
  int64_t signInSpan = 0;
  for (int round = 0; round <= kSignInKills; ++round) {
    SCOPED_TRACE("sign-in round " + std::to_string(round));
    FromTheBaseline();
    RunChild([&] { iap->BuyItemWithMoney(std::make_shared<InventoryItem>(LobbyContent::GetCatalogItem("439"))); },
             std::nullopt);  // bought at the store; the child is killed before its delivery runs
    ASSERT_EQ(Rows().total - Rows().confirmed, 1) << "the store holds it";
    Restart();
    EXPECT_FALSE(ErrorShown()) << "it waits for the sign-in without a word";
    EXPECT_EQ(store->PendingCount(), 1);
    std::optional<Micros> delay;
    if (round > 0) delay = Micros(std::uniform_int_distribution<int64_t>(0, signInSpan)(random));
    const Run run = RunChild([&] { SignIn(); }, delay);
    if (round == 0) {
      ASSERT_TRUE(run.finished);
      signInSpan = std::max<int64_t>(50, std::chrono::duration_cast<Micros>(run.span).count());
    }
    Restart();
    SignIn();
    check(round);
    EXPECT_EQ(store->PendingCount(), 0);
    EXPECT_FALSE(ErrorShown());
  }
}

TEST_F(PurchaseKillTest, AGoldPurchaseKilledAnywhereIsPaidAndHeldTogetherOrNotAtAll) {
  std::string itemId;
  int32_t price = 0;
  auto owned = [&] {
    int32_t count = 0;
    for (const auto& item : Player()->InventoryManager->Inventory())
      if (item->ItemId() == itemId && item->Location() != static_cast<int32_t>(ItemLocation::Shop)) count += item->Quantity();
    return count;
  };
  int32_t ownedBefore = 0;
  auto buy = [&] {
    for (const auto& stock : Player()->InventoryManager->ShopItems())
      if (stock->ItemId() == itemId && stock->Quantity() > 0) {
        GlobalListener::Instance()->BuyItemWith_Gold(std::make_shared<InventoryItem>(*stock));
        break;
      }
    app.Step(2);
  };
  auto check = [&](int) {
    const int32_t gained = owned() - ownedBefore;
    EXPECT_TRUE(gained == 0 || gained == 1) << gained;
    EXPECT_EQ(Balance("GD"), kRich - price * gained) << "paid exactly for what is held";
  };
  FromTheBaseline();
  for (const auto& stock : Player()->InventoryManager->ShopItems())
    if (stock->Quantity() > 0 && stock->GoldCost() > 0 && itemId.empty()) {
      itemId = stock->ItemId();
      price = stock->GoldCost();
    }
  ASSERT_FALSE(itemId.empty()) << "the shop sells something for gold";
  ownedBefore = owned();
  KillAtRandomMoments("gold purchase", kKills, buy, check);
}

TEST_F(PurchaseKillTest, ASpecialPurchaseKilledAnywhereIsPaidAndGrantedTogetherOrNotAtAll) {
  for (const std::string_view id : {ItemInfo::INVENTORY_UPGRADE, ItemInfo::CRAFT_UPGRADE, ItemInfo::OPTIONAL_HELMET}) {
    SCOPED_TRACE(std::string(id));
    const std::string itemId(id);
    CatalogEntryPtr entry = LobbyContent::GetCatalogItem(itemId);
    ASSERT_NE(entry, nullptr);
    const int32_t price = InventoryItem(entry).GemCost();
    ASSERT_GT(price, 0);
    FromTheBaseline();
    const int32_t countBefore = Player()->InventoryManager->PurchaseCount(itemId);
    auto buy = [&] {
      GlobalListener::Instance()->BuyItemWith_Gem(std::make_shared<InventoryItem>(LobbyContent::GetCatalogItem(itemId)));
      app.Step(2);
    };
    auto check = [&](int) {
      const int32_t gained = Player()->InventoryManager->PurchaseCount(itemId) - countBefore;
      EXPECT_TRUE(gained == 0 || gained == 1) << gained;
      EXPECT_EQ(Balance("GM"), kRich - price * gained) << "paid exactly for what is granted";
    };
    KillAtRandomMoments("special purchase", kKills / 3 + 1, buy, check);
  }
}

}  // namespace
