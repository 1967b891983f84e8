#pragma once
// The drawn body of a battle unit: sets up the layered body of fighters, keeps the unit's size and
// its shadow's size in step, mirrors the hair for the right-hand team, shows the raised shield and
// turns the unit's effects into size, animation speed and voice pitch.
#include <cstdint>
#include <vector>

#include "arena/rules/EffectEnums.h"
#include "foundation/records/CharacterRecords.h"
#include "platform/base/Record.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

class Unit;
class Shaddow;
class CharacterBodyManager;

#define UNIT_SIZE_MEMBERS(X) X(Normal, 0) X(Big, 1) X(Giant, 2) X(Small, 3) X(Tiny, 4)
NAMED_ENUM(UnitSize, int32_t, UNIT_SIZE_MEMBERS)

// The voice an effect gives: the unit's own, higher or lower.
enum class VoicePitch { Initial, High, Low };

struct UnitTransformation {
  float size = 1;
  float animation = 1;
  VoicePitch pitch = VoicePitch::Initial;
};

// Holds three consecutive sprites of the crowd's sheet for one spectator look.
struct SpectatorSprites {
  std::vector<platform::SpritePtr> Sprites;
};

class CharacterSprites : public platform::Component {
 public:
  float CurrentSize = 1;
  float InitialSize = 1;
  ::Shaddow* Shaddow = nullptr;
  platform::SceneObject* SizableTransform = nullptr;
  ::CharacterBodyManager* CharacterBodyManager = nullptr;
  ::Unit* Unit = nullptr;
  // Called with the new share of the set-up size whenever the size changes (the unit moves its
  // status bars by it).
  void (*OnSizeChanged)(::Unit*, float share) = nullptr;
  UnitTransformation LastTransformation;

  // `offset` starts the body parts' animations; `shadow` may be none.
  void Init(::Unit* unit, const ::CharacterAppearanceData& appearance, ::Shaddow* shadow, float offset = 0);
  void SetSize(float size);
  static float SizeOf(UnitSize size);
  void SetUnitSize(UnitSize size) { SetSize(SizeOf(size)); }
  void AdjustHair();
  // Tells the unit the share of its set-up size, so it moves the status bars that are not on screen.
  void AdjustUIStatus();
  void UpdateCharacterAppearanceData(const ::CharacterAppearanceData& data);
  void UpdateInitialCharacterAppearanceData(const ::CharacterAppearanceData& data);
  // Bosses and giants change less under the same effects.
  static UnitTransformation Transform(const std::vector<EffectName>& effects, bool smallUnit);
  const UnitTransformation& UpdateUnitTransformations(const std::vector<EffectName>& effects);
  void SetDefendAnimation(bool defending);
  const ::CharacterAppearanceData* CharacterAppearanceData() const;
};
