#pragma once
// A story character standing on the hub's base: it says conversation lines and answers taps in its
// speech bubble, and flinches when a daily chest is picked.
#include <string>

#include "arena/client/world/ambient/StoryCharacterDialogGenerator.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Animator;
}
class SpeechBubble;

namespace world {

class StoryCharacterManager;

class StoryCharacter : public platform::Component {
 public:
  StoryCharacterType _type = StoryCharacterType::Morphus;
  platform::Ref<SpeechBubble> _speechBubble;
  platform::Ref<world::StoryCharacterManager> StoryCharacterManager;
  platform::Ref<platform::Animator> Animator;
  float Timer = 0;
  float NextTriggerTime = 0;

  void Init(world::StoryCharacterManager* manager);
  // A conversation line; false when the character is not in the scene to say it.
  bool OnDialog(const std::string& msg);
  void OnPressedResponse(const std::string& msg);
  void OnStoryCharacterPressed();
  void GetScared();
  void OnBubbleEnd();
  bool BubbleShowing() const;
};

}  // namespace world
