/*
 * Builds the description windows in code and registers them as templates, together with preview
 * screens that open them on sample items and a sample spell. BuildDescriptions creates the manager
 * view and two windows from the shared BuildWindow frame, then adds the parts special to each.
 * Instantiating a template runs its builder, so the button template must be registered before a
 * window is built. A preview builds the same windows, then initialises the manager and shows its
 * sample on the first frame.
 */
#include "arena/client/hub/descriptions/DescriptionScreens.h"

#include <functional>
#include <memory>
#include <string>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/descriptions/DescriptionManagerView.h"
#include "arena/client/hub/descriptions/ItemDescriptionView.h"
#include "arena/client/hub/descriptions/ShopScreens.h"
#include "arena/client/hub/descriptions/SpellDescriptionView.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/items/ItemButton.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemEnums.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

constexpr const char* kManager = "Prefabs/Hub/Descriptions";
constexpr const char* kButton = "Prefabs/Hub/Descriptions/ItemButton";
constexpr Color kPanel{0.11f, 0.12f, 0.17f, 1};
constexpr Color kShade{0.03f, 0.04f, 0.06f, 0.6f};
constexpr Color kText{0.96f, 0.97f, 1, 1};

void Place(SceneObject* object, Vector2 at) { RectTransform::Get(object)->SetAnchoredPosition(at); }

Label* Text(SceneObject* parent, const std::string& name, float size, Vector2 box, Vector2 at, TextAnchor anchor) {
  // Rich text is switched on for each label made here, so markup inside a description is rendered
  // instead of printed.
  Label* label = kit::CreateScreenLabel(parent, name, size, box, at, kText, anchor);
  label->SetRichText(true);
  return label;
}

Image* Picture(SceneObject* parent, const std::string& name, const std::string& sprite, Vector2 size, Vector2 at) {
  Image* image = DefaultControls::CreateImage(parent, name, size);
  // An empty name leaves the image without a sprite, for pictures that are chosen when the window
  // is shown.
  if (!sprite.empty()) image->SetSprite(Sprite::Load(sprite));
  // Pictures are decoration and must not take presses meant for what lies under them, such as the
  // button behind its currency icon.
  image->SetRaycastTarget(false);
  image->SetPreserveAspect(true);
  Place(image->Object(), at);
  return image;
}

// One action button: a caption, or a currency icon for the buy buttons.
void BuildItemButton(SceneObject& root) {
  Button* button = DefaultControls::CreateButton(&root, "Button", "", {300, 100});
  RectTransform::Get(&root)->SetSizeDelta({300, 100});
  button->TargetGraphic()->SetColor({0.25f, 0.45f, 0.3f, 1});
  auto* action = root.AddComponent<ItemButton>();
  // The search includes inactive children, so the caption is found even if it is switched off.
  if (Label* caption = button->Object()->GetComponentInChildren<Label>(true)) {
    caption->SetFontSize(38);
    caption->SetColor(kText);
    // A long caption shrinks from 38 down to 20 to fit the 300 wide button.
    caption->SetAutoSize(true, 20, 38);
    action->_buttonText = caption;
  }
  action->_image = Picture(&root, "Currency", "", {80, 80}, {0, 0});
  // The handler is registered with the action component as its owner and calls back into it.
  button->onClick.Add(action, [action] { action->OnClick(); });
}

// The window's frame: picture top left, the text beside it, the action row along the bottom and a
// close button in the corner.
template <class W>
W* BuildWindow(SceneObject* parent, const std::string& name, Vector2 size) {
  SceneObject* root = SceneObject::Create(name, parent);
  RectTransform::Get(root)->Stretch();
  // The shade fills the whole parent and takes raycasts, so presses beside the frame do not reach
  // the screen behind.
  Image* shade = DefaultControls::CreatePanel(root, "Shade", kShade);
  shade->SetRaycastTarget(true);
  Image* frame = DefaultControls::CreateImage(root, "Frame", size, kPanel);
  frame->SetRaycastTarget(true);
  auto* window = root->AddComponent<W>();
  // Positions count from the frame's centre. A 1500 by 930 frame gives left -750 and top 465, so
  // the picture's centre lands at (-600, 315).
  const float left = -size.x / 2, top = size.y / 2;
  window->_itemImage = Picture(frame->Object(), "Picture", "", {220, 220}, {left + 150, top - 150});
  // At 1500 by 930 the text box is 1160 by 680 and starts at x = 130 - 580 = -450, which is 40 to
  // the right of the picture's edge at -490.
  window->_itemDescription =
      Text(frame->Object(), "Description", 42, {size.x - 340, size.y - 250}, {130, 60}, TextAnchor::UpperLeft);
  SceneObject* buttons = SceneObject::Create("Buttons", frame->Object());
  RectTransform::Get(buttons)->SetSizeDelta({size.x - 80, 110});
  Place(buttons, {0, -size.y / 2 + 80});
  auto* row = buttons->AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(20);
  row->SetChildAlignment(TextAnchor::MiddleCenter);
  // The row neither resizes nor stretches its children, so each button keeps its own 300 by 100
  // and the group stays centred.
  row->SetChildControlSize(false, false);
  row->SetChildForceExpand(false, false);
  // The layout's model button; the window copies it into its pool.
  SceneObject* model = SceneObject::Create("Model", buttons);
  Templates::Instantiate(kButton, model);
  window->_buttonsParent = buttons;
  // Stored as a path, the same one the model above is made from.
  window->_buttonTemplate = kButton;
  Button* close = DefaultControls::CreateButton(frame->Object(), "Close", "X", {90, 90});
  close->TargetGraphic()->SetColor({0.6f, 0.22f, 0.24f, 1});
  Place(close->Object(), {size.x / 2 - 60, size.y / 2 - 60});
  close->onClick.Add(window, [window] { window->SetIsOpen(false); });
  return window;
}

void BuildDescriptions(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  auto* manager = root.AddComponent<DescriptionManagerView>();
  manager->_coinSprite = Sprite::Load("Sprites/Arena/Items/Coin");
  manager->_gemSprite = Sprite::Load("Sprites/Arena/Items/Gem");
  manager->_moneySprite = Sprite::Load("Sprites/Arena/Items/Money");

  auto* item = BuildWindow<ItemDescriptionView>(&root, "ItemDescription", {1500, 930});
  SceneObject* frame = item->Object()->FindChild("Frame");
  // The -750 and 465 here and below are half of the 1500 by 930 given to BuildWindow and must
  // change with it. The status mark lands at (-515, 400), over the picture's top right corner.
  item->_statusImage = Picture(frame, "Status", "", {64, 64}, {-750 + 235, 465 - 65});
  item->_broken = Sprite::Load("Sprites/Arena/Items/Broken");
  item->_locked = Sprite::Load("Sprites/Arena/Items/Locked");
  SceneObject* marks = SceneObject::Create("Marks", frame);
  RectTransform::Get(marks)->SetSizeDelta({130, 28});
  // Centre y is 180 and the height 28, so the row ends at 194, just under the picture's lower edge
  // at 205.
  Place(marks, {-750 + 150, 465 - 285});
  item->_enchantment_parent = marks;
  // The sale price under the picture, or the three buy prices.
  item->_priceTitleText = Text(frame, "PriceTitle", 38, {260, 50}, {-750 + 150, 465 - 340}, TextAnchor::MiddleCenter);
  // Writes the amount label through the reference and returns the holder, so the window gets the
  // text to fill and the row with its icon as one object.
  auto price = [&](const char* name, const char* icon, float y, Ref<Label>& text) {
    SceneObject* holder = SceneObject::Create(name, frame);
    RectTransform::Get(holder)->SetSizeDelta({260, 56});
    Place(holder, {-750 + 150, y});
    Picture(holder, "Icon", icon, {48, 48}, {-100, 0});
    text = Text(holder, "Amount", 38, {200, 56}, {30, 0}, TextAnchor::MiddleLeft);
    return holder;
  };
  // The three rows sit at y 65, 5 and -55. They are 56 high and 60 apart, which leaves 4 between
  // them.
  item->_goldPrice = price("Gold", "Sprites/Arena/Items/Coin", 465 - 400, item->_goldText);
  item->_gemPrice = price("Gem", "Sprites/Arena/Items/Gem", 465 - 460, item->_gemText);
  item->_moneyPrice = price("Money", "Sprites/Arena/Items/Money", 465 - 520, item->_moneyText);
  manager->ItemDescriptionView = item;

  auto* spell = BuildWindow<SpellDescriptionView>(&root, "SpellDescription", {1500, 930});
  SceneObject* spellFrame = spell->Object()->FindChild("Frame");
  Image* costs = DefaultControls::CreateImage(spellFrame, "Costs", {260, 170}, {0.07f, 0.08f, 0.12f, 1});
  // The box spans y 20 to 190, so it clears the picture's lower edge at 205.
  Place(costs->Object(), {-750 + 150, 465 - 360});
  spell->_SpellCostText = Text(costs->Object(), "Cost", 38, {240, 160}, {0, 0}, TextAnchor::MiddleCenter);
  manager->SpellDescriptionView = spell;
  // Closed until a screen opens one.
  item->Object()->SetActive(false);
  spell->Object()->SetActive(false);
}

void EnsureContent() {
  // A preview may run before or after something else has loaded the catalogue, so loading is
  // skipped when it is already there.
  if (LobbyContent::IsCatalogDataLoaded) return;
  LobbyContent::LoadInternalData();
  LobbyContent::LoadInternalCatalog();
}

// Returns the first catalogue item of the type as a new InventoryItem, or null if there is none.
// The subtype counts just when anySub is false.
std::shared_ptr<InventoryItem> FirstItem(ItemType type, ItemSubType sub = ItemSubType::NoneConsumable, bool anySub = true) {
  for (const auto& entry : LobbyContent::Items()) {
    auto item = std::make_shared<InventoryItem>(entry);
    if (item->ItemType() == type && (anySub || item->ItemSubType() == sub)) return item;
  }
  return nullptr;
}

// Shows one window as a player meets it.
class DescriptionPreview : public Component {
 public:
  std::function<void(DescriptionManagerView&)> show;

 protected:
  void OnFirstFrame() override {
    EnsureContent();
    auto* manager = Object()->GetComponentInChildren<DescriptionManagerView>(true);
    if (!manager || !show) return;
    // Init must come before show: it fills the button sets and gives both windows their manager.
    manager->Init();
    show(*manager);
  }
};

void RegisterStop(const std::string& name, std::function<void(DescriptionManagerView&)> show) {
  const std::string path = "Prefabs/Hub/Tour/" + name;
  // The callback is captured by value, because the builder runs after RegisterStop has returned
  // and may run again for each new instance.
  Templates::Register(path, [show](SceneObject& root) {
    BuildDescriptions(root);
    root.AddComponent<DescriptionPreview>()->show = show;
  });
  ArenaScreens::Add({"hub", "hub-" + name, path});
}

std::shared_ptr<InventoryItem> Owned(std::shared_ptr<InventoryItem> item, int32_t level) {
  // Null is passed through, so a catalogue without such an item ends in the view's logged refusal
  // and not in a crash here.
  if (!item) return item;
  item->SetLocation(static_cast<int32_t>(ItemLocation::Inventory));
  item->SetQuantity(1);
  item->SetItemHP(100);
  // Level 0 leaves the item's own level untouched, as the food preview wants.
  if (level > 0) item->UpdateItemLevel(level, false);
  return item;
}

}  // namespace

void RegisterHubDescriptionScreens() {
  // BuildWindow instantiates this path for its model button, so the name must be known before the
  // first window is built.
  Templates::Register(kButton, BuildItemButton);
  Templates::Register(kManager, BuildDescriptions);
  RegisterHubShopScreens();
  RegisterStop("item-weapon", [](DescriptionManagerView& view) {
    auto sword = Owned(FirstItem(ItemType::Weapon), 4);
    // The enchantment is added to this one sample, and its type brings the longest button row:
    // Equip, EquipSecondary and Sell.
    if (sword) sword->AddEnchantment(static_cast<int32_t>(EffectName::WE_Red));
    view.ShowItemDescription(sword, DescriptionType::Item_Equip_Secondary);
  });
  RegisterStop("item-shield", [](DescriptionManagerView& view) {
    view.ShowItemDescription(Owned(FirstItem(ItemType::Shield), 3), DescriptionType::ItemEquip);
  });
  RegisterStop("item-broken", [](DescriptionManagerView& view) {
    auto armour = Owned(FirstItem(ItemType::Armor), 6);
    // Has to follow Owned, which sets the item's HP to 100.
    if (armour) armour->SetItemHP(0);
    view.ShowItemDescription(armour, DescriptionType::ItemUnEquip);
  });
  RegisterStop("item-unidentified-food", [](DescriptionManagerView& view) {
    auto food = Owned(FirstItem(ItemType::Food), 0);
    if (food) food->SetStatus(static_cast<int32_t>(ItemStatus::Unknown));
    view.ShowItemDescription(food, DescriptionType::ItemEat);
  });
  RegisterStop("item-shop", [](DescriptionManagerView& view) {
    CatalogItemExpanded::Ptr tome = LobbyContent::GetCatalogItem("11");
    if (!tome) return;
    // The price is set on a copy, because the entry from the catalogue is shared and would
    // otherwise carry the sample price everywhere.
    auto offer = std::make_shared<CatalogItemExpanded>(*tome);
    offer->MoneyString = "US$ 4.99";
    view.ShowItemDescription(std::make_shared<InventoryItem>(offer), DescriptionType::ItemBuy);
  });
  RegisterStop("spell-totems", [](DescriptionManagerView& view) {
    SpellDataExpanded spell;
    spell.CatalogItemExpanded = LobbyContent::GetCatalogItem("5536");
    // If the entry is missing the id stays unset too, so the id and the catalogue item never
    // disagree.
    if (spell.CatalogItemExpanded) spell.SpellData.ItemId = "5536";
    view.ShowSpellDescription(&spell, DescriptionType::SpellSpellBook);
  });
}
