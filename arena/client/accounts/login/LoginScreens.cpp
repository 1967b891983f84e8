/*
 * Builds the title menu and the login menu in code and registers them as templates, next to tour
 * versions that open themselves. Small helpers make the captions, buttons and fields; the panel
 * builders lay these out and store them in the panel's view; BuildLoginMenu then hands the three
 * views to LoginManagerView. A built menu is still closed and its Init has not run: its user calls
 * Menu::Init and then SetIsOpen, as the preview components do on their first frame. Object names
 * matter as well as positions, since parts are found by paths such as
 * "NewAccount/CreateRow/Create".
 */
#include "arena/client/accounts/login/LoginScreens.h"
#include "arena/client/accounts/AccountsPalette.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <string>

#include "arena/client/accounts/login/CreateAccountRules.h"
#include "arena/client/accounts/login/LoginCommand.h"
#include "arena/client/accounts/login/LoginManagerView.h"
#include "arena/client/accounts/login/SignInViewManager.h"
#include "arena/client/accounts/login/TouchScreenView.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/widgets/StringValueLabel.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using kit::Menu;

namespace {

using namespace accounts_palette;

constexpr const char* kTexts = "Setup/LoginTexts";
constexpr Color kBack{0.09f, 0.1f, 0.15f, 1};

void Place(SceneObject* o, Vector2 at) { RectTransform::Get(o)->SetAnchoredPosition(at); }

// A label of the login texts file (`key`) or of the shared string table (`shared`).
Label* Caption(SceneObject* parent, const std::string& name, const std::string& key, float size, Vector2 box, Vector2 at) {
  return kit::CreateMenuCaption(parent, name, key, kTexts, size, box, at, kText);
}

Button* MakeButton(SceneObject* parent, const std::string& name, Vector2 size, Vector2 at, Color colour) {
  // The caption's size follows the button's height: a button 120 high gets 0.36 * 120 = 43.2, one
  // 110 high gets 39.6. A caller that wants another size sets it on the label afterwards.
  return kit::CreateMenuButton(parent, name, size, at, colour, size.y * 0.36f, kText);
}

Label* ButtonLabel(Button* button) { return kit::MenuButtonCaption(button); }

// A button whose caption is a login text.
Button* TextButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size, Vector2 at,
                   Color colour) {
  Button* button = MakeButton(parent, name, size, at, colour);
  kit::FollowMenuText(ButtonLabel(button), key, kTexts);
  return button;
}

// A button whose caption is a text of the shared table.
Button* SharedButton(SceneObject* parent, const std::string& name, StringValueType key, Vector2 size, Vector2 at,
                     Color colour) {
  Button* button = MakeButton(parent, name, size, at, colour);
  // The label gets a component that holds the key, not a fixed string, so no text is looked up
  // here.
  ButtonLabel(button)->Object()->AddComponent<kit::StringValueLabel>()->key = key;
  return button;
}

InputField* Field(SceneObject* parent, const std::string& name, StringValueType hint, Vector2 at) {
  // The field is 96 high, so rows need centres further apart than that: 120 apart leaves a gap of
  // 24, and the 110 used for a new account leaves 14.
  InputField* field = DefaultControls::CreateInputField(parent, name, "", {820, 96});
  // The cast gives null when the placeholder is missing or is no Label; the field then simply has
  // no hint.
  if (auto* placeholder = dynamic_cast<Label*>(field->Placeholder()))
    placeholder->Object()->AddComponent<kit::StringValueLabel>()->key = hint;
  Place(field->Object(), at);
  return field;
}

// A holder object at a place, for the parts a panel shows or hides as a whole.
SceneObject* Holder(SceneObject* parent, const std::string& name, Vector2 size, Vector2 at) {
  SceneObject* o = SceneObject::Create(name, parent);
  RectTransform::Get(o)->SetSizeDelta(size);
  Place(o, at);
  return o;
}

// The common base of both menus: a stretched object with its Menu component and a full background.
// An empty `title` means no caption at all, which the title screen uses because it shows the
// game's name instead.
SceneObject* MenuObject(SceneObject& parent, const std::string& name, Menu::TypeOfMenu code, const std::string& title) {
  SceneObject* o = SceneObject::Create(name, &parent);
  RectTransform::Get(o)->Stretch();
  o->AddComponent<Menu>()->_menuType = code;
  // The background takes raycasts itself, so a tap beside the buttons lands on this menu and not
  // on what lies behind it.
  DefaultControls::CreatePanel(o, "Background", kBack)->SetRaycastTarget(true);
  if (!title.empty()) Caption(o, "Title", title, 92, {1500, 150}, {0, 400});
  return o;
}

// Builds both first choices, quick play and offline play, in the same two places (note at 230,
// button at 110). They would cover each other if shown together, so the view must keep one pair
// hidden.
ChooseAccountView* BuildChoose(SceneObject* menu) {
  Image* panel = DefaultControls::CreateImage(menu, "ChooseAccount", {1000, 620}, kPanel);
  Place(panel->Object(), {0, -60});
  auto* view = panel->Object()->AddComponent<ChooseAccountView>();
  SceneObject* p = panel->Object();
  view->descriptionObject = Caption(p, "Description", "LOGIN_QUICK_PLAY_NOTE", 36, {900, 90}, {0, 230})->Object();
  view->quickPlayObject = SharedButton(p, "QuickPlay", StringValueType::QUICK_PLAY, {640, 120}, {0, 110}, kGreen)->Object();
  // The same places off the phones: the offline play the local backend serves.
  view->offlineNoteObject = Caption(p, "OfflineNote", "LOGIN_OFFLINE_NOTE", 34, {900, 90}, {0, 230})->Object();
  view->offlineObject = TextButton(p, "PlayOffline", "LOGIN_PLAY_OFFLINE", {640, 120}, {0, 110}, kGreen)->Object();
  view->existingAccountObject = TextButton(p, "ExistingAccount", "LOGIN_EXISTING_ACCOUNT", {640, 120}, {0, -40}, kBlue)->Object();
  view->newAccountObject = TextButton(p, "NewAccount", "LOGIN_NEW_ACCOUNT", {640, 120}, {0, -200}, kGreen)->Object();
  return view;
}

// Two fields, the login button, the way to a new account and a bottom row of three platform
// sign-ins. The row's buttons are 330 wide with centres 350 apart, so 20 stays free between them;
// a fourth would not fit in the panel's 1100.
ExistingAccountView* BuildExisting(SceneObject* menu) {
  Image* panel = DefaultControls::CreateImage(menu, "ExistingAccount", {1100, 760}, kPanel);
  Place(panel->Object(), {0, -80});
  SceneObject* p = panel->Object();
  auto* view = p->AddComponent<ExistingAccountView>();
  view->usernameObject = Field(p, "Username", StringValueType::EMAIL, {0, 280})->Object();
  view->passwordObject = Field(p, "Password", StringValueType::PASSWORD, {0, 160})->Object();
  view->loginObject = SharedButton(p, "Login", StringValueType::LOGIN, {520, 110}, {0, 30}, kGreen)->Object();
  view->orObject = Caption(p, "Or", "LOGIN_OR", 38, {400, 60}, {0, -70})->Object();
  view->registerObject = SharedButton(p, "Register", StringValueType::REGISTER, {520, 110}, {0, -165}, kBlue)->Object();
  view->googleObject = TextButton(p, "Google", "LOGIN_GOOGLE", {330, 100}, {-350, -300}, kGrey)->Object();
  view->gameCenterObject = TextButton(p, "GameCenter", "LOGIN_GAME_CENTER", {330, 100}, {0, -300}, kGrey)->Object();
  view->facebookObject = TextButton(p, "Facebook", "LOGIN_FACEBOOK", {330, 100}, {350, -300}, kGrey)->Object();
  return view;
}

CreateAccountView* BuildNew(SceneObject* menu) {
  Image* panel = DefaultControls::CreateImage(menu, "NewAccount", {1100, 700}, kPanel);
  Place(panel->Object(), {0, -80});
  SceneObject* p = panel->Object();
  auto* view = p->AddComponent<CreateAccountView>();
  view->_emailField = Field(p, "Email", StringValueType::EMAIL, {0, 250});
  view->_pwdField = Field(p, "Password", StringValueType::PASSWORD, {0, 140});
  view->_pwd2Field = Field(p, "Password2", StringValueType::CONFIRM_PASSWORD, {0, 30});
  Caption(p, "Rules", "LOGIN_PASSWORD_RULE", 32, {900, 50}, {0, -50});
  // Why Create cannot be pressed yet; the view writes it as the fields change.
  Label* reason = DefaultControls::CreateLabel(p, "Reason", "", 30, {1000, 50});
  reason->SetAlignment(TextAnchor::MiddleCenter);
  reason->SetColor({1, 0.62f, 0.5f, 1});
  Place(reason->Object(), {0, -100});
  view->_reasonText = reason;
  // The row holds Create at its own centre, so moving the row moves the button. At -185 and 110
  // high it spans -240 to -130; the form button at -295 and 70 high spans -330 to -260. That
  // leaves 20 between them and 20 above the panel's lower edge at -350, so a change to one
  // position or height affects the others.
  SceneObject* row = Holder(p, "CreateRow", {520, 110}, {0, -185});
  Button* create = SharedButton(row, "Create", StringValueType::CREATE, {520, 110}, {0, 0}, kGreen);
  view->_createBtn = create;
  // The fields start empty, so Create starts greyed; the view's OnEndEdit decides from then on.
  create->SetInteractable(false);
  // The paged form, for an account with a user name too: below Create, never under it.
  Button* form = MakeButton(p, "RegisterForm", {560, 70}, {0, -295}, kBlue);
  Label* caption = ButtonLabel(form);
  // Replaces the size that MakeButton derived from the height, 0.36 * 70 = 25.2.
  caption->SetFontSize(30);
  // This caption comes from a different text file than kTexts, which is why the button is not made
  // with TextButton.
  kit::FollowMenuText(caption, "LOGIN_REGISTER_FORM", "Setup/LoginRegisterTexts");
  form->onClick.Add(view, [] { ShellPort::Get().GoToMenuOfType(Menu::TypeOfMenu::Register); });
  return view;
}

// The tour's login menu: prepared and open at once, on one panel.
class LoginPreview : public Component {
 public:
  LoginManagerView::LoginWindowMode mode = LoginManagerView::LoginWindowMode::ChooseAccount;

 protected:
  // The menu is opened before the mode is set, because LoginManagerView goes to ChooseAccount
  // whenever it is shown. In the other order, opening could replace the panel that was asked for.
  void OnFirstFrame() override {
    if (auto* menu = Object()->GetComponentInChildren<Menu>(true)) {
      menu->Init();
      menu->SetIsOpen(true);
    }
    if (auto* view = Object()->GetComponentInChildren<LoginManagerView>(true)) view->SetMode(mode);
  }
};

// Opens the title menu for the tour; unlike the login preview it has no panel to pick.
class TitlePreview : public Component {
 protected:
  void OnFirstFrame() override {
    if (auto* menu = Object()->GetComponentInChildren<Menu>(true)) {
      menu->Init();
      menu->SetIsOpen(true);
    }
  }
};

}  // namespace

SceneObject* BuildTouchScreenMenu(SceneObject& parent) {
  SceneObject* o = MenuObject(parent, "Menu TouchScreen", Menu::TypeOfMenu::TouchScreen, "");
  Caption(o, "GameName", "LOGIN_GAME_NAME", 160, {1600, 240}, {0, 220});
  Caption(o, "Tagline", "LOGIN_TAGLINE", 48, {1500, 80}, {0, 60});
  SceneObject* mask = DefaultControls::CreatePanel(o, "BgMask", {0, 0, 0, 0.6f})->Object();
  Button* enter = MakeButton(o, "EnterButton", {820, 150}, {0, -200}, kGreen);
  // The view receives its parts only after AddComponent returns, so code that runs while it is
  // being added cannot use them yet.
  auto* view = o->AddComponent<TouchScreenView>();
  view->_bgMask = mask;
  view->_enterBtn = enter;
  return o;
}

SceneObject* BuildLoginMenu(SceneObject& parent) {
  SceneObject* o = MenuObject(parent, "Menu Login", Menu::TypeOfMenu::Login, "LOGIN_TITLE");
  o->AddComponent<SignInViewManager>();
  ChooseAccountView* choose = BuildChoose(o);
  ExistingAccountView* existing = BuildExisting(o);
  CreateAccountView* created = BuildNew(o);
  Button* back = TextButton(o, "ReturnButton", "LOGIN_RETURN", {320, 100}, {200, -90}, kGrey);
  // An anchored position counts from the anchors, so the button is placed again once it is tied to
  // the top left corner. With a centred pivot, {200, -90} and a size of 320 by 100 leave 40 free
  // to the left and 40 above.
  RectTransform::Get(back->Object())->SetAnchors({0, 1}, {0, 1});
  Place(back->Object(), {200, -90});
  auto* view = o->AddComponent<LoginManagerView>();
  view->_chooseAcc = choose;
  view->_existingAcc = existing;
  view->_newAcc = created;
  view->_returnBtn = back;
  // All three panels start hidden to agree with the view's starting mode, Null, which shows none
  // of them. SetMode brings one up later.
  for (SceneObject* panel : {choose->Object(), existing->Object(), created->Object()}) panel->SetActive(false);
  return o;
}

// Registers the two real menus first, then the tour's four stops: the title and one for each login
// panel. Each stop needs its template registered under exactly the path that is given to
// ArenaScreens.
void RegisterAccountsLoginScreens() {
  Templates::Register("Prefabs/Menus/TouchScreen", [](SceneObject& root) { BuildTouchScreenMenu(root); });
  Templates::Register("Prefabs/Menus/Login", [](SceneObject& root) { BuildLoginMenu(root); });
  Templates::Register("Prefabs/Tour/Accounts/Title", [](SceneObject& root) {
    // The menu stretches only over its parent, so the tour's root has to be stretched too for the
    // menu to fill the screen.
    RectTransform::Get(&root)->Stretch();
    BuildTouchScreenMenu(root);
    root.AddComponent<TitlePreview>();
  });
  ArenaScreens::Add({"accounts", "accounts-title", "Prefabs/Tour/Accounts/Title"});
  using Mode = LoginManagerView::LoginWindowMode;
  const struct {
    const char* name;
    Mode mode;
  } panels[] = {{"choose", Mode::ChooseAccount}, {"existing", Mode::ExistingAccount}, {"new", Mode::NewAccount}};
  for (const auto& panel : panels) {
    // The short name goes into both the path and the screen's name: "new" gives
    // "Prefabs/Tour/Accounts/Login-new" and "accounts-login-new".
    const std::string path = std::string("Prefabs/Tour/Accounts/Login-") + panel.name;
    const Mode mode = panel.mode;
    // The mode is captured by value because the builder is kept and run later, when the loop and
    // its table are gone.
    Templates::Register(path, [mode](SceneObject& root) {
      RectTransform::Get(&root)->Stretch();
      BuildLoginMenu(root);
      // The mode is set right after the component is added, before the first frame on which
      // OnFirstFrame reads it.
      root.AddComponent<LoginPreview>()->mode = mode;
    });
    ArenaScreens::Add({"accounts", std::string("accounts-login-") + panel.name, path});
  }
}
