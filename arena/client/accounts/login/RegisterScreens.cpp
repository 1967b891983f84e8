/*
 * The registration form, the account-upgrade window and the user-name prompt are built here in
 * code, object by object, and the finished controls are handed to the views that run them. The
 * views and fields find many children by type or position, so the order and nesting of what is
 * created matter as much as the layout. The registration function at the end puts builders under
 * template paths. Its tour entries reuse the same builders and add a preview component that fills
 * in sample values on the first frame.
 */
#include "arena/client/accounts/login/RegisterScreens.h"

#include <string>
#include <vector>

#include "arena/client/accounts/AccountsPalette.h"
#include "arena/client/accounts/login/RegisterAccount.h"
#include "arena/client/accounts/login/RegisterInputField.h"
#include "arena/client/accounts/login/RegisterView.h"
#include "arena/client/accounts/login/TermsWindow.h"
#include "arena/client/accounts/login/UsernameCheckView.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/widgets/FitLayout.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/widgets/StringValueLabel.h"
#include "arena/client/kit/widgets/WorldScreenScaler.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using kit::Menu;

namespace {

using namespace accounts_palette;

constexpr const char* kTexts = "Setup/LoginRegisterTexts";
constexpr Color kBack{0.09f, 0.1f, 0.15f, 1};
constexpr Color kError{1, 0.45f, 0.42f, 1};

void Place(SceneObject* o, Vector2 at) { RectTransform::Get(o)->SetAnchoredPosition(at); }

Label* Caption(SceneObject* parent, const std::string& name, const std::string& key, float size, Vector2 box, Vector2 at) {
  return kit::CreateMenuCaption(parent, name, key, kTexts, size, box, at, kText);
}

// Unlike Caption it takes no text key: the words are set later by whoever owns the label, as with
// a field's error line.
Label* Plain(SceneObject* parent, const std::string& name, float size, Vector2 box, Vector2 at, Color colour,
             TextAnchor align = TextAnchor::MiddleCenter) {
  return kit::CreateScreenLabel(parent, name, size, box, at, colour, align);
}

// The caption is 0.4 of the button's height, so a height of 110 gives 44 and one of 80 gives 32.
// With an empty key the caption follows no menu text and is left for the caller to fill.
Button* MakeButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size, Vector2 at,
                   Color colour) {
  Button* button = kit::CreateMenuButton(parent, name, size, at, colour, size.y * 0.4f, kText);
  if (Label* caption = kit::MenuButtonCaption(button); caption && !key.empty()) kit::FollowMenuText(caption, key, kTexts);
  return button;
}

// A form field: caption, check mark (the second child), input, error line.
RegisterInputField* BuildField(SceneObject* parent, const std::string& name, Vector2 at) {
  // Measured from the centre, the caption covers y 50 to 110, the input -50 to 50 and the error
  // line -115 to -55, which together fit the height of 230.
  SceneObject* o = SceneObject::Create(name, parent);
  RectTransform::Get(o)->SetSizeDelta({1000, 230});
  Place(o, at);
  Label* caption = Plain(o, "Caption", 40, {900, 60}, {0, 80}, kText, TextAnchor::MiddleLeft);
  // RegisterInputField::Init finds the caption by this marker and the error line by another, so
  // neither depends on its name or position.
  caption->Object()->AddComponent<RegisterInputTitle>();
  // It has to be created right after the caption, because Init takes the child at index 1 as the
  // check mark.
  Image* check = DefaultControls::CreateImage(o, "CheckMark", {70, 70}, kGreen);
  Plain(check->Object(), "Tick", 44, {70, 70}, {0, 0}, kText)->SetText("\u2713");  // a check mark, in every language
  // The input ends at x 450 and the mark, 70 wide, starts at 495 - 35 = 460, so a gap of 10 stays
  // between them.
  Place(check->Object(), {495, 0});
  InputField* input = DefaultControls::CreateInputField(o, "Input", "", {900, 100});
  Place(input->Object(), {0, 0});
  Label* error = Plain(o, "Error", 34, {900, 60}, {0, -85}, kError, TextAnchor::MiddleLeft);
  error->Object()->AddComponent<ErrorText>();
  // The component is only attached here; its type and its form are given later through Init.
  return o->AddComponent<RegisterInputField>();
}

// Shows the panel again that the upgrade's Close hid with its window.
class ShowPanelOnShown : public Component {
 public:
  Ref<SceneObject> panel;

 protected:
  // This sits on the window, which is what gets shown. Close hides both the window and the panel
  // inside it, so showing the window alone would bring back just the shade.
  void OnShown() override {
    if (panel) panel->SetActive(true);
  }
};

}  // namespace

// The view is added after the fields, the terms and the buttons, so the whole form stands under it
// before its references are filled in.
SceneObject* BuildRegisterMenu(SceneObject& parent) {
  SceneObject* o = SceneObject::Create("Menu Register", &parent);
  RectTransform::Get(o)->Stretch();
  o->AddComponent<Menu>()->_menuType = Menu::TypeOfMenu::Register;
  DefaultControls::CreatePanel(o, "Background", kBack)->SetRaycastTarget(true);
  Label* title = Plain(o, "WindowTitle", 84, {1500, 130}, {0, 410}, kText);
  title->SetBold(true);
  // The fields in their type order; pages show one or two of them at a time.
  BuildField(o, "Username", {0, 120});
  // The e-mail pair and the password pair use the same two places, so they must not show together.
  // Within a pair the centres are 250 apart and a field is 230 high, which leaves a gap of 20.
  BuildField(o, "Email", {0, 190});
  BuildField(o, "EmailConfirm", {0, -60});
  BuildField(o, "Password", {0, 190});
  BuildField(o, "PasswordConfirm", {0, -60});

  // Inside the height of 720 the text frame covers y -160 to 380, the toggle -250 to -180 and the
  // link -350 to -270, so nothing overlaps.
  SceneObject* terms = SceneObject::Create("Terms", o);
  RectTransform::Get(terms)->SetSizeDelta({1500, 720});
  Place(terms, {0, 0});
  terms->AddComponent<TermsField>();
  Image* frame = DefaultControls::CreateImage(terms, "TermsWindow", {1500, 540}, kPanel);
  Place(frame->Object(), {0, 110});
  ScrollRect* scroll = DefaultControls::CreateScrollView(frame->Object(), "Scroll", {1440, 500});
  scroll->SetAxes(false, true);
  SceneObject* templ = SceneObject::Create("TextTemplate", scroll->Content()->Object());
  DefaultControls::CreateLabel(templ, "Text", "", 26, {1400, 40})->SetColor(kText);
  frame->Object()->AddComponent<TermsWindow>();
  Toggle* accept = DefaultControls::CreateToggle(terms, "AcceptToggle", "", {1100, 70});
  Place(accept->Object(), {0, -215});
  Button* link = MakeButton(terms, "TermsLink", "REGISTER_TERMS_LINK", {620, 80}, {0, -310}, kGrey);

  Button* previous = MakeButton(o, "Previous", "REGISTER_PREVIOUS", {420, 110}, {-520, -430}, kGrey);
  Button* next = MakeButton(o, "Next", "REGISTER_NEXT", {420, 110}, {520, -430}, kBlue);
  // Register lies exactly on Next, so just one of the two should be visible at a time; the view
  // gets both objects.
  Button* reg = MakeButton(o, "Register", "", {420, 110}, {520, -430}, kGreen);
  // This caption comes from the shared game strings and not from the menu text table, which is why
  // the button was made with an empty key.
  reg->Object()->GetComponentInChildren<Label>(true)->Object()->AddComponent<kit::StringValueLabel>()->key =
      StringValueType::REGISTER;
  auto* view = o->AddComponent<RegisterView>();
  view->_buttonPrevious = previous->Object();
  view->_buttonNext = next->Object();
  view->_buttonRegister = reg->Object();
  view->_termsLinkBtn = link;
  view->_WindowTitle = title;
  kit::FitToScreen(o);
  return o;
}

// The window holds a shade and a layout, and the layout holds the panel. Only the layout is fitted
// to the screen, so the shade keeps covering all of it. The window is returned hidden, and the
// caller shows it when needed.
SceneObject* BuildRegisterAccountWindow(SceneObject* parent) {
  SceneObject* holder = SceneObject::Create("RegisterDeviceWindow", parent);
  RectTransform::Get(holder)->Stretch();
  // The shade takes the taps beside the panel, so they do not reach the screen behind.
  DefaultControls::CreatePanel(holder, "Shade", {0.03f, 0.04f, 0.06f, 0.82f})->SetRaycastTarget(true);
  SceneObject* layout = SceneObject::Create("Layout", holder);
  RectTransform::Get(layout)->Stretch();
  Image* panel = DefaultControls::CreateImage(layout, "RegisterAccount", {1240, 940}, kPanel);
  panel->SetRaycastTarget(true);
  SceneObject* p = panel->Object();
  Caption(p, "Title", "UPGRADE_TITLE", 50, {860, 100}, {70, 390});
  Caption(p, "Note", "UPGRADE_NOTE", 34, {1100, 90}, {0, 300});
  // The outer object is returned and not the input, because RegisterAccount::Init looks for the
  // input among its children. The fields are 100 high and placed 120 apart, so 20 is left between
  // them.
  auto field = [p](const std::string& name, StringValueType hint, float y) {
    SceneObject* o = SceneObject::Create(name, p);
    RectTransform::Get(o)->SetSizeDelta({900, 100});
    Place(o, {0, y});
    InputField* input = DefaultControls::CreateInputField(o, "Input", "", {900, 100});
    // A placeholder may be some other graphic than a label; then the field simply gets no hint.
    if (auto* placeholder = dynamic_cast<Label*>(input->Placeholder()))
      placeholder->Object()->AddComponent<kit::StringValueLabel>()->key = hint;
    return o;
  };
  // On the layout, whose parent is the window: closing hides both.
  auto* view = layout->AddComponent<RegisterAccount>();
  view->_email = field("Email", StringValueType::EMAIL, 180);
  view->_pwd = field("Password", StringValueType::PASSWORD, 60);
  view->_pwd2 = field("Password2", StringValueType::CONFIRM_PASSWORD, -60);
  Button* reg = MakeButton(p, "Register", "", {560, 110}, {0, -180}, kGreen);
  reg->Object()->GetComponentInChildren<Label>(true)->Object()->AddComponent<kit::StringValueLabel>()->key =
      StringValueType::REGISTER;
  view->_register = reg->Object();
  view->_or = Caption(p, "Or", "UPGRADE_OR", 36, {300, 60}, {0, -265})->Object();
  // The three buttons are 340 wide and 370 apart, leaving gaps of 30. OnShown hides those that do
  // not suit the platform: an iPhone keeps the middle one, Android the outer two.
  view->_google = MakeButton(p, "Google", "UPGRADE_GOOGLE", {340, 96}, {-370, -360}, kGrey)->Object();
  view->_ios = MakeButton(p, "GameCenter", "UPGRADE_GAME_CENTER", {340, 96}, {0, -360}, kGrey)->Object();
  view->_facebook = MakeButton(p, "Facebook", "UPGRADE_FACEBOOK", {340, 96}, {370, -360}, kGrey)->Object();
  Button* back = MakeButton(p, "Return", "UPGRADE_RETURN", {210, 76}, {-490, 405}, kGrey);
  view->_return = back->Object();
  holder->AddComponent<ShowPanelOnShown>()->panel = layout;
  kit::FitToScreen(layout);
  holder->SetActive(false);
  return holder;
}

namespace {

// The signature is the one Templates expects, so the window is built straight into the root it is
// given. As in the upgrade window, the shade fills the root and only the layout is fitted.
void BuildUsernameRequestWindow(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  DefaultControls::CreatePanel(&root, "Shade", {0.03f, 0.04f, 0.06f, 0.8f})->SetRaycastTarget(true);
  SceneObject* layout = SceneObject::Create("Layout", &root);
  RectTransform::Get(layout)->Stretch();
  Image* frame = DefaultControls::CreateImage(layout, "Frame", {1100, 640}, kPanel);
  frame->SetRaycastTarget(true);
  SceneObject* f = frame->Object();
  auto* view = root.AddComponent<UsernameCheckView>();
  view->_titleText = Plain(f, "Title", 60, {1000, 90}, {0, 240}, kText);
  view->_explanationText = Caption(f, "Explanation", "USERNAME_PROMPT_EXPLANATION", 36, {1000, 70}, {0, 160});
  // The prompt uses the same kind of field as the form, with its caption, check mark and error
  // line.
  BuildField(f, "Name", {0, -10});
  Button* submit = MakeButton(f, "Submit", "USERNAME_PROMPT_SUBMIT", {420, 110}, {0, -220}, kGreen);
  view->_submitButton = submit;
  kit::FitToScreen(layout);
}

// The tour's form: open on one page, with typed values and the errors they give.
class RegisterPreview : public Component {
 public:
  int32_t page = 0;
  // The index is the field type, from 0 for Username to 4 for PasswordConfirm; an empty entry
  // leaves its field untouched.
  std::vector<std::string> values;  // by field, empty left out
  bool accept = false;

 protected:
  void OnFirstFrame() override {
    auto* menu = Object()->GetComponentInChildren<Menu>(true);
    if (menu) {
      menu->Init();
      menu->SetIsOpen(true);
    }
    auto* view = Object()->GetComponentInChildren<RegisterView>(true);
    if (!view) return;
    // Each value is typed and then its edit is ended by hand, since setting the text does not
    // leave the field. That runs the trim and tells the form, as a real entry would.
    for (size_t i = 0; i < values.size(); ++i) {
      RegisterInputField* field = view->Field(static_cast<int32_t>(i));
      if (!field || values[i].empty()) continue;
      field->InputField->SetText(values[i]);
      field->OnEndEdit(values[i]);
    }
    // The page is turned after all the values are in, and the toggle is set last.
    view->SetCurrentPageIndex(page);
    if (accept && view->TermsConditionsToggle) view->TermsConditionsToggle->SetIsOn(true);
  }
};

class UpgradePreview : public Component {
 protected:
  void OnFirstFrame() override {
    auto* view = Object()->GetComponentInChildren<RegisterAccount>(true);
    if (!view) return;
    // The window is built hidden and has to be shown first: the field getters give null until
    // OnShown has run Init. The two equal passwords and the address then make the Register button
    // appear.
    view->Object()->Parent()->SetActive(true);
    if (view->EmailField()) view->EmailField()->SetText("rookie@example.com");
    for (InputField* field : {view->PwdField(), view->PwdField2()})
      if (field) field->SetText("secret-words");
  }
};

class PromptPreview : public Component {
 protected:
  void OnFirstFrame() override {
    auto* view = Object()->GetComponentInChildren<UsernameCheckView>(true);
    if (!view) return;
    // The check gets an empty name, and the sample name is typed only afterwards, so the screen
    // shows the prompt with its field filled.
    view->CheckForUsername("");
    if (RegisterInputField* field = view->RegisterInputField()) field->InputField->SetText("Rookie7");
  }
};

}  // namespace

// This has to run before any of these paths is asked for. The form and the prompt get a path of
// their own besides the tour's; the upgrade window has only its tour path here.
void RegisterAccountsRegisterScreens() {
  Templates::Register("Prefabs/Menus/Register", [](SceneObject& root) { BuildRegisterMenu(root); });
  // The path comes from the manager's own constant, so the two cannot drift apart.
  Templates::Register(UsernameCheckViewManager::kTemplatePath, BuildUsernameRequestWindow);
  // Leading empty strings skip fields: the "email" stop leaves Username alone and fills fields 1
  // and 2 with addresses that differ in their ending. The "password" stop fills 3 and 4 with words
  // that differ in one capital. The "terms" stop types nothing and only accepts.
  const struct {
    const char* name;
    int32_t page;
    std::vector<std::string> values;
    bool accept;
  } stops[] = {
      {"name", 0, {"ab"}, false},
      {"email", 1, {"", "rookie@example.com", "rookie@example.org"}, false},
      {"password", 2, {"", "", "", "secret-words", "Secret-words"}, false},
      {"terms", 3, {}, true},
  };
  for (const auto& stop : stops) {
    const std::string path = std::string("Prefabs/Tour/Accounts/Register-") + stop.name;
    const int32_t page = stop.page;
    // The builder runs later, when the table on this function's stack is gone, so it captures
    // copies and no reference to the entry.
    const std::vector<std::string> values = stop.values;
    const bool accept = stop.accept;
    Templates::Register(path, [page, values, accept](SceneObject& root) {
      RectTransform::Get(&root)->Stretch();
      BuildRegisterMenu(root);
      // The settings can follow AddComponent because the preview reads them only on the first
      // frame.
      auto* preview = root.AddComponent<RegisterPreview>();
      preview->page = page;
      preview->values = values;
      preview->accept = accept;
    });
    // The stop "name", for instance, becomes the screen "accounts-register-name" at the path
    // "Prefabs/Tour/Accounts/Register-name".
    ArenaScreens::Add({"accounts", std::string("accounts-register-") + stop.name, path});
  }
  Templates::Register("Prefabs/Tour/Accounts/Upgrade", [](SceneObject& root) {
    // The builder stretches only the window it creates, so the root is stretched here. The
    // prompt's builder below does that for its root itself.
    RectTransform::Get(&root)->Stretch();
    BuildRegisterAccountWindow(&root);
    root.AddComponent<UpgradePreview>();
  });
  ArenaScreens::Add({"accounts", "accounts-upgrade", "Prefabs/Tour/Accounts/Upgrade"});
  Templates::Register("Prefabs/Tour/Accounts/UsernamePrompt", [](SceneObject& root) {
    BuildUsernameRequestWindow(root);
    root.AddComponent<PromptPreview>();
  });
  ArenaScreens::Add({"accounts", "accounts-username-prompt", "Prefabs/Tour/Accounts/UsernamePrompt"});
}
