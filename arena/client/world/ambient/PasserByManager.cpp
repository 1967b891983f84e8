/*
 * Runs a crowd from a fixed pool: the manager copies figures once, then at intervals sends a
 * hidden one from a random end zone to the opposite one, and arrival hides it for reuse. Each
 * figure is a small state machine advanced by Step, while contact callbacks decide when it may
 * chat and when its walk is over. Initialize has to run before a figure is shown, as it sets the
 * zones, speed and starting place. The manager's active count is kept by the figures themselves as
 * they are shown and hidden.
 */
#include "arena/client/world/ambient/PasserByManager.h"

#include <cmath>

#include "arena/client/world/ambient/HubAmbientLife.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"
#include "platform/core/ResetList.h"

using namespace platform;

namespace world {

namespace {
// Ten frames a second, wrapped to the count: with 4 frames, 0.37 s gives 3 and 0.45 s gives 4 % 4
// = 0.
int32_t Frame(float timer, int32_t count) { return static_cast<int32_t>(timer * 10) % count; }
Vector3 ZoneAt(BoxCollider2D* zone) {
  if (!zone) return {};
  const Vector3 p = zone->Object()->LocalPosition();
  return {p.x + zone->offset.x, p.y + zone->offset.y, 0};
}
}  // namespace

// --- a figure ---

void PasserBy::SetState(PasserState value) {
  const bool changed = value != currentState;
  currentState = value;
  switch (value) {
    case PasserState::Walking: stateString = "Walking"; break;
    case PasserState::Talking: stateString = "Talking"; break;
    case PasserState::LookingForward: stateString = "LookingForward"; break;
  }
  // Only special figures are driven by the Animator; the others get their picture from ShowFrame.
  // Setting the same state again does not fire the trigger, so the animation is not restarted.
  if (changed && isSpecial && Animator) {
    Animator->SetInteger("state", static_cast<int32_t>(value));
    Animator->SetTrigger("stateChange");
  }
}

void PasserBy::SetDirection(int32_t value) {
  if (value == direction) return;
  direction = value;
  // The child is flipped, not the root, which keeps the root's own scale. The art faces left:
  // direction 1, to the right, gives an x scale of -1.
  SceneObject* figure = Animator ? Animator->Object() : (Sprite ? Sprite->Object() : nullptr);
  if (figure) figure->SetLocalScale({static_cast<float>(-direction), figure->LocalScale().y});
}

// Readies a pooled figure for a new crossing. IsReady stays false until the figure has left its
// source zone, so no chat starts inside it. The sheet is loaded on the first crossing only.
void PasserBy::Initialize(BoxCollider2D* source, BoxCollider2D* destination) {
  IsReady = false;
  if (_rarityPercentage <= 0) _rarityPercentage = 50;
  animationTimer = 0;
  if (!Sprite) Sprite = Object()->GetComponentInChildren<SpriteRenderer>(true);
  if (!Animator) Animator = Object()->GetComponentInChildren<platform::Animator>(true);
  if (SpriteSheet.empty() && !_texture.empty())
    for (auto& cell : platform::Sprite::LoadSheet(kSheets + _texture)) SpriteSheet.push_back(cell);
  speed = initialSpeed + Random::Range(0.f, initialSpeed / 3);
  Object()->SetName("Passer #" + std::to_string(++id));
  SrcCollider = source;
  DstCollider = destination;
  // StartWalking works out SrcPosition, which the next line places the figure at, so the two
  // cannot be swapped.
  StartWalking();
  Object()->SetLocalPosition(SrcPosition);
}

void PasserBy::StartWalking() {
  SetState(PasserState::Walking);
  SrcPosition = ZoneAt(SrcCollider.Get());
  DstPosition = ZoneAt(DstCollider.Get());
  const float dx = DstPosition.x - SrcPosition.x, dy = DstPosition.y - SrcPosition.y;
  const float length = std::hypot(dx, dy);
  // The cast truncates, so both zones must be level. From 9.8 to -9.8 it gives -19.6 / 19.6 = -1;
  // any difference in height would bring the fraction below 1 and the direction to 0, which
  // flattens the picture to no width.
  SetDirection(length > 0 ? static_cast<int32_t>(dx / length) : 0);
}

void PasserBy::ShowFrame(int32_t frame) {
  if (isSpecial || !Sprite) return;
  if (frame >= 0 && frame < static_cast<int32_t>(SpriteSheet.size())) Sprite->SetSprite(SpriteSheet[static_cast<size_t>(frame)]);
}

void PasserBy::Step(float dt) {
  animationTimer += dt;
  switch (currentState) {
    case PasserState::Walking: {
      Vector3 p = Object()->LocalPosition();
      const float dx = DstPosition.x - p.x;
      const float step = speed * dt;
      // The last step lands on the goal exactly, so the figure does not swing back and forth
      // around it.
      p.x = std::fabs(dx) <= step ? DstPosition.x : p.x + (dx > 0 ? step : -step);
      p.y = 0;
      p.z = 0;
      Object()->SetLocalPosition(p);
      ShowFrame(Frame(animationTimer, 4));
      if (hasLookForward) {
        lookForwardTimer += dt;
        // Two seconds of walking alternate with one of looking ahead. The shared timer is cleared
        // here because the looking and talking states both count from it.
        if (lookForwardTimer >= 2) {
          lookForwardTimer = 0;
          timer = 0;
          SetState(PasserState::LookingForward);
        }
      }
      break;
    }
    case PasserState::Talking:
      timer += dt;
      if (timer >= chatTime) {
        timer = 0;
        // TalkingTo is set only on the figure that opened the chat, so that one ends it for both.
        // A 24 percent chance every 0.2 s makes a chat last about 0.8 s on average.
        if (PasserBy* other = TalkingTo.Get(); other && Random::Range(0, 100) < 24) {
          other->StartWalking();
          StartWalking();
          TalkingTo = nullptr;
        }
      }
      ShowFrame(4 + Frame(animationTimer, 2));
      break;
    case PasserState::LookingForward:
      timer += dt;
      if (timer >= 1) {
        timer = 0;
        StartWalking();
      }
      ShowFrame(6 + Frame(animationTimer, 2));
      break;
  }
}

void PasserBy::Tick() { Step(Time::DeltaTime()); }

void PasserBy::OnTriggerEnter2D(Collider2D* other) {
  if (!other) return;
  // Only the figure's own destination ends the walk; the source zone it starts in is ignored here.
  if (other == DstCollider.Get()) {
    if (PasserByManager* manager = PasserByManager::Instance())
      manager->DestroyPasserBy(this);
    else
      Object()->SetActive(false);
    return;
  }
  if (other->Object()->CompareTag(kTag)) OnBumped(other->Object()->GetComponent<PasserBy>());
}

void PasserBy::OnTriggerExit2D(Collider2D* other) {
  if (other && other == SrcCollider.Get()) IsReady = true;
}

void PasserBy::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag(kTag))
    OnBumped(collision.gameObject->GetComponent<PasserBy>());
}

void PasserBy::OnBumped(PasserBy* other) {
  if (!other || other == this || !IsReady || currentState != PasserState::Walking) return;
  if (other->direction == direction || other->currentState != PasserState::Walking || !other->IsReady) return;
  // Rolls 0 to 50 refuse, so 49 meetings in 100 lead to a chat. When both figures report the same
  // contact, the second call finds them Talking and stops at the checks above.
  if (!isTalkable || !other->isTalkable || Random::Range(0, 100) <= 50) return;
  SetState(PasserState::Talking);
  other->SetState(PasserState::Talking);
  timer = other->timer = 0;
  TalkingTo = other;
}

void PasserBy::OnShown() {
  // The flag pairs each increment with one decrement: a figure shown while there is no manager is
  // not subtracted later, and being hidden and then destroyed counts once.
  if (!_counted)
    if (PasserByManager* manager = PasserByManager::Instance()) {
      ++manager->activePasserByCount;
      _counted = true;
    }
  if (Animator && Animator->IsActiveAndEnabled()) Animator->SetInteger("passerId", _passerId);
}

void PasserBy::OnHidden() {
  if (!_counted) return;
  _counted = false;
  if (PasserByManager* manager = PasserByManager::Instance()) --manager->activePasserByCount;
}

void PasserBy::OnDestroyed() { OnHidden(); }

// --- the pool ---

void PasserByManager::Init() {
  if (_isInit) return;
  _isInit = true;
  _templates.clear();
  if (PasserBysPrefab)
    for (PasserBy* t : PasserBysPrefab->GetComponentsInChildren<PasserBy>(true)) _templates.emplace_back(t);
  // With no templates there is nothing to send out, so the component turns itself off.
  if (_templates.empty()) {
    SetEnabled(false);
    return;
  }
  FillPool();
}

void PasserByManager::FillPool() {
  const auto kinds = static_cast<int32_t>(_templates.size());
  while (passerCount < passerMax) {
    PasserBy* chosen = nullptr;
    // Draws until a template's rarity reaches the draw; a pool of rare figures still fills.
    for (int32_t draw = 0; draw < kMaxDraws && !chosen; ++draw) {
      // A rarity of 15 accepts rolls 0 to 15. The thousandth draw takes its template whatever the
      // roll.
      const int32_t roll = Random::Range(0, 100);
      PasserBy* t = _templates[static_cast<size_t>(Random::Range(0, kinds))].Get();
      if (t && (t->Rarity() >= roll || draw == kMaxDraws - 1)) chosen = t;
    }
    if (!chosen) {
      Log::Warning("The street's figure templates are gone: the pool stays short");
      return;
    }
    SceneObject* copy = platform::Templates::Instantiate(chosen->_templatePath, Object());
    PasserBy* figure = copy ? copy->GetComponent<PasserBy>() : nullptr;
    // Returns instead of retrying: passerCount has not grown, so a template that cannot be copied
    // could keep the loop going for ever.
    if (!figure) {
      if (copy) SceneObject::Destroy(copy);
      Log::Warning("A street figure's template cannot be copied: " + chosen->_templatePath);
      return;
    }
  TakeLayerOf(copy, Object());
    copy->SetActive(false);
    PasserBys.emplace_back(figure);
    ++passerCount;
  }
}

void PasserByManager::DestroyPasserBy(PasserBy* figure) {
  if (figure) figure->Object()->SetActive(false);
}

void PasserByManager::Step(float dt) {
  timer += dt;
  // The timer is not cleared while the street is full, so the next figure sets out as soon as a
  // place is free.
  if (timer < _generationTime || activePasserByCount >= passerMax) return;
  timer = 0;
  for (const auto& held : PasserBys) {
    PasserBy* p = held.Get();
    if (!p || p->Object()->ActiveSelf()) continue;
    const bool fromRight = Random::Range(0, 2) == 0;
    // Done before the figure is shown, since it still stands where its last crossing ended.
    p->Initialize(fromRight ? _rightCollider2D.Get() : _leftCollider2D.Get(),
                  fromRight ? _leftCollider2D.Get() : _rightCollider2D.Get());
    p->Object()->SetActive(true);
    return;
  }
}

void PasserByManager::Tick() {
  if (_isInit) Step(Time::DeltaTime());
}

}  // namespace world

namespace {
// Names count from "Passer #1" again after a reset.
const bool kReset = platform::ResetList::Add("passer-by names", [] { world::PasserBy::id = 0; });
}  // namespace
