#pragma once
// The arena client's pop-up windows: the message pop-up with its icon and two buttons, the loading
// pop-up with its dots and time-out, the reconnect window's list of players waited for, and the
// self-hiding quick pop-up. A window is closed (inactive), open, or closing (active while its
// closing animation plays).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Animator;
class Button;
class Label;
class Selectable;
}  // namespace platform

enum class StringValueType : int32_t;

enum class WarningCategory : int32_t { Warning = 1, Error = 2, Success = 3 };

// The category icon: at most one of the three shows, with its sound.
class PopUpIcon : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> _warningIcon, _errorIcon, _successIcon;
  void SetIcon(WarningCategory category);
};

class PopUpWindow : public platform::Component {
 public:
  enum class PopUpWindowType : int32_t { PopUpWindow = 0, ReconnectWindow = 1, LoadingWindow = 2, QuickPopUpWindow = 3 };
  using Method = std::function<void()>;

  // The players a battle waits for and the seconds each has left to come back.
  struct PlayerWaiter {
    std::vector<std::string> Players;
    std::vector<float> Timer;
    int previousCheck = 0, timerCheck = 0;
    platform::Ref<platform::Label> TextToUpdate;
    bool IsUpdating = false;
    // Reads `players` (each entry a name and the seconds left); an entry that is not exactly two
    // texts ends the reading. Writes the text once.
    void Start(const std::vector<std::vector<std::string>>* players, platform::Label* label);
    // True when the list is finished.
    bool Step(float dt);
    void WriteText();
  };

  bool IsLoadScreen = false;
  PopUpWindowType _windowType = PopUpWindowType::PopUpWindow;
  platform::Ref<platform::Label> _window_message;
  platform::Ref<platform::Button> _no_button, _yes_button;
  platform::Ref<platform::Button> _quit_btn;
  platform::Ref<PopUpIcon> _popUpIcon;
  Method firstMethod, secondMethod;
  // Where each button stands beside the other; a button shown alone stands in the middle.
  std::optional<float> _yesHomeX, _noHomeX;
  std::vector<platform::Ref<platform::Selectable>> SelectableObjectList;
  platform::Ref<platform::Selectable> CurrentSelectedObject;
  StringValueType FailedMessage{};
  float TimeToWait = 10;
  float timer = 0;
  std::optional<PlayerWaiter> PlayerTimer;
  int previousTick = -1;
  std::string msgString;
  std::vector<std::string> msgShown;

  // Raised when the window has gone inactive (closed at once or at the end of its animation).
  platform::Event<> Closed;

  PopUpWindowType WidowType() const { return _windowType; }
  platform::Label* WindowMessage() const { return _window_message.Get(); }
  platform::Button* YesButton() const { return _yes_button.Get(); }
  platform::Button* NoButton() const { return _no_button.Get(); }
  PopUpIcon* GetPopUpIcon() const { return _popUpIcon.Get(); }
  bool IsLoading() const { return isLoading; }
  bool IsHiding() const { return isHiding; }
  // Active and not closing.
  bool IsOpen() const;

  void Show();
  void Hide();
  void HideWindowObject();
  void YesButtonClicked();
  void NoButtonClicked();
  void Select();
  void ShowLoadingWindow(StringValueType message, StringValueType failedMessage, float timeToWait, bool hasQuote);
  void ShowLoadingWindowAdmin(const std::string& message, StringValueType failedMessage, float timeToWait);
  void SetWindowMessage(const std::string& title, const std::string& message, const std::string& yesButton,
                        const std::string& noButton);
  void SetWindowMessage(const std::string& title, const std::string& message);
  // The first and second button: shown with the label and callback when both are given, else hidden.
  void SetButtons(const std::string& firstText, Method first, const std::string& secondText, Method second);
  void UpdateWaitingForPlayers(const std::vector<std::vector<std::string>>* players);
  void TabPressed() { Next(); }
  void DownArrowPressed() { Next(); }
  void UpArrowPressd() { Previous(); }
  void RightArrowPressed() {
    if (!CurrentSelectedObject) Next();
  }
  void LeftArrowPressed() {
    if (!CurrentSelectedObject) Previous();
  }
  void EnterPressed() {}
  void EscPressed();

  // How long a closing animation may take before the window is deactivated anyway.
  static constexpr float kClosingWatchdog = 2.0f;

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;
  void Tick() override;
  // Whether the window's animator can play a closing animation that ends by deactivating it.
  bool CanAnimateClosing();
  platform::Animator* GetAnimator();
  void StepFocus(int direction);
  void Next() { StepFocus(1); }
  void Previous() { StepFocus(-1); }

  bool isHiding = false;
  bool isLoading = false;
  float hidingFor = 0;
  platform::Ref<platform::Animator> _animator;
};

class QuickPopUpWindow : public PopUpWindow {
 public:
  float initial_time = 0.4f;
  float popTimer = 0;
  void Show(const std::string& message);

 protected:
  void Tick() override;
};
