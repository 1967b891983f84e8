#pragma once
// One numbered request of the shell, written once: a command names its code, what it carries, the
// offline server's call (Send), the reply's kind and what a reply of that kind does (Read); the
// CallbackCommand's SendMessage and ReadMessage are the same for all of them.
//
// A command may also hide these, called around the reply:
//   BeforeReading()  first, whatever came back
//   Unreadable()     when the reply is missing or of another kind (the default shows the error)
//   AfterReading()   last, whatever came back
#include <cstdint>
#include <exception>
#include <string>

#include "arena/client/kit/ports/CallbackCommand.h"
#include "arena/client/shell/ReplyReading.h"
#include "platform/base/Log.h"

namespace request_command {

// How a request is sent.
enum Flags : uint8_t {
  kLoadingPopUp = 0,
  // No loading pop-up: the request is answered in the same frame (a drag, a craft timer).
  kQuiet = 1,
  // The offline server is called on either road; without it the server-authority road leaves the
  // command waiting for its reply.
  kLocalOnBothRoads = 2,
};

// What a request carries; the binder's SetPayload fills it.
template <class Payload>
struct Carried {
  Payload Sent{};
  void SetPayload(const Payload& value) { Sent = value; }
};
template <>
struct Carried<void> {};

// Runs a reply's apply step; an exception in it goes to the log and `failed` tells the player in
// a short line.
template <class Apply, class Failed>
void Guarded(const char* what, Apply&& apply, Failed&& failed) {
  try {
    apply();
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("Reading ") + what + " failed: " + e.what());
    failed();
  }
}

}  // namespace request_command

template <class Self, class Reply, int16_t Code, class Payload = void, uint8_t Flags = request_command::kLoadingPopUp>
class RequestCommand : public CallbackCommand, public request_command::Carried<Payload> {
 public:
  using ReplyType = Reply;

  RequestCommand() {
    MessageTypeCode = Code;
    DontShowLoadingPopUp = (Flags & request_command::kQuiet) != 0;
  }

  void SendMessage() override {
    if (!(Flags & request_command::kLocalOnBothRoads) && HasServerAuthority()) return;
    self().Send();
    Release();
  }

  void ReadMessage() override {
    self().BeforeReading();
    if (const Reply* reply = reply_reading::As<Reply>(NetMsg))
      self().Read(*reply);
    else
      self().Unreadable();
    self().AfterReading();
  }

  void BeforeReading() {}
  void Unreadable() { reply_reading::ShowError(reply_reading::kUnknownMessage); }
  void AfterReading() {}

 private:
  Self& self() { return static_cast<Self&>(*this); }
};
