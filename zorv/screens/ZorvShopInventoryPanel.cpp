/*
 * Lays the shop's stock out as a row of item slots and fits the number of slots to it. Show reuses
 * the slots found among the children, adds more through CreateItemSlot and trims from the end
 * those whose IsFresh is not set. Init and RefreshItems clear that mark beforehand. A press goes
 * to the owning overlay if it has set TryingToPurchaseItem.
 */
#include "zorv/screens/ZorvShopInventoryPanel.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/ui/RectTransform.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/screens/ZorvInventory.h"
#include "zorv/screens/ZorvItemSlot.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;

void ZorvShopInventoryPanel::Initialise() {
  slots.clear();
  // The true includes inactive children, needed because Init hides all slots and a later search
  // must still find them.
  for (ZorvItemSlot* slot : Object()->GetComponentsInChildren<ZorvItemSlot>(true)) slots.emplace_back(slot);
}

void ZorvShopInventoryPanel::Init(MiniGameUI* shop) {
  Shop = shop;
  Initialise();
  for (auto& slot : slots) {
    slot->Object()->SetActive(false);
    slot->IsFresh = false;
  }
  Object()->SetActive(false);
}

void ZorvShopInventoryPanel::Hide() {
  Log::Debug("Hide Inventory Panel");
  Object()->SetActive(false);
}

void ZorvShopInventoryPanel::Show() {
  Log::Debug("Open Inventory Panel... ");
  Object()->SetActive(true);
  // Slots destroyed elsewhere leave null references; dropping them first makes index i, and
  // slots[0] in CreateItemSlot, point to a live slot.
  std::erase_if(slots, [](const Ref<ZorvItemSlot>& s) { return !s; });
  std::vector<ZorvItemData> stock = ZorvGameManager::GetShopItems();
  std::stable_sort(stock.begin(), stock.end(),
                   [](const ZorvItemData& a, const ZorvItemData& b) { return a.GetCost() < b.GetCost(); });
  for (size_t i = 0; i < stock.size(); ++i) {
    ZorvItemSlot* slot = i < slots.size() ? slots[i].Get() : CreateItemSlot();
    if (!slot) break;
    slot->SetItem(stock[i], this);
  }
  // From the end: unused slots go, the first is only hidden; a sold-out slot in the middle stays.
  while (!slots.empty() && !slots.back()->IsFresh) {
    slots.back()->Object()->SetActive(false);
    // The first slot survives even an empty stock, because CreateItemSlot takes its parent,
    // position and scale from it and can add nothing without it.
    if (slots.size() == 1) break;
    SceneObject::Destroy(slots.back()->Object());
    slots.pop_back();
  }
}

void ZorvShopInventoryPanel::RefreshItems() {
  for (auto& slot : slots)
    if (slot) slot->IsFresh = false;
  Show();
}

void ZorvShopInventoryPanel::OnDescriptionClosed() {
  RefreshItems();
  for (auto& slot : slots)
    if (slot && slot->Object()->ActiveSelf()) slot->SetPressed(nullptr);
}

void ZorvShopInventoryPanel::OnItemSlotPressed(ZorvItemSlot* slot) {
  for (auto& s : slots)
    if (s) s->SetPressed(slot);
  if (!slot || !slot->Item) return;
  if (TryingToPurchaseItem) TryingToPurchaseItem(*slot->Item);
  else ZorvWindowManager::ShowItemDescription(*slot->Item);
}

ZorvItemSlot* ZorvShopInventoryPanel::CreateItemSlot() {
  if (slots.empty() || !slots[0]) return nullptr;
  SceneObject* first = slots[0]->Object();
  const float y = RectTransform::Get(first) ? RectTransform::Get(first)->AnchoredPosition().y : 0;
  const float x0 = RectTransform::Get(first) ? RectTransform::Get(first)->AnchoredPosition().x : 0;
  // The count is read before the new slot is added: with three slots at x0, x0 + 200 and x0 + 400,
  // the fourth lands at x0 + 600.
  ZorvItemSlot* slot = MakeInventorySlot(first->Parent(), {x0 + 200.f * static_cast<float>(slots.size()), y});
  slot->Object()->SetLocalScale(first->LocalScale());
  slots.emplace_back(slot);
  return slot;
}
