/*
 * Checks the camera's conversions by sending points to the screen and back and by comparing with
 * views simple enough to work out by hand, then checks which cameras are listed and in what order.
 * The hand-worked values rest on an output of 320 by 180 pixels and on a camera 10 units in front
 * of the z = 0 plane.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/RenderTestSupport.h"

namespace platform {
namespace {

using testsupport::RenderFixture;

void ExpectNear(Vector3 a, Vector3 b, float eps, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, ScreenWorldRoundTripsForEveryKindOfCamera) {
  struct Case {
    const char* name;
    bool ortho;
    float sizeOrFov;
    Vector3 position;
    float roll;
    Vector2 tilt;
  } cases[] = {
      {"ortho", true, 5, {0, 0, -10}, 0, {}},
      {"ortho moved and rolled", true, 3.5f, {4, -2, -10}, 30, {}},
      {"perspective", false, 60, {0, 0, -10}, 0, {}},
      {"perspective moved, rolled, tilted", false, 40, {-3, 1, -12}, -15, {10, -12}},
  };
  Camera* cam = MakeCamera();
  for (auto& c : cases) {
    cam->SetOrthographic(c.ortho);
    // One number serves both settings, as the projection reads only the one that fits its kind.
    cam->SetOrthographicSize(c.sizeOrFov);
    cam->SetFieldOfView(c.sizeOrFov);
    cam->Object()->SetPosition(c.position);
    cam->Object()->SetRotation(c.roll);
    cam->SetTilt(c.tilt);
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{1.5f, -2.25f, 0}, Vector3{-4, 3, 2}}) {
      Vector3 screen = cam->WorldToScreenPoint(world);
      ExpectNear(cam->ScreenToWorldPoint(screen), world, 1e-3f, c.name);
      // The ray through that screen point meets the point's z plane at the point itself.
      auto hit = cam->ScreenPointToRay({screen.x, screen.y}).IntersectPlaneZ(world.z);
      // Ends the test when there is no hit, since the next line reads the result.
      ASSERT_TRUE(hit.has_value()) << c.name;
      ExpectNear(*hit, world, 2e-3f, c.name);
    }
  }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
  Camera* cam = MakeCamera();
  // With the camera at z = -10, a screen point of depth 10 lands on world z = 0.
  cam->Object()->SetPosition({10, 20, -10});
  // 320 × 180 output: size 5 shows y 15..25 and x from 10 − 5·16/9 to 10 + 5·16/9.
  ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {10 - 5 * 16.f / 9.f, 15, 0}, 1e-3f, "bottom-left");
  ExpectNear(cam->ScreenToWorldPoint({320, 180, 10}), {10 + 5 * 16.f / 9.f, 25, 0}, 1e-3f, "top-right");
  ExpectNear(cam->WorldToScreenPoint({10, 20, 0}), {160, 90, 10}, 1e-3f, "centre");
}

TEST_F(CameraTest, ViewportRayOfPerspectiveCameraReachesTheGroundPlane) {
  Camera* cam = MakeCamera();
  cam->SetOrthographic(false);
  cam->SetFieldOfView(90);
  Ray centre = cam->ViewportPointToRay({0.5f, 0.5f});
  ExpectNear(*centre.IntersectPlaneZ(0), {0, 0, 0}, 1e-4f, "centre");
  // fov 90: the top edge of the view at distance 10 is 10 units up.
  ExpectNear(*cam->ViewportPointToRay({0.5f, 1}).IntersectPlaneZ(0), {0, 10, 0}, 1e-3f, "top");
  // A ray that points away from the plane never meets it.
  Ray away{{0, 0, -10}, {0, 0, -1}};
  EXPECT_FALSE(away.IntersectPlaneZ(0).has_value());
}

TEST_F(CameraTest, CamerasListInDepthOrderAndMainPrefersTheTag) {
  Camera* a = MakeCamera();
  Camera* b = MakeCamera();
  a->SetDepth(5);
  b->SetDepth(-1);
  auto all = Camera::AllCameras();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], b);
  // Without a tagged camera Main falls back to the front of the list, here the lowest depth.
  EXPECT_EQ(Camera::Main(), b);
  a->Object()->SetTag("MainCamera");
  // The tag outweighs depth: a comes last in the list with depth 5 and is still chosen.
  EXPECT_EQ(Camera::Main(), a);
  b->Object()->SetActive(false);
  EXPECT_EQ(Camera::AllCameras().size(), 1u);
}

TEST_F(CameraTest, CamerasOfOneDepthListInHierarchyOrderWhateverOrderTheyWereMadeIn) {
  SceneObject* second = SceneObject::Create("Second");
  SceneObject* first = SceneObject::Create("First");
  // Puts First ahead of Second although it was made later, so creation order cannot give the
  // expected list.
  first->SetSiblingIndex(0);
  Camera* inner = SceneObject::Create("Inner", first)->AddComponent<Camera>();
  Camera* late = second->AddComponent<Camera>();
  Camera* outer = first->AddComponent<Camera>();
  Camera* beside = first->AddComponent<Camera>();
  Camera* off = SceneObject::Create("Off", second)->AddComponent<Camera>();
  off->SetEnabled(false);
  Scene* other = World::Get().CreateScene("Other", 1);
  Camera* unloaded = SceneObject::CreateIn(other, "Elsewhere")->AddComponent<Camera>();
  other->SetLoaded(false);
  // Both cameras on First come before the one on its child, and Second's follows. The disabled
  // camera and the one in the unloaded scene are left out.
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{outer, beside, inner, late}));
  other->SetLoaded(true);
  late->SetDepth(-1);
  // Depth -1 lifts late to the front, while the others stay in hierarchy order with the second
  // scene's camera after those of the first.
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{late, outer, beside, inner, unloaded}));
  SceneObject::Destroy(beside);
  // The IsDestroying check drops the camera at once, without waiting for the frame to end.
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{late, outer, inner, unloaded})) << "going, not yet gone";
  Frames(1);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{late, outer, inner, unloaded}));
}

}  // namespace
}  // namespace platform
