/*
 * Registers itself as the shared instance until destroyed, and looks the camera up on each SetHDR
 * call, so an object without a camera is simply left alone.
 */
#pragma once
// Switches the bloom of the camera on its object.
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

class CameraHDR : public platform::Component {
 public:
  static CameraHDR* Instance() { return s_instance.Get(); }
  void SetHDR(bool hdr) {
    if (auto* camera = GetComponent<platform::Camera>()) camera->SetBloom(hdr);
  }

 protected:
  void Initialise() override { s_instance.Claim(this); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<CameraHDR> s_instance;
};
