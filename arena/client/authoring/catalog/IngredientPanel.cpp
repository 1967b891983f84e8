/*
 * Holds a recipe in a row of slots, prices it, and lists the catalog items that can fill it.
 * Create has to build the slots before a recipe is set. Pressing an empty slot or the add button
 * opens the browser for one slot; each listed row remembers that slot, and choosing the row hands
 * the item back to the panel, which fills the slot and adds up the cost again. The browser also
 * serves the loot panel, with one shared listing routine for both.
 */
#include "arena/client/authoring/catalog/IngredientPanel.h"

#include <fmt/format.h>

#include <cfenv>
#include <cmath>

#include "arena/client/authoring/catalog/EffectCreatorView.h"
#include "arena/client/authoring/catalog/CatalogCreatorView.h"
#include "arena/client/authoring/catalog/LootCreatorPanel.h"
#include "arena/client/data/SpritePool.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using platform::Log;
using platform::SceneObject;

// The picture is found through the title record's SpriteId and not through the item id itself.
// Missing data is treated like an item with no title record.
platform::SpritePtr IngredientIcon(const ::AssetMakerData* data, const std::string& itemId) {
  const TitleCatalogItem* title = data && data->TitleCatalogItems ? data->TitleCatalogItems->Find(itemId) : nullptr;
  if (!title) {
    Log::Debug("NULL localData");
    return SpritePool::GetItemSprite("");
  }
  return SpritePool::GetItemSprite(title->SpriteId);
}

// ---- Panel ----

void IngredientPanel::Create() {
  if (_ingredientBrowser) _ingredientBrowser->Init(this);
  if (_costText) _costText->SetText("0");
  Slots.clear();
  for (int i = 0; i < CRAFT_PANEL_SIZE && _slotsParent; ++i) {
    SceneObject* copy = platform::Templates::Instantiate(slotPrefab, _slotsParent.Get());
    IngredientSlot* slot = copy ? copy->GetComponent<IngredientSlot>() : nullptr;
    if (!slot) continue;
    copy->SetActive(true);
    slot->Init(this);
    Slots.emplace_back(slot);
  }
  // Puts the buttons in their starting state. It has to follow the loop above, because the add
  // button appears only if a slot has room.
  SetIsSlotSelected(false);
  if (_addItemIngredientButton) _addItemIngredientButton->onClick.Add(this, [this] { OnAddPressed(); });
  if (_deleteIngredientsButton) _deleteIngredientsButton->onClick.Add(this, [this] { OnDeletePressed(); });
}

bool IngredientPanel::HasRoom() const {
  for (const auto& slot : Slots)
    if (slot && slot->IsEmpty) return true;
  return false;
}

// A panel with no slots at all counts as empty and, by HasRoom, also as having no room.
bool IngredientPanel::IsEmpty() const {
  for (const auto& slot : Slots)
    if (slot && !slot->IsEmpty) return false;
  return true;
}

// Ids come in slot order with gaps closed up: slots holding A, nothing, B give A, B. Repeated ids
// are kept, and so are unknown ones, since their slots are not empty.
std::vector<std::string> IngredientPanel::GetIngredients() const {
  std::vector<std::string> ids;
  for (const auto& slot : Slots)
    if (slot && !slot->IsEmpty) ids.push_back(slot->ItemId());
  return ids;
}

// Adds to what the slots already hold, so a caller that wants to replace a recipe calls Clear
// first.
void IngredientPanel::SetIngredients(const std::vector<std::string>* ids) {
  if (!ids) return;
  for (const std::string& id : *ids) {
    // Looked up afresh for each id, because the id before it has just taken a slot.
    IngredientSlot* empty = nullptr;
    for (const auto& slot : Slots)
      if (slot && slot->IsEmpty) {
        empty = slot.Get();
        break;
      }
    if (!empty) {
      Log::Debug("Error no empty slot found");
      return;
    }
    const CatalogItem* found = nullptr;
    if (AssetMakerData && AssetMakerData->CatalogItems)
      for (const AuthoringCatalogItem& entry : *AssetMakerData->CatalogItems)
        if (entry.CatalogItem.ItemId == id) {
          found = &entry.CatalogItem;
          break;
        }
    if (found) {
      AddIngredientToSlot(*found, empty);
    } else {
      // Kept, so the next save writes the recipe as it was.
      Log::Debug("Error ingredient not found in catalog");
      Log::Warning("authoring: the recipe names " + id + ", which is not in the catalog; it is kept as unknown");
      empty->SetUnknown(id);
    }
  }
  UpdateCost();
}

void IngredientPanel::Clear() {
  if (Slots.empty()) return;
  // The slots stay and only their ids go. A slot may still hold its old CatalogItem, so readers
  // must test IsEmpty first, as UpdateCost does.
  for (const auto& slot : Slots)
    if (slot) slot->SetItemId("");
  UpdateCost();
}

void IngredientPanel::SetIsSlotSelected(bool value) {
  isSlotSelected = value;
  // Deselecting all slots first keeps at most one marked; OnSlotSelected therefore marks its slot
  // after this call.
  for (const auto& slot : Slots)
    if (slot) slot->SetSelected(false);
  if (value) {
    // Tick counts this down in seconds and ends the selection when it runs out.
    timer = 2;
    if (_deleteIngredientsButton) _deleteIngredientsButton->Object()->SetActive(true);
    if (_addItemIngredientButton) _addItemIngredientButton->Object()->SetActive(false);
  } else {
    if (_addItemIngredientButton && HasRoom()) _addItemIngredientButton->Object()->SetActive(true);
    if (_deleteIngredientsButton) _deleteIngredientsButton->Object()->SetActive(false);
  }
}

void IngredientPanel::OnSlotSelected(IngredientSlot* slot) {
  SetIsSlotSelected(true);
  if (slot) slot->SetSelected(true);
}

void IngredientPanel::AddIngredientToSlot(const CatalogItem& item, IngredientSlot* slot) {
  if (!slot) return;
  slot->SetCatalogItem(item);
  UpdateCost();
}

void IngredientPanel::OnIngredientAdded(IngredientBrowserSlot* slot) {
  if (slot) AddIngredientToSlot(slot->CatalogItem, slot->IngredientSlot.Get());
}

// When no slot is free the browser is given null, and then it clears its list without opening.
void IngredientPanel::OnAddPressed() {
  IngredientSlot* empty = nullptr;
  for (const auto& slot : Slots)
    if (slot && slot->IsEmpty) {
      empty = slot.Get();
      break;
    }
  if (_ingredientBrowser) _ingredientBrowser->OpenBrowserForSlot(empty);
}

void IngredientPanel::OnDeletePressed() {
  // The slots are emptied before the selection ends: ending it erases the marks this loop reads,
  // and it also checks for the room just made to bring back the add button.
  for (const auto& slot : Slots)
    if (slot && slot->Selected()) slot->SetItemId("");
  SetIsSlotSelected(false);
  UpdateCost();
}

void IngredientPanel::UpdateCost() {
  // The sum is kept in 64 bits because two unsigned prices can already pass the 32-bit range. Two
  // prices of 3,000,000,000 add up to 6,000,000,000 and are shown as 2,147,483,647.
  int64_t sum = 0;
  for (const auto& slot : Slots) {
    if (!slot || slot->IsEmpty || !slot->CatalogItem.VirtualCurrencyPrices) continue;
    if (const uint32_t* gold = slot->CatalogItem.VirtualCurrencyPrices->Find("GD")) sum += *gold;
  }
  SetCost(static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
}

void IngredientPanel::SetCost(int32_t cost) {
  _cost = cost;
  if (_costText) _costText->SetText(std::to_string(cost));
}

int32_t IngredientPanel::SuggestedPrice(int32_t cost) {
  // Halves go to the even neighbour: the default rounding mode of nearbyint.
  const double steps = std::nearbyint(static_cast<double>(cost) * 1.15 / 5.0);
  return static_cast<int32_t>(5.0 * steps);
}

// With a cost of 12 the suggestion is 15: a price of 10 shows the warning, while 15 shows the
// plain cost. A missing item view counts as a price of 0.
void IngredientPanel::CheckPrice() {
  if (IsEmpty() || !_costText) return;
  const int32_t suggested = SuggestedPrice(_cost);
  const int32_t price = ItemCreatorView ? ItemCreatorView->GoldCost() : 0;
  if (price < suggested) {
    _costText->SetText(
        fmt::format("<color=red>{0}</color>\n<color=lime><size=30>Suggesting: {1}</size></color>", _cost, suggested));
  } else {
    _costText->SetText(std::to_string(_cost));
  }
}

void IngredientPanel::Tick() {
  if (isSlotSelected) {
    timer -= platform::Time::DeltaTime();
    if (timer <= 0) SetIsSlotSelected(false);
  }
  // The check runs on the 31st tick after each reset. Polling is what notices a price edited in
  // the item view, as nothing here is told of such a change.
  if (++counter > 30) {
    counter = 0;
    CheckPrice();
  }
}

// Otherwise the browser could stay open for a slot of a panel no longer shown.
void IngredientPanel::OnHidden() {
  if (_ingredientBrowser) _ingredientBrowser->Object()->SetActive(false);
}

// ---- Slot ----

void IngredientSlot::Init(::IngredientPanel* panel) {
  IngredientPanel = platform::Ref<::IngredientPanel>(panel);
  if (_glow) _glow->SetActive(false);
  SetItemId("");
}

// Keeps the id, the picture and IsEmpty in step, and takes away the unknown mark. It leaves
// CatalogItem alone, so callers that have an item set it themselves.
void IngredientSlot::SetItemId(const std::string& value) {
  _itemId = value;
  _unknown = false;
  if (_unknownMark) _unknownMark->SetActive(false);
  if (!value.empty()) {
    if (_image) {
      _image->SetSprite(IngredientIcon(IngredientPanel ? IngredientPanel->AssetMakerData.Get() : nullptr, value));
      _image->Object()->SetActive(true);
    }
    IsEmpty = false;
  } else {
    if (_image) _image->Object()->SetActive(false);
    IsEmpty = true;
  }
}

void IngredientSlot::SetCatalogItem(const ::CatalogItem& item) {
  CatalogItem = item;
  SetItemId(item.ItemId);
}

// The blank item has no prices, so an unknown ingredient adds nothing to the cost, yet
// GetIngredients still returns its id.
void IngredientSlot::SetUnknown(const std::string& id) {
  CatalogItem = {};
  CatalogItem.ItemId = id;
  SetItemId(id);
  // Must follow SetItemId, which resets the flag and hides the mark.
  _unknown = true;
  if (_unknownMark) _unknownMark->SetActive(true);
}

void IngredientSlot::SetSelected(bool value) {
  _selected = value;
  if (_glow) _glow->SetActive(value);
}

void IngredientSlot::OnPointerDown(platform::PointerEventData&) {
  if (!IngredientPanel) return;
  // SetItemId shows the picture only for a filled slot, so its state decides the press: filled
  // selects the slot for deletion, empty opens the browser for it.
  if (_image && _image->Object()->ActiveSelf()) {
    Log::Debug("Click!");
    IngredientPanel->OnSlotSelected(this);
  } else {
    Log::Debug("no click");
    if (IngredientPanel->_ingredientBrowser) IngredientPanel->_ingredientBrowser->OpenBrowserForSlot(this);
  }
}

// ---- Browser ----

void IngredientBrowser::Wire() {
  if (_template) _template->SetActive(false);
  if (_searchField) _searchField->onValueChanged.Add(this, [this](const std::string& text) { OnInputFieldUpdated(text); });
  Object()->SetActive(false);
}

// Shared by both kinds of slot: Listed is the row component made, Panel the owner told of a
// choice, and Row the slot to fill. Old rows go first, so a null slot leaves an empty list and
// does not open the browser.
template <class Listed, class Panel, class Row>
void IngredientBrowser::List(const std::string& prefab, Panel* panel, Row* row, bool emptySearch) {
  if (_content)
    for (SceneObject* child : _content->Children()) {
      child->SetActive(false);
      SceneObject::Destroy(child);
    }
  Slots.clear();
  if (!row || !_content) return;
  if (AssetMakerData && AssetMakerData->CatalogItems)
    for (const AuthoringCatalogItem& entry : *AssetMakerData->CatalogItems) {
      // Other classes of catalog entry are not offered as ingredients or loot.
      if (entry.CatalogItem.ItemClass != ItemClass::Item) continue;
      SceneObject* copy = platform::Templates::Instantiate(prefab, _content.Get());
      Listed* listed = copy ? copy->GetComponent<Listed>() : nullptr;
      if (!listed) continue;
      copy->SetActive(true);
      listed->Init(entry.CatalogItem, panel, this, AssetMakerData.Get(), row);
      Slots.emplace_back(listed);
    }
  // Cleared quietly, since the new rows are all visible and there is nothing to filter.
  if (emptySearch && _searchField) _searchField->SetTextWithoutNotify("");
  Object()->SetActive(true);
}

void IngredientBrowser::Init(::IngredientPanel* panel) {
  IngredientPanel = platform::Ref<::IngredientPanel>(panel);
  Wire();
}

void IngredientBrowser::OpenBrowserForSlot(IngredientSlot* slot) {
  List<IngredientBrowserSlot>(_slot, IngredientPanel.Get(), slot, false);
}

void IngredientBrowser::Init(::LootCreatorPanel* panel) {
  LootCreatorPanel = platform::Ref<::LootCreatorPanel>(panel);
  Wire();
}

// The loot listing also empties the search.
void IngredientBrowser::OpenBrowserForSlot(LootSlot* slot) {
  List<LootBrowserSlot>(_lootSlot, LootCreatorPanel.Get(), slot, true);
}

// Ignores case, so "POT" finds "Potion". An item without a display name shows only while the
// search is empty.
void IngredientBrowser::OnInputFieldUpdated(const std::string& text) {
  const std::string term = LowerCase(text);
  for (const auto& slot : Slots) {
    if (!slot) continue;
    const std::string& name = slot->CatalogItem.DisplayName;
    const bool shown = text.empty() || (!name.empty() && LowerCase(name).find(term) != std::string::npos);
    if (slot->Object()->ActiveSelf() != shown) slot->Object()->SetActive(shown);
  }
}

// Unlike OnInputFieldUpdated this match respects case: "pot" does not find "Potion". A null field
// shows every row.
void IngredientBrowser::UpdateInputField(platform::InputField* field) {
  const std::string text = field ? field->Text() : std::string();
  for (const auto& slot : Slots) {
    if (!slot) continue;
    const std::string& name = slot->CatalogItem.DisplayName;
    slot->Object()->SetActive(text.empty() || (!name.empty() && name.find(text) != std::string::npos));
  }
}

void IngredientBrowserSlot::Init(const ::CatalogItem& item, ::IngredientPanel* panel, ::IngredientBrowser* browser,
                                 ::AssetMakerData* data, ::IngredientSlot* slot) {
  CatalogItem = item;
  IngredientPanel = platform::Ref<::IngredientPanel>(panel);
  IngredientBrowser = platform::Ref<::IngredientBrowser>(browser);
  // The slot the browser was opened for travels with the row, so a choice needs no record of which
  // slot was pressed.
  IngredientSlot = platform::Ref<::IngredientSlot>(slot);
  if (auto* label = Object()->GetComponentInChildren<platform::Label>(true)) label->SetText(item.DisplayName);
  if (_image) _image->SetSprite(IngredientIcon(data, item.ItemId));
  if (auto* button = GetComponent<platform::Button>()) button->onClick.Add(this, [this] { SelectSlot(); });
}

void IngredientBrowserSlot::SelectSlot() {
  if (IngredientBrowser) IngredientBrowser->Object()->SetActive(false);
  if (IngredientPanel) IngredientPanel->OnIngredientAdded(this);
}
