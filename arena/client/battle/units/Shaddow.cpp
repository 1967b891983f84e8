/*
 * Keeps a unit's shadow on the ground line beneath its moving body and turns height into shadow
 * size. In the late tick UnitGround places the marker from the unit, and Shaddow measures the
 * body's height against that marker, moves and scales itself, and passes a new drawing depth to
 * the unit when the line has shifted. Shaddow::Init must come first, as it records the scales that
 * later sizes are computed from. Blood decorations are separate and follow the player's option.
 */
#include "arena/client/battle/units/Shaddow.h"

#include <algorithm>
#include <cmath>

#include "arena/client/battle/camera/BattleCameraMediator.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/hud/UnitTargetBox.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "platform/base/Log.h"
#include "foundation/Option.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

float DepthFinder::UpdateDepth(platform::Vector2 position) {
  BattleCameraMediator* camera = BattleCameraMediator::Instance();
  return camera ? camera->GetZComponent(position.x, position.y) : 0.f;
}

void Shaddow::Init(Unit* owner, UnitGround* ground, float rectHeight) {
  unit = owner;
  Ground = ground;
  auto* sprite = Object()->GetComponentInChildren<platform::SpriteRenderer>(true);
  ShaddowTransform = sprite ? sprite->Object() : nullptr;
  // A flat rectangle would divide by zero; it then never shrinks.
  HeightConstant = rectHeight > 0 && std::isfinite(rectHeight) ? 1.f / (rectHeight * 4.f) : 0.f;
  // Later sizes are computed from these recorded scales, so repeated updates do not compound.
  InitialScale = Object()->LocalScale();
  InitialSpriteScale = ShaddowTransform ? ShaddowTransform->LocalScale() : platform::Vector2{1, 1};
  CameraMediator = BattleCameraMediator::Instance();
}

float Shaddow::SizeFactor(float height, float heightConstant, bool onWorldMap) {
  if (height == 0 || std::isnan(height)) return 1;
  // Height counts the same above and below the line. With a rectangle height of 0.5 the constant
  // is 0.5, so a body 0.5 up gives 1 - 2 * 0.5 * 0.5 = 0.5 in battle and 0.875 on the world map;
  // in battle the floor of 0.2 is reached at 0.8.
  const float f = 1 - (onWorldMap ? 0.5f : 2.f) * std::fabs(height) * heightConstant;
  return std::max(f, MIN_FACTOR);
}

void Shaddow::PlaceShadow(platform::Vector3 a, void (*onDepth)(Unit*, float)) {
  if (!Ground) return;
  const platform::Vector3 g = Ground->Position();
  const float h = a.y - g.y;
  if (!isOnWorldMap) {
    Object()->SetPosition({a.x, g.y, g.z});
    // The kept camera pointer is compared with the live instance before use, since the camera may
    // have been replaced since Init. The depth is asked for after the move above, so it belongs to
    // the new place.
    if (std::fabs(g.y - PreviousY) >= 0.0001f && CameraMediator && BattleCameraMediator::Instance() == CameraMediator) {
      const platform::Vector3 p = ShaddowTransform ? ShaddowTransform->Position() : Object()->Position();
      if (onDepth) onDepth(unit, CameraMediator->GetZComponent(p.x, p.y));
    }
    PreviousY = g.y;
  } else {
    Object()->SetPosition({a.x, g.y, 0});
  }
  const float f = SizeFactor(h, HeightConstant, isOnWorldMap);
  Object()->SetLocalScale({InitialScale.x * f, InitialScale.y * f});
}

void UnitGround::LateTick() {
  if (!unit || !FollowsUnit) return;
  const platform::Vector3 own = Object()->Position();
  float y = unit->Position().y;
  if (!unit->IsGrounded && unit->TargetBox) y = unit->TargetBox->GroundPosition().y;
  // Sideways the marker follows the animated body, while its own z is kept.
  Object()->SetPosition({unit->AnimatablePosition().x, y, own.z});
}

void Shaddow::LateTick() {
  if (!unit || !Ground) return;
  PlaceShadow(unit->AnimatablePosition(), [](Unit* owner, float z) {
    if (owner) owner->UpdateUnitZComponent(z);
  });
}

void Shaddow::CreateGroundSplatter() {
  kit::SplatterManager* splatters = kit::SplatterManager::Instance();
  if (!splatters) return;  // no splatters on this screen
  if (!ShaddowTransform) {
    platform::Log::Error("Could not create splatter");
    return;
  }
  // The splatter grows with the shadow sprite: a scale of 0.12 passes 1, and 0.24 passes 2.
  splatters->SetSplatterOn(ShaddowTransform, kit::GroundSplatter::GroundSplatterType::Explosion,
                           ShaddowTransform->LocalScale().x / 0.12f);
}

void Shaddow::ChangeShadowSize(float size) {
  // Written as a negated test so that NaN also becomes 0.
  if (!(size > 0)) size = 0;
  if (ShaddowTransform) ShaddowTransform->SetLocalScale({InitialSpriteScale.x * size, InitialSpriteScale.y * size});
}

void BloodDecoration::OnShown() {
  Option* option = Option::Instance();
  // The option is read when the decoration is shown, so a later change counts from the next
  // showing. Without an Option instance blood stays on.
  IsActive = option ? option->HasBlood : true;
}

void BloodDecoration::Tick() {
  if (IsActive) return;
  if (!_isSpriteToParticles) {
    Object()->SetActive(false);
    return;
  }
  if (auto* particles = Object()->GetComponent<platform::ParticleSystem>()) particles->Stop();
}
