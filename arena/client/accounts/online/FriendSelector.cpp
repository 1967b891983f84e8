/*
 * Shows a pop-up of friends to invite and the user entries of a chat. Opening the selector stores
 * the invitation type with its lobby or conversation and empties the list; AddFriend then fills
 * it, filtering by that type and copying the stored context into each slot. It must therefore be
 * opened before friends are added.
 */
#include "arena/client/accounts/online/FriendSelector.h"

#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {

void ShowName(const Ref<Label>& label, const std::string& name) {
  // Friends name themselves: shown as typed.
  if (Label* l = label.Get()) l->SetText(RichText::Escape(name));
}

}  // namespace

// The leading :: is needed because members of the same name hide the types inside the class.
void FriendSelectSlot::SetFriend(::InvitationType type, const ::FriendObject& friendObject,
                                 const ::ConversationObject& conversation) {
  InvitationType = type;
  FriendObject = friendObject;
  ConversationObject = conversation;
  ShowName(_playerName, friendObject.friend_name);
}

void FriendSelectSlot::SetFriend(::InvitationType type, const ::FriendObject& friendObject, const ::GameLobbyObject& lobby) {
  InvitationType = type;
  FriendObject = friendObject;
  GameLobbyObject = lobby;
  ShowName(_playerName, friendObject.friend_name);
}

void FriendSelectSlot::SelectSlot() { Log::Debug("Friend selected: " + FriendObject.friend_name); }

void FriendChatSlot::SetUser(const ::UserObject& user) {
  UserObject = user;
  ShowName(text, user.prefered_login_name);
  SetActive(true);
}

void FriendChatSlot::SetActive(bool value) {
  _isActive = value;
  if (SceneObject* inactive = _inactiveImage.Get()) inactive->SetActive(!value);
  if (auto* image = GetComponent<Image>()) image->SetEnabled(value);
}

void FriendChatSlot::SelectSlot() { Log::Debug("Chat user selected: " + UserObject.prefered_login_name); }

// Drops the slot references along with the entries they point to, so a reopened list starts empty.
void FriendSelector::Open() {
  Slots.clear();
  if (SceneObject* content = _slotContent.Get())
    for (SceneObject* child : content->Children()) SceneObject::Destroy(child);
  Object()->SetActive(true);
}

bool FriendSelector::OpenFriendSelectorGameInvite(const ::GameLobbyObject* lobby) {
  if (!lobby) {
    Log::Warning("NULL GAME LOBBY");
    return false;
  }
  GameLobbyObject = *lobby;
  InvitationType = ::InvitationType::Game;
  Open();
  return true;
}

void FriendSelector::OpenFriendSelector(::InvitationType type, const ::ConversationObject& conversation) {
  ConversationObject = conversation;
  InvitationType = type;
  Open();
}

// Status decides who is listed: 1 fits a game or a chat, 2 fits neither, and other values fit a
// chat only. For any other invitation type nobody is added.
void FriendSelector::AddFriend(const ::FriendObject& friendObject) {
  const bool game = InvitationType == ::InvitationType::Game && friendObject.status == 1;
  const bool chat = InvitationType == ::InvitationType::Chat && friendObject.status != 2;
  if (!game && !chat) return;
  SceneObject* content = _slotContent.Get();
  if (!content || !_slotTemplate) return;
  FriendSelectSlot* slot = _slotTemplate(content);
  if (!slot) return;
  Slots.emplace_back(slot);
  if (game)
    slot->SetFriend(InvitationType, friendObject, GameLobbyObject);
  else
    slot->SetFriend(InvitationType, friendObject, ConversationObject);
}

// Removes the first slot with this id and stops; an unknown id changes nothing.
void FriendSelector::DeleteFriend(int32_t friendId) {
  for (size_t i = 0; i < Slots.size(); ++i) {
    FriendSelectSlot* slot = Slots[i].Get();
    if (slot && slot->FriendObject.friend_id == friendId) {
      SceneObject::Destroy(slot->Object());
      Slots.erase(Slots.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

// Removing and adding again reapplies the filter, so a friend going from status 1 to 2 vanishes,
// while one who still fits moves to the end.
void FriendSelector::UpdateFriend(const ::FriendObject& friendObject) {
  DeleteFriend(friendObject.friend_id);
  AddFriend(friendObject);
}
