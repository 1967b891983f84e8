// The about page against the build's credit settings, with a recording link opener.
#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/client/hub/menu/AboutPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/BuildSettings.h"
#include "platform/render/RichText.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace {

using platform::SceneObject;
using platform::Vector2;

// The artist's name deliberately carries a link tag with a script address, so the tests can show
// that markup in a setting ends up as visible text.
constexpr const char* kSettings = R"({
  "Credits": {"ArtistName": "Ana <link=javascript:alert(1)>Vink</link>", "SoundSite1": "sounds.example", "SoundSite2": "effects.example", "MakerSite": "maker.example"},
  "Links": {"Social": "https://social.example/maker", "EarlierGameStore": "https://store.example/first"}
})";

class AboutPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the scene is built: the page copies the credit names in Initialise, and
    // later changes to the settings would not reach those copies.
    ASSERT_TRUE(platform::BuildSettings::LoadFromText(kSettings));
    app.BuildScene([&](platform::Scene&) {
      SceneObject* settings = SceneObject::Create("Settings");
      // Option supplies the language and its change event, GameStringPool the headings, and the
      // Updater below runs the delayed pop; the page relies on all three.
      settings->AddComponent<Option>();
      settings->AddComponent<GameStringPool>();
      SceneObject::Create("Updater")->AddComponent<Updater>();
      SoundPlayer::Create();
      platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("Canvas");
      SceneObject* menuObject = BuildAboutMenu(*canvas->Object());
      menu = menuObject->GetComponent<kit::Menu>();
      page = menuObject->GetComponent<AboutPage>();
    });
    menu->Init();
    app.Step();
  }
  // The settings are shared by the whole process, so they are reloaded after each test instead of
  // leaving kSettings in force.
  void TearDown() override { platform::BuildSettings::Reload(); }

  void Open() {
    menu->SetIsOpen(true);
    // One frame lets the opened page run its hooks and lay out its text before a test reads or
    // taps it.
    app.Step();
  }
  void Leave() {
    menu->SetIsOpen(false);
    app.Step();
  }
  // Tells whether the outer ad object is active together with its parents. The inner button has
  // its own state, which the pop test checks separately.
  bool AdShown() const { return page->_OsfenAdButton->Object()->ActiveInHierarchy(); }
  static Vector2 CentreOf(SceneObject* o) { return platform::RectTransform::Get(o)->ScreenRect().Center(); }
  // A point of the credits' centre column on that link, or (empty) on no link, from the top.
  Vector2 PointOn(const std::string& link) const {
    platform::Label* credits = page->_creditsTxt.Get();
    const platform::Rect r = platform::RectTransform::Get(credits->Object())->ScreenRect();
    const float x = r.x + r.width / 2;
    // Probes downwards in steps of 4, finer than the label's smallest font size of 20, so no line
    // of text is stepped over. The first match wins.
    for (float y = r.y + r.height; y > r.y; y -= 4)
      if (credits->LinkAtScreenPoint({x, y}) == link) return {x, y};
    // No such point. Callers assert that x is at least 0 before tapping, so a failed search is not
    // mistaken for a tap off the screen.
    return {-1, -1};
  }

  platform::testing::HeadlessApp app{platform::testing::HeadlessOptions{1920, 1080}};
  platform::Lifetimed owner;
  kit::Menu* menu = nullptr;
  AboutPage* page = nullptr;
  FakeShellPort shell;
};

TEST_F(AboutPageTest, TheCreditsNameTheBuildsPeopleAndLinkItsSites) {
  Open();
  const std::string text = page->_creditsTxt->Text();
  const std::string heading = "<size=48><smallcaps>" + GameStringPool::GetString(StringValueType::CREATOR) + "</smallcaps></size>";
  // A result of 0 from rfind with start 0 means that the text begins with the heading.
  EXPECT_EQ(text.rfind(heading, 0), 0u) << text;
  EXPECT_NE(text.find("<color=white>The Brightkiln testers\nEveryone who played the early builds</color>"), std::string::npos)
      << text;
  EXPECT_NE(text.find("<link=https://sounds.example/><color=white>sounds.example</color></link>\n"
                      "<link=https://effects.example/><color=white>effects.example</color></link>"),
            std::string::npos);
  EXPECT_NE(text.find("<link=https://maker.example/><color=white>maker.example</color></link>\n"), std::string::npos);
  // A setting's tags are shown, never followed: only the three sites link.
  std::vector<std::string> links;
  // Walks the text as the label would parse it. A link may be split into several runs, so
  // neighbouring runs with the same address count once.
  for (const auto& line : platform::RichText::Parse(text, {}))
    for (const auto& run : line.runs)
      if (!run.link.empty() && (links.empty() || links.back() != run.link)) links.push_back(run.link);
  EXPECT_EQ(links, (std::vector<std::string>{"https://sounds.example/", "https://effects.example/", "https://maker.example/"}));
  // The addresses shown and the addresses allowed to open have to be the same list in the same
  // order; a site added to one alone would fail here.
  EXPECT_EQ(AboutPage::CreditLinks(), links);
}

// Those thanked are named in the player's language, following a change while the page is up; the
// studio's name stays as it is.
TEST_F(AboutPageTest, TheThanksAreInThePlayersLanguage) {
  const struct {
    LanguageType language;
    const char* thanks;
  } cases[] = {{LanguageType::Russian, "Тестировщики Brightkiln\nВсе, кто играл в ранние версии"},
               {LanguageType::Spanish, "Los probadores de Brightkiln\nTodos los que jugaron las primeras versiones"},
               {LanguageType::Portuguese, "Os testadores da Brightkiln\nTodos que jogaram as primeiras versões"}};
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumToString(c.language));
    Option::Instance()->SetLanguage(c.language);
    app.Step();
    EXPECT_NE(page->_creditsTxt->Text().find(std::string("<color=white>") + c.thanks + "</color>"), std::string::npos)
        << page->_creditsTxt->Text();
    // The English word must be gone as well, which shows that the text was replaced and not
    // appended to. None of the three translations contains it.
    EXPECT_EQ(page->_creditsTxt->Text().find("testers"), std::string::npos);
  }
  // Puts back English, the language in which the other tests' expected thanks are written.
  Option::Instance()->SetLanguage(LanguageType::English);
}

TEST_F(AboutPageTest, OnlyTheBuildsCreditAddressesOpen) {
  // Most of the refused cases are near misses: a listed site over http, a listed site with a path
  // added, and a well-formed address that is on no list. The last case is the exact credit
  // address, to show that the gate does open.
  const struct {
    const char* link;
    bool opens;
  } cases[] = {{"file:///etc/passwd", false},         {"javascript:alert(1)", false},
               {"https://unlisted.example/", false},  {"http://sounds.example/", false},
               {"https://sounds.example/x", false},   {"mailto:someone@maker.example", false},
               {"https://maker.example/", true}};
  for (const auto& c : cases) {
    // Emptied for each case, so the check below sees what this link alone opened.
    app.Links().opened.clear();
    EXPECT_EQ(OpenHyperlinks::OpenLink(c.link), c.opens) << c.link;
    EXPECT_EQ(app.Links().opened, c.opens ? std::vector<std::string>{c.link} : std::vector<std::string>{}) << c.link;
  }
}

TEST_F(AboutPageTest, ATapOpensTheLinkUnderItOnceAndNothingElse) {
  Open();
  const Vector2 onLink = PointOn("https://effects.example/");
  const Vector2 onText = PointOn("");
  ASSERT_GE(onLink.x, 0);
  ASSERT_GE(onText.x, 0);
  app.Tap(onText);
  EXPECT_TRUE(app.Links().opened.empty()) << "a tap on the credits outside any link";
  app.Tap(onLink);
  EXPECT_EQ(app.Links().opened, (std::vector<std::string>{"https://effects.example/"}));
  // A link the text might carry that is no credit of the build opens nothing.
  page->_creditsTxt->SetText("<link=file:///etc/passwd>Tap here</link>");
  // The new text needs a frame to be laid out before a tap can hit its link.
  app.Step();
  // The label is centred both ways, so its one short line lies under the centre of its rectangle.
  app.Tap(CentreOf(page->_creditsTxt->Object()));
  // Still the one address from the tap before; the file link added nothing.
  EXPECT_EQ(app.Links().opened.size(), 1u);
}

// Every opening runs Init again, so listeners that piled up would show here as three menu steps or
// three opened addresses.
TEST_F(AboutPageTest, OpenedThreeTimesOneBackPressStepsBackOnce) {
  for (int i = 0; i < 3; ++i) {
    // Leaving first makes each opening a real change from hidden to shown, whatever state the menu
    // starts in.
    Leave();
    Open();
  }
  app.Tap(CentreOf(page->_returnBtn->Object()));
  EXPECT_EQ(shell.calls, std::vector<std::string>{"previous menu"});
  app.Tap(CentreOf(page->_facebookBtn->Object()));
  EXPECT_EQ(app.Links().opened, (std::vector<std::string>{"https://social.example/maker"}));
}

TEST_F(AboutPageTest, TheEarlierGameButtonPopsASecondAfterEachOpening) {
  Leave();
  Open();
  app.StepSeconds(0.5f);
  EXPECT_FALSE(AdShown());
  Leave();
  EXPECT_FALSE(AdShown()) << "left within the second";
  app.StepSeconds(0.3f);
  Open();
  // The first opening's second ends now: it shows nothing on the second opening.
  app.StepSeconds(0.5f);
  EXPECT_FALSE(AdShown());
  app.StepSeconds(0.6f);
  ASSERT_TRUE(AdShown());
  app.StepSeconds(0.5f);
  SceneObject* inner = page->_OsfenAdButton->_button.Get();
  // The ad has been up for about 0.6 s here, less than the one-second fallback in Tick, so it was
  // the animation's event that revealed the inner button.
  ASSERT_TRUE(inner->ActiveInHierarchy()) << "shown by the pop";
  app.Tap(CentreOf(inner));
  EXPECT_EQ(app.Links().opened, (std::vector<std::string>{"https://store.example/first"}));
  // Opening again hides it until its next second.
  Leave();
  Open();
  EXPECT_FALSE(AdShown());
}

}  // namespace
