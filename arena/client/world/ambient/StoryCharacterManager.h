#pragma once
// The hub's story characters and their talk: while the hub camera rests on the main base, every
// few seconds a conversation for the player's chapter plays one line per bubble; a tap gets a
// character's own line. It readies itself once the title data is loaded (Refresh after sign-in).
#include <list>
#include <memory>
#include <vector>

#include "arena/client/world/ambient/StoryCharacter.h"
#include "arena/client/world/ambient/StoryCharacterDialogGenerator.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace world {

class StoryCharacterManager : public platform::Component {
 public:
  std::vector<platform::Ref<StoryCharacter>> StoryCharacters;
  bool HasDialogRunning = false;
  std::list<StoryCharacterDialog> Dialogs;
  float Timer = 0;
  float NextTriggerTime = 0;
  std::unique_ptr<world::StoryCharacterDialogGenerator> StoryCharacterDialogGenerator;
  bool isInit = false;

  static StoryCharacterManager* Instance() { return s_instance.Get(); }
  // Shows the manager (which readies it) once the player's data is in.
  static void Refresh();
  // A tap on the hub reached this object: true when it was a story character (who then speaks).
  static bool Press(platform::SceneObject* tapped);
  // Builds the three characters and the manager under the lobby backdrop.
  static StoryCharacterManager* Build(platform::SceneObject& lobby);

  void OnLanguageChanged();
  void OnDailyChestPicked();
  void RequestNextDialog();
  void GenerateNewDialog();
  void OnPressed(StoryCharacter* character);
  void Init();
  void ResetClock();
  // One frame of the conversation clock.
  void Step(float dt);

 protected:
  void Initialise() override;
  void OnShown() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<StoryCharacterManager> s_instance;
};

}  // namespace world
