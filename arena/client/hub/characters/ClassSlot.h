#pragma once
// Fighter classes on screen: a class slot (icon and name, a lock when the class must be bought),
// the class description window with its back history, and the second-tier choice that opens for a
// first-tier fighter from level 10.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/rules/CatalogItemExpanded.h"
#include "foundation/records/ClassType.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class CharacterDescription;

#define CHARACTER_DESCRIPTION_TYPE(X) X(Null, 0) X(ClassSelect, 1) X(SecondTierSelect, 2)
NAMED_ENUM(CharacterDescriptionType, int32_t, CHARACTER_DESCRIPTION_TYPE)
#undef CHARACTER_DESCRIPTION_TYPE

// The class of a catalogue class entry; Unassigned without character data.
::ClassType ClassOf(const CatalogItemExpanded& entry);
// The first class entry of the client catalogue with that class; none when missing.
::CatalogItemExpanded::Ptr FindClassEntry(::ClassType classType);
// True when the class needs an unlock item the player has not bought.
bool IsClassLocked(::ClassType classType);

class ClassSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> _classImage, _lockedClassImage;
  platform::Ref<platform::Label> _className;
  platform::Ref<platform::Animator> _animator;
  ::CatalogItemExpanded::Ptr CatalogItemExpanded;
  CharacterDescriptionType Type = CharacterDescriptionType::Null;

  void SetCharacterItem(::CatalogItemExpanded::Ptr entry, CharacterDescriptionType type);
  void RefreshSlot();
  // Slots 1 and 4 stand out of the row, one up, one down.
  void SetSlotId(int32_t id);
  void OnClick();

 protected:
  void OnFirstFrame() override;
};

// A pressable class picture in the description's second-tier panel.
class ClassImageSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> _image;
  ::CatalogItemExpanded::Ptr CatalogItemExpanded;
  bool IsPressable = false;
  void SetItem(::CatalogItemExpanded::Ptr entry, bool pressable);
  void OnClick();
};

class ClassImageSlotPanel : public platform::Component {
 public:
  std::vector<platform::Ref<ClassImageSlot>> ClassImageSlots;
  // The template a further slot is made from when every slot is in use.
  std::string SlotTemplate;
  void SetClass(::ClassType classType);

 private:
  bool _init = false;
};

// One of the class's abilities in the description: its picture; a tap opens the spell's window.
class ClassSpellImageSlot : public platform::Component {
 public:
  bool IsInitialized = false;
  platform::Ref<platform::Image> _image;
  bool IsShown = false;
  ::CatalogItemExpanded::Ptr CatalogItemExpanded;

  void Init();
  void SetSpell(::CatalogItemExpanded::Ptr entry);
  void Hide();
  void OnClick();
};

class ClassSpellPanel : public platform::Component {
 public:
  std::vector<platform::Ref<ClassSpellImageSlot>> Slots;
  std::string SlotTemplate;
  void SetClass(::ClassType classType);

 private:
  bool _init = false;
};

class CharacterDescription : public platform::Component {
 public:
  static CharacterDescription* Instance() { return s_instance.Get(); }

  platform::Ref<ClassImageSlot> _classImage;
  platform::Ref<platform::Label> _classTitle, _classDescription;
  platform::Ref<platform::Button> _selectButton, _unlockButton;
  platform::Ref<ClassImageSlotPanel> _secondTierPanel;
  platform::Ref<ClassSpellPanel> _spellPanel;
  CharacterDescriptionType Type = CharacterDescriptionType::Null;
  bool IsInitialized = false;
  std::vector<::ClassType> DescriptionHistory;
  ::ClassType ClassType = ::ClassType::Unassigned;
  ::CatalogItemExpanded::Ptr CatalogItemExpanded;

  void Init();
  void ShowDescription(::CatalogItemExpanded::Ptr entry, CharacterDescriptionType type);
  void ShowDescription(::ClassType classType, CharacterDescriptionType type);
  void RefreshClasses();
  void GoToPreviousDescription();
  void OnButtonPressed();
  void SelectClass();
  void SelectSecondTierClass();
  void OnClassUnlock();
  void Hide();
  bool IsShown() const;

 protected:
  void OnShown() override { RefreshClasses(); }
  void OnHidden() override { DescriptionHistory.clear(); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<CharacterDescription> s_instance;
};

class NextClassSelectionManager : public platform::Component {
 public:
  static NextClassSelectionManager* Instance() { return s_instance.Get(); }
  platform::Ref<platform::SceneObject> Content;
  platform::Ref<ClassSlot> ClassSlotPrefab;
  std::string ClassSlotTemplate;

  void Init();
  void CheckForNextTier();
  void CreatesSecondTierClassSlots(::ClassType classType);
  void ClearAll();
  void Close();

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  int32_t _sheetIndex = -1;  // the sheet's place among its siblings before the panel opened
  bool _destroyed = false;
  bool _init = false;
  static inline platform::SingleInstance<NextClassSelectionManager> s_instance;
};
