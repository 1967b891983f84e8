// Answers that come later reach only components that still exist. Each case asks on behalf of a
// component, destroys it before the answer is due, and runs frames past it: a call into the freed
// component would be a use after free under AddressSanitizer, and is counted besides.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/MainLoop.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AdsLocal.h"
#include "platform/services/Purchases.h"
#include "platform/services/PurchasesLocal.h"
#include "platform/store/DataDirectory.h"
#include "platform/fakes/FakeGameBackend.h"
#include "platform/testing/HeadlessApp.h"

namespace platform::testing {
namespace {

int g_calls = 0;

// A screen that waits for answers: every answer writes into the component itself.
class Asker : public Component, public PurchaseListener {
 public:
  std::vector<std::string> heard;
  void Heard(const std::string& what) {
    heard.push_back(what);
    ++g_calls;
  }
  void OnInitialized() override { Heard("initialized"); }
  void OnInitializeFailed(InitializationFailureReason, const std::string&) override { Heard("init failed"); }
  PurchaseProcessingResult ProcessPurchase(const Product&) override {
    Heard("purchase");
    return PurchaseProcessingResult::Pending;
  }
  void OnPurchaseFailed(const Product&, PurchaseFailureReason) override { Heard("purchase failed"); }
};

struct Case {
  const char* name;
  // Asks on behalf of `asker`; the answer must not have come when it returns. Run with the app.
  std::function<void(HeadlessApp&, Asker*)> ask;
};

TEST(Answers, AComponentDestroyedBeforeItsAnswerIsNeverCalled) {
  static LocalAds ads;
  static std::unique_ptr<LocalPurchases> store;
  const Case cases[] = {
      {"backend answer",
       [](HeadlessApp&, Asker* a) {
         GameBackend::Instance().LoginWithDeviceId({"device", "model", true, {}},
                                                  {a, [a](const BackendLoginResult&) { a->Heard("login"); }},
                                                  {a, [a](const BackendError&) { a->Heard("login error"); }});
       }},
      {"ad reward",
       [](HeadlessApp& app, Asker* a) {
         ads.Initialize(AdNetwork::First, true, {a, [a](bool, AdInitializationError, const std::string&) {}});
         ads.Load(AdKind::Rewarded, "Reward", {a, [a](bool, const std::string&) {}});
         app.Step(2);
         ASSERT_TRUE(ads.IsLoaded("Reward"));
         ads.Show(AdKind::Rewarded, "Reward",
                  {a, [a](AdShowResult, const std::string&) { a->Heard("reward"); }});
       }},
      {"purchase delivery",
       [](HeadlessApp& app, Asker* a) {
         store = std::make_unique<LocalPurchases>(DataDirectory() + "/purchases.sqlite");
         store->SetConfirmation(LocalPurchases::Confirmation::Immediate);
         store->Initialize(a, a, Purchases::ConsumablesFromSettings("Purchases.GoldPacks"));
         app.Step(2);
         ASSERT_EQ(a->heard, std::vector<std::string>{"initialized"});
         store->InitiatePurchase(store->All().front().Definition.Id);
       }},
      {"scene-load completion",
       [](HeadlessApp&, Asker* a) {
         SceneManager::Register(7, "Next", [](Scene&) {});
         auto op = SceneManager::LoadSceneAsync("Next", LoadSceneMode::Additive);
         ASSERT_TRUE(op);
         op->OnCompleted(a, [a] { a->Heard("loaded"); });
       }},
  };
  for (const Case& c : cases)
    for (bool destroy : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (destroy ? ", asker destroyed" : ", asker alive"));
      HeadlessApp app;
      auto backend = FakeGameBackend::Install();
      app.BuildScene([](Scene&) {});
      Ref<Asker> asker = SceneObject::Create("asker")->AddComponent<Asker>();
      c.ask(app, asker.Get());
      if (::testing::Test::HasFatalFailure()) return;
      g_calls = 0;
      size_t before = asker->heard.size();
      if (destroy) {
        SceneObject::Destroy(asker->Object());
        World::Get().FlushDestroyed();  // gone now, not at the end of the next frame
        ASSERT_FALSE(asker);
      }
      app.Step(LocalAds::kRewardedFrames + 10);
      if (destroy)
        EXPECT_EQ(g_calls, 0) << "an answer reached a destroyed component";
      else
        EXPECT_EQ(asker->heard.size(), before + 1) << "the answer never came";
      store.reset();
      GameBackend::SetInstance(nullptr);
      SceneManager::Reset();
    }
}

}  // namespace
}  // namespace platform::testing
