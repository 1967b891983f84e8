/*
 * Decodes the name as UTF-8 one character at a time, refusing it at the first byte or character
 * that is not allowed; length and digits are judged at the end.
 */
#include "arena/rules/FighterName.h"

#include <cstdint>

bool FighterName::IsAllowed(std::string_view name) {
  int count = 0;
  bool anyNonDigit = false;
  for (size_t i = 0; i < name.size();) {
    const auto byte = static_cast<unsigned char>(name[i]);
    uint32_t code = 0;
    size_t length = 1;
    if (byte < 0x80) {
      code = byte;
    } else if ((byte & 0xE0) == 0xC0 && i + 1 < name.size() && (static_cast<unsigned char>(name[i + 1]) & 0xC0) == 0x80) {
      // For example, bytes C3 A9 give (3 << 6) | 0x29 = 0xE9, an accented letter.
      code = ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3Fu);
      length = 2;
      if (code < 0x80) return false;  // an overlong form
    } else {
      return false;  // three- and four-byte forms hold no letter of the four languages
    }
    const bool digit = code >= '0' && code <= '9';
    const bool ascii = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || digit || code == ' ' || code == '-';
    // D7 and F7 are the multiplication and division signs, lying among the letters.
    const bool latin = code >= 0xC0 && code <= 0x17F && code != 0xD7 && code != 0xF7;
    const bool cyrillic = code >= 0x400 && code <= 0x4FF;
    if (!ascii && !latin && !cyrillic) return false;
    if (!digit) anyNonDigit = true;
    i += length;
    // Counts characters, not bytes.
    ++count;
  }
  return count >= kMinLength && count <= kMaxLength && anyNonDigit;
}
