#include "arena/client/world/tileworld/WalkerFigure.h"

#include <cmath>

#include "arena/client/world/tileworld/CharacterController.h"
#include "platform/base/Time.h"

using namespace platform;

namespace world {

void WalkerFigure::Initialise() {
  _rest = Object()->LocalPosition();
  _scale = Object()->LocalScale();
  if (SceneObject* parent = Object()->Parent()) _last = parent->Position();
}

void WalkerFigure::LateTick() {
  const CharacterController* walker = Object()->GetComponentInParent<CharacterController>();
  _walking = walker && walker->State() == CharacterControllerState::Walking;
  const float dt = Time::DeltaTime();
  _clock += dt;
  SceneObject* parent = Object()->Parent();
  const Vector3 at = parent ? parent->Position() : Vector3{0, 0, 0};
  // Face the way it went this frame; standing keeps the last facing.
  if (std::fabs(at.x - _last.x) > 1e-4f) _facingLeft = at.x < _last.x;
  _last = at;
  _lift = _walking ? kStepHeight * std::fabs(std::sin(_clock * kStepRate)) : 0.f;
  _breath = _walking ? 1.f : 1.f + kBreath * std::sin(_clock * kBreathRate);
  const float facing = Turns && _facingLeft ? -1.f : 1.f;
  Object()->SetLocalPosition({_rest.x, _rest.y + _lift, _rest.z});
  Object()->SetLocalScale({std::fabs(_scale.x) * facing, _scale.y * _breath});
  // Every layer in the walker's place: the first is ordered by the walker, the rest follow it.
  if (Layers.empty() || !Layers.front()) return;
  const int base = Layers.front()->SortingOrder();
  for (size_t i = 1; i < Layers.size(); ++i)
    if (SpriteRenderer* layer = Layers[i].Get()) layer->SetSortingOrder(base + static_cast<int>(i));
}

}  // namespace world
