/*
 * Checks the small screen components by setting them up in code and reading back what they show.
 * The fixture builds a headless 1920 by 1080 app with one canvas, and the tests that need a scene
 * hang their objects on it or beside it. The colour, placement and lookup tests call static
 * functions and need no app. Most tests run a table of cases in order against a single component,
 * so a case also proves that the state left by the one before it is overwritten.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/BatteryStatus.h"
#include "foundation/CharacterAppearance.h"
#include "foundation/ChildActivator.h"
#include "foundation/GameVersion.h"
#include "foundation/LfColors.h"
#include "foundation/MultiToggle.h"
#include "foundation/QuickDescription.h"
#include "foundation/RadialLayoutController.h"
#include "foundation/ShortCut.h"
#include "platform/anim/Animator.h"
#include "platform/services/Device.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

// Codes 3 and 13 share one text, while codes without a colour of their own, such as 0, 8 or -1,
// fall back to white instead of failing. The cast lets numbers outside the named codes through.
TEST(LfColors, CodesGiveTheirOwnTextOrWhiteAndUnreadableTextIsTransparentBlack) {
  struct Case {
    int32_t code;
    const char* text;
  };
  const Case cases[] = {{1, "#0000ffff"}, {3, "#ffd200ff"}, {5, "#808080ff"},  {7, "#00ff00ff"}, {10, "#ff0000ff"},
                        {11, "#0bec9fff"}, {13, "#ffd200ff"}, {0, "#ffffffff"}, {12, "#ffffffff"}, {8, "#ffffffff"},
                        {14, "#ffffffff"}, {-1, "#ffffffff"}};
  for (const Case& c : cases) EXPECT_EQ(LfColors::GetColorString(static_cast<ColorCode>(c.code)), c.text) << c.code;
  EXPECT_EQ(LfColors::GetColor(ColorCode::Red), (Color{1, 0, 0, 1}));
  EXPECT_EQ(LfColors::GetColor(ColorCode::Purple), Color::White());
  // The green pair of #ffd200ff is d2, which is 210 of 255.
  const Color gold = LfColors::GetColor(ColorCode::Gold);
  EXPECT_NEAR(gold.g, 210.f / 255, 1e-6f);
  // The last pair is alpha: hex 80 is 128, so the colour is about half opaque.
  EXPECT_EQ(LfColors::GetColor(std::string_view("#00ff0080")).a, 128.f / 255);
  // Among these, "ff0000" lacks the leading #, "#gg0000ff" has digits that are not hexadecimal and
  // "#12345" has an incomplete digit count. Such text gives alpha 0, unlike an unknown code, which
  // gives opaque white.
  for (const char* bad : {"", "ff0000", "#gg0000ff", "#12345", "not a colour"})
    EXPECT_EQ(LfColors::GetColor(std::string_view(bad)), (Color{0, 0, 0, 0})) << bad;
}

// Googletest makes a new fixture for each test, so the app, the scene and the canvas are not
// shared between tests.
class SmallComponents : public ::testing::Test {
 protected:
  // The canvas is made inside the scene's build callback, and one step then runs a first frame
  // before a test body adds its own objects.
  void SetUp() override {
    app.BuildScene([this](Scene&) { canvas = DefaultControls::CreateCanvas("Canvas"); });
    app.Step();
  }
  platform::testing::HeadlessApp app{{.width = 1920, .height = 1080}};
  // Points into the scene that the app runs; it is null until SetUp has built that scene.
  Canvas* canvas = nullptr;
};

// A partly charged bar fills to 0.95 of the level: 0.2 gives 0.19 and 0.8 gives 0.76. A full
// battery ignores the reported level, so 0.4 still fills the bar to 1 and hides the text. The
// colour is red at 0.2, yellow at 0.21 and green at 0.8, which pins the lower limit closely. A
// level of -1 is shown as 0.
TEST_F(SmallComponents, TheBatteryShowsItsChargeByColourTextAndFill) {
  Image* bar = DefaultControls::CreateImage(canvas->Object(), "Bar", {100, 20});
  Label* text = DefaultControls::CreateLabel(canvas->Object(), "Level", "");
  SceneObject* charging = SceneObject::Create("Charging", canvas->Object());
  auto* battery = SceneObject::Create("Battery", canvas->Object())->AddComponent<BatteryStatus>();
  battery->batteryBar = bar;
  battery->batteryLevelText = text;
  battery->chargingSymbole = charging;
  struct Case {
    BatteryState state;
    float level;
    Color colour;
    float fill;
    bool textShown, symbolShown;
    const char* shown;
  };
  const Case cases[] = {
      {BatteryState::Full, 0.4f, {0, 1, 0, 1}, 1, false, false, nullptr},
      {BatteryState::Discharging, 0.2f, {1, 0, 0, 1}, 0.19f, true, false, "20%"},
      {BatteryState::Discharging, 0.21f, LfColors::GetColor(ColorCode::Yellow), 0.1995f, true, false, "21%"},
      {BatteryState::NotCharging, 0.8f, {0, 1, 0, 1}, 0.76f, true, false, "80%"},
      {BatteryState::Charging, 1.f, {0, 1, 0, 1}, 1, false, true, nullptr},
      {BatteryState::Unknown, -1.f, {1, 0, 0, 1}, 0, true, false, "0%"},  // no battery at all
  };
  // One battery goes through all cases, so the label hidden by the full battery has to come back
  // for the 20% case that follows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    battery->Show(c.state, c.level);
    EXPECT_EQ(bar->GetColor(), c.colour);
    EXPECT_NEAR(bar->FillAmount(), c.fill, 1e-5f);
    EXPECT_EQ(text->Object()->ActiveSelf(), c.textShown);
    EXPECT_EQ(charging->ActiveSelf(), c.symbolShown);
    // A null text marks the cases where the label is hidden, so its content does not matter there.
    if (c.shown) {
      EXPECT_EQ(text->Text(), c.shown);
    }
  }
}

// The value, the toggles and the click count have to agree whichever side starts the change:
// SetValue from code or a toggle switched on directly.
TEST_F(SmallComponents, ARadioGroupKeepsOneToggleOnAndClicksItsButtonOnce) {
  Button* group = DefaultControls::CreateButton(canvas->Object(), "Group", "");
  std::vector<Toggle*> toggles;
  {
    BuildScope scope;
    for (int i = 0; i < 3; ++i) {
      toggles.push_back(DefaultControls::CreateToggle(group->Object(), "T" + std::to_string(i), "t"));
      toggles.back()->Object()->AddComponent<MultiToggleChild>();
    }
    // The group component is added after its three toggles, and the list check below expects it to
    // have found them all.
    group->Object()->AddComponent<MultiToggle>();
  }
  auto* radio = group->Object()->GetComponent<MultiToggle>();
  int clicks = 0;
  group->onClick.Add(radio, [&] { ++clicks; });
  ASSERT_EQ(radio->ToggleList.size(), 3u);
  // Setting the value from code counts as one click of the group's button, just like a pick by the
  // player.
  radio->SetValue(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(toggles[1]->IsOn());
  // Toggle 1 is switched off as a consequence of this pick. That must not count as a second click,
  // so the total goes from 1 to 2 and no further.
  toggles[2]->SetIsOn(true);  // the player picks the third
  EXPECT_EQ(radio->Value(), 2);
  EXPECT_FALSE(toggles[1]->IsOn());
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_EQ(clicks, 2);
  toggles[2]->SetIsOn(false);  // switching off chooses nothing
  EXPECT_EQ(radio->Value(), 2);
  EXPECT_EQ(clicks, 2);
}

// The start angle depends on the number of buttons in steps: 90 for one, 140 for two, 190 for
// three to five and 215 for six or seven.
TEST_F(SmallComponents, TheRadialMenuShowsItsFirstButtonsFromAnAngleByTheirNumber) {
  SceneObject* menu = SceneObject::Create("Radial", canvas->Object());
  RectTransform::Get(menu)->SetSizeDelta({400, 400});
  {
    BuildScope scope;
    auto* layout = menu->AddComponent<RadialLayoutGroup>();
    layout->SetDistance(100);
    for (int i = 0; i < 7; ++i) DefaultControls::CreateImage(menu, "B" + std::to_string(i), {40, 40});
    menu->AddComponent<RadialLayoutController>();
  }
  auto* radial = menu->GetComponent<RadialLayoutController>();
  EXPECT_EQ(radial->childCount, 7);
  // The buttons are created active, so the controller itself must have hidden them before the
  // first ShowButtons.
  for (SceneObject* child : menu->Children()) EXPECT_FALSE(child->ActiveSelf());
  const std::pair<int, float> angles[] = {{1, 90}, {2, 140}, {3, 190}, {4, 190}, {5, 190}, {6, 215}, {7, 215}};
  for (auto [amount, angle] : angles) {
    radial->ShowButtons(amount);
    EXPECT_FLOAT_EQ(menu->GetComponent<RadialLayoutGroup>()->StartAngle(), angle) << amount;
    int shown = 0;
    // ActiveSelf adds 1 for a shown child and 0 for a hidden one, which makes the sum the number
    // of buttons on show.
    for (SceneObject* child : menu->Children()) shown += child->ActiveSelf();
    EXPECT_EQ(shown, amount);
  }
  // Two buttons from 140 degrees: the first stands up and to the left of the centre.
  radial->ShowButtons(2);
  // The rectangles are read only after a frame, which gives the layout the chance to place the two
  // buttons.
  app.Step();
  const Rect centre = RectTransform::Get(menu)->ScreenRect();
  const Rect first = RectTransform::Get(menu->GetChild(0))->ScreenRect();
  // Centres are compared, at the layout distance of 100: cos 140° gives about -76.6 across and sin
  // 140° about 64.3 up.
  EXPECT_NEAR(first.x + first.width / 2 - (centre.x + centre.width / 2), 100 * std::cos(140 * 3.14159265f / 180), 0.1f);
  EXPECT_NEAR(first.y + first.height / 2 - (centre.y + centre.height / 2), 100 * std::sin(140 * 3.14159265f / 180), 0.1f);
  // The menu and its buttons both get -1. The two signs cancel along x, so the menu is mirrored
  // while a button's own picture keeps its direction.
  radial->SetScale(-1);
  EXPECT_FLOAT_EQ(menu->LocalScale().x, -1);
  EXPECT_FLOAT_EQ(menu->GetChild(3)->LocalScale().x, -1);
}

// ActiveSelf is an object's own flag and not the state inherited from its parent. The checks
// therefore show that the activator writes to the children: it switches on B, which began
// inactive, and later switches both off without another frame.
TEST_F(SmallComponents, ChildrenFollowTheirActivator) {
  SceneObject* parent = SceneObject::Create("Parent", canvas->Object());
  SceneObject* a = SceneObject::Create("A", parent);
  SceneObject* b = SceneObject::Create("B", parent);
  b->SetActive(false);
  parent->AddComponent<ChildActivator>();
  app.Step();
  EXPECT_TRUE(b->ActiveSelf());
  parent->SetActive(false);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
}

// The labels are inactive while the components are added, so the server label has its type set
// before activation makes it write its text. Both start with "old", which proves that the empty
// server text was really written.
TEST_F(SmallComponents, VersionLabelsShowTheClientVersionAndNoServerVersionOffline) {
  Label* client = DefaultControls::CreateLabel(canvas->Object(), "Client", "old");
  Label* server = DefaultControls::CreateLabel(canvas->Object(), "Server", "old");
  client->Object()->SetActive(false);
  server->Object()->SetActive(false);
  client->Object()->AddComponent<GameVersion>();
  server->Object()->AddComponent<GameVersion>()->_type = GameVersion::TypeOfVersion::ServerVersion;
  client->Object()->SetActive(true);
  server->Object()->SetActive(true);
  EXPECT_EQ(client->Text(), "v." + Device::Instance().ApplicationVersion());
  EXPECT_EQ(server->Text(), "");
}

// Orientation 0 is up, 2 left, 4 down and 6 right. A diagonal move takes its vertical direction,
// so (1, 1) gives 0 and not 6.
TEST_F(SmallComponents, AWalkingCharacterFacesWhereItMovesVerticalMovesWinning) {
  SceneObject* walker = SceneObject::Create("Walker");
  walker->AddComponent<Animator>()->SetController(AnimatorController::Parse(
      R"({"parameters": [{"name": "speed", "type": "Float"}, {"name": "orientation", "type": "Int"}],
          "defaultState": "Walk", "states": [{"name": "Walk", "loop": true}]})",
      "Walker"));
  auto* character = walker->AddComponent<CharacterAppearance>();
  auto* animator = walker->GetComponent<Animator>();
  // Facing down is already set when the component has been added, before any call to Follow.
  EXPECT_EQ(animator->GetInteger("orientation"), 4);
  struct Case {
    Vector3 by;
    int32_t orientation;
  };
  const Case cases[] = {{{1, 0, 0}, 6}, {{-1, 0, 0}, 2}, {{1, 1, 0}, 0}, {{-1, -1, 0}, 4}, {{0, 0, 0}, 4}};
  for (const Case& c : cases) {
    walker->Translate(c.by);
    // Follow is called by hand straight after the move, with no frame in between, so it sees
    // exactly this one movement.
    character->Follow();
    EXPECT_EQ(animator->GetInteger("orientation"), c.orientation) << c.by.x << "," << c.by.y;
    // Speed is the sum of both distances and not the length of the move: (1, 1) gives 2.
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), std::fabs(c.by.x) + std::fabs(c.by.y));
  }
}

// The panel's centre must stay half a panel away from the edges: x between 200 and 1720, y at most
// 980. A pointer at y 1000 asks for 1100 and is held at 980. Larger y is higher on the screen.
TEST(QuickDescription, ThePanelOpensAboveThePointerAndStaysInsideTheScreen) {
  const Vector2 size{400, 200}, screen{1920, 1080};
  struct Case {
    Vector2 pointer, expected;
  };
  const Case cases[] = {
      {{960, 500}, {960, 600}},    // room everywhere: centred, half its height above
      {{100, 500}, {200, 600}},    // near the left edge: pushed right
      {{1850, 500}, {1720, 600}},  // near the right edge: pushed left
      {{960, 1000}, {960, 980}},   // near the top: pushed down
  };
  for (const Case& c : cases) {
    const Vector2 at = QuickDescription::PlaceAt(c.pointer, size, screen);
    EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.pointer.x << "," << c.pointer.y;
    EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.pointer.x << "," << c.pointer.y;
  }
}

TEST(ShortCut, FindsTheFirstEqualValueAndTreatsAbsentValuesAsEqualOnlyToEachOther) {
  const std::vector<int> numbers{4, 7, 7};
  EXPECT_EQ(ShortCut::GetValueIndex(&numbers, 7), 1);
  EXPECT_EQ(ShortCut::GetValueIndex(&numbers, 9), -1);
  // The element type is spelled out because the compiler cannot deduce it from nullptr.
  EXPECT_EQ(ShortCut::GetValueIndex<int>(nullptr, 4), -1);
  const std::vector<std::optional<std::string>> names{std::string("a"), std::nullopt};
  // The searched value must have exactly the element type, hence the explicit optional. The absent
  // value is found at 1, past the present "a".
  EXPECT_EQ(ShortCut::GetValueIndex(&names, std::optional<std::string>()), 1);
  EXPECT_EQ(ShortCut::GetValueIndex(&names, std::optional<std::string>("a")), 0);
  // With no absent element in the list, searching for an absent value finds nothing.
  const std::vector<std::optional<std::string>> present{std::string("a")};
  EXPECT_EQ(ShortCut::GetValueIndex(&present, std::optional<std::string>()), -1);
}

}  // namespace
