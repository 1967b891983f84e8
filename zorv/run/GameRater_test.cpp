/*
 * Runs the rating request against a fake review service in a headless app and checks what lets it
 * through: the rated flag, the template and the play time. The fixture gives each test a new run
 * and a registered template. Outcomes are read from the fake's counters, from GameRated and from
 * whether the window component is on its object.
 */
#include <gtest/gtest.h>

#include "platform/scene/Templates.h"
#include "platform/fakes/FakeReview.h"
#include "platform/testing/HeadlessApp.h"
#include "zorv/run/GameRater.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;

namespace {

class RatingPrompt : public ::testing::Test {
 protected:
  platform::testing::HeadlessApp app;
  platform::testing::FakeReview review;
  SceneObject* owner = nullptr;

  void SetUp() override {
    Templates::Clear();
    // An empty builder is enough, since the request only asks whether the template exists.
    Templates::Register(GameRater::RateWindowTemplate, [](SceneObject&) {});
    ZorvGameManager::GameData = std::make_shared<ZorvGameData>();
    ZorvGameManager::GameData->CreateNewGame();
    app.BuildScene([&](Scene&) { owner = SceneObject::Create("Owner"); });
  }
  // GameData is static and would otherwise carry this run into the next test.
  void TearDown() override { ZorvGameManager::GameData = nullptr; }
  bool Prompting() const { return owner->GetComponent<ZorvRateWindow>() != nullptr; }
};

TEST_F(RatingPrompt, ASuccessfulFlowRatesTheRunAndIsNeverAskedAgain) {
  GameRater::RequestRateTheGame(owner);
  EXPECT_TRUE(Prompting());
  app.Step(5);
  EXPECT_EQ(review.requests, 1);
  EXPECT_EQ(review.launches, 1);
  EXPECT_TRUE(ZorvGameManager::GameData->GameRated);
  EXPECT_FALSE(Prompting()) << "the prompt removes itself";
  GameRater::RequestRateTheGame(owner);
  EXPECT_FALSE(Prompting());
}

TEST_F(RatingPrompt, AFailedFetchLeavesTheRunUnratedAndAMissingTemplateAsksNothing) {
  review.requestResult = ReviewError::NotAvailable;
  GameRater::RequestRateTheGame(owner);
  app.Step(5);
  EXPECT_EQ(review.launches, 0);
  EXPECT_FALSE(ZorvGameManager::GameData->GameRated);
  EXPECT_FALSE(Prompting());
  // The run is still unrated here, so the missing template is what stops the second request.
  Templates::Clear();
  GameRater::RequestRateTheGame(owner);
  EXPECT_FALSE(Prompting());
}

TEST_F(RatingPrompt, TheRunManagerAsksFromFiveHundredSeventySecondsOfPlay) {
  ZorvGameManager* manager = nullptr;
  app.BuildScene([&](Scene&) { manager = SceneObject::Create("ZorvGameManager")->AddComponent<ZorvGameManager>(); }, "Run");
  ASSERT_EQ(ZorvGameManager::Instance(), manager);
  auto& run = ZorvGameManager::GameData;
  if (!run) GTEST_SKIP() << "the run manager started without a run";
  // 569 and 570 sit on either side of the limit and pin it as inclusive. The component is looked
  // for right after each call, so no step is needed.
  run->GameRecords->TotalTimePlayed = 569;
  ZorvGameManager::CheckGameRated();
  EXPECT_EQ(manager->Object()->GetComponent<ZorvRateWindow>(), nullptr);
  run->GameRecords->TotalTimePlayed = 570;
  ZorvGameManager::CheckGameRated();
  EXPECT_NE(manager->Object()->GetComponent<ZorvRateWindow>(), nullptr);
}

}  // namespace
