/*
 * Builds hub screens and widgets in code, setting sizes, positions and sprites by hand. A builder
 * lays out its objects under the root it is given; the fighter and widget builders also fill a
 * preview component, which waits for its first frame to initialise the real components and feed
 * them sample values. The scenery builder has no such second step. RegisterHubMenuScreens ties the
 * builders to template paths and lists those paths as screens, while the currency bar and page
 * navigator can be called from elsewhere.
 */
#include "arena/client/hub/menu/HubMenuScreens.h"

#include <string>
#include <vector>

#include "arena/client/hub/menu/HubSceneryParts.h"
#include "arena/client/hub/menu/LobbyBackgroundsManager.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterImageAnimator.h"
#include "arena/client/kit/body/CharacterImageFigure.h"
#include "arena/client/kit/items/CurrencyView.h"
#include "arena/client/kit/items/ItemHealthBar.h"
#include "arena/client/kit/widgets/PageNavigator.h"
#include "arena/client/kit/popups/UIAnimationManager.h"
#include "arena/data/LobbyContent.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

// Ends in a slash because sprite names are appended to it directly.
constexpr const char* kWidgets = "Sprites/Arena/Hub/Widgets/";
constexpr Color kPanel{0.13f, 0.14f, 0.19f, 1};
constexpr Color kText{0.96f, 0.97f, 1, 1};

// The position is relative to the object's anchors, not to the screen.
void Place(SceneObject* object, Vector2 at) { RectTransform::Get(object)->SetAnchoredPosition(at); }

Image* Picture(SceneObject* parent, const std::string& name, const std::string& sprite, Vector2 size, Vector2 at) {
  Image* image = DefaultControls::CreateImage(parent, name, size);
  image->SetSprite(Sprite::Load(kWidgets + sprite));
  // Pictures let taps through to whatever lies beneath them; one that should be tapped has to turn
  // this back on, as the decoration in BuildScenery does.
  image->SetRaycastTarget(false);
  Place(image->Object(), at);
  return image;
}

Label* Text(SceneObject* parent, const std::string& name, float size, Vector2 box, Vector2 at, Color colour = kText) {
  // Starts with no text; the component that uses the label fills it in later.
  Label* label = DefaultControls::CreateLabel(parent, name, "", size, box);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetColor(colour);
  Place(label->Object(), at);
  return label;
}

void EnsureContent() {
  // The flag covers both loads, so the catalogue is loaded only when the internal data was not
  // there yet. Repeated calls cost nothing.
  if (!LobbyContent::IsInternalDataLoaded) {
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
  }
}

// --- fighters ------------------------------------------------------------------------------------

struct ShownFigure {
  CharacterAppearanceData look;
  std::vector<EffectName> effects;
  int locked = 0;  // 1 silhouette, 2 silhouette with its icon
};

CharacterAppearanceData LookOf(int sex, int skin, int hair, int beard, int hairColor, int eyes) {
  CharacterAppearanceData look;
  // The order here differs from the parameters, and as they are all ints a swap would still
  // compile. LookOf(0, 2, 3, 4, 5, 2) gives {0, 4, 2, 2, 3, 5, 0}: beard 4, eyes 2, skin 2, hair
  // 3, hair colour 5, sex 0.
  look.CreationData = {0, beard, eyes, skin, hair, hairColor, sex};
  return look;
}

// Applies each figure's look on its first frame, as a screen showing fighters does.
class FiguresPreview : public Component {
 public:
  // The bodies belong to the scene and are only pointed to; the wanted looks are copies held here.
  std::vector<std::pair<CharacterBodyManager*, ShownFigure>> figures;

 protected:
  void OnFirstFrame() override {
    // Content is loaded before any body is initialised with a look.
    EnsureContent();
    // Iterates by reference, so Init receives the address of the look stored in the vector and not
    // that of a temporary copy.
    for (auto& [body, wanted] : figures) {
      body->Init(0, &wanted.look);
      // Effects and the lock go on top of the finished look, and the colours are refreshed last,
      // when the figure has all its changes.
      if (!wanted.effects.empty()) body->UpdateUnitTransformations(wanted.effects);
      // SetLocked is called for 1 and 2 alike; its argument is true only for 2, the silhouette
      // with an icon.
      if (wanted.locked) body->SetLocked(wanted.locked == 2);
      if (CharacterImageAnimator* animator = body->CharacterImageAnimator()) animator->RefreshColors();
    }
  }
};

void Row(SceneObject* root, FiguresPreview* preview, const std::string& name, float y, float size,
         const std::vector<ShownFigure>& wantedFigures) {
  // Shares a 1920 wide row equally and centres each figure in its part. Ten figures get a step of
  // 192, with centres running from -864 to 864. An empty list creates nothing, as the loop never
  // runs.
  const float step = 1920.f / static_cast<float>(wantedFigures.size());
  for (size_t i = 0; i < wantedFigures.size(); ++i) {
    CharacterBodyManager* body = CreateCharacterImageFigure(root, name + std::to_string(i), size);
    Place(body->Object(), {-960 + step * (static_cast<float>(i) + 0.5f), y});
    preview->figures.emplace_back(body, wantedFigures[i]);
  }
}

void BuildFighterLooks(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  DefaultControls::CreatePanel(&root, "Backdrop", kPanel);
  auto* preview = root.AddComponent<FiguresPreview>();
  // Every hair of each sex, the skins, beards, hair and eye colours going round with it.
  std::vector<ShownFigure> men, women;
  // The remainders wrap each shorter list at its own length: man 13 gets skin 4, beard 1, hair
  // colour 1 and eyes 6. Swords go to 1, 4, 7, 10 and 13, armour to 2, 6, 10 and 14, so man 10
  // wears both.
  for (int i = 0; i < 15; ++i) {
    ShownFigure wanted{LookOf(0, i % 9, i, i % 12, i % 12, i % 7), {}, 0};
    if (i % 3 == 1) wanted.look.EquipmentData.SwordId = "622";
    if (i % 4 == 2) wanted.look.EquipmentData.ArmorId = "800";
    men.push_back(wanted);
  }
  for (int i = 0; i < 10; ++i) {
    // The offsets keep the women from repeating the men's pairings. Stepping hair colour by 5
    // through 12 gives 0, 5, 10, 3, 8, 1, 6, 11, 4, 9, so all ten differ. The beard stays 0.
    ShownFigure wanted{LookOf(1, (i + 4) % 9, i, 0, (i * 5) % 12, (i + 3) % 7), {}, 0};
    if (i % 3 == 2) wanted.look.EquipmentData.ShieldId = "960";
    if (i % 4 == 3) wanted.look.EquipmentData.HelmetId = "850";
    women.push_back(wanted);
  }
  // Fifteen men stand 128 apart and ten women 192 apart, which leaves room for the women's larger
  // size.
  Row(&root, preview, "Man", 230, 122, men);
  Row(&root, preview, "Woman", -230, 170, women);
}

void BuildFighterChanges(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  DefaultControls::CreatePanel(&root, "Backdrop", kPanel);
  auto* preview = root.AddComponent<FiguresPreview>();
  using E = EffectName;
  CharacterAppearanceData man = LookOf(0, 2, 3, 4, 5, 2);
  // Filled by position: sword, shield, helmet, armour, matching the ids that BuildFighterLooks
  // assigns by field name.
  man.EquipmentData = {"622", "960", "", "800", {}, {}};
  CharacterAppearanceData woman = LookOf(1, 6, 4, 0, 8, 3);
  woman.EquipmentData = {"680", "", "850", "820", {}, {}};
  // Eight single effects and one pair, the pair showing two transformations on the same body.
  // Adding an entry narrows the step in both rows.
  const std::vector<std::vector<EffectName>> changes = {
      {E::Berserk}, {E::Power}, {E::Freeze}, {E::Rogue}, {E::Illusion}, {E::DemonForm}, {E::Etheral}, {E::Spectral},
      {E::Berserk, E::Power}};
  std::vector<ShownFigure> top, bottom;
  for (const auto& effects : changes) {
    top.push_back({man, effects, 0});
    bottom.push_back({woman, effects, 0});
  }
  // The tenth figure in each row is locked instead of changed: the man as a bare silhouette, the
  // woman with the icon.
  top.push_back({man, {}, 1});
  bottom.push_back({woman, {}, 2});
  Row(&root, preview, "ManChanged", 230, 160, top);
  Row(&root, preview, "WomanChanged", -230, 160, bottom);
}

// --- widgets -------------------------------------------------------------------------------------

PageNavigator* Navigator(SceneObject* parent, const std::string& name, int slots, Vector2 at) {
  // Slots and arrows take 120 each. Five slots give a width of 840: the left arrow at -360, the
  // slots from -240 to 240 and the right arrow at 360.
  const float width = 120.f * static_cast<float>(slots + 2);
  Image* row = DefaultControls::CreateImage(parent, name, {width, 130}, {0, 0, 0, 0});
  row->SetRaycastTarget(false);
  Place(row->Object(), at);
  auto* navigator = row->Object()->AddComponent<PageNavigator>();
  auto arrow = [&](const char* sprite, float x) {
    Button* button = DefaultControls::CreateButton(row->Object(), sprite, "", {96, 96});
    if (auto* image = button->Object()->GetComponent<Image>()) image->SetSprite(Sprite::Load(std::string(kWidgets) + sprite));
    // The sprite is the whole picture of an arrow, so the caption that comes with the button is
    // switched off.
    if (Label* caption = button->Object()->GetComponentInChildren<Label>(true)) caption->Object()->SetActive(false);
    Place(button->Object(), {x, 0});
  };
  const float left = -width / 2 + 60;
  arrow("ArrowLeft", left);
  for (int i = 0; i < slots; ++i) {
    // The highlight is the parent and the button its child. At 112 against 96 it shows as a rim 8
    // wide around the button, and since it ignores taps the button receives them.
    Image* highlight = Picture(row->Object(), "Slot" + std::to_string(i), "PageSlotSelected", {112, 112},
                               {left + 120.f * static_cast<float>(i + 1), 0});
    highlight->Object()->AddComponent<PageNavigatorSlot>();
    Button* press = DefaultControls::CreateButton(highlight->Object(), "Press", "", {96, 96});
    if (auto* image = press->Object()->GetComponent<Image>()) image->SetSprite(Sprite::Load(std::string(kWidgets) + "PageSlot"));
    if (Label* caption = press->Object()->GetComponentInChildren<Label>(true)) {
      caption->SetFontSize(44);
      caption->SetColor(kText);
    }
  }
  arrow("ArrowRight", left + 120.f * static_cast<float>(slots + 1));
  return navigator;
}

// Builds a balance box with its icon, amount, change label and animator, and returns the view
// uninitialised. The icon spans -205 to -115 and the labels -100 to 200, so long amounts have 300
// to fit in before they reach the icon.
CurrencyView* Currency(SceneObject* parent, const std::string& name, CurrencyView::CurrencyType type,
                       const char* icon, Vector2 at) {
  Image* box = DefaultControls::CreateImage(parent, name, {420, 110}, {0.08f, 0.09f, 0.12f, 1});
  Place(box->Object(), at);
  Picture(box->Object(), "Icon", icon, {90, 90}, {-160, 0});
  Text(box->Object(), "Amount", 44, {300, 60}, {50, 12}, {1, 0.86f, 0.35f, 1});
  Text(box->Object(), "Delta", 32, {300, 40}, {50, -34});
  box->Object()->AddComponent<Animator>()->SetController("ArenaCurrencyDelta");
  auto* view = box->Object()->AddComponent<CurrencyView>();
  view->currencyType = type;
  return view;
}

ItemHealthBar* Durability(SceneObject* parent, const std::string& name, Vector2 at) {
  Image* root = DefaultControls::CreateImage(parent, name, {240, 40}, {0, 0, 0, 0});
  Place(root->Object(), at);
  auto* bar = root->Object()->AddComponent<ItemHealthBar>();
  // Back, fill and text are created in drawing order, so the percentage stays readable on top. The
  // fill is 8 smaller each way, which leaves an edge of 4 around it.
  Picture(root->Object(), "Back", "BarBack", {240, 36}, {0, 0});
  Image* fill = Picture(root->Object(), "Fill", "BarFill", {232, 28}, {0, 0});
  // A filled image is cut off by its fill amount rather than squeezed, so the bar's shape is kept
  // at low values.
  fill->SetType(ImageType::Filled);
  fill->SetFillMethod(FillMethod::Horizontal);
  bar->_hp_text = Text(root->Object(), "Percent", 28, {200, 36}, {0, 0});
  return bar;
}

// The widgets as a player meets them: a book on page 6 of 10, a short book, balances just changed,
// damaged items and a sale's effect.
class WidgetsPreview : public Component {
 public:
  // Page count first, then the current page counted from 0: {10, 5} is the sixth page of ten.
  std::vector<std::pair<PageNavigator*, std::pair<int, int>>> navigators;
  // The balance before and after the change.
  std::vector<std::pair<CurrencyView*, std::pair<int, int>>> currencies;
  // The share of durability left, where 1 is a whole item.
  std::vector<std::pair<ItemHealthBar*, float>> bars;
  UIAnimationManager* effects = nullptr;
  SceneObject* soldSlot = nullptr;

 protected:
  void OnFirstFrame() override {
    for (auto& [navigator, pages] : navigators) {
      navigator->Init(nullptr);
      // The count goes in before the current page, so the page is set against the right number of
      // pages.
      navigator->UpdatePageCount(pages.first);
      navigator->SetCurrentPageID(pages.second);
    }
    for (auto& [view, amounts] : currencies) {
      view->Init();
      // Two values in a row make a change to show: gold falls by 50, from 250 to 200, and gems
      // rise by 60. Money goes from 0 to 0, the case without a change.
      view->SetValue(amounts.first);
      view->SetValue(amounts.second);
    }
    for (auto& [bar, ratio] : bars) {
      bar->Init();
      bar->SetHP(ratio);
    }
    if (effects) {
      effects->Init();
      // Looked up after the manager's Init, and skipped when no Sell effect is found.
      if (UIAnimationEffect* sell = effects->GetEffect(UIAnimationEffect::AnimationEffectType::Sell)) {
        sell->Play(soldSlot, 250);
        // Held for the picture.
        sell->timer = 1e9f;
      }
    }
  }
};

void BuildWidgets(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  DefaultControls::CreatePanel(&root, "Backdrop", kPanel);
  auto* preview = root.AddComponent<WidgetsPreview>();
  // The component holds plain pointers to widgets under the same root, so the root has to keep
  // them alive until the first frame.
  preview->navigators.push_back({Navigator(&root, "BookNavigator", 5, {-360, 380}), {10, 5}});
  preview->navigators.push_back({Navigator(&root, "ShortNavigator", 5, {-360, 220}), {3, 0}});
  preview->currencies.push_back({Currency(&root, "Gold", CurrencyView::CurrencyType::Gold, "Gold", {520, 400}), {250, 200}});
  preview->currencies.push_back(
      {Currency(&root, "Gems", CurrencyView::CurrencyType::Gem, "Gem", {520, 260}), {1234507, 1234567}});
  preview->currencies.push_back(
      {Currency(&root, "Money", CurrencyView::CurrencyType::RealMoney, "Money", {520, 120}), {0, 0}});
  // 0.995 lies just below full, so a nearly whole item can be compared with a whole one beside it.
  const float ratios[] = {0.125f, 0.5f, 0.995f, 1.f};
  for (size_t i = 0; i < std::size(ratios); ++i) {
    // Each bar under an item slot.
    Image* slot = DefaultControls::CreateImage(&root, "ItemSlot" + std::to_string(i), {240, 240}, {0.2f, 0.22f, 0.3f, 1});
    // The four slots are centred at -780, -480, -180 and 120, clear of the sold slot at 520.
    Place(slot->Object(), {-780 + 300.f * static_cast<float>(i), -200});
    Image* item = DefaultControls::CreateImage(slot->Object(), "Item", {180, 180});
    item->SetSprite(Sprite::Load("Sprites/Arena/Hub/Item"));
    preview->bars.push_back({Durability(slot->Object(), "Durability", {0, -95}), ratios[i]});
  }
  // The slot effects' pool and a slot that has just sold its item.
  Image* sold = DefaultControls::CreateImage(&root, "SoldSlot", {240, 240}, {0.2f, 0.22f, 0.3f, 1});
  Place(sold->Object(), {520, -200});
  preview->soldSlot = sold->Object();
  // A small transparent parent for the effects. It is created after the slots, so the effects are
  // drawn over them.
  SceneObject* pool = DefaultControls::CreateImage(&root, "Effects", {10, 10}, {0, 0, 0, 0})->Object();
  auto* manager = pool->AddComponent<UIAnimationManager>();
  preview->effects = manager;
  using Kind = UIAnimationEffect::AnimationEffectType;
  // One effect is made for each of these kinds, but the preview plays only Sell.
  for (Kind kind : {Kind::Sell, Kind::Drop, Kind::CreateNew, Kind::Spell, Kind::Burn}) {
    Image* effect = Picture(pool, std::string("Effect") + ToString(kind), "Sparkle", {200, 200}, {0, 0});
    effect->Object()->AddComponent<UIAnimationEffect>()->_animationEffectType = kind;
    Text(effect->Object(), "Amount", 56, {260, 70}, {0, 140}, {1, 0.86f, 0.35f, 1});
  }
}

// --- scenery -------------------------------------------------------------------------------------

void BuildScenery(SceneObject& root) {
  // The root fills its parent, so the stretched backdrops below can follow the screen's size.
  RectTransform::Get(&root)->Stretch();
  // The backdrops: the lobby's first, the chapter page's second (hidden until the chapter page).
  // Both fill the screen, whatever its width.
  Image* switcher = DefaultControls::CreateImage(&root, "LobbyBackgrounds", {1920, 1080}, {0, 0, 0, 0});
  RectTransform::Get(switcher->Object())->Stretch();
  Image* lobby = Picture(switcher->Object(), "LobbyBackground", "LobbyBackdrop", {1920, 1080}, {0, 0});
  RectTransform::Get(lobby->Object())->Stretch();
  Image* chapter = Picture(switcher->Object(), "ChapterSelectBackground", "ChapterBackdrop", {1920, 1080}, {0, 0});
  RectTransform::Get(chapter->Object())->Stretch();
  // Created after the lobby's backdrop, so it would cover it if left active.
  chapter->Object()->SetActive(false);
  switcher->Object()->AddComponent<LobbyBackgroundsManager>();
  // A tappable decoration.
  Image* decoration = Picture(&root, "Decoration", "Decoration", {160, 160}, {-700, -300});
  // Picture turned this off; without it the button added below would receive no taps.
  decoration->SetRaycastTarget(true);
  decoration->Object()->AddComponent<Animator>()->SetController("ArenaBackgroundDecoration");
  auto* knock = decoration->Object()->AddComponent<BackgroundDecoration>();
  // The component is passed as the listener's owner as well as captured, which ties the listener
  // to the object it calls.
  decoration->Object()->AddComponent<Button>()->onClick.Add(knock, [knock] { knock->OnPressed(); });
  // A scroll list whose gears turn and click as it scrolls.
  ScrollRect* list = DefaultControls::CreateScrollView(&root, "ScrollList", {600, 700});
  Place(list->Object(), {400, 0});
  list->SetAxes(false, true);
  // Without a content object the list stays empty, and the sound and gears are still set up.
  if (RectTransform* content = list->Content()) {
    content->SetSizeDelta({0, 1600});
    for (int i = 0; i < 10; ++i) {
      Image* row = DefaultControls::CreateImage(content->Object(), "Row" + std::to_string(i), {540, 140},
                                                {0.2f + 0.03f * static_cast<float>(i % 3), 0.22f, 0.3f, 1});
      // Rows are 140 high at a pitch of 160, so ten of them need the 1600 set above. The first is
      // centred at 730, its top edge at 800, and the last at -710.
      Place(row->Object(), {0, 730 - 160.f * static_cast<float>(i)});
      Picture(row->Object(), "Icon", "Sparkle", {110, 110}, {-190, 0});
    }
  }
  auto* sound = list->Object()->AddComponent<ScrollSound>();
  // The sound component gets the list, the clip and the gears directly, so a further gear has to
  // be added to _gears to belong to it.
  sound->scrollRect = list;
  sound->_clickSound = AudioClip::Load("Audio/Sounds/gears");
  // One gear in the upper half and one in the lower, at x 780. They begin at 705, just beyond the
  // list's right edge at 700.
  for (float y : {300.f, -300.f}) {
    Image* gear = Picture(&root, "Gear", "Gear", {150, 150}, {780, y});
    sound->_gears.push_back(gear->Object());
  }
}

}  // namespace

SceneObject* BuildCurrencyBar(SceneObject* parent) {
  SceneObject* bar = SceneObject::Create("CurrencyBar", parent);
  RectTransform* box = RectTransform::Get(bar);
  // Both anchors sit in the top right corner, so the bar keeps its size and its distance from that
  // corner at any screen width.
  box->SetAnchors({1, 1}, {1, 1});
  box->SetSizeDelta({860, 110});
  box->SetAnchoredPosition({-450, -75});
  // Two boxes 420 wide at -220 and 220 fill the 860 exactly, with a gap of 20 between them. The
  // views are not initialised here and have no balance set yet.
  Currency(bar, "Gold", CurrencyView::CurrencyType::Gold, "Gold", {-220, 0});
  Currency(bar, "Gems", CurrencyView::CurrencyType::Gem, "Gem", {220, 0});
  return bar;
}

PageNavigator* CreatePageNavigator(SceneObject* parent, const std::string& name, int slots, Vector2 at) {
  // Gives code outside this file access to the local builder. The navigator comes back without
  // Init, a page count or a current page, which WidgetsPreview sets in that order.
  return Navigator(parent, name, slots, at);
}

void RegisterHubMenuScreens() {
  // The paths here must match those passed to ArenaScreens::Add below letter for letter, since the
  // text is the only link between a listed screen and its builder.
  Templates::Register("Prefabs/Hub/Tour/FighterLooks", BuildFighterLooks);
  Templates::Register("Prefabs/Hub/Tour/FighterChanges", BuildFighterChanges);
  Templates::Register("Prefabs/Hub/Tour/Widgets", BuildWidgets);
  Templates::Register("Prefabs/Hub/Scenery", BuildScenery);
  ArenaScreens::Add({"hub", "hub-fighter-looks", "Prefabs/Hub/Tour/FighterLooks"});
  ArenaScreens::Add({"hub", "hub-fighter-changes", "Prefabs/Hub/Tour/FighterChanges"});
  ArenaScreens::Add({"hub", "hub-widgets", "Prefabs/Hub/Tour/Widgets"});
  ArenaScreens::Add({"hub", "hub-scenery", "Prefabs/Hub/Scenery"});
}
