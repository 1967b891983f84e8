/*
 * Runs the forge: a job is started on one of three panels, waits for its finish time, and is then
 * completed or cancelled. Starting only records what the panel's items would make and when; the
 * items stay on the panel and are consumed at completion. Completion therefore works out the
 * result again and compares it with the job. Jobs, boosts and the craft count live in the player's
 * account data, so every step works on that shared record, with at most one job started per panel.
 */
#include "arena/server/player/CraftingManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "arena/rules/ItemCatalog.h"
#include "arena/rules/ItemInfo.h"
#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/PlayerSave.h"
#include "arena/server/player/TrophyManager.h"
#include "foundation/records/CraftStamp.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"

namespace arena::server::LocalServer {

namespace {

constexpr int32_t kOK = static_cast<int32_t>(StringValueType::OK);
constexpr int32_t kError = static_cast<int32_t>(StringValueType::ERROR);

// Relies on the panel locations having consecutive enum values.
bool IsPanel(int32_t location) {
  return location >= static_cast<int32_t>(ItemLocation::Crafting_1) &&
         location <= static_cast<int32_t>(ItemLocation::Crafting_3);
}

// Crafting time before boosts and upgrades; a rarity without its own case takes 60 seconds.
float BaseSeconds(RarityType rarity) {
  switch (rarity) {
    case RarityType::Rare: return 90;
    case RarityType::Very_Rare: return 120;
    case RarityType::Extremly_Rare: return 204;
    case RarityType::Legendary: return 312;
    case RarityType::EpicOrBoss: return 360;
    default: return 60;
  }
}

}  // namespace

CraftingManager::CraftingManager(server::PlayerInstance* player) : PlayerInstance(player) {}

::UserDefaultData& CraftingManager::UserDefaultData() { return PlayerInstance->UserDefaultData; }

// Collects what counts as ingredients: items lying on the panel that no fighter owns and that have
// a positive quantity.
std::vector<CraftingManager::ItemPtr> CraftingManager::PanelItems(int32_t location) const {
  std::vector<ItemPtr> items;
  for (const ItemPtr& item : PlayerInstance->InventoryManager->Inventory())
    if (item->Location() == location && item->CharacterId().empty() && item->Quantity() > 0) items.push_back(item);
  return items;
}

// Returns the end iterator when the panel has no job. Adding or erasing a job invalidates the
// result.
std::vector<ItemCraftData>::iterator CraftingManager::FindJob(int32_t location) {
  auto& jobs = UserDefaultData().CraftingData.Items;
  return std::find_if(jobs.begin(), jobs.end(), [&](const ItemCraftData& job) { return job.Location == location; });
}

// Matches the panel against the recipes as a multiset. Stacks are expanded into single units and
// both sides are sorted, so two of "a" and one of "b" match a recipe listed as b, a, a. Order and
// stacking do not matter, but a surplus unit prevents a match.
std::optional<std::string> CraftingManager::FindItemToCraft(const std::vector<ItemPtr>& items) const {
  std::vector<std::string> units;
  // The second condition bounds the expansion, so a huge quantity cannot produce an endless list.
  for (const ItemPtr& item : items)
    for (int32_t i = 0; i < item->Quantity() && i <= GameSpecs::ITEM_STACK_SIZE; ++i) units.push_back(item->ItemId());
  std::sort(units.begin(), units.end());
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (!catalog || units.empty()) return std::nullopt;
  for (const auto& [crafted, ingredients] : catalog->IngredientData()) {
    if (ingredients.size() != units.size()) continue;
    std::vector<std::string> sorted = ingredients;
    std::sort(sorted.begin(), sorted.end());
    if (sorted == units) return crafted;
  }
  return std::nullopt;
}

// Recognises an item together with the tool that changes it. On false, the item is null and the
// kind is Null.
bool CraftingManager::CanUpdateItem(const std::vector<ItemPtr>& items, ItemPtr& item, ItemUpdateType& kind) const {
  item.reset();
  kind = ItemUpdateType::Null;
  int32_t total = 0;
  for (const ItemPtr& each : items) total += each->Quantity();
  // One item and one tool make exactly two units; a stack of two tools beside an item would make
  // three and is refused.
  if (total != 2) return false;
  auto first = [&](auto&& test) -> ItemPtr {
    for (const ItemPtr& each : items)
      if (test(*each)) return each;
    return nullptr;
  };
  auto tool = [&](auto&& test) -> ItemPtr { return first(test); };
  if (ItemPtr armour = first([](const InventoryItem& i) { return i.IsRepairableArmor(); })) {
    if (ItemPtr t = tool([](const InventoryItem& i) { return i.IsRepairHammer() || i.IsUpgradeArmor(); })) {
      item = armour;
      kind = t->ItemUpdateType();
      return true;
    }
  }
  // A group whose tool is absent falls through to the next one, so a weapon lying with an
  // enchanting item can still match below as an enchantable target.
  if (ItemPtr weapon = first([](const InventoryItem& i) { return i.IsWeapon(); })) {
    if (ItemPtr t = tool([](const InventoryItem& i) { return i.IsSharpeningStone() || i.IsUpgradeWeapon(); })) {
      item = weapon;
      kind = t->ItemUpdateType();
      return true;
    }
  }
  if (ItemPtr target = first([](const InventoryItem& i) { return i.IsEnchantable(); })) {
    if (ItemPtr t = tool([](const InventoryItem& i) { return i.IsEnchanting(); })) {
      item = target;
      kind = t->ItemUpdateType();
      return true;
    }
  }
  if (ItemPtr target = first([](const InventoryItem& i) { return i.IsDismantlable(); })) {
    if (tool([](const InventoryItem& i) { return i.IsDismantling(); })) {
      item = target;
      kind = ItemUpdateType::Dismantle_Item;
      return true;
    }
  }
  return false;
}

// Returns the seconds for a job and may spend a boost doing so. It must therefore be called once
// per job, after every check that could still refuse the job.
float CraftingManager::ComputeCreationTime(const std::string& itemId, ItemUpdateType /*kind*/) {
  CraftingData& crafting = UserDefaultData().CraftingData;
  if (crafting.CraftBoost >= 1) {
    --crafting.CraftBoost;
    return 1;
  }
  const ItemCatalog* catalog = ItemCatalog::Instance();
  CatalogEntryPtr entry = catalog ? catalog->Get(itemId) : nullptr;
  float seconds = BaseSeconds(entry ? entry->Rarity() : RarityType::CommonOrDefault);
  const int32_t upgrades = PlayerInstance->InventoryManager->PurchaseCount(std::string(ItemInfo::CRAFT_UPGRADE));
  if (upgrades >= GameSpecs::CRAFT_LVL_MAX) return 1;
  // Each upgrade halves the time: a Rare item with two upgrades goes from 90 to 45 to 22.5
  // seconds. Reaching the maximum level skips this and gives 1 second.
  for (int32_t i = 0; i < upgrades; ++i) seconds /= 2;
  return seconds;
}

int32_t CraftingManager::StartCrafting(int32_t location) {
  // Only the three panels hold jobs: completing a job clears its location.
  if (!IsPanel(location)) {
    platform::Log::Warning("Refused a forge job at location " + std::to_string(location));
    return kError;
  }
  if (FindJob(location) != UserDefaultData().CraftingData.Items.end()) return kError;
  const std::vector<ItemPtr> items = PanelItems(location);
  const platform::DateTime now = platform::Clock::UtcNow();
  ItemCraftData job;
  job.Location = static_cast<uint8_t>(location);
  std::string timedItem;
  ItemUpdateType kind = ItemUpdateType::Null;
  // Recipes are tried first, so a panel that fits both a recipe and an update is crafted. A recipe
  // job leaves the kind at Null, which is how completion tells the two apart.
  if (std::optional<std::string> crafted = FindItemToCraft(items)) {
    job.ItemId = *crafted;
    timedItem = *crafted;
  } else {
    ItemPtr updated;
    if (!CanUpdateItem(items, updated, kind)) return kError;
    job.ItemUpdateType = static_cast<uint8_t>(kind);
    // Keeps the id of this particular item, not its catalogue id, because completion has to find
    // the very same one.
    job.UpdatedItemId = updated->Id;
    timedItem = updated->ItemId();
  }
  const float seconds = ComputeCreationTime(timedItem, kind);
  job.TimeStarted = FormatCraftStamp(now);
  // Rounded to whole microseconds so that halved times survive: 22.5 seconds becomes 22500000.
  job.TimeOfFinish = FormatCraftStamp(now + std::chrono::microseconds(static_cast<int64_t>(std::llround(seconds * 1e6))));
  CraftingData& crafting = UserDefaultData().CraftingData;
  crafting.Items.push_back(job);
  ++crafting.CraftCount;
  PlayerInstance->PlayerStatsData.GeneralStats.ItemsCrafted = crafting.CraftCount;
  if (PlayerInstance->TrophyManager) PlayerInstance->TrophyManager->Update_Craft_Trophies(kind);
  return kOK;
}

// Turns a finished job into its result and lists the touched items in the output vector, which is
// emptied first, so it is also empty when there is no job or it is too early.
int32_t CraftingManager::CompleteCrafting(int32_t location, std::vector<ItemPtr>& changed) {
  changed.clear();
  auto job = FindJob(location);
  CraftingData& crafting = UserDefaultData().CraftingData;
  if (job == crafting.Items.end()) return kError;
  const std::optional<platform::DateTime> finish = ParseCraftStamp(job->TimeOfFinish);
  // An unreadable finish time is treated as not finished. The job is kept, and the client is sent
  // the stored times so that it can correct its timer.
  if (!finish || *finish - platform::Clock::UtcNow() > std::chrono::microseconds(0)) {
    ClientReplies::Instance().CraftingUpdate(crafting);
    return kError;
  }
  InventoryManager& inventory = *PlayerInstance->InventoryManager;
  const std::vector<ItemPtr> items = PanelItems(location);
  const auto kind = static_cast<ItemUpdateType>(job->ItemUpdateType);
  // The panel must still make what the job was started with; a job whose items are gone or
  // changed fails and leaves whatever lies on the panel where it is.
  auto fail = [&](const std::string& why) {
    platform::Log::Warning("Forge job on panel " + std::to_string(location) + " failed: " + why);
    // The iterator is still valid because the checks that lead here do not change the job list.
    crafting.Items.erase(job);
    ClientReplies::Instance().CraftingUpdate(crafting);
    return kError;
  };

  if (kind == ItemUpdateType::Null) {
    // Compares the recipe found now with the one stored at the start; an emptied panel yields no
    // recipe and so differs as well.
    if (FindItemToCraft(items) != job->ItemId) return fail("the panel no longer holds the recipe");
    const std::string crafted = job->ItemId;
    inventory.ClearItemsAtLocation(location, nullptr, &changed);
    ItemPtr made = inventory.AddNewItemToInventory(crafted, 0, location, std::string(), 1, false);
    inventory.LearnNewIngredient(crafted, true);
    if (made) {
      made->SetItemDropType(ItemDropType::Burn);
      changed.push_back(made);
    }
  } else {
    ItemPtr updated = inventory.FindItem(job->UpdatedItemId);
    ItemPtr matched;
    ItemUpdateType matchedKind = ItemUpdateType::Null;
    if (!updated) return fail("the item to update is gone");
    // All three must hold: the panel still forms a pair, its target is the item the job was
    // started with, and the tool gives the same kind of update.
    if (!CanUpdateItem(items, matched, matchedKind) || matched != updated || matchedKind != kind)
      return fail("the panel no longer holds the item and its tool");
    if (kind == ItemUpdateType::Dismantle_Item) {
      // The ingredient list is copied before the panel is cleared, so the loop below does not
      // depend on the dismantled item. An item without ingredients yields nothing.
      const std::vector<std::string> yield = updated->Ingredients() ? *updated->Ingredients() : std::vector<std::string>{};
      inventory.LearnNewIngredient(updated->ItemId(), true);
      inventory.ClearItemsAtLocation(location, nullptr, &changed);
      // Parts take consecutive slots on the same panel: three ingredients go to 0, 1 and 2. The
      // number advances even when a part could not be added.
      int32_t slot = 0;
      for (const std::string& id : yield)
        if (ItemPtr part = inventory.AddNewItemToInventory(id, slot++, location, std::string(), 1, false)) changed.push_back(part);
    } else {
      // The item's id is passed along because this item, unlike its tool, is still needed: it is
      // updated next and reported as changed.
      inventory.ClearItemsAtLocation(location, &updated->Id, &changed);
      updated->UpdateItem(kind);
      updated->SetItemDropType(ItemDropType::Burn);
      changed.push_back(updated);
    }
  }
  // Looked up again, so the erase does not rely on the earlier iterator after the inventory calls
  // above.
  crafting.Items.erase(FindJob(location));
  return kOK;
}

// Removes only the job. The items are still on the panel, because starting did not consume them; a
// boost already spent and the craft count stay as they are.
int32_t CraftingManager::CancelCrafting(int32_t location) {
  auto job = FindJob(location);
  CraftingData& crafting = UserDefaultData().CraftingData;
  if (job == crafting.Items.end()) return kError;
  crafting.Items.erase(job);
  return kOK;
}

// Uses the amount on running jobs first, one unit each, and banks the rest for jobs started later.
// With an amount of 3 and two jobs, both finish one second from now and one unit is left for
// ComputeCreationTime. Does nothing unless a boost is available, and a negative amount counts as
// 0.
void CraftingManager::AddCraftBoost(int32_t amount) {
  CraftingData& crafting = UserDefaultData().CraftingData;
  if (!crafting.CraftBoostAvailable) return;
  const platform::DateTime now = platform::Clock::UtcNow();
  int32_t left = std::max(amount, 0);
  for (ItemCraftData& job : crafting.Items) {
    if (left == 0) break;
    // The start is moved along with the finish, so the stored span is one second and not the
    // original duration.
    job.TimeStarted = FormatCraftStamp(now);
    job.TimeOfFinish = FormatCraftStamp(now + std::chrono::seconds(1));
    --left;
  }
  crafting.LastCraftBoost = PlayerSave::FormatUtc(now);
  crafting.CraftBoostAvailable = false;
  crafting.CraftBoost += left;
  ClientReplies::Instance().CraftingUpdate(crafting);
}

}  // namespace arena::server::LocalServer
