#pragma once
// The hub camera as the hub scene holds it: the camera with its view, the lobby backdrop and the
// chapter map under one parent, and the black fader; and a context for showing it on its own.
#include "platform/binding/BindingPackage.h"
#include "platform/binding/ContextView.h"
#include "platform/core/SceneObject.h"

class CameraView;

namespace hub_camera {
// World layout of the lobby backdrop (world units).
inline constexpr float kGroundY = -1.1f;   // where the hub's figures stand
inline constexpr float kLayerZ = 10;       // backdrops stand in front of the camera
}  // namespace hub_camera

// Binds the hub camera's view to its mediator (or the still one of the authoring tool).
class HubCameraPackage : public platform::BindingPackage {
 public:
  bool still = false;

 protected:
  void MapBindings(platform::CommandBinder&, platform::InjectionBinder&, platform::MediationBinder& mediation) override;
};

// A context that starts at once, for a hub camera shown where no scene context holds it.
class HubCameraContextView : public platform::ContextView {
 protected:
  void Initialise() override;
};

// Builds the camera and the backdrops under `parent`, the chapter page and the fader under
// `interfaceParent` (`parent` when none); the view is returned.
CameraView* BuildHubCamera(platform::SceneObject& parent, platform::SceneObject* interfaceParent = nullptr);
// The lobby backdrop under `parent`.
platform::SceneObject* BuildLobbyBackdrop(platform::SceneObject& parent);
