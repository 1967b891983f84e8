/*
 * Replaces the current Cursor until destroyed, keeping the last texture and hot spot it was given.
 */
#include "platform/testing/FakeCursor.h"

namespace platform::testing {

FakeCursor::FakeCursor() : _previous(&Cursor::Instance()) { Cursor::SetInstance(this); }
FakeCursor::~FakeCursor() { Cursor::SetInstance(_previous); }

void FakeCursor::SetCursor(const CursorTexture& texture, Vector2 hotSpot) {
  _texture = texture;
  _hotSpot = hotSpot;
  // Counts calls, so setting the same texture twice adds two.
  ++changes;
}

}  // namespace platform::testing
