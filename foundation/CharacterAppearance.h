#pragma once
// A walking sprite character drawn from a named sprite sheet: the animator picks frames by speed and
// orientation, and each frame is swapped for the sheet's sprite of the same name.
#include <string>
#include <unordered_map>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace platform {
class Animator;
class SpriteRenderer;
}  // namespace platform

class CharacterAppearance : public platform::Component {
 public:
  static CharacterAppearance* instance() { return s_instance.Get(); }

  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::SpriteRenderer> spriteRenderer;
  std::string SpriteSheetName = "chara_01";
  std::string LoadedSpriteSheetName;
  std::unordered_map<std::string, platform::SpritePtr> spriteSheet;
  platform::Vector2 previousPosition, movement;

  void LoadSheet();
  // One physics step's movement: the animator's "speed" and "orientation".
  void Follow();

 protected:
  void Initialise() override;
  void PhysicsTick() override { Follow(); }
  void LateTick() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<CharacterAppearance> s_instance;
};
