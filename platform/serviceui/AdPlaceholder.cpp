/*
 * Builds the ad card as a full-screen canvas kept across scene loads and rewrites its countdown on
 * each tick. Show records the frame at which the count ends, and the time left is worked out from
 * the current frame number, so no counter has to be kept in step. Reaching zero closes nothing:
 * the card stays until it is closed from outside.
 */
#include "platform/serviceui/AdPlaceholder.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

constexpr Color kBackground{0.05f, 0.05f, 0.07f, 1};
constexpr Color kTitle{0.95f, 0.95f, 0.97f, 1};
constexpr Color kCountdown{0.70f, 0.72f, 0.78f, 1};

Label* Line(SceneObject* parent, const std::string& name, const std::string& text, float size, float y, Color color) {
  Label* l = DefaultControls::CreateLabel(parent, name, text, size, {1600, size * 1.6f});
  l->SetAlignment(TextAnchor::MiddleCenter);
  l->SetColor(color);
  l->SetRaycastTarget(false);
  RectTransform::Get(l->Object())->SetAnchoredPosition({0, y});
  return l;
}

}  // namespace

AdPlaceholder* AdPlaceholder::Show(bool rewarded, int frames) {
  Canvas* canvas = DefaultControls::CreateCanvas("Ad Placeholder", kSortingOrder);
  SceneObject* root = canvas->Object();
  World::Get().KeepAlive(root);
  // Opaque and a raycast target: nothing of the game shows through or takes a press meanwhile.
  DefaultControls::CreatePanel(root, "Background", kBackground);
  // Asked for once and copied, so an open card keeps its words.
  const Words words = GameWords ? GameWords() : Words{};
  Line(root, "Title", words.title, 72, 60, kTitle);
  Label* countdown = Line(root, "Countdown", "", 40, -50, kCountdown);

  auto* p = root->AddComponent<AdPlaceholder>();
  p->_rewarded = rewarded;
  p->_words = words;
  p->_endFrame = Time::FrameCount() + std::max(frames, 0);
  p->_countdown = countdown;
  // Fills in the text at once; until the first Tick the label would be empty.
  p->ShowCountdown();
  return p;
}

void AdPlaceholder::Close(const Ref<AdPlaceholder>& placeholder) {
  AdPlaceholder* p = placeholder.Get();
  if (!p) return;
  // Destruction waits for the end of the frame; the card must not be drawn in this one.
  p->Object()->SetActive(false);
  SceneObject::Destroy(p->Object());
}

int AdPlaceholder::FramesLeft() const {
  return static_cast<int>(std::max<int64_t>(_endFrame - Time::FrameCount(), 0));
}

const std::string& AdPlaceholder::CountdownText() const {
  // Static because the function returns a reference, which must outlive the call when the label is
  // gone.
  static const std::string kNone;
  return _countdown ? _countdown->Text() : kNone;
}

void AdPlaceholder::Tick() { ShowCountdown(); }

void AdPlaceholder::ShowCountdown() {
  if (!_countdown) return;
  // Tenths of a second, rounded up: the last frame still reads 0.1, never 0.0.
  int tenths = (FramesLeft() * 10 + kNominalFrameRate - 1) / kNominalFrameRate;
  // With 31 frames left, (310 + 59) / 60 = 6 reads 0.6; with 30, 359 / 60 = 5 reads 0.5; with none
  // it reads 0.0.
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%d.%d", tenths / 10, tenths % 10);
  std::string text = _rewarded ? _words.rewardIn : _words.closesIn;
  // Only the first "{0}" is filled in; wording without one is shown as it is.
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, seconds);
  _countdown->SetText(text);
}

}  // namespace platform
