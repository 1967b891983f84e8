#pragma once
// The story characters of the arena world: told when the language changed, after the strings were
// reloaded, so their dialogues follow.
#include "foundation/Option.h"
#include "platform/core/SceneObject.h"

class StoryCharacterManager : public platform::Component {
 public:
  // Absent outside the arena world.
  static StoryCharacterManager* Instance() { return s_instance.Get(); }

  // Regenerates the dialogues in the current language when there is a dialogue generator.
  virtual void OnLanguageChanged() {}

 protected:
  void Initialise() override {
    s_instance.Claim(this);
    Option::LanguageChanged.Add(this, [this] { OnLanguageChanged(); });
  }
  void OnDestroyed() override {
    s_instance.Release(this);
  }

 private:
  static inline platform::SingleInstance<StoryCharacterManager> s_instance;
};
