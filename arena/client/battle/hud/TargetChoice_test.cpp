// Choosing targets on the battle screen by taps on units and the back key, over the recording room.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "arena/client/battle/BattleTestSupport.h"

namespace battle_test {
namespace {

using UI = BattleMediator::BattleUIState;
using Mark = Selector::SelectorType;
using TargetChoiceTest = RoomFixture;

// Walks one selection through taps, a refusal, the back key and a second ability, then confirms
// it. The steps share one mediator, so each starts from the state and marks the step before left
// behind.
TEST_F(TargetChoiceTest, TapsAndTheBackKeyDuringTargetSelection) {
  Field();
  ASSERT_TRUE(Mediator().SetActionEvent(Ability(SpellTarget::Enemy), 0, nullptr));
  ASSERT_EQ(Mediator().UIState(), UI::TargetSelection);
  enum class Do { Tap, Back, Reopen, TapOutsideSelection };
  struct Step {
    const char* what;
    Do action;
    const char* unit;
    UI state;
    std::map<std::string, Mark> marks;  // units not named are unmarked
  };
  // The order matters: the two refusals expect rat1 to keep the mark it got in the second step,
  // and the last step leaves me2 chosen for the confirmation at the end.
  const Step steps[] = {
      {"an enemy is taken", Do::Tap, "rat2", UI::TargetSelection, {{"rat2", Mark::Target}}},
      {"another enemy replaces it", Do::Tap, "rat1", UI::TargetSelection, {{"rat1", Mark::Target}}},
      {"an ally is refused for an enemy ability", Do::Tap, "me2", UI::TargetSelection, {{"rat1", Mark::Target}}},
      {"a unit gone from the field is refused", Do::Tap, "", UI::TargetSelection, {{"rat1", Mark::Target}}},
      {"the back key returns to ability choice", Do::Back, "", UI::AbilitySelection, {}},
      {"a tap outside target selection does nothing", Do::TapOutsideSelection, "rat2", UI::AbilitySelection, {}},
      {"an ally ability proposes the last or the acting unit", Do::Reopen, "", UI::TargetSelection, {}},
      {"a friend is marked green", Do::Tap, "me2", UI::TargetSelection, {{"me2", Mark::TargetFriendly}}},
  };
  for (const Step& s : steps) {
    switch (s.action) {
      case Do::Tap:
      case Do::TapOutsideSelection:
        // An empty unit name stands for a unit that is gone, passed as null.
        Visuals().TryToSelectTarget(*s.unit ? Visuals().GetUnit(s.unit) : nullptr);
        break;
      case Do::Back: Mediator().OnEscapePressed(); break;
      case Do::Reopen: ASSERT_TRUE(Mediator().SetActionEvent(Ability(SpellTarget::Ally), 0, nullptr)); break;
    }
    EXPECT_EQ(Mediator().UIState(), s.state) << s.what;
    EXPECT_EQ(View().Shown(View().TargetSelection), s.state == UI::TargetSelection) << s.what;
    if (s.action == Do::TapOutsideSelection) {
      EXPECT_NE(Visuals().GetUnit(s.unit)->Mark, Mark::Target) << s.what;
    }
    // Which unit the reopened selection proposes is left open, so only the state and the panel are
    // checked for this step.
    if (s.action == Do::Reopen) continue;
    for (const char* id : {"rat1", "rat2", "me2"}) {
      const auto it = s.marks.find(id);
      const Mark expected = it == s.marks.end() ? Mark::None : it->second;
      // Outside target selection an empty mark list makes no claim about the units, so they are
      // skipped.
      if (s.state != UI::TargetSelection && expected == Mark::None) continue;
      EXPECT_EQ(Visuals().GetUnit(id)->Mark, expected) << s.what << ": " << id;
    }
  }
  // The confirm button sends the action with the chosen target.
  View().TargetSelection->Confirm();
  EXPECT_EQ(Mediator().UIState(), UI::None);
  // One action in all: the first ability was left with the back key and sent nothing. Its target
  // is the tapped me2.
  ASSERT_EQ(room->actions.size(), 1u);
  ASSERT_EQ(room->actions[0].Targets.size(), 1u);
  EXPECT_EQ(room->actions[0].Targets[0], "me2");
}

}  // namespace
}  // namespace battle_test
