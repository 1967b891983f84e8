#pragma once
// Tells whether a proposed user name is one of the banned words (the whole name, case-insensitive;
// a name that merely contains a banned word passes). The arena's user-name checks ask it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"

class WordChecker : public platform::Component {
 public:
  static WordChecker* Instance() { return s_instance.Get(); }

  // The text resource of the banned words, one per line.
  std::string _wordList = "Setup/BannedWords";
  // Each line lower-cased and trimmed, in file order; empty lines stay as empty entries.
  std::vector<std::string> BadWords;

  bool ContainsBadWords(const std::string& word) const;
  void LoadBadWords();

  static std::vector<std::string> SplitWordList(std::string_view text);
  // Lower case for the games' scripts: ASCII, Latin-1 letters and Cyrillic; the rest as it is.
  static std::string ToLower(std::string_view text);

 protected:
  void Initialise() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<WordChecker> s_instance;
};
