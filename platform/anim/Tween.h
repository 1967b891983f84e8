#pragma once
// Values animated in code over time: position, scale, colour, fill or any float. Owner-bound: a
// tween whose owner is gone stops without a call.
#include <cstdint>
#include <functional>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace platform {

class SceneObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

struct TweenOptions {
  Ease ease = Ease::Linear;
  bool unscaled = false;  // real time instead of game time
  float delay = 0;
  std::function<void()> onComplete;
};

class Tween {
 public:
  using Id = uint64_t;
  // Calls `set` with values from `from` to `to` over `seconds`, ending exactly on `to`.
  static Id Value(const Lifetimed* owner, float from, float to, float seconds, std::function<void(float)> set,
                  TweenOptions options = {});
  static Id ColorTo(const Lifetimed* owner, Color from, Color to, float seconds, std::function<void(Color)> set,
                    TweenOptions options = {});
  static Id Move(SceneObject* object, Vector3 to, float seconds, TweenOptions options = {});
  static Id MoveLocal(SceneObject* object, Vector3 to, float seconds, TweenOptions options = {});
  static Id Scale(SceneObject* object, Vector2 to, float seconds, TweenOptions options = {});
  static void Kill(Id id);
  static void KillAll(const Lifetimed* owner);
  static bool IsRunning(Id id);
  // Advances every tween; the animation system calls it once per frame.
  static void Update();
  static void Clear();
};

}  // namespace platform
