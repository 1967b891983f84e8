// The hub's screens as a new player plays through them, by taps from the lobby, in each language
// and at the screen sizes players have: after each step nothing interactive overlaps and no text
// leaves its box.
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/RoadLookFixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "arena/client/hub/HubWindows.h"
#include "arena/client/hub/characters/CharacterStatsView.h"
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/data/LobbyContent.h"
#include "platform/ui/Label.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/widgets/Tab.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "foundation/Option.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

struct Played {
  LanguageType language;
  int width, height;
};

// The screen is chosen before the road's application is made.
struct ChosenScreen {
  explicit ChosenScreen(const Played& p) {
    road_testing::g_roadScreen.width = p.width;
    road_testing::g_roadScreen.height = p.height;
    road_testing::g_roadScreen.drawEveryFrame = false;  // the check reads the layout; pictures draw on demand
  }
};

class PlayedScreensLayoutTest : public ::testing::WithParamInterface<Played>,
                                private ChosenScreen,
                                public road_testing::MenuRoadTest {
 public:
  PlayedScreensLayoutTest() : ChosenScreen(GetParam()) {}
  ~PlayedScreensLayoutTest() override { road_testing::g_roadScreen = {}; }

 protected:
  void SetUp() override {
    MenuRoadTest::SetUp();
    if (HasFatalFailure()) return;
    if (PlayerData* store = PlayerData::Instance())
      store->EditGameProgress([](PlayerGameProgress& p) {
        p.TutSeen_LvlUp = p.TutSeen_Char = p.TutSeen_Advent = p.TutSeen_No_Weapon = p.TutSeen_Fun_Gem = true;
      });
    ASSERT_NE(Option::Instance(), nullptr);
    Option::Instance()->SetLanguage(GetParam().language);
    ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::Lobby);
    app.StepSeconds(3);  // the lobby's greetings go by
  }
  static kit::Menu* Current() { return ShellPort::Get().CurrentMenu(); }
  // The button of that name on the current menu that a tap at its middle reaches (null when none).
  static SceneObject* Shown(const std::string& name) {
    kit::Menu* menu = Current();
    if (!menu) return nullptr;
    for (Button* b : menu->Object()->GetComponentsInChildren<Button>(false)) {
      if (b->Object()->Name() != name) continue;
      Graphic* hit = EventSystem::Raycast(RectTransform::Get(b->Object())->ScreenRect().Center());
      if (hit && (hit->Object() == b->Object() || hit->Object()->IsChildOf(b->Object()))) return b->Object();
    }
    return nullptr;
  }
  void TapOn(SceneObject* o, int settle = 45) {
    ASSERT_NE(o, nullptr);
    app.Tap(RectTransform::Get(o)->ScreenRect().Center());
    app.Step(settle);
  }
  void TapShown(const std::string& name, int settle = 45) {
    SceneObject* o = Shown(name);
    ASSERT_NE(o, nullptr) << name;
    TapOn(o, settle);
  }
  // The back key until the lobby's destinations show again.
  void BackToLobby() {
    for (int i = 0; i < 4 && !Shown("Button Shop"); ++i) {
      app.Key(KeyCode::Escape);
      app.Step(45);
    }
    ASSERT_NE(Shown("Button Shop"), nullptr) << "the back key leads to the lobby";
  }
};

TEST_P(PlayedScreensLayoutTest, TheHubsScreensHoldAfterEachStep) {
  road_testing::LookAt(app, "lobby");
  // What was written before the language was chosen follows it: the quote of the hour.
  Label* quote = nullptr;
  for (Label* l : Current()->Object()->GetComponentsInChildren<Label>(false))
    if (l->Object()->Name() == "Quote") quote = l;
  ASSERT_NE(quote, nullptr);
  // The quote turns with the minute, so it is looked for among the language's quotes, not by the clock.
  std::set<std::string> quotes;
  for (int32_t index = 0; index < 500; ++index)
    if (const std::optional<std::string> q = LobbyContent::GetBattleQuote(1000, 0, index)) quotes.insert("\"" + *q + "\"");
  ASSERT_FALSE(quotes.empty());
  EXPECT_TRUE(quotes.count(quote->Text())) << quote->Text() << " is not a quote of the chosen language";
  // It keeps a clear gap below the names of the arenas' row over it.
  const Rect q = RectTransform::Get(quote->Object())->ScreenRect();
  for (Label* name : Current()->Object()->GetComponentsInChildren<Label>(false)) {
    if (name->Object()->Name() != "Name") continue;
    const Rect n = RectTransform::Get(name->Object())->ScreenRect();
    const float gap = std::max(q.y, n.y) - std::min(q.y + q.height, n.y + n.height);
    EXPECT_GE(gap, 0.01f * static_cast<float>(Screen::Height())) << name->Text() << " and the quote";
  }

  // The character page and its three tabs.
  ASSERT_NO_FATAL_FAILURE(TapShown("Button Character"));
  road_testing::LookAt(app, "character");
  // The sheet's class and level line, in the language.
  CharacterStatsView* sheet = Current()->Object()->GetComponentInChildren<CharacterStatsView>(false);
  ASSERT_TRUE(sheet && sheet->_characterNameText);
  EXPECT_NE(sheet->_characterNameText->Text().find(kit::LevelText(1)), std::string::npos) << sheet->_characterNameText->Text();
  for (const char* tab : {"Blacksmith", "Spells", "Character"}) {
    ASSERT_NO_FATAL_FAILURE(TapShown(std::string("Tab ") + tab, 10));
    road_testing::LookAt(app, std::string("character-") + tab);
  }

  // The inventory, its two pages.
  ASSERT_NO_FATAL_FAILURE(TapShown("Button Inventory"));
  ASSERT_EQ(Current()->MenuType(), kit::Menu::TypeOfMenu::InventorySelect);
  road_testing::LookAt(app, "inventory");
  ASSERT_NO_FATAL_FAILURE(TapShown("Tab Blacksmith", 10));
  road_testing::LookAt(app, "inventory-blacksmith");
  ASSERT_NO_FATAL_FAILURE(TapShown("Tab Character", 10));
  ASSERT_NO_FATAL_FAILURE(BackToLobby());

  // The lobby's other open places, one after another.
  for (const char* place : {"Button Shop", "Button Adventure", "Leaders", "Credits", "RoadWorld"}) {
    SCOPED_TRACE(place);
    ASSERT_NO_FATAL_FAILURE(TapShown(place, 60));
    road_testing::LookAt(app, place);
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
  }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, PlayedScreensLayoutTest,
                         ::testing::Values(Played{LanguageType::English, 1280, 720}, Played{LanguageType::English, 1920, 1080},
                                           Played{LanguageType::Spanish, 1920, 1080}, Played{LanguageType::Portuguese, 1920, 1080},
                                           Played{LanguageType::Russian, 1280, 720}, Played{LanguageType::Spanish, 1280, 720},
                                           Played{LanguageType::Portuguese, 1280, 720}, Played{LanguageType::Russian, 1920, 1080},
                                           Played{LanguageType::English, 2400, 1080}),
                         [](const ::testing::TestParamInfo<Played>& info) {
                           return std::string(EnumToString(info.param.language)) + "_" + std::to_string(info.param.width) +
                                  "x" + std::to_string(info.param.height);
                         });

}  // namespace
