/*
 * Shows a line of text in a bubble, counts down its time and measures where it stands. Init has to
 * run first: it finds the box behind the label, which Resize and both measuring methods work on.
 * Show fills the label, sets the width and restarts the countdown; Tick runs it down and ends in
 * Hide, which asks WorldPort for another line if a speaker was given. The kinds differ in
 * WidthFor, which Resize and WorldRectFor share, so a predicted width agrees with the one shown.
 */
#include "arena/client/kit/popups/SpeechBubble.h"

#include <algorithm>

#include "arena/client/kit/ports/WorldPort.h"
#include "foundation/GameStringPool.h"
#include "foundation/core/Typewriter.h"
#include "platform/application/Application.h"
#include "platform/base/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

void SpeechBubble::Init(platform::Component* speaker) {
  StoryCharacter = speaker;
  TextBubble = _text ? _text->Object()->Parent() : nullptr;
  if (_image) ImageBubble = _image->Object()->Parent();
  TextParentRect = TextBubble ? platform::RectTransform::Get(TextBubble.Get()) : nullptr;
  // Deactivated directly, because SetIsVisible returns early while isVisible is still false.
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

namespace {

std::string Line(const std::string& value) { return value.empty() ? "..." : value; }

}  // namespace

void SpeechBubble::Show(const std::string& value) {
  const std::string line = Line(value);
  if (_text) _text->SetText(GameStringPool::ConvertNameString(line));
  Resize(static_cast<int32_t>(Typewriter::CharCount(line)));
  SetIsVisible(true);
  // Set on every call, so a line shown while the bubble is already up gets the full life_time.
  Timer = life_time;
}

void SpeechBubble::Hide() {
  SetIsVisible(false);
  if (StoryCharacter) WorldPort::Get().RequestNextDialog();  // the story character asks for its next line
}

// Five characters give 10 * 5 + 20 = 70; from six on the cap of 75 holds.
float SpeechBubble::WidthFor(int32_t n) const { return std::min(10.f * n + 20, 75.f); }
float PublicSpeachBubble::WidthFor(int32_t n) const { return std::min(20.f * n + 20, 120.f); }
float BattleSpeachBubble::WidthFor(int32_t n) const { return std::min(30.f * n + 30, 360.f); }

platform::Rect SpeechBubble::WorldRect() {
  if (!TextParentRect) return {};
  // A world canvas takes its pixel scale when first drawn; a bubble not drawn yet is measured with it.
  if (platform::Canvas* canvas = TextParentRect->Object()->GetComponentInParent<platform::Canvas>())
    if (platform::Canvas* root = canvas->RootCanvas(); root && root->IsWorldSpace())
      root->FitToScreen(platform::Screen::Width(), platform::Screen::Height());
  return TextParentRect->ScreenRect();
}

platform::Rect SpeechBubble::WorldRectFor(const std::string& value) {
  if (!TextParentRect) return {};
  // The width grows about the bubble's middle; the world is as many units to a bubble pixel as now.
  const platform::Rect now = WorldRect();
  const float pixels = TextParentRect->Size().x;
  // A box without width would divide by zero, so the scale becomes 0 and the predicted rectangle
  // has no width.
  const float unitsPerPixel = pixels > 0 ? now.width / pixels : 0;
  const float width = WidthFor(static_cast<int32_t>(Typewriter::CharCount(Line(value)))) * unitsPerPixel;
  // Half the difference moves the left edge: x 100 and width 50 growing to 70 give x 90, and the
  // middle stays at 125.
  return {now.x + (now.width - width) / 2, now.y, width, now.height};
}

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
  // The label inherits the bubble's flip, so a second -1 cancels it.
  if (_text) _text->Object()->SetLocalScale({x, 1});
}
