/*
 * Shows one line of speech for life_time seconds, then hides it and asks for the next dialog. Init
 * finds the parent objects that the other methods work on, so it comes first. Show fills, sizes
 * and reveals the bubble and restarts the timer, which Tick runs down until it calls Hide.
 */
#include "arena/client/kit/SpeechBubble.h"

#include <algorithm>

#include "foundation/GameStringPool.h"
#include "foundation/core/Typewriter.h"
#include "platform/base/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

void SpeechBubble::Init(platform::Component* speaker) {
  StoryCharacter = speaker;
  TextBubble = _text ? _text->Object()->Parent() : nullptr;
  if (_image) ImageBubble = _image->Object()->Parent();
  TextParentRect = TextBubble ? platform::RectTransform::Get(TextBubble.Get()) : nullptr;
  // Set directly, because SetIsVisible returns early when isVisible is already false and would
  // leave the object active.
  Object()->SetActive(false);
  isVisible = false;
  if (_image) {
    if (TextBubble) TextBubble->SetActive(true);
    if (ImageBubble) ImageBubble->SetActive(false);
  }
}

void SpeechBubble::SetIsVisible(bool value) {
  if (isVisible == value) return;
  isVisible = value;
  Object()->SetActive(value);
}

void SpeechBubble::Show(const std::string& value) {
  const std::string line = value.empty() ? "..." : value;
  if (_text) _text->SetText(GameStringPool::ConvertNameString(line));
  Resize(static_cast<int32_t>(Typewriter::CharCount(line)));
  SetIsVisible(true);
  Timer = life_time;
}

void SpeechBubble::Hide() {
  SetIsVisible(false);
  if (StoryCharacter) RequestNextDialog(StoryCharacter.Get());
}

// Grows by 10 per character up to 75: three characters give 50, while six would give 80 and are
// cut to 75.
float SpeechBubble::WidthFor(int32_t n) const { return std::min(10.f * n + 20, 75.f); }
float PublicSpeachBubble::WidthFor(int32_t n) const { return std::min(20.f * n + 20, 120.f); }
float BattleSpeachBubble::WidthFor(int32_t n) const { return std::min(30.f * n + 30, 360.f); }

void SpeechBubble::Resize(int32_t charLength) {
  if (TextParentRect) TextParentRect->SetSizeDelta({WidthFor(charLength), TextParentRect->SizeDelta().y});
}

void SpeechBubble::Tick() {
  if (!isVisible) return;
  Timer -= platform::Time::DeltaTime();
  if (Timer <= 0) Hide();
}

void BattleSpeachBubble::SetDirection(kit::DirectionType direction) {
  const float x = direction == kit::DirectionType::Right ? 1.f : -1.f;
  Object()->SetLocalScale({x, 1});
  // The text takes the same sign, so under a mirrored bubble the two flips cancel and it still
  // reads normally.
  if (_text) _text->Object()->SetLocalScale({x, 1});
}
