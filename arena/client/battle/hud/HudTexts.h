#pragma once
// The battle screen's own labels (game over, waiting) in the player's language, from
// "Setup/BattleHudTexts"; English when a language lacks one, empty with a log line for a missing key.
#include <string>

std::string HudText(const std::string& key);
