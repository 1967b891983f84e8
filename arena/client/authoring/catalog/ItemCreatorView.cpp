/*
 * Fills the item editor's fields from a catalog item's custom data, checks them before a save and
 * writes them back. The item's CustomData string holds a serialized CustomCatalogItemData, and
 * both directions go through it. SaveItem gathers the sorted recipe into _ingredientIds, and
 * WriteCustomData stores that member instead of asking the panel again, so the recipe has to be
 * gathered first. Drop-down choices travel as option positions, both when loaded and when saved.
 * The work common to catalog entries stays in CatalogCreatorView, whose version of each overridden
 * step is called from here, except for WriteCustomData.
 */
#include "arena/client/authoring/catalog/ItemCreatorView.h"

#include <fmt/format.h>

#include <algorithm>

#include "arena/client/authoring/catalog/EffectCreatorView.h"
#include "arena/client/authoring/catalog/EquipmentSpriteCreator.h"
#include "arena/client/authoring/catalog/IngredientPanel.h"
#include "arena/client/authoring/catalog/ItemDropDown.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/ItemEnums.h"
#include "arena/rules/ItemInfo.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

using platform::Log;

namespace {

// A drop-down that is not wired reads as position 0, so the price and the saved data then use the
// value 0 for it.
int Position(const platform::Ref<platform::Dropdown>& d) { return d ? d->Value() : 0; }

// Sets the choice without notifying listeners, so loading an item does not look like an edit by
// the user.
void SetPosition(const platform::Ref<platform::Dropdown>& d, int value) {
  if (d) d->SetValueWithoutNotify(value);
}

// Takes its argument by value: the caller's list keeps its order and only the copy is sorted.
std::vector<std::string> Sorted(std::vector<std::string> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace

void ItemCreatorView::Create() {
  // Fills the lists now instead of waiting for their first frame, so their options exist before
  // the base Create runs. Init does nothing on a list that is already filled, so its later
  // first-frame call is harmless.
  for (auto* d : {&_typeDropDown, &_subTypeDropDown, &_rarityDropDown, &_purchasabilityDropDown})
    if (*d)
      if (auto* list = (*d)->Object()->GetComponent<ItemDropDown>()) list->Init();
  CatalogCreatorView::Create();
  IngredientPanel = platform::Ref<::IngredientPanel>(Object()->GetComponentInChildren<::IngredientPanel>(true));
  if (IngredientPanel) IngredientPanel->ItemCreatorView = platform::Ref<CatalogCreatorView>(this);
  // Both expiry fields take whole numbers of at most 16 characters. A placeholder that is not a
  // label is left alone; a label shows the expected format and may shrink to size 10, with its
  // present size as the upper limit.
  for (auto* f : {&_purchasableExpiry, &_discountExpiry}) {
    if (!*f) continue;
    (*f)->SetContentType(platform::InputField::ContentType::IntegerNumber);
    (*f)->SetCharacterLimit(16);
    if (auto* placeholder = dynamic_cast<platform::Label*>((*f)->Placeholder()))
      placeholder->SetText(std::string(GameSpecs::EXPIRY_FORMAT)), placeholder->SetAutoSize(true, 10, placeholder->FontSize());
  }
}

void ItemCreatorView::OnItemImageClicked() {
  // The pop-up handler may be absent; the image browser is opened all the same.
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (popUps) popUps->ShowLoadingPopUp(8, false);
  if (_itemImageBrowser) _itemImageBrowser->Object()->SetActive(true);
  if (popUps) popUps->HideLoadingPopUp();
}

// Prices what the fields hold now, not the saved item. Without effects it prices with an empty
// effect list, whereas without stats there is no price at all.
std::string ItemCreatorView::SuggestedPriceText() const {
  std::optional<::Stats> stats = Stats();
  if (!stats) return "?";
  std::optional<::ItemEffects> effects = Effects();
  return std::to_string(ItemInfo::GetPrice(*stats, effects ? effects->Effects : std::vector<ItemEffect>{},
                                           static_cast<ItemType>(Position(_typeDropDown)),
                                           static_cast<ItemSubType>(Position(_subTypeDropDown)),
                                           static_cast<RarityType>(Position(_rarityDropDown))));
}

void ItemCreatorView::UpdateCreator() {
  // While a recipe ingredient is being picked the editor waits, keys included.
  if (IngredientPanel && IngredientPanel->_ingredientBrowser && IngredientPanel->_ingredientBrowser->Object()->ActiveInHierarchy())
    return;
  CatalogCreatorView::UpdateCreator();
  // Recomputes the price on every twelfth call that gets this far: the count must reach 12 to pass
  // 11, then starts again at 0. Calls that return early during ingredient picking do not count.
  if (++itemUpdateCount > 11) {
    itemUpdateCount = 0;
    if (_suggestedPrice) _suggestedPrice->SetText(SuggestedPriceText());
  }
}

void ItemCreatorView::ClearItem() {
  CatalogCreatorView::ClearItem();
  if (IngredientPanel) IngredientPanel->Clear();
}

void ItemCreatorView::LoadItem(const ::CatalogItem* catalogItem) {
  CatalogCreatorView::LoadItem(catalogItem);
  // From here on the member CatalogItem is read, not the argument, so the base load has to come
  // first. A null argument, empty custom data and data that cannot be parsed all end in the same
  // early return, which leaves the fields below as the base load left them.
  auto data = catalogItem && !CatalogItem.CustomData.empty()
                  ? RecordSerializer::Deserialize<CustomCatalogItemData>(CatalogItem.CustomData)
                  : std::nullopt;
  if (!data) {
    Log::Debug("Could not deserialize customData!");
    return;
  }
  // Gives the catalog entry the freshly parsed data, because the duplicate recipe check in
  // SaveItem compares against this parsed copy and not against the CustomData string.
  if (AuthoringCatalogItem* stored = FindInCatalog(CatalogItem.ItemId)) stored->CustomCatalogItemData = *data;
  SetPosition(_typeDropDown, data->type);
  SetPosition(_subTypeDropDown, data->sub_type);
  SetPosition(_rarityDropDown, data->rarity);
  if (_discountExpiry) _discountExpiry->SetTextWithoutNotify(data->discountExpire);
  SetPosition(_purchasabilityDropDown, data->purchasable);
  if (_purchasableExpiry) _purchasableExpiry->SetTextWithoutNotify(data->purchExpire);
  if (IngredientPanel) IngredientPanel->SetIngredients(&data->ingredientIds);
  if (StatsCreatorPanel) StatsCreatorPanel->AddStats(&data->Stats);
  if (EffectsCreatorPanel) EffectsCreatorPanel->AddEffects(&data->Effects);
}

bool ItemCreatorView::SaveItem() {
  if (!AssetMakerData || !AssetMakerData->CatalogItems) return false;
  CatalogItem.ItemClass = ItemClass::Item;
  // Sorting makes the comparison below ignore slot order but still count repeats: b, a equals a,
  // b, while a, a, b differs from a, b, b.
  _ingredientIds = Sorted(IngredientPanel ? IngredientPanel->GetIngredients() : std::vector<std::string>{});
  if (_ingredientIds.size() > 1) {
    for (const AuthoringCatalogItem& other : *AssetMakerData->CatalogItems) {
      // The item itself is skipped by id, otherwise saving it again with an unchanged recipe would
      // be refused. Entries without parsed data have no recipe to compare.
      if (other.CatalogItem.ItemId == CatalogItem.ItemId || !other.CustomCatalogItemData) continue;
      const auto& theirs = other.CustomCatalogItemData->ingredientIds;
      if (!theirs.empty() && Sorted(theirs) == _ingredientIds) {
        ShowMessage(WarningCategory::Error, "Ingredients are the same as: " + other.CatalogItem.DisplayName);
        return false;
      }
    }
  }
  // An empty recipe is allowed and means the item is not crafted from others; a single ingredient
  // is refused.
  if (_ingredientIds.size() == 1) {
    ShowMessage(WarningCategory::Error, "Ingredients count must be either 0 or a value between 1 and 4 (incl.) ");
    return false;
  }
  const auto type = static_cast<ItemType>(Position(_typeDropDown));
  const auto subType = static_cast<ItemSubType>(Position(_subTypeDropDown));
  // The level rule is waived when either the subtype is one of the two consumable kinds or the
  // type is one of the two purchasable ones. For the rest, a missing level and a level of 0 are
  // refused alike.
  if (subType != ItemSubType::Consumable && subType != ItemSubType::NoneConsumable && type != ItemType::Purchasable_Unique &&
      type != ItemType::Purchasable_Stackable) {
    // The level as the stat list holds it now, not as last shown.
    std::optional<Stat> level = StatsCreatorPanel ? StatsCreatorPanel->GetStatSlot(static_cast<int>(StatName::Level)) : std::nullopt;
    if (!level || level->stat_value == 0) {
      ShowMessage(WarningCategory::Error, "Equipable items need a level!");
      return false;
    }
  }
  IsStackable = type == ItemType::Purchasable_Stackable;
  // Runs after all the checks, so a refused item never reaches the base save. The success message
  // depends on its result.
  if (!CatalogCreatorView::SaveItem()) return false;
  ShowMessage(WarningCategory::Success, fmt::format("Item {0} Saved!", CatalogItem.DisplayName));
  return true;
}

void ItemCreatorView::WriteCustomData(::CatalogItem& item) {
  // The old data is read for its version alone. The new record starts from defaults, so a field
  // that is not set below is not carried over from the old one.
  auto previous = item.CustomData.empty() ? std::nullopt : RecordSerializer::Deserialize<CustomCatalogItemData>(item.CustomData);
  CustomCatalogItemData data;
  // Version 4 becomes 5; an item with no custom data, or with data that cannot be parsed, starts
  // at 0.
  data.version = previous ? previous->version + 1 : 0;
  data.type = static_cast<uint8_t>(Position(_typeDropDown));
  data.sub_type = static_cast<uint8_t>(Position(_subTypeDropDown));
  data.rarity = static_cast<uint8_t>(Position(_rarityDropDown));
  data.purchasable = static_cast<uint8_t>(Position(_purchasabilityDropDown));
  data.purchExpire = _purchasableExpiry ? _purchasableExpiry->Text() : std::string();
  data.discountExpire = _discountExpiry ? _discountExpiry->Text() : std::string();
  if (std::optional<::Stats> stats = Stats()) data.Stats = *stats;
  if (std::optional<::ItemEffects> effects = Effects()) data.Effects = *effects;
  data.ingredientIds = _ingredientIds;
  if (data.Stats.StatValues)
    for (const auto& [stat, value] : *data.Stats.StatValues)
      Log::Debug(fmt::format("<color=purple>Stat: {0} - Addere: {1}, Multi: {2}</color>", stat, value.A, value.M));
  // If serializing fails, the item keeps the custom data it had.
  item.CustomData = RecordSerializer::Serialize(data).value_or(item.CustomData);
}
