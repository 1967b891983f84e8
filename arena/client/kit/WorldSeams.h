#pragma once
// What the other features ask of the arena world (the hub camera, the battle backdrop, the tile world)
// and what the world's camera, chapter page and tile world ask of them. Each answer is installed by
// its owner while it exists; unset, a call does nothing (or answers none/false).
#include <cstdint>
#include <vector>

#include "platform/base/Event.h"

namespace platform {
class SceneObject;
}
class SubMenu;

struct WorldSeams {
  // The hub camera (its mediator installs these while registered). Places are BackgroundTarget numbers.
  static inline platform::Provider<void(int32_t /*target*/)> CameraMoveTo;
  static inline platform::Provider<void(int32_t /*target*/)> CameraJumpTo;
  static inline platform::Provider<void()> CameraMoveToMainBase;
  static inline platform::Provider<void()> GoToCharacter, GoToForge, GoToSpells, GoToShop, GoToLeaderboards,
      GoToOnline, GoToWorld, GoToSurvival;
  // The road to the tile world (true) and back to the base (false).
  static inline platform::Provider<void(bool)> SwitchToWorldCamera;

  // The chapter page of the story mode opens (true) or closes.
  static inline platform::Provider<void(bool)> ShowChapterSelection;

  // The battle backdrop of a map type, made under `parent`; none when there is no backdrop at all.
  static inline platform::Provider<platform::SceneObject*(platform::SceneObject* /*parent*/, int32_t /*mapType*/)>
      CreateBattleBackground;

  // The character page selects its tab (1 character, 2 blacksmith, 3 spells) without a click sound.
  static inline platform::Provider<void(SubMenu* /*page*/, int32_t /*tab*/)> SelectCharacterTab;
  // True while a cutscene plays over the hub (taps on the hub wait).
  static inline platform::Provider<bool()> CutsceneShowing;

  // The tile world: the road in shows the world view and its grid (false without one); the view's way
  // back hides it (the hub shows itself again on LeftTileWorld).
  static inline platform::Provider<bool()> EnterTileWorld;
  static inline platform::Provider<void()> LeaveTileWorld;
  static inline platform::Event<> EnteredTileWorld;
  static inline platform::Event<> LeftTileWorld;
  // The unit kinds of the current chapter's creatures for the world's enemies; empty: the first chapter's.
  static inline platform::Provider<std::vector<int32_t>()> ChapterCreatures;
};

// What a tap on the hub's world presses, in this order. Each answers true when the tapped object
// carried its kind (and was pressed). A passer-by lets the search go on; a daily chest, a fighter, a
// story character and a chicken end it; a flyer and a decoration are both pressed.
struct HubTaps {
  static inline platform::Provider<bool(platform::SceneObject*)> Passer, DailyChest, Animatable, StoryCharacter,
      Chicken, Flyer, Decoration;
};
