/*
 * Builds the tutorial window and its page sets from a JSON document and shows the set that matches
 * a waiting mini game. CreateFor makes the window and hands it the screen; GetTutorialFor finds
 * the page template by parsing its name back into a game type; OnSkip turns pages until none is
 * left. A missing page set and the last skip both end in CloseWindow, which tells the screen that
 * the tutorial is closed. RegisterZorvTutorialTemplates has to run first, as windows and pages are
 * found by template path.
 */
#include "zorv/screens/ZorvTutorial.h"
#include "foundation/records/StringValueType.h"
#include "zorv/screens/ZorvWindow.h"

#include <nlohmann/json.hpp>

#include "foundation/GameStringPool.h"
#include "foundation/ImageAlternator.h"
#include "foundation/LanguageInfo.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Resources.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"

using namespace platform;

namespace {
std::string FileName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void ZorvTutorialScreen::Initialise() {
  Object()->SetName("Panel");
  currentScreenIndex = -1;
  TryShowNextScreen();
}

bool ZorvTutorialScreen::TryShowNextScreen() {
  if (_screens.empty()) return false;
  // Counts from -1, so the first call shows page 0. With two pages the third call moves the index
  // to 2 and returns false, leaving page 1 visible while the window closes.
  ++currentScreenIndex;
  if (currentScreenIndex >= static_cast<int>(_screens.size())) return false;
  for (size_t i = 0; i < _screens.size(); ++i)
    if (_screens[i]) _screens[i]->SetActive(static_cast<int>(i) == currentScreenIndex);
  return true;
}

void ZorvTutorialBabe::PlayClip(const std::shared_ptr<AudioClip>& clip) { SoundPlayer::PlayClip(clip, 1); }

void ZorvTutorialBabe::OnFirstFrame() {
  if (auto* look = Object()->GetComponentInChildren<ImageAlternator>(true); look && Random::Range(0, 2) == 0)
    look->SetAlternateIndex(0);
}

void ZorvTutorial::Initialise() {
  ZorvWindow::Initialise();
  if (_skipBtn) {
    _skipAnimator = _skipBtn->GetComponentInChildren<Animator>(true);
    if (Button* b = _skipBtn->GetComponentInChildren<Button>(true)) {
      b->onClick.Clear();
      b->onClick.Add(this, [this] { OnSkip(); });
    }
  }
  // Page sets already under the window are removed so that they do not show beside the one loaded
  // later.
  for (ZorvTutorialScreen* pages : Object()->GetComponentsInChildren<ZorvTutorialScreen>(true))
    SceneObject::Destroy(pages->Object());
}

std::string ZorvTutorial::GetTutorialFor(const ::MiniGame* mini) {
  if (!mini || mini->Type() == MiniGameType::Null) {
    Log::Debug("<color=red>NULL game or Tutorial...</color>");
    return {};
  }
  std::vector<std::string> paths = Templates::ListFolder(Folder);
  bool any = false;
  for (const std::string& path : paths) {
    // The folder also holds the window's own template; names that are not a game type are passed
    // over.
    std::optional<MiniGameType> type = EnumParse<MiniGameType>(FileName(path), false);
    if (!type) continue;
    any = true;
    Log::Debug("Looking at: " + EnumToString(*type));
    if (*type == mini->Type()) return path;
  }
  if (!any) Log::Debug("<color=red>TUTORIAL NOT FOUND..... </color>" + mini->Object()->Name());
  return {};
}

void ZorvTutorial::LoadTutorialForMiniGame(::MiniGame* mini) {
  // Stored before the search, because the early exits call CloseWindow, which needs it to notify
  // the waiting screen.
  MiniGame = mini;
  const std::string path = GetTutorialFor(mini);
  if (path.empty()) {
    CloseWindow();
    return;
  }
  Log::Debug("LoadTutorialForMiniGame tutorial for " + mini->Object()->Name());
  SceneObject* pages = Templates::Instantiate(path, Object());
  if (!pages) {
    CloseWindow();
    return;
  }
  // The window template adds Dim, Window and Skip in that order, so index 2 puts the pages over
  // the frame and under the Skip button.
  pages->SetSiblingIndex(2);
  pages->SetLocalScale({1, 1});
  pages->SetActive(true);
  CurrentTutorial = pages->GetComponent<ZorvTutorialScreen>();
  // Waits for the end of the frame, so that siblings moved during this frame do not end up above
  // the window.
  Updater::InvokeAtEndOfFrame([this] { BringToFront(); }, this);
}

void ZorvTutorial::OnSkip() {
  if (_skipAnimator) _skipAnimator->SetTrigger("Skip");
  ZorvSounds::PlayClick();
  if (CurrentTutorial && CurrentTutorial->TryShowNextScreen()) return;
  CloseWindow();
}

void ZorvTutorial::BringToFront() { Object()->SetAsLastSibling(); }

void ZorvTutorial::CloseWindow() {
  ZorvWindow::CloseWindow();
  // The base class has only hidden the window so far. The screen is told once: the reference is
  // cleared afterwards, so another close before the delayed destruction does not tell it again.
  if (MiniGame) MiniGame->OnTutorialClosed();
  MiniGame = nullptr;
  SceneObject::Destroy(Object(), 0.1f);
}

// True means the window was made and a given screen gets OnTutorialClosed from it, possibly before
// this call returns if no page set fits. False means that call will not come from here.
bool ZorvTutorial::CreateFor(SceneObject* parent, ::MiniGame* screen) {
  const std::string path = std::string(Folder) + "/" + WindowName;
  if (!Templates::Exists(path)) return false;
  SceneObject* o = Templates::Instantiate(path, parent);
  ZorvTutorial* tutorial = o ? o->GetComponent<ZorvTutorial>() : nullptr;
  if (!tutorial) return false;
  o->SetLocalScale({1, 1});
  // Activated before loading: a missing page set closes the window during the load, and activating
  // it afterwards would show it again.
  o->SetActive(true);
  tutorial->LoadTutorialForMiniGame(screen);
  return true;
}

// ---- Templates ----

namespace {
SpritePtr Picture(const char* path) {
  std::shared_ptr<Texture> t = Texture::Load(path);
  if (!t) return nullptr;
  return Sprite::Create(t, IntRect{0, 0, t->Width(), t->Height()}, {0.5f, 0.5f}, 100, path);
}

std::string CurrentLanguageName() {
  LanguageType language = Option::Instance() ? Option::Instance()->Language() : LanguageType::English;
  return EnumToString(language);
}

// Picks the current language, then English, then empty text. The choice is made when the page is
// built, so a page already built keeps its language.
std::string PageText(const nlohmann::json& page) {
  const std::string language = CurrentLanguageName();
  if (page.contains(language) && page[language].is_string()) return page[language].get<std::string>();
  if (page.contains("English") && page["English"].is_string()) return page["English"].get<std::string>();
  return {};
}
}  // namespace

void RegisterZorvTutorialTemplates() {
  const std::string folder = std::string(ZorvTutorial::Folder) + "/";
  Templates::Register(folder + ZorvTutorial::WindowName, [](SceneObject& root) {
    auto* tutorial = root.AddComponent<ZorvTutorial>();
    tutorial->_priority = 20;
    root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    DefaultControls::CreatePanel(&root, "Dim", {0, 0, 0, 0.7f});
    Image* frame = DefaultControls::CreateImage(&root, "Window", {1300, 760}, {0.13f, 0.14f, 0.2f, 1.f});
    (void)frame;
    Button* skip = DefaultControls::CreateButton(&root, "Skip", "", {380, 100});
    FollowLanguage(skip->Object(), StringValueType::CONTINUE);
    RectTransform::Get(skip->Object())->SetAnchoredPosition({0, -300});
    tutorial->_skipBtn = skip->Object();
  });
  std::optional<std::string> text = Resources::LoadText("ZorvTutorials/Pages");
  // With exceptions turned off a syntax error yields a discarded value, which is not an object, so
  // the check below covers a missing text, bad syntax and a wrong top level alike. The window
  // template is registered by then, so CreateFor still works and the window closes at once for
  // lack of pages.
  nlohmann::json pages = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!pages.is_object()) {
    Log::Error("The tutorial pages could not be read; tutorials are skipped");
    return;
  }
  for (auto& [name, list] : pages.items()) {
    std::optional<MiniGameType> type = EnumParse<MiniGameType>(name, false);
    if (!type || !list.is_array()) {
      Log::Warning("Tutorial pages for an unknown screen: " + name);
      continue;
    }
    // The builder can run after the parsed document is gone, so it captures its own copy of the
    // list.
    nlohmann::json copy = list;
    const MiniGameType t = *type;
    Templates::Register(folder + name, [t, copy](SceneObject& root) {
      root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1300, 600});
      auto* set = root.AddComponent<ZorvTutorialScreen>();
      set->_miniGameType = t;
      int n = 0;
      for (const auto& page : copy) {
        SceneObject* p = SceneObject::Create("Page" + std::to_string(n++), &root);
        p->GetOrAddComponent<RectTransform>()->SetSizeDelta({1200, 500});
        p->AddComponent<ZorvTutorialBabe>();
        // The presenter at the page's left, the words beside her.
        SceneObject* figure = SceneObject::Create("Presenter", p);
        figure->AddComponent<RectTransform>()->SetAnchoredPosition({-470, 60});
        const SpritePtr look = Picture(ZorvTutorialBabe::PictureDefault);
        Image* picture = DefaultControls::CreateImage(figure, "Picture", {225, 300});
        picture->SetSprite(look);
        picture->SetRaycastTarget(false);
        auto* alternator = figure->AddComponent<ImageAlternator>();
        alternator->_defaults = {look};
        alternator->_alternates = {{{Picture(ZorvTutorialBabe::PictureAlternate)}}};
        Label* l = DefaultControls::CreateLabel(p, "Text", PageText(page), 46, {880, 460});
        l->SetWordWrap(true);
        l->SetRichText(true);
        l->SetAutoSize(true, 28, 46);
        l->SetAlignment(TextAnchor::MiddleCenter);
        RectTransform::Get(l->Object())->SetAnchoredPosition({130, 60});
        p->SetActive(false);
        set->_screens.emplace_back(p);
      }
    });
  }
}
