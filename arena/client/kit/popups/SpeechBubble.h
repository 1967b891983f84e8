#pragma once
// A one-line bubble over a character in the arena world: it sizes itself to the line, stays up for
// its time and hides. Hub story characters, the crowd's spectators and battle fighters each use
// their kind; they differ only in how wide the bubble grows per character.
#include <cstdint>
#include <string>

#include "arena/client/kit/effects/SplashEffects.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Image;
class Label;
class RectTransform;
}  // namespace platform

class SpeechBubble : public platform::Component {
 public:
  platform::Ref<platform::Label> _text;
  platform::Ref<platform::Image> _image;
  platform::Ref<platform::Component> StoryCharacter;
  platform::Ref<platform::SceneObject> TextBubble;
  platform::Ref<platform::SceneObject> ImageBubble;
  platform::Ref<platform::RectTransform> TextParentRect;
  bool isImageBubble = true;
  float life_time = 2.6f;
  float Timer = 0;

  bool IsVisible() const { return isVisible; }
  void SetIsVisible(bool value);

  void Init(platform::Component* speaker);
  void Show(const std::string& value);
  void Hide();
  virtual void Resize(int32_t charLength);
  // The bubble's width for a line of that many characters.
  virtual float WidthFor(int32_t charLength) const;
  // Where the bubble stands in the world while showing that line: its place and height, the line's width.
  platform::Rect WorldRectFor(const std::string& value);
  // Where it stands now.
  platform::Rect WorldRect();

 protected:
  void Tick() override;
  bool isVisible = false;
};

class PublicSpeachBubble : public SpeechBubble {
 public:
  float WidthFor(int32_t charLength) const override;
};

class BattleSpeachBubble : public SpeechBubble {
 public:
  float WidthFor(int32_t charLength) const override;
  // Right faces right; anything else faces left. The text is mirrored with it to stay readable.
  void SetDirection(kit::DirectionType direction);
};

// Marks the bubble templates' anchor.
class SpeachBubblePositioner : public platform::Component {};
