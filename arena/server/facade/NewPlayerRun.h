#pragma once
// A fresh player played through the facade alone, as a new install would meet the arena: sign-in
// with nothing saved, one warrior created, the starting items worn, the attribute points spent,
// and then the story stages in order, each battle played by a seeded screen that confirms every
// snapshot and picks the fighter's actions. Used by the suite and the balance sweep; tools only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arena/server/battle/BattleAI.h"
#include "arena/server/battle/BattleController.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/PlayerUnitInstance.h"
#include "arena/server/battle/UnitInstance.h"
#include "arena/server/facade/BattleServer.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerSave.h"
#include "platform/base/Random.h"
#include "platform/base/Ref.h"
#include "platform/base/Time.h"

namespace arena::server::tools {

// Reasonable: the action the computer would choose for the fighter (attacks, spells, recovering
// when spent). DefendOnly: never anything but Defend.
enum class PlayStyle { Reasonable, DefendOnly };

struct StageOutcome {
  int32_t arena = 0, stage = 0;
  bool entered = false, finished = false, won = false;
  // The fighter's turns: actions it was asked for and chose; of them, those spent recovering.
  int32_t turns = 0, recovers = 0;
  // The fighter's hit points when the battle ended, and its maximum.
  float hpLeft = 0, hpMax = 0;
};

// The request a player at the screen makes for the fighter whose turn it is: in the Reasonable
// style what the computer would choose (a plain attack when it chooses nothing). A refused request
// brings only the offer again: then recover, then defend, then nothing more.
class FighterTurnPicker {
 public:
  explicit FighterTurnPicker(PlayStyle style = PlayStyle::Reasonable) : _style(style) {}

  // None when no player's fighter is to act or its offers ran out; `snapshots` counts the
  // battle's updates so far.
  std::optional<BattleActionData> Pick(BattleInstance& room, int32_t snapshots) {
    if (room.State != BattleState::PlayerTurn) return std::nullopt;
    UnitInstance* acting = room.BattleController->CurrentPlayer();
    if (!acting || !acting->IsPlayerUnit() || acting->IsAIControlled()) return std::nullopt;
    _streak = acting->CharacterId == _lastActing && snapshots - _lastSnapshots <= 1 ? _streak + 1 : 0;
    _lastActing = acting->CharacterId;
    _lastSnapshots = snapshots;
    if (_streak > 2) return std::nullopt;
    BattleActionData action;
    action.CharacterId = acting->CharacterId;
    std::vector<UnitInstance*> enemies = room.GetLiveTargets(acting, false, false);
    if (_style == PlayStyle::Reasonable && _streak == 0 && !enemies.empty()) {
      if (std::optional<BattleActionData> choice = acting->AI().GetTurnAction()) {
        action = *choice;
        action.CharacterId = acting->CharacterId;
      } else {
        action.Name = static_cast<int32_t>(ActionEventName::Attack);
        action.Targets = {enemies.front()->CharacterId};
      }
    } else {
      const bool defend = _style == PlayStyle::DefendOnly || _streak == 2;
      action.Name = static_cast<int32_t>(defend ? ActionEventName::Defend : ActionEventName::Recover);
      action.Targets = {acting->CharacterId};
    }
    return action;
  }

 private:
  PlayStyle _style;
  std::string _lastActing;
  int32_t _streak = 0, _lastSnapshots = 0;
};

// How the player looks after the fighter between battles: by default every point is spent and the
// fighter rests before each stage; a hurried player does neither.
struct Habits {
  bool spendsPoints = true, rests = true;
};

class NewPlayerRun : public platform::Lifetimed {
 public:
  explicit NewPlayerRun(PlayStyle style, Habits habits = {}) : _picker(style), _habits(habits) {
    BattleInstance::OnBattleUpdate.Add(this, [this](const BattleMessage& m) {
      _pending.push_back(m.BattleEventId);
      ++_snapshots;
    });
  }

  // Signs a player in from an empty save and gets its first fighter ready. False when that fails.
  bool Start(uint64_t seed) {
    LocalServerManager::Reset();
    platform::Time::Reset();
    platform::Random::Seed(seed);
    if (!BattleRoom::Create) InstallBattleServer();
    // Nothing saved: a new install.
    PlayerSave::WriteDeviceCopy({}, {});
    LocalServerManager::OnLoginResult(platform::BackendLoginResult{});
    PlayerInstance* player = LocalServerManager::PlayerInstance();
    if (!player) return false;
    CharacterDataExpanded request;
    request.CombinedData.CharacterName = "Rookie";
    request.CombinedData.ClassId = static_cast<int32_t>(ClassType::Warrior);
    LocalServerManager::CreateCharacter(request);
    if (player->CharacterManager->Characters().empty()) return false;
    const std::string id = player->CharacterManager->Characters().front()->CharacterId();
    LocalServerManager::SelectCharacter(id);
    if (_habits.spendsPoints) SpendPoints();
    return true;
  }

  // Plays one story stage to its end; a resting player's fighter rests before it, as between days in the hub.
  StageOutcome Play(int32_t arena, int32_t stage, int32_t maxTicks = 20000) {
    StageOutcome out;
    out.arena = arena;
    out.stage = stage;
    PlayerInstance* player = LocalServerManager::PlayerInstance();
    if (!player) return out;
    if (_habits.rests) player->OnSleep();
    player->EndGameData = ::EndGameData{};
    _pending.clear();
    LocalServerManager::EnterArena(arena, stage);
    BattleRoom* room = LocalServerManager::BattleInstance();
    if (!room) return out;
    out.entered = true;
    const int32_t actionsBefore = _actions, recoversBefore = _recovers;
    BattleInstance& battle = static_cast<BattleServerRoom*>(room)->Room();
    room->OnPlayerLoadedBattleScene();
    for (int32_t tick = 0; tick < maxTicks && !battle.IsCompleted(); ++tick) {
      platform::Time::Advance(0.5f);
      LocalServerManager::TickBattle(platform::Time::GameTime());
      for (int32_t k = 0; k < 1000 && !battle.IsCompleted(); ++k) {
        if (!_pending.empty()) {
          for (int32_t id : std::exchange(_pending, {})) LocalServerManager::OnBattleEventConfirmed(id);
          continue;
        }
        if (!Act(battle)) break;
      }
    }
    out.finished = battle.IsCompleted();
    out.turns = _actions - actionsBefore;
    out.recovers = _recovers - recoversBefore;
    if (CharacterInstance* fighter = player->SelectedCharacter(); fighter && fighter->PlayerUnitInstance)
      out.hpMax = fighter->PlayerUnitInstance->HPBase;
    out.won = player->EndGameData.GameEndType == static_cast<int32_t>(GameResult::Win);
    LocalServerManager::OnBattleCompleted();
    // What the fighter carries out of the battle, before any rest.
    if (CharacterInstance* fighter = player->SelectedCharacter(); fighter && fighter->CharacterData)
      out.hpLeft = fighter->CharacterData->HP_Ratio * out.hpMax;
    if (_habits.spendsPoints) SpendPoints();
    return out;
  }

  // The stages of an arena in order until the first battle not won.
  std::vector<StageOutcome> PlayArena(int32_t arena, int32_t stages) {
    std::vector<StageOutcome> played;
    for (int32_t s = 0; s < stages; ++s) {
      played.push_back(Play(arena, s));
      if (!played.back().won) break;
    }
    return played;
  }

 private:
  // Points go to strength, the warrior's attribute, once the starting weapon is in hand also to
  // what the armour in the grid asks; then whatever the grid holds is tried on from the item window.
  static void SpendPoints() {
    PlayerInstance* player = LocalServerManager::PlayerInstance();
    CharacterInstance* fighter = player ? player->SelectedCharacter() : nullptr;
    if (!fighter) return;
    const auto grid = [player] { return player->InventoryManager->ItemsAt(static_cast<int32_t>(ItemLocation::Inventory)); };
    if (fighter->CharacterData->StatPoints > 0) {
      bool weaponWorn = false, armourWaiting = false;
      for (const auto& item : player->InventoryManager->EquipedItems())
        weaponWorn |= item->CharacterId() == fighter->CharacterId() && item->Location() == static_cast<int32_t>(ItemLocation::Weapon);
      for (const auto& item : grid()) armourWaiting |= item->ItemType() == ItemType::Armor;
      CharacterCombinedData spend;
      spend.TotalStats.StatValues.emplace();
      const char* attribute = weaponWorn && armourWaiting ? "2" : "0";
      spend.TotalStats.StatValues->Set(attribute, StatFloat{static_cast<float>(fighter->CharacterData->StatPoints), 0});
      LocalServerManager::AllocateCharacterStats(fighter->CharacterId(), spend);
    }
    for (const auto& item : grid())
      if (item->ItemType() == ItemType::Weapon || item->ItemType() == ItemType::Armor)
        LocalServerManager::EquipItem(*item, DescriptionType::ItemEquip);
  }

  bool Act(BattleInstance& room) {
    std::optional<BattleActionData> action = _picker.Pick(room, _snapshots);
    if (!action) return false;
    ++_actions;
    if (action->Name == static_cast<int32_t>(ActionEventName::Recover)) ++_recovers;
    LocalServerManager::RequestBattleAction(*action);
    return true;
  }

  FighterTurnPicker _picker;
  Habits _habits;
  std::vector<int32_t> _pending;
  int32_t _snapshots = 0, _actions = 0, _recovers = 0;
};

}  // namespace arena::server::tools
