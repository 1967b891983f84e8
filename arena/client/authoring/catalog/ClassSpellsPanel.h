#pragma once
// The list of spells a fighter class (or a unit kind) knows, by action number, and the picker of
// catalog spells that adds one. A listed spell the catalog no longer holds stays as an "unknown"
// row and is saved unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "arena/client/authoring/AssetMaker.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class ClassSpellSelectWindow;
class ClassSpellSlot;

class ClassSpellsPanel : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> content;
  platform::Ref<platform::Button> addSpellButton;
  platform::Ref<ClassSpellSelectWindow> classSpellSelectWindow;
  // The template rows are made from.
  std::string _rowTemplate;
  platform::Ref<::AssetMakerData> AssetMakerData;

  void Init(::AssetMakerData* assetMakerData);
  void Clear();
  void AddSpell(int spellName);
  // Empties the list, then adds each (none: stays empty).
  void AddSpells(const std::vector<int32_t>* spellList);
  std::vector<int32_t> GetSpells() const;
  std::vector<std::string> GetSpellIds() const;
  void OpenClassSelectWindow();
  std::vector<ClassSpellSlot*> Rows() const;
};

// The catalog spell of an action and its title entry, when both are there.
const AuthoringCatalogItem* FindCatalogSpell(const ::AssetMakerData* data, int spellName);

class ClassSpellSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> SpellImage;
  platform::Ref<platform::Label> SpellNameText;
  platform::Ref<platform::Button> DeleteButton;
  int32_t SpellName = 0;
  platform::Ref<::AssetMakerData> AssetMakerData;

  void Init(int spellName, ::AssetMakerData* assetMakerData);
  void LoadSpell(int spellName);
  void Delete();
  // The row names a spell the catalog (or its title texts) lacks.
  bool IsUnknown() const { return _unknown; }

 private:
  bool _unknown = false;
};

class ClassSpellWindowSlot;

class ClassSpellSelectWindow : public platform::Component {
 public:
  bool _includeDefaultSpells = false;
  platform::Ref<platform::SceneObject> content;
  platform::Ref<::ClassSpellsPanel> ClassSpellsPanel;
  std::string _slotTemplate;

  void Init(::ClassSpellsPanel* classSpellsPanel);
  void Open(const std::vector<std::string>& alreadyKnownSpells);
  void Clear();
  void SelectSpell(int spellName);
  std::vector<ClassSpellWindowSlot*> Entries() const;
};

class ClassSpellWindowSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> spellImage;
  platform::Ref<platform::Label> spellNameText;
  int32_t SpellName = 0;
  platform::Ref<::ClassSpellSelectWindow> ClassSpellSelectWindow;

  void Init(::ClassSpellSelectWindow* classSpellSelectWindow, int spellName);
  void LoadSpell();
  void OnClick();
  void Delete();
};
