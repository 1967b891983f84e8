#pragma once
// Keeps the cursor state and counts the changes. Installed as Cursor::Instance() while it lives.
#include "platform/services/Cursor.h"

namespace platform::testing {

class FakeCursor : public Cursor {
 public:
  FakeCursor();
  ~FakeCursor() override;

  void SetCursor(const CursorTexture& texture, Vector2 hotSpot) override;
  void SetVisible(bool visible) override { _visible = visible; }
  bool IsVisible() const override { return _visible; }
  const CursorTexture& Texture() const override { return _texture; }
  Vector2 HotSpot() const override { return _hotSpot; }

  int changes = 0;

 private:
  Lease _lease;  // takes this fake out again when it goes
  CursorTexture _texture;
  Vector2 _hotSpot;
  bool _visible = true;
};

}  // namespace platform::testing
