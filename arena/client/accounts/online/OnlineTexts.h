#pragma once
// The online screens' own texts, from "Setup/AccountsOnlineTexts", in the player's language.
#include <string>

#include "arena/client/kit/menu/MenuTexts.h"

inline constexpr const char* kOnlineTexts = "Setup/AccountsOnlineTexts";

inline std::string OnlineText(const std::string& key) { return kit::MenuText(key, kOnlineTexts); }
