#pragma once
// Fills a world or endless arena with other players' fighters from the hosted backend: the players
// around this one on the single-player leaderboard, each one's fighters and the items they wear.
// A finder serves one search. Other players' records are untrusted: their counts are bounded, their
// looks clamped into the body model's tables and items with an id that is no plain name dropped.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arena/rules/InventoryItem.h"
#include "foundation/records/GameType.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Ref.h"
#include "platform/services/GameBackend.h"

namespace arena::server {
class CharacterInstance;
}

class WorldPlayerFinder : public platform::Lifetimed {
 public:
  using Fighters = std::vector<std::shared_ptr<arena::server::CharacterInstance>>;
  // At most this many leaderboard entries, fighters per player and items per player are read.
  static constexpr int32_t kMaxEntries = 100;
  static constexpr size_t kMaxFightersPerPlayer = 12;
  static constexpr size_t kMaxItemsPerPlayer = 400;
  static constexpr float kLoadInterval = 0.5f;

  std::deque<std::string> _selectedId;
  std::vector<std::shared_ptr<InventoryItem>> _loadedInventory;
  std::vector<CharacterData> _loadedCharacters;
  int32_t _playersToLoad = 0;
  int32_t _playerCount = 0;
  bool _isCanceled = false;
  bool _busy = false;
  ArenaName _arenaName = ArenaName::Size;

  WorldPlayerFinder();

  // Starts the battle of the arena with these fighters as the other side (false: the battle could
  // not start, the search is cancelled). The offline server's, unless replaced.
  std::function<bool(ArenaName, const Fighters&)> StartBattle;
  // The screen's search ends without a battle (the world-arena screen's, unless replaced).
  std::function<void()> OnCancelSearch;
  // True while the screen still waits for this search (the world-arena screen's, unless replaced).
  std::function<bool()> IsSearching;

  void EnterWorldArena(ArenaName arena);
  void Cancel() { _isCanceled = true; }
  // Players to fetch for an arena; -1 for an arena the finder does not serve.
  static int32_t PlayersFor(ArenaName arena);
  // An other player's fighter made safe to build: looks, level, injuries and bars in range, spells
  // bounded.
  static CharacterData Sanitised(CharacterData fighter);
  // A plain item id ([A-Za-z0-9_-], 1 to 64 characters): the only kind a sprite path is made from.
  static bool IsPlainId(const std::string& id);
  // The offline game's other players: fighters authored for the world arena, met when the
  // leaderboard has too few players (or none can be read), at the level of the player's fighter.
  static constexpr const char* kStandInsPath = "Setup/WorldArenaStandIns";
  static std::vector<CharacterData> StandIns(int32_t level);
  // The fighters of the last search that reached its end.
  const Fighters& BuiltFighters() const { return _fighters; }

 private:
  void OnSegment(const std::vector<platform::BackendLeaderboardEntry>& entries);
  void LoadNextPlayer();
  void OnPlayerLoaded(const std::map<std::string, platform::BackendUserDataRecord>& data);
  void OnPlayerFailedToLoad(const std::string& message);
  void OnAnswered();
  void AllLoaded();
  void CancelSearch();
  // The search goes on against stand-ins; false when there are too few of them too.
  bool UseStandIns();
  Fighters _fighters;
};
