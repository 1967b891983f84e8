/*
 * Turns calls from the lobby screens and connection handlers into signal dispatches, and hands
 * results to the online arena screen. Where an event name has two overloads, the one taking a
 * shared NetworkMessage sends a signal and the other calls the screen. A call is dropped quietly
 * when its signal or the screen is absent. The remembered lobby is written before the screen is
 * looked up, cleared by the exit message, and replayed by TryRejoinLobby.
 */
#include "arena/client/accounts/online/GameSelectMediator.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/accounts/online/OnlineLobbyRequests.h"
#include "arena/client/accounts/online/OnlineTexts.h"
#include "arena/client/kit/ports/CallbackCommand.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "arena/client/kit/ports/OnlineSeams.h"
#include "platform/base/Log.h"

using namespace platform;

void GameSelectMediator::OnRegister() {
  Log::Debug("Register GameSelect Mediator");
  s_instance.Claim(this);
  if (GameSelectView* view = GetView()) view->Init();
}

// A mediator that went must not stay reachable: later events would reach a freed object.
void GameSelectMediator::OnRemove() {
  s_instance.Release(this);
}

// Covers a mediator destroyed without an earlier OnRemove, so the instance is given up on that
// path too.
void GameSelectMediator::OnDestroyed() { OnRemove(); }

// The result tells the caller that the network is missing, not that a message appeared: it is true
// even when the pop-up layer is absent or busy. After a first poll, further polls return true
// silently until OnCustomTabShown clears the flag, while a tap passes the flag each time.
bool GameSelectMediator::TellNetworkNeeded(bool byTap) {
  if (CallbackCommand::HasServerAuthority()) return false;
  if (!byTap && _toldNetworkNeeded) return true;
  // Set before the pop-up checks, so polling without a pop-up layer logs its warning once per tab
  // visit and not on every poll. A tap sets it too, which keeps the next poll quiet.
  _toldNetworkNeeded = true;
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) {
    Log::Warning("Custom games need the network; no pop-up layer to say so");
    return true;
  }
  if (popUps->IsPopUpOn()) return true;  // the message (or another) is already on screen
  popUps->ShowPopUp(WarningCategory::Warning, OnlineText("ONLINE_NEEDS_NETWORK"), GameStringPool::GetString(StringValueType::OK),
                    [] {
                      // Looks the handler up again at the press, since the popUps found above may
                      // be gone by then.
                      if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->ClosePopUpWindow();
                    });
  return true;
}

void GameSelectMediator::RequestCustomGames() {
  Send<RequestCustomGamesSignal>(std::make_shared<RequestCustomGamesCommand>());
}

void GameSelectMediator::RequestSendChat(const ChatMsgData* chat) {
  if (chat) Send<SendLobbyChatSignal>(*chat);
}

// Only the id and the wanted slot are filled in; the other fields go out with their defaults.
void GameSelectMediator::RequestSelectLobbySlot(int32_t slotId) {
  GameLobbyPlayer player;
  player.Id = ShellPort::Get().BackendId();
  player.SlotId = slotId;
  Send<RequestGameLobbySlotChangeSignal>(player);
}

void GameSelectMediator::RequestKickPlayer(const GameLobbyPlayer* player) {
  if (!player) return Log::Debug("Trying to kick a NULL player");
  Send<RequestKickPlayerGameLobbySignal>(*player);
}

// Takes the caller's record, else the screen's own, else a default one, and sends the signal in
// all three cases. The shared copy does not depend on the lifetime of the source record.
void GameSelectMediator::RequestExitGameLobby(const GameLobbyPreferenceData* record) {
  auto sent = std::make_shared<GameLobbyPreferenceData>();
  if (record) {
    *sent = *record;
  } else if (OnlineArenaScreen* screen = OnlineArenaScreen::Instance()) {
    if (const GameLobbyPreferenceData* own = screen->LobbyRecord()) *sent = *own;
  }
  Send<RequestExitGameLobbySignal>(sent);
}

void GameSelectMediator::RequestStartCustomGame(const GameLobbyPreferenceData& record) {
  Send<RequestStartGameSignal>(std::make_shared<GameLobbyPreferenceData>(record));
}
void GameSelectMediator::OnEnterCustomGame(const GameLobbyPreferenceData& record) {
  Send<EnterCustomGameLobbySignal>(std::make_shared<GameLobbyPreferenceData>(record));
}
void GameSelectMediator::OnJoinGame(const GameLobbyPreferenceData& record) {
  Send<JoinGameRequestSignal>(std::make_shared<GameLobbyPreferenceData>(record));
}
void GameSelectMediator::OnCreateGameLobby(const GameLobbyPreferenceData& record) {
  Send<CreateGameLobbySignal>(std::make_shared<GameLobbyPreferenceData>(record));
}

void GameSelectMediator::OnChatReceived(const std::shared_ptr<NetworkMessage>& message) {
  Send<ReceiveLobbyChatSignal>(message);
}
void GameSelectMediator::OnGameLobbyUpdate(const std::shared_ptr<NetworkMessage>& message) {
  Send<GameLobbyUpdateSignal>(message);
}
void GameSelectMediator::OnExitGameLobby(const std::shared_ptr<NetworkMessage>& message) {
  // Forgotten before the dispatch, so a TryRejoinLobby from then on finds no lobby to return to.
  CachedGameLobbyPreferenceData.reset();
  Send<ExitGameLobbySignal>(message);
}
void GameSelectMediator::OnPlayerEnteredLobby(const std::shared_ptr<NetworkMessage>& message) {
  // Serves as the type test: a null message or one of another type gives null and no signal. Only
  // after it is the static_pointer_cast below valid.
  auto* read = dynamic_cast<GameLobbyMessage*>(message.get());
  if (read) Send<PlayerEnteredGameLobbySignal>(std::static_pointer_cast<GameLobbyMessage>(message));
}
void GameSelectMediator::OnPlayerExitedLobby(const std::shared_ptr<NetworkMessage>& message) {
  auto* read = dynamic_cast<GameLobbyMessage*>(message.get());
  if (read) Send<PlayerExitedGameLobbySignal>(std::static_pointer_cast<GameLobbyMessage>(message));
}

void GameSelectMediator::EnterGameLobby(const GameLobbyPreferenceData& record) {
  // Remembered even without a screen, so that TryRejoinLobby can open this lobby once the arena
  // page shows.
  CachedGameLobbyPreferenceData = record;
  if (OnlineArenaScreen* screen = OnlineArenaScreen::Instance()) screen->OnJoinGame(record);
}
void GameSelectMediator::OnGameLobbyUpdate(const GameLobbyPreferenceData& record) {
  CachedGameLobbyPreferenceData = record;
  if (OnlineArenaScreen* screen = OnlineArenaScreen::Instance()) screen->OnGameLobbyUpdated(record);
}
void GameSelectMediator::OnChatReceived(const ChatMsgData& chat) {
  if (OnlineArenaScreen* screen = OnlineArenaScreen::Instance()) screen->OnChatReceived(chat);
}
void GameSelectMediator::OnStartGameSearch() {
  if (OnlineArenaScreen* screen = OnlineArenaScreen::Instance()) screen->OnStartGameSearch();
}
void GameSelectMediator::OnCancelGameSearch() {
  if (OnlineArenaScreen* screen = OnlineArenaScreen::Instance()) screen->OnCancelGameSearch();
}
void GameSelectMediator::OnCustomGamesReceived(const GamesData& games) {
  if (OnlineArenaScreen* screen = OnlineArenaScreen::Instance()) screen->OnCustomGamesReceived(games);
}
void GameSelectMediator::OnExitGameLobby(int32_t quitReason) {
  if (OnlineArenaScreen* screen = OnlineArenaScreen::Instance()) screen->OnExitGameLobby(quitReason);
}

void GameSelectMediator::TryRejoinLobby() {
  // Passes a copy because EnterGameLobby assigns its argument to the cache; a reference to the
  // cached record would be both source and target.
  if (CachedGameLobbyPreferenceData) EnterGameLobby(GameLobbyPreferenceData(*CachedGameLobbyPreferenceData));
}

// Asks the screen's state and not the remembered record, so a cached lobby without a screen still
// gives false.
bool GameSelectMediator::IsInGameLobby() const {
  const OnlineArenaScreen* screen = OnlineArenaScreen::Instance();
  if (!screen) return false;
  const int32_t state = screen->State();
  return state == OnlineArenaScreen::kLobbyState || state == OnlineArenaScreen::kSearchingState;
}
