#pragma once
// One layer of a fighter's drawn body (body, hair, brows, beard, eyes, weapons, armour...): the
// frames it shows, its colour and visibility, and the initial state a transformation returns to.
// World fighters draw a layer through its sprite renderer; screens use CharacterImageBodyPart.
#include <vector>

#include "arena/client/data/CharacterLook.h"
#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace platform {
class SpriteRenderer;
class Image;
}  // namespace platform

class CharacterBodyPart : public platform::Component {
 public:
  using Frames = std::vector<platform::SpritePtr>;

  CharacterBodyPartType type = CharacterBodyPartType::Body;
  // Empty: the layer is empty and hidden.
  Frames Sprites;
  Frames InitialSprites;
  platform::Color InitialColor = platform::Color::White();
  bool InitialActive = false;
  float Update_Time = 0.2f;
  float Timer = 0;
  platform::SpriteRenderer* LayerRenderer = nullptr;
  // The fighter's animation phase in [0, 1]: fighters side by side do not animate in step.
  float Offset = 0;

  virtual void Init(float offset);
  virtual void SetColor(platform::Color color, bool isInitialValue);
  virtual void UpdateCurrentSprite(const platform::SpritePtr& sprite);
  virtual void Show(bool value);
  // The colour drawn now and whether the layer is shown now.
  virtual platform::Color PresentColor() const;
  virtual bool IsShown() const;
  // What the snapshot keeps as the layer's visibility.
  virtual bool SavedVisibility() const { return InitialActive; }

  // Shows a frame list (empty: hides the layer).
  void SetSprites(Frames sprites, bool isInitialValues);
  int CurrentSpriteIndex() const { return _currentSpriteIndex; }
  // An index outside the frames shows frame 0.
  void SetCurrentSpriteIndex(int index);
  // The frame drawn now, or none.
  platform::SpritePtr Shown() const;
  bool IsAnimating() const { return _isAnimating; }
  // Off-hand: a shield faces forward, a second weapon is drawn mirrored.
  void SetShield(bool value);
  void UpdateActiveBodyPart(float frameTime);
  void SetNormal() { SetCurrentSpriteIndex(0); }
  void SetSleepy() { SetCurrentSpriteIndex(1); }
  void SetScreaming() { SetCurrentSpriteIndex(2); }
  void RevertAllToInitial();
  void SetPart(CharacterBodyPartType partType) { type = partType; }
  // The layer's sprite is drawn only inside the interface mask above it (a fighter in a list).
  // An interface-image layer is cut by its mask already.
  void SetToUIMask();

 private:
  int _currentSpriteIndex = 0;
  bool _isAnimating = false;
};

// The interface-image layer of a fighter drawn on a screen: it starts at frame 0 and shows or hides
// its image rather than its object.
class CharacterImageBodyPart : public CharacterBodyPart {
 public:
  platform::Image* Image = nullptr;

  void Init(float offset) override;
  void SetColor(platform::Color color, bool isInitialValue) override;
  void UpdateCurrentSprite(const platform::SpritePtr& sprite) override;
  void Show(bool value) override;
  platform::Color PresentColor() const override;
  bool IsShown() const override;
  bool SavedVisibility() const override { return IsShown(); }
};
