#pragma once
// One good of the shop's stock: name, type, quantity, icon, discount and prices; a press opens the
// item window to buy it. A sold-out slot plays its removal and the others pop.
#include <memory>
#include <string>

#include "arena/rules/InventoryItem.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiForward.h"

class ShopItemSlot : public platform::Component {
 public:
  platform::Ref<platform::Label> _itemTitle, _itemDescription, _qty;
  platform::Ref<platform::Image> _itemImage;
  platform::Ref<platform::Animator> _animator;
  platform::Ref<platform::SceneObject> _goldPriceBadge, _gemPriceBadge, _moneyPriceBadge, _discountBadge;

  CatalogEntryPtr CatalogItemExpanded;
  std::shared_ptr<::InventoryItem> InventoryItem;
  std::string Id, ItemId;
  std::string Cost_Gold, Cost_Gem, Cost_Money;
  bool IsPurchased = false;
  bool IsDeleted = false;
  int32_t itemStatus = 0;

  void SetItem(const std::shared_ptr<::InventoryItem>& item);
  void UpdateDiscount();
  void UpdateCurrency();
  std::string GetName() const;
  std::string GetDescription() const;
  void ShowItemBuyDescriptionRequest();
  void SetAsPurchased();
  void Kill();
  void Destroy();
  void Pop();
  void MakePop();
  void CheckItemStatus() {}
  int32_t GetItemLevel() const;

 protected:
  void Initialise() override;
  void OnShown() override;

 private:
  void ShowTexts();
};

// The one large picture of the sprite the pointer rests on.
class LargeIconDisplay : public platform::Component {
 public:
  static LargeIconDisplay* Instance() { return s_instance.Get(); }
  platform::Ref<platform::Image> image;

  void ShowImage(const platform::SpritePtr& sprite);
  bool IsActive() const { return isActive; }
  void SetIsActive(bool value);

 protected:
  void Initialise() override;
  void OnHidden() override { SetIsActive(false); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  bool isActive = false;
  static inline platform::SingleInstance<LargeIconDisplay> s_instance;
};

// Put on an image: resting the pointer on it for a moment shows its sprite large.
class DisplayableImage : public platform::Component,
                         public platform::IPointerEnterHandler,
                         public platform::IPointerExitHandler {
 public:
  float TimeToWait = 0.6f;
  float Timer = 0;
  bool IsUpdating = false;

  void OnPointerEnter(platform::PointerEventData& data) override;
  void OnPointerExit(platform::PointerEventData& data) override;

 protected:
  void Tick() override;
  void OnHidden() override;
};
