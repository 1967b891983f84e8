/*
 * Runs a pairs game as a chain of taps, card turns and delayed comparisons. A tap flips a card and
 * puts it in Flipped; the second card locks the input, and a card that has finished turning face
 * up reports back, which schedules Refresh. Refresh either hides both cards or turns them back,
 * and both ways end in CheckEndGameCondition, which unlocks the board or declares the win. A
 * card's Sprite doubles as its "still in play" mark, so it may be cleared only when the card is
 * matched. Initialise must have dealt the cards and chosen game_time before OnGameStart starts the
 * countdown.
 */
#include "zorv/arcade/games/MemoryMiniGame.h"

#include <cmath>

#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/MiniGameManager.h"

using namespace platform;

void Memory_Node::Init(Memory_MiniGame* game, SpritePtr picture) {
  MiniGame = game;
  Sprite = std::move(picture);
  // A renderer set by the card template is kept; the search is only for a card built without one.
  if (!SpriteRenderer) SpriteRenderer = Object()->GetComponentInChildren<platform::SpriteRenderer>(true);
  _size = {game->CardSize, game->CardSize};
  if (auto* box = GetComponent<BoxCollider2D>()) box->size = _size;
  isUp = false;
  _turn = -1;
  RefreshImage();
}

void Memory_Node::Flip() {
  isUp = !isUp;
  // Starts the turn that Tick plays out. isUp has already changed, but the picture follows only at
  // the middle of the turn, so the old face stays visible until then.
  _turn = 0;
  _refreshed = false;
  if (MiniGame) {
    const Vector3 p = Object()->Position();
    MiniGame->PlayEffect(MiniGameEffectType::Hit, p.x, p.y);
  }
}

void Memory_Node::Hide() {
  if (MiniGame) {
    const Vector3 p = Object()->Position();
    MiniGame->PlayEffect(MiniGameEffectType::Hit, p.x, p.y);
  }
  if (SpriteRenderer) SpriteRenderer->Object()->SetActive(false);
  // An empty Sprite marks the card as matched for CheckEndGameCondition, and isUp set to true
  // keeps TryGrabANode from picking the invisible card again.
  Sprite = nullptr;
  isUp = true;
  _turn = -1;
}

void Memory_Node::RefreshImage() {
  if (!SpriteRenderer) return;
  // The size is set again after each change of picture, so that faces and back fill the same card
  // area.
  SpriteRenderer->SetSprite(isUp && Sprite ? Sprite : _backSprite);
  arcade::SetSpriteSize(SpriteRenderer, _size);
}

bool Memory_Node::Contains(Vector2 world) const {
  auto* box = GetComponent<BoxCollider2D>();
  if (!box) return false;
  const Vector3 p = Object()->Position();
  const Vector2 half = box->size * 0.5f;
  // The edges count as inside. The test uses the box size and the object's position only, so a
  // rotated card would not be followed.
  return std::fabs(world.x - p.x) <= half.x && std::fabs(world.y - p.y) <= half.y;
}

void Memory_Node::Tick() {
  if (_turn < 0 || !SpriteRenderer) return;
  _turn += Time::DeltaTime();
  // Capped at 1 so that a long frame ends the turn at full width: 0.075 s of 0.3 s gives 0.25, a
  // width of about 0.71, and 0.4 s gives 1.
  const float share = std::fmin(1.f, _turn / TurnSeconds);
  // The card narrows to an edge, changes face at the middle and widens again.
  if (share >= 0.5f && !_refreshed) {
    _refreshed = true;
    RefreshImage();
  }
  const float width = std::fabs(std::cos(share * 3.14159265f));
  // The width never drops below 5 %, so the card does not get a zero size at the middle of the
  // turn.
  arcade::SetSpriteSize(SpriteRenderer, {_size.x * std::fmax(0.05f, width), _size.y});
  if (share >= 1) {
    // The turn is closed before the callback, so the game sees a card for which IsTurning is
    // already false.
    _turn = -1;
    arcade::SetSpriteSize(SpriteRenderer, _size);
    OnReturnToIdle();
  }
}

void Memory_Node::OnReturnToIdle() {
  // Only a card that ends face up reports; cards turning back after a miss must not start another
  // comparison.
  if (isUp && MiniGame) MiniGame->OnNodeFinishedFlipping(this);
}

int32_t Memory_MiniGame::HardChance(int32_t storyId) {
  switch (storyId) {
    case 1: return 40;
    case 2: return 60;
    default: return 10;
  }
}

int32_t Memory_MiniGame::BonusFor(float f) {
  // The highest limit is tested first. With 12 of 30 seconds left the share is 0.4, which misses
  // 0.45 and pays 2.
  if (f >= 0.45f) return 3;
  if (f >= 0.3f) return 2;
  if (f >= 0.1f) return 1;
  return 0;
}

void Memory_MiniGame::SetLocked(bool locked) {
  _isLocked = locked;
  Log::Debug("Memory locked: " + std::string(locked ? "true" : "false"));
}

void Memory_MiniGame::Initialise() {
  MiniGame::Initialise();
  const int32_t story = ZorvGameManager::GameData ? ZorvGameManager::GameData->StoryId : 0;
  const bool hard = GameSpecs::IsSuccess(HardChance(story));
  // A hard game has 38 seconds and five rows, an easy one 30 seconds and four rows.
  game_time = hard ? 38.f : 30.f;
  _gridHeight = hard ? 5 : 4;
  Nodes = Object()->GetComponentsInChildren<Memory_Node>(false);
  Flipped.clear();
  if (Nodes.empty()) {
    Log::Error("The memory screen holds no card");
    return;
  }
  int32_t n = _gridHeight * _gridWidth;
  // Pairs need an even number of cards. Five rows of five would be 25, so one column goes and the
  // hard grid becomes 5 by 4; both difficulties then deal 20 cards.
  if (n % 2 != 0) {
    --_gridWidth;
    n = _gridHeight * _gridWidth;
  }
  Memory_Node* first = Nodes.front();
  // Only the first card found is kept. The others are made from the template under the same
  // parent, so the grid size does not depend on how many cards the screen came with.
  Nodes.resize(1);
  for (int32_t i = 1; i < n; ++i) {
    SceneObject* copy = Templates::Instantiate(CardTemplate, first->Object()->Parent());
    Memory_Node* node = copy ? copy->GetComponent<Memory_Node>() : nullptr;
    if (!node) {
      Log::Error("The memory card template is missing");
      break;
    }
    copy->SetName("Card_" + std::to_string(i));
    Nodes.push_back(node);
  }
  const std::vector<SpritePtr>& set = IsMobilePlatform() ? _sprites : _sprites_noneZorv;
  if (set.empty()) {
    Log::Error("The memory screen has no pictures");
    return;
  }
  std::vector<SpritePtr> left = set;
  if (left.size() < static_cast<size_t>(n / 2))
    Log::Warning("Fewer memory pictures than pairs: some pictures are used for more than one pair");
  std::vector<SpritePtr> pool;
  for (int32_t i = 0; i < n / 2; ++i) {
    if (left.empty()) left = set;  // more pairs than pictures: start the set again
    const auto at = static_cast<size_t>(Random::Range(0, static_cast<int32_t>(left.size())));
    pool.push_back(left[at]);
    pool.push_back(left[at]);
    // A drawn picture leaves the set, so no picture serves two pairs until all have been used. Ten
    // pairs from twelve pictures leave two unused.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  GameSpecs::ShuffleList(pool);
  GameSpecs::ShuffleList(pool);
  // The cards shrink to keep every row between the timer and the bonus bar.
  CardSize = std::min(CardSize, 7.4f / (static_cast<float>(_gridHeight) * 1.1f));
  for (Memory_Node* card : Nodes) {
    const auto at = static_cast<size_t>(Random::Range(0, static_cast<int32_t>(pool.size())));
    card->Init(this, pool[at]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  LayOut();
}

void Memory_MiniGame::LayOut() {
  // `_gridHeight` rows; the cards fill them row by row from the top left.
  const int32_t rows = _gridHeight;
  // The columns come from the cards that really exist, not from _gridWidth: 20 cards in 5 rows
  // make 4 columns.
  const int32_t cols = static_cast<int32_t>(Nodes.size()) / std::max(1, rows);
  const float step = CardSize * 1.1f;
  if (SceneObject* table = Object()->FindChild("Table"))
    arcade::SetSpriteSize(table->GetComponent<SpriteRenderer>(),
                          {static_cast<float>(cols) * step + 0.6f, static_cast<float>(rows) * step + 0.6f});
  for (size_t i = 0; i < Nodes.size(); ++i) {
    const int32_t r = static_cast<int32_t>(i) / std::max(1, cols);
    const int32_t c = static_cast<int32_t>(i) % std::max(1, cols);
    // The grid is centred on x = 0 and y = -0.5. With 4 rows, 5 columns and a step of 1.54, card 7
    // is in row 1, column 2 and lands at (0, 0.27).
    Nodes[i]->Object()->SetLocalPosition(
        {(static_cast<float>(c) - static_cast<float>(cols - 1) / 2) * step,
         (static_cast<float>(rows - 1) / 2 - static_cast<float>(r)) * step - 0.5f, 0});
  }
}

void Memory_MiniGame::OnGameStart() {
  MiniGame::OnGameStart();
  InitTimer(game_time);
  LevelBonus.Set(1, 3);
  PlayTimerLoop(true);
  ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::MemoryPuzzle);
}

void Memory_MiniGame::Tick() {
  MiniGame::Tick();
  UpdateLevelBonus();
}

void Memory_MiniGame::UpdateLevelBonus() {
  // The share of the countdown left; game_time must not be zero here.
  const float f = (game_time - GameTime) / game_time;
  if (f <= 0) LevelBonus.Set(0, 0);
  else LevelBonus.Set(f, BonusFor(f));
  if (auto* ui = dynamic_cast<ArcadeUI*>(MiniGameManager::MiniGameUI())) ui->SetBonus(LevelBonus);
}

void Memory_MiniGame::OnPointerDown(Vector2 position) {
  MiniGame::OnPointerDown(position);
  if (!IsActive() || _isLocked) return;
  TryGrabANode(position);
}

void Memory_MiniGame::TryGrabANode(Vector2 position) {
  for (Memory_Node* card : Nodes)
    if (card && !card->isUp && card->Contains(position)) return TryToFlip(card);
}

void Memory_MiniGame::TryToFlip(Memory_Node* card) {
  // Two cards are already up, so a third is refused and the lock is set again.
  if (Flipped.size() > 1) {
    SetLocked(true);
    return;
  }
  SoundPlayer::PlayClick();
  card->Flip();
  Flipped.push_back(card);
  if (Flipped.size() == 2) SetLocked(true);
}

void Memory_MiniGame::OnNodeFinishedFlipping(Memory_Node*) {
  // With a single card up there is nothing to compare yet, so the player may pick the second.
  if (Flipped.size() != 2) {
    SetLocked(false);
    return;
  }
  // One comparison per try: the second card to finish turning must not compare again.
  if (_refreshPending) return;
  _refreshPending = true;
  Updater::InvokeOnDelay([this] { Refresh(); }, 0.2f, this);
}

void Memory_MiniGame::Refresh() {
  _refreshPending = false;
  if (Flipped.size() < 2) {
    Log::Error("Flipped list does not contain enough elements");
    return;
  }
  // Compares the picture objects, not the pairs as dealt: if one picture serves two pairs, any two
  // of its four cards match.
  if (Flipped[0]->Sprite == Flipped[1]->Sprite) Clear_Hide();
  else Updater::InvokeOnDelay([this] { Clear_Flip(); }, 0.15f, this);
}

void Memory_MiniGame::Clear_Hide() {
  arcade::OneShot("attribute");
  PlayBubbleSound();
  Updater::InvokeOnDelay([this] { PlayBubbleSound(); }, 0.05f, this);
  for (Memory_Node* card : Flipped) card->Hide();
  // Emptied before the check unlocks the board, because TryToFlip refuses cards while two are
  // listed.
  Flipped.clear();
  CheckEndGameCondition();
}

void Memory_MiniGame::Clear_Flip() {
  // The cards count as face down at once, so they can be tapped again while still turning back.
  for (Memory_Node* card : Flipped) card->Flip();
  MakeMissSound();
  Updater::InvokeOnDelay([this] { MakeMissSound(); }, 0.05f, this);
  Flipped.clear();
  CheckEndGameCondition();
}

void Memory_MiniGame::PlayBubbleSound() { arcade::OneShot("bubble"); }

void Memory_MiniGame::MakeMissSound() {
  arcade::OneShot("miss");
  arcade::Pulse(HapticStrength::Light);
}

void Memory_MiniGame::CheckEndGameCondition() {
  for (Memory_Node* card : Nodes)
    if (card->Sprite) {
      SetLocked(false);
      return;
    }
  // Reached only when no card has a Sprite left. The lock from the last pair is not released on
  // this path.
  OnWin();
}

void Memory_MiniGame::OnWin() {
  MiniGame::OnWin();
  if (auto& run = ZorvGameManager::GameData) {
    if (!run->GameRecords) run->GameRecords = std::make_shared<ZorvRecords>();
    float& best = run->GameRecords->MemoryTime;
    // A negative record means none yet, so the first win is stored whatever its time; later only a
    // shorter time replaces it.
    if (best < 0 || GameTime < best) best = GameTime;
  }
}

void Memory_MiniGame::RefreshEndResults() {
  if (!IsWin) {
    EndGameData.reset();
    return;
  }
  // Five gold for each second left on top of a fixed 80: 12 seconds left pay 80 and 60. The
  // experience entry is left out when the bonus is 0.
  std::vector<MiniGameEndData> data{{ZorvAttribute::Gold, 80}, {ZorvAttribute::Gold_Bonus, 5 * MiniGameTimer}};
  if (LevelBonus.Value > 0) data.push_back({ZorvAttribute::ExpTotal, LevelBonus.Value});
  EndGameData = std::move(data);
  Log::Debug(Object()->Name() + "Refresh Results miniGameTimer: " + std::to_string(MiniGameTimer) +
             " GameTime: " + std::to_string(GameTime));
}

namespace {
class Memory_UI : public ArcadeUI {};

const char* kFaces[] = {"Apple", "Bell", "Cat", "Drum", "Egg", "Fish", "Gem", "Hat", "Ink", "Jam", "Key", "Leaf"};
}  // namespace

void RegisterMemoryScreen() {
  Templates::Register(Memory_MiniGame::CardTemplate, [](SceneObject& card) {
    auto* node = card.AddComponent<Memory_Node>();
    node->_backSprite = arcade::Picture("Memory/Back");
    node->SpriteRenderer = arcade::AddSprite(&card, "Image", node->_backSprite, {0, 0}, {1.4f, 1.4f});
    card.AddComponent<BoxCollider2D>()->size = {1.4f, 1.4f};
  });
  RegisterArcadeTemplate(
      MiniGameType::MemoryGame,
      [](SceneObject& root) {
        auto* game = root.AddComponent<Memory_MiniGame>();
        game->_type = MiniGameType::MemoryGame;
        game->_backgroundColor = {0.16f, 0.2f, 0.3f, 1};
        game->_timerAnimator = arcade::AddTimerDisplay(&root);
        for (const char* face : kFaces) game->_sprites.push_back(arcade::Picture(std::string("Memory/Face_") + face));
        game->_sprites_noneZorv = game->_sprites;
        arcade::AddSprite(&root, "Table", arcade::Picture("White"), {0, -0.5f}, {12.5f, 8.6f}, -10,
                          {0.24f, 0.3f, 0.42f, 1});
        SceneObject* grid = SceneObject::Create("Grid", &root);
        // The screen holds one card only; Initialise fills the grid from it, which needs the card
        // template registered under the same name.
        Templates::Instantiate(Memory_MiniGame::CardTemplate, grid)->SetName("Card_0");
      },
      [](SceneObject& root) {
        auto* ui = root.AddComponent<Memory_UI>();
        ui->_type = MiniGameType::MemoryGame;
        ui->Build(arcade::Text("ARCADE_MEMORY_TITLE"), arcade::Text("ARCADE_MEMORY_HINT"), true);
      });
}
