#pragma once
// Texts of the hub screens: the camp's quotes in the player's language and the trophy room's clock.
#include <initializer_list>
#include <string>
#include <vector>

namespace HubText {
// "h:mm:ss" of whole hours (unpadded), minutes and seconds; negative or non-finite times read as 0.
std::string FormatSeconds(float seconds);
// The camp's quotes, one per line (empty lines count): the language's own file when there is one.
std::vector<std::string> LoadQuotes();
}  // namespace HubText
