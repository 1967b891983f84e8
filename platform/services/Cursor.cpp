#include "platform/services/Cursor.h"

#include <algorithm>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Log.h"

namespace platform {
namespace {
LocalCursor::ApplyHook g_apply;
LocalCursor::ShowHook g_show;

using CursorSlot = ServiceSlot<Cursor, LocalCursor>;

// The window's hooks follow only the local cursor, which lives as long as the process.
LocalCursor& LocalOne() {
  static LocalCursor local;
  return local;
}
}  // namespace

Cursor& Cursor::Instance() {
  return CursorSlot::Get([] { return std::shared_ptr<Cursor>(&LocalOne(), [](Cursor*) {}); });
}

Lease Cursor::SetInstance(Cursor* cursor) { return CursorSlot::Lend(cursor); }

void LocalCursor::SetWindowHooks(ApplyHook apply, ShowHook show) {
  g_apply = std::move(apply);
  g_show = std::move(show);
  LocalCursor& local = LocalOne();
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
  if (g_apply && this == &LocalOne()) g_apply(_texture, _hotSpot);
}

void LocalCursor::SetVisible(bool visible) {
  _visible = visible;
  if (g_show && this == &LocalOne()) g_show(visible);
}

}  // namespace platform
