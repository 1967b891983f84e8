/*
 * Keeps a grid of slots in step with the shop's stock and filters it by category tab. ShopMediator
 * calls Init when the view is registered, and until then UpdateCatalog and the rest of OnShown do
 * nothing. Stock changes, purchases and catalogue news all end in UpdateCatalog, which reuses,
 * creates or kills slots by item id and then has OnTabSelected apply the current filter again.
 * ShopItemSlots is the state they share: a slot being killed leaves it at once, though its object
 * lives on for its animation.
 */
#include "arena/client/hub/descriptions/ShopView.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/hub/HubMediator.h"

#include <algorithm>
#include <vector>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/widgets/GridContentOptimizer.h"
#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/PurchasesPort.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/ItemEnums.h"
#include "arena/rules/ShopManager.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using platform::Log;
using platform::SceneObject;
using Tab = ShopTabManager::ShopTabType;

namespace {
constexpr int32_t kTutorialShop = 2111;
constexpr int32_t kShopLocation = static_cast<int32_t>(ItemLocation::Shop);
}  // namespace

// --- the view ---------------------------------------------------------------------------------

void ShopView::Init() {
  if (SceneObject* holder = _template.Get()) holder->SetActive(false);
  if (auto* tabs = Object()->GetComponent<ShopTabManager>())
    tabs->Init(this, [this](int32_t id, bool force) { OnTabSelected(static_cast<Tab>(id), force); });
  ShopItemSlots = {};
  Clear();
  // Counts as the last restart, so TryRestartPurchaseService holds back for the first two seconds
  // as well.
  TimeReinitialized = platform::Clock::LocalNow();
  if (platform::Button* gems = _getGemsButton.Get()) gems->onClick.Add(this, [this] { OpenGemWindows(); });
  // Has to be set before the call below, which returns at once on an uninitialised view.
  _initialised = true;
  // The lobby's catalog call may have come before this page was first shown.
  UpdateCatalog(false);
}

// Registering can bring ShopMediator::OnRegister, and with it Init. Where no mediator answers, as
// on a tour stop, the view is still uninitialised and the showing goes no further.
void ShopView::OnShown() {
  // The page can be shown before its first frame registered it.
  if (!_initialised) RegisterWithContext();
  if (!_initialised) return;
  TutorialCheck();
  PurchasesPort::Get().StartPurchasing();
  UpdateShop();
}

// Without a player store or progress the cinematic is neither shown nor marked as seen, so a later
// showing can still play it.
void ShopView::TutorialCheck() {
  PlayerData* store = PlayerData::Instance();
  if (!store || !store->GameProgress() || store->GameProgress()->TutSeen_Shop) return;
  // The flag is written before the cinematic is requested and whatever the outcome, so it is
  // requested once.
  store->EditGameProgress([](PlayerGameProgress& progress) { progress.TutSeen_Shop = true; });
  ShellPort::Get().TryShowCinematic(kTutorialShop, false);
}

void ShopView::UpdateShop() {
  if (ShopManager::UpdateShopItems()) {
    Log::Debug(" SHOP UPDATED TO LEVEL: ");
    UpdateCatalog(true);
  } else {
    Log::Debug(" SHOP Up to Data: : ");
  }
}

// Marks and sweeps. Each held slot is marked IsDeleted, each good in stock clears the mark on its
// slot or gets a new one, and slots still marked are killed. With A, B and C held and B, C and D
// in stock, B and C are refilled, D is created and A goes.
void ShopView::UpdateCatalog(bool refreshTab) {
  if (!_initialised) return;
  Log::Debug("<color=aqua>Refreshing Shop Items</color>");
  // The view's own copies: the server's list is never changed here.
  std::vector<std::shared_ptr<InventoryItem>> list;
  for (InventoryItem* item : ShopManager::ShopList())
    if (item) list.push_back(std::make_shared<InventoryItem>(*item));
  if (list.size() > 1) {
    // Cheapest gold first, then the lower sub-type; goods equal in both keep the stock's order
    // because the sort is stable. New slots are created in this order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
      if (a->GoldCost() != b->GoldCost()) return a->GoldCost() < b->GoldCost();
      return static_cast<int32_t>(a->ItemSubType()) < static_cast<int32_t>(b->ItemSubType());
    });
  }
  for (auto& [id, slot] : ShopItemSlots)
    if (ShopItemSlot* s = slot.Get()) s->IsDeleted = true;
  for (const auto& item : list) {
    // A skipped good leaves its slot marked, which is how a sold-out one gets removed.
    if (item->Quantity() < 1 || item->Location() != kShopLocation) continue;
    platform::Ref<ShopItemSlot>* held = ShopItemSlots.Find(item->Id);
    // A duplicated stock id keeps the first slot.
    if (held && held->Get() && held->Get()->IsDeleted) {
      held->Get()->SetItem(item);
      held->Get()->IsDeleted = false;
    } else if (!held || !held->Get()) {
      CreateItemSlot(item);
    }
  }
  // Ids are gathered first, as removing entries inside the loop would disturb the iteration.
  // Entries whose slot object no longer exists are dropped too.
  std::vector<std::string> gone;
  for (auto& [id, slot] : ShopItemSlots) {
    ShopItemSlot* s = slot.Get();
    if (s && !s->IsDeleted) continue;
    gone.push_back(id);
    if (!s) continue;
    Log::Debug("Deleting slot: " + (s->InventoryItem ? s->InventoryItem->DisplayName().value_or(s->ItemId) : s->ItemId));
    s->Kill();
  }
  for (const std::string& id : gone) ShopItemSlots.Remove(id);
  // Forced, because the tab is usually the current one and would otherwise be ignored. New slots
  // start out active and need the filter, and the empty message is updated there as well.
  if (refreshTab) OnTabSelected(CurrentTab, true);
}

// Prices are judged by whether their text is empty. A slot without a catalogue entry counts as
// Other and NoneConsumable, so with only a gold price it shows under All and Misc. A weapon priced
// in gems shows under Weapons and Gems but not under All.
bool ShopView::IsShown(Tab tab, const ShopItemSlot& slot) {
  const auto& entry = slot.CatalogItemExpanded;
  const ItemType type = entry ? entry->ItemType() : ItemType::Other;
  const ItemSubType sub = entry ? entry->ItemSubType() : ItemSubType::NoneConsumable;
  const bool gold = !slot.Cost_Gold.empty(), gem = !slot.Cost_Gem.empty(), money = !slot.Cost_Money.empty();
  const int32_t s = static_cast<int32_t>(sub);
  // Without a player store nothing counts as owned, so unique goods stay on offer.
  const bool owned = [&] {
    const PlayerData* store = PlayerData::Instance();
    return store && store->HasPurchase(slot.ItemId);
  }();
  switch (tab) {
    case Tab::All: return !gem && !money;
    case Tab::Weapons: return type == ItemType::Weapon || type == ItemType::Weapon_Two_Hand;
    // Compares the numbers of ItemSubType, so renumbering that enum changes what this tab shows.
    case Tab::Armor: return type == ItemType::Necklace || type == ItemType::Ring || (s >= 5 && s <= 7);
    case Tab::Consumables: return (sub == ItemSubType::Consumable || type == ItemType::Throwable) && !money;
    case Tab::Misc:
      return sub == ItemSubType::NoneConsumable && type != ItemType::Necklace && type != ItemType::Ring &&
             type != ItemType::Throwable && gold && !money;
    case Tab::Gems: return gem && (type != ItemType::Purchasable_Unique || !owned);
    case Tab::RealMoney:
      // A unique good leaves the tab once owned, while a stackable one can be bought again.
      return money && (type == ItemType::Purchasable_Stackable || (type == ItemType::Purchasable_Unique && !owned));
    default: return false;
  }
}

void ShopView::OnTabSelected(Tab tab, bool forceRefresh) {
  if (!forceRefresh && tab == CurrentTab) return;
  static const char* const kNames[] = {"Null", "All", "Weapons", "Armor", "Consumables", "Misc", "Gems", "RealMoney"};
  const int32_t index = static_cast<int32_t>(tab);
  Log::Debug(std::string("Updating Tab to :") + (index >= 0 && index < 8 ? kNames[index] : "?"));
  CurrentTab = tab;
  const int32_t t = static_cast<int32_t>(tab);
  // Null becomes the current tab but leaves every slot and the message as they are.
  if (t >= static_cast<int32_t>(Tab::All) && t <= static_cast<int32_t>(Tab::RealMoney)) {
    for (auto& [id, slot] : ShopItemSlots) {
      ShopItemSlot* s = slot.Get();
      if (!s) continue;
      const bool shown = IsShown(tab, *s);
      if (s->Object()->ActiveSelf() != shown) s->Object()->SetActive(shown);
    }
    if (SceneObject* failed = _failedToLoadItems.Get()) {
      if (tab != Tab::RealMoney) {
        // Counts all slots, not just those the filter lets through.
        failed->SetActive(ShopItemSlots.Count() == 0);
      } else if (ShopItemSlots.Count() == 0) {
        TryRestartPurchaseService();
        failed->SetActive(true);
      } else {
        failed->SetActive(false);
      }
    }
  }
  if (!forceRefresh)
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayOneShot("equip");
  SceneObject* content = _content.Get();
  if (auto* grid = content ? content->GetComponent<GridContentOptimizer>() : nullptr) {
    platform::RectTransform* rect = platform::RectTransform::Get(content);
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
    // Waits until the slots switched on or off in this frame are settled. The grid may be
    // destroyed by then, hence the Ref checked inside.
    Updater::InvokeAtEndOfFrame([grid = platform::Ref<GridContentOptimizer>(grid)] {
      if (GridContentOptimizer* g = grid.Get()) g->Optimize();
    }, this);
  }
}

void ShopView::Clear() {
  Log::Debug("Clearing SHOP");
  if (SceneObject* content = _content.Get())
    for (size_t i = content->ChildCount(); i-- > 0;) SceneObject::Destroy(content->GetChild(i));
  ShopItemSlots = {};
}

ShopItemSlot* ShopView::CreateItemSlot(const std::shared_ptr<InventoryItem>& item) {
  SceneObject* content = _content.Get();
  SceneObject* copy = content ? platform::Templates::Instantiate(itemSlotTemplate, content) : nullptr;
  auto* slot = copy ? copy->GetComponentInChildren<ShopItemSlot>(true) : nullptr;
  // Without content, a template or a slot component nothing is entered in ShopItemSlots, and the
  // next UpdateCatalog tries again.
  if (!slot) return nullptr;
  copy->SetActive(true);
  slot->SetItem(item);
  ShopItemSlots.Set(item->Id, platform::Ref<ShopItemSlot>(slot));
  Log::Debug("Creating shop slot: " + item->ItemId());
  return slot;
}

void ShopView::OpenGemWindows() { ShellPort::Get().OpenGemWindow(); }

void ShopView::Pop() {
  for (auto& [id, slot] : ShopItemSlots)
    if (ShopItemSlot* s = slot.Get()) s->Pop();
}

void ShopView::TryRestartPurchaseService() {
  const platform::DateTime now = platform::Clock::LocalNow();
  // At least two seconds must pass between restarts. After Init at 0 s, a call at 1.5 s does
  // nothing, one at 2 s retries, and the next can come at 4 s.
  if (platform::TimeSpan(now - TimeReinitialized).count() < secondsToReinitialize) return;
  TimeReinitialized = now;
  PurchasesPort::Get().RetryPurchasing();
}

// --- the mediator -----------------------------------------------------------------------------

void ShopMediator::OnRegister() {
  s_instance.Claim(this);
  if (ShopView* view = View()) view->Init();
  HubMediator::Serve(Object());
  PlayerData::PurchasesChanged.Add(this, [this] { OnPurchasesUpdated(); });
}

void ShopMediator::OnRemove() {
  // Released here and on destruction, so neither way out leaves Instance pointing at this
  // mediator.
  s_instance.Release(this);
}

void ShopMediator::OnDestroyed() { s_instance.Release(this); }

// Rebuilds the slots only if ShopManager reports new stock, whereas the handlers below rebuild
// without asking.
void ShopMediator::UpdateShopItems() {
  if (View()) View()->UpdateShop();
}
void ShopMediator::OnCatalogReceived() {
  if (View()) View()->UpdateCatalog(true);
}
void ShopMediator::OnCatalogUpdated() {
  if (View()) View()->UpdateCatalog(true);
}
void ShopMediator::OnPurchasesUpdated() {
  if (View()) View()->OnPurchasesUpdated();
}
void ShopMediator::Pop() {
  if (View()) View()->Pop();
}
