#include "arena/client/accounts/online/WorldPlayerFinder.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <algorithm>
#include <set>

#include "arena/client/accounts/online/WorldArenaManager.h"

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/ports/OnlineSeams.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/rules/ArrayShuffler.h"
#include "arena/rules/TrophyInfo.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterInstance.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/core/Updater.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"
#include "platform/services/GameBackend.h"

using namespace platform;

namespace {

void CloseLoadingPopUp() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->CloseLoadingPopUp();
}

// In C++ the remainder keeps the sign of the value, so count is added before the second one: -1 of
// 12 gives 11, and 13 gives 1. The count must be above zero.
int32_t Wrap(int32_t value, int32_t count) { return ((value % count) + count) % count; }

}  // namespace

// The three hooks are defaults that an owner may replace before a search; WorldArenaManager
// replaces OnCancelSearch.
WorldPlayerFinder::WorldPlayerFinder()
    : StartBattle([](ArenaName arena, const Fighters& fighters) {
        return arena::server::LocalServerManager::EnterArenaAgainst(arena, fighters);
      }),
      OnCancelSearch([] { WorldArenaManager::OnCancelSearch(); }),
      IsSearching([] { return WorldArenaManager::SearchingGame; }) {}

// The number of fighters to be found for the arena. Zero is a valid answer, and -1 marks an arena
// this class does not serve, so callers must test for below zero.
int32_t WorldPlayerFinder::PlayersFor(ArenaName arena) {
  switch (arena) {
    case ArenaName::World_1: return 1;
    case ArenaName::World_2: return 3;
    case ArenaName::World_3: return 5;
    case ArenaName::Endless_1: return 0;
    case ArenaName::Endless_2: return 1;
    case ArenaName::Endless_3: return 2;
    default: return -1;
  }
}

// Accepts 1 to 64 ASCII letters, digits, underscores or hyphens. The ranges are spelled out so
// that the result does not depend on the locale.
bool WorldPlayerFinder::IsPlainId(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// Brings a fighter read from stored data into the ranges the game can handle. Values are corrected
// rather than refused: level 250 becomes 100, and 0 becomes 1.
CharacterData WorldPlayerFinder::Sanitised(CharacterData fighter) {
  CharacterCreationData& look = fighter.CreationData;
  // Settled before the hair, because ClampHair takes the sex as an argument.
  look.Sex = look.Sex == 1 ? 1 : 0;
  look.Skin = CharacterBodyManager::ClampSkin(look.Skin);
  look.Beard = CharacterBodyManager::ClampBeard(look.Beard);
  look.Hair = CharacterBodyManager::ClampHair(look.Hair, static_cast<uint8_t>(look.Sex));
  look.HairColor = Wrap(look.HairColor, 12);
  look.Eyes = Wrap(look.Eyes, 7);
  fighter.Lvl = std::clamp(fighter.Lvl, 1, 100);
  // Each injury adds an effect to the stats: a huge count would never finish building them.
  fighter.Injuries = std::clamp(fighter.Injuries, 0, GameSpecs::MAX_INJURIES);
  if (fighter.CharacterSpells.size() > 16) fighter.CharacterSpells.resize(16);
  for (float* ratio : {&fighter.HP_Ratio, &fighter.MP_Ratio, &fighter.SP_Ratio}) *ratio = std::clamp(*ratio, 0.f, 1.f);
  return fighter;
}

void WorldPlayerFinder::EnterWorldArena(ArenaName arena) {
  // A second request during a search would clear the lists that pending answers are still filling.
  if (_busy) return;
  Log::Debug("World Player Finder looking for " + EnumToString(arena));
  _playerCount = PlayersFor(arena);
  if (_playerCount < 0) return Log::Debug("Error!");
  _arenaName = arena;
  _selectedId.clear();
  _loadedInventory.clear();
  _loadedCharacters.clear();
  _busy = true;
  // Endless_1 needs nobody, so the leaderboard is not asked and the battle starts within this
  // call.
  if (_playerCount == 0) return AllLoaded();
  const PlayerData* store = PlayerData::Instance();
  const std::string statistic =
      LeaderboardInfoServer::GetLeaderboardName(LeaderboardStatisticName::Single).value_or("Single");
  GameBackend::Instance().GetLeaderboardAroundPlayer(
      store ? store->BackendId : std::string(), statistic, kMaxEntries,
      {this, [this](const std::vector<BackendLeaderboardEntry>& entries) { OnSegment(entries); }},
      {this, [this](const BackendError& error) {
         CloseLoadingPopUp();
         Log::Debug("The leaderboard could not be read (" + error.ErrorMessage + "): stand-ins are met");
         if (!_isCanceled && !UseStandIns()) CancelSearch();
       }});
}

std::vector<CharacterData> WorldPlayerFinder::StandIns(int32_t level) {
  std::vector<CharacterData> out;
  std::optional<std::string> text = Resources::LoadText(kStandInsPath);
  std::optional<PlayerCharacterData> read = text ? RecordSerializer::Deserialize<PlayerCharacterData>(*text) : std::nullopt;
  if (!read) {
    Log::Warning(std::string("The world arena's stand-ins could not be read from ") + kStandInsPath);
    return out;
  }
  for (const auto& [id, fighter] : read->CharacterData) {
    if (out.size() >= kMaxFightersPerPlayer) break;
    CharacterData safe = Sanitised(fighter);
    safe.ID = id;
    safe.Lvl = std::clamp(level, 1, 100);
    out.push_back(std::move(safe));
  }
  return out;
}

bool WorldPlayerFinder::UseStandIns() {
  const PlayerData* store = PlayerData::Instance();
  const int32_t level = store && store->Character() ? store->Character()->CombinedData.Lvl : 1;
  _loadedInventory.clear();
  _loadedCharacters = StandIns(level);
  if (static_cast<int32_t>(_loadedCharacters.size()) < _playerCount) return false;
  AllLoaded();
  return true;
}

void WorldPlayerFinder::OnSegment(const std::vector<BackendLeaderboardEntry>& all) {
  CloseLoadingPopUp();
  if (_isCanceled) return;
  if (all.empty()) {
    Log::Debug("NO players FOUND!!");
    if (!UseStandIns()) CancelSearch();
    return;
  }
  _playersToLoad = _playerCount;
  std::string own = ShellPort::Get().BackendId();
  if (own.empty() && PlayerData::Instance()) own = PlayerData::Instance()->BackendId;
  std::vector<std::string> ids;
  for (const BackendLeaderboardEntry& e : all) {
    if (static_cast<int32_t>(ids.size()) >= kMaxEntries) break;
    // The player's own entry is passed over, as the segment is centred on the player, and the
    // search below drops repeats so that no one is loaded twice.
    if (e.PlayerId == own || e.PlayerId.empty()) continue;
    if (std::find(ids.begin(), ids.end(), e.PlayerId) == ids.end()) ids.push_back(e.PlayerId);
  }
  // Outside a debug build the order of the leaderboard entries stands, and the first ones are
  // taken.
  if (Log::IsDebugBuild()) ArrayShuffler::ShuffleList(&ids, static_cast<int32_t>(ids.size()));
  if (static_cast<int32_t>(ids.size()) < _playersToLoad) {
    if (!UseStandIns()) CancelSearch();
    return;
  }
  for (int32_t i = 0; i < _playersToLoad; ++i) {
    // Added at the front and taken from the front, so ids a, b, c are loaded as c, b, a.
    _selectedId.push_front(ids[static_cast<size_t>(i)]);
    Log::Debug("Looking for ids: " + ids[static_cast<size_t>(i)]);
  }
  // Spreads the requests: the first has no delay, the second waits one interval and the third two.
  for (int32_t i = 0; i < _playersToLoad; ++i)
    Updater::InvokeOnDelay(kLoadInterval * static_cast<float>(i), [this] { LoadNextPlayer(); }, this);
}

void WorldPlayerFinder::LoadNextPlayer() {
  Log::Debug("Loading next player");
  if (_isCanceled) return;
  if (_selectedId.empty()) {
    Log::Debug("Oops");
    // Even a call with nothing to load counts as an answer, or the countdown would never reach
    // zero.
    return OnAnswered();
  }
  const std::string id = _selectedId.front();
  _selectedId.pop_front();
  GameBackend::Instance().GetUserData(
      id, {"PlayerCharacterData", "PlayerInventoryData"},
      {this, [this](const std::map<std::string, BackendUserDataRecord>& data) { OnPlayerLoaded(data); }},
      {this, [this](const BackendError& error) { OnPlayerFailedToLoad(error.ErrorMessage); }});
}

// A failed player still counts as answered, so the search goes on with the fighters of the others.
void WorldPlayerFinder::OnPlayerFailedToLoad(const std::string& message) {
  Log::Debug("Error loading player -" + message);
  OnAnswered();
}

// A missing key and an unreadable record are treated alike. Without characters the player adds
// nothing, since items are kept only for fighters taken here.
void WorldPlayerFinder::OnPlayerLoaded(const std::map<std::string, BackendUserDataRecord>& data) {
  std::optional<PlayerCharacterData> characters;
  std::optional<PlayerInventoryData> inventory;
  if (auto it = data.find("PlayerCharacterData"); it != data.end())
    characters = RecordSerializer::Deserialize<PlayerCharacterData>(it->second.Value);
  if (auto it = data.find("PlayerInventoryData"); it != data.end())
    inventory = RecordSerializer::Deserialize<PlayerInventoryData>(it->second.Value);
  if (!characters) Log::Warning("A world arena player's fighters could not be read; the player is left out");
  std::vector<std::string> fighterIds;
  if (characters)
    for (const auto& [id, fighter] : characters->CharacterData) {
      if (fighterIds.size() >= kMaxFightersPerPlayer) break;
      CharacterData safe = Sanitised(fighter);
      safe.ID = id;
      fighterIds.push_back(id);
      _loadedCharacters.push_back(std::move(safe));
    }
  size_t items = 0;
  if (inventory)
    for (const auto& [instanceId, entry] : inventory->Inventory) {
      if (items >= kMaxItemsPerPlayer) break;
      const std::string& owner = entry.ItemLocationData.CId;
      // Needs the ids gathered above: this drops items that lie with no fighter or with one beyond
      // the limit.
      if (owner.empty() || std::find(fighterIds.begin(), fighterIds.end(), owner) == fighterIds.end()) continue;
      if (!IsPlainId(entry.ItemInstanceData.ItemId)) {
        Log::Warning("A world arena player's item with an unusable id is left out");
        continue;
      }
      _loadedInventory.push_back(std::make_shared<InventoryItem>(instanceId, std::make_shared<InventoryData>(entry)));
      // Only kept items count towards the limit; skipped ones do not use it up.
      ++items;
    }
  OnAnswered();
}

void WorldPlayerFinder::OnAnswered() {
  if (--_playersToLoad <= 0) AllLoaded();
}

void WorldPlayerFinder::AllLoaded() {
  // The player may have left while records were loading. An empty IsSearching hook counts as still
  // searching.
  if (_isCanceled || (IsSearching && !IsSearching())) return;
  Log::Debug("Character count: " + std::to_string(_loadedCharacters.size()));
  Log::Debug("Inventory count: " + std::to_string(_loadedInventory.size()));
  _fighters.clear();
  if (!_loadedCharacters.empty()) {
    // The pool holds the fighters of all loaded players, so the draw may take two from the same
    // owner. Three players with four fighters each give twelve, of which World_2 uses three.
    ArrayShuffler::ShuffleList(&_loadedCharacters, static_cast<int32_t>(_loadedCharacters.size()));
    // Players who failed to load add no fighters, so the pool can be smaller than the number
    // needed.
    if (static_cast<int32_t>(_loadedCharacters.size()) < _playerCount) return CancelSearch();
    for (int32_t i = 0; i < _playerCount; ++i) {
      const CharacterData& record = _loadedCharacters[static_cast<size_t>(i)];
      auto fighter = std::make_shared<arena::server::CharacterInstance>(std::make_shared<CharacterData>(record), nullptr);
      // What the fighter wears: one item per equipment place, none from its owner's bags.
      std::vector<std::shared_ptr<InventoryItem>> worn;
      std::set<int32_t> places;
      // Locations from 0 up to, but not including, Inventory are equipment places. The insert
      // fails for a place already taken, so the first item loaded for it is kept.
      for (const auto& item : _loadedInventory)
        if (item->CharacterId() == record.ID && item->Location() >= 0 &&
            item->Location() < static_cast<int32_t>(ItemLocation::Inventory) && places.insert(item->Location()).second)
          worn.push_back(item);
      Log::Debug(FormatText("Creating character: {0} with inv: {1}", {record.ID, std::to_string(worn.size())}));
      fighter->AddEquipmentToCharacter(std::move(worn));
      _fighters.push_back(std::move(fighter));
    }
  }
  // A missing hook and a refused start are handled alike, so the screen is told in both cases.
  if (!StartBattle || !StartBattle(_arenaName, _fighters)) CancelSearch();
}

void WorldPlayerFinder::CancelSearch() {
  // Cancels before telling the owner, so the search has already ended when the hook runs.
  Cancel();
  if (OnCancelSearch) OnCancelSearch();
}
