/*
 * Sends a request and keeps its command retained until the answer is dealt with. Execute retains
 * it and calls SendMessage; on the local road it then releases a command the subclass neither
 * released nor retained itself, while on the other road OnCallBack reads the reply and releases.
 */
#include "arena/client/kit/ports/CallbackCommand.h"

#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/Option.h"
#include "foundation/records/MessageRecords.h"
#include "platform/core/ResetList.h"

namespace {
bool g_authority = Option::HasServerAuthority;
}  // namespace

bool CallbackCommand::HasServerAuthority() { return g_authority; }
void CallbackCommand::SetServerAuthorityForTests(bool on) { g_authority = on; }

void CallbackCommand::Execute() {
  if (HasServerAuthority() && !DontShowLoadingPopUp)
    if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowLoadingPopUp(8.f, false);
  // Comes before _sending is set, so Retain does not take this call for the subclass's own.
  Retain();
  _keptBySend = false;
  _sending = true;
  SendMessage();
  _sending = false;
  // Only the server-authority road has a reply still to come through OnCallBack.
  if (!HasServerAuthority() && IsRetained() && !_keptBySend) Release();
}

void CallbackCommand::Retain() {
  if (_sending) _keptBySend = true;
  platform::Command::Retain();
}

void CallbackCommand::Release() { platform::Command::Release(); }

void CallbackCommand::OnCallBack(std::shared_ptr<NetworkMessage> reply) {
  NetMsg = std::move(reply);
  if (!DontShowLoadingPopUp)
    if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
  // A null reply is not read, yet the command is still released.
  if (NetMsg) ReadMessage();
  Release();
}

namespace {
const bool kReset = platform::ResetList::Add("server authority", [] { g_authority = Option::HasServerAuthority; });
}  // namespace
