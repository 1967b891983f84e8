/*
 * Holds plain value records that nest from lobby or conversation down to users and their friends,
 * followed by signal and command types that share one message pointer type. The records own their
 * contents by value, so copying a lobby copies its users and their friend lists too. Each struct
 * is paired with a RECORD line naming its fields, and the two have to be kept in step.
 */
#pragma once
// The transfer records of friends and conversations a lobby server would send, and the friend
// requests' signal and command pairs. Nothing fills or binds them yet: the friend selector holds
// these records.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/MessageRecords.h"
#include "platform/base/Record.h"
#include "platform/binding/Command.h"
#include "platform/binding/Signal.h"

// Each name carries its own number, so inserting or reordering entries leaves the other values
// unchanged.
#define FRIEND_TYPE_MEMBERS(X) X(Request, 0) X(Friend, 1) X(Blocked, 2)
NAMED_ENUM(FriendType, uint8_t, FRIEND_TYPE_MEMBERS)
#define CONVERSATION_TYPE_MEMBERS(X) X(Chat, 0) X(ChatJoined, 1) X(ChatLeft, 2) X(GameSelectChat, 3) X(GlobalConversation, 4)
NAMED_ENUM(ConversationType, uint8_t, CONVERSATION_TYPE_MEMBERS)
#define INVITATION_TYPE_MEMBERS(X) X(FriendRequest, 0) X(Chat, 1) X(Game, 2)
NAMED_ENUM(InvitationType, int32_t, INVITATION_TYPE_MEMBERS)

struct FriendObject {
  int32_t id = 0;
  int32_t friend_id = 0;
  // Stored as a bare byte, so the compiler does not hold it to the FriendType values.
  uint8_t friend_type = 0;
  std::string friend_name;
  uint8_t status = 0;  // 1 an accepted friend, 2 blocked
  bool operator==(const FriendObject&) const = default;
};
// A field added to the struct must be added here by hand, whereas the defaulted comparison picks
// it up by itself.
RECORD(FriendObject, id, friend_id, friend_type, friend_name, status)

struct FriendObjects {
  std::vector<FriendObject> Friends;
  // Compares element by element in order: the same two friends listed as A, B and as B, A are
  // unequal.
  bool operator==(const FriendObjects&) const = default;
};
RECORD(FriendObjects, Friends)

struct UserObject {
  int32_t id = 0;
  std::vector<uint8_t> peerId;
  std::string prefered_login_name;
  uint8_t status = 0;
  std::string last_login;
  uint8_t language = 0;
  std::vector<FriendObject> Friends;
  bool operator==(const UserObject&) const = default;
};
RECORD(UserObject, id, peerId, prefered_login_name, status, last_login, language, Friends)

struct UserObjects {
  std::vector<UserObject> Users;
  bool operator==(const UserObjects&) const = default;
};
RECORD(UserObjects, Users)

struct GameLobbyObject {
  std::vector<uint8_t> guid;
  // This is the wrapper record, so the list itself is reached as Users.Users.
  UserObjects Users;
  int32_t userHostId = 0;
  uint8_t gameType = 0;
  bool operator==(const GameLobbyObject&) const = default;
};
RECORD(GameLobbyObject, guid, Users, userHostId, gameType)

struct ConversationString {
  std::vector<uint8_t> conversation_id;
  int32_t user_id = 0;
  uint8_t conversation_type = 0;
  std::string user_name;
  std::string user_message;
  bool operator==(const ConversationString&) const = default;
};
RECORD(ConversationString, conversation_id, user_id, conversation_type, user_name, user_message)

struct ConversationObject {
  std::vector<uint8_t> Id;
  UserObjects Users;
  std::vector<ConversationString> ConversationStrings;
  bool operator==(const ConversationObject&) const = default;
};
RECORD(ConversationObject, Id, Users, ConversationStrings)

struct ConversationObjects {
  std::vector<ConversationObject> Conversations;
  bool operator==(const ConversationObjects&) const = default;
};
RECORD(ConversationObjects, Conversations)

class SendFriendRequestSignal : public platform::Signal<std::shared_ptr<FriendMessage>> {};
// The payload type is the same for all four signals; only the class tells one from another.
class FriendListSignal : public platform::Signal<std::shared_ptr<FriendMessage>> {};
class FriendAcceptSignal : public platform::Signal<std::shared_ptr<FriendMessage>> {};
class FriendDenySignal : public platform::Signal<std::shared_ptr<FriendMessage>> {};

// They only hold their message.
class FriendCommandBase : public platform::Command {
 public:
  // The member has the same name as its type and hides it inside the class, hence the leading ::
  // on the type.
  std::shared_ptr<::FriendMessage> FriendMessage;
  // Shares ownership with the caller instead of copying the message, and a second call replaces
  // the first pointer. Null is stored unchecked.
  void SetPayload(const std::shared_ptr<::FriendMessage>& message) { FriendMessage = message; }
  void Execute() override {}
};
class SendFriendRequestCommand : public FriendCommandBase {};
class FriendListCommand : public FriendCommandBase {};
class FriendAcceptCommand : public FriendCommandBase {};
class FriendDenyCommand : public FriendCommandBase {};
