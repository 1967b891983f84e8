/*
 * Builds the hub's pop-up windows in code and registers the builders as templates under prefab
 * paths. A builder stretches its root, lays out images, labels and buttons, and adds the component
 * that runs the window, handing it those pieces through fields or leaving it to find them among
 * its children. Some Tour templates wrap a builder and add a small preview component, which feeds
 * sample data to the window on the first frame. RegisterArenaHubScreens ties this together: it
 * registers the templates, lists the tour's entries with ArenaScreens, and calls the registration
 * functions of the hub's other screens.
 */
#include "arena/client/hub/ArenaHubScreens.h"

#include <memory>
#include <string>

#include "arena/client/hub/HubWindows.h"
#include "arena/client/hub/characters/CharacterScreens.h"
#include "arena/client/hub/characters/CharacterSubMenuScreens.h"
#include "arena/client/hub/characters/SpellScreens.h"
#include "arena/client/hub/descriptions/IngredientsBook.h"
#include "arena/client/hub/items/ItemsScreens.h"
#include "arena/client/hub/menu/AboutPage.h"
#include "arena/client/hub/menu/HubMenuScreens.h"
#include "arena/client/hub/menu/LobbyScreens.h"
#include "arena/client/hub/descriptions/DescriptionScreens.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/popups/NotificationManager.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

constexpr Color kPanel{0.13f, 0.14f, 0.19f, 1};
// At alpha 0.7 a full-screen backdrop in this colour still lets 30 percent of the scene behind it
// through.
constexpr Color kShade{0.03f, 0.04f, 0.06f, 0.7f};
constexpr Color kText{0.96f, 0.97f, 1, 1};

void Place(SceneObject* object, Vector2 at) { RectTransform::Get(object)->SetAnchoredPosition(at); }

Label* Text(SceneObject* parent, const std::string& name, float size, Vector2 box, Vector2 at) {
  return kit::CreateScreenLabel(parent, name, size, box, at, kText, TextAnchor::MiddleCenter);
}

// The caption is created empty, so whoever asks for the button has to see that it gets a text.
// NewVarrinWindow::Initialise and RateWindow::OnFirstFrame do it for their own buttons; the
// stamina alert and the notice banner write theirs in the builder. The size is fixed at 340 by
// 110, and the positions passed in below are spaced for that width.
Button* Action(SceneObject* parent, const std::string& name, Vector2 at, Color colour) {
  Button* button = DefaultControls::CreateButton(parent, name, "", {340, 110});
  button->TargetGraphic()->SetColor(colour);
  if (Label* caption = button->Object()->GetComponentInChildren<Label>(true)) {
    caption->SetFontSize(44);
    caption->SetColor(kText);
  }
  Place(button->Object(), at);
  return button;
}

Image* Picture(SceneObject* parent, const std::string& name, const char* sprite, Vector2 size, Vector2 at) {
  Image* image = DefaultControls::CreateImage(parent, name, size);
  image->SetSprite(Sprite::Load(sprite));
  Place(image->Object(), at);
  return image;
}

// The recruit window: the window object holds its panel as its first child.
NewVarrinWindow* BuildRecruit(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  Image* panel = DefaultControls::CreatePanel(&root, "Panel", kShade);
  Image* frame = DefaultControls::CreateImage(panel->Object(), "Frame", {1100, 700}, kPanel);
  // The component belongs on the root, not on the frame: it switches its panel on and off while
  // the root stays active, and an offer is refused when the root itself is inactive.
  auto* window = root.AddComponent<NewVarrinWindow>();
  window->_classImg = Picture(frame->Object(), "Class", "Sprites/Arena/Hub/Class1", {220, 220}, {0, 170});
  // The box is 140 high for a font size of 52 because ShowRecruit writes two lines here, the name
  // and then the level.
  window->_titleTMP = Text(frame->Object(), "Title", 52, {1000, 140}, {0, -20});
  window->_descriptionTMP = Text(frame->Object(), "Description", 42, {1000, 110}, {0, -150});
  // The fields have to be filled before NewVarrinWindow::Initialise runs, since it skips a button
  // that is null and that button would then do nothing. The two buttons stand 440 apart at 340
  // wide, which leaves a gap of 100 between them.
  window->_yesBtn = Action(frame->Object(), "Yes", {-220, -280}, {0.2f, 0.55f, 0.3f, 1});
  window->_noBtn = Action(frame->Object(), "No", {220, -280}, {0.6f, 0.22f, 0.24f, 1});
  return window;
}

// The tour's recruit: the panel as a recruit offer shows it.
class RecruitPreview : public Component {
 protected:
  // Calls ShowRecruit directly and so passes by OnNewVarrin and Offer: no server has to generate a
  // recruit, and the size of the roster does not matter. No close callback is set on this path.
  void OnFirstFrame() override {
    auto recruit = std::make_shared<CharacterData>();
    recruit->Name = "Brann";
    recruit->Lvl = 3;
    // ShowRecruit compares this number with the class of the catalogue entries and also builds the
    // sprite name from it, so 1 leads to Class1, the same picture BuildRecruit starts with.
    recruit->ClassType_1 = 1;
    if (auto* window = Object()->GetComponent<NewVarrinWindow>()) window->ShowRecruit(recruit, CharacterAppearanceData{});
  }
};

// DayCounter::Initialise takes child 0 of its object as the banner and the first label beneath
// that as the text. Banner must therefore stay the first child of the root, and a label added
// ahead of "Day" would receive the day text instead.
DayCounter* BuildDayBanner(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  Image* banner = DefaultControls::CreateImage(&root, "Banner", {900, 220}, {0.55f, 0.32f, 0.1f, 1});
  Place(banner->Object(), {0, 260});
  // A notice over the lobby's buttons for its moments on show: taps go through it to them.
  banner->Object()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  Picture(banner->Object(), "Sun", "Sprites/Arena/Hub/Day", {150, 150}, {-330, 0});
  Text(banner->Object(), "Day", 96, {560, 180}, {70, 0});
  return root.AddComponent<DayCounter>();
}

class DayPreview : public Component {
 protected:
  // Goes straight to ShowDay, so the banner appears whatever day count the player's data holds,
  // and that count is not changed. Without a counter in the scene nothing happens.
  void OnFirstFrame() override {
    if (DayCounter* counter = DayCounter::Instance()) counter->ShowDay(3);
  }
};

// The component sits on RateWindow, one level below the backdrop, because RateWindow::Close
// deactivates its own object and then the parent. With another object in between, the shade would
// stay on screen after an answer.
void BuildRating(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  Image* backdrop = DefaultControls::CreatePanel(&root, "Backdrop", kShade);
  Image* window = DefaultControls::CreateImage(backdrop->Object(), "RateWindow", {1200, 700}, kPanel);
  Picture(window->Object(), "Stars", "Sprites/Arena/Hub/Rate", {200, 200}, {0, 190});
  auto* rate = window->Object()->AddComponent<RateWindow>();
  rate->_description = Text(window->Object(), "Description", 44, {1060, 220}, {0, -30});
  // Three buttons of 340 at steps of 380 leave gaps of 40. The outer edges lie at 380 + 170 = 550
  // from the middle, inside the window's half width of 600.
  rate->_neverBtn = Action(window->Object(), "Never", {-380, -250}, {0.45f, 0.46f, 0.52f, 1});
  rate->_laterBtn = Action(window->Object(), "Later", {0, -250}, {0.3f, 0.4f, 0.65f, 1});
  rate->_okBtn = Action(window->Object(), "Ok", {380, -250}, {0.2f, 0.55f, 0.3f, 1});
}

void BuildStamina(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  Image* alert = DefaultControls::CreateImage(&root, "StaminaAlert", {1000, 460}, kPanel);
  auto* stamina = alert->Object()->AddComponent<StaminaAlert>();
  Picture(alert->Object(), "Icon", "Sprites/Arena/Hub/Stamina", {150, 150}, {0, 120});
  Label* text = Text(alert->Object(), "Text", 44, {900, 130}, {0, -30});
  text->SetText(kit::MenuText("HUB_STAMINA_ALERT"));
  // The key is stored next to the text it produced, so the label's object still knows which text
  // it shows. The Ok caption below gets the same pair, and both keys must match the ones passed to
  // MenuText.
  text->Object()->AddComponent<kit::MenuTextLabel>()->key = "HUB_STAMINA_ALERT";
  Button* ok = Action(alert->Object(), "Ok", {0, -160}, {0.3f, 0.4f, 0.65f, 1});
  if (Label* caption = ok->Object()->GetComponentInChildren<Label>(true)) {
    caption->SetText(kit::MenuText("HUB_STAMINA_OK"));
    caption->Object()->AddComponent<kit::MenuTextLabel>()->key = "HUB_STAMINA_OK";
  }
  // Hiding goes through the component, so the button needs no knowledge of which objects make up
  // the alert.
  ok->onClick.Add(stamina, [stamina] { stamina->Hide(); });
}

// The quick animations over a dimmed backdrop, one window per kind.
void BuildQuickAnimations(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  auto* manager = root.AddComponent<QuickUIAnimationManager>();
  Image* dim = DefaultControls::CreatePanel(&root, "Dim", kShade);
  // The manager is given the backdrop's object rather than its image, because it is switched on
  // and off as a whole.
  manager->_dimmer = dim->Object();
  // A tap on the dimmed backdrop closes the window on show, as a tap on the window does.
  dim->SetRaycastTarget(true);
  dim->Object()->AddComponent<Button>()->onClick.Add(manager, [manager] {
    // The list is read at the moment of the tap, not while building, so windows that join it later
    // are covered too. Null entries and hidden windows are skipped; a hidden window must not react
    // to a tap meant for the one on show.
    for (QuickUIAnimation* animation : manager->Animations)
      if (animation && animation->Object()->ActiveSelf()) animation->BackdropTapped();
  });
  // The backdrop starts hidden like the windows below. Left active, it would shade the hub and
  // catch taps with no window on show.
  manager->_dimmer->SetActive(false);
  using Kind = QuickUIAnimation::QuickUIAnimationType;
  // Each window's heading says what happened; the ingredient's caption does it for that one.
  const struct {
    const char* name;
    Kind kind;
    const char* heading;
  } kinds[] = {{"ItemPurchased", Kind::ItemPurchased, "HUB_QUICK_TITLE_ITEM"},
               {"SpellLearned", Kind::SpellLearned, "HUB_QUICK_TITLE_SPELL"},
               {"IngredientLearned", Kind::IngredientLearned, nullptr},
               {"TrophyEarned", Kind::TrophyEarned, "HUB_QUICK_TITLE_TROPHY"}};
  for (const auto& k : kinds) {
    Image* window = DefaultControls::CreateImage(&root, k.name, {800, 600}, kPanel);
    // A null heading builds no label at all, as for IngredientLearned; the caption further down is
    // created for every kind.
    if (k.heading) {
      Label* heading = Text(window->Object(), "Heading", 52, {720, 90}, {0, 240});
      heading->SetColor({1, 0.82f, 0.2f, 1});
      heading->SetText(kit::MenuText(k.heading));
      heading->Object()->AddComponent<kit::MenuTextLabel>()->key = k.heading;
    }
    auto* animation = window->Object()->AddComponent<QuickUIAnimation>();
    // The kind is what tells the four otherwise equal windows apart, so each has to carry its own
    // value from the table.
    animation->_AnimationType = k.kind;
    // These sprites are only what the window starts with. A showing brings its own picture and
    // text, as the call to ShowAnimation in QuickItemPreview does.
    animation->_Image = Picture(window->Object(), "Picture", "Sprites/Arena/Hub/Item", {240, 240}, {0, 50});
    animation->_medalImg = Picture(window->Object(), "Medal", "Sprites/Arena/Medals/Medal0", {120, 120}, {280, 90});
    animation->_text = Text(window->Object(), "Caption", 56, {720, 120}, {0, -170});
    window->SetRaycastTarget(true);
    window->Object()->AddComponent<Button>()->onClick.Add(animation, [animation] { animation->BackdropTapped(); });
    // Hidden until its first animation.
    window->Object()->SetActive(false);
  }
}

class QuickItemPreview : public Component {
 protected:
  // The template starts with everything hidden, so the tour has to request an animation from the
  // manager. The manager is looked up on this same object, which is why the preview must be added
  // to the root that BuildQuickAnimations filled.
  void OnFirstFrame() override {
    if (auto* manager = Object()->GetComponent<QuickUIAnimationManager>())
      manager->ShowAnimation(Sprite::Load("Sprites/Arena/Hub/Item"), kit::MenuText("HUB_QUICK_ITEM"),
                             QuickUIAnimation::QuickUIAnimationType::ItemPurchased, false);
  }
};

// The notice banner along the top of the hub.
void BuildNoticeBanner(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  Image* banner = DefaultControls::CreateImage(&root, "Banner", {1500, 200}, {0.1f, 0.2f, 0.3f, 1});
  Place(banner->Object(), {0, 360});
  // The text box is moved 40 to the left to make room for the close button: it runs from -665 to
  // 585, and the button, cut to a width of 110 and centred on 660, begins at 605.
  Label* text = Text(banner->Object(), "Notice", 40, {1250, 170}, {-40, 0});
  Button* close = Action(banner->Object(), "Close", {660, 0}, {0.6f, 0.22f, 0.24f, 1});
  // Action made the button 340 wide; at that size it would cover part of the text and stick out
  // beyond the banner's edge at 750.
  RectTransform::Get(close->Object())->SetSizeDelta({110, 110});
  if (Label* caption = close->Object()->GetComponentInChildren<Label>(true)) caption->SetText("X");
  auto* manager = root.AddComponent<NotificationManager>();
  manager->_label = text;
  manager->_closeBtn = close;
}

class NoticePreview : public Component {
 protected:
  // Hands the manager a made-up update notice through OnDataReceived, the entry that takes a whole
  // ServerNotifications set. The date is fixed, so the input is the same on every run; data is a
  // local and its address is good only during this call.
  void OnFirstFrame() override {
    ServerNotificationData update;
    update.ServerNotificationType = static_cast<int32_t>(ServerNotificationType::UpdateTimer);
    update.DateTime = "2027-01-04T09:30:00Z";
    update.DisplayTime = 60;
    ServerNotifications data{{update}};
    if (NotificationManager* manager = NotificationManager::Instance()) manager->OnDataReceived(&data);
  }
};

}  // namespace

// The paths used in the ArenaScreens entries must match the names registered here letter for
// letter. A new tour screen therefore needs both a template and an entry.
void RegisterArenaHubScreens() {
  RegisterHubDescriptionScreens();
  Templates::Register("Prefabs/Hub/NotificationBanner", BuildNoticeBanner);
  Templates::Register("Prefabs/Hub/Tour/Notice", [](SceneObject& root) {
    RectTransform::Get(&root)->Stretch();
    // The banner and its manager go on a child, so the root is left for the preview component
    // alone.
    BuildNoticeBanner(*SceneObject::Create("Notifications", &root));
    root.AddComponent<NoticePreview>();
  });
  Templates::Register("Prefabs/Hub/NewVarrinWindow", [](SceneObject& root) { BuildRecruit(root); });
  Templates::Register("Prefabs/Hub/DayCounter", [](SceneObject& root) { BuildDayBanner(root); });
  Templates::Register("Prefabs/Hub/RateWindow", BuildRating);
  Templates::Register("Prefabs/Hub/StaminaAlert", BuildStamina);
  Templates::Register("Prefabs/Hub/QuickUIAnimations", BuildQuickAnimations);
  // The tour shows each window as a player meets it.
  Templates::Register("Prefabs/Hub/Tour/Recruit", [](SceneObject& root) {
    BuildRecruit(root);
    root.AddComponent<RecruitPreview>();
  });
  Templates::Register("Prefabs/Hub/Tour/DayCounter", [](SceneObject& root) {
    // The counter needs an object of its own: DayCounter::Initialise ends by deactivating the
    // object it sits on. DayPreview is on the root, which stays active and can start the banner.
    SceneObject* counter = SceneObject::Create("DayCounter", &root);
    RectTransform::Get(&root)->Stretch();
    BuildDayBanner(*counter);
    root.AddComponent<DayPreview>();
  });
  Templates::Register("Prefabs/Hub/Tour/QuickItem", [](SceneObject& root) {
    BuildQuickAnimations(root);
    root.AddComponent<QuickItemPreview>();
  });
  ArenaScreens::Add({"hub", "hub-recruit", "Prefabs/Hub/Tour/Recruit"});
  ArenaScreens::Add({"hub", "hub-day", "Prefabs/Hub/Tour/DayCounter"});
  // Rating and stamina are listed under their plain templates, with no Tour variant, because no
  // preview component feeds them.
  ArenaScreens::Add({"hub", "hub-rating", "Prefabs/Hub/RateWindow"});
  ArenaScreens::Add({"hub", "hub-stamina", "Prefabs/Hub/StaminaAlert"});
  ArenaScreens::Add({"hub", "hub-quick-item", "Prefabs/Hub/Tour/QuickItem"});
  ArenaScreens::Add({"hub", "hub-notice", "Prefabs/Hub/Tour/Notice"});
  RegisterHubMenuScreens();
  RegisterHubAboutScreens();
  RegisterHubIngredientsBookScreens();
  RegisterHubLobbyScreens();
  RegisterHubCharactersScreens();
  RegisterHubSpellScreens();
  RegisterHubCharacterTabsScreens();
  RegisterHubItemsScreens();
}
