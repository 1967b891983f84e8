/*
 * Drives the store window and the purchase manager through a headless scene with a fake purchase
 * service, and checks the gold in the run against what the service still holds or has confirmed.
 * Most tests press a row, step frames until the service answers, and compare; others hand a
 * product to ProcessPurchase directly to play a repeated or altered delivery. Each starts from a
 * run with 100 gold, so an expected total reads as 100 plus the packs paid.
 */
#include <gtest/gtest.h>

#include "foundation/GameStringPool.h"
#include "platform/base/RecordSerializer.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/fakes/FakePurchases.h"
#include "platform/services/PurchasesLocal.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameTapScreen.h"
#include "zorv/run/StandInMiniGame.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/screens/ZorvPurchaseWindow.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;
using platform::testing::FakePurchases;
using platform::testing::HeadlessApp;

namespace {

// The fake service is installed as a member, before any scene exists, so the manager created with
// the scene registers with it. Building is a separate step from SetUp because a test may first
// have to set the service's listings or failures.
class Store : public ::testing::Test {
 protected:
  HeadlessApp app;
  std::shared_ptr<FakePurchases> store = FakePurchases::Install();
  SceneObject* canvas = nullptr;
  SceneObject* windowsObject = nullptr;
  std::shared_ptr<ZorvGameData> run;

  void SetUp() override {
    Templates::Clear();
    RegisterStandInScreens();
    RegisterZorvWindowTemplates();
    run = std::make_shared<ZorvGameData>();
    run->CreateNewGame();
    // A small known balance, far below the cheapest pack, makes a wrong or double credit show up
    // in the total.
    run->Gold = 100;
    ZorvGameManager::GameData = run;
    ZorvGameManager::GameStarted = true;
  }
  void Build() {
    app.BuildScene([&](Scene&) {
      SceneObject* settings = SceneObject::Create("Settings");
      settings->AddComponent<Option>();
      settings->AddComponent<GameStringPool>();
      SceneObject::Create("Updater")->AddComponent<Updater>();
      canvas = DefaultControls::CreateCanvas("MainCanvas")->Object();
      auto* tap = DefaultControls::CreatePanel(canvas, "TapScreen", {0, 0, 0, 0})->Object()->AddComponent<MiniGameTapScreen>();
      windowsObject = SceneObject::Create("ZorvWindowManager", canvas);
      windowsObject->AddComponent<ZorvWindowManager>();
      tap->_miniGameManager = SceneObject::Create("MiniGameManager")->AddComponent<MiniGameManager>();
    });
    app.Step(2);
  }
  // The run and the purchase service are held in statics that would otherwise carry over into the
  // next test.
  void TearDown() override {
    ZorvGameManager::GameData = nullptr;
    Purchases::SetInstance(nullptr);
  }
  // Opens the store by the game's own route and steps once so that the window can fill its rows.
  // Gives null when there is no window manager.
  ZorvPurchaseWindow* Open() {
    ZorvWindowManager::OpenPurchaseWindow();
    app.Step();
    return ZorvWindowManager::Instance() ? ZorvWindowManager::Instance()->_purchaseWindow.Get() : nullptr;
  }
  ZorvPurchasableItem* Row(ZorvPurchaseWindow* w, ZorvItemName name) {
    for (auto& item : w->Items)
      if (item && item->_itemName == name) return item.Get();
    return nullptr;
  }
  // Tells whether the load cover is up. It needs a live window manager, so it must not be called
  // after windowsObject is destroyed.
  bool Covered() {
    ZorvWindow* cover = ZorvWindowManager::Instance()->_loadWindow.Get();
    return cover && cover->Object()->ActiveSelf();
  }
  // Fires the button's event rather than calling the window, so the binding made in
  // ZorvPurchasableItem::Init is tested along with the purchase.
  void Press(ZorvPurchasableItem* row) { row->Object()->GetComponentInChildren<Button>(true)->onClick.Invoke(); }
};

TEST_F(Store, BeforeTheStoreAnswersRowsShowTheDefaultsAndTheAdRowStaysHidden) {
  // Has to be set before Build, because the manager registers with the service while the scene
  // comes up.
  store->InitializeFailure = InitializationFailureReason::PurchasingUnavailable;
  Build();
  ZorvPurchaseWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Object()->ActiveSelf());
  ZorvPurchasableItem* first = Row(w, ZorvItemName::Purchase_0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_pricingTMP->Text(), "$?");
  EXPECT_EQ(first->_goldTMP->Text(), "+2000 gold!");
  EXPECT_EQ(first->_titleTMP->Text(), "Starter Pack");
  EXPECT_FALSE(Row(w, ZorvItemName::Purchase_Ads)->Object()->ActiveSelf());
  EXPECT_FALSE(w->_tip->Text().empty());
  // With the service down, BuyProductID takes its refusing branch: no request goes out and the
  // cover is lowered, not left standing.
  Press(first);
  app.Step(2);
  EXPECT_EQ(run->Gold, 100) << "no purchase starts before the store is up";
  EXPECT_FALSE(Covered());
}

TEST_F(Store, APackIsCreditedOnceThroughTheWindowsOwnerBoundCallback) {
  // Set before Build so that OnInitialized finds the listing and its price replaces "$?". The id
  // is the third in the settings, hence pack 2 and 10000 gold.
  store->Listings["zorv.gold.pack2"] = {"Treasure Trove", "10,000 gold", "$9.99", "USD"};
  Build();
  ZorvPurchaseWindow* w = Open();
  ASSERT_NE(w, nullptr);
  ZorvPurchasableItem* row = Row(w, ZorvItemName::Purchase_2);
  EXPECT_EQ(row->_pricingTMP->Text(), "$9.99");
  Press(row);
  // Checked before any frame is stepped: the press itself raises the cover, and only the answer
  // lowers it.
  EXPECT_TRUE(Covered()) << "the load cover is up until the store answers";
  app.Step(3);
  EXPECT_FALSE(Covered());
  EXPECT_EQ(run->Gold, 100 + 10000);
  EXPECT_EQ(w->Delivered(), 1);
  EXPECT_EQ(store->Confirmed.size(), 1u);
  EXPECT_TRUE(store->PendingTransactions.empty());

  // A window destroyed meanwhile is never called; the gold still arrives.
  Press(row);
  // The purchase is under way when the window goes. The manager belongs to the window manager and
  // lives on, so a second 10000 is credited. The pointer w is not used again after this.
  SceneObject::Destroy(w->Object());
  app.Step(3);
  EXPECT_EQ(run->Gold, 100 + 20000);
  EXPECT_EQ(store->Confirmed.size(), 2u);
}

TEST_F(Store, FailuresAndStrangersCreditNothing) {
  Build();
  ZorvPurchaseWindow* w = Open();
  // The failure arrives through OnPurchaseFailed, which has to lower the cover that the press
  // raised.
  store->NextPurchaseFailure = PurchaseFailureReason::UserCancelled;
  Press(Row(w, ZorvItemName::Purchase_0));
  app.Step(3);
  EXPECT_EQ(run->Gold, 100);
  EXPECT_FALSE(Covered());

  PurchaseManager* manager = PurchaseManager::Instance();
  ASSERT_NE(manager, nullptr);
  Product stranger;
  stranger.Definition.Id = "ZORV.GOLD.PACK2";  // differs only in letter case
  // The id matches no pack, so the answer comes before the receipt is examined; the missing
  // receipt plays no part.
  EXPECT_EQ(manager->ProcessPurchase(stranger), PurchaseProcessingResult::Pending) << "left pending, never consumed";
  EXPECT_EQ(run->Gold, 100);

  // A row beyond the four packs does nothing.
  SceneObject* extra = SceneObject::Create("Purchase_4", w->Object());
  auto* row = extra->AddComponent<ZorvPurchasableItem>();
  row->_itemName = ZorvItemName::Purchase_4;
  // The row was added after the window collected its rows and has no bound button, so the window
  // is called directly. PackNumber gives nullopt for Purchase_4.
  w->OnItemPressed(row);
  app.Step(3);
  EXPECT_EQ(run->Gold, 100);
  EXPECT_FALSE(Covered());
}

TEST_F(Store, APurchaseCutShortIsDeliveredAgainAndCreditedOnce) {
  Build();
  ZorvPurchaseWindow* w = Open();
  (void)w;
  // The store's answer arrives after the game has gone.
  SceneObject::Destroy(windowsObject);
  app.Step(2);
  ASSERT_EQ(PurchaseManager::Instance(), nullptr);
  // Asked of the service directly, since no manager is left to do it. With no listener alive the
  // purchase stays pending and the run keeps its 100 gold.
  store->InitiatePurchase("zorv.gold.pack1");
  app.Step(3);
  EXPECT_EQ(run->Gold, 100);
  ASSERT_EQ(store->PendingTransactions.size(), 1u) << "kept by the store";

  // The next start: a new window manager, a new listener, the pending purchase delivered again.
  windowsObject = SceneObject::Create("ZorvWindowManager", canvas);
  windowsObject->AddComponent<ZorvWindowManager>();
  // Makes the service deliver its pending purchases again, this time to the new manager. Pack 1
  // pays 4500.
  store->Restart();
  app.Step(3);
  EXPECT_EQ(run->Gold, 100 + 4500);
  EXPECT_TRUE(store->PendingTransactions.empty());
  store->Restart();
  app.Step(3);
  EXPECT_EQ(run->Gold, 100 + 4500) << "a confirmed purchase is not delivered again";
}

TEST_F(Store, APackArrivingBeforeTheRunWaitsForIt) {
  Build();
  ZorvPurchaseWindow* w = Open();
  Press(Row(w, ZorvItemName::Purchase_3));
  // The run is taken away after the press but before the answer, so ProcessPurchase finds no run,
  // parks the pack and answers Pending.
  ZorvGameManager::GameData = nullptr;
  app.Step(3);
  ASSERT_EQ(store->PendingTransactions.size(), 1u);
  ZorvGameManager::GameData = run;
  // Just long enough to pass one delay of WaitForRun, which then finds the run, credits 20000 and
  // confirms the purchase.
  app.StepSeconds(1.1f);
  EXPECT_EQ(run->Gold, 100 + 20000);
  EXPECT_TRUE(store->PendingTransactions.empty());
}

// Takes the way in through the pop-up instead of Open(), and checks only that the store window
// ends up active.
TEST_F(Store, TheNotEnoughGoldPopUpOpensTheStore) {
  Build();
  ZorvGameManager::purchaseFlag = 0;
  ZorvGameManager::OnNotEnoughGold_PopUp();
  ASSERT_NE(ZorvWindowManager::Instance()->PopUp(), nullptr);
  ASSERT_TRUE(ZorvWindowManager::Instance()->PopUp()->Press(0));
  app.Step();
  ZorvPurchaseWindow* w = ZorvWindowManager::Instance()->_purchaseWindow.Get();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Object()->ActiveSelf());
}

TEST_F(Store, APurchasePaidAndSavedButNotYetConfirmedIsNotPaidAgain) {
  Build();
  PurchaseManager* manager = PurchaseManager::Instance();
  ASSERT_NE(manager, nullptr);
  Product pack = *store->WithId("zorv.gold.pack0");
  pack.TransactionId = "T.1";
  // The receipt is made for this transaction and this product; ProcessPurchase needs a matching
  // one before it pays.
  pack.Receipt = SignedLocalReceipt("T.1", "zorv.gold.pack0");
  // Delivered and paid; the process ends before the store records the answer.
  EXPECT_EQ(manager->ProcessPurchase(pack), PurchaseProcessingResult::Complete);
  EXPECT_EQ(run->Gold, 100 + 2000);
  // The saved run is what the next start reads: it carries the paid transaction.
  std::optional<ZorvGameData> saved = RecordSerializer::Deserialize<ZorvGameData>(RecordSerializer::Serialize(*run));
  ASSERT_TRUE(saved && saved->PurchasesCredited);
  // From here the live run is a new object, so the checks below read GameData; the fixture's run
  // no longer changes.
  ZorvGameManager::GameData = std::make_shared<ZorvGameData>(*saved);
  EXPECT_EQ(manager->ProcessPurchase(pack), PurchaseProcessingResult::Complete) << "consumed now, without gold";
  EXPECT_EQ(ZorvGameManager::GameData->Gold, 100 + 2000);
  pack.TransactionId = "T.2";
  pack.Receipt = SignedLocalReceipt("T.2", "zorv.gold.pack0");
  manager->ProcessPurchase(pack);
  // T.1 paid 2000 once and T.2 another 2000, because the ledger goes by transaction and not by
  // product.
  EXPECT_EQ(ZorvGameManager::GameData->Gold, 100 + 4000) << "a new purchase of the same pack pays";
}

TEST_F(Store, OnlyAReceiptThatVerifiesEarnsGold) {
  Build();
  PurchaseManager* manager = PurchaseManager::Instance();
  ASSERT_NE(manager, nullptr);
  Product bought = *store->WithId("zorv.gold.pack1");
  bought.TransactionId = "T.7";
  bought.Receipt = SignedLocalReceipt("T.7", "zorv.gold.pack1");
  struct Case {
    const char* what;
    std::string product, transaction, receipt;
  };
  // Each case starts from the valid purchase and breaks one thing: the product, the transaction,
  // the signature or the receipt as a whole.
  const std::vector<Case> forged = {
      {"a small pack's receipt for a big pack", "zorv.gold.pack3", "T.7", bought.Receipt},
      {"a receipt reused for another transaction", "zorv.gold.pack1", "T.8", bought.Receipt},
      {"an unsigned receipt", "zorv.gold.pack1", "T.7",
       R"({"Store":"LocalStore","TransactionID":"T.7","ProductId":"zorv.gold.pack1"})"},
      {"no receipt", "zorv.gold.pack1", "T.7", ""},
  };
  for (const Case& c : forged) {
    // A fresh capture for each case, so the message from one refusal cannot satisfy the check of
    // the next.
    LogCapture log;
    Product p = bought;
    p.Definition.Id = c.product;
    p.TransactionId = c.transaction;
    p.Receipt = c.receipt;
    // Complete here means used up without payment, which is why the gold is checked right after.
    EXPECT_EQ(manager->ProcessPurchase(p), PurchaseProcessingResult::Complete) << c.what;
    EXPECT_EQ(run->Gold, 100) << c.what;
    EXPECT_TRUE(log.Contains("nothing is granted")) << c.what;
  }

  // A build without a usable store key keeps the purchase pending and never writes a key out.
  const std::string key = BuildSettings::Get().Text("Purchases.ReceiptKey");
  {
    LogCapture log;
    ASSERT_TRUE(BuildSettings::LoadFromText(R"({"Purchases": {"ReceiptKey": "not-a-key"}})"));
    // The receipt is a good one, but without a usable key it can be neither accepted nor refused,
    // so the purchase must stay with the store.
    EXPECT_EQ(manager->ProcessPurchase(bought), PurchaseProcessingResult::Pending);
    // Brings back the real settings; without them the valid receipt below could not be verified
    // either.
    BuildSettings::Reload();
    EXPECT_EQ(run->Gold, 100);
    EXPECT_FALSE(log.Contains(key));
  }

  // Several refused deliveries above also used T.7. Had a refusal entered it in the ledger, this
  // genuine purchase would be taken as already paid and earn nothing.
  EXPECT_EQ(manager->ProcessPurchase(bought), PurchaseProcessingResult::Complete);
  EXPECT_EQ(manager->ProcessPurchase(bought), PurchaseProcessingResult::Complete);
  EXPECT_EQ(run->Gold, 100 + 4500) << "the real receipt pays once";
}

}  // namespace
