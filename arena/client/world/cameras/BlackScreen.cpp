/*
 * Shades the screen through one group's alpha, set either by Tick's own fade or by a caller.
 * InitColor hands control to the caller, who then uses UpdateAlpha; Hide and MakeDisappear give it
 * back.
 */
#include "arena/client/world/cameras/BlackScreen.h"

#include "foundation/LfColors.h"
#include "platform/base/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

using namespace platform;

void BlackScreen::Initialise() {
  s_instance.Claim(this);
  if (SceneObject* first = Object()->GetChild(0)) {
    Image = first->GetComponent<platform::Image>();
    first->SetActive(false);
  }
  CanvasGroup = Object()->GetComponentInChildren<platform::CanvasGroup>(true);
}

void BlackScreen::Tick() {
  if (_driven) return;
  // From 1 at speed 6 the fade lasts about a sixth of a second.
  alpha -= speed * Time::DeltaTime();
  if (alpha < 0)
    MakeDisappear();
  else if (CanvasGroup)
    CanvasGroup->SetAlpha(alpha);
}

void BlackScreen::InitColor(const std::string& colour) {
  if (!Image) return;
  Image->SetColor(colour.empty() ? Color{0, 0, 0, 1} : LfColors::GetColor(colour));
  Image->Object()->SetActive(true);
  _driven = true;
  if (CanvasGroup) CanvasGroup->SetAlpha(0);
}

void BlackScreen::UpdateAlpha(float a) {
  // A negative value only resets the fade's starting point to opaque; the shade on screen stays.
  if (a < 0)
    alpha = 1;
  else if (CanvasGroup)
    CanvasGroup->SetAlpha(a);
}

void BlackScreen::MakeDisappear() {
  _driven = false;
  if (Image) Image->Object()->SetActive(false);
}
