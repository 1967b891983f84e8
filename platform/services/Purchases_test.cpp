/*
 * Drives the local purchase store with a recording listener and runs the main loop by hand, so a
 * test decides when posted answers arrive. A typical test starts a store, begins a purchase, runs
 * the loop and reads what the listener recorded. Tests about restarts or damage keep a database
 * file and open a second store on the same path; the others use SQLite's in-memory database, which
 * goes away with its store. The gold packs and the receipt keys come from the build settings, so
 * these must be loaded and filled in.
 */
#include "platform/services/Purchases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/services/PurchasesLocal.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Empties the directory first, so no database or set-aside copy from an earlier run is found. Two
// tests must not share a name, or the second would wipe the files of the first.
std::string TestDir(const std::string& name) {
  const char* out = std::getenv("ZORV_TEST_OUTPUT");
  fs::path dir = fs::path(out ? out : fs::temp_directory_path().string()) / "purchases_test" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

// A game's listener: answers what the test says and remembers what it was given.
struct Listener : PurchaseListener {
  // Read at each delivery, so a test can change it between purchases. With Pending the store keeps
  // the transaction until it is confirmed.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
  bool initialized = false;
  // Empty until a failure arrives. This keeps "no failure" apart from PurchasingUnavailable, whose
  // value is 0.
  std::optional<InitializationFailureReason> initFailure;
  // Counts deliveries, not purchases: the same transaction offered twice takes two entries.
  std::vector<Product> delivered;
  std::vector<std::pair<std::string, PurchaseFailureReason>> failed;

  void OnInitialized() override { initialized = true; }
  void OnInitializeFailed(InitializationFailureReason r, const std::string&) override { initFailure = r; }
  PurchaseProcessingResult ProcessPurchase(const Product& p) override {
    delivered.push_back(p);
    return answer;
  }
  void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override { failed.emplace_back(p.Definition.Id, r); }
};

class PurchasesTest : public ::testing::Test {
 protected:
  // The queue is shared by the whole process, so an answer left by one test could otherwise run
  // inside the next.
  void SetUp() override { MainLoop::Clear(); }
  void TearDown() override { MainLoop::Clear(); }

  // The caller must hold on to the returned listener: the store links to it only weakly and drops
  // answers once it is gone. The one loop run in here also delivers purchases left pending in the
  // file.
  static std::shared_ptr<Listener> Start(LocalPurchases& store) {
    auto listener = std::make_shared<Listener>();
    store.Initialize(listener, Purchases::ConsumablesFromSettings("Purchases.GoldPacks"));
    EXPECT_FALSE(listener->initialized);
    MainLoop::RunDue();
    EXPECT_TRUE(listener->initialized);
    return listener;
  }
};

TEST_F(PurchasesTest, AnUnconfirmedPurchaseComesAgainAfterARestartAndAConfirmedOneNever) {
  std::string path = TestDir("restart") + "/purchases.sqlite";
  std::string transaction;
  {
    LocalPurchases store(path);
    auto game = Start(store);
    auto pack = store.WithId("zorv.gold.pack2");
    ASSERT_TRUE(pack && pack->AvailableToPurchase);
    EXPECT_EQ(pack->Metadata.LocalizedTitle, "Treasure Trove");
    EXPECT_FALSE(pack->Metadata.LocalizedPriceString.empty());

    store.InitiatePurchase("zorv.gold.pack2");
    // Even without a dialog the delivery is posted, so nothing may reach the listener before
    // InitiatePurchase has returned.
    EXPECT_TRUE(game->delivered.empty());
    MainLoop::RunDue();
    ASSERT_EQ(game->delivered.size(), 1u);
    EXPECT_TRUE(game->delivered[0].HasReceipt());
    // Copied out because this listener ends with the block, and the id is compared after the
    // restart.
    transaction = game->delivered[0].TransactionId;
    // The game dies before it has credited and saved the gold.
  }
  {
    LocalPurchases store(path);
    auto game = Start(store);
    MainLoop::RunDue();
    ASSERT_EQ(game->delivered.size(), 1u) << "delivered again at the next start";
    // The same id, not merely the same product, lets a game recognise a purchase it has already
    // credited.
    EXPECT_EQ(game->delivered[0].TransactionId, transaction);
    EXPECT_EQ(game->delivered[0].Definition.Id, "zorv.gold.pack2");
    // Delivered once per run, however often the service is initialised.
    store.Initialize(game, Purchases::ConsumablesFromSettings("Purchases.GoldPacks"));
    MainLoop::RunDue();
    EXPECT_EQ(game->delivered.size(), 1u);
    store.ConfirmPendingPurchase(game->delivered[0]);
    store.ConfirmPendingPurchase(game->delivered[0]);  // a second confirmation changes nothing
    EXPECT_EQ(store.PendingCount(), 0);
  }
  LocalPurchases store(path);
  auto game = Start(store);
  MainLoop::RunDue();
  EXPECT_TRUE(game->delivered.empty()) << "a confirmed purchase is never delivered again";
}

TEST_F(PurchasesTest, CompleteConsumesAtOnceAndOnePendingPurchaseBlocksItsProduct) {
  LocalPurchases store(":memory:");
  auto game = Start(store);
  game->answer = PurchaseProcessingResult::Complete;
  store.InitiatePurchase("zorv.gold.pack0");
  MainLoop::RunDue();
  EXPECT_EQ(store.PendingCount(), 0);

  game->answer = PurchaseProcessingResult::Pending;
  store.InitiatePurchase("zorv.gold.pack1");
  MainLoop::RunDue();
  // pack1 still waits for confirmation, so this request is refused. The totals are then one
  // failure and two deliveries: pack0 and the first pack1.
  store.InitiatePurchase("zorv.gold.pack1");
  MainLoop::RunDue();
  ASSERT_EQ(game->failed.size(), 1u);
  EXPECT_EQ(game->failed[0].second, PurchaseFailureReason::ExistingPurchasePending);
  EXPECT_EQ(game->delivered.size(), 2u);
  EXPECT_NE(game->delivered[0].TransactionId, game->delivered[1].TransactionId);
}

TEST_F(PurchasesTest, BadRequestsGiveAReasonAndALogLine) {
  LocalPurchases store(":memory:");
  auto early = std::make_shared<Listener>();
  // Start is not used here because it runs the loop, and the purchase below has to come before the
  // initialization answer.
  store.Initialize(early, {{"zorv.gold.pack0", {}, ProductType::Consumable}});
  store.InitiatePurchase("zorv.gold.pack0");  // before the store has answered
  MainLoop::RunDue();
  ASSERT_EQ(early->failed.size(), 1u);
  EXPECT_EQ(early->failed[0].second, PurchaseFailureReason::PurchasingUnavailable);

  LogCapture log;
  // Product ids are case-sensitive. The reason is now ProductUnavailable, which shows that the
  // loop run above also finished the initialization.
  store.InitiatePurchase("zorv.gold.PACK0");
  MainLoop::RunDue();
  ASSERT_EQ(early->failed.size(), 2u);
  EXPECT_EQ(early->failed[1], std::make_pair(std::string("zorv.gold.PACK0"), PurchaseFailureReason::ProductUnavailable));
  EXPECT_TRUE(log.Contains("ProductUnavailable"));
  EXPECT_TRUE(early->delivered.empty());

  auto none = std::make_shared<Listener>();
  LocalPurchases other(":memory:");
  other.Initialize(none, {{"not.in.the.store", {}, ProductType::Consumable}});
  MainLoop::RunDue();
  // An empty optional is unequal to any reason, so this also fails when no answer came.
  EXPECT_EQ(none->initFailure, InitializationFailureReason::NoProductsAvailable);
}

// A receipt is good only as the store signed it and only for its own transaction and product.
TEST_F(PurchasesTest, OnlyAnUnalteredReceiptOfItsOwnTransactionVerifies) {
  // Opened before the first purchase, so the closing checks for the seed and the key cover the log
  // of the whole test.
  LogCapture log;
  LocalPurchases store(":memory:");
  auto game = Start(store);
  store.InitiatePurchase("zorv.gold.pack1");
  MainLoop::RunDue();
  ASSERT_EQ(game->delivered.size(), 1u);
  const Product bought = game->delivered[0];
  EXPECT_EQ(Purchases::CheckReceipt(bought), ReceiptCheck::Valid);

  // Changes the first match only and returns the text as it was when there is none. A missed
  // replacement cannot pass unnoticed: the receipt would still be Valid where Forged is expected.
  auto replace = [](std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  const std::string signature = nlohmann::json::parse(bought.Receipt)["Signature"].get<std::string>();
  // Changes one character and keeps the length: a leading '0' becomes '1', anything else becomes
  // '0', so "7ab" would give "0ab".
  const std::string flipped = std::string(1, signature[0] == '0' ? '1' : '0') + signature.substr(1);
  struct Case {
    const char* what;
    std::function<void(Product&)> change;
  };
  const std::vector<Case> cases = {
      {"another product in the statement", [&](Product& p) { p.Receipt = replace(p.Receipt, "pack1", "pack3"); }},
      {"another signature", [&](Product& p) { p.Receipt = replace(p.Receipt, signature, flipped); }},
      {"reused for another transaction", [](Product& p) { p.TransactionId = "LOCAL.000000000000"; }},
      {"delivered as another product", [](Product& p) { p.Definition.Id = "zorv.gold.pack3"; }},
      {"unsigned", [](Product& p) { p.Receipt = R"({"Store":"LocalStore","TransactionID":")" + p.TransactionId + "\"}"; }},
      {"not a receipt", [](Product& p) { p.Receipt = "receipt"; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so a verdict comes from one alteration alone.
    Product forged = bought;
    c.change(forged);
    EXPECT_EQ(Purchases::CheckReceipt(forged), ReceiptCheck::Forged) << c.what;
  }

  // Without a store key nothing is judged; neither key is ever written out.
  const std::string seed = BuildSettings::Get().Text("Purchases.LocalStore.SigningSeed");
  const std::string key = BuildSettings::Get().Text("Purchases.ReceiptKey");
  ASSERT_FALSE(seed.empty() || key.empty());
  // Replaces the settings for the whole process, which is why both values are read beforehand. The
  // checks up to Reload are EXPECTs, so a failing one still lets the settings be restored for
  // later tests.
  ASSERT_TRUE(BuildSettings::LoadFromText(R"({"Purchases": {"LocalStore": {}}})"));
  EXPECT_EQ(Purchases::CheckReceipt(bought), ReceiptCheck::Unverifiable);
  EXPECT_TRUE(SignedLocalReceipt("T", "zorv.gold.pack1").empty());
  EXPECT_TRUE(log.Contains("Purchases.ReceiptKey is missing"));
  BuildSettings::Reload();
  EXPECT_FALSE(log.Contains(seed));
  EXPECT_FALSE(log.Contains(key));
}

// A damaged file is kept aside and the store starts afresh; a purchase left pending in it is
// reported, and not delivered from the fresh store.
TEST_F(PurchasesTest, ADamagedStoreIsKeptAsideAndAFreshOneStarts) {
  for (const bool cutInHalf : {false, true}) {
    SCOPED_TRACE(cutInHalf ? "cut in half" : "garbage");
    std::string path = TestDir(cutInHalf ? "damaged-half" : "damaged-garbage") + "/purchases.sqlite";
    std::string before;
    {
      LocalPurchases store(path);
      auto game = Start(store);
      store.InitiatePurchase("zorv.gold.pack2");
      MainLoop::RunDue();
      ASSERT_EQ(game->delivered.size(), 1u);  // never credited: still pending
    }
    {
      std::ifstream in(path, std::ios::binary);
      before.assign(std::istreambuf_iterator<char>(in), {});
    }
    // With more than 4096 bytes the half keeps at least 2048, well beyond SQLite's 100-byte file
    // header. The cut file therefore still begins like a real database, unlike the garbage one.
    ASSERT_GT(before.size(), 4096u);
    {
      // The inner block closes the stream, so the damage is on disk before the file is read again
      // and the store opens it.
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      if (cutInHalf) out << before.substr(0, before.size() / 2);
      else out << "garbage where the transactions were";
    }
    std::ifstream damaged(path, std::ios::binary);
    // Taken before the store opens the path, to compare with the copy set aside byte for byte.
    const std::string damagedText((std::istreambuf_iterator<char>(damaged)), {});
    LogCapture log;
    LocalPurchases store(path);
    auto game = Start(store);
    EXPECT_FALSE(game->initFailure);
    MainLoop::RunDue();
    EXPECT_TRUE(game->delivered.empty());
    EXPECT_TRUE(log.Contains("pending in the damaged store are not delivered")) << log.Text();
    std::ifstream aside(path + ".damaged-1", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(aside)), {}), damagedText);
    store.InitiatePurchase("zorv.gold.pack0");
    MainLoop::RunDue();
    EXPECT_EQ(game->delivered.size(), 1u) << "the fresh store sells";
  }
}

// A purchase made for an account comes back with that account, at the next start as well; one the
// game left pending is offered again when the game asks, and a confirmed one never.
TEST_F(PurchasesTest, APurchaseKeepsItsAccountAndAPendingOneIsOfferedAgainOnRequest) {
  std::string path = TestDir("account") + "/purchases.sqlite";
  {
    LocalPurchases store(path);
    store.SetConfirmation(LocalPurchases::Confirmation::Immediate);
    auto game = Start(store);
    store.InitiatePurchaseFor("zorv.gold.pack1", "player-7");
    MainLoop::RunDue();
    ASSERT_EQ(game->delivered.size(), 1u);
    EXPECT_EQ(game->delivered[0].AccountId, "player-7");
    // DeliverPending calls the listener directly, so the count is checked without running the
    // loop.
    store.DeliverPending();  // the game asks again: the same purchase, still pending
    ASSERT_EQ(game->delivered.size(), 2u);
    EXPECT_EQ(game->delivered[1].TransactionId, game->delivered[0].TransactionId);
    store.InitiatePurchase("zorv.gold.pack0");  // no account named
    MainLoop::RunDue();
    ASSERT_EQ(game->delivered.size(), 3u);
    EXPECT_EQ(game->delivered[2].AccountId, "");
  }
  LocalPurchases store(path);
  auto game = Start(store);
  // No further loop run is needed: both came in the one inside Start, the older purchase first.
  ASSERT_EQ(game->delivered.size(), 2u) << "both pending purchases come at the start";
  EXPECT_EQ(game->delivered[0].AccountId, "player-7");
  // Complete consumes each purchase as it is offered, so the pending count falls to 0 without a
  // call to ConfirmPendingPurchase.
  game->answer = PurchaseProcessingResult::Complete;
  store.DeliverPending();
  EXPECT_EQ(store.PendingCount(), 0);
  const size_t offered = game->delivered.size();
  store.DeliverPending();
  EXPECT_EQ(game->delivered.size(), offered) << "nothing confirmed is offered again";
}

}  // namespace
}  // namespace platform
