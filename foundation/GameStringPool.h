#pragma once
// Every text the games show: the interface table keyed by StringValueType names, reduced to the
// player's language with English as fallback, and the item, spell and effect tables of the main
// game, which keep every language and have no fallback. All state is class-wide; the scene object
// only loads the tables on its first frame.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Record.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/core/SceneObject.h"

// Only passed along here; the keys themselves are in foundation/records/StringValueType.h.
enum class StringValueType : int32_t;

using StringTable = platform::Dictionary<std::string, std::string>;

struct GameStringSet {
  StringTable Strings;  // language code -> text
};
RECORD(GameStringSet, Strings)

struct GameStrings {
  platform::Dictionary<std::string, GameStringSet> GameStringSets;  // key name -> its texts
};
RECORD(GameStrings, GameStringSets)

struct DescriptionSet {
  StringTable Title;
  StringTable Description;
};
RECORD(DescriptionSet, Title, Description)

struct ItemStrings {
  std::optional<platform::Dictionary<std::string, DescriptionSet>> Sets;  // item, spell or effect name -> texts
};
RECORD(ItemStrings, Sets)

struct TermsData {
  int32_t LanguageCode = 0;  // a LanguageType number
  std::string Language;
  std::string Value;
};
RECORD(TermsData, LanguageCode, Language, Value)

struct TermsAndConditions {
  std::vector<TermsData> Terms;
};
RECORD(TermsAndConditions, Terms)

class GameStringPool : public platform::Component {
 public:
  static constexpr const char* FILENAME_STRINGS = "StringData";
  static constexpr const char* FILENAME_ITEMS = "ItemData";
  static constexpr const char* FILENAME_SPELLS = "SpellData";
  static constexpr const char* FILENAME_EFFECTS = "EffectData";
  static constexpr const char* FILENAME_TROPHIES = "TrophyTexts";

  static GameStringPool* Instance() { return s_instance.Get(); }

  // Key name -> text in the current language; absent until the first load.
  static inline std::shared_ptr<StringTable> GameStrings;
  // The description tables with every language; absent when their resource failed to load.
  static inline std::shared_ptr<::ItemStrings> ItemStrings;
  static inline std::shared_ptr<::ItemStrings> SpellStrings;
  static inline std::shared_ptr<::ItemStrings> EffectStrings;
  static inline std::shared_ptr<::ItemStrings> TrophyStrings;

  // What the story markers name about the player's current character; each part may be absent.
  // The arena client sets the source while it runs.
  struct StoryCharacter {
    std::optional<std::string> Name;
    std::optional<int32_t> Sex;
    std::optional<std::string> ClassName;
  };
  static inline platform::Provider<StoryCharacter()> CurrentStoryCharacter;

  // The text of a key; loads the tables first when they are absent. Empty for a missing key.
  static std::string GetString(StringValueType key);
  // The same, or `english` when the table has no text for the key (an older or partial table).
  static std::string GetString(StringValueType key, std::string_view english);
  // The text under an exact key name; empty before the first load (this form does not load).
  static std::string GetString(std::string_view code);

  // The text of the key named like the value (upper-cased), else the value's name unchanged.
  template <class E>
    requires IsNamedEnum<E>
  static std::string GetAType(E value) {
    std::string name = EnumToString(value);
    if (std::optional<StringValueType> key = KeyNamed(ToUpper(name))) return GetString(*key);
    return name;
  }

  // Display names of arena stats, by their StatName numbers.
  template <class E>
    requires std::is_enum_v<E>
  static std::string GetStatName(E stat) {
    return GetStatName(static_cast<int32_t>(stat));
  }
  static std::string GetStatName(int32_t stat);

  // Display texts of the main game's attributes, by their ZorvAttribute numbers.
  template <class E>
    requires IsNamedEnum<E>
  static std::string GetZorvAttribute(E attribute) {
    return GetZorvAttribute(static_cast<int32_t>(attribute), EnumToString(attribute));
  }
  static std::string GetZorvAttribute(int32_t attribute, std::string_view memberName);

  // Names and descriptions of the main game's items (ZorvItemName), spells (ZorvSpellName) and
  // effects (MiniGameEffectType), by member name, in the current language only.
  template <class E>
  static std::optional<std::string> GetZorvItemName(E name) { return GetName(ItemStrings.get(), EnumToString(name)); }
  template <class E>
  static std::optional<std::string> GetZorvItemDesc(E name) { return GetDescription(ItemStrings.get(), EnumToString(name)); }
  template <class E>
  static std::optional<std::string> GetZorvSpellName(E name) { return GetName(SpellStrings.get(), EnumToString(name)); }
  template <class E>
  static std::optional<std::string> GetZorvSpellDesc(E name) { return GetDescription(SpellStrings.get(), EnumToString(name)); }
  template <class E>
  static std::optional<std::string> GetZorvEffectName(E name) { return GetName(EffectStrings.get(), EnumToString(name)); }
  template <class E>
  static std::optional<std::string> GetZorvEffectDesc(E name) { return GetDescription(EffectStrings.get(), EnumToString(name)); }

  // Names and descriptions of the main game's trophies (ZorvTrophyName), the same way.
  template <class E>
  static std::optional<std::string> GetZorvTrophyName(E name) { return GetName(TrophyStrings.get(), EnumToString(name)); }
  template <class E>
  static std::optional<std::string> GetZorvTrophyDesc(E name) { return GetDescription(TrophyStrings.get(), EnumToString(name)); }

  // No value when there is no settings object, no table, no such key or no text in the language.
  static std::optional<std::string> GetName(const ::ItemStrings* table, std::string_view key);
  static std::optional<std::string> GetDescription(const ::ItemStrings* table, std::string_view key);

  static std::string GetSign(float value);

  // Replaces the "##KEY##" markers of story texts. Names from the player are escaped so they
  // cannot add rich-text tags.
  static std::string ConvertNameString(std::string text);

  // Loads the tables for the current language unless they are current.
  static void RefreshStrings();
  // Forces a reload.
  static void ResetStrings();
  void Init() { RefreshStrings(); }

  static std::optional<platform::Dictionary<std::string, GameStringSet>> LoadStrings();
  static std::shared_ptr<::ItemStrings> LoadItemStrings(std::string_view fileName);
  static void Populate(StringTable& target, const platform::Dictionary<std::string, GameStringSet>& sets,
                       const std::string& language);

  // "Setup/<fileName>" as a record; nothing when the resource is missing or unreadable.
  template <class T>
  static std::optional<T> LoadObjectFromSetup(std::string_view fileName) {
    // A missing or unreadable file has been reported by the resource reader.
    std::optional<std::string> text = platform::Resources::LoadText("Setup/" + std::string(fileName));
    if (!text) return std::nullopt;
    std::string reason;
    std::optional<T> record = RecordSerializer::Deserialize<T>(std::string_view(*text), reason);
    if (!record) ReportLoadFailure(fileName, reason);
    return record;
  }
  template <class T>
  static std::optional<T> LoadObjectFromSetup(const T& /*template*/, std::string_view fileName) {
    return LoadObjectFromSetup<T>(fileName);
  }

  // Authoring: writes a table back to "Setup/<fileName>.json" in the resource folder. Only the
  // four string tables may be written; false (and a log line) when the name is not one of them or
  // the file could not be written.
  static bool UpdateStringFile(const ::ItemStrings& table, std::string_view fileName);
  static bool UpdateStringFile(const ::GameStrings& table, std::string_view fileName);
  static bool UpdateStringFile(const platform::Dictionary<std::string, GameStringSet>* sets, std::string_view fileName);
  // Adds an empty entry for every catalogue name the table lacks, installs the table and writes it.
  static bool GenerateItems(std::shared_ptr<::ItemStrings> table, std::string_view fileName,
                            const std::vector<std::string>& catalogueNames);
  static bool GenerateSpells(std::shared_ptr<::ItemStrings> table, std::string_view fileName,
                             const std::vector<std::string>& catalogueNames);
  static bool GenerateEffects(std::shared_ptr<::ItemStrings> table, std::string_view fileName,
                              const std::vector<std::string>& catalogueNames);
  // Empty title and description under "ENG", "RUS", "SPA" and "POR" for each name; texts already
  // there stay.
  static void PopulateItemStrings(::ItemStrings& table, const std::vector<std::string>& names);
  static void InsertValue(::ItemStrings& table, const std::string& key, const std::string& title,
                          const std::string& description, const std::string& language);
  template <class E>
  static void InsertItem(::ItemStrings& table, E name, const std::string& title, const std::string& description) {
    platform::Log::Debug("Inserting item: " + EnumToString(name));
    InsertValue(table, EnumToString(name), title, description, "ENG");
  }
  template <class E>
  static void InsertSpell(::ItemStrings& table, E name, const std::string& title, const std::string& description) {
    InsertValue(table, EnumToString(name), title, description, "ENG");
  }
  template <class E>
  static void InsertEffect(::ItemStrings& table, E name, const std::string& title, const std::string& description) {
    InsertValue(table, EnumToString(name), title, description, "ENG");
  }
  // The authored file a write goes to ("Setup/<name>.json"); nothing for a name outside the string tables.
  static std::optional<std::string> AuthoringPath(std::string_view fileName);
  static bool WriteSetupFile(std::string_view fileName, const std::string& text);

  // The language code the interface table was built for; empty before the first build.
  static const std::string& CurrentLanguage() { return currentLanguage; }

  // The key of that exact table name, searched from the last text key down to the first.
  static std::optional<StringValueType> KeyNamed(std::string_view name);
  static std::string ToUpper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
  }

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  static void ReportLoadFailure(std::string_view fileName, std::string_view reason);
  static inline platform::SingleInstance<GameStringPool> s_instance;
  static inline std::string currentLanguage;
};
