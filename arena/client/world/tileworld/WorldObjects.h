#pragma once
// What stands on the tile world: pickable items (chests), the pool that hands chests to the map
// generator, and the destination flag that marks a tap and picks up the item it was put on once the
// player's walker arrives.
#include <string>
#include <vector>

#include "arena/data/MapGenerator.h"
#include "platform/anim/Animator.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Record.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace world {

// Instantiates a template under a parent (kept out of the header's includes).
platform::SceneObject* InstantiateUnder(const std::string& path, platform::SceneObject* parent);

class WorldItem : public platform::Component, public TileItem, public platform::AnimationEventReceiver {
 public:
  static constexpr const char* TAG = "WorldItem";
  static constexpr platform::Color kSelectedTint{0, 1, 1, 1};

  platform::Ref<platform::SpriteRenderer> MainSprite;
  platform::Color initialColor = platform::Color::White();
  bool _isAvailable = true;

  bool IsAvailable() const override { return _isAvailable; }
  std::string ToString() const override { return Object()->Name(); }
  virtual void PickUp() {}
  void SetSelected(bool selected);
  platform::Vector2 Center() const { return Object()->Position().XY(); }

 protected:
  void Initialise() override;
};

#define CHEST_LEVEL_MEMBERS(X) \
  X(Level_0, 0) X(Level_1, 1) X(Level_2, 2) X(Level_3, 3) X(Level_4, 4) X(Level_5, 5) X(Level_6, 6)
#define CHEST_STATE_MEMBERS(X) X(Null, 0) X(Closed, 1) X(Locked, 2) X(Open, 3)

class WorldChest : public WorldItem {
 public:
  NAMED_MEMBER_ENUM(ChestLevel, int32_t, CHEST_LEVEL_MEMBERS)
  NAMED_MEMBER_ENUM(ChestState, int32_t, CHEST_STATE_MEMBERS)
  static constexpr const char* OPEN_PARAMETER = "IsOpen";
  // The chest's look: "Sprites/Arena/World/Chest_<level>" and "..._Open".
  static std::string LookOf(ChestLevel level, bool open);
  // The loot level the road asks for: the chest's level held to 1..4 (a level-0 chest asks for 1).
  static int32_t LootLevel(int32_t level);

  ChestLevel _level = ChestLevel::Level_1;
  ChestState _state = ChestState::Closed;
  bool lootGiven = false;

  ChestState State() const { return _state; }
  void SetState(ChestState state);
  void SetLevel(ChestLevel level);
  // Pauses the player's walker and opens; the loot follows the opening animation.
  void PickUp() override;
  // The opening animation ended (an animation event): the loot 0.2 s later, once.
  void OnOpenAnimationComplete();
  void GiveLoot();

 protected:
  void Initialise() override;
  void Tick() override;

 private:
  void ShowLook();
  float _watchdog = -1;  // ends a wait for an opening animation that never reports
};

class WorldFlag : public platform::Component, public platform::AnimationEventReceiver {
 public:
  static constexpr const char* PRESS_TRIGGER = "OnPress";
  static constexpr const char* TAG = "WorldItem";
  static inline bool isVisible = false;
  static inline platform::Vector2 position;
  static inline bool appearing = false;
  static WorldFlag* Instance() { return instance.Get(); }

  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::SceneObject> _top, _bottom;
  platform::Ref<WorldItem> SelectedItem;

  void Init();
  void Refresh();
  // Every move request of the player's walker: the flag on the item (or the point), the item tinted.
  static void PlaceAt(WorldItem* item, platform::Vector2 point, const MapGenerator::TileNode* tile);
  // The walker finished its movement: the selected item is picked up.
  static void OnFlagReached();
  // The appear animation is back at its idle state (an animation event).
  void OnAppearFinished();

 protected:
  void Initialise() override;
  void OnDestroyed() override { instance.Release(this); }

 private:
  static inline platform::SingleInstance<WorldFlag> instance;
  bool _initialised = false;
};

// Hands out the chests under it (and clones of a chest template when all are out).
class WorldObjectPool : public platform::Component, public ChestSource {
 public:
  static constexpr const char* UNIT_FOLDER = "Prefabs/Units/Rev1";
  static WorldObjectPool* Instance() { return instance.Get(); }
  std::vector<platform::Ref<platform::SceneObject>> poolObjects;
  static inline std::vector<std::string> UnitPrefabs;  // template paths

  void Init();
  // The first inactive pooled object with a T (left inactive), or a clone of the first template with one.
  template <class T>
  static T* GetObjectFromPool();

  TileItem* GetChest() override { return GetObjectFromPool<WorldChest>(); }
  void PlaceChest(TileItem& chest, platform::Vector2 centre) override;

 protected:
  void Initialise() override { instance.Claim(this); }
  void OnDestroyed() override { instance.Release(this); }

 private:
  void GetExistingObjectsInPool();
  static inline platform::SingleInstance<WorldObjectPool> instance;
  bool _collected = false;
};

template <class T>
T* WorldObjectPool::GetObjectFromPool() {
  WorldObjectPool* pool = Instance();
  if (!pool) return nullptr;
  if (!pool->_collected) pool->GetExistingObjectsInPool();
  for (const auto& ref : pool->poolObjects)
    if (platform::SceneObject* o = ref.Get(); o && !o->ActiveSelf())
      if (T* t = o->GetComponent<T>()) return t;
  for (const std::string& path : UnitPrefabs) {
    platform::SceneObject* clone = platform::SceneObject::Create("clone", pool->Object());
    clone->SetActive(false);
    platform::SceneObject* made = InstantiateUnder(path, clone);
    T* t = made ? made->GetComponent<T>() : nullptr;
    if (!t) {
      platform::SceneObject::Destroy(clone);
      continue;
    }
    made->SetParent(pool->Object(), false);
    made->SetActive(false);
    made->SetLocalScale({1, 1});
    platform::SceneObject::Destroy(clone);
    pool->poolObjects.emplace_back(made);
    return t;
  }
  return nullptr;
}

}  // namespace world
