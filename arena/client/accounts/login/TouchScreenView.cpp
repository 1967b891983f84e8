/*
 * Turns a press of the enter button into LoginManagerView::OnTapToPlay, put off to the end of the
 * frame. OnEnterPressed puts up the loading pop-up and hides the top left buttons first;
 * InvokePress then hands over to the login menu.
 */
#include "arena/client/accounts/login/TouchScreenView.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/accounts/login/LoginManagerView.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/TextUpdater.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/ui/Label.h"

void TouchScreenView::Initialise() {
  if (_enterBtn) _enterBtn->onClick.Add(this, [this] { OnEnterPressed(); });
}

void TouchScreenView::OnShown() {
  if (_bgMask) _bgMask->SetActive(false);
  if (_enterBtn) SetKeyedCaption(_enterBtn->Object(), StringValueType::TAP_PLAY);
}

void TouchScreenView::OnEnterPressed() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowLoadingPopUp(kLoadingSeconds, false);
  platform::Log::Debug(" tAP PRESSED");
  ShellPort::Get().SetTopLeftButtons(false);
  Updater::InvokeAtEndOfFrame([this] { InvokePress(); }, this);
}

void TouchScreenView::InvokePress() {
  if (LoginManagerView* login = LoginManagerView::Instance()) {
    login->OnTapToPlay();
    return;
  }
  platform::Log::Warning("The title's tap found no login menu");
  // With no login menu to take over, the pop-up raised by OnEnterPressed is taken down here.
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
}
