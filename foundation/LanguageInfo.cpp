/*
 * Converts between language numbers, text codes, display keys and the device's language, and picks
 * a text from a per-language table. Unknown input ends in English throughout, and a table with
 * neither the wanted language nor English gives an empty string.
 */
#include "foundation/LanguageInfo.h"

#include "foundation/records/StringValueType.h"
#include "platform/services/Device.h"

namespace {
// Indexed by LanguageType's number, so the order must follow that enum.
constexpr const char* kCodes[] = {"ENG", "POR", "RUS", "FR", "CH", "JAP", "KOR", "POL", "SPA"};

// Falls back only when an entry is absent: a text that is present but empty is returned as it is.
template <class Find>
std::string Pick(LanguageType language, Find find) {
  if (const std::string* v = find(LanguageInfo::GetLanguageCode(language))) return *v;
  if (const std::string* v = find(LanguageInfo::ENGLISH)) return *v;
  return {};
}
}  // namespace

std::string LanguageInfo::GetLanguageCode(LanguageType language) {
  const int32_t n = static_cast<int32_t>(language);
  if (n >= 1 && n <= 8) return kCodes[n];
  return ENGLISH;
}

LanguageType LanguageInfo::GetLanguageId(std::string_view code) {
  // Starts at 1 because "ENG" reaches English through the final return.
  for (int32_t n = 1; n <= 8; ++n)
    if (code == kCodes[n]) return static_cast<LanguageType>(n);
  return LanguageType::English;
}

StringValueType LanguageInfo::GetLanguageConverted(LanguageType language) {
  const int32_t n = static_cast<int32_t>(language);
  const int32_t english = static_cast<int32_t>(StringValueType::ENGLISH);
  // Needs the display keys to follow ENGLISH in LanguageType's order; Spanish, number 8, is
  // ENGLISH + 8.
  return static_cast<StringValueType>(n >= 1 && n <= 8 ? english + n : english);
}

LanguageType LanguageInfo::GetSystemLanguage() {
  using platform::SystemLanguage;
  switch (platform::Device::Instance().Language()) {
    case SystemLanguage::Chinese: return LanguageType::Chinese;
    case SystemLanguage::French: return LanguageType::French;
    case SystemLanguage::Japanese: return LanguageType::Japanese;
    case SystemLanguage::Korean: return LanguageType::Korean;
    case SystemLanguage::Polish: return LanguageType::Polish;
    case SystemLanguage::Portuguese: return LanguageType::Portuguese;
    case SystemLanguage::Russian: return LanguageType::Russian;
    case SystemLanguage::Spanish: return LanguageType::Spanish;
    default: return LanguageType::English;  // the Chinese variants included
  }
}

std::string LanguageInfo::GetLanguageFromDict(LanguageType language, const std::map<std::string, std::string>* dict) {
  if (!dict) return {};
  // The pointer refers into the caller's map, and Pick copies the text before returning.
  return Pick(language, [&](const std::string& code) -> const std::string* {
    auto it = dict->find(code);
    return it == dict->end() ? nullptr : &it->second;
  });
}

std::string LanguageInfo::GetLanguageFromDict(LanguageType language,
                                              const platform::Dictionary<std::string, std::string>* dict) {
  if (!dict) return {};
  return Pick(language, [&](const std::string& code) { return dict->Find(code); });
}
