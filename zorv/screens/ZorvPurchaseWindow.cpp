/*
 * Runs the gold store from the pressed row to the gold in the saved run. A press goes through the
 * window to the manager, which raises the load cover and asks the purchase service; the answer
 * comes back through the listener methods, which check the receipt, credit the pack and save. One
 * pack number selects the product id, the gold amount and the default texts alike. A purchase that
 * arrives with no run loaded is parked, left pending at the store, and confirmed after it is
 * credited. The window hears of paid packs through a static event, so crediting needs no window.
 */
#include "zorv/screens/ZorvPurchaseWindow.h"

#include <algorithm>
#include <exception>

#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/PurchaseLedger.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Callbacks.h"
#include "platform/render/RichText.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvWindows.h"
#include "zorv/screens/ZorvItemSlot.h"

using namespace platform;

namespace {
// The position in kDefaults is the pack number, so the order must match PurchaseManager::Gold:
// "Gold Bundle" stands at 1 and Gold[1] is 4500. The amounts are written out in the descriptions
// and have to be changed together with Gold.
struct Pack {
  const char* title;
  const char* description;
};
// Shown until the store delivers its own listing.
constexpr Pack kDefaults[] = {
    {"Starter Pack", "Kickstart your journey with 2,000 gold coins."},
    {"Gold Bundle", "Upgrade your experience with 4,500 gold coins."},
    {"Treasure Trove", "Dive into the riches with 10,000 gold coins!"},
    {"Epic Gold Haul", "Secure an epic haul of 20,000 gold coins!"},
};
constexpr const char* kDefaultPrice = "$?";

// Turns a row name into an index for Gold, kDefaults and _ids by its distance from Purchase_0, so
// the four pack names must stay consecutive in the enum. Purchase_2 gives 2; a name before
// Purchase_0 or more than three after it gives nullopt, which callers treat as "not a pack".
std::optional<int32_t> PackNumber(ZorvItemName name) {
  const int32_t n = static_cast<int32_t>(name) - static_cast<int32_t>(ZorvItemName::Purchase_0);
  if (n < 0 || n >= static_cast<int32_t>(PurchaseManager::Gold.size())) return std::nullopt;
  return n;
}
}  // namespace

// ---- Purchase manager ----

PurchaseManager::PurchaseManager() {
  // The order in the settings decides what each id pays: the second id becomes pack 1 and earns
  // 4500. Reordering the setting would change the gold behind an existing product.
  for (const ProductDefinition& d : Purchases::ConsumablesFromSettings(ProductSetting)) _ids.push_back(d.Id);
  std::string* named[] = {&kProductIDConsumable_0, &kProductIDConsumable_1, &kProductIDConsumable_2,
                          &kProductIDConsumable_3};
  // These names are static and outlive a manager, so all four are written each time; otherwise a
  // shorter list would leave an earlier manager's ids standing.
  for (size_t i = 0; i < 4; ++i) *named[i] = i < _ids.size() ? _ids[i] : std::string();
  s_instance.Claim(this);
  // Shown until the store delivers its own listing.
  for (size_t i = 0; i < _ids.size() && i < Gold.size(); ++i)
    StoreProductInfo(_ids[i], kDefaults[i].title, kDefaults[i].description, kDefaultPrice);
  // Comes last because OnInitialized reads _ids and the dictionary: should the service answer from
  // within the call, both are already filled.
  Init();
}

// Callers of Instance() must be ready for null once the manager is gone; the rows and the window
// both test for it.
PurchaseManager::~PurchaseManager() {
  s_instance.Release(this);
}

// The flag is set on the first registration and never cleared, so calling Init again does not
// register a second time.
void PurchaseManager::Init() {
  if (!_registered) InitializePurchasing();
}

// Both halves are needed: the service is shared and may already be up from an earlier manager
// while this one has not yet registered as its listener.
bool PurchaseManager::IsInitialized() const { return _registered && Purchases::Instance().IsInitialized(); }

void PurchaseManager::InitializePurchasing() {
  if (IsInitialized()) return;
  std::vector<ProductDefinition> products;
  for (const std::string& id : _ids) products.push_back({id, {}, ProductType::Consumable});
  // Each manager registers itself: the service answers only a listener whose owner lives.
  _registered = true;
  // _registered is set before this call because IsInitialized depends on it. If the service
  // answered inside Initialize with the flag still false, FetchProductInfoFromStore would return
  // nothing and the default prices would stay.
  Purchases::Instance().Initialize(this, this, products);
}

// Takes a pack number, not a product id. Numbers outside 0 to 3 are dropped; a valid number
// without an id, such as 3 when the settings list two products, is logged and goes no further, so
// the cover is not raised for it.
void PurchaseManager::BuyConsumable(int32_t id) {
  Log::Debug("trying to purchase item: " + std::to_string(id));
  if (id < 0 || id >= static_cast<int32_t>(Gold.size())) return;
  if (static_cast<size_t>(id) >= _ids.size()) {
    Log::Warning("No product id for gold pack " + std::to_string(id) + " in the build settings");
    return;
  }
  BuyProductID(_ids[static_cast<size_t>(id)]);
}

// Starts a purchase only when the service is up and the product is on sale. The result is not
// known on return: it arrives later in ProcessPurchase or OnPurchaseFailed.
void PurchaseManager::BuyProductID(const std::string& productId) {
  if (IsInitialized()) {
    std::optional<Product> product = Purchases::Instance().WithId(productId);
    if (product && product->AvailableToPurchase) {
      Log::Debug(FormatText("Purchasing product asychronously: '{0}'", {productId}));
      // The cover goes up before the request because the answer takes it down. In the other order,
      // an answer given during the call would be followed by a cover that nothing removes.
      showPurchaseScreen();
      Purchases::Instance().InitiatePurchase(productId);
      return;
    }
    hideDimScreen();
    Log::Debug("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  hideDimScreen();
  Log::Debug("BuyProductID FAIL. Not initialized.");
}

int32_t PurchaseManager::GoldOf(ZorvItemName itemName) {
  std::optional<int32_t> n = PackNumber(itemName);
  return n ? Gold[static_cast<size_t>(*n)] : 0;
}

// Gives nullopt only for names that are not packs. A pack always has something to show: its entry
// by product id or, when the settings hold fewer ids than packs, its default texts.
std::optional<PurchaseInfo> PurchaseManager::GetProductInfo(ZorvItemName itemName) {
  std::optional<int32_t> n = PackNumber(itemName);
  if (!n) return std::nullopt;
  if (static_cast<size_t>(*n) >= _ids.size())
    return PurchaseInfo{kDefaults[*n].title, kDefaults[*n].description, kDefaultPrice};
  return GetProductInfo(_ids[static_cast<size_t>(*n)]);
}

PurchaseInfo PurchaseManager::GetProductInfo(const std::string& productId) {
  // The constructor seeds the pack ids with defaults, so for them this lookup succeeds and the
  // store is not asked here. Their real listings come in through FetchProductInfoForAllProducts;
  // the fetch below serves ids that have no entry yet.
  if (auto it = productInfoDictionary.find(productId); it != productInfoDictionary.end()) return it->second;
  if (std::optional<PurchaseInfo> fetched = FetchProductInfoFromStore(productId)) {
    productInfoDictionary[productId] = *fetched;
    return *fetched;
  }
  return PurchaseInfo{"Unknown", "No description available", kDefaultPrice};
}

// try_emplace keeps an entry that already exists, so defaults can be stored again at any time
// without wiping out a listing from the store.
void PurchaseManager::StoreProductInfo(const std::string& productId, const std::string& title,
                                       const std::string& description, const std::string& price) {
  productInfoDictionary.try_emplace(productId, PurchaseInfo{title, description, price});
}

// Nullopt covers a service that is not up, an unknown product, one not on sale and a lookup that
// throws. Catching here lets the loop over all products carry on past one bad listing.
std::optional<PurchaseInfo> PurchaseManager::FetchProductInfoFromStore(const std::string& productId) {
  if (!IsInitialized()) return std::nullopt;
  try {
    std::optional<Product> product = Purchases::Instance().WithId(productId);
    if (!product || !product->AvailableToPurchase) return std::nullopt;
    return PurchaseInfo{product->Metadata.LocalizedTitle, product->Metadata.LocalizedDescription,
                        product->Metadata.LocalizedPriceString};
  } catch (const std::exception& e) {
    Log::Error("Failed to find product: " + productId + " error: " + e.what());
    return std::nullopt;
  }
}

// Assigns with operator[], unlike StoreProductInfo, so the store's texts replace the defaults. A
// product that cannot be fetched keeps the entry it had.
void PurchaseManager::FetchProductInfoForAllProducts() {
  for (const Product& product : Purchases::Instance().All())
    if (std::optional<PurchaseInfo> info = FetchProductInfoFromStore(product.Definition.Id))
      productInfoDictionary[product.Definition.Id] = *info;
}

// Whoever raises the cover relies on a later answer to lower it, so each end of a purchase, paid,
// refused, parked, unrecognised or failed, has to reach hideDimScreen.
void PurchaseManager::showPurchaseScreen() {
  Log::Debug("SHOW DIM SCREEN");
  ZorvWindows::SetLoadScreen(true);
}

void PurchaseManager::hideDimScreen() {
  Log::Debug("HIDE DIM SCREEN");
  ZorvWindows::SetLoadScreen(false);
}

// The defaults stored here change nothing for ids that already have an entry; the fetch after them
// is what brings in the store's titles and prices.
void PurchaseManager::OnInitialized() {
  for (size_t i = 0; i < _ids.size() && i < Gold.size(); ++i)
    StoreProductInfo(_ids[i], kDefaults[i].title, kDefaults[i].description, kDefaultPrice);
  FetchProductInfoForAllProducts();
  hideDimScreen();
}

// Only logs. The defaults from the constructor stay in the dictionary, so the rows still have
// texts to show.
void PurchaseManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
  Log::Info(std::string("The gold store could not start: ") + InitializationFailureReasonName(reason) +
            (message.empty() ? "" : " (" + message + ")"));
}

// The return value decides what the store does next: Complete ends the purchase, Pending keeps it
// for another delivery. Complete is therefore returned only after the gold is saved or when the
// receipt is refused. The receipt is judged before the run is looked at, so nothing unverified
// gets into _waiting.
PurchaseProcessingResult PurchaseManager::ProcessPurchase(const Product& product) {
  const std::string& id = product.Definition.Id;
  for (size_t i = 0; i < _ids.size() && i < Gold.size(); ++i) {
    // Ids are compared exactly, including letter case. The matching index i is the pack number
    // handed on to Credit.
    if (_ids[i] != id) continue;
    hideDimScreen();
    switch (Purchases::CheckReceipt(product)) {
      case ReceiptCheck::Valid: break;
      case ReceiptCheck::Forged:
        // Consumed so it is not offered again; a forged or altered receipt earns no gold.
        Log::Error("Refused the purchase of " + id + ": its receipt does not verify; nothing is granted");
        return PurchaseProcessingResult::Complete;
      case ReceiptCheck::Unverifiable:
        // A build without the store key cannot judge it: kept by the store for a start that can.
        Log::Error("The purchase of " + id + " waits: its receipt cannot be checked");
        return PurchaseProcessingResult::Pending;
    }
    if (!ZorvGameManager::GameData) {
      // Held pending by the store; credited and confirmed once a run is there.
      Log::Warning("A gold pack arrived before the run was loaded; it waits: " + id);
      _waiting.push_back(product);
      // Each parked purchase starts its own wait. The first one to find a run empties _waiting,
      // and the others then find nothing to do.
      WaitForRun();
      return PurchaseProcessingResult::Pending;
    }
    Credit(i, product);
    return PurchaseProcessingResult::Complete;
  }
  Log::Warning("An unrecognised product was delivered and is left pending: " + id);
  hideDimScreen();
  // Completing an unknown product would use up something the player paid for without giving
  // anything in return.
  return PurchaseProcessingResult::Pending;
}

// Pays one pack into the run at most once per transaction. The caller must have checked that
// GameData is set, since it is dereferenced at once, and that pack is below the sizes of both Gold
// and _ids. Confirming to the store is left to the caller, which does it after this returns,
// whether or not gold was added.
void PurchaseManager::Credit(size_t pack, const Product& product) {
  ZorvGameData& run = *ZorvGameManager::GameData;
  // The ledger works on the list inside the run, so it has to exist first; a run without any
  // credited purchase may not have one.
  if (!run.PurchasesCredited) run.PurchasesCredited.emplace();
  PurchaseLedger ledger(*run.PurchasesCredited, MaxCreditedKept);
  const std::string& transaction = product.TransactionId;
  // The key is the transaction, not the product: buying the same pack twice pays twice, while one
  // purchase delivered twice pays once.
  if (ledger.WasCredited(transaction)) {
    // Paid and saved before the store heard back: only the store's record was missing.
    Log::Info("Gold pack already paid into the run, confirmed again: " + _ids[pack]);
    return;
  }
  Log::Info("Gold pack delivered: " + _ids[pack]);
  const int32_t gold = Gold[pack];
  ZorvGameManager::AddGold(gold);
  ledger.MarkCredited(transaction);
  // Saved with the gold before the store forgets the purchase: a cut here delivers it again, and
  // the transaction in the save keeps it from being paid twice.
  ZorvGameManager::SaveGame();
  // Raised after the save, and not for a repeat that paid nothing, so listeners hear of each
  // payment once.
  OnPurchaseDelivered.Invoke(static_cast<int32_t>(pack), gold);
}

// Polls by arming a single delayed call that arms the next one as long as no run is loaded. The
// call is tied to this manager as its owner.
void PurchaseManager::WaitForRun() {
  Callbacks::After(this, 1, [this] {
    if (ZorvGameManager::GameData) CreditWaiting();
    else WaitForRun();
  });
}

void PurchaseManager::CreditWaiting() {
  if (!ZorvGameManager::GameData || _waiting.empty()) return;
  // The list is taken out before the loop, so a purchase parked while these are being credited
  // goes into the emptied member and cannot disturb the iteration. The clear afterwards gives the
  // moved-from vector a definite state.
  std::vector<Product> waiting = std::move(_waiting);
  _waiting.clear();
  for (const Product& product : waiting)
    for (size_t i = 0; i < _ids.size() && i < Gold.size(); ++i)
      if (_ids[i] == product.Definition.Id) {
        Credit(i, product);
        // ProcessPurchase answered Pending for these, so the store has to be told separately, and
        // only after Credit has saved the gold.
        Purchases::Instance().ConfirmPendingPurchase(product);
      }
}

// A cancelled purchase ends here too; no gold was added beforehand, so there is nothing to undo.
void PurchaseManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  hideDimScreen();
  Log::Info("The purchase of " + product.Definition.StoreSpecificId + " failed: " + PurchaseFailureReasonName(reason));
}

// ---- Rows ----

void ZorvPurchasableItem::Init(ZorvPurchaseWindow* window) {
  _window = window;
  if (auto* button = Object()->GetComponentInChildren<Button>(true)) {
    button->onClick.Clear();
    button->onClick.Add(this, [this] { OnPressed(); });
  }
}

void ZorvPurchasableItem::OnPressed() {
  if (_window) _window->OnItemPressed(this);
}

// Fills the labels from the manager's current entry. The ad row hides itself instead, and without
// a manager the labels keep their last texts. Each label is optional.
void ZorvPurchasableItem::Refresh() {
  if (_itemName == ZorvItemName::Purchase_Ads) {
    Object()->SetActive(false);
    return;
  }
  PurchaseManager* manager = PurchaseManager::Instance();
  if (!manager) {
    Log::Debug("<color=red>NULL Purchase Manager</color>");
    return;
  }
  std::optional<PurchaseInfo> info = manager->GetProductInfo(_itemName);
  if (!info) return;
  if (_pricingTMP) _pricingTMP->SetText(RichText::Escape(info->Price));
  std::string title = info->Title;
  // Until the store names its packs (in the store's language) they carry the game's own names.
  if (std::optional<int32_t> n = PackNumber(_itemName);
      n && static_cast<size_t>(*n) < std::size(kDefaults) && title == kDefaults[*n].title)
    title = GameStringPool::GetZorvItemName(_itemName).value_or(title);
  if (_titleTMP) _titleTMP->SetText(RichText::Escape(title));
  if (_goldTMP)
    _goldTMP->SetText(FormatText(GameStringPool::GetString(StringValueType::ZORV_STORE_GOLD, "+{0} gold!"),
                                 {std::to_string(PurchaseManager::GoldOf(_itemName))}));
}

void ZorvPurchasableItem::OnReward() {
  if (_itemName == ZorvItemName::Purchase_Ads) Object()->SetActive(false);
}

// ---- Window ----

void ZorvPurchaseWindow::Initialise() {
  ZorvWindow::Initialise();
  // Emptied first so that running this again does not list the rows twice.
  Items.clear();
  for (ZorvPurchasableItem* item : Object()->GetComponentsInChildren<ZorvPurchasableItem>(true)) {
    Items.emplace_back(item);
    item->Init(this);
  }
  // Bound to this window: a pack delivered after it is gone reaches only the gold.
  PurchaseManager::OnPurchaseDelivered.Add(this, [this](int32_t, int32_t gold) {
    ++_delivered;
    ZorvSounds::TryPlayGold(gold);
    // Refresh deals only with the ad row; the packs' titles and prices are filled in OnShown.
    if (Object()->ActiveSelf()) Refresh();
  });
}

void ZorvPurchaseWindow::OnFirstFrame() {
  ZorvGameManager::OnRewardEvent.Add(this, [this] { Refresh(); });
}

void ZorvPurchaseWindow::OnShown() {
  ZorvWindow::OnShown();
  for (auto& item : Items)
    if (item) item->Refresh();
  if (_tip) _tip->SetText(GetRandomTip());
}

std::string ZorvPurchaseWindow::GetRandomTip() const {
  static constexpr StringValueType tips[] = {StringValueType::ZORV_STORE_TIP_0, StringValueType::ZORV_STORE_TIP_1,
                                             StringValueType::ZORV_STORE_TIP_2};
  // The upper bound matches the number of entries in tips, so the two change together when a tip
  // is added.
  return GameStringPool::GetString(tips[Random::Range(0, 3)]);
}

// Maps the row to a pack number for BuyConsumable. A row that is neither a pack nor the ad row,
// such as Purchase_4, starts nothing.
void ZorvPurchaseWindow::OnItemPressed(ZorvPurchasableItem* item) {
  if (!item) return;
  Log::Debug("Trying to purchase item: " + item->Object()->Name());
  PurchaseManager* manager = PurchaseManager::Instance();
  if (!manager) {
    Log::Debug("<color=red> Purchaser NULL!!!!</color>");
    return;
  }
  if (std::optional<int32_t> n = PackNumber(item->_itemName); n && item->_itemName <= ZorvItemName::Purchase_3)
    manager->BuyConsumable(*n);
  else if (item->_itemName == ZorvItemName::Purchase_Ads)
    OnRewardPressed();
}

void ZorvPurchaseWindow::OnRewardPressed() { Log::Debug("The rewarded offer is not part of this store"); }

// Hides the first ad row found and stops there; the pack rows are not touched.
void ZorvPurchaseWindow::Refresh() {
  for (auto& item : Items)
    if (item && item->_itemName == ZorvItemName::Purchase_Ads) {
      item->OnReward();
      return;
    }
}

void ZorvPurchaseWindow::OpenWindow() {
  Object()->SetActive(true);
  ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Purchasable);
  SoundPlayer::PlayClick();
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("equip", 1);
}

void ZorvPurchaseWindow::CloseWindow() { ZorvWindow::CloseWindow(); }

// ---- Template ----

void RegisterZorvPurchaseWindowTemplate(const char* path) {
  Templates::Register(path, [](SceneObject& root) {
    // The window is built inactive; OpenWindow activates it.
    root.SetActive(false);
    auto* window = root.AddComponent<ZorvPurchaseWindow>();
    window->_priority = 40;
    root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    DefaultControls::CreatePanel(&root, "Dim", {0, 0, 0, 0.6f});
    Image* w = DefaultControls::CreateImage(&root, "Window", {1600, 780}, {0.13f, 0.14f, 0.2f, 1.f});
    Label* title = DefaultControls::CreateLabel(w->Object(), "Title", "", 64, {1200, 90});
    title->SetAlignment(TextAnchor::MiddleCenter);
    RectTransform::Get(title->Object())->SetAnchoredPosition({0, 320});
    FollowLanguage(title->Object(), StringValueType::ZORV_STORE);
    const ZorvItemName rows[] = {ZorvItemName::Purchase_0, ZorvItemName::Purchase_1, ZorvItemName::Purchase_2,
                                 ZorvItemName::Purchase_3, ZorvItemName::Purchase_Ads};
    int n = 0;
    for (ZorvItemName name : rows) {
      // The rewarded-offer row is never shown; it stands in the middle, out of the way.
      const float x = n < 4 ? -570.f + 380.f * static_cast<float>(n) : 0.f;
      Image* card = DefaultControls::CreateImage(w->Object(), EnumToString(name), {340, 470}, {0.2f, 0.21f, 0.28f, 1});
      RectTransform::Get(card->Object())->SetAnchoredPosition({x, 25});
      auto* row = card->Object()->AddComponent<ZorvPurchasableItem>();
      // The field defaults to Purchase_0, so a row left without a name would sell the first pack.
      row->_itemName = name;
      if (name != ZorvItemName::Purchase_Ads) {
        Image* coins = DefaultControls::CreateImage(card->Object(), "Picture", {170, 170});
        // The enum name doubles as the sprite's file name and the card's object name, so renaming
        // an enumerator means renaming the picture too.
        coins->SetSprite(Sprite::Load("Zorv/Sprites/Store/" + EnumToString(name)));
        RectTransform::Get(coins->Object())->SetAnchoredPosition({0, 115});
      }
      auto label = [&](const char* id, float size, float y, Color color) {
        Label* l = DefaultControls::CreateLabel(card->Object(), id, "", size, {320, 60});
        l->SetAlignment(TextAnchor::MiddleCenter);
        // The size ranges from 18 up to the nominal size, which lets long translated names shrink
        // to fit the card.
        l->SetAutoSize(true, 18, size);
        l->SetColor(color);
        RectTransform::Get(l->Object())->SetAnchoredPosition({0, y});
        return l;
      };
      row->_titleTMP = label("Title", 36, 0, Color::White());
      row->_goldTMP = label("Gold", 34, -60, {0.96f, 0.8f, 0.28f, 1});
      Button* buy = DefaultControls::CreateButton(card->Object(), "Buy", "", {260, 84});
      RectTransform::Get(buy->Object())->SetAnchoredPosition({0, -165});
      // The price is the buy button's own caption, so Refresh writes it straight onto the button.
      row->_pricingTMP = buy->Object()->GetComponentInChildren<Label>(true);
      ++n;
    }
    window->_tip = DefaultControls::CreateLabel(w->Object(), "Tip", "", 36, {1400, 70});
    window->_tip->SetAlignment(TextAnchor::MiddleCenter);
    window->_tip->SetWordWrap(true);
    window->_tip->SetAutoSize(true, 18, 36);
    RectTransform::Get(window->_tip->Object())->SetAnchoredPosition({0, -262});
    Button* close = DefaultControls::CreateButton(w->Object(), "Close", "", {300, 80});
    RectTransform::Get(close->Object())->SetAnchoredPosition({0, -332});
    FollowLanguage(close->Object(), StringValueType::CONTINUE);
    window->_returnBtn = close->Object();
  });
}
