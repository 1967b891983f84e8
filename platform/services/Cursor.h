#pragma once
// The system mouse cursor: its picture with a hot spot, and whether it shows.
#include "platform/base/CurrentInstance.h"
#include <functional>
#include <string>

#include "platform/base/Math.h"

namespace platform {

// A cursor picture as the caller holds it. `handle` is the caller's texture object (not owned,
// kept alive by the caller while it is the cursor); the window hook knows how to read it.
struct CursorTexture {
  std::string name;
  int width = 0;
  int height = 0;
  const void* handle = nullptr;
};

class Cursor {
 public:
  virtual ~Cursor() = default;

  static Cursor& Instance();
  // Puts `cursor` in place (not owned) while the lease lives; the local one again once every lease has ended.
  [[nodiscard]] static Lease SetInstance(Cursor* cursor);

  // The hot spot is in the picture's pixels from its top-left corner.
  virtual void SetCursor(const CursorTexture& texture, Vector2 hotSpot) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool IsVisible() const = 0;
  // The picture last set (empty name: the system arrow).
  virtual const CursorTexture& Texture() const = 0;
  virtual Vector2 HotSpot() const = 0;
};

// Keeps the state and hands it to the window through hooks the application sets when it opens
// a window; headless there is no hook and only the state is kept.
class LocalCursor : public Cursor {
 public:
  using ApplyHook = std::function<void(const CursorTexture&, Vector2 hotSpot)>;
  using ShowHook = std::function<void(bool visible)>;
  // Setting a hook also applies the current state through it.
  static void SetWindowHooks(ApplyHook apply, ShowHook show);

  void SetCursor(const CursorTexture& texture, Vector2 hotSpot) override;
  void SetVisible(bool visible) override;
  bool IsVisible() const override { return _visible; }
  const CursorTexture& Texture() const override { return _texture; }
  Vector2 HotSpot() const override { return _hotSpot; }

 private:
  CursorTexture _texture;
  Vector2 _hotSpot;
  bool _visible = true;
};

}  // namespace platform
