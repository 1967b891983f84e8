#pragma once
// The templates of the hub's own screens: the quest, the chest guess, the tap-tap dummy, the camp
// and the trophy room, each with its overlay. Registered before the stand-ins fill the rest.
void RegisterHubScreens();
