#pragma once
// The forge's job times as the saved records and the replies carry them: universal time written
// "yyyyMMddHHmmssffff" (ten-thousandths of a second, no separators). The server writes them, the
// client reads them back for its countdown.
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Clock.h"

std::string FormatCraftStamp(platform::DateTime time);
// Nothing for a text that is not 18 digits or names no real moment (month 13, hour 25...).
std::optional<platform::DateTime> ParseCraftStamp(std::string_view text);
