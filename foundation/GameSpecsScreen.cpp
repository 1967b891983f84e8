/*
 * Polls several keys as one and flattens a 2D contact into 3D space, keeping no state between
 * calls.
 */
#include "foundation/GameSpecsScreen.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"

bool GameSpecsScreen::GetKeyDown(std::span<const platform::KeyCode> keys) {
  for (platform::KeyCode key : keys)
    if (platform::Input::GetKeyDown(key)) return true;
  return false;
}

platform::Vector3 GameSpecsScreen::GetCollisionPoint(const platform::Collision2D* collision) {
  if (!collision) return platform::Vector3(1, 1, 1);
  if (collision->contacts.empty()) return platform::Vector3(0, 0, 0);
  // Both early returns must come first: front() is undefined on an empty list.
  const platform::Vector2 p = collision->contacts.front().point;
  return platform::Vector3(p.x, p.y, 0);
}
