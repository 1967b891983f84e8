#pragma once
// The shop node's room and its overlay. Entering completes the node at once; the player stays to
// buy from the stock list the vendor opens, can punch the vendor and tilt the view with a drag,
// and leaves through the return button after a confirmation.
#include <optional>

#include "platform/anim/Animator.h"
#include "platform/base/Math.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameUI.h"

namespace platform {
class ScrollRect;
}
class Tinhelm;
class ZorvItemManager;
class ZorvItemDescriptionWindow;
class ZorvShopInventoryPanel;

class ShopMiniGame : public MiniGame {
 public:
  platform::Ref<ZorvItemManager> ItemTable;
  platform::Ref<Tinhelm> Vendor;
  platform::Vector2 previous;
  float sensitivity = 2;
  float maxRotation = 15;
  float totalRotationX = 0;
  float totalRotationY = 0;
  platform::Vector2 previousAcceleration;

  void OnGameStart() override;
  void OnBeginDrag(platform::Vector2 pos) override;
  void OnDrag(platform::Vector2 pos) override;
  void OnPointerDown(platform::Vector2 pos) override;
  void OnPointerUp(platform::Vector2 pos) override;
  void OnEndDrag(platform::Vector2 pos) override;
  void OnPointerEnter(platform::Vector2 pos) override;
  void UpdateCamera(platform::Vector2 delta);
  void ZorvSpeak();
  void OnItemPurchased(const ZorvItemData& item);

 protected:
  void Initialise() override;
  void Tick() override;
  void OnHidden() override;

 private:
  void FistsPointerUp(platform::Vector2 pos);
  void FistsStopScrolling();
};

class UI_Shop_MiniGame : public MiniGameUI {
 public:
  platform::Ref<platform::SceneObject> _purchaseButton;
  platform::Ref<platform::Animator> _descriptionPanelAnimator;
  platform::Ref<ZorvItemDescriptionWindow> DescriptionWindow;
  platform::Ref<ZorvShopInventoryPanel> ItemPanel;
  platform::Ref<platform::ScrollRect> _shopPanel;

  void OnReturn() override;
  void ConfirmReturn();
  void ShowItemPanel();
  void OnPurchaseWindowOpen();
  void TryingToPurchaseItem(const ZorvItemData& item);
  void OnDescriptionClosed();
  void RefreshItems();

 protected:
  void Initialise() override;

 private:
  void Listen(ZorvItemDescriptionWindow* window);
  bool _listening = false;
};
