#pragma once
// The lobby's character page: tabs for the fighter (its sheet, hunger, injuries and the way to the
// inventory), the blacksmith and the spells, the previous and next fighter buttons, and the
// unlocking of the blacksmith and spells tabs by the story's progress.
namespace platform {
class SceneObject;
}

// Lays the tabs out on `page`, which already holds the fighter's sheet (first) and the inventory
// button; `title` (may be none) makes way for the tabs.
void BuildCharacterPageTabs(platform::SceneObject* page);

void RegisterHubCharacterTabsScreens();
