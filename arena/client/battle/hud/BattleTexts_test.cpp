// The battle's texts: records read into display text with their values filled safely, and the quotes
// of units and spectators chosen in English and shown in the player's language.
#include <gtest/gtest.h>

#include "arena/client/battle/hud/BattleAbilityDescription.h"
#include "arena/client/battle/hud/BattleDialogManager.h"
#include "arena/client/battle/hud/StringValueReader.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/battle/UnitInstance.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "platform/testing/HeadlessApp.h"

namespace {

// Each row runs through one loop, and the pattern is streamed into the failure message so that a
// broken row names itself while the others still run.
TEST(StringValueReaderTest, PlacesAreFilledFromTheValuesAndNothingElse) {
  struct Case {
    const char* pattern;
    std::vector<std::string> values;
    const char* text;
  };
  // An index without a value stays as written, so with one value {1} survives in the text, and a
  // surplus value is dropped. The format suffix in {0:N0} has no effect: 1250 goes in without a
  // thousands separator. The twenty-digit index has to stay literal instead of wrapping round to a
  // valid one.
  const Case cases[] = {
      {"Deals {0} damage ({1}).", {"12", "fire"}, "Deals 12 damage (fire)."},
      {"{1} before {0}", {"a", "b"}, "b before a"},
      {"missing {0} and {1}", {"one"}, "missing one and {1}"},
      {"extra {0}", {"one", "two"}, "extra one"},
      {"none at all", {}, "none at all"},
      {"{0:N0} coins", {"1250"}, "1250 coins"},
      {"{x} and { 0} are literal", {"v"}, "{x} and { 0} are literal"},
      {"unclosed {0", {"v"}, "unclosed {0"},
      {"huge {99999999999999999999}", {"v"}, "huge {99999999999999999999}"},
      // A value is never read as a pattern.
      {"{0}", {"{1}%s%n"}, "{1}%s%n"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringValueReader::Fill(c.pattern, c.values), c.text) << c.pattern;
}

TEST(StringValueReaderTest, RecordsAreJoinedInOrder) {
  platform::testing::HeadlessApp app;
  // Both a null argument and an empty list read as empty text, so a caller can show the result
  // without a check.
  EXPECT_EQ(StringValueReader::ReadString(nullptr), "");
  EXPECT_EQ(StringValueReader::ReadString(std::vector<StringValue>{}), "");
  // Type 0 carries its text as a single value; with two values or none it adds nothing. The typed
  // records go through their pattern, so the last one, which has no value, keeps its {0}. Nothing
  // is put between records: the space after "A rat." belongs to the first record's own text.
  const std::vector<StringValue> records{{0, {"A rat. "}},
                                         {static_cast<int32_t>(StringValueType::ACCOUNT_CREATED), {"Rookie"}},
                                         {0, {"two", "values"}},
                                         {0, {}},
                                         {static_cast<int32_t>(StringValueType::ACCOUNT_CREATED), {}}};
  EXPECT_EQ(StringValueReader::ReadString(records), "A rat. Account created! Welcome, Rookie.Account created! Welcome, {0}.");
}

class BattleQuotesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<platform::testing::HeadlessApp>();
    // The scene owns the Option; the fixture keeps a plain pointer so that a test can switch the
    // language midway.
    app->BuildScene([this](platform::Scene&) { option = platform::SceneObject::Create("Option")->AddComponent<Option>(); });
    ::BattleQuoteData table;
    BattleQuotes rat;
    BattleQuote generic;
    generic.Quote.Set("ENG", QuoteStrings{{"e0", "e1", "e2", "e3", "e4"}});
    generic.Quote.Set("POR", QuoteStrings{{"p0", "p1", "p2"}});
    // A Russian list that is present but empty tests the fallback to English.
    generic.Quote.Set("RUS", QuoteStrings{});
    rat.Quotes.Set("0", generic);
    BattleQuote empty;
    empty.Quote.Set("ENG", QuoteStrings{});
    // Mood 1 exists with no lines, which must behave differently from mood 3, which has no entry.
    rat.Quotes.Set("1", empty);
    // Kinds and moods are keyed by their number written as decimal text, here the number of Rat.
    table.BattleQuotes.Set(std::to_string(static_cast<int32_t>(UnitNameType::Rat)), rat);
    LobbyContent::BattleQuoteData = table;
  }
  // The quote table is static, so it is cleared here to keep it out of the next test.
  void TearDown() override {
    LobbyContent::Clear();
    app.reset();
  }
  static constexpr int32_t kRat = static_cast<int32_t>(UnitNameType::Rat);
  std::unique_ptr<platform::testing::HeadlessApp> app;
  Option* option = nullptr;
};

TEST_F(BattleQuotesTest, ALineIsChosenInEnglishAndShownInThePlayersLanguage) {
  // The index is drawn at random, so twenty draws give an index outside the list a fair chance to
  // show up.
  for (int i = 0; i < 20; ++i) {
    std::optional<UnitBattleDialog> quote = BattleDialogManager::GenerateUnitQuote("rat1", 0, kRat);
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->CharId, "rat1");
    EXPECT_EQ(quote->SpecId, -1);
    EXPECT_GE(quote->QuoteId, 0);
    EXPECT_LT(quote->QuoteId, 5) << "the index is one of the English list";
  }
  // The values are SpecId, CharId, kind, mood and QuoteId; -1 stands where a spectator's number
  // would be.
  UnitBattleDialog fourth{-1, "rat1", kRat, 0, 4};
  EXPECT_EQ(BattleDialogManager::GetDialogString(&fourth), "e4");
  // A Portuguese player: the list has three lines, so index 4 gives a random Portuguese one.
  option->SetLanguage(LanguageType::Portuguese);
  std::optional<std::string> line = BattleDialogManager::GetDialogString(&fourth);
  ASSERT_TRUE(line);
  EXPECT_TRUE(*line == "p0" || *line == "p1" || *line == "p2") << *line;
  UnitBattleDialog second{-1, "rat1", kRat, 0, 1};
  // Index 1 exists in the Portuguese list too, so the same position is used and the result is
  // fixed, not random.
  EXPECT_EQ(BattleDialogManager::GetDialogString(&second), "p1");
  // An empty list in the player's language: the English line.
  option->SetLanguage(LanguageType::Russian);
  EXPECT_EQ(BattleDialogManager::GetDialogString(&fourth), "e4");
  EXPECT_EQ(BattleDialogManager::GetDialogStrings(kRat, 0), (std::vector<std::string>{"e0", "e1", "e2", "e3", "e4"}));
}

TEST_F(BattleQuotesTest, MissingKindsMoodsAndEmptyListsGiveNoLine) {
  EXPECT_FALSE(BattleDialogManager::GenerateUnitQuote("rat1", 3, kRat)) << "no such mood";
  EXPECT_FALSE(BattleDialogManager::GenerateUnitQuote("bat1", 0, static_cast<int32_t>(UnitNameType::Bat)));
  // With the table loaded, an unknown mood or kind gives an empty list; without the table there is
  // no list at all, as the end of this test checks.
  EXPECT_EQ(BattleDialogManager::GetDialogStrings(kRat, 3), std::vector<std::string>{});
  EXPECT_EQ(BattleDialogManager::GetDialogStrings(static_cast<int32_t>(UnitNameType::Bat), 0), std::vector<std::string>{});
  // A mood whose list is empty: the choice is index 0, and it reads as no line.
  std::optional<UnitBattleDialog> quiet = BattleDialogManager::GenerateUnitQuote("rat1", 1, kRat);
  ASSERT_TRUE(quiet);
  EXPECT_EQ(quiet->QuoteId, 0);
  EXPECT_FALSE(BattleDialogManager::GetDialogString(&*quiet));
  // An index below zero still has to give some line instead of reading before the start of the
  // list.
  UnitBattleDialog negative{-1, "rat1", kRat, 0, -3};
  EXPECT_TRUE(BattleDialogManager::GetDialogString(&negative));
  LobbyContent::BattleQuoteData.reset();
  EXPECT_FALSE(BattleDialogManager::GetDialogStrings(kRat, 0)) << "none without the table";
  EXPECT_FALSE(BattleDialogManager::GenerateUnitQuote("rat1", 0, kRat));
}

TEST_F(BattleQuotesTest, SpectatorsSpeakWhenTheirNumberIsInTheCrowdAndUnitsSpeakWhileTheManagerLives) {
  platform::Lifetimed crowd;
  std::vector<std::pair<int32_t, std::string>> shown;
  BattleDialogManager::SpectatorCount.Set(&crowd, [] { return 3; });
  BattleDialogManager::ShowSpectatorLine.Set(&crowd, [&](int32_t who, const std::string& text) { shown.emplace_back(who, text); });
  // With a crowd of 3 the valid numbers are 0 to 2. Spectator 2 speaks, 3 is beyond the crowd, -1
  // is no spectator, and the last entry names a unit, so its 0 does not count as a spectator.
  std::vector<UnitBattleDialog> lines{{2, "", kRat, 0, 0}, {3, "", kRat, 0, 1}, {-1, "", kRat, 0, 2}, {0, "rat1", kRat, 0, 3}};
  {
    // The inner scope ends the manager's life before the last check, which expects the units'
    // quote hook to be empty again.
    BattleDialogManager manager;
    manager.UpdateBattlDialogs(&lines);
    EXPECT_EQ(shown, (std::vector<std::pair<int32_t, std::string>>{{2, "e0"}})) << "only the spectator within the crowd";
    ASSERT_TRUE(arena::server::UnitInstance::UnitQuotes());
    EXPECT_TRUE(arena::server::UnitInstance::UnitQuotes()(0, UnitNameType::Rat));
  }
  EXPECT_FALSE(arena::server::UnitInstance::UnitQuotes()) << "units fall silent once the battle screen has gone";
}

}  // namespace

namespace {

TEST(BattleAbilityDescriptionTest, CostsInYellowWhenPaidAndGreyWhenFree) {
  BattleSpellData costs;
  // The fraction is dropped, so 12.7 shows as 12; the costs left unset show as a grey 0.
  costs.M = 12.7f;
  EXPECT_EQ(BattleAbilityDescription::Text("Spark", false, &costs),
            "<color=purple><align=left><size=64>Spark</align></size></color>\n<color=#808080ff>SP: 0</color>, "
            "<color=#ffd200ff>MP: 12</color>, <color=#808080ff>HP: 0</color>");
  const std::string passive = BattleAbilityDescription::Text("Thick skin", true, &costs);
  EXPECT_EQ(passive.find("MP"), std::string::npos) << "a passive ability has no cost line";
  // Searching backwards from position 0 can match just at the start, so this checks that the text
  // begins with the title line.
  EXPECT_EQ(passive.rfind("<color=purple><align=left><size=64>Thick skin</align></size></color>\n", 0), 0u);
}

}  // namespace
