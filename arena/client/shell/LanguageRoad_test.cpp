// A new player in Russian, by taps through the real scenes: the base's boards name its buildings
// in Russian, and in the first battle every creature is named, on the field and in its column, by
// its Russian name from the title data, the longer names over the field clear of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/hud/InGameStatus.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/VisualBattleManager.h"
#include "arena/client/shell/BattleByTapsFixture.h"
#include "arena/client/shell/EnglishWordsFixture.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/rules/TitleDataSource.h"
#include "arena/rules/UnitInfo.h"
#include "foundation/Option.h"
#include "platform/render/RichText.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

class LanguageRoadTest : public road_testing::TitleRoadTest {};

// Nothing shown reads an English word where Russian has its own.
void ExpectNoEnglishShown(const std::string& where) {
  const std::vector<std::string> found = english_words::EnglishWordsShown(LanguageType::Russian);
  EXPECT_TRUE(found.empty()) << where << ":\n" << fmt::format("{}", fmt::join(found, "\n"));
}

TEST_F(LanguageRoadTest, InRussianTheBaseAndTheFirstBattleNameEverythingInRussian) {
  ASSERT_NE(Option::Instance(), nullptr);
  Option::Instance()->SetLanguage(LanguageType::Russian);
  app.Step(2);
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("russian@example.com", "secret-word"));
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Rookie"));
  CloseLobbyGreetings();

  // The base: seven boards, each in Russian.
  std::vector<std::string> boards;
  for (int i = 0; i < SceneManager::SceneCount(); ++i)
    for (SceneObject* root : SceneManager::GetSceneAt(i)->RootObjects())
      for (WorldText* text : root->GetComponentsInChildren<WorldText>(false))
        if (text->Object()->Name().starts_with("Sign ")) boards.push_back(text->Text());
  ASSERT_EQ(boards.size(), 7u);
  EXPECT_EQ(boards.front(), "Лидеры");
  EXPECT_EQ(boards[1], "Кузница");
  EXPECT_EQ(boards.back(), "Онлайн");
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-hub-russian.png");
  ExpectNoEnglishShown("the base");

  ASSERT_NO_FATAL_FAILURE(road_testing::EnterFirstStageByTaps(app));
  ASSERT_TRUE(app.StepUntil(
      [] {
        BattleMediator* m = BattleMediator::Instance();
        return m && m->UIState() == BattleMediator::BattleUIState::AbilitySelection;
      },
      60 * 60))
      << "the player's first turn";
  app.StepSeconds(0.5f);

  std::optional<std::vector<::Unit*>> units = VisualBattleManager::Instance()->GetAllUnits();
  ASSERT_TRUE(units.has_value());
  int creatures = 0;
  for (::Unit* unit : *units) {
    const auto kind = static_cast<UnitNameType>(unit->DefaultData().Type);
    if (!UnitInfo::IsCreature(kind)) continue;
    ++creatures;
    const GameUnitData* data = TitleData::GetGameUnitData(static_cast<int32_t>(kind));
    ASSERT_NE(data, nullptr) << EnumToString(kind);
    const std::string* russian = data->DisplayNames.Find("RUS");
    const std::string* english = data->DisplayNames.Find("ENG");
    ASSERT_TRUE(russian && english) << EnumToString(kind);
    const std::string shown = RichText::Strip(unit->UnitDisplayName());
    EXPECT_NE(shown.find(*russian), std::string::npos) << shown;
    EXPECT_EQ(shown.find(*english), std::string::npos) << shown;
    // Its column says the same.
    for (auto& bar : unit->StatusBars)
      if (bar && bar->_name) {
        const std::string column = RichText::Strip(bar->_name->Text());
        EXPECT_NE(column.find(*russian), std::string::npos) << column;
        EXPECT_EQ(column.find(*english), std::string::npos) << column;
      }
  }
  EXPECT_GE(creatures, 2) << "the first stage is fought against creatures";

  // The names over the field, longer in Russian, keep clear of each other: each one's box (which
  // its text wraps and shrinks into) does not reach into another's on the same row.
  struct Span {
    std::string text;
    float left, right, y;
  };
  std::vector<Span> spans;
  for (::Unit* unit : *units)
    for (auto& bar : unit->StatusBars) {
      if (!bar || bar->UnitPortrait || !bar->_name || !bar->Object()->ActiveInHierarchy()) continue;
      Label* name = bar->_name.Get();
      EXPECT_TRUE(name->WordWrap() && name->AutoSize()) << name->Text();
      const std::array<Vector3, 4> corners = RectTransform::Get(name->Object())->GetWorldCorners();
      const float left = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
      const float right = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
      spans.push_back({RichText::Strip(name->Text()), left, right, corners[0].y});
    }
  ASSERT_GE(spans.size(), 3u);
  for (size_t i = 0; i < spans.size(); ++i)
    for (size_t j = i + 1; j < spans.size(); ++j) {
      if (std::abs(spans[i].y - spans[j].y) > 0.5f) continue;
      EXPECT_TRUE(spans[i].right <= spans[j].left || spans[j].right <= spans[i].left)
          << "\"" << spans[i].text << "\" and \"" << spans[j].text << "\" overlap";
    }
  ExpectNoEnglishShown("the first battle");
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-battle-russian.png");
}

}  // namespace
