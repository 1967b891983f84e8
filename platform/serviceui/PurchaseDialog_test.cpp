/*
 * Runs purchases through a LocalPurchases store on an in-memory database and checks what its
 * listener is told when the dialog is answered, destroyed or never shown. The fixture installs the
 * real service screens; Start initialises a store and returns the listener that records deliveries
 * and failures. Tests then start a purchase, find any dialog through OpenDialog, and step frames
 * before looking at the outcome.
 */
#include "platform/serviceui/PurchaseDialog.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/serviceui/PlatformServiceScreens.h"
#include "platform/services/PurchasesLocal.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTestSupport.h"

namespace platform {
namespace {

// Records what the store reports; answering Complete settles a delivery, so nothing stays pending
// after it.
struct Game : PurchaseListener {
  bool initialized = false;
  std::vector<Product> delivered;
  std::vector<std::pair<std::string, PurchaseFailureReason>> failed;

  void OnInitialized() override { initialized = true; }
  void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
  PurchaseProcessingResult ProcessPurchase(const Product& p) override {
    delivered.push_back(p);
    return PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override { failed.emplace_back(p.Definition.Id, r); }
};

class PurchaseDialogTest : public uitest::UiFixture {
 protected:
  PurchaseDialogTest() { InstallServiceScreens(); }
  std::shared_ptr<Game> Start(LocalPurchases& store) {
    auto game = std::make_shared<Game>();
    store.Initialize(game, Purchases::ConsumablesFromSettings("Purchases.GoldPacks"));
    Step();
    EXPECT_TRUE(game->initialized);
    return game;
  }
  static Vector2 CentreOf(Component* c) { return RectTransform::Get(c->Object())->ScreenRect().Center(); }
};

TEST_F(PurchaseDialogTest, BuyCreditsOnceCancelCreditsNothingAndTheDialogGoesEitherWay) {
  for (bool buy : {true, false}) {
    SCOPED_TRACE(buy ? "Buy" : "Cancel");
    Canvas* gameCanvas = DefaultControls::CreateCanvas("Game", 100);
    Button* gameButton = DefaultControls::CreateButton(gameCanvas->Object(), "Shop", "Shop");
    // Placed around the point tapped later, so a press that got past the backdrop would be
    // counted.
    Place(gameButton, {200, 200}, {300, 100});
    int gameClicks = 0;
    gameButton->onClick.Add(gameButton, [&] { ++gameClicks; });

    LocalPurchases store(":memory:");
    // Asked for explicitly, because a headless application buys without a dialog by default.
    store.SetConfirmation(LocalPurchases::Confirmation::Dialog);
    auto game = Start(store);
    store.InitiatePurchase("zorv.gold.pack2");
    Ref<PurchaseDialog> dialog = dynamic_cast<PurchaseDialog*>(store.OpenDialog());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Title(), "Treasure Trove");
    EXPECT_EQ(dialog->Price(), store.WithId("zorv.gold.pack2")->Metadata.LocalizedPriceString);
    Step(3);
    EXPECT_TRUE(game->delivered.empty()) << "nothing is bought before the player answers";
    EXPECT_EQ(store.PendingCount(), 0);

    Tap({200, 200});
    EXPECT_EQ(gameClicks, 0) << "the dialog is modal";
    // Refused while the first dialog is open. This failure stays in the list, so it holds 1 entry
    // after Buy and 2 after Cancel.
    store.InitiatePurchase("zorv.gold.pack0");
    Step();
    ASSERT_EQ(game->failed.size(), 1u) << "one purchase is asked about at a time";
    EXPECT_EQ(game->failed[0].second, PurchaseFailureReason::ExistingPurchasePending);

    // Read while the dialog exists: the same point is tapped again once it has gone, to show that
    // a late press changes nothing.
    Vector2 button = CentreOf(buy ? dialog->BuyButton() : dialog->CancelButton());
    Tap(button);
    Step(2);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(store.OpenDialog(), nullptr);
    Tap(button);  // where the button was
    Step(2);
    if (buy) {
      ASSERT_EQ(game->delivered.size(), 1u);
      EXPECT_EQ(game->delivered[0].Definition.Id, "zorv.gold.pack2");
      EXPECT_EQ(game->failed.size(), 1u);
    } else {
      EXPECT_TRUE(game->delivered.empty());
      ASSERT_EQ(game->failed.size(), 2u);
      EXPECT_EQ(game->failed[1], std::make_pair(std::string("zorv.gold.pack2"), PurchaseFailureReason::UserCancelled));
    }
    EXPECT_EQ(store.PendingCount(), 0);

    // This dialog is still unanswered when the store goes out of scope at the end of the pass.
    store.InitiatePurchase("zorv.gold.pack2");
    EXPECT_TRUE(store.OpenDialog()) << "the next purchase asks again";
    SceneObject::Destroy(gameCanvas->Object());
  }
}

TEST_F(PurchaseDialogTest, HeadlessByDefaultAPurchaseSucceedsAtOnce) {
  LocalPurchases store(":memory:");
  // The default confirmation depends on this: without a window the purchase goes through with no
  // dialog.
  ASSERT_TRUE(app->IsHeadless());
  auto game = Start(store);
  store.InitiatePurchase("zorv.gold.pack1");
  EXPECT_EQ(store.OpenDialog(), nullptr);
  Step();
  ASSERT_EQ(game->delivered.size(), 1u);
}

TEST_F(PurchaseDialogTest, ADialogDestroyedUnansweredCancelsAndOneGoneWithItsStoreAnswersNothing) {
  LocalPurchases store(":memory:");
  store.SetConfirmation(LocalPurchases::Confirmation::Dialog);
  auto game = Start(store);
  store.InitiatePurchase("zorv.gold.pack0");
  // Destroyed directly rather than through Close, so the dialog still holds its answer and gives
  // Cancel from OnDestroyed.
  SceneObject::Destroy(store.OpenDialog()->Object());
  Step(2);
  ASSERT_EQ(game->failed.size(), 1u);
  EXPECT_EQ(game->failed[0].second, PurchaseFailureReason::UserCancelled);
  EXPECT_EQ(store.OpenDialog(), nullptr);

  // Held by pointer so that the store can be destroyed mid-test; the test shares the listener, so
  // its lists can still be read afterwards.
  auto other = std::make_unique<LocalPurchases>(":memory:");
  other->SetConfirmation(LocalPurchases::Confirmation::Dialog);
  auto otherGame = Start(*other);
  other->InitiatePurchase("zorv.gold.pack0");
  Ref<PurchaseDialog> dialog = dynamic_cast<PurchaseDialog*>(other->OpenDialog());
  Step();
  Vector2 buy = CentreOf(dialog->BuyButton());
  // The store takes its dialog down without an answer, so neither a delivery nor a cancellation
  // reaches the listener.
  other.reset();
  Step();
  EXPECT_FALSE(dialog);
  Tap(buy);
  Step(2);
  EXPECT_TRUE(otherGame->delivered.empty());
  EXPECT_TRUE(otherGame->failed.empty());
}

}  // namespace
}  // namespace platform
