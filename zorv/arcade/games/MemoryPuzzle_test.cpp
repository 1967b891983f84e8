// The pairs game and the sliding puzzle on the headless game scene.
#include <gtest/gtest.h>

#include "zorv/arcade/games/ArcadeTestSupport.h"
#include "zorv/arcade/games/MemoryMiniGame.h"
#include "zorv/arcade/games/PuzzleMiniGame.h"

using namespace platform;

namespace {

std::pair<Memory_Node*, Memory_Node*> FindPair(Memory_MiniGame& game, bool matching) {
  for (Memory_Node* a : game.Nodes)
    for (Memory_Node* b : game.Nodes)
      if (a != b && a->Sprite && b->Sprite && !a->isUp && !b->isUp && (a->Sprite == b->Sprite) == matching)
        return {a, b};
  return {nullptr, nullptr};
}

TEST(Memory, DealsEvenPairsAndCountsTheTimeBonus) {
  ArcadeScene scene;
  auto* game = scene.Open<Memory_MiniGame>(MiniGameType::MemoryGame);
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->Nodes.size(), 20u);
  std::map<const Sprite*, int> counts;
  for (Memory_Node* card : game->Nodes) ++counts[card->Sprite.get()];
  for (auto [picture, n] : counts) EXPECT_EQ(n % 2, 0);

  struct Case {
    float elapsed;
    int32_t bonus;
  };
  for (Case c : {Case{0, 3}, Case{16.5f, 3}, Case{18, 2}, Case{22, 1}, Case{27.5f, 0}, Case{30, 0}}) {
    game->game_time = 30;
    game->GameTime = c.elapsed;
    game->UpdateLevelBonus();
    EXPECT_EQ(game->LevelBonus.Value, c.bonus) << c.elapsed;
  }
}

TEST(Memory, RewardsOnlyAWinWithGoldForTheSecondsLeft) {
  ArcadeScene scene;
  auto* game = scene.Open<Memory_MiniGame>(MiniGameType::MemoryGame);
  ASSERT_NE(game, nullptr);
  game->game_time = 30;
  game->GameTime = 18;
  game->MiniGameTimer = 12;
  game->UpdateLevelBonus();
  game->IsWin = true;
  game->RefreshEndResults();
  EXPECT_EQ(*game->EndGameData, (std::vector<MiniGameEndData>{
                                    {ZorvAttribute::Gold, 80}, {ZorvAttribute::Gold_Bonus, 60}, {ZorvAttribute::ExpTotal, 2}}));
  game->GameTime = 28;
  game->MiniGameTimer = 2;
  game->UpdateLevelBonus();
  game->RefreshEndResults();
  EXPECT_EQ(*game->EndGameData,
            (std::vector<MiniGameEndData>{{ZorvAttribute::Gold, 80}, {ZorvAttribute::Gold_Bonus, 10}}));
  game->IsWin = false;
  game->RefreshEndResults();
  EXPECT_FALSE(game->EndGameData.has_value());
}

TEST(Memory, ClearsPairsTurnsMissesBackOnceAndRecordsTheFastestWin) {
  ArcadeScene scene;
  auto* game = scene.Open<Memory_MiniGame>(MiniGameType::MemoryGame);
  ASSERT_NE(game, nullptr);
  auto [a, b] = FindPair(*game, false);
  game->TryToFlip(a);
  game->TryToFlip(b);
  auto [c, d] = FindPair(*game, false);
  game->TryToFlip(c);  // a third card while two are up
  EXPECT_FALSE(c->isUp);
  EXPECT_TRUE(game->IsLocked());
  // Both cards finish turning; the try is compared once and both turn back.
  scene.app.StepUntil([&] { return !a->isUp && !game->IsLocked(); }, 120);
  EXPECT_FALSE(a->isUp);
  EXPECT_FALSE(b->isUp);
  // A card turned at once after the miss stays up.
  game->TryToFlip(c);
  scene.app.StepSeconds(1);
  EXPECT_TRUE(c->isUp);
  EXPECT_EQ(game->Flipped.size(), 1u);
  game->Flipped.clear();
  c->isUp = false;
  game->SetLocked(false);

  scene.Records().MemoryTime = -1;
  while (true) {
    auto [x, y] = FindPair(*game, true);
    if (!x) break;
    game->TryToFlip(x);
    game->TryToFlip(y);
    ASSERT_TRUE(scene.app.StepUntil([&] { return !x->Sprite || game->IsWin; }, 120));
  }
  EXPECT_TRUE(game->IsWin);
  const float first = scene.Records().MemoryTime;
  EXPECT_GE(first, 0);
  game->GameTime = first + 5;
  game->OnWin();
  EXPECT_EQ(scene.Records().MemoryTime, first);
}

// Puts the four pieces at cell ids (bottom-left, bottom-right, top-left, top-right of the picture).
void Place(Puzzle_MiniGame& game, std::array<int, 4> ids) {
  for (Puzzle_Node* cell : game.Nodes)
    if (!cell->IsLocked) cell->SetEmpty();
  const SpritePtr pieces[4] = {game.SpriteArray[0][0], game.SpriteArray[0][1], game.SpriteArray[1][0],
                               game.SpriteArray[1][1]};
  for (int i = 0; i < 4; ++i) {
    Puzzle_Node* cell = game.Nodes[static_cast<size_t>(ids[static_cast<size_t>(i)])];
    cell->IsLocked = false;
    cell->SetSprite(pieces[i], cell->Center, true);
  }
  for (Puzzle_Node* cell : game.Nodes) cell->Link();
}

TEST(Puzzle, WallsSitInTheOuterColumnsAndTheShuffleIsNotSolved) {
  ArcadeScene scene;
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    scene.app.Seed(seed);
    auto* game = scene.Open<Puzzle_MiniGame>(MiniGameType::Puzzle);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->Nodes.size(), 20u);
    int walls = 0;
    for (Puzzle_Node* cell : game->Nodes)
      if (cell->IsLocked) {
        ++walls;
        const int column = cell->Id % game->ColumnCount;
        EXPECT_TRUE(column == 0 || column == game->ColumnCount - 1) << cell->Id;
      }
    EXPECT_EQ(walls, 2);
    int32_t correct = 0;
    EXPECT_FALSE(game->CheckEndGameCondition(correct));
  }
}

TEST(Puzzle, ThePictureIsSolvedAnywhereOnTheGrid) {
  ArcadeScene scene;
  auto* game = scene.Open<Puzzle_MiniGame>(MiniGameType::Puzzle);
  ASSERT_NE(game, nullptr);
  for (Puzzle_Node* cell : game->Nodes) cell->IsLocked = false;  // no walls in the way of the table
  // 5 columns: id = row * 5 + column, row 0 at the top; the picture's bottom row sits lower.
  struct Case {
    std::array<int, 4> ids;
    bool solved;
  };
  for (Case c : {Case{{16, 17, 11, 12}, true}, Case{{6, 7, 1, 2}, true}, Case{{13, 14, 8, 9}, true},
                 Case{{16, 17, 12, 13}, false},  // rows right but not stacked
                 Case{{17, 16, 11, 12}, false},  // bottom row swapped
                 Case{{4, 5, 0, 1}, false}}) {   // a row that wraps over the grid's edge
    Place(*game, c.ids);
    int32_t correct = 0;
    EXPECT_EQ(game->CheckEndGameCondition(correct), c.solved) << c.ids[0];
  }
}

TEST(Puzzle, FlicksSlideUntilSomethingStopsThem) {
  ArcadeScene scene;
  auto* game = scene.Open<Puzzle_MiniGame>(MiniGameType::Puzzle);
  ASSERT_NE(game, nullptr);
  for (Puzzle_Node* cell : game->Nodes) {
    cell->IsLocked = false;
    cell->SetEmpty();
  }
  game->Nodes[9]->Lock();  // a wall at the end of row 1
  Place(*game, {10, 16, 0, 5});
  const SpritePtr a = game->SpriteArray[0][0];  // cell 10 (row 2, column 0)
  // Right along the empty row 2 to the grid's edge.
  game->Nodes[10]->MoveInDirection({1, 0});
  EXPECT_EQ(game->Nodes[14]->Sprite, a);
  EXPECT_TRUE(game->Nodes[10]->IsEmpty());
  scene.app.Step(30);
  // Up from cell 14: cell 9 is a wall, so it stays.
  game->Nodes[14]->MoveInDirection({0, 1});
  EXPECT_EQ(game->Nodes[14]->Sprite, a);
  scene.app.Step(30);
  // Cell 5 (row 1, column 0) flicked up holds against the piece in cell 0.
  const SpritePtr top = game->Nodes[5]->Sprite;
  game->Nodes[5]->MoveInDirection({0, 1});
  EXPECT_EQ(game->Nodes[5]->Sprite, top);
  scene.app.Step(30);
  // Down from cell 5 runs through the empty column to the bottom row.
  game->Nodes[5]->MoveInDirection({0, -1});
  EXPECT_EQ(game->Nodes[15]->Sprite, top);
  scene.app.Step(30);
  // Left from 16 stops at 15's piece: it stays.
  game->Nodes[16]->MoveInDirection({-1, 0});
  EXPECT_EQ(game->Nodes[16]->Sprite, game->SpriteArray[0][1]);
}

TEST(Puzzle, ADraggedPieceMovesOnlyTowardsEmptyCellsAndASlowReleaseLandsBack) {
  ArcadeScene scene;
  auto* game = scene.Open<Puzzle_MiniGame>(MiniGameType::Puzzle);
  ASSERT_NE(game, nullptr);
  for (Puzzle_Node* cell : game->Nodes) {
    cell->IsLocked = false;
    cell->SetEmpty();
  }
  Place(*game, {11, 12, 6, 0});
  scene.app.Step(30);
  Puzzle_Node* cell = game->Nodes[11];
  const Vector2 c = cell->Center;
  cell->OnDrag(c);
  cell->OnDrag(c + Vector2{0.3f, 0});  // right is a piece
  EXPECT_FLOAT_EQ(cell->ImagePosition().x, c.x);
  cell->OnDrag(c + Vector2{-0.3f, 0});  // left is empty
  EXPECT_LT(cell->ImagePosition().x, c.x);
  cell->OnPointerExit(c + Vector2{-0.3f, 0});  // no movement on release: back in place
  scene.app.Step(30);
  EXPECT_EQ(cell->Sprite, game->SpriteArray[0][0]);
  EXPECT_EQ(cell->LastShake, "Shake");
  EXPECT_FLOAT_EQ(cell->ImagePosition().x, c.x);
}

TEST(Puzzle, AWinPaysTwoGoldASecondAndKeepsTheFastestTime) {
  ArcadeScene scene;
  auto* game = scene.Open<Puzzle_MiniGame>(MiniGameType::Puzzle);
  ASSERT_NE(game, nullptr);
  game->GameTime = 15;
  game->MiniGameTimer = 25;
  game->UpdateLevelBonus();
  game->IsWin = true;
  game->RefreshEndResults();
  EXPECT_EQ(*game->EndGameData, (std::vector<MiniGameEndData>{
                                    {ZorvAttribute::Gold, 80}, {ZorvAttribute::Gold_Bonus, 50}, {ZorvAttribute::ExpTotal, 2}}));
  // Solving it through a move wins and records the time.
  scene.Records().PuzzleTime = 30;
  game->IsWin = false;
  for (Puzzle_Node* cell : game->Nodes) cell->IsLocked = false;
  Place(*game, {16, 18, 11, 12});
  game->GameTime = 12;
  game->Nodes[18]->MoveInDirection({-1, 0});
  scene.app.Step(30);
  EXPECT_TRUE(game->IsWin);
  EXPECT_NEAR(scene.Records().PuzzleTime, 12, 0.6);
}

}  // namespace
