#pragma once
// Something a screen marker can follow (a thrown object, a weak spot): it tells its follower once,
// when it stops being shown.
#include <functional>

#include "platform/core/SceneObject.h"

class FollowableTransform : public platform::Component {
 public:
  using Method = std::function<void()>;
  Method OnDisabledMethod;

  // Replaces any earlier follower's callback.
  void SetOnDisabledMethod(Method callback) { OnDisabledMethod = std::move(callback); }

 protected:
  // Runs the follower's callback once and forgets it; subclasses call this first.
  void OnHidden() override;
};
