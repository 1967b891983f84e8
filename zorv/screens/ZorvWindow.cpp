/*
 * Keeps the list of open windows and the order in which they overlap. Activating a window's object
 * leads through OnShown to RegisterWindow, which adds it to the list and places it by priority;
 * deactivating it leads through OnHidden to its removal. CloseWindow therefore only has to switch
 * the object off. Overrides of these callbacks must call the base version, or the list no longer
 * matches what is on screen.
 */
#include "zorv/screens/ZorvWindow.h"

#include "foundation/OpenWindowList.h"

#include <algorithm>
#include <exception>

#include "platform/base/Log.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/screens/ZorvWindowManager.h"

using platform::Log;

namespace {
OpenWindowList<ZorvWindow>& Open() {
  static OpenWindowList<ZorvWindow> open;
  return open;
}
}  // namespace

std::vector<ZorvWindow*> ZorvWindow::WindowsOpen() { return Open().All(); }

bool ZorvWindow::HasWindowOpen() { return !Open().Empty(); }

void ZorvWindow::RegisterWindow(ZorvWindow* window) {
  if (!window) return;
  Open().Add(window);
  Log::Debug("Registering window: " + window->Object()->Name());
  PlaceByPriority(window);
}

void ZorvWindow::UnregisterWindow(ZorvWindow* window) {
  Open().Remove(window);
}

// Puts the window just below the lowest-ranked open sibling whose priority is equal or higher, or
// on top if there is none.
void ZorvWindow::PlaceByPriority(ZorvWindow* window) {
  if (!window) return;
  try {
    Log::Debug("Place window: " + window->Object()->Name());
    std::vector<ZorvWindow*> ordered = WindowsOpen();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ZorvWindow* a, const ZorvWindow* b) { return a->Priority() < b->Priority(); });
    for (ZorvWindow* other : ordered) {
      if (other == window || other->Priority() < window->Priority()) continue;
      // Sibling order only ranks windows that share a parent; a window inside another (the spell
      // book's choice) is not moved behind its host's own panels.
      if (other->Object()->Parent() != window->Object()->Parent()) continue;
      // With the window at 0 and the target at 3 the place is 2; with the window at 5 it is 3 and
      // the target moves to 4.
      size_t index = other->Object()->SiblingIndex();
      // Moving up past the target shifts it down by one; stand just below it.
      if (window->Object()->SiblingIndex() < index) --index;
      window->Object()->SetSiblingIndex(index);
      Log::Debug(window->Object()->Name() + " Place window at sibling:  " + std::to_string(index) +
                 " targetWindow: " + other->Object()->Name());
      return;
    }
    window->Object()->SetAsLastSibling();
  } catch (const std::exception& e) {
    Log::Debug(std::string("<color=red>Exception: ") + e.what() + " Stack: </color>");
  }
}

void ZorvWindow::CloseLast() {
  // Topmost means the highest sibling index, not the latest opened. CloseWindow is virtual, so a
  // pop-up answers its question here.
  ZorvWindow* top = nullptr;
  for (ZorvWindow* w : WindowsOpen())
    if (!top || w->Object()->SiblingIndex() > top->Object()->SiblingIndex()) top = w;
  if (top) top->CloseWindow();
}

void ZorvWindow::CloseAllWindows() {
  Log::Debug("CloseAllWindows");
  // Closing edits the open list and may destroy further windows, so the loop walks its own Refs
  // and skips those whose window is gone.
  std::vector<platform::Ref<ZorvWindow>> copy;
  for (ZorvWindow* w : Open().All()) copy.emplace_back(w);
  for (auto& w : copy) {
    if (!w) continue;
    // A question nobody saw answered is left unanswered, never given its back-out answer.
    if (auto* question = dynamic_cast<ZorvConfirmationPopUp*>(w.Get())) question->Close();
    else w->CloseWindow();
  }
}

int ZorvWindow::GetFirstWindowIndex() {
  // Later windows overwrite the value, so the result belongs to the last opened one below
  // MaxPriority, or is -1.
  int index = -1;
  for (ZorvWindow* w : WindowsOpen())
    if (w->Priority() != MaxPriority) index = static_cast<int>(w->Object()->SiblingIndex());
  return index;
}

void ZorvWindow::SetCurrentUIVisible(bool visible) {
  if (MiniGameUI* ui = MiniGameManager::MiniGameUI()) ui->Object()->SetActive(visible);
}

void ZorvWindow::Initialise() {
  if (!_returnBtn) return;
  platform::Button* button = _returnBtn->GetComponentInChildren<platform::Button>(true);
  if (!button) return;
  Log::Debug("Exit button found");
  button->onClick.Clear();
  button->onClick.Add(this, [this] { CloseWindow(); });
}

void ZorvWindow::OnShown() {
  RegisterWindow(this);
  if (_hidesPreviousUI) SetCurrentUIVisible(false);
}

void ZorvWindow::OnHidden() {
  UnregisterWindow(this);
  if (_hidesPreviousUI) SetCurrentUIVisible(true);
}

// A window destroyed while open must leave the list too, which holds plain pointers.
void ZorvWindow::OnDestroyed() { UnregisterWindow(this); }

void ZorvWindow::CloseWindow() {
  Log::Debug("Closing window: " + Object()->Name());
  Object()->SetActive(false);
  ZorvSounds::PlayClick();
}
