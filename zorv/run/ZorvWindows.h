#pragma once
// What the run needs of the window stack: pop-ups with buttons, closing the topmost window and the
// full-screen load cover. The window manager installs itself as the host while it lives; until one
// exists the plain pop-ups below are used, so a question always reaches the player.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

struct ZorvPopUpButton {
  std::string Text;
  std::function<void()> Action;
};

class ZorvWindowHost {
 public:
  virtual ~ZorvWindowHost() = default;
  virtual void ShowPopUp(const std::string& text, std::vector<ZorvPopUpButton> buttons) = 0;
  virtual void CloseLast() = 0;
  // Every open window; the plain pop-ups close one by one.
  virtual void CloseAll() {}
  virtual void SetLoadScreen(bool on) = 0;
};

class ZorvWindows {
 public:
  // The host in use; `owner` bounds it (a host whose owner is gone is forgotten).
  static void SetHost(const platform::Lifetimed* owner, ZorvWindowHost* host);
  static ZorvWindowHost& Host();

  static void ShowPopUp(const std::string& text, const std::string& button, std::function<void()> action = {});
  static void ShowPopUp(const std::string& text, const std::string& button1, std::function<void()> action1,
                        const std::string& button2, std::function<void()> action2);
  static void CloseLast() { Host().CloseLast(); }
  static void CloseAll() { Host().CloseAll(); }
  static void SetLoadScreen(bool on) { Host().SetLoadScreen(on); }
};

// A centred panel with a text and its buttons on a canvas of its own; a button closes the pop-up,
// then runs its action. Several pop-ups stack, the newest on top.
class ZorvPlainPopUps : public ZorvWindowHost {
 public:
  void ShowPopUp(const std::string& text, std::vector<ZorvPopUpButton> buttons) override;
  void CloseLast() override;
  void CloseAll() override;
  void SetLoadScreen(bool on) override;
  size_t OpenCount();
  // The text of the topmost pop-up; empty when none is open.
  std::string TopText();
  // Presses the topmost pop-up's button by index (tests and scripted runs).
  bool Press(size_t index);

 private:
  struct Open {
    platform::Ref<platform::SceneObject> root;
    std::string text;
    std::vector<ZorvPopUpButton> buttons;
  };
  std::vector<Open> _open;
  platform::Ref<platform::SceneObject> _cover;
  void Prune();
  void Close(size_t index);
};
