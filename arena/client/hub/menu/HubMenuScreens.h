#pragma once
// Registers the hub menu room's templates (fighters, shared widgets, scenery) with ArenaScreens.
void RegisterHubMenuScreens();
