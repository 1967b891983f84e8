/*
 * Draws one shop entry, with its name, kind, prices, discount and picture, and opens the buy
 * description for it. SetItem stores the item and its catalogue entry and then redraws; a language
 * change or a new item status repeats all or part of that later. Removal runs from Kill through a
 * short delay to Destroy, which also tells the shop to pop. The hover preview lower down is
 * separate: DisplayableImage times the pointer and hands its sprite to the single
 * LargeIconDisplay.
 */
#include "arena/client/hub/descriptions/ShopItemSlot.h"

#include "arena/client/data/SpritePool.h"
#include "arena/client/hub/descriptions/ShopView.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "foundation/records/TextFormat.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/RichText.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "arena/client/kit/ports/HubPort.h"
#include "foundation/records/StringValueType.h"

using platform::Log;

namespace {

// A badge shows its text child, or hides when there is no such price.
void SetBadge(platform::SceneObject* badge, const std::string& text) {
  // An empty text means no such price or discount and hides the badge, so callers need no branch
  // of their own.
  if (!badge) return;
  badge->SetActive(!text.empty());
  if (text.empty()) return;
  if (auto* label = badge->GetComponentInChildren<platform::Label>(true)) label->SetText(platform::RichText::Escape(text));
}

}  // namespace

void ShopItemSlot::SetItem(const std::shared_ptr<::InventoryItem>& item) {
  if (!item) {
    Log::Debug("Inventory ITEM null in shop");
    return;
  }
  Id = item->Id;
  ItemId = item->ItemId();
  InventoryItem = item;
  if (platform::Label* qty = _qty.Get()) {
    qty->Object()->SetActive(item->Quantity() > 1);
    qty->SetText(std::to_string(item->Quantity()));
  }
  // The item and its catalogue entry must both be set before the calls below, which read the
  // members and take no arguments.
  CatalogItemExpanded = item->CatalogItemExpanded();
  UpdateDiscount();
  ShowTexts();
  if (platform::Image* image = _itemImage.Get()) {
    const std::optional<std::string> sprite = item->SpriteId();
    image->SetSprite(SpritePool::GetItemSprite(sprite.value_or(std::string())));
  }
}

void ShopItemSlot::Initialise() {
  // Prices group their digits as the language does, and names and kinds are worded in it.
  Option::LanguageChanged.Add(this, [this] {
    if (InventoryItem) ShowTexts();
  });
}

void ShopItemSlot::ShowTexts() {
  UpdateCurrency();
  if (platform::Label* title = _itemTitle.Get()) title->SetText(GetName());
  if (platform::Label* description = _itemDescription.Get()) description->SetText(GetDescription());
}

void ShopItemSlot::UpdateDiscount() {
  const int32_t percent = InventoryItem ? InventoryItem->DiscountPercent() : 0;
  SetBadge(_discountBadge.Get(), percent == 0 ? std::string() : FormatText("-{0}%", {std::to_string(percent)}));
}

void ShopItemSlot::UpdateCurrency() {
  // The catalog's price texts were formatted in the language of the catalog's load.
  const bool gold = CatalogItemExpanded && !CatalogItemExpanded->GoldString.empty();
  const bool gem = CatalogItemExpanded && !CatalogItemExpanded->GemString.empty();
  Cost_Gold = gold ? Option::Count(CatalogItemExpanded->Gold) : std::string();
  Cost_Gem = gem ? Option::Count(CatalogItemExpanded->Gem) : std::string();
  Cost_Money = CatalogItemExpanded ? CatalogItemExpanded->MoneyString : std::string();
  // A stock item always has a gold price, 0 included.
  if (InventoryItem) Cost_Gold = Option::Count(InventoryItem->GoldCost());
  SetBadge(_goldPriceBadge.Get(), Cost_Gold);
  SetBadge(_gemPriceBadge.Get(), Cost_Gem);
  SetBadge(_moneyPriceBadge.Get(), Cost_Money);
}

std::string ShopItemSlot::GetName() const {
  if (!InventoryItem) return {};
  // Falls back to the item id when there is no display name. Escaping keeps characters in the name
  // from acting as tags inside the colour tag.
  const std::string shown = platform::RichText::Escape(InventoryItem->DisplayName().value_or(ItemId));
  std::string name = FormatText("<color={0}>{1}</color>", {"#c851d6", shown});
  const int32_t type = static_cast<int32_t>(InventoryItem->ItemType());
  // Only types below 12 with a level above 0 carry the suffix.
  if (type < 12 && InventoryItem->Level() > 0) {
    std::string level = FormatText(GameStringPool::GetString(StringValueType::LEVEL_SUFFIX, " (Lvl {0})"),
                                   {std::to_string(InventoryItem->Level())});
    // A narrow caption may break before the level, never inside it ("(Lvl" above "2)").
    for (size_t at = level.find_first_not_of(' '); (at = level.find(' ', at)) != std::string::npos;)
      level.replace(at, 1, "\u00a0");
    name += level;
  }
  return name;
}

std::string ShopItemSlot::GetDescription() const {
  if (!InventoryItem) return {};
  const ItemType type = InventoryItem->ItemType();
  const int32_t t = static_cast<int32_t>(type);
  // Type Other and types 19 to 21 have no kind worth naming. The subtype is still added on its own
  // line if there is one.
  const std::string typeText = (type == ItemType::Other || (t >= 19 && t <= 21)) ? std::string() : GameStringPool::GetAType(type);
  const ItemSubType sub = InventoryItem->ItemSubType();
  const std::string subText =
      sub == ItemSubType::NoneConsumable ? std::string()
                                         : FormatText("\n<color={1}>{0}</color>", {GameStringPool::GetAType(sub), "#808080ff"});
  return typeText + subText;
}

void ShopItemSlot::ShowItemBuyDescriptionRequest() {
  if (IsDeleted) return;
  std::shared_ptr<::InventoryItem> shown = InventoryItem;
  // A slot with only a catalogue entry gets a temporary item, flagged as a shop item. A purchased
  // slot still opens its description, but with type Nothing instead of ItemBuy.
  if (!shown && CatalogItemExpanded) {
    shown = std::make_shared<::InventoryItem>(CatalogItemExpanded);
    shown->IsShopItem = true;
  }
  if (!shown) return;
  HubPort::Get().ShowItemDescription(shown, IsPurchased ? DescriptionType::Nothing : DescriptionType::ItemBuy);
}

void ShopItemSlot::SetAsPurchased() {
  IsPurchased = true;
  for (platform::SceneObject* badge : {_goldPriceBadge.Get(), _gemPriceBadge.Get(), _moneyPriceBadge.Get(), _discountBadge.Get()})
    if (badge) badge->SetActive(false);
}

void ShopItemSlot::Kill() {
  Log::Debug("Killing slot...");
  if (platform::Animator* animator = _animator.Get()) animator->SetTrigger("Kill");
  // The delay leaves the Kill animation a quarter of a second before the object goes.
  Updater::InvokeOnDelay([this] { Destroy(); }, 0.25f, this);
}

void ShopItemSlot::Destroy() {
  // Deactivated before the shop pops: Pop ignores inactive slots, so this one does not start a new
  // animation while being destroyed.
  Object()->SetActive(false);
  if (ShopMediator* mediator = ShopMediator::Instance()) mediator->Pop();
  platform::SceneObject::Destroy(Object());
}

void ShopItemSlot::Pop() {
  if (!Object()->ActiveInHierarchy()) return;
  // A random delay of up to 0.15 seconds keeps the slots from popping in step.
  Updater::InvokeOnDelay([this] { MakePop(); }, platform::Random::Range(0.f, 0.15f), this);
}

void ShopItemSlot::MakePop() {
  if (platform::Animator* animator = _animator.Get()) animator->SetTrigger("Pop");
}

int32_t ShopItemSlot::GetItemLevel() const {
  return CatalogItemExpanded ? CatalogItemExpanded->Level() : 0;
}

void ShopItemSlot::OnShown() {
  // Redraws only if the status changed since the last showing, for example after the item was
  // identified.
  if (InventoryItem && InventoryItem->Status() != itemStatus) {
    itemStatus = InventoryItem->Status();
    SetItem(InventoryItem);
  }
}

// --- hover preview ----------------------------------------------------------------------------

void LargeIconDisplay::Initialise() {
  s_instance.Claim(this);
  ShowImage(nullptr);
}

void LargeIconDisplay::ShowImage(const platform::SpritePtr& sprite) {
  if (!sprite) {
    SetIsActive(false);
    return;
  }
  SetIsActive(true);
  if (platform::Image* shown = image.Get()) shown->SetSprite(sprite);
}

void LargeIconDisplay::SetIsActive(bool value) {
  // Only the first child is switched, so the display's own object stays active and can be asked to
  // show again.
  if (isActive == value) return;
  isActive = value;
  if (Object()->ChildCount() > 0) Object()->GetChild(0)->SetActive(value);
}

void DisplayableImage::OnPointerEnter(platform::PointerEventData&) {
  // Without a display there is nothing to show, so the timer is not even started.
  if (!LargeIconDisplay::Instance()) return;
  IsUpdating = true;
  Timer = 0;
}

void DisplayableImage::OnPointerExit(platform::PointerEventData&) {
  IsUpdating = false;
  if (LargeIconDisplay* display = LargeIconDisplay::Instance()) display->ShowImage(nullptr);
}

void DisplayableImage::Tick() {
  if (!IsUpdating) return;
  Timer += platform::Time::DeltaTime();
  if (Timer < TimeToWait) return;
  Timer = 0;
  // Stops the timing once the wait is over, so the picture is shown once per hover; the pointer
  // must enter again to restart it.
  IsUpdating = false;
  if (LargeIconDisplay* display = LargeIconDisplay::Instance())
    if (auto* own = Object()->GetComponent<platform::Image>()) display->ShowImage(own->Sprite());
}

void DisplayableImage::OnHidden() {
  // Clears the preview when the image is hidden under the pointer, without relying on an exit
  // event.
  if (LargeIconDisplay* display = LargeIconDisplay::Instance()) display->ShowImage(nullptr);
}
