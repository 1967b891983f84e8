/*
 * Looks up menu texts by key and language, and builds labels and buttons that show them. A lookup
 * goes through Texts, which reads each texts file on first use and keeps the result in g_files,
 * then picks the current language or falls back to English. MenuTextLabel repeats the lookup when
 * the language changes or the label is shown, and the Create functions set up the widgets around
 * it.
 */
#include "arena/client/kit/menu/MenuTexts.h"

#include <map>
#include <optional>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/core/ResetList.h"

namespace kit {

namespace {
constexpr const char* kPath = "Setup/MenuTexts";

// Gives none, with one error logged, both when the file cannot be loaded and when its content does
// not deserialize.
std::optional<GameStrings> Read(const std::string& path) {
  std::optional<GameStrings> read;
  if (auto text = platform::Resources::LoadText(path)) read = RecordSerializer::Deserialize<GameStrings>(*text);
  if (!read) platform::Log::Error("The menu texts could not be read: " + path);
  return read;
}

// Each file read once, by path (a file that could not be read stays none).
std::map<std::string, std::optional<GameStrings>> g_files;

// The pointer leads into the map's own entry. Adding other files does not move it, but the reset
// at the end of the file clears the map, so it must not be kept.
const GameStrings* Texts(const std::string& path) {
  auto& files = g_files;
  auto it = files.find(path);
  // A failed read is stored too, so a broken file is logged once and not read again until the
  // reset.
  if (it == files.end()) it = files.emplace(path, Read(path)).first;
  return it->second ? &*it->second : nullptr;
}
}  // namespace

std::string MenuText(const std::string& key) { return MenuText(key, kPath); }

std::string LevelText(int32_t level) {
  std::string text = FormatText(GameStringPool::GetString(StringValueType::LEVEL_SHORT, "Lv: {0}"), {std::to_string(level)});
  // A narrow name may break before the level, never inside it ("Nv:" above "7").
  for (size_t at = 0; (at = text.find(' ', at)) != std::string::npos;) text.replace(at, 1, "\u00a0");
  return text;
}

// A missing file and a missing key end the same way, with a warning and an empty string.
std::string MenuText(const std::string& key, const std::string& path) {
  const GameStrings* texts = Texts(path);
  const GameStringSet* set = texts ? texts->GameStringSets.Find(key) : nullptr;
  if (!set) {
    platform::Log::Warning("No menu text for " + key);
    return {};
  }
  // An empty entry counts as missing, so a half-translated key shows English instead of a blank
  // label.
  if (const std::string* text = set->Strings.Find(Option::CurrentLanguage()); text && !text->empty()) return *text;
  const std::string* english = set->Strings.Find("ENG");
  return english ? *english : std::string();
}

void MenuTextLabel::Initialise() {
  Option::LanguageChanged.Add(this, [this] { Refresh(); });
  Refresh();
}

// An object without a Label is left alone. An empty path selects the one-argument lookup, and with
// it the default file.
void MenuTextLabel::Refresh() {
  if (auto* label = GetComponent<platform::Label>()) label->SetText(path.empty() ? MenuText(key) : MenuText(key, path));
}

platform::Label* CreateMenuCaption(platform::SceneObject* parent, const std::string& name, const std::string& key,
                                   const std::string& path, float size, platform::Vector2 box, platform::Vector2 at,
                                   platform::Color colour) {
  platform::Label* label = platform::DefaultControls::CreateLabel(parent, name, "", size, box);
  label->SetAlignment(platform::TextAnchor::MiddleCenter);
  label->SetColor(colour);
  FollowMenuText(label, key, path);
  platform::RectTransform::Get(label->Object())->SetAnchoredPosition(at);
  return label;
}

platform::Label* CreateScreenLabel(platform::SceneObject* parent, const std::string& name, float size,
                                   platform::Vector2 box, platform::Vector2 at, platform::Color colour,
                                   platform::TextAnchor anchor) {
  platform::Label* label = platform::DefaultControls::CreateLabel(parent, name, "", size, box);
  label->SetAlignment(anchor);
  label->SetColor(colour);
  platform::RectTransform::Get(label->Object())->SetAnchoredPosition(at);
  return label;
}

// The label must not be null. The key and path are stored on the component so that later refreshes
// can repeat the lookup.
void FollowMenuText(platform::Label* label, const std::string& key, const std::string& path) {
  label->SetText(MenuText(key, path));
  auto* follow = label->Object()->AddComponent<MenuTextLabel>();
  follow->key = key;
  follow->path = path;
}

platform::Button* CreateMenuButton(platform::SceneObject* parent, const std::string& name, platform::Vector2 size,
                                   platform::Vector2 at, platform::Color colour, float fontSize,
                                   platform::Color textColour) {
  platform::Button* button = platform::DefaultControls::CreateButton(parent, name, "", size);
  button->TargetGraphic()->SetColor(colour);
  // A button without a caption label is still coloured and placed; only the font settings are
  // skipped.
  if (platform::Label* caption = MenuButtonCaption(button)) {
    caption->SetFontSize(fontSize);
    caption->SetColor(textColour);
  }
  platform::RectTransform::Get(button->Object())->SetAnchoredPosition(at);
  return button;
}

platform::Label* MenuButtonCaption(platform::Button* button) {
  return button->Object()->GetComponentInChildren<platform::Label>(true);
}

}  // namespace kit

namespace {
// The constant exists for its initialiser, which registers the reset when the program starts.
// After a reset the next lookup reads its file again.
const bool kReset = platform::ResetList::Add("menu texts", [] { kit::g_files.clear(); });
}  // namespace
