#pragma once
// World renderers that draw only inside an interface mask: a sprite set to VisibleInsideMask is cut
// to the screen rectangle every enabled clip above it leaves open (nested ones intersect), and is
// not drawn at all with no clip above it. The interface layer's masks are such clips.
#include <SDL.h>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

namespace platform {

class RenderView;

enum class SpriteMaskInteraction { None, VisibleInsideMask };

class InterfaceClip : public Component {
 public:
  // The rectangle left visible, in screen pixels with y up from the bottom edge.
  virtual Rect VisibleScreenRect() const = 0;
};

// The screen rectangle the enabled clips on `object`'s ancestors (and itself) leave open; false
// when none is there.
bool InterfaceClipOf(const SceneObject* object, Rect& out);

// While alive, the view's drawing is cut to the clip of `object` when `interaction` asks for it;
// the clip before is put back at the end.
class InterfaceClipScope {
 public:
  InterfaceClipScope(RenderView& view, SpriteMaskInteraction interaction, const SceneObject* object);
  ~InterfaceClipScope();
  InterfaceClipScope(const InterfaceClipScope&) = delete;
  InterfaceClipScope& operator=(const InterfaceClipScope&) = delete;
  // False when nothing of the renderer may show (masked with no clip, or an empty one).
  bool Visible() const { return _visible; }

 private:
  SDL_Renderer* _sdl = nullptr;
  bool _changed = false;
  bool _hadClip = false;
  SDL_Rect _before{};
  bool _visible = true;
};

}  // namespace platform
