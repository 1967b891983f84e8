/*
 * Takes a delivery of server notices and shows them one at a time in a banner that moves through
 * Appear, Waiting, Disappear and Gone. A delivery replaces the queue, and its first notice is
 * displayed at once. Tick counts down only while Waiting, and the end of Disappear takes the next
 * notice or, with none left, goes to Gone. With an animator, its waiting state reports back to
 * start the countdown; without one, those steps follow each other inside SetState.
 */
#include "arena/client/kit/popups/NotificationManager.h"

#include <chrono>
#include <ctime>

#include "arena/client/kit/ports/InterfaceStateHooks.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Time.h"

using namespace platform;

// The banner is whatever object stands first under the manager, so the order of children matters.
// A label assigned beforehand is kept.
void NotificationManager::Initialise() {
  s_instance.Claim(this);
  NotificationBanner = Object()->GetChild(0);
  if (!_label && NotificationBanner) _label = NotificationBanner->GetComponentInChildren<Label>(true);
  _animator = Object()->GetComponentInChildren<Animator>(true);
  if (_closeBtn) _closeBtn->onClick.Add(this, [this] { StartDisappearing(); });
}

// The banner's animator sits under its manager.
void OnNotificationWaiting::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
  SceneObject* banner = animator.Object();
  NotificationManager* manager = banner ? banner->GetComponentInParent<NotificationManager>() : nullptr;
  // Falls back to the one live manager when the animator has none above it.
  if (!manager) manager = NotificationManager::Instance();
  if (manager) manager->OnWaiting();
}

// The state starts out as Appear, so this change to Gone is not dropped as a repeat and really
// switches the banner off.
void NotificationManager::OnFirstFrame() {
  // Hidden until the first notice arrives.
  if (!CurrentNotification) SetState(NotificationState::Gone);
}

// Null changes nothing, while an empty delivery drops the waiting notices and hides the banner.
// The notices are copied, so the caller's data may go away after the call.
void NotificationManager::OnDataReceived(const ::ServerNotifications* data) {
  if (!data) return;
  ServerNotifications.clear();
  for (const ServerNotificationData& notice : data->Notifications) ServerNotifications.push_back(notice);
  if (data->Notifications.empty()) Log::Info("Notices: an empty delivery clears the queue");
  TakeNext();
}

void NotificationManager::TakeNext() {
  if (ServerNotifications.empty()) {
    CurrentNotification.reset();
    SetState(NotificationState::Gone);
    return;
  }
  // The notice leaves the queue before it is shown, so the queue holds only those still to come,
  // and Display may correct the display time in this copy.
  CurrentNotification = ServerNotifications.front();
  ServerNotifications.pop_front();
  Display();
}

std::string NotificationManager::NoticeText(const ServerNotificationData& notice) {
  switch (static_cast<ServerNotificationType>(notice.ServerNotificationType)) {
    case ServerNotificationType::General:
      return notice.Message;
    case ServerNotificationType::UpdateTimer: {
      std::optional<DateTime> when = record_json::ParseDateTime(notice.DateTime);
      if (!when) {
        Log::Warning("Notices: the update time '" + notice.DateTime + "' does not read as a date; the banner stays empty");
        return {};
      }
      // The zone offset is added first and the result is then split as if it were UTC, which
      // yields local fields: 18:45 UTC with an offset of 120 minutes prints as 20:45.
      const auto local = *when + std::chrono::minutes(Clock::TimeZoneBaseOffsetMinutes());
      const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(local.time_since_epoch()).count();
      std::tm parts{};
      gmtime_r(&seconds, &parts);
      char stamp[64];  // digits only: the same in every language
      std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M", &parts);
      return FormatText(GameStringPool::GetString(StringValueType::SERVER_UPCOMING_UPDATE),
                        {FormatText("\n<color=green>{0}</color>", {stamp})});
    }
  }
  Log::Warning("Notices: unknown kind " + std::to_string(notice.ServerNotificationType) + "; the banner stays empty");
  return {};
}

void NotificationManager::Display() {
  if (!CurrentNotification) {
    SetState(NotificationState::Gone);
    return;
  }
  // A negative or unreadable time would stay for ever or close at once: both take the default.
  float& shown = CurrentNotification->DisplayTime;
  // Written as a negation so that NaN is caught too. The correction must come before SetState,
  // because without an animator Appear reaches Waiting in the same call and reads this time into
  // the timer.
  if (!(shown > 0)) {
    if (shown != 0) Log::Warning("Notices: display time " + std::to_string(shown) + " is not positive; 5 s instead");
    shown = DEFAULT_DISPLAY_TIME;
  }
  SetState(NotificationState::Appear);
  if (_label) _label->SetText(NoticeText(*CurrentNotification));
}

// A repeat of the current state does nothing, so a second press on the close button during
// Disappear does not skip a notice. The new state is stored before the switch because some
// branches call back into SetState: Disappear can lead through OnCompleted to the next notice's
// Appear.
void NotificationManager::SetState(NotificationState state) {
  if (state == notificationState) return;
  notificationState = state;
  switch (state) {
    case NotificationState::Appear:
      // A banner that is already up gets the trigger; one coming back from Gone has its animator
      // and objects switched on instead.
      if (_animator && _animator->Enabled() && Object()->ActiveSelf()) {
        if (_animator->HasParameter("Appear")) _animator->SetTrigger("Appear");
        if (NotificationBanner) NotificationBanner->SetActive(true);
      } else {
        if (_animator) _animator->SetEnabled(true);
        Object()->SetActive(true);
        if (NotificationBanner) NotificationBanner->SetActive(true);
      }
      if (!_animator) OnWaiting();  // without a banner animation the notice waits at once
      break;
    case NotificationState::Waiting:
      timer = CurrentNotification ? CurrentNotification->DisplayTime : 0;
      break;
    case NotificationState::Disappear:
      // With the animation, the next notice has to wait until OnCompleted is called; without it,
      // the notice is taken here.
      if (_animator && _animator->HasParameter("Disappear"))
        _animator->SetTrigger("Disappear");
      else
        OnCompleted();
      break;
    case NotificationState::Gone:
      if (_animator) _animator->SetEnabled(false);
      if (NotificationBanner) NotificationBanner->SetActive(false);
      Object()->SetActive(false);
      break;
  }
}

void NotificationManager::StartDisappearing() {
  timer = 0;
  SetState(NotificationState::Disappear);
}

// Time spent appearing or disappearing is not counted against the display time.
void NotificationManager::Tick() {
  if (notificationState != NotificationState::Waiting) return;
  timer -= Time::DeltaTime();
  if (timer <= 0) {
    timer = 0;
    SetState(NotificationState::Disappear);
  }
}
