/*
 * Builds a catalogue entry from three sources: the backend item, its title texts and the custom
 * data decoded from the item's text. Expand runs at construction and at each change of the backend
 * item, and the item class decides which record is decoded. Entries of class Item then get their
 * prices, and visibility is derived from the price texts, so costs must come first. UpdatePurchase
 * adds the real-money price later, once store products are known. The getters read the decoded
 * records and return a fixed fallback when the record is absent.
 */
#include "arena/rules/CatalogItemExpanded.h"

#include <charconv>

#include "arena/rules/ItemCatalog.h"
#include "arena/rules/ItemInfo.h"
#include "foundation/records/StatName.h"
#include "arena/rules/TitleDataSource.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/RecordSerializer.h"

namespace {
// Shown as the text when there is no title entry, no title source or no backend item to take a
// name from.
constexpr std::string_view kNull = "NULL";

// Tries the requested language, then "ENG". A text that is present but empty counts as found, so
// it is returned without trying English, and LocalisedText then falls back to the catalogue name.
std::string TextForLanguage(const platform::Dictionary<std::string, std::string>& map, const std::string& language) {
  if (const std::string* text = map.Find(language)) return *text;
  if (const std::string* text = map.Find("ENG")) return *text;
  return {};
}
}  // namespace

// ---- CustomItemData

CustomItemData::CustomItemData(const platform::Dictionary<std::string, std::string>* map) {
  // Without a map the quantity keeps its default of 1; with a map it starts from 0, so a missing
  // or malformed "q" reads as 0 and not 1.
  if (!map) return;
  Quantity = 0;
  const std::string* text = map->Find(std::string(CustomItemDataKey::Quantity));
  if (!text) return;
  int32_t value = 0;
  const char* begin = text->data();
  const char* end = begin + text->size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The whole text must be the number: "7x" parses as 7 but stops before the end, so the quantity
  // stays 0. A value too large for int32_t sets the error code and also leaves 0.
  if (ec == std::errc() && ptr == end) Quantity = value;
}

platform::Dictionary<std::string, std::string> CustomItemData::GetCustomData() const {
  platform::Dictionary<std::string, std::string> map;
  map.Add(std::string(CustomItemDataKey::Quantity), std::to_string(Quantity));
  return map;
}

std::string CustomItemData::SerializeData(const Data& data) {
  return RecordSerializer::Serialize(data).value_or(std::string());
}

std::optional<CustomItemData::Data> CustomItemData::DeserializeData(std::string_view text) {
  return RecordSerializer::Deserialize<Data>(text);
}

// ---- CatalogItemExpanded

CatalogItemExpanded::CatalogItemExpanded(std::shared_ptr<const ::CatalogItem> catalogItem)
    : _catalogItem(std::move(catalogItem)) {
  Expand();
}

CatalogItemExpanded::CatalogItemExpanded(std::shared_ptr<const ::CatalogItem> catalogItem, const TitleCatalogMap* titles)
    : CatalogItemExpanded(std::move(catalogItem)) {
  // Must follow the delegated constructor, because the title is looked up by the id of the stored
  // backend item.
  SetTitleData(titles);
}

platform::Dictionary<std::string, CatalogItemExpanded::Ptr> CatalogItemExpanded::CreateDictionary(
    const std::vector<std::shared_ptr<const ::CatalogItem>>& items, const TitleCatalogMap* titles) {
  platform::Dictionary<std::string, Ptr> map;
  for (const auto& item : items) {
    if (!item) continue;
    if (!map.Add(item->ItemId, std::make_shared<CatalogItemExpanded>(item, titles)))
      platform::Log::Warning("Catalogue item listed twice: " + item->ItemId);
  }
  return map;
}

void CatalogItemExpanded::SetTitleData(const TitleCatalogMap* titles) {
  // Cleared first, so a null map or an id without a title drops the earlier title. The found title
  // is copied, so the entry doesn't depend on the map's lifetime.
  TitleCatalogItem.reset();
  if (!titles) return;
  if (const ::TitleCatalogItem* title = titles->Find(ItemId())) TitleCatalogItem = *title;
}

// Decodes again but leaves the title entry as it was; call SetTitleData as well if the title
// changes too.
void CatalogItemExpanded::UpdateCatalogItem(std::shared_ptr<const ::CatalogItem> catalogItem) {
  _catalogItem = std::move(catalogItem);
  Expand();
}

void CatalogItemExpanded::Expand() {
  // Classes other than Item never reach UpdateVisibility, so spells and characters stay visible
  // without a price.
  IsVisibleItem = true;
  if (!_catalogItem) return;
  const std::string& cls = _catalogItem->ItemClass;
  if (cls == ItemClass::Item) {
    CustomCatalogItemData = RecordSerializer::Deserialize<::CustomCatalogItemData>(_catalogItem->CustomData);
    UpdateCosts();
    UpdateVisibility();
  } else if (cls == ItemClass::Character) {
    CustomCatalogCharacterData = RecordSerializer::Deserialize<::CustomCatalogCharacterData>(_catalogItem->CustomData);
  } else if (cls == ItemClass::Spell) {
    CustomCatalogSpellData = RecordSerializer::Deserialize<::CustomCatalogSpellData>(_catalogItem->CustomData);
  }
}

void CatalogItemExpanded::UpdateCosts() {
  if (!CustomCatalogItemData) return;
  // Must be set before the GetCost calls, which read it.
  _discount = CustomCatalogItemData->discount;
  // Decoding the item again drops the store price, so UpdatePurchase has to run again to bring it
  // back.
  MoneyString.clear();
  GoldString = GetCost(CurrencyInfo::Gold);
  GemString = GetCost(CurrencyInfo::Gem);
}

// Returns the price text and also stores the discounted number in Gold or Gem: 1000 gold at a
// discount of 25 stores 750. A currency without a price gives an empty text, which
// UpdateVisibility takes as not sold for that currency.
std::string CatalogItemExpanded::GetCost(std::string_view currency) {
  if (!_catalogItem || !_catalogItem->VirtualCurrencyPrices) return {};
  const uint32_t* price = _catalogItem->VirtualCurrencyPrices->Find(std::string(currency));
  if (!price) return {};
  const int32_t value = GameSpecs::GetDiscountedValue(static_cast<int32_t>(*price), _discount);
  const uint32_t stored = static_cast<uint32_t>(value);
  if (currency == CurrencyInfo::Gold) Gold = stored;
  if (currency == CurrencyInfo::Gem) Gem = stored;
  return FormatPrice(stored);
}

std::string CatalogItemExpanded::FormatPrice(uint32_t value) { return FormatCount(value, TitleData::LanguageCode()); }

void CatalogItemExpanded::UpdatePurchase(const std::vector<platform::Product>* products) {
  if (!CustomCatalogItemData || !_catalogItem || !_catalogItem->VirtualCurrencyPrices || !products) return;
  const uint32_t* money = _catalogItem->VirtualCurrencyPrices->Find(std::string(CurrencyInfo::RealMoney));
  // The real-money amount only marks the item as sold in the store; the text shown comes from the
  // product's localized price.
  if (!money || *money == 0) return;
  for (const platform::Product& product : *products) {
    if (product.Definition.Id != _catalogItem->ItemId) continue;
    Product = product;
    MoneyString = product.Metadata.LocalizedPriceString;
    UpdateVisibility();
    return;
  }
}

// From here on the action name, effects and spell category are answered from the converted item,
// whatever class the entry has.
void CatalogItemExpanded::ConvertItemToSpell(const InventoryItem& item) {
  CustomCatalogSpellData = ItemInfo::ConvertItemToSpell(item, nullptr);
}

std::string CatalogItemExpanded::ItemId() const { return _catalogItem ? _catalogItem->ItemId : std::string(); }

::ItemType CatalogItemExpanded::ItemType() const {
  return CustomCatalogItemData ? static_cast<::ItemType>(CustomCatalogItemData->type) : ::ItemType::Size;
}

::ItemSubType CatalogItemExpanded::ItemSubType() const {
  return CustomCatalogItemData ? static_cast<::ItemSubType>(CustomCatalogItemData->sub_type) : ::ItemSubType::Size;
}

RarityType CatalogItemExpanded::Rarity() const {
  return CustomCatalogItemData ? static_cast<RarityType>(CustomCatalogItemData->rarity) : RarityType::CommonOrDefault;
}

bool CatalogItemExpanded::IsStackable() const {
  if (!CustomCatalogItemData) return false;
  // Compares raw type numbers, both ends included, so the range must be kept in step with ItemType
  // if that is renumbered.
  return CustomCatalogItemData->type >= 12 && CustomCatalogItemData->type <= 18;
}

bool CatalogItemExpanded::IsSpecialPurchase() const {
  if (!CustomCatalogItemData) return false;
  return CustomCatalogItemData->type >= 19 && CustomCatalogItemData->type <= 21;
}

::DropType CatalogItemExpanded::DropType() const {
  using D = ::DropType;
  using T = ::ItemType;
  if (!CustomCatalogItemData) return D::Null;
  const auto sub = static_cast<::ItemSubType>(CustomCatalogItemData->sub_type);
  // The armour weight is tested before the type, since the switch has no case for worn pieces:
  // boots and helmets become Armor through their sub-type, while a shield without such a sub-type
  // ends as Null.
  if (sub == ::ItemSubType::ArmorHeavy || sub == ::ItemSubType::ArmorMedium || sub == ::ItemSubType::ArmorLight)
    return D::Armor;
  switch (static_cast<T>(CustomCatalogItemData->type)) {
    case T::Weapon:
    case T::Weapon_Two_Hand: return D::Weapon;
    case T::Necklace:
    case T::Ring: return D::Ring_Necklace;
    case T::Book: return D::Tome;
    case T::Scroll: return D::Scroll;
    case T::Potion: return D::Potion;
    case T::Food: return D::Food;
    case T::Chest: return D::Chest;
    case T::Other: return D::Ingredient;
    case T::Throwable: return D::Throwable;
    default: return D::Null;
  }
}

int32_t CatalogItemExpanded::Level() const {
  // Tells two absences apart: -1 means no item data or no stats at all, 0 means stats without a
  // level. Stats are keyed by the stat's number written as text.
  if (!CustomCatalogItemData || !CustomCatalogItemData->Stats.StatValues) return -1;
  const StatFloat* level = CustomCatalogItemData->Stats.StatValues->Find(std::to_string(static_cast<int32_t>(StatName::Level)));
  if (!level) return 0;
  return ItemInfo::TruncateToInt(level->A);
}

::SpellCategoryType CatalogItemExpanded::SpellCategoryType() const {
  return SpellInfo::GetSpellCategory(CustomCatalogSpellData ? &*CustomCatalogSpellData : nullptr);
}

int32_t CatalogItemExpanded::ActionEventName() const {
  return CustomCatalogSpellData ? CustomCatalogSpellData->actionName : 0;
}

const ItemEffects* CatalogItemExpanded::Effects() const {
  return CustomCatalogSpellData ? &CustomCatalogSpellData->Effects : nullptr;
}

std::vector<CatalogItemExpanded::ConstPtr> CatalogItemExpanded::Ingredients() const {
  if (!_ingredients) {
    // Created before the lookup, so the first read fixes the list even when it is empty, for
    // example because no catalogue was installed yet. Unknown ids are skipped and repeated ids are
    // kept.
    _ingredients.emplace();
    const ItemCatalog* catalog = ItemCatalog::Instance();
    if (CustomCatalogItemData && catalog) {
      for (const std::string& id : CustomCatalogItemData->ingredientIds)
        if (const auto* entry = catalog->CatalogExpanded().Find(id)) _ingredients->push_back(*entry);
    }
  }
  std::vector<ConstPtr> out;
  out.reserve(_ingredients->size());
  // Only entries that are still alive are returned, so the result can be shorter than the stored
  // list.
  for (const auto& weak : *_ingredients)
    if (ConstPtr entry = weak.lock()) out.push_back(std::move(entry));
  return out;
}

std::optional<std::string> CatalogItemExpanded::SpriteId() const {
  if (!TitleCatalogItem) return std::nullopt;
  return TitleCatalogItem->SpriteId;
}

std::string CatalogItemExpanded::LocalisedText(bool names, const std::string& language) const {
  if (!TitleCatalogItem || !TitleData::Source()) return std::string(kNull);
  std::string text = TextForLanguage(names ? TitleCatalogItem->DisplayNames : TitleCatalogItem->Descriptions, language);
  if (!text.empty()) return text;
  if (!_catalogItem) return std::string(kNull);
  // Used for descriptions as well as names, so an item with no description text shows its
  // catalogue name there.
  return _catalogItem->DisplayName;
}

std::string CatalogItemExpanded::DisplayName() const { return LocalisedText(true, TitleData::LanguageCode()); }
std::string CatalogItemExpanded::Description() const { return LocalisedText(false, TitleData::LanguageCode()); }
std::string CatalogItemExpanded::GetEnglishDescription() const { return LocalisedText(false, "ENG"); }
