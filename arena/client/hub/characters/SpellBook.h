#pragma once
// The paged spell book over the spell screen: every spell the player holds, a page at a time, each
// on the background of its kind (the fighter's own, on the fighter, in the book).
#include <cstdint>
#include <vector>

#include "foundation/records/PlayerRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

class SpellSlotPanel;
class SpellBookSlotPreset;

namespace hub {

class SpellBook : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> _arrowLeft, _arrowRight;
  platform::Ref<::SpellSlotPanel> SpellSlotPanel;
  std::vector<::SpellDataExpanded> SpellBookSpells;
  platform::Ref<::SpellBookSlotPreset> SpellBookSlotPreset;
  std::vector<platform::Ref<platform::SceneObject>> _floatingBookObjects;
  int32_t currentPage = 0;
  int32_t LastPage = 1;

  void Init(::SpellSlotPanel* panel);
  int32_t CurrentPage() const { return currentPage; }
  void SetCurrentPage(int32_t page);
  void GoLeft();
  void GoRight();
  void UpdateSpellBook() {}
  // Takes the spells to page through when they differ from the ones held (a spell chosen or
  // moved), keeping the page when it still exists.
  void Load(const std::vector<::SpellDataExpanded>& spells);
  void PlaySpellBookSound();

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  bool _initialised = false;
  bool _loaded = false;
};

// The book's own view and mediator hold nothing: the book is part of the spells tab's view.
class SpellBookView : public platform::Component {};

class SpellBookMediator : public platform::Component {
 public:
  static SpellBookMediator* Instance() { return s_instance.Get(); }

 protected:
  void Initialise() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<SpellBookMediator> s_instance;
};

}  // namespace hub
