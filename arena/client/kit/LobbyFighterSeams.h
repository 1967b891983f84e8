#pragma once
// What the hub's fighter spots ask of the battle's unit actor that stands on each of them: the
// shell installs these in the hub scene. Unset, a spot still dresses its body and shows or hides.
#include <string>

#include "foundation/records/PlayerRecords.h"
#include "platform/base/Event.h"

namespace platform {
class SceneObject;
}

struct LobbyFighterSeams {
  // The actor under `spot` set up again as a hub unit: no fighter gives an empty id and data.
  static inline platform::Provider<void(platform::SceneObject* /*spot*/, const CharacterDataExpanded* /*fighter*/)> SetUpActor;
  // The actor's status bars show this hunger ratio (0 to 1).
  static inline platform::Provider<void(platform::SceneObject* /*spot*/, float /*ratio*/)> SetActorHunger;
};
