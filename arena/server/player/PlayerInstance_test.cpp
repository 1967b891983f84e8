/*
 * Drives a player built by PlayerFixture through story progress, the spell book, battle counts and
 * saving, and checks the live records after each step. The save tests change records, write the
 * device copy, build a new player from it and compare the two. They share the process-wide
 * encrypted store, the fake clock and the random seed, so a test that fixes the clock clears it
 * again before it ends. PlayerSave's encoding, decoding and time stamps are also tested directly,
 * without a sign-in.
 */
#include "arena/server/player/PlayerInstance.h"

#include <gtest/gtest.h>

#include "arena/server/player/PlayerFixture.h"
#include "arena/server/player/PlayerSave.h"
#include "platform/base/Random.h"
#include "platform/store/EncryptedStore.h"

namespace arena::server {
namespace {

using testing::PlayerFixture;

TEST(PlayerProgressTest, CinematicsTutorialsAndTheRatingReward) {
  PlayerFixture f;
  PlayerProgressManager& story = *f.player->PlayerProgressManager;
  auto& p = story.PlayerGameProgress;
  // The gems are compared against this starting balance, so the check holds whatever a new player
  // begins with.
  const int32_t gems = f.player->UserDefaultData.Gem;
  story.OnCutsceneWatched(CinematicName::Tutorial_Rate);
  story.OnCutsceneWatched(CinematicName::Tutorial_Rate);
  // Tutorial_Rate has the value 2104. Two reports leave a single entry in the watched list, yet
  // together they pay 30 gems, so the payment does not depend on the id being new to the list.
  EXPECT_EQ(std::count(p.CinematicsWatched.begin(), p.CinematicsWatched.end(), 2104), 1);
  EXPECT_EQ(f.player->UserDefaultData.Gem, gems + 30) << "every report of the rating pays";
  EXPECT_TRUE(p.HasRated);

  // TryAddCinematic looks in both lists: an id already watched and an id already waiting are
  // refused, and so is Null. After the four calls the queue holds just 2111, the value of
  // Tutorial_Shop.
  EXPECT_FALSE(story.TryAddCinematic(CinematicName::Tutorial_Rate)) << "already watched";
  EXPECT_TRUE(story.TryAddCinematic(CinematicName::Tutorial_Shop));
  EXPECT_FALSE(story.TryAddCinematic(CinematicName::Tutorial_Shop)) << "already queued";
  EXPECT_FALSE(story.TryAddCinematic(CinematicName::Null));
  EXPECT_EQ(p.CinematicIDs, (std::vector<int32_t>{2111}));

  // Replaying forgets the story cinematics but the intro and the tutorials.
  p.CinematicsWatched = {100, 110, 2100, 120};
  // Of 100, 110, 2100 and 120, the intro 100 and the tutorial 2100 stay, in their old order, while
  // 110 and 120 go and can be offered again.
  story.Replay();
  EXPECT_EQ(p.CinematicsWatched, (std::vector<int32_t>{100, 2100}));
  EXPECT_EQ(p.CompletionCount, 1);
  EXPECT_TRUE(p.HasWorldArena);
  // A second replay has nothing left to remove from the list but is still counted.
  story.Replay();
  EXPECT_EQ(p.CompletionCount, 2);

  // Tutorial flags come back from the watched list at sign-in.
  ::PlayerGameProgress saved;
  // The three ids stand for the three flags expected to be true below. TutSeen_Advent is false in
  // the saved record on purpose: the watched list must win over a stored flag that disagrees with
  // it.
  saved.CinematicsWatched = {2106, 2113, 2112};
  saved.TutSeen_Advent = false;
  // p refers to the manager's own record, so it shows what Init loaded without being fetched
  // again.
  story.Init(&saved);
  EXPECT_TRUE(p.TutSeen_No_Weapon);
  EXPECT_TRUE(p.TutSeen_Advent);
  EXPECT_TRUE(p.TutSeen_LvlUp);
  // 2111 is not in the saved watched list. That it was queued earlier in this test does not count
  // as having been seen.
  EXPECT_FALSE(p.TutSeen_Shop);
}

TEST(PlayerProgressTest, ADeathCinematicOnlyAfterALostOfflineBattle) {
  struct Case {
    GameType type;
    GameResult result;
    bool offered;
  };
  const Case cases[] = {
      {GameType::StoryMode, GameResult::Loss, true},     {GameType::Survival1, GameResult::Loss, true},
      {GameType::StoryMode, GameResult::Win, false},     {GameType::StoryMode, GameResult::Draw, false},
      {GameType::StoryMode, GameResult::RanAway, false}, {GameType::Ranked1v1, GameResult::Loss, false},
      {GameType::Infinity1, GameResult::Loss, false},    {GameType::World1v1, GameResult::Loss, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToString(c.type));
    // Each row gets a new player, since a cinematic queued by an earlier row would make
    // HasGameOverCinematic true for a row that should offer none.
    PlayerFixture f;
    f.player->PlayerProgressManager->AddGameOverCinematic(c.type, c.result);
    EXPECT_EQ(f.player->PlayerProgressManager->HasGameOverCinematic(), c.offered);
    // One game-over cinematic at a time.
    f.player->PlayerProgressManager->AddGameOverCinematic(c.type, c.result);
    // At most one rather than exactly one, because the rows that offer nothing leave the queue
    // empty.
    EXPECT_LE(f.player->PlayerProgressManager->PlayerGameProgress.CinematicIDs.size(), 1u);
  }
}

TEST(PlayerProgressTest, WinsOutsideTheStoryChaptersMarkTheirOwnThings) {
  PlayerFixture f;
  PlayerProgressManager& story = *f.player->PlayerProgressManager;
  story.PlayerGameProgress.TutSeen_Rate = true;
  // The flag is set beforehand so that clearing it can be observed: winning stage 2 of chapter 0
  // takes it back while HasRated is false.
  story.OnStageWon(0, 2);
  EXPECT_FALSE(story.PlayerGameProgress.TutSeen_Rate) << "the rating tutorial comes after stage 2";
  story.PlayerGameProgress.HasRated = true;
  story.PlayerGameProgress.TutSeen_Rate = true;
  // The same win again, now with HasRated true, leaves the flag alone, so a player who has rated
  // is not sent through that tutorial again.
  story.OnStageWon(0, 2);
  EXPECT_TRUE(story.PlayerGameProgress.TutSeen_Rate);
  story.OnStageFinished(50, 3, GameResult::Win, GameType::Survival1);
  const auto news = f.player->TrophyManager->GetNewTrophies();
  ASSERT_EQ(news.size(), 1u);
  EXPECT_EQ(news[0].TrophyId, 753);
  // Nothing authored: every lookup answers locked and entry is refused.
  EXPECT_FALSE(story.TryJoinArenaStage(3, 0));
  EXPECT_EQ(story.GetStageLockType(3, 0), StageLockType::Locked);
}

TEST(PlayerInstanceTest, TheSpellBookFillsItsEightSlotsAndChoicesAreTakenOnce) {
  PlayerFixture f;
  PlayerInstance& p = *f.player;
  EXPECT_FALSE(p.AddSpellToSpellbook(""));
  ASSERT_TRUE(p.AddSpellToSpellbook("1"));
  // Adding a known spell raises the quantity of its entry and takes no new slot, which is why the
  // book still has one entry with Qty 2.
  ASSERT_TRUE(p.AddSpellToSpellbook("1"));
  ASSERT_EQ(p.PlayerSpellData.SpellBook.size(), 1u);
  EXPECT_EQ(p.PlayerSpellData.SpellBook[0].Qty, 2);
  EXPECT_EQ(p.GetAllKnownSpells().size(), 2u) << "a spell known twice counts twice";
  // Ids 102 to 108 make seven new entries. With spell 1 already in slot 0, that fills slots 0 to
  // 7.
  for (int i = 2; i <= 8; ++i) ASSERT_TRUE(p.AddSpellToSpellbook(std::to_string(i + 100)));
  EXPECT_FALSE(p.AddSpellToSpellbook("900")) << "all eight slots in use";
  std::vector<int32_t> slots;
  for (const SpellData& s : p.PlayerSpellData.SpellBook) slots.push_back(s.SlotId);
  // Slot ids run from 0 in the order the spells were first added, without gaps, and the refused
  // ninth spell leaves no trace.
  EXPECT_EQ(slots, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));

  p.PlayerSpellData.TempSpells = {SpellData{}, SpellData{}};
  p.PlayerSpellData.TempSpells[0].ItemId = "5";
  p.PlayerSpellData.TempSpells[1].ItemId = "6";
  // Any selection uses up the whole offer, even one for an id that was not in it, so the list has
  // to be filled again before the next try.
  EXPECT_FALSE(p.SelectChoosableSpell("7").has_value()) << "an id that was not offered gives nothing";
  EXPECT_TRUE(p.PlayerSpellData.TempSpells.empty());
  p.PlayerSpellData.TempSpells = {SpellData{}};
  p.PlayerSpellData.TempSpells[0].ItemId = "5";
  EXPECT_EQ(p.SelectChoosableSpell("5")->ItemId, "5");
  // Taking spell 5 emptied the offer, so asking for it again finds nothing.
  EXPECT_FALSE(p.SelectChoosableSpell("5").has_value());
}

TEST(PlayerInstanceTest, BattleResultsCountPerGameTypeAndPlayTimeAccrues) {
  PlayerFixture f;
  PlayerInstance& p = *f.player;
  struct Step {
    GameResult result;
    int32_t wins, losses, draws, quit, disc, winStreak, lossStreak;
  };
  // Each row holds the running totals after its battle, not the change. Disconnect, Quit and
  // RanAway each add a loss too, which takes losses from 2 to 5. Disconnect and Quit also raise
  // their own counter, while RanAway has none here. These three and a draw end both streaks; a win
  // or a plain loss ends the opposite one.
  const Step steps[] = {
      {GameResult::Win, 1, 0, 0, 0, 0, 1, 0},        {GameResult::Win, 2, 0, 0, 0, 0, 2, 0},
      {GameResult::Loss, 2, 1, 0, 0, 0, 0, 1},       {GameResult::Loss, 2, 2, 0, 0, 0, 0, 2},
      {GameResult::Disconnect, 2, 3, 0, 0, 1, 0, 0}, {GameResult::Draw, 2, 3, 1, 0, 1, 0, 0},
      {GameResult::Quit, 2, 4, 1, 1, 1, 0, 0},       {GameResult::RanAway, 2, 5, 1, 1, 1, 0, 0},
  };
  const int32_t gold = p.UserDefaultData.Gold;
  for (const Step& s : steps) {
    p.OnBattleCompletedUpdate(s.result, GameType::StoryMode, 0, 10, 0);
    // Battles of one game type share a single entry, found again by its name, instead of adding
    // one per battle.
    ASSERT_EQ(p.PlayerStatsData.GameStats.size(), 1u);
    const PlayerStats& st = p.PlayerStatsData.GameStats[0];
    EXPECT_EQ(st.GameType, "StoryMode");
    EXPECT_EQ((std::vector<int32_t>{st.Wins, st.Losses, st.Draws, st.Quit, st.Disc, st.WinStreak, st.LossStreak}),
              (std::vector<int32_t>{s.wins, s.losses, s.draws, s.quit, s.disc, s.winStreak, s.lossStreak}));
  }
  // Eight battles at 10 gold each: the gold passed in is paid whatever the result was.
  EXPECT_EQ(p.UserDefaultData.Gold, gold + 80);

  platform::Clock::SetFake(platform::MakeDateTime(2026, 1, 1));
  // The entry time is stamped again from the fake clock, so that the time elapsed is exactly the
  // 20 seconds advanced below.
  p.TimeEnteredUtc = platform::Clock::UtcNow();
  p.PlayerStatsData.SecondsPlayed = -1;
  platform::Clock::Advance(std::chrono::seconds(20));
  p.UpdateTimePlayed();
  // A plain sum from -1 would give 19. The expected 1820 is 1800 plus the 20 seconds, so a total
  // of -1 is replaced by 1800 before the elapsed time is added.
  EXPECT_FLOAT_EQ(p.PlayerStatsData.SecondsPlayed, 1820.0f);
  platform::Clock::ClearFake();
}

// A sign-in from the device copy, as the next start of the game does it.
void SignInAgain(PlayerFixture& f) {
  // The old player goes before the new one is built. Assigning straight over it would have both
  // alive for a moment, with the old one's shop stock still installed. Pointers to the old
  // player's managers are dead from here on.
  f.player.reset();
  f.player = std::make_unique<PlayerInstance>();
}

TEST(PlayerInstanceTest, ASaveAndASignInFromItChangeNothing) {
  platform::Clock::SetFake(platform::MakeDateTime(2026, 3, 1, 12, 0, 0));
  PlayerFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
  f.roster().SelectCharacter(fighter->CharacterId());
  // The potion is identified before it is given, so 336 arrives with status OK while 281 arrives
  // as Unknown. Having one of each shows that a load does not settle on a single status for
  // everything.
  f.player->PlayerProgressManager->IdentifyPotion("336");
  auto known = f.Give("336", 20, 5, {}, 3);
  auto unknown = f.Give("281", 20, 6);
  ASSERT_EQ(known->Status(), static_cast<int32_t>(ItemStatus::OK));
  ASSERT_EQ(unknown->Status(), static_cast<int32_t>(ItemStatus::Unknown));
  // Special purchases made offline: an inventory upgrade and the helmet toggle.
  f.player->AddPurchasedItem(ItemInstance{"402", "bag-1", "Item", "Bag", std::nullopt});
  f.player->AddPurchasedItem(ItemInstance{"438", "helm-1", "Item", "Helmet", std::nullopt});
  // Read after the upgrade was bought: a load that lost the upgrade, or applied it a second time,
  // would give another size.
  const int32_t grid = f.inventory().InventorySize();

  // The second round saves what the first one loaded, which catches a change that appears only
  // when loaded records are written again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(f.player->SavePlayerDataLocally());
    // Taken after the save, because saving stamps the records. The fixed clock keeps those times
    // equal on both sides.
    const auto saved = f.SavedForm();
    SignInAgain(f);
    const auto loaded = f.SavedForm();
    EXPECT_TRUE(loaded.text == saved.text) << "saved:\n" << saved.text << "\nloaded:\n" << loaded.text;
    EXPECT_TRUE(loaded.progress == saved.progress);
    EXPECT_EQ(f.inventory().FindItem(known->Id)->Status(), static_cast<int32_t>(ItemStatus::OK));
    EXPECT_EQ(f.inventory().FindItem(unknown->Id)->Status(), static_cast<int32_t>(ItemStatus::Unknown));
    EXPECT_EQ(f.inventory().GemPurchases().size(), 2u);
    EXPECT_TRUE(f.inventory().HasPurchase("438"));
    EXPECT_EQ(f.inventory().InventorySize(), grid);
  }
  platform::Clock::ClearFake();
}

TEST(PlayerInstanceTest, ADamagedSaveRecordIsKeptAsideAndTheRestOfThePlayerLoads) {
  for (const char* damaged : {"PlayerCharacterData", "PlayerInventoryData", "UserDefaultData", "PlayerSpellData"}) {
    SCOPED_TRACE(damaged);
    // The backup key contains the time of the sign-in, so the clock must stand still for the test
    // to build the same key below.
    platform::Clock::SetFake(platform::MakeDateTime(2026, 3, 1, 12, 0, 0));
    PlayerFixture f;
    f.AddFighter(ClassType::Warrior);
    f.Give("200", 20, 3);
    f.player->UserDefaultData.Gold = 1234;
    ASSERT_TRUE(f.player->AddSpellToSpellbook("5"));
    ASSERT_TRUE(f.player->SavePlayerDataLocally());
    auto copy = PlayerSave::ReadDeviceCopy({});
    ASSERT_TRUE(copy);
    (*copy)[damaged] = "{\"broken";
    // The broken text is no complete JSON value, so it goes into the copy as a quoted string. The
    // copy itself stays readable and the damage is confined to one record.
    ASSERT_TRUE(PlayerSave::WriteDeviceCopy({}, *copy));

    SignInAgain(f);
    // One of these four flags is false in each pass, so the checks below expect exactly the
    // damaged record to be missing and the other three to load.
    const bool roster = std::string(damaged) != "PlayerCharacterData";
    const bool items = std::string(damaged) != "PlayerInventoryData";
    const bool account = std::string(damaged) != "UserDefaultData";
    const bool spells = std::string(damaged) != "PlayerSpellData";
    EXPECT_EQ(f.roster().Characters().size(), roster ? 1u : 0u);
    EXPECT_EQ(f.inventory().ItemsAt(20).size(), items ? 1u : 0u);
    EXPECT_EQ(f.player->UserDefaultData.Gold == 1234, account);
    EXPECT_EQ(f.player->PlayerSpellData.SpellBook.size(), spells ? 1u : 0u);

    // The damaged text is kept under its own key, and the next save does not touch it.
    platform::EncryptedStore& store = platform::EncryptedStore::Shared();
    const std::string backup =
        PlayerSave::DeviceKeyName({}) + "_DAMAGED_" + damaged + "_" + PlayerSave::FormatUtc(platform::Clock::UtcNow());
    EXPECT_EQ(store.GetText(store.EncryptKey(backup)), "{\"broken");
    // The player now holds an empty or default record in place of the damaged one. Saving that
    // must not overwrite the text kept aside.
    ASSERT_TRUE(f.player->SavePlayerDataLocally());
    EXPECT_EQ(store.GetText(store.EncryptKey(backup)), "{\"broken");
    platform::Clock::ClearFake();
  }
}

TEST(PlayerSaveTest, TheDeviceCopyHoldsEachRecordOnceAndGivesBackExactlyWhatWasWritten) {
  const struct {
    const char* name;
    std::string value;
    bool verbatim;
  } rows[] = {
      {"record", R"({"Gold":12,"Name":"Ser \"Quill\"","List":[1,{"a":[]}]})", true},
      {"brackets in strings", R"({"a":"}{][","b":"\\","c":"\"}"})", true},
      {"array", R"([{"x":"]"},2,3])", true},
      {"spaces kept", "{ \"a\" : [ 1 , 2 ] }", true},
      {"unicode", "{\"n\":\"\u0416\u0443\u043a\"}", true},
      {"unclosed", "{\"broken", false},
      {"two values", "{}{}", false},
      {"plain text", "not a record", false},
      {"quoted", "\"already a string\"", false},
      {"empty", "", false},
  };
  PlayerSave::SaveMap map;
  for (const auto& row : rows) map[row.name] = row.value;
  const std::string text = PlayerSave::EncodeDeviceCopy(map);
  // Every row has to come back unchanged, including those that are not JSON, so a damaged record
  // survives a write and a read as it was.
  EXPECT_EQ(PlayerSave::DecodeDeviceCopy(text), map);
  // A record goes in as its own text; anything else as a JSON string.
  for (const auto& row : rows) {
    const std::string at = "\"" + std::string(row.name) + "\":";
    // For a verbatim row the name must be followed by the exact text, spaces included. For the
    // others it is enough that a quote opens after the colon, since the round trip above has
    // already checked the content.
    EXPECT_NE(text.find(row.verbatim ? at + row.value : at + "\""), std::string::npos) << row.name;
  }
  // An empty map reads back as an empty map, which is different from none, the answer for a text
  // that cannot be read.
  EXPECT_EQ(PlayerSave::DecodeDeviceCopy(PlayerSave::EncodeDeviceCopy({})), PlayerSave::SaveMap{});
  // Names and plain texts are quoted exactly as the JSON library writes them.
  const std::pair<std::string, std::string> quoting[] = {
      {"plain", R"("plain")"},           {"tab\there", R"("tab\there")"},  {"q\"b\\s", R"("q\"b\\s")"},
      {"\x01", R"("\u0001")"},           {"del\x7f", "\"del\x7f\""},       {"\u0416", "\"\u0416\""},
  };
  // Each text serves as both name and value, so both ways of quoting are checked at once. Control
  // characters are escaped, while 0x7f and non-ASCII bytes go through as they are.
  for (const auto& [plain, quoted] : quoting)
    EXPECT_EQ(PlayerSave::EncodeDeviceCopy({{plain, plain}}), "{" + quoted + ":" + quoted + "}") << plain;
  // Texts that are no map of records read as none.
  for (const char* bad : {"", "[]", "{", "{\"a\":1}", "{\"a\":{}", "{\"a\":{}} x", "{\"a\" {}}", "{a:{}}", "{\"a\":{},}"})
    EXPECT_EQ(PlayerSave::DecodeDeviceCopy(bad), std::nullopt) << bad;
}

// A save writes each record once, straight into the copy; the text must be exactly the copy of
// the records' own texts, so older builds read it as they read their own.
TEST(PlayerSaveTest, TheSavedCopyIsTheCopyOfTheRecordsOwnTexts) {
  platform::Clock::SetFake(platform::MakeDateTime(2026, 3, 1, 12, 0, 0));
  PlayerFixture f;
  // The quotes and the non-ASCII letter in the name make the record's own text contain escapes,
  // which must reach the copy without being escaped a second time.
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior, "Ser \"Quill\" \u0416");
  f.roster().SelectCharacter(fighter->CharacterId());
  f.Give("200", 20, 3);
  f.Give("281", 20, 6);
  f.player->UserDefaultData.Gold = 4321;
  ASSERT_TRUE(f.player->AddSpellToSpellbook("5"));
  f.player->AddPurchasedItem(ItemInstance{"402", "bag-1", "Item", "Bag", std::nullopt});
  platform::EncryptedStore& store = platform::EncryptedStore::Shared();
  // The second save reuses the storage of the first one's text, so anything left over from round
  // one would show up in the comparison.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // The save draws its progress id; both get the same one.
    platform::Random::Seed(7 + round);
    std::optional<PlayerSave::SaveMap> map = f.player->GetPlayerData();
    ASSERT_TRUE(map);
    platform::Random::Seed(7 + round);
    ASSERT_TRUE(f.player->SavePlayerDataLocally());
    const std::optional<std::string> text = store.GetText(store.EncryptKey(PlayerSave::DeviceKeyName({})));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, PlayerSave::EncodeDeviceCopy(*map));
    // A text that opens with a brace or bracket is what the copy can hold as it is; this makes
    // sure no record of a real player falls back to the quoted form.
    for (const auto& [key, value] : *map) EXPECT_TRUE(value.front() == '{' || value.front() == '[') << key;
    EXPECT_EQ(PlayerSave::ReadDeviceCopy({}), map);
  }
  platform::Clock::ClearFake();
}

// Every save stamps its time in this form: zero-padded fields, milliseconds, and it reads back.
TEST(PlayerSaveTest, TimeStampsAreZeroPaddedToTheMillisecondAndReadBack) {
  struct Case {
    platform::DateTime time;
    const char* text;
  };
  // The last argument is milliseconds: 9 must come out as .009 and 50 as .050. Without the
  // padding, .9 would mean 900 milliseconds and the stamp would not read back to the same time.
  const Case cases[] = {
      {platform::MakeDateTime(2026, 12, 27, 21, 40, 0, 123), "2026-12-27T21:40:00.123Z"},
      {platform::MakeDateTime(2027, 1, 1, 0, 0, 0, 0), "2027-01-01T00:00:00.000Z"},
      {platform::MakeDateTime(1999, 9, 9, 9, 9, 9, 9), "1999-09-09T09:09:09.009Z"},
      {platform::MakeDateTime(2030, 6, 30, 23, 59, 59, 999), "2030-06-30T23:59:59.999Z"},
      {platform::MakeDateTime(1970, 1, 1, 0, 0, 1, 50), "1970-01-01T00:00:01.050Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayerSave::FormatUtc(c.time), c.text);
    EXPECT_EQ(PlayerSave::ParseUtc(c.text), c.time) << c.text;
  }
}

// Copies written before the records went in as they are hold each record as a JSON string.
TEST(PlayerSaveTest, ASaveWrittenInTheOlderFormLoadsAsBefore) {
  platform::Clock::SetFake(platform::MakeDateTime(2026, 3, 1, 12, 0, 0));
  PlayerFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior, "Oda");
  f.roster().SelectCharacter(fighter->CharacterId());
  f.Give("200", 20, 3);
  f.player->UserDefaultData.Gold = 4321;
  ASSERT_TRUE(f.player->AddSpellToSpellbook("5"));
  std::optional<PlayerSave::SaveMap> map = f.player->GetPlayerData();
  ASSERT_TRUE(map);
  const auto saved = f.SavedForm();
  // The older writer: the store's own map of texts.
  platform::EncryptedStore& store = platform::EncryptedStore::Shared();
  // The older form goes under the same key as the new one, so the reader has to tell the two apart
  // by the text alone.
  ASSERT_TRUE(store.SetDictionary(store.EncryptKey(PlayerSave::DeviceKeyName({})), *map));
  EXPECT_EQ(PlayerSave::ReadDeviceCopy({}), map);

  SignInAgain(f);
  EXPECT_EQ(f.player->UserDefaultData.Gold, 4321);
  ASSERT_EQ(f.roster().Characters().size(), 1u);
  EXPECT_EQ(f.roster().Characters().front()->CharacterName(), "Oda");
  EXPECT_EQ(f.inventory().ItemsAt(20).size(), 1u);
  EXPECT_EQ(f.player->PlayerSpellData.SpellBook.size(), 1u);
  EXPECT_TRUE(f.SavedForm().text == saved.text);
  // The next save is in the new form and loads the same again.
  ASSERT_TRUE(f.player->SavePlayerDataLocally());
  const std::optional<std::string> text = store.GetText(store.EncryptKey(PlayerSave::DeviceKeyName({})));
  ASSERT_TRUE(text);
  // In the older form the quotes inside a record are escaped, so its plain text would not be
  // found. Finding it shows that the save has replaced the older copy with the new form.
  EXPECT_NE(text->find((*PlayerSave::ReadDeviceCopy({}))["UserDefaultData"]), std::string::npos) << "written once";
  SignInAgain(f);
  EXPECT_EQ(f.player->UserDefaultData.Gold, 4321);
  EXPECT_TRUE(f.SavedForm().text == saved.text);
  platform::Clock::ClearFake();
}

}  // namespace
}  // namespace arena::server
