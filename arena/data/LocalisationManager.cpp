/*
 * Moves the game's texts between its data tables and translators' CSV files. Export gives each
 * English text a key of type, kind and id joined by underscores and commits rows of key and cell;
 * import splits the keys again and writes the translated cell into the record they name. The key
 * builders and the line reader are thus two halves of one format and must change together, as must
 * the two cell converters. Start must run before an import, which works on the language texts it
 * loads. Imports edit the string table and data set in memory first and save them afterwards.
 */
#include "arena/data/LocalisationManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "arena/rules/CatalogItemExpanded.h"
#include "foundation/records/StringClass.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"

namespace {

using platform::Log;
using StringType = LocalisationManager::StringType;
using DescriptionType = LocalisationManager::DescriptionType;

// The source column of an export, and the one language that an import refuses to write.
constexpr const char* kEnglish = "ENG";
// Spells of this rarity are left out of the export.
constexpr uint8_t kEpicOrBoss = 6;

std::string Name(StringType t) { return std::string(EnumName(t)); }
std::string Name(DescriptionType t) { return std::string(EnumName(t)); }

// The search resumes after the inserted text, so a replacement that contains the searched text,
// such as a quote becoming two quotes, is not matched again. The searched text must not be empty,
// since an empty one matches everywhere and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

std::string Trim(const std::string& text) {
  const char* blank = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(blank);
  // Text made of blanks alone gives an empty result. Past this point at least one other character
  // exists, so the search from the end must succeed.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

// A missing English text comes back as a reference to one shared empty string, so callers need no
// null check. Empty texts are dropped later, when the CSV is written.
const std::string& English(const platform::Dictionary<std::string, std::string>& texts) {
  static const std::string none;
  const std::string* text = texts.Find(kEnglish);
  return text ? *text : none;
}

// The whole text must be a number: "12" gives 12, while "", "1a", "-1" or a value too large for
// size_t throws. ReadLine catches the exception, so a bad index costs one line and not the import.
size_t Index(const std::string& text) {
  size_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) throw std::invalid_argument("\"" + text + "\" is not an index");
  return value;
}

// Whether an encoded cell starts, after any "'", with a character a spreadsheet reads as a formula.
bool LooksLikeFormula(std::string_view cell) {
  // Leading apostrophes are skipped so that a text which already starts with one before a dash
  // gains another on export. '-5 becomes ''-5, and the import takes one off again, which brings
  // back the original.
  size_t i = 0;
  while (i < cell.size() && cell[i] == '\'') ++i;
  // Plus and equals signs are not tested here because Convert_To_CSV marks them wherever they
  // stand.
  return i < cell.size() && (cell[i] == '-' || cell[i] == '@');
}

// Sets or adds the language's text of a name or description map, with the log the tool prints.
struct TextLogs {
  // In all four patterns {0} is the language code and {1} the text.
  const char* foundName;
  const char* addedName;
  const char* foundDesc;
  const char* addedDesc;
};
constexpr TextLogs kItemLogs{"Code found for item NAME: {0} value: {1}", "ADDING item NAME: {0} value: {1}",
                             "Code found for item DESC: {0} value: {1}", "ADDING item DESC: {0} value: {1}"};
constexpr TextLogs kEffectLogs{"Code found for effect NAME: {0} value: {1}", "ADDING effect NAME: {0} value: {1}",
                               "Code found for effect DESC: {0} value: {1}", "ADDING effect DESC: {0} value: {1}"};
constexpr TextLogs kTrophyLogs{"Code found for trophy NAME: {0} value: {1}", "ADDING trophy NAME: {0} value: {1}",
                               "Code found for trophy DESC: {0} value: {1}", "ADDING trophy DESC: {0} value: {1}"};
constexpr TextLogs kUnitLogs{"Code found for unit NAME: {0} value: {1}", "ADDING unit NAME: {0} value: {1}",
                             "Code found for unit DESC: {0} value: {1}", "ADDING unit DESC: {0} value: {1}"};

void SetText(platform::Dictionary<std::string, std::string>& map, const std::string& code, const std::string& value,
             const TextLogs& logs, bool description) {
  // Looked up before the assignment below, because indexing the map inserts the code and would
  // make it look as if it had been there before.
  const bool found = map.ContainsKey(code);
  const char* format = description ? (found ? logs.foundDesc : logs.addedDesc) : (found ? logs.foundName : logs.addedName);
  // The pattern is chosen at run time, so it must be passed through fmt::runtime and is not
  // checked by the compiler. A pattern that asks for more than the two arguments would throw here.
  Log::Debug(fmt::format(fmt::runtime(format), code, value));
  map[code] = value;
}

}  // namespace

// A language without a case of its own falls back to the English code, and PopulateResult then
// declines to write it.
std::string LocalisationManager::LanguageCode(LanguageType language) {
  switch (language) {
    case LanguageType::Portuguese: return "POR";
    case LanguageType::Russian: return "RUS";
    case LanguageType::Spanish: return "SPA";
    default: return kEnglish;
  }
}

// Fills just what is not held yet, so it can be called again without discarding texts already
// loaded or edited.
void LocalisationManager::Start() {
  if (!GameStrings) {
    if (std::optional<std::string> text = platform::Resources::LoadText("Setup/StringData"))
      if (auto table = RecordSerializer::Deserialize<LocalisedStrings>(std::string_view(*text)))
        GameStrings = std::move(table->GameStringSets);
    // A missing or unreadable table becomes an empty one. Later code then finds a table to work
    // with, and another Start does not read the resource again.
    if (!GameStrings) GameStrings.emplace();
  }
  // A language file that cannot be loaded stays without a value. AddLocalization skips that
  // language, and the next Start tries the file again.
  if (!_russian) _russian = platform::Resources::LoadText(RUSSIAN_RESOURCE);
  if (!_portuguese) _portuguese = platform::Resources::LoadText(PORTUGUESE_RESOURCE);
  if (!_spanish) _spanish = platform::Resources::LoadText(SPANISH_RESOURCE);
}

// ---- Keys ----

std::string LocalisationManager::CreateKey_String(const std::string& key) { return fmt::format("{}_{}", Name(StringType::STRING), key); }
std::string LocalisationManager::CreateKey_Catalog(StringType type, DescriptionType description, const std::string& itemId) {
  // An item with id 402 gets ITEM_NAME_402 for its name and ITEM_DESC_402 for its description. The
  // id comes last so that the import can join it again if it contains underscores.
  return fmt::format("{}_{}_{}", Name(type), Name(description), itemId);
}
std::string LocalisationManager::CreateKey_Effect(DescriptionType description, const std::string& effect) {
  return fmt::format("{}_{}_{}", Name(StringType::EFFECT), Name(description), effect);
}
std::string LocalisationManager::CreateKey_Trophy(DescriptionType description, const std::string& trophy) {
  return fmt::format("{}_{}_{}", Name(StringType::TROPHY), Name(description), trophy);
}
std::string LocalisationManager::CreateKey_Quote(const std::string& unit, const std::string& quote, size_t line) {
  // The third line of quote 0 of unit 400 is QUOTE_400_0_2. The import takes these parts by
  // position, so neither the unit nor the quote id may contain an underscore.
  return fmt::format("{}_{}_{}_{}", Name(StringType::QUOTE), unit, quote, line);
}
std::string LocalisationManager::CreateKey_Cutscene(const std::string& cinematic, size_t speaker, size_t line) {
  // Speaker and line are positions counted from zero, not ids. If speakers or lines are reordered
  // between export and import, a translation lands on a different line.
  return fmt::format("{}_{}_{}_{}", Name(StringType::CUTSCENE), cinematic, speaker, line);
}
std::string LocalisationManager::CreateKey_UnitName(DescriptionType description, const std::string& unit) {
  return fmt::format("{}_{}_{}", Name(StringType::UNIT), Name(description), unit);
}

// ---- Cells ----

std::string LocalisationManager::Convert_To_CSV(const std::string& text) {
  // Doubling quotes touches the text's own quotes only because the enclosing pair is added at the
  // very end.
  std::string cell = ReplaceAll(text, "\"", "\"\"");
  // Backslashes are doubled before line breaks are turned into a backslash and an n. In the other
  // order the new backslash would be doubled too, and the import would read a literal backslash
  // followed by an n.
  cell = ReplaceAll(cell, "\\", "\\\\");
  cell = ReplaceAll(cell, "\n", "\\n");
  // Plus and equals signs get an apostrophe wherever they occur, so 1+1=2 becomes 1'+1'=2. A dash
  // or an at sign matters only at the start of the cell and is handled two steps further on.
  cell = ReplaceAll(cell, "+", "'+");
  cell = ReplaceAll(cell, "=", "'=");
  if (LooksLikeFormula(cell)) cell.insert(0, "'");
  return "\"" + cell + "\"";
}

// Undoes Convert_To_CSV, and accepts unquoted cells as well, since a spreadsheet may save them
// that way.
std::string LocalisationManager::Convert_To_String(const std::string& input) {
  if (input.empty()) return {};
  // Blanks are trimmed before the quotes come off, so spaces inside the quotes belong to the text
  // and survive.
  std::string cell = Trim(input);
  // A lone quote is a text of its own, not an empty quoted cell.
  if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
  // One apostrophe is removed, and only if a formula character follows it after any further
  // apostrophes. A text such as 'tis keeps its own.
  if (cell.size() > 1 && cell.front() == '\'' && LooksLikeFormula(std::string_view(cell).substr(1))) cell.erase(0, 1);
  cell = ReplaceAll(cell, "'=", "=");
  cell = ReplaceAll(cell, "'+", "+");
  cell = ReplaceAll(cell, "\"\"", "\"");
  // Escapes, left to right, so "\\n" is a backslash and an n.
  std::string out;
  out.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    // A backslash before any other character, or at the very end of the cell, is no escape and is
    // copied as it stands.
    if (cell[i] == '\\' && i + 1 < cell.size() && (cell[i + 1] == 'n' || cell[i + 1] == '\\')) {
      out += cell[i + 1] == 'n' ? '\n' : '\\';
      // Steps over the second character of the escape so that it cannot start another one.
      ++i;
    } else {
      out += cell[i];
    }
  }
  return out;
}

// ---- Export ----

AuthoringOutcome LocalisationManager::Create_English_CSV() {
  // The list is kept in a member, so it is emptied first; otherwise a second export would repeat
  // the first one's rows.
  EnglishCSVStrings.clear();
  auto add = [&](std::string key, const std::string& text) { EnglishCSVStrings.emplace_back(std::move(key), text); };

  if (GameStrings) {
    for (const auto& [key, set] : *GameStrings) {
      add(CreateKey_String(key), English(set.Strings));
      // A test run goes on until it has met a string with English text, because a row with an
      // empty text would not be written.
      if (testRun && !English(set.Strings).empty()) break;
    }
  }
  // Both tables are needed: the authored entry tells which type a key gets, and the title record
  // holds the texts.
  if (_data && _data->CatalogItems && _data->TitleCatalogItems) {
    std::vector<const AuthoringCatalogItem*> items, spells, characters;
    for (const AuthoringCatalogItem& entry : *_data->CatalogItems) {
      // Entries without a title record are dropped here, which is why the lookup further down can
      // be dereferenced without a check.
      if (!_data->TitleCatalogItems->ContainsKey(entry.CatalogItem.ItemId)) continue;
      if (entry.CustomCatalogItemData) {
        items.push_back(&entry);
      } else if (entry.CustomCatalogSpellData) {
        // The rarity test sits inside the branch and not in its condition, so an excluded spell
        // ends here and is not tried as a character.
        if (entry.CustomCatalogSpellData->rarity != kEpicOrBoss) spells.push_back(&entry);
      } else if (entry.CustomCatalogCharacterData) {
        characters.push_back(&entry);
      }
    }
    const std::pair<StringType, std::vector<const AuthoringCatalogItem*>*> lists[] = {
        {StringType::ITEM, &items}, {StringType::SPELL, &spells}, {StringType::CHAR, &characters}};
    for (const auto& [type, list] : lists) {
      for (const AuthoringCatalogItem* entry : *list) {
        const TitleCatalogItem& title = *_data->TitleCatalogItems->Find(entry->CatalogItem.ItemId);
        add(CreateKey_Catalog(type, DescriptionType::NAME, entry->CatalogItem.ItemId), English(title.DisplayNames));
        add(CreateKey_Catalog(type, DescriptionType::DESC, entry->CatalogItem.ItemId), English(title.Descriptions));
        // Leaves only the inner loop, so a test run still exports one entry of each type.
        if (testRun) break;
      }
    }
  }
  if (_data && _data->TitleEffects) {
    for (const auto& [key, effect] : *_data->TitleEffects) {
      // The key uses the record's own number, whereas the import searches the table by its key.
      // The two must be the same text, or the translation finds no record; trophies follow the
      // same rule.
      add(CreateKey_Effect(DescriptionType::NAME, std::to_string(effect.effectName)), English(effect.DisplayNames));
      add(CreateKey_Effect(DescriptionType::DESC, std::to_string(effect.effectName)), English(effect.Descriptions));
      if (testRun) break;
    }
  }
  if (_data && _data->TrophiesData) {
    for (const auto& [key, trophy] : *_data->TrophiesData) {
      add(CreateKey_Trophy(DescriptionType::NAME, std::to_string(trophy.TrophyName)), English(trophy.DisplayNames));
      add(CreateKey_Trophy(DescriptionType::DESC, std::to_string(trophy.TrophyName)), English(trophy.Descriptions));
      if (testRun) break;
    }
  }
  if (_data && _data->BattleQuoteData) {
    // A single break leaves one loop, so this flag carries the end of a test run out through the
    // nested loops.
    bool done = false;
    for (const auto& [unit, quotes] : _data->BattleQuoteData->BattleQuotes) {
      for (const auto& [quoteKey, quote] : quotes.Quotes) {
        const QuoteStrings* english = quote.Quote.Find(kEnglish);
        if (!english) continue;
        for (size_t i = 0; i < english->Quotes.size() && !done; ++i) {
          add(CreateKey_Quote(unit, quoteKey, i), english->Quotes[i]);
          done = testRun;
        }
        if (done) break;
      }
      if (done) break;
    }
  }
  if (_data && _data->BattleCinematicData) {
    bool done = false;
    for (const auto& [id, cinematic] : _data->BattleCinematicData->Data) {
      for (size_t s = 0; s < cinematic.Speakers.size() && !done; ++s) {
        const Dialog* english = cinematic.Speakers[s].Dialogs.Find(kEnglish);
        // Speakers without English lines are skipped but still counted, so the number in the key
        // remains the speaker's real position.
        if (!english) continue;
        for (size_t i = 0; i < english->Lines.size() && !done; ++i) {
          add(CreateKey_Cutscene(id, s, i), english->Lines[i]);
          done = testRun;
        }
      }
      if (done) break;
    }
  }
  if (_data && _data->GameUnitDatas) {
    for (const auto& [key, unit] : *_data->GameUnitDatas) {
      add(CreateKey_UnitName(DescriptionType::NAME, key), English(unit.DisplayNames));
      add(CreateKey_UnitName(DescriptionType::DESC, key), English(unit.Descriptions));
      if (testRun) break;
    }
  }

  const std::string text = EnglishCsvText();
  Log::Debug("Appending: " + text);
  AuthoringOutcome outcome;
  AuthoredResult saved = AuthoredFiles::Commit({{CSV_FILE, text}});
  // On failure the error is reported and the function returns before ok is set. The collected rows
  // stay in EnglishCSVStrings.
  if (!saved) {
    outcome.output.push_back("<color=red>Not exported: " + saved.error + "</color>");
    return outcome;
  }
  outcome.ok = true;
  outcome.output.push_back("Exported " + std::to_string(EnglishCSVStrings.size()) + " texts to: " + saved.folder + "/" + CSV_FILE);
  return outcome;
}

// Writes one row per non-empty text, for example STRING_OK,"Go". The key is written unescaped and
// must not contain a comma, because ReadLine ends the key at the first one.
std::string LocalisationManager::EnglishCsvText() const {
  std::string text;
  for (const auto& [key, english] : EnglishCSVStrings)
    if (!english.empty()) text += key + "," + Convert_To_CSV(english) + "\n";
  return text;
}

// ---- Import ----

AuthoringOutcome LocalisationManager::Populate_From_CSV() {
  // The chosen languages are merged in memory one after another and saved together at the end. A
  // language whose flag is off is left alone.
  if (_updateRussian) AddLocalization(LanguageType::Russian);
  if (_updateSpanish) AddLocalization(LanguageType::Spanish);
  if (_updatePortuguese) AddLocalization(LanguageType::Portuguese);
  AuthoringOutcome outcome;
  // The table is turned into text before anything is committed, so a failure here saves nothing.
  // The records in memory already hold the imported texts by then.
  std::optional<std::string> strings = StringTableText();
  if (!strings) {
    outcome.output.push_back("<color=red>Not saved: the string table could not be written as text</color>");
    return outcome;
  }
  // The string table and the data set go into one authored set: both or neither.
  if (_data) return _data->Save({{STRING_FILE, *strings}});
  // Without a data set there is just the string table to save, so it is committed by itself.
  AuthoredResult saved = AuthoredFiles::Commit({{STRING_FILE, *strings}});
  outcome.ok = saved.ok;
  outcome.output.push_back(saved ? "Saved the string table to: " + saved.folder + "/" + STRING_FILE
                                 : "<color=red>Not saved: " + saved.error + "</color>");
  return outcome;
}

std::optional<std::string> LocalisationManager::StringTableText() const {
  LocalisedStrings table;
  // Without a loaded table the result is the text of an empty one. No value is returned only when
  // serialising fails.
  if (GameStrings) table.GameStringSets = *GameStrings;
  return RecordSerializer::Serialize(table);
}

void LocalisationManager::AddLocalization(LanguageType language) {
  const std::string code = LanguageCode(language);
  const std::string name(EnumName(language));
  Log::Info("Reading CSV: " + name);
  // Any language other than Russian or Spanish selects the Portuguese text, so callers must pass
  // one of these three.
  const std::optional<std::string>* file = language == LanguageType::Russian   ? &_russian
                                           : language == LanguageType::Spanish ? &_spanish
                                                                               : &_portuguese;
  // Returns before any table is touched, so a missing file leaves earlier translations as they
  // are.
  if (!*file) {
    Log::Debug("Missing language: " + name);
    return;
  }
  std::vector<std::string> lines;
  size_t start = 0;
  const std::string& text = **file;
  // Splits at line breaks and keeps the last piece even without one; a file that ends in a line
  // break yields a final empty line, which ReadLine ignores. Cells are not cut by this, since
  // Convert_To_CSV writes their line breaks as a backslash and an n.
  while (true) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  Log::Debug("<color=purple>READING lines</color>");
  // Every dialogue and quote with English lines gets as many lines in this language, each the
  // earlier translation at that place if there was one, so a file that lacks a line keeps it.
  if (_data && _data->BattleCinematicData) {
    for (auto& [id, cinematic] : _data->BattleCinematicData->Data) {
      for (CinematicSpeaker& speaker : cinematic.Speakers) {
        const Dialog* english = speaker.Dialogs.Find(kEnglish);
        if (!english) continue;
        Dialog fresh;
        // Sized by the English lines, so with three English lines and five earlier translations
        // the last two are dropped, and with one earlier translation the other two lines start out
        // empty.
        fresh.Lines.resize(english->Lines.size());
        if (const Dialog* earlier = speaker.Dialogs.Find(code))
          for (size_t i = 0; i < fresh.Lines.size() && i < earlier->Lines.size(); ++i) fresh.Lines[i] = earlier->Lines[i];
        // Both pointers found above lead into this same dictionary, which the assignment may grow.
        // All reading from them is finished before it.
        speaker.Dialogs[code] = std::move(fresh);
      }
    }
  }
  if (_data && _data->BattleQuoteData) {
    for (auto& [unit, quotes] : _data->BattleQuoteData->BattleQuotes) {
      for (auto& [key, quote] : quotes.Quotes) {
        const QuoteStrings* english = quote.Quote.Find(kEnglish);
        if (!english) continue;
        QuoteStrings fresh;
        fresh.Quotes.resize(english->Quotes.size());
        if (const QuoteStrings* earlier = quote.Quote.Find(code))
          for (size_t i = 0; i < fresh.Quotes.size() && i < earlier->Quotes.size(); ++i) fresh.Quotes[i] = earlier->Quotes[i];
        quote.Quote[code] = std::move(fresh);
      }
    }
  }
  // Runs after the lists above have been resized, because PopulateResult rejects a line number
  // beyond the list's size and does not extend it.
  for (const std::string& line : lines) ReadLine(line, language);
}

void LocalisationManager::ReadLine(std::string line, LanguageType language) {
  if (line.empty()) return;
  // Also removes the carriage return that stays behind when a file with Windows line ends is
  // split.
  line = Trim(line);
  std::vector<std::string> segments;
  std::string current;
  // After a leading STRING part, underscores belong to the key: STRING_MENU_OK,Go splits into
  // STRING, MENU_OK and Go. After the first comma everything is text, so further commas and
  // underscores are kept.
  bool stringKey = false, valueMode = false;
  for (const char c : line) {
    if (valueMode) {
      current += c;
    } else if (c == ',') {
      if (!current.empty()) segments.push_back(current);
      current.clear();
      valueMode = true;
    } else if (c == '_' && !stringKey) {
      // Two underscores in a row, or one at the start, produce no empty part.
      if (!current.empty()) {
        // Decided before the part is stored, because the test for the first part relies on the
        // list still being empty.
        stringKey = segments.empty() && current == "STRING";
        segments.push_back(current);
      }
      current.clear();
    } else {
      current += c;
    }
  }
  // The value is stored even if it is empty, so ITEM_NAME_1 followed by a bare comma sets an empty
  // text. In a line with no comma the last key part takes the value's place, and the key then
  // comes up one part short.
  segments.push_back(current);
  Log::Debug("Reading line: " + line);
  for (const std::string& s : segments) Log::Debug("Reading Segment: " + s);
  if (segments.size() < 2) {
    Log::Error("1 segment found...");
    return;
  }
  const std::string& typeName = segments.front();
  // Compares with the enum's names, so a row whose first part is no type, such as a heading,
  // passes without effect. The closing enumerator is not accepted as a type.
  for (const auto& entry : EnumEntries(StringType{})) {
    if (entry.value == StringType::last || entry.name != typeName) continue;
    // Drops the type at the front and the value at the back, leaving the parts that lead to the
    // record.
    std::vector<std::string> location(segments.begin() + 1, segments.end() - 1);
    try {
      PopulateResult(entry.value, location, segments.back(), language);
    } catch (const std::exception& e) {
      Log::Debug(std::string("Error caught: ") + e.what() + " in line " + line);
    }
    return;
  }
}

void LocalisationManager::PopulateResult(StringType stringType, const std::vector<std::string>& location,
                                         const std::string& rawValue, LanguageType language) {
  const std::string value = Convert_To_String(rawValue);
  Log::Debug("Populating value: " + value);
  const std::string code = LanguageCode(language);
  // English is the source text that translations are measured against, so an import must not
  // overwrite it.
  if (code == kEnglish) {
    Log::Debug("Error populating english");
    return;
  }
  // Guards the indexing into the key parts. Each case calls it before reading a part, and the
  // exception ends up in ReadLine.
  auto need = [&](size_t count) {
    if (location.size() < count) throw std::invalid_argument("too few parts in the key");
  };
  // Ids that carry underscores of their own come back in several parts.
  auto joined = [&](size_t from) {
    // For ITEM_NAME_iron_sword the parts are NAME, iron and sword, and joining from 1 gives
    // iron_sword.
    std::string id;
    for (size_t i = from; i < location.size(); ++i) id += (i > from ? "_" : "") + location[i];
    return id;
  };
  // Anything other than DESC is treated as a name.
  const bool description = !location.empty() && location[0] == "DESC";
  const char* part = description ? "DESC" : "NAME";
  switch (stringType) {
    case StringType::STRING: {
      need(1);
      const std::string key = joined(0);
      if (GameStrings)
        if (LocalisedStringSet* set = GameStrings->Find(key)) {
          set->Strings[code] = value;
          Log::Debug(fmt::format("\tStringID: {0} Value: {1} - Language value", key, value));
        }
      break;
    }
    case StringType::CUTSCENE: {
      need(3);
      // Both positions are parsed before any table is consulted, so a malformed number is reported
      // even if the cutscene is unknown.
      const size_t speaker = Index(location[1]), line = Index(location[2]);
      if (_data && _data->BattleCinematicData)
        if (CinematicData* cinematic = _data->BattleCinematicData->Data.Find(location[0])) {
          if (speaker >= cinematic->Speakers.size()) throw std::out_of_range("no speaker " + location[1]);
          // AddLocalization creates this entry for speakers that have English lines. For the
          // others nothing is found and nothing is written.
          if (Dialog* dialog = cinematic->Speakers[speaker].Dialogs.Find(code)) {
            Log::Debug("Found dialog: " + std::to_string(dialog->Lines.size()));
            if (line >= dialog->Lines.size()) throw std::out_of_range("no line " + location[2]);
            dialog->Lines[line] = value;
          }
        }
      Log::Debug(fmt::format("<color=yellow>Adding Cutscene cineNameId: {0} SpeakerId: {1} LineId {2} Value: {3}</color>",
                             location[0], location[1], location[2], value));
      break;
    }
    case StringType::QUOTE: {
      need(3);
      const size_t line = Index(location[2]);
      if (_data && _data->BattleQuoteData)
        if (BattleQuotes* unit = _data->BattleQuoteData->BattleQuotes.Find(location[0]))
          if (BattleQuote* quote = unit->Quotes.Find(location[1]))
            if (QuoteStrings* lines = quote->Quote.Find(code)) {
              // The list was sized to the English line count, so a translation for a line that
              // English does not have is refused.
              if (line >= lines->Quotes.size()) throw std::out_of_range("no line " + location[2]);
              lines->Quotes[line] = value;
            }
      Log::Debug(fmt::format("<color=orange>Adding Quote UnitId: {0} QuoteId: {1} Line {2} Value: {3}</color>", location[0],
                             location[1], location[2], value));
      break;
    }
    case StringType::ITEM:
    case StringType::SPELL:
    case StringType::CHAR: {
      // The three types share one title table and differ only in the key's prefix. An unknown id
      // changes nothing, since an import does not create records.
      need(2);
      const std::string id = joined(1);
      Log::Debug("\t\t\tLooking for itemId: " + id);
      if (_data && _data->TitleCatalogItems)
        if (TitleCatalogItem* item = _data->TitleCatalogItems->Find(id))
          SetText(description ? item->Descriptions : item->DisplayNames, code, value, kItemLogs, description);
      break;
    }
    case StringType::EFFECT: {
      need(2);
      const std::string id = joined(1);
      if (_data && _data->TitleEffects)
        if (EffectData* effect = _data->TitleEffects->Find(id))
          SetText(description ? effect->Descriptions : effect->DisplayNames, code, value, kEffectLogs, description);
      Log::Debug(fmt::format("<color=purple>Adding effect: {0} - ef id: {1}, value: {2}</color>", part, id, value));
      break;
    }
    case StringType::TROPHY: {
      need(2);
      const std::string id = joined(1);
      if (_data && _data->TrophiesData)
        if (TrophyData* trophy = _data->TrophiesData->Find(id))
          SetText(description ? trophy->Descriptions : trophy->DisplayNames, code, value, kTrophyLogs, description);
      Log::Debug(fmt::format("<color=aqua>Adding Trophy: {0} - ef id: {1}, value: {2}</color>", part, id, value));
      break;
    }
    case StringType::UNIT: {
      need(2);
      const std::string id = joined(1);
      if (_data && _data->GameUnitDatas)
        if (GameUnitData* unit = _data->GameUnitDatas->Find(id))
          SetText(description ? unit->Descriptions : unit->DisplayNames, code, value, kUnitLogs, description);
      Log::Debug(fmt::format("<color=lime>Adding Unit: {0} - unitId: {1}, value: {2}</color>", part, id, value));
      break;
    }
    case StringType::last:
      break;
  }
}

// ---- English column ----

namespace authoring {

std::string StringCreator::KeyOf(std::string_view constant) {
  // The built-in list spells these two differently from the keys the game reads.
  if (constant == "EQUIPPED") return "EQUIPED";
  if (constant == "GRAB_All") return "GRAB_ALL";
  return std::string(constant);
}

// Refreshes the English texts from the built-in list. Indexing creates a string set that is
// missing, while other languages of an existing set are left untouched. If two constants map to
// the same key, the later one wins.
void StringCreator::CreateNewStrings(platform::Dictionary<std::string, LocalisedStringSet>& table) {
  Log::Debug("<color=red>READING LfSTRINGS</color> " + std::to_string(StringClass::Entries().size()));
  for (const auto& [name, text] : StringClass::Entries()) {
    Log::Debug(fmt::format("object: {0} value: {1}", name, text));
    table[KeyOf(name)].Strings[kEnglish] = std::string(text);
  }
}

}  // namespace authoring
