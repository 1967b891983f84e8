/*
 * Switches a tab between its front and back looks and handles its clicks. Init stores the original
 * colours, which BringToFront restores and PushToBack dims, so both call it first. A click runs
 * OnTabPressed and then plays a sound, held back by a time that all tabs share. Hovering over
 * certain tabs while an item is held counts as a click.
 */
#include "arena/client/kit/widgets/Tab.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "arena/client/kit/ports/HubPort.h"
#include "platform/core/ResetList.h"

namespace kit {

namespace {
platform::Color Dimmed(platform::Color c) { return {c.r * 0.9f, c.g * 0.9f, c.b * 0.9f, 0.5f}; }

// The engine's float equality: within a millionth of the larger magnitude.
bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  // The tiny floor matters when both values are 0: the comparison is strict, so a tolerance of 0
  // would call them different.
  return std::fabs(a - b) < std::max(0.000001f * scale, 8 * std::numeric_limits<float>::denorm_min());
}
}  // namespace

platform::Button* Tab::OwnButton() const { return GetComponent<platform::Button>(); }

Tab* Tab::Build(platform::SceneObject* button, platform::Image* back, platform::Image* front, platform::Image* picture,
                platform::Label* caption, TabType type) {
  // The decorations ignore the pointer so that they cannot catch it ahead of the button. All four
  // are dereferenced here and must not be null.
  for (platform::Graphic* g : {static_cast<platform::Graphic*>(back), static_cast<platform::Graphic*>(front),
                               static_cast<platform::Graphic*>(picture), static_cast<platform::Graphic*>(caption)})
    g->SetRaycastTarget(false);
  auto* tab = button->AddComponent<Tab>();
  tab->_tabBackgroundImageBack = back->Object();
  tab->_tabBackgroundImageFront = front->Object();
  tab->_tabImage = picture;
  tab->_tabText = caption;
  tab->Type = type;
  return tab;
}

// Without a callback only the first call does anything, so the colours are not read again from a
// dimmed tab. Each call with a callback adds a click listener and reads the colours anew, so make
// it once, before the tab is dimmed.
void Tab::Init(OnClickMethod onClickMethod, int32_t tabId) {
  if (onClickMethod) {
    Id = tabId;
    isInitialized = true;
    OnTabPressed = std::move(onClickMethod);
    if (platform::Button* button = OwnButton()) button->onClick.Add(this, [this] { Clicked(); });
  } else {
    if (isInitialized) return;
    isInitialized = true;
    Id = tabId;
  }
  if (_tabImage) initialImageColor = _tabImage->GetColor();
  if (_tabText) initialTextColor = _tabText->GetColor();
  // PushToBack calls Init again, but isInitialized is already set, so that inner call returns at
  // once.
  if (isPushedBack) PushToBack();
}

void Tab::BringToFront() {
  Init(nullptr, 0);
  IsInFront = true;
  if (_tabBackgroundImageBack) _tabBackgroundImageBack->SetActive(false);
  if (_tabBackgroundImageFront) _tabBackgroundImageFront->SetActive(true);
  if (_tabImage) _tabImage->SetColor(initialImageColor);
  if (_tabText) _tabText->SetColor(initialTextColor);
}

void Tab::PushToBack() {
  Init(nullptr, 0);
  IsInFront = false;
  if (_tabBackgroundImageBack) _tabBackgroundImageBack->SetActive(true);
  if (_tabBackgroundImageFront) _tabBackgroundImageFront->SetActive(false);
  // Dimmed from the stored colour, not the current one, so repeated pushes do not darken it
  // further.
  if (_tabImage) _tabImage->SetColor(Dimmed(initialImageColor));
  if (_tabText) _tabText->SetColor(Dimmed(initialTextColor));
}

void Tab::Clicked() {
  if (OnTabPressed) OnTabPressed(*this);
  const float now = platform::Time::GameTime();
  // Several clicks at the same game time share one sound, though the callback has run for each.
  if (Approximately(lastSoundPlayed, now)) return;
  lastSoundPlayed = now;
  if (SoundPlayer* sound = SoundPlayer::Instance()) {
    sound->PlayOneShot("click", 1, SoundPlayer::PitchLevel::Normal);
    if (_playsDoorSound) sound->PlayOneShot("door", 1, SoundPlayer::PitchLevel::Normal);
  }
}

void Tab::OnPointerEnter(platform::PointerEventData&) {
  if (IsInFront || (Type != TabType::Character && Type != TabType::Blacksmith)) return;
  std::optional<bool> holding = HubPort::Get().InventoryIsHoldingItem();
  if (!holding) {
    platform::Log::Debug("tab '" + Name() + "' hovered with no inventory screen; nothing to open");
    return;
  }
  if (!*holding) return;
  // Goes through the button's own click event, so hovering takes the same path as a press.
  if (platform::Button* button = OwnButton()) button->onClick.Invoke();
}

}  // namespace kit

void TabController::SetTabFront(platform::SceneObject* tabObject) const {
  // A negative count becomes 0 first, since the cast would turn it into a huge index.
  if (tabObject) tabObject->SetSiblingIndex(static_cast<size_t>(tabCount < 0 ? 0 : tabCount));
}

namespace {
// A run's clock starts at zero again.
const bool kReset = platform::ResetList::Add("tab sound time", [] { kit::Tab::lastSoundPlayed = -1; });
}  // namespace
