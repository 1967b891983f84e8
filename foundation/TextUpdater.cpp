/*
 * Keeps label texts in step with the player's language by two routes. TextUpdater looks up its
 * code and writes the result into the label or world text on its object. Most of the free
 * functions instead attach a BoundText to the label and give it a recipe, which runs at once and
 * again on each language change. BoundText remembers the last text it wrote, and a label found
 * holding anything else is released from the binding.
 */
#include "foundation/TextUpdater.h"

#include <utility>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Label.h"

void TextUpdater::Initialise() {
  // A hidden label catches up when it is shown again.
  Option::LanguageChanged.Add(this, [this] {
    if (Object()->ActiveInHierarchy()) Refresh();
  });
}

void TextUpdater::Refresh() {
  if (_code.empty()) return;
  std::string text = GameStringPool::GetString(GameStringPool::ToUpper(_code));
  // An empty lookup leaves the label as it is, without writing a bare prefix and suffix.
  if (text.empty()) return;
  text = _before + text + _after;
  if (auto* label = GetComponent<platform::Label>()) {
    label->SetText(std::move(text));
  } else if (auto* world = GetComponent<platform::WorldText>()) {
    world->SetText(std::move(text));
  }
}

void BoundText::Initialise() {
  // Hidden labels too: a window opened later must not show the old language.
  Option::LanguageChanged.Add(this, [this] { Refresh(); });
}

void BoundText::Bind(std::optional<StringValueType> key, std::vector<std::string> arguments,
                     std::function<std::string()> compose) {
  _key = key;
  _arguments = std::move(arguments);
  _compose = std::move(compose);
  auto* label = GetComponent<platform::Label>();
  if (!label || !_compose) return;
  // `_shown` has to match the label's text exactly, since Refresh takes any difference as another
  // writer; both are set together.
  _shown = _compose();
  label->SetText(_shown);
}

bool BoundText::Refresh() {
  auto* label = GetComponent<platform::Label>();
  if (!label || !_compose) return false;
  // Someone wrote another text into the label since: that text's owner keeps it current.
  if (label->Text() != _shown) {
    // Without a recipe later refreshes return early, until Bind is called with a new one.
    _compose = nullptr;
    _key.reset();
    _arguments.clear();
    return false;
  }
  _shown = _compose();
  label->SetText(_shown);
  return true;
}

namespace {
BoundText* BindingOf(platform::Label* label) {
  auto* bound = label->GetComponent<BoundText>();
  // One binding serves a label, so setting a new text replaces the old recipe and does not add a
  // second one.
  return bound ? bound : label->Object()->AddComponent<BoundText>();
}

std::string KeyText(StringValueType key, const std::string& english) {
  return english.empty() ? GameStringPool::GetString(key) : GameStringPool::GetString(key, english);
}
}  // namespace

platform::Label* SetKeyedText(platform::Label* label, StringValueType key, std::string_view english) {
  if (!label) return nullptr;
  // The recipe outlives this call, so it owns a copy of `english`; the view may point at a
  // caller's temporary.
  BindingOf(label)->Bind(key, {}, [key, english = std::string(english)] { return KeyText(key, english); });
  return label;
}

platform::Label* SetKeyedFormat(platform::Label* label, StringValueType key, std::vector<std::string> arguments,
                                std::string_view english) {
  if (!label) return nullptr;
  BindingOf(label)->Bind(key, arguments, [key, arguments, english = std::string(english)] {
    return FormatTextList(KeyText(key, english), arguments);
  });
  return label;
}

platform::Label* SetBoundText(platform::Label* label, std::function<std::string()> compose) {
  if (!label) return nullptr;
  BindingOf(label)->Bind(std::nullopt, {}, std::move(compose));
  return label;
}

namespace {
platform::Label* CaptionOf(platform::SceneObject* control) {
  // A null control yields a null label, which the callers below ignore.
  return control ? control->GetComponentInChildren<platform::Label>(true) : nullptr;
}
}  // namespace

void SetKeyedCaption(platform::SceneObject* control, StringValueType key, std::string_view english) {
  SetKeyedText(CaptionOf(control), key, english);
}

void SetBoundCaption(platform::SceneObject* control, std::function<std::string()> compose) {
  SetBoundText(CaptionOf(control), std::move(compose));
}

void FollowLanguage(platform::SceneObject* control, StringValueType key, float minSize) {
  auto* label = CaptionOf(control);
  if (!label) return;
  label->SetAutoSize(true, minSize, label->FontSize());
  auto* updater = label->Object()->AddComponent<TextUpdater>();
  // `_code` is empty while the component is being added, so a refresh at that moment does nothing;
  // the first text comes from the explicit call below.
  updater->_code = std::string(StringKeyName(key));
  updater->Refresh();
}
