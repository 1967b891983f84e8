/*
 * Calls each arcade game's own register function, which for arm wrestling stores a screen builder
 * and an overlay builder; a new game needs its call added here before its templates can be found.
 */
#include "zorv/arcade/games/ArcadeScreens.h"

#include "zorv/arcade/games/ArmWrestlingMiniGame.h"
#include "zorv/arcade/games/BlobWarsMiniGame.h"
#include "zorv/arcade/games/CastleDefenseMiniGame.h"
#include "zorv/arcade/games/FlappingMiniGame.h"
#include "zorv/arcade/games/MemoryMiniGame.h"
#include "zorv/arcade/games/PianoMiniGame.h"
#include "zorv/arcade/games/PuzzleMiniGame.h"
#include "zorv/arcade/games/SpaceShipMiniGame.h"

void RegisterArcadeScreens() {
  RegisterMemoryScreen();
  RegisterPuzzleScreen();
  RegisterPianoScreen();
  RegisterFlappingScreen();
  RegisterArmWrestlingScreen();
  // Reached only through the debug test switch.
  RegisterBlobWarsScreen();
  RegisterCastleDefenseScreen();
  RegisterSpaceShipScreen();
}
