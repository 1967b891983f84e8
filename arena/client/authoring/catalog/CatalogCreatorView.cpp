/*
 * Edits one catalog entry at a time: LoadItem copies an entry and its title record into the input
 * fields, and SaveItem checks the fields and writes them back to the lists in AssetMakerData. An
 * entry whose display name is INDEX_ITEM carries the next free id; ClearItem lends that id to a
 * new entry, and SaveItem moves the index on once the id is used. Saves and deletes finish in
 * OnCatalogUpdated, which rebuilds the catalog data, refreshes the browser and has the shell save.
 * The stat panel keeps one row per stat and converts between rows and the compressed Stats through
 * StatBuilder. Pointers into the catalog list last only until it grows or shrinks, so the methods
 * look entries up anew by id or index name.
 */
#include "arena/client/authoring/catalog/CatalogCreatorView.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "arena/client/authoring/catalog/CatalogDisplayView.h"
#include "arena/client/authoring/catalog/CatalogTexts.h"
#include "arena/client/authoring/catalog/EffectCreatorView.h"
#include "arena/client/authoring/catalog/EquipmentSpriteCreator.h"
#include "arena/client/authoring/catalog/ItemDropDown.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/rules/StatBuilder.h"
#include "foundation/LanguageInfo.h"
#include "foundation/records/LanguageType.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using platform::Log;
using platform::SceneObject;

namespace {

// A whole number that fits, or nothing.
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so ptr must reach the end: "12" gives
  // 12 but "12a" gives nothing. Overflow comes back as an error in ec, and an unsigned T refuses
  // "-5".
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Text that is empty, partly numeric ("1.5x") or out of range becomes 0, so a caller cannot tell
// it from a typed 0. The isfinite test is needed because from_chars accepts "inf" and "nan".
float ParseFloat(const std::string& text) {
  float value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return 0;
  return value;
}

// to_chars writes the shortest text that reads back as the same float, so 0.1f shows as "0.1". It
// ignores the locale, as ParseFloat does, so a value survives the way into a field and back.
std::string FloatText(float value) {
  char buffer[32];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

// Switches the whole scene object, not just the component, and accepts null so that callers need
// not check optional widgets.
void Show(platform::Component* c, bool on) {
  if (c) c->Object()->SetActive(on);
}

}  // namespace

std::string FloatFieldText(float value) { return FloatText(value); }

// A missing field, empty text, trailing characters and a number beyond int32_t all count as 0.
// Empty text needs no test of its own, since from_chars reports it as an error.
int32_t WholeFieldValue(const platform::Ref<platform::InputField>& field) {
  if (!field) return 0;
  const std::string& text = field->Text();
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size() ? value : 0;
}

void InitItemList(const platform::Ref<platform::Dropdown>& dropDown) {
  if (dropDown)
    if (auto* list = dropDown->Object()->GetComponent<ItemDropDown>()) list->Init();
}

std::string LowerCase(std::string text) {
  // The cast to unsigned char is required: tolower is undefined for a negative char, which bytes
  // of UTF-8 text can be. The change is made byte by byte, so it suits ASCII names, not letters of
  // several bytes.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
float FloatFieldValue(const std::string& text) { return ParseFloat(text); }

// ---- Frame ----

platform::InputField* CopyLanguageField(platform::InputField& english, int language) {
  // Builds a field for another language next to the English one, under the same parent and named
  // after the language. Only look and limits are carried over, not the typed text or the
  // listeners.
  platform::RectTransform* from = platform::RectTransform::Get(english.Object());
  const auto* placeholder = dynamic_cast<platform::Label*>(english.Placeholder());
  platform::InputField* copy = platform::DefaultControls::CreateInputField(
      english.Object()->Parent(), std::string(EnumName(static_cast<::LanguageType>(language))),
      placeholder ? placeholder->Text() : std::string(), from->SizeDelta());
  platform::RectTransform* to = platform::RectTransform::Get(copy->Object());
  // The same anchors and position lay the copy exactly over the English field, which is why
  // ToggleLanguage must show one language at a time.
  to->SetAnchors(from->AnchorMin(), from->AnchorMax());
  to->SetAnchoredPosition(from->AnchoredPosition());
  copy->SetLineType(english.GetLineType());
  copy->SetCharacterLimit(english.CharacterLimit());
  if (auto* label = copy->TextComponent(); label && english.TextComponent()) {
    label->SetFontSize(english.TextComponent()->FontSize());
    label->SetAlignment(english.TextComponent()->Alignment());
    label->SetWordWrap(english.TextComponent()->WordWrap());
  }
  return copy;
}

void CatalogCreatorView::ShowDeleteButton(bool shown) {
  if (_deleteButton) _deleteButton->Object()->SetActive(shown);
}

// Wires the widgets and builds the language fields. It is a one-time step: a second run would make
// another set of copies beside the first.
void CatalogCreatorView::Create() {
  if (_itemIdText) _itemIdText->SetText("");
  // A price field holds digits only as far as its content type and kPriceDigits allow, and starts
  // at 0, which SaveItem takes as "not sold for this currency".
  for (auto* field : {&_costGold, &_costGem, &_costRealMoneys}) {
    if (!*field) continue;
    (*field)->SetContentType(platform::InputField::ContentType::IntegerNumber);
    (*field)->SetCharacterLimit(kPriceDigits);
    (*field)->SetTextWithoutNotify("0");
  }
  if (_languageDropDown) {
    // The list is set up before the listener is added, so a value change made during Init would
    // not reach ToggleLanguage while the language fields are still missing.
    if (auto* list = _languageDropDown->Object()->GetComponent<ItemDropDown>()) list->Init();
    platform::Ref<platform::Dropdown> dropDown = _languageDropDown;
    _languageDropDown->onValueChanged.Add(this, [this, dropDown](int) { ToggleLanguage(dropDown.Get()); });
  }
  auto holderField = [](const platform::Ref<SceneObject>& holder) -> platform::InputField* {
    return holder ? holder->GetComponentInChildren<platform::InputField>(true) : nullptr;
  };
  for (platform::ScrollRect* scroll : Object()->GetComponentsInChildren<platform::ScrollRect>(true))
    scroll->SetScrollSensitivity(32);
  // Pass 0 handles the names, pass 1 the descriptions. Slot 0 of each array is the English field
  // found in the holder, and the slots from 1 up are its copies, so the array index is the
  // language number.
  for (int names = 0; names < 2; ++names) {
    auto& fields = names == 0 ? DisplayNameInputField : DescriptionInputField;
    platform::InputField* english = holderField(names == 0 ? _nameHolder : _descriptionHolder);
    if (!english) continue;
    // The limit has to be set before the loop below, because CopyLanguageField takes it from the
    // English field.
    english->SetCharacterLimit(names == 0 ? kNameLimit : kDescriptionLimit);
    english->Object()->SetName(std::string(EnumName(::LanguageType::English)));
    fields[0] = platform::Ref<platform::InputField>(english);
    for (int language = 1; language < kLanguages; ++language) {
      fields[static_cast<size_t>(language)] = platform::Ref<platform::InputField>(CopyLanguageField(*english, language));
    }
  }
  // Null selects language 0, English. This must follow the loop above, since the fresh copies lie
  // on top of each other until all but one are hidden.
  ToggleLanguage(nullptr);
  if (_newItemButton) _newItemButton->onClick.Add(this, [this] { ClearItem(); });
  if (_saveButton) _saveButton->onClick.Add(this, [this] { SaveItem(); });
  if (_deleteButton) {
    _deleteButton->onClick.Add(this, [this] { TryDelete(); });
    Show(_deleteButton.Get(), false);
  }
  // The shell's loads reach every editor.
  AssetMakerMediator::CatalogUpdated.Add(this, [this] { OnCatalogUpdated(false); });
}

void CatalogCreatorView::Init() {
  // Tells OnFirstFrame that the panels are already looked up, so that it does not run Init a
  // second time.
  _initialised = true;
  StatsCreatorPanel = platform::Ref<::StatsCreatorPanel>(Object()->GetComponentInChildren<::StatsCreatorPanel>(true));
  EffectsCreatorPanel = platform::Ref<::EffectsCreatorPanel>(Object()->GetComponentInChildren<::EffectsCreatorPanel>(true));
  // A builder may name the browser (where several lie beside the editor); else the first found.
  if (SceneObject* parent = Object()->Parent(); parent && !CatalogDisplayView) {
    for (SceneObject* sibling : parent->Children()) {
      if (auto* browser = sibling->GetComponentInChildren<::CatalogDisplayView>(true)) {
        CatalogDisplayView = platform::Ref<::CatalogDisplayView>(browser);
        break;
      }
    }
  }
  if (CatalogDisplayView) {
    // The handler keeps a Ref and tests it before use, so a slot chosen when the editor is gone
    // does nothing.
    CatalogDisplayView->CatalogCreatorView = [self = platform::Ref<CatalogCreatorView>(this)](const ::CatalogItem& item) {
      if (!self) return;
      // The entry itself, from the catalog (the slot holds a copy).
      const AuthoringCatalogItem* entry = self->FindInCatalog(item.ItemId);
      // When the catalog has no entry with this id, the slot's copy is loaded instead. _inCatalog
      // then stays false and DeleteItem refuses the entry until it has been saved.
      self->LoadItem(entry ? &entry->CatalogItem : &item);
    };
    // The browser opened with its editor lists what the set holds now, its slots loading here.
    CatalogDisplayView->UpdateCatalogList();
  }
  ClearItem();
}

void CatalogCreatorView::OnFirstFrame() {
  View::OnFirstFrame();
  if (!_initialised) Init();  // no context to register with
  // Clearing again after Init is harmless: ClearItem adds an index entry only when it finds none,
  // and otherwise just resets the editor.
  ClearItem();
}

// Skips the index entry on purpose: an unsaved entry has the same id as the index, and without the
// name test it would be taken for a stored one. The pointer is good until the list is changed.
AuthoringCatalogItem* CatalogCreatorView::FindInCatalog(const std::string& itemId) const {
  if (!AssetMakerData || !AssetMakerData->CatalogItems) return nullptr;
  for (AuthoringCatalogItem& entry : *AssetMakerData->CatalogItems)
    if (entry.CatalogItem.ItemId == itemId && entry.CatalogItem.DisplayName != INDEX_ITEM) return &entry;
  return nullptr;
}

// Finds the index by its display name, because its id changes with each new entry that is saved.
AuthoringCatalogItem* CatalogCreatorView::IndexEntry() const {
  if (!AssetMakerData || !AssetMakerData->CatalogItems) return nullptr;
  for (AuthoringCatalogItem& entry : *AssetMakerData->CatalogItems)
    if (entry.CatalogItem.DisplayName == INDEX_ITEM) return &entry;
  return nullptr;
}

void CatalogCreatorView::ClearFields() {
  for (auto& field : DisplayNameInputField)
    if (field) field->SetTextWithoutNotify("");
  for (auto& field : DescriptionInputField)
    if (field) field->SetTextWithoutNotify("");
}

// Turns the editor to a new, unsaved entry. It does nothing until the catalog is loaded, since
// there is no index to take an id from.
void CatalogCreatorView::ClearItem() {
  if (!AssetMakerData || !AssetMakerData->CatalogItems) return;
  Log::Debug("Clearing the entry of " + Object()->Name());
  CatalogItem = {};
  _inCatalog = false;
  if (StatsCreatorPanel) StatsCreatorPanel->Clear();
  if (EffectsCreatorPanel) EffectsCreatorPanel->Clear();
  AuthoringCatalogItem* index = IndexEntry();
  if (!index) {
    // A catalog without an index entry gets one after its highest id.
    int64_t highest = 0;
    // Ids that are not whole numbers count as 0. A catalog with the ids 7, 12 and "sword" gets an
    // index with id 13, and an empty one gets id 1.
    for (const AuthoringCatalogItem& entry : *AssetMakerData->CatalogItems)
      highest = std::max<int64_t>(highest, ParseWhole<int64_t>(entry.CatalogItem.ItemId).value_or(0));
    AuthoringCatalogItem made;
    made.CatalogItem.ItemId = std::to_string(highest + 1);
    made.CatalogItem.DisplayName = INDEX_ITEM;
    AssetMakerData->CatalogItems->push_back(std::move(made));
    // Adding the index changes the catalog, so it is passed on and saved at once, even though the
    // caller only asked for a clear.
    OnCatalogUpdated(true);
    // The new entry was moved into the list, so it has to be looked up there before its id can be
    // read.
    index = IndexEntry();
  }
  // The id is only borrowed here. The index keeps it until SaveItem stores the entry, so clearing
  // repeatedly uses up no ids.
  CatalogItem.ItemId = index ? index->CatalogItem.ItemId : std::string();
  if (_itemIdText) _itemIdText->SetText("ItemId: " + CatalogItem.ItemId);
  ClearFields();
  Show(_deleteButton.Get(), false);
  for (auto* field : {&_costGold, &_costGem, &_costRealMoneys})
    if (*field && (*field)->Text().empty()) (*field)->SetTextWithoutNotify("0");
}

void CatalogCreatorView::FillFields(const platform::Dictionary<std::string, std::string>& texts, bool names) {
  auto& fields = names ? DisplayNameInputField : DescriptionInputField;
  for (const auto& [code, text] : texts) {
    // A negative id turns into a huge size_t and fails the range test below, so one check covers
    // unknown codes at both ends. Languages missing from texts keep what their field shows, so the
    // fields should be cleared first.
    const auto language = static_cast<size_t>(LanguageInfo::GetLanguageId(code));
    if (language < fields.size() && fields[language]) fields[language]->SetTextWithoutNotify(text);
  }
}

// The reverse of FillFields. Empty fields are left out, and since SaveItem replaces the whole
// title record, emptying a field removes that translation.
platform::Dictionary<std::string, std::string> CatalogCreatorView::FieldTexts(bool names) const {
  platform::Dictionary<std::string, std::string> texts;
  const auto& fields = names ? DisplayNameInputField : DescriptionInputField;
  for (int language = 0; language < kLanguages; ++language) {
    const auto& field = fields[static_cast<size_t>(language)];
    if (field && !field->Text().empty())
      texts.Set(LanguageInfo::GetLanguageCode(static_cast<::LanguageType>(language)), field->Text());
  }
  return texts;
}

void CatalogCreatorView::LoadItem(const ::CatalogItem* catalogItem) {
  // The entry is copied before the clear, which may grow the catalog.
  std::optional<::CatalogItem> given = catalogItem ? std::optional<::CatalogItem>(*catalogItem) : std::nullopt;
  // Clears the last entry's texts, stats and effects first; a null catalogItem stops after this
  // and leaves a new entry ready to fill in.
  ClearItem();
  if (!given || !AssetMakerData) return;
  Log::Debug("Loading " + given->ItemId + " into " + Object()->Name());
  CatalogItem = *given;
  // Decides whether DeleteItem and StepEntry will work on this entry, as both need one that is
  // stored in the catalog.
  _inCatalog = FindInCatalog(CatalogItem.ItemId) != nullptr;
  if (_itemIdText) _itemIdText->SetText("ItemId: " + CatalogItem.ItemId);
  if (!AssetMakerData->TitleCatalogItems) AssetMakerData->TitleCatalogItems.emplace();
  TitleCatalogItem* title = AssetMakerData->TitleCatalogItems->Find(CatalogItem.ItemId);
  // An entry without a title record gets an empty one, so the code below can read sprite and texts
  // without further checks. The record is fetched again because made has been moved into the
  // dictionary.
  if (!title) {
    TitleCatalogItem made;
    made.ItemId = CatalogItem.ItemId;
    AssetMakerData->TitleCatalogItems->Add(CatalogItem.ItemId, std::move(made));
    title = AssetMakerData->TitleCatalogItems->Find(CatalogItem.ItemId);
  }
  _spriteId = title->SpriteId;
  if (_itemImage) {
    // Sprites are looked up by name in the pool that belongs to the item class, so the class must
    // already be set from the given entry.
    if (CatalogItem.ItemClass == ItemClass::Item) _itemImage->SetSprite(SpritePool::GetItemSprite(_spriteId));
    else if (CatalogItem.ItemClass == ItemClass::Spell) _itemImage->SetSprite(SpritePool::GetSpellSprite(_spriteId));
    else if (CatalogItem.ItemClass == ItemClass::Character) _itemImage->SetSprite(SpritePool::GetRpgIconSprite(_spriteId));
  }
  FillFields(title->DisplayNames, true);
  // A title record without names, such as one just made above, falls back to the catalog's own
  // display name in the English field. SaveItem needs that field filled.
  if (title->DisplayNames.empty() && DisplayNameInputField[0])
    DisplayNameInputField[0]->SetTextWithoutNotify(CatalogItem.DisplayName);
  FillFields(title->Descriptions, false);
  if (CatalogItem.VirtualCurrencyPrices) {
    auto price = [&](const char* code) {
      // A currency missing from the prices shows as 0, the counterpart of SaveItem removing a
      // price of 0. An entry with only GD at 150 shows 150, 0 and 0.
      const uint32_t* p = CatalogItem.VirtualCurrencyPrices->Find(code);
      return std::to_string(p ? *p : 0);
    };
    if (_costGold) _costGold->SetTextWithoutNotify(price("GD"));
    if (_costGem) _costGem->SetTextWithoutNotify(price("GM"));
    if (_costRealMoneys) _costRealMoneys->SetTextWithoutNotify(price("RM"));
  }
  Show(_deleteButton.Get(), true);
}

bool CatalogCreatorView::RowsNameValues() const {
  // Stops at the first row whose option matches no stat, before SaveItem has changed any list.
  // Without a stat panel there is nothing to check.
  if (StatsCreatorPanel)
    for (StatSlot* row : StatsCreatorPanel->Rows())
      if (row->ChosenStatNumber() < 0) {
        ShowMessage(WarningCategory::Error, CatalogText("CATALOG_STAT_NAMES_NOTHING"));
        return false;
      }
  return true;
}

// Runs its checks before it touches the catalog, so a false return leaves the stored lists as they
// were. After that come the title record, the prices, the custom data and the entry itself, and
// the lists are refreshed last.
bool CatalogCreatorView::SaveItem() {
  if (!AssetMakerData || !AssetMakerData->CatalogItems) return false;
  TitleCatalogItem title;
  title.ItemId = CatalogItem.ItemId;
  title.SpriteId = _spriteId;
  title.DisplayNames = FieldTexts(true);
  title.Descriptions = FieldTexts(false);
  // Set before the checks, so it holds the current field texts even when the save is refused.
  _customLocalData = title;
  const std::string* english = title.DisplayNames.Find(LanguageInfo::ENGLISH);
  if (!english || english->empty()) {
    ShowMessage(WarningCategory::Error, "Missing a display name.");
    return false;
  }
  if (!RowsNameValues()) return false;
  if (!AssetMakerData->TitleCatalogItems || AssetMakerData->TitleCatalogItems->empty()) AssetMakerData->TitleCatalogItems.emplace();
  AssetMakerData->TitleCatalogItems->Set(CatalogItem.ItemId, title);
  // The catalog entry carries just the English name; the other languages live in the title record
  // under the same id.
  CatalogItem.DisplayName = *english;
  if (!CatalogItem.VirtualCurrencyPrices) CatalogItem.VirtualCurrencyPrices.emplace();
  const std::pair<const char*, const platform::Ref<platform::InputField>*> prices[] = {
      {"GD", &_costGold}, {"GM", &_costGem}, {"RM", &_costRealMoneys}};
  for (const auto& [code, field] : prices) {
    // Parsed as unsigned, so "-5", "abc", an empty field and a missing field yield no value and
    // are handled like 0: the currency is removed. "250" is stored as 250.
    std::optional<uint32_t> value = *field ? ParseWhole<uint32_t>((*field)->Text()) : std::nullopt;
    if (value && *value > 0) {
      CatalogItem.VirtualCurrencyPrices->Set(code, *value);
    } else {
      CatalogItem.VirtualCurrencyPrices->Remove(code);
    }
  }
  // Has to come before the branches below, because each of them copies CatalogItem as it stands at
  // that point.
  WriteCustomData(CatalogItem);
  AuthoringCatalogItem* index = IndexEntry();
  // Sharing the index's id marks a new entry. With the index at 41, the entry is stored as 41 and
  // the index moves to 42, which the next ClearItem hands out. Saving the entry again finds 41
  // different from 42 and replaces it.
  if (index && CatalogItem.ItemId == index->CatalogItem.ItemId) {
    const int64_t next = ParseWhole<int64_t>(index->CatalogItem.ItemId).value_or(0) + 1;
    // Must be done before the push_back, which can move the list's storage and leave the index
    // pointer dangling.
    index->CatalogItem.ItemId = std::to_string(next);
    AuthoringCatalogItem added;
    added.CatalogItem = CatalogItem;
    AssetMakerData->CatalogItems->push_back(std::move(added));
  } else if (AuthoringCatalogItem* stored = FindInCatalog(CatalogItem.ItemId)) {
    stored->CatalogItem = CatalogItem;
  } else {
    // Reached by an entry that has its own id but is not in the catalog, such as one loaded from a
    // slot's copy. It keeps its id, and the index does not move.
    AuthoringCatalogItem added;
    added.CatalogItem = CatalogItem;
    AssetMakerData->CatalogItems->push_back(std::move(added));
  }
  _inCatalog = true;
  Show(_deleteButton.Get(), true);
  OnCatalogUpdated(true);
  return true;
}

void CatalogCreatorView::OnCatalogUpdated(bool save) {
  // The data is rebuilt before the browser lists it and before the shell saves it. Pass save as
  // false when the change came from a load by the shell, which has nothing to write back.
  if (AssetMakerData) AssetMakerData->UpdateCatalog();
  if (CatalogDisplayView) CatalogDisplayView->UpdateCatalogList();
  if (save)
    if (AssetMakerMediator* shell = AssetMakerMediator::Instance()) shell->Save();
}

void CatalogCreatorView::TryDelete() {
  // Deletion waits for the answer. If no pop-up handler exists, ShowQuestion just logs, and
  // nothing is deleted.
  ShowQuestion("Delete " + CatalogItem.DisplayName + "?", "Delete", [self = platform::Ref<CatalogCreatorView>(this)] {
    if (self) self->DeleteItem();
  });
}

void CatalogCreatorView::DeleteItem() {
  std::vector<AuthoringCatalogItem>* list = AssetMakerData && AssetMakerData->CatalogItems ? &*AssetMakerData->CatalogItems : nullptr;
  auto found = list && _inCatalog ? std::find_if(list->begin(), list->end(),
                                                 [&](const AuthoringCatalogItem& e) {
                                                   return e.CatalogItem.ItemId == CatalogItem.ItemId &&
                                                          e.CatalogItem.DisplayName != INDEX_ITEM;
                                                 })
                                  : std::vector<AuthoringCatalogItem>::iterator{};
  // The order of the tests matters: found is an empty iterator when there is no list or the entry
  // is not stored, and it may be compared with end() only after both have been ruled out.
  if (!list || !_inCatalog || found == list->end()) {
    ShowMessage(WarningCategory::Error, "Could not find item in catalog!");
    return;
  }
  Log::Debug("Deleting " + CatalogItem.ItemId);
  const std::string id = CatalogItem.ItemId;
  list->erase(found);
  // The texts are stored apart from the entry, so they are removed here too; otherwise they would
  // stay behind under an id that has no entry.
  if (AssetMakerData->TitleCatalogItems) AssetMakerData->TitleCatalogItems->Remove(id);
  // The editor lets go of the deleted entry first, so it already stands on a new one when the
  // lists are refreshed and saved.
  ClearItem();
  OnCatalogUpdated(true);
  ShowMessage(WarningCategory::Success, "Item Deleted!");
}

void CatalogCreatorView::ToggleLanguage(platform::Dropdown* dropDown) {
  // The dropdown position is used directly as the language number and field index, so its options
  // must be in LanguageType order. Hidden fields keep their text and are still saved by
  // FieldTexts.
  LanguageType = dropDown ? dropDown->Value() : 0;
  for (int language = 0; language < kLanguages; ++language) {
    const bool shown = language == LanguageType;
    Show(DisplayNameInputField[static_cast<size_t>(language)].Get(), shown);
    Show(DescriptionInputField[static_cast<size_t>(language)].Get(), shown);
  }
}

void CatalogCreatorView::UpdateImage(platform::Image* image) {
  if (!image || !_itemImage) return;
  _itemImage->SetSprite(image->Sprite());
  // The sprite's name is what gets saved as SpriteId, and LoadItem uses it to find the sprite
  // again. An image without a sprite clears the id.
  _spriteId = image->Sprite() ? image->Sprite()->Name() : std::string();
}

// Reads what is typed now, which may differ from the saved price; text that is not a whole number
// counts as 0.
int32_t CatalogCreatorView::GoldCost() const {
  if (!_costGold) return 0;
  return ParseWhole<int32_t>(_costGold->Text()).value_or(0);
}

std::optional<::Stats> CatalogCreatorView::Stats() const {
  // Nothing means that this editor has no stat panel, which differs from a panel without rows.
  // Effects follows the same rule.
  if (!StatsCreatorPanel) return std::nullopt;
  return StatsCreatorPanel->Stats();
}

std::optional<::ItemEffects> CatalogCreatorView::Effects() const {
  if (!EffectsCreatorPanel) return std::nullopt;
  return EffectsCreatorPanel->Effects();
}

void CatalogCreatorView::Tick() { UpdateCreator(); }

void CatalogCreatorView::UpdateCreator() {
  using platform::Input;
  using platform::KeyCode;
  // Keys typed into a text field move its caret; they never step or save.
  const bool typing = platform::InputField::AnyFocused();
  if (!typing && Input::GetKeyDown(KeyCode::Right)) {
    StepEntry(+1);
  } else if (!typing && (Input::GetKeyDown(KeyCode::Up) || Input::GetKeyDown(KeyCode::Left))) {
    StepEntry(-1);
  } else if (!typing && Input::GetKeyDown(KeyCode::Down)) {
    SaveItem();
  } else if (creatorUpdateCount++ % 11 == 0) {
    // Reached on every eleventh pass that handles no key, which spares the lookups on the others.
    // The button appears under the same condition SaveItem sets: an English name.
    Show(_saveButton.Get(), DisplayNameInputField[0] && !DisplayNameInputField[0]->Text().empty());
    if (_levelText) {
      std::optional<Stat> level = StatsCreatorPanel ? StatsCreatorPanel->GetStatSlot(3) : std::nullopt;
      _levelText->SetText(level ? FloatText(level->stat_value) : std::string("0"));
    }
  }
}

// Loads the next or previous entry of the same kind, wrapping around at the ends. It does not save
// first, so typed changes are dropped by the load. It does nothing while the image browser is open
// or for an unsaved entry.
void CatalogCreatorView::StepEntry(int direction) {
  if (_itemImageBrowser && _itemImageBrowser->Object()->ActiveInHierarchy()) return;
  if (!AssetMakerData || !AssetMakerData->CatalogItems || !_inCatalog) return;
  const AuthoringCatalogItem* edited = FindInCatalog(CatalogItem.ItemId);
  if (!edited) return;
  std::vector<const AuthoringCatalogItem*> kind;
  const auto& all = *AssetMakerData->CatalogItems;
  // Reads CustomCatalogItemData without a check, so it may be called just for entries that have
  // it; the item branch below filters for that before sorting.
  auto level = [](const AuthoringCatalogItem& e) {
    const auto& values = e.CustomCatalogItemData->Stats.StatValues;
    const StatFloat* l = values ? values->Find("3") : nullptr;
    return l ? l->A : 0.0f;
  };
  // The kind is the first custom data found, in the order character, spell, item. The sorts are
  // stable, so entries that compare equal keep their catalog order and stepping back and forth
  // visits the same neighbours.
  if (edited->CustomCatalogCharacterData) {
    for (const auto& e : all)
      if (e.CustomCatalogCharacterData) kind.push_back(&e);
    std::stable_sort(kind.begin(), kind.end(), [](auto* a, auto* b) { return a->CatalogItem.ItemClass < b->CatalogItem.ItemClass; });
  } else if (edited->CustomCatalogSpellData) {
    for (const auto& e : all)
      if (e.CustomCatalogSpellData) kind.push_back(&e);
    std::stable_sort(kind.begin(), kind.end(), [](auto* a, auto* b) {
      return a->CustomCatalogSpellData->actionName < b->CustomCatalogSpellData->actionName;
    });
  } else if (edited->CustomCatalogItemData) {
    for (const auto& e : all)
      if (e.CustomCatalogItemData) kind.push_back(&e);
    std::stable_sort(kind.begin(), kind.end(), [&](auto* a, auto* b) {
      const auto& x = *a->CustomCatalogItemData;
      const auto& y = *b->CustomCatalogItemData;
      // Items are grouped by type, then by sub type, and rise by level within a group.
      return std::make_tuple(x.type, x.sub_type, level(*a)) < std::make_tuple(y.type, y.sub_type, level(*b));
    });
  }
  if (kind.empty()) return;
  int at = -1;
  for (size_t i = 0; i < kind.size(); ++i)
    if (kind[i]->CatalogItem.ItemId == CatalogItem.ItemId) {
      at = static_cast<int>(i);
      break;
    }
  if (at < 0) Log::Debug("item not found: " + CatalogItem.ItemId);
  const int count = static_cast<int>(kind.size());
  // The remainder keeps the sign in C++, so count is added before the second one. With 5 entries,
  // stepping back from 0 gives (-1 + 5) % 5 = 4, and stepping on from 4 gives 0.
  const int next = at < 0 ? (direction > 0 ? 0 : count - 1) : ((at + direction) % count + count) % count;
  const ::CatalogItem chosen = kind[static_cast<size_t>(next)]->CatalogItem;
  LoadItem(&chosen);
}

void CatalogCreatorView::ShowMessage(WarningCategory category, const std::string& text) {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) {
    Log::Warning("authoring: " + text);
    return;
  }
  // The handler is fetched again at the click instead of being captured, as the one that opened
  // the pop-up may be gone by then.
  popUps->ShowPopUp(category, text, "Ok", [] {
    if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) handler->ClosePopUpWindow();
  });
}

void CatalogCreatorView::ShowQuestion(const std::string& text, const std::string& yes, std::function<void()> onYes) {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) {
    // With nobody to ask, onYes is not run: a question that cannot be shown counts as a no.
    Log::Warning("authoring: no pop-up to ask: " + text);
    return;
  }
  popUps->ShowPopUp(
      WarningCategory::Warning, text, yes, std::move(onYes), "Cancel",
      [] {
        if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) handler->ClosePopUpWindow();
      });
}

// ---- Stat list ----

void StatsCreatorPanel::Create() {
  // The first row outside the content area serves as the template and is hidden; rows already
  // inside it are real entries and are passed over.
  for (StatSlot* row : Object()->GetComponentsInChildren<StatSlot>(true)) {
    if (_content && row->Object()->IsChildOf(_content.Get())) continue;
    row->Object()->SetActive(false);  // the template
    break;
  }
  if (_addButton) _addButton->onClick.Add(this, [this] { CreateStat(nullptr); });
}

std::vector<StatSlot*> StatsCreatorPanel::Rows() const {
  std::vector<StatSlot*> rows;
  if (!_content) return rows;
  // A destroyed row can remain a child for a while, so rows being destroyed are left out.
  // Otherwise a removed stat could still be counted and saved.
  for (SceneObject* child : _content->Children())
    if (StatSlot* row = child->GetComponent<StatSlot>(); row && !child->IsDestroying()) rows.push_back(row);
  return rows;
}

// Adds a row at the end of the list, filled from stat, or set to the first option and 0 when stat
// is null. Returns null if there is no content area or the template has no StatSlot.
StatSlot* StatsCreatorPanel::CreateStat(const Stat* stat) {
  if (!_content) return nullptr;
  SceneObject* copy = platform::Templates::Instantiate(_rowTemplate, _content.Get());
  StatSlot* row = copy ? copy->GetComponent<StatSlot>() : nullptr;
  if (!row) return nullptr;
  row->SetStat(stat);
  // The copy is switched on last, since its template may be hidden, and so it appears with its
  // values already in place.
  copy->SetActive(true);
  return row;
}

std::optional<Stat> StatsCreatorPanel::GetStatSlot(int statName) const {
  // Compares the dropdown's option position, not the number OptionValue_To_StatNameId would give.
  // If several rows match, the first one counts.
  for (StatSlot* row : Rows())
    if (row->_statName && row->_statName->Value() == statName) return row->Stat();
  return std::nullopt;
}

::Stats StatsCreatorPanel::Stats() const {
  std::vector<::Stat> entries;
  // Reading a row can change it: StatSlot::Stat writes 0 into an empty value field.
  for (StatSlot* row : Rows()) entries.push_back(row->Stat());
  return StatBuilder::Compress(entries);
}

void StatsCreatorPanel::Clear() {
  // Works on a copy of the row list, so that destroying rows does not disturb the walk over the
  // children. Each row is hidden first and so disappears at once, even if its destruction finishes
  // later.
  std::vector<StatSlot*> rows = Rows();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    (*it)->Object()->SetActive(false);
    SceneObject::Destroy((*it)->Object());
  }
}

void StatsCreatorPanel::AddStats(const ::Stats* stats) {
  if (!stats) return;
  // Appends to the rows already there, so call Clear first when the stats should replace them, as
  // ClearItem does.
  for (const ::Stat& stat : StatBuilder::Decompress(*stats)) CreateStat(&stat);
}

// ---- Stat row ----

void StatSlot::SetStat(const ::Stat* stat) {
  for (auto* d : {&_statName, &_statType})
    if (*d)
      if (auto* list = (*d)->Object()->GetComponent<ItemDropDown>()) list->Init();
  if (_value) _value->SetContentType(platform::InputField::ContentType::DecimalNumber);
  // The options must exist before a value is chosen, because StatNameId_To_OptionID searches them
  // by name.
  PopulateDropdown();
  if (stat) {
    if (_statName) _statName->SetValueWithoutNotify(StatNameId_To_OptionID(stat->stat_name));
    if (_statType) _statType->SetValueWithoutNotify(stat->stat_type);
    if (_value) _value->SetTextWithoutNotify(FloatText(stat->stat_value));
  } else {
    if (_statName) _statName->SetValueWithoutNotify(0);
    if (_statType) _statType->SetValueWithoutNotify(0);
    if (_value) _value->SetTextWithoutNotify("0");
  }
}

void StatSlot::PopulateDropdown() {
  if (!_statName) return;
  // Rebuilding the options may reset the choice, so the position is remembered and put back.
  const int keep = _statName->Value();
  _statName->ClearOptions();
  _statName->AddOptions(ItemDropDown::Names(ItemDropDown::DropDownType::Stat));
  _statName->SetValueWithoutNotify(keep);
}

// Goes from option position to stat number by comparing texts, since the two need not agree. The
// option texts must therefore stay equal to the enum names; a text that matches none gives -1.
int StatSlot::OptionValue_To_StatNameId(int optionId) const {
  if (!_statName || optionId < 0 || static_cast<size_t>(optionId) >= _statName->Options().size()) return -1;
  const std::string& text = _statName->Options()[static_cast<size_t>(optionId)].text;
  // 102 is the highest stat number tried, so a stat added beyond it is not found until this bound
  // is raised.
  for (int number = 0; number <= 102; ++number)
    if (EnumName(static_cast<StatName>(number)) == text) return number;
  return -1;
}

int StatSlot::StatNameId_To_OptionID(int statId) const {
  if (!_statName) return -1;
  const std::string_view name = EnumName(static_cast<StatName>(statId));
  // A number without an enum name cannot be shown as an option, so it gives -1 instead of
  // searching for an empty text.
  if (name.empty()) return -1;
  return ItemDropDown::OptionOf(*_statName, std::string(name));
}

int StatSlot::ChosenStatNumber() const { return _statName ? OptionValue_To_StatNameId(_statName->Value()) : -1; }

::Stat StatSlot::Stat() const {
  // Writes the 0 into the field as well, so the user sees the value that is being read.
  if (_value && _value->Text().empty()) _value->SetTextWithoutNotify("0");
  ::Stat stat;
  stat.stat_name = static_cast<uint8_t>(ChosenStatNumber());  // 255 for none: a save refuses such a row
  stat.stat_type = static_cast<uint8_t>(_statType ? _statType->Value() : 0);
  stat.stat_value = _value ? ParseFloat(_value->Text()) : 0;
  return stat;
}

void StatSlot::Delete() {
  // Hidden at once, and Rows leaves it out while its destruction is pending, so a save right after
  // this no longer includes the row.
  Object()->SetActive(false);
  SceneObject::Destroy(Object());
}

// ---- Mediators ----

void EffectCreatorMediator::OnRegister() {
  // The instance is claimed before the shared registration, so code that runs during it can
  // already reach this mediator through s_instance.
  s_instance.Claim(this);
  CatalogCreatorMediatorOf<EffectCreatorView>::OnRegister();
}

void TrophyCreatorMediator::OnRegister() {
  // Keeps the order used by EffectCreatorMediator: claim first, then register.
  s_instance.Claim(this);
  CatalogCreatorMediatorOf<TrophyCreatorView>::OnRegister();
}
