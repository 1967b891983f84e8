// A tour screen with a world of its own keeps the scene behind it out of sight and gives it back.
#include "arena/client/kit/TourWorld.h"

#include <gtest/gtest.h>

#include "platform/base/Ref.h"
#include "platform/render/Camera.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"

using namespace platform;

namespace {

TEST(TourWorld, TheSceneIsHiddenWhileTheWorldShowsThroughItsOwnCameraAndComesBackAfter) {
  platform::testing::HeadlessApp app;
  Canvas* sceneMenu = nullptr;
  Canvas* bubble = nullptr;
  Camera* camera = nullptr;
  SceneObject* stop = nullptr;
  SceneObject* world = nullptr;
  app.BuildScene([&](Scene&) {
    sceneMenu = DefaultControls::CreateCanvas("SceneMenu", 0);
    Canvas* tour = DefaultControls::CreateCanvas("Tour stop", 1000);
    stop = SceneObject::Create("Stop", tour->Object());
    world = SceneObject::Create("World", stop);
    camera = SceneObject::Create("Camera", world)->AddComponent<Camera>();
    stop->AddComponent<kit::TourWorld>()->world = world;
  });
  app.Step(2);
  // Made after the first frames, as a world's characters make their bubbles.
  bubble = DefaultControls::CreateCanvas("Bubble", 5, world);
  bubble->SetRenderMode(RenderMode::WorldSpace);
  app.Step();

  EXPECT_EQ(world->Parent(), nullptr) << "the world stands at the scene's root";
  EXPECT_EQ(bubble->Object()->Layer(), kit::TourWorld::kLayer);
  EXPECT_EQ(camera->CullingMask(), 1u << kit::TourWorld::kLayer);
  EXPECT_EQ(bubble->WorldCamera(), camera);
  EXPECT_FALSE(sceneMenu->Enabled());
  EXPECT_TRUE(stop->GetComponentInParent<Canvas>()->Enabled()) << "the stop's own canvas stays";

  const Ref<SceneObject> held(world);
  SceneObject::Destroy(stop->Parent());
  app.Step();
  EXPECT_TRUE(sceneMenu->Enabled());
  EXPECT_FALSE(held) << "the world goes with the screen";
}

}  // namespace
