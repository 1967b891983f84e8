/*
 * Checks how ReadMessage turns a base pointer back into a concrete message, through its raw, const
 * and shared_ptr overloads. Three outcomes are kept apart: a match gives the object, a wrong type
 * gives null with InvalidType and a log entry, and an absent message gives null alone. The last
 * tests cover the empty hooks and the default values.
 */
#include "foundation/records/MessageRecords.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ReadMessage, GivesTheSameObjectInItsOwnType) {
  auto sent = std::make_shared<BattleMessage>();
  sent->BattleId = "b-1";
  sent->BattleEventId = 7;

  MessageRead<BattleMessage> read = ReadMessage<BattleMessage>(sent);
  ASSERT_TRUE(read);
  EXPECT_FALSE(read.InvalidType);
  // The same address shows that nothing was copied; the result does not own the message, so sent
  // must outlive it.
  EXPECT_EQ(read.Message, sent.get());
  EXPECT_EQ(read->BattleEventId, 7);

  const NetworkMessage* constSent = sent.get();
  // The const pointer selects the overload that adds const to the result, though the requested
  // type is written without it.
  MessageRead<const BattleMessage> constRead = ReadMessage<BattleMessage>(constSent);
  ASSERT_TRUE(constRead);
  EXPECT_EQ(constRead->BattleId, "b-1");
}

TEST(ReadMessage, RefusesAMessageOfAnotherType) {
  platform::LogCapture log;
  auto ping = std::make_shared<PingMessage>();

  MessageRead<BattleMessage> read = ReadMessage<BattleMessage>(ping);
  EXPECT_FALSE(read);
  EXPECT_TRUE(read.InvalidType);
  EXPECT_TRUE(log.Contains("Invalid type conversion"));
  // The wanted type's name reaches the log because BattleMessage is a RECORD type.
  EXPECT_TRUE(log.Contains("BattleMessage"));

  // The two sign-in tickets are different types although their names are equal.
  AuthTicketMessage plain;
  EXPECT_TRUE(ReadMessage<GameCommon::Messaging::AuthTicketMessage>(&plain).InvalidType);
  EXPECT_TRUE(ReadMessage<AuthTicketMessage>(&plain));
}

TEST(ReadMessage, AbsentMessageGivesNoValueWithoutError) {
  platform::LogCapture log;
  MessageRead<BattleMessage> read = ReadMessage<BattleMessage>(static_cast<NetworkMessage*>(nullptr));
  EXPECT_FALSE(read);
  EXPECT_FALSE(read.InvalidType);
  // An empty shared_ptr passes on a null pointer, so it takes the same early return.
  EXPECT_TRUE(ReadMessage<PingMessage>(std::shared_ptr<NetworkMessage>()).Message == nullptr);
  EXPECT_FALSE(log.Contains("Invalid type conversion"));
}

TEST(ReadMessage, ReadsThroughTheBaseClasses) {
  auto chat = std::make_shared<GameLobbyChatMessage>();
  // dynamic_cast accepts any base of the real object, so asking for a base type is no mismatch.
  EXPECT_TRUE(ReadMessage<MessageBase>(chat));
  EXPECT_TRUE(ReadMessage<NetworkMessage>(chat));
}

TEST(Messages, HooksLeaveTheMessageAsItWas) {
  ServerMessage message;
  message.Code = 2;
  message.Response = "busy";
  ServerMessage before = message;
  NetworkWriter writer;
  NetworkReader reader;
  MessageBase& base = message;
  base.Serialize(writer);
  base.Deserialize(reader);
  EXPECT_EQ(message, before);
}

TEST(Messages, FreshMessagesCarryTheirDefaults) {
  // Here -1 means no text, while Code starts at 0, the success code.
  EXPECT_EQ(ServerMessage{}.StringValueType, -1);
  EXPECT_EQ(ServerSettingsMessage{}.StringValueType, -1);
  EXPECT_EQ(PingMessage{}.Code, 0);
  EXPECT_EQ(GameCommon::Messaging::AuthTicketMessage{}.value, 0);
  EXPECT_EQ(IngredientMessage{}.UserDefaultData.Gold, -1);
}

}  // namespace
