/*
 * Runs a sliding puzzle in which pieces of a cut picture glide across a grid until they stand
 * together in order. Initialise builds the cells, cuts the picture and scatters the pieces;
 * pointer events then pass from Puzzle_MiniGame to the selected Puzzle_Node, which drags its image
 * or flicks the piece into another cell. A released piece goes through Moving, Landing and Idle,
 * and BusyNode blocks dragging until it has settled. The return to Idle reports back through
 * OnNodeMoving, where the win is checked. Cells find their neighbours by id through the game, so
 * Init must come before pieces are placed.
 */
#include "zorv/arcade/games/PuzzleMiniGame.h"

#include <cmath>

#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Templates.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/MiniGameManager.h"

using namespace platform;

namespace {
const char* StateName(Puzzle_Node::NodeState s) {
  switch (s) {
    case Puzzle_Node::NodeState::Dragged: return "Dragged";
    case Puzzle_Node::NodeState::Moving: return "Moving";
    case Puzzle_Node::NodeState::Landing: return "Landing";
    case Puzzle_Node::NodeState::Idle: return "Idle";
    default: return "Null";
  }
}
// Zero counts as positive; the flick code passes only values that are clearly not zero.
float Sign(float v) { return v < 0 ? -1.f : 1.f; }
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }
}  // namespace

std::string Puzzle_Node::ToString() const { return Object()->Name() + ": State: " + StateName(_state); }

void Puzzle_Node::SetState(NodeState state) {
  previousState = _state;
  _state = state;
  Log::Debug(Object()->Name() + " node state: " + StateName(state));
  switch (state) {
    case NodeState::Moving:
      arcade::OneShot("miss", 0.5f);
      // Makes Tick wait one frame, so the image is seen at its starting place before it lands.
      _movedThisFrame = true;
      if (MiniGame) MiniGame->OnNodeMoving(this, true);
      break;
    case NodeState::Landing: {
      arcade::OneShot("hit_wood", 0.5f);
      Log::Debug(Object()->Name() + " Landing... x:" + std::to_string(Diff.x) + " y: " + std::to_string(Diff.y));
      if (Diff.x == 0 && Diff.y == 0) {
        LastShake = SHAKE;
      } else {
        // Picks the shake from the last movement. The vertical part is tested second and wins when
        // both are present.
        LastShake = Diff.x > 0 ? SHAKE_RIGHT : (Diff.x < 0 ? SHAKE_LEFT : "");
        if (Diff.y != 0) LastShake = Diff.y > 0 ? SHAKE_UP : SHAKE_DOWN;
      }
      // The piece stays busy for another 0.2 s, and only then can the game check for a win or
      // accept the next drag.
      Updater::InvokeOnDelay([this] { OnReturnToIdle(); }, 0.2f, this);
      break;
    }
    case NodeState::Idle: Link(); break;
    default: break;
  }
}

// May be called again for each new scatter: the ids, the image and the centre are set up once,
// while emptying the cell is repeated.
void Puzzle_Node::Init(Puzzle_MiniGame* game, int32_t id, int32_t columnCount) {
  if (!isInitialized) {
    isInitialized = true;
    Id = id;
    ColumnCount = columnCount;
    MiniGame = game;
    // Index 1 relies on the child order of the cell template, where Back comes first and Image
    // second.
    if (!Image && Object()->ChildCount() > 1) Image = Object()->GetChild(1)->GetComponent<SpriteRenderer>();
    InitCenter();
    // The centre is measured again at the end of the frame, in case the cell has been moved since
    // the first reading.
    Updater::InvokeAtEndOfFrame([this] {
      OnReturnToIdle();
      InitCenter();
    }, this);
  }
  MakeEmpty();
}

// Turns the cell into a wall. It holds no piece, so a search for a piece never finds it, and
// OnDrag refuses it.
void Puzzle_Node::Lock() {
  IsLocked = true;
  Sprite = nullptr;
  if (!Image) return;
  Image->SetSprite(_lockedSprite);
  arcade::SetSpriteSize(Image, {CellSize, CellSize});
  Image->Object()->SetActive(true);
}

// Also lifts the lock, unlike MakeEmpty, which leaves a locked cell untouched.
void Puzzle_Node::SetEmpty() {
  IsLocked = false;
  Sprite = nullptr;
  if (Image) Image->Object()->SetActive(false);
  Log::Debug("Setting id: " + std::to_string(Id) + " EMPTY");
}

void Puzzle_Node::MakeEmpty() {
  if (IsLocked) return;
  Sprite = nullptr;
  if (Image) Image->Object()->SetActive(false);
}

// Places a piece here; a null piece empties the cell. During setup it appears at rest, while in
// play it starts at worldStart and goes through Moving, which marks the game busy and leads to the
// win check.
void Puzzle_Node::SetSprite(SpritePtr piece, Vector2 worldStart, bool onInitialise) {
  if (!piece) return SetEmpty();
  Log::Info("Setting node " + Object()->Name() + " Sprite: " + piece->Name());
  Sprite = std::move(piece);
  IsLocked = false;
  if (Image) {
    Image->SetSprite(Sprite);
    Image->SetColor(Color::White());
    // At 96 percent of the cell size a narrow border stays visible between neighbouring pieces.
    arcade::SetSpriteSize(Image, {CellSize * 0.96f, CellSize * 0.96f});
    Image->Object()->SetActive(true);
  }
  if (onInitialise) {
    SetImagePosition(Center);
    SetState(NodeState::Idle);
    return;
  }
  Speed = 10;
  SetImagePosition(worldStart);
  // The travel vector is kept because Landing derives the direction of the shake from it.
  Diff = Center - worldStart;
  SetState(NodeState::Moving);
}

Vector2 Puzzle_Node::ImagePosition() const { return Image ? Flat(Image->Object()->Position()) : Center; }

void Puzzle_Node::SetImagePosition(Vector2 world) {
  if (Image) Image->Object()->SetPosition({world.x, world.y, 0});
}

// Tests the cell and not its image, which may be dragged away from the centre. The edges count as
// inside.
bool Puzzle_Node::ContainsPoint(Vector2 world) const {
  const float h = CellSize / 2;
  return std::fabs(world.x - Center.x) <= h && std::fabs(world.y - Center.y) <= h;
}

// Limits a drag step axis by axis. The offset from the centre is computed as it would be after the
// step, and an axis pointing to a closed side is zeroed. From the centre with the right side
// closed, a step of (0.2, 0.1) becomes (0, 0.1) if up is open.
Vector2 Puzzle_Node::AdjustPosition(Vector2 step) const {
  const Vector2 rel = ImagePosition() + step - Center;
  if ((rel.x > 0 && !CanMoveRight()) || (rel.x < 0 && !CanMoveLeft())) step.x = 0;
  if ((rel.y > 0 && !CanMoveUp()) || (rel.y < 0 && !CanMoveDown())) step.y = 0;
  return step;
}

void Puzzle_Node::OnDrag(Vector2 world) {
  if (IsLocked || !Sprite) return;
  if (_state != NodeState::Dragged) {
    LastShake = IDLE;
    // The first event only records the pointer, so its step is zero and the piece does not jump to
    // the finger.
    PreviousPosition = world;
  }
  if (_state != NodeState::Dragged) SetState(NodeState::Dragged);
  const Vector2 step = AdjustPosition(world - PreviousPosition);
  SetImagePosition(ImagePosition() + step);
  // Lifts the dragged piece above the others, which are drawn at order 2; OnPointerExit puts it
  // back.
  if (Image) Image->SetSortingOrder(5);
  Diff = step;
  PreviousPosition = world;
}

// Called when the pointer leaves the cell or is lifted, and decides between a flick and a return.
// The last step over the frame time must exceed 5 units a second: 0.15 in 0.02 s is 7.5 and
// flicks, 0.05 is 2.5 and does not. The horizontal axis is tried first, and a closed side was
// already zeroed by AdjustPosition.
void Puzzle_Node::OnPointerExit(Vector2 world) {
  if (_state != NodeState::Dragged || !Sprite) return;
  Diff = AdjustPosition(world - PreviousPosition);
  Log::Debug("Current: " + std::to_string(ImagePosition().x) + "," + std::to_string(ImagePosition().y) + " pos " +
             std::to_string(world.x) + "," + std::to_string(world.y));
  if (Image) Image->SetSortingOrder(2);
  // The floor keeps a frame time of zero from causing a division by zero.
  const float t = std::fmax(Time::DeltaTime(), 1e-4f);
  if (std::fabs(Diff.x) / t > 5) {
    Speed = Diff.x;
    MoveInDirection({Sign(Diff.x), 0});
  } else if (std::fabs(Diff.y) / t > 5) {
    Speed = Diff.y;
    MoveInDirection({0, Sign(Diff.y)});
  } else {
    Speed = 1;
    // Too slow for a flick: the piece keeps its cell, and landing snaps the image back to the
    // centre.
    SetState(NodeState::Moving);
  }
}

Puzzle_Node* Puzzle_Node::GetNextNode(Vector2 direction) const {
  return MiniGame ? MiniGame->GetNextNode(Id, direction) : nullptr;
}

// Slides the piece to the last cell of the empty run in this direction. With two empty cells
// before a wall it stops in the second. If the first neighbour is missing or taken, the piece
// settles back where it was.
void Puzzle_Node::MoveInDirection(Vector2 direction) {
  Puzzle_Node* next = GetNextNode(direction);
  if (!next || !next->IsEmpty()) {
    SetState(NodeState::Moving);
    return;
  }
  while (Puzzle_Node* further = next->GetNextNode(direction)) {
    if (!further->IsEmpty()) break;
    next = further;
  }
  // The piece is copied before SetEmpty clears it. This cell is emptied before the target is
  // filled, so the piece never belongs to two cells.
  SpritePtr piece = Sprite;
  const Vector2 from = Center;
  SetEmpty();
  SetState(NodeState::Idle);
  next->SetSprite(piece, from, false);
}

// A neighbour beyond the edge of the grid becomes null.
void Puzzle_Node::Link() {
  Top = GetNextNode({0, 1});
  Down = GetNextNode({0, -1});
  Left = GetNextNode({-1, 0});
  Right = GetNextNode({1, 0});
}

void Puzzle_Node::Tick() {
  if (_state != NodeState::Moving) return;
  // A move shows on the next frame, then lands.
  if (_movedThisFrame) {
    _movedThisFrame = false;
    return;
  }
  OnPositionReached();
}

void Puzzle_Node::OnPositionReached() {
  SetState(NodeState::Landing);
  SetImagePosition(Center);
}

void Puzzle_Node::InitCenter() {
  if (auto* box = GetComponent<BoxCollider2D>()) Center = Flat(Object()->Position()) + box->offset;
  else Center = Flat(Object()->Position());
}

// Ends a move. The state and the image are settled before the game is told, because that call may
// win the game and lock the cells.
void Puzzle_Node::OnReturnToIdle() {
  SetState(NodeState::Idle);
  SetImagePosition(Center);
  if (MiniGame) MiniGame->OnNodeMoving(this, false);
}

// Locking stops further drags. Cells without a piece, walls included, hide all their pictures, so
// only the finished picture remains.
void Puzzle_Node::OnGameEnd() {
  IsLocked = true;
  if (!Sprite)
    for (SpriteRenderer* r : Object()->GetComponentsInChildren<SpriteRenderer>(true)) r->Object()->SetActive(false);
}

int32_t Puzzle_MiniGame::BonusFor(float f) {
  if (f >= 0.67f) return 3;
  if (f >= 0.33f) return 2;
  if (f >= 0.1f) return 1;
  return 0;
}

void Puzzle_MiniGame::Initialise() {
  MiniGame::Initialise();
  Nodes = Object()->GetComponentsInChildren<Puzzle_Node>(false);
  if (Nodes.empty()) {
    Log::Error("The puzzle screen holds no cell");
    return;
  }
  Puzzle_Node* first = Nodes.front();
  // Only the first cell is kept; the rest of the grid is made from the template, and a failed copy
  // leaves it shorter.
  Nodes.resize(1);
  for (int32_t i = 1; i < _gridWidth * _gridHeight; ++i) {
    SceneObject* copy = Templates::Instantiate(CellTemplate, first->Object()->Parent());
    Puzzle_Node* cell = copy ? copy->GetComponent<Puzzle_Node>() : nullptr;
    if (!cell) break;
    copy->SetName("Cell_" + std::to_string(i));
    Nodes.push_back(cell);
  }
  ColumnCount = _gridWidth;
  const float size = first->CellSize;
  for (size_t i = 0; i < Nodes.size(); ++i) {
    const auto r = static_cast<float>(static_cast<int32_t>(i) / ColumnCount);
    const auto c = static_cast<float>(static_cast<int32_t>(i) % ColumnCount);
    // Centres the grid horizontally, with row 0 at the top. With 5 columns, column 0 lies 2 cell
    // sizes left of the middle. This has to precede GenerateSprites, because the cells read their
    // centres from these positions.
    Nodes[i]->Object()->SetLocalPosition({(c - static_cast<float>(ColumnCount - 1) / 2) * size,
                                          (static_cast<float>(_gridHeight - 1) / 2 - r) * size - 0.3f, 0});
  }
  _gameTime = 40;
  const std::vector<SpritePtr>& set = IsMobilePlatform() ? _sprites : _sprites_notZorv;
  if (set.empty()) {
    Log::Error("The puzzle screen has no pictures");
    return;
  }
  CutPicture(set[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(set.size())))]);
  // Scatters again while a row already holds a correct pair at its start, for at most ten tries.
  // If none succeeds, the last scatter is played.
  for (int32_t attempt = 0; attempt < 10; ++attempt) {
    GenerateSprites();
    int32_t correct = 0;
    const bool solved = CheckEndGameCondition(correct);
    Log::Debug(" --- Puzzle Check " + std::string(solved ? "true" : "false") + " Correct Count: " +
               std::to_string(correct));
    if (!solved && correct == 0) break;
  }
}

void Puzzle_MiniGame::CutPicture(const SpritePtr& picture) {
  const auto& texture = picture->GetTexture();
  const IntRect& whole = picture->Rect();
  const int w = whole.width, h = whole.height;
  // Integer division drops leftover pixels: a width of 302 cut into 3 gives pieces of 100 and
  // leaves 2 unused.
  const int pw = w / _imageSize, ph = h / _imageSize;
  for (int r = 0; r < _imageSize; ++r)
    for (int c = 0; c < _imageSize; ++c)
      SpriteArray[r][c] = Sprite::Create(texture, IntRect{whole.x + c * pw, whole.y + h - (r + 1) * ph, pw, ph},
                                         {0.5f, 0.5f}, 100, "Piece_" + std::to_string(r) + "_" + std::to_string(c));
}

void Puzzle_MiniGame::EmptyNodes() {
  const int32_t rows = static_cast<int32_t>(Nodes.size()) / std::max(1, ColumnCount);
  // One wall goes into the first column and one into the last, each in a random row. With 4
  // columns, row 2 gives the left id 8 and row 1 gives the right id 7.
  const int32_t leftWall = ColumnCount * Random::Range(0, std::max(1, rows));
  const int32_t rightWall = ColumnCount * Random::Range(0, std::max(1, rows)) + ColumnCount - 1;
  for (size_t i = 0; i < Nodes.size(); ++i) {
    Puzzle_Node* cell = Nodes[i];
    cell->Init(this, static_cast<int32_t>(i), ColumnCount);
    cell->IsLocked = true;
    cell->MakeEmpty();
  }
  for (size_t i = 0; i < Nodes.size(); ++i) {
    const auto id = static_cast<int32_t>(i);
    if (id == leftWall || id == rightWall) Nodes[i]->Lock();
    else Nodes[i]->SetEmpty();
  }
}

// Clears the grid, then deals each piece into a random free cell. A used cell leaves the list, so
// no two pieces share one. With too few free cells the remaining pieces stay out, and the picture
// cannot be completed.
void Puzzle_MiniGame::GenerateSprites() {
  EmptyNodes();
  std::vector<Puzzle_Node*> empty;
  for (Puzzle_Node* cell : Nodes)
    if (cell->IsEmpty()) empty.push_back(cell);
  for (int r = 0; r < _imageSize; ++r)
    for (int c = 0; c < _imageSize; ++c) {
      if (empty.empty()) {
        Log::Error("The puzzle grid has too few free cells for its pieces");
        return;
      }
      const auto at = static_cast<size_t>(Random::Range(0, static_cast<int32_t>(empty.size())));
      empty[at]->SetSprite(SpriteArray[r][c], empty[at]->Center, true);
      empty.erase(empty.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

Puzzle_Node* Puzzle_MiniGame::GetNodeWithSprite(const SpritePtr& piece) const {
  // Without this, a null piece would match the first cell that holds none.
  if (!piece) return nullptr;
  // Pieces are matched by identity, so the search must be given the objects stored in SpriteArray.
  for (Puzzle_Node* cell : Nodes)
    if (cell->Sprite == piece) return cell;
  return nullptr;
}

bool Puzzle_MiniGame::CheckEndGameCondition(int32_t& correct) const {
  try {
    return CheckRows(correct);
  } catch (const std::exception& e) {
    Log::Info(std::string("Puzzle Oops: ") + e.what());
    return false;
  }
}

// Checks the pieces relative to each other, so the picture may stand anywhere in the grid. Each
// row is followed to the right from its first piece, then the first pieces of the rows are checked
// as a chain. All rows are visited even after a miss, because Initialise needs the count. A solved
// 3 by 3 picture counts 6 + 2 = 8.
bool Puzzle_MiniGame::CheckRows(int32_t& correct) const {
  correct = 0;
  bool failed = false;
  for (int r = 0; r < _imageSize; ++r) {
    const Puzzle_Node* cell = GetNodeWithSprite(SpriteArray[r][0]);
    if (!cell) {
      failed = true;
      continue;
    }
    for (int c = 1; c < _imageSize; ++c) {
      cell = GetNextNode(cell->Id, {1, 0});
      if (!cell || cell->Sprite != SpriteArray[r][c]) {
        failed = true;
        break;
      }
      ++correct;
    }
  }
  if (failed) return false;
  const Puzzle_Node* cell = GetNodeWithSprite(SpriteArray[0][0]);
  for (int r = 1; r < _imageSize; ++r) {
    cell = cell ? GetNextNode(cell->Id, {0, 1}) : nullptr;
    if (!cell || cell->Sprite != SpriteArray[r][0]) return false;
    ++correct;
  }
  return true;
}

// Returns the neighbour's id, or -1 outside the grid. The column test prevents wrapping: with 4
// columns, going right from id 3 gives -1 and not 4. Up subtracts a row, so from id 1 it gives -3,
// which the final range check rejects. The horizontal part wins if both are set.
int32_t Puzzle_MiniGame::GetNextId(int32_t id, Vector2 d) const {
  if (d.x == 0 && d.y == 0) return -1;
  const int32_t column = id % std::max(1, ColumnCount);
  int32_t next = -1;
  if (d.x > 0) next = column + 1 >= ColumnCount ? -1 : id + 1;
  else if (d.x < 0) next = column - 1 < 0 ? -1 : id - 1;
  else if (d.y > 0) next = id - ColumnCount;
  else next = id + ColumnCount;
  return next >= 0 && next < static_cast<int32_t>(Nodes.size()) ? next : -1;
}

Puzzle_Node* Puzzle_MiniGame::GetNextNode(int32_t id, Vector2 direction) const {
  const int32_t next = GetNextId(id, direction);
  return next < 0 ? nullptr : Nodes[static_cast<size_t>(next)];
}

void Puzzle_MiniGame::OnNodeMoving(Puzzle_Node* cell, bool moving) {
  if (moving) {
    BusyNode = cell;
    SelectedNode = nullptr;
    return;
  }
  SelectedNode = nullptr;
  // Cells also report Idle at the end of their first frame. Only the cell that started the current
  // move may release the lock and trigger the check.
  if (cell != BusyNode) return;
  BusyNode = nullptr;
  int32_t correct = 0;
  // IsActive keeps a piece that lands after the game has ended from winning it.
  if (IsActive() && CheckEndGameCondition(correct)) {
    arcade::OneShot("attribute");
    OnWin();
  }
}

// Keeps an existing selection. Walls and empty cells can be selected too, but they ignore the
// drag, so a pointer leaving one can pick up the next piece it crosses.
void Puzzle_MiniGame::TryGrabANode(Vector2 position) {
  if (SelectedNode) return;
  for (Puzzle_Node* cell : Nodes)
    if (cell->ContainsPoint(position)) {
      SelectedNode = cell;
      return;
    }
}

void Puzzle_MiniGame::OnPointerDown(Vector2 p) {
  if (!IsActive()) return;
  MiniGame::OnPointerDown(p);
  if (!BusyNode) TryGrabANode(p);
}

void Puzzle_MiniGame::OnBeginDrag(Vector2 p) {
  if (!IsActive()) return;
  MiniGame::OnBeginDrag(p);
  TryGrabANode(p);
  if (!BusyNode && SelectedNode) SelectedNode->OnDrag(p);
}

void Puzzle_MiniGame::OnDrag(Vector2 p) {
  if (!IsActive()) return;
  MiniGame::OnDrag(p);
  if (BusyNode) return;
  TryGrabANode(p);
  if (!SelectedNode) return;
  if (SelectedNode->ContainsPoint(p)) {
    SelectedNode->OnDrag(p);
  } else {
    // The cell is held locally because OnPointerExit may start a move, which clears SelectedNode
    // through OnNodeMoving.
    Puzzle_Node* cell = SelectedNode;
    SelectedNode = nullptr;
    cell->OnPointerExit(p);
  }
}

void Puzzle_MiniGame::OnPointerUp(Vector2 p) {
  MiniGame::OnPointerUp(p);
  if (!BusyNode && SelectedNode) {
    Puzzle_Node* cell = SelectedNode;
    SelectedNode = nullptr;
    cell->OnPointerExit(p);
  }
}

void Puzzle_MiniGame::OnGameStart() {
  MiniGame::OnGameStart();
  InitTimer(_gameTime);
  LevelBonus.Set(1, 3);
  PlayTimerLoop(true);
  Updater::InvokeOnDelay([this] { PlayStartSound(); }, 1.f, this);
}

void Puzzle_MiniGame::PlayStartSound() { ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Puzzle); }
void Puzzle_MiniGame::PlayWinSound() { ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::LooksLikeMe); }

void Puzzle_MiniGame::Tick() {
  MiniGame::Tick();
  UpdateLevelBonus();
}

// Recomputes the bonus from the share of time left. Of 40 s, 12 used leave 0.7 and a bonus of 3,
// 30 used leave 0.25 and a bonus of 1, and 37 used leave 0.075 and no bonus.
void Puzzle_MiniGame::UpdateLevelBonus() {
  const float f = (_gameTime - GameTime) / _gameTime;
  if (f <= 0) LevelBonus.Set(0, 0);
  else LevelBonus.Set(f, BonusFor(f));
  if (auto* ui = dynamic_cast<ArcadeUI*>(MiniGameManager::MiniGameUI())) ui->SetBonus(LevelBonus);
}

void Puzzle_MiniGame::OnWin() {
  MiniGame::OnWin();
  Updater::InvokeOnDelay([this] { PlayWinSound(); }, 1.f, this);
  if (auto& run = ZorvGameManager::GameData) {
    if (!run->GameRecords) run->GameRecords = std::make_shared<ZorvRecords>();
    float& best = run->GameRecords->PuzzleTime;
    // A negative record means that no time has been stored yet, so the first win always sets it.
    if (best < 0 || GameTime < best) best = GameTime;
  }
  for (Puzzle_Node* cell : Nodes) cell->OnGameEnd();
  if (_paperBg) _paperBg->SetActive(false);
}

// A lost game clears the reward. A win pays 80 gold plus twice MiniGameTimer, so a value of 15
// adds 30, and experience only while a level bonus is left.
void Puzzle_MiniGame::RefreshEndResults() {
  Log::Debug(" MINIGAMETIMER " + std::to_string(MiniGameTimer) + " isWin: " + (IsWin ? "true" : "false"));
  if (!IsWin) {
    EndGameData.reset();
    return;
  }
  std::vector<MiniGameEndData> data{{ZorvAttribute::Gold, 80}, {ZorvAttribute::Gold_Bonus, 2 * MiniGameTimer}};
  if (LevelBonus.Value > 0) data.push_back({ZorvAttribute::ExpTotal, LevelBonus.Value});
  EndGameData = std::move(data);
}

namespace {
class Puzzle_UI : public ArcadeUI {};
}  // namespace

void RegisterPuzzleScreen() {
  Templates::Register(Puzzle_MiniGame::CellTemplate, [](SceneObject& cell) {
    auto* node = cell.AddComponent<Puzzle_Node>();
    node->_lockedSprite = arcade::Picture("Puzzle/Wall");
    arcade::AddSprite(&cell, "Back", arcade::Picture("Puzzle/Cell"), {0, 0}, {node->CellSize, node->CellSize}, 0);
    node->Image = arcade::AddSprite(&cell, "Image", nullptr, {0, 0}, {node->CellSize, node->CellSize}, 2);
    cell.AddComponent<BoxCollider2D>()->size = {node->CellSize, node->CellSize};
  });
  RegisterArcadeTemplate(
      MiniGameType::Puzzle,
      [](SceneObject& root) {
        auto* game = root.AddComponent<Puzzle_MiniGame>();
        game->_type = MiniGameType::Puzzle;
        game->_backgroundColor = {0.3f, 0.24f, 0.18f, 1};
        game->_timerAnimator = arcade::AddTimerDisplay(&root);
        for (const char* name : {"Sun", "Sea", "Rose"})
          game->_sprites.push_back(arcade::Picture(std::string("Puzzle/Picture_") + name));
        game->_sprites_notZorv = game->_sprites;
        game->_paperBg = arcade::AddSprite(&root, "Paper", arcade::Picture("White"), {0, -0.3f}, {8.4f, 6.8f}, -10,
                                           {0.95f, 0.92f, 0.85f, 1})->Object();
        SceneObject* grid = SceneObject::Create("Grid", &root);
        // The screen starts with a single cell, and Initialise needs this one to size the grid and
        // find the parent for the others.
        Templates::Instantiate(Puzzle_MiniGame::CellTemplate, grid)->SetName("Cell_0");
      },
      [](SceneObject& root) {
        auto* ui = root.AddComponent<Puzzle_UI>();
        ui->_type = MiniGameType::Puzzle;
        ui->Build(arcade::Text("ARCADE_PUZZLE_TITLE"), arcade::Text("ARCADE_PUZZLE_HINT"), true);
      });
}
