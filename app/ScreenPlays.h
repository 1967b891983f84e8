#pragma once
// Players that finish a shown arcade or hub screen through input alone: taps, drags and keys on
// what the screen draws, as a person at the screen would see it. They win where a sensible player
// would (pairs, the sliding picture, the tune, the wrestling bout) and otherwise play the screen
// out honestly; they never call a game rule.
#include <functional>

#include "app/ScreenTour.h"
#include "zorv/run/MiniGameType.h"

// Plays the screen of `type` the game shows now (ScreenTour::ShowScreen) to its end; true once it
// has ended and the game moved on (the end screen is up or another screen took its place), false
// when that did not happen within the screen's frame budget or the type has no player.
bool PlayScreen(ScreenTour& tour, MiniGameType type);
// The same, calling `watch` between the player's moves (to take pictures mid-play).
bool PlayScreen(ScreenTour& tour, MiniGameType type, const std::function<void()>& watch);

// Taps the end screen's continue button once it shows; true when another screen came up after it.
bool LeaveEndScreen(ScreenTour& tour);

// True for the types PlayScreen knows how to play: memory, puzzle, piano, flapping, arm wrestling,
// blob wars, quest, chest, camp and the training dummy. The castle and the ship have no end to
// play to.
bool HasScreenPlayer(MiniGameType type);
