/*
 * Runs the shared round trip tests over the backend, catalogue and player records, then checks by
 * hand what those can't show: the exact text, the defaults of missing members, and input that is
 * null, unknown or old. Tests pass JSON text to Read and compare single fields, or serialize a
 * filled record and search the text. The last one loads a stored player payload and expects the
 * same text back. Each test builds its own records, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/JsonSubset.h"
#include "foundation/records/ClassType.h"
#include "foundation/records/StatName.h"
#include "foundation/records/UnitNameType.h"
#include "foundation/records/CatalogRecords.h"
#include "foundation/records/StoryRecords.h"
#include "foundation/records/TitleRecords.h"
#include "foundation/records/CinematicRecords.h"
#include "foundation/records/GeneratedStoryRecords.h"
#include "foundation/records/NotificationRecords.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/MessageRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/RecordSerializer.h"

#include "zorv/map/NodeData.h"
#include "foundation/records/RecordRoundTripFixture.h"
#include "platform/base/Resources.h"

namespace {

using BackendCatalogueAndPlayerRecords = ::testing::Types<
    // backend
    CatalogItem, ItemInstance, UserAccountInfo, MatchmakeResult, GetCharacterDataResult, FriendInfo,
    GetFriendsListResult,
    // catalogue, title data, story, trophies, generated maps, notices
    CharacterCreationData, CharacterEquipmentData, CharacterAppearanceData, SpellData, StatFloat, Stats, Stat,
    ItemEffect, ItemEffects, CatalogData, CatalogItemCompressed, CustomCatalogItemData, CustomCatalogSpellData,
    CustomCatalogCharacterData, CatalogItemData, LootDropData, StageEnemy, StageEnemies, StageData, ArenaData,
    StoryData, CatalogServerData, CatalogVersionName, TitleInternalData, TitleCatalogItem, TitleCatalog, EffectData,
    TitleEffectCatalog, EquipmentData, EquipmentItemSpriteData, StatData, StatsData, GameUnitData, GameUnitsData,
    TrophyData, TrophiesData, Dialog, CinematicSpeaker, CinematicData, BattleCinematicData, QuoteStrings,
    BattleQuote, BattleQuotes, BattleQuoteData, StringData, VarrinNameData,
    NodeMapData, Gen_StoryData, Gen_EnemyData, Gen_EnemyGroup, Gen_StageData, Gen_ArenaData,
    ServerNotificationData, ServerNotifications,
    // player and progress
    ItemCraftData, CraftingData, ShopData, UserDefaultData, ItemLocationData, Annotation, ItemInstanceData,
    InventoryData, PlayerInventoryData, InventoryItemData, InventoryItems, InventoryMessageData, ItemInfoData,
    SlotData, SlotsData, CharacterData, PlayerCharacterData, CharacterCombinedData, CharacterDataExpanded,
    CharactersDataExpanded, PlayerSpellData, CharacterSpellData, SpellDataExpanded, PlayerGameProgress,
    StageProgress, ArenaProgress, PlayerStatistic, PlayerStats, PlayerGeneralStats, TrophyProgessData,
    PlayerStatsData, PlayerCombinedPayLoad>;
// The fixture leaves shared pointers null when it fills a record, so nodes, links and catalogue
// entries are not covered here; GeneratedMapKeepsItsNodesAndLinks below fills nodes and links
// itself.
INSTANTIATE_TYPED_TEST_SUITE_P(BackendCatalogueAndPlayer, EveryRecord, BackendCatalogueAndPlayerRecords, RecordNames);

// A failed read is reported with its text and gives a default record, so the test runs on. Checks
// for default values may then still pass, but the test has already failed.
template <class T>
T Read(std::string_view json) {
  std::optional<T> read = RecordSerializer::Deserialize<T>(json);
  EXPECT_TRUE(read.has_value()) << json;
  return read.value_or(T{});
}

TEST(RecordDefaults, MembersMissingFromOlderFilesGetThePartsDefaults) {
  // The missing members are at three depths: stage, group and enemy. The stage keeps Chance 100,
  // its group EnemyMinCount 1 and the enemy Chance 100, which shows that elements of a list get
  // their own type's defaults.
  auto stage = Read<StageData>(R"({"StageID":4,"Groups":[{"ID":2,"Enemies":[{"UnitType":100}]}]})");
  EXPECT_EQ(stage.StageID, 4);
  EXPECT_EQ(stage.Chance, 100);
  ASSERT_EQ(stage.Groups.size(), 1u);
  EXPECT_EQ(stage.Groups[0].EnemyMinCount, 1);
  ASSERT_EQ(stage.Groups[0].Enemies.size(), 1u);
  EXPECT_EQ(stage.Groups[0].Enemies[0].Chance, 100);
  EXPECT_EQ(stage.Groups[0].Enemies[0].UnitType, 100);

  // ShopData is present but half filled, so NewShopLevel becomes 2 while CurrentShopLevel keeps -1
  // and isn't reset to 0.
  auto user = Read<UserDefaultData>(R"({"HelmetVisible":true,"ShopData":{"NewShopLevel":2}})");
  EXPECT_TRUE(user.HelmetVisible);
  EXPECT_EQ(user.Gold, -1);
  EXPECT_EQ(user.Gem, -1);
  EXPECT_EQ(user.DayCount, -1);
  EXPECT_EQ(user.ShopData.NewShopLevel, 2);
  EXPECT_EQ(user.ShopData.CurrentShopLevel, -1);

  EXPECT_EQ(Read<ServerNotificationData>(R"({"Message":"hi"})").Region, -1);
  EXPECT_EQ(Read<UnitBattleDialog>(R"({"QuoteId":3})").SpecId, -1);

  auto map = Read<NodeMapData>(R"({"ArenaID":1,"RowCount":9})");
  EXPECT_EQ(map.PlayerRow, -1);
  EXPECT_EQ(map.PlayerCol, -1);

  auto character = Read<CharacterData>(R"({"Name":"Ana"})");
  EXPECT_EQ(character.HP_Ratio, 1.0f);
  EXPECT_EQ(character.MP_Ratio, 1.0f);
  EXPECT_EQ(character.SP_Ratio, 1.0f);
  EXPECT_EQ(character.Lvl, 1);

  auto progress = Read<PlayerGameProgress>(R"({"LastArenaID":3})");
  EXPECT_EQ(progress.SaveId, -1);
  EXPECT_EQ(progress.CurrentStoryId, -1);
  for (bool flag : {progress.HasSpellBook, progress.HasBlacksmith, progress.TutSeen_Rate, progress.TutSeen_Smiths,
                    progress.TutSeen_Spell, progress.TutSeen_Online, progress.TutSeen_Advent, progress.TutSeen_Fun_Gem})
    EXPECT_TRUE(flag);
  EXPECT_FALSE(progress.TutSeen_Char);

  auto stageProgress = Read<StageProgress>("{}");
  EXPECT_TRUE(stageProgress.StartCutsceneViewed);
  EXPECT_TRUE(stageProgress.EndCutsceneViewed);

  EXPECT_EQ(Read<ServerMessage>(R"({"Code":1})").StringValueType, -1);
  EXPECT_EQ(Read<ServerSettingsMessage>(R"({"Code":1})").StringValueType, -1);
}

TEST(RecordDefaults, UnknownMembersAreIgnored) {
  // Retired has no field in StageData; the read skips its whole array and goes on to Chance, which
  // becomes 30 and not the default 100.
  auto stage = Read<StageData>(R"({"StageID":4,"Retired":[1,2],"Chance":30})");
  EXPECT_EQ(stage.StageID, 4);
  EXPECT_EQ(stage.Chance, 30);
}

TEST(RecordEnums, WrittenByNameAndReadByNameInEitherCase) {
  SpellData spell;
  spell.ActionName = ActionEventName::Fireball;
  spell.Location = SpellLocation::Equiped;
  std::string json = RecordSerializer::Serialize(spell).value_or("");
  // The search text has no space after the colon, so it also relies on the compact form that
  // Serialize writes.
  EXPECT_NE(json.find(R"("ActionName":"Fireball")"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("Location":"Equiped")"), std::string::npos) << json;

  for (const char* text : {R"({"ActionName":"fireball"})", R"({"ActionName":"FIREBALL"})"})
    EXPECT_EQ(Read<SpellData>(text).ActionName, ActionEventName::Fireball) << text;
}

// A name that matches no member does not fit the field: the whole read fails, nothing throws.
TEST(RecordEnums, UnknownNameGivesNoRecord) {
  EXPECT_FALSE(RecordSerializer::Deserialize<SpellData>(R"({"ActionName":"Fireballz"})").has_value());
  // The unknown name lies deep down, in a spell of a character in the dictionary, and still fails
  // the whole player record: no part of it is returned.
  EXPECT_FALSE(RecordSerializer::Deserialize<PlayerCharacterData>(
                   R"({"CharacterData":{"c1":{"CharacterSpells":[{"Location":"Pocket"}]}}})")
                   .has_value());
}

TEST(RecordLayout, StatSetKeepsAbsentMapApartFromEmptyOne) {
  Stats absent;
  Stats empty;
  empty.StatValues.emplace();
  Stats level;
  // The key is the stat's number as text. The check further down builds it from StatName::Level
  // and expects this entry, so it also holds that Level is 3.
  level.StatValues.emplace().Add("3", StatFloat{2.0f, 0.0f});

  EXPECT_NE(RecordSerializer::Serialize(absent).value_or("").find(R"("StatValues":null)"), std::string::npos);
  EXPECT_NE(RecordSerializer::Serialize(empty).value_or("").find(R"("StatValues":{})"), std::string::npos);
  EXPECT_FALSE(Read<Stats>(R"({"StatValues":null})").StatValues.has_value());
  EXPECT_TRUE(Read<Stats>(R"({"StatValues":{}})").StatValues.has_value());

  Stats read = Read<Stats>(RecordSerializer::Serialize(level).value_or(""));
  ASSERT_TRUE(read.StatValues.has_value());
  const StatFloat* entry = read.StatValues->Find(std::to_string(static_cast<int>(StatName::Level)));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->A, 2.0f);
}

TEST(RecordLayout, GeneratedMapKeepsItsNodesAndLinks) {
  NodeMapData map;
  map.RowCount = 14;
  map.PlayerRow = 13;
  map.PlayerCol = 2;
  auto start = std::make_shared<NodeData>();
  start->X = 0.65f;
  start->Row = 13;
  start->Col = 2;
  auto next = std::make_shared<NodeData>();
  next->Row = 12;
  next->IsActive = false;
  // Nodes and links are held by shared pointers and come back as new objects, so the checks below
  // compare their fields and not the pointers.
  map.Nodes = {start, next};
  map.Links.push_back(std::make_shared<NodeLink_Serializable>(NodeLink_Serializable{{13, 2, 12, 3}, 0, 13, false}));
  PlayerGameProgress progress;
  progress.SavedData.Add("0", Gen_StoryData{{map}});

  PlayerGameProgress read = Read<PlayerGameProgress>(RecordSerializer::Serialize(progress).value_or(""));
  const Gen_StoryData* story = read.SavedData.Find("0");
  ASSERT_NE(story, nullptr);
  ASSERT_EQ(story->Maps.size(), 1u);
  const NodeMapData& back = story->Maps[0];
  EXPECT_EQ(back.RowCount, 14);
  EXPECT_EQ(back.PlayerRow, 13);
  ASSERT_EQ(back.Nodes.size(), 2u);
  // A null pointer in the list would crash the checks that follow, so the test stops here if one
  // is null.
  ASSERT_TRUE(back.Nodes[0] && back.Nodes[1]);
  EXPECT_EQ(back.Nodes[0]->X, 0.65f);
  EXPECT_EQ(back.Nodes[0]->Col, 2);
  EXPECT_FALSE(back.Nodes[1]->IsActive);
  EXPECT_EQ(back.Nodes[1]->EndGameLevel, -1);
  ASSERT_EQ(back.Links.size(), 1u);
  ASSERT_TRUE(back.Links[0]);
  EXPECT_EQ(back.Links[0]->Nodes, (std::vector<int32_t>{13, 2, 12, 3}));
}

// Files written by the authoring tool hold null for records and lists it never filled.
TEST(RecordLayout, NullMembersReadAsEmpty) {
  // A null takes the place of an object or a list here; the read does not fail, type still gets
  // its 14, and each null member stays at its default.
  auto item = Read<CustomCatalogItemData>(R"({"type":14,"Stats":null,"Effects":null,"ingredientIds":null})");
  EXPECT_EQ(item.type, 14);
  EXPECT_EQ(item.Stats, Stats{});
  EXPECT_TRUE(item.Effects.Effects.empty());
  EXPECT_TRUE(item.ingredientIds.empty());
  auto user = Read<UserDefaultData>(R"({"ShopData":null,"Gold":20})");
  // A null ShopData gives the record's own defaults, so this is -1 and not 0, and reading goes on
  // to Gold.
  EXPECT_EQ(user.ShopData.CurrentShopLevel, -1);
  EXPECT_EQ(user.Gold, 20);
}

TEST(RecordLayout, SnapshotUsesItsShortMemberNames) {
  BattleCharacterData update;
  update.STS.emplace().H = 12;
  update.DMG.emplace().push_back(BattleDamageData{});
  std::string json = RecordSerializer::Serialize(update).value_or("");
  // Action is not set yet still appears, as null: unset optional members are written and not left
  // out. Each piece is searched for by itself, so the order of the members doesn't matter.
  for (const char* member : {R"("STS":{)", R"("H":12)", R"("HM":)", R"("E":null)", R"("DMG":[)", R"("Action":null)"})
    EXPECT_NE(json.find(member), std::string::npos) << member << " in " << json;
}

TEST(RecordTexts, TextFormsOfSpellsLootAndEnemies) {
  SpellData spell;
  spell.ItemId = "95";
  spell.Location = SpellLocation::Equiped;
  spell.SlotId = 2;
  spell.Qty = 3;
  spell.CharacterId = "c1";
  EXPECT_EQ(spell.ToString(), "SPELLDATA: 95 Location: Equiped Slot: 2 Qty: 3 Character: c1");
  SpellData copy = spell.GetCopy();
  EXPECT_EQ(copy, spell);
  // Equality alone would not show a separate object; changing Qty to 9 and finding 3 in the
  // original does.
  copy.Qty = 9;
  EXPECT_EQ(spell.Qty, 3);

  LootDropData loot{"526", 40};
  EXPECT_EQ(loot.ToString(), "ItemId 526: percent 40%");
  EXPECT_EQ(loot.ToString("Iron Sword"), "Loot Item: Iron Sword");

  Gen_EnemyData enemy;
  enemy.DisplayName = "Rat";
  enemy.Level = 3;
  enemy.ClassType = static_cast<int32_t>(ClassType::Rogue);
  enemy.UnitNameType = static_cast<int32_t>(UnitNameType::Rat);
  EXPECT_EQ(enemy.ToString(), "EnemyData - Rat Lv: 3 Class: Rogue, Type: Rat ");
}

TEST(RecordLayout, StatusScreenPasswordIsNeverWrittenOut) {
  ServerDataMessage request;
  request.BackendId = "p1";
  request.Password = "s3cret-pass";
  std::string json = RecordSerializer::Serialize(request).value_or("");
  // Checked first because the two searches below would also succeed on empty text; finding the id
  // shows that the record was written.
  EXPECT_NE(json.find("p1"), std::string::npos);
  EXPECT_EQ(json.find("s3cret-pass"), std::string::npos) << json;
  EXPECT_EQ(json.find("Password"), std::string::npos) << json;
}

// A save written by an earlier build (every field set) loads and writes back the same text.
TEST(OlderSaves, PlayerPayloadLoadsAndWritesBackUnchanged) {
  // ZORV_TEST_SOURCE_DIR has to be a string literal, because it is joined with the literals next
  // to it at compile time.
  std::ifstream in(platform::Resources::SourceTree() + "/" ZORV_TEST_SOURCE_DIR "/testdata/PlayerCombinedPayLoad.json");
  std::stringstream text;
  text << in.rdbuf();
  const std::string saved = text.str();
  // A file that can't be opened gives empty text, so the test stops here with a clear cause
  // instead of failing in the parser.
  ASSERT_FALSE(saved.empty());
  std::optional<PlayerCombinedPayLoad> record = RecordSerializer::Deserialize<PlayerCombinedPayLoad>(saved);
  ASSERT_TRUE(record.has_value());
  EXPECT_FALSE(*record == PlayerCombinedPayLoad{});
  const auto earlier = nlohmann::ordered_json::parse(saved);
  // A failed write becomes {}, which parses and then differs from the saved payload; empty text
  // would make parse throw.
  const auto now = nlohmann::ordered_json::parse(RecordSerializer::Serialize(*record).value_or("{}"));
  EXPECT_EQ(platform::MembersOf(now, earlier).dump(), earlier.dump());
}

}  // namespace
