#pragma once
// One of the player's fighters standing in the hub: the spot shows the fighter at its place in the
// roster, dressed in its look on the battle's unit actor, with a level-up marker while attribute
// points wait. A tap on it opens the character page.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

class CharacterBodyManager;

class CharacterLobbyManager : public platform::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Hub/LobbyFighters";

  platform::Ref<::CharacterBodyManager> CharacterBodyManager;
  platform::Ref<platform::SceneObject> Player;  // the battle unit actor's object
  int32_t _characterIndex = 0;
  platform::Ref<platform::SceneObject> _levelUpEffect;
  // Every registered spot; made on the first registration.
  static inline std::optional<std::vector<platform::Ref<CharacterLobbyManager>>> BodyManagers;

  static void Register(CharacterLobbyManager* spot);
  static void UnRegister(CharacterLobbyManager* spot);
  static void UpdateCharacters();
  // Where the current fighter stands in the hub; none when no spot shows it.
  static std::optional<platform::Vector2> GetCurrentCharacterPosition();
  // A tap on the world reached this object: true when it was a shown fighter's (the character page opens).
  static bool TapFighter(platform::SceneObject* tapped);

  void UpdateCharacter();
  int32_t CharacterIndex() const { return _characterIndex; }

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnDestroyed() override;
};
