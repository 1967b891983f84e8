#include "zorv/fight/FollowableTransform.h"

void FollowableTransform::OnHidden() {
  if (!OnDisabledMethod) return;
  // Cleared before the call: the callback may set a new follower.
  Method m = std::move(OnDisabledMethod);
  OnDisabledMethod = nullptr;
  m();
}
