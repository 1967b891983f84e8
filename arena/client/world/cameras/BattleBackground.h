#pragma once
// The battle's painted backdrop: one template per map type under "Prefabs/BackgroundPrefabs", whose
// layers follow the battle camera by their own amplitude, each kept between its height limits.
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Camera;
class SpriteRenderer;
}  // namespace platform

// Tags a backdrop layer with its kind.
class BattleBackground : public platform::Component {
 public:
#define BATTLE_BACKGROUND_TYPE(X) X(Background, 0) X(Foreground, 1) X(Public, 2) X(Sky, 3)
  NAMED_MEMBER_ENUM(BattleBackgroundType, int32_t, BATTLE_BACKGROUND_TYPE)
  BattleBackgroundType Type = BattleBackgroundType::Background;
};

class BattleBackgroundParallax : public platform::Component {
 public:
  int32_t _mapType = 0;  // MapType
  std::vector<platform::Ref<platform::SceneObject>> _transforms;
  std::vector<platform::Ref<platform::SceneObject>> Parents;
  // Per layer: x amplitude, y lowest and z highest local height in its parent (0: no limit).
  std::vector<platform::Vector3> _amplitude_MinH_MaxH;
  std::vector<platform::Vector3> InitialPositions;
  platform::Ref<platform::Camera> Camera;

  void Init(platform::Camera* camera);
  // The picture of the first layer tagged Foreground, or none.
  platform::SpriteRenderer* GetForeGroundSpriteRenderer() const;
  // The camera's origin minus its present position.
  void UpdatePosition(platform::Vector2 delta);
};

class BattleBackgroundManager : public platform::Component {
 public:
  static constexpr const char* kFolder = "Prefabs/BackgroundPrefabs";
  // Replaces the backdrop under this object with the one of that map type (the folder's first when
  // none has it); none when the folder is empty.
  BattleBackgroundParallax* CreateBackground(int32_t mapType);
};
