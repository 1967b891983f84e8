#pragma once
// The loot table of a unit kind (or a story stage): rows of a catalog item and its drop percent,
// the item picked from the ingredient browser's loot listing, which shows how often units already
// drop each item.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/authoring/catalog/IngredientPanel.h"

class LootSlot;

class LootCreatorPanel : public platform::Component {
 public:
  // Percents above this are cut to it: a loot chance is at most certain.
  static constexpr int32_t kMaxPercent = 100;

  platform::Ref<platform::Button> _AddSlotBtn;
  // The row template.
  std::string LootSlotPrefab;
  platform::Ref<platform::SceneObject> Content;
  platform::Ref<::AssetMakerData> AssetMakerData;
  platform::Ref<::IngredientBrowser> IngredientBrowser;

  void Init(::AssetMakerData* assetMakerData, ::IngredientBrowser* ingredientBrowser);
  void ClearAll();
  void SetGameUnitData(const GameUnitData* unit);
  void CreateLoot(const std::vector<LootDropData>* list);
  LootSlot* CreateSlot(const LootDropData* entry);
  void AddNewSlotClicked();
  std::vector<LootDropData> GetLootData() const;
  std::vector<LootSlot*> Rows() const;
};

class LootBrowserSlot;

class LootSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> _ItemImage;
  platform::Ref<platform::InputField> _percentInputField;
  platform::Ref<platform::Button> _deleteBtn, _pickItemBtn;
  std::string ItemID;
  int32_t LootPercent = 0;
  platform::Ref<::LootCreatorPanel> LootCreatorPanel;
  platform::Ref<::AssetMakerData> AssetMakerData;

  void Init(::LootCreatorPanel* panel, ::AssetMakerData* assetMakerData, const ::LootDropData* entry);
  ::LootDropData LootDropData() const { return {ItemID, LootPercent}; }
  void SetLootDropData(const ::LootDropData* entry);
  void SetLootPercent(const std::string& text);
  void OnDelete();
  void OnPickItem();
  void OnItemSelected(LootBrowserSlot* slot);
  void UpdateItemID(const std::string& itemId);
};

class LootBrowserSlot : public IngredientBrowserSlot {
 public:
  platform::Ref<::LootSlot> LootSlot;
  platform::Ref<::LootCreatorPanel> LootCreatorPanel;
  platform::Ref<platform::Label> _LootDropCount;
  platform::Ref<::AssetMakerData> AssetMakerData;

  void Init(const ::CatalogItem& catalogItem, ::LootCreatorPanel* lootPanel, ::IngredientBrowser* browser,
            ::AssetMakerData* assetMakerData, ::LootSlot* lootSlot);
  void SelectSlot() override;
  void UpdateDropCount();
  // The count text of an item: how many unit loot rows drop it and their average percent.
  static std::string DropCountText(const ::AssetMakerData* data, const std::string& itemId);
};
