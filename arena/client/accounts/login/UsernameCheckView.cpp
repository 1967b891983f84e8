/*
 * Asks for a display name, checks its length as it is typed and sends it to the backend on submit.
 * CheckForUsername decides whether the prompt stays: it is called once with the stored name when
 * the prompt is made, and again with the name the backend returns, so success closes the window by
 * the same path. The manager creates the prompt from a template and refuses while another child is
 * alive. The isDestroyed flag is shared by the ways of closing, so an object is not destroyed
 * twice.
 */
#include "arena/client/accounts/login/UsernameCheckView.h"

#include "arena/client/accounts/login/CreateAccountRules.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/WordChecker.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"

using platform::Log;

namespace {

std::string Text(StringValueType key) { return GameStringPool::GetString(key); }

// Both length limits are compared with this one count, so typing and the check of a stored name
// agree on what a character is.
int32_t Length(const std::string& text) { return static_cast<int32_t>(CreateAccountRules::CharacterCount(text)); }

}  // namespace

// --- the prompt -------------------------------------------------------------------------------

void UsernameCheckView::Init() {
  // ShowUsernameRequest calls Init and CheckForUsername calls it again; without this guard every
  // listener would be added twice.
  if (isInitialized) return;
  isInitialized = true;
  registerInputField = Object()->GetComponentInChildren<::RegisterInputField>(true);
  if (_submitButton) _submitButton->onClick.Add(this, [this] { OnSubmitUserName(); });
  if (!registerInputField) {
    Log::Debug("NUll register input field!");
    return;
  }
  registerInputField->Init(::RegisterInputField::RegisterFieldType::Username, nullptr);
  if (platform::InputField* input = registerInputField->InputField.Get()) {
    // The field's own listeners are removed after its Init, so that this view's length rules
    // decide whether the name is valid.
    input->onEndEdit.RemoveAll(registerInputField.Get());
    input->onValueChanged.RemoveAll(registerInputField.Get());
    input->onEndEdit.Add(this, [this](const std::string& text) { OnEndEdit(text); });
    input->onValueChanged.Add(this, [this](const std::string& text) { OnValueChanged(text); });
    input->ActivateInputField();
  }
  // Submit stays hidden until OnValueChanged finds the field valid.
  if (_submitButton) _submitButton->Object()->SetActive(false);
}

void UsernameCheckView::CheckForUsername(const std::string& name) {
  Init();
  // Only the lower limit counts here: a name that reaches it destroys the prompt, a shorter or
  // empty one shows it.
  if (Length(name) < GameSpecs::USERNAME_MIN_LIMIT) {
    Log::Debug("Username Missing!!!!");
    if (_titleText) _titleText->SetText(Text(StringValueType::USERNAME));
    Object()->SetActive(true);
    return;
  }
  Log::Debug("<color=aqua>UserName found! -> Destroying</color> " + name);
  DestroyWindow();
}

void UsernameCheckView::DestroyWindow() {
  // Set before the object is deactivated, so that an OnHidden caused by that returns at once.
  isDestroyed = true;
  Object()->SetActive(false);
  platform::SceneObject::Destroy(Object());
}

void UsernameCheckView::OnValueChanged(const std::string& text) {
  if (!registerInputField) return;
  const int32_t length = Length(text);
  if (text.empty()) {
    registerInputField->SetError({});
  } else if (length > GameSpecs::USERNAME_MAX_LIMIT) {
    registerInputField->SetError(Text(StringValueType::ERROR_USERNAME_TOO_LONG));
  } else if (length < GameSpecs::USERNAME_MIN_LIMIT) {
    registerInputField->SetError(Text(StringValueType::ERROR_USERNAME_TOO_SHORT));
  } else {
    registerInputField->SetError({});
    registerInputField->SetIsValid(true);
  }
  if (_submitButton) _submitButton->Object()->SetActive(registerInputField->IsValid());
}

void UsernameCheckView::OnSubmitUserName() {
  if (!registerInputField) return;
  if (!registerInputField->IsValid()) {
    if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
      popUps->ShowErrorPopUp(Text(StringValueType::ERROR_USERNAME_NOT_VALID));
    registerInputField->SetIsValid(false);
    return;
  }
  Log::Debug("Trying to submit USERNAME! " + registerInputField->Value());
  // The trimmed name is the one checked for bad words and sent, not the raw field text.
  const std::string name = ::RegisterInputField::Trimmed(registerInputField->Value());
  if (WordChecker* words = WordChecker::Instance(); words && words->ContainsBadWords(name)) {
    registerInputField->SetError(Text(StringValueType::ERROR_PROFANITY_CHECK));
    return;
  }
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowLoadingPopUp(8.f, false);
  platform::GameBackend::Instance().UpdateUserTitleDisplayName(
      name,
      {this, [this](const std::string& shown) {
         arena::server::LocalServerManager::SetTitleDisplayName(shown);
         if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
         // Comes last because it normally destroys this window; the name is stored and the loading
         // pop-up closed by then.
         CheckForUsername(shown);
       }},
      {this, [this](const platform::BackendError& error) { HandleError(error); }});
}

void UsernameCheckView::HandleError(const platform::BackendError& error) {
  if (registerInputField) registerInputField->SetError(Text(StringValueType::ERROR_USERNAME_ALREADY_EXISTS));
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) {
    popUps->HideLoadingPopUp();
    // The backend's message is escaped so that any markup in it appears as plain text.
    popUps->ShowErrorPopUp(FormatText("{0}: {1}", {error.ErrorName(), platform::RichText::Escape(error.ErrorMessage)}));
  }
  // Another submit is refused until an edit passes the length check and marks the field valid
  // again.
  if (registerInputField) registerInputField->SetIsValid(false);
}

// Hiding is enough to close for good, since OnHidden destroys the object.
void UsernameCheckView::Close() { Object()->SetActive(false); }

void UsernameCheckView::OnHidden() {
  if (isDestroyed) return;
  isDestroyed = true;
  platform::SceneObject::Destroy(Object());
}

// --- its manager ------------------------------------------------------------------------------

void UsernameCheckViewManager::Init() {
  if (isInitialized) return;
  isInitialized = true;
  for (UsernameCheckView* leftover : Object()->GetComponentsInChildren<UsernameCheckView>(true)) {
    // Marked first, so the leftover's own OnHidden does not destroy it again.
    leftover->isDestroyed = true;
    platform::SceneObject::Destroy(leftover->Object());
  }
}

UsernameCheckView* UsernameCheckViewManager::Prompt() const {
  for (size_t i = 0; i < Object()->ChildCount(); ++i) {
    platform::SceneObject* child = Object()->GetChild(i);
    // A closed prompt may still be among the children while it is being destroyed, and must not be
    // returned as the current one.
    if (child->IsDestroying()) continue;
    if (auto* view = child->GetComponent<UsernameCheckView>()) return view;
  }
  return nullptr;
}

void UsernameCheckViewManager::ShowUsernameRequest() {
  Init();
  // Any living child blocks a new prompt, even one without a UsernameCheckView. Init has run
  // before this, so leftovers it destroyed are not counted.
  for (size_t i = 0; i < Object()->ChildCount(); ++i)
    if (!Object()->GetChild(i)->IsDestroying()) return;
  platform::SceneObject* copy = platform::Templates::Instantiate(UsernameCheckViewTemplate, Object());
  if (!copy) return;
  copy->SetLocalScale({1, 1});
  platform::RectTransform::Get(copy)->SetAnchoredPosition({0, 0});
  auto* view = copy->GetComponentInChildren<UsernameCheckView>(true);
  if (!view) return;
  view->Init();
  std::optional<UserAccountInfo> account = arena::server::LocalServerManager::GetUserAccount();
  // Without an account the name is empty. A stored name that is long enough makes the new prompt
  // remove itself straight away.
  view->CheckForUsername(account ? account->TitleDisplayName : std::string());
}

void UsernameCheckViewManager::Close() {
  if (UsernameCheckView* view = Prompt()) view->Close();
}
