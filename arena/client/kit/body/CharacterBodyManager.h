#pragma once
// The one model that draws every fighter, in the hub, the rankings and battle: the layers under
// the fighter's root are dressed from its look and equipment, a locked slot turns the body into a
// black silhouette, multi-frame layers animate, and battle transformations recolour or swap
// layers, always returning to the snapshot taken when the look was last applied.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/kit/body/CharacterBodyPart.h"
#include "arena/client/kit/body/CharacterFacialExpressionManager.h"
#include "arena/rules/EffectEnums.h"
#include "foundation/records/CharacterRecords.h"
#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

class CharacterImageAnimator;

// An object under a weapon layer shown while the weapon carries its enchantment.
class EnchantmentVisual : public platform::Component {
 public:
  ::EffectName EffectName = ::EffectName::Null;
};

class CharacterBodyManager : public platform::Component {
 public:
  struct AlteredBodyPart {
    bool IsDirty = false;
    CharacterBodyPartType Type = CharacterBodyPartType::Body;
    platform::Color Color = platform::Color::Clear();
    // Empty: no frames.
    CharacterBodyPart::Frames Sprites;
    bool IsActive = false;
  };
  struct TransformationEffect {
    ::EffectName EffectName = ::EffectName::Null;
    int32_t Priority = 0;
  };

  // The record last applied; none before one is.
  std::optional<::CharacterAppearanceData> CharacterAppearanceData;
  std::vector<CharacterBodyPart*> BodyParts;
  std::vector<AlteredBodyPart> SavedBodyParts;
  uint8_t Sex = SEX_MALE;
  // Shown over a locked fighter (the template's, may be none).
  platform::SceneObject* LockIcon = nullptr;
  ::CharacterFacialExpressionManager* CharacterFacialExpressionManager = nullptr;
  std::vector<EnchantmentVisual*> EnchParticleEffects, EnchSecondaryParticleEffects;
  // Once the off-hand has drawn a shield; never cleared.
  bool HasShield = false;

  // Once per object: collects the layers, starts them at the animation phase `offset`, applies the
  // look when given and takes the snapshot.
  void Init(float offset, const ::CharacterAppearanceData* appearance);
  bool IsInitialised() const { return _initialised; }
  // None: the default look (a man, every index 0) without equipment.
  void UpdateAppearance(const ::CharacterAppearanceData* appearance, bool isOnInitialize);
  void UpdateCreationData(::CharacterCreationData* data, bool isOnInitialize);
  void UpdateEquipmentData(const ::CharacterEquipmentData* data, bool isOnInitialize);
  void SaveInitialValues();
  void SetLocked(bool showLockIcon);
  void SetLockIcon(bool value);
  // The effects active on a unit (none: back to the snapshot).
  void UpdateUnitTransformations(const std::vector<::EffectName>& effectNames);
  // Forwarded to the face; nothing for a fighter without one.
  void SetDefaultExpression(::CharacterFacialExpressionManager::FacialExpression expression);
  void SetQuickExpression(::CharacterFacialExpressionManager::FacialExpression expression, float seconds);
  ::CharacterImageAnimator* CharacterImageAnimator() const;
  void SetDefendAnimation(bool) {}

  // The first layer of a type, or none.
  CharacterBodyPart* GetPart(CharacterBodyPartType type) const;
  static int32_t PriorityOf(::EffectName effect);
  // The appearance indices a sheet can draw: skin 0..8, hair -1 (none) .. below the sex's count,
  // beard 0..11, colours wrapped into their tables whatever their sign.
  static int32_t ClampSkin(int32_t skin);
  static int32_t ClampHair(int32_t hair, uint8_t sex);
  static int32_t ClampBeard(int32_t beard);
  static size_t WrapIndex(int32_t index, size_t count);

 protected:
  void Tick() override;

 private:
  void UpdateEnchantments(CharacterBodyPart* weapon, std::vector<EnchantmentVisual*>& visuals, bool& collected,
                          const std::vector<int32_t>* enchantments);
  void ApplyTransformation(::EffectName effect, std::vector<AlteredBodyPart>& changes) const;

  bool _initialised = false;
  bool _locked = false;
  bool _primaryCollected = false, _secondaryCollected = false;
};
