#pragma once
// The layered body of a fighter as the battle, the hub and the world draw it: one part per layer
// (body, hair, brows, beard, eyes, the four kinds of equipment), each dressed from the sprite pool
// by the fighter's look and equipment. A part draws through the sprite renderer or the interface
// image on its object, whichever it has.
#include <cstdint>
#include <string>
#include <vector>

#include "arena/client/data/CharacterLook.h"
#include "arena/rules/EffectEnums.h"
#include "foundation/records/CharacterRecords.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

class CharacterBodyPart : public platform::Component {
 public:
  CharacterBodyPartType type = CharacterBodyPartType::Body;
  // The frames of the layer; the first one is drawn. Empty: the layer is hidden.
  std::vector<platform::SpritePtr> Sprites;
  float AnimationOffset = 0;

  void SetSprites(std::vector<platform::SpritePtr> sprites);
  platform::SpritePtr Shown() const { return Sprites.empty() ? nullptr : Sprites.front(); }
};

class CharacterBodyManager : public platform::Component {
 public:
  std::vector<CharacterBodyPart*> BodyParts;
  uint8_t Sex = SEX_MALE;
  bool HasShield = false;
  ::CharacterAppearanceData CharacterAppearanceData;

  // Collects the parts below this object, starts each at the animation offset, applies the look.
  void Init(float animationOffset, const ::CharacterAppearanceData& appearance);
  // Dresses every layer; `initial` rebuilds the body layers too (set-up), otherwise only the
  // equipment changes.
  void UpdateAppearance(const ::CharacterAppearanceData& appearance, bool initial);
  // Sprite swaps of effects come with the transformations; nothing changes yet.
  void UpdateUnitTransformations(const std::vector<EffectName>& effects);
  CharacterBodyPart* GetPart(CharacterBodyPartType type) const;

 private:
  void Dress(CharacterBodyPartType type, std::vector<platform::SpritePtr> sprites);
  // The worn sprite of a catalogue item id; none for no item or an unknown one.
  platform::SpritePtr WornSprite(const std::string& itemId, bool* hidesHair) const;
};
