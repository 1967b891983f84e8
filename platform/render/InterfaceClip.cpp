/*
 * Limits drawing to the interface clips above an object. InterfaceClipOf intersects the enabled
 * clips of the object and its ancestors in screen pixels; InterfaceClipScope turns the result into
 * the renderer's clip rectangle and puts the former one back when it ends. Nested scopes must
 * therefore end in reverse order.
 */
#include "platform/render/InterfaceClip.h"

#include <algorithm>

#include "platform/application/Application.h"
#include "platform/base/Saturate.h"
#include "platform/render/RenderView.h"

namespace platform {

bool InterfaceClipOf(const SceneObject* object, Rect& out) {
  bool found = false;
  for (const SceneObject* o = object; o; o = o->Parent())
    for (const auto& c : o->Components()) {
      auto* clip = dynamic_cast<const InterfaceClip*>(c.get());
      if (!clip || !clip->Enabled() || clip->IsDestroying()) continue;
      const Rect r = clip->VisibleScreenRect();
      if (!found) {
        out = r;
        found = true;
        continue;
      }
      const float x0 = std::max(out.x, r.x), y0 = std::max(out.y, r.y);
      const float x1 = std::min(out.x + out.width, r.x + r.width), y1 = std::min(out.y + out.height, r.y + r.height);
      // Rectangles that do not meet give a size of 0, not a negative one: 0..100 and 150..200
      // become x = 150 with width 0.
      out = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
  return found;
}

InterfaceClipScope::InterfaceClipScope(RenderView& view, SpriteMaskInteraction interaction, const SceneObject* object) {
  if (interaction != SpriteMaskInteraction::VisibleInsideMask) return;
  Rect screen;
  // With no clip above the object there is no inside to show, so it counts as hidden.
  if (!InterfaceClipOf(object, screen)) {
    _visible = false;
    return;
  }
  _sdl = view.Sdl();
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(_sdl, &outW, &outH);
  const int screenH = Screen::Height() > 0 ? Screen::Height() : outH;
  // Screen pixels with y up → the viewport's pixels with y down, as the interface's own clip.
  SDL_Rect viewport{};
  SDL_RenderGetViewport(_sdl, &viewport);
  // On a screen 180 high, y = 20 with height 50 becomes a top edge of 110. The renderer measures
  // the clip from the viewport's corner, hence the subtraction.
  SDL_Rect clip{SaturateCast<int>(screen.x) - viewport.x,
                SaturateCast<int>(static_cast<float>(screenH) - screen.y - screen.height) - viewport.y,
                SaturateCast<int>(screen.width + 0.5f), SaturateCast<int>(screen.height + 0.5f)};
  _hadClip = SDL_RenderIsClipEnabled(_sdl) == SDL_TRUE;
  if (_hadClip) {
    SDL_RenderGetClipRect(_sdl, &_before);
    // Only narrows a clip that is already set, so drawing stays within the enclosing one.
    if (!SDL_IntersectRect(&clip, &_before, &clip)) clip = {0, 0, 0, 0};
  }
  if (clip.w <= 0 || clip.h <= 0) {
    _visible = false;
    _sdl = nullptr;
    return;
  }
  SDL_RenderSetClipRect(_sdl, &clip);
  _changed = true;
}

InterfaceClipScope::~InterfaceClipScope() {
  if (!_changed) return;
  SDL_RenderSetClipRect(_sdl, _hadClip ? &_before : nullptr);
}

}  // namespace platform
