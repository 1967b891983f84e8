/*
 * Stocks the shop, rolls random rewards and moves items between stock, loot and inventory, keeping
 * its lasting state in the current run's data. Restocking walks from the last stocked level to the
 * wanted one, and each level feeds random picks into one routine that sets the item level and
 * stacks or appends. Reward functions return fresh records and leave the stock and inventory
 * alone; chests pass such records on as loot. Using an item checks everything that could stop it
 * first, then takes the unit, applies the effect, tells a running fight and saves.
 */
#include "zorv/run/ZorvShopManager.h"
#include "zorv/run/ZorvWindows.h"

#include <algorithm>

#include "foundation/AdManager.h"
#include "foundation/records/GameMath.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/records/ZorvSpellScriptable.h"
#include "zorv/run/records/ZorvItemScriptable.h"

using platform::Log;

namespace {
using N = ZorvItemName;

// Returns a position in the list, not a weight: callers use it as an array index or add it to 1.
// With {10, 4, 2} the result is 0, 1 or 2, and 0 is the likeliest.
int32_t Weighted(std::initializer_list<int32_t> weights) {
  const std::vector<int32_t> w(weights);
  return GameMath::GetRandomValueBasedOnWeight(w);
}

// Null when there is no run, so the restocking methods test the result before they touch it.
ZorvGameData* Run() { return ZorvGameManager::GameData.get(); }

// The asset's own record of a name; a bare record of the name when the catalogue lacks it.
ZorvItemData AssetRecord(ZorvItemName name) {
  if (const auto asset = ZorvGameManager::FindItemByName(name)) return asset->GetItemData();
  Log::Error("No catalogue entry for the reward " + EnumToString(name));
  ZorvItemData item;
  item.Name = name;
  return item;
}

// Overwrites the level and count from the catalogue, so the reward is one unit at the rolled
// level. If the name is not in the catalogue, the bare record still gets both.
ZorvItemData WithLevel(ZorvItemName name, int32_t level) {
  ZorvItemData item = AssetRecord(name);
  item.Level = level;
  item.Qty = 1;
  return item;
}

// Money skips the catalogue. The amount sits in Value while Qty stays 1, so 150 gold is one record
// with Value 150, not 150 units.
ZorvItemData Currency(ZorvItemName name, int32_t value) {
  ZorvItemData item;
  item.Name = name;
  item.Qty = 1;
  item.ItemSlotId = -1;
  item.Value = value;
  return item;
}

// Equipment 1..7 the player does not hold (and, for the stock, that the shop does not hold).
std::vector<ZorvItemName> MissingEquipment(bool leaveOutStock) {
  std::vector<ZorvItemName> out;
  for (int32_t i = 1; i <= 7; ++i) {
    // The loop turns plain numbers into names, so it relies on the equipment keeping the values 1
    // to 7 in the enum.
    const auto name = static_cast<ZorvItemName>(i);
    if (ZorvGameManager::HasItem(name)) continue;
    if (leaveOutStock && ZorvGameManager::HasItemInShop(name)) continue;
    out.push_back(name);
  }
  return out;
}

// Both tables are indexed by the numeric value of Possibilities: entry 8 is Gold, with 80 in each.
// A change in the order or number of kinds must be carried into both tables, the bounds of 13 in
// the two success tests and the pool loop. Gems and Equipment have 0 in the node table.
constexpr int32_t ChestOdds[] = {70, 50, 50, 25, 50, 20, 12, 10, 80, 50, 25, 0, 250};
constexpr int32_t NodeOdds[] = {10, 10, 10, 15, 10, 5, 45, 80, 80, 15, 10, 0, 0};
}  // namespace

void ZorvShopManager::UpdateLevelShop() {
  if (!Run()) return;
  Run()->ShopLevel += 1;
  RefreshShop();
}

void ZorvShopManager::RefreshShop() {
  ZorvGameData* run = Run();
  if (!run) return;
  // A negative target counts as level 0 and is written back to the run.
  if (run->ShopLevel < 0) run->ShopLevel = 0;
  Log::Debug("Refreshing Shop Items max: " + std::to_string(run->ShopLevel) +
             " current: " + std::to_string(run->ShopLevelCurrent));
  // Catches up on each level not yet stocked. With a current level of 1 and a target of 3, levels
  // 2 and 3 are added. AddShopItems records its level as current, so a second call with the same
  // target adds nothing.
  for (int32_t level = run->ShopLevelCurrent + 1; level <= run->ShopLevel; ++level) AddShopItems(level);
}

// Adds one level's batch on top of the existing stock; nothing is cleared. The level number is
// only recorded and logged, and does not change the amounts or the item levels rolled below.
void ZorvShopManager::AddShopItems(int32_t level) {
  ZorvGameData* run = Run();
  if (!run) return;
  Log::Debug("Refreshing Shop Items: " + std::to_string(level));
  run->ShopLevelCurrent = level;
  run->HasNewShopItems = true;
  const int32_t red = 1 + Weighted({10, 4, 2});
  for (int32_t i = 0; i < red; ++i) AddItemToShop(N::Potion_Red, 0);
  AddFood(1 + Weighted({10, 2}));
  AddRandomPotion(platform::Random::Range(3, 5));
  AddRandomScroll(platform::Random::Range(0, 4));
  AddEquipment(1 + Weighted({20, 2}));
  AddRandomArtifact(1 + Weighted({20, 3, 1}));
  AddTome(1);
  if (GameSpecs::IsSuccess(50)) AddBomb(1);
  if (GameSpecs::IsSuccess(25)) AddBomb(1);
  if (GameSpecs::IsSuccess(15)) AddTome(1);
}

// For the three basic potions, artifacts and bombs, level 0 means "roll one" and another value is
// kept. Equipment is set to 1, food and scrolls roll whatever was passed, and the remaining
// potions get 0.
void ZorvShopManager::AddItemToShop(ZorvItemName name, int32_t level) {
  ZorvGameData* run = Run();
  if (!run) return;
  const auto asset = ZorvGameManager::FindItemByName(name);
  if (!asset) {
    Log::Debug("<color=red>ERROR: Item Not Found </color> " + EnumToString(name));
    return;
  }
  if (!run->AddedShopItems) run->AddedShopItems.emplace();
  // Works on a copy of the catalogue record, so the level and count set below belong to this stock
  // entry.
  ZorvItemData record = asset->GetItemData();
  int32_t lvl = level;
  switch (asset->_itemType) {
    case ZorvItemType::Equippable: lvl = 1; break;
    case ZorvItemType::Potion:
      if (name == N::Potion_Blue || name == N::Potion_Green || name == N::Potion_Red) lvl = level == 0 ? GetItemLevel() : level;
      else lvl = 0;
      break;
    case ZorvItemType::Food:
    case ZorvItemType::Scroll: lvl = GetItemLevel(); break;
    case ZorvItemType::Artifact: lvl = level == 0 ? GetArtifactLevel() : level; break;
    case ZorvItemType::Throwable:
      if (name == N::Bomb && level == 0) lvl = GetItemLevel();
      break;
    default: break;
  }
  record.Qty = 1;
  record.Level = lvl;
  // The level must be settled before this search, because a stack is one name at one level:
  // rations of level 1 and level 2 stay separate. An entry bought down to 0 still matches, so a
  // restock raises it to 1 again.
  if (asset->_stackable)
    for (ZorvItemData& held : *run->AddedShopItems)
      if (held.Name == name && held.Level == lvl) {
        held.Qty += 1;
        Log::Debug("Adding stackable " + EnumToString(name) + " qty: " + std::to_string(held.Qty));
        return;
      }
  run->AddedShopItems->push_back(record);
  Log::Debug("   Successfully added " + EnumToString(name));
}

void ZorvShopManager::AddFood(int32_t count) {
  for (int32_t i = 0; i < count; ++i) AddItemToShop(N::Ration, 0);
}
void ZorvShopManager::AddRandomPotion(int32_t count) {
  for (int32_t i = 0; i < count; ++i) AddItemToShop(RandomPotion(), 0);
}
void ZorvShopManager::AddRandomScroll(int32_t count) {
  for (int32_t i = 0; i < count; ++i) AddItemToShop(RandomScroll(), 0);
}
void ZorvShopManager::AddRandomArtifact(int32_t count) {
  for (int32_t i = 0; i < count; ++i) AddItemToShop(RandomArtifact(), 0);
}
void ZorvShopManager::AddBomb(int32_t count) {
  for (int32_t i = 0; i < count; ++i) AddItemToShop(N::Bomb, 0);
}
void ZorvShopManager::AddTome(int32_t count) {
  for (int32_t i = 0; i < count; ++i) AddItemToShop(N::Tome_Exp, 0);
}
void ZorvShopManager::AddEquipment(int32_t count) {
  // The list is taken once, before anything is added. Erasing each chosen name is therefore what
  // stops one call from adding the same piece twice. If one name is missing and two are asked for,
  // one is added.
  std::vector<ZorvItemName> names = MissingEquipment(true);
  for (int32_t i = 0; i < count && !names.empty(); ++i) {
    const int32_t at = platform::Random::Range(0, static_cast<int32_t>(names.size()));
    AddItemToShop(names[static_cast<size_t>(at)], 0);
    names.erase(names.begin() + at);
  }
}

// These three draws cast numbers to names and depend on the enum's numbering. The upper bound is
// left out, so artifacts are 107 to 123, potions 20 to 25 and scrolls 60 to 63.
ZorvItemName ZorvShopManager::RandomArtifact() { return static_cast<ZorvItemName>(platform::Random::Range(107, 124)); }
ZorvItemName ZorvShopManager::RandomPotion() { return static_cast<ZorvItemName>(platform::Random::Range(20, 26)); }
ZorvItemName ZorvShopManager::RandomScroll() { return static_cast<ZorvItemName>(platform::Random::Range(60, 64)); }
// The drawn index 0, 1 or 2 becomes level 1, 2 or 3, with weights 100, 25 and 5. Artifacts use the
// same scheme with steeper weights.
int32_t ZorvShopManager::GetItemLevel() { return 1 + Weighted({100, 25, 5}); }
int32_t ZorvShopManager::GetArtifactLevel() { return 1 + Weighted({300, 50, 10}); }

// A kind outside the table gets odds of 0 instead of reading past its end.
bool ZorvShopManager::IsSuccessChest(int32_t k) {
  return GameSpecs::IsSuccess(k >= 0 && k < 13 ? ChestOdds[k] : 0);
}
bool ZorvShopManager::IsSuccessNode(int32_t k) {
  return GameSpecs::IsSuccess(k >= 0 && k < 13 ? NodeOdds[k] : 0);
}

ZorvItemData ZorvShopManager::GetPotion_Drinkable() {
  static constexpr N kinds[] = {N::Potion_Blue, N::Potion_Red, N::Potion_Green};
  // The weights line up with the array above: blue 100, red 67, green 40. Reordering one without
  // the other shifts the odds.
  const N kind = kinds[Weighted({100, 67, 40})];
  return WithLevel(kind, 1 + Weighted({100, 30, 6}));
}
ZorvItemData ZorvShopManager::GetPotion_Usable() {
  static constexpr N kinds[] = {N::Potion_Yellow, N::Potion_Orange, N::Potion_Purple};
  // Keeps the level of the catalogue record, unlike the drinkable potions, whose level is rolled.
  ZorvItemData item = AssetRecord(kinds[platform::Random::Range(0, 3)]);
  item.Qty = 1;
  return item;
}
ZorvItemData ZorvShopManager::GetFood() { return WithLevel(N::Ration, GetItemLevel()); }
ZorvItemData ZorvShopManager::GetChest() { return AssetRecord(N::Chest_0); }
ZorvItemData ZorvShopManager::GetRandomArtifact() {
  const N name = RandomArtifact();
  Log::Debug("Looking for Artifact: " + EnumToString(name));
  return WithLevel(name, GetArtifactLevel());
}
ZorvItemData ZorvShopManager::GetSpellBook() { return AssetRecord(N::Tome_Exp); }
ZorvItemData ZorvShopManager::GetTome() { return AssetRecord(N::Tome_Exp); }
ZorvItemData ZorvShopManager::GetRandomScroll() {
  static constexpr N kinds[] = {N::Scroll_Blue, N::Scroll_Green, N::Scroll_Orange};
  const N kind = kinds[platform::Random::Range(0, 3)];
  return WithLevel(kind, GetItemLevel());
}
ZorvItemData ZorvShopManager::GetRandomBomb() { return WithLevel(N::Bomb, GetItemLevel()); }
// Range gives 1 to 4, so gems come as 2, 4, 6 or 8, and gold below as 50, 100, 150 or 200.
ZorvItemData ZorvShopManager::GetGem() { return Currency(N::Gems, 2 * platform::Random::Range(1, 5)); }
ZorvItemData ZorvShopManager::GetGold() { return Currency(N::Gold, 50 * platform::Random::Range(1, 5)); }
ZorvItemData ZorvShopManager::GetRandomEquipment() {
  // Only what the player holds is left out here; a piece that is in the shop can still be a
  // reward. A player who holds all seven gets an artifact instead.
  const std::vector<ZorvItemName> names = MissingEquipment(false);
  if (names.empty()) return GetRandomArtifact();
  return WithLevel(names[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(names.size())))], 1);
}

// For each reward, draws a kind evenly from the pool and then tests it against its odds, redrawing
// until one passes. A kind's real chance thus depends on what else is still in the pool.
std::vector<ZorvItemData> ZorvShopManager::GetGuessChestList(int32_t count, LootType lootType) {
  using P = Possibilities;
  std::vector<int32_t> pool;
  for (int32_t k = 0; k < 13; ++k) pool.push_back(k);
  std::vector<ZorvItemData> out;
  for (int32_t i = 0; i < count; ++i) {
    // Node mode removes every accepted kind: once the pool is empty there is nothing left to give.
    if (pool.empty()) break;
    int32_t tries = 1;
    int32_t k = 0;
    for (;;) {
      const int32_t at = platform::Random::Range(0, static_cast<int32_t>(pool.size()));
      k = pool[static_cast<size_t>(at)];
      const bool ok = lootType == LootType::Chest ? IsSuccessChest(k) : IsSuccessNode(k);
      if (ok) {
        // An accepted kind leaves the pool, so it is not accepted twice in one list. Gold in chest
        // mode is the exception and can repeat, which also keeps that pool from running empty.
        if (lootType != LootType::Chest || k != static_cast<int32_t>(P::Gold)) pool.erase(pool.begin() + at);
        break;
      }
      // Bounds the redraws when the remaining kinds have low or zero odds. After 1000 failed draws
      // the kind drawn last is given anyway, and it stays in the pool.
      if (++tries > 1000) break;
    }
    Log::Debug("Guess Hand Count: " + std::to_string(tries));
    switch (static_cast<P>(k)) {
      // The three potion kinds share one generator that rolls the colour itself, so HP_Pot can
      // yield any of the three.
      case P::HP_Pot:
      case P::MP_Pot:
      case P::SP_Pot: out.push_back(GetPotion_Drinkable()); break;
      case P::Food: out.push_back(GetFood()); break;
      case P::Pot: out.push_back(GetPotion_Usable()); break;
      case P::Chest: out.push_back(GetChest()); break;
      case P::Artifact: out.push_back(GetRandomArtifact()); break;
      case P::SpellBook: out.push_back(GetSpellBook()); break;
      case P::Scroll: out.push_back(GetRandomScroll()); break;
      case P::Bomb: out.push_back(GetRandomBomb()); break;
      case P::Gems: out.push_back(GetGem()); break;
      case P::Equipment: out.push_back(GetRandomEquipment()); break;
      default: out.push_back(GetGold()); break;
    }
  }
  return out;
}

void ZorvShopManager::OpenChest() {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("chest_open", 1);
  std::vector<ZorvItemData> loot{GetRandomArtifact()};
  // An artifact is certain, and at most one extra joins it. The scroll beats the potion, and the
  // tome counts only if both failed: with potion and tome successful, the loot is artifact and
  // potion.
  const bool scroll = GameSpecs::IsSuccess(12);
  const bool potion = GameSpecs::IsSuccess(12);
  const bool tome = GameSpecs::IsSuccess(15);
  if (scroll) loot.push_back(GetRandomScroll());
  else if (potion) loot.push_back(GetPotion_Drinkable());
  if (!scroll && !potion && tome) loot.push_back(GetTome());
  ZorvGameManager::AddLootItems(&loot, true);
}

void ZorvShopManager::OpenChestAtEndOfFrame() {
  // Without a game manager to hand to the updater, the chest opens at once, inside the call.
  if (ZorvGameManager::Instance()) Updater::InvokeAtEndOfFrame([] { OpenChest(); }, ZorvGameManager::Instance());
  else OpenChest();
}


void ZorvShopManager::AddItemToInventoryFromShop(ZorvItemData& item) {
  ZorvItemData copy = item.GetCopy();
  item.Qty -= 1;
  AddToInventoryDirectly(copy);
}

// Adds one unit whatever Qty the given record carries.
void ZorvShopManager::AddToInventoryDirectly(const ZorvItemData& copy) {
  auto& run = ZorvGameManager::GameData;
  if (!run) return;
  if (!run->Inventory) run->Inventory.emplace();
  const auto asset = ZorvGameManager::GetScriptableItem(copy.Name);
  if (!asset) {
    Log::Error("AAAAAH!! No catalogue entry for " + EnumToString(copy.Name));
    return;
  }
  Log::Debug(" Adding item " + copy.ToString());
  // Both ways of adding a unit end here, so the player's data is refreshed before listeners hear
  // of the change.
  auto refresh = [&] {
    if (run->PlayerData) run->PlayerData->Refresh();
    ZorvGameManager::OnAttributesRefreshed.Invoke();
  };
  if (asset->_stackable) {
    for (ZorvItemData& held : *run->Inventory)
      if (held.Name == copy.Name && held.Level == copy.Level) {
        held.Qty += 1;
        Log::Debug(" Increasing qty!" + std::to_string(held.Qty));
        refresh();
        return;
      }
  }
  ZorvItemData entry = copy;
  if (asset->_itemType == ZorvItemType::Artifact) {
    const int32_t slot = ZorvGameManager::GetAvailableArtifactSlot();
    // Without a free slot the artifact is still added and keeps the slot id it came with.
    if (slot >= 0) entry.ItemSlotId = slot;
  }
  entry.Qty = 1;
  Log::Debug(" Adding new item to inventory!" + entry.ToString());
  run->Inventory->push_back(entry);
  refresh();
}

bool ZorvShopManager::HasItemInInventory(ZorvItemName itemName) {
  auto& run = ZorvGameManager::GameData;
  if (!run || !run->Inventory) return false;
  for (const ZorvItemData& i : *run->Inventory)
    if (i.Name == itemName) return true;
  return false;
}

void ZorvShopManager::RemoveItemFromInventory(const ZorvItemData& item) {
  auto& run = ZorvGameManager::GameData;
  if (!run || !run->Inventory) return;
  Log::Debug("Trying to remove item: " + item.ToString());
  auto& inv = *run->Inventory;
  // The entry itself when the caller holds one, else the first equal one.
  auto it = std::find_if(inv.begin(), inv.end(), [&](const ZorvItemData& i) { return &i == &item; });
  if (it == inv.end()) it = std::find(inv.begin(), inv.end(), item);
  if (it == inv.end()) {
    Log::Debug("Failed to remove item!");
  } else if (--it->Qty <= 0) {
    // If the caller passed a reference into the inventory, it no longer refers to its entry after
    // this, so item is not read again below.
    inv.erase(it);
    Log::Debug("Item Removed Successfully!");
  }
  if (run->PlayerData) run->PlayerData->Refresh();
}

void ZorvShopManager::SellItem(const ZorvItemData& item) {
  const ZorvItemData sold = item;
  ZorvGameManager::AddGold(sold.GetSellPrice());
  // Passes the caller's reference, not the copy, so that the removal can find the entry by
  // address. Saving comes last and so covers both the gold and the removal.
  RemoveItemFromInventory(item);
  ZorvGameManager::SaveGame();
}

void ZorvShopManager::Swallow() {
  ZorvSounds::PlayZorvClip(ZorvSounds::GetZorvSoundClip(ZorvSound::ZorvSoundType::Swallow), -1);
  if (ZorvGameManager::Instance()) Updater::InvokeOnDelay([] { MakeDrinkingComment(); }, 0.15f, ZorvGameManager::Instance());
}

void ZorvShopManager::MakeDrinkingComment() {
  if (GameSpecs::IsSuccess(100)) ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Drinking);
}

namespace {
void OneShot(const char* name) {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(name, 1);
}

// Three distinct spells of the catalogue in the order drawn; empty when it holds two or fewer.
std::vector<ZorvSpellData> DrawSpellChoice() {
  const auto spells = ZorvGameManager::GetSpells();
  std::vector<ZorvSpellData> out;
  // The loop below needs three different positions and would never end with fewer than three
  // spells.
  if (spells.size() <= 2) {
    Log::Error("Spell count: " + std::to_string(spells.size()));
    return out;
  }
  std::vector<size_t> picked;
  while (picked.size() < 3) {
    const auto at = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(spells.size())));
    // A position already taken is drawn again: draws 4, 1, 4, 2 give the spells at 4, 1 and 2.
    if (std::find(picked.begin(), picked.end(), at) != picked.end()) continue;
    picked.push_back(at);
    out.push_back(spells[at]->GetSpellData());
  }
  return out;
}
}  // namespace

bool ZorvShopManager::UseItem(const ZorvItemData& held) {
  auto& run = ZorvGameManager::GameData;
  if (!run) return false;
  // The copy is needed because held may refer to an inventory entry that the removal erases; the
  // code after the removal reads only the copy.
  const ZorvItemData item = held;
  Log::Debug("Trying to use item: " + item.ToString());
  const auto asset = item.GetScriptable();
  if (!asset) {
    Log::Error("The item " + EnumToString(item.Name) + " has no catalogue entry; it is kept");
    return false;
  }
  const std::vector<ZorvAttributeData> rows = item.GetRelevantAttributes();
  const bool needsRow = item.Name == N::Potion_Blue || item.Name == N::Potion_Green || item.Name == N::Potion_Red;
  if (needsRow && rows.empty()) {
    Log::Error("The potion " + item.ToString() + " has no effect at its level; it is kept");
    return false;
  }
  std::vector<ZorvSpellData> choice;
  if (item.Name == N::Tome_Exp) {
    // Drawn before the tome is taken, so a catalogue with too few spells leaves it in the
    // inventory.
    choice = DrawSpellChoice();
    if (choice.empty()) return false;
  }
  if (asset->_itemType == ZorvItemType::Scroll) OneShot("page_flip");
  const IRunScreen* screen = ZorvGameManager::CurrentScreen();
  const bool inFight = screen && screen->IsBoxingFight();
  // The point of no return: each check that can return false lies above, and from here the use is
  // counted and saved.
  RemoveItemFromInventory(held);
  // The basic potions were checked for a row above, so 0 arises only for items that do not use
  // this value. The cast drops any fraction.
  const int32_t first = rows.empty() ? 0 : static_cast<int32_t>(rows.front().Val);
  switch (item.Name) {
    case N::Potion_Blue:
      Swallow();
      ZorvGameManager::AddMP(static_cast<float>(first), true, true);
      break;
    case N::Potion_Green:
      Swallow();
      ZorvGameManager::AddSP(static_cast<float>(first), true);
      break;
    case N::Potion_Red:
      Swallow();
      ZorvGameManager::AddHP(first, true, true);
      break;
    case N::Potion_Yellow:
      ZorvGameManager::AddBuffToPlayer(MiniGameEffectType::Buff_Haste);
      Swallow();
      break;
    case N::Potion_Orange:
    case N::Potion_Purple:
    case N::Bomb:
      OneShot("miss");
      // The opponent's burn, poison or blast belongs to the fight; outside one the throw misses.
      if (!inFight) ZorvSounds::PlayError();
      break;
    case N::Scroll_Red:
    case N::Scroll_Green:
    case N::Scroll_Blue:
    case N::Scroll_Orange:
      ZorvSounds::PlayReadIt();
      if (run->PlayerData)
        for (const ZorvAttributeData& row : rows) run->PlayerData->AddAttribute(row.Attribute, row.Val, true);
      break;
    case N::Tome_Exp:
      OneShot("page_flip");
      Log::Debug("Trying to read tome!");
      // The choice must be in the run before the check for new spells is called below.
      run->SpellChoice = std::move(choice);
      // The inventory goes, so the spell book that opens is the window on top.
      ZorvWindows::CloseAll();
      ZorvGameManager::CheckForNewSpells();
      break;
    case N::Ration:
      ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Eating);
      ZorvSounds::PlayRation();
      OneShot("eat");
      Log::Debug("EAT");
      // A ration can restore several values, one per row; rows for other attributes are skipped.
      for (const ZorvAttributeData& row : rows) {
        const auto v = static_cast<int32_t>(row.Val);
        if (row.Attribute == ZorvAttribute::HP) ZorvGameManager::AddHP(v, false, true);
        else if (row.Attribute == ZorvAttribute::SP) ZorvGameManager::AddSP(static_cast<float>(v), false);
        else if (row.Attribute == ZorvAttribute::Mana) ZorvGameManager::AddMP(static_cast<float>(v), false, true);
      }
      break;
    case N::Chest_0: OpenChestAtEndOfFrame(); break;
    case N::Chest_0_Ad: AdManager::ShowRewardAd([] { OpenChestAtEndOfFrame(); }); break;
    default: break;
  }
  // Uses the fight state noted before the effect ran, but asks for the screen again instead of
  // keeping the earlier pointer.
  if (inFight) ZorvGameManager::CurrentScreen()->OnItemUsed(item);
  ZorvGameManager::OnAttributesRefreshed.Invoke();
  run->ItemsUsed_Count += 1;
  if (run->PlayerData) run->PlayerData->ItemsUsed += 1;
  // Saved after the effect and both counters, so they are in the run when it is written.
  ZorvGameManager::SaveGame();
  return true;
}
