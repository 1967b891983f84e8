#pragma once
// What a fighter may be called, checked alike by the creation screen and by the server: 2 to 20
// characters, each a letter of the game's languages (Latin with its accents, Cyrillic), a digit, a
// space or '-', and not digits alone. No markup or control character can ride along into rich text.
#include <string_view>

struct FighterName {
  static constexpr int kMinLength = 2;
  static constexpr int kMaxLength = 20;
  static bool IsAllowed(std::string_view name);
};
