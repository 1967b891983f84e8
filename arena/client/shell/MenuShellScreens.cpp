#include "arena/client/shell/MenuShellScreens.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <string>

#include "arena/client/accounts/AccountsMediator.h"
#include "arena/client/accounts/login/GemWindowManager.h"
#include "arena/client/accounts/login/IAPManager.h"
#include "arena/client/accounts/login/LoginCommand.h"
#include "arena/client/accounts/login/LoginManagerView.h"
#include "arena/client/accounts/login/LoginScreens.h"
#include "arena/client/accounts/login/RegisterScreens.h"
#include "arena/client/accounts/login/RegisterView.h"
#include "arena/client/hub/characters/CharacterCreationView.h"
#include "arena/client/hub/characters/CharacterScreens.h"
#include "arena/client/hub/characters/CharacterSelectionView.h"
#include "arena/client/hub/characters/CharacterStatsView.h"
#include "arena/client/hub/descriptions/ShopView.h"
#include "arena/client/accounts/online/OnlineLobbyRequests.h"
#include "arena/client/accounts/online/OnlineScreens.h"
#include "arena/client/accounts/rankings/RankingsScreens.h"
#include "arena/client/hub/items/ItemsScreens.h"
#include "arena/client/hub/menu/AboutPage.h"
#include "arena/client/hub/menu/HubMenuScreens.h"
#include "arena/client/hub/menu/LobbyScreens.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/effects/BlurBackground.h"
#include "arena/client/kit/items/CurrencyView.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/popups/PopUpScreens.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/client/kit/ports/WorldSeams.h"
#include "arena/client/shell/CharacterCommands.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/MenuManagerMediator.h"
#include "arena/client/shell/MenuManagerView.h"
#include "arena/client/shell/OptionsWindow.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "arena/client/world/WorldTexts.h"
#include "platform/binding/Context.h"
#include "platform/binding/MediationBinder.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using kit::Menu;

namespace {

// Opens one menu once the menu manager is there, when nothing else chose one (the stand-in shell has
// no sign-in flow to open the first menu).
class OpenFirstMenu : public Component {
 public:
  // BuildShellRoot overwrites this with the menu its template asks for.
  Menu::TypeOfMenu code = Menu::TypeOfMenu::TouchScreen;

 protected:
  // Retries each tick until the mediator exists, acts once, then switches itself off.
  void Tick() override {
    if (!MenuManagerMediator::Instance()) return;
    // A menu that is already current wins: nothing is opened, but the component is still disabled
    // below, so it can't interfere later.
    if (!ShellPort::Get().CurrentMenu()) {
      // Back in the hub from a battle or a mini-game, still signed in: the hub's start asked for the
      // lobby before these menus were up, so the lobby entry is made now.
      const ClientManager* client = ClientManager::Instance();
      if (code == Menu::TypeOfMenu::TouchScreen && client && client->State != ClientManager::ClientState::Outside)
        MenuManagerMediator::EnterLobbyMenu();
      else
        ShellPort::Get().GoToMenuOfType(code);
    }
    SetEnabled(false);
  }
};

// Builds the text key of a menu's title. No separators are added between words, so the name
// "TouchScreen" gives "MENU_TOUCHSCREEN". The cast to unsigned char is needed because toupper is
// undefined for negative char values.
std::string KeyOf(Menu::TypeOfMenu code) {
  std::string name = EnumToString(code);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "MENU_" + name;
}

// The text is looked up now for the first display, and the key is also left on a MenuTextLabel
// beside the label. Both must come from the same key.
Label* AddText(SceneObject* parent, const std::string& name, const std::string& key, float size, Vector2 box) {
  Label* label = DefaultControls::CreateLabel(parent, name, kit::MenuText(key), size, box);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->Object()->AddComponent<kit::MenuTextLabel>()->key = key;
  return label;
}

// The button is created with an empty caption, which is then filled through its "Text" child so
// that the child can carry the text key too. A button without such a child stays blank but is
// still returned.
Button* AddButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size) {
  Button* button = DefaultControls::CreateButton(parent, name, "", size);
  button->TargetGraphic()->SetColor({0.26f, 0.34f, 0.52f, 1});
  if (SceneObject* text = button->Object()->FindChild("Text")) {
    auto* label = text->GetComponent<Label>();
    label->SetText(kit::MenuText(key));
    label->SetFontSize(34);
    label->SetColor({0.96f, 0.97f, 1, 1});
    text->AddComponent<kit::MenuTextLabel>()->key = key;
  }
  return button;
}

void BuildStandInMenu(SceneObject* parent, Menu::TypeOfMenu code) {
  SceneObject* o = SceneObject::Create(std::string("Menu ") + EnumToString(code), parent);
  RectTransform::Get(o)->Stretch();
  auto* menu = o->AddComponent<Menu>();
  menu->_menuType = code;
  Image* back = DefaultControls::CreatePanel(o, "Background", {0.1f, 0.11f, 0.15f, 1});
  back->SetRaycastTarget(true);
  Label* title = AddText(o, "Title", KeyOf(code), 88, {1400, 140});
  RectTransform::Get(title->Object())->SetAnchoredPosition({0, 380});
  Button* backButton = AddButton(o, "BackButton", "MENU_BACK", {320, 100});
  RectTransform* br = RectTransform::Get(backButton->Object());
  // Both anchors sit at the top left corner, so the position below counts from there: 200 to the
  // right and 90 down, whatever the screen's size.
  br->SetAnchors({0, 1}, {0, 1});
  br->SetAnchoredPosition({200, -90});
  backButton->onClick.Add(menu, [menu] { menu->GoToPreviousMenu(); });
  Label* note = AddText(o, "StandIn", "MENU_STAND_IN", 44, {1200, 80});
  RectTransform::Get(note->Object())->SetAnchoredPosition({0, 260});
  note->SetColor({0.75f, 0.78f, 0.85f, 1});
}

// The menus built so far; the others are stand-ins.
bool IsBuilt(Menu::TypeOfMenu code) {
  return code == Menu::TypeOfMenu::TouchScreen || code == Menu::TypeOfMenu::Login || code == Menu::TypeOfMenu::Register ||
         code == Menu::TypeOfMenu::Lobby ||
         code == Menu::TypeOfMenu::CharacterCreation || code == Menu::TypeOfMenu::CharacterSelection ||
         code == Menu::TypeOfMenu::WorldArena || code == Menu::TypeOfMenu::SurvivalMode ||
         code == Menu::TypeOfMenu::OnlineArena ||
         code == Menu::TypeOfMenu::Leaderboards || code == Menu::TypeOfMenu::TrophyRoom ||
         code == Menu::TypeOfMenu::PlayerViewer || code == Menu::TypeOfMenu::About ||
         code == Menu::TypeOfMenu::InventorySelect;
}

// Adds the menu of one code under the manager. The manager must already carry its MenuManagerView,
// because the About case writes to it without a check.
void BuildMenu(SceneObject* manager, Menu::TypeOfMenu code) {
  switch (code) {
    case Menu::TypeOfMenu::TouchScreen: BuildTouchScreenMenu(*manager); break;
    case Menu::TypeOfMenu::Login: BuildLoginMenu(*manager); break;
    case Menu::TypeOfMenu::Register: BuildRegisterMenu(*manager); break;
    case Menu::TypeOfMenu::Lobby: BuildLobbyMenu(*manager); break;
    case Menu::TypeOfMenu::CharacterCreation: BuildCharacterCreationMenu(*manager); break;
    case Menu::TypeOfMenu::CharacterSelection: BuildCharacterSelectionMenu(*manager); break;
    case Menu::TypeOfMenu::WorldArena: BuildWorldArenaMenu(*manager); break;
    case Menu::TypeOfMenu::SurvivalMode: BuildSurvivalMenu(*manager); break;
    case Menu::TypeOfMenu::OnlineArena: BuildOnlineArenaMenu(*manager); break;
    case Menu::TypeOfMenu::Leaderboards: BuildStatisticsMenu(*manager); break;
    // Pages of the statistics menu, not menus of their own.
    case Menu::TypeOfMenu::TrophyRoom: case Menu::TypeOfMenu::PlayerViewer: break;
    case Menu::TypeOfMenu::InventorySelect: BuildInventoryMenu(*manager); break;
    case Menu::TypeOfMenu::About: manager->GetComponent<MenuManagerView>()->_aboutPage = BuildAboutMenu(*manager); break;
    // A code without a case of its own lands here, so a newly added code gets a working
    // placeholder with a back button.
    default: BuildStandInMenu(manager, code); break;
  }
}

// The order of the calls matters: children added later lie over earlier ones, and windows are
// stored in the view before the steps that read them back. Returns the manager's object, not the
// root.
SceneObject* BuildShellRoot(SceneObject& root, Menu::TypeOfMenu first) {
  RectTransform::Get(&root)->Stretch();
  root.AddComponent<MenuShellContextView>();
  root.AddComponent<MenuShellPackage>();
  root.AddComponent<AccountsMediator>();
  // The gem store: the purchase service's listener, lent before the menus' pages first show.
  root.AddComponent<IAPManager>();
  SceneObject* shell = BuildMenuShell(root);
  // Over the menus; the current menu or page says whether it shows.
  SceneObject* currencies = BuildCurrencyBar(&root);
  currencies->SetActive(false);
  shell->GetComponent<MenuManagerView>()->_currencyViewerParent = currencies;
  // The gem store's window over the menus.
  shell->GetComponent<MenuManagerView>()->_gemWindow = BuildGemWindow(&root);
  shell->GetComponent<MenuManagerView>()->_registerDeviceWindow = BuildRegisterAccountWindow(&root);
  // The options, from the top bar's icon over every menu.
  MenuManagerView* view = shell->GetComponent<MenuManagerView>();
  // The options window takes the register window and the icons take the options and gem windows,
  // so all of these must be built and stored by now.
  BuildTopIcons(&root, BuildOptionsWindow(&root, view->_registerDeviceWindow.Get()), view->_gemWindow.Get());
  // The backdrop the open windows share; it moves behind the top window.
  PopUpScreens::CreateBlurBackground(&root);
  // Over everything of the menus: the celebrations of a purchase, a spell or a trophy, and the
  // server's notices.
  Templates::Instantiate("Prefabs/Hub/QuickUIAnimations", &root);
  Templates::Instantiate("Prefabs/Hub/NotificationBanner", &root);
  root.AddComponent<OpenFirstMenu>()->code = first;
  return shell;
}

// The tour's shop inside the real menus: the lobby's shop page under the currency bar it asks for,
// with balances a player would have (the bar reads the signed-in player's; the tour has none).
class ShopPagePreview : public Component {
 protected:
  // Works in two steps over several ticks. With a menu current from the first tick, tick 1 opens
  // the shop page, ticks 2 and 3 wait, and tick 4 writes the balances and ends the work.
  void Tick() override {
    ++_frames;
    kit::Menu* current = ShellPort::Get().CurrentMenu();
    if (!current) return;
    if (!_opened) {
      current->GoToSubMenu(SubMenu::SubMenuType::Shop);
      _opened = true;
      return;
    }
    if (_frames < 4) return;  // the bar's views take their first (empty) balances first
    for (CurrencyView* view : Object()->GetComponentsInChildren<CurrencyView>(true)) {
      view->value = -1;  // a shown balance, not a change
      // Gem views show 86; views of any other currency type show 12450.
      view->SetValue(view->currencyType == CurrencyView::CurrencyType::Gem ? 86 : 12450);
    }
    SetEnabled(false);
  }

 private:
  // Counts every tick, including those before a menu is current.
  int _frames = 0;
  bool _opened = false;
};

}  // namespace

// Two kinds of pairs are made here: a signal with the command that its dispatch runs, and a view
// with the mediator that serves it. A new request or view of the shell needs its pair here or in
// one of the two helpers at the end.
void MenuShellPackage::MapBindings(CommandBinder& commands, InjectionBinder&, MediationBinder& mediation) {
  // The menus' back step from the first menu asks to quit; from fighter selection, to leave.
  commands.Bind<QuitGameSignal, QuitGameCommand>();
  commands.Bind<PromptExitToLoginSignal, PromptExitToLoginCommand>();
  // OpenFirstMenu waits for this mediator's instance, and nothing else here creates one: without
  // the pair the shell would stay without an open menu.
  mediation.Bind<MenuManagerView, MenuManagerMediator>();
  mediation.Bind<LoginManagerView, LoginManagerMediator>();
  commands.Bind<LoginSignal, LoginCommand>();
  mediation.Bind<BlurBackground, BackgroundBlurrMediator>();
  // The fighter menus and their requests.
  mediation.Bind<CharacterCreationView, CharacterCreationMediator>();
  mediation.Bind<CharacterSelectionView, CharacterSelectionMediator>();
  mediation.Bind<CharacterStatsView, CharacterStatsMediator>();
  commands.Bind<CharacterStatsAllocationSignal, CharacterStatsAllocationCommand>();
  commands.Bind<CreateCharacterSignal, CreateCharacterCommand>();
  commands.Bind<SelectCharacterSignal, SelectCharacterCommand>();
  commands.Bind<CharacterDeleteSignal, CharacterDeleteCommand>();
  commands.Bind<CharacterSelectSecondTierSignal, CharacterSelectSecondTierCommand>();
  mediation.Bind<ShopView, ShopMediator>();
  mediation.Bind<CurrencyView, CurrencyMediator>();
  BindOnlineLobbyRequests(commands, mediation);
  BindRegisterRequests(commands, mediation);
}

// The context has to be created before it can be started.
void MenuShellContextView::Initialise() {
  CreateContext<Context>(*this);
  StartContext();
}

// The view is added before the menus because building the About page stores its result there. The
// caller gets the manager back to attach the windows that live outside it.
SceneObject* BuildMenuShell(SceneObject& parent) {
  SceneObject* manager = SceneObject::Create("MenuManager", &parent);
  RectTransform::Get(manager)->Stretch();
  manager->AddComponent<MenuManagerView>();
  for (int32_t v = static_cast<int32_t>(Menu::TypeOfMenu::TouchScreen); v <= static_cast<int32_t>(Menu::TypeOfMenu::GameSlotSelect); ++v)
    BuildMenu(manager, static_cast<Menu::TypeOfMenu>(v));
  return manager;
}

void RegisterArenaMenuShellScreens() {
  Templates::Register("Prefabs/Menus/MenuShell",
                      [](SceneObject& root) { BuildShellRoot(root, Menu::TypeOfMenu::TouchScreen); });
  ArenaScreens::Add({"shell", "shell-menus", "Prefabs/Menus/MenuShell"});
  Templates::Register("Prefabs/Menus/Tour/ShopPage", [](SceneObject& root) {
    // Starts at the lobby because the shop is a page of the lobby menu, which the preview then
    // turns to.
    BuildShellRoot(root, Menu::TypeOfMenu::Lobby);
    root.AddComponent<ShopPagePreview>();
  });
  ArenaScreens::Add({"shell", "shell-shop-currencies", "Prefabs/Menus/Tour/ShopPage"});
  // The touch screen is left out, as the plain shell above already starts there.
  for (int32_t v = static_cast<int32_t>(Menu::TypeOfMenu::Login); v <= static_cast<int32_t>(Menu::TypeOfMenu::GameSlotSelect); ++v) {
    const auto code = static_cast<Menu::TypeOfMenu>(v);
    if (IsBuilt(code)) continue;
    std::string path = std::string("Prefabs/Menus/StandIn/") + EnumToString(code);
    // The code is captured by value since the builder runs long after this loop. Each of these
    // templates builds the complete shell, and only the first menu differs.
    Templates::Register(path, [code](SceneObject& root) { BuildShellRoot(root, code); });
    std::string name = EnumToString(code);
    // Only the screen's name is lowered; the template path keeps its case. A code named
    // "GameSlotSelect" gives the screen "menu-gameslotselect" and a path ending in
    // "GameSlotSelect".
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ArenaScreens::Add({"shell", "menu-" + name, path});
  }
}
