/*
 * Shows an armour piece's state during a bout and scatters its shards when it breaks. Init must
 * come first, since it finds the bar and stores the full points against which Flicker measures the
 * points passed in. Flicker starts two countdowns that Tick runs down, one for the flash and one
 * for the bar. Break hides the piece and passes control to the shards, which close themselves
 * after a delay.
 */
#include "zorv/boxing/ZorvArmor.h"

#include <cmath>

#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/core/Callbacks.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "zorv/boxing/FightDice.h"

// Shards that have already been broken loose are left visible, as a break may come before the
// first frame.
void ZorvArmor::OnFirstFrame() {
  if (_armor && !_armor->isInitialized) _armor->Object()->SetActive(false);
}

void ZorvArmor::SetBarShown(bool shown) {
  if (ArmorBarParent) ArmorBarParent->SetActive(shown);
}

void ZorvArmor::Init(int32_t hp) {
  HPInitial = hp;
  ArmorBarParent = Object()->GetChild(0);
  platform::SceneObject* frame = ArmorBarParent ? ArmorBarParent->GetChild(0) : nullptr;
  ArmorBar = frame ? frame->GetChild(0) : nullptr;
  Object()->SetActive(hp > 0);
  if (_armor) _armor->Object()->SetActive(false);
  SetBarShown(false);
}

void ZorvArmor::Flicker(int32_t currentHp) {
  showTimer = 2;
  // With 3 of 12 points left the fill is 0.25. A piece set up with 0 points gets 0 instead of a
  // division by zero.
  FillAmount = HPInitial > 0 ? static_cast<float>(currentHp) / static_cast<float>(HPInitial) : 0.f;
  if (ArmorBar) {
    // The fill grows from its left edge.
    const platform::Vector2 s = ArmorBar->LocalScale();
    ArmorBar->SetLocalScale({std::max(0.f, FillAmount), s.y});
  }
  SetBarShown(true);
  // The light flash.
  flashTimer = FlashTime;
  if (auto* sr = Object()->GetComponent<platform::SpriteRenderer>()) sr->SetColor({1.6f, 1.6f, 1.6f, 1});
}

void ZorvArmor::Tick() {
  const float dt = platform::Time::DeltaTime();
  if (flashTimer > 0) {
    flashTimer -= dt;
    if (flashTimer <= 0)
      if (auto* sr = Object()->GetComponent<platform::SpriteRenderer>()) sr->SetColor({1, 1, 1, 1});
  }
  // Once the time runs out the timer goes below zero and this branch rests until the next Flicker.
  if (ArmorBarParent && showTimer >= 0) {
    showTimer -= dt;
    if (showTimer <= 0) SetBarShown(false);
  }
}

void ZorvArmor::Break() {
  auto* sr = Object()->GetComponent<platform::SpriteRenderer>();
  if (_armor) _armor->Break(sr ? sr->GetSprite() : nullptr);
  Object()->SetActive(false);
  SetBarShown(false);
  showTimer = 0;
}

void ZorvArmorPieces::Break(const platform::SpritePtr&) {
  // The resting places are recorded on the first break, before a force has moved the shards, and
  // each later break starts from them. Both lists share one index.
  if (!isInitialized) {
    Bodies = Object()->GetComponentsInChildren<platform::Rigidbody2D>(true);
    InitialPositions.clear();
    for (auto* b : Bodies) InitialPositions.push_back(b->Object()->LocalPosition());
    isInitialized = true;
  }
  Object()->SetActive(true);
  FightDice& dice = FightDice::Get();
  for (size_t i = 0; i < Bodies.size(); ++i) {
    platform::Rigidbody2D* body = Bodies[i];
    if (!body) continue;
    body->Object()->SetLocalPosition(InitialPositions[i]);
    body->Sleep();
    body->Object()->SetActive(true);
    platform::Vector2 dir{dice.Range(-1.f, 1.f), dice.Range(-1.f, 1.f)};
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // Scaling to length 1 gives each shard the same push whatever was rolled; a roll too near zero
    // gets no push.
    dir = len > 0.00001f ? platform::Vector2{dir.x / len, dir.y / len} : platform::Vector2{0, 0};
    body->AddForce({dir.x * force, dir.y * force});
    body->AddTorque(torque * dice.Range(-1.f, 1.f));
  }
  if (Updater::Instance()) Updater::InvokeOnDelay([this] { Close(); }, 3, this);
  else platform::Callbacks::After(this, 3, [this] { Close(); });
}

void ZorvArmorPieces::Close() {
  if (Object()) Object()->SetActive(false);
}
