#pragma once
// One spectator of the arena crowd: it bobs through its look's three frames, scrolls round with the
// camera, now and then shouts a quote and cheers or boos with the whole crowd.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/battle/units/CharacterSprites.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/UnitNameType.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Animator;
class SpriteRenderer;
}  // namespace platform
class PublicManager;
class SpeechBubble;

class PublicUnit : public platform::Component {
 public:
  static constexpr float WIDTH = 0.25f;
  static constexpr int32_t kSpecialKinds = 17;
  // A quote whose bubble would touch a neighbour's waits for room this long at most.
  static constexpr float kLongestWait = 4;

  int32_t Id = 0;
  float MaxWidth = 0;
  SpectatorSprites UnitSprites;
  platform::Ref<platform::SpriteRenderer> SpriteRenderer;
  platform::Ref<::SpeechBubble> SpeechBubble;
  int32_t ticCounter = 0;
  float timer = 0;
  float changeTime = 0.075f;
  platform::Ref<::PublicManager> PublicManager;
  ::UnitNameType UnitNameType = ::UnitNameType::Public;
  float dialogTimer = 0;
  float nextDialogTrigger = 0;
  bool CanSpeak = false;
  bool IsDestroyed = false;
  int32_t chanceToSpeak = 30;
  std::vector<std::string> SpecialDialogs;

  bool IsVisible() const { return isVisible; }
  void SetIsVisible(bool value);

  // The seat's special kind 0 to 16 for a RandomInt of 0 or less (the sheet has 17 of them).
  static int32_t SpecialKind(int32_t randomInt);
  static bool IsSpeakingSeat(int32_t seat);

  void Init(const SpectatorSprites* unitSprites, ::PublicManager* publicManager, int32_t unitId,
            const SpectatorUnitData* spectatorData);
  // Shown at once when its bubble touches no showing one, else it waits for room.
  void UpdateTextBubble(const std::string& message);
  bool IsQuoteWaiting() const { return _waitingFor >= 0; }
  void UpdateUnit(float dt, float minX, float maxX);
  void TryToSpeak();
  void TryScream();
  void TryBoo();
  static std::optional<std::string> GenerateBattleQuoteByType(int32_t quoteType, int32_t unitNameType);

 protected:
  void OnDestroyed() override { IsDestroyed = true; }

 private:
  void InitSpecialDialogs();
  void Shout(int32_t quoteType, const char* trigger);
  void ShowWaitingQuote(float dt);
  bool isVisible = true;
  std::string _waitingQuote;
  float _waitingFor = -1;
};
