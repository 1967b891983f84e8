#pragma once
// Server notices shown one after another in a banner: a general message, or an upcoming server
// update with its local date and time. Each stays for its display time (5 s by default) or until
// the banner's close button is pressed.
#include <list>
#include <optional>

#include "foundation/records/NotificationRecords.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

enum class ServerNotificationType : int32_t { General = 0, UpdateTimer = 1 };

class NotificationManager : public platform::Component {
 public:
  enum class NotificationState : int32_t { Appear = 0, Waiting = 1, Disappear = 2, Gone = 3 };
  static constexpr float DEFAULT_DISPLAY_TIME = 5;

  static NotificationManager* Instance() { return s_instance.Get(); }

  platform::SceneObject* NotificationBanner = nullptr;
  platform::Label* _label = nullptr;
  platform::Button* _closeBtn = nullptr;
  std::list<ServerNotificationData> ServerNotifications;
  std::optional<ServerNotificationData> CurrentNotification;
  float timer = 0;

  void OnDataReceived(const ::ServerNotifications* data);
  void OnWaiting() { SetState(NotificationState::Waiting); }
  void StartDisappearing();
  void OnCompleted() { TakeNext(); }
  NotificationState State() const { return notificationState; }
  void SetState(NotificationState state);
  // The label's text for a notice (empty for a date that does not read or an unknown kind).
  static std::string NoticeText(const ServerNotificationData& notice);

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  void TakeNext();
  void Display();
  platform::Animator* _animator = nullptr;
  NotificationState notificationState = NotificationState::Appear;
  static inline platform::SingleInstance<NotificationManager> s_instance;
};
