#pragma once
// A fighter drawn with interface images on a screen comes alive: an idle jump every few seconds, a
// spot light on the chosen fighter, eating and equipping with the consumed item's picture, a fixed
// pose, and dimming for fighters behind the front one.
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/PlayerRecords.h"
#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

class InventoryItem;

namespace platform {
class Image;
class Animator;
}  // namespace platform

class CharacterImageAnimator : public platform::Component {
 public:
  platform::Image* _bottomSpotLight = nullptr;
  platform::Image* _topSpotLight = nullptr;
  // Its first child holds the item picture, that child's first child a text line.
  platform::SceneObject* _consumedItem = nullptr;
  float JumpTime = 0;
  float JumpTimer = 0;
  std::vector<platform::Image*> Images;
  std::vector<platform::Color> InitialColors;
  std::shared_ptr<::CharacterData> CharacterData;
  std::vector<std::shared_ptr<InventoryItem>> CharacterEquipment;

  void Init();
  void SetSpotLight(bool value);
  void RefreshColors();
  void Animate(bool value);
  // Fighters behind the front one look darker; their transparency stays as it is.
  void SetDim(float factor);
  void Jump();
  void Eat(const platform::SpritePtr& sprite, bool isFood, const std::string& message);
  void Equip();
  void SetCharacterData(std::shared_ptr<::CharacterData> data) { CharacterData = std::move(data); }
  void SetInventory(std::vector<std::shared_ptr<InventoryItem>> items) { CharacterEquipment = std::move(items); }
  void GetNewJumpTime();

 protected:
  void OnShown() override { Init(); }
  void Tick() override;

 private:
  void Fire(const char* trigger);
  bool _initialised = false;
};

// Marks the consumed-item template; its animation is the template's own.
class ItemConsumedAnimation : public platform::Component {};
