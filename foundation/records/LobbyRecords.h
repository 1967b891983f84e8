#pragma once
// Records of game lobbies, battle snapshots, end-of-game rewards and the lobby server's status.
// Snapshots use short member names (STS, DMG, H, HM, E) to keep each update small.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/BackendRecords.h"
#include "foundation/records/CharacterRecords.h"
#include "platform/base/Record.h"
#include "platform/base/Dictionary.h"

// Kinds of damage shown over a unit.
#define DAMAGE_TYPE_MEMBERS(X) \
  X(Normal, 0) \
  X(Criticalx2, 1) \
  X(Criticalx3, 2) \
  X(Criticalx4, 3) \
  X(Poison, 4) \
  X(Dark, 5) \
  X(Fire, 6) \
  X(Magic, 7) \
  X(Heal, 8) \
  X(Stamina, 9) \
  X(Mana, 10)
NAMED_ENUM(DamageType, uint8_t, DAMAGE_TYPE_MEMBERS)
// ConfirmAfterCompletion: the event is confirmed once the unit's action has played.
#define CHARACTER_UPDATE_TYPE_MEMBERS(X) \
  X(Instant, 0) \
  X(ConfirmAfterCompletion, 1) \
  X(OnNextTrigger, 2)
NAMED_ENUM(CharacterUpdateType, uint8_t, CHARACTER_UPDATE_TYPE_MEMBERS)
#define GAME_RESULT_MEMBERS(X) \
  X(Disconnect, 0) \
  X(Win, 1) \
  X(Loss, 2) \
  X(Draw, 3) \
  X(Quit, 4) \
  X(Joining, 5) \
  X(RanAway, 6) \
  X(InProgress, 255)
NAMED_ENUM(GameResult, uint8_t, GAME_RESULT_MEMBERS)

// One player in a lobby.
struct GameLobbyPlayer {
  std::string Id;
  std::string Name;
  int32_t TeamId = 0;
  int32_t SlotId = 0;
  int32_t Elo = 0;
  int32_t Lvl = 0;
  ::CharacterAppearanceData AppearanceData;
  bool operator==(const GameLobbyPlayer&) const = default;
};
RECORD(GameLobbyPlayer, Id, Name, TeamId, SlotId, Elo, Lvl, AppearanceData)

struct SpectatorUnitData {
  int32_t Id = 0;
  int32_t RandomInt = 0;
  bool operator==(const SpectatorUnitData&) const = default;
};
RECORD(SpectatorUnitData, Id, RandomInt)

// The crowd of a battle.
struct SpectatorData {
  std::vector<::SpectatorUnitData> Units;
  bool operator==(const SpectatorData&) const = default;
};
RECORD(SpectatorData, Units)

// MusicId 100 and above is boss music.
struct MapInitialData {
  int32_t MapId = 0;
  int32_t MusicId = 0;
  ::SpectatorData SpectatorData;
  bool operator==(const MapInitialData&) const = default;
};
RECORD(MapInitialData, MapId, MusicId, SpectatorData)

// One game lobby; GameType, GameLobbyState and GameState hold enumeration numbers.
struct GameLobbyPreferenceData {
  std::vector<std::string> CharacterIds;
  std::string HostBackendId;
  bool Private = false;
  std::string Name;
  std::string GameLobbyId;
  int32_t GameType = 0;
  int32_t ArenaID = 0;
  int32_t StageID = 0;
  int32_t GameLobbyState = 0;
  int32_t LevelAvg = 0;
  int32_t StoryCompletionCount = 0;
  std::string CurrentTurnId;
  int32_t GameState = 0;
  // may be absent
  std::optional<std::vector<::GameLobbyPlayer>> Players;
  ::MatchmakeResult MatchmakeResult;
  ::MapInitialData MapInitialData;
  bool operator==(const GameLobbyPreferenceData&) const = default;
};
RECORD(GameLobbyPreferenceData, CharacterIds, HostBackendId, Private, Name, GameLobbyId, GameType, ArenaID, StageID, GameLobbyState, LevelAvg, StoryCompletionCount, CurrentTurnId, GameState, Players, MatchmakeResult, MapInitialData)

struct GamesData {
  std::vector<::GameLobbyPreferenceData> Games;
  bool operator==(const GamesData&) const = default;
};
RECORD(GamesData, Games)

// One lobby chat line.
struct ChatMsgData {
  std::string PlayerName;
  std::string PlayerMsg;
  bool operator==(const ChatMsgData&) const = default;
};
RECORD(ChatMsgData, PlayerName, PlayerMsg)

// A text key (StringValueType number) with values for its placeholders.
struct StringValue {
  int32_t Type = 0;
  std::vector<std::string> Parameters;
  bool operator==(const StringValue&) const = default;
};
RECORD(StringValue, Type, Parameters)

// One active effect: Name an EffectName number, SubType an EffectSubType number.
struct GameEffectData {
  int32_t Name = 0;
  int32_t Len = 0;
  int32_t Qty = 0;
  bool IsNew = false;
  uint8_t SubType = 0;
  bool IsVis = false;
  bool operator==(const GameEffectData&) const = default;
};
RECORD(GameEffectData, Name, Len, Qty, IsNew, SubType, IsVis)

// Bars and effects; E is absent when the effects did not change.
struct BattleCharacterStats {
  float H = 0;
  float HM = 0;
  float M = 0;
  float MM = 0;
  float S = 0;
  float SM = 0;
  std::optional<std::vector<::GameEffectData>> E;
  bool operator==(const BattleCharacterStats&) const = default;
};
RECORD(BattleCharacterStats, H, HM, M, MM, S, SM, E)

// One damage event; StringValueType is shown instead of the number when set.
struct BattleDamageData {
  // DamageType
  uint8_t Type = 0;
  // SoundType
  uint8_t Sound = 0;
  int32_t Value = 0;
  int32_t StringValueType = 0;
  bool operator==(const BattleDamageData&) const = default;
};
RECORD(BattleDamageData, Type, Sound, Value, StringValueType)

// One action: Name an ActionEventName number, SubEvent an ActionSubEvent number.
struct BattleActionData {
  std::string CharacterId;
  int32_t Name = 0;
  int32_t SubEvent = 0;
  bool IsResurrect = false;
  int32_t SpecialActionID = 0;
  std::vector<std::string> Targets;
  bool operator==(const BattleActionData&) const = default;
};
RECORD(BattleActionData, CharacterId, Name, SubEvent, IsResurrect, SpecialActionID, Targets)

// Fixed data of a character, sent with its first report.
struct BattleCharacterDefaultData {
  std::string Name;
  int32_t Level = 0;
  // UnitNameType
  int32_t Type = 0;
  int32_t TeamId = 0;
  int32_t PositionId = 0;
  std::string Offset;
  bool JoinedAtBeginning = false;
  ::CharacterAppearanceData AppearanceData;
  bool operator==(const BattleCharacterDefaultData&) const = default;
};
RECORD(BattleCharacterDefaultData, Name, Level, Type, TeamId, PositionId, Offset, JoinedAtBeginning, AppearanceData)

// One line to speak; SpecId -1 when no spectator speaks.
struct UnitBattleDialog {
  int32_t SpecId = -1;
  std::string CharId;
  int32_t UnitType = 0;
  int32_t BattleQuoteType = 0;
  int32_t QuoteId = 0;
  bool operator==(const UnitBattleDialog&) const = default;
};
RECORD(UnitBattleDialog, SpecId, CharId, UnitType, BattleQuoteType, QuoteId)

// The update of one character; parts that did not change are sent absent.
struct BattleCharacterData {
  // CharacterUpdateType
  uint8_t UpdateType = 0;
  // SplashEffectName
  int32_t SplashEffect = 0;
  // CinematicName
  int32_t CutsceneID = 0;
  std::optional<::BattleActionData> Action;
  std::optional<::BattleCharacterStats> STS;
  std::optional<std::vector<::BattleDamageData>> DMG;
  std::optional<::BattleCharacterDefaultData> Default;
  std::optional<::UnitBattleDialog> Dialog;
  bool operator==(const BattleCharacterData&) const = default;
};
RECORD(BattleCharacterData, UpdateType, SplashEffect, CutsceneID, Action, STS, DMG, Default, Dialog)

// One spell state. For a spell that comes from an item, H carries the item's slot id.
struct BattleSpellData {
  std::string ID;
  bool I = false;
  bool A = false;
  int32_t C = 0;
  float M = 0;
  float S = 0;
  float H = 0;
  bool operator==(const BattleSpellData&) const = default;
};
RECORD(BattleSpellData, ID, I, A, C, M, S, H)

// One battle snapshot; IncludesAll when it holds every character.
struct BattleInstanceData {
  // BattleState
  uint8_t State = 0;
  float Timer = 0;
  std::string TurnId;
  bool IncludesAll = false;
  std::vector<::StringValue> Msg;
  platform::Dictionary<std::string, ::BattleCharacterData> Characters;
  std::vector<::BattleSpellData> Spells;
  bool operator==(const BattleInstanceData&) const = default;
};
RECORD(BattleInstanceData, State, Timer, TurnId, IncludesAll, Msg, Characters, Spells)

struct BattleDialogMsgData {
  uint8_t Type = 0;
  std::vector<::UnitBattleDialog> BattleDialogs;
  bool operator==(const BattleDialogMsgData&) const = default;
};
RECORD(BattleDialogMsgData, Type, BattleDialogs)

struct BattleDialogData {
  ::BattleDialogMsgData battleDialogs;
  bool operator==(const BattleDialogData&) const = default;
};
RECORD(BattleDialogData, battleDialogs)

// Rewards of a finished game; GameEndType is a GameResult number.
struct EndGameData {
  int32_t GameEndType = 0;
  int32_t GoldEarned = 0;
  int32_t CrowdBonusEarned = 0;
  int32_t ExperienceGained = 0;
  int32_t Gems = 0;
  bool DailyBonus = false;
  bool DailyGems = false;
  bool operator==(const EndGameData&) const = default;
};
RECORD(EndGameData, GameEndType, GoldEarned, CrowdBonusEarned, ExperienceGained, Gems, DailyBonus, DailyGems)

struct BattleSpecificationData {
  ::EndGameData EndGameData;
  bool operator==(const BattleSpecificationData&) const = default;
};
RECORD(BattleSpecificationData, EndGameData)

struct ServerUserData {
  std::string Username;
  std::string GameId;
  std::string StartTime;
  bool operator==(const ServerUserData&) const = default;
};
RECORD(ServerUserData, Username, GameId, StartTime)

// One running game.
struct ServerGameData {
  std::string GameId;
  int32_t GameType = 0;
  int32_t ArenaID = 0;
  int32_t StageID = 0;
  std::vector<std::string> ConnectedPlayers;
  std::vector<std::string> Disconnected;
  std::string StartTime;
  int32_t State = 0;
  bool operator==(const ServerGameData&) const = default;
};
RECORD(ServerGameData, GameId, GameType, ArenaID, StageID, ConnectedPlayers, Disconnected, StartTime, State)

struct ServerError {
  std::string ErrorName;
  std::string TimeStamp;
  std::string StackTrace;
  bool operator==(const ServerError&) const = default;
};
RECORD(ServerError, ErrorName, TimeStamp, StackTrace)

struct ServerErrorData {
  std::vector<::ServerError> Errors;
  bool operator==(const ServerErrorData&) const = default;
};
RECORD(ServerErrorData, Errors)

// A status report of the lobby server; UpdateType is a ServerStatusType number.
struct ServerStatusData {
  int32_t UpdateType = 0;
  std::string LastUpdateError;
  int32_t UpdateErrorCount = 0;
  std::vector<::ServerUserData> Users;
  std::vector<::ServerGameData> Games;
  ::ServerErrorData ErrorData;
  bool operator==(const ServerStatusData&) const = default;
};
RECORD(ServerStatusData, UpdateType, LastUpdateError, UpdateErrorCount, Users, Games, ErrorData)
