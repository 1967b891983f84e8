#pragma once
// The item editor's recipe: four slots of catalog items, their summed gold price with a suggested
// minimum price, and the searchable browser that fills a slot. A recipe id the catalog no longer
// knows stays in its slot, marked unknown, and is saved as it was.
#include <cstdint>
#include <string>
#include <vector>

#include "arena/client/authoring/AssetMaker.h"
#include "platform/binding/View.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiForward.h"
#include "platform/ui/EventSystem.h"

class CatalogCreatorView;
class IngredientBrowser;
class IngredientSlot;
class IngredientBrowserSlot;
class LootCreatorPanel;
class LootSlot;

class IngredientPanel : public platform::View {
 public:
  static constexpr int CRAFT_PANEL_SIZE = 4;

  platform::Ref<platform::Button> _addItemIngredientButton, _deleteIngredientsButton;
  platform::Ref<platform::Label> _costText;
  platform::Ref<IngredientBrowser> _ingredientBrowser;
  platform::Ref<platform::SceneObject> _slotsParent;
  std::string slotPrefab;
  platform::Ref<::AssetMakerData> AssetMakerData;
  platform::Ref<CatalogCreatorView> ItemCreatorView;
  std::vector<platform::Ref<IngredientSlot>> Slots;
  float timer = 0;
  int32_t counter = 0;

  void Create();
  std::vector<std::string> GetIngredients() const;
  void SetIngredients(const std::vector<std::string>* ids);
  void Clear();
  bool IsSlotSelected() const { return isSlotSelected; }
  void SetIsSlotSelected(bool value);
  void OnSlotSelected(IngredientSlot* slot);
  void AddIngredientToSlot(const CatalogItem& item, IngredientSlot* slot);
  void OnIngredientAdded(IngredientBrowserSlot* slot);
  void OnAddPressed();
  void OnDeletePressed();
  void UpdateCost();
  int32_t Cost() const { return _cost; }
  void SetCost(int32_t cost);
  bool HasRoom() const;
  bool IsEmpty() const;
  // 5 x the nearest whole number (halves to even) of cost x 1.15 / 5.
  static int32_t SuggestedPrice(int32_t cost);
  // The price check the panel runs every 31st frame.
  void CheckPrice();

 protected:
  void Tick() override;
  // Its browser goes with it.
  void OnHidden() override;

 private:
  bool isSlotSelected = false;
  int32_t _cost = 0;
};

class IngredientSlot : public platform::Component, public platform::IPointerDownHandler {
 public:
  platform::Ref<platform::Image> _image;
  platform::Ref<platform::SceneObject> _glow;
  // Shown while the slot holds an id the catalog does not know.
  platform::Ref<platform::SceneObject> _unknownMark;
  platform::Ref<::IngredientPanel> IngredientPanel;
  ::CatalogItem CatalogItem;
  bool IsEmpty = true;

  void Init(::IngredientPanel* panel);
  const std::string& ItemId() const { return _itemId; }
  void SetItemId(const std::string& value);
  void SetCatalogItem(const ::CatalogItem& item);
  // Holds an id without its catalog entry (kept and saved unchanged).
  void SetUnknown(const std::string& id);
  bool Selected() const { return _selected; }
  void SetSelected(bool value);
  bool IsUnknown() const { return _unknown; }
  void OnPointerDown(platform::PointerEventData& data) override;

 private:
  std::string _itemId;
  bool _selected = false;
  bool _unknown = false;
};

class IngredientBrowser : public platform::View {
 public:
  platform::Ref<platform::InputField> _searchField;
  platform::Ref<platform::SceneObject> _content, _template;
  std::string _slot;
  platform::Ref<::AssetMakerData> AssetMakerData;
  platform::Ref<::IngredientPanel> IngredientPanel;
  std::vector<platform::Ref<IngredientBrowserSlot>> Slots;

  void Init(::IngredientPanel* ingredientPanel);
  void OpenBrowserForSlot(IngredientSlot* ingredientSlot);
  // The loot listing: the catalog's items as loot entries (template _lootSlot) filling a loot row.
  platform::Ref<::LootCreatorPanel> LootCreatorPanel;
  std::string _lootSlot;
  void Init(::LootCreatorPanel* lootCreatorPanel);
  void OpenBrowserForSlot(LootSlot* slot);
  void OnInputFieldUpdated(const std::string& text);
  void UpdateInputField(platform::InputField* field);

 private:
  // Hides the template and the browser, and wires the search.
  void Wire();
  // Lists the catalog's items anew, each a `Listed` made from `prefab`, for `row` of `panel`.
  template <class Listed, class Panel, class Row>
  void List(const std::string& prefab, Panel* panel, Row* row, bool emptySearch);
};

class IngredientBrowserSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> _image;
  ::CatalogItem CatalogItem;
  platform::Ref<::IngredientPanel> IngredientPanel;
  platform::Ref<::IngredientBrowser> IngredientBrowser;
  platform::Ref<::IngredientSlot> IngredientSlot;

  void Init(const ::CatalogItem& item, ::IngredientPanel* panel, ::IngredientBrowser* browser, ::AssetMakerData* data,
            ::IngredientSlot* ingredientSlot);
  virtual void SelectSlot();
};

// The icon of a catalog item by its title entry (the question mark without one).
platform::SpritePtr IngredientIcon(const ::AssetMakerData* data, const std::string& itemId);
