#pragma once
// Texts of the hub screens: the camp's quotes in the player's language, the trophy room's clock and
// the hub's own words.
#include <initializer_list>
#include <string>
#include <vector>

namespace HubText {
// "h:mm:ss" of whole hours (unpadded), minutes and seconds; negative or non-finite times read as 0.
std::string FormatSeconds(float seconds);
// The camp's quotes, one per line (empty lines count): the language's own file when there is one.
std::vector<std::string> LoadQuotes();
// A text of the hub's table (resources/Setup/HubTexts.json) in the player's language, English when
// the language lacks it; empty, with a warning, for a key the table does not have.
std::string Get(const char* key);
inline constexpr const char* TextsPath = "Setup/HubTexts";
}  // namespace HubText
