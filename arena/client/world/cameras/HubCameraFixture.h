#pragma once
// Test use only: the hub camera rig as the hub holds it, in a headless 16:9 scene with its own
// context, over a camera table the test writes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arena/client/world/CameraRatioObjects.h"
#include "arena/client/world/cameras/BackgroundParallax.h"
#include "arena/client/world/cameras/BlackScreen.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/client/world/cameras/CameraView.h"
#include "arena/client/world/cameras/HubCameraRig.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "platform/render/Camera.h"
#include "platform/testing/HeadlessApp.h"

struct HubCameraFixture : ::testing::Test {
  // A table at the fixture's screen shape (16:9): every place at x = 2 × its number.
  static std::shared_ptr<CameraRatioObjects> Table() {
    auto table = std::make_shared<CameraRatioObjects>();
    CameraRatioObject shape{1.7777f, {}};
    for (int t : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
      shape.CameraPositions.push_back({static_cast<uint8_t>(t), 2.f * static_cast<float>(t), 0.5f, 4});
    table->Ratios.push_back(shape);
    return table;
  }

  void Build(bool still = false) {
    app.BuildScene([&](platform::Scene&) {
      option = platform::SceneObject::Create("Option")->AddComponent<Option>();
      platform::SceneObject::Create("Updater")->AddComponent<Updater>();
      platform::SceneObject* root = platform::SceneObject::Create("Hub");
      root->AddComponent<HubCameraContextView>();
      root->AddComponent<HubCameraPackage>()->still = still;
      view = BuildHubCamera(*root);
    });
    app.Step();
  }
  void SetUp() override { CameraRatioObjects::Loaded = Table(); }
  void TearDown() override { CameraRatioObjects::Loaded.reset(); }

  CameraMediator* Mediator() const { return CameraMediator::Instance(); }
  platform::Camera* Cam() const { return view->Camera.Get(); }
  platform::Vector3 At() const { return Cam()->Object()->Position(); }

  platform::testing::HeadlessApp app{platform::testing::HeadlessOptions{.width = 480, .height = 270}};
  Option* option = nullptr;
  CameraView* view = nullptr;
};
