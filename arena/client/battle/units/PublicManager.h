#pragma once
// The arena crowd: two rows of spectators behind the battle, seated from the battle's start data,
// scrolling endlessly with the battle camera. The battle asks it to cheer or boo, and for a random
// spectator to close in on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/battle/units/CharacterSprites.h"
#include "arena/client/battle/units/PublicUnit.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Camera;
}

class PublicManager : public platform::Component {
 public:
  static constexpr const char* kSheet = "Sprites/Background/Public/public";
  static constexpr const char* kSpecialSheet = "Sprites/Background/Public/public_special";
  static constexpr const char* kTemplate = "Prefabs/Battle/PublicUnit";

  std::vector<platform::Ref<PublicUnit>> Spectators;
  std::vector<::SpectatorSprites> SpectatorSprites;
  std::vector<::SpectatorSprites> SpecialSpectatorSprites;
  std::string UnitPrefab = kTemplate;
  platform::Ref<platform::SceneObject> BackRowTransform, FrontRowTransform;
  float MaxWidth = 0;
  std::vector<std::string> PublicGenericMsg;
  platform::Ref<platform::Camera> Camera;
  platform::Ref<platform::SceneObject> CameraTransform;
  platform::Vector3 CameraLastRecordedPosition;
  float CachedCameraSize = 0;
  float minX = 0, maxX = 0;

  static PublicManager* Instance() { return s_instance.Get(); }
  // A crowd object ready for Init, with its back and front rows; the spectators are copies of kTemplate.
  static PublicManager* Build(platform::SceneObject* parent);

  void Init();
  static platform::SceneObject* GetRandomPublicMember();
  void MakeCrowdScream();
  void MakeCrowdBoo();
  const ::SpectatorSprites* GetUnitSprite(int32_t randomInt) const;
  // Whether the speaker's bubble, showing that line, would keep clear of every bubble on show.
  bool BubbleFits(const PublicUnit& speaker, const std::string& line) const;
  // The pool of a unit kind: its Generic quotes, its map's, then the boss's when the stage has one.
  static std::vector<std::string> QuotePool(int32_t unitNameType, bool fallBackToPublic);
  // One frame after the updates: the visible span, then every spectator.
  void Step(float dt);

 protected:
  void LateTick() override;
  void OnDestroyed() override;

 private:
  void InitPublicGenericDialogs();
  void CreatePublic();
  void InstantiateSpectators();
  bool _cameraTaken = false;
  static inline platform::SingleInstance<PublicManager> s_instance;
};
