#include "arena/client/world/ArenaWorldScreens.h"

#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/world/tileworld/TileWorldView.h"

// Each screen of this feature joins here as it is built.
void RegisterArenaWorldScreens() { world::RegisterWorldTileWorldScreens(); }
