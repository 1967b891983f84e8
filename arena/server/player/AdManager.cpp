#include "arena/server/player/AdManager.h"

#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/CraftingManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/core/Callbacks.h"

namespace arena::server::LocalServer {

namespace {
constexpr float kGrantDelaySeconds = 1.f;
}  // namespace

bool AdManager::ShowRewardAd(RewardType rewardType, std::shared_ptr<::InventoryItem> item) {
  NextReward = RewardAd{rewardType, std::move(item), ShowResult::Failed};
  OnRewardViewed(ShowResult::Finished);
  return false;
}

void AdManager::OnRewardViewed(ShowResult showResult) {
  // Only an offer this server made is settled, once: a report of a watched ad with no offer in
  // progress neither pays nor counts as an ad watched.
  if (!NextReward) {
    platform::Log::Warning("A watched-ad report without a reward offer in progress is ignored");
    return;
  }
  RewardAd settled;
  settled.RewardType = NextReward->RewardType;
  settled.InventoryItem = NextReward->InventoryItem;
  settled.Result = showResult;
  AdToList(std::move(settled));
  // The scheduler drops its calls at a scene switch; the offer then waits for the next run.
  if (Updater::Instance())
    Updater::InvokeOnDelay([this] { RefreshAdsViewed(); }, kGrantDelaySeconds, this);
  else
    platform::Callbacks::After(this, kGrantDelaySeconds, [this] { RefreshAdsViewed(); });
  NextReward.reset();
}

void AdManager::AdToList(RewardAd rewardAd) { AdsViewed.push_front(std::move(rewardAd)); }

void AdManager::RefreshAdsViewed() {
  ClientReplies::Instance().CloseLoadingPopUp();
  if (AdsViewed.empty()) {
    platform::Log::Debug("Ads Viewed null");
    return;
  }
  RewardAd oldest = std::move(AdsViewed.back());
  AdsViewed.pop_back();
  OnAdViewed(oldest);
}

void AdManager::OnAdViewed(const RewardAd& rewardAd) {
  if (PlayerInstance->TrophyManager) PlayerInstance->TrophyManager->Update_Ads_Watched(rewardAd.Result);
  platform::Log::Debug("Reward " + std::to_string(static_cast<int32_t>(rewardAd.RewardType)) + " settled as " +
                       std::to_string(static_cast<int32_t>(rewardAd.Result)));
  if (rewardAd.Result == ShowResult::Skipped) {
    platform::Log::Debug("Skipping");
    return;
  }
  if (rewardAd.Result != ShowResult::Finished) return;
  switch (rewardAd.RewardType) {
    case RewardType::ItemUnlock: {
      if (!rewardAd.InventoryItem) {
        platform::Log::Debug("reward item is null!");
        return;
      }
      rewardAd.InventoryItem->UnlockItem();
      ClientReplies::Items items;
      items.Set(rewardAd.InventoryItem->Id, rewardAd.InventoryItem->GetInventoryItemDataForClient());
      ClientReplies::Instance().RewardItemReceived(items);
      rewardAd.InventoryItem->SetItemDropType(ItemDropType::Nothing);
      // Granted is saved: a grant that waited out a scene switch is otherwise only in memory.
      PlayerInstance->SavePlayerDataLocally();
      return;
    }
    case RewardType::CraftBoost:
      CraftingManager(PlayerInstance).AddCraftBoost(GameSpecs::CRAFT_REWARD_BOOST);
      PlayerInstance->SavePlayerDataLocally();
      return;
    default: platform::Log::Debug("A reward of no kind"); return;
  }
}

}  // namespace arena::server::LocalServer
