#pragma once
// The opponent's armour pieces (a helmet and a chest piece): each soaks punches on its zone while it
// has points, shows a small bar for 2 s after each soaked punch and flashes, and breaks into shards
// that fly off under 2D physics and are hidden after 3 s.
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Record.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace platform {
class Rigidbody2D;
}

class ZorvArmorPieces;

// Marks the bar object of a piece.
class ZorvArmorBar : public platform::Component {};

class ZorvArmor : public platform::Component {
 public:
#define ZORV_ARMOR_TYPE_MEMBERS(X) X(Null, 0) X(Helmet, 1) X(ChestArmor, 2) X(PlayerArmor, 3)
  NAMED_MEMBER_ENUM(ZorvArmorType, int32_t, ZORV_ARMOR_TYPE_MEMBERS)

  ZorvArmorType _type = ZorvArmorType::Null;
  ZorvArmorPieces* _armor = nullptr;
  // The bar holder is the piece's first child; the fill is the first child of its first child,
  // drawn as a sprite whose width follows the fill amount.
  platform::SceneObject* ArmorBarParent = nullptr;
  platform::SceneObject* ArmorBar = nullptr;
  float FillAmount = 1;
  int32_t HPInitial = 0;
  float showTimer = 0;
  // How long the light flash of a soaked punch lasts.
  static constexpr float FlashTime = 0.15f;
  float flashTimer = 0;

  ZorvArmorType Type() const { return _type; }
  void Init(int32_t hp);
  void Flicker(int32_t currentHp);
  void Break();

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void SetBarShown(bool shown);
};

class ZorvArmorPieces : public platform::Component {
 public:
  ZorvArmor::ZorvArmorType _type = ZorvArmor::ZorvArmorType::Null;
  float force = 300;
  float torque = 400;
  std::vector<platform::Rigidbody2D*> Bodies;
  std::vector<platform::Vector3> InitialPositions;
  bool isInitialized = false;

  void Break(const platform::SpritePtr& sprite);
  void Close();
};
