#pragma once
// The ring on the ground under each unit: blue under the acting unit, red under a chosen enemy,
// green under a chosen friend; targets also show an arrow, a glow and an arc from the acting unit.
#include "arena/client/battle/units/Unit.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace platform {
class SpriteRenderer;
}

class SelectorTarget : public platform::Component {
 public:
  platform::SpriteRenderer* Renderer = nullptr;
  void Init();
  // Sets the ring image when one is given and it differs from the one shown.
  void SetAsTarget(const platform::SpritePtr& sprite);
};

namespace battle {

class Selector : public platform::Component {
 public:
  using SelectorType = ::Selector::SelectorType;
  static constexpr const char* TEMPLATE = "Prefabs/UI_Prefabs/GroundTargetSelector";
  // The ring, arrow and glow every unit copies under its ground marker.
  static void RegisterTemplate();

  ::SelectorTarget* SelectorTarget = nullptr;
  platform::SpritePtr Red, Green, Blue;
  platform::SceneObject* _arrow = nullptr;
  platform::SceneObject* _glow = nullptr;
  ::Unit* Unit = nullptr;

  void Init(::Unit* unit);
  void Select(SelectorType type);
  void UnSelect() { Select(SelectorType::None); }
  SelectorType Shown() const { return _shown; }

 private:
  SelectorType _shown = SelectorType::None;
};

}  // namespace battle
