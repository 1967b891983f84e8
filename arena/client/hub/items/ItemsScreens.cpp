/*
 * Builds the inventory screen in code, object by object, and stores the parts in the
 * InventoryView, the forge, the windows and the item holder that drive them. BuildInventoryScreen
 * is the shared core: BuildInventoryMenu wraps it in a menu with a back button, and the tour stops
 * wrap it with InventoryPreview, which fills it with sample items on the first frame. Creation
 * order matters throughout, because later siblings are drawn over earlier ones and some components
 * are set up only after their children exist. InventoryPageTabs shares one forge between two
 * places by moving it.
 */
#include "arena/client/hub/items/ItemsScreens.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/descriptions/IngredientsBook.h"
#include "arena/client/hub/items/Forge.h"
#include "arena/client/kit/widgets/FitLayout.h"
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/hub/items/LootWindows.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterImageFigure.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/popups/UIAnimationManager.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/widgets/Tab.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemInfo.h"
#include "platform/anim/Animator.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

// Text table for the captions built through Caption and ActionButton; the page tabs name a table
// of their own in PageTab.
constexpr const char* kTexts = "Setup/HubItemsTexts";
constexpr Color kBack{0.09f, 0.1f, 0.14f, 1};
constexpr Color kPanel{0.15f, 0.17f, 0.23f, 1};
constexpr Color kShade{0.02f, 0.03f, 0.05f, 0.75f};
constexpr Color kText{0.96f, 0.97f, 1, 1};
constexpr Color kGold{1, 0.82f, 0.1f, 1};
// Unscaled side of a slot. Panels are laid out in this unit and then shrunk as a whole, so a scale
// of 0.72 gives an equipment slot of 108 on the screen.
constexpr float kSlot = 150;

// The object must already have a RectTransform, since the result is used without a check.
void Place(SceneObject* object, Vector2 at) { RectTransform::Get(object)->SetAnchoredPosition(at); }

Label* Caption(SceneObject* parent, const std::string& name, const std::string& key, float size, Vector2 box, Vector2 at,
               Color colour = kText) {
  return kit::CreateMenuCaption(parent, name, key, kTexts, size, box, at, colour);
}

Button* ActionButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size, Vector2 at,
                     Color colour) {
  // The font size follows the button's height, so a button 100 high starts at 40. Auto-sizing may
  // shrink a long translation down to 14 but never goes above that starting size.
  Button* button = kit::CreateMenuButton(parent, name, size, at, colour, size.y * 0.4f, kText);
  if (Label* caption = kit::MenuButtonCaption(button)) {
    caption->SetAutoSize(true, 14, size.y * 0.4f);
    kit::FollowMenuText(caption, key, kTexts);
  }
  return button;
}

// Pictures are decoration: they take no raycasts, so presses and drags reach the controls beneath.
// An empty sprite name leaves the image without a sprite, as for the held item and the chest
// images, which have nothing to show at build time.
Image* Picture(SceneObject* parent, const std::string& name, const std::string& sprite, Vector2 size, Vector2 at,
               Color colour = Color::White()) {
  Image* image = DefaultControls::CreateImage(parent, name, size, colour);
  if (!sprite.empty()) image->SetSprite(Sprite::Load(sprite));
  image->SetRaycastTarget(false);
  Place(image->Object(), at);
  return image;
}

// One equipment slot: a panel of one slot at `at`, drawn at `scale`.
ItemSlotPanel* EquipmentPanel(SceneObject* parent, ItemLocation location, Vector2 at, float scale, uint8_t ringId = 0) {
  SceneObject* o = SceneObject::Create(std::string("Panel ") + EnumToString(location), parent);
  RectTransform::Get(o)->SetSizeDelta({kSlot, kSlot});
  o->SetLocalScale({scale, scale});
  Place(o, at);
  auto* panel = o->AddComponent<ItemSlotPanel>();
  panel->_itemLocation = location;
  // Both ring panels share the location Ring, so this id, 0 or 1, is what tells them apart. The
  // other equipment panels keep the default 0.
  panel->_ringSlotId = ringId;
  // The sprite path is put together from the location's name, so a location added to the equipment
  // columns also needs a silhouette picture with the matching name.
  panel->_specialSprite = Sprite::Load(std::string("Sprites/Arena/Hub/Items/Silhouette") + EnumToString(location));
  return panel;
}

// A row or grid of slots.
ItemSlotPanel* GridPanel(SceneObject* parent, const std::string& name, ItemLocation location, int columns, Vector2 size,
                         Vector2 at, float scale) {
  // The size is given before scaling and has to allow for the gaps of 12: four slots in a row need
  // 4 * 150 + 3 * 12 = 636, which is the 4 * kSlot + 36 passed for the forge.
  SceneObject* o = SceneObject::Create(name, parent);
  RectTransform::Get(o)->SetSizeDelta(size);
  o->SetLocalScale({scale, scale});
  Place(o, at);
  auto* grid = o->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({kSlot, kSlot});
  grid->SetSpacing({12, 12});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, columns);
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  auto* panel = o->AddComponent<ItemSlotPanel>();
  panel->_itemLocation = location;
  return panel;
}

EquipmentArea* Area(SceneObject* parent, const std::string& name, EquipmentArea::EquipmentAreaType type, Vector2 size,
                    Vector2 at) {
  // The image is almost fully transparent but stays a raycast target, because the area's enter and
  // exit handlers need something for the pointer to hit.
  Image* image = DefaultControls::CreateImage(parent, name, size, {1, 1, 1, 0.01f});
  image->SetRaycastTarget(true);
  Place(image->Object(), at);
  auto* area = image->Object()->AddComponent<EquipmentArea>();
  area->_type = type;
  return area;
}

// Starts hidden; the view switches its three area glows on and off. Being a Picture it takes no
// raycasts, so a lit glow does not come between the pointer and the slots or the area under it.
SceneObject* Glow(SceneObject* parent, const std::string& name, Vector2 size, Vector2 at) {
  Image* glow = Picture(parent, name, "Sprites/Arena/Items/AreaGlow", size, at, {1, 0.9f, 0.5f, 0.6f});
  glow->Object()->SetActive(false);
  return glow->Object();
}

// A window over the screen: a shade and a framed panel with a title.
SceneObject* Window(SceneObject* parent, const std::string& name, const std::string& titleKey, Vector2 size) {
  // Returns the frame, not the window, because callers put their content on the frame. The window
  // that is shown and hidden, shade included, is the frame's parent, which the callers fetch with
  // Parent().
  SceneObject* o = SceneObject::Create(name, parent);
  RectTransform::Get(o)->Stretch();
  DefaultControls::CreatePanel(o, "Shade", kShade)->SetRaycastTarget(true);
  Image* frame = DefaultControls::CreateImage(o, "Frame", size, kPanel);
  Caption(frame->Object(), "Title", titleKey, 56, {size.x - 40, 90}, {0, size.y / 2 - 60}, kGold);
  return frame->Object();
}

Button* CloseButton(SceneObject* frame, Vector2 frameSize, SceneObject* window) {
  Button* close = DefaultControls::CreateButton(frame, "Close", "X", {90, 90});
  close->TargetGraphic()->SetColor({0.6f, 0.2f, 0.22f, 1});
  // Keeps the button in the top right corner whatever the frame's size: a frame of 1100 by 560
  // puts its centre at (495, 225), leaving a margin of 10 on both sides.
  Place(close->Object(), {frameSize.x / 2 - 55, frameSize.y / 2 - 55});
  // The handler holds a Ref and checks it on each click, so it does nothing if the window can no
  // longer be reached through it.
  Ref<SceneObject> held(window);
  close->onClick.Add(close, [held] {
    if (SceneObject* w = held.Get()) w->SetActive(false);
  });
  return close;
}

// Hands only the count label to the selector; the slider and the two buttons get no handler here.
// Whoever builds the screen has to call the selector's Init, as BuildInventoryMenu and the
// Quantity preview both do.
void BuildQuantitySelector(SceneObject* parent) {
  SceneObject* o = SceneObject::Create("QuantitySelector", parent);
  RectTransform::Get(o)->Stretch();
  DefaultControls::CreatePanel(o, "Shade", kShade)->SetRaycastTarget(true);
  Image* frame = DefaultControls::CreateImage(o, "Frame", {900, 520}, kPanel);
  Caption(frame->Object(), "Title", "ITEMS_HOW_MANY", 52, {840, 90}, {0, 180}, kGold);
  Label* count = DefaultControls::CreateLabel(frame->Object(), "Quantity", "1", 72, {300, 100});
  count->SetAlignment(TextAnchor::MiddleCenter);
  count->SetColor(kText);
  Place(count->Object(), {0, 70});
  Slider* slider = DefaultControls::CreateSlider(frame->Object(), "Slider", {700, 50});
  Place(slider->Object(), {0, -40});
  ActionButton(frame->Object(), "Confirm", "ITEMS_CONFIRM", {300, 100}, {-180, -170}, {0.2f, 0.55f, 0.3f, 1});
  ActionButton(frame->Object(), "Cancel", "ITEMS_CANCEL", {300, 100}, {180, -170}, {0.6f, 0.22f, 0.24f, 1});
  auto* selector = o->AddComponent<ItemQuantitySelector>();
  selector->QuantityTxt = count;
  // Shown only when the item window asks how many.
  o->SetActive(false);
}

// Builds the forge as a direct child of the screen and hands its title, glow and booster to the
// view. The name "Forge" is part of the contract: BuildInventoryScreen looks the object up by it
// to move it between the pages.
void BuildForge(SceneObject* parent, InventoryView* view, Vector2 at) {
  SceneObject* root = SceneObject::Create("Forge", parent);
  RectTransform::Get(root)->SetSizeDelta({760, 330});
  Place(root, at);
  // While the hammer plays, the rest of the screen is shaded and takes no input.
  Image* blur = DefaultControls::CreateImage(root, "BlurWindow", {6000, 4000}, kShade);
  // As the first child of the forge, the shade lies behind the forge's own controls but over the
  // siblings built before the forge. Its 6000 by 4000 reaches past the edges of the 1920 by 1080
  // layout from either page's position.
  blur->SetRaycastTarget(true);
  blur->Object()->SetActive(false);
  Image* back = DefaultControls::CreateImage(root, "ForgeImage", {760, 330}, kPanel);
  back->SetSprite(Sprite::Load("Sprites/Arena/Hub/Items/Forge"));
  back->SetRaycastTarget(true);
  root->AddComponent<Animator>()->SetController("HubForge");
  auto* forge = root->AddComponent<hub::CraftingManager>();
  // The same location is given to the ForgeSlots panel below; the two must agree, since the
  // location is what links the slots to this forge.
  forge->_itemLocation = ItemLocation::Crafting_1;
  forge->_forgeImage = back;
  forge->_blurWindow = blur->Object();
  forge->_forgeAnimator = root->GetComponent<Animator>();
  auto* title = SceneObject::Create("ForgeTitle", root);
  Place(title, {-180, 125});
  RectTransform::Get(title)->SetSizeDelta({380, 60});
  Label* titleText = DefaultControls::CreateLabel(title, "Text", "", 40, {380, 60});
  titleText->SetAlignment(TextAnchor::MiddleCenter);
  titleText->SetColor(kText);
  view->_forgeTitle = title->AddComponent<hub::ForgeTitleManager>();
  view->_forgeGlow = Glow(root, "ForgeGlow", {780, 350}, {0, 0});
  Area(root, "BlacksmithArea", EquipmentArea::EquipmentAreaType::Blacksmith, {760, 330}, {0, 0});
  GridPanel(root, "ForgeSlots", ItemLocation::Crafting_1, 4, {4 * kSlot + 36, kSlot}, {-90, 10}, 0.75f);
  // While a job runs: the fire and the countdown ring.
  SceneObject* fireParent = SceneObject::Create("FireParent", root);
  Place(fireParent, {-230, 10});
  fireParent->AddComponent<Animator>()->SetController("HubForgeFire");
  // This animator belongs to the fire alone. The one on the root plays the forge itself, so the
  // two can run independently.
  forge->_burningAnimator = fireParent->GetComponent<Animator>();
  forge->_burningEffect = Picture(fireParent, "Fire", "Sprites/Arena/Hub/Items/ForgeFire", {300, 180}, {0, 0})->Object();
  SceneObject* timer = SceneObject::Create("Timer", root);
  Place(timer, {-10, 10});
  Picture(timer, "RingBack", "Sprites/Arena/Hub/Items/CountdownRing", {160, 160}, {0, 0}, {0.3f, 0.3f, 0.3f, 1});
  Image* fill = Picture(timer, "RingFill", "Sprites/Arena/Hub/Items/CountdownRing", {160, 160}, {0, 0}, kGold);
  // A filled radial image can be drawn in part, which lets the gold ring shrink or grow over the
  // grey RingBack as the time changes.
  fill->SetType(ImageType::Filled);
  fill->SetFillMethod(FillMethod::Radial360);
  forge->timeFillImage = fill;
  forge->_timerDisplay = timer;
  // Stands clear of the slots: the row is 636 * 0.75 = 477 wide around x -90 and ends at 148.5,
  // while this button starts at 160.
  forge->_craftButton = ActionButton(root, "Craft", "ITEMS_CRAFT", {220, 90}, {270, 10}, {0.75f, 0.45f, 0.15f, 1});
  // Child of the timer, so it appears and disappears with the countdown. Its x of 250 is relative
  // to the timer at -10, which puts it at 240 on the forge, over the place of the Craft button.
  forge->_cancelButton = ActionButton(timer, "CancelCraft", "ITEMS_CANCEL", {200, 70}, {250, 0}, {0.6f, 0.22f, 0.24f, 1});
  forge->_hammerPoint = SceneObject::Create("HammerPoint", root);
  // The booster area under the forge.
  SceneObject* boost = SceneObject::Create("Booster", root);
  Place(boost, {0, -125});
  auto* booster = boost->AddComponent<hub::CraftingBooster>();
  SceneObject* icon = Picture(boost, "BoostIcon", "Sprites/Arena/Hub/Items/Boost", {60, 60}, {-300, 0})->Object();
  booster->_boostIcon = icon;
  Label* boostCount = DefaultControls::CreateLabel(icon, "Count", "", 34, {60, 40});
  boostCount->SetAlignment(TextAnchor::MiddleCenter);
  Place(boostCount->Object(), {45, -20});
  booster->_boostCount = boostCount;
  SceneObject* temp = SceneObject::Create("TemporaryBoost", boost);
  booster->_temporaryBoostButton = ActionButton(temp, "Buy", "ITEMS_BOOST_BUY", {220, 60}, {-80, 0}, {0.25f, 0.4f, 0.7f, 1});
  SceneObject* reward = SceneObject::Create("RewardBoost", boost);
  booster->_rewardBoostButton = ActionButton(reward, "Reward", "ITEMS_BOOST_REWARD", {260, 60}, {180, 0}, {0.25f, 0.55f, 0.35f, 1});
  view->_craftingBooster = booster;
}

// The screen's two pages beside the bag: the fighter among its equipment, or the blacksmith's forge
// in the equipment's place. An item dragged from the bag over a tab at the back opens its page, so
// it can be dropped there.
class InventoryPageTabs : public Component {
 public:
  // The index in this list is the page id: 0 is the fighter's equipment, 1 the forge. Show and the
  // ids given out in Initialise both rely on that order.
  std::vector<Ref<kit::Tab>> tabs;
  Ref<SceneObject> equipment, smithy;
  // What the forge's page takes from under the bag, and how far it moves it.
  std::vector<Ref<SceneObject>> forge;
  // Added once on the way to the forge's page and taken off again on the way back.
  Vector2 toSmithy;

  // Safe to call again with the page already shown, because the move is tied to a change of
  // atSmithy. With the offset (-950, 525) the forge goes from (450, -375) to (-500, 150), inside
  // the smithy panel; pressing the same tab twice does not shift it a second time.
  void Show(int id) {
    for (size_t i = 0; i < tabs.size(); ++i)
      if (kit::Tab* tab = tabs[i].Get()) static_cast<int>(i) == id ? tab->BringToFront() : tab->PushToBack();
    if (equipment) equipment->SetActive(id == 0);
    if (smithy) smithy->SetActive(id == 1);
    if (id == 1 && !atSmithy) Move(toSmithy);
    if (id != 1 && atSmithy) Move({-toSmithy.x, -toSmithy.y});
    atSmithy = id == 1;
  }

 protected:
  // Before the tabs' own set-up (this is made first), so they record their undimmed colours.
  void Initialise() override {
    // The builder fills the list after adding this component, so Initialise has to run once the
    // building is done; with an empty list no tab would get its handler. The index passed to Init
    // is the id that Show expects back from a pressed tab.
    for (size_t i = 0; i < tabs.size(); ++i)
      if (kit::Tab* tab = tabs[i].Get()) tab->Init([this](kit::Tab& pressed) { Show(pressed.Id); }, static_cast<int>(i));
  }
  // Opens on the equipment page. As atSmithy is still false, this sets the tabs and panels without
  // moving the forge.
  void OnFirstFrame() override { Show(0); }

 private:
  // Shifts each object relative to where it is, so the opposite offset restores the position
  // exactly as built. Empty references are skipped.
  void Move(Vector2 by) {
    for (const auto& o : forge)
      if (RectTransform* r = o ? RectTransform::Get(o.Get()) : nullptr)
        r->SetAnchoredPosition({r->AnchoredPosition().x + by.x, r->AnchoredPosition().y + by.y});
  }
  // Tells whether the offset is applied at the moment. It starts false because the builder places
  // the forge under the bag; changing it without a Move would leave the forge displaced.
  bool atSmithy = false;
};

kit::Tab* PageTab(SceneObject* parent, const std::string& key, const char* icon, kit::Tab::TabType type, Color colour,
                  Vector2 size, Vector2 at) {
  constexpr const char* kTabTexts = "Setup/HubCharacterTabsTexts";
  Button* button = DefaultControls::CreateButton(parent, std::string("Tab ") + EnumToString(type), "", size);
  Place(button->Object(), at);
  // The tab brings its own caption and icon, so the default text child goes and the button's
  // graphic turns transparent. That graphic stays in place as the button's target, while Back and
  // Front supply the visible shape.
  if (SceneObject* text = button->Object()->FindChild("Text")) SceneObject::Destroy(text);
  button->TargetGraphic()->SetColor({0, 0, 0, 0});
  // The back is 10 lower than the front and moved down by 5, so both share a bottom edge and the
  // front tab stands taller. At a height of 96, the back reaches from -48 to 38 and the front from
  // -48 to 48.
  Image* back = DefaultControls::CreateImage(button->Object(), "Back", {size.x, size.y - 10}, {0.2f, 0.21f, 0.27f, 1});
  Place(back->Object(), {0, -5});
  Image* front = DefaultControls::CreateImage(button->Object(), "Front", size, colour);
  // The icon sits in a square as wide as the tab is high. For 290 by 96 it is 72 wide, centred at
  // x -97, and the caption gets the remaining 184, centred at 48.
  Image* picture = Picture(button->Object(), "Icon", icon, {size.y - 24, size.y - 24}, {-size.x / 2 + size.y / 2, 0});
  Label* caption = kit::CreateMenuCaption(button->Object(), "Caption", key, kTabTexts, size.y * 0.42f,
                                          {size.x - size.y - 10, size.y - 16}, {size.y / 2, 0}, kText);
  caption->SetAutoSize(true, 14, size.y * 0.42f);
  return kit::Tab::Build(button->Object(), back, front, picture, caption, type);
}

}  // namespace

// Returns the 1920 by 1080 screen object, which is not the only thing added to the parent: the
// backdrop is a sibling behind it. Nothing is filled with items here; the slot panels are only
// given their locations.
SceneObject* BuildInventoryScreen(SceneObject* parent) {
  DefaultControls::CreatePanel(parent, "InventoryBackdrop", kBack)->SetRaycastTarget(true);
  SceneObject* o = SceneObject::Create("Inventory", parent);
  RectTransform::Get(o)->SetSizeDelta({1920, 1080});
  o->AddComponent<kit::FitLayout>();
  auto* view = o->AddComponent<InventoryView>();
  DefaultControls::CreatePanel(o, "Background", kBack)->SetRaycastTarget(true);
  // The page tabs stand where a title would: the front one names what the left half shows.
  SceneObject* pageTabs = SceneObject::Create("PageTabs", o);
  RectTransform::Get(pageTabs)->SetSizeDelta({600, 96});
  // Centred at x -360 with a width of 600, the tabs begin at -660 and leave the top left corner
  // free for the menu's back button, which ends at -710.
  Place(pageTabs, {-360, 490});
  auto* pages = pageTabs->AddComponent<InventoryPageTabs>();
  pages->tabs.emplace_back(PageTab(pageTabs, "CTABS_CHARACTER", "Sprites/Arena/Kit/TabCharacter", kit::Tab::TabType::Character,
                                   {0.25f, 0.45f, 0.85f, 1}, {290, 96}, {-150, 0}));
  pages->tabs.emplace_back(PageTab(pageTabs, "CTABS_BLACKSMITH", "Sprites/Arena/Kit/TabBlacksmith",
                                   kit::Tab::TabType::Blacksmith, {0.85f, 0.5f, 0.2f, 1}, {290, 96}, {150, 0}));

  // The fighter among its equipment.
  SceneObject* left = SceneObject::Create("Equipment", o);
  RectTransform::Get(left)->SetSizeDelta({860, 900});
  Place(left, {-500, -50});
  Image* stage = DefaultControls::CreateImage(left, "Stage", {860, 900}, kPanel);
  stage->SetRaycastTarget(false);
  stage->Object()->AddComponent<Animator>()->SetController("HubCharacterBackground");
  view->_characterBackground = stage->Object()->GetComponent<Animator>();
  view->_equipmentGlow = Glow(left, "EquipmentGlow", {880, 920}, {0, 0});
  Area(left, "EquipmentArea", EquipmentArea::EquipmentAreaType::Equipment, {860, 900}, {0, 0});
  SceneObject* body = SceneObject::Create("Body", left);
  RectTransform::Get(body)->SetSizeDelta({520, 620});
  Place(body, {0, 0});
  CreateCharacterImageFigure(body, "Figure", 560);
  view->_bodyParent = body;
  const float s = 0.72f;
  const ItemLocation leftColumn[] = {ItemLocation::Helmet, ItemLocation::Necklace, ItemLocation::Shoulders,
                                     ItemLocation::Armor,  ItemLocation::Belt,     ItemLocation::Pants};
  // Steps of 130 for slots of 108 leave gaps of 22. The left column runs from y 330 down to -320,
  // while the right one has five slots and ends at -190, which leaves room below it for the chest
  // and loot buttons.
  for (int i = 0; i < 6; ++i) EquipmentPanel(left, leftColumn[i], {-340, 330 - 130.f * i}, s);
  const ItemLocation rightColumn[] = {ItemLocation::Weapon, ItemLocation::Shield, ItemLocation::Glove,
                                      ItemLocation::Bracer, ItemLocation::Boots};
  for (int i = 0; i < 5; ++i) EquipmentPanel(left, rightColumn[i], {340, 330 - 130.f * i}, s);
  EquipmentPanel(left, ItemLocation::Ring, {-80, -380}, s, 0);
  EquipmentPanel(left, ItemLocation::Ring, {80, -380}, s, 1);
  // The helmet toggle and the attribute allocator's button.
  Button* helmet = DefaultControls::CreateButton(left, "Helmet", "", {200, 70});
  helmet->TargetGraphic()->SetColor({0.2f, 0.22f, 0.3f, 1});
  Place(helmet->Object(), {-300, 410});
  view->_helmetButton = helmet->Object()->AddComponent<HelmetOnOffButton>();
  view->_helmetButton->_onSprite = Sprite::Load("Sprites/Arena/Hub/Items/HelmetOn");
  view->_helmetButton->_offSprite = Sprite::Load("Sprites/Arena/Hub/Items/HelmetOff");
  // Shown while the fighter has points to spend; the allocator binds its click.
  Button* allocator = ActionButton(left, "Button Allocator", "ITEMS_ATTRIBUTE_POINTS", {340, 70}, {0, 405},
                                   {0.2f, 0.55f, 0.3f, 1});
  view->_statsAllocatorButton = allocator;
  allocator->Object()->SetActive(false);

  // The inventory grid under its tabs.
  SceneObject* right = SceneObject::Create("Items", o);
  RectTransform::Get(right)->SetSizeDelta({960, 600});
  Place(right, {450, 100});
  Image* grid = DefaultControls::CreateImage(right, "GridBack", {960, 600}, kPanel);
  grid->SetRaycastTarget(false);
  view->_inventoryGlow = Glow(right, "InventoryGlow", {980, 620}, {0, 0});
  SceneObject* tabs = SceneObject::Create("Tabs", right);
  RectTransform::Get(tabs)->SetSizeDelta({960, 80});
  Place(tabs, {0, 350});
  // Only the manager is added here; neither its Tabs list nor its slot panel is filled by the
  // builder. The tabs created below are children of this same object.
  tabs->AddComponent<InventoryTabManager>();
  const struct {
    InventoryTabType type;
    const char* key;
  } tabList[] = {{InventoryTabType::All, "ITEMS_TAB_ALL"},           {InventoryTabType::Weapon, "ITEMS_TAB_WEAPON"},
                 {InventoryTabType::Armor, "ITEMS_TAB_ARMOR"},       {InventoryTabType::Ingredient, "ITEMS_TAB_INGREDIENT"},
                 {InventoryTabType::Food, "ITEMS_TAB_FOOD"},         {InventoryTabType::Useable, "ITEMS_TAB_USEABLE"}};
  // The bound must match the number of entries in tabList. Steps of 160 for buttons 150 wide
  // spread the six tabs evenly from x -400 to 400.
  for (int i = 0; i < 6; ++i) {
    Button* tab = ActionButton(tabs, std::string("Tab ") + tabList[i].key, tabList[i].key, {150, 70},
                               {-400 + 160.f * i, 0}, {0.3f, 0.36f, 0.52f, 1});
    tab->Object()->AddComponent<InventoryTab>()->type = tabList[i].type;
  }
  // Ten columns and six rows measure 1608 by 960 unscaled. At 0.58 that is about 933 by 557, which
  // fits the 960 by 600 back; another scale or column count needs this sum done again.
  GridPanel(right, "InventoryGrid", ItemLocation::Inventory, 10, {10 * kSlot + 9 * 12, 6 * kSlot + 5 * 12}, {0, 0}, 0.58f);

  // The blacksmith's page in the equipment's place: the forge is brought onto it.
  Image* smithy = DefaultControls::CreateImage(o, "Smithy", {860, 900}, kPanel);
  smithy->SetRaycastTarget(false);
  Place(smithy->Object(), {-500, -50});
  Image* anvil = Picture(smithy->Object(), "Anvil", "Sprites/Arena/Kit/TabBlacksmith", {200, 200}, {0, -250});
  anvil->SetColor({1, 1, 1, 0.35f});
  // Hidden until its tab is shown. The forge is not a child of this panel, since on the equipment
  // page it stays visible under the bag.
  smithy->Object()->SetActive(false);
  BuildForge(o, view, {450, -375});
  pages->equipment = left;
  pages->smithy = smithy->Object();
  // Must follow BuildForge, and depends on the name given there. The upgrade button is added to
  // the same list further down, so both travel together.
  pages->forge.emplace_back(o->FindChild("Forge"));
  pages->toSmithy = {-950, 525};
  view->_forgeUpgradeButton =
      ActionButton(o, "ForgeUpgrade", "ITEMS_FORGE_UPGRADE", {260, 64}, {680, -250}, {0.55f, 0.4f, 0.15f, 1});
  pages->forge.emplace_back(view->_forgeUpgradeButton->Object());

  // The loot and chest buttons, on the fighter's stage under the right column of equipment (over the
  // bag they would cover its filter tabs), and their windows.
  Button* chestButton = ActionButton(o, "ChestButton", "ITEMS_CHEST", {200, 76}, {-200, -345}, {0.55f, 0.4f, 0.2f, 1});
  Button* lootButton = ActionButton(o, "LootButton", "ITEMS_LOOT", {200, 76}, {-200, -440}, {0.25f, 0.5f, 0.3f, 1});
  view->_lootButton = lootButton;
  Picture(chestButton->Object(), "ChestPicture", "", {60, 60}, {-80, 0});
  view->_chestButton = chestButton;
  const Vector2 windowSize{1100, 560};
  {
    SceneObject* frame = Window(o, "LootWindow", "ITEMS_LOOT", windowSize);
    // The window component goes on this parent, so that hiding its object takes the shade away
    // along with the frame and the screen beneath gets its input back.
    SceneObject* window = frame->Parent();
    GridPanel(frame, "LootSlots", ItemLocation::Loot, 5, {5 * kSlot + 48, kSlot}, {0, 40}, 1);
    auto* loot = window->AddComponent<LootWindow>();
    loot->_grabAllButton = ActionButton(frame, "GrabAll", "ITEMS_GRAB_ALL", {320, 100}, {-200, -190}, {0.2f, 0.55f, 0.3f, 1});
    loot->_sellAllButton = ActionButton(frame, "SellAll", "ITEMS_SELL_ALL", {320, 100}, {200, -190}, {0.65f, 0.5f, 0.15f, 1});
    CloseButton(frame, windowSize, window);
    view->LootWindow = loot;
    // Hidden only after its slots and buttons are in place. Searches for components in here have
    // to include inactive objects.
    window->SetActive(false);
  }
  {
    SceneObject* frame = Window(o, "ChestWindow", "ITEMS_CHEST", windowSize);
    SceneObject* window = frame->Parent();
    auto* chest = window->AddComponent<ChestPanelManager>();
    chest->_chestImage = Picture(frame, "ChestImage", "", {120, 120}, {-440, 190});
    GridPanel(frame, "ChestSlots", ItemLocation::Chest, 5, {5 * kSlot + 48, kSlot}, {0, 40}, 1);
    chest->_grabAllButton = ActionButton(frame, "GrabAll", "ITEMS_GRAB_ALL", {320, 100}, {-200, -190}, {0.2f, 0.55f, 0.3f, 1});
    chest->_sellAllButton = ActionButton(frame, "SellAll", "ITEMS_SELL_ALL", {320, 100}, {200, -190}, {0.65f, 0.5f, 0.15f, 1});
    CloseButton(frame, windowSize, window);
    view->ChestPanelManager = chest;
    window->SetActive(false);
  }
  // Built after the loot and chest windows, so that it lies over them when it opens.
  BuildQuantitySelector(o);

  // The slot effects' pool (sell, drop, create, spell, burn), borrowed by the slots as they play.
  SceneObject* pool = SceneObject::Create("Effects", o);
  RectTransform::Get(pool)->SetSizeDelta({10, 10});
  view->UIAnimationManager = pool->AddComponent<UIAnimationManager>();
  using Kind = UIAnimationEffect::AnimationEffectType;
  for (Kind kind : {Kind::Sell, Kind::Drop, Kind::CreateNew, Kind::Spell, Kind::Burn}) {
    Image* effect = Picture(pool, std::string("Effect") + ToString(kind), "Sprites/Arena/Hub/Widgets/Sparkle", {160, 160}, {0, 0});
    // The type on each effect is what tells the five pooled pictures apart, as they all start with
    // the same sprite.
    effect->Object()->AddComponent<UIAnimationEffect>()->_animationEffectType = kind;
    Label* amount = DefaultControls::CreateLabel(effect->Object(), "Amount", "", 44, {220, 60});
    amount->SetAlignment(TextAnchor::MiddleCenter);
    amount->SetColor(kGold);
    amount->SetRaycastTarget(false);
    Place(amount->Object(), {0, 100});
  }
  // Comes after the loop, so the five effects are already under the pool with their types set when
  // the manager starts up.
  view->UIAnimationManager->Init();

  // The spell choice a read tome brings, shown by the view.
  if ((view->_spellSelector = Templates::Instantiate("Prefabs/Hub/SpellSelect", o))) view->_spellSelector->SetActive(false);
  // The recipe book, opened by its button at the forge's foot.
  BuildIngredientsBook(o, o, {190, -505});

  // The held item, above everything, taking no pointer hits.
  SceneObject* holder = SceneObject::Create("ItemHolder", o);
  RectTransform::Get(holder)->SetSizeDelta({120, 120});
  // The count has to be the first child of this image, which is how ItemHolder expects its layout.
  // Hiding the image hides the count too.
  Image* held = Picture(holder, "HeldItem", "", {120, 120}, {0, 0});
  Label* heldCount = DefaultControls::CreateLabel(held->Object(), "Count", "", 40, {100, 50});
  heldCount->SetAlignment(TextAnchor::MiddleRight);
  heldCount->SetRaycastTarget(false);
  heldCount->SetColor(kText);
  Place(heldCount->Object(), {30, -40});
  SceneObject* glow = SceneObject::Create("Glow", holder);
  RectTransform::Get(glow)->SetSizeDelta({kSlot, kSlot});
  // Must stay the glow's first child: ItemHolderBase::Initialise takes child 0 as the picture to
  // tint. It is 20 larger than a slot, so the light shows around the edges.
  Picture(glow, "GlowImage", "Sprites/Arena/Items/SlotGlow", {kSlot + 20, kSlot + 20}, {0, 0});
  auto* itemHolder = holder->AddComponent<ItemHolder>();
  itemHolder->_itemImage = held;
  itemHolder->_glow = glow;
  view->_holder = itemHolder;
  held->Object()->SetActive(false);
  glow->SetActive(false);
  // The holder, its picture and its glow all start inactive, so lifting an item has to wake the
  // holder as well as show the picture.
  holder->SetActive(false);

  // Added last, when the parts the view refers to have been built, and given its view at once so
  // that it is there by the mediator's first frame.
  o->AddComponent<InventoryMediator>()->View = view;
  return o;
}

namespace {

// The tour's inventory: a sample fighter's bag and equipment, in one of the screen's moments.
class InventoryPreview : public Component {
 public:
  // Held and RedGlow share one pick-up path; Loot and Chest add items of their own on top of the
  // common bag.
  enum class Moment { Grid, Held, RedGlow, Burning, Loot, Chest, Quantity };
  Moment moment = Moment::Grid;

 protected:
  // The order is fixed: catalogue, view, slot panels, items, and then the chosen moment. Items
  // need catalogue entries to be made from and slots to land in, and the moments pick from slots
  // that are already filled.
  void OnFirstFrame() override {
    if (!LobbyContent::IsCatalogDataLoaded) {
      LobbyContent::LoadInternalData();
      LobbyContent::LoadInternalCatalog();
    }
    auto* view = Object()->GetComponentInChildren<InventoryView>(true);
    if (!view) return;
    view->Init();
    // Skips panels that the view's Init has already set up. The inventory asks for 60 slots, which
    // is the 10 by 6 the grid was sized for.
    for (const auto& panel : view->SlotPanelArray)
      if (panel && !panel->IsInitiated()) panel->Init(panel->Location() == ItemLocation::Inventory ? 60 : -1);
    // Next free slot id for each location. A location seen for the first time starts at 0.
    std::map<ItemLocation, int> next;
    // Puts the catalogue entry of the given type that comes after `skip` matches into the
    // location's next slot. The counter only drops on a matching type: with skip 1, the first
    // weapon is passed over and the second is used. With too few matches it returns null and uses
    // up no slot id.
    auto add = [&](ItemType type, int32_t quantity, ItemLocation location, int skip = 0,
                   float hp = 100) -> std::shared_ptr<InventoryItem> {
      for (const auto& entry : LobbyContent::Items()) {
        auto item = std::make_shared<InventoryItem>(entry);
        if (item->ItemType() != type || skip-- > 0) continue;
        item->SetLocation(static_cast<int32_t>(location));
        item->SetSlotId(next[location]++);
        item->SetQuantity(quantity);
        item->SetItemHP(hp);
        view->AddItem(item);
        return item;
      }
      return nullptr;
    };
    add(ItemType::Weapon, 1, ItemLocation::Weapon);
    // Worn armour and some of the bag carry the marks of battles: their durability bars show.
    add(ItemType::Armor, 1, ItemLocation::Armor, 0, 55);
    const ItemType bag[] = {ItemType::Weapon, ItemType::Weapon_Two_Hand, ItemType::Shield, ItemType::Armor,
                            ItemType::Helmet,  ItemType::Potion,          ItemType::Food,   ItemType::Throwable,
                            ItemType::Scroll,  ItemType::Other,           ItemType::Chest,  ItemType::Ring};
    // The round doubles as the skip count, so the second pass takes the second entry of each type.
    // Its items with durability get 30, 45, 60 or 75 by their slot id: id 13 gives 13 % 4 = 1 and
    // so 45.
    for (int round = 0; round < 2; ++round)
      for (ItemType type : bag)
        add(type, type == ItemType::Potion || type == ItemType::Food ? 5 : 1, ItemLocation::Inventory, round,
            round == 1 && ItemInfo::HasHP(type) ? 30.f + 15.f * static_cast<float>(next[ItemLocation::Inventory] % 4) : 100.f);
    // No player data is at hand in the preview, so the fighter gets a default appearance unless
    // the body has been set up already.
    if (view->CharacterBodyManager && !view->CharacterBodyManager->IsInitialised()) {
      CharacterAppearanceData look;
      view->CharacterBodyManager->Init(0, &look);
    }
    if (view->_forgeTitle) view->_forgeTitle->Refresh();
    // Stays null when there is no inventory panel; the moments that use it check for that.
    ItemSlotPanel* inventory = nullptr;
    for (const auto& panel : view->SlotPanelArray)
      if (panel && panel->Location() == ItemLocation::Inventory) inventory = panel.Get();
    switch (moment) {
      case Moment::Grid:
        // As while the fighter has points to spend.
        if (view->_statsAllocatorButton) view->_statsAllocatorButton->Object()->SetActive(true);
        break;
      case Moment::Held:
      case Moment::RedGlow: {
        // If the catalogue has an entry for every type in the bag, slot id 5 holds a potion and id
        // 1 a two-handed weapon. The latter suits the red glow, which is put on the shield slot.
        if (!inventory || inventory->ItemSlotArray.size() < 6) break;
        ItemSlot* from = inventory->ItemSlotArray[moment == Moment::Held ? 5 : 1].Get();
        view->PickUp(from, true);
        if (moment == Moment::Held) {
          view->EnteredEquipmentArea(EquipmentArea::EquipmentAreaType::Equipment);
          view->UpdateItemPosition({1000, 640, 0});
        } else if (view->Holder()) {
          for (const auto& panel : view->SlotPanelArray)
            if (panel && panel->Location() == ItemLocation::Shield && !panel->ItemSlotArray.empty())
              view->Holder()->SetRedGlowOn(panel->ItemSlotArray.front()->_glowParent.Get());
          view->UpdateItemPosition({700, 400, 0});
        }
        // Switched off so that the holder's own per-frame work does not pull the picture away from
        // the posed position.
        if (view->Holder()) view->Holder()->SetEnabled(false);
        break;
      }
      case Moment::Burning:
        for (const auto& forge : view->CraftingManagers)
          if (forge) {
            forge->UpdateCraftingTimer(90000, 120000);
            // Disabled after the timer is set, so the forge does not go on updating and the fire
            // and ring stay as posed.
            forge->SetEnabled(false);
          }
        break;
      case Moment::Loot:
        add(ItemType::Potion, 3, ItemLocation::Loot);
        // Skips two weapons because the equipment and the bag use the first two, so the loot shows
        // a different one if the catalogue has a third.
        add(ItemType::Weapon, 1, ItemLocation::Loot, 2, 60);
        if (view->LootWindow) view->LootWindow->Object()->SetActive(true);
        break;
      case Moment::Chest:
        add(ItemType::Food, 4, ItemLocation::Chest);
        add(ItemType::Ring, 1, ItemLocation::Chest);
        if (view->ChestPanelManager) {
          view->ChestPanelManager->SetActive(true);
          // Takes the picture of the first chest in the catalogue; without one, the panel keeps
          // its image as built.
          for (const auto& entry : LobbyContent::Items()) {
            InventoryItem chest(entry);
            if (chest.ItemType() == ItemType::Chest) {
              view->ChestPanelManager->SetChestSpriteId(chest.SpriteId().value_or(""));
              break;
            }
          }
        }
        break;
      case Moment::Quantity:
        // The selector is inactive, hence the search through inactive objects. It is initialised
        // here because the tour builds the bare screen, without BuildInventoryMenu.
        if (auto* selector = Object()->GetComponentInChildren<ItemQuantitySelector>(true); selector && inventory) {
          selector->Init();
          // Stops at the first stack of more than one, which in the sample bag can only be a
          // potion or food, both added in fives.
          for (const auto& s : inventory->ItemSlotArray)
            if (s && s->Quantity() > 1) {
              selector->Show(s->InventoryItem, ItemQuantitySelector::ItemQuantitySelectorType::Sell);
              break;
            }
        }
        break;
    }
  }
};

}  // namespace

SceneObject* BuildInventoryMenu(SceneObject& parent) {
  SceneObject* o = SceneObject::Create("Menu InventorySelect", &parent);
  RectTransform::Get(o)->Stretch();
  auto* menu = o->AddComponent<kit::Menu>();
  menu->_menuType = kit::Menu::TypeOfMenu::InventorySelect;
  SceneObject* screen = BuildInventoryScreen(o);
  // The selector starts inactive and so is set up by hand, ready for the first time it is asked to
  // show.
  if (auto* selector = screen->GetComponentInChildren<ItemQuantitySelector>(true)) selector->Init();
  // Belongs to the menu rather than the screen and is created after it, so it is drawn on top. The
  // tour's screens do without it.
  Button* back = ActionButton(o, "BackButton", "ITEMS_BACK", {220, 80}, {-820, 490}, {0.26f, 0.34f, 0.52f, 1});
  back->onClick.Add(menu, [menu] { menu->GoToPreviousMenu(); });
  return o;
}

void RegisterHubItemsScreens() {
  using Moment = InventoryPreview::Moment;
  const struct {
    const char* name;
    Moment moment;
  } stops[] = {{"hub-inventory", Moment::Grid},        {"hub-inventory-held", Moment::Held},
               {"hub-inventory-red-glow", Moment::RedGlow}, {"hub-forge-burning", Moment::Burning},
               {"hub-loot", Moment::Loot},             {"hub-chest", Moment::Chest},
               {"hub-quantity-selector", Moment::Quantity}};
  // The path made here serves both as the template's key and as the tour entry's reference, so the
  // two cannot drift apart.
  for (const auto& stop : stops) {
    const std::string path = std::string("Prefabs/Hub/Tour/Items/") + stop.name;
    const Moment moment = stop.moment;
    // The moment is captured by value, because the builder runs later, when this loop and its
    // table are gone.
    Templates::Register(path, [moment](SceneObject& root) {
      RectTransform::Get(&root)->Stretch();
      BuildInventoryScreen(&root);
      // Set right after the component is added, in time for its first frame, where the moment is
      // read.
      root.AddComponent<InventoryPreview>()->moment = moment;
    });
    ArenaScreens::Add({"hub", stop.name, path});
  }
}
