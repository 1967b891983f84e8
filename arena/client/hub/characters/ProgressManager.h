#pragma once
// Shows the spell book's and the blacksmith's places once the story has brought them: their hub
// characters and the character page's spells and blacksmith tabs.
#include "foundation/records/PlayerRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

class ProgressManager : public platform::Component {
 public:
  static ProgressManager* Instance() { return s_instance.Get(); }

  platform::Ref<platform::SceneObject> _mageCharacter, _blackSmithCharacter;
  platform::Ref<platform::SceneObject> _spellBookTab, _craftingTab;

  void UpdateProgress(const PlayerGameProgress& progress);
  void UnlockSpellBook(bool unlocked);
  void UnlockBlackSmiths(bool unlocked);

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<ProgressManager> s_instance;
};
