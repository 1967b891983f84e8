#pragma once
// The hub's description windows: the view holds the item and the spell window and the button sets
// of every description type; its mediator is the one entry through which every screen opens them.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "arena/client/hub/descriptions/DescriptionView.h"
#include "arena/client/kit/ports/ItemSignals.h"
#include "platform/base/CurrentInstance.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"

class DescriptionManagerView : public platform::View {
 public:
  platform::Ref<DescriptionView> ItemDescriptionView, SpellDescriptionView;
  platform::Ref<DescriptionView> CurrentDescriptionView;
  std::map<DescriptionType, std::vector<DescriptionButtonType>> ButtonDictionary;
  platform::SpritePtr _coinSprite, _gemSprite, _moneySprite;
  // The quantity selector of the loot and sale screens (kinds 0 sell, 1 grab), set by its owner.
  std::function<void(std::shared_ptr<InventoryItem>, int32_t)> ItemQuantitySelector;
  // The class description of the class screens, set by its owner: initialised with the windows.
  std::function<void()> CharacterDescription;
  // Nothing fills or reads it.
  std::vector<std::shared_ptr<DescriptionView>> DescriptionList;

  void Init();
  void ShowItemDescription(std::shared_ptr<InventoryItem> item, DescriptionType type);
  void ShowSpellDescription(const SpellDataExpanded* spell, DescriptionType type);
  void CloseDescription();
  void ShowQuantitySelector(std::shared_ptr<InventoryItem> item, int32_t selectorType);
  // None for a type without an entry.
  const std::vector<DescriptionButtonType>* Buttons(DescriptionType type) const;
  static std::map<DescriptionType, std::vector<DescriptionButtonType>> BuildButtonDictionary();
};

class DescriptionManagerMediator : public platform::MediatorOf<DescriptionManagerView> {
 public:
  static DescriptionManagerMediator* Instance() { return s_instance.Get(); }

  void ShowItemDescription(const std::string& itemId, DescriptionType type);
  void ShowItemDescription(std::shared_ptr<InventoryItem> item, DescriptionType type);
  void ShowSpellDescription(const SpellDataExpanded& spell, DescriptionType type);
  // Slot id -1 sells everything at the location after a confirmation.
  void SellItem(const SlotData& slot);
  void ConfirmSellAll();
  void GrabItem(const SlotData& slot);
  void CloseDescription();

  void OnRegister() override;
  void OnRemove() override;

 protected:
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  void SendSale(const SlotData& slot);
  std::optional<SlotData> _sellAll;
  static inline platform::SingleInstance<DescriptionManagerMediator> s_instance;
};
