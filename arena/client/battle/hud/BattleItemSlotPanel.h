#pragma once
// The item bar inside the battle's pouch: one slot per battle equipment place, refilled from every
// battle update. A tap on an available item opens its description window (the hub's, or the battle's
// own small window when no description manager is loaded); its use button starts the item's action
// through the mediator, with the slot's place travelling to the server.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/InventoryItem.h"
#include "foundation/records/LobbyRecords.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

class BattleItemSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> _itemImage;
  platform::Ref<platform::Label> _cooldownText, _quantityText;
  platform::Ref<platform::Button> _button;
  int32_t SlotId = 0;
  std::string ItemId;
  // A private copy of the item's catalogue entry in the spell form its use performs.
  ::CatalogItemExpanded::Ptr CatalogItemExpanded;
  std::shared_ptr<::InventoryItem> InventoryItem;
  bool IsFresh = false;
  bool IsAvailable = false;

  void Init(int32_t slotId);
  void MakeEmpty();
  void InitializeItem(const ::BattleSpellData* entry);
  void UpdateAvailability(const ::BattleSpellData& entry);
  void UpdateQuantity(int32_t qty);
  void UpdateBattleSpellData(const ::BattleSpellData* entry);
  void Clear();
  void UseItem();
  // The slot's button.
  void ShowBattleItemDescription();

  bool IconShown() const { return _itemImage && _itemImage->Object()->ActiveSelf(); }
  std::string QuantityShown() const;
  std::string CooldownShown() const;

 protected:
  // The pouch opened: a potion whose kind the player learnt since shows its real picture.
  void OnShown() override;

 private:
  bool _hooked = false;
};

class BattleItemSlotPanel : public platform::Component {
 public:
  // The row of slots, the template slot first, under `parent`.
  static BattleItemSlotPanel* Create(platform::SceneObject* parent);

  platform::Ref<BattleItemSlot> BattleItemSlotTemplate;
  std::vector<platform::Ref<BattleItemSlot>> Slots;
  bool isInitialized = false;

  void Init();
  BattleItemSlot* CreateSlot(int32_t id);
  void LinkSlotsToItems(const std::vector<::BattleSpellData>& entries);
  // None: every slot is emptied.
  void UpdateItems(const std::vector<::BattleSpellData>* entries);
  void UseItem(const std::shared_ptr<::InventoryItem>& item);
};

// The battle's own item window, for when no description manager is loaded in the battle scene:
// the item's picture and name and a use button.
class BattleItemWindow : public platform::Component {
 public:
  static BattleItemWindow* Create(platform::SceneObject* canvas);
  static BattleItemWindow* Instance() { return s_instance.Get(); }

  platform::Ref<platform::Image> _icon;
  platform::Ref<platform::Label> _name;
  platform::Ref<platform::Button> _useButton;
  std::shared_ptr<::InventoryItem> Item;

  void Show(std::shared_ptr<::InventoryItem> item);
  void Close();
  bool IsShown() const { return Object()->ActiveSelf(); }
  // The use button: the mediator takes the item and the window closes.
  void Use();

 protected:
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<BattleItemWindow> s_instance;
};
