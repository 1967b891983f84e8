/*
 * Declares the components of the rankings page and how they hang together: a manager holds the
 * panel, the panel holds the rows, and a pressed row calls back into the statistics screen. The
 * token strip stands apart and is driven by that screen alone. Results travel as pointers to a
 * list, where null means that no page could be had.
 */
#pragma once
// The leaderboards page of the statistics screen: pages of 14 rows of one backend leaderboard
// (the top list from a start, or the page around the signed-in player), six statistic buttons and
// two page arrows; and the strip of leaderboard tokens the viewed player holds.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/rules/CatalogItemExpanded.h"
#include "foundation/records/GameType.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/services/GameBackend.h"
#include "platform/ui/UiForward.h"

class PlayerStatisticsManager;
class SubMenu;

using LeaderboardEntries = std::vector<platform::BackendLeaderboardEntry>;

// One row, reused for each page; its entry is replaced by SetResult.
class LeaderBoardSlot : public platform::Component {
 public:
  platform::Ref<platform::Label> _titleTxt;
  platform::Ref<platform::Label> _scoreTxt;
  std::optional<platform::BackendLeaderboardEntry> LeaderboardResult;
  // Set once the click handler is bound.
  bool isInitialized = false;
  platform::Ref<::PlayerStatisticsManager> PlayerStatisticsManager;
  // Lets handlers that run after destruction return early.
  bool isDestroyed = false;

  void Init(::PlayerStatisticsManager* screen);
  void SetResult(const platform::BackendLeaderboardEntry* entry);
  void OnPressed();
  void OnPlayerDataLoaded();

 protected:
  void OnDestroyed() override { isDestroyed = true; }
};

class LeaderBoardPanel : public platform::Component {
 public:
  // Row i shows entry i of the page.
  std::vector<platform::Ref<LeaderBoardSlot>> Slots;
  // The line shown instead of rows when the page has none (optional).
  platform::Ref<platform::Label> _emptyTxt;

  void Init(PlayerStatisticsManager* screen);
  void DisplayResults(const LeaderboardEntries* entries);
};

class LeaderBoardManager : public platform::Component {
 public:
  // Serves as the request size, the arrows' step and the test for a full page, so these stay in
  // agreement when it changes.
  static constexpr int32_t leaders_request_count = 14;

  // The member has the same name as its type, so inside this class the type needs the leading
  // colons.
  platform::Ref<::LeaderBoardPanel> LeaderBoardPanel;
  // Copy of the last page; empty after a failure or for a statistic without a leaderboard.
  std::optional<LeaderboardEntries> CurrentEntries;
  platform::Ref<::PlayerStatisticsManager> PlayerStatisticsManager;
  platform::Ref<platform::Button> _btnTopStory, _btnTop1v1, _btnTopTeams, _btnCoop, _btnEndless, _btnWorld;
  platform::Ref<platform::Button> _btnLeft, _btnRight;
  bool isInitialized = false;
  std::vector<platform::Ref<platform::Button>> Buttons;
  // Zero-based position of the page's first entry. It holds the requested start until a reply with
  // entries corrects it.
  int32_t FirstIndex = 0;
  ::LeaderboardStatisticName LeaderboardStatisticName = ::LeaderboardStatisticName::Null;

  void Init(::PlayerStatisticsManager* screen);
  void GetTop_Story() { GetLeadersFor(::LeaderboardStatisticName::Single, 0); }
  void GetTop_1v1() { GetLeadersFor(::LeaderboardStatisticName::PvP_Solo, 0); }
  void GetTop_Teams() { GetLeadersFor(::LeaderboardStatisticName::PvP_Team, 0); }
  void GetTop_Coop() { GetLeadersFor(::LeaderboardStatisticName::Coop, 0); }
  void GetTop_Endless() { GetLeadersFor(::LeaderboardStatisticName::Endless, 0); }
  void GetTop_World() { GetLeadersFor(::LeaderboardStatisticName::World, 0); }
  void GetLeadersFor(::LeaderboardStatisticName statistic, int32_t start);
  void GoToLeft();
  void GoToRight();
  void OnPlayerLeadersReceived(const LeaderboardEntries* result);
  void OnError(const platform::BackendError& error);
  void OnPlayerLeaderboardsFound(const LeaderboardEntries* entries);
  void HighlightButton(platform::Button* button);
  void UnHighlightButton(platform::Button* button);
  // Passing null matches no button, so the buttons are all reset.
  void UnHighLightAll() { HighlightButton(nullptr); }
  // Sets the statistic without a request, so that the arrows continue on a page the screen fetched
  // itself.
  void SetLeaderboardStatistic(::LeaderboardStatisticName statistic) { LeaderboardStatisticName = statistic; }
  void PlayMissSound();
  // The button of a statistic; none for Survival, Level and Null.
  platform::Button* ButtonOf(::LeaderboardStatisticName statistic) const;

 protected:
  void OnFirstFrame() override;
  void OnHidden() override;
};

class LeaderboardToken : public platform::Component {
 public:
  platform::Ref<platform::Image> _img;
  ::CatalogItemExpanded::Ptr CatalogItemExpanded;

  void Init(::CatalogItemExpanded::Ptr entry);
  void OnPressed();
};

class LeaderboardTokenManager : public platform::Component {
 public:
  static constexpr const char* TokenTemplate = "Prefabs/Rankings/LeaderboardToken";
  // Kept so that ClearAll can spare it; new tokens are made from the TokenTemplate prefab path
  // instead.
  platform::Ref<LeaderboardToken> LeaderboardTokenTemplate;
  platform::Ref<platform::SceneObject> Content;

  void Init();
  void UpdateTokens(const std::vector<TrophyProgessData>* trophies);
  void ClearAll();
  void AddToken(CatalogItemExpanded::Ptr entry, int32_t qty);
};
