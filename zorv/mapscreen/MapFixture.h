#pragma once
// The play area with the real map screen in place of its stand-in, and helpers to reach its parts.
#include "platform/render/Camera.h"
#include "zorv/mapscreen/NodeMapMinigame.h"
#include "zorv/mapscreen/NodeMapView.h"
#include "zorv/mapscreen/NodeNavigator.h"
#include "zorv/play/PlayFixture.h"

struct MapArea : PlayArea {
  explicit MapArea(platform::testing::HeadlessOptions options = {.width = 1920, .height = 1080}) : PlayArea(options) {
    RegisterMapScreens();
  }
  NodeMapMinigame* Screen() const { return dynamic_cast<NodeMapMinigame*>(MiniGameManager::MiniGame()); }
  NodeNavigator* Navigator() const { return Screen() ? Screen()->NodeNavigator.Get() : nullptr; }
  NodeMapView* Map() const { return Navigator() ? Navigator()->NodeMap.Get() : nullptr; }
  // Opens the map and waits until it is drawn and its first scroll has ended.
  bool OpenMap() {
    MiniGameManager::GoToMiniGame(MiniGameType::NodeMap, false);
    return app->StepUntil(
        [&] {
          return Navigator() && Navigator()->isActive &&
                 Navigator()->State() == NodeNavigator::NodeNavigatorState::MovingByPlayer;
        },
        900);
  }
  // The view of the first node of a lock state, in view order.
  Node* FirstView(StageLockType lock) const {
    if (!Map()) return nullptr;
    for (auto& view : Map()->NodeList)
      if (view && view->LockType() == lock) return view.Get();
    return nullptr;
  }
  // Screen pixels of a world point through the screen camera.
  platform::Vector2 Pixels(platform::Vector2 world) const {
    platform::Camera* camera = MiniGameCamera::CurrentCamera();
    const platform::Vector3 p = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
  }
};
