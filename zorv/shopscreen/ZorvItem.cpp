/*
 * Runs a row of item pieces that slides sideways as one table, from a press or drag to a glide
 * that rests on one piece. The table's Init builds the row and records for each piece the table
 * position that brings it to world x 0; releasing the pointer picks one of those as
 * TargetPosition, and Tick moves the table there. Hits are tested against a cached centre per
 * piece and one shared radius, so moving the table must also update those centres: a drag shifts
 * them by the same amount, a glide re-reads them on arrival.
 */
#include "zorv/shopscreen/ZorvItem.h"

#include <cmath>

#include "foundation/GameStringPool.h"
#include "foundation/records/GameMath.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/screens/ZorvItemSlot.h"
#include "zorv/shopscreen/ShopMiniGame.h"

using namespace platform;

namespace {
void Show(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
// Parts are optional, so an unset one is skipped. The whole object is toggled, not just its
// renderer.
template <class R>
void Show(const Ref<R>& r, bool on) {
  if (r) r->Object()->SetActive(on);
}

// Half the height of a collider, from its bounds once it is in the world, else from its shape.
float HalfHeight(Collider2D* collider) {
  const float fromBounds = collider->Bounds().Extents().y;
  if (fromBounds > 0) return fromBounds;
  const float scale = std::fabs(collider->Object()->LossyScale().y);
  if (auto* box = dynamic_cast<BoxCollider2D*>(collider)) return box->size.y * 0.5f * scale;
  if (auto* circle = dynamic_cast<CircleCollider2D*>(collider)) return circle->radius * scale;
  return 0;
}
}  // namespace

// The string has to match the event name in the press animation, or the table is never told that
// it ended.
ZorvItem::ZorvItem() { OnAnimationEvent("OnItemPressedAnimationCompleted", &ZorvItem::OnItemPressedAnimationCompleted); }

void ZorvItem::Init(ZorvItemManager* table) {
  Table = table;
  Animator = Object()->GetComponent<platform::Animator>();
  Collider2D* collider = Object()->GetComponentInChildren<Collider2D>(true);
  // The radius is static, so the first piece with a usable collider sets it for all; a result of 0
  // leaves it open for the next piece. It must be measured before the collider is destroyed below,
  // after which only distance tests find the piece.
  if (radius <= 0 && collider) radius = HalfHeight(collider);
  SetState(ItemState::Idle);
  if (collider) SceneObject::Destroy(collider);
}

void ZorvItem::SetItem(const ZorvItemData& item) {
  Item = item;
  ScriptableItem = ZorvGameManager::GetScriptableItem(item.Name);
  Log::Debug("Set Item: " + EnumToString(item.Name));
  if (_sprite) _sprite->SetSprite(ZorvSpritePool::GetZorvItemSprite(item.Name));
  if (item.Name == ZorvItemName::Gold) {
    if (_priceTag) _priceTag->SetText(FormatText("<color={1}>{0}</color>", {std::to_string(item.Value), ZorvItemSlot::GoldColour}));
    Show(_coin, true);
    Show(_sprite, false);
    Show(_gem, false);
    Show(_priceTag, true);
  } else if (item.Name == ZorvItemName::Gems) {
    if (_priceTag) _priceTag->SetText(FormatText("<color={1}>{0}</color>", {std::to_string(item.Value), ZorvItemSlot::GemColour}));
    Show(_coin, false);
    Show(_sprite, false);
    Show(_gem, true);
    if (_sprite) _sprite->SetSprite(ZorvSpritePool::GetAttribute(ZorvAttribute::Gem));
    Show(_priceTag, true);
  } else {
    Show(_coin, false);
    Show(_gem, false);
    Show(_sprite, true);
    Show(_priceTag, false);
  }
  // Runs after the branches above because it reuses the price tag they hid: a potion shows its
  // level there instead of a price, and a level of 0 leaves the tag hidden.
  if (ScriptableItem && ScriptableItem->_itemType == ZorvItemType::Potion) {
    if (_priceTag) {
      const std::string level = FormatText(GameStringPool::GetString(StringValueType::ZORV_LV, "Lv: {0}"), {std::to_string(item.Level)});
      _priceTag->SetText(FormatText("<color=white>{0}</color>", {level}));
    }
    Show(_priceTag, item.Level > 0);
  }
}

void ZorvItem::SetPosition(Vector3 worldPosition) {
  position = {worldPosition.x, worldPosition.y};
  Object()->SetPosition({worldPosition.x, worldPosition.y, 0});
}

void ZorvItem::RefreshPosition() {
  const Vector3 p = Object()->Position();
  position = {p.x, p.y};
}

void ZorvItem::SetState(ItemState state) {
  // Repeated calls cost nothing, which matters because drags and pointer moves set the state of
  // every piece each time.
  if (state == _state) return;
  _state = state;
  const bool lit = state == ItemState::Selected || state == ItemState::Pressed;
  Show(_lightObj.Get(), lit);
  Show(_shadowObj.Get(), !lit);
  // The animator has its own numbering, unlike the enum's: Selected is 2, Pressed is 1, and both
  // Idle and Null are 0.
  if (Animator) Animator->SetInteger("State", state == ItemState::Selected ? 2 : state == ItemState::Pressed ? 1 : 0);
}

void ZorvItem::SetPointerEnter(bool val) {
  if (!val) SetState(ItemState::Idle);
  else if (_state != ItemState::Pressed) SetState(ItemState::Selected);
}

void ZorvItem::OnItemPressedAnimationCompleted() {
  if (Table) Table->OnDescriptionShown();
}

bool ZorvItem::IsWithinBounds(Vector2 worldPos) const { return GameMath::IsWithinDistance2D(worldPos, position, radius); }

// --- the table -------------------------------------------------------------------------------------

Vector2 ZorvItemManager::TablePosition() const {
  const Vector3 p = Object()->Position();
  return {p.x, p.y};
}

void ZorvItemManager::Init(ShopMiniGame* shopMiniGame) {
  Object()->SetActive(false);
  Shop = shopMiniGame;
  initialPosition = Object()->Position();
  Items.clear();
  if (!_item)
    for (SceneObject* child : Object()->Children())
      if (auto* piece = child->GetComponent<ZorvItem>()) {
        _item = piece;
        break;
      }
  if (_item) {
    _item->Init(this);
    // GenerateItems lays out the clones from this cached position, so it has to be read first.
    _item->RefreshPosition();
    Items.emplace_back(_item.Get());
  }
  GenerateItems();
}

void ZorvItemManager::GenerateItems() {
  if (!_item) return;
  const size_t n = ZorvGameManager::GetAllItemsList().size();
  const float scaleX = _item->Object()->LocalScale().x;
  // Spacing is the inverse of the piece's scale: at scale 0.5 the step is 2, so with the first
  // piece at x 0 the clones stand at 2, 4 and 6. A zero scale falls back to 1.
  const float step = scaleX != 0 ? 1.f / scaleX : 1.f;
  const Vector2 origin = _item->position;
  const size_t present = Items.size();
  for (size_t i = 1; i + present <= n; ++i) {
    SceneObject* clone = _itemTemplate.empty() ? nullptr : Templates::Instantiate(_itemTemplate, _item->Object()->Parent());
    ZorvItem* piece = clone ? clone->GetComponent<ZorvItem>() : nullptr;
    if (!piece) {
      Log::Warning("The shop's item table has no piece template; it keeps " + std::to_string(Items.size()) + " pieces");
      break;
    }
    piece->Init(this);
    piece->SetPosition({origin.x + static_cast<float>(i) * step, origin.y, 0});
    Items.emplace_back(piece);
  }
  // Each piece now stores its x negated as its table position: a piece at x 4 is centred by a
  // table at x -4. This relies on the table standing at x 0 here.
  RefreshPositions();
}

void ZorvItemManager::RefreshPositions() {
  for (auto& piece : Items)
    if (piece) piece->InitTablePosition();
}

void ZorvItemManager::Tick() {
  if (_state != AnimationState::Auto) return;
  const float step = Time::DeltaTime() * GlideSpeed;
  const Vector2 current = TablePosition();
  const Vector2 delta = TargetPosition - current;
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  // The last step is clamped so the glide can't overshoot. With a step of 1.6 and 4 units to go,
  // the table moves 1.6, 1.6, then the remaining 0.8.
  Vector2 next = length <= step || length <= 0 ? TargetPosition : current + delta * (step / length);
  const Vector2 moved = next - current;
  // Arrival is normally noticed one tick after landing, when the table no longer moves. Leaving
  // Auto stops further ticks from moving it, and the pieces' cached centres are re-read only now.
  if (std::sqrt(moved.x * moved.x + moved.y * moved.y) < 0.001f) {
    next = TargetPosition;
    _state = AnimationState::Animating;
    Object()->SetPosition({next.x, next.y, 0});
    for (auto& piece : Items)
      if (piece) piece->RefreshPosition();
    targetItem = nullptr;
  } else {
    Object()->SetPosition({next.x, next.y, 0});
  }
  // The calls above set world z to 0; this makes local z 0 instead, which differs if the parent
  // has depth.
  Vector3 local = Object()->LocalPosition();
  local.z = 0;
  Object()->SetLocalPosition(local);
}

bool ZorvItemManager::OnBeginDrag(Vector2 worldPos) {
  previous = worldPos;
  // Leaving Auto stops a running glide, so Tick doesn't pull against the drag.
  _state = AnimationState::Null;
  return false;
}

bool ZorvItemManager::OnDrag(Vector2 worldPos) {
  const float dx = worldPos.x - previous.x;
  const Vector3 p = Object()->Position();
  Object()->SetPosition({p.x + dx, p.y, 0});
  previous = worldPos;
  for (auto& piece : Items)
    if (piece) piece->UpdatePosition({dx, 0});
  const Vector2 table = TablePosition();
  for (auto& piece : Items)
    if (piece) piece->SetPressed(piece->IsWithinBounds(table));
  return true;
}

void ZorvItemManager::OnPointerEnter(Vector2 pos) {
  for (auto& piece : Items)
    if (piece) piece->SetPointerEnter(piece->IsWithinBounds(pos));
}

bool ZorvItemManager::OnPointerDown(Vector2 pos) {
  for (auto& piece : Items)
    if (piece) piece->SetPressed(piece->IsWithinBounds(pos));
  return false;
}

void ZorvItemManager::OnPointerUp(Vector2 pos) {
  ZorvItem* hit = nullptr;
  for (auto& piece : Items) {
    if (!piece) continue;
    piece->SetState(ZorvItem::ItemState::Idle);
    // No break here: every piece must return to Idle, and where pieces overlap the last one in the
    // list wins.
    if (piece->IsWithinBounds(pos)) hit = piece.Get();
  }
  if (hit) MoveToItem(hit);
  else MoveToClosestTarget();
}

void ZorvItemManager::MoveToItem(ZorvItem* item) {
  targetItem = item;
  _state = AnimationState::Auto;
  if (item) TargetPosition = item->ItemTablePosition;
}

void ZorvItemManager::MoveToClosestTarget() {
  _state = AnimationState::Auto;
  FindClosestTarget();
}

void ZorvItemManager::FindClosestTarget() {
  const Vector2 here = TablePosition();
  // With no pieces the target is the current position, so the glide ends on its next tick without
  // moving.
  TargetPosition = here;
  float best = 0;
  bool found = false;
  for (auto& piece : Items) {
    if (!piece) continue;
    const float d = GameMath::SquareDistance2D(piece->ItemTablePosition, here);
    // On equal distance the later piece wins, because of the <=.
    if (!found || d <= best) {
      best = d;
      TargetPosition = piece->ItemTablePosition;
      found = true;
    }
  }
}

void ZorvItemManager::OnDescriptionShown() {
  for (auto& piece : Items)
    if (piece) piece->SetState(ZorvItem::ItemState::Idle);
}
