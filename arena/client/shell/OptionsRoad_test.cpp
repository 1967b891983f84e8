// The options as a player reaches them: the top bar's icon over the title and the lobby opens them,
// the back key and their Back button close them, "Log in with another account" signs the player out
// to the login menu. In a developer run they offer the authoring tool: an edit saved there is what
// a new player fights after the game is started again on the same data folder.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "arena/client/accounts/login/LoginManagerView.h"
#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/authoring/story/StoryCreatorView.h"
#include "arena/client/authoring/story/StoryEnemiesPanel.h"
#include "arena/client/authoring/story/StoryEnemyWindow.h"
#include "arena/client/authoring/story/StoryStagePanel.h"
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/VisualBattleManager.h"
#include "arena/client/kit/menu/WindowView.h"
#include "arena/client/shell/BattleByTapsFixture.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/data/LobbyContent.h"
#include "foundation/LanguageInfo.h"
#include "foundation/OptionManager.h"
#include "foundation/SceneLoaderView.h"
#include "platform/base/Resources.h"
#include "arena/client/shell/RoadLookFixture.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace fs = std::filesystem;
using platform::SceneObject;

namespace {

// The shown object of that name in any loaded scene; null when none shows.
SceneObject* Shown(const std::string& name) { return road_testing::ShownNamed(name); }

bool LabelShows(const std::string& text) {
  for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
    for (SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
      for (platform::Label* label : root->GetComponentsInChildren<platform::Label>(false))
        if (label->Text() == text) return true;
  return false;
}

// What the pointer reaches at the middle of `o`: `o` itself (or a child), nothing above it.
bool OnTop(SceneObject* o) {
  platform::Graphic* hit = platform::EventSystem::Raycast(platform::RectTransform::Get(o)->ScreenRect().Center());
  for (SceneObject* at = hit ? hit->Object() : nullptr; at; at = at->Parent())
    if (at == o) return true;
  return false;
}

OptionManager* OptionsShown() {
  SceneObject* window = Shown("Options");
  return window ? window->GetComponent<OptionManager>() : nullptr;
}

class OptionsRoadTest : public road_testing::TitleRoadTest {
 protected:
  void SetUp() override {
    _authored = fs::temp_directory_path() / ("options-road-" + std::to_string(::getpid()));
    fs::remove_all(_authored);
    platform::Resources::SetAuthoredRoot(_authored.string());
    LobbyContent::Clear();
    platform::SceneManager::Register(4, "AssetMaker", [](platform::Scene&) { BuildArenaSceneRoot(SceneCode::AssetMaker); });
    arena::server::InstallBattleServer();
    TitleRoadTest::SetUp();
  }
  void TearDown() override {
    road_testing::RemoveBattleServer();
    TitleRoadTest::TearDown();
    LobbyContent::Clear();
    platform::Resources::SetAuthoredRoot("");
    fs::remove_all(_authored);
  }
  // A tap on the middle of the shown object of that name, wherever it is.
  void TapShown(const std::string& name) {
    SceneObject* o = Shown(name);
    ASSERT_NE(o, nullptr) << name << " is not shown";
    ASSERT_TRUE(OnTop(o)) << name << " is covered";
    TapOn(o);
  }
  // The options icon tapped: the options screen is open and on top.
  void OpenOptionsByTap() {
    TapShown("OptionsIcon");
    app.Step(2);
    ASSERT_NE(OptionsShown(), nullptr) << "the options opened";
    ASSERT_TRUE(LabelShows(GameStringPool::GetString(StringValueType::OPTION)));
    ASSERT_TRUE(OnTop(Shown("BackButton"))) << "nothing lies over the options";
  }
  // Opens a drop-down by a tap, scrolls its list by drags until the option with that text shows,
  // and taps it.
  void Choose(platform::Dropdown* dropDown, const std::string& option) {
    ASSERT_NE(dropDown, nullptr);
    TapOn(dropDown->Object());
    ASSERT_TRUE(dropDown->List());
    SceneObject* row = nullptr;
    for (platform::Label* label : dropDown->List()->GetComponentsInChildren<platform::Label>(false))
      if (label->Text() == option) row = label->Object()->Parent();
    ASSERT_TRUE(row) << "no option " << option;
    const platform::Rect list = platform::RectTransform::Get(dropDown->List())->ScreenRect();
    for (int drags = 0; drags < 40 && !OnTop(row); ++drags) {
      const float step = platform::RectTransform::Get(row)->ScreenRect().Center().y > list.Center().y ? -list.height / 3
                                                                                                     : list.height / 3;
      app.Drag(list.Center(), {list.Center().x, list.Center().y + step});
      app.Step();
    }
    ASSERT_TRUE(OnTop(row)) << option << " never scrolled into view";
    TapOn(row);
  }
  // The screen as the player sees it after `step`: nothing overlaps, no text leaves its box.
  void Look(const std::string& step) { road_testing::LookAt(app, step); }
  // The options opened over the title and over the lobby, in each language the picker offers.
  void LookInEveryLanguage() {
    Look("title");
    ASSERT_NO_FATAL_FAILURE(OpenOptionsByTap());
    std::set<std::string> seen;
    for (size_t i = 0; i < LanguageInfo::AvailableLanguages.size(); ++i) {
      const std::string language(EnumToString(Option::Instance()->Language()));
      seen.insert(language);
      Look("options " + language);
      if (language == "Russian") Shot("russian-" + std::to_string(road_testing::g_titleRoadScreen.width));
      ASSERT_NO_FATAL_FAILURE(TapOn(OptionsShown()->_language->FindChild("Forward")));
    }
    EXPECT_EQ(seen.size(), LanguageInfo::AvailableLanguages.size()) << "the picker went through every language";
    ASSERT_NO_FATAL_FAILURE(TapShown("BackButton"));
    ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("layout@example.com", "secret-word"));
    ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Layout"));
    CloseLobbyGreetings();
    Look("lobby");
  }
  void Shot(const std::string& name) { app.Screenshot(platform::testing::OutputDir() + "/arena-options-" + name + ".png"); }

  fs::path _authored;
};

TEST_F(OptionsRoadTest, TheIconOpensTheOptionsOverTheTitleAndTheLobbyAndTheBackKeyOrBackClosesThem) {
  ASSERT_EQ(Current(), Code::TouchScreen);
  Shot("title-icon");
  ASSERT_NO_FATAL_FAILURE(OpenOptionsByTap());
  Shot("title");
  // The back key goes to the open window first: it closes, the title stays.
  app.Key(platform::KeyCode::Escape);
  app.Step(2);
  EXPECT_EQ(OptionsShown(), nullptr);
  EXPECT_EQ(Current(), Code::TouchScreen);
  EXPECT_FALSE(PopUpSubHandler::Instance()->IsPopUpOn()) << "no quit question while a window took the key";

  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("options@example.com", "secret-word"));
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Tuner"));
  CloseLobbyGreetings();
  // The store carries the signed-in player's id (a purchase names its account by it).
  EXPECT_FALSE(ClientManager::BackendId.empty());
  EXPECT_EQ(PlayerData::Instance()->BackendId, ClientManager::BackendId);
  Shot("lobby-icon");
  ASSERT_NO_FATAL_FAILURE(OpenOptionsByTap());
  Shot("lobby");
  ASSERT_NO_FATAL_FAILURE(TapShown("BackButton"));
  EXPECT_EQ(OptionsShown(), nullptr);
  EXPECT_EQ(Current(), Code::Lobby);

  // A setting changed by a tap is stored at once.
  ASSERT_NO_FATAL_FAILURE(OpenOptionsByTap());
  const bool blood = Option::Instance()->Blood();
  ASSERT_NO_FATAL_FAILURE(TapOn(OptionsShown()->_blood->GetComponentInChildren<platform::Toggle>()->Object()));
  EXPECT_NE(Option::Instance()->Blood(), blood);

  // Another account: the player is signed out and the login menu asks which account.
  ASSERT_NO_FATAL_FAILURE(TapOn(OptionsShown()->_login_as->GetComponentInChildren<platform::Button>()->Object()));
  app.Step(3);
  EXPECT_EQ(OptionsShown(), nullptr);
  EXPECT_EQ(ClientManager::Instance()->State, ClientManager::ClientState::Outside);
  EXPECT_EQ(PlayerData::Instance()->UserDefaultData(), nullptr) << "the player's data is dropped";
  EXPECT_EQ(Current(), Code::Login);
  ASSERT_NE(LoginManagerView::Instance(), nullptr);
  EXPECT_EQ(LoginManagerView::Instance()->Mode(), LoginManagerView::LoginWindowMode::ChooseAccount);
}

TEST_F(OptionsRoadTest, TheOptionsAndTheirIconHoldTheirLayoutInEveryLanguage) { LookInEveryLanguage(); }

// The same on a smaller window.
class OptionsRoadSmallScreenTest : public OptionsRoadTest {
 protected:
  static void SetUpTestSuite() { road_testing::g_titleRoadScreen = {.width = 1280, .height = 720, .drawEveryFrame = false}; }
  static void TearDownTestSuite() {
    road_testing::g_titleRoadScreen = {.width = 1920, .height = 1080, .drawEveryFrame = false};
  }
};

TEST_F(OptionsRoadSmallScreenTest, TheOptionsAndTheirIconHoldTheirLayoutInEveryLanguage) { LookInEveryLanguage(); }

TEST_F(OptionsRoadTest, AnOrdinaryRunOffersNoAuthoringTool) {
  platform::Log::SetDebugBuild(false);
  ASSERT_NO_FATAL_FAILURE(RestartTheGame());
  ASSERT_NO_FATAL_FAILURE(OpenOptionsByTap());
  EXPECT_EQ(Shown("AssetMaker"), nullptr);
  EXPECT_FALSE(LabelShows("Asset Maker"));
}

// The developer's road: the tool from the title's options, the first stage's enemies changed by taps
// and saved; the game started again on the same folder, a new player's first stage is the edited one.
TEST_F(OptionsRoadTest, ADeveloperRunOpensTheToolFromTheOptionsAndItsSavedEditIsPlayedAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(OpenOptionsByTap());
  ASSERT_TRUE(LabelShows("Asset Maker"));
  ASSERT_NO_FATAL_FAILURE(TapShown("AssetMaker"));
  ASSERT_TRUE(app.StepUntil([] { return AssetMakerMediator::Instance() && Shown("WorkOffline"); }, 900));
  app.Step(5);
  EXPECT_TRUE(AuthoringPort::Get().IsOpen());
  Shot("tool");

  ASSERT_NO_FATAL_FAILURE(TapShown("WorkOffline"));
  app.Step(2);
  Shot("tool-lobby");
  ASSERT_NO_FATAL_FAILURE(TapShown("StoryCatalog"));
  app.Step(2);
  Shot("tool-story");
  SceneObject* editor = Shown("StoryCreatorView");
  ASSERT_NE(editor, nullptr);
  StoryCreatorView* story = editor->GetComponent<StoryCreatorView>();
  ASSERT_TRUE(story && story->StagePanel && !story->StagePanel->Slots().empty());
  ASSERT_NO_FATAL_FAILURE(TapOn(story->StagePanel->Slots().front()->_selectButton->Object()));
  const std::vector<StoryEnemySlot*> enemies = story->EnemyPanel->Slots();
  ASSERT_FALSE(enemies.empty());
  for (StoryEnemySlot* enemy : enemies) {
    ASSERT_NO_FATAL_FAILURE(TapOn(enemy->_selectButton->Object()));
    ASSERT_NO_FATAL_FAILURE(TapOn(enemy->_editBtn->Object()));
    ASSERT_TRUE(story->EnemyWindow->Object()->ActiveInHierarchy());
    ASSERT_NO_FATAL_FAILURE(Choose(story->EnemyWindow->_unitTypeDrp.Get(), "Demonling"));
    app.Key(platform::KeyCode::Escape);  // closes the window, the edit kept
    app.Step();
  }
  ASSERT_NO_FATAL_FAILURE(TapShown("CloseEditor"));  // closing the editor saves the set
  ASSERT_NO_FATAL_FAILURE(TapShown("ReturnToMain"));
  ASSERT_TRUE(app.StepUntil([] { return SceneLoaderMediator::CurrentScene() == SceneCode::Main &&
                                        !AssetMakerMediator::Instance() && MenuManagerMediator::Instance() &&
                                        Menus().CurrentMenu(); },
                            900));

  // Closed and started again on the same folder: nothing of the first run is held in memory.
  ASSERT_NO_FATAL_FAILURE(RestartTheGame());
  LobbyContent::Clear();
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("new@example.com", "secret-word"));
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Newcomer"));
  CloseLobbyGreetings();
  ChapterSelectionManager* page = nullptr;
  ASSERT_NO_FATAL_FAILURE(page = road_testing::OpenChapterPageByTaps(app));
  ASSERT_NO_FATAL_FAILURE(road_testing::TapFirstStage(app, page));
  road_testing::ExpectOnlyDemonlingsAgainstThePlayer(app);
}

}  // namespace
