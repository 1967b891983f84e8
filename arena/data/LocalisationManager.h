#pragma once
// The authoring tool's text export and import: every English text of the string table and of the
// data set goes out to translators as one two-column CSV file ("key,text"), and translated files
// of the same form come back for Russian, Spanish and Portuguese. Links no screen: the tool's
// scene drives it and shows what it returns.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arena/data/AuthoringDataSet.h"
#include "foundation/records/LanguageType.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Record.h"

// The interface string table in the shape of "Setup/StringData": key -> language code -> text.
struct LocalisedStringSet {
  platform::Dictionary<std::string, std::string> Strings;
  bool operator==(const LocalisedStringSet&) const = default;
};
RECORD(LocalisedStringSet, Strings)

struct LocalisedStrings {
  platform::Dictionary<std::string, ::LocalisedStringSet> GameStringSets;
  bool operator==(const LocalisedStrings&) const = default;
};
RECORD(LocalisedStrings, GameStringSets)

class LocalisationManager {
 public:
#define LOCALISATION_STRING_TYPE_MEMBERS(X) \
  X(STRING, 0) X(CUTSCENE, 1) X(QUOTE, 2) X(ITEM, 3) X(SPELL, 4) X(CHAR, 5) X(EFFECT, 6) X(TROPHY, 7) X(UNIT, 8) X(last, 9)
  NAMED_MEMBER_ENUM(StringType, int32_t, LOCALISATION_STRING_TYPE_MEMBERS)
#undef LOCALISATION_STRING_TYPE_MEMBERS
#define LOCALISATION_DESCRIPTION_TYPE_MEMBERS(X) X(NAME, 0) X(DESC, 1)
  NAMED_MEMBER_ENUM(DescriptionType, int32_t, LOCALISATION_DESCRIPTION_TYPE_MEMBERS)
#undef LOCALISATION_DESCRIPTION_TYPE_MEMBERS

  static constexpr const char* CSV_FILE = "Setup/Strings.csv";
  static constexpr const char* STRING_FILE = "Setup/StringData.json";
  // The translated files the import reads.
  static constexpr const char* RUSSIAN_RESOURCE = "Setup/Strings_RUS.csv";
  static constexpr const char* PORTUGUESE_RESOURCE = "Setup/Strings_POR.csv";
  static constexpr const char* SPANISH_RESOURCE = "Setup/Strings_SPA.csv";

  std::vector<std::pair<std::string, std::string>> EnglishCSVStrings;
  std::optional<std::string> _russian, _portuguese, _spanish;
  bool _updateRussian = true, _updateSpanish = true, _updatePortuguese = true;
  std::optional<platform::Dictionary<std::string, LocalisedStringSet>> GameStrings;
  bool testRun = false;

  // The data set the texts live in (the tool's); nothing: only the string table is handled.
  explicit LocalisationManager(AuthoringDataSet* data = nullptr) : _data(data) {}

  // Reads the string table (unless set) and the three translated files from the resources.
  void Start();

  // Writes "Setup/Strings.csv" into the authored data.
  AuthoringOutcome Create_English_CSV();
  // Imports the flagged languages, then saves the string table with the data set as one set.
  AuthoringOutcome Populate_From_CSV();
  void AddLocalization(LanguageType language);
  void ReadLine(std::string line, LanguageType language);
  void PopulateResult(StringType stringType, const std::vector<std::string>& location, const std::string& value,
                      LanguageType language);

  // One text as one CSV cell, and back. Quotes are doubled, line breaks become "\n" (a backslash
  // becomes "\\"), "+" and "=" get a "'" before them, a cell that would start with "-" or "@" a
  // leading "'", so no spreadsheet reads a formula; the cell is quoted.
  static std::string Convert_To_CSV(const std::string& text);
  static std::string Convert_To_String(const std::string& cell);

  static std::string CreateKey_String(const std::string& key);
  static std::string CreateKey_Catalog(StringType type, DescriptionType description, const std::string& itemId);
  static std::string CreateKey_Effect(DescriptionType description, const std::string& effect);
  static std::string CreateKey_Trophy(DescriptionType description, const std::string& trophy);
  static std::string CreateKey_Quote(const std::string& unit, const std::string& quote, size_t line);
  static std::string CreateKey_Cutscene(const std::string& cinematic, size_t speaker, size_t line);
  static std::string CreateKey_UnitName(DescriptionType description, const std::string& unit);

  static std::string LanguageCode(LanguageType language);
  // The string table as the text of its file.
  std::optional<std::string> StringTableText() const;

 private:
  std::string EnglishCsvText() const;
  AuthoringDataSet* _data = nullptr;
};

namespace authoring {

// Rebuilds the English column of the string table from the built-in English texts.
class StringCreator {
 public:
  // The table with every built-in text as its key's English text (keys added where missing);
  // other languages and keys without a built-in text stay as they are.
  static void CreateNewStrings(platform::Dictionary<std::string, LocalisedStringSet>& table);
  // The string key a built-in text stands for (two are spelled differently from their keys).
  static std::string KeyOf(std::string_view constant);
};

}  // namespace authoring
