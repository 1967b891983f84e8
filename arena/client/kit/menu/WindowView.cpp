/*
 * Keeps track of the open windows and handles keyboard focus and the back key for them. A
 * WindowView pushes itself on the WindowStack when shown and leaves it when hidden or destroyed,
 * switching its blurred backdrop along with it. Each push or pop rebuilds Selectables from the
 * last window, or from the current menu when none is open, and the key handling in Tick moves the
 * focus through that list.
 */
#include "arena/client/kit/menu/WindowView.h"

#include "arena/client/kit/effects/BlurBackground.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/PopUpWindow.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

// --- WindowView ---

void WindowView::Initialise() {
  // While this is set, OnShown and OnHidden leave the stack and the blur alone, so activity during
  // set-up does not register a window.
  isInitiating = true;
  RegisterWithContext();
  if (IsBlurrable) MakeBlurParent();
  isInitiating = false;
}

// Does nothing when the holder already exists, so both Initialise and OnShown may call it.
void WindowView::MakeBlurParent() {
  if (BlurParent) return;
  SceneObject* holder = SceneObject::Create("BlurParent", Object());
  auto* layout = holder->AddComponent<VerticalLayoutGroup>();
  layout->SetChildControlSize(true, true);
  layout->SetChildForceExpand(true, true);
  // First among the children, ahead of the window's own content.
  holder->SetSiblingIndex(0);
  holder->SetLocalScale({1, 1});
  RectTransform* rt = RectTransform::Get(holder);
  // Anchors at opposite corners with zero offsets stretch the holder over the whole window: a
  // window of 800 by 600 gets a holder of 800 by 600.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 0});
  BlurParent = holder;
}

void WindowView::Close() { Object()->SetActive(false); }

void WindowView::OnShown() {
  WindowStack* stack = WindowStack::Instance();
  if (isInitiating || !stack) return;
  stack->Push(this);
  if (!IsBlurrable) return;
  // Covers a window whose IsBlurrable was switched on after Initialise.
  MakeBlurParent();
  if (BackgroundBlurrMediator* blur = BackgroundBlurrMediator::Instance())
    blur->SetBlurOn(BlurParent.Get());
  else
    Log::Debug("no backdrop for window " + Object()->Name() + ": no blur mediator");
}

void WindowView::OnHidden() {
  // The sound comes before the checks below, so an interactable window clicks even when there is
  // no stack.
  if (IsInteractable)
    if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot("click");
  WindowStack* stack = WindowStack::Instance();
  if (isInitiating || !stack) return;
  stack->Pop(this);
  if (IsBlurrable && BlurParent)
    if (BackgroundBlurrMediator* blur = BackgroundBlurrMediator::Instance()) blur->RemoveBlur(BlurParent.Get());
}

void WindowView::OnDestroyed() {
  // A window that was hidden first has already left the stack; the check avoids a second removal
  // and another rebuild of the list.
  if (WindowStack* stack = WindowStack::Instance())
    if (stack->CurrentOpenWindows.Contains(this)) stack->Pop(this);
  if (IsBlurrable && BlurParent)
    if (BackgroundBlurrMediator* blur = BackgroundBlurrMediator::Instance()) blur->RemoveBlur(BlurParent.Get());
  View::OnDestroyed();
}

// --- WindowStack ---

void WindowStack::Push(WindowView* window) {
  CurrentOpenWindows.Add(window);
  // Has to follow the change to the list, because the window now last decides which controls can
  // take the focus.
  RefreshSelectables();
}

void WindowStack::Pop(WindowView* window) {
  // That window leaves, wherever it stands: closing one under another keeps the other's entry.
  CurrentOpenWindows.Remove(window);
  RefreshSelectables();
}

void WindowStack::RefreshSelectables() {
  SceneObject* parent = nullptr;
  if (WindowView* top = CurrentOpenWindows.Last())
    parent = top->Object();
  else if (kit::Menu* menu = ShellPort::Get().CurrentMenu())
    parent = menu->Object();
  Selectables.clear();
  if (!parent) return;
  for (Selectable* s : parent->GetComponentsInChildren<Selectable>(true)) Selectables.emplace_back(s);
}

namespace {
// Returns the list's size when none of its controls has the focus, a value that is never a valid
// index; both callers rely on this.
int FocusedIndex(const std::vector<Ref<Selectable>>& list) {
  SceneObject* focused = EventSystem::Selected();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && focused && list[i]->Object() == focused) return static_cast<int>(i);
  return static_cast<int>(list.size());
}
bool AnyActive(const std::vector<Ref<Selectable>>& list) {
  for (const auto& s : list)
    if (s && s->Object()->ActiveInHierarchy()) return true;
  return false;
}
}  // namespace

void WindowStack::NextControl() {
  if (Selectables.empty() || !AnyActive(Selectables)) return;
  const int count = static_cast<int>(Selectables.size());
  // With nothing focused the first step lands on the first control, usually the main action.
  int index = FocusedIndex(Selectables);
  // With three controls and no focus, the 3 becomes -1 and the first step gives 0. From the last
  // control, (2 + 1) % 3 also leads back to 0.
  if (index == count) index = -1;
  // Inactive or empty entries are passed over, with at most 32 entries tried per key press.
  for (int tries = 0; tries < 32; ++tries) {
    index = (index + 1) % count;
    CurrentSelected = Selectables[static_cast<size_t>(index)];
    if (CurrentSelected && CurrentSelected->Object()->ActiveInHierarchy()) {
      EventSystem::SetSelected(CurrentSelected->Object());
      return;
    }
  }
}

void WindowStack::PreviousControl() {
  if (Selectables.empty() || !AnyActive(Selectables)) return;
  const int count = static_cast<int>(Selectables.size());
  int index = std::min(FocusedIndex(Selectables), count);
  for (int tries = 0; tries < 32; ++tries) {
    // With three controls and no focus, the start value 3 gives 2, the last control. Unlike
    // NextControl this does not wrap: it stops at 0.
    index = std::max(0, index - 1);
    CurrentSelected = Selectables[static_cast<size_t>(index)];
    if (CurrentSelected && CurrentSelected->Object()->ActiveInHierarchy()) {
      EventSystem::SetSelected(CurrentSelected->Object());
      return;
    }
  }
}

bool WindowStack::IsMenu(const SceneObject* object) {
  return object && (object->GetComponent<kit::Menu>() || object->GetComponent<SubMenu>());
}

// True means the key is used up, even when nothing closes; false leaves it to the caller.
bool WindowStack::TakeBackKey() {
  // While the loading pop-up waits the key does nothing at all.
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance(); popUps && popUps->IsLoading()) return true;
  WindowView* top = CurrentOpenWindows.Last();
  if (!top) {
    Log::Debug("back key: no window is open");
    return false;
  }
  // An entry that is a menu or a page is not closed here; the key goes back to the caller.
  if (IsMenu(top->Object())) return false;
  if (top->IgnoreOnBackPressed) return true;
  // The reconnect pop-up swallows the key and stays open.
  if (auto* popUp = top->Object()->GetComponent<PopUpWindow>())
    if (popUp->WidowType() == PopUpWindow::PopUpWindowType::ReconnectWindow) return true;
  // Closing only deactivates the object.
  top->Close();
  return true;
}

void WindowStack::Tick() {
  if (KeysBlocked()) return;
  using platform::Input;
  using platform::KeyCode;
  if (Input::GetKeyDown(KeyCode::Tab)) NextControl();
  if (Input::GetKeyDown(KeyCode::Up)) PreviousControl();
  if (Input::GetKeyDown(KeyCode::Down)) NextControl();
  if (Input::GetKeyDown(KeyCode::Left)) PreviousControl();
  if (Input::GetKeyDown(KeyCode::Right)) NextControl();
  if (Input::GetKeyDown(KeyCode::Return)) NextControl();
}

// The mere existence of a KeyBlocker stops all the keys handled in Tick.
bool WindowStack::KeysBlocked() { return KeyBlocker::Instance() != nullptr; }
