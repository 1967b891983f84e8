/*
 * Checks the tabs' looks, sounds and drag-over opening, and the top icons' reaction to sign-in, in
 * a headless app. MakeTab builds a tab whose fields are set before its own set-up; the tests step
 * a frame, then call Init with callbacks that record the pressed ids. Clicks and pointer entries
 * are invoked directly, without real input. The time of the last click sound is static and so
 * shared by all tabs, which is why the sound test moves time on between clicks.
 */
#include <gtest/gtest.h>

#include "arena/client/data/PlayerData.h"
#include "arena/server/facade/LocalServerManager.h"

#include <string>
#include <vector>

#include "arena/client/kit/ports/fakes/FakeHubPort.h"
#include "arena/client/kit/widgets/Tab.h"
#include "arena/client/kit/menu/TopIconManager.h"
#include "foundation/SoundPlayer.h"
#include "foundation/SoundTestSupport.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using kit::Tab;

namespace {

// Plain pointers to objects the scene holds, good only while the scene keeps them.
struct TabParts {
  Tab* tab;
  Button* button;
  SceneObject* front;
  SceneObject* back;
  Image* icon;
};

// Front and back are bare objects, as the tests look only at whether they are active. No caption
// is set, so a tab must work without one.
TabParts MakeTab(SceneObject* parent, const std::string& name, Tab::TabType type) {
  Button* button = DefaultControls::CreateButton(parent, name, name);
  SceneObject* front = SceneObject::Create("Front", button->Object());
  SceneObject* back = SceneObject::Create("Back", button->Object());
  Image* icon = DefaultControls::CreateImage(button->Object(), "Icon", {50, 50}, {0.2f, 0.4f, 1, 1});
  BuildScope scope;  // the scene sets the fields before the tab's own set-up runs
  Tab* tab = button->Object()->AddComponent<Tab>();
  tab->_tabBackgroundImageFront = front;
  tab->_tabBackgroundImageBack = back;
  tab->_tabImage = icon;
  tab->Type = type;
  return {tab, button, front, back, icon};
}

class TabsTest : public ::testing::Test {
 protected:
  // The canvas is made inside the scene, and one frame passes before a test hangs its tabs on it.
  void SetUp() override {
    app.BuildScene([this](Scene&) {
      SoundPlayer::Create();
      canvas = DefaultControls::CreateCanvas("Canvas");
    });
    app.Step();
  }
  platform::testing::HeadlessApp app;
  Canvas* canvas = nullptr;
};

TEST_F(TabsTest, ATabStartsAtTheBackDimmedAndItsOwnerBringsItToTheFront) {
  TabParts t = MakeTab(canvas->Object(), "Character", Tab::TabType::Character);
  app.Step();
  EXPECT_FALSE(t.tab->IsInFront);
  EXPECT_TRUE(t.back->ActiveSelf());
  EXPECT_FALSE(t.front->ActiveSelf());
  const Color c = t.icon->GetColor();
  // At the back the icon's colour is taken times 0.9 and its alpha times 0.5: red 0.2 becomes
  // 0.18, blue 1 becomes 0.9 and alpha 1 becomes 0.5.
  EXPECT_NEAR(c.r, 0.2f * 0.9f, 1e-5f);
  EXPECT_NEAR(c.b, 0.9f, 1e-5f);
  EXPECT_NEAR(c.a, 0.5f, 1e-5f);
  t.tab->BringToFront();
  EXPECT_TRUE(t.tab->IsInFront);
  EXPECT_TRUE(t.front->ActiveSelf());
  EXPECT_FALSE(t.back->ActiveSelf());
  // The full starting colour must return, so dimming may not overwrite the recorded one.
  EXPECT_EQ(t.icon->GetColor(), (Color{0.2f, 0.4f, 1, 1}));
}

class TabSounds : public SoundFixture {};

TEST_F(TabSounds, TwoTabsClickedInOneFramePlayOneClickBetweenThem) {
  Unmute();
  Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
  TabParts a = MakeTab(canvas->Object(), "A", Tab::TabType::Character);
  TabParts b = MakeTab(canvas->Object(), "B", Tab::TabType::Spells);
  // Only b goes without the door sound, so a door heard later can come only from a.
  b.tab->_playsDoorSound = false;
  app->Step();
  std::vector<int> pressed;
  b.tab->Init([&](Tab& t) { pressed.push_back(t.Id); }, 2);
  // Pressing a records 1 and then presses b within the same call, which records 2. The callback
  // therefore runs before a reaches its own sound.
  a.tab->Init([&](Tab& t) {
    pressed.push_back(t.Id);
    b.button->onClick.Invoke();  // one tab's callback clicks another
  }, 1);
  // Empties the record, so that the next count holds only what the clicks play.
  TakePlayed();
  a.button->onClick.Invoke();
  EXPECT_EQ(pressed, (std::vector<int>{1, 2}));
  // The inner tab played the frame's click (without its door); the outer one played nothing more.
  EXPECT_EQ(TakePlayedNames().size(), 1u);
  // Game time must move on, or the next click would still count as the same frame and stay silent.
  app->StepSeconds(0.1f);
  a.button->onClick.Invoke();
  EXPECT_EQ(TakePlayedNames().size(), 1u);
  app->StepSeconds(0.1f);
  pressed.clear();
  b.button->onClick.Invoke();
  EXPECT_EQ(TakePlayedNames().size(), 1u);
  app->StepSeconds(0.1f);
  // Back to the starting value, which matches no frame's time, so the next click is free to sound.
  Tab::lastSoundPlayed = -1;
  a.tab->Init([](Tab&) {}, 1);  // a second listener: still one click sound and one door
  a.button->onClick.Invoke();
  EXPECT_EQ(TakePlayedNames().size(), 2u);
}

TEST_F(TabsTest, DraggingAnItemOverABackCharacterOrBlacksmithTabOpensIt) {
  TabParts smith = MakeTab(canvas->Object(), "Smith", Tab::TabType::Blacksmith);
  TabParts spells = MakeTab(canvas->Object(), "Spells", Tab::TabType::Spells);
  app.Step();
  std::vector<int> opened;
  smith.tab->Init([&](Tab& t) { opened.push_back(t.Id); }, 1);
  spells.tab->Init([&](Tab& t) { opened.push_back(t.Id); }, 2);
  PointerEventData data;
  // No inventory screen: nothing happens.
  smith.tab->OnPointerEnter(data);
  EXPECT_TRUE(opened.empty());
  // The fake is not handed to the tabs; they find it themselves once it exists, which is why the
  // first pointer entry above came before it.
  FakeHubPort inventory;
  inventory.holding = false;
  smith.tab->OnPointerEnter(data);
  EXPECT_TRUE(opened.empty());
  // Now both tabs are entered while an item is held, but only id 1 is recorded: a Spells tab does
  // not open this way.
  inventory.holding = true;
  smith.tab->OnPointerEnter(data);
  spells.tab->OnPointerEnter(data);
  EXPECT_EQ(opened, (std::vector<int>{1}));
  // The callback here only records, so the test itself brings the tab forward. A tab already in
  // front ignores the held item.
  smith.tab->BringToFront();
  smith.tab->OnPointerEnter(data);
  EXPECT_EQ(opened, (std::vector<int>{1}));
}

TEST_F(TabsTest, TopIconsFollowTheSignInAndStayAsTheyAreWithoutAPlayerStore) {
  SceneObject* bar = SceneObject::Create("TopBar", canvas->Object());
  TopIcon* icons[4];
  for (int i = 0; i < 4; ++i) {
    icons[i] = SceneObject::Create("Icon" + std::to_string(i), bar)->AddComponent<TopIcon>();
    icons[i]->_type = static_cast<TopIcon::TopIconType>(i);
    // Icon 0 starts hidden and icon 1 shown, the opposite of the signed-out state, so an update is
    // visible on both. Icons 2 and 3 start shown and hidden, to prove that neither state is
    // touched.
    icons[i]->Object()->SetActive(i != 0);
  }
  icons[3]->Object()->SetActive(false);
  auto* manager = bar->AddComponent<TopIconManager>();  // no player store yet
  app.Step();
  EXPECT_EQ(manager->TopIcons.size(), 4u);
  EXPECT_FALSE(icons[0]->Object()->ActiveSelf());
  EXPECT_TRUE(icons[1]->Object()->ActiveSelf());
  // A player store with no user data yet: not signed in.
  SceneObject* storeObject = SceneObject::Create("Store");
  PlayerData* store = storeObject->AddComponent<PlayerData>();
  manager->OnLoginUpdate();
  EXPECT_TRUE(icons[0]->Object()->ActiveSelf());   // options
  EXPECT_FALSE(icons[1]->Object()->ActiveSelf());  // leaderboards
  EXPECT_TRUE(icons[2]->Object()->ActiveSelf());   // announcements left as they were
  EXPECT_FALSE(icons[3]->Object()->ActiveSelf());  // messages too
  platform::BackendLoginResult login;
  arena::server::LocalServerManager::InitPlayerInstance(&login);
  ASSERT_NE(arena::server::LocalServerManager::PlayerInstance(), nullptr);
  store->SetUserDefaultData(&arena::server::LocalServerManager::PlayerInstance()->UserDefaultData);
  // Leaving the online arena refreshes the icons too: with user data in the store, the
  // leaderboards icon comes back.
  manager->OnOnlineArenaExited();
  EXPECT_TRUE(icons[0]->Object()->ActiveSelf());
  EXPECT_TRUE(icons[1]->Object()->ActiveSelf());
  // The store was given a pointer into the server's player instance, so it goes first, with a
  // frame for the destruction to finish, before Reset.
  SceneObject::Destroy(storeObject);
  app.Step();
  arena::server::LocalServerManager::Reset();
}

}  // namespace
