#pragma once
// The loot won in battle and an opened chest's contents, each a window of five slots with grab-all
// and sell-all; and the selector with which the description window takes or sells part of a stack.
#include <cstdint>
#include <memory>
#include <string>

#include "arena/client/kit/cinematics/SequentialObjectManager.h"
#include "arena/rules/InventoryItem.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

// Takes its turn among the queued windows (priority 100), so it never covers a higher one.
class LootWindow : public platform::Component, public ISequentialObject {
 public:
  int32_t _priority = 0;
  bool _isRegistered = false;
  platform::Ref<platform::Button> _grabAllButton, _sellAllButton;

  void Init();
  int32_t Priority() const override { return _priority; }
  void SetPriority(int32_t value) override { _priority = value; }
  bool IsRegistered() const override { return _isRegistered; }
  void SetIsRegistered(bool value) override { _isRegistered = value; }
  bool Register() override { return RegisterWindow(); }
  bool Unregister() override { return UnregisterWindow(); }
  bool ActivateSequence(bool value) override;
  bool RegisterWindow();
  bool UnregisterWindow();
  void GrabAllItems();
  void SellAllItems();

 protected:
  void OnShown() override;
  void OnHidden() override;
};

class ChestPanelManager : public platform::Component {
 public:
  platform::Ref<platform::Button> _grabAllButton, _sellAllButton;
  platform::Ref<platform::Image> _chestImage;

  void Init();
  void SetChestSpriteId(const std::string& id);
  void SetActive(bool value);
  void GrabAllItems();
  void SellAllItems();

 protected:
  void OnHidden() override;
};

class ItemQuantitySelector : public platform::Component {
 public:
  enum class ItemQuantitySelectorType : int32_t { Sell = 0, Grab = 1 };
  platform::Ref<platform::Button> ConfirmBtn, CancelBtn;
  platform::Ref<platform::Label> QuantityTxt;
  platform::Ref<platform::Slider> Slider;
  ItemQuantitySelectorType Type = ItemQuantitySelectorType::Sell;
  std::shared_ptr<::InventoryItem> InventoryItem;

  void Init();
  void Show(std::shared_ptr<::InventoryItem> item, ItemQuantitySelectorType type);
  void OnAccept();
  void OnCancel();
  void OnSliderUpdated(float value);
  int32_t Quantity() const { return _quantity; }
  void SetQuantity(int32_t value);
  // Also the daily chest's way to take its items.
  static void GrabItemFrom(int32_t quantity, const std::string& characterId, const ::InventoryItem& item,
                           ItemQuantitySelectorType type);

 private:
  int32_t _quantity = 0;
};
