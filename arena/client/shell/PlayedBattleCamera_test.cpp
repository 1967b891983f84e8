// The first stage's battle through the real scenes, with the battle camera and the crowd: the
// opening frame, a follow, a close-up, a shake held at the foreground's edge and a cheer.
#include <cstdlib>
#include <string>

#include "arena/client/battle/camera/BattleCameraMediator.h"
#include "arena/client/battle/camera/CameraMovable.h"
#include "arena/client/battle/units/PublicManager.h"
#include "arena/client/battle/VisualBattleManager.h"
#include "arena/client/kit/popups/SpeechBubble.h"
#include "arena/client/shell/ShellFixture.h"
#include "foundation/Option.h"
#include "platform/render/Camera.h"

using arena::server::LocalServerManager;
using namespace shell_testing;

namespace {

TEST_F(OfflinePlayTest, TheFirstBattleIsFramedFollowedAndCheeredByItsCrowd) {
  TapToPlay();
  CreateAndSelectRookie();
  Calls();
  Option::Instance()->SetCameraMotion(true);
  auto entry = std::make_shared<EnterArenaMessage>();
  entry->ArenaID = static_cast<int32_t>(ArenaName::Chapter_0);
  entry->StageID = 0;
  Hub().Get<EnterArenaStageSignal>()->Dispatch(entry);
  ASSERT_TRUE(app.StepUntil([] { return VisualBattleManager::Instance() && VisualBattleManager::Instance()->Units.Count() > 1; }, 900));
  const char* out = std::getenv("ZORV_TEST_OUTPUT");
  auto shot = [&](const char* name) {
    if (out) app.Screenshot(std::string(out) + "/" + name + ".png");
  };
  BattleCameraMediator* camera = BattleCameraMediator::Instance();
  ASSERT_NE(camera, nullptr);
  BattleCameraView* view = camera->View();
  ASSERT_NE(camera->PublicManager(), nullptr);
  EXPECT_EQ(camera->PublicManager()->Spectators.size(), 36u) << "the server seats two rows";
  camera->JumpToOrigin();
  app.Step(2);
  shot("battle-camera-opening");

  Unit* player = nullptr;
  const std::optional<std::vector<Unit*>> units = VisualBattleManager::Instance()->GetAllUnits();
  ASSERT_TRUE(units);
  for (Unit* unit : *units)
    if (unit->UnitType == UnitNameType::Player) player = unit;
  ASSERT_NE(player, nullptr);
  const float size = view->_camera->OrthographicSize();
  camera->FollowUnit(player);
  app.StepSeconds(1.5f);
  EXPECT_LT(view->_camera->OrthographicSize(), size) << "the follow zooms in a little";
  shot("battle-camera-follow");
  camera->HardZoomInOnUnit(player, 5);
  app.StepSeconds(0.5f);
  EXPECT_NEAR(view->_camera->OrthographicSize(), view->CameraMovable->InitialZoom * 0.5f, 0.05f);
  shot("battle-camera-closeup");

  // Far left, then a jump to the left: the picture stops at the foreground's edge.
  camera->JumpToOrigin();
  app.Step(2);
  view->CameraMovable->Object()->SetPosition({-40, 0, view->CameraMovable->ZComponent});
  view->CameraMovable->InitialPosition = {-40, 0};
  camera->SetShaking(CameraShackable::CameraShakingMotions::Left_Jump);
  app.Step(6);
  shot("battle-camera-shake-clamped");
  view->CameraMovable->InitialPosition = {0, 0};
  camera->JumpToOrigin();
  app.Step(2);

  PublicManager* crowd = camera->PublicManager();
  // The quote first: the cheer's own shouts wait for room beside its bubble.
  if (PublicUnit* talker = crowd->Spectators[8].Get()) talker->UpdateTextBubble("Hooray!");
  crowd->MakeCrowdScream();
  app.StepSeconds(0.4f);
  shot("battle-camera-cheer");
  ASSERT_NE(crowd->Spectators[8].Get(), nullptr);
  EXPECT_TRUE(crowd->Spectators[8]->SpeechBubble->IsVisible());
}

}  // namespace
