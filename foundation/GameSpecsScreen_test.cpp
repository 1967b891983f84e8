/*
 * Checks the contact point for an empty, a filled and a null collision, and the key test with
 * injected input that is reset before and after.
 */
#include <gtest/gtest.h>

#include <array>

#include "foundation/GameSpecsScreen.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"

namespace {

TEST(GameSpecsCollision, FirstContactPointOnTheFlatPlane) {
  platform::Collision2D collision;
  EXPECT_EQ(GameSpecsScreen::GetCollisionPoint(&collision), platform::Vector3(0, 0, 0));
  // The second contact at (9, 9) would show up if anything but the first were taken.
  collision.contacts = {{{2.5f, -1.f}, {0, 1}}, {{9.f, 9.f}, {0, 1}}};
  EXPECT_EQ(GameSpecsScreen::GetCollisionPoint(&collision), platform::Vector3(2.5f, -1.f, 0));
  EXPECT_EQ(GameSpecsScreen::GetCollisionPoint(nullptr), platform::Vector3(1, 1, 1));
}

TEST(GameSpecsKeys, AnyOfTheKeysWentDown) {
  platform::Input::Reset();
  platform::Input::InjectKeyDown(platform::KeyCode::Space);
  platform::Input::BeginFrame();
  const std::array<platform::KeyCode, 2> keys{platform::KeyCode::Escape, platform::KeyCode::Space};
  const std::array<platform::KeyCode, 1> other{platform::KeyCode::A};
  EXPECT_TRUE(GameSpecsScreen::GetKeyDown(keys));
  EXPECT_FALSE(GameSpecsScreen::GetKeyDown(other));
  // An empty key list makes no loop pass, so the answer is false.
  EXPECT_FALSE(GameSpecsScreen::GetKeyDown({}));
  platform::Input::Reset();
}

}  // namespace
