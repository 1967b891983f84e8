// The unit template cache: the player's template is found once and kept; other kinds find nothing.
#include "arena/client/kit/widgets/LfPrefabs.h"

#include <gtest/gtest.h>

#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"

namespace {

TEST(LfPrefabsTest, ThePlayersTemplateIsFoundOnceAndKept) {
  platform::testing::HeadlessApp app;
  LfPrefabs::ClearCache();
  platform::Templates::Clear();
  EXPECT_EQ(LfPrefabs::GetUnitPrefab(UnitNameType::Player), std::nullopt);
  EXPECT_EQ(LfPrefabs::UnitPrefabs().Count(), 0u);

  platform::Templates::Register(LfPrefabs::PLAYER_PREFAB, [](platform::SceneObject&) {});
  platform::Templates::Register("Prefabs/Units/Rev1/Bat", [](platform::SceneObject&) {});
  EXPECT_EQ(LfPrefabs::GetUnitPrefab(UnitNameType::Player), std::string(LfPrefabs::PLAYER_PREFAB));
  EXPECT_EQ(LfPrefabs::GetUnitPrefab(UnitNameType::Bat), std::nullopt);
  platform::Templates::Clear();
  // Kept from the first look-up.
  EXPECT_EQ(LfPrefabs::GetUnitPrefab(UnitNameType::Player), std::string(LfPrefabs::PLAYER_PREFAB));
  EXPECT_EQ(LfPrefabs::UnitPrefabs().Count(), 1u);
  LfPrefabs::ClearCache();
}

}  // namespace
