/*
 * Checks layer names and ray casts against shapes whose hits can be worked out by hand: a sloped
 * plane on its own layer and a box standing in front of it. The ray tests rebuild the world and
 * start a headless application first, while the layer test needs neither. Rays that should hit run
 * along +z, so the z of a hit follows from the ray's x.
 */
#include "platform/physics/Physics3D.h"

#include <gtest/gtest.h>

#include "platform/application/Application.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

class Physics3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    app = std::make_unique<Application>(AppOptions{.headless = true, .width = 64, .height = 64});
    app->Start();
  }
  void TearDown() override { World::Get().Reset(); }
  std::unique_ptr<Application> app;
};

TEST(LayerMaskTest, NamesKeepTheirNumberAndMasksCombineThem) {
  const int32_t ground = LayerMask::NameToLayer("GroundPlane");
  EXPECT_GE(ground, 8);
  EXPECT_EQ(LayerMask::NameToLayer("GroundPlane"), ground);
  EXPECT_EQ(LayerMask::LayerToName(ground), "GroundPlane");
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(99), "");
  EXPECT_EQ(LayerMask::GetMask("GroundPlane", "UI"), (1 << ground) | (1 << 5));
}

TEST_F(Physics3DTest, RayFindsTheNearestShapeOfTheMaskedLayerAndItsPoint) {
  const int32_t ground = LayerMask::NameToLayer("GroundPlane");
  SceneObject* slope = SceneObject::Create("slope");
  slope->SetLayer(ground);
  // Depth grows with x: z = x / 2.
  auto* plane = slope->AddComponent<PlaneCollider3D>();
  // Points on the plane satisfy 0.5x - z = 0, so x = 2 gives z = 1 and x = -4 gives z = -2.
  plane->normal = {0.5f, 0, -1};
  // Ends at x = 5 and x = -5; the 0 leaves y without an end, so the ray at y = 1 still hits.
  plane->halfSize = {5, 0};
  SceneObject* box = SceneObject::Create("box");
  box->SetLocalPosition({0, 0, -3});
  // Spans z from -4 to -2, so a ray from z = -10 meets it after 6 units and the slope only after
  // 10.
  box->AddComponent<BoxCollider3D>()->size = {2, 2, 2};

  struct Case {
    Vector3 from;
    int32_t mask;
    const char* hit;  // none: a miss
    float z;
  } cases[] = {
      {{2, 0, -10}, 1 << ground, "slope", 1},
      {{-4, 1, -10}, 1 << ground, "slope", -2},
      {{6, 0, -10}, 1 << ground, nullptr, 0},  // past the plane's end
      {{0, 0, -10}, Physics::AllLayers, "box", -4},
      {{0, 0, -10}, 1 << ground, "slope", 0},
      {{0, 0, 5}, 1 << ground, nullptr, 0},  // the plane is behind the ray
  };
  for (const Case& c : cases) {
    RaycastHit hit = Physics::Raycast(c.from, {0, 0, 1}, 0, c.mask);
    if (!c.hit) {
      EXPECT_FALSE(hit) << c.from.x;
      continue;
    }
    ASSERT_TRUE(hit) << c.from.x;
    EXPECT_EQ(hit.collider->Object()->Name(), c.hit);
    EXPECT_NEAR(hit.point.z, c.z, 1e-4) << c.from.x;
    EXPECT_NEAR(hit.point.x, c.from.x, 1e-4);
  }
  // The slope is at z = 1 there, 11 units away, past the limit of 5.
  EXPECT_FALSE(Physics::Raycast({2, 0, -10}, {0, 0, 1}, 5, 1 << ground)) << "beyond the length";
  EXPECT_FALSE(Physics::Raycast({2, 0, -10}, {0, 0, 0})) << "no direction";
  slope->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({2, 0, -10}, {0, 0, 1}, 0, 1 << ground)) << "a hidden collider is not hit";
}

}  // namespace
