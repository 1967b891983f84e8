// The crowd's side of the fight screen: its throws by chance and by need, what a caught object
// pays, and the pick-pocket that robs the opponent.
#include <algorithm>
#include <array>

#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/boxing/FightDice.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/fight/Boxer_Player.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/fight/SpectatorObjectManager.h"
#include "zorv/fight/UI_Boxing.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvShopManager.h"

using namespace platform;
using K = SpectatoObjectType;

namespace {
// Percentage points added to the chance of either kind of throw; zero while there is no player
// data, so the plain chance applies.
int32_t DropBonus() {
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  return p ? p->WeakSpotDropPercent() : 0;
}
// Null when there is no run, no current node or no boxer on it, so callers have to check. The node
// keeps ownership.
BoxerData* CurrentBoxer() {
  auto& run = ZorvGameManager::GameData;
  return run && run->CurrentNode ? run->CurrentNode->BoxerData.get() : nullptr;
}
// Without a player or with a maximum of zero the armour counts as full. That avoids a division by
// zero and gives armour no weight in the choice by need.
float ArmourRatio() {
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  if (!p || p->ARMMax() <= 0) return 1;
  return static_cast<float>(p->ARM()) / static_cast<float>(p->ARMMax());
}
}  // namespace

SpectatoObjectType Boxing_MiniGame::ChooseCrowdThrow(int32_t chance) {
  if (!Has_Crowd_Throws) return K::Null;
  FightDice& dice = FightDice::Get();
  const int32_t bonus = DropBonus();
  Log::Debug("Spectator throw chance: " + std::to_string(chance) + " bonus: " + std::to_string(bonus));
  chance += bonus;
  // A sum of 100 or more is a sure throw and draws no roll: 50 with a bonus of 80 gives 130.
  if (chance < 100 && !dice.IsSuccess(chance)) return K::Null;
  K kind = K::HP;
  if (BoxerData* boxer = CurrentBoxer(); boxer && boxer->GoldBonusMax >= 1) {
    kind = K::Coin;
    // The coin's value is fixed at the throw and paid by OnItemCaught. It never exceeds the purse:
    // a bonus coin of 22 with 5 left becomes 5.
    boxer->NextCoin = std::min(ZorvBoxingManager::GetBonusCoin(), boxer->GoldBonusMax);
  }
  // Below 80 % health both rolls are made and the second one wins. With gold in the purse that
  // gives stamina 10 %, health 0.9 * 30 = 27 % and a coin the other 63 %. At higher health only a
  // player at 20 % stamina or less gets a roll.
  if (ZorvGameManager::HPRatio() < 0.8f) {
    if (dice.IsSuccess(30)) kind = K::HP;
    if (dice.IsSuccess(10)) kind = K::SP;
  } else if (ZorvGameManager::SPRatio() <= 0.2f && dice.IsSuccess(10)) {
    kind = K::SP;
  }
  return kind;
}

SpectatoObjectType Boxing_MiniGame::ChooseUsableThrow(int32_t chance) {
  if (!Has_Crowd_Throws || !FightDice::Get().IsSuccess(chance + DropBonus())) return K::Null;
  // Each weight grows from 0 at full to 20 at empty. Half health, full stamina and three quarters
  // of the armour give 10, 0 and 5.
  const std::array<int32_t, 3> weights{ZorvBoxingManager::Truncate((1 - ZorvGameManager::HPRatio()) * 20),
                                       ZorvBoxingManager::Truncate((1 - ZorvGameManager::SPRatio()) * 20),
                                       ZorvBoxingManager::Truncate((1 - ArmourRatio()) * 20)};
  // The cases follow the order of the weights. Armour is the default, so it is also the answer
  // when nothing is needed and all three weights are zero.
  switch (FightDice::Get().Weighted(weights)) {
    case 0: return K::HP;
    case 1: return K::SP;
    default: return K::ARMOR;
  }
}

void Boxing_MiniGame::OnSpectatorThrow(int32_t chance) {
  if (const K kind = ChooseCrowdThrow(chance); kind != K::Null) SpectatorObjectManager::Toss(kind);
}

void Boxing_MiniGame::OnSpectatorThrowUsable(int32_t chance) {
  if (const K kind = ChooseUsableThrow(chance); kind != K::Null) SpectatorObjectManager::Toss(kind);
}

void Boxing_MiniGame::OnItemCaught(SpectatorObject* object) {
  if (!object) return;
  const Vector3 at = object->Object()->Position();
  FightDice& dice = FightDice::Get();
  // The bonus is a percentage on top of the roll for drinks: at 25 the factor is 1.25, so a roll
  // of 14 stamina becomes 17.5 and pays 17.
  const float regen = 1 + ZorvGameManager::GetPlayerAttributeValue(ZorvAttribute::WeakSpot_Bonus_Regen) * 0.01f;
  auto sound = [](const char* name) {
    if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(name, 1);
  };
  switch (object->Type()) {
    case K::Coin: {
      BoxerData* boxer = CurrentBoxer();
      if (!boxer) return;
      const int32_t amount = boxer->NextCoin;
      ShowDamageText("+" + std::to_string(amount), at.x, at.y - 1, 1);
      sound("coin");
      if (dice.IsSuccess(60)) ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Woohoo);
      // What leaves the purse is added to the caught gold, so their sum stays the same.
      boxer->GoldBonusMax -= amount;
      boxer->GoldBonusCaught += amount;
      UI_Boxing::OnItemCaught(K::Coin, amount);
      break;
    }
    case K::SP: {
      const int32_t amount = ZorvBoxingManager::Truncate(static_cast<float>(dice.Range(12, 20)) * regen);
      ZorvGameManager::AddSP(static_cast<float>(amount), true);
      UI_Boxing::OnItemCaught(K::SP, amount);
      break;
    }
    case K::HP: {
      const int32_t amount = ZorvBoxingManager::Truncate(static_cast<float>(dice.Range(20, 25)) * regen);
      ZorvGameManager::AddHP(amount, true, true);
      UI_Boxing::OnItemCaught(K::HP, amount);
      break;
    }
    case K::GEM: {
      BoxerData* boxer = CurrentBoxer();
      if (!boxer) return;
      ShowDamageText("+1", at.x, at.y - 1, 1);
      sound("coin");
      if (dice.IsSuccess(100)) ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Woohoo);
      boxer->GemsCaught += 1;
      UI_Boxing::OnItemCaught(K::GEM, 1);
      break;
    }
    case K::ARMOR:
      if (Fighter) Fighter->UpdateArmor(1);
      break;
    default: break;
  }
}

// One time in ten the theft brings an item for the node's loot, otherwise gold from the purse that
// the crowd's coins also come from.
void Boxing_MiniGame::OnPickPocket() {
  FightDice& dice = FightDice::Get();
  if (!dice.IsSuccess(10)) {
    BoxerData* boxer = CurrentBoxer();
    if (!boxer) return;
    const int32_t a = dice.Range(40, 60);
    const int32_t purse = boxer->GoldBonusMax;
    // The purse may go below zero; what is stolen never exceeds what it held.
    const int32_t stolen = purse <= 0 ? 0 : std::min(a, purse);
    boxer->GoldBonusMax -= a;
    boxer->GoldStolen += stolen;
    UI_Boxing::OnItemCaught(K::Coin, stolen);
    return;
  }
  ZorvItemData item;
  // The rolls are repeated until one succeeds, and each is reached only when those before it
  // failed, so their order sets the odds. A pass succeeds about 34 % of the time; overall that
  // makes roughly 6 % artifacts, 34 % scrolls, 50 % potions and 10 % tomes.
  for (;;) {
    if (dice.IsSuccess(2)) {
      item = ZorvShopManager::GetRandomArtifact();
      break;
    }
    if (dice.IsSuccess(12)) {
      item = ZorvShopManager::GetRandomScroll();
      break;
    }
    if (dice.IsSuccess(20)) {
      item = ZorvShopManager::GetPotion_Drinkable();
      break;
    }
    if (dice.IsSuccess(5)) {
      item = ZorvShopManager::GetTome();
      break;
    }
  }
  auto& run = ZorvGameManager::GameData;
  // A null item, or a run without a current node, ends the theft without loot or a report.
  if (item.Name == ZorvItemName::Null || !run || !run->CurrentNode) return;
  auto& node = *run->CurrentNode;
  // A node may have no loot yet, or loot without an item list; both have to exist before the item
  // is added.
  if (!node.Loot) node.Loot = std::make_shared<ZorvLoot>();
  if (!node.Loot->Items) node.Loot->Items.emplace();
  node.Loot->Items->push_back(item);
  UI_Boxing::OnItemCaught(GameStringPool::GetString(StringValueType::ZORV_FIGHT_STEAL, "You steal "), item.GetSprite());
}
