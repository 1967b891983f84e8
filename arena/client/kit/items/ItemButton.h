#pragma once
// One action button of a description window: its caption (or currency icon) follows its action.
#include <cstdint>
#include <string>

#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

#define DESCRIPTION_BUTTON_TYPE_MEMBERS(X)                                                                  \
  X(Buy_Gold, 0) X(Buy_Gem, 1) X(Buy_Money, 2) X(Equip, 3) X(EquipSecondary, 4) X(Unequip, 5) X(Read, 6) \
  X(Use, 7) X(Unlock, 8) X(Sell, 9) X(Discard, 10) X(Open, 11) X(Eat, 12) X(Grab, 13) X(Throw, 14)        \
  X(EquipBattle, 15) X(UnequipBattle, 16) X(Learn, 17) X(Unlearn, 18) X(ChooseSpell, 19)
NAMED_ENUM(DescriptionButtonType, uint8_t, DESCRIPTION_BUTTON_TYPE_MEMBERS)

class ItemButton;

// The window that owns the buttons: it runs a pressed button's action and holds the currency icons.
class ItemButtonOwner {
 public:
  virtual ~ItemButtonOwner() = default;
  virtual void SelectButton(ItemButton* button) = 0;
  virtual platform::SpritePtr CurrencySprite(DescriptionButtonType type) const = 0;
};

class ItemButton : public platform::Component {
 public:
  // The first text below the button unless the layout set one.
  platform::Ref<platform::Label> _buttonText;
  // Shows the currency of a buy button.
  platform::Ref<platform::Image> _image;
  ItemButtonOwner* View = nullptr;

  // Labels the button for the type and shows it.
  void Init(DescriptionButtonType type, ItemButtonOwner* view);
  DescriptionButtonType ButtonType() const { return _type; }
  void SetButtonType(DescriptionButtonType type);
  // Wired to the button's click by the layout.
  void OnClick();

  // The caption of a type in the current language; empty for the buy buttons and unknown types.
  static std::string Caption(DescriptionButtonType type);

 private:
  DescriptionButtonType _type = DescriptionButtonType::Buy_Gold;
};
