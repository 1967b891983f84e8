#pragma once
// The icons of the top bar (options, leaderboards, announcements, messages), shown or hidden by
// whether a player is signed in.
#include <optional>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

class TopIcon : public platform::Component {
 public:
#define TOP_ICON_TYPE(X) X(Option, 0) X(Leaders, 1) X(Announcement, 2) X(Message, 3)
  NAMED_MEMBER_ENUM(TopIconType, int32_t, TOP_ICON_TYPE)

  TopIconType _type = TopIconType::Option;
  bool _hideOnLogout = false;
  bool _hideOnOnlineArena = false;

  TopIconType Type() const { return _type; }
  bool HideOnLogOut() const { return _hideOnLogout; }
  bool HideOnOnline() const { return _hideOnOnlineArena; }
};

class TopIconManager : public platform::Component {
 public:
  static TopIconManager* Instance() { return s_instance.Get(); }

  std::vector<platform::Ref<TopIcon>> TopIcons;

  // Shows each icon by whether the player store holds user data; without a store they stay.
  void OnLoginUpdate();
  void OnOnlineArenaEntered() {}
  void OnOnlineArenaExited() { OnLoginUpdate(); }

 protected:
  void Initialise() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<TopIconManager> s_instance;
};
