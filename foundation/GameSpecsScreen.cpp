// The parts of GameSpecs that read the keyboard and the physics, kept apart so the rest of it
// links without a screen.
#include "foundation/records/GameSpecs.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"

bool GameSpecs::GetKeyDown(std::span<const platform::KeyCode> keys) {
  for (platform::KeyCode key : keys)
    if (platform::Input::GetKeyDown(key)) return true;
  return false;
}

platform::Vector3 GameSpecs::GetCollisionPoint(const platform::Collision2D* collision) {
  if (!collision) return platform::Vector3(1, 1, 1);
  if (collision->contacts.empty()) return platform::Vector3(0, 0, 0);
  const platform::Vector2 p = collision->contacts.front().point;
  return platform::Vector3(p.x, p.y, 0);
}
