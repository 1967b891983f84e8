/*
 * Maps response and return codes to fixed English texts, one switch per enumeration. A value
 * without a text leaves its switch and gets an empty string, so callers can tell that there is
 * nothing to show.
 */
#include "foundation/records/EnumExtension.h"

std::string EnumExtension::ToDescriptionString(ServerResponse value) {
  switch (value) {
    case ServerResponse::INVENTORY_FULL: return "Your inventory seems to be full...";
    case ServerResponse::ITEM_ID_NOT_FOUND: return "Item id not found...";
    case ServerResponse::USER_NOT_FOUND: return "User was not found in database...";
    case ServerResponse::SERVER_AUTHENTICATION_ERROR:
      return "<color=red>Authentication Error</color>\n\nServer regected your request...";
    case ServerResponse::FAILURE_TO_EQUIP: return "Could not equip item...";
    case ServerResponse::FAILURE_TO_UNEQUIP: return "Could not unequip item...";
    case ServerResponse::ERROR: return "Error...";
  }
  // Reached by numbers outside the enumeration, such as a cast 99.
  return {};
}

// Negative codes and positive ones both have texts here; the sign plays no part in the choice.
std::string EnumExtension::ToDescriptionString(ReturnCode value) {
  switch (value) {
    case ReturnCode::OperationDenied: return "Operation Denied";
    case ReturnCode::OperationInvalid: return "Invalid Operation";
    case ReturnCode::InternalServerError: return "Internal Server Error";
    case ReturnCode::InvalidUserPass: return "Invalid username or password";
    case ReturnCode::IllegalCharacterUsername: return "Invalid character found in username";
    case ReturnCode::IllegalWordInUsername: return "Illegal word found in username";
    case ReturnCode::UsernameTooLong: return "Username is too long";
    case ReturnCode::PasswordTooLong: return "Password is too long";
    // Listed without a text, so both give the same empty result as an unknown number.
    case ReturnCode::WrongGameVersion:
    case ReturnCode::OK: break;
  }
  return {};
}
