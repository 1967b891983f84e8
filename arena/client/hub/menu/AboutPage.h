#pragma once
// The about page: the credits as one rich text with tappable links to the credited sites, a button to
// the maker's social page, a back button, and a button to the maker's earlier game that pops up a
// second after the page opens. Names and addresses are settings of the build ("Credits.*",
// "Links.Social", "Links.EarlierGameStore").
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiForward.h"

class AboutPage;

// The cross-promotion button: its inner button shows when the pop animation reaches its event (or,
// should the event never come, a second after the button showed).
class OsfenAdButton : public platform::Component, public platform::AnimationEventReceiver {
 public:
  static constexpr float kPopWatchdogSeconds = 1;

  platform::Ref<platform::SceneObject> _button;  // hidden until the pop
  bool isInitialized = false;
  platform::Ref<::AboutPage> AboutPage;

  void Init(::AboutPage* page);
  void OnPopButton();
  void OnButtonPressed();

 protected:
  void Initialise() override { OnAnimationEvent("OnPopButton", &OsfenAdButton::OnPopButton); }
  void OnShown() override;
  void Tick() override;

 private:
  float _shownFor = 0;
};

// Turns a tap on its rich-text label's link into the link's address opened in the browser; only the
// build's credit addresses open, anything else a label might carry is refused.
class OpenHyperlinks : public platform::Component, public platform::IPointerClickHandler {
 public:
  void OnPointerClick(platform::PointerEventData& data) override;
  // Opens the address when it is an http(s) credit address of the build; false (logged) otherwise.
  static bool OpenLink(const std::string& link);
};

class AboutPage : public platform::Component {
 public:
  static constexpr float kAdDelaySeconds = 1;
  static constexpr float kHeadingSize = 48;

  platform::Ref<platform::Button> _facebookBtn;
  platform::Ref<platform::Button> _returnBtn;
  platform::Ref<platform::Label> _creditsTxt;
  platform::Ref<::OsfenAdButton> _OsfenAdButton;
  std::string soundSite1, soundSite2;
  std::string makerSite;
  std::string artist_name;
  bool isDestroyed = false;

  void Init();
  void GenerateDescription();
  void ShowAd();
  void OnBackPressed();
  void OnFacebookPressed();
  void OnLegacyButtonPressed();

  // A credited site's address: its display name with a scheme and a closing slash.
  static std::string SiteAddress(const std::string& name);
  // The addresses the credits link to, from the build's settings.
  static std::vector<std::string> CreditLinks();

 protected:
  void Initialise() override;
  void OnShown() override { Init(); }
  void OnDestroyed() override { isDestroyed = true; }

 private:
  // Each opening's delayed pop belongs to that opening: one left behind by an earlier opening
  // never shows the button early.
  uint64_t _opening = 0;
  bool _returnBound = false;
};

platform::SceneObject* BuildAboutMenu(platform::SceneObject& parent);
// The about page's templates and its stop of the screen tour.
void RegisterHubAboutScreens();
