/*
 * Turns the answer of a backend login into the next step. Success saves the login and passes the
 * result to the shell; failure brings the current menu back and shows the error. Both paths end
 * with Release, and so does Execute, which starts no login itself.
 */
#include "arena/client/accounts/login/LoginCommand.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"

using platform::Log;

void LoginCommand::Execute() {
  Log::Debug("This should not be called");
  Release();
}

void LoginCommand::OnSuccess(const platform::BackendLoginResult& result) {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
  // Ids only: the result carries the session ticket.
  Log::Debug("YEYE! " + result.PlayerId + (LoginMessage ? " user: " + LoginMessage->username : std::string()));
  // The password is passed on empty, so only the name and login type are remembered along with the
  // result. Without a payload nothing is saved, but the shell still gets the result.
  if (LoginMessage)
    if (Option* option = Option::Instance())
      option->RememberLogin(::LoginMessage{LoginMessage->username, "", LoginMessage->LoginType}, result);
  ShellPort::Get().SignedIn(result);
  Release();
}

void LoginCommand::OnFail(const platform::BackendError& error) {
  if (kit::Menu* current = ShellPort::Get().CurrentMenu()) current->Object()->SetActive(true);
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (popUps) {
    popUps->HideLoadingPopUp();
    // Escaped so that markup characters in the backend's message appear as plain text.
    popUps->ShowPopUp(WarningCategory::Error, platform::RichText::Escape(error.ErrorMessage),
                      GameStringPool::GetString(StringValueType::OK), [] {
                        if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->HideLoadingPopUp();
                      });
  }
  Log::Debug("Failed to login " + error.ErrorName());
  Release();
}
