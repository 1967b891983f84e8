#pragma once
// The item window: name, level, type, what the item needs and does, its stats and effects, its
// price and state, and the action buttons of its description type.
#include <functional>
#include <optional>
#include <string>

#include "arena/client/hub/descriptions/DescriptionView.h"
#include "arena/client/kit/items/ItemSlot.h"

class ItemDescriptionView : public DescriptionView {
 public:
  platform::Ref<platform::SceneObject> _enchantment_parent;
  platform::Ref<::ItemSlotEnchantments> ItemSlotEnchantments;
  platform::Ref<platform::Label> _priceTitleText, _goldText, _gemText, _moneyText;
  platform::Ref<platform::SceneObject> _goldPrice, _gemPrice, _moneyPrice;
  // The durability bar: filled with the ratio, or hidden with none; unset when the layout has none.
  std::function<void(std::optional<float>)> _itemHealthBar;
  platform::Ref<platform::Image> _statusImage;
  platform::SpritePtr _broken, _locked;

  void Init(::DescriptionManagerView* manager) override;
  void SetCurrency() override;
  std::string GetItemDescription() override;
  void BuyItemWith_Money() override;
  void BuyItemWith_Gold() override;
  void BuyItemWith_Gem() override;
  void SellItem() override;
  void UseItem() override;
  void UnlockItem() override;
  void EquipItem() override;
  void EquipSecondaryItem() override;
  void UnEquipItem() override;
  void DiscardItem() override;
  void GrabLoot() override;
  void ConfirmUnlockItem();
  void SendUseItemSignal();

 private:
  void UpdateStatusIcon();
  void UpdateEnchantments();
  std::string AddSpecialItemDescription() const;
  std::string AddEffects() const;
};
