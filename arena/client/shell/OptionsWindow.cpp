/*
 * Builds the options window and the bar whose icon opens it, and keeps that icon hidden while
 * another page or window needs the screen. The options screen reaches the arena through slots in
 * the static OptionManager services, which a component on the window fills with calls into the
 * shell, the login view and the scene loader. BuildOptionsWindow comes first, since BuildTopIcons
 * takes its result. A tap on the icon then activates the window, and its Back button closes it
 * through the WindowView.
 */
#include "arena/client/shell/OptionsWindow.h"

#include <string>
#include <vector>

#include "arena/client/accounts/login/LoginManagerView.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/menu/TopIconManager.h"
#include "arena/client/kit/menu/WindowView.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/world/story/ChapterSelectionManager.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "foundation/GameStringPool.h"
#include "foundation/OptionManager.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/SoundPlayer.h"
#include "foundation/TextUpdater.h"
#include "foundation/records/SceneCode.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

// What the options screen asks of the arena, answered while the window exists.
class OptionsAnswers : public Component {
 protected:
  // The slots are bound with this component as their owner, and the handlers capture nothing: they
  // look up the sound player, login view or store when called. A missing one means no sound, no
  // login step, or a device counted as unregistered.
  void Initialise() override {
    OptionManager::Services& s = OptionManager::services;
    s.PlayClick.Set(this, [] {
      if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayOneShot("click");
    });
    s.GoToAboutPage.Set(this, [] { ShellPort::Get().GoToAboutPage(); });
    s.TryDisconnectAndQuit.Set(this, [](bool hard) { return ShellPort::Get().TryDisconnectAndQuit(hard); });
    s.GoToLoginMenu.Set(this, [] { ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::Login); });
    s.LoginAs.Set(this, [] {
      if (LoginManagerView* login = LoginManagerView::Instance()) login->LoginAs();
    });
    s.IsDeviceRegistered.Set(this, [] {
      const PlayerData* store = PlayerData::Instance();
      return store && store->IsDeviceRegistered();
    });
    s.Username.Set(this, [] { return ShellPort::Get().Username(); });
    s.LoadScene.Set(this, [](const std::string& name) {
      // The name must equal an entry of SceneCode exactly. The return after a match keeps the
      // warning below for unknown names, which load nothing.
      for (const auto& entry : EnumEntries(SceneCode{}))
        if (name == entry.name) {
          SceneLoaderMediator::LoadScene(entry.value);
          return;
        }
      Log::Warning("the options asked for a scene the arena has not: " + name);
    });
  }
};

// The icons show where the screen leaves them room: over the title and the lobby's own page, while
// no window or other page lies over it.
class TopIconsPlace : public Component {
 public:
  Ref<SceneObject> icons;
  // Windows over the menus that are not on the window stack (the gem store): the icons hide under them.
  std::vector<Ref<SceneObject>> covers;

 protected:
  void Tick() override {
    // Flips the state only when it disagrees with Free, so SetActive is called on a change and not
    // in each frame. The flipped object is the bar's child; the bar that carries this component
    // stays active and goes on checking.
    if (icons && icons->ActiveSelf() != Free()) icons->SetActive(!icons->ActiveSelf());
  }

 private:
  bool Free() const {
    for (const Ref<SceneObject>& cover : covers)
      if (cover && cover->ActiveInHierarchy()) return false;
    // Without a lent port there is no shell to ask, so IsLent is tested before Get; no menu means
    // no icons.
    const kit::Menu* menu = ShellPort::IsLent() ? ShellPort::Get().CurrentMenu() : nullptr;
    if (!menu) return false;
    const auto type = menu->MenuType();
    // The title qualifies as it is, the lobby only while on its main sub menu.
    const bool ownPage = type == kit::Menu::TypeOfMenu::TouchScreen ||
                         (type == kit::Menu::TypeOfMenu::Lobby && menu->IsOnMainSubMenu());
    if (!ownPage) return false;
    if (const world::TileWorldView* tiles = world::TileWorldView::Shown(); tiles && tiles->Object()->ActiveInHierarchy())
      return false;
    if (ChapterSelectionManager* page = ChapterSelectionManager::Instance(); page && page->Object()->ActiveInHierarchy())
      return false;
    const WindowStack* stack = WindowStack::Instance();
    const WindowView* top = stack ? stack->CurrentOpenWindows.Last() : nullptr;
    // An empty stack leaves the icons room, and so does a menu on top of it; another kind of
    // window on top hides them.
    return !top || WindowStack::IsMenu(top->Object());
  }
};

Button* TextButton(SceneObject* parent, const std::string& name, Vector2 size) {
  Button* button = DefaultControls::CreateButton(parent, name, "", size);
  button->TargetGraphic()->SetColor({0.26f, 0.34f, 0.52f, 1});
  if (Label* label = button->Object()->GetComponentInChildren<Label>(true)) label->SetColor({0.96f, 0.97f, 1, 1});
  return button;
}

}  // namespace

SceneObject* BuildOptionsWindow(SceneObject* root, SceneObject* registerWindow) {
  OptionManager* screen = OptionManager::CreateScreen(root);
  // The menus' own registration window, not the template's empty one.
  if (registerWindow) {
    // The placeholder is destroyed while the screen still refers to it; after the assignment below
    // this function would have no hold on it.
    if (SceneObject* placeholder = screen->_register_window.Get()) SceneObject::Destroy(placeholder);
    screen->_register_window = registerWindow;
  }
  SceneObject* window = screen->Object();
  window->SetActive(false);
  // Opaque: the menu below must not show through the rows.
  if (Image* panel = window->GetComponent<Image>()) panel->SetColor({0.12f, 0.13f, 0.16f, 1});
  // It covers the whole screen: no backdrop behind it.
  window->AddComponent<WindowView>()->IsBlurrable = false;
  window->AddComponent<OptionsAnswers>();
  // The screen template binds the authoring tool's entry (shown in a developer run only).
  if (screen->_assetMakerButton)
    if (Button* toTool = screen->_assetMakerButton->GetComponentInChildren<Button>(true))
      toTool->onClick.Add(screen, [screen] { screen->GoToAssetMaker(); });
  Button* back = TextButton(window, "BackButton", {300, 70});
  if (Label* label = back->Object()->GetComponentInChildren<Label>(true)) {
    label->SetText(kit::MenuText("MENU_BACK"));
    label->Object()->AddComponent<kit::MenuTextLabel>()->key = "MENU_BACK";
  }
  back->onClick.Add(window, [window] {
    if (auto* view = window->GetComponent<WindowView>()) view->Close();
  });
  RectTransform::Get(back->Object())->SetAnchoredPosition({740, 460});
  return window;
}

// Both windows may be null: the icon then just clicks, and no gem store is watched. If the options
// window's parent is a direct child of root, the bar takes over its sibling index: with the parent
// at 5, the bar gets 5 and the parent moves to 6, drawn later and so on top.
SceneObject* BuildTopIcons(SceneObject* root, SceneObject* optionsWindow, SceneObject* gemWindow) {
  SceneObject* bar = SceneObject::Create("TopIcons", root);
  RectTransform::Get(bar)->Stretch();
  // Below the lobby's row of buttons, at the right.
  SceneObject* icons = SceneObject::Create("Icons", bar);
  RectTransform::Get(icons)->Stretch();
  Button* options = TextButton(icons, "OptionsIcon", {240, 76});
  RectTransform* rt = RectTransform::Get(options->Object());
  rt->SetAnchors({1, 1}, {1, 1});
  rt->SetPivot({1, 1});
  // Anchors and pivot sit in the top right corner, so the offset counts from there: the 240 by 76
  // button spans 30 to 270 units from the right edge and 160 to 236 from the top.
  rt->SetAnchoredPosition({-30, -160});
  if (Label* label = options->Object()->GetComponentInChildren<Label>(true)) {
    label->SetText(GameStringPool::GetString(StringValueType::OPTION));
    FollowLanguage(label->Object(), StringValueType::OPTION, 18);
  }
  options->Object()->AddComponent<TopIcon>()->_type = TopIcon::TopIconType::Option;
  Ref<SceneObject> window = optionsWindow;
  options->onClick.Add(bar, [window] {
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayOneShot("click");
    if (window) window->SetActive(true);
  });
  bar->AddComponent<TopIconManager>();
  TopIconsPlace* place = bar->AddComponent<TopIconsPlace>();
  place->icons = icons;
  if (gemWindow) place->covers.push_back(gemWindow);
  // Below the options screen, which covers it while open.
  if (optionsWindow && optionsWindow->Parent() && optionsWindow->Parent()->Parent() == root)
    bar->SetSiblingIndex(optionsWindow->Parent()->SiblingIndex());
  return bar;
}
