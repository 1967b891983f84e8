#pragma once
// Canvas: the root of an interface. A root canvas (one with no canvas above it) covers the screen: its
// rectangle is the reference resolution (1920 × 1080 unless changed) scaled to the screen, matching
// width, height or a blend of the two. Canvases draw over the world in sorting order, then in
// hierarchy order; a canvas below another one with override sorting draws as its own layer.
//
// CanvasGroup: alpha, interactability and raycast blocking for a whole subtree.
// RectMask2D: clips the drawing and the pointer hits of its descendants to its rectangle; a world
// sprite below it set to VisibleInsideMask is cut to it too.
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/InterfaceClip.h"

namespace platform {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Overlay canvases cover the screen. A world-space canvas stands in the world (its rectangle in
  // reference pixels, `ReferencePixelsPerUnit` of them to a world unit) and is seen through its
  // camera; world-space canvases draw over the world sprites and under the overlay canvases.
  RenderMode GetRenderMode() const { return _mode; }
  void SetRenderMode(RenderMode mode) { _mode = mode; }
  float ReferencePixelsPerUnit() const { return _pixelsPerUnit; }
  void SetReferencePixelsPerUnit(float ppu) { _pixelsPerUnit = ppu > 1e-3f ? ppu : 1e-3f; }
  // The camera a world-space canvas is seen through; the main camera when not set.
  Camera* WorldCamera() const;
  void SetWorldCamera(Camera* camera);
  // Whether this canvas (or its root) stands in the world.
  bool IsWorldSpace() const;

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  // Nested canvases only: draw as a separate layer at this canvas's sorting order.
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool on) { _overrideSorting = on; }

  Vector2 ReferenceResolution() const { return _reference; }
  void SetReferenceResolution(Vector2 r) { _reference = r; }
  // 0 = match the width, 1 = match the height, in between = a blend (in log space).
  float MatchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float m) { _match = math::Clamp01(m); }

  // Screen pixels per reference pixel (root canvases; nested ones report their root's).
  float ScaleFactor() const;
  // Holds a root canvas at this scale instead of fitting the reference resolution (tools that tune
  // it by hand); at least 0.001.
  void SetScaleFactor(float scale) { _fixedScale = scale > 1e-3f ? scale : 1e-3f; }
  bool IsRootCanvas() const;
  Canvas* RootCanvas();

  // Places a root overlay canvas over a screen of this size, or scales a world-space one to its
  // pixels per unit (the layout pass does this every frame).
  void FitToScreen(int width, int height);

  // Canvases that draw as layers (roots and override-sorting ones) of the loaded scenes, on active
  // objects, enabled, in drawing order.
  static std::vector<Canvas*> DrawLayers();

 protected:
  void Initialise() override;

 private:
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  Vector2 _reference{1920, 1080};
  float _match = 0.5f;
  float _scale = 1;
  float _fixedScale = 0;  // 0: fit the screen
  RenderMode _mode = RenderMode::ScreenSpaceOverlay;
  float _pixelsPerUnit = 100;
  Ref<Camera> _camera;
};

class CanvasGroup : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float a) { _alpha = math::Clamp01(a); }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
  // Groups above this one no longer count.
  bool IgnoreParentGroups() const { return _ignoreParents; }
  void SetIgnoreParentGroups(bool on) { _ignoreParents = on; }

  // The combined values of the enabled groups on `object` and above it.
  static float AlphaOf(const SceneObject* object);
  static bool InteractableAt(const SceneObject* object);
  static bool BlocksRaycastsAt(const SceneObject* object);

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParents = false;
};

class RectMask2D : public InterfaceClip {
 public:
  // Its rectangle on the screen; on a world-space canvas, which masks nothing, the whole screen.
  Rect VisibleScreenRect() const override;
};

}  // namespace platform
