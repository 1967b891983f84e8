#include "platform/fakes/FakeStores.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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

}  // namespace
}  // namespace platform::testing
