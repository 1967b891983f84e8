/*
 * Subscribes the click sound to whichever button or toggle it finds; the toggle's new value makes
 * no difference.
 */
#include "foundation/ButtonSound.h"

#include "foundation/SoundPlayer.h"
#include "platform/ui/Selectable.h"

void ButtonSound::Initialise() {
  if (auto* button = GetComponent<platform::Button>()) button->onClick.Add(this, [] { SoundPlayer::PlayClick(); });
  if (auto* toggle = GetComponent<platform::Toggle>())
    toggle->onValueChanged.Add(this, [](bool) { SoundPlayer::PlayClick(); });
}
