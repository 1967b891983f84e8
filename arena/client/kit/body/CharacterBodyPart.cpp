/*
 * Draws one layer of a fighter: a set of frames, a colour and a visibility, put on a
 * SpriteRenderer or, in the image variant, on a UI Image. SetSprites replaces the frames and picks
 * the starting one, and UpdateActiveBodyPart cycles them from there. Initial values are kept
 * beside the present ones so that RevertAllToInitial can go back to them. Init comes first, since
 * it finds the component to draw on; without one, the drawing calls do nothing.
 */
#include "arena/client/kit/body/CharacterBodyPart.h"

#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

using platform::Color;
using platform::SpritePtr;

void CharacterBodyPart::Init(float offset) {
  Offset = offset;
  LayerRenderer = Object()->GetComponent<platform::SpriteRenderer>();
  if (LayerRenderer) {
    // A renderer without a sprite is an empty layer.
    InitialActive = LayerRenderer->GetSprite() != nullptr;
    Sprites = InitialActive ? Frames{LayerRenderer->GetSprite()} : Frames{};
  }
}

void CharacterBodyPart::SetColor(Color color, bool isInitialValue) {
  if (LayerRenderer) LayerRenderer->SetColor(color);
  if (isInitialValue) InitialColor = color;
}

void CharacterBodyPart::UpdateCurrentSprite(const SpritePtr& sprite) {
  if (LayerRenderer) LayerRenderer->SetSprite(sprite);
}

void CharacterBodyPart::Show(bool value) { Object()->SetActive(value); }

Color CharacterBodyPart::PresentColor() const { return LayerRenderer ? LayerRenderer->GetColor() : Color::White(); }

bool CharacterBodyPart::IsShown() const { return Object()->ActiveSelf(); }

SpritePtr CharacterBodyPart::Shown() const {
  if (Sprites.empty()) return nullptr;
  const size_t i = static_cast<size_t>(_currentSpriteIndex);
  return i < Sprites.size() ? Sprites[i] : Sprites.front();
}

void CharacterBodyPart::SetSprites(Frames sprites, bool isInitialValues) {
  Sprites = std::move(sprites);
  _isAnimating = true;
  if (!Sprites.empty() && Sprites.front()) {
    const int count = static_cast<int>(Sprites.size());
    if (count == 1) _isAnimating = false;
    int start = 0;
    if (type == CharacterBodyPartType::Body) {
      // The body's frames are the faces: the expressions pick them, they never cycle.
      _isAnimating = false;
    } else if (std::isfinite(Offset)) {
      // Spreads the starting frames: an offset of 0.25 with four frames gives 250 mod 4 = 2. The
      // absolute value keeps a negative offset in range.
      start = static_cast<int>(std::fabs(std::fmod(Offset * 1000.f, static_cast<float>(count))));
    }
    SetCurrentSpriteIndex(start);
    if (isInitialValues) InitialSprites = Sprites;
    Show(true);
    InitialActive = true;
  } else {
    // The renderer keeps its last sprite, so a later Show(true) makes that visible again although
    // Sprites is empty.
    Show(false);
    _isAnimating = false;
    InitialActive = false;
    Sprites.clear();
  }
}

void CharacterBodyPart::SetCurrentSpriteIndex(int index) {
  _currentSpriteIndex = index >= 0 && index < static_cast<int>(Sprites.size()) ? index : 0;
  UpdateCurrentSprite(Sprites.empty() ? nullptr : Sprites[static_cast<size_t>(_currentSpriteIndex)]);
}

void CharacterBodyPart::SetShield(bool value) {
  platform::Vector2 scale = Object()->LocalScale();
  // Built from the magnitude, so repeated calls do not flip it back: 1.2 becomes -1.2 for anything
  // but a shield and stays there.
  scale.x = value ? std::fabs(scale.x) : -std::fabs(scale.x);
  Object()->SetLocalScale(scale);
}

void CharacterBodyPart::SetToUIMask() {
  if (LayerRenderer) LayerRenderer->SetMaskInteraction(platform::SpriteMaskInteraction::VisibleInsideMask);
}

void CharacterBodyPart::UpdateActiveBodyPart(float frameTime) {
  if (!_isAnimating || Sprites.size() < 2) return;
  Timer += frameTime;
  if (Timer < Update_Time) return;
  // Time beyond Update_Time is dropped, so a long frame advances the layer by one sprite at most.
  Timer = 0;
  SetCurrentSpriteIndex((_currentSpriteIndex + 1) % static_cast<int>(Sprites.size()));
}

void CharacterBodyPart::RevertAllToInitial() {
  if (!(PresentColor() == InitialColor)) SetColor(InitialColor, false);
  if (Sprites != InitialSprites) SetSprites(InitialSprites, false);
  // Comes last, because SetSprites shows or hides the layer and sets InitialActive itself.
  if (IsShown() != InitialActive) Show(InitialActive);
}

// Takes over neither the offset nor the sprite already on the component, unlike the sprite
// variant.
void CharacterImageBodyPart::Init(float) {
  Image = Object()->GetComponent<platform::Image>();
}

void CharacterImageBodyPart::SetColor(Color color, bool isInitialValue) {
  if (Image) Image->SetColor(color);
  if (isInitialValue) InitialColor = color;
}

void CharacterImageBodyPart::UpdateCurrentSprite(const SpritePtr& sprite) {
  if (Image) Image->SetSprite(sprite);
}

void CharacterImageBodyPart::Show(bool value) {
  // Switches the Image and not the object, which stays active; IsShown reads the same flag.
  if (Image) Image->SetEnabled(value);
}

Color CharacterImageBodyPart::PresentColor() const { return Image ? Image->GetColor() : Color::White(); }

bool CharacterImageBodyPart::IsShown() const { return Image && Image->Enabled(); }
