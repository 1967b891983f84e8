/*
 * Creates the shared windows on demand, asks the player questions through one pop-up, and
 * registers the templates these windows are made from. Init connects the run code to the windows:
 * hooks and events lead to functions that look up the current manager, make the window at first
 * use and activate it. Activation then runs the window's own OnShown, which registers and places
 * it. RegisterZorvWindowTemplates must run before a window is first requested, since Create works
 * from template paths. The quit screen pauses the game while it is open, and the warning text
 * blinks until it is killed.
 */
#include "zorv/screens/ZorvWindowManager.h"

#include <exception>

#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/RichText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameTapScreen.h"
#include "zorv/screens/ZorvGameOptions.h"
#include "zorv/screens/ZorvInventory.h"
#include "zorv/screens/ZorvLootWindow.h"
#include "zorv/screens/ZorvSpellWindow.h"
#include "zorv/screens/ZorvTipWindow.h"
#include "zorv/screens/ZorvItemDescriptionWindow.h"
#include "zorv/screens/ZorvNotifications.h"
#include "zorv/screens/ZorvPurchaseWindow.h"
#include "zorv/screens/ZorvScreenDimmer.h"
#include "zorv/screens/ZorvTutorial.h"

using namespace platform;


namespace {
void Click() {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("click", 1);
}
}  // namespace

// ---- Pop-up ----

void ZorvConfirmationPopUp::ShowPopUp(const std::string& text, std::vector<ZorvPopUpButton> buttons) {
  // One pop-up object serves the whole manager, so a new question replaces an open one; the old
  // actions are dropped without being run.
  _shownText = text;
  _actions = std::move(buttons);
  if (_text) _text->SetText(text);
  for (size_t i = 0; i < _buttons.size(); ++i) {
    if (!_buttons[i]) continue;
    // Buttons and actions are matched by index: with one action only button 0 is shown, and the
    // caption of button 1 is left as it was.
    const bool shown = i < _actions.size();
    _buttons[i]->SetActive(shown);
    if (shown)
      if (Label* caption = _buttons[i]->GetComponentInChildren<Label>(true)) caption->SetText(_actions[i].Text);
  }
  Object()->SetActive(true);
  // Placed explicitly as well, since a pop-up that is already open is not opened anew by the line
  // above.
  PlaceByPriority(this);
}

bool ZorvConfirmationPopUp::Press(size_t index) {
  if (index >= _actions.size() || !Object()->ActiveSelf()) return false;
  // Answered once: a later back-out or press of a stale question runs nothing.
  std::function<void()> action = std::move(_actions[index].Action);
  // Cleared and closed before the action runs, because the action may ask the next question
  // through this same pop-up; doing either afterwards would wipe or hide that question.
  _actions.clear();
  Close();
  if (action) action();
  return true;
}

// Calls the base version by name: the override below would answer the question instead of just
// hiding it.
void ZorvConfirmationPopUp::Close() { ZorvWindow::CloseWindow(); }

void ZorvConfirmationPopUp::CloseWindow() {
  // A question with a no button is answered no, whatever its no action; a message with only a yes
  // button runs that button's action.
  if (_actions.size() >= 2) Press(1);
  else if (_actions.size() == 1 && _actions[0].Action) Press(0);
  else Close();
}

// ---- Quit screen ----

void ZorvQuitScreen::Initialise() {
  ZorvWindow::Initialise();
  std::vector<Button*> buttons = Object()->GetComponentsInChildren<Button>(true);
  // Buttons are taken in hierarchy order, so the template has to create Quit before Resume.
  if (!buttons.empty()) buttons[0]->onClick.Add(this, [this] { Quit(); });
  if (buttons.size() > 1) buttons[1]->onClick.Add(this, [this] { Resume(); });
}

void ZorvQuitScreen::OnShown() {
  // Must come before the base call, which adds this screen to the open list; afterwards CloseLast
  // could pick the quit screen itself.
  ZorvWindow::CloseLast();
  ZorvWindow::OnShown();
  Updater::SetPaused(true);
  if (MiniGame* screen = MiniGameManager::MiniGame()) screen->SetPaused(true);
  s_instance.Claim(this);
}

void ZorvQuitScreen::OnHidden() {
  ZorvWindow::OnHidden();
  Updater::SetPaused(false);
  if (MiniGame* screen = MiniGameManager::MiniGame()) screen->SetPaused(false);
  s_instance.Release(this);
}

void ZorvQuitScreen::OnDestroyed() {
  ZorvWindow::OnDestroyed();
  // Still being the claimed instance means that OnHidden has not run, so the pause is lifted here;
  // otherwise the updater would stay paused with no screen left to resume it.
  if (s_instance.Get() == this) {
    s_instance.Release(this);
    Updater::SetPaused(false);
  }
}

void ZorvQuitScreen::Resume() {
  Click();
  CloseWindow();
}

void ZorvQuitScreen::Quit() {
  Click();
  // Closing first lifts the pause through OnHidden, so it is not carried over to the tap screen.
  CloseWindow();
  ZorvGameManager::ApplicationLoseFocus();
  ZorvGameManager::GoToTapScreenInstant();
}

// ---- Warning ----

void ZorvWarning::OnFirstFrame() {
  // The two strings differ by a trailing underscore; showing them in turn gives a blinking cursor.
  textToTypeArray = {textToType, textToType + "_"};
  if (!_text) _text = Object()->GetComponentInChildren<Label>(true);
  if (_text) _text->SetText("");
  // A start time set beforehand is kept, so the one-second life can be counted from an earlier
  // moment.
  if (StartTime <= 0) StartTime = Time::GameTime();
  struct Blink {
    // A static function with a pointer parameter: coroutine parameters are kept in its frame,
    // whereas the captures of a lambda would die with the lambda object while the routine still
    // runs.
    static Routine Run(ZorvWarning* w) {
      for (;;) {
        if (w->_text) w->_text->SetText(w->textToTypeArray[static_cast<size_t>(w->count)]);
        // The count has to be 0 or 1, the indexes of the two strings; it flips at each step, so
        // the text changes every half second.
        w->count = w->count == 0 ? 1 : 0;
        co_await WaitSeconds(0.5f);
      }
    }
  };
  StartRoutine(Blink::Run(this));
  if (Log::IsDebugBuild()) return Kill();
  try {
    if (_mustBeDestroyed && ZorvGameManager::GameData && ZorvGameManager::GameData->IsGameOver) Kill();
  } catch (...) {
  }
}

void ZorvWarning::Tick() {
  if (_mustBeDestroyed && Time::GameTime() - StartTime >= 1) Kill();
}

void ZorvWarning::Display() {
  if (_text) _text->SetText(textToType);
}

void ZorvWarning::Kill() {
  Object()->SetActive(false);
  SceneObject::Destroy(Object());
}

// ---- Manager ----

void ZorvWindowManager::Initialise() { Init(); }

void ZorvWindowManager::Init() {
  s_instance.Claim(this);
  ZorvWindows::SetHost(this, this);
  MiniGameScreenHooks& hooks = MiniGameScreenHooks::Get();
  hooks.HasWindowOpen.Set(this, [] { return ZorvWindow::HasWindowOpen(); });
  hooks.CloseLastWindow.Set(this, [] { ZorvWindow::CloseLast(); });
  hooks.IsQuitScreenOpen.Set(this, [] { return ZorvQuitScreen::Instance() != nullptr; });
  hooks.ShowQuitScreen.Set(this, [] { ShowQuitScreen(); });
  hooks.ResumeQuitScreen.Set(this, [] {
    if (ZorvQuitScreen::Instance()) ZorvQuitScreen::Instance()->Resume();
  });
  // The shared windows live under this object: an overlay beside it goes just below it, so it
  // never covers a window, open now or opened later.
  hooks.GetFirstWindowIndex.Set(this, [] {
    MiniGameManager* screens = MiniGameManager::Instance();
    // Comparable only when this object is a child of the main canvas; then its own index stands
    // for all its windows. Otherwise the index comes from the open windows and is -1 when none
    // counts.
    if (Instance() && screens && screens->MainCanvas && Instance()->Object()->Parent() == screens->MainCanvas.Get())
      return static_cast<int>(Instance()->Object()->SiblingIndex());
    return ZorvWindow::GetFirstWindowIndex();
  });
  hooks.OpenOptions.Set(this, [] { OpenOptions(); });
  MiniGameTapScreen::CreateTutorial.Set(this, [](SceneObject* parent, MiniGame* screen) {
    return ZorvTutorial::CreateFor(parent, screen);
  });
  if (!_notifications)
    if (SceneObject* o = Create(ZorvNotificationLayer::LayerTemplate)) _notifications = o->GetComponent<ZorvNotificationLayer>();
  if (_notifications) _notifications->Init();
  // Made at the start, so purchases left pending by an earlier run are delivered and credited.
  if (!_purchases) _purchases = std::make_shared<PurchaseManager>();
  // Init may run again.
  ZorvGameManager::OnLootHandedOut.RemoveAll(this);
  ZorvGameManager::OnStoreRequested.RemoveAll(this);
  ZorvGameManager::OnSpellChoiceOffered.RemoveAll(this);
  // As the old handlers were just removed, a second Init still leaves one handler per event, so
  // one reward does not call ShowLoot twice.
  ZorvGameManager::OnSpellChoiceOffered.Add(this, [] { ShowSpellWindow(); });
  ZorvGameManager::OnLootHandedOut.Add(this, [this](const std::vector<ZorvItemData>& items) { ShowLoot(items); });
  ZorvGameManager::OnStoreRequested.Add(this, [] { OpenPurchaseWindow(); });
}

void ZorvWindowManager::ShowLoot(const std::vector<ZorvItemData>& items) { ShowLootWindow(items); }

void ZorvWindowManager::ShowLootWindow(const std::vector<ZorvItemData>& items) {
  // The functions below that open a window share this pattern: without a manager they do nothing,
  // the window is made at first use and kept, and when making it fails the member stays empty, so
  // the next call tries again. An empty loot list opens nothing.
  if (!Instance() || items.empty()) return;
  if (!Instance()->_lootWindow)
    if (SceneObject* o = Instance()->Create(LootWindowTemplate)) Instance()->_lootWindow = o->GetComponent<ZorvLootWindow>();
  if (!Instance()->_lootWindow) return;
  Instance()->_lootWindow->Object()->SetActive(true);
  Instance()->_lootWindow->SetLoot(items);
}

void ZorvWindowManager::ShowItemReceived() {
  if (!Instance()) return;
  if (!Instance()->_itemReceived)
    if (SceneObject* o = Instance()->Create(ItemReceivedTemplate))
      Instance()->_itemReceived = o->GetComponent<ZorvItemReceivedWindow>();
  if (Instance()->_itemReceived) Instance()->_itemReceived->Object()->SetActive(true);
}

void ZorvWindowManager::ShowSpellWindow() {
  if (!Instance()) return;
  if (!Instance()->_spellWindow)
    if (SceneObject* o = Instance()->Create(SpellWindowTemplate)) Instance()->_spellWindow = o->GetComponent<ZorvSpellWindow>();
  if (!Instance()->_spellWindow) return;
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("equip", 1);
  Instance()->_spellWindow->Object()->SetActive(true);
}

// Callers must expect null, both without a manager and when the template gives no such window.
ZorvSpellDescription* ZorvWindowManager::ShowSpellDescription() {
  if (!Instance()) return nullptr;
  if (!Instance()->_spellDescription)
    if (SceneObject* o = Instance()->Create(SpellDescriptionTemplate))
      Instance()->_spellDescription = o->GetComponent<ZorvSpellDescription>();
  if (Instance()->_spellDescription) Instance()->_spellDescription->Object()->SetActive(true);
  return Instance()->_spellDescription.Get();
}

void ZorvWindowManager::OpenTip(const std::string& text) {
  if (!Instance()) return;
  if (!Instance()->_tip)
    if (SceneObject* o = Instance()->Create(TipTemplate)) Instance()->_tip = o->GetComponent<ZorvTipWindow>();
  if (!Instance()->_tip) return;
  Instance()->_tip->Object()->SetActive(true);
  Instance()->_tip->SetTip(text);
  // Opening has placed the tip by its priority; this lifts it above the siblings of higher
  // priority as well.
  Instance()->_tip->Object()->SetAsLastSibling();
}

ZorvItemDescriptionWindow* ZorvWindowManager::ShowItemDescription(const ZorvItemData& item) {
  if (!Instance()) return nullptr;
  if (!Instance()->_itemDescription)
    if (SceneObject* o = Instance()->Create(ItemDescriptionTemplate))
      Instance()->_itemDescription = o->GetComponent<ZorvItemDescriptionWindow>();
  if (Instance()->_itemDescription) Instance()->_itemDescription->ShowItemDescription(item);
  return Instance()->_itemDescription.Get();
}

void ZorvWindowManager::OpenInventory() {
  if (!Instance()) return;
  if (!Instance()->_inventory)
    if (SceneObject* o = Instance()->Create(InventoryTemplate)) Instance()->_inventory = o->GetComponent<ZorvInventory>();
  if (!Instance()->_inventory) return;
  Instance()->_inventory->Object()->SetActive(true);
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("equip", 1);
  // Done after activation, because opening places the window by priority and would undo a position
  // set earlier.
  PlaceBehindStats(Instance()->_inventory->Object());
}

void ZorvWindowManager::PlaceBehindStats(SceneObject* transform) {
  SceneObject* stats = StatsObject ? StatsObject() : nullptr;
  // Sibling indexes only compare under one parent, so windows elsewhere are left where they are.
  if (!transform || !stats || transform->Parent() != stats->Parent() || transform == stats) return;
  transform->SetSiblingIndex(stats->SiblingIndex());
}

void ZorvWindowManager::OpenPurchaseWindow() {
  if (!Instance()) return;
  if (!Instance()->_purchaseWindow)
    if (SceneObject* o = Instance()->Create(PurchaseWindowTemplate))
      Instance()->_purchaseWindow = o->GetComponent<ZorvPurchaseWindow>();
  // Called before the window opens, and also when the window could not be made.
  if (Instance()->_purchases) Instance()->_purchases->CreditWaiting();
  if (Instance()->_purchaseWindow) Instance()->_purchaseWindow->OpenWindow();
}

void ZorvWindowManager::OnDestroyed() {
  // Another manager may have claimed the instance since; resetting the hooks would then cut off
  // the new one, as the reset below covers all hooks and not just those of this owner.
  if (s_instance.Get() != this) return;
  s_instance.Release(this);
  MiniGameScreenHooks::Get() = {};
  MiniGameTapScreen::CreateTutorial.Clear(this);
}

SceneObject* ZorvWindowManager::Create(const char* path) {
  // Made as a child of this object, which gives the shared windows one parent, as PlaceByPriority
  // needs to rank them.
  SceneObject* o = Templates::Instantiate(path, Object());
  if (!o) return nullptr;
  o->SetLocalScale({1, 1});
  o->SetLocalPosition({0, 0, 0});
  return o;
}

ZorvConfirmationPopUp* ZorvWindowManager::PopUp() {
  if (!_popUp)
    if (SceneObject* o = Create(PopUpTemplate)) _popUp = o->GetComponent<ZorvConfirmationPopUp>();
  return _popUp.Get();
}

ZorvQuitScreen* ZorvWindowManager::QuitScreen() {
  if (!_quitScreen)
    if (SceneObject* o = Create(QuitScreenTemplate)) _quitScreen = o->GetComponent<ZorvQuitScreen>();
  return _quitScreen.Get();
}

ZorvWindow* ZorvWindowManager::LoadWindow() {
  if (!_loadWindow)
    if (SceneObject* o = Create(LoadWindowTemplate)) _loadWindow = o->GetComponent<ZorvWindow>();
  return _loadWindow.Get();
}

void ZorvWindowManager::ShowQuitScreen() {
  try {
    if (!Instance()) return;
    if (ZorvQuitScreen* q = Instance()->QuitScreen()) q->Object()->SetActive(true);
  } catch (const std::exception&) {
    Log::Debug("<color=red>Ooooops...</color>");
  }
}

void ZorvWindowManager::OpenOptions() {
  if (!Instance()) return;
  if (!Instance()->Options)
    if (SceneObject* o = Instance()->Create(OptionsTemplate)) Instance()->Options = o->GetComponent<ZorvWindow>();
  if (Instance()->Options) Instance()->Options->Object()->SetActive(true);
}

void ZorvWindowManager::CloseLastWindow() {
  if (ZorvWindow::HasWindowOpen()) ZorvWindow::CloseLast();
}

void ZorvWindowManager::ShowPopUp(const std::string& text, std::vector<ZorvPopUpButton> buttons) {
  // When the pop-up cannot be made, no question appears and no handler is run.
  if (ZorvConfirmationPopUp* p = PopUp()) p->ShowPopUp(text, std::move(buttons));
}

void ZorvWindowManager::ShowPopUp(StringValueType text, StringValueType yes, Method yesHandler, StringValueType no) {
  std::vector<ZorvPopUpButton> buttons{{GameStringPool::GetString(yes), std::move(yesHandler)}};
  // NULL_ leaves the question with one button. A no button without an action merely closes the
  // pop-up.
  if (no != StringValueType::NULL_) buttons.push_back({GameStringPool::GetString(no), nullptr});
  ShowPopUp(GameStringPool::GetString(text), std::move(buttons));
}

void ZorvWindowManager::ShowPopUp(StringValueType text, StringValueType yes, Method yesHandler) {
  // With one button, backing out counts as pressing it: CloseWindow finds one action and runs
  // yesHandler.
  ShowPopUp(text, yes, std::move(yesHandler), StringValueType::NULL_);
}

void ZorvWindowManager::ShowPopUp(const std::string& text, const std::string& yes, Method yesHandler,
                                  const std::string& no) {
  ShowPopUp(text, yes, std::move(yesHandler), no, nullptr);
}

void ZorvWindowManager::ShowPopUp(const std::string& text, const std::string& yes, Method yesHandler) {
  ShowPopUp(text, yes, std::move(yesHandler), std::string(), nullptr);
}

void ZorvWindowManager::ShowPopUp(const std::string& text, const std::string& ok) {
  // One button and no handler: pressing it or backing out just closes the message.
  ShowPopUp(text, ok, nullptr, std::string(), nullptr);
}

void ZorvWindowManager::ShowPopUp(const std::string& text, const std::string& yes, Method yesHandler,
                                  const std::string& no, Method noHandler) {
  std::vector<ZorvPopUpButton> buttons{{yes, std::move(yesHandler)}};
  // An empty caption drops the no button together with noHandler; backing out then runs yesHandler
  // if there is one.
  if (!no.empty()) buttons.push_back({no, std::move(noHandler)});
  ShowPopUp(text, std::move(buttons));
}

void ZorvWindowManager::SetLoadScreen(bool visible) {
  Log::Debug(std::string("Set Loadscreen ... ") + (visible ? "True" : "False"));
  // Hiding also goes through LoadWindow, so a call with false before the first wait creates the
  // window and leaves it inactive.
  if (ZorvWindow* w = LoadWindow()) w->Object()->SetActive(visible);
}

// ---- Templates ----

namespace {
// Returns the inner panel, not the root, so that controls are placed relative to the panel and lie
// above the dimmed background.
SceneObject* WindowFrame(SceneObject& root, Vector2 size) {
  RectTransform* rect = root.GetOrAddComponent<RectTransform>();
  rect->SetSizeDelta({1920, 1080});
  DefaultControls::CreatePanel(&root, "Dim", {0, 0, 0, 0.6f});
  Image* panel = DefaultControls::CreateImage(&root, "Window", size, {0.13f, 0.14f, 0.2f, 0.97f});
  return panel->Object();
}

Label* Text(SceneObject* parent, const std::string& name, const std::string& text, float size, Vector2 box, Vector2 at) {
  Label* l = DefaultControls::CreateLabel(parent, name, text, size, box);
  l->SetAlignment(TextAnchor::MiddleCenter);
  l->SetWordWrap(true);
  l->SetRichText(true);
  RectTransform::Get(l->Object())->SetAnchoredPosition(at);
  return l;
}

Button* ButtonAt(SceneObject* parent, const std::string& name, const std::string& text, Vector2 at,
                 Vector2 size = {360, 96}) {
  Button* b = DefaultControls::CreateButton(parent, name, text, size);
  RectTransform::Get(b->Object())->SetAnchoredPosition(at);
  return b;
}
}  // namespace

void RegisterZorvWindowTemplates() {
  Templates::Register(ZorvWindowManager::QuitScreenTemplate, [](SceneObject& root) {
    // Inactive from the start, since an active window counts as open.
    root.SetActive(false);
    auto* quit = root.AddComponent<ZorvQuitScreen>();
    // Among siblings 50 ranks above the tip at 20 and below the pop-up at 100.
    quit->_priority = 50;
    SceneObject* w = WindowFrame(root, {1000, 460});
    FollowLanguage(Text(w, "Title", "", 56, {900, 200}, {0, 90})->Object(), StringValueType::QUIT_GAME);
    // Created before Resume because ZorvQuitScreen::Initialise takes the first button as Quit.
    FollowLanguage(ButtonAt(w, "Quit", "", {-220, -130})->Object(), StringValueType::QUIT);
    FollowLanguage(ButtonAt(w, "Resume", "", {220, -130})->Object(), StringValueType::CONTINUE);
  });
  Templates::Register(ZorvWindowManager::LoadWindowTemplate, [](SceneObject& root) {
    root.SetActive(false);
    auto* load = root.AddComponent<ZorvLoadWindow>();
    // Sorts last among the windows, and GetFirstWindowIndex passes over it.
    load->_priority = ZorvWindow::MaxPriority;
    root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    DefaultControls::CreatePanel(&root, "Cover", {0, 0, 0, 0.85f});
    FollowLanguage(Text(&root, "Text", "", 56, {900, 120}, {0, 0})->Object(), StringValueType::LOADING);
  });
  Templates::Register(ZorvWindowManager::PopUpTemplate, [](SceneObject& root) {
    root.SetActive(false);
    auto* popUp = root.AddComponent<ZorvConfirmationPopUp>();
    popUp->_priority = 100;
    SceneObject* w = WindowFrame(root, {1100, 520});
    popUp->_text = Text(w, "Text", "", 44, {1000, 300}, {0, 70});
    for (int i = 0; i < 2; ++i) {
      // The index ties it together: button 0 at -220 carries the first action, yes, and button 1
      // at 220 the second, which CloseWindow treats as no.
      Button* b = ButtonAt(w, "Button" + std::to_string(i), "", {i == 0 ? -220.f : 220.f, -170});
      popUp->_buttons.emplace_back(b->Object());
      b->onClick.Add(popUp, [popUp, i] { popUp->Press(static_cast<size_t>(i)); });
    }
  });
  RegisterZorvNotificationTemplates();
  RegisterZorvPurchaseWindowTemplate(ZorvWindowManager::PurchaseWindowTemplate);
  RegisterZorvInventoryTemplate(ZorvWindowManager::InventoryTemplate);
  RegisterZorvLootWindowTemplates(ZorvWindowManager::LootWindowTemplate, ZorvWindowManager::ItemReceivedTemplate);
  RegisterZorvTipWindowTemplate(ZorvWindowManager::TipTemplate);
  RegisterZorvItemDescriptionTemplate(ZorvWindowManager::ItemDescriptionTemplate);
  RegisterZorvSpellWindowTemplates(ZorvWindowManager::SpellWindowTemplate, ZorvWindowManager::SpellDescriptionTemplate);
  RegisterZorvOptionsTemplate(ZorvWindowManager::OptionsTemplate);
  RegisterZorvScreenDimmerTemplate();
  RegisterZorvTutorialTemplates();
}
