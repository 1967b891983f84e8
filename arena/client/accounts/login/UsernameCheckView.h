#pragma once
// The display-name prompt: a window asking a player without a display name for one, which it sets at
// the backend. Its manager makes at most one prompt at a time; nothing in the game offers it yet.
#include <string>

#include "arena/client/accounts/login/RegisterInputField.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/services/GameBackend.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

class UsernameCheckView : public platform::Component {
 public:
  platform::Ref<platform::Button> _submitButton;
  platform::Ref<platform::Label> _titleText, _explanationText;
  bool isDestroyed = false;
  bool isInitialized = false;

  ::RegisterInputField* RegisterInputField() const { return registerInputField.Get(); }
  void SetRegisterInputField(::RegisterInputField* field) { registerInputField = field; }

  void Init();
  void CheckForUsername(const std::string& name);
  void OnValueChanged(const std::string& text);
  void OnEndEdit(const std::string&) {}
  void OnSubmitUserName();
  void HandleError(const platform::BackendError& error);
  void Close();

 protected:
  void OnHidden() override;

 private:
  void DestroyWindow();
  platform::Ref<::RegisterInputField> registerInputField;
};

class UsernameCheckViewManager : public platform::Component {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI_Prefabs/UsernameRequestWindow";
  std::string UsernameCheckViewTemplate = kTemplatePath;
  bool isInitialized = false;

  void Init();
  void CheckUsername() {}
  void ShowUsernameRequest();
  void Close();
  UsernameCheckView* Prompt() const;
};
