#pragma once
// The base of the item and the spell window: the description text, the picture and a pool of four
// action buttons. Which buttons show follows the description type the caller passes; what a button
// does is a fixed table of the window's operations, which the item and spell windows override.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/kit/items/ItemButton.h"
#include "arena/client/kit/menu/WindowView.h"
#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemLocationFinder.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Ref.h"
#include "platform/ui/UiForward.h"

class DescriptionManagerView;

class DescriptionView : public WindowView, public ItemButtonOwner {
 public:
  static constexpr size_t kButtonPoolSize = 4;

  platform::Ref<platform::Label> _itemDescription;
  platform::Ref<platform::Image> _itemImage;
  platform::Ref<platform::SceneObject> _buttonsParent;
  // The registered template the pool's copies are made from (the layout's button).
  std::string _buttonTemplate;
  std::vector<platform::Ref<ItemButton>> ItemButtonList;
  std::shared_ptr<::InventoryItem> InventoryItem;
  std::optional<::SpellDataExpanded> SpellDataExpanded;
  ::DescriptionType DescriptionType = ::DescriptionType::Nothing;
  platform::Ref<::DescriptionManagerView> DescriptionManagerView;

  virtual void Init(::DescriptionManagerView* manager);
  // Shows or hides the window's object when the state differs.
  void SetIsOpen(bool open);
  virtual void SetCurrency();
  virtual std::string GetItemDescription() { return "null"; }
  virtual void RefreshDescriptionButtons(const std::vector<DescriptionButtonType>* exceptions);
  virtual void BuyItemWith_Money() { Unimplemented(); }
  virtual void BuyItemWith_Gold() { Unimplemented(); }
  virtual void BuyItemWith_Gem() { Unimplemented(); }
  virtual void SellItem() { Unimplemented(); }
  virtual void UseItem() { Unimplemented(); }
  virtual void UnlockItem() { Unimplemented(); }
  virtual void EquipItem() { Unimplemented(); }
  virtual void EquipSecondaryItem() { Unimplemented(); }
  virtual void UnEquipItem() { Unimplemented(); }
  virtual void DiscardItem() { Unimplemented(); }
  virtual void GrabLoot() { Unimplemented(); }
  virtual void LearnSpell() { Unimplemented(); }
  virtual void UnlearnSpell() { Unimplemented(); }
  virtual void ChooseSpell() { Unimplemented(); }

  void ShowItemDescription(std::shared_ptr<::InventoryItem> item, ::DescriptionType type);
  void ShowSpellDescription(const ::SpellDataExpanded& spell, ::DescriptionType type);
  void SelectButton(ItemButton* button) override;
  platform::SpritePtr CurrencySprite(DescriptionButtonType type) const override;
  // Selector kinds: 0 sell, 1 grab.
  void ShowQuantitySelector(int32_t selectorType);
  std::string GetStats(const ::Stats& stats) const;
  // One line per stat of the set (the level, key "3", left out); empty text for a damaged set.
  static std::string GetStatsDescription(::Stats& stats, bool hasTabs);

  // Exposed for the tests of the button table.
  std::vector<DescriptionButtonType> ShownButtons() const;

 protected:
  // The injected request signal of the window's context; none (logged) outside one.
  template <class S, class... A>
  void Dispatch(const A&... values) {
    if (S* signal = Get<S>())
      signal->Dispatch(values...);
    else
      NoSignal();
  }
  void NoSignal() const;
  void Unimplemented() const;
  void PlayClick() const;
  // Sets the description and shrinks it as a whole when it would run out of its box.
  void SetDescriptionText(const std::string& text);

 private:
  platform::Vector2 _descriptionBox{0, 0};
  void InitButtons();
};

// Numbers as the windows write them: at most one decimal ("0.#").
std::string OneDecimal(double value);
