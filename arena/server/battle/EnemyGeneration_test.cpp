/*
 * Tests how enemies get their level, name, stats, equipment and spells, and how they are grouped
 * into batches for a battle. The generator tests build an EnemyGenerator either from an arena
 * record or from a room with lobby preferences, while the creator tests run EnemyCreator and
 * inspect its pool. Each test that needs units makes its own Generation object, so changes to unit
 * data or preferences stay within that test. Much of the outcome is random: the tests check ranges
 * over many draws, compare sums that do not depend on the split, or seed the generator to repeat a
 * sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "arena/rules/ClassInfo.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/UnitInfo.h"
#include "arena/server/battle/BattleFixture.h"
#include "arena/server/battle/EnemyCreator.h"
#include "arena/server/battle/EnemyGenerator.h"
#include "arena/server/battle/EnemyInstance.h"
#include "arena/server/player/FighterGeneration.h"

namespace arena::server {
namespace {

using testing::BattleFixture;
using U = UnitNameType;

// The default chance of 100 makes a sure entry, which GenerateEnemyGroup takes without a draw.
StageEnemy Entry(U kind, int32_t chance = 100) {
  StageEnemy e;
  e.UnitType = static_cast<int32_t>(kind);
  e.Chance = chance;
  return e;
}

// Stage ids equal their positions, so a lookup by id and one by index find the same stage. The
// stages start without groups.
ArenaData Arena(int32_t id, int32_t stages) {
  ArenaData a;
  a.ArenaID = id;
  for (int32_t s = 0; s < stages; ++s) {
    StageData stage;
    stage.StageID = s;
    a.StageData.push_back(stage);
  }
  return a;
}

// Used as a local object instead of through TEST_F, so a test can choose the game type when it
// builds one.
class Generation : public BattleFixture {
 public:
  explicit Generation(GameType type = GameType::StoryMode) : BattleFixture(type) {
    // DemonBird is left undefined on purpose: a later test uses it as the kind without unit data.
    for (U kind : {U::Rat, U::Blob, U::Bat, U::Boss_Lich, U::Boss_Rat_Giant, U::VarrinAI})
      DefineUnit(kind, {{StatName::HP_Max, 50}, {StatName::Damage, 4}, {StatName::SP_Max, 30}});
    // The repeated 250 lets a test see duplicates merged, and 756 is the passive spell whose
    // removal makes the stats count once. Rat has just been defined, so the lookup finds it.
    title.units.Data.Find(std::to_string(static_cast<int32_t>(U::Rat)))->Spells = {250, 756, 250};
  }
  // Replaces the room's whole preference record but leaves room->GameType alone; a test that needs
  // another type there sets it itself.
  void Prefs(GameType type, int32_t arena, int32_t stage, int32_t levelAvg = 0) {
    GameLobbyPreferenceData p;
    p.GameType = static_cast<int32_t>(type);
    p.ArenaID = arena;
    p.StageID = stage;
    p.LevelAvg = levelAvg;
    room->GameLobbyPreferenceData = p;
  }
  // Arenas are keyed by their id as decimal text; setting the same id again is meant to replace
  // the record.
  void StoryArena(const ArenaData& arena) { title.story.Arenas.Set(std::to_string(arena.ArenaID), arena); }
  // Reads only the A part of the entry, not its percentage. A missing set or stat also gives 0, so
  // a result of 0 does not prove that the stat exists.
  static float Adder(const Stats& s, StatName stat) {
    const StatFloat* e = s.StatValues ? s.StatValues->Find(StatBuilder::Key(stat)) : nullptr;
    return e ? e->A : 0;
  }
};

TEST(EnemyGeneratorTest, StoryLevelsFollowTheTableByStageAndBossesKeepTheirs) {
  // Each row gives arena, stage, number of stages, kind and expected level. A level of -1 means
  // the story rule does not apply: to a creature such as Rat, to a roaming arena such as 105, or
  // to an arena without stages. A boss keeps its table level wherever it stands, such as 30 for
  // Boss_Lich in arena 3.
  struct Case {
    int32_t arena, stage, stages;
    U kind;
    int32_t level;
  } cases[] = {
      {0, 0, 5, U::VarrinAI, 0},   {0, 4, 5, U::VarrinAI, 4},   {2, 0, 5, U::VarrinAI, 12},
      {10, 5, 6, U::VarrinAI, 58}, {3, 1, 4, U::Boss_Lich, 30}, {0, 0, 5, U::Boss_Collector_1, 60},
      {1, 0, 5, U::Rat, -1},       {105, 0, 5, U::VarrinAI, -1},
      // An arena without stages has no level by stage (and never divides by zero).
      {4, 0, 0, U::VarrinAI, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EnemyGenerator::GetStoryLevel(c.arena, c.stage, c.stages, GameType::StoryMode, c.kind), c.level)
        << c.arena << "/" << c.stage << " of " << c.stages << " kind " << static_cast<int>(c.kind);
  // The same arena and stage give level 0 in story mode, so the game type alone makes the
  // difference here.
  EXPECT_EQ(EnemyGenerator::GetStoryLevel(0, 0, 5, GameType::Survival1, U::VarrinAI), -1);
  // Being named a boss is not enough: this kind has no entry in the table.
  EXPECT_EQ(EnemyGenerator::BossTableLevel(U::Boss_Rat_Giant), std::nullopt);
}

TEST(EnemyGeneratorTest, ArenaLevelsGiveCreaturesTheirBandAndBossesTheTable) {
  Generation f;
  std::set<int32_t> seen;
  // Each generator draws its own level. With five levels about equally likely, the chance that 400
  // draws miss one of them is negligible.
  for (int32_t i = 0; i < 400; ++i) {
    // A named local because the generator takes the arena's address.
    const ArenaData roaming = Arena(105, 4);
    EnemyGenerator rat(Entry(U::Rat), &roaming);
    ASSERT_TRUE(rat.IsCreated);
    EXPECT_GE(rat.Level(), 28);
    EXPECT_LE(rat.Level(), 32);
    seen.insert(rat.Level());
  }
  EXPECT_EQ(seen.size(), 5u) << "the whole band of -2 to +2 shows up";
  // Both chapters expect the same middle level of 6, so the rat must land between 4 and 8 in
  // either.
  for (int32_t arena : {0, 1}) {
    const ArenaData chapter = Arena(arena, 4);
    EnemyGenerator rat(Entry(U::Rat), &chapter);
    EXPECT_NEAR(rat.Level(), 6, 2);
  }
  // The same kind of roaming arena gives a fighter level 1 in a later test, so the 30 comes from
  // the boss table and not from the arena.
  const ArenaData roaming = Arena(100, 4);
  EXPECT_EQ(EnemyGenerator(Entry(U::Boss_Lich), &roaming).Level(), 30);
  EXPECT_EQ(EnemyGenerator(Entry(U::Boss_Rat_Giant), &roaming).Level(), 1) << "no table level: kept, then clamped";
}

TEST(EnemyGeneratorTest, EnemiesWithoutAnArenaRecordAreMeasuredAgainstTheLobby) {
  Generation f;
  // No arena record is stored for 200, which leaves the lobby's average of 14 as the measure.
  f.Prefs(GameType::Infinity1, 200, 0, 14);
  for (int32_t i = 0; i < 50; ++i) {
    // A creature spreads by up to 2 around the average, here 12 to 16, while the fighter below
    // gets exactly 14.
    EnemyGenerator rat(f.room.get(), Entry(U::Rat));
    EXPECT_GE(rat.Level(), 12);
    EXPECT_LE(rat.Level(), 16);
  }
  EXPECT_EQ(EnemyGenerator(f.room.get(), Entry(U::VarrinAI)).Level(), 14);
  // The table level wins over the lobby average of 14.
  EXPECT_EQ(EnemyGenerator(f.room.get(), Entry(U::Boss_Lich)).Level(), 30);
  f.Prefs(GameType::Infinity1, 200, 0, 0);
  EXPECT_EQ(EnemyGenerator(f.room.get(), Entry(U::VarrinAI)).Level(), 1) << "an empty lobby still gives level 1";
  // A story battle reads its arena record: stage 4 of 5 of chapter 0.
  f.StoryArena(Arena(0, 5));
  f.Prefs(GameType::StoryMode, 0, 4);
  EXPECT_EQ(EnemyGenerator(f.room.get(), Entry(U::VarrinAI)).Level(), 4);
  f.Prefs(GameType::StoryMode, 0, 0);
  // The story rule gives level 0 for the first stage of chapter 0, as the first test shows; the
  // generator raises it to 1.
  EXPECT_EQ(EnemyGenerator(f.room.get(), Entry(U::VarrinAI)).Level(), 1);
}

// A creature is named in the player's language, by its kind, in what the server sends: a stage
// generated ahead keeps the name of its day but the battle names it in today's language, and a
// language without its own name falls back to the English one.
TEST(EnemyGeneratorTest, ACreatureIsNamedInThePlayersLanguageWhateverTheStageKept) {
  Generation f;
  GameUnitData* rat = f.title.units.Data.Find(std::to_string(static_cast<int32_t>(U::Rat)));
  ASSERT_NE(rat, nullptr);
  rat->DisplayNames.Set("ENG", "Rat");
  rat->DisplayNames.Set("RUS", "Крыса");
  const ArenaData chapter = Arena(2, 4);
  // POR has no name of its own in the unit data, so it exercises the fallback to English.
  struct Case {
    const char* language;
    const char* name;
  } cases[] = {{"RUS", "Крыса"}, {"POR", "Rat"}, {"ENG", "Rat"}};
  for (const Case& c : cases) {
    f.title.language = c.language;
    EXPECT_EQ(EnemyGenerator(Entry(U::Rat), &chapter).DisplayName, c.name) << c.language;
    // The kept name is \"Rat\" in every round. In the RUS round the expected name can therefore
    // come only from the unit data, not from the stored record.
    Gen_EnemyData kept;
    kept.UnitNameType = static_cast<int32_t>(U::Rat);
    kept.Level = 3;
    kept.DisplayName = "Rat";
    kept.StatsCombined = testing::MakeStats({{StatName::HP_Max, 40}});
    EnemyInstance fromStage(kept, true, f.room.get(), 1);
    EXPECT_EQ(fromStage.GetDefaultDataCopy().Name, c.name) << c.language;
    EXPECT_EQ(fromStage.GetDefaultDataCopy().Type, static_cast<int32_t>(U::Rat)) << "the kind goes along for the client";
  }
  f.title.language = "ENG";
}

TEST(EnemyGeneratorTest, CreaturesGetLevelScaledStatsAndTheirSpellsWithRecover) {
  Generation f;
  const ArenaData chapter = Arena(2, 4);
  EnemyGenerator rat(Entry(U::Rat), &chapter);
  // The level is random within its band, so the expected values below are worked out from the one
  // this rat got.
  const int32_t level = rat.Level();
  EXPECT_EQ(rat.ClassType, ClassType::Unassigned);
  EXPECT_EQ(rat.DisplayName, "Rat") << "no English name: the kind's member name";
  ASSERT_TRUE(rat.Spells.has_value());
  std::vector<std::string> ids;
  for (const SpellData& s : *rat.Spells) ids.push_back(s.ItemId);
  // Compared in order: 250 is listed twice but gives one spell, and Recover is added though the
  // unit data does not list it.
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "12", "3"})) << "duplicates become one spell; Recover joins";
  // The passive spell counts the rat's own stats twice.
  EXPECT_FLOAT_EQ(Generation::Adder(rat.StatsCombined, StatName::HP_Max), 2 * (50 + 10.f * level));
  // One armour per level counted twice, plus 10 added once: at level 10 this makes 30.
  EXPECT_FLOAT_EQ(Generation::Adder(rat.StatsCombined, StatName::Armor), 2.f * level + 10) << "plus the passive's armour";
  EXPECT_FLOAT_EQ(Generation::Adder(rat.StatsCombined, StatName::Level), 2.f * level);
  // The split among the three attributes is random, so only their sum can be checked: 3 points per
  // level, doubled by the passive spell, or 60 at level 10.
  const float points = Generation::Adder(rat.StatsCombined, StatName::Strength) +
                       Generation::Adder(rat.StatsCombined, StatName::Agility) +
                       Generation::Adder(rat.StatsCombined, StatName::Intellect);
  EXPECT_FLOAT_EQ(points, 2.f * 3 * level);
  // Without the passive spell the set counts once.
  f.title.units.Data.Find(std::to_string(static_cast<int32_t>(U::Rat)))->Spells = {250};
  // This rat draws a level of its own, so the next check must use plain.Level() and not the level
  // read earlier.
  EnemyGenerator plain(Entry(U::Rat), &chapter);
  EXPECT_FLOAT_EQ(Generation::Adder(plain.StatsCombined, StatName::HP_Max), 50 + 10.f * plain.Level());
  // A kind without unit data falls back to the blob's, keeping its kind.
  EnemyGenerator bird(Entry(U::DemonBird), &chapter);
  EXPECT_TRUE(bird.IsCreated);
  // Only the data is borrowed from the blob; the kind itself must stay as asked for.
  EXPECT_EQ(bird.UnitNameType, U::DemonBird);
}

TEST(EnemyGeneratorTest, AMaximumBelowOneHitPointPerLevelIsRaisedToItAndAHealthyOneIsKept) {
  Generation f;
  // Each row gives the HP_Max adder and percentage, the level, the expected total and whether a
  // raise is reported. The total is what counts, not the adder: -40 with +50% makes -60 and is
  // raised to 6 at level 6, while 20 with -50% makes 10 and is kept. A total equal to the level is
  // kept as well.
  struct Case {
    float adder, multiplier;
    int32_t level;
    float total;
    bool raised;
  } cases[] = {
      {-13, 0, 4, 4, true},  {0, 0, 1, 1, true},     {-40, 50, 6, 6, true},
      {5, -100, 3, 5, true}, {-10, -100, 2, 2, true}, {2, 0, 0, 2, false}, {30, 0, 4, 30, false},
      {4, 0, 4, 4, false},   {20, -50, 6, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.adder << " +" << c.multiplier << "% at level " << c.level);
    Stats stats;
    // StatValues is optional and has to be created before a stat can be set in it.
    stats.StatValues.emplace();
    stats.StatValues->Set(StatBuilder::Key(StatName::HP_Max), StatFloat{c.adder, c.multiplier});
    EXPECT_EQ(EnemyGenerator::KeepHpMaxPositive(stats, ClassType::Unassigned, c.level, "Bat"), c.raised);
    // Checked through the totals because the percentage takes effect there. A raised total may
    // exceed the level: 5 with -100% at level 3 ends at 5, not 3.
    const Stats totals = StatBuilder::CalculateStatsTotal(stats, ClassType::Unassigned, nullptr);
    EXPECT_NEAR(Generation::Adder(totals, StatName::HP_Max), c.total, 1e-4);
  }
  // A set without the stat at all gets one.
  Stats empty;
  // Here even StatValues is unset, so the call has to create the set before it can add the stat.
  EXPECT_TRUE(EnemyGenerator::KeepHpMaxPositive(empty, ClassType::Unassigned, 2, "Rat"));
  EXPECT_FLOAT_EQ(Generation::Adder(StatBuilder::CalculateStatsTotal(empty, ClassType::Unassigned, nullptr), StatName::HP_Max), 2);
}

TEST(EnemyGeneratorTest, FighterOpponentsGetClassesAttributesEquipmentAndSpells) {
  Generation f;
  // Roaming: level 1, one class, three points, nothing worn.
  const ArenaData roaming = Arena(100, 4);
  // The fighter kind takes the arena's own level, here 1, with no spread like a creature's.
  EnemyGenerator rookie(Entry(U::VarrinAI), &roaming);
  EXPECT_EQ(rookie.Level(), 1);
  EXPECT_NE(rookie.ClassType, ClassType::Unassigned);
  EXPECT_TRUE(rookie.EquipedItems.empty());
  EXPECT_EQ(rookie.DisplayName, FighterGeneration::VarrinDisplayName());
  // The record built from the generator must carry the same name as the generator itself.
  EXPECT_EQ(rookie.GetEnemyData().DisplayName, FighterGeneration::VarrinDisplayName());

  // Level 30 (chapter 5, its first stage) over many seeds: the equipment is what the totals
  // allow, the worn look names it, and the spells hold the base and class abilities.
  f.StoryArena(Arena(5, 5));
  f.Prefs(GameType::StoryMode, 5, 0);
  int32_t helmets = 0, weapons = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    // Fixed seeds make the 60 fighters the same on each run, so the counts checked after the loop
    // cannot fail by bad luck.
    platform::Random::Seed(seed);
    EnemyGenerator g(f.room.get(), Entry(U::VarrinAI));
    // Stops the test on a wrong level, because the 90 points and the item requirements below
    // assume 30.
    ASSERT_EQ(g.Level(), 30);
    ASSERT_NE(g.ClassType, ClassType::Unassigned);
    const float points = Generation::Adder(g.StatsCombined, StatName::Strength) +
                         Generation::Adder(g.StatsCombined, StatName::Agility) +
                         Generation::Adder(g.StatsCombined, StatName::Intellect);
    // 30 levels times 3 points give 90. It is a lower bound, since class and items can only be
    // expected to add to it here.
    EXPECT_GE(points, 90) << "level x 3 attribute points, plus what the class and items add";
    if (g.Helmet) ++helmets;
    if (g.Weapon) ++weapons;
    const auto& look = g.CharacterAppearanceData.EquipmentData;
    // The look must name exactly the item held in the slot, or none when the slot is empty, so
    // that the fighter is drawn with what it wears.
    EXPECT_EQ(look.SwordId, g.Weapon ? g.Weapon->ItemId() : "");
    EXPECT_EQ(look.HelmetId, g.Helmet ? g.Helmet->ItemId() : "");
    for (const auto& item : g.EquipedItems) {
      // A requirement below 0 would mean that the item has no rule, and such an item must not be
      // worn.
      const auto [req, stat] = ItemInfo::GetItemRequirement(item->ItemType(), item->ItemSubType(), item->Level(), 30);
      EXPECT_GE(req, 0);
      EXPECT_NE(item->ItemType(), ItemType::Shield) << "the fixture's shield has no requirement rule";
    }
    ASSERT_TRUE(g.Spells.has_value());
    // A set, because neither the order nor repeats matter for this check.
    std::set<std::string> ids;
    for (const SpellData& s : *g.Spells) ids.insert(s.ItemId);
    // These three must be there whatever class was drawn; class abilities may come on top.
    for (const char* base : {"1", "2", "3"}) EXPECT_TRUE(ids.count(base)) << base;
    EXPECT_GE(g.MaxSpellsCount, 1);
  }
  EXPECT_GT(weapons, 40) << "band 0 or 1 of two weapons";
  // Half of 60 would be 30 helmets at most on average, so limits of 10 and 50 leave a wide margin
  // and still catch a slot that is never or always filled.
  EXPECT_GT(helmets, 10);
  EXPECT_LT(helmets, 50) << "the helmet chance is 50 below level 60";
}

TEST(EnemyGeneratorTest, EquipmentBandsPickByLevelOrder) {
  Generation f;
  const ArenaData roaming = Arena(100, 4);
  EnemyGenerator g(Entry(U::VarrinAI), &roaming);
  // The roaming arena makes this fighter level 1; at 30 the requirements should no longer keep it
  // from either sword.
  g.SetLevel(30);
  EnemyGenerator::Wearables w;
  for (const auto& item : f.catalog.Items())
    if (item->ItemType() == ItemType::Weapon) w[ItemType::Weapon].push_back(item);
  // The band reasoning below holds only for exactly two candidates.
  ASSERT_EQ(w[ItemType::Weapon].size(), 2u);
  // Two candidates: q is 0, so the band itself is the index; band 0 is the highest level.
  std::map<std::string, int> picks;
  for (int32_t i = 0; i < 300; ++i) {
    // Everything is taken off before each draw, so an item from the previous round cannot
    // influence the next.
    g.EquipedItems.clear();
    g.Weapon = g.Shield = nullptr;
    // The chance of 100 is meant to rule out a failed chance roll, so that a miss comes from the
    // band that was drawn.
    if (auto item = g.TryToEquip(100, ItemType::Weapon, w)) ++picks[item->ItemId()];
    else ++picks["none"];
  }
  EXPECT_GT(picks["200"], picks["201"]) << "the level 5 sword is band 0";
  EXPECT_GT(picks["none"], 0) << "bands 2 and 3 find nothing among two";
  // A shield never goes with a two-handed weapon.
  EnemyGenerator::Wearables shields;
  for (const auto& item : f.catalog.Items())
    if (item->ItemType() == ItemType::Shield) shields[ItemType::Shield].push_back(item);
  g.EquipedItems = {f.catalog.Get("200")};
  auto twoHanded = std::make_shared<CatalogItemExpanded>(*f.catalog.Get("200"));
  // The copied sword is retyped, which makes a two-handed weapon without the fixture having to
  // define one.
  twoHanded->CustomCatalogItemData->type = static_cast<uint8_t>(ItemType::Weapon_Two_Hand);
  g.EquipedItems = {twoHanded};
  // Repeated because a single null could also come from an unlucky band; twenty in a row point to
  // the weapon.
  for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(g.TryToEquip(100, ItemType::Shield, shields), nullptr);
}

// --- The enemy creator -------------------------------------------------------------------------

TEST(EnemyCreatorTest, EndlessWavesGrowAndOnlyTheFirstIsPresentFromTheStart) {
  Generation f(GameType::Infinity1);
  // The creator reads the type from the room, and with an infinite type its constructor pools
  // nothing.
  f.room->GameType = GameType::Infinity1;
  f.Prefs(GameType::Infinity1, 200, 0, 5);
  EnemyCreator creator(f.room.get());
  // Wave 0 is a single creature, present from the start.
  auto first = creator.GetNextEnemies();
  ASSERT_TRUE(first.has_value());
  ASSERT_EQ(first->size(), 1u);
  EXPECT_TRUE(first->front()->DefaultData.JoinedAtBeginning);
  EXPECT_TRUE(UnitInfo::IsCreature(first->front()->UnitNameType));
  EXPECT_EQ(first->front()->TeamId(), 1);
  // Waves 1 to 3 are made and dropped, because each call advances the wave and the test wants the
  // one with index 4.
  for (int32_t w = 1; w < 4; ++w) creator.GetNextEnemies();
  auto fifth = creator.GetNextEnemies();
  ASSERT_EQ(fifth->size(), 4u);
  for (const auto& e : *fifth) EXPECT_FALSE(e->DefaultData.JoinedAtBeginning);
  // The last place in this wave goes to a fighter, while the first wave held only a creature.
  EXPECT_EQ(fifth->back()->UnitNameType, U::VarrinAI);
  // The counter names the next wave to make: five calls used indexes 0 to 4.
  EXPECT_EQ(creator.CurrentEnemyWave(), 5);
}

TEST(EnemyCreatorTest, AuthoredGroupsFollowTheirChanceAndCountRules) {
  Generation f;
  EnemyCreator creator(f.room.get());
  ASSERT_TRUE(creator.HasError) << "a story room without a generated stage";
  // Cleared so that the checks further down report only what GenerateEnemyGroup does. The failed
  // constructor stopped before creating a pool, so the first group below is also the first list in
  // it.
  creator.HasError = false;
  // Each group gets the same two cut-scene numbers, which makes it easy to see which enemy
  // received them.
  auto group = [](int32_t min, int32_t max, std::vector<StageEnemy> enemies) {
    StageEnemies g;
    g.EnemyMinCount = min;
    g.EnemyMaxCount = max;
    g.Enemies = std::move(enemies);
    g.OnAppearCutscene = 2105;
    g.OnDeathCutscene = 2106;
    return g;
  };
  // No maximum: up to six; every sure entry comes.
  StageEnemies eight = group(1, 0, std::vector<StageEnemy>(8, Entry(U::Rat)));
  creator.GenerateEnemyGroup(eight, true);
  ASSERT_EQ(creator.EnemyPool->size(), 1u);
  // A maximum of 0 is replaced by the team limit, so the group is pooled at the sixth enemy and
  // two of the eight sure entries are left over.
  EXPECT_EQ(creator.EnemyPool->back().size(), 6u);
  // Three sure entries and a maximum of two: the last two after the shuffle, no chance entry.
  StageEnemies three = group(1, 2, {Entry(U::Rat), Entry(U::Blob), Entry(U::Bat), Entry(U::Rat, 50)});
  // The same seed is set twice: first to shuffle a copy and learn the order, then to let the
  // creator shuffle the real group in the same way.
  platform::Random::Seed(8);
  StageEnemies shuffled = three;
  // All four entries are shuffled, the chance entry included, so that this uses the same draws as
  // the creator; the sure ones are picked out afterwards.
  EnemyCreator::ShuffleLiset(shuffled.Enemies);
  std::vector<U> sure;
  for (const StageEnemy& e : shuffled.Enemies)
    if (e.Chance >= 100) sure.push_back(static_cast<U>(e.UnitType));
  platform::Random::Seed(8);
  creator.GenerateEnemyGroup(three, false);
  // The pool is a std::list, so this reference stays valid when more groups are added.
  const auto& two = creator.EnemyPool->back();
  ASSERT_EQ(two.size(), 2u);
  // The creator takes sure entries from the back: sure[2], then sure[1]. That reaches the maximum
  // of two, so sure[0] and the chance entry are never tried.
  EXPECT_EQ(two[0]->UnitNameType, sure[2]);
  EXPECT_EQ(two[1]->UnitNameType, sure[1]);
  EXPECT_FALSE(two[0]->DefaultData.JoinedAtBeginning);
  // The group's cut-scenes go with its first enemy only.
  EXPECT_EQ(two[0]->StartCutscene, 2105);
  EXPECT_EQ(two[0]->EndCutscene, 2106);
  EXPECT_EQ(two[1]->StartCutscene, 0);
  // A minimum two chance entries can never reach: pooled with what the passes got.
  StageEnemies unreachable = group(3, 0, {Entry(U::Rat, 50), Entry(U::Blob, 50)});
  creator.GenerateEnemyGroup(unreachable, false);
  // Each entry is accepted in about half of its tries, so over up to 100 passes both are
  // practically certain to come. Then no candidate is left and the two are pooled, though the
  // minimum is 3.
  EXPECT_EQ(creator.EnemyPool->back().size(), 2u);
  // Falling short of the minimum is not an error as long as somebody was created.
  EXPECT_FALSE(creator.HasError);
  // Chance 0 still passes 1 in 101; a chance below that is never met: nothing pooled, an error.
  const size_t pooled = creator.EnemyPool->size();
  StageEnemies never = group(1, 0, {Entry(U::Rat, -1)});
  // All 100 passes run without a success, the batch stays empty and HasError is set.
  creator.GenerateEnemyGroup(never, false);
  EXPECT_EQ(creator.EnemyPool->size(), pooled);
  EXPECT_TRUE(creator.HasError);
  StageEnemies empty = group(1, 0, {});
  // A group without entries returns early: it is logged and pools nothing.
  creator.GenerateEnemyGroup(empty, false);
  EXPECT_EQ(creator.EnemyPool->size(), pooled);
  EXPECT_EQ(EnemyCreator::GenerateEnemies(true, 3, U::Rat).size(), 3u);
}

TEST(EnemyCreatorTest, AnEnemyWhoseGeneratorMadeNothingIsNotCreated) {
  Generation f;
  // Removes the blob's data as well, so the usual fallback for an unknown kind has nothing to
  // offer either.
  f.title.units.Data = {};
  EnemyCreator creator(f.room.get());
  StageEnemy rat = Entry(U::Rat);
  EXPECT_EQ(EnemyCreator::GenerateEnemy(true, &rat, f.room.get()), nullptr);
  StageEnemies group;
  group.Enemies = {rat};
  creator.GenerateEnemyGroup(group, true);
  // The pool is created only for a batch that has enemies, so here it stays unset instead of
  // holding an empty list.
  EXPECT_FALSE(creator.EnemyPool.has_value());
  EXPECT_TRUE(creator.HasError);
}

TEST(EnemyCreatorTest, StagesHandOutTheirGroupsInOrder) {
  Generation f;
  // A roaming stage: only its first group is present from the start.
  ArenaData roaming = Arena(101, 2);
  for (int32_t g = 0; g < 3; ++g) {
    StageEnemies group;
    // Ids run 0, 1, 2 with cut-scenes 170 to 172 and 180 to 182. The generated stage later in this
    // test finds its cut-scenes through these ids.
    group.ID = g;
    group.Enemies = {Entry(U::Rat), Entry(U::Blob)};
    group.OnAppearCutscene = 170 + g;
    group.OnDeathCutscene = 180 + g;
    roaming.StageData[1].Groups.push_back(group);
  }
  f.StoryArena(roaming);
  // Selects stage 1, the only one that was given groups.
  f.Prefs(GameType::StoryMode, 101, 1);
  EnemyCreator creator(f.room.get());
  // All three groups are pooled by the constructor, before any is asked for.
  ASSERT_EQ(creator.EnemyPool->size(), 3u);
  const auto first = creator.GetNextEnemies();
  const auto second = creator.GetNextEnemies();
  // Counts the groups handed out so far, so it is 2 while the third still waits.
  EXPECT_EQ(creator.CurrentEnemyGroup(), 2);
  for (const auto& e : *first) EXPECT_TRUE(e->DefaultData.JoinedAtBeginning);
  for (const auto& e : *second) EXPECT_FALSE(e->DefaultData.JoinedAtBeginning);
  creator.GetNextEnemies();
  // The third call emptied the pool, so the fourth has nothing to give.
  EXPECT_FALSE(creator.GetNextEnemies().has_value());
  // A stage position beyond the list is an error and pools nothing.
  f.Prefs(GameType::StoryMode, 101, 7);
  // Position 7 of 2 stages throws inside the generation; the creator catches it, so construction
  // still succeeds.
  EnemyCreator beyond(f.room.get());
  EXPECT_TRUE(beyond.HasError);
  EXPECT_FALSE(beyond.GetNextEnemies().has_value());

  // A pre-generated chapter stage: every listed enemy, only the very first joined.
  Gen_StageData stage;
  // Names the roaming stage set up above, which is therefore the authored stage that supplies the
  // cut-scenes.
  stage.ArenaID = 101;
  stage.StageID = 1;
  for (int32_t g = 0; g < 2; ++g) {
    Gen_EnemyGroup group;
    // Ids 1 and 2 differ from the positions 0 and 1 on purpose: a match by position would give
    // cut-scene 170 instead of 171.
    group.ID = g + 1;
    for (int32_t e = 0; e < 2; ++e) {
      Gen_EnemyData d;
      d.UnitNameType = static_cast<int32_t>(U::Rat);
      // Levels 3 and 4 tell the two enemies of a group apart in the checks at the end.
      d.Level = 3 + e;
      d.DisplayName = "Rat";
      d.StatsCombined = testing::MakeStats({{StatName::HP_Max, 40}});
      group.Enemies.push_back(d);
    }
    stage.Groups.push_back(group);
  }
  EnemyCreator story(f.room.get());
  // The room still points at stage 7, so this creator starts with an error; the stage is passed in
  // directly, into a fresh pool.
  story.EnemyPool.reset();
  story.GenerateStoryEnemyGroup(stage);
  ASSERT_EQ(story.EnemyPool->size(), 2u);
  // Flattens both groups in order, so that one comparison shows that the second enemy of the first
  // group is already not present from the start.
  std::vector<bool> joined;
  for (const auto& list : *story.EnemyPool)
    for (const auto& e : list) joined.push_back(e->DefaultData.JoinedAtBeginning);
  EXPECT_EQ(joined, (std::vector<bool>{true, false, false, false}));
  // Each group's first enemy carries the authored group's cut-scenes, as an authored stage's does.
  int32_t g = 0;
  for (const auto& list : *story.EnemyPool) {
    EXPECT_EQ(list[0]->StartCutscene, 171 + g) << g;
    EXPECT_EQ(list[0]->EndCutscene, 181 + g) << g;
    EXPECT_FALSE(list[1]->HasStartCutscene()) << g;
    ++g;
  }
  // The second enemy was recorded at level 3 + 1, and its stored level and hit points are kept as
  // they were.
  EXPECT_EQ(story.EnemyPool->front()[1]->Level, 4);
  EXPECT_FLOAT_EQ(story.EnemyPool->front()[1]->HPBase, 40);
  // A chapter stage the story never generated: an error, no enemies, no room to play.
  f.Prefs(GameType::StoryMode, 3, 0);
  // Arena 3 is not roaming, so the creator asks the player for a generated stage, finds none and
  // ends with HasError set.
  EnemyCreator missing(f.room.get());
  EXPECT_TRUE(missing.HasError);
  // The same failure seen from the room: it is built with these preferences and reports that it
  // has no first wave.
  BattleInstance noWave(&*f.room->GameLobbyPreferenceData, f.player.get());
  EXPECT_TRUE(noWave.NoFirstWave);
}

TEST(EnemyInstanceTest, AnIllusionCopiesTheLookAndBarsButNoSpells) {
  Generation f;
  UnitInstance& original = f.AddUnit(1, U::Rat, {{StatName::HP_Max, 200}, {StatName::SP_Max, 40}}, ClassType::Unassigned, 7);
  // Takes the original from 200 to 150, so that a copy of its current hit points can be told from
  // a fresh full bar.
  original.ChangeHP(nullptr, -50, DamageType::Normal, false, SoundType::None);
  StageEnemy rat = Entry(U::Rat);
  // Starts as an ordinary rat with its own level and spells, which SetAsIllusion then has to
  // overwrite or clear.
  EnemyInstance copy(true, rat, f.room.get(), 1);
  copy.SetAsIllusion(original);
  EXPECT_EQ(copy.Level, 7);
  EXPECT_EQ(copy.DefaultData.Type, static_cast<int32_t>(U::Rat));
  EXPECT_FLOAT_EQ(copy.HP(), 150);
  // The ratio must fit the copy's own HPBase, whatever that is, and not simply be carried over
  // from the original.
  EXPECT_FLOAT_EQ(copy.HpRatio, 150 / copy.HPBase);
  EXPECT_TRUE(copy.KnownSpells.empty());
  EXPECT_EQ(copy.ToString(), "EnemyInstance: Rat");
  // A fighter as a computer opponent keeps its id, level and name.
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior, "Oda");
  // This constructor takes a living fighter instead of a stage entry: the kind becomes PlayerAI
  // and the team 1, while the identity stays the fighter's.
  EnemyInstance opponent(f.room.get(), fighter, 3);
  EXPECT_EQ(opponent.CharacterId, fighter->CharacterId());
  EXPECT_EQ(opponent.UnitNameType, U::PlayerAI);
  EXPECT_EQ(opponent.TeamId(), 1);
  EXPECT_EQ(opponent.DefaultData.Name, "Oda");
}

}  // namespace
}  // namespace arena::server
