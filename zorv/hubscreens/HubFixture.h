#pragma once
// The play area with the hub's own screen templates in place of the stand-ins, and a way to walk
// into a node of a given type from the current chapter's map.
#include "zorv/hubscreens/HubScreens.h"
#include "zorv/play/PlayFixture.h"

struct HubArea : PlayArea {
  explicit HubArea(platform::testing::HeadlessOptions options = {}) : PlayArea(options) {
    platform::Templates::Clear();
    RegisterPlayScreens();
    RegisterHubScreens();
    RegisterStandInScreens();
    ZorvGameManager::LoadItems();
  }

  // An open node of the current chapter turned into `type`; null when the map has none.
  std::shared_ptr<NodeData> OpenNode(NodeType type) {
    auto& run = *ZorvGameManager::GameData;
    if (!run.Story) return nullptr;
    for (NodeMapData& map : run.Story->Maps)
      if (map.ArenaID == run.StoryId)
        for (auto& node : map.Nodes)
          if (node && node->GetLockType() == StageLockType::Unlocked) {
            node->NodeType = static_cast<int32_t>(type);
            return node;
          }
    return nullptr;
  }

  // Enters the node and waits for its screen.
  template <class Screen>
  Screen* Enter(NodeType type) {
    auto node = OpenNode(type);
    if (!node) return nullptr;
    ZorvGameManager::GoToNode(node);
    Screen* screen = nullptr;
    app->StepUntil([&] { return (screen = dynamic_cast<Screen*>(MiniGameManager::MiniGame())) != nullptr; }, 120);
    app->Step(2);
    return screen;
  }
};
