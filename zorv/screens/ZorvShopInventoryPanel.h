#pragma once
// The shop's stock list: entries by gold price (equal prices keep stock order), sold-out entries
// hidden in place, trailing unused slots removed; pressing a slot opens the item's description.
#include <vector>

#include "platform/core/SceneObject.h"

class ZorvItemSlot;

class ZorvShopInventoryPanel : public platform::Component {
 public:
  std::vector<platform::Ref<ZorvItemSlot>> slots;
  void Show();
  void RefreshItems();
  void OnDescriptionClosed();
  void OnItemSlotPressed(ZorvItemSlot* slot);
  ZorvItemSlot* CreateItemSlot();

 protected:
  void Initialise() override;
};
