#pragma once
// Test use only: the English words a screen shows in another language. A word counts when the
// English texts of the text tables use it and the language's own texts never do; names of people
// and places, what players wrote and an administrator's screen are let through by the lists below.
// The arena's screen tour and its played roads call it at their stops in a second language.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/LanguageInfo.h"
#include "platform/base/Resources.h"
#include "platform/core/World.h"
#include "platform/render/RichText.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Label.h"

namespace english_words {

using namespace platform;

inline std::string PathOf(const SceneObject* o) {
  std::string path;
  for (; o; o = o->Parent()) path = path.empty() ? o->Name() : o->Name() + "/" + path;
  return path;
}

// The words of three Latin letters or more of a text, lower-cased, its tags left out.
inline std::vector<std::string> LatinWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (word.size() >= 3) words.push_back(word);
    word.clear();
  };
  for (char c : RichText::Strip(text)) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    else flush();
  }
  flush();
  return words;
}

// The words of the arena's text tables: what the English texts use, and what each language's own
// texts use. A text table is any map of language codes in a file of "Setup/", texts held inside a
// text (the title data's tables) included.
struct TableWords {
  std::set<std::string> english;
  std::map<std::string, std::set<std::string>> own;

  static const TableWords& Get() {
    static const TableWords words = [] {
      TableWords w;
      for (const std::string& name : Resources::ListFolder("Setup", ".json"))
        if (std::optional<std::string> text = Resources::LoadText("Setup/" + name))
          w.Read(nlohmann::json::parse(*text, nullptr, false));
      return w;
    }();
    return words;
  }

  void Read(const nlohmann::json& node) {
    if (node.is_string()) {
      const std::string& text = node.get_ref<const std::string&>();
      if (!text.empty() && (text.front() == '{' || text.front() == '['))
        if (nlohmann::json inner = nlohmann::json::parse(text, nullptr, false); !inner.is_discarded()) Read(inner);
      return;
    }
    if (node.is_array()) {
      for (const nlohmann::json& item : node) Read(item);
      return;
    }
    if (!node.is_object()) return;
    if (node.contains("ENG") && node["ENG"].is_string()) {
      for (std::string& word : LatinWords(node["ENG"].get<std::string>())) english.insert(std::move(word));
      for (const auto& [code, value] : node.items())
        if (code != "ENG" && value.is_string())
          for (std::string& word : LatinWords(value.get<std::string>())) own[code].insert(std::move(word));
      return;
    }
    for (const auto& [key, value] : node.items()) Read(value);
  }
};

// Names of people and places a screen writes as they are in every language: the fighters' names of
// the name list, and the game's own name.
inline const std::set<std::string>& NamesOfPeopleAndPlaces() {
  static const std::set<std::string> names = [] {
    std::set<std::string> all{"zorv"};
    std::istringstream list(Resources::LoadText("Setup/Varrin_Names/male_names").value_or(""));
    for (std::string name; list >> name;)
      for (std::string& word : LatinWords(name)) all.insert(std::move(word));
    return all;
  }();
  return names;
}

// Screens of a developer run only (the authoring tool, the battle harness, the camera recorder):
// they speak the developer's English.
inline bool DevelopersScreen(const std::string& stop) {
  return stop.starts_with("authoring-") || stop.starts_with("developer-") || stop == "world-camera-recorder";
}

// What the tour's sample screens show as players wrote it (lobby and fighter names, chat lines),
// and the mock menu behind the pop-ups.
inline constexpr const char* kWrittenByPlayers[] = {"<link=y>Den of the Bold</link>", "Only mages", "Tanya joined the chat.",
                                             "Ready when you are", "Asked to be friends", "<size=200>Big</size>", "<link=x>",
                                             "Arena9", "ARENA"};
// The studio's name, as the legal line and the credits write it in every language.
inline constexpr const char* kStudio = "Brightkiln Games";
// The server monitor is an administrator's screen: it names modes, chapters and states as the server does.
inline constexpr const char* kMonitorNames[] = {"Normal1v1", "Normal2v2", "Chapter_1", "PlayerTurn"};

inline std::string WithoutAllowed(std::string text) {
  auto drop = [&text](const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  };
  for (const char* part : kWrittenByPlayers) drop(part);
  for (const char* part : kMonitorNames) drop(part);
  drop(kStudio);
  return text;
}

// The shown texts (screen labels and texts written in the world) holding an English word of the
// text tables that the language's own texts never use, as "path: text (words)".
inline std::vector<std::string> EnglishWordsShown(LanguageType language) {
  const TableWords& tables = TableWords::Get();
  const std::string code = LanguageInfo::GetLanguageCode(language);
  const std::set<std::string> none;
  const auto own = tables.own.find(code);
  const std::set<std::string>& ownWords = own == tables.own.end() ? none : own->second;
  std::vector<std::string> found;
  auto check = [&](const SceneObject* o, const std::string& text) {
    // The tile world's debug labels (centre, row, column) come up in a developer run only.
    if (o->Name() == "TileLabel") return;
    std::vector<std::string> english;
    std::string plain = RichText::Strip(text);
    for (const std::string& word : LatinWords(WithoutAllowed(plain)))
      if (tables.english.contains(word) && !ownWords.contains(word) && !NamesOfPeopleAndPlaces().contains(word))
        english.push_back(word);
    if (english.empty()) return;
    std::replace(plain.begin(), plain.end(), '\n', '|');
    found.push_back(fmt::format("{}: \"{}\" ({})", PathOf(o), plain, fmt::join(english, " ")));
  };
  for (Scene* scene : World::Get().Scenes())
    for (SceneObject* root : scene->RootObjects()) {
      if (!root->ActiveInHierarchy()) continue;
      for (Label* label : root->GetComponentsInChildren<Label>(false))
        if (label->Enabled() && !label->Text().empty() && label->GetColor().a > 0.01f) check(label->Object(), label->Text());
      for (WorldText* text : root->GetComponentsInChildren<WorldText>(false))
        if (text->Enabled() && !text->Text().empty() && text->GetColor().a > 0.01f) check(text->Object(), text->Text());
    }
  return found;
}


}  // namespace english_words
