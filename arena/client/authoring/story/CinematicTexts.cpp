/*
 * Looks up the cinematic editor's interface texts by key and keeps the labels that show them up to
 * date. The table is read from the resources at the first lookup and held from then on, while the
 * language is asked for anew at each lookup.
 */
#include "arena/client/authoring/story/CinematicTexts.h"

#include <optional>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"
#include "platform/ui/Label.h"

namespace {
constexpr const char* kPath = "Setup/CinematicEditorTexts";

// The lambda initialises a static, so it runs once: a table that cannot be read logs one error,
// and later calls return null without another try.
const GameStrings* Texts() {
  static const std::optional<GameStrings> texts = [] {
    std::optional<GameStrings> read;
    if (auto text = platform::Resources::LoadText(kPath)) read = RecordSerializer::Deserialize<GameStrings>(*text);
    if (!read) platform::Log::Error(std::string("The cinematic editor's texts could not be read: ") + kPath);
    return read;
  }();
  return texts ? &*texts : nullptr;
}
}  // namespace

std::string CinematicText(const std::string& key) {
  const GameStrings* texts = Texts();
  const GameStringSet* set = texts ? texts->GameStringSets.Find(key) : nullptr;
  if (!set) {
    platform::Log::Warning("No cinematic editor text for " + key);
    return key;
  }
  // An empty translation counts as missing and falls through to ENG, then to the key itself.
  if (const std::string* text = set->Strings.Find(Option::CurrentLanguage()); text && !text->empty()) return *text;
  const std::string* english = set->Strings.Find("ENG");
  return english ? *english : key;
}

void CinematicTextLabel::Initialise() {
  Option::LanguageChanged.Add(this, [this] { Refresh(); });
  Refresh();
}

void CinematicTextLabel::Refresh() {
  if (auto* label = GetComponent<platform::Label>()) label->SetText(CinematicText(key));
}
