#pragma once
// Labels that follow the player's language: each remembers where its text came from (a key of the
// interface table, its arguments, or a recipe over the tables) and reads it again when the language
// changes. A label set otherwise afterwards is left alone.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"

enum class StringValueType : int32_t;

namespace platform {
class Label;
}

// Puts a keyed interface text into the label on its object, between a fixed prefix and suffix,
// and again whenever the object is shown or the language changes.
class TextUpdater : public platform::Component {
 public:
  std::string _before;
  std::string _after;
  std::string _code;  // a StringValueType name, matched in any letter case

  void Refresh();

 protected:
  void Initialise() override;
  void OnShown() override { Refresh(); }
};

// The recipe of a label's text; the label reads it again on every language change.
class BoundText : public platform::Component {
 public:
  // The key the text came from, when it came from one key.
  std::optional<StringValueType> Key() const { return _key; }
  const std::vector<std::string>& Arguments() const { return _arguments; }

  void Bind(std::optional<StringValueType> key, std::vector<std::string> arguments, std::function<std::string()> compose);
  // Sets the text again; false (and the binding ends) when something else has set the label since.
  bool Refresh();

 protected:
  void Initialise() override;

 private:
  std::optional<StringValueType> _key;
  std::vector<std::string> _arguments;
  std::function<std::string()> _compose;
  std::string _shown;
};

// Sets the label to the key's text (`english` while the table has none) and keeps it following the key.
platform::Label* SetKeyedText(platform::Label* label, StringValueType key, std::string_view english = {});
// The same for a text with "{0}".. markers, filled with `arguments` (numbers already formatted).
platform::Label* SetKeyedFormat(platform::Label* label, StringValueType key, std::vector<std::string> arguments,
                                std::string_view english = {});
// A text made of several keys or other tables: `compose` is called now and on every language change.
platform::Label* SetBoundText(platform::Label* label, std::function<std::string()> compose);
// The same for the caption of a control (the control itself or its first label inside).
void SetKeyedCaption(platform::SceneObject* control, StringValueType key, std::string_view english = {});
void SetBoundCaption(platform::SceneObject* control, std::function<std::string()> compose);

// The label of a control (the control itself or its first label inside) reads `key` again whenever
// it is shown or the language changes, and its text shrinks to fit its box, down to `minSize`, when
// a language needs more room. No label: nothing.
void FollowLanguage(platform::SceneObject* control, StringValueType key, float minSize = 16);
