/*
 * Ties a battle unit to one of the player's fighters for the length of a battle. The constructor
 * takes identity, stats, spells and saved bar ratios from the fighter, and OnEndGame writes the
 * ratios back. In between, OnTurnResumed decides whether the turn is skipped, played by the AI or
 * left to the client. The connection flags and the disconnect timer are separate state: setting a
 * flag does not start, stop or reset the timer.
 */
#include "arena/server/battle/PlayerUnitInstance.h"

#include <fmt/format.h>

#include "arena/rules/GameInfo.h"
#include "arena/server/battle/BattleAI.h"
#include "arena/server/battle/BattleController.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"

namespace arena::server {

// Accepts a null fighter: the unit then has an empty id, class Unassigned, level 0, default stats
// and no spells.
PlayerUnitInstance::PlayerUnitInstance(server::CharacterInstance* fighter, const BattleCharacterDefaultData& data,
                                       server::BattleInstance* room) {
  IsAlive = true;
  CharacterInstance = fighter;
  UpdateHungerRatio(fighter);
  PlayerInstance = fighter ? fighter->Owner() : nullptr;
  // Must be set before SetPlayerDisplayName and UpdateDisconnectTimer, which both read the room's
  // GameType.
  BattleInstance = room ? room : BattleInstance::Instance();
  CharacterId = fighter ? fighter->CharacterId() : std::string();
  SetPlayerDisplayName();
  ClassType = fighter ? fighter->ClassType : ::ClassType::Unassigned;
  BattleCharacterDefaultData record = data;
  // Level and name come from the fighter, whatever data carried in those fields.
  record.Level = fighter ? fighter->Level() : 0;
  record.Name = DisplayName;
  SetDefaultData(record);
  // The hunger ratio of the fighter counts for the first computation; Init then sets it to 1.
  InitiateStats(fighter ? fighter->GetCombinedStats() : ::Stats{});
  const std::vector<SpellData>* spells = fighter && fighter->CharacterData ? &fighter->CharacterData->CharacterSpells : nullptr;
  InitSpells(spells);
  Init(nullptr);
  UpdateDisconnectTimer();
  // Applied last, after InitiateStats and Init. A fighter without CharacterData keeps the bars
  // those calls left.
  if (fighter && fighter->CharacterData)
    AdjustInitiaLHpMpSp(fighter->CharacterData->HP_Ratio, fighter->CharacterData->MP_Ratio,
                        fighter->CharacterData->SP_Ratio);
}

// The filled share of the hunger bar, or 1 when there is no fighter.
void PlayerUnitInstance::UpdateHungerRatio(const server::CharacterInstance* fighter) {
  HungerRatio = fighter ? Finite(fighter->Hunger() / GameSpecs::HUNGER_MAX) : 1;
}

void PlayerUnitInstance::SetPlayerDisplayName() {
  const std::string name = CharacterInstance ? CharacterInstance->CharacterName() : std::string();
  const bool online = BattleInstance && GameInfo::IsOnline(BattleInstance->GameType);
  // The signed-in player carries no display name of its own yet; online names gain it in brackets.
  const std::string playerName;
  DisplayName = online && !playerName.empty() ? fmt::format("{0} ({1})", name, playerName) : name;
}

// Starts the countdown afresh rather than adding to it. A unit without a room gets the general
// limit, not the story one.
void PlayerUnitInstance::UpdateDisconnectTimer() {
  const bool story = BattleInstance && BattleInstance->GameType == ::GameType::StoryMode;
  DisconnectTimer = story ? GameSpecs::PLAYER_DISCONNECT_TIME_SECONDS_SINGLE : GameSpecs::PLAYER_DISCONNECT_TIME_SECONDS;
}

// Exactly 0 already counts as run out: with 2 seconds left, a step of 1.5 leaves 0.5 and answers
// true, and a further 0.5 leaves 0 and answers false.
bool PlayerUnitInstance::UpdateDisconnectedTimer(float elapsedSeconds) {
  DisconnectTimer -= Finite(elapsedSeconds);
  return DisconnectTimer > 0;
}

// Null just detaches the fighter and leaves flags, class and room alone. A new fighter clears both
// connection flags, but id, stats, bars and timer stay as they were.
void PlayerUnitInstance::SetCharacterInstance(server::CharacterInstance* fighter) {
  CharacterInstance = fighter;
  if (!fighter) return;
  disconnected = false;
  isNotResponding = false;
  ClassType = fighter->ClassType;
  BattleInstance = BattleInstance::Instance();
}

void PlayerUnitInstance::OnTurnResumed() {
  // Such a unit gets no action, so its turn is ended here instead of waiting for a request. The
  // controller does it when there is one; otherwise the unit ends the turn itself.
  if (!PlayerInstance || IsIncapacitated()) {
    if (BattleController) BattleController->ForceFinishTurn(*this);
    else OnForceFinishTurn();
    return;
  }
  // Confused or taunted: the computer plays the turn; otherwise the unit waits for the client's
  // action request.
  if (IsAIControlled()) AI().DoNextAction();
}

void PlayerUnitInstance::OnTurnFinish() {
  if (platform::Log::IsDebugBuild()) platform::Log::Debug("Player unit turn finished: " + CharacterId);
  AI().OnTurnFinish();
}

// Looks the fighter up by id rather than through CharacterInstance, so the bars are still handed
// back after SetCharacterInstance(nullptr). A fighter no longer found is skipped.
void PlayerUnitInstance::OnEndGame() {
  if (!PlayerInstance || !PlayerInstance->CharacterManager) return;
  if (server::CharacterInstance* fighter = PlayerInstance->CharacterManager->FindCharacterById(CharacterId))
    fighter->UpdateRatios(HpRatio, MpRatio, SpRatio);
}

void PlayerUnitInstance::OnQuit() { platform::Log::Debug("Player unit quits: " + CharacterId); }

void PlayerUnitInstance::SetIsDisconnected(bool value) {
  if (platform::Log::IsDebugBuild()) platform::Log::Debug(fmt::format("Disconnected set to: {}", value));
  disconnected = value;
}

void PlayerUnitInstance::SetIsNotResponding(bool value) {
  if (platform::Log::IsDebugBuild()) platform::Log::Debug(fmt::format("Not Responding set to: {}", value));
  isNotResponding = value;
}

}  // namespace arena::server
