/*
 * Switches the hub's backdrops by one remembered flag and lets a blurred image bring them back.
 * SetVisible drops requests that match the flag, while Activate always checks the object itself. A
 * blurred image restores the backdrops on hiding only if it holds the current-blurrer slot.
 */
#include "arena/client/hub/menu/LobbyBackgroundsManager.h"

#include "arena/client/hub/HubMediator.h"

#include "arena/client/kit/ports/ShellSeams.h"
#include "foundation/ScreenBlurrer.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Graphic.h"

void LobbyBackgroundsManager::Initialise() {
  s_instance.Claim(this);
  // The root needs at least two children, in this order.
  LobbyBackground = Object()->GetChild(0);
  ChapterSelectBackground = Object()->GetChild(1);
  HubMediator::Serve(Object());
}

// Works even when the object was switched off directly and the flag still says visible.
void LobbyBackgroundsManager::Activate() {
  visibility = true;
  if (!Object()->ActiveSelf()) Object()->SetActive(true);
}

void LobbyBackgroundsManager::SetVisible(bool visible) {
  if (visible == visibility) return;
  visibility = visible;
  if (Object()->ActiveSelf() != visible) Object()->SetActive(visible);
}

void LobbyBlurredImage::OnShown() {
  if (_delaySeconds == 0) {
    Show();
  } else {
    Updater::InvokeOnDelay([this] { Show(); }, _delaySeconds, this);
  }
}

void LobbyBlurredImage::Show() {
  if (auto* image = Object()->GetComponent<platform::Image>()) ScreenBlurrer::SetBlurImage(image, nullptr);
}

void LobbyBlurredImage::OnHidden() {
  LobbyBackgroundsManager* backgrounds = LobbyBackgroundsManager::Instance();
  if (!backgrounds || CurrentBlurrer() != this) return;
  // The slot is freed before the backdrops return, so no hidden image stays current.
  s_currentBlurrer.Release(this);
  backgrounds->SetVisible(true);
}

void BackgroundDecoration::OnPressed() {
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot("hit_wood", 1);
  if (auto* animator = Object()->GetComponent<platform::Animator>()) animator->SetTrigger("OnHit");
}
