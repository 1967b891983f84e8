/*
 * Checks the sign-in panel and the banned-word checker in a headless app. The panel tests switch
 * the debug flag, build the panel in a scene, click its buttons and compare the whole status text,
 * with a fake backend standing in where data is saved. Providers, the backend instance and the
 * status label are static state shared between tests, so what a test installs has to be gone when
 * it ends.
 */
#include "foundation/BackendManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/WordChecker.h"
#include "platform/base/Log.h"
#include "platform/fakes/FakeGameBackend.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using platform::testing::FakeGameBackend;
using platform::testing::HeadlessApp;

namespace {

// Sets the global debug flag for one scope and puts the earlier value back. Declare it before a
// PanelFixture: CreatePanel reads the flag while the fixture is being constructed.
class DeveloperRun {
 public:
  explicit DeveloperRun(bool on) : _was(Log::IsDebugBuild()) { Log::SetDebugBuild(on); }
  ~DeveloperRun() { Log::SetDebugBuild(_was); }

 private:
  bool _was;
};

// Creates the panel inside a scene builder and then steps the app once, so tests start with a
// running scene. Status reads the shared label, not the fixture's own, so it follows whichever
// panel was bound last.
struct PanelFixture {
  HeadlessApp app;
  BackendManager* panel = nullptr;
  PanelFixture() {
    app.BuildScene([this](Scene&) { panel = BackendManager::CreatePanel(); });
    app.Step();
  }
  std::string Status() const { return BackendManager::DebugTmp() ? BackendManager::DebugTmp()->Text() : "<no label>"; }
};

TEST(BackendManager, SignInButtonsReachTheInstalledManagersOrSayTheyAreUnavailable) {
  DeveloperRun developer(true);
  PanelFixture f;
  ASSERT_NE(f.panel, nullptr);
  EXPECT_EQ(f.Status(), "");

  LogCapture log;
  f.panel->_signInButton->onClick.Invoke();
  // The exact match also shows that one click runs one handler: a second binding would repeat both
  // lines.
  EXPECT_EQ(f.Status(), "\nSign in pressed! \nsign-in unavailable");
  EXPECT_TRUE(log.Contains("sign-in unavailable"));

  int google = 0, device = 0;
  {
    // Both providers are tied to this object, so leaving the block uninstalls them without a Clear
    // call.
    Lifetimed accounts;
    BackendManager::StartGoogleSignIn.Set(&accounts, [&] { ++google; });
    BackendManager::StartAndroidSignIn.Set(&accounts, [&] {
      ++device;
      throw std::runtime_error("no <b>device</b> id");
    });
    f.panel->_signInButton->onClick.Invoke();
    // Despite its name, AndroidSignIn calls SignIn_Google. With the click before it, that makes
    // the google count 2, while device is raised only by the other button.
    f.panel->AndroidSignIn();
    f.panel->_debugTmp->SetText("");
    f.panel->_androidSignIn->onClick.Invoke();
    // The failure is shown, escaped, and goes no further.
    EXPECT_EQ(f.Status(), "\nSign in pressed! \nOops: no &lt;b&gt;device&lt;/b&gt; id Message: no &lt;b&gt;device&lt;/b&gt; id "
                          "Stack: ");
  }
  EXPECT_EQ(google, 2);
  EXPECT_EQ(device, 1);
  // The accounts' managers went: unavailable again, and nothing dangling is called.
  f.panel->_debugTmp->SetText("");
  f.panel->_androidSignIn->onClick.Invoke();
  EXPECT_EQ(f.Status(), "\nSign in pressed! \nsign-in unavailable");
}

TEST(BackendManager, StatusLinesAreAppendedEscapedAndErrorsShownInRed) {
  DeveloperRun developer(true);
  // Before any panel the lines have nowhere to go, and nothing breaks.
  BackendManager::OnDisplayMessage("early");
  PanelFixture f;
  BackendManager::OnDisplayMessage("");
  EXPECT_EQ(f.Status(), "\n");
  BackendManager::OnDisplayMessage("name <size=999>x");
  EXPECT_EQ(f.Status(), "\n\nname &lt;size=999&gt;x");

  f.panel->_debugTmp->SetText("");
  LogCapture log;
  BackendManager::OnBackendError({BackendErrorCode::AccountNotFound, "no <i>such</i> player", ""});
  EXPECT_EQ(f.Status(), "\n<color=red>AccountNotFound msg: no &lt;i&gt;such&lt;/i&gt; player</color>");
  // The log gets the same escaped line as the label, so the search text ends before the first tag.
  EXPECT_TRUE(log.Contains("AccountNotFound msg: no"));

  // The last panel made, here while the scene runs, owns the label.
  BackendManager* later = BackendManager::CreatePanel();
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(BackendManager::DebugTmp(), later->_debugTmp.Get());
  // This panel was made outside a scene builder, so a working button shows that CreatePanel binds
  // again once the fields are set.
  later->_signInButton->onClick.Invoke();
  EXPECT_EQ(later->_debugTmp->Text(), "\nSign in pressed! \nsign-in unavailable");
}

TEST(BackendManager, SaveGameDataWritesTheRunPrivatelyAndOnlyWhenThereIsOne) {
  DeveloperRun developer(true);
  PanelFixture f;
  auto backend = FakeGameBackend::Install();
  Lifetimed game;

  // No run loaded: nothing is sent.
  BackendManager::SaveGameData();
  // The call above had no provider at all; this one has a provider with nothing to give. Neither
  // may reach the backend.
  BackendManager::RunRecordJson.Set(&game, [] { return std::string(); });
  f.panel->SaveTest();
  EXPECT_EQ(backend->CallCount("UpdateUserData"), 0);

  // Not signed in: the backend's error is shown.
  BackendManager::RunRecordJson.Set(&game, [] { return std::string(R"({"Gold":5})"); });
  f.panel->SaveTest();
  f.app.Step(2);
  // The rejected attempt counts as a call too, which separates it from the cases above where
  // nothing was sent.
  EXPECT_EQ(backend->CallCount("UpdateUserData"), 1);
  EXPECT_NE(f.Status().find("<color=red>NotAuthenticated msg: "), std::string::npos) << f.Status();

  bool signedIn = false;
  backend->LoginWithDeviceId({"device-1", "Model", true, {}},
                             {&game, [&](const BackendLoginResult&) { signedIn = true; }}, {&game, [](const BackendError&) {}});
  f.app.Step(2);
  ASSERT_TRUE(signedIn);
  f.panel->SaveTest();
  f.app.Step(2);
  std::map<std::string, BackendUserDataRecord> stored;
  backend->GetUserData("", {BackendManager::UserDataKey},
                       {&game, [&](const std::map<std::string, BackendUserDataRecord>& d) { stored = d; }},
                       {&game, [](const BackendError&) {}});
  f.app.Step(2);
  // The key is spelled out here instead of using UserDataKey, so changing the constant, and with
  // it where existing saves are found, fails this test.
  ASSERT_EQ(stored.count("ZorvGameData"), 1u);
  EXPECT_EQ(stored["ZorvGameData"].Value, R"({"Gold":5})");
  EXPECT_EQ(stored["ZorvGameData"].Permission, BackendPermission::Private);

  // Another player cannot read it.
  const std::string owner = backend->CurrentPlayerId();
  backend->LoginWithDeviceId({"device-2", "Model", true, {}}, {&game, [](const BackendLoginResult&) {}},
                             {&game, [](const BackendError&) {}});
  f.app.Step(2);
  ASSERT_NE(backend->CurrentPlayerId(), owner);
  // Seeded with a dummy entry so that an empty map afterwards proves the success callback ran and
  // returned nothing; a refused or unanswered request would leave "untouched" in place.
  stored = {{"untouched", {}}};
  backend->GetUserData(owner, {BackendManager::UserDataKey},
                       {&game, [&](const std::map<std::string, BackendUserDataRecord>& d) { stored = d; }},
                       {&game, [](const BackendError&) {}});
  f.app.Step(2);
  EXPECT_TRUE(stored.empty());
  // Both are static and would otherwise carry over into the next test.
  BackendManager::RunRecordJson.Clear();
  GameBackend::SetInstance(nullptr);
}

TEST(BackendManager, OutsideADeveloperRunThereIsNoPanelAndNoSaveTest) {
  DeveloperRun developer(false);
  HeadlessApp app;
  auto backend = FakeGameBackend::Install();
  Lifetimed game;
  // With a run record ready to send, only the debug check in SaveTest can keep the call count at
  // 0.
  BackendManager::RunRecordJson.Set(&game, [] { return std::string("{}"); });
  BackendManager* made = nullptr;
  BackendManager* placed = nullptr;
  app.BuildScene([&](Scene&) {
    made = BackendManager::CreatePanel();
    // The second way a panel can appear: placed in the scene directly, it gets past CreatePanel's
    // check and has to be stopped by Initialise.
    placed = SceneObject::Create("Panel")->AddComponent<BackendManager>();
  });
  app.Step();
  EXPECT_EQ(made, nullptr);
  // A panel a scene carries anyway stays hidden and takes over no label.
  EXPECT_FALSE(placed->Object()->ActiveSelf());
  EXPECT_EQ(BackendManager::DebugTmp(), nullptr);
  placed->SaveTest();
  app.Step(2);
  EXPECT_EQ(backend->CallCount("UpdateUserData"), 0);
  BackendManager::RunRecordJson.Clear();
  GameBackend::SetInstance(nullptr);
}

// List lines are lowercased and trimmed, so "Darn \r" becomes "darn", but the tested name is only
// compared without case: "heck " with its space passes. Two line breaks in a row, or one at the
// end, leave an empty entry, and that entry makes an empty name count as banned.
TEST(WordChecker, MatchesTheWholeNameWithoutCaseAndKeepsEmptyLines) {
  WordChecker checker;
  checker.BadWords = WordChecker::SplitWordList("Darn \r\nHeck\n\nСУКА\nCoÑo\n");
  EXPECT_EQ(checker.BadWords, (std::vector<std::string>{"darn", "heck", "", "сука", "coño", ""}));
  const std::pair<std::string, bool> cases[] = {
      {"DARN", true},   {"darn", true},  {" darn", false}, {"darnit", false}, {"", true},
      {"Сука", true},   {"COÑO", true},  {"player", false}, {"heck ", false},
  };
  for (const auto& [name, banned] : cases) EXPECT_EQ(checker.ContainsBadWords(name), banned) << name;

  // No line break follows the single word, so there is no empty entry and an empty name is
  // accepted.
  WordChecker none;
  none.BadWords = WordChecker::SplitWordList("darn");
  EXPECT_FALSE(none.ContainsBadWords(""));
}

TEST(WordChecker, TheShippedListLoadsWhenTheCheckerIsCreated) {
  HeadlessApp app;
  WordChecker* checker = nullptr;
  app.BuildScene([&](Scene&) { checker = SceneObject::Create("Words")->AddComponent<WordChecker>(); });
  ASSERT_EQ(WordChecker::Instance(), checker);
  for (const char* banned : {"Shit", "MERDA", "Mierda", "Блядь", ""}) EXPECT_TRUE(checker->ContainsBadWords(banned)) << banned;
  // "shitake" begins with a banned word and still passes, because whole names are compared.
  for (const char* fine : {"Ana", "Mage42", "shitake"}) EXPECT_FALSE(checker->ContainsBadWords(fine)) << fine;

  LogCapture log;
  checker->_wordList = "Setup/NoSuchList";
  // A failed load empties the list that was loaded at creation instead of keeping the old words.
  checker->LoadBadWords();
  EXPECT_TRUE(checker->BadWords.empty());
  EXPECT_TRUE(log.Contains("no banned-word list"));
}

}  // namespace
