/*
 * Fills and opens the window for one item or spell, and turns a press on a pooled button into a
 * call of the matching virtual operation. Init has to run first, because it stores the manager
 * that supplies the button lists and builds the pool. A show call then stores the item or spell
 * with its type, refreshes the buttons from those fields, sets picture and text, and opens the
 * window. SelectButton later goes by the type held in the pressed button. The stat formatter is
 * static and needs no window.
 */
#include "arena/client/hub/descriptions/DescriptionView.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "arena/client/data/PlayerData.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/hub/descriptions/DescriptionManagerView.h"
#include "arena/rules/StatBuilder.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

// Rounds to one decimal and drops a closing ".0", so 2.5 stays "2.5" and 3.0 becomes "3". A small
// negative such as -0.04 prints as "-0.0", is cut to "-0" and ends as "0". Infinity and NaN read
// as "0" too.
std::string OneDecimal(double value) {
  if (!std::isfinite(value)) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  std::string text = buffer;
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  if (text == "-0") text = "0";
  return text;
}

void DescriptionView::Init(::DescriptionManagerView* manager) {
  DescriptionManagerView = manager;
  InitButtons();
  SetIsOpen(false);
}

void DescriptionView::InitButtons() {
  // A filled pool stops a repeated Init here, so the buttons are not made twice.
  if (!ItemButtonList.empty() || !_buttonsParent) return;
  ItemButton* model = _buttonsParent->GetComponentInChildren<ItemButton>(true);
  if (!model) return;
  SceneObject* holder = model->Object()->Parent();
  if (holder) holder->SetActive(false);
  if (!Templates::Exists(_buttonTemplate)) {
    Log::Warning("The description window's button template is missing: " + _buttonTemplate);
    return;
  }
  for (size_t i = 0; i < kButtonPoolSize; ++i) {
    SceneObject* copy = Templates::Instantiate(_buttonTemplate, _buttonsParent.Get());
    ItemButton* button = copy ? copy->GetComponent<ItemButton>() : nullptr;
    // A copy without an ItemButton ends the pool early. The code that fills buttons checks the
    // list's size, so a short or empty pool just shows fewer of them.
    if (!button) break;
    copy->SetActive(false);
    ItemButtonList.emplace_back(button);
  }
}

// Takes the first scale at which the text's preferred height fits. The box grows as the scale
// shrinks, so its drawn size stays the same: a 400 by 200 box at 0.8 becomes 500 by 250, drawn as
// 400 by 200. If no scale fits, the last one, 0.43, stays.
void DescriptionView::SetDescriptionText(const std::string& text) {
  if (!_itemDescription) return;
  RectTransform* box = RectTransform::Get(_itemDescription->Object());
  // The layout's size is kept from the first call, since later the box holds an enlarged size and
  // reading that again would make it grow with each text.
  if (_descriptionBox.x <= 0) _descriptionBox = box->SizeDelta();
  _itemDescription->SetText(text);
  // A long spell or item text keeps every line legible inside the window rather than running out.
  for (float scale : {1.f, 0.9f, 0.8f, 0.72f, 0.65f, 0.58f, 0.52f, 0.47f, 0.43f}) {
    box->SetSizeDelta({_descriptionBox.x / scale, _descriptionBox.y / scale});
    _itemDescription->Object()->SetLocalScale({scale, scale});
    if (_itemDescription->PreferredSize().y <= _descriptionBox.y / scale) break;
  }
}

void DescriptionView::SetIsOpen(bool open) {
  if (Object()->ActiveSelf() != open) Object()->SetActive(open);
}

// ShowItemDescription calls this on opening; the spell path does not.
void DescriptionView::SetCurrency() { Log::Debug("DO OVERRIDE!"); }

void DescriptionView::Unimplemented() const { Log::Debug("Unimplemented Method!"); }

void DescriptionView::NoSignal() const { Log::Warning("The description window has no signal to send this request"); }

void DescriptionView::PlayClick() const {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot("click", 1);
}

// The item and type are stored before the refresh, which reads both fields. A null item still
// opens the window, with the sprite of an empty id.
void DescriptionView::ShowItemDescription(std::shared_ptr<::InventoryItem> item, ::DescriptionType type) {
  InventoryItem = std::move(item);
  DescriptionType = type;
  if (InventoryItem && !InventoryItem->CatalogItemExpanded()) {
    // Nothing can be done with an item the catalogue does not know.
    Log::Warning("An item of an unknown catalogue id is shown without actions: " + InventoryItem->ItemId());
    DescriptionType = ::DescriptionType::Nothing;
  }
  std::vector<DescriptionButtonType> exceptions;
  bool hasExceptions = false;
  const PlayerData* store = PlayerData::Instance();
  const ::UserDefaultData* defaults = store ? store->UserDefaultData() : nullptr;
  const std::string id = InventoryItem ? InventoryItem->ItemId() : std::string();
  if (InventoryItem && defaults) {
    // Id "11" is tested apart from other scrolls: HasAllSpells hides its Read button, while
    // HasAllIngredients or purchase "427" hides Read for the rest and leaves "11" alone.
    const bool readSuppressed =
        (id == "11" && defaults->HasAllSpells) ||
        (id != "11" && InventoryItem->ItemType() == ItemType::Scroll &&
         (defaults->HasAllIngredients || (store && store->HasPurchase("427"))));
    if (readSuppressed) {
      exceptions.push_back(DescriptionButtonType::Read);
      hasExceptions = true;
    }
  }
  RefreshDescriptionButtons(hasExceptions ? &exceptions : nullptr);
  if (_itemImage)
    _itemImage->SetSprite(SpritePool::GetItemSprite(InventoryItem ? InventoryItem->SpriteId().value_or("") : ""));
  SetCurrency();
  SetDescriptionText(GetItemDescription());
  SetIsOpen(true);
  PlayClick();
}

void DescriptionView::ShowSpellDescription(const ::SpellDataExpanded& spell, ::DescriptionType type) {
  SpellDataExpanded = spell;
  DescriptionType = type;
  RefreshDescriptionButtons(nullptr);
  if (_itemImage) {
    const std::optional<std::string> sprite =
        spell.CatalogItemExpanded ? spell.CatalogItemExpanded->SpriteId() : std::nullopt;
    _itemImage->SetSprite(SpritePool::GetSpellSprite(sprite.value_or("")));
  }
  SetDescriptionText(GetItemDescription());
  SetIsOpen(true);
  PlayClick();
}

// Hides the whole pool first, then lets Init show the buttons that apply, so nothing is left over
// from the item shown before. Without a manager or a list for the type the pool stays hidden.
void DescriptionView::RefreshDescriptionButtons(const std::vector<DescriptionButtonType>* exceptions) {
  for (const auto& button : ItemButtonList)
    if (button) button->Object()->SetActive(false);
  const std::vector<DescriptionButtonType>* list =
      DescriptionManagerView ? DescriptionManagerView->Buttons(DescriptionType) : nullptr;
  if (!list) return;
  // Buy buttons come from the item's prices and close up from the first position: no gold price
  // and a gem price of 5 puts Buy_Gem in position 0.
  if (DescriptionType == ::DescriptionType::ItemBuy) {
    size_t next = 0;
    auto add = [&](DescriptionButtonType type) {
      if (next < ItemButtonList.size() && ItemButtonList[next]) ItemButtonList[next]->Init(type, this);
      ++next;
    };
    if (InventoryItem) {
      if (InventoryItem->GoldCost() != 0) add(DescriptionButtonType::Buy_Gold);
      if (InventoryItem->GemCost() != 0) add(DescriptionButtonType::Buy_Gem);
      if (!InventoryItem->RealMoneyCost().empty()) add(DescriptionButtonType::Buy_Money);
    }
    return;
  }
  // Here a button's position equals its index in the list, so a suppressed type leaves a gap: Read
  // and Sell without Read gives a hidden first button and Sell in the second.
  for (size_t i = 0; i < ItemButtonList.size() && i < list->size(); ++i) {
    const DescriptionButtonType type = (*list)[i];
    bool suppressed = false;
    if (exceptions)
      for (DescriptionButtonType e : *exceptions) suppressed = suppressed || e == type;
    if (!suppressed && ItemButtonList[i]) ItemButtonList[i]->Init(type, this);
  }
}

std::vector<DescriptionButtonType> DescriptionView::ShownButtons() const {
  std::vector<DescriptionButtonType> shown;
  for (const auto& button : ItemButtonList)
    if (button && button->Object()->ActiveSelf()) shown.push_back(button->ButtonType());
  return shown;
}

// The battle variants share the operation of their plain forms, and Read, Use, Open, Eat and Throw
// all end in UseItem. A type outside the table is logged and does nothing beyond the click sound.
void DescriptionView::SelectButton(ItemButton* button) {
  if (!button) return;
  const DescriptionButtonType type = button->ButtonType();
  Log::Debug("Trying to :" + EnumToString(type));
  PlayClick();
  using B = DescriptionButtonType;
  switch (type) {
    case B::Buy_Gold: BuyItemWith_Gold(); break;
    case B::Buy_Gem: BuyItemWith_Gem(); break;
    case B::Buy_Money: BuyItemWith_Money(); break;
    case B::Equip:
    case B::EquipBattle: EquipItem(); break;
    case B::EquipSecondary: EquipSecondaryItem(); break;
    case B::Unequip:
    case B::UnequipBattle: UnEquipItem(); break;
    case B::Read:
    case B::Use:
    case B::Open:
    case B::Eat:
    case B::Throw: UseItem(); break;
    case B::Unlock: UnlockItem(); break;
    case B::Sell: SellItem(); break;
    case B::Discard: DiscardItem(); break;
    case B::Grab: GrabLoot(); break;
    case B::Learn: LearnSpell(); break;
    case B::Unlearn: UnlearnSpell(); break;
    case B::ChooseSpell: ChooseSpell(); break;
    default: Log::Debug("Not implemented - trying to use button: " + std::to_string(static_cast<int>(type))); break;
  }
}

SpritePtr DescriptionView::CurrencySprite(DescriptionButtonType type) const {
  if (!DescriptionManagerView) return nullptr;
  switch (type) {
    case DescriptionButtonType::Buy_Gold: return DescriptionManagerView->_coinSprite;
    case DescriptionButtonType::Buy_Gem: return DescriptionManagerView->_gemSprite;
    case DescriptionButtonType::Buy_Money: return DescriptionManagerView->_moneySprite;
    default: return nullptr;
  }
}

void DescriptionView::ShowQuantitySelector(int32_t selectorType) {
  if (DescriptionManagerView) DescriptionManagerView->ShowQuantitySelector(InventoryItem, selectorType);
}

// Potions and throwables get no stat text. The set is copied because GetStatsDescription may fill
// in a missing StatValues on its argument.
std::string DescriptionView::GetStats(const ::Stats& stats) const {
  if (InventoryItem && (InventoryItem->ItemType() == ItemType::Potion || InventoryItem->ItemType() == ItemType::Throwable))
    return {};
  ::Stats copy = stats;
  return GetStatsDescription(copy, false);
}

// Builds the lines in the order of the stored stats. One bad key throws and empties the whole
// text, so a damaged set does not show half its stats.
std::string DescriptionView::GetStatsDescription(::Stats& stats, bool hasTabs) {
  if (!stats.StatValues) stats.StatValues.emplace();
  try {
    std::vector<std::string> lines;
    for (const auto& [key, value] : *stats.StatValues) {
      if (key == "3") continue;
      size_t used = 0;
      // stoi stops at the first character that is no digit, so "12x" would pass as 12; comparing
      // the used length with the key's length refuses it.
      const int parsed = std::stoi(key, &used);
      if (used != key.size() || parsed < 0 || parsed > 255) throw std::invalid_argument("stat key " + key);
      float adder = value.A, multiplier = value.M;
      if (!std::isfinite(adder) || !std::isfinite(multiplier)) {
        Log::Warning("A stat value that is not a number reads as 0: stat " + key);
        if (!std::isfinite(adder)) adder = 0;
        if (!std::isfinite(multiplier)) multiplier = 0;
      }
      // Halves go to the even number under the default rounding mode: 2.5 gives 2 and -3.5 gives
      // -4. The multiplier is not rounded here and keeps one decimal.
      const double rounded = std::nearbyint(static_cast<double>(adder));
      // A plus is added by hand because a negative number already prints its own minus.
      const std::string adderSign = rounded >= 0 ? "+" : "";
      const std::string multiplierSign = multiplier >= 0 ? "+" : "";
      const std::string name = GameStringPool::GetStatName(parsed);
      const char* percentLine = hasTabs ? "\t{2}{0:0.#}% {1}" : "{2}{0:0.#}% {1}";
      const char* plainLine = hasTabs ? "\t{2}{0} {1}" : "{2}{0} {1}";
      // A percentage stat gets its line even at 0 and ignores the multiplier. Other stats give up
      // to two lines, adder first, and skip a part that is 0.
      if (StatNameInfo::IsPercent(parsed)) {
        lines.push_back(FormatText(percentLine, {OneDecimal(rounded), name, adderSign}));
      } else {
        if (rounded != 0) lines.push_back(FormatText(plainLine, {OneDecimal(rounded), name, adderSign}));
        if (multiplier != 0) lines.push_back(FormatText(percentLine, {OneDecimal(multiplier), name, multiplierSign}));
      }
    }
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    // Trimming also takes the tab of the first line when hasTabs is set; the following lines keep
    // theirs.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
  } catch (const std::exception& e) {
    Log::Debug(std::string("<color=red>Stats Error: </color>") + e.what());
    return {};
  }
}
