#pragma once
// The languages the game ships, with the short names their screenshot files carry.
#include <array>

#include "foundation/records/LanguageType.h"

struct ScreenShotLanguage {
  LanguageType type;
  const char* name;
};

inline constexpr std::array<ScreenShotLanguage, 4> ScreenShotLanguages{{{LanguageType::English, "en"},
                                                                         {LanguageType::Portuguese, "pt"},
                                                                         {LanguageType::Russian, "ru"},
                                                                         {LanguageType::Spanish, "es"}}};
