// The registration form, the account upgrade and the display-name prompt on the fake local backend:
// the validation table, the availability probes and their caches, the pages and terms, a
// registration sent, an upgrade that keeps a ticket and never the password.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/client/accounts/AccountsSceneFixture.h"
#include "arena/client/accounts/login/RegisterAccount.h"
#include "arena/client/accounts/login/RegisterScreens.h"
#include "arena/client/accounts/login/RegisterView.h"
#include "arena/client/accounts/login/TermsWindow.h"
#include "arena/client/accounts/login/UsernameCheckView.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/ports/OnlineSeams.h"
#include "arena/client/kit/popups/PopUpScreens.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/PopUpWindow.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/WordChecker.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/binding/BindingPackage.h"
#include "platform/fakes/FakeDevice.h"
#include "platform/fakes/FakeGameBackend.h"
#include "platform/fakes/FakeStores.h"
#include "platform/testing/ContextFixture.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"

using namespace platform;
using Type = RegisterInputField::RegisterFieldType;
using arena::server::LocalServerManager;

namespace {

// Binds only the registration form's signals, commands and mediator, so the tests drive the real
// probe and registration commands against the fake backend.
class RegisterPackage : public BindingPackage {
 protected:
  void MapBindings(CommandBinder& commands, InjectionBinder&, MediationBinder& mediation) override {
    BindRegisterRequests(commands, mediation);
  }
};

// Expected texts come from the same string pool the screens read, so rewording a message does not
// break a test.
std::string Text(StringValueType key) { return GameStringPool::GetString(key); }

// Builds a hub with the registration form, the upgrade window, the display-name prompts and a
// pop-up layer on one canvas. Tests type into the fields, step the app so that queued backend
// answers arrive, then read field errors, pop-ups and the shell's counters.
class RegisterTest : public ::testing::Test {
 protected:
  // The fake backend goes in before the scene is built, so whatever the screens ask of GameBackend
  // while starting already reaches the fake.
  void SetUp() override {
    Log::SetDebugBuild(true);
    backend = platform::testing::FakeGameBackend::Install();
    app.BuildScene([this](Scene&) {
      accounts_testing::CreateSettingsAndUpdater()->AddComponent<WordChecker>();
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      SceneObject* root = SceneObject::Create("Hub", canvas->Object());
      RectTransform::Get(root)->Stretch();
      root->AddComponent<platform::testing::PlainContextView>();
      root->AddComponent<RegisterPackage>();
      // The context view and its package are on the root before the menus are built below it.
      form = BuildRegisterMenu(*root)->GetComponent<RegisterView>();
      upgradeWindow = BuildRegisterAccountWindow(root);
      prompts = SceneObject::Create("Prompts", root)->AddComponent<UsernameCheckViewManager>();
      RectTransform::Get(prompts->Object())->Stretch();
      popUps = PopUpScreens::CreatePopUpLayer(canvas->Object());
    });
    RegisterAccountsRegisterScreens();
    // The mediator appears only once the context has run and taken in the form, so frames are
    // stepped before it is required.
    app.Step(2);
    ASSERT_TRUE(RegisterMediator::Instance());
  }
  // Both settings are global and outlive the fixture, so they are put back for the next test.
  void TearDown() override {
    GameBackend::SetInstance(nullptr);
    Log::SetDebugBuild(false);
  }

  // Index 0 is the user name, 1 and 2 are the e-mail and its confirmation, 3 and 4 the password
  // and its confirmation.
  RegisterInputField& Field(int32_t i) { return *form->Field(i); }
  // Typing a value and leaving the field, then the backend's answer.
  void Enter(int32_t i, const std::string& value) {
    // Without this the field could cut an overlong value, and the 21-letter name or the
    // 101-character password would never reach validation whole.
    Field(i).InputField->SetCharacterLimit(0);
    Field(i).InputField->SetText(value);
    // Setting the text does not end the edit, so the handler that starts validation is called by
    // hand.
    Field(i).OnEndEdit(value);
    // A probe's answer arrives in a later frame; reading the field without stepping would see it
    // still undecided.
    app.Step(3);
  }
  // Looks at the whole chain of parents, so a field on a hidden page counts as not shown even if
  // its own object is active. An empty reference counts as not shown too.
  bool Shown(const Ref<SceneObject>& o) { return o && o->ActiveInHierarchy(); }
  // Gives an empty string when no pop-up is up, which lets a test compare against "" to say that
  // nothing was shown.
  std::string PopUpText() {
    PopUpWindow* w = popUps->GetPopUpWindow();
    return popUps->IsPopUpOn() && w && w->WindowMessage() ? w->WindowMessage()->Text() : std::string();
  }
  // Creates an account directly at the backend, past the form, and then forgets the session so
  // that the test proper starts signed out.
  void Register(const std::string& name, const std::string& email, const std::string& password,
                const std::string& display = {}) {
    Lifetimed asker;
    bool done = false;
    // The error callback does nothing: a refused registration leaves done false and the assertion
    // below reports it.
    backend->RegisterUser({name, email, password, display, !name.empty()},
                          {&asker, [&](const BackendRegisterResult&) { done = true; }}, {&asker, [](const BackendError&) {}});
    app.Step(2);
    ASSERT_TRUE(done);
    backend->ForgetSession();
  }

  platform::testing::FakeStores stores;
  platform::testing::HeadlessApp app;
  std::shared_ptr<platform::testing::FakeGameBackend> backend;
  RegisterView* form = nullptr;
  SceneObject* upgradeWindow = nullptr;
  UsernameCheckViewManager* prompts = nullptr;
  PopUpSubHandler* popUps = nullptr;
  Lifetimed owner;
  // Stands in for the menu shell and counts the calls that would leave the form or quit to the
  // title. The user name is read through a pointer, so a test can change the name between steps; a
  // null pointer means no name.
  struct Shell : FakeShellPort {
    int left = 0;
    std::string* displayName = nullptr;
    int disconnects = 0;
    void GoToPreviousMenu() override { ++left; }
    std::string Username() override { return displayName ? *displayName : std::string(); }
    bool TryDisconnectAndQuit(bool) override {
      ++disconnects;
      return true;
    }
  } shell;
  // Bound to a member of shell, so it has to be declared after it.
  int& left = shell.left;
};

// Each row clears the form, enters the values in "before", enters the value under test and
// compares one field's error and validity. The rows sit on both sides of the limits: 3 and 20
// letters pass for a name, 2 and 21 fail; 6 and 100 characters pass for a password, 5 and 101
// fail.
TEST_F(RegisterTest, EachFieldIsCheckedAsItsEditEnds) {
  const std::string longPassword(100, 'p');
  const struct {
    const char* what;
    std::vector<std::pair<int32_t, std::string>> before;  // entered first
    int32_t field;
    std::string value;
    std::string error;  // on `errorField`, empty: the field is valid
    // A value of -1 means the error is expected on the edited field itself.
    int32_t errorField = -1;
  } cases[] = {
      {"3-letter name", {}, 0, "abc", ""},
      {"20-letter name", {}, 0, std::string(20, 'n'), ""},
      {"2-letter name", {}, 0, "ab", Text(StringValueType::ERROR_USERNAME_TOO_SHORT)},
      {"21-letter name", {}, 0, std::string(21, 'n'), Text(StringValueType::ERROR_USERNAME_TOO_LONG)},
      {"e-mail", {}, 1, "rookie@example.com", ""},
      {"bad e-mail", {}, 1, "rookie.example.com", Text(StringValueType::ERROR_EMAIL_FORMAT)},
      {"confirmation in other case", {{1, "rookie@example.com"}}, 2, "Rookie@Example.COM", ""},
      {"other confirmation", {{1, "rookie@example.com"}}, 2, "rookie@example.org",
       Text(StringValueType::ERROR_EMAIL_NO_MATCH)},
      {"6-character password", {}, 3, "abcdef", ""},
      {"100-character password", {}, 3, longPassword, ""},
      {"5-character password", {}, 3, "abcde", Text(StringValueType::ERROR_PASSWORD_TOO_SHORT)},
      {"101-character password", {}, 3, longPassword + "p", Text(StringValueType::ERROR_PASSWORD_TOO_LONG)},
      {"same confirmation", {{3, "Secret1"}}, 4, "Secret1", ""},
      // A confirmation that differs in letter case is refused: the player would not know the password.
      {"confirmation in other case", {{3, "Secret1"}}, 4, "secret1", Text(StringValueType::ERROR_PASSWORDS_NO_MATCH)},
      {"confirmation of a short password", {{3, "abc"}}, 4, "abc", Text(StringValueType::ERROR_PASSWORD_TOO_SHORT), 3},
      {"password changed under its confirmation", {{3, "Secret1"}, {4, "Secret1"}}, 3, "Secret2",
       Text(StringValueType::ERROR_PASSWORDS_NO_MATCH), 4},
  };
  for (const auto& c : cases) {
    // Values and errors of the previous row would otherwise take part in this row's pair checks.
    form->ClearAll();
    for (const auto& [i, v] : c.before) Enter(i, v);
    // Counted after the preparatory entries, so the difference below covers the tested entry
    // alone.
    const int probes = backend->CallCount("IsUsernameAvailable");
    Enter(c.field, c.value);
    // In the last row field 3 is edited from Secret1 to Secret2, but the error is expected on
    // field 4, whose confirmation no longer matches.
    const int32_t errorField = c.errorField >= 0 ? c.errorField : c.field;
    EXPECT_EQ(Field(errorField).Error(), c.error) << c.what;
    EXPECT_EQ(Field(errorField).IsValid(), c.error.empty()) << c.what;
    if (c.field == 0) {
      // "abc" must cause one query and "ab" none. The valid names differ from row to row, because
      // a remembered answer would be given without a query and the count would be 0.
      EXPECT_EQ(backend->CallCount("IsUsernameAvailable") - probes, c.error.empty() ? 1 : 0)
          << c.what << ": only a name of valid length is asked about";
    }
  }
  // Editing the e-mail after its confirmation checks the pair again.
  form->ClearAll();
  Enter(1, "rookie@example.com");
  Enter(2, "rookie@example.com");
  ASSERT_TRUE(Field(2).IsValid());
  // Only field 1 is edited here, yet the error must land on field 2, which was valid a moment
  // before.
  Enter(1, "other@example.com");
  EXPECT_EQ(Field(2).Error(), Text(StringValueType::ERROR_EMAIL_NO_MATCH));
}

// Every value is entered twice, and the number of queries shows what was remembered: 1 means the
// second entry was answered from the cache, 2 that the first answer was not kept, 0 that the
// backend was never asked.
TEST_F(RegisterTest, ProbesAskTheAvailabilityQueryOnceAndRememberOnlyRealAnswers) {
  Register("Taken1", "taken@example.com", "secret-words");
  const struct {
    const char* what;
    int32_t field;
    std::string value;
    const char* failNext;  // a query that fails once first
    BackendErrorCode code = BackendErrorCode::Success;
    std::string error;
    int queries;  // asked of the backend in all, after entering it twice
  } cases[] = {
      {"taken name", 0, "taken1", nullptr, {}, Text(StringValueType::ERROR_USERNAME_ALREADY_EXISTS), 1},
      {"free name", 0, "Fresh1", nullptr, {}, "", 1},
      {"profane name", 0, "shit", nullptr, {}, Text(StringValueType::ERROR_PROFANITY_CHECK), 0},
      {"name while the backend is down", 0, "Other1", "IsUsernameAvailable", BackendErrorCode::ServiceUnavailable, "", 2},
      {"taken e-mail", 1, "TAKEN@example.com", nullptr, {}, Text(StringValueType::ERROR_EMAIL_ALREADY_EXISTS), 1},
      {"free e-mail", 1, "new@example.com", nullptr, {}, "", 1},
      {"e-mail refused as malformed", 1, "odd@example.com", "IsEmailAvailable", BackendErrorCode::InvalidParams,
       Text(StringValueType::ERROR_EMAIL_FORMAT), 1},
  };
  for (const auto& c : cases) {
    form->ClearAll();
    const char* call = c.field == 0 ? "IsUsernameAvailable" : "IsEmailAvailable";
    const int before = backend->CallCount(call);
    // The failure is used up by the first entry; the second one gets the backend's ordinary
    // answer.
    if (c.failNext) backend->FailNext(c.failNext, c.code);
    Enter(c.field, c.value);
    // Only an outage is checked between the two entries. The InvalidParams row is a real answer
    // about the address, so it is remembered and needs just one query.
    if (c.failNext && c.code == BackendErrorCode::ServiceUnavailable) {
      EXPECT_FALSE(Field(c.field).IsValid()) << c.what;
      EXPECT_FALSE(Field(c.field).Error().empty()) << c.what << ": the failure is said";
    }
    Enter(c.field, c.value);
    // For "Other1" the first query fails and leaves an error, the second finds the name free and
    // must clear it, making two queries in all.
    EXPECT_EQ(Field(c.field).Error(), c.error) << c.what;
    EXPECT_EQ(Field(c.field).IsValid(), c.error.empty()) << c.what;
    EXPECT_EQ(backend->CallCount(call) - before, c.queries) << c.what;
    EXPECT_FALSE(backend->IsClientLoggedIn()) << c.what << ": a probe signs nobody in";
  }
  // Availability must come from the dedicated query and not from trial logins.
  EXPECT_EQ(backend->CallCount("LoginWithUsername") + backend->CallCount("LoginWithEmail"), 0);
}

// Walks from the first page to the terms and back, checking which of Next, Register and the fields
// are visible at each stop.
TEST_F(RegisterTest, PagesShowNextWhenValidAndRegisterOnlyWithTheTermsAccepted) {
  EXPECT_EQ(form->CurrentPageIndex(), 0);
  EXPECT_FALSE(Shown(form->_buttonNext));
  EXPECT_TRUE(Shown(Field(0).Object()));
  EXPECT_FALSE(Shown(Field(1).Object()));
  Enter(0, "Rookie7");
  EXPECT_TRUE(Shown(form->_buttonNext));
  // Invoked through the button, so the wiring of its click handler is tested along with the page
  // change.
  form->_buttonNext->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(form->CurrentPageIndex(), 1);
  EXPECT_TRUE(Shown(Field(1).Object()) && Shown(Field(2).Object()));
  EXPECT_FALSE(Shown(form->_buttonNext));
  // An index beyond the last page is clamped: with pages 0 to 3, 99 becomes 3. The jump also
  // passes over the pages that are still invalid.
  form->SetCurrentPageIndex(99);
  EXPECT_EQ(form->CurrentPageIndex(), 3) << "past the end is the last page";
  app.Step();
  EXPECT_FALSE(Shown(form->_buttonNext));
  EXPECT_FALSE(Shown(form->_buttonRegister));
  // The toggle's own change event shows and hides Register; no frame is stepped in between.
  form->TermsConditionsToggle->SetIsOn(true);
  EXPECT_TRUE(Shown(form->_buttonRegister));
  form->TermsConditionsToggle->SetIsOn(false);
  EXPECT_FALSE(Shown(form->_buttonRegister));
  auto* terms = form->Object()->GetComponentInChildren<TermsWindow>(true);
  ASSERT_TRUE(terms);
  EXPECT_FALSE(terms->Pieces().empty()) << "the terms show on their page";

  // Previous on page 0 would give index -1. Instead the shell is asked for the previous menu and
  // the index stays 0.
  form->SetCurrentPageIndex(0);
  form->_buttonPrevious->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(left, 1) << "Back from the first page leaves the form";
  EXPECT_EQ(form->CurrentPageIndex(), 0);
}

TEST_F(RegisterTest, ARegistrationIsSentWithoutLoggingThePasswordAndLeavesTheForm) {
  // Capturing starts before anything is typed, so a password written to the log at any stage, from
  // validation to sending, fails the test.
  LogCapture log;
  Enter(0, "Rookie7");
  Enter(1, "rookie@example.com");
  Enter(2, "rookie@example.com");
  Enter(3, "Secret-words1");
  Enter(4, "Secret-words1");
  // Jumps straight to the terms page; the earlier pages are already filled in.
  form->SetCurrentPageIndex(3);
  form->TermsConditionsToggle->SetIsOn(true);
  form->_buttonRegister->GetComponent<Button>()->onClick.Invoke();
  app.Step(3);
  EXPECT_EQ(left, 0) << "the success pop-up and the way out wait half a second";
  // Passes the half-second delay after success, so both the pop-up and the exit must have happened
  // by now.
  app.StepSeconds(0.6f);
  EXPECT_EQ(left, 1);
  EXPECT_NE(PopUpText().find("Rookie7"), std::string::npos) << PopUpText();
  EXPECT_FALSE(log.Contains("Secret-words1"));
  // The account is there, with the password as typed.
  Lifetimed asker;
  bool signedIn = false;
  // Forgetting the session makes the login below prove the stored credentials and not a session
  // left by the registration.
  backend->ForgetSession();
  // The name is given in lower case while the password is exactly as typed, so names match
  // regardless of case here.
  backend->LoginWithUsername("rookie7", "Secret-words1", {}, {&asker, [&](const BackendLoginResult&) { signedIn = true; }},
                             {&asker, [](const BackendError&) {}});
  app.Step(2);
  EXPECT_TRUE(signedIn);

  // Refused (the name is taken now): the backend's error is shown and the form is left.
  popUps->ClosePopUpWindow();
  form->ClearAll();
  Enter(0, "Other7");
  Enter(1, "rookie@example.com");
  Enter(3, "Secret-words1");
  form->SendRegisterUserRequest();
  app.Step(3);
  EXPECT_NE(PopUpText().find("EmailAddressNotAvailable"), std::string::npos) << PopUpText();
  // The counter is cumulative: one exit from the success and one from the refusal.
  EXPECT_EQ(left, 2);
}

// --- the account upgrade ------------------------------------------------------------------------

class UpgradeTest : public RegisterTest {
 protected:
  // Signs a guest in by device id, builds the player instance from that login and only then opens
  // the upgrade window, so the panel starts with a guest player in place.
  void SetUp() override {
    RegisterTest::SetUp();
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
    Lifetimed asker;
    backend->LoginWithDeviceId({"device-1", "model", true, {}}, {&asker, [&](const BackendLoginResult& r) { guest = r; }},
                               {&asker, [](const BackendError&) {}});
    app.Step(2);
    ASSERT_FALSE(guest.PlayerId.empty());
    // Takes the address of a fixture member, which lives until after TearDown has reset the
    // instance.
    LocalServerManager::InitPlayerInstance(&guest);
    // Tests change the player's name by assigning to displayName; an empty string stands for a
    // player without one.
    shell.displayName = &displayName;
    upgradeWindow->SetActive(true);
    app.Step();
    panel = upgradeWindow->GetComponentInChildren<RegisterAccount>(true);
  }
  // Undoes SetUp in reverse: the player instance goes before the lobby content, and both before
  // the base fixture.
  void TearDown() override {
    LocalServerManager::Reset();
    LobbyContent::Clear();
    RegisterTest::TearDown();
  }
  // Sets the texts without ending an edit, so what the panel shows afterwards comes from its
  // reaction to changed text.
  void Fill(const std::string& email, const std::string& pwd, const std::string& pwd2) {
    panel->EmailField()->SetText(email);
    panel->PwdField()->SetText(pwd);
    panel->PwdField2()->SetText(pwd2);
  }

  BackendLoginResult guest;
  RegisterAccount* panel = nullptr;
  std::string displayName = "Rookie7";
  int& disconnects = shell.disconnects;
};

// Register needs an e-mail and two equal, non-empty passwords; "secret" and "Secret" count as
// different. The second table checks which platform buttons appear.
TEST_F(UpgradeTest, RegisterShowsForEqualPasswordsAndTheButtonsFollowThePlatform) {
  const struct {
    std::string email, pwd, pwd2;
    bool shown;
  } fills[] = {{"", "secret", "secret", false}, {"a@b.cd", "secret", "Secret", false}, {"a@b.cd", "", "", false},
               {"a@b.cd", "secret", "secret", true}};
  for (const auto& f : fills) {
    Fill(f.email, f.pwd, f.pwd2);
    EXPECT_EQ(Shown(panel->_register), f.shown) << f.email << " " << f.pwd << "/" << f.pwd2;
  }
  // The last row leaves the six-letter "secret" in both fields, hence six stars.
  for (InputField* field : {panel->PwdField(), panel->PwdField2()})
    EXPECT_EQ(field->DisplayText(), "******") << "passwords are masked";
  const struct {
    PlatformKind kind;
    bool google, ios, facebook, separator;
  } platforms[] = {{PlatformKind::IPhone, false, true, false, true},
                   {PlatformKind::Android, true, false, true, true},
                   {PlatformKind::Desktop, false, false, true, false}};
  for (const auto& p : platforms) {
    // Each fake device lives for one pass of the loop, so the platform is set anew for every row.
    platform::testing::FakeDevice device;
    device.platform = p.kind;
    // The panel chooses its buttons when it is activated, so it is closed and reopened after the
    // platform changes.
    upgradeWindow->SetActive(false);
    upgradeWindow->SetActive(true);
    EXPECT_EQ(Shown(panel->_google), p.google);
    EXPECT_EQ(Shown(panel->_ios), p.ios);
    EXPECT_EQ(Shown(panel->_facebook), p.facebook);
    // The separator is not tied to Facebook alone: the desktop row shows that button without it.
    EXPECT_EQ(Shown(panel->_or), p.separator);
  }
}

// Each row breaks a single requirement: no name, a name of two letters, an address without @, a
// password of five characters.
TEST_F(UpgradeTest, NothingIsSentWithoutAValidUserNameEmailAndPassword) {
  const struct {
    std::string name, email, password;
  } refused[] = {{"", "rookie@example.com", "secret-words"},
                 {"ab", "rookie@example.com", "secret-words"},
                 {"Rookie7", "rookie.example.com", "secret-words"},
                 {"Rookie7", "rookie@example.com", "short"}};
  for (const auto& r : refused) {
    displayName = r.name;
    Fill(r.email, r.password, r.password);
    // Called directly, since the check on sending has to hold whatever the button's visibility
    // says.
    panel->RegisterBackendAccount();
    app.Step(2);
    EXPECT_FALSE(PopUpText().empty()) << r.name << " " << r.email;
    // A pop-up left open would make the next row's check pass without a new message.
    popUps->ClosePopUpWindow();
  }
  EXPECT_EQ(backend->CallCount("AddUsernamePassword"), 0);
}

// Follows one upgrade to its end: the account call, the saved login, the return to the title, the
// closed window and the pop-up.
TEST_F(UpgradeTest, AnUpgradeKeepsATicketNeverThePasswordAndSignsInAgain) {
  LogCapture log;
  Fill("rookie@example.com", "secret-words", "secret-words");
  panel->RegisterBackendAccount();
  app.Step(4);
  EXPECT_EQ(backend->CallCount("AddUsernamePassword"), 1);
  std::optional<LoginMessage> last = Option::Instance()->LastSavedLoginMessage();
  // The checks below dereference the optional, so the test stops here if nothing was saved.
  ASSERT_TRUE(last);
  EXPECT_EQ(last->LoginType, static_cast<int32_t>(LoginType::Normal));
  EXPECT_EQ(last->username, "rookie@example.com");
  // An empty password together with a remembered login means that the next sign-in rests on the
  // stored ticket.
  EXPECT_TRUE(last->password.empty());
  EXPECT_TRUE(Option::Instance()->HasRememberedLogin());
  EXPECT_TRUE(LocalServerManager::PlayerInstance()->UserDefaultData.AccountRegistered);
  EXPECT_EQ(disconnects, 1) << "back to the title";
  EXPECT_FALSE(upgradeWindow->ActiveSelf()) << "the window closes";
  EXPECT_EQ(PopUpText(), Text(StringValueType::ACCOUNT_REGISTERED));
  EXPECT_FALSE(log.Contains("secret-words"));
  // The window is only deactivated, so the panel pointer is still valid and its field can be read.
  EXPECT_TRUE(panel->PwdField()->Text().empty()) << "a closed panel keeps no password";
}

// The same code can end differently by login type: an already claimed account is silent for Normal
// but explained for IOS. Only the refused e-mail address closes the window.
TEST_F(UpgradeTest, BackendRefusalsFollowTheirCode) {
  const struct {
    BackendErrorCode code;
    LoginType type;
    std::string popUp;  // empty: none
    bool closes;
  } cases[] = {
      {BackendErrorCode::LinkedAccountAlreadyClaimed, LoginType::Normal, "", false},
      {BackendErrorCode::LinkedAccountAlreadyClaimed, LoginType::IOS, Text(StringValueType::ANOTHER_DEVICE_REGISTERED), false},
      {BackendErrorCode::DeviceAlreadyClaimed, LoginType::Normal, Text(StringValueType::DEVICE_ALREADY_CLAIMED), false},
      {BackendErrorCode::EmailAddressNotAvailable, LoginType::Normal, "EmailAddressNotAvailable: taken", true},
  };
  for (const auto& c : cases) {
    // Reopens the window in case the previous row closed it.
    upgradeWindow->SetActive(true);
    // The loading pop-up is raised first, so that the check below can prove the error handler
    // takes it down.
    popUps->ShowLoadingPopUp(8.f, false);
    // Fed to the handler directly, without a request. The expected "EmailAddressNotAvailable:
    // taken" joins the code's name with the error's last field, not with "message".
    panel->OnBackendError(BackendError{c.code, "message", "taken"}, c.type);
    app.Step();
    EXPECT_EQ(PopUpText(), c.popUp) << static_cast<int>(c.code);
    EXPECT_EQ(upgradeWindow->ActiveSelf(), !c.closes) << static_cast<int>(c.code);
    EXPECT_FALSE(popUps->IsLoading()) << "the wait ends";
    popUps->ClosePopUpWindow();
    app.Step();
  }
}

// --- the display-name prompt --------------------------------------------------------------------

TEST_F(UpgradeTest, TheDisplayNamePromptTakesANameOf3To20AndSetsIt) {
  // Asked twice in a row on purpose: the second request must not stack another prompt on the
  // first.
  prompts->ShowUsernameRequest();
  prompts->ShowUsernameRequest();
  app.Step();
  UsernameCheckView* prompt = prompts->Prompt();
  ASSERT_TRUE(prompt) << "a guest has no display name yet";
  EXPECT_EQ(prompts->Object()->ChildCount(), 1u) << "one prompt at a time";
  RegisterInputField* field = prompt->RegisterInputField();
  const struct {
    std::string name;
    bool valid;
  } names[] = {{"abc", true}, {std::string(20, 'n'), true}, {"ab", false}, {std::string(21, 'n'), false}};
  for (const auto& n : names) {
    field->InputField->SetCharacterLimit(0);
    // No edit is ended here, so validity and the submit button must follow each change of the
    // text.
    field->InputField->SetText(n.name);
    EXPECT_EQ(field->IsValid(), n.valid) << n.name;
    EXPECT_EQ(prompt->_submitButton->Object()->ActiveSelf(), n.valid) << n.name;
  }
  // The loop ended on an invalid 21-letter name, so a valid one is typed before submitting.
  field->InputField->SetText("Rookie7");
  prompt->OnSubmitUserName();
  // Leaves frames for the backend's answers before the new name and the closed prompt are checked.
  app.Step(4);
  EXPECT_EQ(LocalServerManager::GetUserAccount()->TitleDisplayName, "Rookie7");
  EXPECT_EQ(prompts->Prompt(), nullptr) << "a name found closes the prompt";
  prompts->ShowUsernameRequest();
  app.Step();
  EXPECT_EQ(prompts->Prompt(), nullptr) << "a player with a name is not asked";
}

}  // namespace
