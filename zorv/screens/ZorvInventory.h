#pragma once
// The run's inventory: a sorted list of item slots, the selected item's details and three action
// buttons (own action, sell, upgrade). Shown during a fight it pauses the fight and offers only
// using or throwing. The selection is a slot, not an item: after a refresh the same slot stays
// selected whatever item the sorted list puts into it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "zorv/run/records/ZorvItemData.h"
#include "zorv/screens/ZorvWindow.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class ZorvItemSlot;

class ZorvInventory : public ZorvWindow {
 public:
  platform::Ref<platform::SceneObject> _closeButton;
  std::vector<platform::Ref<ZorvItemSlot>> slots;
  // 0 = the item's own action, 1 = sell, 2 = upgrade.
  std::vector<platform::Ref<platform::SceneObject>> _buttons;
  platform::Ref<platform::SceneObject> _description;
  platform::Ref<platform::Image> _itemImage;
  platform::Ref<platform::Label> _titleTMP, _descriptionTMP, _emptyTMP;
  platform::Ref<platform::SceneObject> _descriptionPanel;
  platform::Ref<ZorvItemSlot> CurrentSlot;
  std::optional<ZorvItemData> Item;
  std::shared_ptr<const ZorvItemScriptable> ScriptableItem;

  void Init();
  void Open();
  void OnClose();
  void RefreshItems();
  void RefreshInventory();
  void Show();
  ZorvItemSlot* CreateItemSlot();
  void OnItemSlotPressed(ZorvItemSlot* slot);
  void RefreshButtons();
  void SetButton(int id, const std::string& buttonTitle, std::function<void()> m);
  int32_t GetUpgradePrice() const;
  void TryEquipUnequip();
  void TrySellItem();
  void SellItem();
  void TryUpgradeItem();
  void UpgradeItem();
  void Use_Item();
  void TryToPauseBattle(bool val);
  // Kept for buttons a layout may still wire; they only log.
  void Equip_Item() { platform::Log::Debug("Equip_Item()"); }
  void Upgrade_Item() { platform::Log::Debug("Upgrade_Item()"); }
  static bool InFight();
  // An item used from this window during a fight; the fight's display reports it.
  static inline platform::Event<const ZorvItemData&> OnItemUsedInFight;

  // The inventory in listing order: by gem cost, then a stable re-sort by gold cost.
  static std::vector<ZorvItemData> Sorted(std::vector<ZorvItemData> items);
  // The caption of a shown action button; empty when it is hidden.
  std::string ButtonText(int id) const;

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  bool isInitialized = false;
  ZorvItemData* Stored();
};

void RegisterZorvInventoryTemplate(const char* path);
// An item slot laid out as the lists of the item windows show it.
ZorvItemSlot* MakeInventorySlot(platform::SceneObject* list, platform::Vector2 at);
