/*
 * Starts each bird's path at its own phase and moves the bird along it. Being shown advances a
 * phase shared by all positioners and plays the path from there; the path's curves come back
 * through SetAnimatedFloat, and its wing events are handed on to the bird.
 */
#include "arena/client/world/ambient/BirdPositioner.h"

#include <cmath>
#include <string>

#include "platform/base/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/core/ResetList.h"

using namespace platform;

namespace world {

void Bird::OnFirstFrame() {
  if (!Animator) Animator = Object()->GetComponent<platform::Animator>();
}

void Bird::FlipWings() {
  if (!Animator) Animator = Object()->GetComponent<platform::Animator>();
  if (Animator) Animator->SetTrigger("flip");
  // Two frames, wings up and down: each flap shows the other one.
  _down = !_down;
  if (auto* picture = Object()->GetComponent<SpriteRenderer>(); picture && _wingsUp && _wingsDown)
    picture->SetSprite(_down ? _wingsDown : _wingsUp);
}

void BirdPositioner::Initialise() { OnAnimationEvent("FlipWings", &BirdPositioner::FlipWings); }

void BirdPositioner::FlipWings() {
  if (Bird) Bird->FlipWings();
}

void BirdPositioner::OnShown() {
  if (!isInit) {
    isInit = true;
    Bird = Object()->GetComponentInChildren<world::Bird>(true);
    Animator = Object()->GetComponent<platform::Animator>();
  }
  // With the shared value at 9 and a draw of 2.5 it becomes 11.5; the remainder by 10 is 1.5, so
  // the path starts at 0.15 of its length.
  pattern += Random::Range(0.f, 3.f);
  offset = std::fmod(pattern, 10.f) / 10.f;
  if (!Animator) return;
  Animator->SetInteger("pattern", flyingPattern);
  Animator->SetFloat("Offset", offset);
  // The path starts at the positioner's phase.
  Animator->Play("Path" + std::to_string(flyingPattern), offset);
}

bool BirdPositioner::SetAnimatedFloat(std::string_view property, float value) {
  if (!Bird || (property != "_x" && property != "_y")) return false;
  Vector3 p = Bird->Object()->LocalPosition();
  (property == "_x" ? p.x : p.y) = value;
  Bird->Object()->SetLocalPosition(p);
  return true;
}

}  // namespace world

namespace {
// Without a reset the static phase would carry over and the paths would start elsewhere.
const bool kReset = platform::ResetList::Add("bird patterns", [] { world::BirdPositioner::pattern = 0; });
}  // namespace
