#pragma once
// A camera component: orthographic (size = half the view height in world units) or perspective
// (vertical field of view in degrees). It sits at its object's position and looks along +z; its
// object's rotation rolls the view, `SetTilt` turns it about x and y (perspective cameras only).
// Screen points are pixels with the origin at the bottom-left (as Input reports them); viewport
// points run 0..1 from the bottom-left.
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace platform {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
  // Where the ray meets the plane z = `z`, or nothing when it runs parallel or away from it.
  std::optional<Vector3> IntersectPlaneZ(float z = 0) const;
};

enum class CameraClear { SolidColor, Nothing };

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;
  bool Orthographic() const { return _orthographic; }
  void SetOrthographic(bool on) { _orthographic = on; }
  float OrthographicSize() const { return _size; }
  void SetOrthographicSize(float size) { _size = size > 1e-4f ? size : 1e-4f; }
  float FieldOfView() const { return _fov; }
  void SetFieldOfView(float degrees) { _fov = math::Clamp(degrees, 1.f, 179.f); }
  float NearClip() const { return _near; }
  void SetNearClip(float d) { _near = d; }
  float FarClip() const { return _far; }
  void SetFarClip(float d) { _far = d; }
  Color BackgroundColor() const { return _background; }
  void SetBackgroundColor(Color c) { _background = c; }
  CameraClear ClearMode() const { return _clear; }
  void SetClearMode(CameraClear c) { _clear = c; }
  // Cameras draw in depth order (lower first).
  float Depth() const { return _depth; }
  void SetDepth(float d) { _depth = d; }
  // Normalised rectangle of the output it draws into (0,0,1,1 = all of it), from the bottom-left.
  Rect ViewportRect() const { return _viewport; }
  void SetViewportRect(Rect r) { _viewport = r; }
  // Bit mask of object layers it draws (all by default).
  uint32_t CullingMask() const { return _cullingMask; }
  void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
  // Degrees about x (pitch) and y (yaw); added to the object's roll.
  Vector2 Tilt() const { return _tilt; }
  void SetTilt(Vector2 degrees) { _tilt = degrees; }
  // Draw into a texture instead of the screen (an interface raw image shows it); null = the screen.
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }
  // When the one image that shows the target texture lays it 1:1, opaque and untinted over the
  // whole screen, the camera draws straight onto the screen in its place: the picture then needs no
  // clear and no copy, and is not drawn into (so nothing else may show it). Off by default.
  bool DrawsStraight() const { return _straight; }
  void SetDrawsStraight(bool on) { _straight = on; }
  bool Bloom() const { return _bloom; }
  // A soft glow around additive sprites and particles.
  void SetBloom(bool on) { _bloom = on; }

  // Output size in pixels: the target texture's, or the screen's.
  float PixelWidth() const;
  float PixelHeight() const;
  float Aspect() const;

  // Screen point (pixels, z = distance in front of the camera) → world point.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // World point → screen point (pixels; z = distance in front of the camera).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  // Every enabled camera of the loaded scenes on an active object, in depth order.
  static std::vector<Camera*> AllCameras();
  // The first enabled camera tagged "MainCamera", or the first camera.
  static Camera* Main();

  // Camera-space (x right, y up, z forward) of a world point, and back.
  Vector3 WorldToCamera(Vector3 world) const;
  Vector3 CameraToWorld(Vector3 local) const;

 private:
  bool _orthographic = true;
  float _size = 5;
  float _fov = 60;
  float _near = 0.3f;
  float _far = 1000;
  Color _background{0.1f, 0.1f, 0.12f, 1};
  CameraClear _clear = CameraClear::SolidColor;
  float _depth = 0;
  Rect _viewport{0, 0, 1, 1};
  uint32_t _cullingMask = 0xffffffffu;
  Vector2 _tilt;
  std::shared_ptr<RenderTexture> _target;
  bool _bloom = false;
  bool _straight = false;
};

}  // namespace platform
