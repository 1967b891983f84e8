#include "platform/fakes/FakeStores.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/MainLoop.h"
#include "platform/fakes/TestOwner.h"
#include "platform/services/GameBackend.h"
#include "platform/services/GameServices.h"
#include "platform/services/Purchases.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/Preferences.h"

namespace platform::testing {
namespace {

// The default folder is pointed at a scratch place for the test, so checking where the directory
// went back to touches nothing real.
class FakeStoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("XDG_DATA_HOME")) _savedXdg = v;
    const char* base = std::getenv("ZORV_TEST_OUTPUT");
    _scratch = std::string(base && *base ? base : "/tmp") + "/fake-stores-default";
    ::setenv("XDG_DATA_HOME", _scratch.c_str(), 1);
  }
  void TearDown() override {
    if (_savedXdg)
      ::setenv("XDG_DATA_HOME", _savedXdg->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    std::error_code ec;
    std::filesystem::remove_all(_scratch, ec);
  }
  std::string Default() const { return _scratch + "/zorv"; }

  std::optional<std::string> _savedXdg;
  std::string _scratch;
};

TEST_F(FakeStoresTest, AnOlderFakeGoingFirstLeavesTheNewerOnesFolderInForce) {
  auto first = std::make_unique<FakeStores>();
  auto second = std::make_unique<FakeStores>();
  EXPECT_EQ(DataDirectory(), second->Directory());
  first.reset();
  EXPECT_EQ(DataDirectory(), second->Directory());
  Preferences::Shared().SetInt("gameRated", 1);
  Preferences::SetShared(nullptr);
  EXPECT_FALSE(std::filesystem::exists(Default()));
  {
    FakeStores third;
    EXPECT_EQ(DataDirectory(), third.Directory());
  }
  EXPECT_EQ(DataDirectory(), second->Directory());
  EXPECT_EQ(Preferences::Shared().GetInt("gameRated"), 1);
  second.reset();
  // Back to what the first one replaced: the default.
  EXPECT_EQ(DataDirectory(), Default());
}

// The cloud copy the local game services keep under the name, after signing in ("" when none).
std::string CloudCopy(GameServices& services, const std::string* write = nullptr) {
  auto* owner = TestOwner();
  services.Authenticate({owner, [](bool, const std::string&) {}});
  MainLoop::RunDue();
  SavedGameMetadata opened;
  services.OpenWithAutomaticConflictResolution("save", DataSource::ReadCacheOrNetwork,
                                               ConflictResolutionStrategy::UseMostRecentlySaved,
                                               {owner, [&](SavedGameRequestStatus, const SavedGameMetadata& m) { opened = m; }});
  MainLoop::RunDue();
  if (write) {
    services.CommitUpdate(opened, {}, std::vector<uint8_t>(write->begin(), write->end()),
                          {owner, [](SavedGameRequestStatus, const SavedGameMetadata&) {}});
    MainLoop::RunDue();
  }
  std::string text;
  services.ReadBinaryData(opened, {owner, [&](SavedGameRequestStatus, const std::vector<uint8_t>& bytes) {
                            text.assign(bytes.begin(), bytes.end());
                          }});
  MainLoop::RunDue();
  return text;
}

// Each fake is a fresh install for the local services too: a later one finds no cloud copy of an
// earlier one, while a folder gone back to finds its own services as they were.
TEST_F(FakeStoresTest, ALaterFolderGetsItsOwnLocalServices) {
  const std::string run = "run of the first folder";
  {
    FakeStores first;
    EXPECT_EQ(CloudCopy(GameServices::Instance(), &run), run);
  }
  FakeStores second;
  GameServices& services = GameServices::Instance();
  GameBackend& backend = GameBackend::Instance();
  Purchases& purchases = Purchases::Instance();
  EXPECT_EQ(CloudCopy(services), "") << "the second folder sees the first one's cloud copy";
  EXPECT_EQ(CloudCopy(services, &run), run);
  {
    FakeStores nested;
    EXPECT_NE(&GameServices::Instance(), &services);
    EXPECT_NE(&GameBackend::Instance(), &backend);
    EXPECT_NE(&Purchases::Instance(), &purchases);
    EXPECT_EQ(CloudCopy(GameServices::Instance()), "");
  }
  EXPECT_EQ(&GameServices::Instance(), &services) << "back in the folder, its services as they were";
  EXPECT_EQ(&GameBackend::Instance(), &backend);
  EXPECT_TRUE(services.IsAuthenticated());
  EXPECT_EQ(CloudCopy(services), run);
  // Replaced with nothing, the folder's services start again from its files.
  GameServices::SetInstance(nullptr);
  EXPECT_FALSE(GameServices::Instance().IsAuthenticated());
  EXPECT_EQ(CloudCopy(GameServices::Instance()), run);
}

}  // namespace
}  // namespace platform::testing
