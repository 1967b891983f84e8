#include "platform/base/Provider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Owner : platform::Lifetimed {};

TEST(Provider, GivesTheOwnersValueUntilTheOwnerIsGone) {
  platform::Provider<std::string> provider;
  EXPECT_FALSE(provider.Get());
  EXPECT_EQ(provider.GetOr("none"), "none");

  auto first = std::make_unique<Owner>();
  provider.Install(first.get(), [] { return std::string("first"); });
  EXPECT_EQ(provider.GetOr("none"), "first");

  // A later owner replaces the earlier one; the earlier one going away changes nothing.
  auto second = std::make_unique<Owner>();
  provider.Install(second.get(), [] { return std::string("second"); });
  first.reset();
  EXPECT_EQ(provider.GetOr("none"), "second");

  second.reset();
  EXPECT_FALSE(provider.Installed());
  EXPECT_EQ(provider.GetOr("none"), "none");

  // Without an owner nothing is installed: nobody could ever take it away.
  provider.Install(nullptr, [] { return std::string("orphan"); });
  EXPECT_FALSE(provider.Installed());
}

}  // namespace
