// Choosing an ability and its targets on the battle screen: the proposed targets of each target
// kind, the remembered single targets, forced choices confirmed at once, taps accepted or refused,
// the marks on the units and the request that leaves.
#include <gtest/gtest.h>

#include "arena/client/battle/BattleTestSupport.h"

namespace battle_test {
namespace {

using State = arena::server::BattleState;
using UI = BattleMediator::BattleUIState;

class ActionBuilderTest : public RoomFixture {
 protected:
  BattleActionBuilder& Builder() { return *Mediator().BattleActionBuilder; }
  Unit* U(const std::string& id) { return Visuals().GetUnit(id); }
  // Our fighters "me1" (acting) and `allies` more against `enemies` rats.
  void Side(int allies, int enemies) {
    std::vector<std::pair<std::string, BattleCharacterData>> records{{"me1", Joining(0, 0, true, UnitNameType::Player)}};
    for (int i = 0; i < allies; ++i) records.push_back({"me" + std::to_string(i + 2), Joining(0, i + 1, true, UnitNameType::Player)});
    for (int i = 0; i < enemies; ++i) records.push_back({"rat" + std::to_string(i + 1), Joining(1, i)});
    Send(Snapshot(++_id, records, "me1", State::PlayerTurn, true));
    Confirmed();
  }
  void Kill(const std::string& id) {
    Send(Snapshot(++_id, {{id, Dead()}}, "me1", State::PlayerTurn));
    Confirmed();
  }
  int32_t _id = 0;
};

TEST_F(ActionBuilderTest, ForcedChoicesAreConfirmedBeforeTheChoosingCallReturns) {
  struct Case {
    const char* name;
    SpellTarget target;
    int allies, enemies;
    std::vector<std::string> targets;
  };
  const Case cases[] = {
      {"a heal on an ally, alone on its side", SpellTarget::Ally, 0, 2, {"me1"}},
      {"self", SpellTarget::Self, 1, 2, {"me1"}},
      {"the one ally besides itself", SpellTarget::Ally_Exclude_Self, 1, 2, {"me2"}},
      {"the only enemy", SpellTarget::Enemy, 1, 1, {"rat1"}},
      {"all allies", SpellTarget::Allies_All, 1, 2, {"me1", "me2"}},
      {"all enemies", SpellTarget::Enemies_All, 1, 2, {"rat1", "rat2"}},
      // In the order the units came on the field.
      {"everyone", SpellTarget::All, 1, 1, {"me1", "rat1", "me2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Side(c.allies, c.enemies);
    room->actions.clear();
    ASSERT_TRUE(Mediator().SetActionEvent(Ability(c.target), 0, nullptr));
    EXPECT_EQ(Mediator().UIState(), UI::None) << "back to none before the choosing call returns";
    ASSERT_EQ(room->actions.size(), 1u);
    EXPECT_EQ(room->actions[0].CharacterId, "me1");
    EXPECT_EQ(room->actions[0].Name, static_cast<int32_t>(ActionEventName::Attack));
    EXPECT_EQ(room->actions[0].Targets, c.targets);
    // Confirmed inside the proposal: every proposed enemy still carries its mark.
    if (c.target == SpellTarget::Enemies_All) {
      for (const char* id : {"rat1", "rat2"}) EXPECT_EQ(U(id)->Mark, Selector::SelectorType::Target);
    }
    Send(Snapshot(++_id, {}, "me1", State::PlayerTurn));
  }
}

TEST_F(ActionBuilderTest, ASingleTargetChosenOnceIsProposedAgainWhileItStands) {
  Side(2, 3);
  // Two allies besides the acting unit, nothing remembered: one of them is proposed, marked and remembered.
  ASSERT_TRUE(Mediator().SetActionEvent(Ability(SpellTarget::Ally_Exclude_Self), 0, nullptr));
  EXPECT_EQ(Mediator().UIState(), UI::TargetSelection);
  ASSERT_EQ(Builder().TargetIds.size(), 1u);
  const std::string proposed = Builder().TargetIds[0];
  EXPECT_TRUE(proposed == "me2" || proposed == "me3");
  EXPECT_EQ(U(proposed)->Mark, Selector::SelectorType::TargetFriendly);
  EXPECT_EQ(Builder().PreviousSingleAllyExcludingSelf, proposed);
  for (int again = 0; again < 3; ++again) {
    Mediator().View()->TargetSelection->Cancel();
    ASSERT_TRUE(Mediator().SetActionEvent(Ability(SpellTarget::Ally_Exclude_Self), 0, nullptr));
    EXPECT_EQ(Builder().TargetIds, std::vector<std::string>{proposed});
  }
  // A tap on the other ally moves the mark and the memory.
  const std::string other = proposed == "me2" ? "me3" : "me2";
  Visuals().TryToSelectTarget(U(other));
  EXPECT_EQ(U(other)->Mark, Selector::SelectorType::TargetFriendly);
  EXPECT_EQ(U(proposed)->Mark, Selector::SelectorType::None);
  EXPECT_EQ(Builder().PreviousSingleAllyExcludingSelf, other);
  // A tap on an enemy is refused: nothing moves.
  Visuals().TryToSelectTarget(U("rat1"));
  EXPECT_EQ(Builder().TargetIds, std::vector<std::string>{other});
  EXPECT_EQ(U("rat1")->Mark, Selector::SelectorType::None);

  // A remembered enemy that has died: another living enemy is proposed and remembered.
  Mediator().View()->TargetSelection->Cancel();
  ASSERT_TRUE(Mediator().SetActionEvent(Ability(SpellTarget::Enemy), 0, nullptr));
  const std::string first = Builder().PreviousSingleEnemy;
  ASSERT_FALSE(first.empty());
  Mediator().View()->TargetSelection->Cancel();
  Kill(first);
  ASSERT_TRUE(Mediator().SetActionEvent(Ability(SpellTarget::Enemy), 0, nullptr));
  ASSERT_EQ(Builder().TargetIds.size(), 1u);
  EXPECT_NE(Builder().TargetIds[0], first);
  EXPECT_TRUE(U(Builder().TargetIds[0])->IsAlive);
  EXPECT_EQ(Builder().PreviousSingleEnemy, Builder().TargetIds[0]);
}

TEST_F(ActionBuilderTest, AnAbilityOnAnyoneProposesTheActorAndTakesAnyTap) {
  Side(1, 2);
  ASSERT_TRUE(Mediator().SetActionEvent(Ability(SpellTarget::Any), 0, nullptr));
  EXPECT_EQ(Mediator().UIState(), UI::TargetSelection);
  EXPECT_EQ(Builder().TargetIds, std::vector<std::string>{"me1"});
  EXPECT_EQ(U("me1")->Mark, Selector::SelectorType::TargetFriendly);
  Visuals().TryToSelectTarget(U("rat2"));
  EXPECT_EQ(Builder().TargetIds, std::vector<std::string>{"rat2"});
  EXPECT_EQ(U("rat2")->Mark, Selector::SelectorType::Target);
  room->actions.clear();
  Mediator().View()->TargetSelection->SilentConfirm();
  ASSERT_EQ(room->actions.size(), 1u);
  EXPECT_EQ(room->actions[0].Targets, std::vector<std::string>{"rat2"});
  // Unmarking leaves the actor's mark on the acting unit during its turn.
  EXPECT_EQ(U("me1")->Mark, Selector::SelectorType::Actor);
  EXPECT_EQ(U("rat2")->Mark, Selector::SelectorType::None);
}

TEST_F(ActionBuilderTest, TapsOutsideTargetSelectionAndEntriesWithoutSpellDataChangeNothing) {
  Side(1, 2);
  Visuals().TryToSelectTarget(U("rat1"));
  EXPECT_EQ(U("rat1")->Mark, Selector::SelectorType::None);
  EXPECT_TRUE(Builder().TargetIds.empty());
  auto plain = std::make_shared<CatalogItemExpanded>(std::make_shared<CatalogItem>());
  EXPECT_FALSE(Mediator().SetActionEvent(plain, 0, nullptr));
  EXPECT_FALSE(Mediator().SetActionEvent(nullptr, 0, nullptr));
  EXPECT_EQ(Mediator().UIState(), UI::AbilitySelection);
}

TEST_F(ActionBuilderTest, AnItemSlotTravelsWithItsRequestOnly) {
  Side(0, 2);
  room->actions.clear();
  ASSERT_TRUE(Mediator().SetActionEvent(Ability(SpellTarget::Self, ActionEventName::Recover), 3, nullptr));
  ASSERT_TRUE(Mediator().SetActionEvent(Ability(SpellTarget::Self, ActionEventName::Recover), 0, nullptr));
  ASSERT_EQ(room->actions.size(), 2u);
  EXPECT_EQ(room->actions[0].SpecialActionID, 3);
  EXPECT_EQ(room->actions[1].SpecialActionID, 0);
  EXPECT_EQ(Builder().SlotId, 0);
}

}  // namespace
}  // namespace battle_test
