/*
 * Builds the shop's object tree in code and registers it under template paths. BuildShop lays out
 * the title, tabs, grid, empty message and hover picture and hands them to ShopView and
 * ShopTabManager, which run the shop from then on; BuildSlot does the same for a single good.
 * BuildShopPage wraps the shop in a SubMenu for the lobby, while the tour stops pair it with a
 * ShopPreview that brings its own stock. RegisterHubShopScreens has to run before a page is built,
 * because BuildShop instantiates the slot template by its path.
 */
#include "arena/client/hub/descriptions/ShopScreens.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <memory>
#include <string>
#include <vector>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/descriptions/ListedStock.h"
#include "arena/client/hub/descriptions/ShopItemSlot.h"
#include "arena/client/hub/descriptions/ShopView.h"
#include "arena/client/kit/widgets/FitLayout.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/widgets/GridContentOptimizer.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/items/ShopTabManager.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/client/kit/widgets/Tab.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemEnums.h"
#include "arena/rules/ShopManager.h"
#include "platform/anim/Animator.h"
#include "platform/base/Guid.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

constexpr const char* kTexts = "Setup/HubDescriptionsTexts";
constexpr const char* kSlot = "Prefabs/Hub/Shop/ShopItemSlot";
// Shared by the slot's root and the grid's cells, so both change together. Three columns with two
// gaps of 20 take 3 * 460 + 40 = 1420, which fits the scroll view's width of 1460.
constexpr Vector2 kCell{460, 230};
constexpr Color kBack{0.1f, 0.12f, 0.16f, 1};
constexpr Color kCard{0.17f, 0.19f, 0.26f, 1};
constexpr Color kText{0.96f, 0.97f, 1, 1};
constexpr Color kGrey{0.36f, 0.38f, 0.45f, 1};

void Place(SceneObject* o, Vector2 at) { RectTransform::Get(o)->SetAnchoredPosition(at); }

// Labels take no raycasts, so the pointer reaches the card, button or tab they lie on.
Label* Text(SceneObject* parent, const std::string& name, float size, Vector2 box, Vector2 at, TextAnchor anchor) {
  Label* label = kit::CreateScreenLabel(parent, name, size, box, at, kText, anchor);
  label->SetRichText(true);
  label->SetRaycastTarget(false);
  return label;
}

void Follow(Label* label, const std::string& key) { kit::FollowMenuText(label, key, kTexts); }

// The caption shrinks from 36 down to 20 to fit, since its text comes from a key and its length
// changes with the language.
Button* TextButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size, Color colour) {
  Button* button = kit::CreateMenuButton(parent, name, size, {0, 0}, colour, 36, kText);
  Label* label = kit::MenuButtonCaption(button);
  label->SetAutoSize(true, 20, 36);
  Follow(label, key);
  return button;
}

// A price or discount badge: an icon and its text child.
SceneObject* Badge(SceneObject* parent, const std::string& name, const std::string& sprite, Color colour, Vector2 at) {
  // An empty sprite name means no icon, and the text gets 120 of the 130 width, centred. With an
  // icon, which ends at -22, the text is 76 wide around 24 and so begins at -14, leaving a gap of
  // 8.
  Image* badge = DefaultControls::CreateImage(parent, name, {130, 50}, colour);
  badge->SetRaycastTarget(false);
  Place(badge->Object(), at);
  if (!sprite.empty()) {
    Image* icon = DefaultControls::CreateImage(badge->Object(), "Icon", {40, 40});
    icon->SetSprite(Sprite::Load(sprite));
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    Place(icon->Object(), {-42, 0});
  }
  // A gap between the icon and the price, which grows with its digit groups.
  Label* text = Text(badge->Object(), "Text", 30, {sprite.empty() ? 120.f : 76.f, 46}, {sprite.empty() ? 0.f : 24.f, 0},
                     TextAnchor::MiddleCenter);
  text->SetAutoSize(true, 16, 30);
  return badge->Object();
}

// Builds the tree and wires its parts into the slot's fields; the good itself arrives later
// through SetItem.
void BuildSlot(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta(kCell);
  Image* card = root.AddComponent<Image>();
  card->SetColor(kCard);
  card->SetRaycastTarget(true);
  auto* slot = root.AddComponent<ShopItemSlot>();
  root.AddComponent<Button>()->onClick.Add(slot, [slot] { slot->ShowItemBuyDescriptionRequest(); });
  Image* icon = DefaultControls::CreateImage(&root, "Icon", {130, 130});
  icon->SetPreserveAspect(true);
  // Unlike the labels and badges, the icon takes raycasts, because DisplayableImage depends on
  // pointer enter and exit events.
  icon->SetRaycastTarget(true);
  icon->Object()->AddComponent<DisplayableImage>();
  Place(icon->Object(), {-150, 20});
  slot->_itemImage = icon;
  slot->_itemTitle = Text(&root, "Title", 32, {290, 80}, {70, 60}, TextAnchor::UpperLeft);
  slot->_itemTitle->SetAutoSize(true, 18, 32);
  slot->_itemDescription = Text(&root, "Description", 26, {290, 80}, {70, -20}, TextAnchor::UpperLeft);
  slot->_itemDescription->SetAutoSize(true, 16, 26);
  slot->_qty = Text(&root, "Qty", 30, {60, 40}, {-120, -35}, TextAnchor::MiddleRight);
  // The price badges are 130 wide at -150, 0 and 150, so all three can show at once with 20
  // between them.
  slot->_goldPriceBadge = Badge(&root, "GoldPrice", "Sprites/Arena/Items/Coin", {0.35f, 0.3f, 0.12f, 1}, {-150, -80});
  slot->_gemPriceBadge = Badge(&root, "GemPrice", "Sprites/Arena/Items/Gem", {0.2f, 0.22f, 0.42f, 1}, {0, -80});
  slot->_moneyPriceBadge = Badge(&root, "MoneyPrice", "Sprites/Arena/Items/Money", {0.15f, 0.35f, 0.2f, 1}, {150, -80});
  slot->_discountBadge = Badge(&root, "Discount", "", {0.7f, 0.2f, 0.22f, 1}, {160, 85});
  auto* animator = root.AddComponent<Animator>();
  // This controller supplies the Kill and Pop states that a sold-out slot and the remaining slots
  // enter.
  animator->SetController("ArenaShopItemSlot");
  slot->_animator = animator;
}

SceneObject* BuildShop(SceneObject* page) {
  SceneObject* o = SceneObject::Create("Shop", page);
  RectTransform::Get(o)->Stretch();
  auto* view = o->AddComponent<ShopView>();
  auto* tabs = o->AddComponent<ShopTabManager>();
  view->itemSlotTemplate = kSlot;

  // The top right is the menus' currency bar's: the title keeps left of it, the gem button below it.
  Label* title = Text(o, "Title", 72, {600, 110}, {-260, 475}, TextAnchor::MiddleCenter);
  Follow(title, "SHOP_TITLE");
  Button* gems = TextButton(o, "GetGems", "SHOP_GET_GEMS", {360, 100}, {0.3f, 0.3f, 0.62f, 1});
  RectTransform::Get(gems->Object())->SetAnchors({1, 1}, {1, 1});
  Place(gems->Object(), {-220, -340});
  view->_getGemsButton = gems;

  // The category strip: a tab's place decides its category (All first).
  SceneObject* strip = SceneObject::Create("Tabs", o);
  RectTransform::Get(strip)->SetSizeDelta({1840, 100});
  Place(strip, {0, 360});
  tabs->_tabParent = strip;
  const char* keys[] = {"SHOP_TAB_ALL", "SHOP_TAB_WEAPONS", "SHOP_TAB_ARMOR", "SHOP_TAB_CONSUMABLES",
                        "SHOP_TAB_MISC", "SHOP_TAB_GEMS", "SHOP_TAB_MONEY"};
  // Seven tabs, 250 wide with gaps of 15, are centred from -795 to 795. With half a tab at either
  // end that makes -920 to 920, the strip's 1840. Another tab needs a new start, step or strip
  // width.
  float x = -795;
  for (const char* key : keys) {
    Button* button = DefaultControls::CreateButton(strip, key, "", {250, 90});
    // The button's default text goes, as the caption has to be added after the Back and Front
    // images to be drawn over them.
    if (SceneObject* text = button->Object()->FindChild("Text")) SceneObject::Destroy(text);
    // Fully transparent, yet still the graphic that takes the press: the images and the caption
    // over it have raycasts off.
    button->TargetGraphic()->SetColor({0, 0, 0, 0});
    Place(button->Object(), {x, 0});
    Image* back = DefaultControls::CreateImage(button->Object(), "Back", {250, 82}, {0.2f, 0.21f, 0.27f, 1});
    Place(back->Object(), {0, -4});
    Image* front = DefaultControls::CreateImage(button->Object(), "Front", {250, 90}, {0.72f, 0.5f, 0.2f, 1});
    Label* caption = Text(button->Object(), "Caption", 34, {230, 80}, {0, 0}, TextAnchor::MiddleCenter);
    caption->SetAutoSize(true, 18, 34);
    Follow(caption, key);
    back->SetRaycastTarget(false);
    front->SetRaycastTarget(false);
    auto* tab = button->Object()->AddComponent<kit::Tab>();
    tab->_tabBackgroundImageBack = back->Object();
    tab->_tabBackgroundImageFront = front->Object();
    tab->_tabText = caption;
    // The view already plays a sound when the player changes tabs.
    tab->_playsDoorSound = false;
    x += 265;
  }

  ScrollRect* scroll = DefaultControls::CreateScrollView(o, "Stock", {1460, 760});
  Place(scroll->Object(), {-200, -110});
  scroll->SetAxes(false, true);
  RectTransform* content = scroll->Content();
  auto* grid = content->Object()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize(kCell);
  grid->SetSpacing({20, 20});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  // Only the height follows the content, as the view scrolls vertically. Three rows need 730 of
  // the 760 available; four need 4 * 230 + 3 * 20 = 980 and scroll.
  content->Object()->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                               ContentSizeFitter::FitMode::PreferredSize);
  view->_content = content->Object();

  Label* empty = Text(o, "FailedToLoadItems", 44, {1200, 120}, {-200, -100}, TextAnchor::MiddleCenter);
  Follow(empty, "SHOP_EMPTY");
  // Hidden until OnTabSelected finds that there are no slots.
  empty->Object()->SetActive(false);
  view->_failedToLoadItems = empty->Object();

  // The hover preview, beside the grid.
  SceneObject* preview = SceneObject::Create("LargeIconDisplay", o);
  RectTransform::Get(preview)->SetSizeDelta({340, 340});
  Place(preview, {760, -110});
  Image* frame = DefaultControls::CreateImage(preview, "Frame", {340, 340}, kCard);
  frame->SetRaycastTarget(false);
  Image* large = DefaultControls::CreateImage(frame->Object(), "Image", {300, 300});
  large->SetPreserveAspect(true);
  large->SetRaycastTarget(false);
  // The component sits on the outer object and only the frame inside it is switched off, so the
  // component's own object stays active.
  preview->AddComponent<LargeIconDisplay>()->image = large;
  frame->Object()->SetActive(false);  // nothing rests under the pointer yet

  // The template holder the view hides: one slot as the template builds it.
  SceneObject* holder = SceneObject::Create("Template", o);
  // The holder lies outside _content, so ShopView::Clear does not destroy this copy.
  Templates::Instantiate(kSlot, holder);
  view->_template = holder;
  kit::FitToScreen(o);
  return o;
}


// Runs a shop for the tour without relying on ShopMediator: on its first frame it fills and
// installs its own stock, then makes the calls to the view itself. The flags are read only at that
// point, so they can be set after AddComponent.
class ShopPreview : public Component {
 public:
  bool empty = false;
  bool hover = false;

 protected:
  void OnFirstFrame() override {
    if (!LobbyContent::IsCatalogDataLoaded) {
      LobbyContent::LoadInternalData();
      LobbyContent::LoadInternalCatalog();
    }
    if (!empty) {
      std::vector<ItemType> wanted = {ItemType::Weapon, ItemType::Armor, ItemType::Shield, ItemType::Ring,
                                      ItemType::Food, ItemType::Throwable, ItemType::Weapon_Two_Hand, ItemType::Helmet};
      // One good for each wanted type, made from the first entry that has it; the break leaves
      // only the entry loop. A type the catalogue lacks adds nothing, so there are at most eight
      // goods.
      for (ItemType type : wanted)
        for (const auto& entry : LobbyContent::Items())
          if (entry->ItemType() == type) {
            auto item = std::make_shared<InventoryItem>(entry);
            item->Id = platform::Guid::NewGuid();
            // UpdateCatalog passes over goods whose location is not Shop or whose quantity is
            // below 1, so both are set here.
            item->SetLocation(static_cast<int32_t>(ItemLocation::Shop));
            item->SetQuantity(type == ItemType::Food ? 5 : 1);
            if (type == ItemType::Weapon) item->UpdateItemLevel(3, false);
            stock.items.push_back(item);
            break;
          }
    }
    // Installed before Init, which already builds slots as its last step.
    ShopStock::SetInstance(&stock);
    auto* view = Object()->GetComponentInChildren<ShopView>(true);
    if (!view) return;
    view->Init();
    view->UpdateCatalog(true);
    // A refresh filters nothing while CurrentTab is Null, so the first tab, All, is clicked to get
    // the filter applied.
    if (auto* tabs = view->Object()->GetComponent<ShopTabManager>(); tabs && !tabs->tabs.empty())
      tabs->ClickTab(*tabs->tabs.front());
    // Shows the first slot's picture directly, without the pointer events and the wait of
    // DisplayableImage. With no display, slot or image there is nothing to show.
    if (hover)
      if (auto* display = LargeIconDisplay::Instance())
        if (!view->ShopItemSlots.Values().empty())
          if (ShopItemSlot* first = view->ShopItemSlots.Values().front().Get())
            display->ShowImage(first->_itemImage ? first->_itemImage->Sprite() : nullptr);
  }
  void OnDestroyed() override {
    // The stock is a member and dies with this component, so the shared pointer must not outlive
    // it. If another stock has been installed since, that one is left in place.
    if (ShopStock::Instance() == &stock) ShopStock::SetInstance(nullptr);
  }
  // A few goods of the shipped catalogue, as the shop holds them.
  ListedStock stock;
};

void RegisterTourStop(const std::string& name, bool empty, bool hover) {
  const std::string path = "Prefabs/Hub/Tour/" + name;
  // The builder runs when the path is instantiated, after this function has returned, so the flags
  // are captured by value. For "shop-empty" the path ends in Tour/shop-empty and the screen is
  // hub-shop-empty.
  Templates::Register(path, [empty, hover](SceneObject& root) {
    RectTransform::Get(&root)->Stretch();
    DefaultControls::CreatePanel(&root, "Background", kBack);
    BuildShop(&root);
    auto* preview = root.AddComponent<ShopPreview>();
    preview->empty = empty;
    preview->hover = hover;
  });
  ArenaScreens::Add({"hub", "hub-" + name, path});
}

}  // namespace

SceneObject* BuildShopPage(SceneObject& menuObject) {
  SceneObject* page = SceneObject::Create("Shop", &menuObject);
  RectTransform::Get(page)->Stretch();
  auto* sub = page->AddComponent<SubMenu>();
  sub->_SubMenuType = SubMenu::SubMenuType::Shop;
  sub->_displaysCurrency = true;
  // Added before the shop so that it lies behind it. It takes raycasts, so a press on a bare area
  // does not fall through to what is behind the page.
  DefaultControls::CreatePanel(page, "Background", kBack)->SetRaycastTarget(true);
  BuildShop(page);
  Button* back = TextButton(page, "BackButton", "SHOP_BACK", {320, 100}, kGrey);
  // Anchored to the top left corner, so the offset counts from there and the button keeps its
  // place at other screen widths.
  RectTransform::Get(back->Object())->SetAnchors({0, 1}, {0, 1});
  Place(back->Object(), {200, -70});
  back->onClick.Add(sub, [] { ShellPort::Get().GoToPreviousMenu(); });
  return page;
}

void RegisterHubShopScreens() {
  Templates::Register(kSlot, BuildSlot);
  RegisterTourStop("shop", false, false);
  RegisterTourStop("shop-empty", true, false);
  RegisterTourStop("shop-hover", false, true);
}
