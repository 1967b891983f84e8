#pragma once
// The parts of the shared rule book that read the keyboard and the physics, kept out of GameSpecs
// so the records floor links without a screen.
#include <span>

#include "platform/base/Math.h"

namespace platform {
enum class KeyCode;
struct Collision2D;
}

class GameSpecsScreen {
 public:
  // True when any of the keys went down this frame (tested in order, stops at the first hit).
  static bool GetKeyDown(std::span<const platform::KeyCode> keys);

  // The first contact point of a 2D collision with z = 0 (the origin when it has no contact);
  // (1, 1, 1) for no collision.
  static platform::Vector3 GetCollisionPoint(const platform::Collision2D* collision);
};
