#pragma once
// Registers the description windows' templates and their stops of the screen tour.
void RegisterHubDescriptionScreens();
