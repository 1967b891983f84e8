/*
 * Edits effect and trophy definitions held in the title data, where a record's key is the decimal
 * text of its name's number. Picking a name or clicking a browser entry loads a record into a
 * member copy and fills the fields. Saving reads the fields back into a new record, stores it and
 * clears the editor. Option texts become enumeration numbers and back by name, with an
 * out-of-range number standing for no match. The effect list rows convert their options the same
 * way, and the browser entries hand their own copy of a record to the editor through its mediator.
 */
#include "arena/client/authoring/catalog/EffectCreatorView.h"

#include <fmt/format.h>

#include <charconv>

#include "arena/client/authoring/catalog/CatalogDisplayView.h"
#include "arena/client/authoring/catalog/CatalogTexts.h"
#include "arena/client/authoring/catalog/ItemDropDown.h"
#include "arena/client/data/SpritePool.h"
#include "arena/rules/EffectEnums.h"
#include "arena/rules/EffectInfo.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/TrophyName.h"
#include "foundation/LanguageInfo.h"
#include "foundation/records/StatName.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using platform::Log;
using platform::SceneObject;

namespace {

// A missing English entry and an empty one give the same empty result, which the save methods
// treat as a missing display name.
std::string English(const platform::Dictionary<std::string, std::string>& names) {
  const std::string* text = names.Find(LanguageInfo::ENGLISH);
  return text ? *text : std::string();
}

void SetShown(platform::Component* c, bool on) {
  if (c) c->Object()->SetActive(on);
}

// The option position of an enumeration member's name, or the first option.
int OptionOfName(const platform::Ref<platform::Dropdown>& dropDown, std::string_view name) {
  if (!dropDown) return 0;
  // A negative position means that no option has this text. It becomes 0, as does an empty name,
  // so callers can hand the result straight to SetValue.
  const int at = name.empty() ? -1 : ItemDropDown::OptionOf(*dropDown, std::string(name));
  return at < 0 ? 0 : at;
}

}  // namespace

// ---- Effect editor ----

void EffectCreatorView::Create() {
  // The lists are filled first because loading a record finds the name and attribute options by
  // their text. The change handler is added after that and after the base set-up, so nothing done
  // to the drop-down until then reaches it.
  for (auto* d : {&_effectNameDropdown, &_effectTypeDropdown, &_effectAttributeDropdown, &_effectDamageType}) InitItemList(*d);
  CatalogCreatorView::Create();
  if (_effectNameDropdown) _effectNameDropdown->onValueChanged.Add(this, [this](int value) { OnEffectNameDropdown(value); });
  // Nine characters keep the largest entry at 999999999, which still fits a 32-bit integer.
  for (auto* f : {&_effectValueInput, &_turnLengthInput})
    if (*f) (*f)->SetContentType(platform::InputField::ContentType::IntegerNumber), (*f)->SetCharacterLimit(9);
  if (_attributeValueInput) {
    _attributeValueInput->SetContentType(platform::InputField::ContentType::DecimalNumber);
    _attributeValueInput->SetCharacterLimit(12);
  }
  SetShown(_newItemButton.Get(), false);
}

// Resets the member record, both row panels and the fields. Without a TitleEffects map it does
// nothing, so OnSaveConfirmed creates the map before it calls this.
void EffectCreatorView::ClearItem() {
  if (!AssetMakerData || !AssetMakerData->TitleEffects) return;
  EffectData = {};
  if (StatsCreatorPanel) StatsCreatorPanel->Clear();
  if (EffectsCreatorPanel) EffectsCreatorPanel->Clear();
  ClearFields();
  SetShown(_deleteButton.Get(), false);
}

// The function passed to LoadRecord fills the widgets from the member EffectData, not from the
// pointer. The number and text fields are set without notification, while the drop-downs use
// SetValue, so the name drop-down can call OnEffectNameDropdown; the isLoading flag makes that
// handler return instead of starting a second load.
void EffectCreatorView::LoadEffect(const ::EffectData* effectData) {
  LoadRecord(isLoading, effectData, EffectData, [this] {
    if (StatsCreatorPanel) StatsCreatorPanel->AddStats(&EffectData.Stats);
    _spriteId = EffectData.sprite_id;
    if (_itemImage) _itemImage->SetSprite(SpritePool::GetSpellSprite(_spriteId));
    if (_effectNameDropdown) _effectNameDropdown->SetValue(FindEffectNameOptionId(EffectData.effectName));
    // The type and the damage type are stored as plain option positions: a stored 2 selects the
    // third option, and saving writes Value() back. Reordering those options would change the
    // meaning of stored records.
    if (_effectTypeDropdown) _effectTypeDropdown->SetValue(EffectData.effectType);
    if (_effectDamageType) _effectDamageType->SetValue(EffectData.damageType);
    // Unlike the type, the attribute is stored as a stat number and found by name, so its options
    // may stand in any order.
    if (_effectAttributeDropdown) _effectAttributeDropdown->SetValue(GoverningStatDropdownIndex(EffectData.effectAttribute));
    if (_attributeValueInput) _attributeValueInput->SetTextWithoutNotify(FloatFieldText(EffectData.effectAttributeValue));
    if (_effectValueInput) _effectValueInput->SetTextWithoutNotify(std::to_string(EffectData.effectValue));
    if (_turnLengthInput) _turnLengthInput->SetTextWithoutNotify(std::to_string(EffectData.effectLength));
  });
}

// The number comes from the option's text, not its position. SaveItem refuses results from
// kEffectCount upwards, so a text that names no effect must not be mapped below that bound.
int EffectCreatorView::ChosenEffectNumber() const {
  if (!_effectNameDropdown) return 0;
  return static_cast<int>(EffectNameBuilder::GetEffectName(ItemDropDown::OptionText(*_effectNameDropdown)));
}

// Uses the newly chosen name to look up a stored record; effect 12, for example, is sought under
// "12". A null result is passed on too, so LoadEffect also runs for a name that has no record yet.
void EffectCreatorView::OnEffectNameDropdown(int) {
  if (isLoading) return;
  const auto* map = AssetMakerData && AssetMakerData->TitleEffects ? &*AssetMakerData->TitleEffects : nullptr;
  const ::EffectData* stored = map && !map->empty() ? map->Find(std::to_string(ChosenEffectNumber())) : nullptr;
  LoadEffect(stored);
}

// Compares the option text with the names of stats 0 to 102. The result 103 lies just past that
// range and means no match; SaveItem tests for it with a greater-than-102 check, so the two limits
// must change together.
int EffectCreatorView::GoverningStat() const {
  if (!_effectAttributeDropdown) return 103;
  const std::string text = ItemDropDown::OptionText(*_effectAttributeDropdown);
  // An empty option text is kept from matching a number whose name is empty too.
  for (int number = 0; number <= 102; ++number)
    if (!text.empty() && EnumName(static_cast<StatName>(number)) == text) return number;
  return 103;
}

int EffectCreatorView::GoverningStatDropdownIndex(int statName) const {
  return OptionOfName(_effectAttributeDropdown, EnumName(static_cast<StatName>(statName)));
}

int EffectCreatorView::FindEffectNameOptionId(int effectName) const {
  return OptionOfName(_effectNameDropdown, EnumName(static_cast<EffectName>(effectName)));
}

// Checks the chosen name, the attribute and the rows before anything is written. A free key is
// saved at once, while a key in use opens a question and the save waits for the answer. True is
// returned in both cases, so it does not prove that a record has been stored.
bool EffectCreatorView::SaveItem() {
  if (!AssetMakerData || !AssetMakerData->TitleEffects) return false;
  // An option that names no value is refused here, never written as a stand-in number.
  if (ChosenEffectNumber() >= EffectBuilder::kEffectCount || GoverningStat() > 102) {
    ShowMessage(WarningCategory::Error, CatalogText("CATALOG_OPTION_NAMES_NOTHING"));
    return false;
  }
  if (!RowsNameValues()) return false;
  const auto& map = *AssetMakerData->TitleEffects;
  if (!map.empty() && map.ContainsKey(std::to_string(ChosenEffectNumber()))) {
    // The answer comes later through a callback. It holds a Ref and tests it first, so an editor
    // that is gone by then is not called.
    ShowQuestion(fmt::format("Effect {0} already exists, would you like to overwrite it?",
                             EnumToString(static_cast<EffectName>(EffectData.effectName))),
                 "Overwrite", [self = platform::Ref<EffectCreatorView>(this)] {
                   if (self) self->OnSaveConfirmed();
                 });
  } else {
    OnSaveConfirmed();
  }
  return true;
}

// Builds the record from what the widgets show at the moment of the call, which after an overwrite
// question is the moment of the answer. Widgets that are not set contribute 0.
void EffectCreatorView::OnSaveConfirmed() {
  if (!AssetMakerData) return;
  ::EffectData made;
  // Counts up from the record held in EffectData: one loaded with version 3 is saved as version 4.
  // Without a map the count starts at 0.
  made.version = AssetMakerData->TitleEffects ? EffectData.version + 1 : 0;
  made.effectName = ChosenEffectNumber();
  made.sprite_id = _spriteId;
  made.effectType = static_cast<uint8_t>(_effectTypeDropdown ? _effectTypeDropdown->Value() : 0);
  made.effectLength = WholeFieldValue(_turnLengthInput);
  made.damageType = static_cast<uint8_t>(_effectDamageType ? _effectDamageType->Value() : 0);
  // The no-match value 103 would fit into the byte as well, so the cast does not catch it; the
  // check in SaveItem does.
  made.effectAttribute = static_cast<uint8_t>(GoverningStat());
  made.effectAttributeValue = _attributeValueInput ? FloatFieldValue(_attributeValueInput->Text()) : 0;
  made.effectValue = WholeFieldValue(_effectValueInput);
  // When Stats() yields no value, the record keeps its default stats.
  if (std::optional<::Stats> stats = Stats()) made.Stats = *stats;
  made.DisplayNames = FieldTexts(true);
  made.Descriptions = FieldTexts(false);
  EffectData = made;
  // English is the one language a definition must have. The return comes before the map is touched
  // and before the fields are cleared, so the user can add the name and save again.
  if (English(made.DisplayNames).empty()) {
    ShowMessage(WarningCategory::Error, "Missing a display name.");
    return;
  }
  // Set needs an existing map, so the first effect creates one. An empty map is replaced by a new
  // one, which loses nothing.
  if (!AssetMakerData->TitleEffects || AssetMakerData->TitleEffects->empty()) AssetMakerData->TitleEffects.emplace();
  AssetMakerData->TitleEffects->Set(std::to_string(made.effectName), made);
  ShowMessage(WarningCategory::Success, fmt::format("Effect <color=lime>{0}</color> Created!",
                                                    EnumToString(static_cast<EffectName>(made.effectName))));
  // Clearing resets EffectData and the fields, so it has to follow the store and the message. The
  // catalog update comes last and sees the new record.
  ClearItem();
  OnCatalogUpdated(true);
}

void EffectCreatorView::TryDelete() {
  ShowQuestion("Delete " + English(EffectData.DisplayNames) + "?", "Delete", [self = platform::Ref<EffectCreatorView>(this)] {
    if (self) self->DeleteItem();
  });
}

void EffectCreatorView::DeleteItem() {
  // The key comes from the loaded record and not from the drop-down. It is built before ClearItem
  // resets EffectData to its defaults.
  const std::string key = std::to_string(EffectData.effectName);
  if (!AssetMakerData || !AssetMakerData->TitleEffects || !AssetMakerData->TitleEffects->Remove(key)) {
    ShowMessage(WarningCategory::Error, "Item not found.");
    return;
  }
  ClearItem();
  OnCatalogUpdated(true);
}

// Rebuilds the browser list before the base class handles the update, so saved and deleted effects
// show there at once.
void EffectCreatorView::OnCatalogUpdated(bool save) {
  if (CatalogDisplayView) CatalogDisplayView->UpdateCatalogList();
  CatalogCreatorView::OnCatalogUpdated(save);
}

// ---- Trophy editor ----

void TrophyCreatorView::Create() {
  InitItemList(_trophyNameDropdown);
  CatalogCreatorView::Create();
  if (_trophyNameDropdown) _trophyNameDropdown->onValueChanged.Add(this, [this](int value) { OnTrophyNameDropdown(value); });
  SetShown(_newItemButton.Get(), false);
}

// Needs the TrophiesData map, like its effect counterpart. The hidden flag is reset without
// notification.
void TrophyCreatorView::ClearItem() {
  if (!AssetMakerData || !AssetMakerData->TrophiesData) return;
  TrophyData = {};
  ClearFields();
  if (_isHidden) _isHidden->SetIsOnWithoutNotify(false);
  SetShown(_deleteButton.Get(), false);
}

// Works like LoadEffect: the widgets are filled from the member TrophyData, and isLoading stops
// the name drop-down's handler from loading again while SetValue runs.
void TrophyCreatorView::LoadTrophy(const ::TrophyData* trophyData) {
  LoadRecord(isLoading, trophyData, TrophyData, [this] {
    _spriteId = TrophyData.SpriteId;
    if (_itemImage) _itemImage->SetSprite(SpritePool::GetSpellSprite(_spriteId));
    if (_trophyNameDropdown) _trophyNameDropdown->SetValue(FindTrophyNameOptionId(TrophyData.TrophyName));
    if (_isHidden) _isHidden->SetIsOnWithoutNotify(TrophyData.Hidden);
  });
}

void TrophyCreatorView::OnTrophyNameDropdown(int) {
  if (isLoading || !_trophyNameDropdown) return;
  const auto* map = AssetMakerData && AssetMakerData->TrophiesData ? &*AssetMakerData->TrophiesData : nullptr;
  const int number = GetTrophyName(ItemDropDown::OptionText(*_trophyNameDropdown));
  LoadTrophy(map && !map->empty() ? map->Find(std::to_string(number)) : nullptr);
}

// Searches trophy numbers 0 to 955 by name and returns 956 when none matches or the text is empty.
// SaveItem compares with exactly 956, so a longer enumeration means changing the loop limit, this
// result and that check together.
int TrophyCreatorView::GetTrophyName(const std::string& nameString) {
  for (int number = 0; number <= 955; ++number)
    if (!nameString.empty() && EnumName(static_cast<::TrophyName>(number)) == nameString) return number;
  return 956;
}

int TrophyCreatorView::FindTrophyNameOptionId(int trophyName) const {
  return OptionOfName(_trophyNameDropdown, EnumName(static_cast<::TrophyName>(trophyName)));
}

// Refuses an option without a trophy number before the map is searched. As with effects, true may
// mean that the overwrite question is still open.
bool TrophyCreatorView::SaveItem() {
  if (!AssetMakerData || !AssetMakerData->TrophiesData || !_trophyNameDropdown) return false;
  const int number = GetTrophyName(ItemDropDown::OptionText(*_trophyNameDropdown));
  if (number == 956) {
    ShowMessage(WarningCategory::Error, CatalogText("CATALOG_OPTION_NAMES_NOTHING"));
    return false;
  }
  const auto& map = *AssetMakerData->TrophiesData;
  if (!map.empty() && map.ContainsKey(std::to_string(number))) {
    ShowQuestion(fmt::format("Trophy {0} already exists, would you like to overwrite it?",
                             EnumToString(static_cast<::TrophyName>(TrophyData.TrophyName))),
                 "Overwrite", [self = platform::Ref<TrophyCreatorView>(this)] {
                   if (self) self->OnSaveConfirmed();
                 });
  } else {
    OnSaveConfirmed();
  }
  return true;
}

// Reads the widgets again instead of taking values from SaveItem, since it may run later as the
// answer to a question. A missing toggle saves the trophy as not hidden.
void TrophyCreatorView::OnSaveConfirmed() {
  if (!AssetMakerData || !_trophyNameDropdown) return;
  ::TrophyData made;
  made.TrophyName = GetTrophyName(ItemDropDown::OptionText(*_trophyNameDropdown));
  made.SpriteId = _spriteId;
  made.Hidden = _isHidden && _isHidden->IsOn();
  made.DisplayNames = FieldTexts(true);
  made.Descriptions = FieldTexts(false);
  TrophyData = made;
  // An absent English name ends the save before the map changes, and the fields keep their texts.
  if (English(made.DisplayNames).empty()) {
    ShowMessage(WarningCategory::Error, "Missing a display name.");
    return;
  }
  if (!AssetMakerData->TrophiesData || AssetMakerData->TrophiesData->empty()) AssetMakerData->TrophiesData.emplace();
  AssetMakerData->TrophiesData->Set(std::to_string(made.TrophyName), made);
  ShowMessage(WarningCategory::Success, fmt::format("Trophy <color=green>{0}</color> Created!",
                                                    EnumToString(static_cast<::TrophyName>(made.TrophyName))));
  ClearItem();
  CatalogCreatorView::OnCatalogUpdated(true);
}

void TrophyCreatorView::TryDelete() {
  ShowQuestion("Delete " + English(TrophyData.DisplayNames) + "?", "Delete", [self = platform::Ref<TrophyCreatorView>(this)] {
    if (self) self->DeleteItem();
  });
}

// Removes the record that was loaded last, whatever the drop-down shows now. When Remove finds no
// such key, the editor keeps its contents and reports the failure.
void TrophyCreatorView::DeleteItem() {
  const std::string key = std::to_string(TrophyData.TrophyName);
  if (!AssetMakerData || !AssetMakerData->TrophiesData || !AssetMakerData->TrophiesData->Remove(key)) {
    ShowMessage(WarningCategory::Error, "Trophy not found.");
    return;
  }
  ShowMessage(WarningCategory::Success, "Trophy Deleted!.");
  ClearItem();
  OnCatalogUpdated(true);
}

// ---- Effect list ----

void EffectsCreatorPanel::Create() {
  // Hides the first row found outside _content, the sample that sits beside the list. Rows inside
  // _content are real entries and are passed over.
  for (EffectSlot* row : Object()->GetComponentsInChildren<EffectSlot>(true)) {
    if (_content && row->Object()->IsChildOf(_content.Get())) continue;
    row->Object()->SetActive(false);
    break;
  }
  if (_addButton) _addButton->onClick.Add(this, [this] { CreateEffect(nullptr); });
}

// Lists the live rows in child order. Rows already marked for destruction are left out, so effects
// added right after Clear are not mixed with the old ones.
std::vector<EffectSlot*> EffectsCreatorPanel::Rows() const {
  std::vector<EffectSlot*> rows;
  if (!_content) return rows;
  for (SceneObject* child : _content->Children())
    if (EffectSlot* row = child->GetComponent<EffectSlot>(); row && !child->IsDestroying()) rows.push_back(row);
  return rows;
}

// Fills the row before activating it, so it does not appear with template contents. A null effect
// gives a fresh row with the first option and the value 0, which is what the add button uses.
EffectSlot* EffectsCreatorPanel::CreateEffect(const ItemEffect* itemEffect) {
  if (!_content) return nullptr;
  SceneObject* copy = platform::Templates::Instantiate(_rowTemplate, _content.Get());
  EffectSlot* row = copy ? copy->GetComponent<EffectSlot>() : nullptr;
  if (!row) return nullptr;
  row->SetEffect(itemEffect);
  copy->SetActive(true);
  return row;
}

ItemEffects EffectsCreatorPanel::Effects() const {
  std::vector<ItemEffect> effects;
  for (EffectSlot* row : Rows()) effects.push_back(row->Effect());
  return EffectBuilder::Compress(effects);
}

// Works on the vector from Rows, so destroying objects does not disturb the loop. Each row is
// deactivated first and is therefore hidden even while its destruction is pending.
void EffectsCreatorPanel::Clear() {
  std::vector<EffectSlot*> rows = Rows();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    (*it)->Object()->SetActive(false);
    SceneObject::Destroy((*it)->Object());
  }
}

// Appends to the rows already there; a caller that wants to replace the list has to call Clear
// first.
void EffectsCreatorPanel::AddEffects(const ItemEffects* effects) {
  if (!effects) return;
  for (const ItemEffect& effect : effects->Effects) CreateEffect(&effect);
}

// The options must be filled before the name is looked up, because the lookup searches the
// drop-down's own list. Both widgets are set without notification.
void EffectSlot::SetEffect(const ItemEffect* itemEffect) {
  if (_value) _value->SetContentType(platform::InputField::ContentType::DecimalNumber), _value->SetCharacterLimit(12);
  InitItemList(_effectName);
  if (itemEffect) {
    if (_value) _value->SetTextWithoutNotify(FloatFieldText(itemEffect->C));
    if (_effectName) _effectName->SetValueWithoutNotify(FindEffectNameOptionId(itemEffect->N));
  } else {
    if (_effectName) _effectName->SetValueWithoutNotify(0);
    if (_value) _value->SetTextWithoutNotify("0");
  }
}

// Reads the row back as SetEffect wrote it: the number by option text, the value by parsing. Text
// that is no number counts as 0.
ItemEffect EffectSlot::Effect() const {
  ItemEffect effect;
  effect.N = _effectName ? static_cast<int32_t>(EffectNameBuilder::GetEffectName(ItemDropDown::OptionText(*_effectName))) : 0;
  effect.C = _value ? FloatFieldValue(_value->Text()) : 0;
  return effect;
}

int EffectSlot::FindEffectNameOptionId(int effectName) const {
  return OptionOfName(_effectName, EnumName(static_cast<EffectName>(effectName)));
}

void EffectSlot::Delete() {
  Object()->SetActive(false);
  SceneObject::Destroy(Object());
}

// ---- Browser entries ----

void EffectDataSlot::Create() {
  // The handler calls the virtual OnClick, so a trophy entry built by this same method opens the
  // trophy editor.
  if (auto* button = GetComponent<platform::Button>()) button->onClick.Add(this, [this] { OnClick(); });
}

void EffectDataSlot::SetEffectData(const ::EffectData& effectData) {
  _effectData = effectData;
  RefreshData();
  RefreshView();
}

std::string EffectDataSlot::Name() const { return English(_effectData.DisplayNames); }

void EffectDataSlot::OnClick() {
  Log::Debug("Effect selected: " + std::to_string(_effectData.effectName));
  if (EffectCreatorMediator* mediator = EffectCreatorMediator::Instance())
    if (EffectCreatorView* editor = mediator->View()) editor->LoadEffect(&_effectData);
}

// Takes the picture from the record now in the title data, not from the entry's copy, so a changed
// sprite shows on the next refresh. AssetMakerData must be set before SetEffectData, or no record
// is found.
void EffectDataSlot::RefreshData() {
  const ::EffectData* stored = AssetMakerData && AssetMakerData->TitleEffects
                                   ? AssetMakerData->TitleEffects->Find(std::to_string(_effectData.effectName))
                                   : nullptr;
  if (_image) _image->SetSprite(SpritePool::GetSpellSprite(stored ? stored->sprite_id : std::string()));
}

void EffectDataSlot::RefreshView() {
  if (text) text->SetText(CreateCatalogItemDescription());
}

std::string EffectDataSlot::CreateCatalogItemDescription() const {
  const std::string name = English(_effectData.DisplayNames);
  if (name.empty()) return "\n\n";
  const std::string first = fmt::format("<color={0}>{1}</color>\n", "#c851d6", name);
  const std::string second = fmt::format("<color={0}>({1})</color>\n", "#ffffffff", name);
  const std::string third =
      fmt::format("<color={0}>{1}</color>\n", "#ffd200ff", EnumToString(static_cast<EffectType>(_effectData.effectType)));
  // The parts end in line breaks themselves, so the extra ones leave blank lines between them. An
  // effect named Burn shows Burn, a blank line, (Burn), another blank line and then its type.
  return first + "\n" + second + "\n" + third;
}

// The overridden RefreshData and CreateCatalogItemDescription read _trophyData, so it has to be
// set before the two refresh calls.
void TrophyDataSlot::SetTrophyData(const ::TrophyData& trophyData) {
  _trophyData = trophyData;
  _effectData.DisplayNames = trophyData.DisplayNames;  // the browser's search reads the name
  RefreshData();
  RefreshView();
}

void TrophyDataSlot::OnClick() {
  Log::Debug("Trophy selected: " + std::to_string(_trophyData.TrophyName));
  if (TrophyCreatorMediator* mediator = TrophyCreatorMediator::Instance())
    if (TrophyCreatorView* editor = mediator->View()) editor->LoadTrophy(&_trophyData);
}

void TrophyDataSlot::RefreshData() {
  const ::TrophyData* stored = AssetMakerData && AssetMakerData->TrophiesData
                                   ? AssetMakerData->TrophiesData->Find(std::to_string(_trophyData.TrophyName))
                                   : nullptr;
  if (_image) _image->SetSprite(SpritePool::GetSpellSprite(stored ? stored->SpriteId : std::string()));
}

std::string TrophyDataSlot::CreateCatalogItemDescription() const {
  const std::string name = English(_trophyData.DisplayNames);
  const std::string first = name.empty() ? std::string() : fmt::format("<color={0}>{1}</color>\n", "#c851d6", name);
  return first + "\n\n";
}

// Showing and hiding swap the two objects, so one is active while the other is not.
void CharacterEffectCreator::OnShown() {
  if (_character) _character->SetActive(false);
  if (_player) _player->SetActive(true);
}

void CharacterEffectCreator::OnHidden() {
  if (_character) _character->SetActive(true);
  if (_player) _player->SetActive(false);
}
