/*
 * Finds names that appear in a banned-word list read from resources when the component starts.
 * List entries and candidate names pass through the same ToLower, so a plain string comparison
 * ignores letter case. When the list cannot be loaded it is left empty, and no name matches.
 */
#include "foundation/WordChecker.h"

#include <cstdint>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"

using namespace platform;

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Takes code points up to 0xFFFF; larger ones would need a fourth byte.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

void WordChecker::Initialise() {
  s_instance.Claim(this);
  LoadBadWords();
}

void WordChecker::OnDestroyed() { s_instance.Release(this); }

std::string WordChecker::ToLower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
      continue;
    }
    // Two-byte sequences hold Latin-1's and Cyrillic's capitals; anything else is copied as it is.
    if ((c & 0xE0) == 0xC0 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      // Example: "Я" is 0xD0 0xAF, which decodes to 0x42F; adding 0x20 gives 0x44F, written back
      // as 0xD1 0x8F. The lead byte can change, so the pair is encoded afresh.
      uint32_t cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
      if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) cp += 0x20;        // À..Þ, not ×
      else if (cp >= 0x410 && cp <= 0x42F) cp += 0x20;               // А..Я
      else if (cp >= 0x400 && cp <= 0x40F) cp += 0x50;               // Ѐ..Џ (Ё)
      AppendUtf8(out, cp);
      ++i;
      continue;
    }
    // Longer sequences and broken ones arrive here byte by byte and pass through unchanged.
    out += static_cast<char>(c);
  }
  return out;
}

std::vector<std::string> WordChecker::SplitWordList(std::string_view text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    // Trimming also removes the carriage return of Windows line ends: "Bad\r\nWord" gives "bad"
    // and "word".
    words.push_back(ToLower(Trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start))));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return words;
}

void WordChecker::LoadBadWords() {
  const std::optional<std::string> text = Resources::LoadText(_wordList);
  if (!text) {
    // Resources has said which file; without the list no name is refused as a banned word.
    Log::Warning("word checker: no banned-word list, every name passes");
    BadWords.clear();
    return;
  }
  BadWords = SplitWordList(*text);
}

bool WordChecker::ContainsBadWords(const std::string& word) const {
  // The whole name has to equal an entry: with "bad" listed, "BAD" matches and "badly" does not.
  const std::string lower = ToLower(word);
  for (const std::string& bad : BadWords)
    if (bad == lower) return true;
  Log::Debug("Word is OKAY");
  return false;
}
