/*
 * Builds the item slot, its enchantment marks and a sample grid in code, and registers them as
 * templates. RegisterArenaItemSlotScreens has to run before a panel creates slots, because
 * ItemSlotPanel instantiates ItemSlot::TEMPLATE by name. The builders hand the slot pointers to
 * the pieces they create, and child order matters where pieces are found by index. In the grid, a
 * preview component fills a panel on its first frame with catalogue items in different states,
 * going through the same Init and AddItem as any other panel.
 */
#include "arena/client/kit/items/ItemSlotScreens.h"

#include <memory>
#include <string>
#include <vector>

#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/items/ItemHealthBar.h"
#include "arena/client/kit/items/ItemSlot.h"
#include "arena/client/kit/items/ItemSlotPanel.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemInfo.h"
#include "platform/anim/Animator.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

constexpr Vector2 kSlotSize{150, 150};

void Place(SceneObject* object, Vector2 at) { RectTransform::Get(object)->SetAnchoredPosition(at); }

// An empty sprite name leaves the image without a picture, for slots that get theirs at run time.
// Raycasts are switched off so that the picture does not take pointer events meant for the slot's
// root.
Image* Picture(SceneObject* parent, const std::string& name, const std::string& sprite, Vector2 size, Vector2 at) {
  Image* image = DefaultControls::CreateImage(parent, name, size);
  if (!sprite.empty()) image->SetSprite(Sprite::Load(sprite));
  image->SetRaycastTarget(false);
  Place(image->Object(), at);
  return image;
}

// Root: the pointer image, the animation and the slot; its first child holds the background (0),
// the item picture (1), the marks (2) and the status icon (3).
void BuildItemSlot(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta(kSlotSize);
  auto* pointer = root.AddComponent<Image>();
  // Almost transparent, yet still a graphic that raycasts can hit: this image is what receives the
  // pointer for the whole slot.
  pointer->SetColor({1, 1, 1, 0.01f});
  pointer->SetRaycastTarget(true);
  root.AddComponent<Animator>()->SetController("ItemSlot");
  auto* slot = root.AddComponent<ItemSlot>();

  // Created before the other children so that it is child 0 of the root. The four pieces below
  // must likewise keep their order, as they are identified by their index in the frame.
  SceneObject* frame = SceneObject::Create("Frame", &root);
  RectTransform::Get(frame)->Stretch();
  slot->ItemBackgroundImage = Picture(frame, "Background", "", {146, 146}, {0, 0});
  slot->ItemImage = Picture(frame, "Item", "", {118, 118}, {0, 6});
  slot->_itemImageObject = slot->ItemImage->Object();
  SceneObject* marks = SceneObject::Create("Marks", frame);
  RectTransform::Get(marks)->SetSizeDelta({96, 28});
  Place(marks, {-18, 54});
  slot->_marksParent = marks;
  slot->StatusIcon = Picture(frame, "Status", "", {40, 40}, {50, 50});

  // The durability bar over the picture's foot, under the level label; its fill is the second child.
  SceneObject* durability = SceneObject::Create("Durability", &root);
  // With centred pivots the bar spans y -36 to -14 and the level background -72 to -38, so the two
  // do not overlap and both stay inside the 150-unit slot.
  RectTransform::Get(durability)->SetSizeDelta({124, 22});
  Place(durability, {0, -25});
  Picture(durability, "Back", "Sprites/Arena/Hub/Widgets/BarBack", {124, 22}, {0, 0});
  // At 118x16 inside the 124x22 back, the fill leaves a border of 3 units on every side. The
  // Filled type lets the bar shrink horizontally without squeezing the sprite.
  Image* fill = Picture(durability, "Fill", "Sprites/Arena/Hub/Widgets/BarFill", {118, 16}, {0, 0});
  fill->SetType(ImageType::Filled);
  fill->SetFillMethod(FillMethod::Horizontal);
  durability->AddComponent<ItemHealthBar>();

  Image* levelBackground = Picture(&root, "LevelBG", "", {140, 34}, {0, -55});
  levelBackground->SetColor({0, 0, 0, 1});
  Label* level = DefaultControls::CreateLabel(levelBackground->Object(), "Level", "", 24, {136, 32});
  level->SetAlignment(TextAnchor::MiddleCenter);
  // Long captions shrink from 24 down to 12 to fit the 136-unit width, which leaves 2 units of the
  // background free on either side.
  level->SetAutoSize(true, 12, 24);
  level->SetRaycastTarget(false);
  slot->_levelText = level;
  Label* quantity = DefaultControls::CreateLabel(&root, "Quantity", "", 30, {70, 36});
  quantity->SetAlignment(TextAnchor::MiddleRight);
  quantity->SetRaycastTarget(false);
  Place(quantity->Object(), {36, -24});
  slot->_quantityText = quantity;
  slot->_battleMarker = Picture(&root, "Battle", "Sprites/Arena/Items/CanCarry", {40, 40}, {-52, -20});
  // Being the last child, the glow's content draws over the rest of the slot.
  SceneObject* glow = SceneObject::Create("Glow", &root);
  RectTransform::Get(glow)->Stretch();
  slot->_glowParent = glow;

  slot->_inBattleSprite = Sprite::Load("Sprites/Arena/Items/InBattle");
  slot->_canCarrySprite = Sprite::Load("Sprites/Arena/Items/CanCarry");
  slot->_brokenSprite = Sprite::Load("Sprites/Arena/Items/Broken");
  slot->_lockedSprite = Sprite::Load("Sprites/Arena/Items/Locked");
  slot->_inventoryBackground = Sprite::Load("Sprites/Arena/Items/SlotInventory");
  slot->_equipmentBackground = Sprite::Load("Sprites/Arena/Items/SlotEquipment");
}

// Four marks in a row; the shown ones lead.
void BuildEnchantments(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({96, 28});
  auto* row = root.AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(3);
  row->SetChildAlignment(TextAnchor::MiddleLeft);
  // The group neither resizes nor spreads its children, so the marks keep their 21 units and stay
  // packed to the left. Four marks with three gaps take 4 * 21 + 3 * 3 = 93 of the 96 units.
  row->SetChildControlSize(false, false);
  row->SetChildForceExpand(false, false);
  root.AddComponent<ItemSlotEnchantments>();
  const struct {
    const char* name;
    EffectName effect;
  } marks[] = {{"Mark_Red", EffectName::WE_Red},
               {"Mark_Blue", EffectName::WE_Blue},
               {"Mark_Dark", EffectName::WE_Dark},
               {"Mark_Green", EffectName::WE_Green}};
  for (const auto& mark : marks) {
    // The mark's name is also its sprite's file name, so renaming one means renaming the other.
    // The position given here is replaced by the layout group.
    Image* image = Picture(&root, mark.name, std::string("Sprites/Arena/Items/") + mark.name, {21, 21}, {0, 0});
    image->Object()->AddComponent<EnchantmentImage>()->EffectName = mark.effect;
  }
}

// The type is read from a temporary item made from each entry. Returns the first match in
// catalogue order, or null if no entry of that type exists.
CatalogEntryPtr FirstOf(ItemType type, const std::string& exceptId = "") {
  for (const auto& entry : LobbyContent::Items()) {
    auto item = std::make_shared<InventoryItem>(entry);
    if (item->ItemType() == type && entry->ItemId() != exceptId) return entry;
  }
  return nullptr;
}

// The tour's grid: every label and mark a slot shows.
class ItemSlotGridPreview : public Component {
 protected:
  void OnFirstFrame() override {
    // The catalogue may already be loaded when the preview opens, and is then left as it is.
    if (!LobbyContent::IsCatalogDataLoaded) {
      LobbyContent::LoadInternalData();
      LobbyContent::LoadInternalCatalog();
    }
    auto* panel = Object()->GetComponentInChildren<ItemSlotPanel>();
    if (!panel) return;
    // An explicit count avoids the inventory default, which needs player data and would leave the
    // panel without slots. The items below use ids 0 to 10, so slot 11 stays empty and shows that
    // state too.
    panel->Init(12);
    auto make = [](CatalogEntryPtr entry, int slot, int quantity) -> std::shared_ptr<InventoryItem> {
      // A type absent from the catalogue gives null, and its slot stays empty. That is why the
      // changes below check the item first.
      if (!entry) return nullptr;
      auto item = std::make_shared<InventoryItem>(entry);
      item->SetSlotId(slot);
      item->SetLocation(static_cast<int32_t>(ItemLocation::Inventory));
      item->SetQuantity(quantity);
      item->SetItemHP(100);
      return item;
    };
    std::vector<std::shared_ptr<InventoryItem>> items;
    auto sword = make(FirstOf(ItemType::Weapon), 0, 1);
    if (sword) sword->UpdateItemLevel(7, false);
    items.push_back(sword);
    // Shares its catalogue entry with the sword above, but it is a separate item, so its level and
    // marks do not affect the first slot.
    auto enchanted = make(FirstOf(ItemType::Weapon), 1, 1);
    if (enchanted) {
      enchanted->UpdateItemLevel(12, false);
      enchanted->AddEnchantment(static_cast<int32_t>(EffectName::WE_Red));
      enchanted->AddEnchantment(static_cast<int32_t>(EffectName::WE_Green));
    }
    items.push_back(enchanted);
    auto broken = make(FirstOf(ItemType::Armor), 2, 1);
    if (broken) broken->SetItemHP(0);
    items.push_back(broken);
    auto locked = make(FirstOf(ItemType::Shield), 3, 1);
    if (locked) locked->SetStatus(static_cast<int32_t>(ItemStatus::RewardLocked));
    items.push_back(locked);
    auto potions = make(FirstOf(ItemType::Potion), 4, 5);
    if (potions) potions->SetIsEquipedToBattle(true);
    items.push_back(potions);
    items.push_back(make(FirstOf(ItemType::Throwable), 5, 3));
    items.push_back(make(FirstOf(ItemType::Food), 6, 12));
    items.push_back(make(FirstOf(ItemType::Other), 7, 2));
    items.push_back(make(FirstOf(ItemType::Scroll), 8, 1));
    items.push_back(make(FirstOf(ItemType::Chest), 9, 1));
    auto worn = make(FirstOf(ItemType::Helmet), 10, 1);
    if (worn) {
      worn->UpdateItemLevel(3, false);
      // Of the hit points out of 100, 45 remain, so the durability bar appears at 0.45. A whole or
      // a broken item shows no bar.
      worn->SetItemHP(45);
    }
    items.push_back(worn);
    for (const auto& item : items)
      if (item) panel->AddItem(item);
  }
};

void BuildItemSlotGrid(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  Image* backdrop = DefaultControls::CreateImage(&root, "Backdrop", {1120, 420}, {0.13f, 0.14f, 0.19f, 1});
  auto* grid = backdrop->Object()->AddComponent<GridLayoutGroup>();
  // Six columns take 6 * 150 + 5 * 20 = 1000 of the backdrop's 1120 units, and the two rows of
  // twelve slots 2 * 150 + 30 = 330 of its 420.
  grid->SetCellSize(kSlotSize);
  grid->SetSpacing({20, 30});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 6);
  grid->SetChildAlignment(TextAnchor::MiddleCenter);
  // The panel sits on the same object as the grid group, so the slots it creates beneath itself
  // are laid out by the grid.
  backdrop->Object()->AddComponent<ItemSlotPanel>()->_itemLocation = ItemLocation::Inventory;
  root.AddComponent<ItemSlotGridPreview>();
}

}  // namespace

void RegisterArenaItemSlotScreens() {
  Templates::Register(ItemSlot::TEMPLATE, BuildItemSlot);
  Templates::Register(ItemSlotEnchantments::TEMPLATE, BuildEnchantments);
  Templates::Register("Prefabs/UI_Prefabs/Tour/ItemSlotGrid", BuildItemSlotGrid);
  // The path has to equal the one registered just above.
  ArenaScreens::Add({"kit", "kit-item-slots", "Prefabs/UI_Prefabs/Tour/ItemSlotGrid"});
}
