/*
 * Installs itself on construction and holds the last cursor set for tests to read.
 */
#include "platform/fakes/FakeCursor.h"

namespace platform::testing {

FakeCursor::FakeCursor() : _lease(Cursor::SetInstance(this)) {}
FakeCursor::~FakeCursor() = default;

void FakeCursor::SetCursor(const CursorTexture& texture, Vector2 hotSpot) {
  _texture = texture;
  _hotSpot = hotSpot;
  // Setting the same cursor again counts too.
  ++changes;
}

}  // namespace platform::testing
