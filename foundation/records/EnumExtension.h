/*
 * Declares two code enumerations and one overloaded function that turns either into text.
 */
#pragma once
// Description texts of server responses and return codes, shown to the player.
#include <cstdint>
#include <string>

#include "platform/base/Record.h"

// The numbers overlap with those of ReturnCode: 0 is INVENTORY_FULL here but OK there, so a raw
// number means nothing until its enumeration is known.
#define SERVER_RESPONSE_MEMBERS(X)   \
  X(INVENTORY_FULL, 0)               \
  X(ITEM_ID_NOT_FOUND, 1)            \
  X(USER_NOT_FOUND, 2)               \
  X(SERVER_AUTHENTICATION_ERROR, 3)  \
  X(FAILURE_TO_EQUIP, 4)             \
  X(FAILURE_TO_UNEQUIP, 5)           \
  X(ERROR, 6)
// An unsigned byte holds 0 to 6; ReturnCode needs a signed type for -4 to -1.
NAMED_ENUM(ServerResponse, uint8_t, SERVER_RESPONSE_MEMBERS)

#define RETURN_CODE_MEMBERS(X)       \
  X(WrongGameVersion, -4)            \
  X(OperationDenied, -3)             \
  X(OperationInvalid, -2)            \
  X(InternalServerError, -1)         \
  X(OK, 0)                           \
  X(InvalidUserPass, 1)              \
  X(IllegalCharacterUsername, 2)     \
  X(IllegalWordInUsername, 3)        \
  X(UsernameTooLong, 4)              \
  X(PasswordTooLong, 5)
NAMED_ENUM(ReturnCode, int16_t, RETURN_CODE_MEMBERS)

class EnumExtension {
 public:
  // The member's description; empty for a member without one.
  static std::string ToDescriptionString(ServerResponse value);
  // The argument's type picks the overload.
  static std::string ToDescriptionString(ReturnCode value);
};
