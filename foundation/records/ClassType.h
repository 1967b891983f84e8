/*
 * Two member lists, each passed whole to NAMED_ENUM, so a name and its number are written in one
 * place.
 */
#pragma once
// Fighter classes and the attribute family that drives their damage.
#include <cstdint>

#include "platform/base/Record.h"

// CustomCatalogCharacterData and ClassSprite hold a class as a uint8_t number, so renumbering
// changes what their data means. EnumLength is one past Ranger, 19 + 1 = 20.
#define CLASS_TYPE_MEMBERS(X) \
  X(Unassigned, 0) \
  X(Warrior, 1) \
  X(Knight, 2) \
  X(Paladin, 3) \
  X(Barbarian, 4) \
  X(Berserker, 5) \
  X(WarLord, 6) \
  X(Mage, 7) \
  X(Wizard, 8) \
  X(BloodMage, 9) \
  X(Shaman, 10) \
  X(Warlock, 11) \
  X(Priest, 12) \
  X(Summmoner, 13) \
  X(Rogue, 14) \
  X(Assassin, 15) \
  X(Ninja, 16) \
  X(Hunter, 17) \
  X(BeastMaster, 18) \
  X(Ranger, 19) \
  X(EnumLength, 20)
NAMED_ENUM(ClassType, uint8_t, CLASS_TYPE_MEMBERS)

#define CLASS_CATEGORY_MEMBERS(X) \
  X(Null, 0) \
  X(Strength_Based, 1) \
  X(Agility_Base, 2) \
  X(Intellect_Based, 3)
NAMED_ENUM(ClassCategory, int32_t, CLASS_CATEGORY_MEMBERS)
