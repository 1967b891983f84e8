#pragma once
// A one-line (or multi-line) text field. A press gives it the keyboard focus; while focused it takes
// the typed text (Input::InputString), Backspace, Delete, Left, Right, Home and End; Return submits
// (one-line fields) and ends the edit. Text is shown as plain text (never as tags); password and
// PIN fields show one '*' per character. The character limit counts characters, not bytes.
#include <string>

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace platform {

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
 public:
  // EmailAddress: the characters an e-mail address may hold (no blanks, quotes or brackets).
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Pin, EmailAddress };
  enum class LineType { SingleLine, MultiLine };

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onSubmit;

  const std::string& Text() const { return _text; }
  // Validated and cut to the character limit; runs onValueChanged when the text changes.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);

  int CharacterLimit() const { return _limit; }
  // 0 = no limit. The present text is cut to it.
  void SetCharacterLimit(int limit);
  ContentType GetContentType() const { return _contentType; }
  void SetContentType(ContentType t);
  LineType GetLineType() const { return _lineType; }
  void SetLineType(LineType t) { _lineType = t; }
  char AsteriskChar() const { return _asterisk; }
  void SetAsteriskChar(char c) { _asterisk = c; }

  Label* TextComponent() const { return _textComponent.Get(); }
  void SetTextComponent(Label* label);
  Graphic* Placeholder() const { return _placeholder.Get(); }
  void SetPlaceholder(Graphic* g) { _placeholder = g; }
  // The caret mark (a thin image); made by the field when not given.
  Image* Caret() const { return _caret.Get(); }
  void SetCaret(Image* caret) { _caret = caret; }

  bool IsFocused() const { return _focused; }
  // Whether any text field has the keyboard focus (keys then belong to its text, not to shortcuts).
  static bool AnyFocused();
  void ActivateInputField();
  void DeactivateInputField();
  // Characters before the caret.
  int CaretPosition() const { return _caretPos; }
  void SetCaretPosition(int p);
  // What the text component shows (the text, or its mask).
  std::string DisplayText() const;

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Tick() override;
  void OnHidden() override;

 private:
  std::string Validate(const std::string& text) const;
  bool Accepts(const std::string& soFar, size_t at, const std::string& ch) const;
  void Apply(std::string text, bool notify);
  void Insert(const std::string& typed);
  void Refresh();
  int Length() const;

  std::string _text;
  int _limit = 0;
  ContentType _contentType = ContentType::Standard;
  LineType _lineType = LineType::SingleLine;
  char _asterisk = '*';
  Ref<Label> _textComponent;
  Ref<Graphic> _placeholder;
  Ref<Image> _caret;
  bool _focused = false;
  int _caretPos = 0;
};

}  // namespace platform
