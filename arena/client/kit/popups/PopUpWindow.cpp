/*
 * Runs a pop-up window from activation to deactivation, along with its icon, its player countdown
 * and the short-lived quick variant. Show or a loading call activates the object, OnShown resets
 * the closing state, and Tick drives the loading dots, the time-out and the countdown. Hide either
 * starts a closing animation, whose event deactivates the object, or deactivates it at once;
 * OnHidden then raises Closed, which lets the handler open its next message. These steps share
 * isHiding, which is set when closing starts and cleared when the window is shown again.
 */
#include "arena/client/kit/popups/PopUpWindow.h"

#include <cmath>
#include <exception>

#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "platform/anim/Animator.h"
#include "platform/base/Time.h"
#include "platform/render/RichText.h"
#include "platform/base/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {
// A player is listed in the waiting text only with this many seconds left or fewer.
constexpr float kPlayerDisconnectTimeSeconds = 30.0f;
constexpr std::string_view kPlayerLine = "<color=green>  {0}\t{1} sec</color>";

void SetLabelOf(Button* button, const std::string& text) {
  if (!button) return;
  // The loop returns after its first pass, so only the first child is looked at; if that child has
  // no Label, the button keeps its old text.
  for (SceneObject* child : button->Object()->Children()) {
    if (auto* label = child->GetComponent<Label>()) label->SetText(text);
    return;
  }
}
}  // namespace

// --- PopUpIcon ---

void PopUpIcon::SetIcon(WarningCategory category) {
  const char* sound = nullptr;
  SceneObject* shown = nullptr;
  switch (category) {
    case WarningCategory::Warning: shown = _warningIcon.Get(), sound = "warning_sound"; break;
    case WarningCategory::Error: shown = _errorIcon.Get(), sound = "error_sound"; break;
    case WarningCategory::Success: shown = _successIcon.Get(), sound = "success_sound"; break;
  }
  // Switching off the others keeps the previous message's icon from lingering. A category outside
  // the three cases leaves shown null, so all icons go off and no sound plays.
  for (SceneObject* icon : {_warningIcon.Get(), _errorIcon.Get(), _successIcon.Get()})
    if (icon) icon->SetActive(icon == shown);
  if (!sound) return;
  // OpenNext sets the icon after taking the message off the queue and before writing its text, so
  // an exception from the sound would lose that message.
  try {
    if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound);
  } catch (const std::exception& e) {
    Log::Debug(std::string("pop-up icon sound: ") + e.what());
  }
}

// --- PlayerWaiter ---

void PopUpWindow::PlayerWaiter::Start(const std::vector<std::vector<std::string>>* players, Label* label) {
  TextToUpdate = label;
  Players.clear();
  Timer.clear();
  IsUpdating = false;
  if (!players) return;
  // Names and timers share one index, so both lists get their full size first. A row that is not
  // exactly a name and a number of seconds ends the reading; it and the rows after it keep an
  // empty name and 0.
  Players.assign(players->size(), "");
  Timer.assign(players->size(), 0.f);
  IsUpdating = true;
  for (size_t i = 0; i < players->size(); ++i) {
    const auto& entry = (*players)[i];
    if (entry.size() != 2) {
      Log::Debug("Not enough params");
      break;
    }
    Players[i] = entry[0];
    try {
      size_t used = 0;
      float seconds = std::stof(entry[1], &used);
      // stof also accepts "inf" and "nan", which would never count down. They become 0, as does
      // text that is no number, while "12.5" gives 12.5.
      Timer[i] = std::isfinite(seconds) ? seconds : 0.f;
    } catch (const std::exception&) {
      Timer[i] = 0;
    }
  }
  WriteText();
}

bool PopUpWindow::PlayerWaiter::Step(float dt) {
  // True tells Tick to drop the waiter. The end is noticed late, since anyLeft is taken before
  // subtracting: a last timer of 0.01 reaches 0 in one step, the next clears IsUpdating, and the
  // one after returns true.
  if (!IsUpdating || Timer.empty()) return true;
  previousCheck = static_cast<int>(Timer[0]);
  bool anyLeft = false;
  for (size_t i = 0; i < Timer.size(); ++i) {
    if (Timer[i] == 0) continue;
    anyLeft = anyLeft || Timer[i] > 0;
    Timer[i] = std::max(0.f, Timer[i] - dt);
    if (i == 0) timerCheck = static_cast<int>(Timer[0]);
  }
  if (!anyLeft) IsUpdating = false;
  // The text is rewritten only when the first player's whole second changes. With a step of 0.03,
  // 12.02 becomes 11.99 and 12 turns to 11, so it is written; 12.50 becoming 12.47 is not.
  if (previousCheck != timerCheck) WriteText();
  return false;
}

void PopUpWindow::PlayerWaiter::WriteText() {
  if (!TextToUpdate) return;
  std::string text = GameStringPool::GetString(StringValueType::WAITING_FOR_PLAYERS) + "\n\n";
  for (size_t i = 0; i < Players.size(); ++i) {
    if (Timer[i] > kPlayerDisconnectTimeSeconds) continue;
    // A name is the player's own text: escaped, so it can never open a tag of its own.
    std::string line(kPlayerLine);
    // The seconds go in before the name. In the other order, a name containing "{1}" would be
    // found first and receive the number.
    line.replace(line.find("{1}"), 3, std::to_string(static_cast<int>(Timer[i])));
    line.replace(line.find("{0}"), 3, RichText::Escape(Players[i]));
    text += line + "\n";
  }
  TextToUpdate->SetText(text);
}

// --- PopUpWindow ---

void PopUpWindow::Initialise() {
  _animator = Object()->GetComponent<Animator>();
  // Only buttons assigned by now get a listener; one assigned later would not answer.
  if (_yes_button) _yes_button->onClick.Add(this, [this] { YesButtonClicked(); });
  if (_no_button) _no_button->onClick.Add(this, [this] { NoButtonClicked(); });
  if (_quit_btn)
    _quit_btn->onClick.Add(this, [] {
      if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) handler->PromptQuit();
    });
}

// A closing window counts as not open, so OpenNext may reuse it at once, although IsPopUpOn still
// reports it as on.
bool PopUpWindow::IsOpen() const { return Object()->ActiveSelf() && !isHiding; }

Animator* PopUpWindow::GetAnimator() {
  // Looked up when made; one added later (a window dressed after creation) is found on first use.
  if (!_animator) _animator = Object()->GetComponent<Animator>();
  return _animator.Get();
}

// Tells Hide whether the animator can be trusted with the deactivation. Without a closing state
// whose event calls HideWindowObject, the window would stay up until the watchdog in Tick fires.
bool PopUpWindow::CanAnimateClosing() {
  Animator* animator = GetAnimator();
  if (!animator || !animator->Enabled() || !animator->HasParameter("isOpen")) return false;
  // A closing state: entered when "isOpen" turns false, and its clip deactivates the window.
  const AnimatorController& controller = animator->Controller();
  for (const AnimatorTransition& t : controller.transitions)
    for (const AnimatorCondition& c : t.conditions)
      if (c.parameter == "isOpen" && c.mode == ConditionMode::IfNot)
        if (const AnimatorState* state = controller.FindState(t.to))
          for (const AnimationEvent& e : state->events)
            if (e.functionName == "HideWindowObject") return true;
  return false;
}

void PopUpWindow::OnShown() {
  isHiding = false;
  hidingFor = 0;
  if (Animator* animator = GetAnimator(); animator && animator->Enabled() && animator->HasParameter("isOpen"))
    animator->SetBool("isOpen", true);
  // Activation is what starts a wait, so ShowLoadingWindowAdmin stores its time and texts before
  // it activates the window.
  if (IsLoadScreen) {
    timer = 0;
    isLoading = true;
  }
}

void PopUpWindow::OnHidden() {
  isLoading = false;
  Closed.Invoke();
}

void PopUpWindow::OnDestroyed() {
  isLoading = false;
  timer = 0;
}

void PopUpWindow::Show() {
  isHiding = false;
  Object()->SetActive(true);
}

void PopUpWindow::Hide() {
  // A repeated call must not reset hidingFor, or it would push the watchdog back.
  if (isHiding) return;
  isHiding = true;
  hidingFor = 0;
  // A window that is closing no longer loads: its time-out must not fire after the wait ended.
  isLoading = false;
  timer = 0;
  if (!CanAnimateClosing()) {
    HideWindowObject();
    return;
  }
  // A window that is already inactive has nothing to animate.
  if (Object()->ActiveSelf()) GetAnimator()->SetBool("isOpen", false);
}

void PopUpWindow::HideWindowObject() { Object()->SetActive(false); }

void PopUpWindow::YesButtonClicked() {
  if (!firstMethod) return;
  // Runs a copy, so the callable stays alive even if the callback replaces firstMethod. The
  // callback may also have closed the window, hence the check before Hide. Clearing the method
  // afterwards makes a second press during the closing animation do nothing.
  Method run = firstMethod;
  run();
  if (!isHiding) Hide();
  firstMethod = nullptr;
}

void PopUpWindow::NoButtonClicked() {
  if (!secondMethod) return;
  Method run = secondMethod;
  run();
  if (!isHiding) Hide();
  secondMethod = nullptr;
}

void PopUpWindow::Select() {
  // Focus goes to the first button, or to the second when the first is hidden.
  Button* target = _yes_button && _yes_button->Object()->ActiveSelf() ? _yes_button.Get() : _no_button.Get();
  if (target) EventSystem::SetSelected(target->Object());
}

void PopUpWindow::ShowLoadingWindow(StringValueType message, StringValueType failedMessage, float timeToWait, bool) {
  ShowLoadingWindowAdmin(GameStringPool::GetString(message), failedMessage, timeToWait);
}

void PopUpWindow::ShowLoadingWindowAdmin(const std::string& message, StringValueType failedMessage, float timeToWait) {
  FailedMessage = failedMessage;
  TimeToWait = timeToWait;
  timer = 0;
  // Matches none of the steps 0 to 2, so the next loading Tick writes the new text straight away.
  previousTick = -1;
  if (message != msgString || msgShown.empty()) {
    msgString = message;
    // Each ending is padded to four characters, so the text keeps its length as the dots change.
    msgShown = {message + " .  ", message + " .. ", message + " ..."};
  }
  if (!Object()->ActiveSelf()) {
    Object()->SetActive(true);
  } else if (isHiding) {
    // Still closing: the new wait counts again, and the window goes when its animation ends.
    isLoading = false;
  }
}

void PopUpWindow::SetWindowMessage(const std::string&, const std::string& message, const std::string& yesButton,
                                   const std::string& noButton) {
  SetLabelOf(_yes_button.Get(), yesButton);
  SetLabelOf(_no_button.Get(), noButton);
  SetWindowMessage("", message);
}

void PopUpWindow::SetWindowMessage(const std::string&, const std::string& message) {
  if (_window_message) _window_message->SetText(message);
}

void PopUpWindow::SetButtons(const std::string& firstText, Method first, const std::string& secondText, Method second) {
  auto set = [](Button* button, const std::string& text, Method fn, Method& stored) {
    if (!button) return;
    // A button is shown only with both a method and a text; lacking either, it is switched off.
    if (fn && !text.empty()) {
      if (!button->Object()->ActiveSelf()) button->Object()->SetActive(true);
      stored = std::move(fn);
      SetLabelOf(button, text);
    } else if (button->Object()->ActiveSelf()) {
      button->Object()->SetActive(false);
    }
  };
  set(_yes_button.Get(), firstText, std::move(first), firstMethod);
  set(_no_button.Get(), secondText, std::move(second), secondMethod);
  if (!_yes_button || !_no_button) return;
  RectTransform* yes = RectTransform::Get(_yes_button->Object());
  RectTransform* no = RectTransform::Get(_no_button->Object());
  // The home positions are recorded once, before the first move; read later, they could both be
  // the middle. With homes at -100 and 100, a lone button sits at 0, and the next two-button
  // message puts both back.
  if (!_yesHomeX) _yesHomeX = yes->AnchoredPosition().x;
  if (!_noHomeX) _noHomeX = no->AnchoredPosition().x;
  const bool both = _yes_button->Object()->ActiveSelf() && _no_button->Object()->ActiveSelf();
  const float middle = (*_yesHomeX + *_noHomeX) / 2;
  yes->SetAnchoredPosition({both ? *_yesHomeX : middle, yes->AnchoredPosition().y});
  no->SetAnchoredPosition({both ? *_noHomeX : middle, no->AnchoredPosition().y});
}

void PopUpWindow::UpdateWaitingForPlayers(const std::vector<std::vector<std::string>>* players) {
  // A new list starts a fresh waiter in place of a running one.
  PlayerTimer.emplace();
  PlayerTimer->Start(players, _window_message.Get());
}

void PopUpWindow::EscPressed() {
  // The handler decides what closes, and that is its message window, not necessarily this one.
  if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) handler->EscPressed();
}

void PopUpWindow::StepFocus(int direction) {
  if (SelectableObjectList.empty()) {
    Log::Debug("No Selectable Object List");
    return;
  }
  const int count = static_cast<int>(SelectableObjectList.size());
  // Stays -1 when nothing in the list is selected: stepping forward then gives 0, stepping back
  // the last entry. With three entries, forward from 2 wraps to 0 and back from 0 wraps to 2.
  int index = -1;
  for (int i = 0; i < count; ++i)
    if (CurrentSelectedObject && SelectableObjectList[static_cast<size_t>(i)] == CurrentSelectedObject) index = i;
  auto step = [&] { index = direction > 0 ? (index + 1) % count : (index <= 0 ? count - 1 : index - 1); };
  step();
  // Passes over entries that are gone, inactive or disabled. The bound ends the search when no
  // entry can be used.
  for (int skipped = 0; skipped <= 1000; ++skipped) {
    Selectable* s = SelectableObjectList[static_cast<size_t>(index)].Get();
    if (s && s->IsActiveAndEnabled()) break;
    step();
  }
  CurrentSelectedObject = SelectableObjectList[static_cast<size_t>(index)];
  if (CurrentSelectedObject) EventSystem::SetSelected(CurrentSelectedObject->Object());
}

void PopUpWindow::Tick() {
  const float dt = Time::DeltaTime();
  if (isHiding) {
    // A closing animation that never deactivates the window must not leave it up for good.
    hidingFor += dt;
    if (hidingFor >= kClosingWatchdog) HideWindowObject();
  }
  if (PlayerTimer && PlayerTimer->Step(dt)) PlayerTimer.reset();
  if (!isLoading) return;
  timer += dt;
  // Gives 0, 1 or 2, changing every 0.2 seconds. At 0.5 s, 2.5 gives step 2 and three dots; at
  // 0.65 s, 3.25 wraps to 0.25 and one dot.
  const int step = static_cast<int>(std::fmod(timer * 5.f, 3.f));
  if (step != previousTick) {
    previousTick = step;
    if (!msgShown.empty() && _window_message) _window_message->SetText(msgShown[static_cast<size_t>(std::clamp(step, 0, 2))]);
  }
  if (timer >= TimeToWait) {
    // The wait is ended and the window hidden before the handler is told, so IsLoading is already
    // false when the failure message is asked for. A wait of zero ends on the first loading Tick.
    timer = 0;
    isLoading = false;
    HideWindowObject();
    if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) handler->LoadingTimedOut(FailedMessage);
  }
}

// --- QuickPopUpWindow ---

void QuickPopUpWindow::Show(const std::string& message) {
  // An empty message is ignored and leaves a notice already up as it is. Another text replaces the
  // current one and restarts its time.
  if (message.empty()) return;
  if (_window_message) _window_message->SetText(message);
  popTimer = initial_time;
  Object()->SetActive(true);
}

void QuickPopUpWindow::Tick() {
  if (isHiding) {
    hidingFor += Time::DeltaTime();
    if (hidingFor >= kClosingWatchdog) HideWindowObject();
  }
  popTimer -= Time::DeltaTime();
  // The check on isHiding keeps an expired notice from being closed again on each tick of its
  // closing animation.
  if (popTimer <= 0 && !isHiding) Hide();
}
