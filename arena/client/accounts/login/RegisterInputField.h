#pragma once
// One field of the registration form (and of the display-name prompt): a caption, a text input, an
// error line and a check mark shown while the value is valid. A field remembers the last value that
// became valid and the last value a probe found unusable, so the same value is not asked twice.
#include <functional>
#include <string>

#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

class RegisterView;

// Marks the child that carries a field's caption.
class RegisterInputTitle : public platform::Component {};

class RegisterInputField : public platform::Component {
 public:
#define REGISTER_FIELD_TYPE(X) X(Username, 0) X(Email, 1) X(EmailConfirm, 2) X(Password, 3) X(PasswordConfirm, 4)
  NAMED_MEMBER_ENUM(RegisterFieldType, int32_t, REGISTER_FIELD_TYPE)

  platform::Ref<platform::Label> FieldName;
  platform::Ref<platform::InputField> InputField;
  platform::Ref<platform::Label> ErrorText;
  platform::Ref<platform::SceneObject> CheckMark;
  std::function<void(const std::string&)> OnEndEditMethod;  // nothing sets it
  RegisterFieldType Type = RegisterFieldType::Username;
  platform::Ref<::RegisterView> RegisterView;  // none for the display-name prompt's field
  std::string LastValid;
  std::string CachedInvalidValue;
  std::string CachedErrorValue;

  void Init(RegisterFieldType type, ::RegisterView* view);
  // Caption, input rules and placeholder by type.
  void Refresh();
  void OnValueChanged(const std::string& text);
  void OnEndEdit(const std::string& text);
  void TrimValue();
  void Clear();
  // Empty hides the error line; any other text shows it and makes the field invalid.
  void SetError(const std::string& text);
  bool IsValid() const { return isValid; }
  void SetIsValid(bool value);
  std::string Value() const { return InputField ? InputField->Text() : std::string(); }
  // The error line's text while it shows, else empty.
  std::string Error() const;

  // Surrounding white space cut off.
  static std::string Trimmed(const std::string& text);

 private:
  bool isValid = false;
};
