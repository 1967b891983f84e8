// The road from a map node to an arcade screen and back: each node type opens its real screen,
// and a finished screen's records earn the trophies.
#include <gtest/gtest.h>

#include "zorv/arcade/games/ArcadeTestSupport.h"
#include "zorv/arcade/games/ArmWrestlingMiniGame.h"
#include "zorv/arcade/games/FlappingMiniGame.h"
#include "zorv/arcade/games/MemoryMiniGame.h"
#include "zorv/arcade/games/PianoMiniGame.h"
#include "zorv/arcade/games/PuzzleMiniGame.h"
#include "zorv/run/ZorvTrophyManager.h"

using namespace platform;

namespace {

std::shared_ptr<NodeData> Node(NodeType type) {
  auto node = std::make_shared<NodeData>();
  node->NodeType = static_cast<int32_t>(type);
  node->NodeLockType = static_cast<int32_t>(StageLockType::Unlocked);
  return node;
}

TEST(ArcadeRoad, EveryArcadeNodeOpensItsOwnScreen) {
  ArcadeScene scene;
  auto open = [&](NodeType type) {
    ZorvGameManager::GoToNode(Node(type));
    scene.app.StepSeconds(1.5f);  // through the dimmer, when there is one
    return MiniGameManager::MiniGame();
  };
  EXPECT_NE(dynamic_cast<PianoMiniGame*>(open(NodeType::Piano)), nullptr);
  EXPECT_NE(dynamic_cast<FlappyBat_MiniGame*>(open(NodeType::Hogwhirl)), nullptr);
  EXPECT_NE(dynamic_cast<MiniGame_ArmWrestling*>(open(NodeType::ArmWrestling)), nullptr);
  for (int i = 0; i < 6; ++i) {
    ::MiniGame* screen = open(NodeType::TableGame);
    EXPECT_TRUE(dynamic_cast<Memory_MiniGame*>(screen) || dynamic_cast<Puzzle_MiniGame*>(screen));
  }
}

TEST(ArcadeRoad, AFinishedScreenCompletesItsNodeAndItsRecordsEarnTrophies) {
  ArcadeScene scene;
  auto node = Node(NodeType::Piano);
  ZorvGameManager::GoToNode(node);
  scene.app.StepSeconds(1.5f);
  auto* piano = dynamic_cast<PianoMiniGame*>(MiniGameManager::MiniGame());
  ASSERT_NE(piano, nullptr);
  const int32_t gold = ZorvGameManager::Gold();
  piano->SetScore(10);
  scene.app.Step(2);
  EXPECT_EQ(node->Status, NodeState::Completed);
  EXPECT_GE(ZorvGameManager::Gold(), gold);  // paid on the way back to the map
  ZorvTrophyManager::RefreshTrophies();
  auto& earned = ZorvGameManager::GameData->TrophiesEarned;
  ASSERT_TRUE(earned.has_value());
  EXPECT_TRUE(earned->ContainsKey(ZorvTrophyManager::Key(ZorvTrophyName::Piano_2)));
}

}  // namespace
