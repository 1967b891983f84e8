/*
 * Exercises the game backend and purchase fakes through the shared instances that callers use.
 * Answers arrive only when MainLoop::RunDue runs, so each test makes its calls, pumps the loop and
 * then looks at what was recorded. Both tests first clear the loop, so work posted earlier cannot
 * run in them, and finish by setting the instance to null.
 */
#include "platform/fakes/FakeGameBackend.h"

#include <gtest/gtest.h>

#include "platform/fakes/TestOwner.h"
#include "platform/base/MainLoop.h"
#include "platform/fakes/FakePurchases.h"

namespace platform::testing {
namespace {

TEST(FakeGameBackend, RecordsCallsAndGivesAQueuedFailureOnce) {
  MainLoop::Clear();
  auto fake = FakeGameBackend::Install();
  std::vector<std::string> answers;
  GameBackend::ResultCallback<BackendLoginResult> ok{TestOwner(), [&](const BackendLoginResult& r) {
                                                       answers.push_back(r.NewlyCreated ? "created" : "found");
                                                     }};
  GameBackend::ErrorCallback fail{TestOwner(), [&](const BackendError& e) { answers.push_back(e.ErrorName()); }};
  // Used up by the first of the three calls below; the second then creates the account and the
  // third finds it.
  fake->FailNext("LoginWithDeviceId", BackendErrorCode::TooManyRequests);
  for (int i = 0; i < 3; ++i) GameBackend::Instance().LoginWithDeviceId({"dev", "model", true, {}}, ok, fail);
  // No callback runs inside the call itself.
  EXPECT_TRUE(answers.empty());
  MainLoop::RunDue();
  EXPECT_EQ(answers, (std::vector<std::string>{"TooManyRequests", "created", "found"}));
  EXPECT_EQ(fake->CallCount("LoginWithDeviceId"), 3);
  EXPECT_TRUE(fake->IsClientLoggedIn());
  GameBackend::SetInstance(nullptr);
}

struct CountingListener : PurchaseListener {
  std::vector<std::string> delivered;
  void OnInitialized() override {}
  void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
  PurchaseProcessingResult ProcessPurchase(const Product& p) override {
    delivered.push_back(p.TransactionId);
    // Pending leaves the transaction unconfirmed, so it is delivered again after a restart until
    // ConfirmPendingPurchase is called.
    return PurchaseProcessingResult::Pending;
  }
  void OnPurchaseFailed(const Product&, PurchaseFailureReason) override {}
};

TEST(FakePurchases, KeepsUnconfirmedPurchasesForTheNextStart) {
  MainLoop::Clear();
  auto fake = FakePurchases::Install();
  auto listener = std::make_shared<CountingListener>();
  Purchases::Instance().Initialize(listener, {{"438", {}, ProductType::Consumable}});
  MainLoop::RunDue();
  Purchases::Instance().InitiatePurchase("438");
  MainLoop::RunDue();
  ASSERT_EQ(listener->delivered.size(), 1u);
  fake->Restart();
  MainLoop::RunDue();
  ASSERT_EQ(listener->delivered.size(), 2u);
  // The same transaction comes back, not a new purchase.
  EXPECT_EQ(listener->delivered[0], listener->delivered[1]);
  Product delivered = fake->PendingTransactions.begin()->second;
  Purchases::Instance().ConfirmPendingPurchase(delivered);
  fake->Restart();
  MainLoop::RunDue();
  // Still two: a confirmed purchase is not delivered again.
  EXPECT_EQ(listener->delivered.size(), 2u);
  EXPECT_EQ(fake->Confirmed.size(), 1u);
  Purchases::SetInstance(nullptr);
}

}  // namespace
}  // namespace platform::testing
