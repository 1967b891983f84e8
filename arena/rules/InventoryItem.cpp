/*
 * Joins an item's saved record, split into instance and location parts, with its catalogue entry,
 * and applies the rules for price, wear, levels, enchantment and identification. The entry is
 * looked up by ItemId on first use and then kept in _entry. Stats is a stored sum of the item's
 * own and the catalogue's stats; Level and GetStatValue read it, so a change to the own stats
 * shows only after RefreshStats. Changes write to the shared record through _instance and
 * _location, either of which can be null, and most methods then do nothing or give a neutral
 * answer.
 */
#include "arena/rules/InventoryItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "arena/rules/EffectEnums.h"
#include "arena/rules/ItemCatalog.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/StatBuilder.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Saturate.h"

namespace {
PotionKnowledge* g_potions = nullptr;

const std::string kLevelKey = std::to_string(static_cast<int32_t>(StatName::Level));

// Uses the aliasing constructor of shared_ptr: the result points at a member but shares ownership
// of the whole InventoryData. The record therefore lives as long as any of _record, _instance or
// _location refers to it, and writes through the parts land in the record itself.
template <class T>
std::shared_ptr<T> Alias(const std::shared_ptr<InventoryData>& owner, T* member) {
  return std::shared_ptr<T>(owner, member);
}

// Adds to both halves of a stat, A and M, and creates the value map first if the item has none.
void AddInto(Stats& stats, const std::string& key, StatFloat add) {
  if (!stats.StatValues) stats.StatValues.emplace();
  StatFloat& entry = (*stats.StatValues)[key];
  entry.A += add.A;
  entry.M += add.M;
}
}  // namespace

platform::Lease PotionKnowledge::SetInstance(PotionKnowledge* knowledge) {
  g_potions = knowledge;
  if (!knowledge) return {};
  // The release function clears the global only if it still points to the same object. With A set,
  // then B, ending A's lease leaves B in place.
  return platform::Lease(
      [](const void* k) {
        if (g_potions == k) g_potions = nullptr;
      },
      knowledge);
}
PotionKnowledge* PotionKnowledge::Instance() { return g_potions; }

// ---- construction

InventoryItem::InventoryItem() { MakeEmpty(); }

// Instance and location must be aliased from the new record after it is made, or they would go on
// pointing into the previous one. The cached entry and stats are dropped because they belong to
// the old item.
void InventoryItem::MakeEmpty() {
  Id = platform::Guid::NewGuid();
  _record = std::make_shared<InventoryData>();
  _instance = Alias(_record, &_record->ItemInstanceData);
  _location = Alias(_record, &_record->ItemLocationData);
  _entry.reset();
  Stats.reset();
}

// A null record is replaced by a fresh one, so _instance and _location are set whichever way this
// goes. A given record isn't copied: later changes to the item reach the caller's record.
InventoryItem::InventoryItem(std::string id, std::shared_ptr<InventoryData> record) : Id(std::move(id)) {
  _record = record ? std::move(record) : std::make_shared<InventoryData>();
  _instance = Alias(_record, &_record->ItemInstanceData);
  _location = Alias(_record, &_record->ItemLocationData);
  Stats.emplace();
  if (!_instance->ItemId.empty()) {
    RefreshStats();
  } else {
    platform::Log::Debug("Item Empty! " + std::to_string(_location->LId));
    // Only the instance part is detached for an empty item. _location still points into the given
    // record, so a change of slot or status is still written there.
    Id.clear();
    // The saved record stays as it is; the empty item works on a record of its own.
    _instance = std::make_shared<::ItemInstanceData>();
  }
  CheckIfIdentified();
}

// Filling _entry at once means that this item doesn't need an ItemCatalog instance for its
// catalogue data. Its stats start as the catalogue's alone, as the new record has none of its own
// to add.
InventoryItem::InventoryItem(CatalogEntryPtr entry) {
  _record = std::make_shared<InventoryData>();
  _instance = Alias(_record, &_record->ItemInstanceData);
  _location = Alias(_record, &_record->ItemLocationData);
  _entry = std::move(entry);
  if (_entry) {
    _instance->ItemId = _entry->ItemId();
    if (_entry->CustomCatalogItemData) Stats = _entry->CustomCatalogItemData->Stats;
  }
  CheckIfIdentified();
}

// ---- record access

void InventoryItem::SetQuantity(int32_t value) {
  if (_instance) _instance->Qty = value;
}

int32_t InventoryItem::Location() const {
  return _location ? _location->LId : static_cast<int32_t>(ItemLocation::Null);
}

// Unlike the other location setters, which ignore a missing record silently, this one logs a
// warning, since the item would otherwise stay where it was without a trace.
void InventoryItem::SetLocation(int32_t value) {
  if (_location) _location->LId = value;
  else platform::Log::Warning("Item without location record: " + Id);
}

void InventoryItem::SetSlotId(int32_t value) {
  if (_location) _location->SId = value;
}

void InventoryItem::SetStatus(int32_t value) {
  if (_location) _location->Status = value;
}

void InventoryItem::SetCharacterId(std::string value) {
  if (_location) _location->CId = std::move(value);
}

void InventoryItem::SetItemHP(float value) {
  if (_instance) _instance->HP = value;
}

void InventoryItem::SetAnnotation(std::optional<::Annotation> value) {
  if (_instance) _instance->Annotation = std::move(value);
}

void InventoryItem::SetIsEquipedToBattle(bool value) {
  if (!_instance) {
    platform::Log::Debug("NULL ITEM INSTANCE DATA");
    return;
  }
  _instance->BattleEquiped = value;
}

// The item keeps only the given instance data. Without a location, Location answers
// ItemLocation::Null and the slot, status and character setters have no effect.
void InventoryItem::SetItemInstanceData(std::shared_ptr<::ItemInstanceData> record) {
  _instance = std::move(record);
  _location.reset();
  _record.reset();
}

// ---- catalogue-derived

CatalogEntryPtr InventoryItem::CatalogItemExpanded() const {
  // Once found, the entry is reused even if ItemId changes later, so code that changes the id must
  // replace _entry too, as ConvertFoodItem does. A failed lookup leaves _entry null and is tried
  // again on the next call.
  if (_entry) return _entry;
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (!catalog || !_instance || _instance->ItemId.empty()) return nullptr;
  _entry = catalog->Get(_instance->ItemId);
  return _entry;
}

std::shared_ptr<const ::CatalogItem> InventoryItem::CatalogItem() const {
  auto entry = CatalogItemExpanded();
  return entry ? entry->CatalogItem() : nullptr;
}

// The pointer leads into the catalogue entry, which _entry keeps alive after the local copy is
// gone. It must not be held across a change of _entry.
const ::CustomCatalogItemData* InventoryItem::CatalogData() const {
  auto entry = CatalogItemExpanded();
  return entry && entry->CustomCatalogItemData ? &*entry->CustomCatalogItemData : nullptr;
}

::ItemType InventoryItem::ItemType() const {
  // Size serves as "no type" when the catalogue data is missing, so it matches none of the cases
  // in the switches below.
  const auto* data = CatalogData();
  return data ? static_cast<::ItemType>(data->type) : ::ItemType::Size;
}

::ItemSubType InventoryItem::ItemSubType() const {
  const auto* data = CatalogData();
  return data ? static_cast<::ItemSubType>(data->sub_type) : ::ItemSubType::Size;
}

RarityType InventoryItem::Rarity() const {
  const auto* data = CatalogData();
  return data ? static_cast<RarityType>(data->rarity) : RarityType::CommonOrDefault;
}

int32_t InventoryItem::DiscountPercent() const {
  const auto* data = CatalogData();
  return data ? data->discount : 0;
}

bool InventoryItem::IsVariableItem() const { return ItemInfo::HasVariableStats(ItemType(), ItemSubType()); }
int32_t InventoryItem::MissChance() const { return ItemInfo::GetNativeMissChance(ItemType(), ItemSubType()); }
bool InventoryItem::IsToken() const { return ItemInfo::IsToken(ItemId()); }
bool InventoryItem::IsWeapon() const { return ItemInfo::IsWeapon(ItemType()); }
bool InventoryItem::IsRepairableArmor() const { return ItemInfo::IsArmorSubType(ItemSubType()); }
bool InventoryItem::IsPurchasable() const { return ItemInfo::IsPurchasable(ItemType()); }
bool InventoryItem::IsBattleEquipable() const { return ItemInfo::IsBattleEquipable(ItemType()); }
bool InventoryItem::IsEnchantable() const { return ItemInfo::IsEnchantable(ItemType()); }
bool InventoryItem::IsEnchanting() const { return ItemInfo::IsEnchanting(ItemId()); }
bool InventoryItem::IsRepairHammer() const { return ItemId() == ItemInfo::REPAIR_HAMMER; }
bool InventoryItem::IsSharpeningStone() const { return ItemId() == ItemInfo::SHARPENNING_STONE; }
bool InventoryItem::IsUpgradeWeapon() const { return ItemId() == ItemInfo::UPGRADE_WEAP; }
bool InventoryItem::IsUpgradeArmor() const { return ItemId() == ItemInfo::UPGRADE_ARMR; }
bool InventoryItem::IsDismantling() const { return ItemId() == ItemInfo::DISMANTLE_ITEM; }
bool InventoryItem::IsIdentificationLens() const { return ItemId() == ItemInfo::LENS_IDENTIFICATION; }

// Knowledge is kept per item id, not per item: identifying one potion makes every other with that
// id count as known. Without a PotionKnowledge instance no potion is known.
bool InventoryItem::IsPotionIdentified() const {
  PotionKnowledge* potions = PotionKnowledge::Instance();
  return potions && potions->IsPotionKnown(ItemId());
}

bool InventoryItem::IsStackable() const { return ItemInfo::IsStackable(ItemType(), IsRewardLocked()); }

const std::vector<std::string>* InventoryItem::Ingredients() const {
  const ItemCatalog* catalog = ItemCatalog::Instance();
  return catalog ? catalog->IngredientData().Find(ItemId()) : nullptr;
}

// A single ingredient isn't enough; the recipe must list at least two.
bool InventoryItem::IsDismantlable() const {
  const auto* ingredients = Ingredients();
  return ingredients && ingredients->size() > 1;
}

std::optional<std::vector<int32_t>> InventoryItem::WeaponEnchantments() const {
  // No effects gives nullopt, not an empty list. Only the item's own effects are listed here;
  // ItemEffects also includes those of the catalogue.
  if (!_instance || _instance->Effects.Effects.empty()) return std::nullopt;
  std::vector<int32_t> numbers;
  for (const ItemEffect& effect : _instance->Effects.Effects) numbers.push_back(effect.N);
  return numbers;
}

::ItemUpdateType InventoryItem::ItemUpdateType() const {
  using U = ::ItemUpdateType;
  // Chooses the update by the id of the item being used, for example the storm orb gives
  // Enchantment_Blue. Any other id gives Null.
  const std::string id = ItemId();
  if (id == ItemInfo::UPGRADE_WEAP) return U::Upgrade_Weap;
  if (id == ItemInfo::UPGRADE_ARMR) return U::Upgrade_Armr;
  if (id == ItemInfo::REPAIR_HAMMER) return U::Repair;
  if (id == ItemInfo::SHARPENNING_STONE) return U::Sharpen;
  if (id == ItemInfo::STORM_ORB) return U::Enchantment_Blue;
  if (id == ItemInfo::DARK_ORB) return U::Enchantment_Dark;
  if (id == ItemInfo::FIRE_ORB) return U::Enchantment_Red;
  if (id == ItemInfo::DISMANTLE_ITEM) return U::Dismantle_Item;
  return U::Null;
}

// An item without instance data counts as undamaged; a stored value is held between 0 and
// ITEM_HP_MAX.
float InventoryItem::HP() const {
  const float full = static_cast<float>(GameSpecs::ITEM_HP_MAX);
  return _instance ? platform::ClampStored(_instance->HP, 0.f, full, "item health") : full;
}

// Reads the combined stats and not _instance->Lvl, which counts the levels gained by crafting. An
// item without a level stat is level 0.
int32_t InventoryItem::Level() const {
  if (!Stats || !Stats->StatValues) return 0;
  const StatFloat* level = Stats->StatValues->Find(kLevelKey);
  if (!level) return 0;
  return platform::ClampStored(ItemInfo::TruncateToInt(level->A), 0, ItemInfo::MAX_ITEM_LEVEL, "item level");
}

::Annotation& InventoryItem::EnsureAnnotation() {
  // Dereferences _instance without a test, so each caller checks it first.
  if (!_instance->Annotation) _instance->Annotation.emplace();
  return *_instance->Annotation;
}

::ItemDropType InventoryItem::DropType() {
  // Reading the drop type can add an annotation to the record, which is why this getter isn't
  // const.
  if (!_instance) return ItemDropType::Nothing;
  return static_cast<ItemDropType>(EnsureAnnotation().DropType);
}

void InventoryItem::SetItemDropType(ItemDropType kind) {
  if (_instance) EnsureAnnotation().DropType = static_cast<uint8_t>(kind);
}

void InventoryItem::SetItemPrice(int32_t value) {
  if (_instance) EnsureAnnotation().Price = value;
}

// ---- prices

namespace {
// Prices are stored as uint32_t but calculated as int32_t, so the largest int32_t is the common
// ceiling.
constexpr int64_t kMaxPrice = std::numeric_limits<int32_t>::max();

// A stored price as the whole number the price rules work with.
int32_t StoredPrice(uint32_t price) {
  return static_cast<int32_t>(platform::ClampStored<int64_t>(price, 0, kMaxPrice, "item price"));
}

// A price raised by `added`, held between 0 and the largest price.
uint32_t RaisedPrice(uint32_t price, int64_t added) {
  // The sum is made in 64 bits and only then limited: adding 100 to a price of 2147483647 leaves
  // it at 2147483647 instead of wrapping to a negative number.
  return static_cast<uint32_t>(std::clamp<int64_t>(int64_t{StoredPrice(price)} + added, 0, kMaxPrice));
}

const uint32_t* CatalogPrice(const CatalogItemExpanded* entry, std::string_view currency) {
  if (!entry || !entry->CatalogItem() || !entry->CatalogItem()->VirtualCurrencyPrices) return nullptr;
  return entry->CatalogItem()->VirtualCurrencyPrices->Find(std::string(currency));
}
}  // namespace

// The item's own price comes first. If it is 0, or the discount brings it to 0, the catalogue's
// gold price is used with the same discount; without either the cost is 0.
int32_t InventoryItem::GoldCost() const {
  const int32_t discount = DiscountPercent();
  if (_instance) {
    const int32_t own = GameSpecs::GetDiscountedValue(StoredPrice(_instance->Price), discount);
    if (own != 0) return own;
  }
  const uint32_t* price = CatalogPrice(CatalogItemExpanded().get(), CurrencyInfo::Gold);
  return price ? GameSpecs::GetDiscountedValue(StoredPrice(*price), discount) : 0;
}

int32_t InventoryItem::GemCost() const {
  const uint32_t* price = CatalogPrice(CatalogItemExpanded().get(), CurrencyInfo::Gem);
  return price ? GameSpecs::GetDiscountedValue(StoredPrice(*price), DiscountPercent()) : 0;
}

std::string InventoryItem::RealMoneyCost() const {
  auto entry = CatalogItemExpanded();
  return entry ? entry->MoneyString : std::string();
}

int32_t InventoryItem::SellPrice() const {
  const int32_t cost = _instance && _instance->Price != 0 ? StoredPrice(_instance->Price) : GoldCost();
  const int32_t base = GameSpecs::GetSellPrice(cost);
  const float hp = HP();
  // Wear takes away at most half the value: full health pays the whole base, none pays half. A
  // base of 200 at half health gives 200 * 0.5 * 1.5 = 150.
  return std::max(0, ItemInfo::TruncateToInt(static_cast<float>(base) * 0.5f * (hp / static_cast<float>(GameSpecs::ITEM_HP_MAX) + 1.f)));
}

// ---- names and pictures

bool InventoryItem::IsUnknownPotion() const {
  return Status() == static_cast<int32_t>(ItemStatus::Unknown) && IsPotion();
}

std::optional<std::string> InventoryItem::DisplayName() const {
  // An item without an id is named with the word "null", while nullopt means that it has an id the
  // catalogue doesn't know. Callers that show the name must handle both.
  if (ItemId().empty()) return std::string("null");
  // An unknown potion is named as the catalogue names it in the player's language.
  if (IsUnknownPotion()) {
    if (auto unknown = GetUnknownPotion()) return unknown->DisplayName();
    return GetItemName(std::string(ItemInfo::UNKNOWN_POTION));
  }
  auto entry = CatalogItemExpanded();
  if (!entry) return std::nullopt;
  return entry->DisplayName();
}

std::optional<std::string> InventoryItem::Description() const {
  if (ItemId().empty()) return std::string("null");
  auto entry = CatalogItemExpanded();
  if (!entry) return std::nullopt;
  // A store product's localized description, when there is one, takes precedence over the entry's
  // own text.
  if (entry->Product && !entry->Product->Metadata.LocalizedDescription.empty())
    return entry->Product->Metadata.LocalizedDescription;
  return entry->Description();
}

std::optional<std::string> InventoryItem::SpriteId() const {
  // The picture is swapped together with the name, or the sprite would give away which potion it
  // is.
  if (IsUnknownPotion()) {
    auto unknown = GetUnknownPotion();
    return unknown ? unknown->SpriteId() : std::nullopt;
  }
  auto entry = CatalogItemExpanded();
  return entry ? entry->SpriteId() : std::nullopt;
}

// ---- stats and effects

std::vector<ItemEffect> InventoryItem::ItemEffects() const {
  // Works on a copy, so merging leaves the saved effects unchanged. Effects with the same number N
  // become one with their C values added: own {5, 100} and catalogue {5, 20} give {5, 120}.
  std::vector<ItemEffect> effects;
  if (_instance) effects = _instance->Effects.Effects;
  if (const auto* data = CatalogData()) {
    for (const ItemEffect& effect : data->Effects.Effects) {
      auto same = std::find_if(effects.begin(), effects.end(), [&](const ItemEffect& e) { return e.N == effect.N; });
      if (same != effects.end()) same->C += effect.C;
      else effects.push_back(effect);
    }
  }
  return effects;
}

::Stats InventoryItem::GenerateStats() const {
  // The sets are held as pointers, so miss is declared outside the if below: it has to live until
  // Combine has read it.
  std::vector<const ::Stats*> sets;
  sets.reserve(3);
  if (_instance) sets.push_back(&_instance->Stats);
  if (const auto* data = CatalogData()) sets.push_back(&data->Stats);
  ::Stats miss;
  if (const int32_t chance = MissChance(); chance != 0) {
    miss.StatValues.emplace();
    miss.StatValues->Add(StatBuilder::Key(StatName::Miss_Chance), StatFloat{static_cast<float>(chance), 0});
    sets.push_back(&miss);
  }
  return StatBuilder::Combine(sets);
}

// Sums the item's own and the catalogue's stats into Stats. The weapon's built-in miss chance is
// left out here and appears only in GenerateStats.
void InventoryItem::RefreshStats() {
  if (!_instance) return;
  std::vector<const ::Stats*> sets;
  sets.reserve(2);
  sets.push_back(&_instance->Stats);
  if (const auto* data = CatalogData()) sets.push_back(&data->Stats);
  Stats = StatBuilder::Combine(sets);
}

float InventoryItem::GetStatValue(StatType kind, StatName stat) const {
  if (!Stats || !Stats->StatValues) return 0;
  const StatFloat* entry = Stats->StatValues->Find(StatBuilder::Key(stat));
  if (!entry) return 0;
  return kind == StatType::Multiplier ? entry->M : entry->A;
}

// ---- changes

void InventoryItem::UpdateItemLevel(int32_t newLevel, bool crafting) {
  // Repair comes before the checks, so it happens even when the level turns out not to change.
  RepairItem();
  if (!_instance) return;
  const int32_t current = Level();
  newLevel = std::min(newLevel, ItemInfo::MAX_ITEM_LEVEL);
  // Levels only go up: 0, the current level or a lower one is refused. Because the cap is applied
  // first, an item already at MAX_ITEM_LEVEL stops here as well.
  if (newLevel == 0 || newLevel <= current) return;
  const int32_t upgrades = platform::ClampStored(_instance->Lvl, 0, std::numeric_limits<int32_t>::max(), "item upgrade count");
  // Crafted levels have a limit of their own, counted in Lvl; a level given without crafting
  // neither checks nor raises that count.
  if (crafting && upgrades >= GameSpecs::MAX_ITEM_ADDED_LEVEL) return;

  ::Stats& own = _instance->Stats;
  if (!own.StatValues) own.StatValues.emplace();
  const int32_t delta = newLevel - current;  // both within 0 .. MAX_ITEM_LEVEL
  // The item's own level entry is set so the total reads the new level, which also mends a
  // damaged stored level instead of adding to it.
  float catalogLevel = 0;
  if (const auto* data = CatalogData(); data && data->Stats.StatValues)
    if (const StatFloat* level = data->Stats.StatValues->Find(kLevelKey)) catalogLevel = level->A;
  (*own.StatValues)[kLevelKey].A = std::isfinite(catalogLevel) && std::fabs(catalogLevel) <= ItemInfo::MAX_ITEM_LEVEL
                                       ? static_cast<float>(newLevel) - catalogLevel
                                       : static_cast<float>(newLevel);
  if (crafting) _instance->Lvl = platform::SaturatingAdd(upgrades, delta);

  const ::ItemType type = ItemType();
  const bool jewel = type == ::ItemType::Ring || type == ::ItemType::Necklace;
  // Rings and necklaces gain the full catalogue stat per call, however many levels it covers.
  // Other items gain 3 % per level times a random 2 to 4: two levels on a stat of 100 give 100 *
  // 0.06 = 6, so between 12 and 24.
  const float factor = jewel ? 1.f : static_cast<float>(delta) * 0.03f;
  if (const auto* data = CatalogData(); data && data->Stats.StatValues) {
    for (const auto& [key, value] : *data->Stats.StatValues) {
      // The level entry was set above; scaling it like the other stats would spoil the new level.
      if (key == kLevelKey) continue;
      StatFloat add{value.A * factor, value.M * factor};
      if (!jewel) {
        // A and M each take a draw of their own, even when the value is 0, so the number of draws
        // depends on the catalogue's stats.
        add.A *= platform::Random::Range(2.f, 4.f);
        add.M *= platform::Random::Range(2.f, 4.f);
      }
      // Rounding up makes any positive gain worth at least 1, so small stats grow too.
      AddInto(own, key, StatFloat{std::ceil(add.A), std::ceil(add.M)});
    }
  }

  // Price 0 means that the catalogue price applies. It has to be copied in before anything is
  // added, because GoldCost prefers a price of its own: the added sum alone would otherwise become
  // the whole price.
  if (_instance->Price == 0) _instance->Price = RaisedPrice(0, GoldCost());
  if (jewel) {
    // For jewels the rise is worked out from GoldCost, which now reads the item's own price, so it
    // grows with each upgrade. For other items it is based on the catalogue's gold price and stays
    // the same each time.
    const float added = static_cast<float>(GoldCost()) * ItemInfo::RING_LEVEL_PRICE_MULTIPLIER +
                        static_cast<float>(ItemInfo::UPDATE_PRICE_ADDER);
    _instance->Price = RaisedPrice(_instance->Price, ItemInfo::TruncateToInt(added));
  } else if (const uint32_t* gold = CatalogPrice(CatalogItemExpanded().get(), CurrencyInfo::Gold)) {
    const float added = static_cast<float>(*gold) * ItemInfo::LEVEL_PRICE_MULTIPLIER +
                        static_cast<float>(ItemInfo::UPDATE_PRICE_ADDER);
    _instance->Price = RaisedPrice(_instance->Price, ItemInfo::TruncateToInt(added));
  }
  // Must come after the own stats are written, or Level would still report the old level and the
  // next upgrade would start from it.
  RefreshStats();
}

void InventoryItem::UpdateItem(::ItemUpdateType updateType) {
  using U = ::ItemUpdateType;
  // The drop mark and the repair apply to every update type, Null included, because they run
  // before the switch.
  SetItemDropType(ItemDropType::ItemDropOnEmpty);
  RepairItem();
  // An effect's weapon number is its armour number minus 250, so the AE_ constants serve both
  // kinds of item.
  const int32_t weaponShift = IsWeapon() ? 250 : 0;
  auto enchant = [&](EffectName armour) { AddEnchantment(static_cast<int32_t>(armour) - weaponShift); };
  switch (updateType) {
    case U::Null: return;
    case U::Repair:
    case U::Sharpen: RepairItem(); return;
    case U::Upgrade_Weap:
    case U::Upgrade_Armr: UpdateItemLevel(platform::SaturatingAdd(Level(), 1), true); return;
    case U::Enchantment_Red: enchant(EffectName::AE_Red); return;
    case U::Enchantment_Green: enchant(EffectName::AE_Green); return;
    case U::Enchantment_Blue: enchant(EffectName::AE_Blue); return;
    case U::Enchantment_Dark: enchant(EffectName::AE_Dark); return;
    default: platform::Log::Debug("<color=red>Unkown Item Update!</color>"); return;
  }
}

void InventoryItem::AddEnchantment(int32_t effect) {
  if (!_instance) return;
  auto& effects = _instance->Effects.Effects;
  // The limit counts the enchantments added, not the length of the effect list, so effects the
  // item already had don't use up a place.
  const int32_t enchants =
      platform::ClampStored(_instance->Enchants, 0, std::numeric_limits<int32_t>::max(), "item enchantment count");
  if (enchants >= GameSpecs::MAX_ITEM_ADDED_EFFECTS) {
    platform::Log::Debug("ITEM EFFECT LIMIT REACHED!");
    return;
  }
  if (std::any_of(effects.begin(), effects.end(), [&](const ItemEffect& e) { return e.N == effect; })) {
    platform::Log::Debug("ITEM EFFECT ALREADY FOUND!");
    return;
  }
  // Count, effect and price change only after both refusals above, so a refused enchantment costs
  // nothing. Writing back the clamped count also mends a stored value that was out of range.
  _instance->Enchants = enchants + 1;
  effects.push_back(ItemEffect{effect, 100.f});
  if (_instance->Price == 0) _instance->Price = RaisedPrice(0, GoldCost());
  _instance->Price = RaisedPrice(_instance->Price, ItemInfo::ENCHANTMENT_PRICE_ADDER);
}

void InventoryItem::ConvertFoodItem(const std::string& itemId) {
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (!catalog || !_instance) return;
  for (const auto& entry : catalog->Items()) {
    if (entry->ItemId() != itemId) continue;
    // An entry without custom data ends the conversion before the first change, so the item stays
    // what it was.
    if (!entry->CustomCatalogItemData) return;
    _instance->ItemId = entry->ItemId();
    _instance->Lvl = std::max(entry->Level(), 0);
    _instance->HP = static_cast<float>(GameSpecs::ITEM_HP_MAX);
    // The cached entry must change with the id, or type, name and price would still come from the
    // old food.
    _entry = entry;
    return;
  }
}

void InventoryItem::DegradeItem(int32_t hitsDealt, int32_t hitsReceived, ItemDegradeType kind) {
  if (kind == ItemDegradeType::Null || !_instance) return;
  const ::ItemType type = ItemType();
  // Relies on the enum order: the types that can wear out are numbered up to Shield.
  if (static_cast<int32_t>(type) > static_cast<int32_t>(::ItemType::Shield)) return;
  const bool high = kind == ItemDegradeType::High;
  // Ordinary wear grows with the hits taken and stops at 0.07: 15 hits give 0.05, which costs a
  // helmet 2.5 health and body armour 5. High wear ignores the hits and uses 0.1.
  const float armourRate = high ? 0.1f : std::min(static_cast<float>(hitsReceived) / 300.f, 0.07f);
  float weaponRate = 0.1f;
  if (!high) {
    // Weapons wear by the hits they deal: 9 hits give 0.03, so a sword loses 3 health, an axe 2.4
    // and a mace 1.2.
    weaponRate = static_cast<float>(hitsDealt) / 300.f;
    if (weaponRate >= 0.07f) weaponRate = 0.08f;
  }
  float loss = 0;
  switch (type) {
    case ::ItemType::Boots:
    case ::ItemType::Gloves:
    case ::ItemType::Helmet: loss = armourRate * 50.f; break;
    case ::ItemType::Armor:
    case ::ItemType::Shield: loss = armourRate * 100.f; break;
    case ::ItemType::Weapon:
    case ::ItemType::Weapon_Two_Hand:
      switch (ItemSubType()) {
        case ::ItemSubType::Sword:
        case ::ItemSubType::Dagger: loss = weaponRate * 100.f; break;
        case ::ItemSubType::Axe: loss = weaponRate * 80.f; break;
        case ::ItemSubType::Mace: loss = weaponRate * 40.f; break;
        case ::ItemSubType::Staff: loss = weaponRate * 50.f; break;
        default: loss = 0; break;
      }
      break;
    default: return;  // bracers, pants and belts never wear
  }
  if (Status() == static_cast<int32_t>(ItemStatus::Unknown)) SetStatus(static_cast<int32_t>(ItemStatus::OK));
  // At least 1 health is lost each time, also with no hits or with a weapon subtype that has no
  // rate above, and health stops at 0.
  _instance->HP = std::max(_instance->HP - std::max(loss, 1.f), 0.f);
}

bool InventoryItem::CanBeEquipedBy(int32_t fighterLevel, const ::Stats* fighterTotals) const {
  const auto [required, stat] = ItemInfo::GetItemRequirement(ItemType(), ItemSubType(), Level(), fighterLevel);
  // Refuses without the fighter's totals even if the requirement is only a level, which wouldn't
  // need them.
  if (!fighterTotals) {
    platform::Log::Debug("Null Native Stats!");
    return false;
  }
  bool ok = false;
  if (stat == StatName::Level) {
    ok = fighterLevel >= required;
  } else if (fighterTotals->StatValues) {
    const StatFloat* value = fighterTotals->StatValues->Find(StatBuilder::Key(stat));
    // A stat missing from the totals fails the requirement instead of counting as 0. Only the
    // additive part A is compared; the multiplier M has no influence.
    ok = value && ItemInfo::TruncateToInt(value->A) >= required;
  }
  if (!ok)
    platform::Log::Debug(fmt::format(
        "<color=red>Could not equip <color=white>{0}</color> REQUIRES <color=white>{1}</color> base </color><color=lime>{2}</color>",
        DisplayName().value_or(std::string()), required, EnumToString(stat)));
  return ok;
}

void InventoryItem::TryLockChest(int32_t percent) {
  if (ItemType() != ::ItemType::Chest) return;
  if (GameSpecs::IsSuccess(percent)) SetStatus(static_cast<int32_t>(ItemStatus::RewardLocked));
}

void InventoryItem::UnlockItem() {
  SetStatus(static_cast<int32_t>(ItemStatus::OK));
  SetItemDropType(ItemDropType::ItemUnlocked);
}

// ---- identification

void InventoryItem::CheckIfIdentified() {
  // Overwrites the stored status of a potion with what PotionKnowledge says now, which is why the
  // constructors that take a record or an entry end with it. It needs the item type, so without a
  // catalogue entry the status stays as stored.
  if (!_location || !CatalogItemExpanded() || ItemType() != ::ItemType::Potion) return;
  SetStatus(static_cast<int32_t>(IsPotionIdentified() ? ItemStatus::OK : ItemStatus::Unknown));
}

void InventoryItem::TryIdentifyPotion() {
  // A potion already known returns here, so it is neither identified twice nor marked as
  // ItemIdentified again.
  if (!IsPotion() || IsPotionIdentified()) return;
  if (PotionKnowledge* potions = PotionKnowledge::Instance()) potions->IdentifyPotion(ItemId());
  SetStatus(static_cast<int32_t>(ItemStatus::OK));
  SetItemDropType(ItemDropType::ItemIdentified);
}

void InventoryItem::UnidentifyItem() {
  if (!_location || !CatalogItemExpanded()) return;
  // Only the listed gear can be made unknown. A potion's status is left alone, as it follows
  // PotionKnowledge in CheckIfIdentified.
  switch (ItemType()) {
    case ::ItemType::Weapon:
    case ::ItemType::Weapon_Two_Hand:
    case ::ItemType::Armor:
    case ::ItemType::Boots:
    case ::ItemType::Gloves:
    case ::ItemType::Helmet:
    case ::ItemType::Necklace:
    case ::ItemType::Ring: SetStatus(static_cast<int32_t>(ItemStatus::Unknown)); break;
    default: break;
  }
}

void InventoryItem::IdentifyItem() {
  if (!_location || !CatalogItemExpanded()) return;
  // The status is set for every kind of item; the call after it does more only for a potion that
  // isn't known yet.
  SetStatus(static_cast<int32_t>(ItemStatus::OK));
  TryIdentifyPotion();
}

// ---- lookups and records

std::string InventoryItem::GetItemName(const std::string& itemId) {
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (itemId.empty() || !catalog) return "null";
  auto entry = catalog->Get(itemId);
  if (!entry || !entry->CatalogItem()) return "null";
  return entry->CatalogItem()->DisplayName;
}

CatalogEntryPtr InventoryItem::GetUnknownPotion() {
  const ItemCatalog* catalog = ItemCatalog::Instance();
  return catalog ? catalog->Get(std::string(ItemInfo::UNKNOWN_POTION)) : nullptr;
}

std::string InventoryItem::GetItemKey() const {
  // Location and slot are padded to three digits so that keys line up: location 5, slot 12 and
  // character "ab" give "005012ab". Larger numbers aren't cut and make the key longer.
  return fmt::format("{:03}{:03}{}", Location(), SlotId(), CharacterId());
}

// Returns a copy, so changing the result doesn't touch the item. A missing part keeps its default
// values.
InventoryData InventoryItem::GetInventoryItemData() const {
  InventoryData data;
  if (_location) data.ItemLocationData = *_location;
  if (_instance) data.ItemInstanceData = *_instance;
  return data;
}

platform::Dictionary<std::string, InventoryData> InventoryItem::GetCompressedItems(const std::vector<InventoryItem*>* items) {
  platform::Dictionary<std::string, InventoryData> map;
  if (!items) return map;
  // Keys are the item Ids. Items built from a record without an ItemId have an empty Id, so
  // several of them fall on the same key.
  for (const InventoryItem* item : *items)
    if (item) map.Set(item->Id, item->GetInventoryItemDataForClient());
  return map;
}

std::vector<ItemInfoData> InventoryItem::ItemsInfoData(const std::vector<InventoryItem*>* items) {
  std::vector<ItemInfoData> list;
  if (!items) return list;
  for (const InventoryItem* item : *items)
    if (item) list.push_back(GetItemInfoData(*item));
  return list;
}

// Pairs the location with the catalogue data and leaves out the instance data, so health, price
// and added effects aren't part of the result.
ItemInfoData InventoryItem::GetItemInfoData(const InventoryItem& item) {
  ItemInfoData data;
  if (item._location) data.ItemLocationData = *item._location;
  if (const auto* custom = item.CatalogData()) data.CustomCatalogItemData = *custom;
  return data;
}
