// The gem store against the test purchase service: one initialisation at a time, a delivery kept
// pending until its grant is saved, each transaction credited once; and the gem window's packs.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arena/client/accounts/login/GemWindowManager.h"
#include "arena/client/accounts/login/IAPManager.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/ports/fakes/FakeHubPort.h"
#include "arena/client/kit/popups/PopUpScreens.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/PopUpWindow.h"
#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/LoginMessage.h"
#include "foundation/records/PlayerRecords.h"
#include "foundation/records/StringValueType.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/fakes/FakePurchases.h"
#include "platform/services/PurchasesLocal.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"

namespace {

using platform::SceneObject;

// Builds one scene for each test with the real IAPManager, PlayerData, pop-ups and gem window,
// while the store is a FakePurchases and the server's ledger is the map `saved`. A test acts
// through `iap`, steps the app so that deliveries arrive, then reads `grants`, `saved` and the
// fake's own lists.
class GemStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shell needs its way back to the fixture before a grant can reach it. The catalog is
    // loaded before the scene is built because BuildGemWindow looks the packs up in it.
    shell.test = this;
    IAPManager::ResetForTests();
    LobbyContent::Clear();
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
    purchases = platform::testing::FakePurchases::Install();
    app.BuildScene([&](platform::Scene&) {
      SceneObject::Create("Settings")->AddComponent<Option>();
      SceneObject::Create("Updater")->AddComponent<Updater>();
      SoundPlayer::Create();
      store = SceneObject::Create("Store")->AddComponent<PlayerData>();
      platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("Canvas");
      PopUpScreens::CreatePopUps(canvas->Object());
      window = BuildGemWindow(canvas->Object());
      // No frame is stepped in SetUp, so a test still finds the service down and can prepare the
      // fake store before its first app.Step.
      iap = SceneObject::Create("IAP")->AddComponent<IAPManager>();
    });
    SignIn();
  }
  // The purchase service, the manager's state, the local server and the catalog are reached
  // through statics and would leak into the next test. The scene is still there at this point,
  // since the fixture's members are destroyed after TearDown.
  void TearDown() override {
    platform::Purchases::SetInstance(nullptr);
    IAPManager::ResetForTests();
    arena::server::LocalServerManager::Reset();
    LobbyContent::Clear();
  }
  // A player signed in on the offline server, its record in the client's store.
  void SignIn() {
    arena::server::LocalServerManager::OnLoginResult(platform::BackendLoginResult{});
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_NE(arena::server::LocalServerManager::PlayerInstance(), nullptr);
    const PlayerCombinedPayLoad payLoad = arena::server::LocalServerManager::PlayerInstance()->CreatePayLoad();
    store->UpdatePlayerData(&payLoad);
  }
  // Drops the server's player and the client's record together, so that a delivery finds nobody to
  // credit on either side.
  void SignOut() {
    arena::server::LocalServerManager::Reset();
    store->OnQuit();
  }
  bool PopUpShown() { return PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->ActiveSelf(); }

  // The shell as the gem store meets it: the offline server's ledger ("saved" decides whether a
  // grant reaches the device) and the register prompts it was asked for.
  struct Shell : FakeShellPort {
    GemStoreTest* test = nullptr;
    std::vector<StringValueType> prompts;
    // The ledger is asked before `saveWorks`, so a transaction already credited is answered as
    // such even while saving fails. For T-1 with saving off the answer is kPending and nothing is
    // written; with saving on it is kGranted and `grants` becomes 1; asked once more it is
    // kAlreadyGranted and `grants` stays 1.
    int32_t RedeemPurchase(const std::string& itemId, const std::string& transaction) override {
      if (transaction.empty()) return kPending;
      if (test->saved.count(transaction)) return kAlreadyGranted;
      if (!test->saveWorks) return kPending;
      test->saved[transaction] = itemId;
      ++test->grants;
      return kGranted;
    }
    void PromptRegisterDevice(StringValueType key) override { prompts.push_back(key); }
  };

  // Declared first and so destroyed last: the raw pointers below point into the scene this app
  // runs.
  platform::testing::HeadlessApp app;
  Shell shell;
  std::shared_ptr<platform::testing::FakePurchases> purchases;
  PlayerData* store = nullptr;
  IAPManager* iap = nullptr;
  SceneObject* window = nullptr;
  // Transaction id to item id. An entry here is what turns a second redemption into
  // kAlreadyGranted.
  std::map<std::string, std::string> saved;
  bool saveWorks = true;
  // Goes up only with a new entry in `saved`, so a repeated delivery leaves it alone.
  int grants = 0;
};

TEST_F(GemStoreTest, OneInitialisationAtATimeAndTheProductsOnlyAfterIt) {
  EXPECT_FALSE(IAPManager::Purchases()) << "none before the service is up";
  // Two starts by hand come before the first frame, and the manager's own start comes in that
  // frame: three attempts, one initialisation. The start at the end of the test finds the service
  // up and adds none either.
  iap->StartPurchaseService();
  iap->StartPurchaseService();
  app.Step(3);
  EXPECT_EQ(purchases->InitializeCalls, 1) << "a start during the initialisation makes none";
  ASSERT_TRUE(IAPManager::IsInitialized());
  ASSERT_TRUE(IAPManager::Purchases());
  EXPECT_EQ(IAPManager::Purchases()->size(), 4u);
  iap->StartPurchaseService();
  EXPECT_EQ(purchases->InitializeCalls, 1);
}

TEST_F(GemStoreTest, TheCatalogueTakesTheStoresPriceTextsOnceTheServiceIsUp) {
  // The listing has to be in the fake store before the first step, since stepping brings the
  // service up and the prices are taken then. The check before the step shows that the catalogue
  // did not hold this text already.
  purchases->Listings["439"] = {"Sack", "A sack", "R$ 24,90", "BRL"};
  EXPECT_NE(LobbyContent::GetItem("439")->MoneyString, "R$ 24,90");
  app.Step(3);
  ASSERT_TRUE(IAPManager::IsInitialized());
  EXPECT_EQ(LobbyContent::GetItem("439")->MoneyString, "R$ 24,90");
  ASSERT_TRUE(LobbyContent::GetItem("439")->Product);
  // The shop's retry, with the service up, prices the catalogue again and starts nothing.
  LobbyContent::GetItem("439")->MoneyString = "stale";
  // The price is back without a step in between, so the retry has to do its work within the call.
  PurchasesPort::Get().RetryPurchasing();
  EXPECT_EQ(LobbyContent::GetItem("439")->MoneyString, "R$ 24,90");
  LobbyContent::InitializePurchasing();
  EXPECT_EQ(purchases->InitializeCalls, 1);
}

TEST_F(GemStoreTest, ADeliveryStaysPendingUntilItsGrantIsSavedAndIsCreditedOnce) {
  app.Step(3);  // the manager's first frame starts the service
  ASSERT_TRUE(IAPManager::IsInitialized());
  iap->BuyProductID("438");
  // Set after the buy and before the step: the delivery is handled while the app steps, so it is
  // the redemption that meets the failed save, not the order.
  saveWorks = false;  // cut off before the grant's save
  app.Step(3);
  EXPECT_EQ(grants, 0);
  EXPECT_TRUE(purchases->Confirmed.empty()) << "not confirmed: the store keeps it";
  ASSERT_EQ(purchases->PendingTransactions.size(), 1u);

  saveWorks = true;
  purchases->Restart();  // the next start delivers it again
  app.Step(3);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(purchases->Confirmed.size(), 1u);
  // The delivery was confirmed, so this restart has nothing pending to bring back.
  purchases->Restart();
  app.Step(3);
  EXPECT_EQ(grants, 1) << "nothing is delivered twice";

  // The same transaction delivered again is confirmed and pays nothing; a delivery without a
  // receipt grants nothing.
  platform::Product again;
  again.Definition.Id = "438";
  // The ledger holds a single entry here, so its first key is the transaction credited above.
  again.TransactionId = saved.begin()->first;
  // Signed properly, so that the receipt passes and the ledger alone stops a second credit.
  again.Receipt = platform::SignedLocalReceipt(again.TransactionId, "438");
  EXPECT_EQ(iap->ProcessPurchase(again), platform::PurchaseProcessingResult::Complete);
  again.Receipt.clear();
  again.TransactionId = "T-new";
  // Complete although nothing is credited: an answer of Pending would have the store deliver it
  // again at a later start.
  EXPECT_EQ(iap->ProcessPurchase(again), platform::PurchaseProcessingResult::Complete);
  EXPECT_EQ(grants, 1);
}

TEST_F(GemStoreTest, ADeliveryBeforeTheServiceIsUpOrOfAnUnknownProductWaits) {
  platform::Product product;
  product.Definition.Id = "438";
  product.TransactionId = "T-1";
  product.Receipt = platform::SignedLocalReceipt("T-1", "438");
  // The player is signed in and the receipt is signed for this product, which leaves the service
  // not being up as the reason to wait.
  EXPECT_EQ(iap->ProcessPurchase(product), platform::PurchaseProcessingResult::Pending) << "not initialised";
  app.Step(3);
  product.Definition.Id = "no-such-pack";
  // Signed again for the new id, so that the product missing from the catalog is the only thing
  // wrong with the delivery.
  product.Receipt = platform::SignedLocalReceipt("T-1", "no-such-pack");
  EXPECT_EQ(iap->ProcessPurchase(product), platform::PurchaseProcessingResult::Pending) << "not in the catalog";
  EXPECT_EQ(grants, 0);
  app.Step();
  ASSERT_TRUE(PopUpShown());
  // The message is checked by fragments: it has to promise the later delivery and must not show an
  // error name, while the rest of its wording may change.
  const std::string told = PopUpSubHandler::Instance()->GetPopUpWindow()->WindowMessage()->Text();
  EXPECT_NE(told.find("next time you sign in"), std::string::npos) << told;
  EXPECT_EQ(told.find("ERROR"), std::string::npos) << "no bare code: " << told;
  app.Step(30);
  ASSERT_TRUE(app.Screenshot(platform::testing::OutputDir() + "/arena-purchase-delivered-later.png"));  // for a look
}

// The store delivers what is pending at start, before anyone signs in, and a purchase may name
// another account: such a delivery waits without a word and is granted, once, when its player is in.
TEST_F(GemStoreTest, ADeliveryWaitsSilentlyForItsPlayerAndIsGrantedOnceThePlayerIsIn) {
  app.Step(3);
  ASSERT_TRUE(IAPManager::IsInitialized());
  // Signing out after the service is up keeps the two reasons for waiting apart: here only the
  // absent player holds the delivery back.
  SignOut();
  app.Step();
  iap->BuyProductID("438");
  app.Step(3);
  EXPECT_EQ(grants, 0) << "nobody to credit";
  EXPECT_FALSE(PopUpShown()) << "and nothing said";
  EXPECT_EQ(purchases->PendingTransactions.size(), 1u) << "the store keeps it";

  SignIn();
  // Unlike after a failed save, no Restart is made: the sign-in alone must get the waiting
  // delivery handled within these steps.
  app.Step(4);
  EXPECT_EQ(grants, 1) << "the sign-in takes it";
  EXPECT_EQ(purchases->Confirmed.size(), 1u);
  EXPECT_FALSE(PopUpShown());

  platform::Product theirs;
  theirs.Definition.Id = "439";
  theirs.TransactionId = "T-theirs";
  theirs.Receipt = platform::SignedLocalReceipt("T-theirs", "439");
  // A player is signed in and the receipt matches the product and transaction, so the account id
  // alone keeps this one pending.
  theirs.AccountId = "another-player";
  EXPECT_EQ(iap->ProcessPurchase(theirs), platform::PurchaseProcessingResult::Pending);
  app.Step(3);
  EXPECT_EQ(grants, 1) << "another player's purchase is kept for that player";
  EXPECT_FALSE(PopUpShown());
}

TEST_F(GemStoreTest, OnlyAReceiptThatVerifiesIsGranted) {
  app.Step(3);
  ASSERT_TRUE(IAPManager::IsInitialized());
  // The genuine purchase that the cases below alter one part at a time. It is granted at the end
  // of the test, which shows that the refusals came from the alterations.
  platform::Product bought;
  bought.Definition.Id = "439";
  bought.TransactionId = "T-7";
  bought.Receipt = platform::SignedLocalReceipt("T-7", "439");
  struct Case {
    const char* what;
    std::string product, transaction, receipt;
  };
  // Each row breaks one tie. The first names T-8 with a receipt made for T-7, the second asks for
  // 441 with a receipt made for 439, and in the third the ids agree but the signature is absent.
  const std::vector<Case> forged = {
      {"a receipt reused for another transaction", "439", "T-8", bought.Receipt},
      {"a receipt of a small pack for a big one", "441", "T-7", bought.Receipt},
      {"an unsigned receipt", "439", "T-7", R"({"Store":"LocalStore","TransactionID":"T-7","ProductId":"439"})"},
  };
  for (const Case& c : forged) {
    // A new capture for each row, so that the message logged for one case cannot satisfy the check
    // of the next.
    platform::LogCapture log;
    platform::Product p = bought;
    p.Definition.Id = c.product;
    p.TransactionId = c.transaction;
    p.Receipt = c.receipt;
    // Complete ends the delivery, whereas Pending would keep it coming back. The same answer
    // follows a real grant, so the log line and the unchanged count are needed to tell the two
    // apart.
    EXPECT_EQ(iap->ProcessPurchase(p), platform::PurchaseProcessingResult::Complete) << c.what;
    EXPECT_TRUE(log.Contains("receipt does not verify; nothing is granted")) << c.what;
    EXPECT_EQ(grants, 0) << c.what;
  }
  // A build without the store key cannot judge a receipt: the purchase waits instead of being lost.
  ASSERT_TRUE(platform::BuildSettings::LoadFromText(R"({"Purchases": {}})"));
  EXPECT_EQ(iap->ProcessPurchase(bought), platform::PurchaseProcessingResult::Pending);
  // Brings the build's own settings back. The wait before left no entry in the ledger, so the same
  // product can now be granted, and T-7 is the only transaction in it.
  platform::BuildSettings::Reload();
  EXPECT_EQ(grants, 0);
  EXPECT_EQ(iap->ProcessPurchase(bought), platform::PurchaseProcessingResult::Complete);
  EXPECT_EQ(saved, (std::map<std::string, std::string>{{"T-7", "439"}}));
}

TEST_F(GemStoreTest, ACancelledPurchaseShowsNothingGrantsNothingAndTheNextBuyGoesThrough) {
  app.Step(3);
  ASSERT_TRUE(IAPManager::IsInitialized());
  // The failure counts for one purchase: the second buy of 440 goes through without its being
  // reset. That buy also shows that a cancelled purchase does not leave the manager busy.
  purchases->NextPurchaseFailure = platform::PurchaseFailureReason::UserCancelled;
  iap->BuyProductID("440");
  app.Step(3);
  EXPECT_EQ(grants, 0);
  EXPECT_FALSE(PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->ActiveSelf()) << "no pop-up";
  iap->BuyProductID("440");
  app.Step(3);
  EXPECT_EQ(grants, 1);
  // Any other failure is told.
  purchases->NextPurchaseFailure = platform::PurchaseFailureReason::PaymentDeclined;
  iap->BuyProductID("440");
  app.Step(3);
  EXPECT_TRUE(PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->ActiveSelf());
  // The one grant is that of the second buy; the declined one added nothing.
  EXPECT_EQ(grants, 1);
}

// A store that cannot start, and a purchase that fails, tell the player why in the player's
// language, never in the store's own reason names.
TEST_F(GemStoreTest, StoreFailuresAreToldInThePlayersLanguage) {
  using R = platform::InitializationFailureReason;
  // Set before the first message, since the expected texts are looked up in the language that is
  // current at the time of the check.
  Option::Instance()->SetLanguage(LanguageType::Russian);
  struct Case {
    R reason;
    StringValueType text;
  };
  for (const Case& c : {Case{R::PurchasingUnavailable, StringValueType::ERROR_IAP_UNAVAILABLE},
                        Case{R::NoProductsAvailable, StringValueType::ERROR_IAP_NO_PRODUCTS},
                        Case{R::AppNotKnown, StringValueType::ERROR_IAP_APP_NOT_KNOWN}}) {
    SCOPED_TRACE(platform::InitializationFailureReasonName(c.reason));
    // The failure is handed straight to the callback, so each reason gets its turn without a
    // restart of the service. The fake store itself can still start, as the IsInitialized check
    // after the loop shows.
    iap->OnInitializeFailed(c.reason, "from the store");
    app.Step(2);
    ASSERT_TRUE(PopUpShown());
    const std::string shown = PopUpSubHandler::Instance()->GetPopUpWindow()->WindowMessage()->Text();
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(shown, GameStringPool::GetString(c.text));
    EXPECT_EQ(shown.find("Initialization"), std::string::npos) << shown;
    // Its OK closes it before the next one.
    PopUpSubHandler::Instance()->GetPopUpWindow()->YesButtonClicked();
    // Gives the pop-up time to close. Were it still up, the next round's PopUpShown would be true
    // because of the old message.
    app.Step(60);
  }
  app.Step(3);
  ASSERT_TRUE(IAPManager::IsInitialized());
  purchases->NextPurchaseFailure = platform::PurchaseFailureReason::PaymentDeclined;
  iap->BuyProductID("440");
  app.Step(3);
  ASSERT_TRUE(PopUpShown());
  EXPECT_EQ(PopUpSubHandler::Instance()->GetPopUpWindow()->WindowMessage()->Text(),
            GameStringPool::GetString(StringValueType::ERROR_PURCHASE_FAILED));
}

// Who may pay: a registered account, or one signed in otherwise than as the device's guest.
TEST_F(GemStoreTest, AGuestIsAskedToRegisterInsteadOfPaying) {
  app.Step(3);
  ASSERT_TRUE(IAPManager::IsInitialized());
  std::vector<StringValueType>& prompts = shell.prompts;
  struct Case {
    const char* who;
    bool registered;
    std::optional<LoginType> last;
    bool pays, prompted;
  };
  // Registration outweighs the last sign-in: the second row was last in as a guest and still pays.
  // Without registration the last sign-in decides: by e-mail pays, as a guest prompts, and none at
  // all does neither.
  const std::vector<Case> cases = {
      {"a registered account", true, std::nullopt, true, false},
      {"a guest account registered since", true, LoginType::Device, true, false},
      {"an e-mail sign-in", false, LoginType::Normal, true, false},
      {"a guest", false, LoginType::Device, false, true},
      {"nobody signed in before", false, std::nullopt, false, false},
  };
  arena::server::LocalServerManager::InitPlayerInstance(nullptr);
  const PlayerCombinedPayLoad payLoad = arena::server::LocalServerManager::PlayerInstance()->CreatePayLoad();
  store->UpdatePlayerData(&payLoad);  // the new player's record is in: a delivery can be granted
  // A reference into the server's player, so it is good only until the Reset at the end of the
  // test.
  UserDefaultData& account = arena::server::LocalServerManager::PlayerInstance()->UserDefaultData;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    account.AccountRegistered = c.registered;
    store->SetUserDefaultData(&account);
    std::optional<LoginMessage> last;
    if (c.last) last = LoginMessage{"someone", "", static_cast<int32_t>(*c.last)};
    Option::Instance()->SetLastSavedLoginMessage(last);
    prompts.clear();
    // Compared as a difference because `grants` runs on over the cases: the three paying rows take
    // it from 0 to 3 and the last two leave it there. Each purchase needs a transaction id of its
    // own, or the ledger would answer kAlreadyGranted.
    const int before = grants;
    iap->BuyItemWithMoney(std::make_shared<InventoryItem>(LobbyContent::GetCatalogItem("438")));
    app.Step(3);
    EXPECT_EQ(grants - before, c.pays ? 1 : 0);
    EXPECT_EQ(prompts, c.prompted ? std::vector<StringValueType>{StringValueType::REGISTER_PROMPT}
                                  : std::vector<StringValueType>{});
  }
  // The store gives up the account data before Reset drops the player it belongs to.
  store->SetUserDefaultData(nullptr);
  arena::server::LocalServerManager::Reset();
}

TEST_F(GemStoreTest, TheWindowsPacksShowTheirIconsAndPopUpOneAfterAnother) {
  // BuildGemWindow lays out a single slot and Init makes the other three, so the window is shown
  // and stepped before the slots are counted.
  window->SetActive(true);
  app.Step();
  std::vector<GemSlot*> slots = window->GetComponentsInChildren<GemSlot>(true);
  ASSERT_EQ(slots.size(), 4u);
  // Writes the four icons as 1 for on and 0 for off, so "0110" means that only the two middle
  // icons show.
  auto icons = [](GemSlot* slot) {
    std::string on;
    for (auto& gem : slot->_gems) on += gem->ActiveSelf() ? "1" : "0";
    return on;
  };
  EXPECT_EQ(icons(slots[1]), "0110");
  EXPECT_EQ(icons(slots[2]), "1110");
  EXPECT_EQ(slots[0]->CatalogItemExpanded->ItemId(), "438");
  EXPECT_EQ(slots[3]->CatalogItemExpanded->ItemId(), "441");
  // Counts the slots whose body, the first child, is on. The slot object is not what gets hidden,
  // so its own flag would tell nothing.
  auto shown = [&] {
    int n = 0;
    for (GemSlot* slot : slots) n += slot->Object()->GetChild(0)->ActiveSelf() ? 1 : 0;
    return n;
  };
  // Slot i pops up i times 0.09 s after Init: at about 0.05 s only slot 0 is up, and the last, due
  // at 0.27 s, is up by the second check at about 0.35 s.
  app.StepSeconds(0.05f);
  EXPECT_EQ(shown(), 1);
  app.StepSeconds(0.3f);
  EXPECT_EQ(shown(), 4);
  // A press opens the pack's item window to buy it.
  FakeHubPort hub;
  slots[1]->OnSlotPressed();
  EXPECT_EQ(hub.Calls("ShowCatalogItemDescription"),
            (std::vector<std::string>{"ShowCatalogItemDescription 439/" + std::string(EnumToString(DescriptionType::ItemBuy))}));
}

}  // namespace
