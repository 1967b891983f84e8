#include "app/ScreenPlays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/games/ArmWrestlingMiniGame.h"
#include "zorv/arcade/games/BlobWarsMiniGame.h"
#include "zorv/arcade/games/FlappingMiniGame.h"
#include "zorv/arcade/games/MemoryMiniGame.h"
#include "zorv/arcade/games/PianoMiniGame.h"
#include "zorv/arcade/games/PuzzleMiniGame.h"
#include "zorv/hubscreens/CampMiniGame.h"
#include "zorv/hubscreens/GuessMiniGame.h"
#include "zorv/hubscreens/QuestMiniGame.h"
#include "zorv/hubscreens/TapTapMiniGame.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/play/MiniGameEndScreen.h"
#include "zorv/play/SceneHelpers.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/screens/ZorvTutorial.h"

using namespace platform;

namespace {

using Tour = ScreenTour;

// ---- looking at the screen -------------------------------------------------------------------

template <class T>
T* FindShown() {
  for (Scene* scene : World::Get().Scenes())
    for (SceneObject* root : scene->RootObjects())
      if (root->ActiveInHierarchy())
        if (T* found = root->GetComponentInChildren<T>(false)) return found;
  return nullptr;
}

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// Screen pixels of a world point as the screen's camera draws it.
Vector2 Pixels(Vector2 world) {
  Camera* camera = MiniGameCamera::CurrentCamera();
  if (!camera) camera = Camera::Main();
  if (!camera) return world;
  return Flat(camera->WorldToScreenPoint({world.x, world.y, 0}));
}

Vector2 PixelsOf(const SceneObject* o) { return Pixels(Flat(o->Position())); }

// The middle of a shown button (or any UI object) in screen pixels.
std::optional<Vector2> ButtonCentre(SceneObject* o) {
  if (!o || !o->ActiveInHierarchy()) return std::nullopt;
  SceneObject* target = o;
  if (auto* button = o->GetComponentInChildren<Button>(false)) target = button->Object();
  RectTransform* rect = RectTransform::Get(target);
  if (!rect) return std::nullopt;
  return rect->ScreenRect().Center();
}

// A screen has ended once its end screen is up or another screen stands in its place.
bool MovedOn(const MiniGame* start) {
  if (MiniGame_EndScreen* end = MiniGame_EndScreen::Instance(); end && end->Object()->ActiveInHierarchy()) return true;
  MiniGame* now = MiniGameManager::MiniGame();
  return now && now != start && now->Object()->ActiveInHierarchy();
}

// A first visit to a kind of game opens its tutorial over it: the player pages through with the
// skip button. True when a page was turned.
bool SkipTutorial(Tour& tour) {
  ZorvTutorial* tutorial = FindShown<ZorvTutorial>();
  if (!tutorial) return false;
  if (auto at = ButtonCentre(tutorial->_skipBtn.Get())) {
    tour.App().Tap(*at);
    tour.Step(6);
    return true;
  }
  return false;
}

// Runs `play` once a frame (it steps the tour itself, or the loop steps one frame) until the
// screen moved on or the budget is spent. `play` returns false to stop playing (then the loop only
// waits for the end).
// What the caller watches between moves (a test's screenshots); unset for plain play.
std::function<void()> g_watch;

bool PlayUntilEnd(Tour& tour, MiniGame* start, int budgetFrames, const std::function<bool()>& play) {
  bool playing = true;
  const int last = tour.FramesRun() + budgetFrames;
  while (tour.FramesRun() < last) {
    if (MovedOn(start)) return true;
    if (g_watch) g_watch();
    if (SkipTutorial(tour)) continue;
    const int before = tour.FramesRun();
    if (playing) playing = play();
    if (tour.FramesRun() == before) tour.Step();
  }
  return MovedOn(start);
}

// ---- memory: remember each face once it shows, match pairs ------------------------------------

bool CardShown(const Memory_Node* card) {
  return card->SpriteRenderer && card->SpriteRenderer->Object()->ActiveInHierarchy();
}
bool CardFaceUp(const Memory_Node* card) {
  return CardShown(card) && card->SpriteRenderer->GetSprite() != card->_backSprite;
}

bool PlayMemory(Tour& tour, Memory_MiniGame* game) {
  std::map<const Memory_Node*, const Sprite*> seen;
  return PlayUntilEnd(tour, game, 60 * 60, [&] {
    std::vector<Memory_Node*> down, up;
    for (Memory_Node* card : game->Nodes) {
      if (!CardShown(card)) continue;
      if (card->IsTurning()) return true;  // wait for the card to settle
      if (CardFaceUp(card)) {
        seen[card] = card->SpriteRenderer->GetSprite().get();
        up.push_back(card);
      } else {
        down.push_back(card);
      }
    }
    if (up.size() >= 2 || down.empty()) return true;  // the pair is being judged
    auto face = [&](const Memory_Node* c) -> const Sprite* {
      auto it = seen.find(c);
      return it == seen.end() ? nullptr : it->second;
    };
    Memory_Node* pick = nullptr;
    if (up.size() == 1) {
      for (Memory_Node* c : down)
        if (face(c) == face(up[0])) pick = c;
    } else {
      for (size_t i = 0; i < down.size() && !pick; ++i)
        for (size_t j = i + 1; j < down.size() && !pick; ++j)
          if (face(down[i]) && face(down[i]) == face(down[j])) pick = down[i];
    }
    if (!pick)
      for (Memory_Node* c : down)
        if (!face(c)) {
          pick = c;
          break;
        }
    if (!pick) pick = down.front();
    tour.App().Tap(PixelsOf(pick->Object()));
    return true;
  });
}

// ---- the sliding puzzle: search the flicks that put the picture together ----------------------

constexpr int kPieces = 4;
using PuzzleState = std::array<int, kPieces>;  // cell of each piece: 0 top left, 1 top right, 2, 3 bottom

struct PuzzleBoard {
  int columns = 5, rows = 4;
  std::vector<bool> wall;
};

struct Flick {
  int piece;
  int dx, dy;  // grid steps, dy > 0 is up
};

int NextCell(const PuzzleBoard& b, int cell, int dx, int dy) {
  const int c = cell % b.columns + dx, r = cell / b.columns - dy;
  if (c < 0 || c >= b.columns || r < 0 || r >= b.rows) return -1;
  return r * b.columns + c;
}

std::optional<PuzzleState> Slide(const PuzzleBoard& b, const PuzzleState& s, const Flick& f) {
  auto free = [&](int cell) {
    if (cell < 0 || b.wall[static_cast<size_t>(cell)]) return false;
    return std::find(s.begin(), s.end(), cell) == s.end();
  };
  int at = s[static_cast<size_t>(f.piece)];
  int next = NextCell(b, at, f.dx, f.dy);
  if (!free(next)) return std::nullopt;
  while (free(next)) {
    at = next;
    next = NextCell(b, at, f.dx, f.dy);
  }
  PuzzleState out = s;
  out[static_cast<size_t>(f.piece)] = at;
  return out;
}

bool Solved(const PuzzleBoard& b, const PuzzleState& s) {
  return NextCell(b, s[0], 1, 0) == s[1] && NextCell(b, s[0], 0, -1) == s[2] && NextCell(b, s[2], 1, 0) == s[3];
}

// The shortest row of flicks to a solved board; empty when there is none, or the board is solved.
std::vector<Flick> SolvePuzzle(const PuzzleBoard& b, const PuzzleState& start) {
  const int cells = b.columns * b.rows;
  auto key = [&](const PuzzleState& s) {
    int k = 0;
    for (int p : s) k = k * cells + p;
    return k;
  };
  // By state: the state before it on the way found first (-1 for the start, -2 for none yet) and
  // the flick from there. A flat table: a search visits up to cells^4 states.
  size_t states = 1;
  for (int i = 0; i < kPieces; ++i) states *= static_cast<size_t>(cells);
  std::vector<std::pair<int, Flick>> from(states, {-2, {}});
  std::deque<PuzzleState> queue{start};
  from[static_cast<size_t>(key(start))] = {-1, {}};
  auto pathTo = [&](const PuzzleState& s) {
    std::vector<Flick> path;
    for (int k = key(s); from[static_cast<size_t>(k)].first >= 0; k = from[static_cast<size_t>(k)].first)
      path.push_back(from[static_cast<size_t>(k)].second);
    std::reverse(path.begin(), path.end());
    return path;
  };
  if (Solved(b, start)) return {};
  static constexpr int kDirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  while (!queue.empty()) {
    const PuzzleState s = queue.front();
    queue.pop_front();
    for (int piece = 0; piece < kPieces; ++piece)
      for (const auto& d : kDirs) {
        const Flick f{piece, d[0], d[1]};
        auto next = Slide(b, s, f);
        if (!next) continue;
        const int k = key(*next);
        if (from[static_cast<size_t>(k)].first != -2) continue;
        from[static_cast<size_t>(k)] = {key(s), f};
        // The first solved board queued is the first the search would take out: the last level
        // need not be opened.
        if (Solved(b, *next)) return pathTo(*next);
        queue.push_back(*next);
      }
  }
  return {};
}

bool PuzzleSettled(const Puzzle_MiniGame* game) {
  if (game->BusyNode) return false;
  for (const Puzzle_Node* cell : game->Nodes)
    if (cell->State() != Puzzle_Node::NodeState::Idle && cell->State() != Puzzle_Node::NodeState::Null) return false;
  return true;
}

// The board as drawn: walls, and each piece by the part of the picture it shows.
std::optional<std::pair<PuzzleBoard, PuzzleState>> ReadPuzzle(const Puzzle_MiniGame* game) {
  PuzzleBoard board;
  board.columns = game->ColumnCount;
  board.rows = static_cast<int>(game->Nodes.size()) / std::max(1, game->ColumnCount);
  board.wall.assign(game->Nodes.size(), false);
  std::vector<std::pair<int, IntRect>> pieces;
  for (size_t i = 0; i < game->Nodes.size(); ++i) {
    const Puzzle_Node* cell = game->Nodes[i];
    if (cell->IsLocked) board.wall[i] = true;
    else if (cell->Image && cell->Image->Object()->ActiveSelf() && cell->Image->GetSprite())
      pieces.push_back({static_cast<int>(i), cell->Image->GetSprite()->Rect()});
  }
  if (pieces.size() != kPieces) return std::nullopt;
  int minX = pieces[0].second.x, minY = pieces[0].second.y;
  for (auto& [cell, rect] : pieces) {
    minX = std::min(minX, rect.x);
    minY = std::min(minY, rect.y);
  }
  PuzzleState state{};
  for (auto& [cell, rect] : pieces) {
    // The picture's rows run down the texture: the smaller y is the picture's top.
    const int slot = (rect.y == minY ? 0 : 2) + (rect.x == minX ? 0 : 1);
    state[static_cast<size_t>(slot)] = cell;
  }
  return std::make_pair(board, state);
}

bool PlayPuzzle(Tour& tour, Puzzle_MiniGame* game) {
  int quiet = 0;
  // The rest of the last plan, and the board it expects: a search costs far more than a frame.
  std::vector<Flick> plan;
  std::optional<PuzzleState> expected;
  return PlayUntilEnd(tour, game, 60 * 60, [&] {
    if (!game->IsActive() || !PuzzleSettled(game)) {
      quiet = 0;
      return true;
    }
    if (++quiet < tour.FramesIn(0.1f)) return true;  // let the landing shake end
    auto read = ReadPuzzle(game);
    if (!read) return true;
    if (plan.empty() || read->second != expected) plan = SolvePuzzle(read->first, read->second);
    if (plan.empty()) return false;  // no way to the picture: the countdown ends the game
    const Flick f = plan.front();
    plan.erase(plan.begin());
    expected = Slide(read->first, read->second, f);
    const Puzzle_Node* cell = game->Nodes[static_cast<size_t>(read->second[static_cast<size_t>(f.piece)])];
    const Vector2 from = cell->Center;
    const Vector2 to = from + Vector2{static_cast<float>(f.dx), static_cast<float>(f.dy)} * cell->CellSize;
    // A flick as quick at any frame rate: a slow one only nudges the piece.
    tour.App().Drag(Pixels(from), Pixels(to), tour.FramesIn(10 / 60.f));
    quiet = 0;
    return true;
  });
}

// ---- the piano: listen to the tune, play it back ----------------------------------------------

bool PlayPiano(Tour& tour, PianoMiniGame* game) {
  std::vector<PianoNote*> heard;
  std::map<PianoNote*, bool> wasDown;
  bool listening = true;
  return PlayUntilEnd(tour, game, 150 * 60, [&] {
    const bool yourTurn = game->_timerAnimator && game->_timerAnimator->ActiveSelf();
    if (!yourTurn) {
      if (!listening) {
        heard.clear();  // a new round: the whole tune plays again
        listening = true;
      }
      for (PianoNote* key : game->_notes) {
        if (key->IsPressed && !wasDown[key]) heard.push_back(key);
        wasDown[key] = key->IsPressed;
      }
      return true;
    }
    listening = false;
    for (PianoNote* key : heard) {
      const Vector2 at = PixelsOf(key->Object());
      tour.App().Tap(at);
      tour.Step(2);
    }
    heard.clear();
    // The last key played stays down until the tune restarts: only a fresh press is a note.
    for (PianoNote* key : game->_notes) wasDown[key] = key->IsPressed;
    // Wait for the timer to go before listening again.
    for (int i = 0; i < 60 && game->_timerAnimator && game->_timerAnimator->ActiveSelf() && !MovedOn(game); ++i) tour.Step();
    for (PianoNote* key : game->_notes) wasDown[key] = key->IsPressed;
    return true;
  });
}

// ---- flapping: keep inside the next gap, a few columns, then let it fall ----------------------

struct Column {
  float x, gapCentre;
};

constexpr float kGravity = 16, kFlapSpeed = 9, kScroll = 4;

struct Flight {
  float dt;  // one frame
  int flapGap, flapEvery;  // the frames before a later flap is tried, and between tries
  float batX;
  float topBound;
  std::vector<Column> columns;
  bool Hits(float y, int frame) const {
    if (y - 0.4f < -4.3f + 0.1f) return true;  // the ground
    for (const Column& c : columns) {
      const float x = c.x - kScroll * dt * static_cast<float>(frame);
      if (std::fabs(x - batX) < 0.5f + 0.4f + 0.1f && std::fabs(y - c.gapCentre) > 1.7f - 0.4f - 0.12f) return true;
    }
    return false;
  }
  // Frames survived from (y, v) when the bat flaps at `frame` 0 if `flapNow`, then as well as it
  // can with up to `depth` more flaps (the first tried `firstGap` frames on, then every `every`);
  // `horizon` frames survived is the best.
  int Survive(float y, float v, int frame, bool flapNow, int depth, int horizon, int firstGap, int every) const {
    if (flapNow) v = kFlapSpeed;
    for (int f = frame; f < horizon; ++f) {
      v = std::max(-80.f, v - kGravity * dt);
      const float step = (v >= 0 && y >= topBound) ? 0 : v;
      y += step * dt;
      if (v >= 0 && y >= topBound) v = 0;
      if (Hits(y, f + 1)) return f;
      // Try the next flap here.
      if (depth > 0 && (f - frame) >= firstGap && (f - frame) % every == 0) {
        const int best = Survive(y, v, f + 1, true, depth - 1, horizon, flapGap, flapEvery);
        if (best >= horizon) return horizon;
      }
    }
    return horizon;
  }
};

bool PlayFlapping(Tour& tour, FlappyBat_MiniGame* game) {
  constexpr int kColumnsToPass = 5;
  std::optional<float> lastY;
  int passed = 0;
  std::map<const FlappyBat_Target*, bool> counted;
  return PlayUntilEnd(tour, game, 60 * 60, [&] {
    if (!game->Player || !game->Mover) return false;
    const Vector2 bat = Flat(game->Player->Object()->Position());
    Flight flight{1.f / static_cast<float>(tour.FramesPerSecond()), tour.FramesIn(0.1f), tour.FramesIn(0.05f), bat.x, game->Player->topBound, {}};
    for (FlappyBat_Target* t : game->Mover->Targets) {
      const Vector2 p = Flat(t->Object()->Position());
      // The gap is drawn 1 below the column's middle, between its two walls.
      flight.columns.push_back({p.x, p.y - 1});
      if (p.x + 0.5f < bat.x - 0.4f) {
        if (!counted[t]) ++passed;
        counted[t] = true;
      } else if (p.x > bat.x + 2) {
        counted[t] = false;
      }
    }
    if (!game->GameStarted) {
      tour.App().Tap(Pixels({0, 0}));
      return true;
    }
    if (!game->Player->isAlive) return false;
    if (passed >= kColumnsToPass) return false;  // enough: let it drop
    // The speed shows between two frames in a row.
    if (!lastY) {
      lastY = bat.y;
      return true;
    }
    const float v = (bat.y - *lastY) / flight.dt;
    lastY = bat.y;
    const int horizon = tour.FramesIn(1.25f);
    // Waiting is fine while some later flap still gets through.
    const int waiting = flight.Survive(bat.y, v, 0, false, 2, horizon, 1, 1);
    if (waiting >= horizon) return true;
    const int flapping = flight.Survive(bat.y, v, 0, true, 2, horizon, flight.flapGap, flight.flapEvery);
    if (flapping > waiting) {
      tour.App().Press(Pixels({0, 0}));
      tour.App().Release(Pixels({0, 0}));
      lastY.reset();
    }
    return true;
  });
}

// ---- arm wrestling: push while the opponent rests, hold against his push ----------------------

bool PlayArmWrestling(Tour& tour, MiniGame_ArmWrestling* game) {
  bool holding = false;
  const Vector2 at = Pixels({0, 0});
  return PlayUntilEnd(tour, game, 90 * 60, [&] {
    if (!game->IsActive() || !game->Arms || !game->Opponent) return true;
    const std::string& look = game->Opponent->Look;
    float stamina = 100;
    if (const SpriteRenderer* bar = game->Arms->_barPlayer; bar && game->Arms->Player.StaminaBarScale.x > 0)
      stamina = 100 * bar->Object()->LocalScale().x / game->Arms->Player.StaminaBarScale.x;
    if (look == "Force") {
      if (!holding) {
        tour.App().Press(at);
        holding = true;
      }
      return true;
    }
    if (holding) {
      tour.App().Release(at);
      holding = false;
      return true;
    }
    if (look == "Idle" && stamina >= 5) tour.App().Tap(at);
    return true;
  });
}

// ---- blob wars: send the next blob down a free lane, else where it beats the foe --------------

// What a player learns from the colours: blue beats red, red beats green, green beats blue.
bool Beats(BlobWars_Target::BlobWarsTargetType mine, BlobWars_Target::BlobWarsTargetType foe) {
  using K = BlobWars_Target::BlobWarsTargetType;
  return (mine == K::Blob_0_Blue && foe == K::Blob_2_Red) || (mine == K::Blob_2_Red && foe == K::Blow_1_Green) ||
         (mine == K::Blow_1_Green && foe == K::Blob_0_Blue);
}

bool PlayBlobWars(Tour& tour, BlobWars_MiniGame* game) {
  int lastLane = -1;
  return PlayUntilEnd(tour, game, 240 * 60, [&] {
    if (!game->IsActive()) return true;
    const int lanes = static_cast<int>(std::min<size_t>(3, game->SpawnPoints.size()));
    if (lanes == 0) return false;
    // The next blob of one's own is the first of the row shown below the field.
    const BlobWars_Target* next = game->PlayerQueue.empty() ? nullptr : game->PlayerQueue.front();
    int best = lastLane < 0 ? 1 : lastLane, bestScore = 1 << 20;
    // A foe deep in one's own half is met first.
    const BlobWars_Target* nearest = nullptr;
    for (const BlobWars_Target* blob : game->Targets)
      if (blob->TeamId == 1 && blob->IsAlive() && !blob->isOnDisplay && blob->Object()->ActiveInHierarchy() &&
          blob->RowId >= 0 && blob->RowId < lanes && (!nearest || blob->LatestPosition.x < nearest->LatestPosition.x))
        nearest = blob;
    if (nearest && nearest->LatestPosition.x < 0) bestScore = -1, best = nearest->RowId;
    for (int lane = 0; lane < lanes && bestScore >= 0; ++lane) {
      int foes = 0, unbeaten = 0;
      for (const BlobWars_Target* blob : game->Targets)
        if (blob->TeamId == 1 && blob->RowId == lane && blob->IsAlive() && !blob->isOnDisplay &&
            blob->Object()->ActiveInHierarchy()) {
          ++foes;
          if (!next || !Beats(next->Type(), blob->Type())) ++unbeaten;
        }
      const int score = foes == 0 ? 0 : (unbeaten == 0 ? 1 : 2 + unbeaten);
      if (score < bestScore || (score == bestScore && lane == lastLane)) {
        best = lane;
        bestScore = score;
      }
    }
    if (best == lastLane) return true;
    tour.App().Tap(PixelsOf(game->SpawnPoints[static_cast<size_t>(best)]->Object()));
    lastLane = best;
    return true;
  });
}

// ---- hub screens -------------------------------------------------------------------------------

bool PlayQuest(Tour& tour, ZorvQuestMiniGame* game) {
  return PlayUntilEnd(tour, game, 20 * 60, [&] {
    auto* ui = dynamic_cast<ZorvQuestMiniGameUI*>(MiniGameManager::MiniGameUI());
    if (!ui) return true;
    // Trying one's luck with the die is the quest; the other choice is the way out without it.
    for (SceneObject* choice : {ui->_buttonA.Get(), ui->_buttonB.Get()})
      if (auto centre = ButtonCentre(choice)) {
        tour.App().Tap(*centre);
        return false;
      }
    return true;
  });
}

bool PlayChest(Tour& tour, Guess_MiniGame* game) {
  std::map<const Guess_Chest*, Vector2> lastAt;
  int still = 0;
  bool sawOpen = false, closed = false;
  Guess_Chest* followed = nullptr;
  return PlayUntilEnd(tour, game, 40 * 60, [&] {
    if (game->Chests.empty()) return true;
    bool anyOpen = false, moved = false;
    for (const auto& ref : game->Chests) {
      Guess_Chest* chest = ref.Get();
      if (!chest) continue;
      anyOpen = anyOpen || chest->IsOpen;
      const Vector2 at = Flat(chest->Object()->Position());
      auto it = lastAt.find(chest);
      if (it != lastAt.end() && (it->second - at).Magnitude() > 1e-4f) moved = true;
      lastAt[chest] = at;
    }
    // Keep an eye on one chest from the moment they close.
    sawOpen = sawOpen || anyOpen;
    if (sawOpen && !closed && !anyOpen) {
      closed = true;
      followed = game->Chests.front().Get();
    }
    still = moved ? 0 : still + 1;
    if (!closed || !followed || still < tour.FramesIn(50 / 60.f)) return true;
    tour.App().Tap(PixelsOf(followed->_body ? followed->_body->Object() : followed->Object()));
    still = 0;
    return true;
  });
}

bool PlayCamp(Tour& tour, MiniGame_Sleep* game) {
  bool looked = false;
  return PlayUntilEnd(tour, game, 20 * 60, [&] {
    if (!looked) {
      // A look around the fire first.
      tour.App().Drag(Pixels({-1, 0}), Pixels({1, 0.5f}), 12);
      looked = true;
      return true;
    }
    MiniGameUI* ui = MiniGameManager::MiniGameUI();
    if (!ui) return true;
    if (auto centre = ButtonCentre(ui->_returnButton.Get())) {
      tour.App().Tap(*centre);
      tour.Step(10);
    }
    return true;
  });
}

bool PlayTapTap(Tour& tour, MiniGame_TapTap* game) {
  return PlayUntilEnd(tour, game, 30 * 60, [&] {
    if (!game->IsActive()) return true;  // the count runs
    SpriteRenderer* body = game->_bodyCollider.Get() ? game->_bodyCollider.Get() : game->_headCollider.Get();
    if (!body) return false;
    tour.App().Tap(Pixels(body->Bounds().Center()));
    return true;
  });
}

template <class T>
T* Current(MiniGameType type) {
  MiniGame* screen = MiniGameManager::MiniGame();
  return screen && screen->Type() == type ? dynamic_cast<T*>(screen) : nullptr;
}

}  // namespace

bool HasScreenPlayer(MiniGameType type) {
  using T = MiniGameType;
  switch (type) {
    case T::MemoryGame:
    case T::Puzzle:
    case T::Piano:
    case T::FlappyBat:
    case T::ArmWrestling:
    case T::Quest:
    case T::GuessTheHand:
    case T::Sleep:
    case T::TapTap:
    case T::BlobWars: return true;
    default: return false;
  }
}

bool PlayScreen(ScreenTour& tour, MiniGameType type, const std::function<void()>& watch) {
  g_watch = watch;
  const bool ended = PlayScreen(tour, type);
  g_watch = nullptr;
  return ended;
}

bool PlayScreen(ScreenTour& tour, MiniGameType type) {
  using T = MiniGameType;
  switch (type) {
    case T::MemoryGame:
      if (auto* g = Current<Memory_MiniGame>(type)) return PlayMemory(tour, g);
      break;
    case T::Puzzle:
      if (auto* g = Current<Puzzle_MiniGame>(type)) return PlayPuzzle(tour, g);
      break;
    case T::Piano:
      if (auto* g = Current<PianoMiniGame>(type)) return PlayPiano(tour, g);
      break;
    case T::FlappyBat:
      if (auto* g = Current<FlappyBat_MiniGame>(type)) return PlayFlapping(tour, g);
      break;
    case T::ArmWrestling:
      if (auto* g = Current<MiniGame_ArmWrestling>(type)) return PlayArmWrestling(tour, g);
      break;
    case T::Quest:
      if (auto* g = Current<ZorvQuestMiniGame>(type)) return PlayQuest(tour, g);
      break;
    case T::GuessTheHand:
      if (auto* g = Current<Guess_MiniGame>(type)) return PlayChest(tour, g);
      break;
    case T::Sleep:
      if (auto* g = Current<MiniGame_Sleep>(type)) return PlayCamp(tour, g);
      break;
    case T::TapTap:
      if (auto* g = Current<MiniGame_TapTap>(type)) return PlayTapTap(tour, g);
      break;
    case T::BlobWars:
      if (auto* g = Current<BlobWars_MiniGame>(type)) return PlayBlobWars(tour, g);
      break;
    default: break;
  }
  return false;
}

bool LeaveEndScreen(ScreenTour& tour) {
  MiniGame_EndScreen* end = MiniGame_EndScreen::Instance();
  if (!end || !end->Object()->ActiveInHierarchy()) return false;
  MiniGame* before = MiniGameManager::MiniGame();
  // The rows count up first; the continue button shows when they are done.
  for (int i = 0; i < 20 * 60; ++i) {
    if (!end->Object()->ActiveInHierarchy()) {
      MiniGame* now = MiniGameManager::MiniGame();
      if (now && now != before && now->Object()->ActiveInHierarchy()) return true;
    } else if (end->ReturnShown()) {
      if (auto centre = ButtonCentre(end->_returnButton.Get())) {
        tour.App().Tap(*centre);
        continue;
      }
    }
    tour.Step();
  }
  return false;
}
