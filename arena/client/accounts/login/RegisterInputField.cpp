/*
 * A field takes its look from its type, turns edit events into its own state and then passes them
 * on to its form. Typing drops the error and the validity before the form is told; leaving the
 * field trims the text first, so the form reads a value without outer blanks. Validity and error
 * exclude each other, because setting one clears the other. Init has to run before the rest, since
 * it finds the child widgets they work on.
 */
#include "arena/client/accounts/login/RegisterInputField.h"

#include "arena/client/accounts/login/RegisterView.h"
#include "arena/client/kit/widgets/WorldScreenScaler.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"

using platform::InputField;

namespace {

struct FieldLook {
  StringValueType caption;
  InputField::ContentType content;
  int limit;
  StringValueType placeholder;
};

// A confirm field shares the caption, content type and limit of the field it repeats; only its
// placeholder differs.
FieldLook LookOf(RegisterInputField::RegisterFieldType type) {
  using T = RegisterInputField::RegisterFieldType;
  switch (type) {
    case T::Username:
      return {StringValueType::USERNAME, InputField::ContentType::Alphanumeric, GameSpecs::USERNAME_MAX_LIMIT,
              StringValueType::USERNAME};
    case T::Email: return {StringValueType::EMAIL, InputField::ContentType::EmailAddress, 0, StringValueType::EMAIL};
    case T::EmailConfirm:
      return {StringValueType::EMAIL, InputField::ContentType::EmailAddress, 0, StringValueType::CONFIRM_EMAIL};
    case T::Password:
      return {StringValueType::PASSWORD, InputField::ContentType::Password, GameSpecs::PASSWORD_MAX_LIMIT,
              StringValueType::PASSWORD};
    case T::PasswordConfirm:
      return {StringValueType::PASSWORD, InputField::ContentType::Password, GameSpecs::PASSWORD_MAX_LIMIT,
              StringValueType::CONFIRM_PASSWORD};
  }
  return {};
}

}  // namespace

// Inner blanks stay. For "  Ann B \n" the first kept index is 2 and the last is 6, so 6 - 2 + 1 =
// 5 characters remain: "Ann B". Text of blanks alone returns early, since there is no first index
// to cut from.
std::string RegisterInputField::Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void RegisterInputField::Init(RegisterFieldType type, ::RegisterView* view) {
  Type = type;
  RegisterView = view;
  platform::SceneObject* o = Object();
  if (o->ChildCount() > 1) {
    // The check mark is found by its position as second child, so whoever builds a field must keep
    // that order.
    CheckMark = o->GetChild(1);
    CheckMark->SetActive(false);
  }
  if (auto* title = o->GetComponentInChildren<RegisterInputTitle>(true))
    FieldName = title->Object()->GetComponent<platform::Label>();
  // The leading colons pick the marker class; inside this class the plain name means the label
  // member.
  if (auto* error = o->GetComponentInChildren<::ErrorText>(true)) ErrorText = error->Object()->GetComponent<platform::Label>();
  InputField = o->GetComponentInChildren<platform::InputField>(true);
  if (InputField) {
    InputField->SetTextWithoutNotify({});
    InputField->onEndEdit.Add(this, [this](const std::string& text) { OnEndEdit(text); });
    InputField->onValueChanged.Add(this, [this](const std::string& text) { OnValueChanged(text); });
  }
  SetIsValid(false);
  Refresh();
  SetError({});
}

void RegisterInputField::Refresh() {
  const int32_t index = static_cast<int32_t>(Type);
  // The five types run from 0 to 4; any other value leaves the field's look as it was.
  if (index < 0 || index > 4) return;
  const FieldLook look = LookOf(Type);
  if (FieldName) FieldName->SetText(GameStringPool::GetString(look.caption) + ":");
  if (!InputField) return;
  InputField->SetContentType(look.content);
  InputField->SetCharacterLimit(look.limit);
  if (auto* placeholder = dynamic_cast<platform::Label*>(InputField->Placeholder()))
    placeholder->SetText(GameStringPool::GetString(look.placeholder));
}

// Becoming valid plays the sound, records the value and clears the error. The calls between this
// method and SetError cannot loop: SetError goes back only with false, which returns before the
// error is touched.
void RegisterInputField::SetIsValid(bool value) {
  isValid = value;
  if (CheckMark) CheckMark->SetActive(value);
  if (!value) return;
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot("attribute", 0.4f);
  LastValid = Value();
  SetError({});
}

void RegisterInputField::SetError(const std::string& text) {
  if (text.empty()) {
    if (ErrorText) ErrorText->Object()->SetActive(false);
  } else {
    if (ErrorText) ErrorText->Object()->SetActive(true);
    SetIsValid(false);
  }
  if (ErrorText) ErrorText->SetText(text);
}

std::string RegisterInputField::Error() const {
  return ErrorText && ErrorText->Object()->ActiveSelf() ? ErrorText->Text() : std::string();
}

// The state is dropped before the form is told, so a verdict the form gives in its handler is not
// wiped afterwards.
void RegisterInputField::OnValueChanged(const std::string&) {
  SetError({});
  SetIsValid(false);
  if (RegisterView) RegisterView->OnValueChanged(this);
}

// The text passed in is from before the trim, so it is ignored and listeners get Value() instead.
void RegisterInputField::OnEndEdit(const std::string&) {
  TrimValue();
  if (OnEndEditMethod) OnEndEditMethod(Value());
  if (RegisterView) RegisterView->OnEndEdit(this);
}

void RegisterInputField::TrimValue() {
  // Without notice: a trim is no new typing, so it neither clears the error nor the validity.
  if (InputField) InputField->SetTextWithoutNotify(Trimmed(InputField->Text()));
}

void RegisterInputField::Clear() {
  if (InputField) InputField->SetTextWithoutNotify({});
  SetError({});
  SetIsValid(false);
  // The remembered values go too, so a cleared field does not answer from an earlier entry.
  CachedErrorValue.clear();
  CachedInvalidValue.clear();
  LastValid.clear();
}
