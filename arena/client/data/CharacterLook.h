#pragma once
// The layers of a fighter's drawn body and the sex codes its look is built with; shared by the
// sprite pool and every body model that draws fighters.
#include <cstdint>

#include "platform/base/Record.h"

// Sword is the main-hand layer; Shield is the off-hand layer and also draws a second weapon.
#define CHARACTER_BODY_PART_TYPE_MEMBERS(X) \
  X(Body, 0) X(Hair, 1) X(Brows, 2) X(Beard, 3) X(Eyes, 4) X(Sword, 5) X(Shield, 6) X(Armor, 7) X(Helmet, 8) X(Boots, 9) \
  X(Gloves, 10)
NAMED_ENUM(CharacterBodyPartType, uint8_t, CHARACTER_BODY_PART_TYPE_MEMBERS)

// The sex codes of a look (the byte the sheets are chosen by): 0 a man, 1 a woman.
inline constexpr uint8_t SEX_MALE = 0;
inline constexpr uint8_t SEX_FEMALE = 1;
