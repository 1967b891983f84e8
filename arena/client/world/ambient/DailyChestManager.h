#pragma once
// The daily chests standing on the hub's base, one for each item the player holds in the daily-chest
// tray: they hop now and then, a tap grabs the chest's item into the inventory, and once the item
// has left the tray the chest is consumed and the hub's figures react.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/rules/InventoryItem.h"
#include "platform/anim/Animator.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace kit {
class SplashEffect;
}

namespace world {

class ChickenManager;
class StoryCharacterManager;
class PasserManager;
class DailyChestManager;

class DailyChest : public platform::Component, public platform::AnimationEventReceiver, public platform::AnimatedFloats {
 public:
  static constexpr float time_to_jump = 2.0f;
  static constexpr int32_t chance_to_jump = 50;
  static constexpr float kUnlockTime = 1;
  static constexpr float kDestroyTime = 1.5f;
  // The consume ends by itself if its animation never calls it.
  static constexpr float kConsumeWatchdog = 3;

  float Timer = 0;
  platform::Ref<platform::Animator> Animator;
  ::InventoryItem InventoryItem;
  platform::Ref<world::DailyChestManager> DailyChestManager;
  bool isPressed = false;
  platform::Ref<platform::SceneObject> _dustEffect;

  std::string ItemId() const { return InventoryItem.Id; }
  bool Grabbed() const { return _grabbed; }
  bool Consuming() const { return _consuming; }
  void Init(world::DailyChestManager* manager, const ::InventoryItem& item);
  void OnChestPressed();
  void Unlock() { isPressed = false; }
  // The item has left the tray: the chest plays its consume.
  void StartConsume();
  void PlayMissSound();
  void PlayQuietChestSound();
  void PlaySoundAddedToInventory();
  void ActivateDust();
  void Consume();
  void Step(float dt);
  bool SetAnimatedFloat(std::string_view property, float value) override;

 protected:
  void Initialise() override;
  void Tick() override;

 private:
  bool _grabbed = false;
  bool _consuming = false;
  bool _consumed = false;
  float _consumeTimer = 0;
};

class DailyChestManager : public platform::Component {
 public:
  static constexpr const char* kChestTemplate = "Prefabs/Hub/DailyChest";

  // The chests' area: its width bounds their positions.
  explicit DailyChestManager(float width = 16) : _width(width) {}

  std::string _dailyChestPrefab = kChestTemplate;
  platform::Ref<world::ChickenManager> _chickenManager;
  platform::Ref<world::StoryCharacterManager> _storyCharacterManager;
  platform::Ref<world::PasserManager> _passerManager;
  std::vector<platform::Ref<DailyChest>> DailyChests;
  // Off for a look at chests of its own, which the player's tray would otherwise consume.
  bool followsPlayerTray = true;

  static DailyChestManager* Instance() { return s_instance.Get(); }
  float Width() const { return _width; }
  void OnInventoryUpdated();
  void UpdateChests(const std::vector<::InventoryItem>& items);
  DailyChest* CreateDailyChest(const ::InventoryItem& item);
  platform::Vector3 GetRandomChestPosition() const;
  void OnDailyChestConsumed();

 protected:
  void Initialise() override;
  void OnFirstFrame() override { OnInventoryUpdated(); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  float _width;
  static inline platform::SingleInstance<DailyChestManager> s_instance;
};

}  // namespace world
