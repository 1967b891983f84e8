#pragma once
// The statistics screen (the lobby's leaders destination): loads a player's stored profile from
// the game backend and hands it to its pages, the leaderboards, the player viewer and the trophy
// room, and to the token strip. The score slots are the viewer's results per game mode.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/GameType.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/services/GameBackend.h"
#include "platform/ui/UiForward.h"

class LeaderBoardManager;
class LeaderboardTokenManager;
class PlayerViewer;
namespace accounts {
class TrophyRoom;
}

class PlayerStatisticsManager;

class PlayerScoreSlot : public platform::Component {
 public:
  static constexpr const char* RankFormat = "{0}:\n<size=48>{1}</size>";

  platform::Ref<platform::Label> _right_Text;
  platform::Ref<platform::Label> _left_Text;
  ::LeaderboardStatisticName _type = ::LeaderboardStatisticName::Null;
  platform::Ref<platform::SceneObject> _medal;
  platform::Ref<platform::SceneObject> _medal2;
  std::optional<::PlayerStatsData> PlayerStatsData;
  platform::Ref<platform::Button> Button;
  platform::Ref<::PlayerViewer> PlayerViewer;

  ::LeaderboardStatisticName Type() const { return _type; }
  void InitSlot(::LeaderboardStatisticName statistic);
  void InitMedalCount();
  // An absent record or viewer is none; the order number is not used.
  void SetPlayerScoreData(const std::string& backendId, const ::PlayerStatsData* record, ::PlayerViewer* viewer,
                          int32_t order);
  void RequestPlayerRank(const std::string& backendId);
  void UpdateMedal();
  void OnSlotPressed();

 private:
  bool _bound = false;
};

class PlayerScoreSlotManager : public platform::Component {
 public:
  static constexpr float ClickGap = 0.05f;
  platform::Ref<platform::SceneObject> _gearTop, _gearBot, _content;
  int32_t _previousY = 0;
  float _previousClick = -1;

  void TryPlayClick();

 protected:
  void Tick() override;
};

class PlayerStatisticsManager : public platform::Component {
 public:
  static PlayerStatisticsManager* Instance() { return s_instance.Get(); }
  static constexpr float LoadingSeconds = 8;

  platform::Ref<::LeaderBoardManager> LeaderBoardManager;
  platform::Ref<::PlayerViewer> PlayerViewer;
  platform::Ref<accounts::TrophyRoom> TrophyRoom;
  platform::Ref<::LeaderboardTokenManager> LeaderboardTokenManager;
  std::vector<platform::Ref<platform::SceneObject>> GOList;
  std::string CurrentBackendId;
  ::PlayerGameProgress PlayerGameProgress;
  std::vector<::CharacterData> CharactersData;
  platform::Dictionary<std::string, ::InventoryData> Inventory;
  std::optional<::PlayerStatsData> PlayerStatsData;
  platform::Ref<platform::Label> _userDisplayName;
  bool isDestroyed = false;

  // Bounds on what another player's profile may hold (it is outside data).
  static constexpr size_t MaxFighters = 3;
  static constexpr size_t MaxItems = 200;

  const std::string& UserDisplayName() const { return _displayName; }
  void SetUserDisplayName(const std::string& name);

  void Init();
  void RequestOpenPlayerViewerBy_BackendId(const std::string& backendId, const std::string& displayName);
  void RequestOpenPlayerViewerBy_DisplayName(const std::string& displayName);
  void OnSavedPlayerStats();
  void OnPlayerDataLoaded(const std::map<std::string, platform::BackendUserDataRecord>* data);
  void UpdateData(const ::PlayerGameProgress* progress, const ::PlayerCharacterData* characters,
                  const ::PlayerInventoryData* inventory, const ::PlayerStatsData* stats);
  void RequestTrophyRoom();
  void RequestLeaders();
  void OnSlotPressed(PlayerScoreSlot* slot);
  void OnPlayerLeaderboardsFound(const std::vector<platform::BackendLeaderboardEntry>& entries);
  void OnError(const platform::BackendError& error);
  void OnPlayerNotFound(const platform::BackendError& error);
  void CloseAll();

  // The signed-in player as the local backend knows it: the id, and the title display name
  // (none without an account).
  static std::string OwnBackendId();
  static std::optional<std::string> OwnDisplayName();

 protected:
  void OnFirstFrame() override { Init(); }
  void OnShown() override;
  void OnDestroyed() override;

 private:
  void RequestAround(::LeaderboardStatisticName statistic);
  std::string _displayName;
  bool _initialised = false;
  static inline platform::SingleInstance<PlayerStatisticsManager> s_instance;
};

// Shows the loading pop-up / closes it, when there is a pop-up handler.
void ShowRankingsLoading();
void CloseRankingsLoading();
// Plays a one-shot sound at normal pitch, when there is a sound player.
void PlayRankingsSound(const char* sound, float volume = 1);
