#pragma once
// The base of every numbered request of the arena client. Execute shows the loading pop-up on the
// server-authority road, retains the command and sends the request; the subclass's SendMessage
// calls the offline server, whose answer reaches the command class's static ProcessCommand before
// SendMessage releases the command. On the server-authority road the reply comes back through
// OnCallBack, which reads it with ReadMessage and releases. On the local road a command whose
// SendMessage neither released it nor kept it for an answer of its own is released after it, so
// a request the offline game cannot serve is not kept for good.
#include <cstdint>
#include <memory>

#include "platform/binding/Command.h"

struct NetworkMessage;

class CallbackCommand : public platform::Command {
 public:
  int16_t MessageTypeCode = 0;
  bool DontShowLoadingPopUp = false;
  std::shared_ptr<NetworkMessage> NetMsg;

  void Execute() override;
  void Retain() override;
  void Release() override;
  // Every request says how it is sent and how its reply is read: these have no default, so a
  // command that forgets one does not build.
  virtual void SendMessage() = 0;
  virtual void ReadMessage() = 0;

  // The reply of the server-authority road.
  void OnCallBack(std::shared_ptr<NetworkMessage> reply);

  // False in this application: every request takes the local road. Tests of the other road set it.
  static bool HasServerAuthority();
  static void SetServerAuthorityForTests(bool on);

 private:
  bool _sending = false;
  bool _keptBySend = false;
};
