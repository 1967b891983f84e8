#pragma once
// The shop: a grid of the offline server's stock, filtered by the category tabs, each good bought
// through the item window. It restocks on a new shop level, refreshes after every purchase and
// starts the store's purchase service on every showing.
#include <memory>
#include <string>

#include "arena/client/hub/descriptions/ShopItemSlot.h"
#include "arena/client/kit/items/ShopTabManager.h"
#include "platform/base/Clock.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Dictionary.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"

namespace platform {
class Button;
}

class ShopView : public platform::View {
 public:
  using ShopTabType = ShopTabManager::ShopTabType;

  platform::Ref<platform::SceneObject> _content, _template, _failedToLoadItems;
  platform::Ref<platform::Button> _getGemsButton;
  // The slot's template path; the copy held by _template shows what it builds.
  std::string itemSlotTemplate;
  // By item instance id, in the grid's order.
  platform::Dictionary<std::string, platform::Ref<ShopItemSlot>> ShopItemSlots;
  ShopTabType CurrentTab = ShopTabType::Null;
  platform::DateTime TimeReinitialized{};
  static constexpr float secondsToReinitialize = 2;

  void Init();
  bool IsInit() const { return _initialised; }
  void UpdateShop();
  void UpdateCatalog(bool refreshTab);
  void OnTabSelected(ShopTabType tab, bool forceRefresh);
  void Clear();
  ShopItemSlot* CreateItemSlot(const std::shared_ptr<InventoryItem>& item);
  void OnPurchasesUpdated() { UpdateCatalog(true); }
  void OpenGemWindows();
  void Pop();
  void TryRestartPurchaseService();
  // Whether the tab's filter shows this slot.
  static bool IsShown(ShopTabType tab, const ShopItemSlot& slot);

 protected:
  void OnShown() override;

 private:
  void TutorialCheck();
  bool _initialised = false;
};

class ShopMediator : public platform::MediatorOf<ShopView> {
 public:
  static ShopMediator* Instance() { return s_instance.Get(); }
  ShopView* View() const { return GetView(); }

  void UpdateShopItems();
  void OnCatalogReceived();
  void OnCatalogUpdated();
  void OnPurchasesUpdated();
  void Pop();

  void OnRegister() override;
  void OnRemove() override;

 protected:
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<ShopMediator> s_instance;
};
