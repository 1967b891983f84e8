/*
 * Runs an editable line or block of text: filters typed characters, tracks a caret and shows the
 * result through a label. Text from setters and from keys meets in Apply, which validates it,
 * stores it, keeps the caret in range, redraws through Refresh and then notifies. Tick reads the
 * keyboard only while the field is focused, and focus moves together with the event system's
 * selection. Positions, lengths and limits count UTF-8 code points, not bytes.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Starts a piece at each byte and adds the continuation bytes (10xxxxxx) that follow, so "aé"
// gives two pieces of one and two bytes. Each step takes at least one byte, so malformed text
// still ends the loop.
std::vector<std::string> CodePoints(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t j = i + 1;
    while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
    out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

std::string Join(const std::vector<std::string>& cps, size_t from = 0, size_t to = std::string::npos) {
  std::string out;
  for (size_t i = from; i < cps.size() && i < to; ++i) out += cps[i];
  return out;
}

bool IsDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

}  // namespace

int InputField::Length() const { return static_cast<int>(CodePoints(_text).size()); }

// `soFar` is the text already kept and `at` the code point index where `ch` would go. Number types
// need both: with "-5" and the caret at 0, a digit is refused because it would land before the
// sign.
bool InputField::Accepts(const std::string& soFar, size_t at, const std::string& ch) const {
  if (ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 0x20)
    return ch[0] == '\n' && _lineType == LineType::MultiLine && _contentType == ContentType::Standard;
  switch (_contentType) {
    case ContentType::Standard:
    case ContentType::Password:
      return true;
    case ContentType::Pin:
      return IsDigit(ch);
    case ContentType::IntegerNumber:
      if (IsDigit(ch)) return !(at == 0 && soFar.starts_with("-"));
      return ch == "-" && at == 0 && !soFar.starts_with("-");
    case ContentType::DecimalNumber:
      if (IsDigit(ch)) return !(at == 0 && soFar.starts_with("-"));
      if (ch == ".") return soFar.find('.') == std::string::npos && !(at == 0 && soFar.starts_with("-"));
      return ch == "-" && at == 0 && !soFar.starts_with("-");
    case ContentType::Alphanumeric:
      return ch.size() == 1 && ((ch[0] >= '0' && ch[0] <= '9') || (ch[0] >= 'a' && ch[0] <= 'z') || (ch[0] >= 'A' && ch[0] <= 'Z'));
    case ContentType::EmailAddress: {
      if (ch.size() != 1) return false;
      const char c = ch[0];
      const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      return alnum || std::string_view("@.!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
    }
  }
  return false;
}

std::string InputField::Validate(const std::string& text) const {
  std::string out;
  size_t count = 0;
  // Each character is judged against those already kept, and refused ones don't use up the limit:
  // a Pin with limit 2 turns "a1b2c3" into "12".
  for (auto& c : CodePoints(text)) {
    if (_limit > 0 && count >= static_cast<size_t>(_limit)) break;
    if (!Accepts(out, count, c)) continue;
    out += c;
    ++count;
  }
  return out;
}

void InputField::Apply(std::string text, bool notify) {
  text = Validate(text);
  // Compared after validation, so input that was refused entirely raises no event.
  bool changed = text != _text;
  _text = std::move(text);
  if (_caretPos > Length()) _caretPos = Length();
  Refresh();
  if (changed && notify) onValueChanged.Invoke(_text);
}

void InputField::SetText(const std::string& text) { Apply(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Apply(text, false); }

// Zero means no limit, and negatives become zero. Text already too long is cut at once, with a
// notification.
void InputField::SetCharacterLimit(int limit) {
  _limit = limit < 0 ? 0 : limit;
  Apply(_text, true);
}

void InputField::SetContentType(ContentType t) {
  _contentType = t;
  Apply(_text, true);
}

void InputField::SetTextComponent(Label* label) {
  _textComponent = label;
  Refresh();
}

void InputField::SetCaretPosition(int p) {
  _caretPos = p < 0 ? 0 : (p > Length() ? Length() : p);
  Refresh();
}

// One mask character per code point keeps caret positions valid for the masked text.
std::string InputField::DisplayText() const {
  if (_contentType == ContentType::Password || _contentType == ContentType::Pin)
    return std::string(static_cast<size_t>(Length()), _asterisk);
  return _text;
}

bool InputField::AnyFocused() {
  // A focused field is always the selected object: focusing selects it, and losing the selection
  // (or being hidden) ends the edit.
  SceneObject* selected = EventSystem::Selected();
  InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
  return field && field->IsFocused();
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  // The caret jumps to the end only when focus is gained; a click on a focused field leaves it in
  // place. Setting the flag before selecting lets a call coming back through OnSelect skip this
  // block.
  if (!_focused) {
    _focused = true;
    _caretPos = Length();
  }
  if (Object() && EventSystem::Selected() != Object()) EventSystem::SetSelected(Object());
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared before the selection is dropped, so that a call coming back through OnDeselect returns
  // early and onEndEdit is raised once.
  _focused = false;
  Refresh();
  if (Object() && EventSystem::Selected() == Object()) EventSystem::SetSelected(nullptr);
  onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) {
  if (IsActiveAndEnabled()) ActivateInputField();
}
void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

// Hiding a focused field ends the edit too, raising onEndEdit with the text typed so far.
void InputField::OnHidden() {
  Selectable::OnHidden();
  DeactivateInputField();
}

void InputField::Insert(const std::string& typed) {
  auto cps = CodePoints(_text);
  size_t at = static_cast<size_t>(_caretPos);
  std::string before = Join(cps, 0, at), after = Join(cps, at);
  for (auto& c : CodePoints(typed)) {
    // A full field refuses new characters here; otherwise Validate would make room by cutting the
    // end of the existing text.
    if (_limit > 0 && static_cast<int>(CodePoints(before + after).size()) >= _limit) break;
    if (!Accepts(before + after, CodePoints(before).size(), c)) continue;
    before += c;
  }
  // The caret lands after the accepted characters: an IntegerNumber "12" with the caret at 1 and
  // "a3" typed becomes "132", caret at 2. It is set before Apply, which draws it.
  _caretPos = static_cast<int>(CodePoints(before).size());
  Apply(before + after, true);
}

void InputField::Tick() {
  Selectable::Tick();
  if (!_focused) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  const std::string& typed = Input::InputString();
  if (!typed.empty()) Insert(typed);
  // Read after Insert, so Backspace or Delete in the same frame acts on the new text and caret.
  auto cps = CodePoints(_text);
  size_t at = static_cast<size_t>(_caretPos);
  if (Input::GetKeyDown(KeyCode::Backspace) && at > 0) {
    cps.erase(cps.begin() + static_cast<long>(at - 1));
    _caretPos = static_cast<int>(at - 1);
    Apply(Join(cps), true);
  } else if (Input::GetKeyDown(KeyCode::Delete) && at < cps.size()) {
    cps.erase(cps.begin() + static_cast<long>(at));
    Apply(Join(cps), true);
  } else if (Input::GetKeyDown(KeyCode::Left)) {
    SetCaretPosition(_caretPos - 1);
  } else if (Input::GetKeyDown(KeyCode::Right)) {
    SetCaretPosition(_caretPos + 1);
  } else if (Input::GetKeyDown(KeyCode::Home)) {
    SetCaretPosition(0);
  } else if (Input::GetKeyDown(KeyCode::End)) {
    SetCaretPosition(Length());
  }
  if (Input::GetKeyDown(KeyCode::Return)) {
    if (_lineType == LineType::MultiLine) {
      Insert("\n");
    } else {
      // A copy, since a submit handler may change the field's text. onSubmit comes before the
      // onEndEdit raised by deactivation.
      std::string text = _text;
      onSubmit.Invoke(text);
      DeactivateInputField();
    }
  }
  Refresh();
}

void InputField::Refresh() {
  Label* label = _textComponent.Get();
  if (Graphic* p = _placeholder.Get()) p->SetEnabled(_text.empty());
  if (!label) return;
  // Typed text is shown as it is: it can never open a tag.
  label->SetRichText(false);
  std::string shown = DisplayText();
  label->SetText(shown);
  Image* caret = _caret.Get();
  // The caret is made on first focus as a child of the label, then kept and only switched on and
  // off.
  if (!caret && _focused) {
    SceneObject* obj = SceneObject::Create("Caret", label->Object());
    RectTransform::Get(obj);
    caret = obj->AddComponent<Image>();
    caret->SetRaycastTarget(false);
    _caret = caret;
  }
  if (!caret) return;
  caret->SetEnabled(_focused);
  if (!_focused) return;
  Color c = label->GetColor();
  caret->SetColor(c);
  RectTransform* lr = label->GetRectTransform();
  Rect r = lr->LocalRect();
  float size = label->ShownFontSize();
  float full = label->PrefixWidth(shown, static_cast<size_t>(-1));
  float prefix = label->PrefixWidth(shown, static_cast<size_t>(_caretPos));
  // Alignment is read as a 3 × 3 grid by rows from the top: value 5 gives column 2, row 1, so
  // right-aligned and vertically centred.
  int col = static_cast<int>(label->Alignment()) % 3, row = static_cast<int>(label->Alignment()) / 3;
  float start = col == 0 ? r.x : col == 1 ? r.x + (r.width - full) / 2 : r.x + r.width - full;
  float y = row == 0 ? r.y + r.height - size * 0.6f : row == 1 ? r.Center().y : r.y + size * 0.6f;
  RectTransform* cr = RectTransform::Get(caret->Object());
  cr->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  cr->SetSizeDelta({std::max(2.f, size * 0.08f), size * 1.1f});
  // Anchors at the centre make this an offset from the label's middle. For a centred label with x
  // -100, width 200, text 60 wide and 20 before the caret, start is -30 and the offset -9.
  cr->SetAnchoredPosition({start + prefix - r.Center().x + 1, y - r.Center().y});
}

}  // namespace platform
