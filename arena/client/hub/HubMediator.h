#pragma once
// The hub's answer to the other rooms. The first hub screen of a scene puts one on that scene's root
// and lends it; it forwards each call to whichever of the hub's screens exists at the time, so a
// screen that is gone answers as an absent one would.
#include "arena/client/kit/ports/HubPort.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"

class HubMediator : public platform::Component, public HubPort {
 public:
  // Makes sure a hub answer is lent while `screen`'s scene root lives (a lent test fake stays).
  static void Serve(platform::SceneObject* screen);

  void ShowItemDescription(std::shared_ptr<InventoryItem> item, DescriptionType type) override;
  void ShowCatalogItemDescription(const std::string& itemId, DescriptionType type) override;
  void ShowSpellDescription(const SpellDataExpanded& spell, DescriptionType type) override;
  void CloseDescription() override;
  bool StepBackDescription() override;
  bool StepBackCharacterTab() override;
  bool GrabItemFrom(int32_t quantity, const std::string& characterId, const InventoryItem& item) override;

  bool InventoryHasChest() override;
  std::optional<bool> InventoryIsHoldingItem() override;
  ItemSlotHost* ItemDragHost() override;
  void PlayItemEffect(int32_t kind, platform::SceneObject* at, std::optional<int32_t> amount) override;
  void DropHeldItems() override;
  void InventoryOnDisconnect() override;
  void FailedToCraft(int32_t location) override;
  void CraftingCompleted(int32_t location) override;
  void InventoryUserDataUpdated() override;

  void SelectCharacterTab(SubMenu* page, int32_t tab) override;
  bool TapFighter(platform::SceneObject* tapped) override;
  void AutoSelectCharacter() override;
  void CloseSpellSelection() override;
  void DropHeldSpell() override;
  void HideAllocatorButton() override;
  void CloseNextClassSelection() override;

  void ShopUpdateCatalog(bool changeTab) override;
  void ShopCatalogReceived() override;
  void ShopCatalogUpdated() override;

  void AddButtonNotification(int32_t button) override;
  void ShowRate() override;
  void SetBackgroundsVisible(bool visible) override;
  void ActivateBackgrounds() override;

 protected:
  void OnDestroyed() override { _portLease = {}; }

 private:
  platform::Lease _portLease;
};

// The hub's own reach between its screens (plain calls, none of them crosses a room).
namespace hub {
// The character page's current tab (kit::Tab::TabType as a number; 0 without the page) and a tab
// selected without its sound.
int32_t CurrentCharacterTab();
void SelectCharacterTab(int32_t tab);
// The inventory screen exists / is shown / holds loot or a chest.
bool InventoryExists();
bool InventoryShown();
bool InventoryHasLootOrChest();
// The shop refreshes its items.
void UpdateShopItems();
}  // namespace hub
