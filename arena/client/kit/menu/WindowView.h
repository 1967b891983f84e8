#pragma once
// Every window that opens over an arena menu: while it is active it stands on the stack of open
// windows, gets the blurred backdrop, and the keyboard focus moves among its controls. Closing a
// window takes that window off the stack wherever it stands.
#include <functional>
#include <vector>

#include "foundation/OpenWindowList.h"
#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/binding/View.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Selectable;
}

class WindowView : public platform::View {
 public:
  platform::Ref<platform::SceneObject> BlurParent;
  bool isInitiating = false;
  bool IgnoreOnBackPressed = false;
  bool IsInteractable = true;
  bool IsBlurrable = true;

  // Deactivates the window; the stack and the backdrop follow.
  void Close();

 protected:
  void Initialise() override;
  void OnFirstFrame() override { View::OnFirstFrame(); }
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  void MakeBlurParent();
};

// The stack of open windows and the keyboard focus among the controls of the top window (or of the
// current menu): one lives with the menu shell, which reads the keys and asks it first on the back
// key.
class WindowStack : public platform::Component {
 public:
  static WindowStack* Instance() { return s_instance.Get(); }

  // Whether a window is a menu or one of its pages (the back key then goes on to the menus).
  static bool IsMenu(const platform::SceneObject* object);

  OpenWindowList<WindowView> CurrentOpenWindows;
  // None until the first rebuild with a parent.
  std::vector<platform::Ref<platform::Selectable>> Selectables;
  platform::Ref<platform::Selectable> CurrentSelected;

  void Push(WindowView* window);
  void Pop(WindowView* window);
  // The top window's controls, or with none open the shell's current menu's.
  void RefreshSelectables();
  void NextControl();
  void PreviousControl();
  // The open windows' part of the back key: true when a window took it (closed, or kept it).
  bool TakeBackKey();
  // Keys are left alone while a key blocker is on.
  static bool KeysBlocked();

 protected:
  void Initialise() override { s_instance.Claim(this); }
  void OnDestroyed() override { s_instance.Release(this); }
  // Tab, the arrows and Return move the focus; Escape is the menu shell's.
  void Tick() override;

 private:
  static inline platform::SingleInstance<WindowStack> s_instance;
};

// While enabled, the menu keys do nothing.
class KeyBlocker : public platform::Component {
 public:
  static KeyBlocker* Instance() { return s_instance.Get(); }

 protected:
  void OnShown() override { s_instance.Claim(this); }
  void OnHidden() override { s_instance.Release(this); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<KeyBlocker> s_instance;
};
