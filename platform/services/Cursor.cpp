#include "platform/services/Cursor.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {
namespace {
Cursor* g_cursor = nullptr;
LocalCursor::ApplyHook g_apply;
LocalCursor::ShowHook g_show;

LocalCursor& Local() {
  static LocalCursor local;
  return local;
}
}  // namespace

Cursor& Cursor::Instance() { return g_cursor ? *g_cursor : Local(); }

void Cursor::SetInstance(Cursor* cursor) { g_cursor = cursor; }

void LocalCursor::SetWindowHooks(ApplyHook apply, ShowHook show) {
  g_apply = std::move(apply);
  g_show = std::move(show);
  LocalCursor& local = Local();
  if (g_apply && !local._texture.name.empty()) g_apply(local._texture, local._hotSpot);
  if (g_show) g_show(local._visible);
}

void LocalCursor::SetCursor(const CursorTexture& texture, Vector2 hotSpot) {
  // A hot spot outside the picture is refused by the window system; keep it inside.
  if (texture.width > 0 && texture.height > 0)
    hotSpot = {std::clamp(hotSpot.x, 0.f, static_cast<float>(texture.width - 1)),
               std::clamp(hotSpot.y, 0.f, static_cast<float>(texture.height - 1))};
  _texture = texture;
  _hotSpot = hotSpot;
  if (g_apply && this == &Local()) g_apply(_texture, _hotSpot);
}

void LocalCursor::SetVisible(bool visible) {
  _visible = visible;
  if (g_show && this == &Local()) g_show(visible);
}

}  // namespace platform
