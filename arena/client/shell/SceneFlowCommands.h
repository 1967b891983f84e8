#pragma once
// The commands that move the player between the arena's scenes and screens, the signals that run
// them, the offline sign-in that the first lobby entry starts, and the logo screen.
#include <memory>

#include "arena/client/shell/MenuManagerView.h"
#include "foundation/records/MessageRecords.h"
#include "platform/binding/Command.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/Signal.h"
#include "platform/binding/View.h"
#include "platform/services/GameBackend.h"

class EnterLobbyCommand : public platform::Command {
 public:
  void SetPayload(const std::shared_ptr<EnterLobbyCommand>&) {}
  void Execute() override;
};
class QuitGameCommand : public platform::Command {
 public:
  void Execute() override;
};
class PromptExitToLoginCommand : public platform::Command {
 public:
  void Execute() override;
  // The pop-up's "yes": the records are saved on the device, then the application ends.
  static void Confirm();
};
class EnterCharacterSelectionCommand : public platform::Command {
 public:
  void SetPayload(const std::shared_ptr<EnterCharacterSelectionCommand>&) {}
  void Execute() override;
};
class QuitGameToLobbyCommand : public platform::Command {
 public:
  std::shared_ptr<::GameLobbyMessage> GameLobbyMessage;
  void SetPayload(const std::shared_ptr<::GameLobbyMessage>& message) { GameLobbyMessage = message; }
  void Execute() override;
};

class EnterLobbySignal : public platform::Signal<std::shared_ptr<EnterLobbyCommand>> {};
// QuitGameSignal and PromptExitToLoginSignal are the menu shell's (MenuManagerView.h).
class EnterCharacterSelectionSignal : public platform::Signal<std::shared_ptr<EnterCharacterSelectionCommand>> {};
class QuitGameToLobbySignal : public platform::Signal<std::shared_ptr<GameLobbyMessage>> {};

// The hand-over from an offline sign-in into the hub: the loading pop-up, the local backend's
// login (the remembered session ticket, else the device id), then the offline server's login
// handler, whose replies close the pop-up, enter the lobby and refresh the story characters.
struct OfflineSignIn {
  static void Start();
  static bool InProgress();
  // The login's answers (public for tests that hand a login in themselves).
  static void OnLogin(const platform::BackendLoginResult& result);
  static void OnFailed(const platform::BackendError& error);
};

// The hub or battle scene started: the first hub load goes to the touch screen, later ones enter
// the lobby.
void RunStartLobby();

// The logo screen: after its timer the hub scene loads, once.
class LogoView : public platform::View {
 public:
  float timer = 2.f;
  bool Enabled() const { return _enabled; }

 protected:
  void Tick() override;

 private:
  bool _enabled = true;
};
class LogoMediator : public platform::MediatorOf<LogoView> {};
