/*
 * Moves spells and classes between the editors' fields and the serialized custom data of their
 * catalog entries. Choosing an action or a class in the dropdown loads the first entry that has
 * it, or starts a new one; saving goes through the base editor and, on success, clears the form.
 * While a load runs, isLoading makes the dropdown handlers and any nested load return at once, so
 * each way out of a load has to lower it again. Actions and governing attributes are matched by
 * name, the other dropdowns by their position.
 */
#include "arena/client/authoring/catalog/SpellCreatorView.h"

#include <fmt/format.h>

#include <charconv>

#include "arena/client/authoring/catalog/CatalogTexts.h"
#include "arena/client/authoring/catalog/ClassSpellsPanel.h"
#include "arena/client/authoring/catalog/EffectCreatorView.h"
#include "arena/client/authoring/catalog/ItemDropDown.h"
#include "arena/rules/ActionEventInfo.h"
#include "arena/rules/CatalogItemExpanded.h"
#include "foundation/records/ActionEventName.h"
#include "foundation/records/ClassType.h"
#include "foundation/records/StatName.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"

using platform::Log;

namespace {

// A dropdown the layout lacks counts as its first option.
int Position(const platform::Ref<platform::Dropdown>& d) { return d ? d->Value() : 0; }

void Hide(platform::Component* c) {
  if (c) c->Object()->SetActive(false);
}

}  // namespace

// ---- Spell editor ----

void SpellCreatorView::Create() {
  Log::Debug("Creating the spell editor");
  for (auto* d : {&_actionNameDropdown, &_spellTypeDropwdown, &_damageTypeDropdown, &_targetDropdown, &_rarityDropdown,
                  &_govAttributeDropdown})
    InitItemList(*d);
  CatalogCreatorView::Create();
  // The button has no work here: choosing an action that no spell uses already starts a new entry.
  Hide(_newItemButton.Get());
  // Added after the base Create, so a selection changed during the setup does not reach the
  // handler and load a spell.
  if (_actionNameDropdown) _actionNameDropdown->onValueChanged.Add(this, [this](int value) { OnActionNameDropdown(value); });
  // Nine characters allow at most 999999999, which still fits a signed 32-bit integer.
  for (auto* f : {&_hpCostInput, &_mpCostInput, &_spCostInput, &_cooldownInput}) {
    if (!*f) continue;
    (*f)->SetContentType(platform::InputField::ContentType::IntegerNumber);
    (*f)->SetCharacterLimit(9);
  }
  for (auto* f : {&_damageValueInput, &_damageAttributeValue}) {
    if (!*f) continue;
    (*f)->SetContentType(platform::InputField::ContentType::DecimalNumber);
    (*f)->SetCharacterLimit(12);
  }
  for (auto* f : {&_hpCostInput, &_mpCostInput, &_spCostInput})
    if (*f) (*f)->SetTextWithoutNotify("0");
}

// The number comes from the option's text and not from its position, as action numbers do not
// follow the list: Throw_Potion_Red is 830.
int SpellCreatorView::ChosenAction() const {
  return _actionNameDropdown ? ActionEventNameBuilder::GetActionEventName(ItemDropDown::OptionText(*_actionNameDropdown)) : 0;
}

// A number without a name, or a name without an option, falls back to position 0, so no negative
// position reaches the dropdown.
int SpellCreatorView::FindActionEventNameOptionId(int actionName) const {
  const std::string_view name = EnumName(static_cast<ActionEventName>(actionName));
  const int at = _actionNameDropdown && !name.empty() ? ItemDropDown::OptionOf(*_actionNameDropdown, std::string(name)) : -1;
  return at < 0 ? 0 : at;
}

// Returns 103, one past the last number searched, when the option names no stat; SaveItem refuses
// on that. "Intellect" gives 2. The check for empty text matters because unused numbers have an
// empty name, and an empty option would otherwise match the first of them.
int SpellCreatorView::GoverningStat() const {
  if (!_govAttributeDropdown) return 103;
  const std::string text = ItemDropDown::OptionText(*_govAttributeDropdown);
  for (int number = 0; number <= 102; ++number)
    if (!text.empty() && EnumName(static_cast<StatName>(number)) == text) return number;
  return 103;
}

// The reverse of GoverningStat. Unused numbers have no option, so the position is the count of
// named stats below this one: if 0, 1 and 3 had names but 2 had none, stat 3 would be at position
// 2. This holds as long as the options list the named stats in number order.
int SpellCreatorView::GoverningStatDropdownIndex(int statName) const {
  if (EnumName(static_cast<StatName>(statName)).empty()) return 0;
  int position = 0;
  for (int number = 0; number < statName && number <= 102; ++number)
    if (!EnumName(static_cast<StatName>(number)).empty()) ++position;
  return position;
}

void SpellCreatorView::LoadItem(const ::CatalogItem* catalogItem) {
  if (isLoading) return;
  isLoading = true;
  // Must run before the parsing below, which reads the CatalogItem member and not the argument.
  CatalogCreatorView::LoadItem(catalogItem);
  auto data = catalogItem && !CatalogItem.CustomData.empty()
                  ? RecordSerializer::Deserialize<CustomCatalogSpellData>(CatalogItem.CustomData)
                  : std::nullopt;
  // Also the ordinary way out for a new entry, which has no custom data, so the log line need not
  // mean damaged data. Left raised here, the flag would block every later load.
  if (!data) {
    Log::Debug("Could not deserialize customData!");
    isLoading = false;
    return;
  }
  // Brings the catalog's decoded copy in line with the text just parsed; OnActionNameDropdown
  // searches those copies.
  if (AuthoringCatalogItem* stored = FindInCatalog(CatalogItem.ItemId)) stored->CustomCatalogSpellData = *data;
  auto set = [](const platform::Ref<platform::Dropdown>& d, int v) {
    if (d) d->SetValueWithoutNotify(v);
  };
  set(_spellTypeDropwdown, data->type);
  set(_actionNameDropdown, FindActionEventNameOptionId(data->actionName));
  set(_rarityDropdown, data->rarity);
  set(_targetDropdown, data->target);
  set(_damageTypeDropdown, data->damage_type);
  if (_hpCostInput) _hpCostInput->SetTextWithoutNotify(std::to_string(data->hp_cost));
  if (_mpCostInput) _mpCostInput->SetTextWithoutNotify(std::to_string(data->mp_cost));
  if (_spCostInput) _spCostInput->SetTextWithoutNotify(std::to_string(data->sp_cost));
  if (_damageValueInput) _damageValueInput->SetTextWithoutNotify(FloatFieldText(data->damage));
  if (_damageAttributeValue) _damageAttributeValue->SetTextWithoutNotify(FloatFieldText(data->damagePerAttribute));
  set(_govAttributeDropdown, GoverningStatDropdownIndex(data->governingAttribute));
  if (_cooldownInput) _cooldownInput->SetTextWithoutNotify(std::to_string(data->cooldown));
  if (EffectsCreatorPanel) EffectsCreatorPanel->AddEffects(&data->Effects);
  if (StatsCreatorPanel) StatsCreatorPanel->AddStats(&data->Stats);
  isLoading = false;
}

// Compares names, so the position passed in is not needed. With several spells for one action the
// first in the catalog is loaded.
void SpellCreatorView::OnActionNameDropdown(int) {
  if (isLoading || !AssetMakerData || !AssetMakerData->CatalogItems) return;
  const std::string chosen = _actionNameDropdown ? ItemDropDown::OptionText(*_actionNameDropdown) : std::string();
  for (const AuthoringCatalogItem& entry : *AssetMakerData->CatalogItems)
    if (entry.CustomCatalogSpellData && EnumName(static_cast<ActionEventName>(entry.CustomCatalogSpellData->actionName)) == chosen) {
      // A copy, because LoadItem writes to the catalog entry that this reference points into.
      const ::CatalogItem item = entry.CatalogItem;
      LoadItem(&item);
      return;
    }
  // With null, LoadItem returns before it sets the dropdowns, so the action just chosen stays
  // selected for the new spell.
  LoadItem(nullptr);
}

bool SpellCreatorView::SaveItem() {
  CatalogItem.ItemClass = ItemClass::Spell;
  Log::Debug(fmt::format("Saving spell {0}", ChosenAction()));
  // An attribute option that names no stat is refused, never written as a stand-in number.
  if (GoverningStat() > 102) {
    ShowMessage(WarningCategory::Error, CatalogText("CATALOG_OPTION_NAMES_NOTHING"));
    return false;
  }
  if (!CatalogCreatorView::SaveItem()) return false;
  // The message reads the action from the dropdown, so it has to be built before the form is
  // cleared.
  ShowMessage(WarningCategory::Success, fmt::format("Spell {0} Created!", EnumToString(static_cast<ActionEventName>(ChosenAction()))));
  ClearItem();
  return true;
}

void SpellCreatorView::WriteCustomData(::CatalogItem& item) {
  auto previous = item.CustomData.empty() ? std::nullopt : RecordSerializer::Deserialize<CustomCatalogSpellData>(item.CustomData);
  CustomCatalogSpellData data;
  // Counts the saves of one entry: the first writes 0, the next 1. Earlier data that cannot be
  // parsed starts again at 0.
  data.version = previous ? previous->version + 1 : 0;
  data.actionName = ChosenAction();
  // An emptied field is stored as 0.
  data.cooldown = WholeFieldValue(_cooldownInput);
  // Type, damage type, target and rarity are stored as the option's position in one byte, and
  // LoadItem puts the number straight back as a position. Reordering those options would change
  // the meaning of stored spells.
  data.type = static_cast<uint8_t>(Position(_spellTypeDropwdown));
  data.damage = _damageValueInput ? FloatFieldValue(_damageValueInput->Text()) : 0;
  data.damagePerAttribute = _damageAttributeValue ? FloatFieldValue(_damageAttributeValue->Text()) : 0;
  data.governingAttribute = GoverningStat();
  data.damage_type = static_cast<uint8_t>(Position(_damageTypeDropdown));
  data.target = static_cast<uint8_t>(Position(_targetDropdown));
  data.rarity = static_cast<uint8_t>(Position(_rarityDropdown));
  data.hp_cost = WholeFieldValue(_hpCostInput);
  data.mp_cost = WholeFieldValue(_mpCostInput);
  data.sp_cost = WholeFieldValue(_spCostInput);
  if (std::optional<::ItemEffects> effects = Effects()) data.Effects = *effects;
  if (std::optional<::Stats> stats = Stats()) data.Stats = *stats;
  // If serializing fails, the item keeps its former text instead of losing it.
  item.CustomData = RecordSerializer::Serialize(data).value_or(item.CustomData);
}

// ---- Class editor ----

void ClassCreatorView::Create() {
  Log::Debug("Creating the class editor");
  InitItemList(_className);
  CatalogCreatorView::Create();
  Hide(_newItemButton.Get());
  // As in the spell editor, listening starts only after the base setup.
  if (_className) _className->onValueChanged.Add(this, [this](int value) { OnClassTypeDropdown(value); });
}

void ClassCreatorView::Init() {
  CatalogCreatorView::Init();
  // The search includes inactive objects, so a hidden panel is found too.
  ClassSpellsPanel = platform::Ref<::ClassSpellsPanel>(Object()->GetComponentInChildren<::ClassSpellsPanel>(true));
  if (ClassSpellsPanel) ClassSpellsPanel->Init(AssetMakerData.Get());
}

void ClassCreatorView::LoadItem(const ::CatalogItem* catalogItem) {
  if (isLoading) return;
  isLoading = true;
  CatalogCreatorView::LoadItem(catalogItem);
  auto data = catalogItem && !CatalogItem.CustomData.empty()
                  ? RecordSerializer::Deserialize<CustomCatalogCharacterData>(CatalogItem.CustomData)
                  : std::nullopt;
  // A new class leaves here, before the spell list is touched, so this function does not empty the
  // list when the form clears after a save.
  if (!data) {
    Log::Debug("Could not deserialize customData!");
    isLoading = false;
    return;
  }
  if (AuthoringCatalogItem* stored = FindInCatalog(CatalogItem.ItemId)) stored->CustomCatalogCharacterData = *data;
  // The class number is itself the option's position, with no lookup by name, so the options must
  // stand in the order of the class numbers.
  if (_className) _className->SetValueWithoutNotify(data->class_name);
  if (StatsCreatorPanel) StatsCreatorPanel->AddStats(&data->Stats);
  if (ClassSpellsPanel) ClassSpellsPanel->AddSpells(&data->Spells);
  isLoading = false;
}

// The position is compared directly with the stored class number: option 1 loads the Warrior.
void ClassCreatorView::OnClassTypeDropdown(int value) {
  if (isLoading || !AssetMakerData || !AssetMakerData->CatalogItems) return;
  for (const AuthoringCatalogItem& entry : *AssetMakerData->CatalogItems)
    if (entry.CustomCatalogCharacterData && entry.CustomCatalogCharacterData->class_name == value) {
      const ::CatalogItem item = entry.CatalogItem;
      LoadItem(&item);
      return;
    }
  LoadItem(nullptr);
}

bool ClassCreatorView::SaveItem() {
  Log::Debug("Saving character");
  CatalogItem.ItemClass = ItemClass::Character;
  CanBecomeCharacter = true;
  if (!CatalogCreatorView::SaveItem()) return false;
  ShowMessage(WarningCategory::Success,
              fmt::format("Class {0} Created!", EnumToString(static_cast<ClassType>(_className ? _className->Value() : 0))));
  ClearItem();
  return true;
}

void ClassCreatorView::WriteCustomData(::CatalogItem& item) {
  auto previous = item.CustomData.empty() ? std::nullopt : RecordSerializer::Deserialize<CustomCatalogCharacterData>(item.CustomData);
  CustomCatalogCharacterData data;
  data.version = previous ? previous->version + 1 : 0;
  data.class_name = static_cast<uint8_t>(_className ? _className->Value() : 0);
  if (std::optional<::Stats> stats = Stats()) data.Stats = *stats;
  // Takes the list as the panel holds it, including numbers the catalog has no spell for: 502, 750
  // and an unknown 1999 are all written.
  if (ClassSpellsPanel) data.Spells = ClassSpellsPanel->GetSpells();
  item.CustomData = RecordSerializer::Serialize(data).value_or(item.CustomData);
}
