/*
 * Shows or hides the badge from the button's type and the current run. Init must come first, since
 * it supplies the type that Refresh decides by.
 */
#include "zorv/screens/ZorvButtonNotification.h"

#include "foundation/core/Updater.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "zorv/run/ZorvGameManager.h"

using platform::Log;
using Type = ZorvButton::ZorvButtonType;

void ZorvButtonNotification::Initialise() {
  ZorvGameManager::OnSpellChoiceOffered.Add(this, [this] {
    // Before Init the type is still Null, and a refresh would simply hide the badge.
    if (_initialised) Refresh();
  });
}

void ZorvButtonNotification::Init(ZorvButton* button) {
  // A second call changes nothing, so the first button and type stay.
  if (_initialised) return;
  _initialised = true;
  _button = button;
  if (button) _type = button->_type;
  Updater::InvokeAtEndOfFrame([this] { Refresh(); }, this);
}

void ZorvButtonNotification::Refresh() {
  Log::Debug("Refreshing... " + Object()->Name() + " type: " + EnumToString(_type));
  const auto& run = ZorvGameManager::GameData;
  if (_type == Type::SpellBook) {
    Object()->SetActive(run && run->SpellChoice && !run->SpellChoice->empty());
  } else if (_type == Type::Shop && run && run->HasNewShopItems) {
    Object()->SetActive(true);
    // The speed is set at the end of the frame, after the badge has been switched on.
    Updater::InvokeAtEndOfFrame([this] { SpeedUp(); }, this);
  } else {
    Object()->SetActive(false);
  }
}

void ZorvButtonNotification::SpeedUp() {
  if (auto* animator = GetComponent<platform::Animator>()) animator->speed = 2;
}
