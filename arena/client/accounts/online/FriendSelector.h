#pragma once
// A pop-up list of the player's friends, to pick one to invite into a game lobby or a chat. No lobby
// server feeds it friends yet; it lists what it is given.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/accounts/online/OnlineTransferRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Label;
}
class SelectableObject;

class FriendSelectSlot : public platform::Component {
 public:
  platform::Ref<platform::Label> _playerName;
  ::FriendObject FriendObject;
  ::InvitationType InvitationType = ::InvitationType::FriendRequest;
  std::optional<::ConversationObject> ConversationObject;
  std::optional<::GameLobbyObject> GameLobbyObject;

  void SetFriend(::InvitationType type, const ::FriendObject& friendObject, const ::ConversationObject& conversation);
  void SetFriend(::InvitationType type, const ::FriendObject& friendObject, const ::GameLobbyObject& lobby);
  void SelectSlot();
};

// A user of a conversation list.
class FriendChatSlot : public platform::Component {
 public:
  platform::Ref<platform::Label> text;
  platform::Ref<platform::SceneObject> _inactiveImage;
  ::UserObject UserObject;
  bool _isActive = false;

  void SetUser(const ::UserObject& user);
  bool Active() const { return _isActive; }
  void SetActive(bool value);
  void SelectSlot();
};

class ChatInviteSlot : public platform::Component {};
class GameInviteSlot : public platform::Component {};

class FriendSelector : public platform::Component {
 public:
  static FriendSelector* Instance() { return s_instance.Get(); }
  platform::Ref<platform::SceneObject> _slotContent;
  // Makes an entry like the template under the holder (the builder sets it).
  std::function<FriendSelectSlot*(platform::SceneObject*)> _slotTemplate;
  std::vector<platform::Ref<FriendSelectSlot>> Slots;
  ::InvitationType InvitationType = ::InvitationType::FriendRequest;
  ::ConversationObject ConversationObject;
  ::GameLobbyObject GameLobbyObject;
  platform::Ref<SelectableObject> CurrentSelectedObject;

  void Initialize() { s_instance.Claim(this); }
  // False (and nothing changes) without a lobby.
  bool OpenFriendSelectorGameInvite(const ::GameLobbyObject* lobby);
  void OpenFriendSelector(::InvitationType type, const ::ConversationObject& conversation);
  void AddFriend(const ::FriendObject& friendObject);
  void UpdateFriend(const ::FriendObject& friendObject);
  void DeleteFriend(int32_t friendId);
  void Close() { Object()->SetActive(false); }
  void EscPressed() { Close(); }

 protected:
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  void Open();
  static inline platform::SingleInstance<FriendSelector> s_instance;
};
