// The registration form by input through the real menus: from the login menu's new-account panel,
// page by page to the terms and Register, and back to the login menu; and the guest's register
// prompt opening the account-upgrade window.
#include <gtest/gtest.h>

#include "arena/client/accounts/login/RegisterAccount.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/PopUpWindow.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/shell/MenuManagerView.h"
#include "arena/client/shell/RoadFixture.h"
#include "foundation/GameStringPool.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

// Both tests start from the title scene that the base fixture sets up; the helpers here only add
// typing and finding the prompt's button.
class RegisterRoadTest : public road_testing::TitleRoadTest {
 protected:
  // Typed into a field, then Return ends its edit; the backend's answer follows.
  void TypeInto(const std::string& path, const std::string& text) {
    // The tap comes first so that the field is being edited when the text is injected.
    TapAt(path);
    Input::InjectText(text);
    app.Step(2);
    // Press and release fall in different frames, so the frame between them sees the key held
    // down.
    Input::InjectKeyDown(KeyCode::Return);
    app.Step();
    Input::InjectKeyUp(KeyCode::Return);
    app.Step(4);
  }
  // The prompt's button captioned Register.
  static Button* RegisterButton() {
    for (Button* b : PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->GetComponentsInChildren<Button>())
      if (auto* label = b->Object()->GetComponentInChildren<Label>(true);
          label && label->Text() == GameStringPool::GetString(StringValueType::REGISTER))
        return b;
    // With no such caption the result is null, which the tests assert against before they use the
    // button.
    return nullptr;
  }
};

TEST_F(RegisterRoadTest, AnAccountIsRegisteredPageByPageFromTheLoginMenu) {
  TapOn(Menus().CurrentMenu()->Object()->FindChild("EnterButton"));
  ASSERT_TRUE(WaitFor(Code::Login));
  TapAt("ChooseAccount/NewAccount");
  TapAt("NewAccount/RegisterForm");
  ASSERT_TRUE(WaitFor(Code::Register));
  TypeInto("Username/Input", "Rookie7");
  TapAt("Next");
  TypeInto("Email/Input", "rookie@example.com");
  TypeInto("EmailConfirm/Input", "rookie@example.com");
  TapAt("Next");
  TypeInto("Password/Input", "secret-words");
  // The mask shows one asterisk per character: "secret-words" has 6 + 1 + 5 = 12. The password
  // itself must not be readable in the field.
  EXPECT_EQ(Find("Password/Input")->GetComponent<InputField>()->DisplayText(), "************");
  TypeInto("PasswordConfirm/Input", "secret-words");
  TapAt("Next");
  // Checked before the toggle is tapped, because afterwards the button is expected to be there for
  // the next tap.
  EXPECT_FALSE(Find("Register")->ActiveInHierarchy()) << "not before the terms are accepted";
  TapAt("Terms/AcceptToggle");
  TapAt("Register");
  app.StepSeconds(1);
  // Exactly one call: a form that sent its data page by page, or twice on Register, would fail
  // here.
  EXPECT_EQ(backend->CallCount("RegisterUser"), 1);
  EXPECT_TRUE(WaitFor(Code::Login)) << "the form is left for the login menu";
  // The pop-up window must be up over the login menu once the form has been left.
  EXPECT_TRUE(PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->ActiveInHierarchy());
}

TEST_F(RegisterRoadTest, TheRegisterPromptOpensTheUpgradeWindow) {
  // The prompt is reached through the port, so the shell must have lent its implementation before
  // Get is used.
  ASSERT_TRUE(ShellPort::IsLent());
  ShellPort::Get().PromptRegisterDevice(StringValueType::REGISTER_PROMPT);
  app.Step(2);
  PopUpWindow* prompt = PopUpSubHandler::Instance()->GetPopUpWindow();
  ASSERT_TRUE(prompt->Object()->ActiveInHierarchy());
  ASSERT_NE(RegisterButton(), nullptr);
  // The click handler is invoked directly here, so this step does not depend on where the button
  // lies on screen.
  RegisterButton()->onClick.Invoke();
  app.Step(2);
  SceneObject* window = Menus().View()->_registerDeviceWindow.Get();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->ActiveInHierarchy());
  auto* panel = window->GetComponentInChildren<RegisterAccount>();
  ASSERT_NE(panel, nullptr);
  TapOn(panel->_return.Get());
  EXPECT_FALSE(window->ActiveInHierarchy());
  // A second prompt shows the panel again.
  ShellPort::Get().PromptRegisterDevice(StringValueType::REGISTER_PROMPT);
  app.Step(2);
  ASSERT_NE(RegisterButton(), nullptr);
  RegisterButton()->onClick.Invoke();
  app.Step(2);
  // This is the panel pointer taken at the first opening: closing the window must leave that same
  // panel alive and able to show again.
  EXPECT_TRUE(panel->Object()->ActiveInHierarchy());
}

}  // namespace
