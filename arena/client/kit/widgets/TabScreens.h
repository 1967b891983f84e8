#pragma once
// The kit's screens for the arena screen tour: the hub's tabbed panel of character, blacksmith and
// spell tabs (the features' real panels use the same tabs).
void RegisterArenaTabScreens();
