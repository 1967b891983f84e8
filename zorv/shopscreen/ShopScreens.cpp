/*
 * Builds the shop's objects in code and files each builder under a template path, so a room, its
 * overlay or an item piece is assembled when that path is instantiated. The builders attach
 * components and fill the fields those components read later, such as picture lists, sounds and
 * child objects. The room builder instantiates the item template itself, and the overlay builder
 * does the same with the description window if one is registered. The room and the overlay carry
 * the same mini-game type and are otherwise built apart.
 */
#include "zorv/shopscreen/ShopScreens.h"

#include <string>

#include "foundation/TextUpdater.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/screens/ZorvInventory.h"
#include "zorv/screens/ZorvShopInventoryPanel.h"
#include "zorv/screens/ZorvWindow.h"
#include "zorv/screens/ZorvWindowManager.h"
#include "zorv/shopscreen/ShopMiniGame.h"
#include "zorv/shopscreen/Tinhelm.h"
#include "zorv/shopscreen/ZorvItem.h"
#include "zorv/play/SceneHelpers.h"

using namespace platform;

namespace {
const std::string Folder = std::string(MiniGameManager::PrefabFolder) + "/";
constexpr const char* ItemTemplate = "ZorvShop/Item";
constexpr const char* Art = "Sprites/Zorv/Shop/";
const Color Paper{0.95f, 0.93f, 0.87f, 1};

SpritePtr Picture(const std::string& name) { return Sprite::Load(std::string(Art) + name); }

// The caption is given as a key as well as a finished text, so that the label can be tied to the
// language setting. The returned object is the button's own.
SceneObject* AddButton(SceneObject* parent, const std::string& name, StringValueType caption, Vector2 at, Vector2 size) {
  Button* b = DefaultControls::CreateButton(parent, name, GameStringPool::GetString(caption), size);
  SetKeyedCaption(b->Object(), caption);
  RectTransform::Get(b->Object())->SetAnchoredPosition(at);
  if (auto* face = b->Object()->GetComponent<Image>()) face->SetColor({0.2f, 0.22f, 0.3f, 0.95f});
  // Auto-sizing between 18 and 40 lets captions of different lengths fit the one fixed button
  // size.
  if (auto* label = b->Object()->GetComponentInChildren<Label>(true)) {
    label->SetColor(Paper);
    label->SetAutoSize(true, 18, 40);
  }
  FollowLanguage(b->Object(), caption);
  return b->Object();
}

// One piece of the item table: picture, coin, gem, highlight, shadow and price tag.
void BuildItem(SceneObject& root) {
  // Pieces stand 1 / scale apart on the table.
  root.SetLocalScale({0.5f, 0.5f});
  auto* item = root.AddComponent<ZorvItem>();
  // Draw order rises from the shadow at 0 through the light at 1 and the picture at 2 to the price
  // tag at 3.
  item->_shadowObj = AddScaledSprite(&root, "Shadow", Picture("ItemShadow"), {0, -1.1f}, 2, 0)->Object();
  item->_lightObj = AddScaledSprite(&root, "Light", Picture("ItemLight"), {0, 0}, 2, 1)->Object();
  item->_lightObj->SetActive(false);
  // Picture, coin and gem share one spot and one draw order and begin without a sprite. The item
  // data decides which is shown: a gold piece shows the coin and hides the picture.
  item->_sprite = AddScaledSprite(&root, "Picture", nullptr, {0, 0}, 2.8f, 2);
  item->_coin = AddScaledSprite(&root, "Coin", nullptr, {0, 0}, 2.8f, 2);
  item->_gem = AddScaledSprite(&root, "Gem", nullptr, {0, 0}, 2.8f, 2);
  SceneObject* tag = SceneObject::Create("PriceTag", &root);
  tag->SetLocalPosition({0, -1.6f, 0});
  item->_priceTag = tag->AddComponent<WorldText>();
  item->_priceTag->SetFontSize(6);
  item->_priceTag->SetSortingOrder(3);
  root.AddComponent<CircleCollider2D>()->radius = 1.2f;
}

// Body and head are children carrying BoxerBody and TinhelmHead, which is how Tinhelm::Init finds
// them. It also gathers both box colliders, and a punch has to land inside one of them.
void BuildVendor(SceneObject& root) {
  root.SetLocalPosition({0, 1.3f, 0});
  root.AddComponent<Animator>()->SetController("Tinhelm");
  auto* vendor = root.AddComponent<Tinhelm>();
  vendor->audioClips = {AudioClip::Load("Audio/Sounds/robot_hi_0"), AudioClip::Load("Audio/Sounds/robot_hi_1")};
  vendor->_onBuy = {AudioClip::Load("Audio/Sounds/robot_buy_0"), AudioClip::Load("Audio/Sounds/robot_buy_1")};
  // Null entries go, so the random picks in SayHi and SayBuy draw from real clips. With no
  // greeting left the vendor talks for the fixed time, and with no sale clip a sale is silent.
  std::erase(vendor->audioClips, nullptr);
  std::erase(vendor->_onBuy, nullptr);

  SpriteRenderer* torso = AddScaledSprite(&root, "Body", Picture("TinhelmBody0"), {0, -0.6f}, 1.6f, 1);
  auto* body = torso->Object()->AddComponent<BoxerBody>();
  BoxerHead::BoxerHeadData frames;
  for (int i = 0; i < 4; ++i) frames._sprites.push_back(Picture("TinhelmBody" + std::to_string(i)));
  body->_bodies = {frames};
  torso->Object()->AddComponent<BoxCollider2D>()->size = {1.1f, 1.5f};

  SpriteRenderer* face = AddScaledSprite(&root, "Head", Picture("TinhelmFace_idle"), {0, 1.75f}, 1.5f, 2);
  face->Object()->AddComponent<Animator>()->SetController("TinhelmHead");
  auto* head = face->Object()->AddComponent<TinhelmHead>();
  head->_face = face;
  // The order is fixed by TinhelmHead::LateTick, which picks by index: 0 idle, 1 and 2 talking, 3
  // angry, 4 hit. A new face belongs at the end, or those indices must change too.
  for (const char* f : {"idle", "talk0", "talk1", "angry", "ouch"}) head->_faces.push_back(Picture(std::string("TinhelmFace_") + f));
  face->Object()->AddComponent<BoxCollider2D>()->size = {1.2f, 1.3f};
}

void BuildShop(SceneObject& root) {
  auto* screen = root.AddComponent<ShopMiniGame>();
  screen->_type = MiniGameType::Shop;
  screen->_backgroundColor = {0.1f, 0.07f, 0.06f, 1};
  // Perspective, so a drag tilts the view: the field of view in degrees.
  screen->_isOrthographic = false;
  screen->_cameraSize = 60;
  // Wide enough to fill the view at the largest tilt.
  AddScaledSprite(&root, "Room", Picture("Room"), {0, 0.2f}, 8.5f, -10);
  BuildVendor(*SceneObject::Create("Tinhelm", &root));
  // Order 5 puts the counter in front of the vendor's body at 1 and head at 2.
  AddScaledSprite(&root, "Counter", Picture("Counter"), {0, -0.95f}, 4, 5);

  SceneObject* table = SceneObject::Create("ItemTable", &root);
  table->SetLocalPosition({0, -1.6f, 0});
  auto* manager = table->AddComponent<ZorvItemManager>();
  manager->_itemTemplate = ItemTemplate;
  // The item path has to be registered by the time a room is built.
  Templates::Instantiate(ItemTemplate, table);
}

void BuildShopUI(SceneObject& root) {
  auto* rect = root.AddComponent<RectTransform>();
  // Anchors on opposite corners with no extra size stretch the overlay over its whole parent.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  auto* ui = root.AddComponent<UI_Shop_MiniGame>();
  ui->_type = MiniGameType::Shop;
  // Left of the display's gold counter, which shows on this screen.
  ui->_returnButton = AddButton(&root, "ReturnButton", StringValueType::ZORV_SHOP_LEAVE, {-760, 460}, {320, 100});
  // The holder is invisible and takes no taps itself; only the button inside it does. Code that
  // wants the button must search the holder's children.
  Image* holder = DefaultControls::CreatePanel(&root, "PurchaseButton", {0, 0, 0, 0});
  holder->SetRaycastTarget(false);
  ui->_purchaseButton = holder->Object();
  AddButton(ui->_purchaseButton.Get(), "Button", StringValueType::ZORV_STORE, {720, 460}, {400, 100});

  ScrollRect* list = DefaultControls::CreateScrollView(&root, "Stock", {1840, 290});
  RectTransform::Get(list->Object())->SetAnchoredPosition({0, -375});
  if (auto* bg = list->Object()->GetComponent<Image>()) bg->SetColor({0.07f, 0.08f, 0.11f, 0.88f});
  // The list scrolls sideways only, and clamping stops it at its ends.
  list->SetAxes(true, false);
  list->SetMovement(ScrollRect::MovementType::Clamped);
  RectTransform* content = list->Content();
  // The content hangs on the left edge at full height, with its pivot on that edge, so it grows to
  // the right as slots are added.
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  auto* row = content->Object()->AddComponent<HorizontalLayoutGroup>();
  row->SetChildControlSize(false, false);
  row->SetChildForceExpand(false, false);
  row->SetSpacing(16);
  row->SetPadding({20, 20, 0, 0});
  row->SetChildAlignment(TextAnchor::MiddleLeft);
  // The width follows the row's slots, spacing and padding, which gives the list its scroll range.
  // The height stays with the anchors.
  content->Object()->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::PreferredSize,
                                                               ContentSizeFitter::FitMode::Unconstrained);
  MakeInventorySlot(content->Object(), {0, 0});
  list->Object()->AddComponent<ZorvShopInventoryPanel>();
  ui->_shopPanel = list;

  // Without a registered description window the overlay is still built, just with no details
  // panel.
  if (Templates::Exists(ZorvWindowManager::ItemDescriptionTemplate))
    Templates::Instantiate(ZorvWindowManager::ItemDescriptionTemplate, &root);
}
}  // namespace

// A path that is already taken keeps its builder, so a second call changes nothing and whoever
// registers first wins.
void RegisterShopScreens() {
  auto add = [](const std::string& path, void (*build)(SceneObject&)) {
    if (!Templates::Exists(path)) Templates::Register(path, build);
  };
  add(ItemTemplate, BuildItem);
  add(Folder + "Shop", BuildShop);
  add(Folder + "ShopUI", BuildShopUI);
}
