#pragma once
// The portrait in a fighter's status display: the fighter's own layered body, or for a creature its
// catalogue picture.
#include <vector>

#include "arena/rules/EffectEnums.h"
#include "foundation/records/LobbyRecords.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

class CharacterBodyManager;

class UnitPortrait : public platform::Component {
 public:
  // A portrait of `size` x `size` under `parent`: the body first, the picture second.
  static UnitPortrait* Create(platform::SceneObject* parent, float size);

  platform::Ref<::CharacterBodyManager> CharacterBodyManager;
  platform::Ref<platform::Image> ImgPortrait;

  void Init();
  void UpdateDefaultData(const ::BattleCharacterDefaultData& data);
  void UpdateUnitTransformations(const std::vector<::EffectName>& effects);
};
