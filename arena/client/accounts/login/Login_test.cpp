// The way in: the title's tap, the router by the last login, the login menu's panels and the
// sign-ins behind them, on the fake local backend (real password hashing and sessions).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/client/accounts/AccountsSceneFixture.h"
#include "arena/client/accounts/login/LoginManagerView.h"
#include "arena/client/accounts/login/LoginScreens.h"
#include "arena/client/accounts/login/LoginView.h"
#include "arena/client/accounts/login/SignInViewManager.h"
#include "arena/client/accounts/login/TouchScreenView.h"
#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/BackendManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/fakes/FakeGameBackend.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/EncryptedStore.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using Mode = LoginManagerView::LoginWindowMode;
using Code = kit::Menu::TypeOfMenu;

namespace {

constexpr const char* kEmail = "rookie@example.com";
constexpr const char* kPassword = "hunter2-secret";

class LoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetDebugBuild(true);
    backend = platform::testing::FakeGameBackend::Install();
    app.BuildScene([this](Scene&) {
      accounts_testing::CreateSettingsAndUpdater();
      popUps = SceneObject::Create("PopUps")->AddComponent<PopUpSubHandler>();
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      title = BuildTouchScreenMenu(*canvas->Object())->GetComponent<kit::Menu>();
      login = BuildLoginMenu(*canvas->Object())->GetComponent<kit::Menu>();
    });
    // The menu manager's part: one menu open at a time.
    shell.test = this;
    for (kit::Menu* m : {title, login}) {
      m->Init();
      m->Object()->SetActive(false);
    }
    login->GetComponent<LoginManagerView>()->Init();
    app.Step();
    Open(Code::TouchScreen);
  }
  void TearDown() override {
    GameBackend::SetInstance(nullptr);
    Log::SetDebugBuild(false);
  }

  void Open(Code code) {
    current = code == Code::Login ? login : title;
    for (kit::Menu* m : {title, login}) m->SetIsOpen(m == current);
  }
  LoginManagerView& View() { return *login->GetComponent<LoginManagerView>(); }
  Option& Settings() { return *Option::Instance(); }
  // The title's Play, then frames until the backend has answered.
  void TapPlay() {
    title->GetComponent<TouchScreenView>()->_enterBtn->onClick.Invoke();
    app.Step(20);
  }
  void Type(const std::string& path, const std::string& text) {
    SceneObject* o = login->Object()->FindChild(path);
    ASSERT_NE(o, nullptr) << path;
    o->GetComponent<InputField>()->SetText(text);
  }
  void Press(const std::string& path) {
    SceneObject* o = login->Object()->FindChild(path);
    ASSERT_NE(o, nullptr) << path;
    o->GetComponentInChildren<Button>(true)->onClick.Invoke();
    app.Step(20);
  }
  bool Shown(const std::string& path) {
    SceneObject* o = login->Object()->FindChild(path);
    return o && o->ActiveInHierarchy();
  }
  // A new account made through the new-account panel, which signs it in.
  void CreateAccount(const std::string& email, const std::string& password) {
    View().SetMode(Mode::NewAccount);
    Type("NewAccount/Email", email);
    Type("NewAccount/Password", password);
    Type("NewAccount/Password2", password);
    Press("NewAccount/CreateRow/Create");
  }
  // Everything the data folder holds, as text.
  static std::string DataFolderText() {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDirectory())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      all += text.str();
    }
    return all;
  }

  platform::testing::HeadlessApp app;
  Lifetimed owner;
  std::shared_ptr<platform::testing::FakeGameBackend> backend;
  PopUpSubHandler* popUps = nullptr;
  kit::Menu* title = nullptr;
  kit::Menu* login = nullptr;
  kit::Menu* current = nullptr;
  std::vector<std::string> signedIn;
  // The menu manager's part (one menu open at a time) and the shell's hand-over of a sign-in.
  struct Shell : FakeShellPort {
    LoginTest* test = nullptr;
    void GoToMenuOfType(TypeOfMenu code) override { test->Open(code); }
    kit::Menu* CurrentMenu() override { return test->current; }
    void SignedIn(const BackendLoginResult& r) override {
      test->signedIn.push_back(r.PlayerId);
      test->popUps->HideLoadingPopUp();
    }
    bool TryDisconnectAndQuit(bool) override {
      test->signedOut = true;
      return true;
    }
  } shell;
  bool signedOut = false;
};

TEST_F(LoginTest, EachModeShowsItsOwnPanelAndTheReturnButtonStepsBack) {
  struct Row {
    Mode mode;
    bool choose, existing, created, back;
  };
  const Row rows[] = {{Mode::Null, false, false, false, false},
                      {Mode::ChooseAccount, true, false, false, true},
                      {Mode::ExistingAccount, false, true, false, true},
                      {Mode::NewAccount, false, false, true, true}};
  Open(Code::Login);
  for (const Row& r : rows) {
    SCOPED_TRACE(EnumToString(r.mode));
    View().SetMode(r.mode);
    EXPECT_EQ(Shown("ChooseAccount"), r.choose);
    EXPECT_EQ(Shown("ExistingAccount"), r.existing);
    EXPECT_EQ(Shown("NewAccount"), r.created);
    EXPECT_EQ(Shown("ReturnButton"), r.back);
  }
  // Off the phones there is no guest quick play to offer: offline play takes its place.
  View().SetMode(Mode::ChooseAccount);
  EXPECT_FALSE(Shown("ChooseAccount/QuickPlay"));
  EXPECT_FALSE(Shown("ChooseAccount/Description"));
  EXPECT_TRUE(Shown("ChooseAccount/PlayOffline"));
  EXPECT_TRUE(Shown("ChooseAccount/OfflineNote"));
  EXPECT_TRUE(Shown("ChooseAccount/NewAccount"));
  // Return: from a form to the choice, from the choice to the title.
  View().SetMode(Mode::NewAccount);
  Press("ReturnButton");
  EXPECT_EQ(View().Mode(), Mode::ChooseAccount);
  Press("ReturnButton");
  EXPECT_EQ(current, title);
  EXPECT_EQ(View().Mode(), Mode::Null) << "the hidden menu shows no panel";
}

TEST_F(LoginTest, TheCreateButtonWorksOnlyForTwoEqualPasswordsAndAnEmailAndSaysWhyNot) {
  Open(Code::Login);
  View().SetMode(Mode::NewAccount);
  const std::string fillIn = kit::MenuText("LOGIN_FILL_IN_ALL", "Setup/LoginTexts");
  const std::string mismatch = GameStringPool::GetString(StringValueType::ERROR_PASSWORDS_NO_MATCH);
  ASSERT_FALSE(fillIn.empty());
  ASSERT_FALSE(mismatch.empty());
  struct Row {
    const char *email, *pwd, *pwd2;
    std::string reason;  // empty: Create can be pressed
  };
  const Row rows[] = {{"", "secret1", "secret1", fillIn},
                      {kEmail, "secret1", "", fillIn},
                      {kEmail, "secret1", "Secret1", mismatch},  // letter case counts
                      {"", "secret1", "secret2", mismatch},     // the mismatch is named first
                      {kEmail, "secret1", "secret1", ""}};
  Button* create = login->Object()->FindChild("NewAccount/CreateRow/Create")->GetComponent<Button>();
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.email) + " " + r.pwd + " " + r.pwd2);
    Type("NewAccount/Email", r.email);
    Type("NewAccount/Password", r.pwd);
    Type("NewAccount/Password2", r.pwd2);
    EXPECT_TRUE(Shown("NewAccount/CreateRow")) << "the button stays in its place";
    EXPECT_EQ(create->Interactable(), r.reason.empty());
    EXPECT_EQ(Shown("NewAccount/Reason"), !r.reason.empty());
    if (!r.reason.empty()) {
      EXPECT_EQ(login->Object()->FindChild("NewAccount/Reason")->GetComponent<Label>()->Text(), r.reason);
    }
  }
  // Create and the way to the paged form never lie on each other.
  const Rect createRect = RectTransform::Get(create->Object())->ScreenRect();
  const Rect formRect = RectTransform::Get(login->Object()->FindChild("NewAccount/RegisterForm"))->ScreenRect();
  EXPECT_TRUE(createRect.y >= formRect.y + formRect.height || formRect.y >= createRect.y + createRect.height)
      << "Create from " << createRect.y << ", form from " << formRect.y;
  for (const char* field : {"NewAccount/Password", "NewAccount/Password2", "ExistingAccount/Password"})
    EXPECT_EQ(login->Object()->FindChild(field)->GetComponent<InputField>()->GetContentType(),
              InputField::ContentType::Password)
        << field;
}

// The router by the last login: what a tap on the title does with it.
TEST_F(LoginTest, TheTitlesTapRoutesByTheLastLogin) {
  // An account to sign in again with; its ticket is remembered.
  Open(Code::Login);
  CreateAccount(kEmail, kPassword);
  ASSERT_EQ(signedIn.size(), 1u);
  const std::string player = signedIn[0];
  ASSERT_TRUE(Settings().HasRememberedLogin());
  const std::optional<std::string> ticket = EncryptedStore::Shared().GetText(Option::KEY_LOGIN_TICKET);

  struct Row {
    const char* how;
    std::function<void()> arrange;
    bool signsIn;
    Mode mode;  // the panel shown afterwards (Null: none, a sign-in ran)
    const char* call;  // the backend call that ran; empty: none
  };
  const Row rows[] = {
      {"none stored: the choice of account", [this] { Settings().ForgetLogin(); }, false, Mode::ChooseAccount, ""},
      {"a user-name login with its ticket: signed in again by the ticket alone",
       [this, ticket] {
         Settings().SetLastSavedLoginMessage(LoginMessage{kEmail, "", static_cast<int32_t>(LoginType::Normal)});
         if (ticket) EncryptedStore::Shared().SetText(Option::KEY_LOGIN_TICKET, *ticket);
       },
       true, Mode::Null, "LoginWithSessionTicket"},
      {"a user-name login without a ticket: the choice",
       [this] {
         Settings().ForgetLogin();
         Settings().SetLastSavedLoginMessage(LoginMessage{kEmail, "", static_cast<int32_t>(LoginType::Normal)});
       },
       false, Mode::ChooseAccount, ""},
      {"a social login: the choice",
       [this] { Settings().SetLastSavedLoginMessage(LoginMessage{"", "", static_cast<int32_t>(LoginType::Facebook)}); },
       false, Mode::ChooseAccount, ""},
      {"the device: a guest sign-in",
       [this] { Settings().SetLastSavedLoginMessage(LoginMessage{"", "", static_cast<int32_t>(LoginType::Device)}); },
       true, Mode::Null, "LoginWithDeviceId"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.how);
    Open(Code::TouchScreen);
    r.arrange();
    const size_t calls = backend->Calls().size();
    signedIn.clear();
    TapPlay();
    EXPECT_EQ(signedIn.size(), r.signsIn ? 1u : 0u);
    if (r.signsIn) {
      EXPECT_EQ(View().Mode(), Mode::Null);
    } else {
      EXPECT_EQ(current, login);
      EXPECT_EQ(View().Mode(), r.mode);
    }
    EXPECT_FALSE(popUps->IsLoading()) << "the loading pop-up never waits for nothing";
    const std::vector<std::string> made(backend->Calls().begin() + static_cast<std::ptrdiff_t>(calls), backend->Calls().end());
    if (*r.call) {
      EXPECT_NE(std::find(made.begin(), made.end(), r.call), made.end());
    } else {
      EXPECT_TRUE(made.empty());
    }
  }
  (void)player;
}

TEST_F(LoginTest, ThePlatformAccountSignsInByItsServerCodeAndIsRemembered) {
  Settings().SetLastSavedLoginMessage(LoginMessage{"", "", static_cast<int32_t>(LoginType::Google)});
  TapPlay();
  app.Step(20);
  ASSERT_EQ(signedIn.size(), 1u);
  EXPECT_EQ(backend->CallCount("LoginWithPlatformAccount"), 1);
  EXPECT_EQ(Settings().LastSavedLoginMessage()->LoginType, static_cast<int32_t>(LoginType::Google));
  // Signed in on the platform already: the panels stay hidden while it signs in again.
  signedIn.clear();
  Open(Code::TouchScreen);
  TapPlay();
  app.Step(20);
  EXPECT_EQ(signedIn.size(), 1u);
  EXPECT_EQ(View().Mode(), Mode::Null);
}

// A tap with nothing remembered leaves the player at the choice, with nothing left waiting to
// time out into a sign-out.
TEST_F(LoginTest, ATapWithNoLastLoginLeavesNothingToTimeOut) {
  TapPlay();
  EXPECT_EQ(current, login);
  EXPECT_EQ(View().Mode(), Mode::ChooseAccount);
  EXPECT_FALSE(popUps->IsLoading());
  app.StepSeconds(TouchScreenView::kLoadingSeconds + 1);
  EXPECT_FALSE(signedOut);
  EXPECT_EQ(current, login);
}

TEST_F(LoginTest, NoPasswordIsLoggedKeptOrFilledInAndAWrongOneIsRefused) {
  LogCapture log;
  Open(Code::Login);
  CreateAccount(kEmail, kPassword);
  ASSERT_EQ(signedIn.size(), 1u);
  const std::string player = signedIn[0];
  // The same account again through the existing-account panel: its name only is filled in.
  View().SetMode(Mode::ExistingAccount);
  EXPECT_EQ(login->Object()->FindChild("ExistingAccount/Username")->GetComponent<InputField>()->Text(), kEmail);
  EXPECT_EQ(login->Object()->FindChild("ExistingAccount/Password")->GetComponent<InputField>()->Text(), "");
  // A wrong password: refused, told, nobody signed in, the remembered login untouched.
  signedIn.clear();
  Type("ExistingAccount/Password", "not-the-password");
  Press("ExistingAccount/Login");
  EXPECT_TRUE(signedIn.empty());
  EXPECT_FALSE(popUps->IsLoading());
  EXPECT_TRUE(Settings().HasRememberedLogin());
  // The right one signs in, and a tap later signs in again by the ticket.
  Type("ExistingAccount/Password", kPassword);
  Press("ExistingAccount/Login");
  ASSERT_EQ(signedIn.size(), 1u);
  EXPECT_EQ(signedIn[0], player);
  signedIn.clear();
  Open(Code::TouchScreen);
  TapPlay();
  ASSERT_EQ(signedIn.size(), 1u);

  const std::optional<std::string> ticket = EncryptedStore::Shared().GetText(Option::KEY_LOGIN_TICKET);
  ASSERT_TRUE(ticket && !ticket->empty());
  for (const std::string& secret : {std::string(kPassword), std::string("not-the-password"), *ticket}) {
    EXPECT_FALSE(log.Contains(secret)) << "logged: " << secret;
  }
  const std::string stored = DataFolderText();
  EXPECT_EQ(stored.find(kPassword), std::string::npos) << "the password is in the data folder";
  EXPECT_EQ(stored.find(*ticket), std::string::npos) << "the ticket is kept only sealed";
}

TEST_F(LoginTest, AShortPasswordOrABadEmailIsRefusedBeforeAnythingIsSent) {
  Open(Code::Login);
  struct Row {
    const char* how;
    std::function<void()> act;
  };
  const Row rows[] = {
      {"a new account with five characters", [this] { CreateAccount(kEmail, "12345"); }},
      {"a new account with a malformed address", [this] { CreateAccount("rookie@", kPassword); }},
      {"an existing account with five characters",
       [this] {
         View().SetMode(Mode::ExistingAccount);
         Type("ExistingAccount/Username", kEmail);
         Type("ExistingAccount/Password", "12345");
         Press("ExistingAccount/Login");
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.how);
    const size_t calls = backend->Calls().size();
    r.act();
    EXPECT_EQ(backend->Calls().size(), calls) << backend->Calls().back();
    EXPECT_TRUE(signedIn.empty());
    EXPECT_FALSE(popUps->IsLoading());
    popUps->ClosePopUpWindow();
    app.Step();
  }
}

// An answer that arrives after the login menu is gone reaches nobody.
TEST_F(LoginTest, AnAnswerAfterTheMenuIsGoneIsIgnored) {
  Open(Code::Login);
  View().SetMode(Mode::ExistingAccount);
  Type("ExistingAccount/Username", kEmail);
  Type("ExistingAccount/Password", kPassword);
  login->Object()->FindChild("ExistingAccount/Login")->GetComponent<Button>()->onClick.Invoke();
  current = nullptr;
  SceneObject::Destroy(login->Object());
  login = nullptr;
  title = nullptr;
  app.Step(20);
  EXPECT_TRUE(signedIn.empty());
}


// The authoring tool's older login view goes straight to the tool's lobby, and it sends the last
// login only the first time it shows in a process.
TEST_F(LoginTest, TheOlderLoginViewWorksOfflineAtOnceAndMasksItsPassword) {
  const std::vector<std::string>& calls = shell.calls;
  InputField* password = nullptr;
  {
    BuildScope scope;  // the fields are set before the view starts, as a scene sets them
    SceneObject* root = SceneObject::Create("LoginView");
    SceneObject* fields = SceneObject::Create("Fields", root);
    password = DefaultControls::CreateInputField(fields, "Password", "");
    auto* view = root->AddComponent<LoginView>();
    view->_passwordField = password;
    view->_workOfflineBtn = DefaultControls::CreateButton(fields, "WorkOffline", "");
  }
  app.Step(2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "offline"), 1) << "pressed on its first frame";
  EXPECT_EQ(password->GetContentType(), InputField::ContentType::Password);
  LoginView::SetAutoLogin(true);
  EXPECT_TRUE(LoginView::AutoLogin());
  EXPECT_FALSE(LoginView::AutoLogin()) << "once a process";
}

// A sign-in button whose kind was the last login signs in again by itself; one for another
// platform hides.
TEST_F(LoginTest, ASignInButtonOfTheLastLoginsKindSignsInByItself) {
  Settings().SetLastSavedLoginMessage(LoginMessage{"", "", static_cast<int32_t>(LoginType::Facebook)});
  auto* facebook = DefaultControls::CreateButton(nullptr, "Facebook", "")->Object()->AddComponent<FacebookSignInButton>();
  auto* google = DefaultControls::CreateButton(nullptr, "Google", "")->Object()->AddComponent<GoogleSignInButton>();
  app.Step(2);
  EXPECT_TRUE(facebook->Object()->ActiveSelf());
  EXPECT_FALSE(google->Object()->ActiveSelf()) << "not on this platform";
  EXPECT_FALSE(popUps->IsLoading()) << "a way this build does not offer leaves nothing waiting";
  EXPECT_FALSE(current->Object()->ActiveSelf()) << "the menu under it was hidden";
}

// The developer's backend panel signs in by the device or the platform's account and says how it
// went; the platform's one-time code never shows.
TEST_F(LoginTest, TheDeveloperPanelSignsInAndReportsWithoutItsCode) {
  BackendManager* panel = BackendManager::CreatePanel();
  ASSERT_NE(panel, nullptr);
  LogCapture log;
  BackendManager::SignIn_Android();
  app.Step(10);
  EXPECT_EQ(backend->CallCount("LoginWithDeviceId"), 1);
  EXPECT_NE(panel->_debugTmp->Text().find("Got a result!"), std::string::npos) << panel->_debugTmp->Text();
  BackendManager::SignIn_Google();
  app.Step(10);
  EXPECT_EQ(backend->CallCount("LoginWithPlatformAccount"), 1);
  EXPECT_TRUE(signedIn.empty()) << "the panel signs in at the backend only";
  EXPECT_EQ(panel->_debugTmp->Text().find("sign-in unavailable"), std::string::npos);
}

// A guest account made by this device's first sign-in is bound to the device before it is used;
// later sign-ins find it.
TEST_F(LoginTest, TheDevicesFirstSignInLinksItsNewAccountOnce) {
  SignInViewManager* signIns = SignInViewManager::Instance();
  ASSERT_NE(signIns, nullptr);
  signIns->QuickPlay();
  app.Step(20);
  ASSERT_EQ(signedIn.size(), 1u);
  const int links = backend->CallCount("LinkDeviceId");
  backend->ForgetSession();
  signIns->QuickPlay();
  app.Step(20);
  ASSERT_EQ(signedIn.size(), 2u);
  EXPECT_EQ(signedIn[1], signedIn[0]) << "the same guest";
  EXPECT_EQ(backend->CallCount("LinkDeviceId"), links) << "linked at most once, when it was new";
  EXPECT_EQ(Settings().LastSavedLoginMessage()->LoginType, static_cast<int32_t>(LoginType::Device));
}
}  // namespace
