#pragma once
// The item editor on the catalog entry frame: type, subtype, rarity, purchasability, the recipe
// and a suggested price; its rules refuse a recipe another item has, a one-ingredient recipe and an
// equipable item without a level. Also the editor view without fields of its own.
#include <cstdint>

#include "arena/client/authoring/catalog/CatalogCreatorView.h"

class IngredientPanel;

class ItemCreatorView : public CatalogCreatorView {
 public:
  platform::Ref<platform::Label> _suggestedPrice;
  platform::Ref<platform::Dropdown> _typeDropDown, _subTypeDropDown, _rarityDropDown, _purchasabilityDropDown;
  platform::Ref<platform::InputField> _purchasableExpiry, _discountExpiry;
  platform::Ref<::IngredientPanel> IngredientPanel;
  int32_t itemUpdateCount = 0;
  // Set by each save from the type; the catalog record has no such field (the game derives it from
  // the type), so it stays with the editor.
  bool IsStackable = false;

  void Create() override;
  void OnItemImageClicked();
  void LoadItem(const ::CatalogItem* catalogItem) override;
  bool SaveItem() override;
  void ClearItem() override;
  // The suggested price of the fields as shown ("?" without a stat list).
  std::string SuggestedPriceText() const;

 protected:
  void UpdateCreator() override;
  void WriteCustomData(::CatalogItem& item) override;

 private:
  std::vector<std::string> _ingredientIds;
};

// An editor view without fields or behaviour.
class OneLinerCreatorView : public platform::View {};

class ItemCreatorMediator : public CatalogCreatorMediatorOf<ItemCreatorView> {};
class OneLinerCreatorMediator : public platform::MediatorOf<OneLinerCreatorView> {};
