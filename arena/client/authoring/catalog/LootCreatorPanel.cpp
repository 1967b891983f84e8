/*
 * Keeps an editable list of item and percent rows and turns it back into loot records. The rows
 * live solely as scene objects under Content, so adding, deleting and reading work on the scene
 * and no second list has to be kept in step. A row's pick button hands the row to the browser, and
 * the chosen browser entry hides the browser and gives its item back to that same row. Init must
 * come before loading, because new rows take their data pointer from the table and Init ends by
 * emptying it.
 */
#include "arena/client/authoring/catalog/LootCreatorPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "arena/client/data/SpritePool.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using platform::Log;
using platform::SceneObject;

namespace {

// A missing catalog, an empty id or an id the catalog lacks does not stop the lookup: the pool is
// then asked with an empty sprite id.
platform::SpritePtr ItemSprite(const AssetMakerData* data, const std::string& itemId) {
  const TitleCatalogItem* title = data && data->TitleCatalogItems && !itemId.empty() ? data->TitleCatalogItems->Find(itemId) : nullptr;
  return SpritePool::GetItemSprite(title ? title->SpriteId : std::string());
}

}  // namespace

// ---- Table ----

void LootCreatorPanel::Init(::AssetMakerData* assetMakerData, ::IngredientBrowser* ingredientBrowser) {
  Log::Debug("Initiating LootCreatorPanel");
  AssetMakerData = platform::Ref<::AssetMakerData>(assetMakerData);
  IngredientBrowser = platform::Ref<::IngredientBrowser>(ingredientBrowser);
  if (_AddSlotBtn) {
    Log::Debug("Adding on click listener");
    // The panel's own listeners go first, so that a second Init does not make one click add two
    // rows.
    _AddSlotBtn->onClick.RemoveAll(this);
    _AddSlotBtn->onClick.Add(this, [this] { AddNewSlotClicked(); });
  }
  ClearAll();
}

// Rows come in the order of Content's children. One being destroyed is passed over, so a deleted
// row stops counting even while its object is still attached.
std::vector<LootSlot*> LootCreatorPanel::Rows() const {
  std::vector<LootSlot*> rows;
  if (!Content) return rows;
  for (SceneObject* child : Content->Children())
    if (auto* row = child->GetComponent<LootSlot>(); row && !child->IsDestroying()) rows.push_back(row);
  return rows;
}

// Works on the separate list Rows() returns, so destroying objects cannot upset the walk.
void LootCreatorPanel::ClearAll() {
  std::vector<LootSlot*> rows = Rows();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    (*it)->Object()->SetActive(false);
    SceneObject::Destroy((*it)->Object());
  }
}

// Adds to the rows already shown; a caller switching to another unit needs ClearAll first, or both
// tables end up mixed.
void LootCreatorPanel::SetGameUnitData(const GameUnitData* unit) {
  if (unit && unit->LootDrop) CreateLoot(&*unit->LootDrop);
}

void LootCreatorPanel::CreateLoot(const std::vector<LootDropData>* list) {
  if (!list) return;
  for (const LootDropData& entry : *list) CreateSlot(&entry);
}

// A null entry makes a blank row. The result is null when Content is missing, or when the template
// gives no object or one without a LootSlot.
LootSlot* LootCreatorPanel::CreateSlot(const LootDropData* entry) {
  Log::Debug("Creating slot");
  if (!Content) return nullptr;
  SceneObject* copy = platform::Templates::Instantiate(LootSlotPrefab, Content.Get());
  auto* row = copy ? copy->GetComponent<LootSlot>() : nullptr;
  if (!row) return nullptr;
  copy->SetActive(true);
  row->Init(this, AssetMakerData.Get(), entry);
  return row;
}

void LootCreatorPanel::AddNewSlotClicked() {
  Log::Debug("Btn clicked");
  CreateSlot(nullptr);
}

// Unfinished rows, without an item or with a percent of 0 or less, are left out. Rows of the same
// item merge into the first one's place: A 30, B 0, A 50 gives the single entry A 80.
std::vector<LootDropData> LootCreatorPanel::GetLootData() const {
  std::vector<LootDropData> loot;
  for (LootSlot* row : Rows()) {
    const LootDropData entry = row->LootDropData();
    if (entry.ItemID.empty() || entry.Percent <= 0) continue;
    auto same = std::find_if(loot.begin(), loot.end(), [&](const LootDropData& l) { return l.ItemID == entry.ItemID; });
    if (same != loot.end())
      same->Percent += entry.Percent;
    else
      loot.push_back(entry);
  }
  return loot;
}

// ---- Row ----

void LootSlot::Init(::LootCreatorPanel* panel, ::AssetMakerData* assetMakerData, const ::LootDropData* entry) {
  LootCreatorPanel = platform::Ref<::LootCreatorPanel>(panel);
  AssetMakerData = platform::Ref<::AssetMakerData>(assetMakerData);
  if (_percentInputField) {
    // Four characters still let in 1000 or a minus sign, so the range is settled in
    // SetLootPercent, which runs when the edit ends and not at each key.
    _percentInputField->SetContentType(platform::InputField::ContentType::IntegerNumber);
    _percentInputField->SetCharacterLimit(4);
    _percentInputField->onEndEdit.Add(this, [this](const std::string& text) { SetLootPercent(text); });
  }
  if (_deleteBtn) _deleteBtn->onClick.Add(this, [this] { OnDelete(); });
  if (_pickItemBtn) _pickItemBtn->onClick.Add(this, [this] { OnPickItem(); });
  SetLootDropData(entry);
}

// Without an entry only the picture is set. A new row then keeps its empty id and 0 percent, and
// GetLootData skips it until both are filled in.
void LootSlot::SetLootDropData(const ::LootDropData* entry) {
  if (entry) {
    UpdateItemID(entry->ItemID);
    LootPercent = entry->Percent;
    if (_percentInputField) _percentInputField->SetTextWithoutNotify(std::to_string(LootPercent));
  } else if (_ItemImage) {
    _ItemImage->SetSprite(SpritePool::GetIconSprite(""));
  }
}

void LootSlot::SetLootPercent(const std::string& text) {
  int32_t value = 0;
  // The whole text must be a number that fits: "25" gives 25, while an empty text, "25x" or an
  // overflowing number gives 0. A negative number is kept here and dropped by GetLootData.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) value = 0;
  // More than certain is certain; the field shows what is kept.
  if (value > ::LootCreatorPanel::kMaxPercent) {
    Log::Warning(fmt::format("A loot percent of {0} is cut to {1}", value, ::LootCreatorPanel::kMaxPercent));
    value = ::LootCreatorPanel::kMaxPercent;
    if (_percentInputField) _percentInputField->SetTextWithoutNotify(std::to_string(value));
  }
  LootPercent = value;
}

void LootSlot::OnDelete() {
  Object()->SetActive(false);
  SceneObject::Destroy(Object());
}

void LootSlot::OnPickItem() {
  if (LootCreatorPanel && LootCreatorPanel->IngredientBrowser) LootCreatorPanel->IngredientBrowser->OpenBrowserForSlot(this);
}

// Replaces the item and its picture but leaves the percent, so a row can change its item without
// the chance being typed again.
void LootSlot::OnItemSelected(LootBrowserSlot* slot) {
  if (!slot) return;
  if (_ItemImage && slot->_image) _ItemImage->SetSprite(slot->_image->Sprite());
  ItemID = slot->CatalogItem.ItemId;
}

// The id is kept even if the catalog does not know it, so such an entry survives loading and
// reading back.
void LootSlot::UpdateItemID(const std::string& itemId) {
  ItemID = itemId;
  if (_ItemImage) _ItemImage->SetSprite(ItemSprite(AssetMakerData.Get(), itemId));
}

// ---- Browser entry ----

void LootBrowserSlot::Init(const ::CatalogItem& catalogItem, ::LootCreatorPanel* lootPanel, ::IngredientBrowser* browser,
                           ::AssetMakerData* assetMakerData, ::LootSlot* lootSlot) {
  CatalogItem = catalogItem;
  LootCreatorPanel = platform::Ref<::LootCreatorPanel>(lootPanel);
  IngredientBrowser = platform::Ref<::IngredientBrowser>(browser);
  AssetMakerData = platform::Ref<::AssetMakerData>(assetMakerData);
  LootSlot = platform::Ref<::LootSlot>(lootSlot);
  if (auto* label = Object()->GetComponentInChildren<platform::Label>(true)) label->SetText(catalogItem.DisplayName);
  if (_image) _image->SetSprite(ItemSprite(assetMakerData, catalogItem.ItemId));
  if (auto* button = GetComponent<platform::Button>()) button->onClick.Add(this, [this] { SelectSlot(); });
  // Comes last, as it reads the data pointer and the catalog item stored above.
  UpdateDropCount();
}

void LootBrowserSlot::SelectSlot() {
  if (IngredientBrowser) IngredientBrowser->Object()->SetActive(false);
  if (LootSlot) LootSlot->OnItemSelected(this);
}

// Counts loot rows, not units: a unit listing the item twice adds two. Rows of 20 and 25 percent
// give n = 2 and sum = 45, shown as 2 (22.50%); the cast to float keeps the fraction.
std::string LootBrowserSlot::DropCountText(const ::AssetMakerData* data, const std::string& itemId) {
  int n = 0;
  long long sum = 0;
  if (data && data->GameUnitDatas)
    for (const auto& [key, unit] : *data->GameUnitDatas) {
      if (!unit.LootDrop) continue;
      for (const LootDropData& loot : *unit.LootDrop)
        if (loot.ItemID == itemId) ++n, sum += loot.Percent;
    }
  // Also keeps the average from dividing by zero; an undropped item shows a plain red 0.
  if (n > 0)
    return fmt::format("{0}{1}", fmt::format("<color=aqua>{0}</color>", n),
                       fmt::format(" <size=42><color=lime>({0:.2f}%)</color></size>", static_cast<float>(sum) / n));
  return fmt::format("{0}{1}", fmt::format("<color=red>{0}</color>", 0), "");
}

void LootBrowserSlot::UpdateDropCount() {
  if (_LootDropCount) _LootDropCount->SetText(DropCountText(AssetMakerData.Get(), CatalogItem.ItemId));
}
