/*
 * Stands in for the hub by overriding the port's calls: most of them append one text line to a
 * shared list, and those that must answer mostly return a public field the test sets beforehand.
 * Constructing the fake lends it through the port, and a lease member holds that loan. A test
 * therefore builds the fake first, runs the room's code, and then compares the noted lines or the
 * kept arguments. The plain queries and the fighter tap leave no line, so the list can't show that
 * they were asked.
 */
#pragma once
// A hub for the tests of the rooms that call it: it notes each call as a line ("CloseDescription",
// "ShowItemDescription <item id>/<type>", "FailedToCraft 3") and answers what its fields say. Lent
// while it lives.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arena/client/kit/ports/HubPort.h"
#include "platform/base/CurrentInstance.h"

class FakeHubPort : public HubPort {
 public:
  std::vector<std::string> calls;
  // The item of the latest ShowItemDescription, null when that call passed none. The shared
  // pointer keeps the item alive for the test after the caller lets go.
  std::shared_ptr<InventoryItem> lastItem;
  // The spell windows asked for: the spell's item id (empty without one) and the type.
  std::vector<std::pair<std::string, DescriptionType>> spells;
  // Answers.
  bool hasChest = false;
  bool grabSends = true;
  bool stepsBack = false;
  // Starts empty, which is a different answer from false: a test must set it to say yes or no.
  std::optional<bool> holding;
  ItemSlotHost* dragHost = nullptr;
  // The pages a character tab was selected on, in order.
  std::vector<SubMenu*> tabPages;

  FakeHubPort() : _lease(HubPort::Lend(this)) {}
  FakeHubPort(const FakeHubPort&) = delete;
  FakeHubPort& operator=(const FakeHubPort&) = delete;

  // The calls noted whose line starts with `prefix`.
  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> out;
    // rfind from position 0 can match only at the start, so this is a prefix test: "ShopCatalog"
    // picks both "ShopCatalogReceived" and "ShopCatalogUpdated". An empty prefix returns every
    // line.
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

  void ShowItemDescription(std::shared_ptr<InventoryItem> item, DescriptionType type) override {
    // A null item is noted with an empty id. The line has to be built before the move below
    // empties the pointer.
    calls.push_back("ShowItemDescription " + (item ? item->ItemId() : std::string()) + "/" + EnumToString(type));
    lastItem = std::move(item);
  }
  void ShowCatalogItemDescription(const std::string& itemId, DescriptionType type) override {
    calls.push_back("ShowCatalogItemDescription " + itemId + "/" + EnumToString(type));
  }
  void ShowSpellDescription(const SpellDataExpanded& spell, DescriptionType type) override {
    // The pair goes in first because the next line reads the id back from it.
    spells.emplace_back(spell.CatalogItemExpanded ? spell.CatalogItemExpanded->ItemId() : std::string(), type);
    calls.push_back("ShowSpellDescription " + spells.back().first + "/" + EnumToString(type));
  }
  void CloseDescription() override { calls.push_back("CloseDescription"); }
  bool StepBackDescription() override {
    calls.push_back("StepBackDescription");
    return stepsBack;
  }
  bool StepBackCharacterTab() override {
    calls.push_back("StepBackCharacterTab");
    return false;
  }
  bool GrabItemFrom(int32_t quantity, const std::string&, const InventoryItem& item) override {
    calls.push_back("GrabItemFrom " + std::to_string(quantity) + " " + item.Id);
    return grabSends;
  }
  bool InventoryHasChest() override { return hasChest; }
  std::optional<bool> InventoryIsHoldingItem() override { return holding; }
  ItemSlotHost* ItemDragHost() override { return dragHost; }
  void PlayItemEffect(int32_t kind, platform::SceneObject*, std::optional<int32_t> amount) override {
    // The amount follows a colon when there is one: kind 2 with 5 gives "PlayItemEffect 2:5". An
    // amount of 0 still counts and gives ":0".
    calls.push_back("PlayItemEffect " + std::to_string(kind) + (amount ? ":" + std::to_string(*amount) : ""));
  }
  void DropHeldItems() override { calls.push_back("DropHeldItems"); }
  void InventoryOnDisconnect() override { calls.push_back("InventoryOnDisconnect"); }
  void FailedToCraft(int32_t at) override { calls.push_back("FailedToCraft " + std::to_string(at)); }
  void CraftingCompleted(int32_t at) override { calls.push_back("CraftingCompleted " + std::to_string(at)); }
  void InventoryUserDataUpdated() override { calls.push_back("InventoryUserDataUpdated"); }
  void SelectCharacterTab(SubMenu* page, int32_t tab) override {
    calls.push_back("SelectCharacterTab " + std::to_string(tab));
    // The noted line carries just the tab number, so the page is kept here.
    tabPages.push_back(page);
  }
  bool TapFighter(platform::SceneObject*) override { return false; }
  void AutoSelectCharacter() override { calls.push_back("AutoSelectCharacter"); }
  void CloseSpellSelection() override { calls.push_back("CloseSpellSelection"); }
  void DropHeldSpell() override { calls.push_back("DropHeldSpell"); }
  void HideAllocatorButton() override { calls.push_back("HideAllocatorButton"); }
  void CloseNextClassSelection() override { calls.push_back("CloseNextClassSelection"); }
  void ShopUpdateCatalog(bool changeTab) override { calls.push_back(std::string("ShopUpdateCatalog ") + (changeTab ? "1" : "0")); }
  void ShopCatalogReceived() override { calls.push_back("ShopCatalogReceived"); }
  void ShopCatalogUpdated() override { calls.push_back("ShopCatalogUpdated"); }
  void AddButtonNotification(int32_t button) override { calls.push_back("AddButtonNotification " + std::to_string(button)); }
  void ShowRate() override { calls.push_back("ShowRate"); }
  void SetBackgroundsVisible(bool on) override { calls.push_back(std::string("SetBackgroundsVisible ") + (on ? "1" : "0")); }
  void ActivateBackgrounds() override { calls.push_back("ActivateBackgrounds"); }

 private:
  // As the last member it is made after the lists and destroyed before them, so the loan never
  // outlasts what the calls write to.
  platform::Lease _lease;
};
