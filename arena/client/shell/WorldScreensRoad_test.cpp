// The world's screens as a player meets them in the hub, by taps and keys: the world arena's button
// glides the camera before its menu opens and the Character button opens the character page; the
// road into the tile world hands the screen from the hub's camera to the world's and Escape hands it
// back, leaving nothing of the world drawn; the stage page replaces the lobby with the chapter's art,
// its stages joined by a road and the boss's stage marked.
#include <algorithm>
#include "arena/client/kit/ports/ShellPort.h"
#include <set>

#include "arena/client/hub/menu/ButtonManager.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/client/world/story/ArenaButton.h"
#include "arena/client/world/story/ChapterSelectionManager.h"
#include "arena/client/world/story/StageNodeMap.h"
#include "arena/client/world/tileworld/CharacterController.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "arena/client/world/tileworld/WalkerFigure.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterBodyPart.h"
#include "arena/client/world/tileworld/WorldCameraController.h"
#include "arena/client/world/tileworld/WorldGrid.h"
#include "arena/data/LobbyContent.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

namespace {

using platform::SceneObject;

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class WorldScreensRoadTest : public road_testing::MenuRoadTest {
 protected:
  // These roads are looked at as a 1920 x 1080 window shows them.
  static void SetUpTestSuite() {
    road_testing::g_roadScreen.width = 1920;
    road_testing::g_roadScreen.height = 1080;
  }
  static void TearDownTestSuite() { road_testing::g_roadScreen = {}; }
  void SetUp() override {
    MenuRoadTest::SetUp();
    if (HasFatalFailure()) return;
    // A player past the first visits' tutorials, which would cover the screens on their first showing.
    Store()->EditGameProgress([](PlayerGameProgress& p) {
      for (bool PlayerGameProgress::*seen :
           {&PlayerGameProgress::TutSeen_Advent, &PlayerGameProgress::TutSeen_Char, &PlayerGameProgress::TutSeen_Fun_Gem,
            &PlayerGameProgress::TutSeen_No_Weapon, &PlayerGameProgress::TutSeen_Online})
        p.*seen = true;
    });
    ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::Lobby);
    app.Step(30);
    ASSERT_NE(Lobby(), nullptr);
  }
  static kit::Menu* Lobby() {
    kit::Menu* menu = ShellPort::Get().CurrentMenu();
    return menu && menu->MenuType() == kit::Menu::TypeOfMenu::Lobby ? menu : nullptr;
  }
  static SceneObject* LobbyButton(const std::string& name) {
    kit::Menu* lobby = ShellPort::Get().CurrentMenu();
    if (!lobby) return nullptr;
    for (platform::Button* b : lobby->Object()->GetComponentsInChildren<platform::Button>(true))
      if (b->Object()->Name() == name) return b->Object();
    return nullptr;
  }
  static float At(CameraView* camera) { return camera->Camera->Object()->Position().x; }
  static CameraView* HubCamera() { return CameraMediator::Instance() ? CameraMediator::Instance()->View() : nullptr; }
  // Every camera of the loaded scenes that draws now.
  static std::vector<platform::Camera*> DrawingCameras() {
    std::vector<platform::Camera*> drawing;
    for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
      for (SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
        for (platform::Camera* c : root->GetComponentsInChildren<platform::Camera>(false))
          if (c->Enabled()) drawing.push_back(c);
    return drawing;
  }
  static SceneObject* WorldStage() {
    for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
      for (SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
        if (root->Name() == "TileWorldStage") return root;
    return nullptr;
  }
  void Shot(const std::string& name) { app.Screenshot(platform::testing::OutputDir() + "/" + name); }
};

TEST_F(WorldScreensRoadTest, TheWorldArenaButtonGlidesTheCameraBeforeItsMenuOpensAndCharacterOpensAtOnce) {
  CameraView* camera = HubCamera();
  ASSERT_NE(camera, nullptr);
  // The player has opened the world arena (the button's lock is not this road's concern).
  SceneObject* world = LobbyButton("Button World_Arena");
  ASSERT_NE(world, nullptr);
  world->GetComponent<ButtonManager>()->SetState(ButtonManager::ButtonManagerState::Unlocked);
  app.Step();
  const float start = At(camera);
  road_testing::TapMiddleOf(app, world);
  std::set<int> seen;  // the camera's x in hundredths, frame by frame, until the menu opens
  const bool opened = app.StepUntil([&] {
    seen.insert(static_cast<int>(At(camera) * 100));
    kit::Menu* menu = ShellPort::Get().CurrentMenu();
    return menu && menu->MenuType() == kit::Menu::TypeOfMenu::WorldArena;
  }, 2400);
  ASSERT_TRUE(opened) << "the world arena's menu opens on arrival";
  EXPECT_GT(seen.size(), 10u) << "the camera travelled over many frames";
  EXPECT_GT(At(camera), start + 5) << "towards the arena's place on the right of the base";

  ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::Lobby);
  app.Step(30);
  road_testing::TapMiddleOf(app, LobbyButton("Button Character"));
  app.Step(2);
  ASSERT_NE(Lobby(), nullptr);
  ASSERT_NE(Lobby()->CurrentSubMenu(), nullptr);
  EXPECT_EQ(Lobby()->CurrentSubMenu()->_SubMenuType, SubMenu::SubMenuType::Character);
  EXPECT_TRUE(Lobby()->Object()->ActiveInHierarchy());
  EXPECT_TRUE(WorldPort::IsLent());
}

TEST_F(WorldScreensRoadTest, TheRoadIntoTheTileWorldSwapsTheCamerasAndEscapeLeadsBackLeavingNothingDrawn) {
  CameraView* hub = HubCamera();
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->Camera, nullptr);
  road_testing::TapMiddleOf(app, LobbyButton("RoadWorld"));
  app.Step(5);
  world::TileWorldView* view = world::TileWorldView::Shown();
  ASSERT_NE(view, nullptr) << "the road leads into the world";
  EXPECT_TRUE(view->Object()->ActiveInHierarchy());
  std::vector<platform::Camera*> drawing = DrawingCameras();
  platform::Camera* worldCamera = world::WorldCameraController::Camera();
  ASSERT_NE(worldCamera, nullptr);
  EXPECT_NE(std::find(drawing.begin(), drawing.end(), worldCamera), drawing.end()) << "the world's camera draws";
  EXPECT_FALSE(hub->Object()->ActiveInHierarchy()) << "the hub's camera stops drawing under the world";
  EXPECT_EQ(std::find(drawing.begin(), drawing.end(), hub->Camera.Get()), drawing.end());
  EXPECT_FALSE(ShellPort::Get().CurrentMenu()->Object()->ActiveInHierarchy()) << "the lobby's buttons are not under the world";
  SceneObject* backdrops = hub->Object()->Parent() ? hub->Object()->Parent()->FindChild("Backgrounds") : nullptr;
  ASSERT_NE(backdrops, nullptr);
  EXPECT_FALSE(backdrops->ActiveInHierarchy()) << "nor the base";
  // The creatures are the current chapter's.
  world::WorldGrid* grid = view->Grid.Get();
  ASSERT_NE(grid, nullptr);
  ASSERT_FALSE(grid->Enemies.empty());
  const std::vector<int32_t> kinds = world::ChapterCreatures(world::CurrentChapter());
  ASSERT_FALSE(kinds.empty()) << "the first chapter has creatures with world pictures";
  for (const auto& enemy : grid->Enemies)
    if (enemy) {
      EXPECT_NE(std::find(kinds.begin(), kinds.end(), enemy->UnitKind), kinds.end()) << enemy->UnitKind;
    }
  // The player walks as their own fighter, in the look and gear the hub draws them in.
  CharacterBodyManager* fighter = view->Fighter.Get();
  ASSERT_NE(fighter, nullptr);
  ASSERT_TRUE(fighter->CharacterAppearanceData.has_value());
  ASSERT_NE(Store()->Character(), nullptr);
  EXPECT_EQ(*fighter->CharacterAppearanceData, Store()->Character()->AppearanceData);
  const CharacterBodyManager* inHub = nullptr;
  for (SceneObject* root : HubRoot()->GetScene()->RootObjects())
    for (CharacterBodyManager* b : root->GetComponentsInChildren<CharacterBodyManager>(true))
      if (b != fighter && b->CharacterAppearanceData == fighter->CharacterAppearanceData) inHub = b;
  ASSERT_NE(inHub, nullptr) << "the hub draws the same fighter";
  for (CharacterBodyPartType part : {CharacterBodyPartType::Body, CharacterBodyPartType::Armor, CharacterBodyPartType::Helmet,
                                     CharacterBodyPartType::Sword, CharacterBodyPartType::Eyes}) {
    const CharacterBodyPart* mine = fighter->GetPart(part);
    const CharacterBodyPart* theirs = inHub->GetPart(part);
    ASSERT_TRUE(mine && theirs) << EnumToString(part);
    EXPECT_EQ(mine->Sprites, theirs->Sprites) << EnumToString(part) << " is dressed as in the hub";
    EXPECT_EQ(mine->IsShown(), theirs->IsShown()) << EnumToString(part);
  }
  ASSERT_NE(fighter->GetPart(CharacterBodyPartType::Body)->Shown(), nullptr);
  // Standing it breathes; a tap away makes it walk, its steps lifting it, and it stands again there.
  world::WalkerFigure* figure = fighter->Object()->GetComponentInParent<world::WalkerFigure>();
  ASSERT_NE(figure, nullptr);
  EXPECT_FALSE(figure->Walking());
  float lifted = 0;
  const platform::Vector2 middle{platform::Screen::Width() / 2.f, platform::Screen::Height() / 2.f};
  app.Tap({middle.x + 180, middle.y - 40});
  ASSERT_TRUE(app.StepUntil([&] { return figure->Walking(); }, 60)) << "the tap sets the fighter walking";
  ASSERT_TRUE(app.StepUntil([&] {
    lifted = std::max(lifted, figure->Lift());
    return !figure->Walking();
  }, 600)) << "and it arrives";
  EXPECT_GT(lifted, 0.05f) << "its steps lift it while it walks";
  app.Step(2);
  EXPECT_EQ(figure->Lift(), 0) << "standing, its feet stay on the ground";
  for (const auto& enemy : grid->Enemies)
    if (enemy) {
      EXPECT_TRUE(enemy->Unit || enemy->Player->Object()->GetComponent<world::WalkerFigure>()) << "creatures walk and stand too";
    }
  Shot("arena-road-tile-world.png");

  // Escape: back to the base, one step only (not past the lobby).
  app.Key(platform::KeyCode::Escape);
  app.Step(5);
  EXPECT_EQ(world::TileWorldView::Shown(), nullptr);
  EXPECT_FALSE(view->Object()->ActiveInHierarchy());
  ASSERT_NE(Lobby(), nullptr) << "the lobby is the menu again";
  EXPECT_TRUE(Lobby()->Object()->ActiveInHierarchy());
  EXPECT_FALSE(PopUpSubHandler::Instance()->IsPopUpOn()) << "no quit question: the key went to the world";
  EXPECT_TRUE(hub->Object()->ActiveInHierarchy());
  EXPECT_TRUE(hub->Enabled());
  EXPECT_TRUE(backdrops->ActiveInHierarchy());
  drawing = DrawingCameras();
  EXPECT_NE(std::find(drawing.begin(), drawing.end(), hub->Camera.Get()), drawing.end()) << "the hub's camera draws again";
  SceneObject* stage = WorldStage();
  ASSERT_NE(stage, nullptr);
  for (platform::Camera* c : drawing) EXPECT_FALSE(c->Object()->IsChildOf(stage)) << c->Object()->Name() << " still draws the world";
  for (platform::Renderer* r : stage->GetComponentsInChildren<platform::Renderer>(false))
    ADD_FAILURE() << r->Object()->Name() << " of the world is still shown";

  // In again, and out by the world's own Back button.
  road_testing::TapMiddleOf(app, LobbyButton("RoadWorld"));
  app.Step(3);
  ASSERT_NE(world::TileWorldView::Shown(), nullptr);
  EXPECT_FALSE(hub->Object()->ActiveInHierarchy());
  road_testing::TapMiddleOf(app, view->Object()->FindChild("Back"));
  app.Step(3);
  EXPECT_EQ(world::TileWorldView::Shown(), nullptr);
  EXPECT_TRUE(hub->Object()->ActiveInHierarchy());
  EXPECT_TRUE(Lobby()->Object()->ActiveInHierarchy());
}

TEST_F(WorldScreensRoadTest, TheStagePageIsDrawnAloneWithItsRoadItsBossAndTheChaptersArt) {
  ChapterSelectionManager* page = road_testing::OpenChapterPageByTaps(app);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(ShellPort::Get().CurrentMenu()->Object()->ActiveInHierarchy()) << "the lobby hides under the chapter page";
  app.Step(30);
  ASSERT_FALSE(page->ArenaButtons.empty());
  // The first arena's button on the chapter map leads to its stages.
  if (!page->StageSelectUI->ActiveInHierarchy()) {
    platform::Button* arena = page->ArenaButtons[0]->Object()->GetComponentInChildren<platform::Button>(true);
    ASSERT_NE(arena, nullptr);
    const platform::Vector3 at = HubCamera()->Camera->WorldToScreenPoint(arena->Object()->Position());
    app.Tap({at.x, at.y});
    app.Step(30);
  }
  ASSERT_TRUE(page->StageSelectUI->ActiveInHierarchy()) << "the stage page shows";
  ASSERT_NE(page->NodeMap, nullptr);
  const auto& nodes = page->NodeMap->Nodes();
  ASSERT_GT(nodes.size(), 1u);
  // Alone on screen: the chapter's art covers it all and the lobby's buttons are gone.
  ASSERT_NE(page->_stageArt, nullptr);
  EXPECT_TRUE(page->_stageArt->Object()->ActiveInHierarchy());
  EXPECT_NE(page->_stageArt->Sprite(), nullptr) << "the chapter's art";
  const platform::Rect art = platform::RectTransform::Get(page->_stageArt->Object())->ScreenRect();
  EXPECT_LE(art.x, 0);
  EXPECT_LE(art.y, 0);
  EXPECT_GE(art.x + art.width, platform::Screen::Width());
  EXPECT_GE(art.y + art.height, platform::Screen::Height());
  EXPECT_FALSE(ShellPort::Get().CurrentMenu()->Object()->ActiveInHierarchy());
  // A road of stones between each stage and the next, and the boss's stage marked.
  EXPECT_GE(page->NodeMap->Path().size(), nodes.size() - 1);
  int bosses = 0;
  for (const StageNodeMap::Node& node : nodes) {
    EXPECT_EQ(node.boss, StageNodeMap::HasBoss(0, node.stageId)) << node.stageId;
    EXPECT_EQ(node.button->Object()->FindChild("Boss") != nullptr, node.boss) << node.stageId;
    bosses += node.boss;
  }
  EXPECT_GE(bosses, 1) << "the first chapter ends with its boss";
  // No two stages overlap, and none covers the page's Back button.
  SceneObject* back = page->Object()->FindChild("Back");
  ASSERT_NE(back, nullptr);
  const platform::Rect backRect = platform::RectTransform::Get(back)->ScreenRect();
  for (size_t i = 0; i < nodes.size(); ++i) {
    const platform::Rect a = platform::RectTransform::Get(nodes[i].button->Object())->ScreenRect();
    EXPECT_FALSE(Overlap(a, backRect)) << "stage " << nodes[i].stageId << " covers Back";
    for (size_t j = i + 1; j < nodes.size(); ++j)
      EXPECT_FALSE(Overlap(a, platform::RectTransform::Get(nodes[j].button->Object())->ScreenRect())) << i << " " << j;
  }
  Shot("arena-road-stage-page.png");

  // Back: the lobby again, whole.
  road_testing::TapMiddleOf(app, back);
  app.Step(5);
  EXPECT_FALSE(page->Object()->ActiveInHierarchy());
  ASSERT_NE(Lobby(), nullptr);
  EXPECT_TRUE(Lobby()->Object()->ActiveInHierarchy());
}

}  // namespace
