/*
 * Tests the packing from object to bytes and back, the compact strings inside the XML, and the
 * input that must be refused. Looking at the unzipped text matters because a changed width or
 * order would go unnoticed by a round trip if writer and reader changed together. XML written by
 * hand and zipped directly reaches reader cases that the writer does not produce. The last test
 * covers conversions between full and short records and a status text.
 */
#include "arena/data/transfer/Optimizers.h"

#include <gtest/gtest.h>

namespace transfer {
namespace {

// The XML inside a packed array.
std::string Unpacked(const Bytes& bytes) {
  // ASSERT macros need a function returning void, so this one only records the failure and then
  // falls back to an empty string instead of dereferencing a missing value.
  Result<std::string> text = StringCompressor::Unzip(bytes);
  EXPECT_FALSE(text.Failed()) << text.Cause;
  return text.Value.value_or("");
}

// Skips the serializer, so a test can pack records that no optimizer would write.
Bytes PackedXml(const std::string& xml) { return StringCompressor::Zip(xml); }

TEST(StringCompressor, UnzipGivesBackWhatZipPacked) {
  // Covers empty text, characters of one to four bytes in UTF-8, and a long run that compresses
  // well.
  for (const std::string text : {std::string(), std::string("plain"), std::string("Жора ñ € 𝄞"),
                                 std::string(100000, 'x')}) {
    const Bytes packed = StringCompressor::Zip(text);
    // Even an empty gzip stream has a 10 byte header and an 8 byte trailer, which makes 18. The
    // assertion also guards the two indexed reads of the gzip signature below.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    Result<std::string> back = StringCompressor::Unzip(packed);
    ASSERT_TRUE(back.Value);
    EXPECT_EQ(*back.Value, text);
  }
}

TEST(StringCompressor, RefusesDataThatIsNotGzipIsCutShortOrInflatesPastTheCap) {
  Bytes truncated = StringCompressor::Zip(std::string(5000, 'q') + "tail");
  // The gzip trailer is 8 bytes, a checksum and a length of 4 each. Losing 6 leaves the compressed
  // data whole but the trailer incomplete, so only a reader that insists on the end of the stream
  // notices.
  truncated.resize(truncated.size() - 6);
  // One byte over the cap, so this fails on size alone. A run of equal bytes keeps the packed form
  // small.
  const Bytes bomb = StringCompressor::Zip(std::string(StringCompressor::MaxUnzippedBytes + 1, '\0'));
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"not gzip", Bytes{'<', 'S', 't', 'a', 't', 's', '/', '>', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"truncated", truncated},
      {"past the cap", bomb},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Result<std::string> text = StringCompressor::Unzip(c.bytes);
    EXPECT_TRUE(text.Failed());
    EXPECT_FALSE(text.Value);
  }
  // The cap is what the caller allows.
  EXPECT_TRUE(StringCompressor::Unzip(StringCompressor::Zip(std::string(101, 'a')), 100).Failed());
  // The cap is inclusive: 100 bytes pass a limit of 100, while the 101 above do not.
  EXPECT_FALSE(StringCompressor::Unzip(StringCompressor::Zip(std::string(100, 'a')), 100).Failed());
}

TEST(Optimizers, PlainObjectsGoRoundTheWire) {
  PlayerActionEventObject action;
  action.actionName = 1500;
  action.playerId = 2;
  // An empty list rather than an absent one; the equality below expects it to come back as such.
  action.targetPlayerIds = std::vector<int32_t>{};
  Result<PlayerActionEventObject> back =
      PlayerActionEventObjectOptimizer::Decompress(PlayerActionEventObjectOptimizer::Compress(action));
  ASSERT_TRUE(back.Value);
  EXPECT_EQ(*back.Value, action);

  // Nests objects and lists several levels deep, including a user with nothing but default values.
  GameBattleObject game;
  game.GameData = GameDataObject{91, 2, std::vector<PlayerObject>{{5, 6, 1, 400}}};
  game.Users = UserObjects{std::vector<UserObject>{UserObject{}}};
  Result<GameBattleObject> gameBack = GameBattleObjectOptimizer::Decompress(GameBattleObjectOptimizer::Compress(game));
  ASSERT_TRUE(gameBack.Value);
  EXPECT_EQ(*gameBack.Value, game);

  // Another root type, or bytes that are not gzip, fail.
  EXPECT_EQ(BattleObjectOptimizer::Decompress(PlayerActionEventObjectOptimizer::Compress(action)).Error,
            ObjectSerializer::ReadFailure);
  EXPECT_TRUE(BattleObjectOptimizer::Decompress(Bytes{1, 2, 3}).Failed());
  const StatObjects templateObject;
  EXPECT_TRUE(ObjectOptimizer::Decompress(Bytes{1, 2, 3}, &templateObject).Failed());
}

TEST(Optimizers, StatsWriteTheirFieldsInFixedWidth) {
  StatObjects stats{std::vector<StatObject>{{11, 7, 1, -25}, {12, 255, 0, 2147483647}}};
  Result<Bytes> packed = StatObjectOptimizer::Compress(&stats);
  ASSERT_TRUE(packed.Value);
  const std::string xml = Unpacked(*packed.Value);
  // Name 7 becomes 007, type 1 becomes 001, and -25 follows unpadded. In the second string the
  // largest int32_t follows 255 and 000.
  EXPECT_NE(xml.find("<d>007001-25</d>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<d>2550002147483647</d>"), std::string::npos) << xml;
  Result<StatObjects> back = StatObjectOptimizer::Decompress(*packed.Value);
  ASSERT_TRUE(back.Value);
  EXPECT_EQ(*back.Value, stats);
}

TEST(Optimizers, NoStatsLeaveTheListOutAndReadBackEmpty) {
  const StatObjects empty{std::vector<StatObject>{}};
  const StatObjects absent;
  // All three inputs must pack to a record without a list and read back as a list that is present
  // but empty.
  for (const StatObjects* stats : {&empty, &absent, static_cast<const StatObjects*>(nullptr)}) {
    Result<Bytes> packed = StatObjectOptimizer::Compress(stats);
    ASSERT_TRUE(packed.Value);
    EXPECT_EQ(Unpacked(*packed.Value).find("Stats>"), std::string::npos);
    Result<StatObjects> back = StatObjectOptimizer::Decompress(*packed.Value);
    ASSERT_TRUE(back.Value);
    ASSERT_TRUE(back.Value->Stats);
    EXPECT_TRUE(back.Value->Stats->empty());
  }
  // Takes another path than the loop above: there is no record at all here, so Decompress itself
  // has to supply the empty list.
  Result<StatObjects> fromEmptyText = StatObjectOptimizer::Decompress(PackedXml(""));
  ASSERT_TRUE(fromEmptyText.Value);
  EXPECT_EQ(fromEmptyText.Value->Stats, std::vector<StatObject>{});
}

TEST(Optimizers, ItemsResetALargeDiscountAndKeepTheirOrder) {
  // The discounts 150 and 100 lie on either side of the limit: the first is reset and the second
  // is kept. The second item otherwise holds the largest value each checked field accepts, with a
  // negative cost at the end.
  ItemShortObjects items{std::vector<ItemShortObject>{{901, 3001, 5, 3, 12, 2, 0, 1, 150, 1200},
                                                      {902, 3002, 999, 99, 255, 255, 255, 9, 100, -40}}};
  Result<Bytes> packed = ItemOptimizer::Compress(items);
  ASSERT_TRUE(packed.Value) << packed.Cause;
  EXPECT_EQ((*items.Items)[0].discount, 0);
  EXPECT_EQ((*items.Items)[1].discount, 100);
  const std::string xml = Unpacked(*packed.Value);
  EXPECT_NE(xml.find("<d>0050301200200010001200</d>"), std::string::npos) << xml;
  // Cut at the fixed positions this is 999, 99, 255, 255, 255, 9, 100 and -40.
  EXPECT_NE(xml.find("<d>999992552552559100-40</d>"), std::string::npos) << xml;
  Result<ItemShortObjects> back = ItemOptimizer::Decompress(*packed.Value);
  ASSERT_TRUE(back.Value);
  // The comparison holds because Compress already changed the discount in items; a copy taken
  // before packing would still have 150 and differ.
  EXPECT_EQ(*back.Value, items);

  // No list packs an empty one, which reads back empty.
  ItemShortObjects none;
  // The packed bytes belong to a temporary that lives until the end of this statement, long enough
  // for the span that Decompress takes.
  Result<ItemShortObjects> noneBack = ItemOptimizer::Decompress(*ItemOptimizer::Compress(none).Value);
  ASSERT_TRUE(noneBack.Value);
  EXPECT_EQ(noneBack.Value->Items, std::vector<ItemShortObject>{});
}

TEST(Optimizers, CharacterCarriesItsLooksFlagsAndEquipmentButNotTheBeard) {
  CharacterObject character;
  character.id = 77;
  character.class_name = 2;
  character.beard = 9;
  character.hair = 14;
  character.skin = 3;
  character.eye_color = 255;
  character.sex = 1;
  character.hair_color = 6;
  character.shld = true;
  character.holdType = 7;
  character.weaponType = 123;
  character.equipedItemDataIds = std::vector<int32_t>{10, 20, 30};
  Result<Bytes> packed = CharacterOptimizer::Compress(&character);
  ASSERT_TRUE(packed.Value);
  const std::string xml = Unpacked(*packed.Value);
  // The parts are 002, 014, 003, 255, 001 and 006 for the looks, 1000 for the flags with only shld
  // set, 07 for the hold type and 123 for the weapon type, which may outgrow its 2 digits as the
  // last field.
  EXPECT_NE(xml.find("<d>002014003255001006100007123</d>"), std::string::npos) << xml;
  Result<CharacterObject> back = CharacterOptimizer::Decompress(*packed.Value);
  ASSERT_TRUE(back.Value);
  // Starts as a full copy, so the beard has to be the only difference after the trip.
  CharacterObject expected = character;
  expected.beard = 0;
  EXPECT_EQ(*back.Value, expected);

  // No character packs the empty text, which reads back as none.
  Result<Bytes> nothing = CharacterOptimizer::Compress(nullptr);
  ASSERT_TRUE(nothing.Value);
  EXPECT_EQ(Unpacked(*nothing.Value), "");
  Result<CharacterObject> none = CharacterOptimizer::Decompress(*nothing.Value);
  EXPECT_FALSE(none.Failed());
  EXPECT_FALSE(none.Value);
}

TEST(Optimizers, SpellsCarryTheirFixedFieldsOnly) {
  SpellObject spell;
  spell.id = 5;
  spell.spellDataId = 4100;
  spell.sprite_id = "fire";
  spell.location = 2;
  spell.slotId = 998;
  spell.action_event_name = 1500;
  spell.spell_target = 1;
  spell.spell_type = 2;
  spell.spell_damage_type = 3;
  spell.spCost = 4;
  spell.mpCost = 250;
  spell.hpCost = 6;
  spell.rarity = 7;
  spell.drop_type = 8;
  spell.Stats = std::vector<StatObject>{{1, 2, 3, 4}};
  // Copied before packing, so the two spells differ only in action_event_name, one above the limit
  // of 1000 and one below.
  SpellObject kept = spell;
  kept.action_event_name = 600;
  SpellObjects spells{std::vector<SpellObject>{spell, kept}};
  Result<Bytes> packed = SpellOptimizer::Compress(spells);
  ASSERT_TRUE(packed.Value);
  EXPECT_EQ((*spells.Spells)[0].action_event_name, 0);
  EXPECT_EQ((*spells.Spells)[1].action_event_name, 600);
  // Split up, this is 02, 998, 001, 002, 003, 004, 250, 006, 007 and 8. Neither 1500 nor 600
  // appears in it.
  EXPECT_NE(Unpacked(*packed.Value).find("<d>029980010020030042500060078</d>"), std::string::npos);
  Result<SpellObjects> back = SpellOptimizer::Decompress(*packed.Value);
  ASSERT_TRUE(back.Value);
  // Without the size check, an empty result would pass the loop without comparing anything.
  ASSERT_EQ(back.Value->Spells->size(), 2u);
  for (const SpellObject& rebuilt : *back.Value->Spells) {
    // Built from defaults and not from spell, so sprite_id, Stats and action_event_name must come
    // back unset.
    SpellObject expected;
    expected.id = 5;
    expected.spellDataId = 4100;
    expected.location = 2;
    expected.slotId = 998;
    expected.spell_target = 1;
    expected.spell_type = 2;
    expected.spell_damage_type = 3;
    expected.spCost = 4;
    expected.mpCost = 250;
    expected.hpCost = 6;
    expected.rarity = 7;
    expected.drop_type = 8;
    EXPECT_EQ(rebuilt, expected);
  }
}

// A value too wide for its field would shift every field after it, so the writer refuses it.
TEST(Optimizers, RefusesAValueItsFieldCannotHold) {
  // The values are positional and those left out keep their defaults. The third is the quantity,
  // here one above its limit of 999.
  ItemShortObjects items{std::vector<ItemShortObject>{{1, 1, 1000}}};
  EXPECT_EQ(ItemOptimizer::Compress(items).Error, "A compact field is out of range");
  ItemShortObjects located{std::vector<ItemShortObject>{{1, 1, 1, 100}}};
  EXPECT_TRUE(ItemOptimizer::Compress(located).Failed());
  // The eighth value is just_dropped, whose single digit ends at 9.
  ItemShortObjects dropped{std::vector<ItemShortObject>{{1, 1, 1, 1, 1, 1, 1, 10}}};
  EXPECT_TRUE(ItemOptimizer::Compress(dropped).Failed());
  // A minus sign would take a place of its own, so the range check has to refuse negative numbers
  // too.
  ItemShortObjects negative{std::vector<ItemShortObject>{{1, 1, -1}}};
  EXPECT_TRUE(ItemOptimizer::Compress(negative).Failed());
  CharacterObject character;
  character.holdType = 100;
  EXPECT_TRUE(CharacterOptimizer::Compress(&character).Failed());
  SpellObject spell;
  spell.slotId = 1000;
  SpellObjects spells{std::vector<SpellObject>{spell}};
  EXPECT_TRUE(SpellOptimizer::Compress(spells).Failed());
}

// Strings packed by hand: a short one is a parse error, a field that does not parse reads 0.
TEST(Optimizers, ReadsCompactStringsCutAtTheirFixedPositions) {
  // Wraps one string in a record with id 3, so each case below differs only in the string.
  auto stats = [](const std::string& d) {
    return PackedXml("<StatObjectsCompressed><Stats><StatObjectCompressed><i>3</i><d>" + d +
                     "</d></StatObjectCompressed></Stats></StatObjectsCompressed>");
  };
  EXPECT_EQ(StatObjectOptimizer::Decompress(stats("00700")).Error, "The compact string is too short");
  EXPECT_EQ(StatObjectOptimizer::Decompress(stats("")).Error, "The compact string is too short");
  // Each part fails in its own way: 0x7 is a number only up to the x, 999 is too large for a byte,
  // and abc has no digits. All three read as 0, while the id outside the string survives.
  Result<StatObjects> garbled = StatObjectOptimizer::Decompress(stats("0x7999abc"));
  ASSERT_TRUE(garbled.Value);
  EXPECT_EQ((*garbled.Value->Stats)[0], (StatObject{3, 0, 0, 0}));
  // Exactly 6 characters, the shortest string accepted: 012 and 001 are read and the missing value
  // is 0.
  Result<StatObjects> noValue = StatObjectOptimizer::Decompress(stats("012001"));
  ASSERT_TRUE(noValue.Value);
  EXPECT_EQ((*noValue.Value->Stats)[0], (StatObject{3, 12, 1, 0}));

  // 17 characters, one fewer than the 18 an item needs. The character string below has 23 of 24
  // and the spell string 25 of 26, so each sits right at its limit.
  const Bytes shortItem = PackedXml(
      "<ItemCompressedObjects><Items><ItemCompressedObject><i>1</i><a>2</a><d>00503012002000100</d>"
      "</ItemCompressedObject></Items></ItemCompressedObjects>");
  EXPECT_TRUE(ItemOptimizer::Decompress(shortItem).Failed());
  const Bytes shortCharacter =
      PackedXml("<CompressedCharacter><i>1</i><d>00201400325500100610000</d></CompressedCharacter>");
  EXPECT_TRUE(CharacterOptimizer::Decompress(shortCharacter).Failed());
  // A record without the string at all is refused, not read as zeros.
  const Bytes noData = PackedXml("<CompressedCharacter><i>1</i></CompressedCharacter>");
  EXPECT_TRUE(CharacterOptimizer::Decompress(noData).Failed());
  const Bytes shortSpell = PackedXml(
      "<SpellCompressedObjects><Spells><SpellCompressedObject><d>0299800100200300425000600</d>"
      "</SpellCompressedObject></Spells></SpellCompressedObjects>");
  EXPECT_TRUE(SpellOptimizer::Decompress(shortSpell).Failed());
}

TEST(TransferObjects, ShortRecordsWidenAndCopyTheirFields) {
  // A discount of 200 passes through unchanged, because the reset above 100 belongs to
  // ItemOptimizer and not to this conversion.
  const ItemShortObject shortItem{4, 5, 6, 7, 8, 9, 10, 1, 200, -3};
  const ItemObject item(shortItem);
  EXPECT_EQ(item.id, 4);
  EXPECT_EQ(item.discount, 200);
  EXPECT_EQ(item.cost, -3);
  EXPECT_EQ(item.just_dropped, 1);
  EXPECT_FALSE(item.sprite_id);
  EXPECT_FALSE(item.Stats);

  SpellObject spell;
  spell.id = 8;
  // Likewise kept whole here, although SpellOptimizer would reset it.
  spell.action_event_name = 1234;
  spell.drop_type = 3;
  spell.sprite_id = "x";
  const SpellObjectShort shortSpell(spell);
  EXPECT_EQ(shortSpell.id, 8);
  EXPECT_EQ(shortSpell.action_event_name, 1234);
  EXPECT_EQ(shortSpell.drop_type, 3);

  // Only the first and the last number appear in the text; the zeros between them do not.
  EXPECT_EQ((ServerStatusObject{12, 0, 0, 0, 0, 345}).ToString(),
            "Server currently has 12 users online.\nTotal user count: 345");
}

}  // namespace
}  // namespace transfer
