/*
 * Reads the world's text table, finds a key's text in the player's language or else in English,
 * and keeps the labels in step with the language. A label stores only its key and asks WorldText
 * again on every refresh.
 */
#include "arena/client/world/WorldTexts.h"

#include <optional>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Label.h"

namespace {
constexpr const char* kPath = "Setup/WorldTexts";

const GameStrings* Texts() {
  // Read at the first lookup and kept for the process. A failed read is kept too: the error is
  // logged once, and each later lookup ends in the missing-key warning.
  static const std::optional<GameStrings> texts = [] {
    std::optional<GameStrings> read;
    if (auto text = platform::Resources::LoadText(kPath)) read = RecordSerializer::Deserialize<GameStrings>(*text);
    if (!read) platform::Log::Error(std::string("The world's texts could not be read: ") + kPath);
    return read;
  }();
  return texts ? &*texts : nullptr;
}
}  // namespace

std::string WorldText(const std::string& key) {
  const GameStrings* texts = Texts();
  const GameStringSet* set = texts ? texts->GameStringSets.Find(key) : nullptr;
  if (!set) {
    platform::Log::Warning("No world text for " + key);
    return {};
  }
  // An empty translation counts as a missing one and falls back to English.
  if (const std::string* text = set->Strings.Find(Option::CurrentLanguage()); text && !text->empty()) return *text;
  const std::string* english = set->Strings.Find("ENG");
  return english ? *english : std::string();
}

void WorldTextLabel::Initialise() {
  Option::LanguageChanged.Add(this, [this] { Refresh(); });
  Refresh();
}

void WorldTextLabel::Refresh() {
  const std::string text = WorldText(key);
  if (auto* label = GetComponent<platform::Label>()) label->SetText(text);
  else if (auto* written = GetComponent<platform::WorldText>()) written->SetText(text);
}
