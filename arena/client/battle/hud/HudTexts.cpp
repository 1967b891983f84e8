/*
 * Turns a key into a display string through a text table read on first use, trying the current
 * language first and "ENG" second.
 */
#include "arena/client/battle/hud/HudTexts.h"

#include <optional>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"

namespace {
constexpr const char* kPath = "Setup/BattleHudTexts";

const GameStrings* Texts() {
  // The static runs this read once, so a failed read is logged once and not tried again; later
  // calls get null.
  static const std::optional<GameStrings> texts = [] {
    std::optional<GameStrings> read;
    if (auto text = platform::Resources::LoadText(kPath)) read = RecordSerializer::Deserialize<GameStrings>(*text);
    if (!read) platform::Log::Error(std::string("The battle screen's texts could not be read: ") + kPath);
    return read;
  }();
  return texts ? &*texts : nullptr;
}
}  // namespace

std::string HudText(const std::string& key) {
  const GameStrings* texts = Texts();
  const GameStringSet* set = texts ? texts->GameStringSets.Find(key) : nullptr;
  if (!set) {
    platform::Log::Warning("No battle screen text for " + key);
    return {};
  }
  // An empty translation counts as missing and falls through to English.
  if (const std::string* text = set->Strings.Find(Option::CurrentLanguage()); text && !text->empty()) return *text;
  const std::string* english = set->Strings.Find("ENG");
  return english ? *english : std::string();
}
