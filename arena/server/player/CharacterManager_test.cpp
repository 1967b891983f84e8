/*
 * Exercises a player's roster from loading saved records through creating, recruiting, selecting,
 * deleting and resetting fighters. The CharacterManager cases build their own PlayerFixture, act
 * through its roster, and then compare the roster, the account data, the inventory and the replies
 * that the fixture's client recorded. Refused calls are checked by taking SavedForm before and
 * after, so a partial change shows up as a difference. The first case instead tests
 * FighterGeneration, whose shared code and random sequence are global state, so it has to reseed
 * and reset them itself.
 */
#include "arena/server/player/CharacterManager.h"

#include <gtest/gtest.h>

#include "arena/server/player/FighterGeneration.h"
#include "arena/server/player/PlayerFixture.h"
#include "platform/base/Random.h"
#include "platform/base/RecordSerializer.h"
#include "platform/core/ResetList.h"

namespace arena::server {
namespace {

using testing::PlayerFixture;

// Builds a record as a save would hold it. Only the fields that loading is tested on are set; the
// rest keep their defaults.
CharacterData Stored(const std::string& id, int32_t creationId, const std::string& name = "X") {
  CharacterData record;
  record.ID = id;
  record.Name = name;
  record.ClassType_1 = static_cast<int32_t>(ClassType::Warrior);
  record.CreationData.Id = creationId;
  return record;
}

// Hair is set to 4 so that the limit test can check that the requested look reaches the stored
// record.
CharacterDataExpanded CreationRequest(const std::string& name, ClassType classType) {
  CharacterDataExpanded request;
  request.CombinedData.CharacterName = name;
  request.CombinedData.ClassId = static_cast<int32_t>(classType);
  request.AppearanceData.CreationData.Hair = 4;
  return request;
}

// The recruits' shared code is drawn once per run: a run that follows another draws the same
// numbers from the same seed as a run of its own.
TEST(FighterGenerationTest, TheVarrinCodeIsDrawnAgainAfterAReset) {
  platform::Random::Seed(9);
  const std::string first = FighterGeneration::VarrinDisplayName();
  // Drawn after the name, so this number records where the sequence stands once the name has used
  // up its draws.
  const int32_t next = platform::Random::Range(0, 1 << 30);
  EXPECT_EQ(FighterGeneration::VarrinDisplayName(), first) << "one code for the whole run";
  // The reset has to come before the second name is asked for, because a name still held from the
  // first part would be returned without drawing anything.
  platform::ResetList::ResetAll();
  platform::Random::Seed(9);
  EXPECT_EQ(FighterGeneration::VarrinDisplayName(), first);
  // Equal names alone would not prove a new draw, since a name that was never dropped is equal
  // too. An equal next number shows that the second run used up the same draws as the first.
  EXPECT_EQ(platform::Random::Range(0, 1 << 30), next);
}

TEST(CharacterManagerTest, LoadingAndAddingKeepTheMainFighterAndTheNextCreationId) {
  PlayerFixture f;
  PlayerCharacterData saved;
  // No main fighter is named in this save, so the first loaded one, "a", must be taken. The
  // creation ids 0 and 4 leave a gap on purpose, which separates "highest plus one" from "number
  // of fighters".
  saved.CharacterData.Set("a", Stored("a", 0));
  saved.CharacterData.Set("b", Stored("b", 4));
  f.player->CharacterManager = std::make_unique<CharacterManager>(f.player.get(), &saved);
  // Taken after the assignment above, which destroys the fixture's earlier manager; a reference
  // from before it would dangle.
  CharacterManager& roster = f.roster();
  EXPECT_EQ(roster.MainCharacterId(), "a");
  EXPECT_EQ(roster.FindCharacterById("b")->CharacterData->CreationData.Id, 4);

  CharacterInstance* added = roster.AddNewCharacter("Cora", ClassType::Mage, CharacterCreationData{}, nullptr);
  // The highest stored creation id is 4, so the next is 5; counting the two loaded fighters would
  // have given 2.
  EXPECT_EQ(added->CharacterData->CreationData.Id, 5);
  EXPECT_EQ(added->CharacterData->StatPoints, 3u);
  EXPECT_EQ(added->Hunger(), 100);
  EXPECT_EQ(added->CharacterId().size(), 36u);
  // The keys are compared in order: loaded fighters keep their saved order and a new one goes
  // last.
  EXPECT_EQ(roster.PlayerCharacterData().CharacterData.Keys(),
            (std::vector<std::string>{"a", "b", added->CharacterId()}));

  PlayerFixture empty;
  // On an empty roster the first fighter becomes the main one, and creation ids start at 0.
  CharacterInstance* first = empty.AddFighter(ClassType::Rogue);
  EXPECT_EQ(empty.roster().MainCharacterId(), first->CharacterId());
  EXPECT_EQ(first->CharacterData->CreationData.Id, 0);
}

// The save writes the roster's own records: its text must stay the record's, through loading,
// adding, selecting and deleting.
TEST(CharacterManagerTest, TheSavedRecordsReadAsThePlayersCharacterRecord) {
  PlayerFixture f;
  PlayerCharacterData saved;
  // The main fighter is named explicitly, and "b" is stored ahead of "a", so neither falling back
  // to the first id nor sorting the ids could pass unnoticed. The quotes in the name put text
  // escaping under test as well.
  saved.MainCharacterId = "b";
  saved.CharacterData.Set("b", Stored("b", 4, "Bea \"B\""));
  saved.CharacterData.Set("a", Stored("a", 0));
  f.player->CharacterManager = std::make_unique<CharacterManager>(f.player.get(), &saved);
  CharacterManager& roster = f.roster();
  // Serializes both views of the roster and compares the text, so a difference in field order or
  // formatting fails as well as a difference in value.
  auto same = [&roster](const char* when) {
    EXPECT_EQ(RecordSerializer::Serialize(roster.SavedRecords()), RecordSerializer::Serialize(roster.PlayerCharacterData()))
        << when;
  };
  same("loaded");
  CharacterInstance* added = roster.AddNewCharacter("Cora", ClassType::Mage, CharacterCreationData{}, nullptr);
  // Written straight into the fighter's record with no call to the manager, so the saved view has
  // to pick up changes that the manager was not told about.
  added->CharacterData->HP_Ratio = 0.25f;
  same("added and hurt");
  roster.SelectCharacter(added->CharacterId());
  same("selected");
  ASSERT_TRUE(roster.DeleteCharacter("a"));
  same("deleted");
  // The two types must also read alike when they hold no fighters at all.
  EXPECT_EQ(RecordSerializer::Serialize(PlayerCharacterData{}), RecordSerializer::Serialize(SavedCharacters{}));
}

TEST(CharacterManagerTest, CreationStopsAtThreeFightersButRecruitsAreNotLimitedHere) {
  PlayerFixture f;
  for (const char* name : {"Ana", "Bo", "Cid"}) EXPECT_TRUE(f.roster().CreateCharacter(CreationRequest(name, ClassType::Mage)));
  EXPECT_EQ(f.roster().Characters()[1]->CharacterData->CreationData.Hair, 4);
  // Snapshot for the refused fourth creation: the refusal may send an error code but must leave
  // the saved state as it was.
  const auto before = f.SavedForm();
  EXPECT_FALSE(f.roster().CreateCharacter(CreationRequest("Dag", ClassType::Mage)));
  EXPECT_EQ(f.client.codes, (std::vector<std::string>{"ERROR_CHARACTER_LIMIT"}));
  EXPECT_EQ(f.SavedForm(), before);
  // A bought extra slot makes room for one more, and no more.
  ItemInstance slot;
  slot.ItemId = "408";
  f.inventory().AddPurchasableItem(slot);
  // The same request that was refused above now passes, so the limit has moved from 3 to 4; the
  // request after it meets the new limit.
  EXPECT_TRUE(f.roster().CreateCharacter(CreationRequest("Dag", ClassType::Mage)));
  EXPECT_FALSE(f.roster().CreateCharacter(CreationRequest("Eir", ClassType::Mage)));

  CharacterAppearanceData look;
  f.roster().GenerateNewCharacter(look);
  // The roster already holds four fighters and has just refused a fifth through CreateCharacter.
  // Accepting the recruit still brings it to five, which shows that AddNewCharacter does not apply
  // that limit. A recruit must have been generated first, or there is no offer to pass.
  f.roster().AddNewCharacter("", ClassType::Warrior, {}, f.roster().OfferedRecruit());
  EXPECT_EQ(f.roster().Characters().size(), 5u);
}

TEST(CharacterManagerTest, OnlyTheRecruitTheRosterOfferedIsAddedAndOnlyOnce) {
  PlayerFixture f;
  CharacterInstance* leader = f.AddFighter(ClassType::Mage);
  // Set before the recruit is generated, because a recruit takes the level of the selected
  // fighter.
  leader->CharacterData->Lvl = 4;
  f.roster().SelectCharacter(leader->CharacterId());
  CharacterAppearanceData look;
  auto shown = f.roster().GenerateNewCharacter(look);
  ASSERT_NE(shown, f.roster().OfferedRecruit()) << "the caller gets a copy";
  // Tampers with the returned copy only. The level of 4 expected further down shows that the edit
  // did not reach the offer held by the roster.
  shown->Lvl = 99;
  const auto before = f.SavedForm();
  // The offer is recognised by identity, not by content: a copy of the real offer is refused just
  // like an unrelated fresh record.
  EXPECT_EQ(f.roster().AddNewCharacter("", ClassType::Warrior, {}, shown), nullptr);
  EXPECT_EQ(f.roster().AddNewCharacter("", ClassType::Warrior, {}, std::make_shared<CharacterData>()), nullptr);
  EXPECT_EQ(f.SavedForm(), before);

  CharacterInstance* added = f.roster().AddNewCharacter("", ClassType::Warrior, {}, f.roster().OfferedRecruit());
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Level(), 4);
  // Accepting uses the offer up, so the same recruit cannot be added a second time.
  EXPECT_EQ(f.roster().OfferedRecruit(), nullptr);
  EXPECT_EQ(f.roster().Characters().size(), 2u);
}

TEST(CharacterManagerTest, CreationClampsTheLookAndRefusesNamesOutsideTheRules) {
  struct Look {
    CharacterCreationData sent, stored;
  };
  auto look = [](int32_t sex, int32_t hair, int32_t beard, int32_t skin, int32_t eyes, int32_t colour) {
    CharacterCreationData d;
    d.Sex = sex;
    d.Hair = hair;
    d.Beard = beard;
    d.Skin = skin;
    d.Eyes = eyes;
    d.HairColor = colour;
    return d;
  };
  // The rows are: values in range, the upper edges for sex 0, values below range, values above
  // range, and a hair value valid only for sex 0. Hair reaches 15 for sex 0 but 10 for sex 1, and
  // its lowest value is -1 where the other fields stop at 0. In the fourth row sex 9 becomes 1 and
  // hair is then cut to 10, so sex must be settled before hair.
  const Look looks[] = {
      {look(0, 4, 3, 2, 1, 5), look(0, 4, 3, 2, 1, 5)},
      {look(0, 15, 11, 8, 6, 11), look(0, 15, 11, 8, 6, 11)},
      {look(-4, -7, -1, -2, -3, -9), look(0, -1, 0, 0, 0, 0)},
      {look(9, 2147483647, 500, 9, 7, 12), look(1, 10, 11, 8, 6, 11)},
      {look(1, 12, 0, 0, 0, 0), look(1, 10, 0, 0, 0, 0)},
  };
  for (const Look& l : looks) {
    // A new fixture for each look, because five creations on one roster would run into the limit
    // of three.
    PlayerFixture f;
    CharacterDataExpanded request = CreationRequest("Ayla", ClassType::Warrior);
    request.AppearanceData.CreationData = l.sent;
    ASSERT_TRUE(f.roster().CreateCharacter(request));
    EXPECT_EQ(f.roster().Characters().back()->CharacterData->CreationData, l.stored);
  }

  // Covers the shortest and longest accepted names, at 2 and 20 characters. Length counts
  // characters, not bytes: "Пётр Великий" has 12 characters but takes 23 bytes in UTF-8, which a
  // byte count would refuse.
  for (const char* name : {"Al", "Brann Neil-2", "João", "Пётр Великий", "ABCDEFGHIJKLMNOPQRST", "7 Ñu"}) {
    SCOPED_TRACE(name);
    PlayerFixture f;
    EXPECT_TRUE(f.roster().CreateCharacter(CreationRequest(name, ClassType::Warrior)));
  }
  // "A" and the 21-letter name lie just outside the length range, and "123" has no letter. Several
  // entries begin with the acceptable "Al", so that only what follows it can cause the refusal.
  for (const char* name : {"", "A", "123", "ABCDEFGHIJKLMNOPQRSTU", "<color=red><size=200>X", "Al_Bo", "O'Neil", "Al{0}", "Al\nBo", "Al\xff", "Al\xc0\x80",
                           "Al\xe2\x80\xae"}) {
    SCOPED_TRACE(name);
    // The roster starts empty for each name, so a refusal can only come from the name and not from
    // the fighter limit.
    PlayerFixture f;
    const auto before = f.SavedForm();
    EXPECT_FALSE(f.roster().CreateCharacter(CreationRequest(name, ClassType::Warrior)));
    EXPECT_EQ(f.SavedForm(), before);
  }
}

TEST(CharacterManagerTest, RecruitsTakeTheSelectedLevelAndHandicappedWarriorPoints) {
  PlayerFixture f;
  CharacterInstance* leader = f.AddFighter(ClassType::Mage);
  leader->CharacterData->Lvl = 7;
  f.roster().SelectCharacter(leader->CharacterId());
  CharacterAppearanceData look;
  auto recruit = f.roster().GenerateNewCharacter(look);
  EXPECT_EQ(recruit->Lvl, 7);
  EXPECT_EQ(recruit->ClassType_1, static_cast<int32_t>(ClassType::Warrior));
  EXPECT_TRUE(recruit->ID.empty()) << "the id comes when the recruit is accepted";
  ASSERT_EQ(recruit->Name.size(), 6u);
  // Six characters and a value of at least 100000 together mean that the number has no leading
  // zero.
  EXPECT_GE(std::stoi(recruit->Name), 100000);
  float points = 0;
  for (const auto& [key, value] : *recruit->Stats.StatValues) points += value.A;
  // Level 7 gives 7 * 3 = 21 points, less a handicap of 3, so 18. Only the sum is checked, not how
  // it is spread over the stats.
  EXPECT_EQ(points, 7 * 3 - 3);
  // The look is an output argument: generating fills it with the same appearance that the
  // recruit's record carries.
  EXPECT_EQ(look.CreationData, recruit->CreationData);
  EXPECT_LE(recruit->CreationData.Skin, 8);
}

TEST(CharacterManagerTest, SelectionStoresTheIndexRepliesAndBecomesTheDefaultFighter) {
  PlayerFixture f;
  f.AddFighter(ClassType::Warrior, "A");
  CharacterInstance* b = f.AddFighter(ClassType::Mage, "B");
  f.roster().SelectCharacter(b->CharacterId());
  EXPECT_EQ(f.client.selectionIndex, 1);
  ASSERT_EQ(f.client.selected.size(), 1u);
  ASSERT_EQ(f.client.selected[0].size(), 1u);
  EXPECT_EQ(f.client.selected[0][0].CombinedData.CharacterId, b->CharacterId());
  EXPECT_EQ(f.player->UserDefaultData.DefaultCharacterID, b->CharacterId());
  EXPECT_EQ(f.roster().SelectedCharacter(), b);

  // An unknown id signs the client out with an error, but the earlier selection stays in place.
  f.roster().SelectCharacter("missing");
  EXPECT_EQ(f.client.signOuts, 1);
  EXPECT_EQ(f.client.codes, (std::vector<std::string>{"ERROR_GENERIC"}));
  EXPECT_EQ(f.roster().SelectedCharacter(), b);
}

TEST(CharacterManagerTest, DeletionSellsTheFightersEquipmentAndKeepsTheSelectionOnTheRoster) {
  PlayerFixture f;
  CharacterInstance* a = f.AddFighter(ClassType::Warrior, "A");
  CharacterInstance* b = f.AddFighter(ClassType::Warrior, "B");
  CharacterInstance* c = f.AddFighter(ClassType::Warrior, "C");
  // The ids are copied because deleting a fighter ends its instance, after which these pointers
  // must not be used.
  const std::string aId = a->CharacterId(), bId = b->CharacterId(), cId = c->CharacterId();
  auto sword = f.Give("200", 0, 0, aId);
  auto helmet = f.Give("303", 6, 0, aId);
  // Its owner is not on the roster. The deletion sells such leftovers along with the deleted
  // fighter's own items, while another fighter's gear and unowned grid items stay.
  auto orphan = f.Give("400", 9, 0, "gone-fighter");
  auto kept = f.Give("300", 2, 0, bId);
  auto grid = f.Give("201", 20, 0);
  // The prices are added up before the deletion, while the items are still in the inventory.
  const int32_t expected = sword->SellPrice() + helmet->SellPrice() + orphan->SellPrice();
  f.player->UserDefaultData.Gold = 100;
  f.roster().SelectCharacter(cId);

  ASSERT_TRUE(f.roster().DeleteCharacter(aId));
  EXPECT_EQ(f.player->UserDefaultData.Gold, 100 + expected);
  EXPECT_EQ(f.inventory().Inventory(), (std::vector<InventoryManager::ItemPtr>{kept, grid}));
  EXPECT_EQ(f.player->CharacterIds(), (std::vector<std::string>{bId, cId}));
  ASSERT_EQ(f.client.deleted.size(), 1u);
  EXPECT_EQ(f.client.deleted[0].size(), 2u);
  // C was at index 2 and moves to 1 once A is gone, so the stored index has to be rewritten
  // although the selection itself did not change.
  EXPECT_EQ(f.client.selectionIndex, 1) << "the stored index follows the selected fighter";

  // This time the selected fighter goes, so the selection, its index and the default id must all
  // move to the one that remains.
  ASSERT_TRUE(f.roster().DeleteCharacter(cId));
  EXPECT_EQ(f.roster().SelectedCharacter()->CharacterId(), bId);
  EXPECT_EQ(f.client.selectionIndex, 0);
  EXPECT_EQ(f.player->UserDefaultData.DefaultCharacterID, bId);
  ASSERT_TRUE(f.roster().DeleteCharacter(bId));
  EXPECT_EQ(f.roster().SelectedCharacter(), nullptr);
  EXPECT_EQ(f.player->UserDefaultData.DefaultCharacterID, "");
  EXPECT_EQ(f.roster().MainCharacterId(), aId) << "the main fighter's id stays";
}

TEST(CharacterManagerTest, ExperienceRestAndTheDisconnectPenaltyReachEveryFighter) {
  PlayerFixture f;
  CharacterInstance* a = f.AddFighter(ClassType::Warrior);
  CharacterInstance* b = f.AddFighter(ClassType::Mage);
  b->CharacterData->Hunger = 80;
  f.roster().UpdateExp(1000);
  EXPECT_EQ(a->Level(), 3);
  EXPECT_EQ(b->Level(), 3);

  f.roster().OnPenality();
  // The penalty leaves a tenth of the hunger value, 80 down to 8, and sets the ratios to 0.1.
  EXPECT_FLOAT_EQ(b->Hunger(), 8);
  EXPECT_FLOAT_EQ(b->CharacterData->HP_Ratio, 0.1f);
  EXPECT_FLOAT_EQ(b->CharacterData->MP_Ratio, 0.1f);
  EXPECT_FLOAT_EQ(a->CharacterData->SP_Ratio, 0.1f);
  EXPECT_EQ(b->CharacterData->Injuries, 0) << "injuries wait for the next hunger change";
  f.roster().OnCharactersSleep();
  EXPECT_FLOAT_EQ(a->CharacterData->HP_Ratio, 1);
}

TEST(CharacterManagerTest, TheResettingTomeStartsTheSelectedFighterAgain) {
  PlayerFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior, "Oskar");
  fighter->CharacterData->CreationData.Beard = 3;
  fighter->UpdateExp(5000);
  fighter->CharacterData->ClassType_2 = static_cast<int32_t>(ClassType::Knight);
  const std::string id = fighter->CharacterId();
  SpellData book;
  book.ItemId = "10";
  book.CharacterId = id;
  f.player->PlayerSpellData.SpellBook = {book};
  f.roster().SelectCharacter(id);

  f.roster().UnlearnAll();
  // Fetched again instead of reusing the earlier pointer, since the reset may replace the
  // instance.
  CharacterInstance* reset = f.roster().SelectedCharacter();
  ASSERT_EQ(f.roster().Characters().front().get(), reset);
  const CharacterData& record = *reset->CharacterData;
  EXPECT_EQ(record.Lvl, 1);
  EXPECT_EQ(record.StatPoints, 0u);
  EXPECT_EQ(record.ClassType_2, 0);
  EXPECT_EQ(record.ClassType_1, static_cast<int32_t>(ClassType::Warrior));
  EXPECT_EQ(record.Name, "Oskar");
  EXPECT_EQ(record.ID, id);
  EXPECT_EQ(record.CreationData.Beard, 3);
  EXPECT_EQ(record.Hunger, 100);
  // The saved data must show the reset too, not just the live fighter.
  EXPECT_EQ(f.roster().PlayerCharacterData().CharacterData.Find(id)->Lvl, 1);
  EXPECT_EQ(reset->KnownSpells.back().ItemId, "10") << "book spells stay assigned";
}

TEST(CharacterManagerTest, AllocationAndSecondTierGoThroughTheSelectedFighter) {
  PlayerFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
  f.roster().SelectCharacter(fighter->CharacterId());
  CharacterCombinedData request;
  // The stat map is optional and has to be created before a value can be set in it.
  request.TotalStats.StatValues.emplace();
  request.TotalStats.StatValues->Set("1", {3, 0});
  f.roster().AllocateCharacterStats("", request);
  EXPECT_EQ(fighter->CharacterData->Stats.StatValues->Find("1")->A, 3);
  // One reply comes from the selection above and the second from the allocation.
  EXPECT_EQ(f.client.selected.size(), 2u) << "the allocation answers with the fighter's data";

  EXPECT_EQ(f.roster().SelectCharacterSecondTier(ClassType::Knight), 2);
  EXPECT_EQ(f.client.codes.back(), "ERROR_GENERIC");
}

}  // namespace
}  // namespace arena::server
