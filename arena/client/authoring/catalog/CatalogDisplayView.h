#pragma once
// The authoring tool's catalog browser: one slot per item, spell or fighter class of the data set,
// category toggles, a text search and a fixed sort. A click on a slot loads its entry into the
// editor the browser serves.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "arena/client/authoring/AssetMaker.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/ui/UiForward.h"

class CatalogItemSlot;

class CatalogDisplayView : public platform::View {
 public:
  enum class CreationType : int32_t { Item = 0, Spell = 1, Effect = 2, Character = 3, Trophy = 4 };
  static constexpr const char* SLOT_TEMPLATE = "Prefabs/AssetMaker/CatalogItemSlot";
  static constexpr const char* EFFECT_SLOT_TEMPLATE = "Prefabs/AssetMaker/EffectDataSlot";
  static constexpr const char* TROPHY_SLOT_TEMPLATE = "Prefabs/AssetMaker/TrophyDataSlot";

  CreationType Type = CreationType::Item;
  platform::Ref<platform::SceneObject> _template;
  platform::Ref<platform::SceneObject> _viewPort;
  std::string _itemSlot = SLOT_TEMPLATE;
  platform::Ref<platform::SceneObject> _content;
  platform::Ref<platform::SceneObject> _toggleParent;
  std::vector<std::string> toggleStrings;
  platform::Ref<::AssetMakerData> AssetMakerData;
  // The editor this browser loads entries into (the entry editors set it).
  std::function<void(const CatalogItem&)> CatalogCreatorView;
  std::vector<platform::Ref<CatalogItemSlot>> CatalogItemSlots;
  std::vector<platform::Ref<platform::SceneObject>> EffectDataSlots;
  int32_t ToggleIndex = 0;
  platform::Ref<platform::InputField> SearchField;
  bool isInitialized = false;
  platform::Ref<platform::SceneObject> CachedToggle;

  void UpdateCatalogList();
  void UpdateSearch(platform::InputField* searchField);
  void SwitchToggle(platform::SceneObject* toggle);
  void ClearSearchText();
  void RefreshList();
  // The slots in the order shown.
  std::vector<CatalogItemSlot*> ShownSlots() const;
  // Builds one toggle (its unselected look first, its label second) under the toggle parent.
  static platform::SceneObject* MakeToggle(platform::SceneObject* parent, const std::string& label);
  // Once its objects are made (hidden ones too): the builder calls it.
  void Create();

 protected:
  void Initialise() override { RegisterWithContext(); }
  void OnShown() override;

 private:
  void MakeToggles();
  void Sort();
};

class CatalogItemSlot : public platform::View {
 public:
  platform::Ref<platform::Image> _image;
  platform::Ref<platform::Label> text;
  platform::Ref<platform::SceneObject> _ingredientsTransform;
  platform::Ref<::AssetMakerData> AssetMakerData;
  std::function<void(const CatalogItem&)> catalogCreatorView;

  void SetCatalogItem(const AuthoringCatalogItem& item);
  const AuthoringCatalogItem& CatalogItem() const { return _catalogItem; }
  std::string Name() const { return _catalogItem.CatalogItem.DisplayName; }
  int32_t ItemType() const { return _catalogItem.CustomCatalogItemData ? _catalogItem.CustomCatalogItemData->type : 22; }
  int32_t ItemSubType() const { return _catalogItem.CustomCatalogItemData ? _catalogItem.CustomCatalogItemData->sub_type : 10; }
  void OnClick();
  void RefreshCustomData();
  void RefreshView();
  // The description texts.
  std::string ItemDescription() const;
  std::string SpellDescription() const;

 private:
  AuthoringCatalogItem _catalogItem;
};

// Named types of the browser without behaviour of their own.
class BrowsedImage : public platform::Component {};
class CatalogDisplayMediator : public platform::MediatorOf<CatalogDisplayView> {};
