/*
 * Checks the XML form of the transfer objects in both directions: against a stored document,
 * against literal text, and by writing an object and reading it back equal. Reads have three
 * outcomes that the tests keep apart: a value, neither value nor failure, and a failure whose
 * Error is ReadFailure. The template passed to a read supplies the type, so a default constructed
 * one is enough.
 */
#include "arena/data/transfer/ObjectSerializer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "arena/data/transfer/TransferObjects.h"
#include "platform/base/Resources.h"

namespace transfer {
namespace {

// Opened in binary so that line ends reach the comparison unchanged. A file that cannot be opened
// gives an empty string rather than an error, so the caller has to check for that.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(platform::Resources::SourceTree() + "/" ZORV_TEST_SOURCE_DIR "/transfer/testdata/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// These values and UserObjects.xml belong together: the output is compared with that file
// character for character, so a change here needs the same change there. The bytes include 0x00
// and 0xff, the first name holds characters that XML must escape, and the second user has empty
// bytes and a name outside ASCII.
UserObjects SampleUsers() {
  UserObject first;
  first.id = 7;
  first.peerId = std::vector<uint8_t>{0x00, 0xff, 0x10, 0x80, 0x7f};
  first.prefered_login_name = "Ana & <Bo>";
  first.status = 2;
  first.last_login = "2026-12-28 21:04:00";
  first.language = 3;
  first.Friends = std::vector<FriendObject>{{1, 12, 1, "Mira", 0}, {2, 13, 0, std::string(), 1}};
  CharacterObject character;
  character.id = 40;
  character.class_name = 2;
  character.shld = true;
  character.holdType = 3;
  character.weaponType = -1;
  character.equipedItemDataIds = std::vector<int32_t>{101, 205};
  first.Character = character;
  UserObject second;
  second.id = 8;
  second.peerId = std::vector<uint8_t>{};
  second.prefered_login_name = "Жора";
  return UserObjects{std::vector<UserObject>{first, second}};
}

TEST(ObjectSerializer, UserObjectsMatchTheStoredDocumentAndReadBackEqual) {
  const UserObjects users = SampleUsers();
  const std::string golden = ReadFixture("UserObjects.xml");
  // Stops here when the fixture was not found, instead of reporting a long mismatch against
  // nothing.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ObjectSerializer::XMLSerialize(&users), golden);

  const UserObjects templateObject;
  Result<UserObjects> read = ObjectSerializer::XMLDeSerialize(&templateObject, std::string_view(golden));
  ASSERT_FALSE(read.Failed()) << read.Cause;
  ASSERT_TRUE(read.Value);
  EXPECT_EQ(*read.Value, users);
}

TEST(ObjectSerializer, WritesTheBattleActionAsAnIndentedDocument) {
  PlayerActionEventObject action;
  action.actionName = 250;
  action.playerId = 3;
  action.actionType = 1;
  action.targetPlayerIds = std::vector<int32_t>{4, 5};
  // The whole text is pinned: the declaration, the order of the namespaces, two spaces per level,
  // an int element for each list entry and the final line break.
  EXPECT_EQ(ObjectSerializer::XMLSerialize(action),
            "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
            "<PlayerActionEventObject xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
            "  <actionName>250</actionName>\n"
            "  <playerId>3</playerId>\n"
            "  <actionType>1</actionType>\n"
            "  <targetPlayerIds>\n"
            "    <int>4</int>\n"
            "    <int>5</int>\n"
            "  </targetPlayerIds>\n"
            "</PlayerActionEventObject>\n");
}

TEST(ObjectSerializer, EmptyListsAreEmptyElementsAndAbsentMembersAreLeftOut) {
  ClassObject cls;
  cls.Stats = std::vector<StatObject>{};
  const std::string xml = ObjectSerializer::XMLSerialize(cls);
  EXPECT_NE(xml.find("  <Stats />\n"), std::string::npos);
  // The search is for the bare name, so an empty sprite_id element would fail this as well as a
  // filled one.
  EXPECT_EQ(xml.find("sprite_id"), std::string::npos);
  EXPECT_EQ(xml.find("Descriptions"), std::string::npos);

  const ClassObject templateObject;
  Result<ClassObject> read = ObjectSerializer::XMLDeSerialize(&templateObject, std::string_view(xml));
  ASSERT_TRUE(read.Value);
  EXPECT_EQ(*read.Value, cls);
}

TEST(ObjectSerializer, FloatsAndPropertiesReadBackExactly) {
  BattleObject battle;
  battle.gameState = 255;
  // 0.1f has no exact binary form. Written with the digits of a double it would be
  // 0.10000000149011612, so finding 0.1 below shows that the shortest text for a float is used,
  // and the read shows that this text is enough.
  battle.timerTime = 0.1f;
  PlayerDataObject player;
  player.id = -4;
  player.isTurn = true;
  player.manaFloat = 1e-7f;
  // The largest finite float; a text rounded upwards could overflow on reading.
  player.healthFloat = 3.4028235e38f;
  player.staminaFloat = -0.0f;
  // 9000000000 does not fit in 32 bits, so the first damage field has to stay 64 bits wide in both
  // directions.
  player.Damages = std::vector<DamageObject>{{9000000000LL, 4, -12}};
  battle.PlayerDataList = std::vector<PlayerDataObject>{player};
  const std::string xml = ObjectSerializer::XMLSerialize(battle);
  EXPECT_NE(xml.find("<timerTime>0.1</timerTime>"), std::string::npos);

  const BattleObject templateObject;
  Result<BattleObject> read = ObjectSerializer::XMLDeSerialize(&templateObject, std::string_view(xml));
  ASSERT_TRUE(read.Value) << read.Cause;
  EXPECT_EQ(*read.Value, battle);

  // Stat is filled through setters, yet its elements must still carry the property names, as with
  // StatName.
  Stat stat;
  stat.SetId(5);
  stat.SetStatName(41);
  stat.SetValue(-3);
  const std::string statXml = ObjectSerializer::XMLSerialize(stat);
  EXPECT_NE(statXml.find("<StatName>41</StatName>"), std::string::npos);
  const Stat statTemplate;
  Result<Stat> statRead = ObjectSerializer::XMLDeSerialize(&statTemplate, std::string_view(statXml));
  ASSERT_TRUE(statRead.Value);
  EXPECT_EQ(*statRead.Value, stat);
}

TEST(ObjectSerializer, NoObjectAndNoTextGiveNothing) {
  // The cast gives the template a type to deduce; a bare nullptr has none.
  EXPECT_EQ(ObjectSerializer::XMLSerialize(static_cast<const StatObjects*>(nullptr)), "");
  // The template is not looked at for an empty text.
  for (std::optional<std::string_view> text : {std::optional<std::string_view>{}, std::optional<std::string_view>{""}}) {
    Result<StatObjects> read = ObjectSerializer::XMLDeSerialize(static_cast<const StatObjects*>(nullptr), text);
    EXPECT_FALSE(read.Failed());
    EXPECT_FALSE(read.Value);
  }
}

// Documents the reader refuses, each with the one failure message.
TEST(ObjectSerializer, RefusesWhatIsNotAPlainDocumentOfItsType) {
  // Each entity is ten times the one before: a is 10 characters, b is 100 and c is 1000, so a few
  // short lines would grow on expansion.
  const std::string bomb =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE StatObjects [\n<!ENTITY a \"aaaaaaaaaa\">\n"
      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n]>\n"
      "<StatObjects><Stats><StatObject><id>&c;</id></StatObject></Stats></StatObjects>";
  // Resolving this entity would mean opening a local file and placing its contents in the
  // document.
  const std::string external =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE StatObjects [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n"
      "<StatObjects><Stats><StatObject><id>&x;</id></StatObject></Stats></StatObjects>";
  const struct {
    const char* what;
    std::string xml;
  } cases[] = {
      {"entity bomb", bomb},
      {"external entity", external},
      {"undeclared entity without a DOCTYPE", "<StatObjects><Stats><StatObject><id>&x;</id></StatObject></Stats></StatObjects>"},
      {"another root type", "<ItemObjects><Items /></ItemObjects>"},
      {"not XML", "<StatObjects><Stats>"},
      {"a number that is not one", "<StatObjects><Stats><StatObject><stat_name>x</stat_name></StatObject></Stats></StatObjects>"},
      {"a byte out of range", "<StatObjects><Stats><StatObject><stat_name>256</stat_name></StatObject></Stats></StatObjects>"},
      {"bad Base64", "<UserObjects><Users><UserObject><peerId>a*b=</peerId></UserObject></Users></UserObjects>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The label also picks the type to read, because peerId belongs to UserObject. Keep the word
    // Base64 in it: read as StatObjects, the case would fail for its root name and no longer test
    // the bytes.
    if (std::string(c.what).find("Base64") != std::string::npos) {
      const UserObjects templateObject;
      Result<UserObjects> read = ObjectSerializer::XMLDeSerialize(&templateObject, std::string_view(c.xml));
      EXPECT_EQ(read.Error, ObjectSerializer::ReadFailure);
      continue;
    }
    const StatObjects templateObject;
    Result<StatObjects> read = ObjectSerializer::XMLDeSerialize(&templateObject, std::string_view(c.xml));
    EXPECT_TRUE(read.Failed());
    EXPECT_FALSE(read.Value);
    // Error is the fixed message, while Cause depends on the document and is only required to say
    // something.
    EXPECT_EQ(read.Error, ObjectSerializer::ReadFailure);
    EXPECT_FALSE(read.Cause.empty());
  }
  // Without a template there is no type to read.
  Result<StatObjects> untyped =
      ObjectSerializer::XMLDeSerialize(static_cast<const StatObjects*>(nullptr), std::string_view("<StatObjects />"));
  EXPECT_EQ(untyped.Error, ObjectSerializer::ReadFailure);
}

TEST(ObjectSerializer, TextKeepsEscapesLineBreaksAndCharacterReferences) {
  ItemDescriptionObject description;
  description.name = "a<b>&\"c\" 'd'";
  // An XML parser turns a literal carriage return and line feed into a line feed alone, so the
  // carriage return survives only if the writer emits it as a character reference. The last three
  // bytes are the euro sign in UTF-8.
  description.description = "line one\r\nline two\ttab \xE2\x82\xAC";
  const std::string xml = ObjectSerializer::XMLSerialize(description);
  const ItemDescriptionObject templateObject;
  Result<ItemDescriptionObject> read = ObjectSerializer::XMLDeSerialize(&templateObject, std::string_view(xml));
  ASSERT_TRUE(read.Value) << read.Cause;
  EXPECT_EQ(*read.Value, description);

  // Decimal 65 is A and hexadecimal 42 is B, so the name reads AB followed by the less-than sign.
  // The text also has no XML declaration, which the reader accepts.
  Result<ItemDescriptionObject> referenced = ObjectSerializer::XMLDeSerialize(
      &templateObject, std::string_view("<ItemDescriptionObject><name>&#65;&#x42;&lt;</name></ItemDescriptionObject>"));
  ASSERT_TRUE(referenced.Value);
  EXPECT_EQ(referenced.Value->name, "AB<");
}

}  // namespace
}  // namespace transfer
