/*
 * Builds the pop-up windows, their blurred backdrop and the loading screen out of plain scene
 * objects, and registers four sample screens that show them. CreatePopUpLayer puts the parts
 * together on one root: the binding context, the window stack, the backdrop and the windows, which
 * are handed to a PopUpSubHandler. Each sample lays a mock menu underneath, adds that layer, and
 * leaves the opening of its windows to a component that acts at the first frame. The windows are
 * built switched off, and showing one is a matter of activating its object.
 */
#include "arena/client/kit/popups/PopUpScreens.h"

#include <functional>

#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/effects/BlurBackground.h"
#include "arena/client/kit/popups/LoadingScreen.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/menu/WindowView.h"
#include "foundation/GameStringPool.h"
#include "foundation/TextUpdater.h"
#include "foundation/records/StringValueType.h"
#include "platform/binding/Context.h"
#include "platform/binding/ContextView.h"
#include "platform/binding/MediationBinder.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

constexpr const char* kShell = "Sprites/Arena/Shell/";

// Callers pass the bare name: "PopUpFrame" loads "Sprites/Arena/Shell/PopUpFrame".
SpritePtr ShellSprite(const std::string& name) { return Sprite::Load(kShell + name); }

// Anchors at the parent's two corners with no offsets make the object fill its parent and follow
// its size, so a size given earlier no longer counts.
void Stretch(SceneObject* o) {
  RectTransform* rt = RectTransform::Get(o);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 0});
}

// Positions grow to the right and upwards: the quick pop-up's 380 is near the top, the buttons'
// -170 near the bottom of their panel.
void Place(SceneObject* o, Vector2 at) { RectTransform::Get(o)->SetAnchoredPosition(at); }

// The text starts empty and centred, and shrinks to fit its box, from fontSize down to 16. A
// caller that wants a fixed size has to turn this off afterwards.
Label* AddText(SceneObject* parent, const std::string& name, Vector2 size, Vector2 at, float fontSize) {
  Label* label = DefaultControls::CreateLabel(parent, name, "", fontSize, size);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetRichText(true);
  label->SetAutoSize(true, 16, fontSize);
  Place(label->Object(), at);
  return label;
}

// The caption is left empty for whoever shows the window. It shrinks to fit, down to 16, so that
// longer translations still have a chance to stay inside the button.
Button* AddButton(SceneObject* parent, const std::string& name, const std::string& sprite, Vector2 at) {
  Button* button = DefaultControls::CreateButton(parent, name, "", {260, 80});
  if (auto* image = button->Object()->GetComponent<Image>()) image->SetSprite(ShellSprite(sprite));
  if (auto* label = button->Object()->GetComponentInChildren<Label>(true)) label->SetAutoSize(true, 16, 32);
  Place(button->Object(), at);
  return button;
}

// The three pictures lie on the same spot and all start hidden; PopUpIcon holds a reference to
// each, so one can be switched on to suit the message.
PopUpIcon* AddIcon(SceneObject* panel, Vector2 at) {
  SceneObject* holder = SceneObject::Create("PopUpIcon", panel);
  RectTransform::Get(holder)->SetSizeDelta({96, 96});
  Place(holder, at);
  auto* icon = holder->AddComponent<PopUpIcon>();
  auto make = [&](const char* name, const char* sprite) {
    Image* image = DefaultControls::CreateImage(holder, name, {96, 96});
    image->SetSprite(ShellSprite(sprite));
    // The icon is only decoration and must not catch taps.
    image->SetRaycastTarget(false);
    image->Object()->SetActive(false);
    return Ref<SceneObject>(image->Object());
  };
  icon->_warningIcon = make("Warning", "WarningIcon");
  icon->_errorIcon = make("Error", "ErrorIcon");
  icon->_successIcon = make("Success", "SuccessIcon");
  return icon;
}

// A message window: icon, text and two buttons on a framed panel.
PopUpWindow* AddMessageWindow(SceneObject* parent, const std::string& name, PopUpWindow::PopUpWindowType type) {
  WindowView* view = PopUpScreens::CreateWindow(parent, name, {900, 480}, "PopUpFrame");
  SceneObject* window = view->Object();
  // CreateWindow gives the frame this exact name, and the lookup depends on it.
  SceneObject* panel = window->FindChild("Panel");
  auto* popUp = window->AddComponent<PopUpWindow>();
  popUp->_windowType = type;
  popUp->_popUpIcon = AddIcon(panel, {0, 120});
  popUp->_window_message = AddText(panel, "Message", {780, 170}, {0, -20}, 40);
  popUp->_yes_button = AddButton(panel, "YesButton", "ButtonYes", {-160, -170});
  popUp->_no_button = AddButton(panel, "NoButton", "ButtonNo", {160, -170});
  popUp->SelectableObjectList = {popUp->_yes_button.Get(), popUp->_no_button.Get()};
  // An active window counts as open and would stand on the window stack, so it is switched off
  // until someone shows it.
  window->SetActive(false);
  return popUp;
}

// Runs `fn` at the stop's first frame, once the pop-up layer has set itself up.
class TourStart : public Component {
 public:
  std::function<void()> fn;

 protected:
  void OnFirstFrame() override {
    if (fn) fn();
  }
};

// Starts a binding context for the tree this component stands in, as soon as it is set up.
class PopUpContextView : public ContextView {
 protected:
  void Initialise() override {
    CreateContext<Context>(*this);
    StartContext();
  }
};

// Pairs the backdrop with the mediator that serves it; without this line the backdrop would get
// none.
class PopUpPackage : public BindingPackage {
 protected:
  void MapBindings(CommandBinder&, InjectionBinder&, MediationBinder& mediation) override {
    mediation.Bind<BlurBackground, BackgroundBlurrMediator>();
  }
};

// A mock menu behind the windows: coloured tiles and a title, so the backdrop's blur shows.
void AddMenuBehind(SceneObject* root) {
  Image* back = DefaultControls::CreatePanel(root, "MenuBehind", {0.16f, 0.2f, 0.3f, 1});
  back->SetRaycastTarget(false);
  const Color tiles[] = {{0.84f, 0.25f, 0.27f, 1}, {0.96f, 0.8f, 0.28f, 1}, {0.33f, 0.7f, 0.38f, 1}, {0.26f, 0.46f, 0.84f, 1}};
  for (int i = 0; i < 8; ++i) {
    Image* tile = DefaultControls::CreateImage(back->Object(), "Tile", {200, 200}, tiles[i % 4]);
    tile->SetRaycastTarget(false);
    // Eight tiles run from x = -770 to -770 + 7 * 220 = 770, evenly about the centre. Even ones
    // sit low and odd ones high, and the four colours come round twice.
    Place(tile->Object(), {-770.f + 220.f * static_cast<float>(i), (i % 2) ? 260.f : -260.f});
  }
  Label* title = AddText(back->Object(), "Title", {1400, 160}, {0, 0}, 120);
  title->SetText(GameStringPool::GetString(StringValueType::ARENA_TITLE));
}

// Makes the template's root fill the screen area it is given and returns it as the pointer that
// the builders take.
SceneObject* StopRoot(SceneObject& root) {
  Stretch(&root);
  return &root;
}

// The function is set after the component is added, which is early enough because it is not read
// until the first frame.
void AddStart(SceneObject* root, std::function<void()> fn) { root->AddComponent<TourStart>()->fn = std::move(fn); }

}  // namespace

namespace PopUpScreens {

// Makes a full-size window with a framed panel in it. The window comes back active, so a caller
// that wants it closed at first must switch it off. Callers find the panel by the name "Panel", so
// that name must not change.
WindowView* CreateWindow(SceneObject* parent, const std::string& name, Vector2 panelSize, const std::string& frameSprite) {
  SceneObject* window = SceneObject::Create(name, parent);
  window->AddComponent<RectTransform>();
  Stretch(window);
  Image* panel = DefaultControls::CreateImage(window, "Panel", panelSize);
  panel->SetSprite(ShellSprite(frameSprite));
  return window->AddComponent<WindowView>();
}

// Two full-size layers are made, one with the blur material and one in a plain dark tint. This
// function chooses neither; BlurBackground, added once both exist, is the component in charge of
// them.
SceneObject* CreateBlurBackground(SceneObject* parent) {
  SceneObject* backdrop = SceneObject::Create("BlurBackground", parent);
  backdrop->AddComponent<RectTransform>();
  Stretch(backdrop);
  Image* blurred = DefaultControls::CreateImage(backdrop, "Blurred", {1920, 1080}, {0, 0, 0, 0.85f});
  blurred->SetMaterial(Material::Blur());
  Image* plain = DefaultControls::CreateImage(backdrop, "Plain", {1920, 1080}, {0.04f, 0.05f, 0.08f, 0.8f});
  for (Image* image : {blurred, plain}) {
    Stretch(image->Object());
    // Each layer is a button over its own picture, so a tap beside the window lands on the
    // backdrop and not on the menu behind it.
    image->Object()->AddComponent<Button>()->SetTargetGraphic(image);
  }
  backdrop->AddComponent<BlurBackground>();
  return backdrop;
}

// Makes the message, reconnect, loading and quick windows under the holder, all switched off, and
// gives them to the handler at the very end, when each is complete.
void CreatePopUpWindows(SceneObject* holder, PopUpSubHandler& handler) {
  PopUpWindow* message = AddMessageWindow(holder, "PopUpWindow", PopUpWindow::PopUpWindowType::PopUpWindow);
  PopUpWindow* reconnect = AddMessageWindow(holder, "ReconnectWindow", PopUpWindow::PopUpWindowType::ReconnectWindow);

  WindowView* loadingView = CreateWindow(holder, "LoadingPopUp", {700, 220}, "QuickFrame");
  auto* loading = loadingView->Object()->AddComponent<PopUpWindow>();
  loading->_windowType = PopUpWindow::PopUpWindowType::LoadingWindow;
  loading->_window_message = AddText(loadingView->Object()->FindChild("Panel"), "Message", {600, 120}, {0, 0}, 48);
  // Undoes the fitting and centring that AddText set up. At a fixed size and aligned left, the
  // text keeps its start in place when its length changes.
  loading->_window_message->SetAutoSize(false);
  loading->_window_message->SetAlignment(TextAnchor::MiddleLeft);
  Place(loading->_window_message->Object(), {60, 0});
  loadingView->IsInteractable = false;
  loadingView->Object()->SetActive(false);

  // The quick pop-up stands alone near the top, over everything, without a backdrop.
  SceneObject* quickObject = SceneObject::Create("QuickPopUp", holder);
  quickObject->AddComponent<RectTransform>();
  Stretch(quickObject);
  Image* quickPanel = DefaultControls::CreateImage(quickObject, "Panel", {900, 140});
  quickPanel->SetSprite(ShellSprite("QuickFrame"));
  // Taps pass through the panel to whatever lies beneath.
  quickPanel->SetRaycastTarget(false);
  Place(quickPanel->Object(), {0, 380});
  // Unlike the other three, this object gets no WindowView, the part that would put it on the
  // window stack and bring up the backdrop.
  auto* quick = quickObject->AddComponent<QuickPopUpWindow>();
  quick->_windowType = PopUpWindow::PopUpWindowType::QuickPopUpWindow;
  quick->_window_message = AddText(quickPanel->Object(), "Message", {840, 100}, {0, 0}, 40);
  quickObject->SetActive(false);

  handler._popUpWindow = message;
  handler._reconnectWindow = reconnect;
  handler._loadingPopUp = loading;
  handler._quickPopUp = quick;
}

// The handler may already have made its windows while it was being added, depending on where this
// is called from. Asking for the message window first makes sure there is one set and not two.
PopUpSubHandler* CreatePopUps(SceneObject* parent) {
  SceneObject* holder = SceneObject::Create("PopUps", parent);
  holder->AddComponent<RectTransform>();
  Stretch(holder);
  auto* handler = holder->AddComponent<PopUpSubHandler>();
  // Made outside a scene's build, the handler has set itself up at once, with windows of its own.
  if (!handler->GetPopUpWindow()) CreatePopUpWindows(holder, *handler);
  return handler;
}

// The fill is 880 by 24 inside a back of 900 by 36, which leaves a rim of 10 at the sides and 6
// above and below.
SceneObject* CreateLoadingScreen(SceneObject* parent) {
  Image* screen = DefaultControls::CreatePanel(parent, "LoadingScreen", {0.05f, 0.06f, 0.1f, 1});
  Label* title = AddText(screen->Object(), "Loading", {900, 120}, {0, 60}, 56);
  FollowLanguage(title->Object(), StringValueType::LOADING);  // in the language of the moment it shows
  Image* back = DefaultControls::CreateImage(screen->Object(), "BarBack", {900, 36});
  back->SetSprite(ShellSprite("BarBack"));
  Place(back->Object(), {0, -80});
  Image* fill = DefaultControls::CreateImage(back->Object(), "BarFill", {880, 24});
  fill->SetSprite(ShellSprite("BarFill"));
  fill->SetType(ImageType::Filled);
  // The bar grows by uncovering its picture, not by resizing it: a fill amount of 0.5 shows half
  // of the 880.
  fill->SetFillMethod(FillMethod::Horizontal);
  auto* bar = back->Object()->AddComponent<LoadingBar>();
  bar->_greenBar = fill;
  // No separate screen object is set, so the component shows and hides the very object it stands
  // on. It switches that object off during its own set-up, and the screen therefore starts hidden.
  auto* loading = screen->Object()->AddComponent<LoadingScreen>();
  loading->_loadingBar = bar;
  return screen->Object();
}

// The context, its bindings and the window stack go on the root before any window is made. The
// backdrop is created ahead of the pop-ups and so comes before them among the root's children.
PopUpSubHandler* CreatePopUpLayer(SceneObject* root) {
  root->AddComponent<PopUpContextView>();
  root->AddComponent<PopUpPackage>();
  root->AddComponent<WindowStack>();
  CreateBlurBackground(root);
  return CreatePopUps(root);
}

}  // namespace PopUpScreens

// Registers a builder for each sample and then lists the samples. A builder only fills the root it
// is given when its template is made. The windows open at the first frame, and the handler is held
// by a Ref and checked there, since it may be gone by then.
void RegisterArenaPopUpScreens() {
  Templates::Register("Prefabs/PopUps/TourMessage", [](SceneObject& r) {
    SceneObject* root = StopRoot(r);
    AddMenuBehind(root);
    PopUpSubHandler* handler = PopUpScreens::CreatePopUpLayer(root);
    AddStart(root, [h = Ref<PopUpSubHandler>(handler)] {
      // Both buttons get empty actions, as the sample is only there to be looked at.
      if (h)
        h->ShowPopUp(WarningCategory::Warning, StringValueType::QUIT_GAME, StringValueType::YES, [] {},
                     StringValueType::CANCEL, [] {});
    });
  });
  Templates::Register("Prefabs/PopUps/TourLoading", [](SceneObject& r) {
    SceneObject* root = StopRoot(r);
    AddMenuBehind(root);
    PopUpSubHandler* handler = PopUpScreens::CreatePopUpLayer(root);
    AddStart(root, [h = Ref<PopUpSubHandler>(handler)] {
      if (h) h->ShowLoadingPopUp(10, false);
    });
  });
  Templates::Register("Prefabs/PopUps/TourStackedWindows", [](SceneObject& r) {
    SceneObject* root = StopRoot(r);
    AddMenuBehind(root);
    PopUpScreens::CreatePopUpLayer(root);
    SceneObject* windows = SceneObject::Create("Windows", root);
    windows->AddComponent<RectTransform>();
    Stretch(windows);
    // Moves the windows to just after the mock menu, ahead of the backdrop and the pop-ups, which
    // were created earlier.
    windows->SetSiblingIndex(1);
    WindowView* first = PopUpScreens::CreateWindow(windows, "WindowA", {1100, 700}, "WindowFrame");
    Label* a = AddText(first->Object()->FindChild("Panel"), "Text", {900, 120}, {0, 200}, 48);
    a->SetText(GameStringPool::GetString(StringValueType::WAITING_FOR_PLAYERS));
    WindowView* second = PopUpScreens::CreateWindow(windows, "WindowB", {800, 400}, "WindowFrame");
    // Shifts the second window right and down, so the first stays partly visible behind it.
    Place(second->Object()->FindChild("Panel"), {120, -120});
    Label* b = AddText(second->Object()->FindChild("Panel"), "Text", {700, 200}, {0, 0}, 44);
    b->SetText(GameStringPool::GetString(StringValueType::FAILED_BUY_NOT_ENOUGH_GEMS));
    // Both are closed here and opened in the start function, so they go through the normal opening
    // one after the other: A first, then B on top of it on the stack.
    first->Object()->SetActive(false);
    second->Object()->SetActive(false);
    AddStart(root, [a = Ref<SceneObject>(first->Object()), b = Ref<SceneObject>(second->Object())] {
      if (a) a->SetActive(true);
      if (b) b->SetActive(true);
    });
  });
  Templates::Register("Prefabs/PopUps/TourQuick", [](SceneObject& r) {
    SceneObject* root = StopRoot(r);
    AddMenuBehind(root);
    PopUpSubHandler* handler = PopUpScreens::CreatePopUpLayer(root);
    // Set while building, because the pop-up is shown from the start function at the first frame.
    handler->_quickPopUp->initial_time = 30;
    AddStart(root, [h = Ref<PopUpSubHandler>(handler)] {
      if (h) h->ShowQuickPopUp(GameStringPool::GetString(StringValueType::GET_GEM));
    });
  });
  // The last field must match a name registered above letter for letter, as that is how the screen
  // finds its template.
  ArenaScreens::Add({"kit", "popup-message", "Prefabs/PopUps/TourMessage"});
  ArenaScreens::Add({"kit", "popup-loading", "Prefabs/PopUps/TourLoading"});
  ArenaScreens::Add({"kit", "popup-stacked-windows", "Prefabs/PopUps/TourStackedWindows"});
  ArenaScreens::Add({"kit", "popup-quick", "Prefabs/PopUps/TourQuick"});
}
