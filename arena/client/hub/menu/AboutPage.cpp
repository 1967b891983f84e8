/*
 * Builds the about menu and runs its page: credits text, outgoing links and the delayed
 * earlier-game button. Initialise reads the names from the build settings once, and each showing
 * runs Init, which rewrites the credits, binds the buttons and starts the delay. When that delay
 * ends, ShowAd activates the ad object, whose own OnShown starts the pop that reveals the inner
 * button. Addresses leave by two gates: the page's buttons pass through Open, while links tapped
 * in the credits must match an entry of CreditLinks.
 */
#include "arena/client/hub/menu/AboutPage.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <algorithm>

#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/widgets/FitLayout.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/anim/Animator.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/services/Links.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

constexpr const char* kTexts = "Setup/HubAboutTexts";
constexpr const char* kArt = "Sprites/Arena/Hub/About/";
constexpr Color kBack{0.08f, 0.09f, 0.13f, 1};
constexpr Color kPanel{0.13f, 0.14f, 0.19f, 1};
constexpr Color kText{0.96f, 0.97f, 1, 1};

bool IsWebAddress(const std::string& link) { return link.starts_with("https://") || link.starts_with("http://"); }

void PlaySound(std::string_view name) {
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayOneShot(name, 1, SoundPlayer::PitchLevel::Normal);
}

// Opens an address taken from the settings. It has to look like a web address and also pass
// Links::IsAllowed; otherwise it is logged and dropped.
void Open(const std::string& url) {
  if (!IsWebAddress(url) || !Links::IsAllowed(url)) {
    Log::Warning("about page: the build's address \"" + url + "\" is not a web address; nothing opened");
    return;
  }
  Links::Instance().OpenUrl(url);
}

}  // namespace

// --- the cross-promotion button ----------------------------------------------------------------

void OsfenAdButton::Init(::AboutPage* page) {
  // Comes before the isInitialized check because the page calls Init on every opening: the inner
  // button has to be hidden again each time, while the listener below is added once.
  if (_button) _button->SetActive(false);
  if (isInitialized) return;
  isInitialized = true;
  AboutPage = page;
  // The search includes inactive children, since the line above has just hidden the object that
  // carries the button.
  if (Button* button = Object()->GetComponentInChildren<Button>(true))
    button->onClick.Add(this, [this] { OnButtonPressed(); });
}

void OsfenAdButton::OnShown() {
  if (_button) _button->SetActive(false);
  // Restarts the fallback clock for this showing; a leftover value would let Tick reveal the
  // button before the animation gets there.
  _shownFor = 0;
  if (auto* animator = GetComponent<Animator>()) animator->Play("Pop");
}

// Fallback for the pop event. It counts time while the inner button is hidden and reveals it after
// kPopWatchdogSeconds, so the button also appears when there is no Animator. Once the button is
// active, by either way, the count stops.
void OsfenAdButton::Tick() {
  if (!_button || _button->ActiveSelf()) return;
  _shownFor += Time::DeltaTime();
  if (_shownFor >= kPopWatchdogSeconds) OnPopButton();
}

// Reached from the animation event, from Tick and from the tour preview. A second call merely
// activates an object that is already active.
void OsfenAdButton::OnPopButton() {
  if (_button) _button->SetActive(true);
}

void OsfenAdButton::OnButtonPressed() {
  if (::AboutPage* page = AboutPage.Get()) page->OnLegacyButtonPressed();
}

// --- tapped links ------------------------------------------------------------------------------

void OpenHyperlinks::OnPointerClick(PointerEventData& data) {
  Log::Debug("Looking for link");
  // The credits lie on a screen-space canvas: the pointer's screen point is the label's own space.
  auto* label = GetComponent<Label>();
  const std::string link = label ? label->LinkAtScreenPoint(data.position) : std::string();
  if (link.empty()) return;
  Log::Debug("link pressed");
  OpenLink(link);
}

bool OpenHyperlinks::OpenLink(const std::string& link) {
  const std::vector<std::string> allowed = AboutPage::CreditLinks();
  if (!IsWebAddress(link) || std::find(allowed.begin(), allowed.end(), link) == allowed.end()) {
    Log::Warning("about page: a tapped link is no credit address of the build; nothing opened");
    return false;
  }
  return Links::Instance().OpenUrl(link);
}

// --- the page ----------------------------------------------------------------------------------

std::string AboutPage::SiteAddress(const std::string& name) { return "https://" + name + "/"; }

std::vector<std::string> AboutPage::CreditLinks() {
  std::vector<std::string> links;
  for (const char* key : {"Credits.SoundSite1", "Credits.SoundSite2", "Credits.MakerSite"}) {
    const std::string name = BuildSettings::Get().Text(key);
    if (!name.empty()) links.push_back(SiteAddress(name));
  }
  return links;
}

void AboutPage::Initialise() {
  const BuildSettings& settings = BuildSettings::Get();
  soundSite1 = settings.Text("Credits.SoundSite1");
  soundSite2 = settings.Text("Credits.SoundSite2");
  makerSite = settings.Text("Credits.MakerSite");
  artist_name = settings.Text("Credits.ArtistName");
  // The headings and the thanks follow a language chosen while the page is up.
  Option::LanguageChanged.Add(this, [this] { GenerateDescription(); });
}

// Runs at every showing through OnShown, so everything here has to bear repetition without
// stacking up listeners.
void AboutPage::Init() {
  GenerateDescription();
  if (Button* social = _facebookBtn.Get()) {
    // Clearing first keeps one listener however often the page opens. The back button uses the
    // _returnBound flag instead, which leaves any listener added elsewhere in place.
    social->onClick.Clear();
    social->onClick.Add(this, [this] { OnFacebookPressed(); });
  }
  if (OsfenAdButton* ad = _OsfenAdButton.Get()) {
    ad->Init(this);
    // Hidden again on each opening, so that the activation in ShowAd is a real change of state and
    // the ad's OnShown replays the pop.
    ad->Object()->SetActive(false);
  }
  if (Button* back = _returnBtn.Get(); back && !_returnBound) {
    _returnBound = true;
    back->onClick.Add(this, [this] { OnBackPressed(); });
  }
  // The callback keeps the number of its own opening. If the page opens as number 1, is left at
  // 0.5 s and opens as number 2 at 0.8 s, the call due at 1.0 s compares 1 with 2 and does
  // nothing; the second opening's call shows the ad at 1.8 s.
  const uint64_t opening = ++_opening;
  Updater::InvokeOnDelay(
      [this, opening] {
        // Left, or opened again since: this opening's pop is void.
        if (opening == _opening && Object()->ActiveInHierarchy()) ShowAd();
      },
      kAdDelaySeconds, this);
  PlaySound("door");
  PlaySound("miss");
}

// Builds the whole text anew on each call and replaces the label's content, so a language change
// leaves nothing of the former language behind.
void AboutPage::GenerateDescription() {
  auto heading = [](StringValueType key) {
    // The size is cast to int because to_string of a float would write "48.000000" into the tag
    // instead of "48".
    return FormatText("<size={1}><smallcaps>{0}</smallcaps></size>",
                      {GameStringPool::GetString(key), std::to_string(static_cast<int>(kHeadingSize))});
  };
  auto link = [](const std::string& name) {
    // The placeholders are the credits format's own: the address is {5}, the name {6}.
    return FormatText("<link={5}><color=white>{6}</color></link>",
                      {"", "", "", "", "", SiteAddress(name), RichText::Escape(name)});
  };
  std::string text;
  text += heading(StringValueType::CREATOR) + "\n\n";
  text += FormatText("<color=white>{1}</color>", {"", RichText::Escape(artist_name)}) + "\n\n";
  text += heading(StringValueType::SPECIAL_THANKS) + "\n\n";
  // Those thanked are named in the player's language; the studio's name stays as it is.
  text += FormatText("<color=white>{3}</color>", {"", "", "", RichText::Escape(kit::MenuText("ABOUT_SPECIAL_NAMES", kTexts))}) +
          "\n\n";
  text += heading(StringValueType::MUSIC_AND_SOUND) + "\n\n";
  text += link(soundSite1) + "\n";
  text += link(soundSite2) + "\n\n";
  text += heading(StringValueType::VISIT_US) + "\n\n";
  text += link(makerSite) + "\n";
  if (Label* credits = _creditsTxt.Get()) credits->SetText(text);
}

void AboutPage::ShowAd() {
  // The delayed call can arrive after the page's teardown; OnDestroyed sets this flag.
  if (isDestroyed) return;
  if (OsfenAdButton* ad = _OsfenAdButton.Get()) ad->Object()->SetActive(true);
}

void AboutPage::OnBackPressed() { ShellPort::Get().GoToPreviousMenu(); }

void AboutPage::OnFacebookPressed() { Open(BuildSettings::Get().Text("Links.Social")); }

void AboutPage::OnLegacyButtonPressed() { Open(BuildSettings::Get().Text("Links.EarlierGameStore")); }

// --- the menu ----------------------------------------------------------------------------------

namespace {

Button* TextButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size, Vector2 at,
                   Color colour) {
  Button* button = kit::CreateMenuButton(parent, name, size, at, colour, 38, kText);
  if (Label* caption = kit::MenuButtonCaption(button)) {
    // The caption may shrink from 38 down to 20, which leaves room for longer translations on a
    // button of fixed size.
    caption->SetAutoSize(true, 20, 38);
    kit::FollowMenuText(caption, key, kTexts);
  }
  return button;
}

Image* Picture(SceneObject* parent, const std::string& name, const std::string& sprite, Vector2 size, Vector2 at) {
  Image* image = DefaultControls::CreateImage(parent, name, size);
  image->SetSprite(Sprite::Load(kArt + sprite));
  RectTransform::Get(image->Object())->SetAnchoredPosition(at);
  return image;
}

}  // namespace

// Builds the menu in code and returns its root. Menu and AboutPage both sit on that root, while
// the visuals hang under a 1920 by 1080 child that carries the FitLayout.
SceneObject* BuildAboutMenu(SceneObject& parent) {
  SceneObject* o = SceneObject::Create("Menu About", &parent);
  RectTransform::Get(o)->Stretch();
  auto* menu = o->AddComponent<kit::Menu>();
  menu->_menuType = kit::Menu::TypeOfMenu::About;
  // Takes raycasts over the whole background, so taps that miss a button do not fall through to
  // whatever lies behind the menu.
  DefaultControls::CreatePanel(o, "Background", kBack)->SetRaycastTarget(true);
  SceneObject* screen = SceneObject::Create("AboutPage", o);
  RectTransform::Get(screen)->SetSizeDelta({1920, 1080});
  screen->AddComponent<kit::FitLayout>();
  auto* page = o->AddComponent<AboutPage>();

  kit::CreateMenuCaption(screen, "Title", "ABOUT_TITLE", kTexts, 72, {900, 110}, {0, 470}, kText);
  Picture(screen, "Emblem", "Emblem", {130, 130}, {-560, 470});
  Image* panel = DefaultControls::CreateImage(screen, "CreditsPanel", {1160, 840}, kPanel);
  panel->SetRaycastTarget(false);
  RectTransform::Get(panel->Object())->SetAnchoredPosition({0, -60});
  Label* credits = DefaultControls::CreateLabel(panel->Object(), "CreditsText", "", 36, {1100, 800});
  credits->SetAlignment(TextAnchor::MiddleCenter);
  credits->SetAutoSize(true, 20, 36);
  credits->SetColor({0.78f, 0.8f, 0.88f, 1});
  // OpenHyperlinks gets its clicks through this label, so it has to be a raycast target; the panel
  // behind it is not one.
  credits->SetRaycastTarget(true);
  credits->Object()->AddComponent<OpenHyperlinks>();
  page->_creditsTxt = credits;

  page->_returnBtn = TextButton(screen, "ReturnButton", "ABOUT_BACK", {260, 100}, {-780, 470}, {0.26f, 0.34f, 0.52f, 1});
  Button* social = TextButton(screen, "SocialButton", "ABOUT_SOCIAL", {320, 100}, {-700, -420}, {0.22f, 0.36f, 0.62f, 1});
  Picture(social->Object(), "Icon", "Social", {90, 90}, {-210, 0});
  page->_facebookBtn = social;

  // The earlier game's button: its object shows a second after the page opens, its inner button
  // when the pop reaches its event.
  SceneObject* ad = SceneObject::Create("OsfenAdButton", screen);
  RectTransform::Get(ad)->SetSizeDelta({300, 360});
  RectTransform::Get(ad)->SetAnchoredPosition({780, -200});
  auto* adButton = ad->AddComponent<OsfenAdButton>();
  auto* animator = ad->AddComponent<Animator>();
  animator->SetController("HubAboutAdPop");
  Image* inner = Picture(ad, "Button", "EarlierGame", {240, 240}, {0, 40});
  inner->SetRaycastTarget(true);
  inner->Object()->AddComponent<Button>()->SetTargetGraphic(inner);
  Label* caption = kit::CreateMenuCaption(inner->Object(), "Caption", "ABOUT_EARLIER_GAME", kTexts, 34, {300, 100},
                                          {0, -170}, kText);
  caption->SetAutoSize(true, 20, 34);
  // The page's reference is the outer object's component, and _button is the inner picture. The
  // two are switched separately: the outer by ShowAd, the inner by the pop.
  adButton->_button = inner->Object();
  page->_OsfenAdButton = adButton;
  // Starts inactive so that the pop does not play before the page's delay has run out.
  ad->SetActive(false);
  return o;
}

namespace {

// The tour's about page: opened, and a second later its earlier-game button popped.
class AboutPreview : public Component {
 protected:
  // Opens the menu first, because showing the page runs Init, which hides the ad. ShowAd and
  // OnPopButton then follow directly, so the preview has the finished button without waiting for
  // the delay or the animation.
  void OnFirstFrame() override {
    if (auto* menu = Object()->GetComponentInChildren<kit::Menu>(true)) {
      menu->Init();
      menu->SetIsOpen(true);
    }
    if (auto* page = Object()->GetComponentInChildren<AboutPage>(true)) {
      page->ShowAd();
      if (OsfenAdButton* ad = page->_OsfenAdButton.Get()) ad->OnPopButton();
    }
  }
};

}  // namespace

void RegisterHubAboutScreens() {
  Templates::Register("Prefabs/Hub/Tour/About", [](SceneObject& root) {
    // The template's root is stretched before the menu is built under it, since the menu's own
    // root stretches to fill its parent.
    RectTransform::Get(&root)->Stretch();
    BuildAboutMenu(root);
    root.AddComponent<AboutPreview>();
  });
  ArenaScreens::Add({"hub", "hub-about", "Prefabs/Hub/Tour/About"});
}
