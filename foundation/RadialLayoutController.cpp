/*
 * Starts with every child hidden, then activates the leading ones on request and sets the layout's
 * start angle from the same count. The animator and the layout may be absent; their steps are then
 * skipped.
 */
#include "foundation/RadialLayoutController.h"

#include "platform/anim/Animator.h"
#include "platform/ui/LayoutGroup.h"

void RadialLayoutController::Initialise() {
  Animator = GetComponent<platform::Animator>();
  RadialLayout = GetComponent<platform::RadialLayoutGroup>();
  childCount = static_cast<int32_t>(Object()->ChildCount());
  for (platform::SceneObject* child : Object()->Children()) child->SetActive(false);
}

// One, two and three buttons give 90, 140 and 190 degrees; four and five stay at 190.
float RadialLayoutController::StartAngleFor(int32_t amount) {
  if (amount <= 3) return 50.f * static_cast<float>(amount) + 40.f;
  if (amount <= 5) return 190;
  return 215;
}

void RadialLayoutController::ShowButtons(int32_t amount) {
  int32_t index = 0;
  for (platform::SceneObject* child : Object()->Children()) child->SetActive(index++ < amount);
  if (RadialLayout) RadialLayout->SetStartAngle(StartAngleFor(amount));
}

// The factor multiplies the present scale, so a second -1 undoes the first and 1 does not.
// Children flip along with the parent, which cancels the mirroring of their own content.
void RadialLayoutController::SetScale(float direction) {
  auto mirror = [direction](platform::SceneObject* o) {
    platform::Vector2 s = o->LocalScale();
    o->SetLocalScale({s.x * direction, s.y});
  };
  mirror(Object());
  for (platform::SceneObject* child : Object()->Children()) mirror(child);
}

void RadialLayoutController::HideAll() {
  if (Animator) Animator->SetTrigger("hide");
}
