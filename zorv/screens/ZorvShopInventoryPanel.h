#pragma once
// The shop's stock list: entries by gold price (equal prices keep stock order), sold-out entries
// hidden in place, trailing unused slots removed; pressing a slot opens the item's description.
#include <vector>

#include "platform/base/Event.h"
#include "platform/core/SceneObject.h"
#include "zorv/run/MiniGameUI.h"

class ZorvItemSlot;
struct ZorvItemData;

class ZorvShopInventoryPanel : public platform::Component {
 public:
  std::vector<platform::Ref<ZorvItemSlot>> slots;
  platform::Ref<MiniGameUI> Shop;
  // The owning overlay's answer to a pressed slot; unset, the shared description window opens.
  platform::Provider<void(const ZorvItemData&)> TryingToPurchaseItem;
  void Init(MiniGameUI* shop);
  void Show();
  void Hide();
  void RefreshItems();
  void OnDescriptionClosed();
  void OnItemSlotPressed(ZorvItemSlot* slot);
  ZorvItemSlot* CreateItemSlot();

 protected:
  void Initialise() override;
};
