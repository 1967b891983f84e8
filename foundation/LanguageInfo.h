#pragma once
// Language numbers, their short codes, the device language, and the pick of a language's entry out
// of a per-language dictionary (English when the language has none).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/records/LanguageType.h"
#include "platform/base/Dictionary.h"

// Only passed along here; the keys themselves are in foundation/records/StringValueType.h.
enum class StringValueType : int32_t;

class LanguageInfo {
 public:
  static constexpr const char* ENGLISH = "ENG";
  static constexpr const char* PORTUGUESE = "POR";
  static constexpr const char* RUSSIAN = "RUS";
  static constexpr const char* FRENCH = "FR";
  static constexpr const char* CHINESE_CODE = "CH";
  static constexpr const char* JAPANESE = "JAP";
  static constexpr const char* KOREAN = "KOR";
  static constexpr const char* POLISH = "POL";
  static constexpr const char* SPANISH = "SPA";
  // An older code for Chinese that no lookup recognises.
  static constexpr const char* CHINESE = "CHI";

  // The languages the options screen offers and the text resources carry, in this order.
  static constexpr std::array<LanguageType, 4> AvailableLanguages = {LanguageType::English, LanguageType::Portuguese,
                                                                     LanguageType::Russian, LanguageType::Spanish};

  // "ENG" for English and for any number without a language.
  static std::string GetLanguageCode(LanguageType language);
  // English for "ENG" and for any text that is no exact code (case-sensitive).
  static LanguageType GetLanguageId(std::string_view code);
  // The key of the language's display name.
  static StringValueType GetLanguageConverted(LanguageType language);
  // The device's language; English for every language the games do not know.
  static LanguageType GetSystemLanguage();

  // The entry under the language's code, else under "ENG", else the empty text.
  static std::string GetLanguageFromDict(LanguageType language, const std::map<std::string, std::string>* dict);
  static std::string GetLanguageFromDict(LanguageType language, const std::map<std::string, std::string>& dict) {
    return GetLanguageFromDict(language, &dict);
  }
  static std::string GetLanguageFromDict(LanguageType language,
                                         const platform::Dictionary<std::string, std::string>* dict);
  static std::string GetLanguageFromDict(LanguageType language,
                                         const platform::Dictionary<std::string, std::string>& dict) {
    return GetLanguageFromDict(language, &dict);
  }

  // The same pick for dictionaries of other values; no value when neither entry exists.
  template <class Map>
    requires(!std::is_same_v<typename Map::mapped_type, std::string>)
  static std::optional<typename Map::mapped_type> GetLanguageFromDict(LanguageType language, const Map* dict) {
    if (!dict) return std::nullopt;
    for (const std::string& code : {GetLanguageCode(language), std::string(ENGLISH)}) {
      if constexpr (requires { dict->Find(code); }) {
        if (const auto* v = dict->Find(code)) return *v;
      } else {
        auto it = dict->find(code);
        if (it != dict->end()) return it->second;
      }
    }
    return std::nullopt;
  }
};
