/*
 * Tests the settings against both the real resource and small JSON texts. Since the settings are
 * one object shared by the process, the fixture reloads after every test, so a text loaded by one
 * test cannot leak into the next.
 */
#include "platform/base/BuildSettings.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace platform {
namespace {

class BuildSettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { BuildSettings::Reload(); }
};

// Reads the shipped resource, so it fails when an entry is removed or a list changes its length.
TEST_F(BuildSettingsTest, ResourceHoldsTheIdsTheGamesNeed) {
  const auto& s = BuildSettings::Get();
  EXPECT_FALSE(s.Text("Backend.TitleId").empty());
  EXPECT_EQ(s.TextList("Purchases.GoldPacks").size(), 4u);
  EXPECT_EQ(s.TextList("Purchases.GemPacks"), (std::vector<std::string>{"438", "439", "440", "441"}));
  EXPECT_EQ(s.Text("Seeds.Scrambler").size(), 24u);
  EXPECT_EQ(s.Text("Seeds.ItemHash0").size(), 35u);
  EXPECT_EQ(s.Text("Seeds.ItemHash1").size(), 32u);
  EXPECT_EQ(s.TextMap("GameServices.AchievementIds").size(), 33u);
  EXPECT_EQ(s.Text("Links.SupportMail").find('@') != std::string::npos, true);
}

TEST_F(BuildSettingsTest, DottedKeysReachNestedValues) {
  ASSERT_TRUE(BuildSettings::LoadFromText(R"({"A":{"B":{"Name":"x","N":7,"L":["p","q"]}},"Top":3})"));
  const auto& s = BuildSettings::Get();
  EXPECT_EQ(s.Text("A.B.Name"), "x");
  EXPECT_EQ(s.Int("A.B.N"), 7);
  EXPECT_EQ(s.Int("Top"), 3);
  EXPECT_EQ(s.TextList("A.B.L"), (std::vector<std::string>{"p", "q"}));
  EXPECT_TRUE(s.Has("A.B"));
  EXPECT_FALSE(s.Has("A.C"));
}

TEST_F(BuildSettingsTest, MissingOrMistypedKeysTakeTheFallbackWithALogLine) {
  ASSERT_TRUE(BuildSettings::LoadFromText(R"({"N":"seven","T":5,"L":["a",1],"O":{"k":"v"}})"));
  const auto& s = BuildSettings::Get();
  // Created before the lookups, because a key is reported only the first time it misses.
  LogCapture log;
  EXPECT_EQ(s.Int("N", 9), 9);
  EXPECT_EQ(s.Text("T", "fb"), "fb");
  // "O.k" is a text, so the path cannot go a step deeper.
  EXPECT_EQ(s.Text("O.k.deeper", "fb"), "fb");
  // The number 1 in the list makes the result empty rather than just ["a"].
  EXPECT_TRUE(s.TextList("L").empty());
  EXPECT_TRUE(s.TextList("Nothing").empty());
  EXPECT_TRUE(log.Contains("\"N\""));
  EXPECT_TRUE(log.Contains("\"Nothing\""));
}

TEST_F(BuildSettingsTest, UnparsableTextLeavesNothingAndReloadReadsTheResourceAgain) {
  const BuildSettings& before = BuildSettings::Get();
  LogCapture log;
  EXPECT_FALSE(BuildSettings::LoadFromText("{ not json"));
  EXPECT_TRUE(log.Contains("not a JSON object"));
  // The failed load also counts as loaded, so Get does not quietly return to the resource.
  EXPECT_EQ(BuildSettings::Get().Text("Backend.TitleId", "none"), "none");
  BuildSettings::Reload();
  EXPECT_NE(BuildSettings::Get().Text("Backend.TitleId", "none"), "none");
  // The contents changed twice, but the object is still the same one.
  EXPECT_EQ(&before, &BuildSettings::Get());
}

}  // namespace
}  // namespace platform
