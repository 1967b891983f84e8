#pragma once
// The character page's tabs (inventory, blacksmith, spells): the pressed tab's group of objects
// shows, its lobby badge clears, the open attribute allocator takes the place of each group's
// second element, and the previous and next fighter buttons step through the roster.
#include <cstdint>
#include <optional>
#include <vector>

#include "arena/client/kit/widgets/Tab.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/binding/View.h"
#include "platform/core/SceneObject.h"

class AttributeAllocator;

class CharacterSubMenuManager : public platform::View {
 public:
  static CharacterSubMenuManager* Instance() { return s_instance.Get(); }
  platform::Ref<platform::SceneObject> _tabsParent, _rightParent;
  // Element 1 of each group is the panel the open allocator replaces.
  std::vector<platform::Ref<platform::SceneObject>> _inventoryObjects, _spellObjects, _craftingObjects;
  platform::Ref<platform::SceneObject> _leftCharacterButton, _rightCharacterButton;
  platform::Ref<::AttributeAllocator> attributeAllocator;
  std::vector<platform::Ref<kit::Tab>> tabs;
  bool isMuted = true;
  platform::Ref<kit::Tab> CurrentTab;

  // The roster position a step leads to from position i of n; none with fewer than two fighters.
  // The previous of the first fighter is the last.
  static std::optional<int32_t> StepIndex(int32_t i, int32_t n, bool right);

  ::AttributeAllocator* AttributeAllocator();
  kit::Tab::TabType TabType() const;
  void TabPressed(kit::Tab& tab) { TabPressed(tab, false); }
  void TabPressed(kit::Tab& tab, bool mute);
  void SelectTab(kit::Tab::TabType type, bool mute);
  void ShowObjects(int32_t id);
  void OnAttributeAllocatorStateChanged();
  void GoToRightCharacter() { GoToCharacter(true); }
  void GoToLeftCharacter() { GoToCharacter(false); }

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void GoToCharacter(bool right);
  bool _collected = false;
  void CollectTabs();
  static inline platform::SingleInstance<CharacterSubMenuManager> s_instance;
};
