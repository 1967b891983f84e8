/*
 * Loads one player's profile from the backend and spreads it over the score slots, the trophy room
 * and the token strip. Opening a profile sets CurrentBackendId, OnSavedPlayerStats requests that
 * player's records, and OnPlayerDataLoaded parses them for UpdateData, which fills the fields the
 * pages read. The player's own profile is saved first when a shell is present, and the load then
 * follows from the saved event. Pressing a score slot asks for the leaderboard page around the
 * signed-in player and passes it to the leaderboard manager. Requests show a loading pop-up, which
 * their reply and error handlers close.
 */
#include "arena/client/accounts/rankings/PlayerStatisticsManager.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <algorithm>
#include <cmath>

#include "arena/client/accounts/rankings/LeaderBoards.h"
#include "arena/client/accounts/rankings/PlayerViewer.h"
#include "arena/client/accounts/rankings/TrophyRoom.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/ports/ItemRequestSeams.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/RankingsSeams.h"
#include "arena/rules/TrophyInfo.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Time.h"
#include "platform/render/RichText.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using Board = LeaderboardStatisticName;

// This and the two helpers below are shared with the leaderboard page. They do nothing when the
// pop-up handler or sound player does not exist, so callers need no check.
void ShowRankingsLoading() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
    popUps->ShowLoadingPopUp(PlayerStatisticsManager::LoadingSeconds, false);
}

void CloseRankingsLoading() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->CloseLoadingPopUp();
}

void PlayRankingsSound(const char* sound, float volume) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound, volume);
}

namespace {

std::string Text(StringValueType key) { return GameStringPool::GetString(key); }

std::string LabelOf(Board statistic) {
  // A key of 0 marks a statistic without a name; it gives an empty label and is not looked up in
  // the string pool.
  const int32_t key = LeaderboardInfoServer::GetStatisticName(statistic);
  return key == 0 ? std::string() : Text(static_cast<StringValueType>(key));
}

void ShowError(StringValueType key) {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowErrorPopUp(key);
}

// A record that is absent and one that cannot be parsed both come back empty, so callers have one
// case to handle. Only the unreadable one is logged.
template <class T>
std::optional<T> ReadProfileRecord(const std::map<std::string, BackendUserDataRecord>& data, const char* key) {
  auto it = data.find(key);
  if (it == data.end()) return std::nullopt;
  std::optional<T> record = RecordSerializer::Deserialize<T>(it->second.Value);
  if (!record) Log::Warning(std::string("A profile record could not be read; it counts as missing: ") + key);
  return record;
}

}  // namespace

// The part of a player's progress record the pages show; the rest (the story's generated maps)
// is not read.
struct ShownProgress {
  // Stays 0 when the record lacks it, and a slot title then carries no percentage.
  float Completion_Percent = 0;
};
RECORD(ShownProgress, Completion_Percent)

// ---- score slots ----

void PlayerScoreSlot::InitSlot(Board statistic) {
  _type = statistic;
  InitMedalCount();
}

// Shows the holders around the medals; the medals themselves are switched by UpdateMedal. The
// second holder is for Single only, the one statistic for which UpdateMedal sets a second medal.
void PlayerScoreSlot::InitMedalCount() {
  if (_medal && _medal->Parent()) _medal->Parent()->SetActive(true);
  if (_medal2 && _medal2->Parent()) _medal2->Parent()->SetActive(_type == Board::Single);
}

// Fills the slot for one player, or hides it when there is nothing to show. The slot's type must
// have been set by InitSlot, since it selects the title, the leaderboard and the medal. A null
// record is not a reason to hide: the slot then appears with zeros and no medals.
void PlayerScoreSlot::SetPlayerScoreData(const std::string& backendId, const ::PlayerStatsData* record,
                                         ::PlayerViewer* viewer, int32_t /*order*/) {
  PlayerStatsData = record ? std::optional(*record) : std::nullopt;
  PlayerViewer = viewer;
  if (_type == Board::Coop) {
    if (Object()->Parent()) Object()->Parent()->SetActive(false);
    return;
  }
  std::string title = LabelOf(_type);
  if (_type == Board::Single && viewer && viewer->PlayerStatisticsManager) {
    // The cap at 1e6 keeps the cast to an integer in range for absurdly large values. Anything
    // under 5 rounds down to 0 and leaves the title without a percentage.
    const float percent = viewer->PlayerStatisticsManager->PlayerGameProgress.Completion_Percent;
    // Whole steps of five, so 47.9 shows 45; nonsense (NaN, negative) shows none.
    const int32_t p = std::isfinite(percent) && percent > 0
                          ? 5 * static_cast<int32_t>(std::min(percent, 1e6f) / 5)
                          : 0;
    if (p != 0) title = FormatText("{0} ({1}%)", {title, std::to_string(p)});
  }
  int32_t score = 0, victories = 0;
  if (record) {
    const std::optional<std::string> board = LeaderboardInfoServer::GetLeaderboardName(_type);
    // Points into the caller's record, so it is used only within this call.
    const PlayerStatistic* found = nullptr;
    for (const PlayerStatistic& s : record->Leaderboards)
      if (board && s.StatisticName == *board) {
        found = &s;
        break;
      }
    if (!found) {
      Object()->SetActive(false);
      return;
    }
    score = found->Value;
    victories = found->Win;
    // Hidden only when both are zero: a score of 0 with 2 victories is still shown.
    if (score == 0 && victories == 0) {
      Object()->SetActive(false);
      return;
    }
  }
  const std::string text = FormatText("<color={0}><size=42><b> {1}</b></size></color>\n {2}: \t\t\t{3}\n {4}: \t\t{5}",
                                      {"#ffd200ff", title, Text(StringValueType::SCORE), std::to_string(score),
                                       Text(StringValueType::VICTORIES), std::to_string(victories)});
  // A bare label stands here until the rank request below replaces it with a number or N/A.
  if (_right_Text) _right_Text->SetText(FormatText("{0}: ", {Text(StringValueType::RANK)}));
  if (_left_Text) _left_Text->SetText(text);
  RequestPlayerRank(backendId);
  // Slots are reused for different players, so both medals are switched off before UpdateMedal
  // turns on the ones this player has.
  if (_medal) _medal->SetActive(false);
  if (_medal2) _medal2->SetActive(false);
  if (record) UpdateMedal();
  // Looked up on the first child and kept, unless a button was already assigned.
  if (!Button) {
    auto children = Object()->Children();
    if (!children.empty()) Button = children.front()->GetComponent<platform::Button>();
  }
  // This method runs again for each profile shown, and the flag keeps it to one handler on the
  // button.
  if (Button && !_bound) {
    _bound = true;
    Button->onClick.Add(this, [this] { OnSlotPressed(); });
  }
  Object()->SetActive(true);
}

// Asks for a page of one entry around the player and reads the rank from it. Without a player id
// or a leaderboard there is nothing to ask, and N/A appears at once.
void PlayerScoreSlot::RequestPlayerRank(const std::string& backendId) {
  const std::string pending = FormatText(RankFormat, {Text(StringValueType::RANK), "N/A"});
  const std::optional<std::string> board = LeaderboardInfoServer::GetLeaderboardName(_type);
  if (backendId.empty() || !board) {
    if (_right_Text) _right_Text->SetText(pending);
    return;
  }
  // The type is copied because the reply comes later; the log line then names the statistic that
  // was asked for.
  const Board statistic = _type;
  GameBackend::Instance().GetLeaderboardAroundPlayer(
      backendId, *board, 1,
      {this,
       [this, backendId, pending](const std::vector<BackendLeaderboardEntry>& list) {
         // N/A stays unless the entry really is this player's and has a score other than 0.
         // Positions count from 0, so position 0 reads as rank 1; the widening to 64 bits keeps
         // the largest position from overflowing when 1 is added.
         std::string text = pending;
         if (!list.empty() && list.front().PlayerId == backendId && list.front().StatValue != 0)
           text = FormatText(RankFormat, {Text(StringValueType::RANK),
                                          std::to_string(static_cast<int64_t>(list.front().Position) + 1)});
         if (_right_Text) _right_Text->SetText(text);
       }},
      {this, [this, backendId, pending, statistic](const BackendError&) {
         if (_right_Text) _right_Text->SetText(pending);
         Log::Debug(FormatText("Stats not found for player {0} - {1}", {backendId, EnumToString(statistic)}));
       }});
}

void PlayerScoreSlot::UpdateMedal() {
  if (!PlayerStatsData) return;
  const ::PlayerStatsData& s = *PlayerStatsData;
  // Zero means no medal, so a type that sets only the first leaves the second hidden.
  int32_t first = 0, second = 0;
  switch (_type) {
    case Board::Single:
      first = s.Medal_Story;
      second = s.Medal_Survival;
      break;
    case Board::PvP_Solo: first = s.Medal_Solo; break;
    case Board::PvP_Team: first = s.Medal_Team; break;
    case Board::Coop: first = s.Medal_Coop; break;
    case Board::Endless: first = s.Medal_Endless; break;
    case Board::World: first = s.Medal_World; break;
    default: return;
  }
  // The sprite goes on the medal's first child. The medal is made visible even when that child or
  // the sprite pool is missing.
  auto show = [](SceneObject* medal, int32_t sprite) {
    medal->SetActive(true);
    auto children = medal->Children();
    SpritePool* pool = SpritePool::Instance();
    if (!children.empty() && pool)
      if (auto* image = children.front()->GetComponent<Image>()) image->SetSprite(pool->GetMedalSprite(sprite));
  };
  // Tiers outside 1..6 come from outside data: shown as the nearest tier.
  if (first != 0 && _medal) show(_medal.Get(), std::clamp(first, 1, 7) - 1);
  // The second medal has a single picture: any value other than 0 shows sprite 7.
  if (second != 0 && _medal2) show(_medal2.Get(), 7);
}

void PlayerScoreSlot::OnSlotPressed() {
  // The slot reaches the screen through its viewer, so a slot filled without a viewer ignores
  // presses.
  if (PlayerViewer && PlayerViewer->PlayerStatisticsManager) PlayerViewer->PlayerStatisticsManager->OnSlotPressed(this);
}

// Turns the two gears as the list scrolls, in opposite directions and by the distance moved. If
// the content goes from 10 to 13, the top gear turns by +3 and the bottom one by -3.
void PlayerScoreSlotManager::Tick() {
  if (!_content) return;
  // Dropping the fraction means that movement within one whole unit neither turns the gears nor
  // clicks.
  const int32_t y = static_cast<int32_t>(_content->LocalPosition().y);
  if (y == _previousY) return;
  const float d = static_cast<float>(y - _previousY);
  _previousY = y;
  if (_gearTop) _gearTop->SetRotation(_gearTop->Rotation() + d);
  if (_gearBot) _gearBot->SetRotation(_gearBot->Rotation() - d);
  TryPlayClick();
}

void PlayerScoreSlotManager::TryPlayClick() {
  const float now = Time::GameTime();
  // Keeps fast scrolling from stacking up clicks: one at most per ClickGap. A negative time means
  // that none has played yet, so the first is never held back.
  if (_previousClick >= 0 && now - _previousClick < ClickGap) return;
  _previousClick = now;
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot("keystroke_0", 0.1f, SoundPlayer::PitchLevel::High);
}

// ---- the screen ----

std::string PlayerStatisticsManager::OwnBackendId() {
  // Empty when nobody is signed in. Callers rely on that: an empty id ends in the not-found
  // message instead of a request.
  GameBackend& backend = GameBackend::Instance();
  return backend.IsClientLoggedIn() ? backend.CurrentPlayerId() : std::string();
}

// No account gives no value, which differs from an account with an empty name. The leaderboard
// rows need the difference, or they would mark nameless players as the player's own.
std::optional<std::string> PlayerStatisticsManager::OwnDisplayName() {
  std::optional<UserAccountInfo> info = arena::server::LocalServerManager::GetUserAccount();
  if (!info) return std::nullopt;
  return info->TitleDisplayName;
}

void PlayerStatisticsManager::SetUserDisplayName(const std::string& name) {
  _displayName = name;
  // The field keeps the name as given, while the label gets it escaped, because a player may have
  // typed markup into it.
  if (_userDisplayName) _userDisplayName->SetText(RichText::Escape(name));
}

// Runs once. It finds the pages among the children, prepares each with this screen as its owner,
// and then opens the player's own profile. A page missing from the prefab is skipped here and
// wherever it is used later.
void PlayerStatisticsManager::Init() {
  if (_initialised) return;
  _initialised = true;
  s_instance.Claim(this);
  LeaderBoardManager = Object()->GetComponentInChildren<::LeaderBoardManager>(true);
  PlayerViewer = Object()->GetComponentInChildren<::PlayerViewer>(true);
  TrophyRoom = Object()->GetComponentInChildren<accounts::TrophyRoom>(true);
  LeaderboardTokenManager = Object()->GetComponentInChildren<::LeaderboardTokenManager>(true);
  if (LeaderboardTokenManager) LeaderboardTokenManager->Init();
  // The menu itself is prepared by the menu shell, which owns its open state.
  if (LeaderBoardManager) LeaderBoardManager->Init(this);
  if (PlayerViewer) PlayerViewer->Init(this);
  if (TrophyRoom) TrophyRoom->Init(this);
  // CloseAll hides the pages through this list, so a new page has to be added here too.
  GOList.clear();
  if (LeaderBoardManager) GOList.emplace_back(LeaderBoardManager->Object());
  if (PlayerViewer) GOList.emplace_back(PlayerViewer->Object());
  if (TrophyRoom) GOList.emplace_back(TrophyRoom->Object());
  // Subscribed before the first request: for the own profile with a shell present, this event is
  // what starts the load, so a save that finishes at once would otherwise go unheard.
  ItemRequestSeams::OnSavedPlayerStats.Add(this, [this] { OnSavedPlayerStats(); });
  RequestOpenPlayerViewerBy_BackendId("", "");
}

void PlayerStatisticsManager::OnShown() { PlayRankingsSound("door"); }

void PlayerStatisticsManager::OnDestroyed() {
  // Gives up the shared instance claimed in Init; the flag then turns away replies that still
  // arrive.
  s_instance.Release(this);
  isDestroyed = true;
}

void PlayerStatisticsManager::RequestOpenPlayerViewerBy_BackendId(const std::string& backendId,
                                                                  const std::string& displayName) {
  // Shown before the save or the request starts. Both outcomes of the load close it, as does the
  // branch that has no id to load.
  ShowRankingsLoading();
  CurrentBackendId = backendId;
  SetUserDisplayName(displayName);
  const std::string own = OwnBackendId();
  // An empty id stands for the signed-in player, and the given name is then replaced by the
  // account's own.
  if (backendId.empty()) {
    CurrentBackendId = own;
    SetUserDisplayName(OwnDisplayName().value_or(""));
  }
  // Compares ids, so the own profile is also saved first when it is opened from a leaderboard row.
  // For anyone else there is nothing to save and the load starts directly.
  if (CurrentBackendId != own) {
    OnSavedPlayerStats();
    return;
  }
  // The own profile: saved first, so what loads is what was just played.
  if (ShellPort::IsLent()) ShellPort::Get().SavePlayerData();
  else OnSavedPlayerStats();
}

// Resolves the name to an id and continues as if the id had been given.
void PlayerStatisticsManager::RequestOpenPlayerViewerBy_DisplayName(const std::string& displayName) {
  GameBackend::Instance().GetAccountInfoByDisplayName(
      displayName,
      {this, [this, displayName](const BackendAccountInfo& info) {
         RequestOpenPlayerViewerBy_BackendId(info.PlayerId, displayName);
       }},
      {this, [this](const BackendError& e) { OnPlayerNotFound(e); }});
}

// Loads the profile of CurrentBackendId, whoever that is at this moment. It is reached directly
// for another player, and through the saved event or directly for the own one.
void PlayerStatisticsManager::OnSavedPlayerStats() {
  if (CurrentBackendId.empty()) {
    // Nothing to ask for (no signed-in player, or a profile without an id): say so, stay signed in.
    Log::Warning("No player id to load a profile for; the statistics stay as they are");
    CloseRankingsLoading();
    ShowError(StringValueType::PLAYER_NOT_FOUND);
    return;
  }
  // The reply is passed on by address and is used only during the call; what the pages need is
  // copied in UpdateData.
  GameBackend::Instance().GetUserData(
      CurrentBackendId, {},
      {this, [this](const std::map<std::string, BackendUserDataRecord>& data) { OnPlayerDataLoaded(&data); }},
      {this, [this](const BackendError& e) {
         CloseRankingsLoading();
         if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
           popUps->ShowErrorPopUp(e.ErrorName() + ": " + e.ErrorMessage);
       }});
}

// Reads the records independently, so one that is missing or unreadable does not stop the others
// from being parsed.
void PlayerStatisticsManager::OnPlayerDataLoaded(const std::map<std::string, BackendUserDataRecord>* data) {
  if (isDestroyed) return;
  CloseRankingsLoading();
  if (!data) {
    Log::Error("Null data receieved");
    UpdateData(nullptr, nullptr, nullptr, nullptr);
    return;
  }
  const auto shown = ReadProfileRecord<ShownProgress>(*data, "PlayerGameProgress");
  // The story record is rebuilt with its completion percentage alone; the other fields keep their
  // defaults.
  std::optional<::PlayerGameProgress> progress;
  if (shown) {
    progress.emplace();
    progress->Completion_Percent = shown->Completion_Percent;
  }
  const auto characters = ReadProfileRecord<PlayerCharacterData>(*data, "PlayerCharacterData");
  const auto inventory = ReadProfileRecord<PlayerInventoryData>(*data, "PlayerInventoryData");
  const auto stats = ReadProfileRecord<::PlayerStatsData>(*data, "PlayerStatsData");
  UpdateData(progress ? &*progress : nullptr, characters ? &*characters : nullptr, inventory ? &*inventory : nullptr,
             stats ? &*stats : nullptr);
}

// Takes null for any record the profile lacks.
void PlayerStatisticsManager::UpdateData(const ::PlayerGameProgress* progress, const PlayerCharacterData* characters,
                                         const PlayerInventoryData* inventory, const ::PlayerStatsData* stats) {
  // Everything is emptied before anything is filled, so no fighter, item or score of the
  // previously viewed player can appear under the new name.
  PlayerGameProgress = {};
  Inventory = {};
  CharactersData.clear();
  PlayerStatsData = ::PlayerStatsData{};
  if (!progress) return;
  PlayerGameProgress = *progress;
  // Another player's records are outside data: only what the pages show is kept.
  if (characters)
    for (const auto& [key, fighter] : characters->CharacterData) {
      // The limit is tested before the insertion, so the list never grows past MaxFighters however
      // many fighters the record holds.
      if (CharactersData.size() >= MaxFighters) break;
      CharactersData.push_back(fighter);
      // The map key is taken as the fighter's id, replacing whatever id the record itself carried.
      CharactersData.back().ID = key;
    }
  if (inventory)
    for (const auto& [key, item] : inventory->Inventory) {
      // The same kind of bound for items, in the map's order; those past MaxItems are left out.
      if (Inventory.size() >= MaxItems) break;
      Inventory.Add(key, item);
    }
  PlayerStatsData = stats ? std::optional(*stats) : std::nullopt;
  // Called once the fields are set, because the score slots read the completion percentage back
  // from this screen.
  if (PlayerViewer) PlayerViewer->LoadData();
  // A profile without statistics passes null, which hides the token strip.
  if (LeaderboardTokenManager) LeaderboardTokenManager->UpdateTokens(PlayerStatsData ? &PlayerStatsData->Trophies : nullptr);
}

void PlayerStatisticsManager::RequestTrophyRoom() {
  Log::Debug("TROPHY ROOM OPENINING...");
  if (TrophyRoom) TrophyRoom->SetTrophies();
}

void PlayerStatisticsManager::RequestLeaders() {
  Log::Debug("LEADERS OPENINING...");
  RequestAround(Board::Single);
}

// The highlight is cleared first because a page around the player is not one of the top lists the
// buttons stand for, and its reply lights no button.
void PlayerStatisticsManager::OnSlotPressed(PlayerScoreSlot* slot) {
  if (!slot) return;
  if (LeaderBoardManager) LeaderBoardManager->HighlightButton(nullptr);
  Log::Debug("OnSlotPressed: " + EnumToString(slot->Type()));
  RequestAround(slot->Type());
}

// Fetches the leaderboard page on which the signed-in player stands. The statistic is handed over
// before the request, so that the arrows page through the same leaderboard afterwards.
void PlayerStatisticsManager::RequestAround(Board statistic) {
  if (LeaderBoardManager) LeaderBoardManager->SetLeaderboardStatistic(statistic);
  const std::optional<std::string> board = LeaderboardInfoServer::GetLeaderboardName(statistic);
  if (!board) {
    // No leaderboard for this statistic: an empty page, nothing asked.
    if (LeaderBoardManager) LeaderBoardManager->OnPlayerLeaderboardsFound(nullptr);
    return;
  }
  ShowRankingsLoading();
  // The page centres on the signed-in player even while someone else's profile is open.
  GameBackend::Instance().GetLeaderboardAroundPlayer(
      OwnBackendId(), *board, LeaderBoardManager::leaders_request_count,
      {this, [this](const std::vector<BackendLeaderboardEntry>& r) { OnPlayerLeaderboardsFound(r); }},
      {this, [this](const BackendError& e) { OnError(e); }});
}

void PlayerStatisticsManager::OnPlayerLeaderboardsFound(const std::vector<BackendLeaderboardEntry>& entries) {
  // Closed here as well, since without a leaderboard manager nothing further along would do it.
  CloseRankingsLoading();
  if (LeaderBoardManager) LeaderBoardManager->OnPlayerLeaderboardsFound(&entries);
}

void PlayerStatisticsManager::OnError(const BackendError& error) {
  if (isDestroyed) return;
  Log::Warning("The leaderboard around the player could not be read: " + error.ErrorMessage);
  CloseRankingsLoading();
  ShellPort::Get().EscPressed();
  ShowError(StringValueType::ERROR_GENERIC);
}

// Whatever made the name lookup fail, the player sees the same not-found message; the error's
// details are not used.
void PlayerStatisticsManager::OnPlayerNotFound(const BackendError&) {
  if (isDestroyed) return;
  CloseRankingsLoading();
  ShowError(StringValueType::PLAYER_NOT_FOUND);
}

// Hides the pages themselves and leaves this screen's own object and loaded data as they are.
void PlayerStatisticsManager::CloseAll() {
  for (auto& o : GOList)
    if (o) o->SetActive(false);
}
