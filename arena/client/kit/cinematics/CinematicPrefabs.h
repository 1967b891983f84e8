#pragma once
// The cutscene player's templates: the viewer overlay, a portrait for every speaker and the
// animated scenes; and the screen tour's stops that show them.
#include <cstdint>
#include <string>
#include <vector>

struct CinematicData;

namespace CinematicPrefabs {
// Speaker id -> template name under "Prefabs/CinematicCharacters".
struct Speaker {
  int32_t id;
  const char* name;
};
const std::vector<Speaker>& Speakers();
void Register();
}  // namespace CinematicPrefabs

void RegisterArenaCinematicScreens();
