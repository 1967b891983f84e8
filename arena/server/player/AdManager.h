#pragma once
// The server side of rewarded offers (a chest unlock, a forge boost). Every offer pays without an
// ad: it is settled at once and granted one second later, oldest first, and saved when granted.
// Only offers made here are settled; the queue belongs to the player, so nothing settled for one
// player is ever granted to the next.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "arena/rules/InventoryItem.h"
#include "arena/server/player/TrophyManager.h"
#include "platform/base/Ref.h"
#include "platform/base/Record.h"

namespace arena::server {

class PlayerInstance;

namespace LocalServer {

#define REWARD_TYPE_MEMBERS(X) X(Null, 0) X(CraftBoost, 1) X(ItemUnlock, 2)

class AdManager : public platform::Lifetimed {
 public:
  NAMED_MEMBER_ENUM(RewardType, int32_t, REWARD_TYPE_MEMBERS)

  struct RewardAd {
    AdManager::RewardType RewardType = RewardType::Null;
    std::shared_ptr<::InventoryItem> InventoryItem;
    ShowResult Result = ShowResult::Failed;
  };

  explicit AdManager(server::PlayerInstance* owner) : PlayerInstance(owner) {}

  // Always false: no ad is shown, the offer is settled at once.
  bool ShowRewardAd(RewardType rewardType, std::shared_ptr<::InventoryItem> item);
  void OnRewardViewed(ShowResult showResult);
  void AdToList(RewardAd rewardAd);
  void RefreshAdsViewed();
  void OnAdViewed(const RewardAd& rewardAd);
  bool ShowInterstitalAd() const { return false; }

  server::PlayerInstance* PlayerInstance;
  std::optional<RewardAd> NextReward;
  // Settled offers, newest at the front.
  std::deque<RewardAd> AdsViewed;
};

}  // namespace LocalServer
}  // namespace arena::server
