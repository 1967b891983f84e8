#pragma once
// The statistics menu (leaderboards, player viewer, trophy room), its row, slot and token
// templates, the server monitor, and their screens in the arena screen tour.
namespace platform {
class SceneObject;
}

// The statistics menu under the menu manager (code Leaderboards).
platform::SceneObject* BuildStatisticsMenu(platform::SceneObject& parent);
void RegisterAccountsRankingsScreens();
