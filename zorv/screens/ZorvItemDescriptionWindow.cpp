/*
 * Shows one shop item in detail and buys it for gold or gems. ShowItemDescription keeps a copy of
 * the item and fills the window from it. A buy button only opens a confirmation, whose Yes answer
 * runs OnConfirm or OnConfirmGems. These look the item up again in the run's shop stock, attempt
 * the purchase on that entry and pass it to Bought, which closes the window or raises Purchased.
 * The template at the end builds the objects that these methods fill.
 */
#include "zorv/screens/ZorvItemDescriptionWindow.h"

#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/screens/ZorvItemSlot.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;

namespace {
constexpr const char* Purple = "#c851d6";
std::string Text(StringValueType key) { return GameStringPool::GetString(key); }
// Latin letters only; other scripts are left as they are.
std::string Upper(std::string s) {
  // Only the bytes for a to z change: 'q' (113) becomes 113 - 97 + 65 = 81, which is 'Q'. In UTF-8
  // the bytes of non-ASCII letters lie outside that range, so a multi-byte character is not
  // broken.
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}
}  // namespace

void ZorvItemDescriptionWindow::ShowItemDescription(const ZorvItemData& item) {
  ScriptableItem = ZorvGameManager::FindItemByName(item.Name);
  Item = item;
  Log::Debug("Show item description: " + item.ToString());
  // Handlers are bound on the first call only. The flag is set even if a holder is still null, so
  // both holders must be assigned before the first call.
  if (!_buttonsBound) {
    _buttonsBound = true;
    auto bind = [this](SceneObject* holder, std::function<void()> action) {
      if (!holder) return;
      if (Button* b = holder->GetComponentInChildren<Button>(true)) {
        b->onClick.Clear();
        b->onClick.Add(this, std::move(action));
      }
    };
    bind(_purchaseButton.Get(), [this] { TryToPurchaseItem(); });
    bind(_purchaseButtonGems.Get(), [this] { TryToPurchaseItemGems(); });
  }
  if (_image) _image->SetSprite(ZorvItemPicture(item));
  Object()->SetActive(true);
  // The title label renders rich text, so the name is escaped to keep its characters from being
  // read as tags. The colour tag added below must stay outside the escaping.
  std::string title = RichText::Escape(item.GetItemName());
  if (item.Level > 0)
    title += " (" + FormatText(GameStringPool::GetString(StringValueType::ZORV_LV, "Lv: {0}"), {std::to_string(item.Level)}) + ")";
  if (ScriptableItem && ScriptableItem->IsPermanent())
    title += FormatText("\n<color={1}>{0}</color>", {Upper(Text(StringValueType::EQUIPED)), Purple});
  if (_title) _title->SetText(title);
  if (_description) _description->SetText(item.GetItemDescription());
  auto price = [](SceneObject* holder, int32_t cost, const char* colour, const std::string& unit) {
    if (!holder) return;
    // A cost of 0 hides that currency's button, so an item priced only in gems offers only the gem
    // purchase.
    holder->SetActive(cost > 0);
    if (Label* l = holder->GetComponentInChildren<Label>(true))
      l->SetText(FormatText("<color={1}>{0}</color>{2}", {ZorvThousands(cost), colour, unit}));
  };
  price(_purchaseButton.Get(), item.GetCost(), ZorvItemSlot::GoldColour, " G");
  price(_purchaseButtonGems.Get(), item.GetGemCost(), Purple, GameStringPool::GetString(StringValueType::ZORV_GEMS_UNIT, " GEMS"));
}

void ZorvItemDescriptionWindow::TryToPurchaseItem() {
  if (!Item) return;
  Log::Debug("Trying to buy.." + Item->ToString());
  ZorvSounds::PlayClick();
  const std::string text = FormatText(Text(StringValueType::BUY_ITEM), {RichText::Escape(Item->GetItemName()),
                                                                       ZorvThousands(Item->GetCost()), ZorvItemSlot::GoldColour});
  // The callback captures this window, which must still exist when the answer comes. It carries no
  // pointer to the stock entry, so OnConfirm finds the entry afresh.
  if (ZorvWindowManager* w = ZorvWindowManager::Instance())
    w->ShowPopUp(text, Text(StringValueType::YES), [this] { OnConfirm(); }, Text(StringValueType::CANCEL));
}

void ZorvItemDescriptionWindow::TryToPurchaseItemGems() {
  if (!Item) return;
  Log::Debug("Trying to buy.." + Item->ToString() + " WITH GEMS");
  ZorvSounds::PlayClick();
  const std::string text = FormatText(Text(StringValueType::ZORV_BUY_ITEM_GEMS),
                                      {RichText::Escape(Item->GetItemName()), ZorvThousands(Item->GetGemCost()), Purple});
  if (ZorvWindowManager* w = ZorvWindowManager::Instance())
    w->ShowPopUp(text, Text(StringValueType::YES), [this] { OnConfirmGems(); }, Text(StringValueType::CANCEL));
}

// Returns the entry inside the run's own stock list, not a copy. The result is null without an
// item, a run or a stock list, or when nothing matches, so callers must check it.
ZorvItemData* ZorvItemDescriptionWindow::Stock() {
  auto& run = ZorvGameManager::GameData;
  if (!Item || !run || !run->AddedShopItems) return nullptr;
  for (ZorvItemData& entry : *run->AddedShopItems)
    if (entry == *Item) return &entry;
  // No entry equals the stored copy, so the first one with the same name and level and something
  // left is taken. With a level 2 item on show, a level 3 entry does not match, nor does a level 2
  // entry with quantity 0.
  for (ZorvItemData& entry : *run->AddedShopItems)
    if (entry.Name == Item->Name && entry.Level == Item->Level && entry.Qty > 0) return &entry;
  return nullptr;
}

void ZorvItemDescriptionWindow::OnConfirm() {
  ZorvItemData* entry = Stock();
  // The null check comes first, so no purchase is attempted without an entry. On failure the
  // window stays open and Item is unchanged.
  if (!entry || !ZorvGameManager::TryPurchaseItem(*entry)) {
    ZorvSounds::PlayError();
    return;
  }
  Bought(*entry, false);
}

void ZorvItemDescriptionWindow::OnConfirmGems() {
  ZorvItemData* entry = Stock();
  if (!entry || !ZorvGameManager::TryPurchaseItemGems(*entry)) {
    ZorvSounds::PlayError();
    return;
  }
  Bought(*entry, true);
}

void ZorvItemDescriptionWindow::Bought(ZorvItemData& entry, bool gems) {
  ZorvSounds::PlayConfirm();
  if (gems && ScriptableItem && !ScriptableItem->_description.empty())
    if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(ScriptableItem->_description, 1);
  Log::Debug("Item purchased qty: " + std::to_string(entry.Qty));
  // Takes over the entry as it stands after the purchase, so the next Stock call compares against
  // current values.
  Item = entry;
  // An entry at 0 closes the window without raising Purchased; one with 2 left keeps it open and
  // raises Purchased.
  if (entry.Qty <= 0) Close();
  else Purchased.Invoke();
}

void ZorvItemDescriptionWindow::Close() { Object()->SetActive(false); }

void ZorvItemDescriptionWindow::OnHidden() {
  ZorvWindow::OnHidden();
  Closed.Invoke();
}

void RegisterZorvItemDescriptionTemplate(const char* path) {
  Templates::Register(path, [](SceneObject& root) {
    // Switched off before the component is added, so the window is not active while its references
    // are still unset.
    root.SetActive(false);
    auto* window = root.AddComponent<ZorvItemDescriptionWindow>();
    window->_priority = 35;
    root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    DefaultControls::CreatePanel(&root, "Dim", {0, 0, 0, 0.5f});
    Image* w = DefaultControls::CreateImage(&root, "Window", {900, 780}, {0.15f, 0.15f, 0.22f, 1});
    window->_image = DefaultControls::CreateImage(w->Object(), "Picture", {180, 180});
    RectTransform::Get(window->_image->Object())->SetAnchoredPosition({0, 260});
    auto label = [&](const char* name, float size, Vector2 box, Vector2 at) {
      Label* l = DefaultControls::CreateLabel(w->Object(), name, "", size, box);
      l->SetAlignment(TextAnchor::MiddleCenter);
      l->SetWordWrap(true);
      l->SetRichText(true);
      l->SetAutoSize(true, 16, size);
      RectTransform::Get(l->Object())->SetAnchoredPosition(at);
      return l;
    };
    window->_title = label("Title", 48, {820, 110}, {0, 110});
    window->_description = label("Description", 32, {820, 200}, {0, -50});
    for (int i = 0; i < 2; ++i) {
      Image* cover = DefaultControls::CreatePanel(w->Object(), i == 0 ? "Buy" : "BuyGems", {0, 0, 0, 0});
      // The holders cover the whole window; only their buttons take taps.
      cover->SetRaycastTarget(false);
      SceneObject* holder = cover->Object();
      Button* b = DefaultControls::CreateButton(holder, "Button", "", {260, 84});
      // The three buttons sit at x = -290, 0 and 290. Each is 260 wide, which leaves a gap of 30
      // between neighbours.
      RectTransform::Get(b->Object())->SetAnchoredPosition({i == 0 ? -290.f : 0.f, -290});
      // ShowItemDescription writes the price with colour tags, which would appear as plain text
      // without this.
      if (Label* l = b->Object()->GetComponentInChildren<Label>(true)) l->SetRichText(true);
      (i == 0 ? window->_purchaseButton : window->_purchaseButtonGems) = holder;
    }
    Button* close = DefaultControls::CreateButton(w->Object(), "Close", "", {260, 84});
    RectTransform::Get(close->Object())->SetAnchoredPosition({290, -290});
    FollowLanguage(close->Object(), StringValueType::CANCEL);
    window->_returnBtn = close->Object();
  });
}
