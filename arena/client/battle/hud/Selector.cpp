/*
 * Builds the ground marker's template and switches a marker between its styles. Init must run
 * first, since it finds the ring's renderer and only then can Select change the ring image. Select
 * sets visibility, ring, arrow and glow from the type alone, and last hands the type to the marked
 * unit's TrajectoryManager, with the mediator's current unit as the source of the arc.
 */
#include "arena/client/battle/hud/Selector.h"

#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/units/Movable.h"
#include "arena/client/battle/units/Trajectory.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Templates.h"

void SelectorTarget::Init() { Renderer = Object()->GetComponentInChildren<platform::SpriteRenderer>(true); }

void SelectorTarget::SetAsTarget(const platform::SpritePtr& sprite) {
  if (sprite && Renderer && Renderer->GetSprite() != sprite) Renderer->SetSprite(sprite);
}

namespace battle {

namespace {
// An arc ends at the node that carries the unit's Movable, or at the unit's own object when it has
// none; a null unit gives null.
platform::SceneObject* BodyNode(::Unit* unit) {
  if (!unit) return nullptr;
  auto* movable = unit->Object()->GetComponentInChildren<Movable>(true);
  return movable ? movable->Object() : unit->Object();
}
}  // namespace

void Selector::RegisterTemplate() {
  platform::Templates::Register(TEMPLATE, [](platform::SceneObject& root) {
    auto* selector = root.AddComponent<Selector>();
    selector->Red = platform::Sprite::Load("Sprites/Arena/Battle/SelectorRed");
    selector->Green = platform::Sprite::Load("Sprites/Arena/Battle/SelectorGreen");
    selector->Blue = platform::Sprite::Load("Sprites/Arena/Battle/SelectorBlue");
    // Under the feet, behind the body; the glow under the ring.
    platform::SceneObject* glow = platform::SceneObject::Create("Glow", &root);
    glow->SetLocalScale({1.6f, 0.7f});
    glow->AddComponent<platform::SpriteRenderer>(platform::Sprite::Load("Sprites/Arena/Battle/TargetGlow"))->SetSortingOrder(-3);
    platform::SceneObject* ring = platform::SceneObject::Create("Ring", &root);
    ring->SetLocalScale({1.4f, 1.4f});
    ring->AddComponent<platform::SpriteRenderer>(selector->Blue)->SetSortingOrder(-2);
    ring->AddComponent<::SelectorTarget>();
    platform::SceneObject* arrow = platform::SceneObject::Create("Arrow", &root);
    arrow->SetLocalPosition({0, 3.5f, 0});
    arrow->SetLocalScale({0.6f, 0.6f});
    arrow->AddComponent<platform::SpriteRenderer>(platform::Sprite::Load("Sprites/Arena/Battle/TargetArrow"))->SetSortingOrder(20);
    selector->_glow = glow;
    selector->_arrow = arrow;
  });
}

// The marker starts hidden. The unit may be null: the ring still changes style, but no arcs are
// driven.
void Selector::Init(::Unit* unit) {
  Unit = unit;
  SelectorTarget = Object()->GetComponentInChildren<::SelectorTarget>(true);
  if (SelectorTarget) SelectorTarget->Init();
  _shown = SelectorType::Actor;  // so the first Select(None) always applies
  Select(SelectorType::None);
}

// Repeating a type is not skipped: every step runs again, so the arcs are given the current acting
// unit even when the style stays the same.
void Selector::Select(SelectorType type) {
  _shown = type;
  const bool target = type == SelectorType::Target || type == SelectorType::TargetFriendly;
  Object()->SetActive(type != SelectorType::None);
  // None matches no branch here, so the ring keeps its last image while hidden: after
  // TargetFriendly it is still Green.
  if (SelectorTarget) {
    if (type == SelectorType::Actor) SelectorTarget->SetAsTarget(Blue);
    if (type == SelectorType::Target) SelectorTarget->SetAsTarget(Red);
    if (type == SelectorType::TargetFriendly) SelectorTarget->SetAsTarget(Green);
  }
  if (_arrow) _arrow->SetActive(target);
  if (_glow) {
    _glow->SetActive(target);
    if (auto* glow = _glow->GetComponentInChildren<platform::SpriteRenderer>(true)) {
      glow->SetColor(type == SelectorType::Target           ? platform::Color{1, 0, 0, 0.4f}
                     : type == SelectorType::TargetFriendly ? platform::Color{0, 1, 0, 0.4f}
                                                            : platform::Color{0, 0, 0, 0});
    }
  }
  BattleMediator* mediator = BattleMediator::Instance();
  ::Unit* acting = mediator ? mediator->CurrentUnit.Get() : nullptr;
  // An arc needs both ends. Ring, arrow and glow are already set by now; the arcs stay as they
  // were.
  if (!acting || !Unit) return;
  if (auto* arcs = Unit->Object()->GetComponentInChildren<TrajectoryManager>(true))
    arcs->Select(static_cast<int32_t>(type), BodyNode(acting), BodyNode(Unit));
}

}  // namespace battle
