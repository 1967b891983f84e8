#pragma once
// The developer tools' own captions in the player's language, from "Setup/DeveloperToolTexts";
// English when a language lacks one, empty with a log line for a missing key.
#include <string>

namespace leftovers {
std::string ToolText(const std::string& key);
}  // namespace leftovers
