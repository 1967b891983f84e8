// The one door through which the game changes the player's resources: health, stamina, mana and
// armour points with the death rule, gold and gems, purchases, upgrades, buffs, passives and spells.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "foundation/records/GameSpecs.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvShopManager.h"
#include "zorv/run/ZorvWindows.h"
#include "zorv/run/records/ZorvItemScriptable.h"
#include "zorv/run/records/ZorvSpellScriptable.h"

using platform::Log;
using A = ZorvAttribute;

namespace {
ZorvPlayerData* Sheet() { return ZorvGameManager::GetPlayerData(); }

// A temporary change leaves the base entry alone: 50 off 150 health reads as 100 while the base
// stays 150 until RefreshHealthStamina writes it back. Without a sheet nothing happens.
void AddResource(A attribute, float val, bool temp) {
  ZorvPlayerData* sheet = Sheet();
  if (!sheet) return;
  if (temp) sheet->AddTempAttribute(attribute, val);
  else sheet->AddAttribute(attribute, val);
}

// At the end of the frame, owned by the run manager; at once when there is none (tools and tests).
void Later(void (*call)()) {
  // The parameter is a plain function pointer, so only lambdas without captures fit, and a delayed
  // call cannot hold a reference to a caller's item.
  if (ZorvGameManager::Instance()) Updater::InvokeAtEndOfFrame(call, ZorvGameManager::Instance());
  else call();
}

// An empty pool counts as full, which also avoids dividing by zero. The result is not clamped: -30
// health of 150 gives -0.2.
float Ratio(float value, float max) { return max != 0 ? value / max : 1.f; }
}  // namespace

// Applies the change first and then the death rule, which looks at the resulting health and not at
// val. A change of 0 returns before the event, so listeners are not called for it.
void ZorvGameManager::AddHP(int32_t val, bool temp, bool canKill) {
  if (val == 0) return;
  ZorvPlayerData* sheet = Sheet();
  if (!sheet) return;
  AddResource(A::HP, static_cast<float>(val), temp);
  Log::Debug("Add HP: " + std::to_string(val) + " NEWHP: " + std::to_string(sheet->GetValue(A::HP)));
  // Temporary damage never ends the run here, even when it takes health to zero or below.
  if (!temp && sheet->GetValue(A::HP) <= 0) {
    if (canKill) {
      OnGameOver();
      MiniGameManager::GoToMiniGame(MiniGameType::GameOver, true, NodeType::Null);
    } else {
      // Brings a spared player back to 1: at -30 health it adds 30 + 1. It calls the sheet
      // directly, so AddHP is not entered again and OnHPUpdated fires once, with the final value.
      sheet->AddAttribute(A::HP, std::fabs(sheet->GetValue(A::HP)) + 1.f);
    }
  }
  OnHPUpdated.Invoke();
}

void ZorvGameManager::AddSP(float val, bool temp) { AddResource(A::SP, val, temp); }

void ZorvGameManager::AddMP(float val, bool temp, bool /*withScrollEffect*/) { AddResource(A::Mana, val, temp); }

void ZorvGameManager::AddARM(int32_t val, bool temp) {
  Log::Debug("Add ARM: " + std::to_string(val));
  AddResource(A::ARM, static_cast<float>(val), temp);
}

void ZorvGameManager::RefreshArmor() {
  Log::Debug("Refresh SP and ARM");
  // The amount is simply added as a lasting change, so ending at exactly full armour relies on the
  // sheet holding ARM to its maximum.
  AddARM(100000, false);
}

// Without a sheet this reads 1, as do the ratios below, so a caller that tests for zero does not
// take a missing run for a dead player.
float ZorvGameManager::HP() {
  const ZorvPlayerData* s = Sheet();
  return s ? static_cast<float>(s->HP()) : 1.f;
}
float ZorvGameManager::SP() {
  const ZorvPlayerData* s = Sheet();
  return s ? s->SP() : 1.f;
}
// Worked out from the whole-number health and maximum, so it can differ slightly from the HPRatio
// field stored on the sheet.
float ZorvGameManager::HPRatio() {
  const ZorvPlayerData* s = Sheet();
  return s ? Ratio(static_cast<float>(s->HP()), static_cast<float>(s->HPMax())) : 1.f;
}
float ZorvGameManager::SPRatio() {
  const ZorvPlayerData* s = Sheet();
  return s ? Ratio(s->SP(), s->SPMax()) : 1.f;
}
float ZorvGameManager::APRatio() {
  const ZorvPlayerData* s = Sheet();
  return s ? Ratio(static_cast<float>(s->ARM()), static_cast<float>(s->ARMMax())) : 1.f;
}
float ZorvGameManager::MPRatio() {
  const ZorvPlayerData* s = Sheet();
  return s ? Ratio(s->MP(), static_cast<float>(s->MPMax())) : 1.f;
}
int32_t ZorvGameManager::PLAYER_DMG() {
  const ZorvPlayerData* s = Sheet();
  return s ? s->DMG() : 1;
}
int32_t ZorvGameManager::CRICITAL() {
  const ZorvPlayerData* s = Sheet();
  return s ? s->CRITICAL() : 1;
}

void ZorvGameManager::AddGold(int32_t val) {
  if (!GameData) return;
  ZorvGameData& run = *GameData;
  // Wide sums: a huge deduction empties the purse instead of wrapping around.
  const int64_t sum = static_cast<int64_t>(run.Gold) + val;
  // With 100 gold, a deduction of 250 gives -150 and is stored as 0. Callers that charge a price
  // must therefore compare it with the purse first.
  run.Gold = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
  Log::Debug("ADD Gold: " + std::to_string(val));
  // Only gains count as earned; spending leaves both totals alone. The full val is counted even
  // when the purse stopped at its limit.
  if (val > 0) {
    ZorvSounds::TryPlayGold(val);
    run.Gold_Earned_In_Game += val;
    run.Gold_Earned_Total += val;
    Log::Debug("Gold Earned: " + std::to_string(run.Gold_Earned_In_Game));
  }
}

void ZorvGameManager::AddGems(int32_t val) {
  if (!GameData) return;
  ZorvGameData& run = *GameData;
  run.Gems += val;
  if (val > 0) {
    ZorvSounds::TryPlayGold(val);
    run.Gems_Earned += val;
    Log::Debug("GEms Earned: " + std::to_string(run.Gems_Earned));
  }
  // Gains and payments in gems are both saved here when a manager exists, whereas AddGold leaves
  // saving to its callers.
  if (Instance()) Instance()->SaveGameData();
}

float ZorvGameManager::GetPlayerAttributeValue(ZorvAttribute attribute) {
  const ZorvPlayerData* s = Sheet();
  return s ? s->GetAttributeValue(attribute) : 0.f;
}

// The pointer leads into the sheet's dictionary, which RefreshDictionary rebuilds, so use it at
// once and do not keep it across a change to the sheet.
const ZorvAttributeData* ZorvGameManager::GetAttribute(ZorvAttribute attribute) {
  const ZorvPlayerData* s = Sheet();
  return s ? s->AttributesDictionary.Find(attribute) : nullptr;
}

void ZorvGameManager::PlayNotEnoughMoney() {
  ZorvSounds::PlayError();
  ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::INeedMoney);
}

bool ZorvGameManager::TryPurchaseItem(ZorvItemData& item) {
  if (!GameData) return false;
  const int32_t cost = item.GetCost();
  // This check has to come before the payment: AddGold stops at zero, so 40 gold would otherwise
  // buy an item costing 100. Gold equal to the cost is enough.
  if (GameData->Gold < cost) {
    PlayNotEnoughMoney();
    Later([] { OnNotEnoughGold_PopUp(); });
    return false;
  }
  AddGold(-cost);
  ZorvShopManager::AddItemToInventoryFromShop(item);
  OnItemPurchased.Invoke(item);
  SaveGame();
  return true;
}

bool ZorvGameManager::TryPurchaseItemGems(ZorvItemData& item) {
  if (!GameData) return false;
  const int32_t cost = item.GetGemCost();
  if (GameData->Gems < cost) {
    PlayNotEnoughMoney();
    Later([] { OnNotEnoughGem_PopUp(); });
    return false;
  }
  AddGems(-cost);
  ZorvShopManager::AddItemToInventoryFromShop(item);
  OnItemPurchased.Invoke(item);
  // AddGems already saved, but before the item was added. This save comes after the item and the
  // purchase listeners.
  SaveGame();
  return true;
}

platform::Event<> ZorvGameManager::OnStoreRequested;

void ZorvGameManager::OnNotEnoughGold_PopUp() {
  // The counter runs 0, 1, 2 and starts again, so one pop-up in three carries the action that
  // requests the store. The others pass an empty function.
  if (purchaseFlag >= 3) purchaseFlag = 0;
  std::function<void()> action;
  if (purchaseFlag == 0) action = [] { OnStoreRequested.Invoke(); };
  ZorvWindows::ShowPopUp(GameStringPool::GetString(StringValueType::FAILED_BUY_NOT_ENOUGH_GOLD),
                         GameStringPool::GetString(StringValueType::OK), std::move(action));
  purchaseFlag += 1;
}

void ZorvGameManager::OnNotEnoughGem_PopUp() {
  ZorvWindows::ShowPopUp(GameStringPool::GetString(StringValueType::FAILED_BUY_NOT_ENOUGH_GEMS),
                         GameStringPool::GetString(StringValueType::OK));
}

void ZorvGameManager::UpgradeItem(ZorvItemData& item) {
  if (!GameData) return;
  const int32_t level = std::min(item.Level + 1, GameSpecs::MAX_ITEM_ADDED_LEVEL);
  const auto asset = GetScriptableItem(item.Name);
  // The price depends on the level being reached, so going from 1 to 2 costs _lvl_2_cost. Other
  // target levels, and items without a catalogue entry, cost 0.
  const int32_t cost = !asset ? 0 : level == 2 ? asset->_lvl_2_cost : level == 3 ? asset->_lvl_3_cost : 0;
  if (GameData->Gold < cost) {
    PlayNotEnoughMoney();
    return;
  }
  AddGold(-cost);
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("buy", 1);
  // The new level must be set before Refresh, because the sheet picks an item's attribute lines by
  // its level. The event comes last so that listeners read the rebuilt values.
  item.Level = level;
  if (ZorvPlayerData* s = Sheet()) s->Refresh();
  OnAttributesRefreshed.Invoke();
}

int32_t ZorvGameManager::SellAllItems() {
  if (!GameData) {
    Log::Debug("SELL ALL ITEMS FAILED!!!");
    return 0;
  }
  return GameData->SellAllItems();
}

// Returns a copy, so changes to the result do not reach the run. A missing inventory is created
// empty as a side effect.
std::vector<ZorvItemData> ZorvGameManager::GetInventory() {
  if (!GameData) return {};
  if (!GameData->Inventory) GameData->Inventory.emplace();
  return *GameData->Inventory;
}

std::vector<ZorvItemData> ZorvGameManager::GetShopItems() {
  if (!GameData || !GameData->AddedShopItems) return {};
  return *GameData->AddedShopItems;
}

// Returns the first item of that name. The pointer leads into the inventory vector, so adding or
// removing items can invalidate it.
const ZorvItemData* ZorvGameManager::FindItemInInventory(ZorvItemName itemName) {
  if (!GameData || !GameData->Inventory) return nullptr;
  for (const ZorvItemData& i : *GameData->Inventory)
    if (i.Name == itemName) return &i;
  return nullptr;
}

bool ZorvGameManager::HasItem(ZorvItemName itemName) { return FindItemInInventory(itemName) != nullptr; }

bool ZorvGameManager::HasItemInShop(ZorvItemName itemName) {
  if (!GameData || !GameData->AddedShopItems) return false;
  for (const ZorvItemData& i : *GameData->AddedShopItems)
    if (i.Name == itemName) return true;
  return false;
}

// One slot is there from the start and the attribute adds more, up to the cap. LearnSpell sizes
// its slot table from this count.
int32_t ZorvGameManager::SpellSlotCount() {
  const ZorvPlayerData* s = Sheet();
  return std::min((s ? s->SpellSlotCount() : 0) + 1, Max_Spell_Count);
}

int32_t ZorvGameManager::ArtifactSlotCount() {
  const ZorvPlayerData* s = Sheet();
  return std::min((s ? s->ArtifactSlotCount() : 0) + 1, Artifact_Slot_Max);
}

// Finds the lowest free slot: with three slots and items in 0 and 2 it returns 1, and with all
// taken it returns -1. Slot ids outside the current count are ignored, which covers both unslotted
// items and slots beyond the limit.
int32_t ZorvGameManager::GetAvailableArtifactSlot() {
  const int32_t n = ArtifactSlotCount();
  std::vector<bool> taken(static_cast<size_t>(std::max(n, 0)), false);
  if (GameData && GameData->Inventory)
    for (const ZorvItemData& i : *GameData->Inventory)
      if (i.ItemSlotId >= 0 && i.ItemSlotId < n) taken[static_cast<size_t>(i.ItemSlotId)] = true;
  for (int32_t slot = 0; slot < n; ++slot)
    if (!taken[static_cast<size_t>(slot)]) return slot;
  return -1;
}

void ZorvGameManager::AddBuff(const std::optional<ZorvEffectInformation>& buff) {
  if (!buff) return;
  Log::Debug("Add Buff " + EnumToString(buff->_effect));
  if (ZorvPlayerData* s = Sheet()) s->AddBuff(buff);
  RefreshPassives();
  OnEffectsRefreshed.Invoke();
}

// RefreshPassives rebuilds the passives from the slotted spells, so removal lasts only for entries
// in Buffs; a passive returns as long as its spell keeps a slot.
void ZorvGameManager::RemoveBuff(const std::optional<ZorvEffectInformation>& buff) {
  if (!buff) return;
  Log::Debug("Remove Buff" + EnumToString(buff->_effect));
  if (ZorvPlayerData* s = Sheet()) s->RemoveBuff(buff);
  RefreshPassives();
  OnEffectsRefreshed.Invoke();
}

void ZorvGameManager::UpdatePlayerBuffs(float unscaledDt) {
  ZorvPlayerData* s = Sheet();
  // Written as a negated comparison so that a time step that is not a number is rejected along
  // with zero and negative ones.
  if (!s || !(unscaledDt > 0)) return;
  std::vector<ZorvEffectInformation> ended, due;
  for (auto* list : {&s->Buffs, &s->Passives}) {
    if (!*list) continue;
    for (ZorvEffectInformation& r : **list) {
      const auto effect = GetScriptableEffect(r._effect);
      if (!effect) continue;
      // A passive lasts for ever; only its interval runs.
      if (effect->_length > 1e-6f) {
        r.timer -= unscaledDt;
        if (r.timer <= 0) ended.push_back(r);
      }
      if (effect->_interval > 0) {
        r.interval_timer += unscaledDt;
        if (r.interval_timer >= effect->_interval) {
          // The timer restarts at zero and drops any excess, so a long frame gives one tick: a
          // step of 2.5 on an interval of 1 fires once.
          r.interval_timer = 0;
          due.push_back(r);
        }
      }
    }
  }
  // Collected first: removing and the interval's listeners change the lists.
  for (const ZorvEffectInformation& r : ended) {
    Log::Debug("removing effect " + EnumToString(r._effect));
    RemoveBuff(r);
  }
  // An effect can be in both lists, so one that ends in this frame still gets its last interval
  // event, after it has been removed.
  for (const ZorvEffectInformation& r : due) OnBuffInterval.Invoke(r);
}

bool ZorvGameManager::HasBuff(MiniGameEffectType buff) {
  const ZorvPlayerData* s = Sheet();
  return s && s->HasBuffOrPassive(buff);
}

void ZorvGameManager::AddBuffToPlayer(MiniGameEffectType e) {
  const auto entry = GetScriptableEffect(e);
  // Effects with another target are ignored here, as are types without a catalogue entry.
  if (!entry || entry->_target != ZorvBuffTarget::Self) return;
  AddBuff(entry->GetCopy());
}

void ZorvGameManager::RefreshPassives() {
  ZorvPlayerData* sheet = Sheet();
  if (!sheet) return;
  Log::Debug(" Refreshing Passives...");
  // Starts from an empty list, so the passive of a spell that has lost its slot disappears without
  // a separate removal.
  sheet->Passives.emplace();
  if (GameData->SpellBook) {
    for (const ZorvSpellData& spell : *GameData->SpellBook) {
      if (spell.slotId < 0) continue;
      Log::Debug(" - Equiped Spell: " + spell.ToString());
      const auto spellEntry = GetScriptableSpell(spell.SpellName);
      if (!spellEntry) continue;
      const auto effect = GetScriptableEffect(spellEntry->_effect);
      if (!effect) continue;
      Log::Debug("    - Effect found: " + EnumToString(effect->_effect));
      const float len = effect->_length;
      // In practice only a length of zero passes: 0 is below the tiny fixed bound, while a length
      // of 10 would have to be below 0.00001.
      const bool forever = std::fabs(len) < std::max(0.000001f * std::fabs(len), 8.f * std::numeric_limits<float>::min());
      if (effect->_target == ZorvBuffTarget::Self && forever) sheet->Passives->push_back(effect->GetCopy());
    }
  }
  // Must follow the list changes, since HasBuff looks in the dictionary that this call rebuilds.
  sheet->RefreshBuffs();
}

// Equips a spell, which may be an entry of the book or an offered choice. It settles which book
// entry is meant, clears up the slots, and then gives that entry a slot if one can be had.
void ZorvGameManager::LearnSpell(ZorvSpellData* spell) {
  if (!spell || !GameData) return;
  ZorvGameData& run = *GameData;
  if (!run.SpellBook) run.SpellBook.emplace();
  auto& book = *run.SpellBook;
  // The book index of the spell being learned; a choice is copied into the book first.
  std::ptrdiff_t learned = -1;
  bool isNew = false;
  // An entry of the book is recognised by its address. Any other spell is looked up by name, so an
  // offered spell that is already known uses its existing entry instead of being added twice.
  for (size_t i = 0; i < book.size(); ++i)
    if (&book[i] == spell) learned = static_cast<std::ptrdiff_t>(i);
  if (learned < 0) {
    for (size_t i = 0; i < book.size(); ++i)
      if (book[i].SpellName == spell->SpellName) learned = static_cast<std::ptrdiff_t>(i);
    if (learned < 0) {
      book.push_back(*spell);
      learned = static_cast<std::ptrdiff_t>(book.size() - 1);
      isNew = true;
    }
  }
  Log::Debug("Trying to learn: " + book[static_cast<size_t>(learned)].ToString());
  const int32_t n = SpellSlotCount();
  std::vector<std::ptrdiff_t> holder(static_cast<size_t>(n), -1);
  for (size_t i = 0; i < book.size(); ++i) {
    const int32_t s = book[i].slotId;
    if (s < 0 || s >= n) continue;
    // When two spells claim the same slot, the later one in the book keeps it and the earlier one
    // is unequipped.
    if (holder[static_cast<size_t>(s)] >= 0) book[static_cast<size_t>(holder[static_cast<size_t>(s)])].slotId = -1;
    holder[static_cast<size_t>(s)] = static_cast<std::ptrdiff_t>(i);
  }
  // Taken only now because the push_back above may move the book's entries; nothing below adds to
  // the book, so the reference stays valid.
  ZorvSpellData& target = book[static_cast<size_t>(learned)];
  int32_t freeSlot = -1;
  for (int32_t s = 0; s < n && freeSlot < 0; ++s)
    if (holder[static_cast<size_t>(s)] < 0) freeSlot = s;
  // A slotted spell moves only downwards: with slot 1 free, a spell in slot 2 moves to 1, while
  // one in slot 0 stays.
  if (freeSlot >= 0 && (target.slotId < 0 || freeSlot < target.slotId)) {
    target.slotId = freeSlot;
  } else if (freeSlot < 0 && !isNew && target.slotId < 0 && n > 0) {
    // With every slot taken, a known but unslotted spell replaces the holder of the last slot. A
    // newly added spell does not push anyone out and just stays in the book.
    const std::ptrdiff_t last = holder[static_cast<size_t>(n - 1)];
    if (last >= 0) book[static_cast<size_t>(last)].slotId = -1;
    target.slotId = n - 1;
  }
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(SoundType::Cast);
  Log::Debug("Trying to learn: " + target.ToString() + " SlotId: " + std::to_string(target.slotId));
  // The argument may point into this list, so it must not be read after the reset; target refers
  // to the book's own entry.
  run.SpellChoice.reset();
  OnSpellsUpdated.Invoke();
}

// Only takes the spell out of its slot; the entry stays in the book and LearnSpell can equip it
// again. The pointer must lead to the book's own entry, as a copy would change nothing in the run.
void ZorvGameManager::UnlearnSpell(ZorvSpellData* spell) {
  if (!spell) return;
  Log::Debug("Trying to unlearn: " + spell->ToString());
  if (!GameData || !GameData->SpellBook) return;
  spell->slotId = -1;
  OnSpellsUpdated.Invoke();
}

platform::Event<> ZorvGameManager::OnSpellChoiceOffered;

void ZorvGameManager::CheckForNewSpells() {
  if (GameData && GameData->SpellChoice && !GameData->SpellChoice->empty()) OnSpellChoiceOffered.Invoke();
}

bool ZorvGameManager::UseItem(const ZorvItemData& item) { return ZorvShopManager::UseItem(item); }

void ZorvGameManager::SellItem(const ZorvItemData& item) { ZorvShopManager::SellItem(item); }

void ZorvGameManager::AlmostKill() {
  // The cast drops the fraction: at 150 health, 0.1 - 150 = -149.9 becomes -149 and leaves 1. At 1
  // health the result is 0, and AddHP returns without doing anything.
  AddHP(static_cast<int32_t>(0.1f - HP()), false, true);
}

void ZorvGameManager::AddAllSpells() { Log::Debug("Adding All Spells to SpellBook"); }
