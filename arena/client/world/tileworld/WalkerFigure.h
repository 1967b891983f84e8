#pragma once
// How a walker of the tile world looks as it goes: the figure bobs with its steps while its walker
// walks and breathes while it stands, faces the way it goes, and keeps all its layers in the
// walker's place in the drawing order (the walker orders its first layer by its map row).
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace world {

class WalkerFigure : public platform::Component {
 public:
  static constexpr float kStepRate = 12.f, kStepHeight = 0.12f, kBreathRate = 2.5f, kBreath = 0.03f;

  // The layers back to front; the first is the one the walker orders.
  std::vector<platform::Ref<platform::SpriteRenderer>> Layers;
  // Turns the figure the way it goes (a creature's walker turns its picture itself).
  bool Turns = true;

  bool Walking() const { return _walking; }
  // How far the figure stands above its rest now (a step's bob), and its breath's height scale.
  float Lift() const { return _lift; }
  float Breath() const { return _breath; }

 protected:
  void Initialise() override;
  void LateTick() override;

 private:
  platform::Vector3 _rest{0, 0, 0}, _last{0, 0, 0};
  platform::Vector2 _scale{1, 1};
  float _clock = 0, _lift = 0, _breath = 1;
  bool _walking = false, _facingLeft = false;
};

}  // namespace world
