/*
 * Turns lobby traffic into calls on the game select mediator and the shell. Notices such as chat
 * lines, lobby updates and players coming or going are handed to the mediator at once, while
 * replies to requests are handled in ReadMessage, which casts the message and looks at its Code
 * before passing the record on. Starting a game runs in stages: MatchMakeCommand writes a server
 * into the lobby message, OnMatchMakeToGameServerCommand joins it, and OnEnterBattleCommand enters
 * the battle. A command that waits for the backend calls Retain first and gives that hold up with
 * Release in its callbacks.
 */
#include "arena/client/accounts/online/OnlineLobbyRequests.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/accounts/online/GameSelectMediator.h"
#include "arena/client/accounts/online/OnlineTransferRecords.h"
#include "arena/client/accounts/online/OnlineTexts.h"
#include "arena/client/data/LobbyData.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/AccountsPort.h"
#include "arena/client/kit/ports/OnlineSeams.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/RequestCodes.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "foundation/core/Updater.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"
#include "platform/binding/CommandBinder.h"
#include "platform/binding/MediationBinder.h"
#include "platform/render/RichText.h"
#include "platform/services/GameBackend.h"

using namespace platform;

namespace {

constexpr StringValueType kUnknownMessage = StringValueType::ERROR_UNKNOWN_MESSAGE;

// Without a pop-up handler the text goes to the log as a warning, so an error raised before the
// menus exist still leaves a trace.
void ShowError(const std::string& text) {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
    popUps->ShowErrorPopUp(text);
  else
    Log::Warning("Error pop-up without a pop-up handler: " + text);
}

void ShowError(StringValueType key) { ShowError(GameStringPool::GetString(key)); }

// Gives null both for an empty message and for one of another type, so one check in the caller
// covers both. The pointer is borrowed and stays valid while the shared message is held.
template <class T>
T* As(const std::shared_ptr<NetworkMessage>& message) {
  return dynamic_cast<T*>(message.get());
}

GameSelectMediator* SelectMediator() { return GameSelectMediator::Instance(); }

// The values are given by position, so their order here has to follow the order of the fields in
// MatchmakeResult.
MatchmakeResult FromBackend(const BackendMatchmakeResult& r) {
  return {r.ServerIPV4Address, r.ServerPort, r.LobbyID, r.Ticket, r.Status, r.Expires};
}

// Does nothing when there is no PlayerData. MatchMake is the one caller here that passes true for
// music; the others pass false.
void StorePreferences(const GameLobbyPreferenceData& record, bool music) {
  if (PlayerData* store = PlayerData::Instance()) store->SetGamePrefData(record, music);
}

bool IsLocalGameId(const std::string& id) { return GameSpecs::IsLocalGameId(id); }

// The item catalog has arrived: the shell may answer; otherwise the lobby data's catalog tells.
bool CatalogLoaded() {
  if (ShellPort::IsLent()) return ShellPort::Get().CatalogLoaded();
  return LobbyData::CatalogExpanded() != nullptr;
}

}  // namespace

// Only PlayerMsg is filled in, so the line carries no sender, which sets it apart from a line a
// player typed.
ChatMsgData LobbySystemLine(bool joined, const std::string& playerName) {
  const std::string format = GameStringPool::GetString(joined ? StringValueType::JOINED_CHAT : StringValueType::LEFT_CHAT);
  ChatMsgData line;
  line.PlayerMsg = FormatText(format, {RichText::Escape(playerName)});
  return line;
}

void ReceiveLobbyChatCommand::Execute() {
  if (auto* chat = As<GameLobbyChatMessage>(Held))
    if (GameSelectMediator* m = SelectMediator()) m->OnChatReceived(chat->ChatMsgData);
}

void GameLobbyUpdateCommand::Execute() {
  if (auto* update = As<GameLobbyMessage>(Held))
    if (GameSelectMediator* m = SelectMediator()) m->OnGameLobbyUpdate(update->GamePreferenceData);
}

void ExitGameLobbyCommand::Execute() {
  // The loading pop-up is hidden before the message is looked at, so it goes away even when the
  // notice is empty or of another type.
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
  // Code is passed on as a plain number for the mediator here; a value other than zero is not
  // treated as a failure.
  if (auto* exit = As<GameLobbyMessage>(Held))
    if (GameSelectMediator* m = SelectMediator()) m->OnExitGameLobby(static_cast<int32_t>(exit->Code));
}

namespace {

// The player's name travels in the message's Response field, and the lobby record beside it
// already reflects the change. Nothing happens without a message or a mediator.
void PlayerCameOrWent(const LobbyMessage& message, bool joined) {
  GameSelectMediator* m = SelectMediator();
  if (!message || !m) return;
  m->OnGameLobbyUpdate(message->GamePreferenceData);
  m->OnChatReceived(LobbySystemLine(joined, message->Response));
}

}  // namespace

void PlayerEnteredGameLobbyCommand::Execute() { PlayerCameOrWent(Held, true); }
void PlayerExitedGameLobbyCommand::Execute() { PlayerCameOrWent(Held, false); }

CreateGameLobbyCommand::CreateGameLobbyCommand() { MessageTypeCode = GameLobbyMessageType::CreateGameLobby; }

void CreateGameLobbyCommand::ReadMessage() {
  auto* reply = As<GameLobbyMessage>(NetMsg);
  if (!reply) return ShowError(kUnknownMessage);
  if (reply->Code != 0) return;
  if (GameSelectMediator* m = SelectMediator())
    m->EnterGameLobby(reply->GamePreferenceData);
  else
    ShowError(GameStringPool::GetString(StringValueType::ERROR_GAME_NAME_EXISTS));
}

EnterCustomGameLobbyCommand::EnterCustomGameLobbyCommand() {
  MessageTypeCode = GameLobbyMessageType::EnterCustomGameLobby;
}

void EnterCustomGameLobbyCommand::ReadMessage() {
  auto* reply = As<GameLobbyMessage>(NetMsg);
  if (!reply) return ShowError(kUnknownMessage);
  // The name in the error comes from the record the player asked to join, not from the reply, and
  // is empty when no record was set. It is escaped because the pop-up text may be read as rich
  // text.
  if (reply->Code != 0)
    return ShowError(FormatText(GameStringPool::GetString(StringValueType::ERROR_JOIN_GAME_FAILED),
                                {RichText::Escape(Record ? Record->Name : std::string())}));
  if (GameSelectMediator* m = SelectMediator())
    m->EnterGameLobby(reply->GamePreferenceData);
  else
    ShowError(GameStringPool::GetString(StringValueType::ERROR_JOINING_LOBBY));
}

JoinGameRequestCommand::JoinGameRequestCommand() {
  MessageTypeCode = GameLobbyMessageType::StartBattleSearch;
  DontShowLoadingPopUp = true;
}

// No lobby server takes the search here, so its answer would never come: the backend's
// match-making says whether a game can be found, and a refusal ends the search with its message.
void JoinGameRequestCommand::SendMessage() {
  if (HasServerAuthority()) return;
  // The backend answers after this method has returned and both callbacks use this command, so it
  // is retained until one of them calls Release.
  Retain();
  BackendMatchmakeRequest request;
  request.BuildVersion = "1.1";
  request.GameMode = "Game";
  request.Region = ShellPort::Get().GameRegion();
  request.StartNewIfNoneFound = true;
  GameBackend::Instance().Matchmake(
      request, {this, [this](const BackendMatchmakeResult&) { Release(); }},
      {this, [this](const BackendError& error) {
         Log::Info("The battle search ends: " + error.ErrorName());
         ShowError(OnlineText("ONLINE_NO_MATCHMAKING"));
         // The mediator is told of the cancelled search so that the screen can leave its searching
         // state. Release comes last because it gives up the hold that kept this command alive.
         if (GameSelectMediator* m = SelectMediator()) m->OnCancelGameSearch();
         Release();
       }});
}

void JoinGameRequestCommand::ReadMessage() {
  auto* reply = As<GameLobbyMessage>(NetMsg);
  GameSelectMediator* m = SelectMediator();
  // Unlike the other replies, an unreadable one here also cancels the search; otherwise the player
  // would be left waiting in the search view after the error.
  if (!reply) {
    ShowError(kUnknownMessage);
    if (m) m->OnCancelGameSearch();
    return;
  }
  if (!m) return;
  if (reply->Code != 0) return m->OnCancelGameSearch();
  m->OnStartGameSearch();
}

RequestCustomGamesCommand::RequestCustomGamesCommand() {
  MessageTypeCode = GameLobbyMessageType::GetCustomGames;
  DontShowLoadingPopUp = true;
}

void RequestCustomGamesCommand::ReadMessage() {
  auto* reply = As<GamesMessage>(NetMsg);
  if (!reply) return ShowError(kUnknownMessage);
  if (reply->Code != 0) return;
  // With a mediator the method ends here, so the log line and the error below are reached only
  // when there is none.
  if (GameSelectMediator* m = SelectMediator()) return m->OnCustomGamesReceived(reply->Games);
  Log::Debug("The games list has no screen to go to");
  ShowError(GameStringPool::GetString(StringValueType::ERROR_GAMES_MESSAGE));
}

// Finds a server in one of two ways. On a local network the result is put together on the spot and
// handled before Execute returns, so no Retain is needed; otherwise the backend is asked and the
// callbacks finish the work.
void MatchMakeCommand::Execute() {
  if (!GameLobbyMessage) return Log::Warning("A match-making notice without a message is ignored");
  BattleId = GameLobbyMessage->GamePreferenceData.GameLobbyId;
  if (ShellPort::Get().IsLocalNetwork()) {
    MatchmakeResult local;
    local.ServerIPV4Address = AccountsPort::Get().LocalGameServerAddress();
    local.ServerPort = 7777;
    local.Ticket = ShellPort::Get().GameServerAuthTicket();
    // The prefix marks the lobby id as a local game, and the new Guid keeps two local games apart.
    local.LobbyID = std::string(GameSpecs::LOCAL_PREFIX) + Guid::NewGuid();
    return OnResult(local);
  }
  // The hosting flag is raised before the request goes out and lowered again in the error
  // callback, so a failed request does not leave this player marked as host.
  ShellPort::Get().SetHostingGame(true);
  Retain();
  BackendMatchmakeRequest request;
  request.BuildVersion = "1.1";
  request.GameMode = "Game";
  request.Region = ShellPort::Get().GameRegion();
  GameBackend::Instance().Matchmake(request,
                                    {this, [this](const BackendMatchmakeResult& r) {
                                       OnResult(FromBackend(r));
                                       Release();
                                     }},
                                    {this, [this](const BackendError& error) {
                                       ShellPort::Get().SetHostingGame(false);
                                       ShellPort::Get().HandleBackendError(error.Code(), error.ErrorMessage);
                                       Release();
                                     }});
}

// Writes the result into the shared lobby message, so other holders of the same message see it
// too, and then stores the updated record as the game preferences.
void MatchMakeCommand::OnResult(const MatchmakeResult& result) {
  ShellPort::Get().SetHostingGame(true);
  GameLobbyMessage->GamePreferenceData.MatchmakeResult = result;
  StorePreferences(GameLobbyMessage->GamePreferenceData, false);
}

void OnMatchMakeToGameServerCommand::Execute() {
  const MatchmakeResult* result = GameLobbyMessage ? &GameLobbyMessage->GamePreferenceData.MatchmakeResult : nullptr;
  // Either a lobby id or a server address is enough to go on; only when both are empty is the
  // result dropped.
  if (!result || (result->LobbyID.empty() && result->ServerIPV4Address.empty()))
    return Log::Debug("MATCHMAKE RESULT NULL");
  // A port of 0 or less is accepted only for a local game id.
  if (result->ServerPort <= 0 && !IsLocalGameId(result->LobbyID))
    return Log::Warning("A match-making result without a server port is ignored");
  MatchMakeResult = *result;
  // The hold is taken once, before the choice between running now and waiting for the catalog,
  // because MatchMake gives it up once at whichever end it reaches. The cached callback also keeps
  // the command itself through a shared pointer.
  Retain();
  if (CatalogLoaded()) return MatchMake();
  auto self = std::static_pointer_cast<OnMatchMakeToGameServerCommand>(shared_from_this());
  ShellPort::Get().SetCachedMatchMake([self] { self->MatchMake(); });
}

// Stores the record and battle id first, then ends early in three cases that need no backend join:
// a local network, a local game id, and the host, who already has its server from
// MatchMakeCommand. Anyone else asks the backend to join the existing lobby.
void OnMatchMakeToGameServerCommand::MatchMake() {
  const GameLobbyPreferenceData& record = GameLobbyMessage->GamePreferenceData;
  StorePreferences(record, true);
  ShellPort::Get().SetBattleId(record.GameLobbyId);
  if (ShellPort::Get().IsLocalNetwork()) {
    ShellPort::Get().SetSessionTicket(MatchMakeResult.Ticket);
    return Release();
  }
  if (IsLocalGameId(MatchMakeResult.LobbyID)) return Release();
  if (ShellPort::Get().IsHostingGame() && record.HostBackendId == ShellPort::Get().BackendId()) {
    ShellPort::Get().SetHostingGame(false);
    return Release();
  }
  BackendMatchmakeRequest request;
  request.LobbyId = MatchMakeResult.LobbyID;
  // A member must land in the host's lobby, so the backend is told not to start a new one when
  // that lobby is missing.
  request.StartNewIfNoneFound = false;
  GameBackend::Instance().Matchmake(
      request,
      {this, [this](const BackendMatchmakeResult& r) {
         Log::Debug("Match-made: " + r.Status);
         Release();
       }},
      {this, [this](const BackendError& error) {
         // The count passes at 0, 1 and 2, so the first request can be followed by three more,
         // each after 2 seconds; at 3 the error is handled. The early return skips Release on
         // purpose, as the command has to outlive the delay.
         if (error.Error == BackendErrorCode::TooManyRequests && MatchMakeAttemptCount < kRetries) {
           ++MatchMakeAttemptCount;
           Updater::InvokeOnDelay(kRetryDelay, [this] { MatchMake(); }, this);
           return;
         }
         ShellPort::Get().HandleBackendError(error.Code(), error.ErrorMessage);
         Release();
       }});
}

// Static and given its message, so the cached callback below needs no live command, just the
// message it captured. The preferences and battle id are stored before the shell is told to enter.
void OnEnterBattleCommand::EnterBattle(const LobbyMessage& message) {
  StorePreferences(message->GamePreferenceData, false);
  ShellPort::Get().SetBattleId(message->GamePreferenceData.GameLobbyId);
  ShellPort::Get().EnterBattle(false);
}

void OnEnterBattleCommand::Execute() {
  if (!GameLobbyMessage) return;
  if (CatalogLoaded()) return EnterBattle(GameLobbyMessage);
  LobbyMessage held = GameLobbyMessage;
  ShellPort::Get().SetCachedEnterBattle([held] { EnterBattle(held); });
}

RequestSpectateGameCommand::RequestSpectateGameCommand() { MessageTypeCode = GameLobbyMessageType::SpectateGame; }

void RequestSpectateGameCommand::ReadMessage() {
  // The leading colons are needed because this class has a member named GameLobbyMessage that
  // hides the type.
  auto* reply = As<::GameLobbyMessage>(NetMsg);
  if (!reply) return ShowError(GameStringPool::GetString(StringValueType::ERROR_UNKNOWN_MESSAGE_OOPS));
  if (reply->Code != 0) return;
  GameLobbyPreferenceData record = reply->GamePreferenceData;
  StorePreferences(record, false);
  ShellPort::Get().SetBattleId(record.GameLobbyId);
  // The same steps as OnEnterBattleCommand::EnterBattle, but taken from the reply's record and
  // with true to enter as a spectator.
  ShellPort::Get().EnterBattle(true);
}

// The payload type of a signal has to fit SetPayload of the command it is bound to:
// CreateGameLobbySignal carries a LobbyRecord, for instance, and CreateGameLobbyCommand takes one.
void BindOnlineLobbyRequests(CommandBinder& commands, MediationBinder& mediations) {
  mediations.Bind<GameSelectView, GameSelectMediator>();
  commands.Bind<SendLobbyChatSignal, SendLobbyChatCommand>();
  commands.Bind<ReceiveLobbyChatSignal, ReceiveLobbyChatCommand>();
  commands.Bind<CreateGameLobbySignal, CreateGameLobbyCommand>();
  commands.Bind<RequestKickPlayerGameLobbySignal, RequestKickPlayerGameLobbyCommand>();
  commands.Bind<GameLobbyUpdateSignal, GameLobbyUpdateCommand>();
  commands.Bind<RequestCustomGamesSignal, RequestCustomGamesCommand>();
  commands.Bind<RequestGameLobbySlotChangeSignal, RequestGameLobbySlotChangeCommand>();
  commands.Bind<RequestStartGameSignal, RequestStartGameCommand>();
  commands.Bind<EnterCustomGameLobbySignal, EnterCustomGameLobbyCommand>();
  commands.Bind<ExitGameLobbySignal, ExitGameLobbyCommand>();
  commands.Bind<RequestExitGameLobbySignal, RequestExitGameLobbyCommand>();
  commands.Bind<JoinGameRequestSignal, JoinGameRequestCommand>();
  commands.Bind<PlayerEnteredGameLobbySignal, PlayerEnteredGameLobbyCommand>();
  commands.Bind<PlayerExitedGameLobbySignal, PlayerExitedGameLobbyCommand>();
}

void BindOnlineMainRequests(CommandBinder& commands) {
  commands.Bind<MatchMakeSignal, MatchMakeCommand>();
  commands.Bind<OnMatchMakeToGameServerSignal, OnMatchMakeToGameServerCommand>();
  commands.Bind<OnEnterBattleSignal, OnEnterBattleCommand>();
  commands.Bind<RequestSpectateGameSignal, RequestSpectateGameCommand>();
}
