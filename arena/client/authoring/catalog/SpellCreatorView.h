#pragma once
// The battle spell and fighter class editors on the catalog entry frame. Each edits the catalog
// entry of one action (one class): choosing an action or class loads its entry, or starts a new
// one for it. After a save they move on to a new entry.
#include <cstdint>

#include "arena/client/authoring/catalog/CatalogCreatorView.h"

class ClassSpellsPanel;

class SpellCreatorView : public CatalogCreatorView {
 public:
  platform::Ref<platform::Dropdown> _actionNameDropdown, _spellTypeDropwdown, _damageTypeDropdown, _targetDropdown,
      _rarityDropdown, _govAttributeDropdown;
  platform::Ref<platform::InputField> _hpCostInput, _mpCostInput, _spCostInput, _damageValueInput, _cooldownInput,
      _damageAttributeValue;
  bool isLoading = false;

  void Create() override;
  void LoadItem(const ::CatalogItem* catalogItem) override;
  bool SaveItem() override;
  void OnActionNameDropdown(int value);
  // The stat number of the governing attribute's option; 103 when it names none.
  int GoverningStat() const;
  int FindActionEventNameOptionId(int actionName) const;
  int GoverningStatDropdownIndex(int statName) const;
  // The action number of the chosen option.
  int ChosenAction() const;

 protected:
  void WriteCustomData(::CatalogItem& item) override;
};

class ClassCreatorView : public CatalogCreatorView {
 public:
  platform::Ref<platform::Dropdown> _className;
  platform::Ref<::ClassSpellsPanel> ClassSpellsPanel;
  bool isLoading = false;
  // Set by each save; the catalog record has no such field, so it stays with the editor.
  bool CanBecomeCharacter = false;

  void Create() override;
  void Init() override;
  void LoadItem(const ::CatalogItem* catalogItem) override;
  bool SaveItem() override;
  void OnClassTypeDropdown(int value);

 protected:
  void WriteCustomData(::CatalogItem& item) override;
};

class SpellCreatorMediator : public CatalogCreatorMediatorOf<SpellCreatorView> {};
class ClassCreatorMediator : public CatalogCreatorMediatorOf<ClassCreatorView> {};
