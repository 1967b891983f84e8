#pragma once
// The battle camera in a headless scene of its own: a context that binds the camera's view to its
// mediator, the camera's objects, and a ground plane whose depth grows up the screen and with x.
#include "arena/client/battle/camera/BattleCameraMediator.h"
#include "arena/client/battle/camera/CameraMovable.h"
#include "platform/binding/BindingPackage.h"
#include "platform/binding/Context.h"
#include "platform/binding/ContextView.h"
#include "platform/binding/MediationBinder.h"
#include "platform/physics/Physics3D.h"
#include "platform/testing/HeadlessApp.h"

namespace camera_test {

class CameraContextView : public platform::ContextView {
 protected:
  void Initialise() override { CreateContext<platform::Context>(*this); }
  void OnFirstFrame() override { StartContext(); }
};

class CameraPackage : public platform::BindingPackage {
 protected:
  void MapBindings(platform::CommandBinder&, platform::InjectionBinder&, platform::MediationBinder& mediation) override {
    mediation.Bind<BattleCameraView, BattleCameraMediator>();
  }
};

// Depth z = 0.1 y + 0.05 x: a sloped plane, so a cast that ignores x gives the wrong depth.
inline platform::SceneObject* GroundPlane(platform::SceneObject* parent = nullptr) {
  platform::SceneObject* ground = platform::SceneObject::Create("GroundPlane", parent);
  ground->SetLayer(platform::LayerMask::NameToLayer(BattleCameraView::kGroundLayer));
  ground->AddComponent<platform::PlaneCollider3D>()->normal = {-0.05f, -0.1f, 1};
  return ground;
}

// Builds the camera (registered once the frame has run) with a ground plane; the view is returned.
inline BattleCameraView* BuildCamera(platform::testing::HeadlessApp& app) {
  BattleCameraView* view = nullptr;
  app.BuildScene([&](platform::Scene&) {
    platform::SceneObject* root = platform::SceneObject::Create("CameraContext");
    root->AddComponent<CameraContextView>();
    root->AddComponent<CameraPackage>();
    view = BattleCameraView::Build(*root);
    GroundPlane(root);
  });
  app.Step(2);
  return view;
}

}  // namespace camera_test
