// The battle screen's side of the snapshot protocol, against a room that records what the screen
// answers: which snapshots are applied, which ids are confirmed and when, turns and interface states,
// and what a damaged snapshot does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arena/client/battle/BattleTestSupport.h"
#include "arena/client/battle/hud/BattleTimer.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "arena/client/kit/ports/BattlePort.h"
#include "platform/ui/Canvas.h"
#include "arena/server/battle/BattleInstance.h"
#include "foundation/Missile.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace battle_test {
namespace {

using State = arena::server::BattleState;

using BattleMediatorTest = RoomFixture;

TEST_F(BattleMediatorTest, EachSnapshotIsAppliedOnceAndConfirmedWithItsOwnId) {
  // The very first snapshot with id 0: ignored, not confirmed.
  Send(Snapshot(0, {{"rat1", Joining(1, 0)}}));
  EXPECT_TRUE(Confirmed().empty());
  EXPECT_EQ(Visuals().GetUnit("rat1"), nullptr);

  Send(Snapshot(5, {{"rat1", Joining(1, 0)}}));
  EXPECT_EQ(Confirmed(), std::vector<int32_t>{5});
  // The same id again: nothing changes, and 5 is confirmed once more.
  BattleCharacterData hurt;
  hurt.STS = BattleCharacterStats{1, 10, 0, 0, 0, 0, std::nullopt};
  Send(Snapshot(5, {{"rat1", hurt}}));
  EXPECT_EQ(Confirmed(), std::vector<int32_t>{5});
  EXPECT_EQ(Visuals().GetUnit("rat1")->Stats->H, 10);

  // Twice in one frame: one confirmation.
  Send(Snapshot(5));
  Send(Snapshot(5));
  EXPECT_EQ(Confirmed(), std::vector<int32_t>{5});

  // -1 skips the order test and is confirmed; a following 0 is applied and not confirmed.
  Send(Snapshot(-1, {{"rat2", Joining(1, 1)}}));
  EXPECT_EQ(Confirmed(), std::vector<int32_t>{-1});
  EXPECT_NE(Visuals().GetUnit("rat2"), nullptr);
  Send(Snapshot(0, {{"rat3", Joining(1, 2)}}));
  EXPECT_TRUE(Confirmed().empty());
  EXPECT_NE(Visuals().GetUnit("rat3"), nullptr);
}

TEST_F(BattleMediatorTest, ConfirmationsLeaveWithTheIdsTheyWereScheduledFor) {
  Field();
  // Two snapshots in one frame: each id once, in order (not the latest twice).
  Send(Snapshot(8));
  Send(Snapshot(9));
  EXPECT_EQ(Confirmed(), (std::vector<int32_t>{8, 9}));
  // A stale snapshot after a scheduled confirmation: the scheduled id stays, the stale one is answered with its own.
  Send(Snapshot(10));
  Send(Snapshot(7));
  EXPECT_EQ(Confirmed(), (std::vector<int32_t>{10, 7}));
  EXPECT_EQ(Mediator().CurrentEventId, 10);
  // An action under way is not cut short by a stale snapshot: its id follows its unit's report.
  Send(Snapshot(11, {{"me1", Acting()}}, "me1", State::ActionInProgress));
  Send(Snapshot(6));
  EXPECT_EQ(Mediator().CurrentEventType, BattleMediator::BattleEventType::OnBattleActionCompleted);
  EXPECT_EQ(Confirmed(60), (std::vector<int32_t>{6, 11})) << "the unit reports once its animation has played";
}

TEST_F(BattleMediatorTest, TheCopyingUnitPlaysTheActingRecordLastAndOnlyTheCurrentUnitConfirms) {
  Field();
  BattleCharacterData acting = Acting(/*subEvent*/ 5);
  acting.Action->Targets = {"rat1"};
  Send(Snapshot(12, {{"me2", Acting(static_cast<int32_t>(ActionSubEvent::CopyActingUnit), false)}, {"me1", acting},
                     {"rat1", Hurt()}},
                "me1", State::ActionInProgress));
  ASSERT_EQ(Mediator().UnitsUpdated.size(), 3u);
  EXPECT_EQ(Mediator().UnitsUpdated[0]->CharacterId, "me1");
  EXPECT_EQ(Mediator().UnitsUpdated[1]->CharacterId, "rat1");
  EXPECT_EQ(Mediator().UnitsUpdated[2]->CharacterId, "me2") << "the copying unit comes after every other record";
  EXPECT_EQ(Visuals().GetUnit("me2")->CurrentBattleAction->Targets, std::vector<std::string>{"rat1"});
  EXPECT_TRUE(room->confirmed.empty());
  // A missile of another unit reports: ignored; the current unit's own report confirms.
  Missile::OnActionSubEventCompleted.Invoke(Visuals().GetUnit("me2"));
  Missile::OnActionSubEventCompleted.Invoke(nullptr);
  EXPECT_TRUE(Mediator().PendingConfirmations().empty());
  Missile::OnActionSubEventCompleted.Invoke(Visuals().GetUnit("me1"));
  EXPECT_EQ(Confirmed(2), std::vector<int32_t>{12}) << "one confirmation, the copier's and the unit's later reports ignored";
}

TEST_F(BattleMediatorTest, UnitsThatJoinLateAreAwaitedAndACinematicHoldsTheEvent) {
  Field();
  Send(Snapshot(13, {{"rat3", Joining(1, 2, false)}, {"rat4", Joining(1, 3, false)}}));
  EXPECT_EQ(Mediator().CurrentEventType, BattleMediator::BattleEventType::OnCountdownZero);
  EXPECT_EQ(Mediator().EventCountDown, 2);
  // One report, from any unit: not yet.
  Mediator().OnActionSubEventCompleted(Visuals().GetUnit("rat1"));
  EXPECT_TRUE(Mediator().PendingConfirmations().empty());
  EXPECT_EQ(Confirmed(240), std::vector<int32_t>{13}) << "the second report, from a joiner on its place, confirms once";

  // A record with a cutscene first: nothing after it is made; without a cinematic viewer it confirms at once.
  BattleCharacterData cutscene = Joining(1, 4);
  cutscene.CutsceneID = 7;
  Send(Snapshot(14, {{"boss", cutscene}, {"rat5", Joining(1, 5)}}));
  EXPECT_EQ(Visuals().GetUnit("boss"), nullptr);
  EXPECT_EQ(Visuals().GetUnit("rat5"), nullptr);
  EXPECT_EQ(Confirmed(), std::vector<int32_t>{14});
  // A viewer that shows it: the event waits for the cinematic's report.
  shell.cinematicStarts = true;
  Send(Snapshot(15, {{"boss", cutscene}}));
  EXPECT_EQ(shell.cinematics.back(), 7);
  EXPECT_TRUE(Confirmed().empty());
  Mediator().OnActionSubEventCompleted(nullptr);
  EXPECT_EQ(Confirmed(), std::vector<int32_t>{15});
  // A report without a unit while nothing waits confirms nothing.
  Mediator().OnActionSubEventCompleted(nullptr);
  EXPECT_TRUE(Confirmed().empty());
}

TEST_F(BattleMediatorTest, TurnsAndInterfaceStates) {
  Field();
  Unit* me1 = Visuals().GetUnit("me1");
  Unit* me2 = Visuals().GetUnit("me2");
  EXPECT_EQ(Mediator().CurrentUnit.Get(), me1);
  EXPECT_TRUE(Mediator().IsTurn());
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::AbilitySelection);
  // The turn to the unit that has it: no turn effects again.
  Send(Snapshot(2, {}, "me1"));
  EXPECT_EQ(me1->TurnStarts, 1);
  // Slow motion ends when a turn starts.
  platform::Time::SetTimeScale(0.25f);
  Send(Snapshot(3, {}, "rat1", State::OnAnimation));
  EXPECT_EQ(platform::Time::TimeScale(), 1.f);
  EXPECT_FALSE(Mediator().IsTurn());
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::None);
  EXPECT_FALSE(me1->IsTurnLifted);
  // Our other unit's turn in PlayerTurn; an ability on one of two enemies opens target selection.
  Send(Snapshot(4, {}, "me2", State::PlayerTurn));
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::AbilitySelection);
  ASSERT_TRUE(Mediator().SetActionEvent(Ability(SpellTarget::Enemy), 0, nullptr));
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::TargetSelection);
  // A repeated PlayerTurn report goes back to ability selection.
  Send(Snapshot(5, {}, "me2", State::PlayerTurn));
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::AbilitySelection);
  EXPECT_TRUE(Visuals().BattleTimer->Shown());
  Send(Snapshot(6, {}, "me2", State::ActionInProgress));
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::None);
  EXPECT_FALSE(Visuals().BattleTimer->Shown());
  EXPECT_EQ(me2->TurnStarts, 1);
}

TEST_F(BattleMediatorTest, AFullSnapshotRemovesTheUnitsItLeavesOutAndAPartialOneNone) {
  Field();
  Send(Snapshot(2, {{"rat1", BattleCharacterData{}}}));
  EXPECT_EQ(Visuals().Units.size(), 4u);
  Send(Snapshot(3, {{"me1", BattleCharacterData{}}, {"rat1", BattleCharacterData{}}}, "me1", State::Null, true));
  EXPECT_EQ(Visuals().Units.size(), 2u);
  EXPECT_EQ(Visuals().GetUnit("rat2"), nullptr);
  EXPECT_EQ(Mediator().OurUnits.size(), 1u);
}

TEST_F(BattleMediatorTest, TheEndCelebratesAndClosesInOnAPlayerOnlyWhenOneStands) {
  Field();
  int32_t spectator = 0, unitCloseUps = 0;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    platform::Random::Seed(seed);
    Send(Snapshot(static_cast<int32_t>(seed) + 1, {{"me1", Dead()}, {"me2", Dead()}}));
    EndGameData end;
    end.GameEndType = static_cast<int32_t>(GameResult::Loss);
    BattleSpecificationData data{end};
    arena::server::BattleInstance::OnBattleSpecificationUpdate.Invoke(data);
    ASSERT_TRUE(Mediator().IsGameOver);
    unitCloseUps += Mediator().EndCloseUp == BattleMediator::CloseUp::Unit;
    spectator += Mediator().EndCloseUp == BattleMediator::CloseUp::Spectator;
  }
  EXPECT_EQ(unitCloseUps, 0) << "no fighter of the player's kind stands";
  EXPECT_GT(spectator, 0);
  EXPECT_LT(spectator, 30);
  app->StepSeconds(0.5f);
  EXPECT_EQ(Visuals().GetUnit("rat1")->State(), UnitState::Celebrating) << "the standing rat celebrates";
  EXPECT_NE(Visuals().GetUnit("me1")->State(), UnitState::Celebrating);
  EXPECT_TRUE(Mediator().StatusSlotsHidden());
  ASSERT_TRUE(View().ShownEndGameData);
}

TEST_F(BattleMediatorTest, DamagedSnapshotsAreSkippedOrClampedAndTheBattleGoesOn) {
  Field();
  // A record for an id nobody knows, without looks: skipped; a turn for it leaves the turn as it was.
  Send(Snapshot(2, {{"ghost", BattleCharacterData{}}}, "ghost"));
  EXPECT_EQ(Visuals().GetUnit("ghost"), nullptr);
  EXPECT_EQ(Mediator().CurrentUnit->CharacterId, "me1");
  EXPECT_EQ(Confirmed(), std::vector<int32_t>{2});
  // Places outside the two teams of six.
  Send(Snapshot(3, {{"far1", Joining(2, 0)}, {"far2", Joining(0, 6)}, {"far3", Joining(-1, 0)}, {"far4", Joining(1, -1)}}));
  for (const char* id : {"far1", "far2", "far3", "far4"}) EXPECT_EQ(Visuals().GetUnit(id), nullptr) << id;
  EXPECT_EQ(Confirmed(), std::vector<int32_t>{3});
  // A kind without a figure.
  Send(Snapshot(4, {{"odd", Joining(1, 3, true, static_cast<UnitNameType>(4242))}}));
  EXPECT_EQ(Visuals().GetUnit("odd"), nullptr);
  EXPECT_EQ(Confirmed(), std::vector<int32_t>{4});
  // A full snapshot with nobody in it does not clear the field.
  Send(Snapshot(5, {}, "", State::Null, true));
  EXPECT_EQ(Visuals().Units.size(), 4u);
  EXPECT_EQ(Confirmed(), std::vector<int32_t>{5});
  // An unknown state keeps the one there was.
  BattleMessage odd = Snapshot(6);
  odd.BattleInstanceData.State = 200;
  Send(odd);
  EXPECT_EQ(Mediator().BattleState(), State::PlayerTurn);
  // Turn times.
  struct Case {
    float sent;
    std::optional<float> shown;
  };
  const Case cases[] = {{8.f, 8.f}, {-5.f, 0.f}, {std::nanf(""), 0.f}, {std::numeric_limits<float>::max(), std::nullopt},
                        {std::numeric_limits<float>::infinity(), std::nullopt}};
  int32_t id = 7;
  for (const Case& c : cases) {
    BattleMessage timed = Snapshot(id++);
    timed.BattleInstanceData.Timer = c.sent;
    Send(timed);
    EXPECT_EQ(Visuals().BattleTimer->Countdown(), c.shown) << c.sent;
  }
  EXPECT_EQ(Confirmed().size(), 6u);
}

TEST_F(BattleMediatorTest, TheBattleAnswersItsPortWhileItsScreenLives) {
  ASSERT_TRUE(BattlePort::IsLent());
  BattlePort& port = BattlePort::Get();

  // Icons: the catalogue's picture of each action and effect it knows, none for the rest.
  ASSERT_TRUE(LobbyContent::CatalogExpanded());
  int actions = 0;
  for (const auto& [id, entry] : *LobbyContent::CatalogExpanded()) {
    if (!entry || !entry->CustomCatalogSpellData || !entry->SpriteId()) continue;
    const auto action = static_cast<ActionEventName>(entry->CustomCatalogSpellData->actionName);
    platform::SpritePtr icon = port.ActionIcon(action);
    ASSERT_TRUE(icon) << id;
    EXPECT_NE(icon, SpritePool::QuestionMark()) << id << " names a picture the spell folder has";
    if (++actions == 4) break;
  }
  EXPECT_EQ(actions, 4);
  EXPECT_EQ(port.ActionIcon(static_cast<ActionEventName>(-7)), nullptr);
  ASSERT_TRUE(LobbyContent::TitleEffectCatalog);
  const auto bullseye = LobbyContent::TitleEffectCatalog->Find(std::to_string(static_cast<int32_t>(EffectName::BullsEye)));
  ASSERT_TRUE(bullseye);
  EXPECT_EQ(port.EffectIcon(EffectName::BullsEye), SpritePool::GetSpellSprite(bullseye->sprite_id));
  EXPECT_NE(port.EffectIcon(EffectName::BullsEye), SpritePool::QuestionMark());

  // The timer starts with the effect pool; the screen hides around a cinematic and comes back.
  ASSERT_TRUE(Visuals().BattleTimer);
  Visuals().BattleTimer->IsInitiated = false;
  port.InitBattleTimer(kit::ObjectPooler::Instance()->Object());
  EXPECT_TRUE(Visuals().BattleTimer->IsInitiated);
  auto* canvas = View().Object()->GetComponent<platform::Canvas>();
  ASSERT_TRUE(canvas);
  port.ShowBattleScreen(false);
  EXPECT_FALSE(canvas->Enabled());
  port.ShowBattleScreen(true);
  EXPECT_TRUE(canvas->Enabled());

  // With the battle gone the port answers as an absent room would.
  platform::SceneObject::Destroy(View().Object()->Parent());
  app->Step(2);
  EXPECT_FALSE(BattlePort::IsLent());
  EXPECT_EQ(BattlePort::Get().ActionIcon(ActionEventName::Attack), nullptr);
}

}  // namespace
}  // namespace battle_test
