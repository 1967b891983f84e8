#pragma once
// The character page's row of injury icons: one per injury the fighter carries (effects 1400 on),
// from the title data's effect catalog.
#include <cstdint>
#include <string>

#include "foundation/records/PlayerRecords.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

class LobbyEffectManager : public platform::Component {
 public:
  static constexpr int32_t kFirstInjuryEffect = 1400;

  platform::Ref<platform::SceneObject> ContentTransform;

  void Init();
  void ClearAllEffects();
  void OnCharacterUpdated(const CharacterDataExpanded* character);
  void AddEffect(int32_t effectNumber);
  void AddEffect(const std::string& spriteId);
};
