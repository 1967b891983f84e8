#pragma once
// The gold store: four consumable gold packs sold through the platform's purchase service, and the
// window that lists them. A delivered pack whose receipt verifies is credited, the run saved to the
// device, and only then the purchase confirmed, so a purchase cut short is delivered again rather than lost.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Event.h"
#include "platform/services/Purchases.h"
#include "zorv/run/records/ZorvItemName.h"
#include "zorv/screens/ZorvWindow.h"

namespace platform {
class Label;
}

struct PurchaseInfo {
  std::string Title;
  std::string Description;
  std::string Price;
};

class PurchaseManager : public platform::PurchaseListener, public platform::Lifetimed {
 public:
  static constexpr const char* ProductSetting = "Purchases.GoldPacks";
  static constexpr std::array<int32_t, 4> Gold = {2000, 4500, 10000, 20000};
  // How many paid transactions a run remembers (redeliveries come soon after a cut).
  static constexpr size_t MaxCreditedKept = 32;
  // The store's ids of the four packs, from the build settings.
  static inline std::string kProductIDConsumable_0, kProductIDConsumable_1, kProductIDConsumable_2,
      kProductIDConsumable_3;

  // The manager in use, or null; its owner keeps it alive.
  static PurchaseManager* Instance() { return s_instance.Get(); }
  // A pack was credited: its number and the gold. Listeners are owner-bound.
  static inline platform::Event<int32_t, int32_t> OnPurchaseDelivered;

  PurchaseManager();
  ~PurchaseManager() override;
  void Init();
  bool IsInitialized() const;
  void InitializePurchasing();
  void BuyConsumable(int32_t id);
  void BuyProductID(const std::string& productId);
  std::optional<PurchaseInfo> GetProductInfo(ZorvItemName itemName);
  PurchaseInfo GetProductInfo(const std::string& productId);
  void StoreProductInfo(const std::string& productId, const std::string& title, const std::string& description,
                        const std::string& price);
  std::optional<PurchaseInfo> FetchProductInfoFromStore(const std::string& productId);
  void FetchProductInfoForAllProducts();
  // The product ids of the packs, from the build settings.
  const std::vector<std::string>& ProductIds() const { return _ids; }
  // The gold of a pack row; 0 for other names.
  static int32_t GoldOf(ZorvItemName itemName);
  // Kept for the store's other listings; they do nothing here.
  void GetPrice() {}
  void showErrorScreen() {}

  // The purchase service's answers.
  void OnInitialized() override;
  void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::Product& product) override;
  void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) override;
  // Credits the packs that arrived before a run was loaded, then confirms them.
  void CreditWaiting();

 private:
  std::map<std::string, PurchaseInfo> productInfoDictionary;
  std::vector<std::string> _ids;
  bool _registered = false;
  std::vector<platform::Product> _waiting;
  void Credit(size_t pack, const platform::Product& product);
  void WaitForRun();
  static void showPurchaseScreen();
  static void hideDimScreen();
  static inline platform::SingleInstance<PurchaseManager> s_instance;
};

class ZorvPurchaseWindow;

class ZorvPurchasableItem : public platform::Component {
 public:
  ZorvItemName _itemName = ZorvItemName::Purchase_0;
  platform::Ref<ZorvPurchaseWindow> _window;
  platform::Ref<platform::Label> _pricingTMP;
  platform::Ref<platform::Label> _goldTMP;
  platform::Ref<platform::Label> _titleTMP;

  void Init(ZorvPurchaseWindow* window);
  void OnPressed();
  void Refresh();
  void OnReward();
};

class ZorvPurchaseWindow : public ZorvWindow {
 public:
  std::vector<platform::Ref<ZorvPurchasableItem>> Items;
  platform::Ref<platform::Label> _tip;

  std::string GetRandomTip() const;
  void OnItemPressed(ZorvPurchasableItem* item);
  void OnRewardPressed();
  void Refresh();
  void OpenWindow();
  void CloseWindow() override;
  // How many packs were delivered while this window lived (tests and scripted runs).
  int32_t Delivered() const { return _delivered; }

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void OnShown() override;

 private:
  int32_t _delivered = 0;
};

// A marker component of the store's scene object; the work is PurchaseManager's.
class ZorvPurchaseManager : public platform::Component {};

void RegisterZorvPurchaseWindowTemplate(const char* path);
