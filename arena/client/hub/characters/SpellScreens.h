#pragma once
// The spells tab of the lobby's character page (loadout, class spells, spell book list and the
// paged book), the spell choice window of the inventory, and their stops in the screen tour.
#include "platform/core/SceneObject.h"

// Builds the spells tab under parent, stretched over it.
void BuildSpellTab(platform::SceneObject* parent);
void RegisterHubSpellScreens();
