/*
 * Checks the order of a rewarded payment, nested and without a callback, and that two ad
 * components initialise each network once. Both tests work on AdManager's static state, so they
 * reset or clear what they touch.
 */
#include "foundation/AdManager.h"

#include <gtest/gtest.h>

#include "platform/fakes/FakeAds.h"
#include "platform/testing/HeadlessApp.h"

using namespace platform;

namespace {

TEST(AdManager, ARewardedOfferPaysInsideTheCallAfterTheRewardEventAndUnderTheCover) {
  platform::testing::HeadlessApp app;
  Lifetimed listener;
  std::vector<std::string> order;
  AdManager::OnRewardPaid.Add(&listener, [&] { order.push_back("event"); });
  AdManager::OnLoadScreen.Add(&listener, [&](bool on) { order.push_back(on ? "cover" : "uncover"); });

  AdManager::ShowRewardAd([&] {
    order.push_back("reward");
    // A reward that offers again is paid inside the first one.
    AdManager::ShowRewardAd([&] { order.push_back("nested"); });
  });
  // The inner offer runs whole inside the outer callback, so its uncover comes first and the outer
  // one ends the list.
  EXPECT_EQ(order, (std::vector<std::string>{"cover", "event", "reward", "cover", "event", "nested", "uncover",
                                             "uncover"}));
  EXPECT_FALSE(AdManager::OnRewardMethod);

  order.clear();
  AdManager::ShowRewardAd(nullptr);
  EXPECT_EQ(order, (std::vector<std::string>{"cover", "event", "uncover"}));
  // The events are static and outlive this test, while the listeners capture its local variables
  // by reference.
  AdManager::OnRewardPaid.Clear();
  AdManager::OnLoadScreen.Clear();
}

TEST(AdManager, TheNetworksAreInitialisedOncePerProcess) {
  platform::testing::HeadlessApp app;
  auto ads = platform::testing::FakeAds::Install();
  // Another test in the process may have set the flag already, and then neither component would
  // call the networks.
  AdManager::AdsInitialized = false;
  app.BuildScene([](Scene&) {
    SceneObject::Create("Ads1")->AddComponent<AdManager>();
    SceneObject::Create("Ads2")->AddComponent<AdManager>();
  });
  app.Step(2);
  EXPECT_EQ(ads->InitializeCalls[0], 1);
  EXPECT_EQ(ads->InitializeCalls[1], 1);
  EXPECT_NE(AdManager::Instance(), nullptr);
  Ads::SetInstance(nullptr);
}

}  // namespace
