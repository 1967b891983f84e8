/*
 * Gives a description window's button its look for an action: a translated caption or, for a
 * purchase, a currency icon. Init stores the owner before the type, because SetButtonType asks
 * that owner for the icon; a click goes back to the same owner.
 */
#include "arena/client/kit/items/ItemButton.h"

#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

using namespace platform;

std::string ItemButton::Caption(DescriptionButtonType type) {
  using B = DescriptionButtonType;
  using S = StringValueType;
  switch (type) {
    case B::Equip: return GameStringPool::GetString(S::EQUIP);
    case B::EquipSecondary: return GameStringPool::GetString(S::EQUIP) + " x2";
    case B::Unequip: return GameStringPool::GetString(S::UNEQUIP);
    case B::Read: return GameStringPool::GetString(S::READ);
    case B::Use: return GameStringPool::GetString(S::USE);
    case B::Unlock: return GameStringPool::GetString(S::UNLOCK);
    case B::Sell: return GameStringPool::GetString(S::SELL);
    case B::Discard: return GameStringPool::GetString(S::DISCARD);
    case B::Open: return GameStringPool::GetString(S::OPEN);
    case B::Eat: return GameStringPool::GetString(S::EAT);
    case B::Grab: return GameStringPool::GetString(S::GRAB);
    case B::Throw: return GameStringPool::GetString(S::THROW);
    case B::EquipBattle: return GameStringPool::GetString(S::EQUIP_BATTLE);
    case B::UnequipBattle: return GameStringPool::GetString(S::UNEQUIP_BATTLE);
    case B::Unlearn: return GameStringPool::GetString(S::UNLEARN);
    case B::Learn:
    case B::ChooseSpell: return GameStringPool::GetString(S::LEARN);
    default: return {};
  }
}

void ItemButton::Init(DescriptionButtonType type, ItemButtonOwner* view) {
  View = view;
  SetButtonType(type);
  Object()->SetActive(true);
}

void ItemButton::SetButtonType(DescriptionButtonType type) {
  _type = type;
  // Looked up once and kept, so a label set by the layout wins over the search.
  if (!_buttonText) _buttonText = Object()->GetComponentInChildren<Label>(true);
  // Relies on the purchase types being numbered 0 to 2, below the rest; a type inserted there
  // would also fetch a currency sprite.
  if (type <= DescriptionButtonType::Buy_Money && _image && View) _image->SetSprite(View->CurrencySprite(type));
  const std::string caption = Caption(type);
  if (_buttonText) {
    _buttonText->SetText(caption);
    _buttonText->Object()->SetActive(!caption.empty());
  }
  // Caption and icon exclude each other: Sell has text and hides the icon, Buy_Gem has none and
  // shows it.
  if (_image) _image->Object()->SetActive(caption.empty());
  Object()->SetName(caption);
}

void ItemButton::OnClick() {
  if (View) View->SelectButton(this);
}
