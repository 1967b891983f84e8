#pragma once
// Small animated details of the backdrops: a general parallax follower, random pictures, spinners,
// the alternating arena pictures, and the named places' markers.
#include <cstdint>
#include <utility>
#include <vector>

#include "arena/client/world/cameras/BackgroundTarget.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

// Layers that follow a target: layer i of n moves by the target's movement × (1 − i / n) × its sensitivity.
class Parallax : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> targetTransform;
  std::vector<platform::Ref<platform::SceneObject>> parallaxLayers;
  std::vector<float> layerSensitivity;
  std::vector<platform::Vector3> initialPositions;
  platform::Vector3 previousTargetPosition;

 protected:
  void OnFirstFrame() override;
  void LateTick() override;
};

// Shows one of its pictures, chosen at random when it starts.
class SpriteRendererRandomizer : public platform::Component {
 public:
  std::vector<platform::SpritePtr> _randomSprites;

 protected:
  void OnFirstFrame() override;
};

// Pictures that scroll sideways without end: every frame each renderer's picture slides by its own
// speed (a fraction of its width a second), wrapping around.
class ScrollBackground : public platform::Component {
 public:
  std::vector<platform::Ref<platform::SpriteRenderer>> _renderer;
  std::vector<float> _speed;
  float time = 0;

 protected:
  void Tick() override;
};

// A backdrop layer under nearer layers: in software what their opaque parts hide is not drawn, as it
// is drawn over in the same frame. Scaled far past the screen it leaves out any such pixel, and a
// layer covering the view counts as covering it whole; else the rows hidden across the view.
class BackdropLayerRenderer : public platform::SpriteRenderer {
 public:
  using SpriteRenderer::SpriteRenderer;
  // Drawn after this one, by the same cameras.
  std::vector<platform::Ref<platform::SpriteRenderer>> _coveredBy;
  void Draw(platform::RenderView& view) override;

  // A picture scaled far past the screen, sampled by nearest scaling: the source rows on screen,
  // gathered once and kept while the picture stays where it is, each cut into its runs of opaque
  // pixels and of pixels to blend (clear ones left out).
  struct FarRows {
    struct Run {
      int from, to;
      bool opaque;
    };
    uint64_t texture = 0;
    platform::IntRect src, dst, seen;
    std::vector<uint32_t> pixels;
    std::vector<uint32_t> first;  // row k's runs: runs[first[k]] .. runs[first[k + 1]]
    std::vector<Run> runs;
    int firstRow = 0, count = 0;
    bool solid = false;  // every gathered row opaque across
  };

 protected:
  // Finds, for each row of the view, the columns the covering layers hide; false when none hides
  // anything (or the view is not drawn in software).
  bool FindHidden(platform::RenderView& view);
  // The first row of the view from which everything below is hidden; the view's height when no
  // row is. After FindHidden.
  int HiddenFrom(const platform::RenderView& view) const;
  // `src` of `texture` nearest-scaled onto `dst` far past the screen, unmodulated, leaving out the
  // hidden columns when `hidden`; false when it cannot be drawn so (the caller draws it otherwise).
  bool DrawFar(platform::RenderView& view, SDL_Surface* target, const platform::Texture& texture, const platform::IntRect& src,
               const platform::IntRect& dst, bool hidden);

 private:
  // Per row of the view: the hidden columns [from, to), sorted and apart; found for the covers
  // placed as `_hiddenFor` says (the view's size, then each cover's picture and place).
  std::vector<std::vector<std::pair<int, int>>> _hidden;
  std::vector<int64_t> _hiddenFor, _placed;
  bool _anyHidden = false;
  FarRows _far[2];  // a drifting picture is drawn in two pieces
  int _nextFar = 0;
};

// A backdrop layer whose picture scrolls (ScrollBackground). Each new offset cuts the picture into
// two new pieces, and the view would keep a scaled copy of each for later frames: for a sky-sized
// picture megabytes at every step, used until the next. In software each piece goes straight into
// the target instead, to the same pixels; elsewhere it draws as any sprite.
class DriftingSpriteRenderer : public BackdropLayerRenderer {
 public:
  using BackdropLayerRenderer::BackdropLayerRenderer;
  void Draw(platform::RenderView& view) override;
};

class TransformSpinner : public platform::Component {
 public:
  float rotationSpeed = 90;  // degrees a second

 protected:
  void Tick() override;
};

// Each arena's two pictures alternate every half second, for the first arena picture shown.
class BackgroundAnimator : public platform::Component {
 public:
  platform::Ref<platform::SpriteRenderer> _bg;
  std::vector<platform::SpritePtr> bg_sprites;
  platform::Ref<platform::SceneObject> _canvas;
  std::vector<platform::Ref<platform::SceneObject>> Arenas;
  int32_t previousSpriteIndex = -1;

 protected:
  void OnFirstFrame() override;
  void OnShown() override { previousSpriteIndex = -1; }
  void Tick() override;
};

// A named place marked in the scene.
class Target : public platform::Component {
 public:
  BackgroundTarget backgroundTarget = BackgroundTarget::Sky;
};

// Collects the place markers among its children when it starts.
class TargetManager : public platform::Component {
 public:
  std::vector<platform::Ref<Target>> Targets;

 protected:
  void OnFirstFrame() override;
};
