/*
 * Runs the gem window, whose packs pop up one after another with name, gem amount, icons and price
 * from the catalog. BuildGemWindow lays out one slot and gives the manager a function that makes
 * more; the manager's Init fills the row and hands each slot its index, which picks its product,
 * icons and delay. Showing the window refreshes the slots, so prices that came later appear. A
 * press buys nothing here: it asks the hub to open the item's description.
 */
#include "arena/client/accounts/login/GemWindowManager.h"

#include <string>

#include "arena/client/accounts/login/IAPManager.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemInfo.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/render/RichText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "arena/client/kit/ports/HubPort.h"

using namespace platform;

namespace {

constexpr const char* kTexts = "Setup/LoginGemTexts";

void Play(std::string_view sound) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound);
}

void Place(SceneObject* o, Vector2 at) { RectTransform::Get(o)->SetAnchoredPosition(at); }

}  // namespace

// --- a pack ---------------------------------------------------------------------------------------

void GemSlot::Init(int32_t id, const SpritePtr& chestSprite, const SpritePtr& flagSprite) {
  // Kept before anything else, because Refresh finds the product by it.
  Id = id;
  if (Image* gem = _gemImg.Get()) gem->SetSprite(chestSprite);
  if (Image* flag = _flagImg.Get()) {
    flag->SetSprite(flagSprite);
    // Lower packs get a darker flag: the level is 0.5, 0.625, 0.75 and 0.875 for ids 0 to 3.
    const float level = 1 - 0.5f * (1 - 0.25f * static_cast<float>(id));
    flag->SetColor({level, level, level, 1});
  }
  // The icon table has four rows. A slot with an id outside 0 to 3 keeps the pictures it was given
  // and gets no product.
  if (id >= 0 && id < 4) {
    Refresh();
    // The window may be made before the catalog arrived: the pack's own picture then.
    if (Image* gem = _gemImg.Get(); gem && !chestSprite && CatalogItemExpanded)
      gem->SetSprite(SpritePool::GetItemSprite(CatalogItemExpanded->SpriteId().value_or("")));
    // The row is the pack and the column an icon: packs 0 to 3 show one, two, three and four
    // icons, and the pair of pack 1 sits in the middle.
    static constexpr bool kShown[4][4] = {
        {true, false, false, false}, {false, true, true, false}, {true, true, true, false}, {true, true, true, true}};
    for (size_t i = 0; i < 4; ++i)
      if (SceneObject* icon = _gems[i].Get()) icon->SetActive(kShown[id][i]);
  }
  // Only the body is hidden, not the slot, so that the slot keeps its place in the row until Show
  // turns the body on.
  if (Object()->ChildCount() > 0) Object()->GetChild(0)->SetActive(false);
  Updater::InvokeOnDelay([this] { Show(); }, static_cast<float>(id) * 0.09f, this);
  // The search has to include inactive objects: the button is inside the body that was just
  // switched off.
  if (auto* button = Object()->GetComponentInChildren<Button>(true))
    button->onClick.Add(this, [this] { OnSlotPressed(); });
}

// Can be run again at any time after Init. A lookup that finds nothing keeps the entry from
// before, and with no entry at all the labels stay as they are.
void GemSlot::Refresh() {
  if (Id < 0 || Id >= 4) return;
  if (CatalogEntryPtr entry = LobbyContent::GetCatalogItem(IAPManager::kProducts[static_cast<size_t>(Id)]))
    CatalogItemExpanded = entry;
  if (!CatalogItemExpanded) return;
  // Names and prices are data, so they are escaped to be shown as plain text and not read as
  // markup.
  if (Label* title = _title.Get()) title->SetText(RichText::Escape(CatalogItemExpanded->DisplayName()));
  const auto [gems, currency] = ItemInfo::CheckCurrencyItem(CatalogItemExpanded->ItemId());
  if (Label* amount = _amount.Get()) {
    amount->SetText(gems > 0 ? CatalogItemExpanded::FormatPrice(static_cast<uint32_t>(gems)) : std::string());
    // Set both ways, so that a later refresh can bring back an amount that was hidden for want of
    // gems.
    amount->Object()->SetActive(gems > 0);
  }
  if (Label* price = _price.Get()) {
    price->SetText(RichText::Escape(CatalogItemExpanded->MoneyString));
    // The strip under the price goes with it: no price before the store answers.
    price->Object()->Parent()->SetActive(!CatalogItemExpanded->MoneyString.empty());
  }
}

void GemSlot::Show() {
  Play("bubble");
  Play("chest_open");
  if (Object()->ChildCount() > 0) Object()->GetChild(0)->SetActive(true);
}

void GemSlot::OnSlotPressed() {
  if (CatalogItemExpanded) HubPort::Get().ShowCatalogItemDescription(CatalogItemExpanded->ItemId(), DescriptionType::ItemBuy);
}

// --- the window -----------------------------------------------------------------------------------

void GemWindowManager::Init() {
  // A second run would add another set of slots and a second press handler to the first one.
  if (_initialised) return;
  _initialised = true;
  Play("chest_open");
  std::vector<GemSlot*> slots;
  if (GemSlot* first = _gemSlot.Get()) {
    slots.push_back(first);
    // Starts at 1 because the slot from the layout is the first. The copies go under the same
    // parent, so the row places them too; without MakeSlot the window keeps its single slot.
    for (int32_t i = 1; i < count && MakeSlot; ++i)
      if (GemSlot* copy = MakeSlot(first->Object()->Parent())) slots.push_back(copy);
  }
  for (GemSlot* slot : slots) _slots.emplace_back(slot);
  // The picture lists may be shorter than the row: a slot past their end gets null, and
  // GemSlot::Init then falls back on the catalog's picture for the pack.
  for (size_t i = 0; i < slots.size(); ++i)
    slots[i]->Init(static_cast<int32_t>(i), i < _gemSprites.size() ? _gemSprites[i] : nullptr,
                   i < _flagSprites.size() ? _flagSprites[i] : nullptr);
  if (Label* description = _description.Get()) description->SetText(GameStringPool::GetString(StringValueType::GEM_PURCHASE));
}

void GemWindowManager::OnShown() {
  // The store's prices and the catalog may have come since the last showing.
  for (const auto& slot : _slots)
    if (GemSlot* s = slot.Get()) s->Refresh();
}

// The manager sits on the frame, so hiding that alone would leave its parent, with the shade, on
// the screen. The parent follows 0.1 s later.
void GemWindowManager::OnHidden() {
  Updater::InvokeOnDelay([this] { CloseParent(); }, 0.1f, this);
}

void GemWindowManager::CloseParent() {
  if (SceneObject* parent = Object()->Parent()) parent->SetActive(false);
}

// --- the layout -----------------------------------------------------------------------------------

namespace {

Label* Text(SceneObject* parent, const std::string& name, float size, Vector2 box, Vector2 at) {
  Label* label = DefaultControls::CreateLabel(parent, name, "", size, box);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetColor({0.96f, 0.97f, 1, 1});
  label->SetRaycastTarget(false);
  // The text shrinks from `size` down to 18 to fit its box, which long names and translations may
  // need.
  label->SetAutoSize(true, 18, size);
  Place(label->Object(), at);
  return label;
}

GemSlot* BuildSlot(SceneObject* parent) {
  SceneObject* o = SceneObject::Create("GemSlot", parent);
  RectTransform::Get(o)->SetSizeDelta({360, 480});
  auto* slot = o->AddComponent<GemSlot>();
  // The first child pops up; the rest of the slot is in it.
  SceneObject* body = SceneObject::Create("Body", o);
  RectTransform::Get(body)->SetSizeDelta({360, 480});
  Image* card = DefaultControls::CreateImage(body, "Card", {360, 480}, {0.17f, 0.19f, 0.3f, 1});
  // Only the card takes presses; the pictures and labels over it have this switched off so that
  // they do not cover the button.
  card->SetRaycastTarget(true);
  card->Object()->AddComponent<Button>()->SetTargetGraphic(card);
  Image* flag = DefaultControls::CreateImage(card->Object(), "Flag", {340, 90});
  flag->SetRaycastTarget(false);
  Place(flag->Object(), {0, 180});
  slot->_flagImg = flag;
  slot->_title = Text(flag->Object(), "Title", 38, {320, 80}, {0, 0});
  slot->_title->SetColor({0.1f, 0.1f, 0.16f, 1});
  Image* gem = DefaultControls::CreateImage(card->Object(), "Pack", {180, 180});
  gem->SetPreserveAspect(true);
  gem->SetRaycastTarget(false);
  Place(gem->Object(), {0, 45});
  slot->_gemImg = gem;
  slot->_amount = Text(card->Object(), "Amount", 44, {300, 56}, {0, -80});
  slot->_amount->SetColor({0.55f, 0.95f, 0.9f, 1});
  for (size_t i = 0; i < 4; ++i) {
    // The icons grow from left to right, 34, 44, 54 and 64 wide, with their centres at -120, -40,
    // 40 and 120.
    Image* icon = DefaultControls::CreateImage(card->Object(), "Gem" + std::to_string(i), {34.f + 10.f * i, 34.f + 10.f * i});
    icon->SetSprite(Sprite::Load("Sprites/Arena/Items/Gem"));
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    Place(icon->Object(), {-120.f + 80.f * static_cast<float>(i), -140});
    slot->_gems[i] = icon->Object();
  }
  Image* strip = DefaultControls::CreateImage(card->Object(), "PriceStrip", {300, 58}, {0.2f, 0.5f, 0.3f, 1});
  strip->SetRaycastTarget(false);
  Place(strip->Object(), {0, -204});
  // Has to be a direct child of the strip: Refresh switches the label's parent off when there is
  // no price, and directly under the card that would hide the whole pack.
  slot->_price = Text(strip->Object(), "Price", 38, {280, 52}, {0, 0});
  return slot;
}

}  // namespace

// Returns the holder, hidden; the caller turns it on. The manager is on the frame inside it.
SceneObject* BuildGemWindow(SceneObject* parent) {
  SceneObject* holder = SceneObject::Create("GemWindow", parent);
  RectTransform::Get(holder)->Stretch();
  DefaultControls::CreatePanel(holder, "Shade", {0.03f, 0.04f, 0.06f, 0.8f})->SetRaycastTarget(true);
  Image* frame = DefaultControls::CreateImage(holder, "Frame", {1700, 860}, {0.11f, 0.12f, 0.17f, 1});
  frame->SetRaycastTarget(true);
  auto* manager = frame->Object()->AddComponent<GemWindowManager>();
  manager->_description = Text(frame->Object(), "Description", 44, {1400, 110}, {0, 350});
  SceneObject* row = SceneObject::Create("Slots", frame->Object());
  RectTransform::Get(row)->SetSizeDelta({1600, 500});
  Place(row, {0, -40});
  auto* layout = row->AddComponent<HorizontalLayoutGroup>();
  // Four slots of 360 with three gaps of 40 take 1560 of the row's 1600. The slots keep their own
  // size, as the layout neither controls nor expands them.
  layout->SetSpacing(40);
  layout->SetChildAlignment(TextAnchor::MiddleCenter);
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  manager->_gemSlot = BuildSlot(row);
  manager->MakeSlot = [](SceneObject* p) { return BuildSlot(p); };
  for (const std::string& id : IAPManager::kProducts) {
    CatalogEntryPtr entry = LobbyContent::GetCatalogItem(id);
    // A product absent from the catalog still adds a null, so that an index means the same pack in
    // these lists as in kProducts.
    manager->_gemSprites.push_back(entry ? SpritePool::GetItemSprite(entry->SpriteId().value_or("")) : nullptr);
    manager->_flagSprites.push_back(nullptr);
  }
  Button* close = DefaultControls::CreateButton(frame->Object(), "Close", "", {320, 100});
  close->TargetGraphic()->SetColor({0.36f, 0.38f, 0.45f, 1});
  Place(close->Object(), {0, -360});
  if (Label* caption = close->Object()->GetComponentInChildren<Label>(true)) {
    caption->SetFontSize(36);
    caption->SetColor({0.96f, 0.97f, 1, 1});
    kit::FollowMenuText(caption, "GEM_CLOSE", kTexts);
  }
  close->onClick.Add(manager, [holder = Ref<SceneObject>(holder)] {
    if (SceneObject* h = holder.Get()) h->SetActive(false);
  });
  holder->SetActive(false);
  return holder;
}

void RegisterLoginGemScreens() {
  Templates::Register("Prefabs/Accounts/Tour/GemWindow", [](SceneObject& root) {
    RectTransform::Get(&root)->Stretch();
    // Building looks the packs up, so the catalog has to be there first; one that is already
    // loaded is left as it is.
    if (!LobbyContent::IsCatalogDataLoaded) {
      LobbyContent::LoadInternalData();
      LobbyContent::LoadInternalCatalog();
    }
    BuildGemWindow(&root)->SetActive(true);
  });
  // The path must be the one registered above, since it is what ties the listed screen to its
  // template.
  ArenaScreens::Add({"accounts", "accounts-gem-window", "Prefabs/Accounts/Tour/GemWindow"});
}
