/*
 * Declares a grid cell component and the game that works over a list of such cells. Each cell
 * points to its game and to up to four neighbours, and tells whether a slide is possible by asking
 * the neighbour on that side whether it is empty. Pointer events arrive at the game, while each
 * cell keeps its own state, speed and positions.
 */
#pragma once
// The sliding puzzle: a picture cut into 2 x 2 pieces scattered over a grid with two walls; pieces
// slide through empty cells when flicked. The picture put together anywhere on the grid wins.
#include <array>
#include <vector>

#include "zorv/arcade/games/ArcadeKit.h"

class Puzzle_MiniGame;

class Puzzle_Node : public platform::Component {
 public:
  // Null is the starting value of both _state and previousState. Code outside the class reads the
  // state through State() and changes it through SetState, because _state is private.
  enum class NodeState { Null = 0, Dragged = 1, Moving = 2, Landing = 3, Idle = 4 };

  static constexpr const char* SHAKE_UP = "ShakeUp";
  static constexpr const char* SHAKE_DOWN = "ShakeDown";
  static constexpr const char* SHAKE_LEFT = "ShakeLeft";
  static constexpr const char* SHAKE_RIGHT = "ShakeRight";
  static constexpr const char* SHAKE = "Shake";
  static constexpr const char* IDLE = "Idle";

  Puzzle_MiniGame* MiniGame = nullptr;
  // A null neighbour counts as a closed side: the CanMove methods test the pointer before they ask
  // the cell behind it.
  Puzzle_Node *Top = nullptr, *Down = nullptr, *Left = nullptr, *Right = nullptr;
  bool IsLocked = false;
  platform::SpritePtr _lockedSprite;
  platform::SpriteRenderer* Image = nullptr;
  platform::SpritePtr Sprite;
  float Speed = 0;
  int32_t Id = -1;
  int32_t ColumnCount = 1;
  platform::Vector2 Diff;
  platform::Vector2 PreviousPosition;
  platform::Vector2 Center;
  float CellSize = 1.6f;
  // The last landing shake ("Shake", "ShakeLeft"...), for the look and for tests.
  std::string LastShake;

  NodeState State() const { return _state; }
  void SetState(NodeState state);
  // Both tests matter: a locked cell is not empty even when it has no Sprite, so no piece can be
  // let into it.
  bool IsEmpty() const { return !IsLocked && !Sprite; }
  // Looks one cell ahead and only at the neighbour. Whether this cell itself holds a piece or is
  // locked is not part of the answer, so a caller has to check that separately.
  bool CanMoveUp() const { return Top && Top->IsEmpty(); }
  bool CanMoveDown() const { return Down && Down->IsEmpty(); }
  bool CanMoveLeft() const { return Left && Left->IsEmpty(); }
  bool CanMoveRight() const { return Right && Right->IsEmpty(); }
  std::string ToString() const;

  void Init(Puzzle_MiniGame* game, int32_t id, int32_t columnCount);
  void Lock();
  void SetEmpty();
  void MakeEmpty();
  void SetSprite(platform::SpritePtr piece, platform::Vector2 worldStart, bool onInitialise);
  void OnDrag(platform::Vector2 world);
  void OnPointerExit(platform::Vector2 world);
  bool ContainsPoint(platform::Vector2 world) const;
  platform::Vector2 AdjustPosition(platform::Vector2 step) const;
  void MoveInDirection(platform::Vector2 direction);
  void Link();
  void OnReturnToIdle();
  void OnPositionReached();
  void InitCenter();
  void OnGameEnd();
  Puzzle_Node* GetNextNode(platform::Vector2 direction) const;
  platform::Vector2 ImagePosition() const;

 protected:
  void Tick() override;

 private:
  void SetImagePosition(platform::Vector2 world);
  NodeState _state = NodeState::Null;
  NodeState previousState = NodeState::Null;
  bool isInitialized = false;
  bool _movedThisFrame = false;
};

class Puzzle_MiniGame : public MiniGame {
 public:
  static constexpr const char* CellTemplate = "ArcadePieces/PuzzleCell";
  // Has to be a compile-time constant because it sizes SpriteArray: 2 gives 2 x 2 = 4 pieces.
  static constexpr int32_t _imageSize = 2;

  Puzzle_Node* SelectedNode = nullptr;
  Puzzle_Node* BusyNode = nullptr;
  std::vector<platform::SpritePtr> _sprites, _sprites_notZorv;
  platform::SceneObject* _paperBg = nullptr;
  std::vector<Puzzle_Node*> Nodes;
  int32_t ColumnCount = 5;
  // The starting size is 5 x 4 = 20 cells. ColumnCount is a separate field that also starts at 5,
  // so changing one does not change the other.
  int32_t _gridWidth = 5, _gridHeight = 4;
  std::array<std::array<platform::SpritePtr, _imageSize>, _imageSize> SpriteArray{};
  float _gameTime = 40;
  ArcadeLevelBonus LevelBonus;

  void OnGameStart() override;
  void OnBeginDrag(platform::Vector2 position) override;
  void OnDrag(platform::Vector2 position) override;
  void OnPointerDown(platform::Vector2 position) override;
  void OnPointerUp(platform::Vector2 position) override;
  void OnWin() override;
  void RefreshEndResults() override;

  void GenerateSprites();
  void EmptyNodes();
  bool CheckEndGameCondition(int32_t& correctCount) const;
  Puzzle_Node* GetNodeWithSprite(const platform::SpritePtr& piece) const;
  void OnNodeMoving(Puzzle_Node* cell, bool moving);
  void TryGrabANode(platform::Vector2 position);
  Puzzle_Node* GetNextNode(int32_t id, platform::Vector2 direction) const;
  int32_t GetNextId(int32_t id, platform::Vector2 direction) const;
  void UpdateLevelBonus();
  void PlayStartSound();
  void PlayWinSound();
  static int32_t BonusFor(float shareLeft);
  // Cuts a picture into its pieces; [r][c] counts rows from the picture's bottom.
  void CutPicture(const platform::SpritePtr& picture);

 private:
  bool CheckRows(int32_t& correctCount) const;

 public:

 protected:
  void Initialise() override;
  void Tick() override;
};

void RegisterPuzzleScreen();
