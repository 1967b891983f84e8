// Collects what the loaded scenes draw and lets every camera draw it, in sorting order.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/KindOf.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameNotes.h"
#include "platform/render/RenderInternal.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderView.h"
#include "platform/render/SoftBlit.h"
#include "platform/base/Saturate.h"

namespace platform::detail {
namespace {

struct Item {
  Renderer* renderer;
  int layer;
  int order;
  float z;
  int index;  // hierarchy order
  uint32_t objectLayerBit;
};

std::vector<Item> Collect() {
  std::vector<Item> items;
  int index = 0;
  for (Scene* scene : World::Get().Scenes()) {
    if (!scene->IsLoaded()) continue;
    for (SceneObject* root : scene->RootObjects())
      root->VisitDown(false, [&](const SceneObject* o) {
        for (auto& c : o->Components()) {
          Renderer* r = c && detail::IsA<Renderer>(*c) ? static_cast<Renderer*>(c.get()) : nullptr;
          if (!r || !r->Enabled() || r->IsDestroying()) continue;
          uint32_t bit = o->Layer() >= 0 && o->Layer() < 32 ? (1u << o->Layer()) : 0u;
          items.push_back({r, r->SortingLayerID(), r->SortingOrder(), o->Position().z, index++, bit});
        }
        return true;
      });
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // far first
    return a.index < b.index;
  });
  return items;
}

void Clear(SDL_Renderer* sdl, const Camera& camera, int w, int h) {
  if (camera.ClearMode() != CameraClear::SolidColor) return;
  Color bg = camera.BackgroundColor();
  if (frame::Noting()) {
    frame::Note(sdl, frame::Kind::Clear).Add(bg.r).Add(bg.g).Add(bg.b).Add(bg.a).Add(w).Add(h);
    return;
  }
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl, SaturateCast<Uint8>(math::Clamp01(bg.r) * 255), SaturateCast<Uint8>(math::Clamp01(bg.g) * 255),
                         SaturateCast<Uint8>(math::Clamp01(bg.b) * 255), SaturateCast<Uint8>(math::Clamp01(bg.a) * 255));
  SDL_FRect all{0, 0, static_cast<float>(w), static_cast<float>(h)};
  soft::DrawnByRenderer(sdl);
  SDL_RenderFillRectF(sdl, &all);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

// The pixels of the screen a camera without a target texture draws in.
SDL_Rect ScreenViewport(const Camera& camera, int screenW, int screenH) {
  Rect v = camera.ViewportRect();
  SDL_Rect viewport{};
  viewport.x = SaturateCast<int>(v.x * static_cast<float>(screenW));
  viewport.w = SaturateCast<int>(v.width * static_cast<float>(screenW));
  viewport.h = SaturateCast<int>(v.height * static_cast<float>(screenH));
  viewport.y = SaturatingSub(screenH, SaturateCast<int>((v.y + v.height) * static_cast<float>(screenH)));
  return viewport;
}

// Per camera, the item that last covered its whole view (compared, never followed: it may be gone).
std::unordered_map<const Camera*, const Renderer*>& CoverHints() {
  static auto* hints = new std::unordered_map<const Camera*, const Renderer*>();
  return *hints;
}

// Cameras drawing straight onto the screen in place of their picture (see Camera::DrawsStraight).
struct Straight {
  std::unordered_map<const RenderTexture*, bool> shownWhole;  // last time it was shown
  std::vector<Camera*> waiting;  // left out of this frame's world, for the image that shows them
  std::vector<Item> items;       // what this frame's world draws, for them
  bool drawn = false;            // one was drawn onto the screen this frame
};
Straight& StraightState() {
  static auto* state = new Straight();
  return *state;
}

// Whether a camera's picture is opaque throughout: cleared with an opaque colour each frame.
bool PictureOpaque(const Camera& c) { return c.ClearMode() == CameraClear::SolidColor && c.BackgroundColor().a >= 1; }

// With `straight`, a camera with a target texture draws onto the screen, as it would into the
// picture (which has the screen's size).
void DrawCamera(SDL_Renderer* sdl, Camera& camera, const std::vector<Item>& items, int screenW, int screenH, bool straight = false) {
  SDL_Texture* target = nullptr;
  int w = screenW, h = screenH;
  SDL_Rect viewport{0, 0, screenW, screenH};
  if (straight) {
    // The picture's place is taken: it stays as it was.
  } else if (auto& rt = camera.TargetTexture()) {
    target = rt->Handle(sdl);
    if (!target) return;
    w = rt->Width();
    h = rt->Height();
    viewport = {0, 0, w, h};
  } else {
    viewport = ScreenViewport(camera, screenW, screenH);
    w = viewport.w;
    h = viewport.h;
  }
  if (w <= 0 || h <= 0) return;
  const bool noting = frame::Noting();
  // A texture drawn over again without a clear holds more than this frame's draws.
  if (noting && target && camera.ClearMode() != CameraClear::SolidColor) frame::Unknown();
  SDL_SetRenderTarget(sdl, target);
  SDL_RenderSetViewport(sdl, &viewport);
  if (auto& rt = camera.TargetTexture(); rt && !straight)
    rt->SetOpaque(PictureOpaque(camera));
  RenderView view(sdl, camera, w, h);
  uint32_t mask = camera.CullingMask();
  // Straight into the software target, a backdrop that covers the whole view hides all drawn before
  // it, the clear too: the next frame starts at the last one that did, and starts over (cleared)
  // when it no longer covers.
  const bool direct = !noting && !target && camera.ClearMode() == CameraClear::SolidColor && soft::Target(sdl);
  const Renderer* hint = nullptr;
  if (direct)
    if (auto it = CoverHints().find(&camera); it != CoverHints().end()) hint = it->second;
  size_t first = 0;
  bool hinted = false;
  if (hint)
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].renderer == hint && (items[i].objectLayerBit & mask)) first = i, hinted = true;
  if (!hinted) Clear(sdl, camera, w, h);
  const Renderer* cover = nullptr;
  for (size_t i = first; i < items.size(); ++i) {
    const Item& it = items[i];
    if (!(it.objectLayerBit & mask)) continue;
    if (direct) soft::ResetFullCover();
    it.renderer->Draw(view);
    if (direct && soft::FullCover()) cover = it.renderer;
    if (hinted && i == first && cover != it.renderer) {
      // It no longer covers: clear again and draw everything.
      Clear(sdl, camera, w, h);
      hinted = false;
      first = 0;
      i = static_cast<size_t>(-1);
    }
  }
  if (direct) {
    if (cover)
      CoverHints()[&camera] = cover;
    else
      CoverHints().erase(&camera);
  }
  SDL_RenderSetViewport(sdl, nullptr);
  if (target) SDL_SetRenderTarget(sdl, nullptr);
}

}  // namespace

bool ShowPicture(SDL_Renderer* sdl, RenderTexture& picture, bool whole, int screenW, int screenH) {
  if (frame::Noting()) return false;
  Straight& state = StraightState();
  Camera* camera = nullptr;
  auto waiting = std::find_if(state.waiting.begin(), state.waiting.end(), [&](Camera* c) { return c->TargetTexture().get() == &picture; });
  if (waiting != state.waiting.end()) {
    camera = *waiting;
    state.waiting.erase(waiting);
  }
  const bool fits = whole && picture.Width() == screenW && picture.Height() == screenH && screenW > 0 && screenH > 0 &&
                    SDL_RenderIsClipEnabled(sdl) != SDL_TRUE;
  if (!camera) {
    // Drawn into the picture this frame; next frame it may go straight.
    bool straightOne = false;
    for (Camera* c : Camera::AllCameras())
      if (c->TargetTexture().get() == &picture && c->DrawsStraight() && PictureOpaque(*c)) straightOne = true;
    state.shownWhole[&picture] = fits && straightOne;
    return false;
  }
  // The image's own drawing state, given back as it was.
  SDL_Texture* const target = SDL_GetRenderTarget(sdl);
  SDL_Rect viewport{}, clip{};
  SDL_RenderGetViewport(sdl, &viewport);
  const bool clipped = SDL_RenderIsClipEnabled(sdl) == SDL_TRUE;
  if (clipped) SDL_RenderGetClipRect(sdl, &clip);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(sdl, &blend);
  const bool straight = fits && PictureOpaque(*camera) && !target;
  // Shown some other way after all: the picture is drawn now, before the image copies it.
  if (!straight) state.shownWhole[&picture] = false;
  SDL_RenderSetClipRect(sdl, nullptr);
  DrawCamera(sdl, *camera, state.items, screenW, screenH, straight);
  SDL_SetRenderTarget(sdl, target);
  SDL_RenderSetViewport(sdl, &viewport);
  SDL_RenderSetClipRect(sdl, clipped ? &clip : nullptr);
  SDL_SetRenderDrawBlendMode(sdl, blend);
  state.drawn = state.drawn || straight;
  return straight;
}

bool PictureWillCoverScreen(int width, int height) {
  Straight& state = StraightState();
  for (Camera* c : Camera::AllCameras()) {
    const auto& rt = c->TargetTexture();
    if (!rt || !c->DrawsStraight() || !PictureOpaque(*c) || rt->Width() != width || rt->Height() != height) continue;
    if (auto it = state.shownWhole.find(rt.get()); it != state.shownWhole.end() && it->second) return true;
  }
  return false;
}

bool EndStraightFrame() {
  Straight& state = StraightState();
  // A camera whose image was not shown draws into its picture again from the next frame.
  for (Camera* c : state.waiting)
    if (c->TargetTexture()) state.shownWhole[c->TargetTexture().get()] = false;
  state.waiting.clear();
  state.items.clear();
  // Pictures gone since.
  std::erase_if(state.shownWhole, [](const auto& entry) {
    for (Camera* c : Camera::AllCameras())
      if (c->TargetTexture().get() == entry.first) return false;
    return true;
  });
  const bool drawn = state.drawn;
  state.drawn = false;
  return drawn;
}

bool WorldCoversScreen(int width, int height) {
  // The first camera drawn on the screen clears it all (or lays a backdrop over all of it).
  for (Camera* c : Camera::AllCameras())
    if (!c->TargetTexture()) {
      const SDL_Rect v = ScreenViewport(*c, width, height);
      return width > 0 && height > 0 && c->ClearMode() == CameraClear::SolidColor && v.x == 0 && v.y == 0 && v.w == width && v.h == height;
    }
  return false;
}

void DrawWorld(SDL_Renderer* sdl, int width, int height, bool screenCameras) {
  auto cameras = Camera::AllCameras();
  if (cameras.empty()) return;
  auto items = Collect();
  // Cameras that feed a texture first, so screen cameras and overlays can show it this frame.
  Straight& straight = StraightState();
  for (Camera* c : cameras)
    if (c->TargetTexture()) {
      // Shown whole last time: the image that shows it draws it straight onto the screen.
      if (!frame::Noting() && c->DrawsStraight()) {
        auto it = straight.shownWhole.find(c->TargetTexture().get());
        if (it != straight.shownWhole.end() && it->second) {
          straight.waiting.push_back(c);
          continue;
        }
      }
      DrawCamera(sdl, *c, items, width, height);
    }
  if (screenCameras)
    for (Camera* c : cameras)
      if (!c->TargetTexture()) DrawCamera(sdl, *c, items, width, height);
  if (!straight.waiting.empty()) straight.items = std::move(items);
}

}  // namespace platform::detail
