#pragma once
// An item standing in the shop's room (a picture with a price tag) and the sliding table of them:
// the table is dragged sideways and glides to rest on a piece. Hits are tested by distance.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"
#include "zorv/run/records/ZorvItemData.h"

namespace platform {
class SpriteRenderer;
class WorldText;
}  // namespace platform
class ShopMiniGame;
class ZorvItemManager;

class ZorvItem : public platform::Component, public platform::AnimationEventReceiver {
 public:
  enum class ItemState : int32_t { Null = 0, Idle = 1, Selected = 2, Pressed = 3 };

  platform::Ref<platform::SpriteRenderer> _sprite, _coin, _gem;
  std::string Anim_State = "State";
  platform::Ref<platform::SceneObject> _lightObj, _shadowObj;
  platform::Ref<platform::WorldText> _priceTag;
  platform::Ref<ZorvItemManager> Table;
  platform::Ref<platform::Animator> Animator;
  std::shared_ptr<const ZorvItemScriptable> ScriptableItem;
  // Shared by every piece; measured from the first one set up.
  static inline float radius = -1;
  platform::Vector2 position;
  platform::Vector2 ItemTablePosition;
  std::optional<ZorvItemData> Item;

  ZorvItem();
  void Init(ZorvItemManager* table);
  void SetItem(const ZorvItemData& item);
  void SetPosition(platform::Vector3 worldPosition);
  void UpdatePosition(platform::Vector2 delta) { position = position + delta; }
  void RefreshPosition();
  void InitTablePosition() { ItemTablePosition = {-position.x, position.y}; }
  ItemState State() const { return _state; }
  void SetState(ItemState state);
  void SetPressed(bool val) { SetState(val ? ItemState::Pressed : ItemState::Idle); }
  void SetPointerEnter(bool val);
  void SetClicked(bool) { SetState(ItemState::Idle); }
  void OnItemPressed() {}
  void OnItemPressedAnimationCompleted();
  bool IsWithinBounds(platform::Vector2 worldPos) const;

 private:
  ItemState _state = ItemState::Null;
};

class ZorvItemManager : public platform::Component {
 public:
  enum class AnimationState : int32_t { Null = 0, Auto = 1, Animating = 2 };
  // World units a second; the template's speed is not consulted.
  static constexpr float GlideSpeed = 100;

  platform::Ref<ZorvItem> _item;
  // Builds one more piece under the given parent; pieces are clones of the template piece.
  std::string _itemTemplate;
  platform::Ref<ShopMiniGame> Shop;
  platform::Vector3 initialPosition;
  std::vector<platform::Ref<ZorvItem>> Items;
  platform::Vector2 previous;
  platform::Ref<ZorvItem> targetItem;
  float speed = 1;
  platform::Vector2 TargetPosition;

  void Init(ShopMiniGame* shopMiniGame);
  void GenerateItems();
  void RefreshPositions();
  bool OnBeginDrag(platform::Vector2 worldPos);
  bool OnDrag(platform::Vector2 worldPos);
  bool OnEndDrag(platform::Vector2) { return true; }
  void OnPointerEnter(platform::Vector2 pos);
  bool OnPointerDown(platform::Vector2 pos);
  void OnPointerUp(platform::Vector2 pos);
  void MoveToItem(ZorvItem* item);
  void MoveToClosestTarget();
  void FindClosestTarget();
  void OnDescriptionShown();
  AnimationState State() const { return _state; }

 protected:
  void Tick() override;

 private:
  platform::Vector2 TablePosition() const;
  AnimationState _state = AnimationState::Null;
};
