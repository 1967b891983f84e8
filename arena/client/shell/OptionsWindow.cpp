#include "arena/client/shell/OptionsWindow.h"

#include <string>

#include "arena/client/accounts/login/LoginManagerView.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/Menu.h"
#include "arena/client/kit/MenuTexts.h"
#include "arena/client/kit/TopIconManager.h"
#include "arena/client/kit/WindowView.h"
#include "arena/client/kit/ports/ShellPort.h"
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
      for (const auto& entry : EnumEntries(SceneCode{}))
        if (name == entry.name) {
          SceneLoaderMediator::LoadScene(entry.value);
          return;
        }
      Log::Warning("the options asked for a scene the arena has not: " + name);
    });
  }
};

Button* TextButton(SceneObject* parent, const std::string& name, Vector2 size) {
  Button* button = DefaultControls::CreateButton(parent, name, "", size);
  button->TargetGraphic()->SetColor({0.26f, 0.34f, 0.52f, 1});
  if (Label* label = button->Object()->GetComponentInChildren<Label>(true)) label->SetColor({0.96f, 0.97f, 1, 1});
  return button;
}

}  // namespace

SceneObject* BuildOptionsWindow(SceneObject* root) {
  OptionManager* screen = OptionManager::CreateScreen(root);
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

SceneObject* BuildTopIcons(SceneObject* root, SceneObject* optionsWindow) {
  SceneObject* bar = SceneObject::Create("TopIcons", root);
  RectTransform* rt = RectTransform::Get(bar);
  rt->SetAnchors({1, 1}, {1, 1});
  rt->SetPivot({1, 1});
  rt->SetSizeDelta({260, 90});
  rt->SetAnchoredPosition({-20, -20});
  Button* options = TextButton(bar, "OptionsIcon", {240, 76});
  if (Label* label = options->Object()->GetComponentInChildren<Label>(true)) {
    label->SetText(GameStringPool::GetString(StringValueType::OPTION));
    FollowLanguage(label->Object(), StringValueType::OPTION, 18);
  }
  options->Object()->AddComponent<TopIcon>()->_type = TopIcon::TopIconType::Option;
  RectTransform::Get(options->Object())->SetAnchoredPosition({0, 0});
  Ref<SceneObject> window = optionsWindow;
  options->onClick.Add(bar, [window] {
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayOneShot("click");
    if (window) window->SetActive(true);
  });
  bar->AddComponent<TopIconManager>();
  // Below the options screen, which covers it while open.
  if (optionsWindow && optionsWindow->Parent() && optionsWindow->Parent()->Parent() == root)
    bar->SetSiblingIndex(optionsWindow->Parent()->SiblingIndex());
  return bar;
}
